#pragma once
// The slot texts of the broadcast templates: the rule that turns a
// broadcast's parameters into the texts its template's numbered slots show
// (names of table rows, camps, ranks, rewards, levels), shared by the home
// port's radio and the ocean battle's broadcast list.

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

}  // namespace kh::broadcast
