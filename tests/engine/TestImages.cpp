/*
 * Paints solid rectangles on an SDL surface in memory and saves it as a PNG; for an atlas it also
 * writes the plist that describes the same rectangles. Each writer creates and frees its own
 * surface.
 */
#include "TestImages.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

namespace kh::engine::test {

namespace {
// Splits 0xRRGGBBAA from the top byte down. SDL_FillRect overwrites without blending, so a colour
// of 0 leaves transparent pixels.
void fill(SDL_Surface* s, int x, int y, int w, int h, unsigned rgba) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
}
}  // namespace

void writePng(const std::string& path, int w, int h, unsigned rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    fill(s, 0, 0, w, h, rgba);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void writeAtlas(const std::string& plistPath, const std::string& textureName, int texW, int texH,
                const std::vector<TestFrame>& frames) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, texW, texH, 32, SDL_PIXELFORMAT_ABGR8888);
    fill(s, 0, 0, texW, texH, 0);
    // Closed when the function returns, so callers can then read the whole plist.
    std::ofstream out(plistPath);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const auto& f : frames) {
        // Only the pixels swap sides: a rotated 20 x 10 frame fills 10 x 20, while the plist still
        // says {20,10}.
        if (f.rotated) fill(s, f.x, f.y, f.h, f.w, f.rgba);
        else fill(s, f.x, f.y, f.w, f.h, f.rgba);
        out << "<key>" << f.name << "</key><dict><key>frame</key><string>{{" << f.x << "," << f.y << "},{" << f.w
            << "," << f.h << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key>"
            << (f.rotated ? "<true/>" : "<false/>") << "<key>sourceSize</key><string>{" << f.w << "," << f.h
            << "}</string></dict>\n";
    }
    out << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>"
        << textureName << "</string></dict></dict></plist>\n";
    const auto tex = std::filesystem::path(plistPath).parent_path() / textureName;
    IMG_SavePNG(s, tex.string().c_str());
    SDL_FreeSurface(s);
}

}  // namespace kh::engine::test
