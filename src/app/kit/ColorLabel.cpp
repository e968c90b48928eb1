#include "app/kit/ColorLabel.h"

#include "app/kit/FileManager.h"
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"

namespace kh {

using namespace engine;

int utf8CharLength(unsigned char c) {
    if (c >= 1 && c <= 127) return 1;
    if (c >= 192 && c <= 223) return 2;
    if (c >= 224 && c <= 239) return 3;
    if (c >= 240 && c <= 247) return 4;
    return 1;
}

std::shared_ptr<ColorLabel> ColorLabel::create(float w, float h, float fs) {
    auto l = std::make_shared<ColorLabel>();
    l->mSize = {w, h};
    l->fontSize = fs;
    l->mPoint = {0, h - fs / 2 - 5};
    l->layer = Sprite::create(Size{w, h});
    l->layer->setAnchorPoint({0, 1});
    l->rt = Node::create();
    l->layer->addChild(l->rt);
    return l;
}

namespace {
// The width rule of the label: a three-byte character is estimated, any other
// measures the run so far.
float stepWidth(float current, const std::string& soFar, int len, float fs, const std::string& font) {
    if (len == 3) {
        float est = fs + static_cast<float>(static_cast<int>(fs) % 2);
        return current + est + (current == 0 ? 2 : 0);
    }
    return Label::measure(soFar, font, fs).width;
}
}  // namespace

// The rule of the label's widths, in one measurement: a three-byte character
// is estimated, any other character measures the whole text up to it; so the
// width is the measured text up to its last character of another length,
// plus the estimates of the three-byte characters after it.
float ColorLabel::getStrWidth(const std::string& str, float fs) { return widthOf(str, "", fs); }

std::string ColorLabel::fitOneLine(const std::string& text, const engine::FontSpec& font, float width) {
    static const std::string kEllipsis = "\xE2\x80\xA6";
    Engine* e = Engine::currentOrNull();
    if (e == nullptr || width <= 0) return text;
    TextMetrics& m = e->backend().textMetrics();
    const std::string flat = [&] {
        std::string t = text;
        std::replace(t.begin(), t.end(), '\n', ' ');
        return t;
    }();
    if (m.lineWidth(flat, font) <= width) return flat;
    // Wrapped at the width, the first line ends at a word; it gives up its
    // last words until the ellipsis fits behind it.
    const TextLayout wrapped = layoutText(flat, font, width, m);
    // A word wider than the line, which the layout draws smaller or cuts,
    // is cut inside at this size.
    std::string line = wrapped.lines.empty() ? std::string() : wrapped.lines.front().text;
    if (line.ends_with(kEllipsis)) line.erase(line.size() - kEllipsis.size());
    while (!line.empty() && m.lineWidth(line + kEllipsis, font) > width) {
        const auto space = line.find_last_of(' ');
        if (space != std::string::npos && space > 0) {
            line.erase(space);
        } else {
            // The last character, whole.
            std::size_t cut = line.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
            line.erase(cut);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    return line + kEllipsis;
}

float ColorLabel::widthOf(const std::string& str, const std::string& font, float fs) {
    std::size_t measuredEnd = 0, trailingEstimated = 0;
    std::size_t i = 0;
    while (i < str.size()) {
        const int len = utf8CharLength(static_cast<unsigned char>(str[i]));
        const std::size_t end = std::min(str.size(), i + static_cast<std::size_t>(len));
        if (len == 3) {
            ++trailingEstimated;
        } else {
            measuredEnd = end;
            trailingEstimated = 0;
        }
        i = end;
    }
    float w = measuredEnd > 0 ? stepWidth(0, str.substr(0, measuredEnd), 1, fs, font) : 0;
    for (std::size_t k = 0; k < trailingEstimated; ++k) w = stepWidth(w, "", 3, fs, "");
    return w;
}

void ColorLabel::newLine(std::optional<float> height, float x) {
    mPoint.x = x;
    mPoint.y -= fontSize + height.value_or(5);
}

void ColorLabel::placeRun(const std::string& text, float runWidth, const std::string& font, Color3B color,
                          bool shadowed, int shadowDrop, bool havDel) {
    float boxH = fontSize + fontSize / 10 + 4;
    auto make = [&](const std::string& s, Color3B c) {
        // As wide as its text: the run was measured to fit where it stands,
        // and its box must not break it again.
        (void)runWidth;
        auto l = Label::create(s, font, fontSize, {0, boxH}, TextHAlign::Left, TextVAlign::Center);
        l->setColor(c);
        l->setAnchorPoint({0, 0.5f});
        return l;
    };
    auto label = make(text, color);
    label->setPosition(mPoint);
    std::vector<Node*> companions;
    if (shadowed) {
        auto copy = make(text, Color3B::black());
        copy->setPosition(mPoint.x + 1, mPoint.y - static_cast<float>(shadowDrop));
        copy->setName("shadow");
        rt->addChild(copy);
        companions.push_back(copy.get());
    }
    rt->addChild(label);
    if (havDel) {
        int dashes = std::max(1, static_cast<int>(text.size()) - 1);
        std::string d;
        for (int k = 0; k < dashes; ++k) d += "\xE2\x80\x94";
        auto strike = Label::create(d, font, fontSize);
        strike->setColor(color);
        strike->setAnchorPoint({0, 0.5f});
        strike->setPosition(mPoint);
        strike->setName("strike");
        rt->addChild(strike);
        companions.push_back(strike.get());
    }
    labelList.push_back(label);
    companions_.push_back(std::move(companions));
    width += runWidth;
}

namespace {
// The pieces a text breaks into between lines: a word with the spaces after
// it, or one character of a script written without spaces (three-byte
// characters), which may stand at the end of a line by itself.
struct Piece {
    std::size_t begin, end;  // bytes of the piece, its trailing spaces included
    std::size_t wordEnd;     // the end of the piece without them
};
std::vector<Piece> piecesOf(const std::string& str) {
    std::vector<Piece> out;
    std::size_t i = 0;
    while (i < str.size()) {
        const std::size_t begin = i;
        const int first = utf8CharLength(static_cast<unsigned char>(str[i]));
        if (first == 3) {
            i = std::min(str.size(), i + 3);
        } else {
            while (i < str.size() && str[i] != ' ' && utf8CharLength(static_cast<unsigned char>(str[i])) != 3)
                i = std::min(str.size(), i + static_cast<std::size_t>(utf8CharLength(static_cast<unsigned char>(str[i]))));
        }
        const std::size_t wordEnd = i;
        while (i < str.size() && str[i] == ' ') ++i;
        out.push_back({begin, i, wordEnd});
    }
    return out;
}
}  // namespace

// The text goes on from the pen as one paragraph: each line takes the words
// that fit before the right edge; a word that does not fit after what stands
// on the line already starts the next line, and a word wider than a whole
// line is broken between characters. Each line of a call is one run, as wide
// as its text and never broken again inside its box.
bool ColorLabel::add(const std::string& str, const std::string& font, Color3B color, bool changeline,
                     std::optional<float> height, std::optional<bool> shadow, bool havDel,
                     std::optional<float> leftOffset) {
    bool result = false;
    const bool shadowed = !shadow.has_value();
    const int drop = leftOffset ? 3 : (fontSize <= 16 ? 2 : 3);
    const float wrapX = leftOffset.value_or(0);
    bool wrapped = false;
    auto wrap = [&] {
        newLine(height, wrapX);
        isNewLine = true;
        wrapped = true;
    };
    // Widths by the label's rule: three-byte characters estimated, any other
    // text measured.
    auto measure = [&](std::size_t b, std::size_t e) { return e > b ? widthOf(str.substr(b, e - b), font, fontSize) : 0.0f; };
    // A pen beyond the right edge (images can put it there) wraps first.
    if (!str.empty() && mPoint.x >= mSize.width) wrap();
    const std::vector<Piece> pieces = piecesOf(str);
    std::size_t k = 0;      // the next piece
    std::size_t from = 0;   // a piece begun on an earlier line: its first byte not yet placed
    while (k < pieces.size()) {
        // Lines lower than any label draws are not laid out: a text of any
        // length costs at most that many lines.
        if (mSize.height - mPoint.y > engine::kMaxLayoutHeight) break;
        // Spaces that would begin a line after a break are not drawn.
        if (isNewLine && mPoint.x == wrapX && pieces[k].wordEnd == pieces[k].begin) {
            ++k;
            continue;
        }
        const float room = mSize.width - mPoint.x;
        const std::size_t start = std::max(from, pieces[k].begin);
        // The whole pieces that fit (each measured once, their sum the line).
        std::size_t end = start, wordEnd = start;
        float used = 0;
        std::size_t taken = k;
        while (taken < pieces.size()) {
            const Piece& p = pieces[taken];
            const std::size_t b = std::max(from, p.begin);
            const float word = measure(b, p.wordEnd);
            if (used + word > room) break;
            used += measure(b, p.end);
            end = p.end;
            wordEnd = p.wordEnd;
            ++taken;
            from = 0;
        }
        if (end == start) {
            if (mPoint.x > wrapX) {
                // The next word does not fit after what stands on the line.
                wrap();
                continue;
            }
            // A word wider than a whole line: as many of its characters as
            // fit, at least one, and the rest on the next line.
            const Piece& p = pieces[k];
            std::size_t i = start;
            float w = 0;
            while (i < p.wordEnd) {
                const std::size_t next = std::min(p.wordEnd, i + static_cast<std::size_t>(utf8CharLength(static_cast<unsigned char>(str[i]))));
                const float c = measure(i, next);
                if (i > start && w + c > room) break;
                w += c;
                i = next;
            }
            end = wordEnd = i;
            if (i >= p.wordEnd) {
                end = p.end;
                ++taken;
                from = 0;
            } else {
                from = i;
            }
        }
        k = taken;
        const bool lineFull = k < pieces.size();
        // Spaces that end a line are not drawn.
        const std::size_t shown = lineFull ? wordEnd : end;
        const float runWidth = measure(start, shown);
        // Only spaces before the break: nothing is drawn on this line.
        if (shown > start) {
            placeRun(str.substr(start, shown - start), runWidth, font, color, shadowed, drop, havDel);
            if (isNewLine) result = true;
            mPoint.x += runWidth;
        }
        if (lineFull || mPoint.x >= mSize.width) wrap();
    }
    if (changeline && mPoint.x != 0) newLine(height, 0);
    if (leftOffset && wrapped && mPoint.x > 0 && mPoint.x > *leftOffset) mPoint.x -= *leftOffset;
    fitBox();
    return result;
}

// The label's box holds every line it drew: a text longer than the area
// makes the box taller, its top staying where it was.
void ColorLabel::fitBox() {
    const float boxH = fontSize + fontSize / 10 + 4;
    float lowest = 0;
    for (const auto& run : labelList) lowest = std::min(lowest, run->getPositionY() - boxH / 2);
    layer->setContentSize({mSize.width, mSize.height - lowest});
    rt->setPosition(0, -lowest);
}

bool ColorLabel::addString(const std::string& str, const std::string& fontName, Color3B fontColor, bool changeline,
                           std::optional<float> height, std::optional<bool> shadow, bool havDel) {
    return add(str, fontName, fontColor, changeline, height, shadow, havDel, std::nullopt);
}

// Every image operation loads one image, centres it at a point computed from
// its natural size (w, h), the scale s, the pen and the font size, and moves
// the pen's x; none wraps or looks at the right edge.
void ColorLabel::placeImg(const std::string& img, float scale, const ImgPlacement& at) {
    auto s = FileManager::loadImg(img).first;
    Size sz = s->getContentSize();
    const float w = sz.width, h = sz.height, x = mPoint.x, y = mPoint.y, f = fontSize;
    auto [cx, cy] = at.centre(w, h, scale, x, y, f);
    s->setScale(scale);
    s->setPosition(cx, cy);
    rt->addChild(s);
    mPoint.x += at.advance(w, scale);
    width += at.grow(w, scale);
}

namespace {
using Pt = std::pair<float, float>;
float full(float w, float) { return w; }
float fullPlus15(float w, float) { return w + 15; }
float scaled(float w, float s) { return w * s; }
float widthAndScaled(float w, float s) { return w + w * s; }
}  // namespace

void ColorLabel::addImg(const std::string& img) {
    placeImg(img, 1, {[](float w, float, float, float x, float, float f) { return Pt{x + w / 2 + 10, f / 2 - 5}; },
                      fullPlus15, full});
}

void ColorLabel::addStarImg(const std::string& img, float scale, float addX, float addY) {
    placeImg(img, scale,
             {[addX, addY](float w, float h, float s, float x, float y, float f) {
                  return Pt{x + w * s / 2 + addX, y + (h * s - f) / 4 + addY};
              },
              scaled, full});
}

void ColorLabel::addExitImg(const std::string& img, float scale) {
    placeImg(img, scale,
             {[](float w, float h, float s, float x, float, float f) { return Pt{x + w * s / 2, h + (h - f) / 2}; },
              scaled, widthAndScaled});
}

void ColorLabel::centreLines() {
    // A line is the runs that share one pen height; a run's shadow and
    // strike-through move with it.
    std::vector<std::pair<float, std::vector<std::size_t>>> lines;
    for (std::size_t k = 0; k < labelList.size(); ++k) {
        const float y = labelList[k]->getPositionY();
        auto it = std::find_if(lines.begin(), lines.end(), [y](const auto& e) { return e.first == y; });
        if (it == lines.end()) it = lines.insert(lines.end(), {y, {}});
        it->second.push_back(k);
    }
    for (const auto& [y, runs] : lines) {
        float left = mSize.width, right = 0;
        for (std::size_t k : runs) {
            left = std::min(left, labelList[k]->getPositionX());
            right = std::max(right, labelList[k]->getPositionX() + labelList[k]->getContentSize().width);
        }
        const float shift = (mSize.width - (right - left)) / 2 - left;
        for (std::size_t k : runs) {
            labelList[k]->setPositionX(labelList[k]->getPositionX() + shift);
            for (auto* c : companions_[k]) c->setPositionX(c->getPositionX() + shift);
        }
    }
}

float ColorLabel::textHeight() const {
    const float boxH = fontSize + fontSize / 10 + 4;
    float lowest = mSize.height;
    for (const auto& run : labelList) lowest = std::min(lowest, run->getPositionY() - boxH / 2);
    return mSize.height - lowest;
}

void ColorLabel::setCascadeOpacityEnabled(bool on) {
    rt->setCascadeOpacityEnabled(on);
    layer->setCascadeOpacityEnabled(on);
}

}  // namespace kh
