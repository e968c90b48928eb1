#pragma once
// Tests that see what shader programs draw: a hidden SDL window whose
// renderer runs them (the software GL driver under SDL's offscreen video
// driver, or a window under Xvfb), and a frame read back as pixels.
// Header only: the tests that draw with SDL include it.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Sdl2Backend.h"

namespace kh::test {

// A hidden window of that pixel size whose renderer has shader programs;
// nullptr and the reason when no window or no GL context can be made.
inline std::unique_ptr<engine::Sdl2Backend> glWindow(int width, int height, std::string& why) {
    engine::Sdl2Options opts;
    opts.width = width;
    opts.height = height;
    opts.hidden = true;
    opts.audio = false;
    auto backend = engine::Sdl2Backend::create(opts, why);
    if (!backend) return nullptr;
    if (!backend->programsAvailable(&why)) return nullptr;
    return backend;
}

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top-down
    const std::uint8_t* at(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
};

// Steps one frame of dt and reads what it drew (through a screenshot file at path).
inline Pixels stepAndRead(engine::Director& director, float dt, const std::string& path) {
    director.requestScreenshot(path);
    director.step(dt);
    Pixels out;
    SDL_Surface* loaded = director.lastScreenshotOk() ? IMG_Load(path.c_str()) : nullptr;
    if (loaded == nullptr) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                    static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace kh::test
