#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Utf8.h"

namespace kh::engine {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
// A word of more bytes than this is measured a piece at a time, and only
// until it is known not to fit.
constexpr std::size_t kPieceBytes = 256;
// No line holds more characters than this, whatever their widths (a text of
// zero-width characters still ends).
constexpr std::size_t kMaxLineChars = 1024;
constexpr std::size_t kMaxLines = 512;

// One pass of the layout at one font size.
class Pass {
public:
    // `lineCap`: at most that many lines (0: as many as kMaxLayoutHeight holds).
    Pass(std::string_view text, const FontSpec& font, float maxWidth, TextMetrics& m, std::size_t lineCap = 0)
        : text_(text), font_(font), m_(m), wraps_(maxWidth > 0), limit_(maxWidth > 0 ? maxWidth : kMaxLineWidth) {
        out_.font = font;
        out_.lineHeight = m.lineHeight(font);
        maxLines_ = out_.lineHeight > 0
                        ? std::clamp<std::size_t>(static_cast<std::size_t>(kMaxLayoutHeight / out_.lineHeight), 1, kMaxLines)
                        : kMaxLines;
        if (lineCap > 0) maxLines_ = std::min(maxLines_, lineCap);
        spaceWidth_ = m.lineWidth(" ", font);
    }

    TextLayout run() {
        std::size_t pos = 0;
        const std::size_t n = text_.size();
        while (pos < n && !full_) {
            if (out_.lines.size() >= maxLines_) {
                // More text than the label can draw: the last line says so.
                if (text_.find_first_not_of(" \r\n", pos) != std::string_view::npos) ellipsizeLastLine();
                full_ = true;
                break;
            }
            const char c = text_[pos];
            if (c == '\n') {
                endParagraph();
                ++pos;
                continue;
            }
            if (c == '\r') {
                ++pos;
                continue;
            }
            if (c == ' ') {
                ++spaces_;
                ++pos;
                continue;
            }
            if (skippingToBreak_) {
                // An unwrapped line that ran out of width: the rest of its
                // paragraph is not shown.
                const std::size_t nl = text_.find('\n', pos);
                pos = nl == std::string_view::npos ? n : nl;
                continue;
            }
            const std::size_t start = pos;
            std::size_t next = pos;
            const char32_t first = decodeUtf8(text_, next);
            pos = next;
            if (!isWideCodePoint(first)) {
                // A word runs to the next space, line break or CJK character.
                while (pos < n && text_[pos] != ' ' && text_[pos] != '\n' && text_[pos] != '\r') {
                    std::size_t after = pos;
                    if (isWideCodePoint(decodeUtf8(text_, after))) break;
                    pos = after;
                }
            }
            place(text_.substr(start, pos - start));
        }
        if (!full_) endParagraph();
        float w = 0;
        for (const auto& l : out_.lines) w = std::max(w, l.width);
        out_.size = {w, out_.lineHeight * static_cast<float>(out_.lines.size())};
        return std::move(out_);
    }

    bool wordTooLong() const { return widestWord_ > limit_; }
    float widestWord() const { return widestWord_; }

private:
    // The width of a word, exact when it fits the widest the layout may
    // make it; beyond that, a width above that bound.
    float wordWidth(std::string_view word) {
        if (word.size() <= kPieceBytes) return m_.lineWidth(word, font_);
        const float bound = limit_ / kMinTextScale;
        float w = 0;
        std::size_t pos = 0;
        while (pos < word.size() && w <= bound) {
            std::size_t end = pos;
            while (end < word.size() && end - pos < kPieceBytes) decodeUtf8(word, end);
            w += m_.lineWidth(word.substr(pos, end - pos), font_);
            pos = end;
        }
        return w;
    }

    // The longest start of `text` that leaves room for an ellipsis in `room`,
    // with the ellipsis.
    std::string shortened(std::string_view text, float room) {
        const float ellipsis = m_.lineWidth(kEllipsis, font_);
        std::string out;
        float w = 0;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = pos;
            decodeUtf8(text, end);
            const float cw = m_.lineWidth(text.substr(pos, end - pos), font_);
            if (w + cw + ellipsis > room) break;
            w += cw;
            out.append(text.substr(pos, end - pos));
            pos = end;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out.append(kEllipsis);
        return out;
    }

    void place(std::string_view word) {
        const float ww = wordWidth(word);
        widestWord_ = std::max(widestWord_, ww);
        // Spaces before a wrapped line's first word are dropped; those that
        // start a paragraph are kept.
        const std::size_t lead = (line_.empty() && wrapped_) ? 0 : spaces_;
        const float candidate = lineWidth_ + static_cast<float>(lead) * spaceWidth_ + ww;
        const std::size_t chars = lineChars_ + lead + utf8Length(word.substr(0, std::min(word.size(), kMaxLineChars)));
        if (candidate <= limit_ && chars <= kMaxLineChars) {
            line_.append(lead, ' ');
            line_.append(word);
            lineWidth_ = candidate;
            lineChars_ = chars;
            spaces_ = 0;
            return;
        }
        if (!wraps_) {
            // One line only: it ends here, with an ellipsis.
            line_.append(lead, ' ');
            line_ = shortened(line_ + std::string(word.substr(0, std::min(word.size(), kPieceBytes * 4))), limit_);
            out_.truncated = true;
            skippingToBreak_ = true;
            flush(false);
            return;
        }
        if (!line_.empty()) {
            flush(false);
            wrapped_ = true;
            if (out_.lines.size() >= maxLines_) {
                ellipsizeLastLine();
                full_ = true;
                return;
            }
        }
        spaces_ = 0;
        if (ww <= limit_ && utf8Length(word.substr(0, std::min(word.size(), kMaxLineChars + 1))) <= kMaxLineChars) {
            line_.assign(word);
            lineWidth_ = ww;
            lineChars_ = utf8Length(word);
            return;
        }
        // A word wider than a whole line: shown cut, on a line of its own.
        line_ = shortened(word.substr(0, std::min(word.size(), kMaxLineChars * 4)), limit_);
        out_.truncated = true;
        flush(false);
        wrapped_ = true;
    }

    // Ends the line being built; at a paragraph's end its trailing spaces stay.
    void flush(bool paragraphEnd) {
        if (paragraphEnd && spaces_ > 0 && !skippingToBreak_ &&
            lineWidth_ + static_cast<float>(spaces_) * spaceWidth_ <= limit_)
            line_.append(spaces_, ' ');
        out_.lines.push_back({line_, line_.empty() ? 0.f : m_.lineWidth(line_, font_)});
        ++paragraphLines_;
        line_.clear();
        lineWidth_ = 0;
        lineChars_ = 0;
        spaces_ = 0;
    }

    // A paragraph gives at least one line (an empty one for an empty
    // paragraph); a line cut or wrapped before its end leaves none behind.
    void endParagraph() {
        if ((!line_.empty() || paragraphLines_ == 0) && out_.lines.size() < maxLines_) flush(!skippingToBreak_);
        paragraphLines_ = 0;
        skippingToBreak_ = false;
        wrapped_ = false;
        spaces_ = 0;
    }

    void ellipsizeLastLine() {
        out_.truncated = true;
        if (out_.lines.empty()) return;
        TextLine& last = out_.lines.back();
        if (last.text.ends_with(kEllipsis)) return;
        last.text = shortened(last.text, limit_);
        last.width = m_.lineWidth(last.text, font_);
    }

    std::string_view text_;
    const FontSpec& font_;
    TextMetrics& m_;
    const bool wraps_;
    const float limit_;
    std::size_t maxLines_ = kMaxLines;
    float spaceWidth_ = 0;
    TextLayout out_;
    std::string line_;
    float lineWidth_ = 0;
    std::size_t lineChars_ = 0;
    std::size_t spaces_ = 0;
    bool wrapped_ = false;
    bool skippingToBreak_ = false;
    bool full_ = false;
    std::size_t paragraphLines_ = 0;
    float widestWord_ = 0;
};

}  // namespace

namespace {

TextLayout widthFitted(const std::string& utf8, const FontSpec& font, float maxWidth, TextMetrics& metrics) {
    Pass first(utf8, font, maxWidth, metrics);
    TextLayout layout = first.run();
    if (maxWidth <= 0 || !first.wordTooLong() || first.widestWord() <= 0) return layout;
    // A word wider than its line: the whole text a little smaller, so that it
    // fits whole where it can.
    const float scale = std::max(kMinTextScale, maxWidth / first.widestWord());
    FontSpec smaller = font;
    smaller.size = std::floor(font.size * scale);
    if (smaller.size < 1 || smaller.size >= font.size) return layout;
    return Pass(utf8, smaller, maxWidth, metrics).run();
}

bool fitsHeight(const TextLayout& layout, float maxHeight) { return layout.size.height <= maxHeight + 0.5f; }

}  // namespace

TextLayout layoutText(const std::string& utf8, const FontSpec& font, float maxWidth, TextMetrics& metrics,
                      float maxHeight) {
    TextLayout layout = widthFitted(utf8, font, maxWidth, metrics);
    if (maxWidth <= 0 || maxHeight <= 0 || fitsHeight(layout, maxHeight)) return layout;
    // More lines than the box holds: the text a point smaller at a time,
    // wrapped again, down to kMinTextScale of its size.
    const float smallest = std::max(1.0f, std::floor(font.size * kMinTextScale));
    FontSpec smaller = font;
    for (smaller.size = layout.font.size - 1; smaller.size >= smallest; --smaller.size) {
        TextLayout t = Pass(utf8, smaller, maxWidth, metrics).run();
        if (fitsHeight(t, maxHeight)) return t;
    }
    // Still too tall at the smallest: the lines the box holds (at least one),
    // the last ending in an ellipsis.
    smaller.size = std::min(layout.font.size, smallest);
    const float lineHeight = metrics.lineHeight(smaller);
    const auto lines = lineHeight > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(maxHeight / lineHeight)) : 1;
    return Pass(utf8, smaller, maxWidth, metrics, lines).run();
}

}  // namespace kh::engine
