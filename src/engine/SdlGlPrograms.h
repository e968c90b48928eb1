#pragma once
// Shader programs for the SDL2 backend: GL calls on the GL context of SDL's
// opengl renderer, between its own draws. SDL keeps drawing everything else
// (its batching, render targets, the canvas that keeps the last frame), so
// the engine's batching and damage tracking stay as they are; a quad with a
// program flushes SDL's queue, is drawn with the program, and every piece of
// GL state it touched (program, textures, blending, viewport, scissor, vertex
// arrays) is put back as SDL left it, so SDL's own record of that state stays
// true.
//
// Functions come from SDL_GL_GetProcAddress: nothing links against a GL
// library. A texture's GL name is learnt once through SDL_GL_BindTexture.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kh::engine {

struct GlFunctions;

class SdlGlPrograms {
public:
    // nullptr and the reason when the renderer has no GL programs (another
    // renderer than SDL's opengl one, no GL context, a GL without GLSL ES
    // 1.00 programs).
    static std::unique_ptr<SdlGlPrograms> load(SDL_Renderer* renderer, const std::string& rendererName,
                                               std::shared_ptr<const bool> alive, std::string& why);
    ~SdlGlPrograms();

    // SDL's opengl renderer compiles, as it starts, a program for each video
    // format it can show (YUV and NV12/NV21 planes, two or three textures a
    // pixel). The backend makes only RGBA textures, so none of them ever
    // draws, yet the driver keeps each one compiled (about a megabyte apiece
    // on the software rasteriser). Deletes those of the current context, as
    // soon as the renderer is made (before any program of ours exists);
    // returns how many went. SDL draws its other textures and fills with the
    // programs that stay.
    static int dropVideoFormatPrograms(const std::string& rendererName);

    std::unique_ptr<ProgramHandle> compile(const ProgramSource& source, std::string& error);

    // Where a batch lands: the target's pixel size, whether it stores its
    // rows top row first (a texture target), the clip in pixels (x, y from
    // the top-left, w, h) when there is one.
    struct Target {
        int width = 0, height = 0;
        bool topRowFirst = false;
        std::optional<std::array<int, 4>> clip;
        // Where given, the quads go in runs, each of runCounts[k] quads under
        // runClips[k] instead of `clip`: one program set up for all of them.
        std::vector<std::size_t> runCounts;
        std::vector<std::array<int, 4>> runClips;
    };
    // The quads' corners are in pixels of the target, already placed as SDL
    // would place them. textureOf gives a backend texture's SDL texture.
    void draw(const Quad* quads, std::size_t count, const Vec2* corners, const Target& target,
              const std::function<SDL_Texture*(const TextureHandle*)>& textureOf);

private:
    SdlGlPrograms() = default;
    unsigned nameOf(SDL_Texture* texture);

    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<const GlFunctions> gl_;
    std::shared_ptr<const bool> alive_;
    std::vector<float> vertices_;
    bool reportedError_ = false;
};

}  // namespace kh::engine
