#pragma once
// An image node: a frame of an atlas, a whole image file, or empty. Anchored
// at its centre. The content size is the frame's original (untrimmed) size;
// a different content size stretches the image to it.

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace kh::engine {

class Sprite : public Node {
public:
    // nullptr when the frame or file is missing (the failure is logged).
    // A name starting with "#" is a frame name, anything else a file path.
    static std::shared_ptr<Sprite> create(const std::string& nameOrFile);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    // An empty sprite: draws nothing, has the given size.
    static std::shared_ptr<Sprite> create(Size size = {});

    Sprite();
    std::string typeName() const override { return "Sprite"; }

    void setSpriteFrame(std::shared_ptr<SpriteFrame> frame);
    // false (and the frame unchanged) when the frame is not in the cache.
    bool setSpriteFrame(const std::string& frameName);
    const std::shared_ptr<SpriteFrame>& getSpriteFrame() const { return frame_; }

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;
    void describe(std::string& out) const override;

protected:
    std::shared_ptr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendAlpha;
};

}  // namespace kh::engine
