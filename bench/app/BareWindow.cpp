// The bare reference of the idle measurement (bench/idle/measure-idle) and
// of the idle benchmark: SDL opens the window the client opens (same size,
// flags and renderer) and presents frames at 30 a second for a number of
// seconds (without, one frame), ending early when asked to quit (a
// reference for the client's resident memory); with "--scene" too, each of
// those frames draws a texture over the whole window and 200 small sprites
// over it before it presents (a reference for the client's idle processor
// time). Nothing else: no scene graph, no frame recording, no game. The
// start-up's reference is the smallest window (SmallestWindow.cpp).
//
//   bench_bare_window [SECONDS [--scene]]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A texture of that size with pixels of its own.
SDL_Texture* patterned(SDL_Renderer* renderer, int w, int h, Uint32 seed) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * w + x] =
                0xFF000000u | ((x * 7 + seed) & 0xFF) << 16 | ((y * 5 + seed) & 0xFF) << 8 | ((x ^ y) & 0xFF);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0;
    const bool scene = argc > 2 && std::strcmp(argv[2], "--scene") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const int width = 1136, height = 640;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* backdrop = scene ? patterned(renderer, width, height, 3) : nullptr;
    SDL_Texture* sprite = scene ? patterned(renderer, 48, 48, 90) : nullptr;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 next = start;
    bool quit = false;
    do {
        // A quit (SDL turns SIGTERM and SIGINT into one) ends the loop, as it ends the client.
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0)
            if (e.type == SDL_QUIT) quit = true;
        if (quit) break;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (scene) {
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            for (int i = 0; i < 200; ++i) {
                const SDL_Rect r{(i * 53) % (width - 48), (i * 97) % (height - 48), 48, 48};
                SDL_RenderCopy(renderer, sprite, nullptr, &r);
            }
        }
        SDL_RenderPresent(renderer);
        if (seconds <= 0) break;
        next += frequency / 30;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    } while (static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency) < seconds);
    if (sprite != nullptr) SDL_DestroyTexture(sprite);
    if (backdrop != nullptr) SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
