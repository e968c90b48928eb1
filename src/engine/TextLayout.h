#pragma once
// Line breaking of label text: explicit "\n" breaks, and with a width limit
// word wrap at spaces and around CJK characters (a line may break before or
// after any of them). A line never breaks inside a word: a word wider than
// the whole line first makes the text smaller (down to kMinTextScale of its
// size); still too wide, it is cut and ends with an ellipsis. A text bound
// by a height as well (a label that fits its box) is made smaller, then cut,
// the same way where its lines are taller than the box.
//
// The work is bounded by what can be drawn, not by the length of the text:
// a layout holds at most kMaxLayoutHeight of lines and a line at most
// kMaxLineWidth (a line without a width limit ends there with an ellipsis),
// the text past them is never decoded, and each character is measured a
// bounded number of times (words once, a cut word's characters once more).

#include <string>
#include <vector>

#include "engine/TextMetrics.h"
#include "engine/Types.h"

namespace kh::engine {

// The tallest and widest text a label draws (design units): more than any
// screen shows.
inline constexpr float kMaxLayoutHeight = 2048;
inline constexpr float kMaxLineWidth = 4096;
// The smallest scale a too-long word may bring the text down to.
inline constexpr float kMinTextScale = 0.7f;

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size size;  // widest line x lines * lineHeight
    // The font the lines are laid out (and drawn) in: the asked one, or a
    // smaller size where a word would not fit its line.
    FontSpec font;
    bool truncated = false;  // a word or the text's end gave way to an ellipsis
};

// maxWidth <= 0 means no wrapping. With a maxHeight (and a maxWidth), a
// text of more lines than that height holds is made smaller, a point at a
// time down to kMinTextScale of its size, until its lines fit; still too tall,
// it keeps the lines that fit (at least one), the last ending in an ellipsis.
TextLayout layoutText(const std::string& utf8, const FontSpec& font, float maxWidth, TextMetrics& metrics,
                      float maxHeight = 0);

}  // namespace kh::engine
