#pragma once
// An image node: a frame of an atlas, a whole image file, or empty. Anchored
// at its centre. The content size is the frame's original (untrimmed) size;
// a different content size stretches the image to it.
//
// Shader programs (ShaderProgram.h): a sprite draws with the program set on
// it, by name (one registered earlier) or from text (compiled and registered
// under the name on first use); its uniforms are set by name. A sprite with
// a program draws in a batch of its own.

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/ShaderProgram.h"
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

    // ---- shader programs ----
    // The program registered under the name; false (and the sprite as it
    // was) when there is none.
    bool setShaderProgram(const std::string& name);
    // The program registered under the name, or the text compiled and
    // registered under it; false (and the sprite as it was) when the engine
    // has no programs or the text does not compile or link (logged).
    bool setShaderProgram(const std::string& name, const ProgramSource& source);
    // Uniforms of the program set; ignored while there is none.
    void setUniformTexture(const std::string& name, int unit, std::shared_ptr<Texture> texture);
    void setUniformVec2(const std::string& name, Vec2 value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    // false: the sprite's own texture is not bound when it draws; its
    // program's textures come only through uniforms.
    void setBindsOwnTexture(bool binds);
    // The time the program reads moves on in steps of that many seconds
    // (ProgramState::timeStep; 0, the default: every frame).
    void setProgramTimeStep(float seconds);
    // The program and uniforms it draws with; nullptr without a program.
    const ProgramState* getProgramState() const { return program_.get(); }
    // The sprite's own texture (nullptr for an empty sprite).
    std::shared_ptr<Texture> getTexture() const { return frame_ ? frame_->texture : nullptr; }

    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;
    void describe(std::string& out) const override;

protected:
    std::shared_ptr<SpriteFrame> frame_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = kBlendAlpha;

private:
    // The state to change: a copy when a recorded frame still draws the old one.
    ProgramState* editProgram();
    void setUniform(UniformValue value);
    std::shared_ptr<ProgramState> program_;
};

}  // namespace kh::engine
