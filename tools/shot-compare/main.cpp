// shot-compare: whether two screenshots show the same screen, block by block.
//
//   shot-compare SHOT REFERENCE [--block PIXELS] [--allowed SHARE]
//
// Both pictures are cut into square blocks (16 pixels by default); a block
// differs when more than a tenth of its pixels differ by more than 48 in a
// channel. Animated parts of a screen (the sea's waves, a clock) move a few
// pixels by a few levels and leave their blocks alike; a screen without its
// art, with other texts or a dialog over it differs in many. Prints how many
// blocks differ and where the first of them lie; exits 0 when at most
// SHARE of the blocks (0.03 by default) differ, 1 when more do or the
// pictures' sizes differ, 2 when a picture cannot be read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;
    const Uint8* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

bool load(const char* path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) {
        std::fprintf(stderr, "shot-compare: cannot read %s: %s\n", path, IMG_GetError());
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (s == nullptr) return false;
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y)
        SDL_memcpy(out.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                   static_cast<const Uint8*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                   static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int block = 16;
    double allowed = 0.03;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--block" && i + 1 < argc) block = std::atoi(argv[++i]);
        else if (arg == "--allowed" && i + 1 < argc) allowed = std::atof(argv[++i]);
        else files.push_back(argv[i]);
    }
    if (files.size() != 2 || block < 1) {
        std::fprintf(stderr, "usage: shot-compare SHOT REFERENCE [--block PIXELS] [--allowed SHARE]\n");
        return 2;
    }
    Picture a, b;
    if (!load(files[0], a) || !load(files[1], b)) return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("shot-compare: %s is %dx%d, %s %dx%d\n", files[0], a.width, a.height, files[1], b.width, b.height);
        return 1;
    }
    int blocks = 0, differing = 0;
    std::string where;
    for (int by = 0; by < a.height; by += block)
        for (int bx = 0; bx < a.width; bx += block) {
            int pixels = 0, apart = 0;
            for (int y = by; y < std::min(by + block, a.height); ++y)
                for (int x = bx; x < std::min(bx + block, a.width); ++x) {
                    const Uint8 *p = a.at(x, y), *q = b.at(x, y);
                    ++pixels;
                    for (int c = 0; c < 3; ++c)
                        if (std::abs(p[c] - q[c]) > 48) {
                            ++apart;
                            break;
                        }
                }
            ++blocks;
            if (apart * 10 > pixels) {
                if (++differing <= 12) where += " (" + std::to_string(bx) + "," + std::to_string(by) + ")";
            }
        }
    const double share = static_cast<double>(differing) / blocks;
    std::printf("shot-compare: %d of %d blocks of %d pixels differ (%.1f %%)%s%s\n", differing, blocks, block,
                share * 100, differing > 0 ? ", at" : "", where.c_str());
    return share <= allowed ? 0 : 1;
}
