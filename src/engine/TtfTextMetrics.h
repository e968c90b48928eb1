#pragma once
// Text measured in TrueType fonts through SDL_ttf, without a window or a
// renderer: the widths and line heights a window lays its labels out with.
// The SDL2 backend measures its labels so; a headless world given this
// metric (HeadlessBackend::setTextMetrics) lays its labels out as a window
// does, where the headless default is narrower than the window's font.
//
// A character the font lacks is measured in the fallback font, as the window
// draws it (ttfFontRuns).

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace kh::engine {

// The runs of a line that one font draws each: a character in `primary`
// where it has the glyph, else in the fallback (asked for only when a
// character needs it) where that has it, else in `primary`.
std::vector<std::pair<std::string, TTF_Font*>> ttfFontRuns(const std::string& utf8, TTF_Font* primary,
                                                           const std::function<TTF_Font*()>& fallback);
// The width of such runs, as SDL_ttf sizes them.
float ttfRunsWidth(const std::vector<std::pair<std::string, TTF_Font*>>& runs);

class TtfTextMetrics : public TextMetrics {
public:
    // `fonts`: the default font first, then those that stand in for it, the
    // first that opens taking its place; `fallback`: the font of the
    // characters the default one lacks.
    TtfTextMetrics(std::vector<std::string> fonts, std::string fallback);
    ~TtfTextMetrics() override;
    TtfTextMetrics(const TtfTextMetrics&) = delete;
    TtfTextMetrics& operator=(const TtfTextMetrics&) = delete;

    // Whether a default font opened (without one every width is 0).
    bool usable();
    float lineWidth(std::string_view utf8, const FontSpec& font) override;
    float lineHeight(const FontSpec& font) override;

private:
    TTF_Font* open(const std::string& file, float size);
    TTF_Font* font(const FontSpec& font);
    const std::string& defaultFile();

    std::vector<std::string> fonts_;
    std::string fallback_;
    std::string default_;
    bool looked_ = false;
    bool ttf_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace kh::engine
