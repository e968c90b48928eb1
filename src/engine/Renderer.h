#pragma once
// What nodes draw through: quads and a stack of clip rectangles, handed to
// the backend. Keeps the draw count of the frame for the benchmark and tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "engine/Transform.h"

namespace kh::engine {

class Texture;

struct TexturedQuadSpec {
    const Texture* texture = nullptr;  // nullptr: solid colour
    Rect source;                       // texture pixels, origin top-left (as in frame lists)
    bool rotated = false;              // source stored turned 90 degrees clockwise in the atlas
    Rect local;                        // where it lands in node space
    bool flipX = false, flipY = false;
    Color3B color;
    std::uint8_t opacity = 255;
    BlendFunc blend = kBlendAlpha;
    const char* name = "";
    std::shared_ptr<const ProgramState> program;  // nullptr: drawn plainly
};

class Renderer {
public:
    explicit Renderer(Backend& backend) : backend_(backend) {}

    Backend& backend() { return backend_; }
    void drawTexturedQuad(const Transform& world, const TexturedQuadSpec& quad);
    void pushClip(const Rect& world);
    void popClip();
    std::size_t quadCount() const { return quads_; }
    void resetCount() { quads_ = 0; }

private:
    void applyClip();
    Backend& backend_;
    std::vector<Rect> clips_;
    std::size_t quads_ = 0;
};

}  // namespace kh::engine
