#pragma once
// A nine-slice image: the frame is cut by insets into corners, edges and a
// centre; stretched to the content size the corners keep their size, the
// edges stretch along one axis and the centre along both. Default insets: a
// third of the frame's width and height on each side. A content size smaller
// than the two borders shrinks the borders in proportion. Anchored at its
// centre; resizable at any time with setContentSize.

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace kh::engine {

struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

class Scale9Sprite : public Node {
public:
    // A missing frame gives nullptr (logged); "#" before the name is ignored.
    static std::shared_ptr<Scale9Sprite> create(const std::string& frameName);
    static std::shared_ptr<Scale9Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);

    Scale9Sprite();
    std::string typeName() const override { return "Scale9Sprite"; }

    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }
    void setInsets(Insets insets) { insets_ = insets; customInsets_ = true; }
    Insets getInsets() const { return insets_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }

    struct Slice {
        Rect source;  // upright frame coordinates, origin top-left
        Rect local;   // node space
    };
    // The nine pieces at the current size (empty pieces left out).
    std::vector<Slice> slices() const;

    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;
    void describe(std::string& out) const override;

private:
    std::shared_ptr<SpriteFrame> frame_;
    Insets insets_;
    bool customInsets_ = false;
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace kh::engine
