#pragma once
// A TTF text label: UTF-8 text in a font file and size, in a colour (the
// node's colour), optionally in a box: the text wraps inside the box width,
// is aligned left, centre or right, and placed at the top, centre or bottom
// of the box height. Without a box the content size is the text's size;
// with one it is the box (a box height of 0 takes the text's height).
// A label that fits its box keeps its text inside the box height too, or
// inside a height of its own (a caption inside its button): lines taller
// than that make the text smaller, then cut (TextLayout.h).
// Anchored at its centre. Characters the font lacks are drawn from the CJK
// fallback font by the SDL2 backend.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace kh::engine {

class Texture;

class Label : public Node {
public:
    static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile, float fontSize,
                                         Size dimensions = {}, TextHAlign h = TextHAlign::Left,
                                         TextVAlign v = TextVAlign::Top);
    // Width and height of a text without a node (maxWidth 0: no wrapping).
    static Size measure(const std::string& text, const std::string& fontFile, float fontSize, float maxWidth = 0);

    Label();
    std::string typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& file, float size);
    const FontSpec& getFont() const { return font_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    // The text is bound by the box's height as well as its width.
    void setFitsBox(bool fits);
    // The text is bound by this height (0: none) as well as the box's width.
    void setFitHeight(float height);
    // The height the text is bound by: 0 for none.
    float fitHeight() const { return fitsBox_ ? dimensions_.height : fitHeight_; }
    bool fitsBox() const { return fitsBox_; }
    void setHorizontalAlignment(TextHAlign h) { hAlign_ = h; }
    void setVerticalAlignment(TextVAlign v) { vAlign_ = v; }
    TextHAlign getHorizontalAlignment() const { return hAlign_; }
    TextVAlign getVerticalAlignment() const { return vAlign_; }
    void setTextColor(Color3B c) { setColor(c); }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    Size getContentSize() const override;
    void setContentSize(const Size& s) override { setDimensions(s.width, s.height); }
    // The lines after wrapping.
    const TextLayout& layout() const;

    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;
    void describe(std::string& out) const override;

private:
    void invalidate();

    std::string text_;
    FontSpec font_;
    Size dimensions_;
    bool fitsBox_ = false;
    float fitHeight_ = 0;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    BlendFunc blend_ = kBlendAlpha;
    mutable bool dirty_ = true;
    mutable TextLayout layout_;
    struct LineTexture {
        std::shared_ptr<Texture> texture;
        Size size;
    };
    std::vector<LineTexture> rendered_;
    bool renderedValid_ = false;
};

}  // namespace kh::engine
