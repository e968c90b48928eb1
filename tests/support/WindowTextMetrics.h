#pragma once
// The text measure of a window, for a headless world: the fonts the SDL2
// backend draws its labels in (its default font, those that stand in for it,
// its fallback), measured through SDL_ttf without a window. A world that
// judges where texts are drawn lays its labels out so, since the headless
// default measures every Latin letter half a font size wide, narrower than
// the window's font draws most of them.

#include <memory>

#include "engine/Sdl2Backend.h"
#include "engine/TtfTextMetrics.h"

namespace kh::test {

inline std::unique_ptr<engine::TtfTextMetrics> windowTextMetrics() {
    const engine::Sdl2Options window;
    std::vector<std::string> fonts{window.defaultFont};
    fonts.insert(fonts.end(), window.otherFonts.begin(), window.otherFonts.end());
    return std::make_unique<engine::TtfTextMetrics>(std::move(fonts), window.fallbackFont);
}

}  // namespace kh::test
