/*
 * Measures a line by splitting it into runs of one font each and summing the widths SDL_ttf
 * reports. The font for a face comes from its own file if that opens, else from the default file,
 * which is searched for on first need. Opened fonts stay in one cache until the destructor closes
 * them, so callers only borrow the pointers.
 */
#include "engine/TtfTextMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Utf8.h"
#include "platform/Log.h"

namespace kh::engine {

std::vector<std::pair<std::string, TTF_Font*>> ttfFontRuns(const std::string& utf8, TTF_Font* primary,
                                                           const std::function<TTF_Font*()>& fallback) {
    std::vector<std::pair<std::string, TTF_Font*>> runs;
    TTF_Font* other = nullptr;
    bool asked = false;
    for (char32_t cp : decodeUtf8All(utf8)) {
        TTF_Font* f = primary;
        if (primary == nullptr || !TTF_GlyphIsProvided32(primary, cp)) {
            // Asks for the fallback at most once per call, even when the answer is null.
            if (!asked) {
                other = fallback ? fallback() : nullptr;
                asked = true;
            }
            if (other != nullptr && TTF_GlyphIsProvided32(other, cp)) f = other;
        }
        // A run ends only where the font changes: if only the fallback has X, "ABXA" gives "AB",
        // "X", "A".
        if (runs.empty() || runs.back().second != f) runs.push_back({"", f});
        appendUtf8(runs.back().first, cp);
    }
    return runs;
}

float ttfRunsWidth(const std::vector<std::pair<std::string, TTF_Font*>>& runs) {
    float w = 0;
    for (const auto& [text, f] : runs) {
        int tw = 0, th = 0;
        if (f != nullptr && TTF_SizeUTF8(f, text.c_str(), &tw, &th) == 0) w += static_cast<float>(tw);
    }
    return w;
}

TtfTextMetrics::TtfTextMetrics(std::vector<std::string> fonts, std::string fallback)
    : fonts_(std::move(fonts)), fallback_(std::move(fallback)) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) platform::logError(std::string("TTF_Init: ") + TTF_GetError());
}

TtfTextMetrics::~TtfTextMetrics() {
    // Fonts must be closed before TTF_Quit. Null entries are opens that failed.
    for (auto& [key, f] : open_)
        if (f != nullptr) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
}

const std::string& TtfTextMetrics::defaultFile() {
    if (looked_ || !ttf_) return default_;
    // Set before the search, so a search that finds nothing is not repeated.
    looked_ = true;
    for (const auto& file : fonts_) {
        if (TTF_Font* probe = TTF_OpenFont(file.c_str(), 12)) {
            TTF_CloseFont(probe);
            default_ = file;
            break;
        }
    }
    return default_;
}

bool TtfTextMetrics::usable() { return !defaultFile().empty(); }

TTF_Font* TtfTextMetrics::open(const std::string& file, float size) {
    if (!ttf_ || file.empty()) return nullptr;
    // Sizes share a font after rounding: 11.6 and 12.4 both use 12, and 0.3 becomes 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const auto key = std::make_pair(file, points);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), points);
    // A failed open is kept as null too, so a missing file is tried once per size.
    open_[key] = f;
    return f;
}

TTF_Font* TtfTextMetrics::font(const FontSpec& face) {
    TTF_Font* f = face.file.empty() ? nullptr : open(face.file, face.size);
    return f != nullptr ? f : open(defaultFile(), face.size);
}

float TtfTextMetrics::lineWidth(std::string_view utf8, const FontSpec& face) {
    return ttfRunsWidth(ttfFontRuns(std::string(utf8), font(face), [&] { return open(fallback_, face.size); }));
}

float TtfTextMetrics::lineHeight(const FontSpec& face) {
    TTF_Font* f = font(face);
    return f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : face.size * 1.25f;
}

}  // namespace kh::engine
