#pragma once
// The slot texts of the broadcast templates: the rule that turns a
// broadcast's parameters into the texts its template's numbered slots show
// (names of table rows, camps, ranks, rewards, levels), shared by the home
// port's radio and the ocean battle's broadcast list; and the piece rule that
// draws a template's pieces as coloured runs, shared by the marquees, the
// banners and the chat screens.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kh::broadcast {

// A parameter or piece read as a whole integer.
std::optional<long> number(const std::string& s);
// Parameter n (1-based); empty past the end.
std::string param(const std::vector<std::string>& p, std::size_t n);
// The map wars' templates (camp wars and the guild war).
bool isWarId(int id);
// The quality colours of items, by quality 1 to 5.
std::optional<std::string> boxColor(int quality);
// The slot texts of template `id` for its parameters, by slot number; may
// recolour slots of `color` (RRGGBB by slot).
std::map<int, std::string> slotTexts(const std::vector<std::string>& param, int id, std::map<int, std::string>& color);

// One coloured run of a drawn line.
struct Run {
    std::string text;
    int rgb = 0xFFFFFF;
};
// The runs of a template's or tip's pieces: a piece that reads as slot n takes
// slot n's colour (RRGGBB) and text where they exist; any other piece stands
// as it is, in white. Template 85 (unless `banner`) gives its second piece,
// where that piece is coloured, the colour of the camp its first parameter
// names; the same slot elsewhere in the line keeps the slot's own colour.
std::vector<Run> pieceRuns(int id, const std::vector<std::string>& pieces, const std::map<int, std::string>& color,
                           const std::map<int, std::string>& slots, const std::vector<std::string>& param,
                           bool banner = false);

}  // namespace kh::broadcast
