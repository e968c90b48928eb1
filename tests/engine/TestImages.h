#pragma once
// Writes small test images and atlases (PNG + frame list) for the engine tests.

#include <string>
#include <vector>

namespace kh::engine::test {

struct TestFrame {
    std::string name;
    int x, y, w, h;
    unsigned rgba;  // 0xRRGGBBAA fill
    bool rotated = false;
};

// A PNG of the given size filled with one colour.
void writePng(const std::string& path, int w, int h, unsigned rgba);
// An atlas: texture file next to the plist; each frame's rectangle filled
// with its colour (a rotated frame occupies h x w).
void writeAtlas(const std::string& plistPath, const std::string& textureName, int texW, int texH,
                const std::vector<TestFrame>& frames);

}  // namespace kh::engine::test
