#include "engine/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace kh::engine {

namespace {

std::string encode(const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) appendUtf8(out, cps[i]);
    return out;
}

void wrapParagraph(const std::vector<char32_t>& cps, const FontSpec& font, float maxWidth, TextMetrics& m,
                   std::vector<TextLine>& out) {
    std::size_t start = 0;
    const std::size_t n = cps.size();
    if (n == 0) {
        out.push_back({"", 0});
        return;
    }
    while (start < n) {
        // Longest prefix from start that fits; remember the last break chance.
        std::size_t end = start, lastBreak = std::string::npos;
        while (end < n) {
            const std::string candidate = encode(cps, start, end + 1);
            if (maxWidth > 0 && end > start && m.lineWidth(candidate, font) > maxWidth) break;
            ++end;
            if (end < n && (cps[end] == U' ' || isWideCodePoint(cps[end]) || isWideCodePoint(cps[end - 1])))
                lastBreak = end;
        }
        std::size_t cut = end;
        if (end < n && lastBreak != std::string::npos && lastBreak > start) cut = lastBreak;
        std::size_t lineEnd = cut;
        while (lineEnd > start && cps[lineEnd - 1] == U' ' && cut < n) --lineEnd;  // no trailing spaces at a wrap
        std::string text = encode(cps, start, lineEnd);
        out.push_back({text, m.lineWidth(text, font)});
        start = cut;
        while (start < n && cps[start] == U' ') ++start;  // a wrapped line starts at its word
    }
}

}  // namespace

TextLayout layoutText(const std::string& utf8, const FontSpec& font, float maxWidth, TextMetrics& metrics) {
    TextLayout layout;
    layout.lineHeight = metrics.lineHeight(font);
    std::vector<char32_t> cps = decodeUtf8All(utf8);
    std::vector<char32_t> para;
    for (std::size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            wrapParagraph(para, font, maxWidth, metrics, layout.lines);
            para.clear();
        } else if (cps[i] != U'\r') {
            para.push_back(cps[i]);
        }
    }
    float w = 0;
    for (const auto& l : layout.lines) w = std::max(w, l.width);
    layout.size = {w, layout.lineHeight * static_cast<float>(layout.lines.size())};
    return layout;
}

}  // namespace kh::engine
