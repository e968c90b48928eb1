#pragma once
// Measuring text without drawing it. The SDL2 backend measures with the
// real fonts; the headless backend uses an injectable deterministic metric.

#include <memory>
#include <string>
#include <string_view>

namespace kh::engine {

struct FontSpec {
    std::string file;  // TTF file; empty means the backend's default UI font
    float size = 20;
    bool operator==(const FontSpec&) const = default;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in design units of one line of UTF-8 text (no line breaks).
    virtual float lineWidth(std::string_view utf8, const FontSpec& font) = 0;
    // Distance between two baselines.
    virtual float lineHeight(const FontSpec& font) = 0;
};

// The headless default: every code point below U+1100 is half the font size
// wide, wider ones (CJK) a full font size; lines are 1.25 font sizes high.
class FixedTextMetrics : public TextMetrics {
public:
    float lineWidth(std::string_view utf8, const FontSpec& font) override;
    float lineHeight(const FontSpec& font) override;
};

}  // namespace kh::engine
