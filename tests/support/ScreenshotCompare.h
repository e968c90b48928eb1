#pragma once
// Screenshot checks against committed reference images: the share of pixels
// whose channels differ by more than 24 (font hinting and filtering may move
// a few edge pixels between machines), and the compare-or-write step
// (KH_UPDATE_REFERENCE=1, or a missing reference, writes the reference).
// Header only: the tests that draw with SDL include it.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Sdl2Backend.h"

namespace kh::test {

// A hidden window without audio on SDL's current driver (the offscreen one
// in tests), or nullptr with the reason in error.
inline std::unique_ptr<engine::Backend> hiddenWindow(std::string& error) {
    engine::Sdl2Options opts;
    opts.hidden = true;
    opts.audio = false;
    return engine::Sdl2Backend::create(opts, error);
}

inline double differingShare(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return 1;
    SDL_Surface* x = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
    long differing = 0;
    for (int row = 0; row < x->h; ++row) {
        auto* p = static_cast<Uint8*>(x->pixels) + row * x->pitch;
        auto* q = static_cast<Uint8*>(y->pixels) + row * y->pitch;
        for (int i = 0; i < x->w; ++i) {
            bool diff = false;
            for (int c = 0; c < 3; ++c) diff |= std::abs(p[i * 4 + c] - q[i * 4 + c]) > 24;
            differing += diff;
        }
    }
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
    return static_cast<double>(differing) / (a->w * a->h);
}

inline void compareWithReference(const std::string& shot, const std::string& reference, double allowed = 0.005) {
    if (std::getenv("KH_UPDATE_REFERENCE") || !std::filesystem::exists(reference)) {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        ADD_FAILURE() << "reference written: " << reference;
        return;
    }
    SDL_Surface* got = IMG_Load(shot.c_str());
    SDL_Surface* want = IMG_Load(reference.c_str());
    ASSERT_TRUE(got && want);
    EXPECT_LT(differingShare(got, want), allowed) << shot << " against " << reference;
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

// Draws a frame, asks for the shot of the next one and compares it with the
// reference; step draws one frame of the world under test.
template <class Director, class Step>
inline void compareNextFrame(Director& director, Step step, const std::string& shot, const std::string& reference) {
    step();
    director.requestScreenshot(shot);
    step();
    ASSERT_TRUE(director.lastScreenshotOk());
    compareWithReference(shot, reference);
}

}  // namespace kh::test
