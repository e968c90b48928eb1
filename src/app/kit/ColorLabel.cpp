#include "app/kit/ColorLabel.h"

#include "app/kit/FileManager.h"
#include "engine/Sprite.h"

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
float ColorLabel::getStrWidth(const std::string& str, float fs) {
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
    float w = measuredEnd > 0 ? stepWidth(0, str.substr(0, measuredEnd), 1, fs, "") : 0;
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
        auto l = Label::create(s, font, fontSize, {runWidth, boxH}, TextHAlign::Left, TextVAlign::Center);
        l->setColor(c);
        l->setAnchorPoint({0, 0.5f});
        return l;
    };
    auto label = make(text, color);
    label->setPosition(mPoint);
    if (shadowed) {
        auto copy = make(text, Color3B::black());
        copy->setPosition(mPoint.x + 1, mPoint.y - static_cast<float>(shadowDrop));
        rt->addChild(copy);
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
    }
    labelList.push_back(label);
    width += runWidth;
}

bool ColorLabel::add(const std::string& str, const std::string& font, Color3B color, bool changeline,
                     std::optional<float> height, std::optional<bool> shadow, bool havDel,
                     std::optional<float> leftOffset) {
    bool result = false;
    const bool shadowed = !shadow.has_value();
    const int drop = leftOffset ? 3 : (fontSize <= 16 ? 2 : 3);
    const float wrapX = leftOffset.value_or(0);
    bool wrapped = false;
    std::size_t i = 0;
    // A pen beyond the right edge (images can put it there) wraps first.
    if (!str.empty() && mPoint.x >= mSize.width) {
        newLine(height, wrapX);
        isNewLine = true;
    }
    while (i < str.size()) {
        // Lines lower than any label draws are not laid out: a text of any
        // length costs at most that many lines.
        if (mSize.height - mPoint.y > engine::kMaxLayoutHeight) break;
        std::size_t start = i;
        float runWidth = (leftOffset && wrapped && mPoint.x == wrapX) ? *leftOffset : 0;
        bool firstAfterWrap = runWidth > 0;
        // A run takes at least one character, so the walk always advances, even
        // where nothing fits (twice the left offset wider than the label, or a
        // negative width).
        // The run so far is the sum of its characters, each measured once
        // (measuring the whole run again for every character made a long
        // line cost its square); the finished run is measured whole.
        float measured = 0;
        bool endsMeasured = false;
        while (i < str.size() && (i == start || mPoint.x + runWidth <= mSize.width)) {
            int len = utf8CharLength(static_cast<unsigned char>(str[i]));
            std::size_t end = std::min(str.size(), i + static_cast<std::size_t>(len));
            measured += Label::measure(str.substr(i, end - i), font, fontSize).width;
            if (len == 3) {
                runWidth = stepWidth(runWidth, "", 3, fontSize, font);
                endsMeasured = false;
            } else {
                runWidth = measured;
                endsMeasured = true;
                firstAfterWrap = false;
            }
            i = end;
        }
        if (endsMeasured) runWidth = stepWidth(0, str.substr(start, i - start), 1, fontSize, font);
        (void)firstAfterWrap;
        placeRun(str.substr(start, i - start), runWidth, font, color, shadowed, drop, havDel);
        if (isNewLine) result = true;
        mPoint.x += runWidth;
        if (mPoint.x >= mSize.width) {
            newLine(height, wrapX);
            isNewLine = true;
            wrapped = true;
        }
    }
    if (changeline && mPoint.x != 0) newLine(height, 0);
    if (leftOffset && wrapped && mPoint.x > 0 && mPoint.x > *leftOffset) mPoint.x -= *leftOffset;
    return result;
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

void ColorLabel::setCascadeOpacityEnabled(bool on) {
    rt->setCascadeOpacityEnabled(on);
    layer->setCascadeOpacityEnabled(on);
}

}  // namespace kh
