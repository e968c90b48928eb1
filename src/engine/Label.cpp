/*
 * Wraps text into lines, turns each line into a texture and draws those textures aligned inside a
 * box. The work is cached in two stages: the setters that affect wrapping call invalidate(), the
 * next layout() wraps again, and the next draw() renders new line textures. Size queries go
 * through layout() too, so they are current before anything is drawn. Alignment, colour and
 * blending are read at draw time, so changing them keeps both caches.
 */
#include "engine/Label.h"

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace kh::engine {

Label::Label() { anchor_ = {0.5f, 0.5f}; }

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                                     Size dimensions, TextHAlign h, TextVAlign v) {
    auto l = std::make_shared<Label>();
    l->font_ = {fontFile, fontSize};
    l->text_ = text;
    l->dimensions_ = dimensions;
    l->hAlign_ = h;
    l->vAlign_ = v;
    return l;
}

Size Label::measure(const std::string& text, const std::string& fontFile, float fontSize, float maxWidth) {
    return layoutText(text, {fontFile, fontSize}, maxWidth, Engine::current().backend().textMetrics()).size;
}

// Two flags, because they are cleared in different places: a size query can refresh the layout and
// clear dirty_ well before draw(), which must still learn that its textures are stale.
void Label::invalidate() {
    dirty_ = true;
    renderedValid_ = false;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    invalidate();
}

// Setting what a label already has keeps its rendered lines: screens set
// fonts and boxes on every refresh.
void Label::setFont(const std::string& file, float size) {
    if (font_.file == file && font_.size == size) return;
    font_ = {file, size};
    invalidate();
}

void Label::setDimensions(float width, float height) {
    if (dimensions_.width == width && dimensions_.height == height) return;
    dimensions_ = {width, height};
    invalidate();
}

void Label::setFitsBox(bool fits) {
    if (fitsBox_ == fits) return;
    fitsBox_ = fits;
    invalidate();
}

void Label::setFitHeight(float height) {
    if (fitHeight_ == height) return;
    fitHeight_ = height;
    invalidate();
}

const TextLayout& Label::layout() const {
    if (dirty_) {
        layout_ = layoutText(text_, font_, dimensions_.width, Engine::current().backend().textMetrics(),
                             fitHeight());
        dirty_ = false;
    }
    return layout_;
}

// Each axis is decided on its own: dimensions of 200 x 0 around text measuring 150 x 40 give 200 x
// 40.
Size Label::getContentSize() const {
    const TextLayout& l = layout();
    return {dimensions_.width > 0 ? dimensions_.width : l.size.width,
            dimensions_.height > 0 ? dimensions_.height : l.size.height};
}

void Label::draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) {
    const TextLayout& l = layout();
    if (!renderedValid_) {
        rendered_.clear();
        for (const auto& line : l.lines) {
            LineTexture lt;
            if (!line.text.empty()) {
                // Uses the layout's font, not font_, because fitting to a height can make the text
                // smaller.
                auto handle = renderer.backend().renderTextLine(line.text, l.font, lt.size);
                if (handle) lt.texture = std::make_shared<Texture>("", lt.size, std::move(handle));
            }
            // Blank or failed lines are stored without a texture, so rendered_[i] still matches
            // l.lines[i] and the lines below keep their places.
            rendered_.push_back(std::move(lt));
        }
        renderedValid_ = true;
    }
    const Size box = getContentSize();
    // The y axis points up, so top is the upper edge of the text block. With a box 100 high and
    // text 40 high it is 100 for top, 70 for centre and 40 for bottom.
    float top = box.height;
    if (vAlign_ == TextVAlign::Center) top = (box.height + l.size.height) / 2;
    if (vAlign_ == TextVAlign::Bottom) top = l.size.height;
    for (std::size_t i = 0; i < rendered_.size() && i < l.lines.size(); ++i) {
        const LineTexture& lt = rendered_[i];
        if (!lt.texture) continue;
        float x = 0;
        if (hAlign_ == TextHAlign::Center) x = (box.width - lt.size.width) / 2;
        if (hAlign_ == TextHAlign::Right) x = box.width - lt.size.width;
        const float lineTop = top - static_cast<float>(i) * l.lineHeight;
        TexturedQuadSpec q;
        q.texture = lt.texture.get();
        q.source = {0, 0, lt.size.width, lt.size.height};
        q.local = {x, lineTop - lt.size.height, lt.size.width, lt.size.height};
        q.color = color_;
        q.opacity = opacity;
        q.blend = blend_;
        q.name = name_.c_str();
        renderer.drawTexturedQuad(world, q);
    }
}

void Label::describe(std::string& out) const { out += " text=\"" + text_ + "\""; }

}  // namespace kh::engine
