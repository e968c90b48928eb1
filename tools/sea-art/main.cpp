// sea-art: draws the sample art of the animated sea, the same on every run.
//
//   sea-art --out DIR [--port DIR2]
//
// DIR/back/sea_<name>.png   back images: the sea colour on the left half, a
//                           wave map on the right half (red and green the
//                           two components of the wave normal, 0..1 for
//                           -1..1; blue the brightness of the crests)
// DIR/build/<name>.png      decorations above the sea, with transparency
// DIR/waves.png             a wave map of the same channels over the whole
//                           image (the ship shadow's)
// DIR2/base.plist, .png     the home port's atlas (see Port.h)
//
// The sea program wraps its coordinates itself, so every part tiles: the
// wave maps across their whole width and height, the sea colour across the
// half's width and every half of its height (the tiled base reads its top
// quarter). Heights are sums of waves whose frequencies are whole numbers
// over the tile, which repeat exactly.

#include "Port.h"
#include "Png.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using art::Image;
using art::byte;
using art::writePng;

constexpr double kPi = 3.14159265358979323846;

// A height on the unit torus: waves of whole-number frequencies.
struct Waves {
    struct Wave {
        int fx, fy;
        double amplitude, phase;
    };
    std::vector<Wave> waves;
    double peak = 0;  // the largest height the sum can reach

    // fy is a multiple of `rowStep`, so the height repeats every 1 / rowStep down the tile.
    Waves(unsigned seed, int count, int maxFrequency, int rowStep = 1) {
        std::mt19937 gen(seed);
        std::uniform_int_distribution<int> f(-maxFrequency, maxFrequency);
        std::uniform_real_distribution<double> phase(0, 2 * kPi);
        while (static_cast<int>(waves.size()) < count) {
            const int fx = f(gen), fy = f(gen) * rowStep;
            if (fx == 0 && fy == 0) continue;
            const double amplitude = 1.0 / std::sqrt(double(fx * fx + fy * fy));
            waves.push_back({fx, fy, amplitude, phase(gen)});
            peak += amplitude;
        }
    }
    // The height (-1..1) and its slopes at (x, y).
    void at(double x, double y, double& h, double& dx, double& dy) const {
        h = dx = dy = 0;
        for (const Wave& w : waves) {
            const double a = 2 * kPi * (w.fx * x + w.fy * y) + w.phase;
            h += w.amplitude * std::sin(a);
            dx += w.amplitude * 2 * kPi * w.fx * std::cos(a);
            dy += w.amplitude * 2 * kPi * w.fy * std::cos(a);
        }
        h /= peak;
        dx /= peak;
        dy /= peak;
    }
};

// A wave map into the rectangle x0..x0+w, 0..h of the image.
void drawWaveMap(Image& img, int x0, int w, unsigned seed) {
    const Waves waves(seed, 14, 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < w; ++x) {
            double h, dx, dy;
            waves.at((x + 0.5) / w, (y + 0.5) / img.height, h, dx, dy);
            const double steep = 0.05;
            const double crest = std::pow(std::clamp((h - 0.25) / 0.6, 0.0, 1.0), 1.5) * 0.55;
            std::uint8_t* p = img.at(x0 + x, y);
            p[0] = byte(0.5 - 0.5 * std::clamp(dx * steep, -1.0, 1.0));
            p[1] = byte(0.5 - 0.5 * std::clamp(dy * steep, -1.0, 1.0));
            p[2] = byte(crest);
            p[3] = 255;
        }
}

struct Palette {
    std::array<double, 3> deep, light;
};

// The sea colour into the rectangle 0..w, 0..h: a mottled blend of the
// palette's two colours, repeating across the width and every half height.
void drawSeaColour(Image& img, int w, const Palette& pal, unsigned seed) {
    const Waves mottle(seed, 10, 3, 2);
    const Waves fine(seed + 7, 16, 9, 2);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < w; ++x) {
            double h1, h2, dx, dy;
            mottle.at((x + 0.5) / w, (y + 0.5) / img.height, h1, dx, dy);
            fine.at((x + 0.5) / w, (y + 0.5) / img.height, h2, dx, dy);
            const double t = std::clamp(0.5 + 0.45 * h1 + 0.12 * h2, 0.0, 1.0);
            std::uint8_t* p = img.at(x, y);
            for (int c = 0; c < 3; ++c) p[c] = byte((pal.deep[c] + (pal.light[c] - pal.deep[c]) * t) / 255.0);
            p[3] = 255;
        }
}

Image backImage(const Palette& pal, unsigned seed) {
    Image img(1024, 512);
    drawSeaColour(img, 512, pal, seed);
    drawWaveMap(img, 512, 512, seed + 101);
    return img;
}

// A blob: a shape whose edge wanders around an ellipse, shaded from its top,
// with an optional ring of foam around it; soft at the edges.
struct Blob {
    int width, height;
    std::array<double, 3> top, bottom;
    double foam = 0;       // the ring's width, a share of the radius
    double wobble = 0.12;  // how far the edge wanders
    unsigned seed = 1;
};

Image drawBlob(const Blob& b) {
    Image img(b.width, b.height);
    std::mt19937 gen(b.seed);
    std::uniform_real_distribution<double> phase(0, 2 * kPi);
    const double p1 = phase(gen), p2 = phase(gen), p3 = phase(gen);
    const double inner = 1.0 / (1.0 + b.foam);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const double nx = (x + 0.5) / b.width * 2 - 1, ny = (y + 0.5) / b.height * 2 - 1;
            const double angle = std::atan2(ny, nx);
            const double edge = inner * (1 - b.wobble * (0.5 + 0.25 * std::sin(3 * angle + p1) +
                                                         0.15 * std::sin(5 * angle + p2) + 0.1 * std::sin(9 * angle + p3)));
            const double r = std::sqrt(nx * nx + ny * ny);
            std::uint8_t* p = img.at(x, y);
            const double soft = 2.5 / std::min(b.width, b.height);
            if (r < edge) {
                const double shade = std::clamp((ny + 1) / 2, 0.0, 1.0);
                const double rim = std::clamp((edge - r) / (soft * 2), 0.0, 1.0);
                for (int c = 0; c < 3; ++c) p[c] = byte((b.top[c] + (b.bottom[c] - b.top[c]) * shade) / 255.0);
                p[3] = byte(0.65 + 0.35 * rim);
            } else if (b.foam > 0 && r < edge * (1 + b.foam)) {
                const double t = (r - edge) / (edge * b.foam);
                p[0] = p[1] = p[2] = 240;
                p[3] = byte(0.7 * (1 - t) * (1 - t));
            }
        }
    return img;
}

// A floating mark: a red body with a white band on a dark foot.
Image drawBuoy() {
    Image img(28, 44);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const double nx = (x + 0.5) / img.width * 2 - 1;
            const double halfWidth = y < 34 ? 0.35 + 0.45 * y / 34.0 : 0.9;
            if (std::abs(nx) > halfWidth) continue;
            std::uint8_t* p = img.at(x, y);
            const bool band = y >= 14 && y < 20;
            const bool foot = y >= 34;
            const double light = 1 - 0.35 * std::abs(nx) / halfWidth;
            const std::array<double, 3> c = foot ? std::array<double, 3>{40, 40, 48}
                                           : band ? std::array<double, 3>{235, 235, 235}
                                                  : std::array<double, 3>{200, 40, 36};
            for (int k = 0; k < 3; ++k) p[k] = byte(c[k] * light / 255.0);
            p[3] = 255;
        }
    return img;
}

// Floating planks: dark boards at slants, with gaps.
Image drawDebris(unsigned seed) {
    Image img(72, 44);
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 4; ++k) {
        const double cx = 14 + u(gen) * 44, cy = 10 + u(gen) * 24, angle = (u(gen) - 0.5) * 1.6;
        const double len = 16 + u(gen) * 14, half = 2.5 + u(gen) * 1.5;
        const double ca = std::cos(angle), sa = std::sin(angle);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                const double along = dx * ca + dy * sa, across = -dx * sa + dy * ca;
                if (std::abs(along) > len || std::abs(across) > half) continue;
                std::uint8_t* p = img.at(x, y);
                const double grain = 0.85 + 0.15 * std::sin(along * 1.3 + k);
                p[0] = byte(92 * grain / 255);
                p[1] = byte(64 * grain / 255);
                p[2] = byte(40 * grain / 255);
                p[3] = 255;
            }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, port;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--out") out = argv[i + 1];
        if (std::string(argv[i]) == "--port") port = argv[i + 1];
    }
    if (out.empty()) {
        std::cerr << "usage: sea-art --out DIR [--port DIR]\n";
        return 2;
    }
    struct Back {
        const char* name;
        Palette palette;
    };
    const Back backs[] = {
        {"sea_1", {{18, 62, 112}, {42, 112, 162}}},    // the open sea
        {"sea_2", {{26, 38, 50}, {66, 80, 90}}},       // after a battle: dark, grey
        {"sea_3", {{20, 116, 138}, {76, 182, 176}}},   // off a beach: shallow, turquoise
        {"sea_4", {{14, 88, 102}, {48, 142, 132}}},    // around islands
        {"sea_5", {{28, 56, 76}, {70, 100, 114}}},     // between rocks: slate
        {"sea_6", {{68, 108, 140}, {152, 192, 212}}},  // among ice: pale
        {"sea_main", {{20, 72, 122}, {50, 124, 172}}}, // the home port
    };
    bool ok = true;
    unsigned seed = 11;
    for (const Back& b : backs) ok &= writePng(out / "back" / (std::string(b.name) + ".png"), backImage(b.palette, seed++));

    Image waves(256, 256);
    drawWaveMap(waves, 0, 256, 907);
    ok &= writePng(out / "waves.png", waves);

    ok &= writePng(out / "build" / "rock_1.png", drawBlob({110, 80, {150, 146, 138}, {70, 68, 66}, 0.25, 0.18, 3}));
    ok &= writePng(out / "build" / "rock_2.png", drawBlob({80, 60, {132, 128, 122}, {62, 60, 58}, 0.3, 0.22, 5}));
    ok &= writePng(out / "build" / "ice_1.png", drawBlob({140, 90, {250, 252, 255}, {176, 206, 226}, 0.1, 0.1, 7}));
    ok &= writePng(out / "build" / "ice_2.png", drawBlob({90, 70, {244, 250, 255}, {168, 200, 222}, 0.12, 0.14, 9}));
    ok &= writePng(out / "build" / "sandbar.png", drawBlob({220, 70, {232, 214, 162}, {196, 172, 120}, 0.15, 0.08, 13}));
    ok &= writePng(out / "build" / "reef.png", drawBlob({120, 56, {70, 120, 110}, {40, 80, 76}, 0.2, 0.2, 17}));
    ok &= writePng(out / "build" / "debris.png", drawDebris(19));
    ok &= writePng(out / "build" / "buoy.png", drawBuoy());
    if (!port.empty() && !art::writePortArt(port)) {
        std::cerr << "sea-art: cannot write below " << port << "\n";
        return 1;
    }
    if (!ok) {
        std::cerr << "sea-art: cannot write below " << out << "\n";
        return 1;
    }
    return 0;
}
