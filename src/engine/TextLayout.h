#pragma once
// Line breaking of label text: explicit "\n" breaks, and with a width limit
// word wrap at spaces, around CJK characters (a line may break before or
// after any of them) and, for a word longer than the width, between
// characters.

#include <string>
#include <vector>

#include "engine/TextMetrics.h"
#include "engine/Types.h"

namespace kh::engine {

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size size;  // widest line x lines * lineHeight
};

// maxWidth <= 0 means no wrapping.
TextLayout layoutText(const std::string& utf8, const FontSpec& font, float maxWidth, TextMetrics& metrics);

}  // namespace kh::engine
