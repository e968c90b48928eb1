#include "Port.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Png.h"

namespace art {

namespace {

// The picture's size: the design screen the scene places the buildings on.
constexpr int kWidth = 1136, kHeight = 640;

struct Rgb {
    double r, g, b;
};
struct P {
    double x, y;
};

Rgb shade(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// Source-over of one colour at alpha a onto a pixel.
void put(Image& img, int x, int y, Rgb c, double a = 1) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height || a <= 0) return;
    std::uint8_t* p = img.at(x, y);
    const double da = p[3] / 255.0, oa = a + da * (1 - a);
    const double src[3] = {c.r / 255, c.g / 255, c.b / 255};
    for (int k = 0; k < 3; ++k) p[k] = byte((src[k] * a + p[k] / 255.0 * da * (1 - a)) / oa);
    p[3] = byte(oa);
}

// Every pixel whose centre passes `inside`, within the bounds.
void fillWhere(Image& img, double x0, double y0, double x1, double y1, Rgb c, double a,
               const std::function<bool(double, double)>& inside) {
    const int ya = std::max(0, static_cast<int>(std::floor(y0))), yb = std::min(img.height, static_cast<int>(std::ceil(y1)));
    const int xa = std::max(0, static_cast<int>(std::floor(x0))), xb = std::min(img.width, static_cast<int>(std::ceil(x1)));
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x)
            if (inside(x + 0.5, y + 0.5)) put(img, x, y, c, a);
}

void rect(Image& img, double x0, double y0, double x1, double y1, Rgb c, double a = 1) {
    fillWhere(img, x0, y0, x1, y1, c, a, [](double, double) { return true; });
}

void poly(Image& img, const std::vector<P>& pts, Rgb c, double a = 1) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const P& p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    fillWhere(img, x0, y0, x1, y1, c, a, [&pts](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        return in;
    });
}

// An ellipse; `upper` keeps only its half above the centre.
void ellipse(Image& img, double cx, double cy, double rx, double ry, Rgb c, double a = 1, bool upper = false) {
    fillWhere(img, cx - rx, cy - ry, cx + rx, upper ? cy : cy + ry, c, a, [=](double x, double y) {
        const double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    });
}

void line(Image& img, P a, P b, double width, Rgb c, double alpha = 1) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    poly(img, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c, alpha);
}

void polyline(Image& img, const std::vector<P>& pts, double width, Rgb c, double alpha = 1) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        line(img, pts[i], pts[i + 1], width, c, alpha);
        ellipse(img, pts[i + 1].x, pts[i + 1].y, width / 2, width / 2, c, alpha);
    }
}

// A block seen from the front and a little from above and the right: the
// front face (x, y, w, h), its roof d deep and its right side.
void block(Image& img, double x, double y, double w, double h, double d, Rgb wall, Rgb roof) {
    rect(img, x, y, x + w, y + h, wall);
    poly(img, {{x + w, y}, {x + w + d, y - d}, {x + w + d, y + h - d}, {x + w, y + h}}, shade(wall, 0.72));
    poly(img, {{x, y}, {x + w, y}, {x + w + d, y - d}, {x + d, y - d}}, roof);
}

// Rows of windows on a front face.
void windows(Image& img, double x0, double x1, double y0, double y1, double step, double rowStep, Rgb c) {
    for (double y = y0; y + 7 <= y1; y += rowStep)
        for (double x = x0; x + 6 <= x1; x += step) rect(img, x, y, x + 6, y + 7, c);
}

// A standing tank: body, shaded rim and lit top.
void tank(Image& img, double cx, double top, double rx, double ry, double h, Rgb c) {
    ellipse(img, cx, top + h, rx, ry, shade(c, 0.7));
    rect(img, cx - rx, top, cx + rx, top + h, shade(c, 0.85));
    rect(img, cx - rx, top, cx - rx * 0.55, top + h, shade(c, 0.95));
    ellipse(img, cx, top, rx, ry, c);
    ellipse(img, cx, top, rx * 0.7, ry * 0.7, shade(c, 0.92));
}

const Rgb kWindow{48, 62, 86}, kConcrete{172, 170, 162}, kKerb{92, 94, 100}, kHull{116, 124, 136};

// ---- the buildings, each in a picture of its highlight's size ----

Image commandCentre() {
    Image img(180, 150);
    rect(img, 6, 112, 174, 146, {150, 148, 140});
    block(img, 18, 62, 124, 68, 18, {214, 206, 188}, {74, 92, 132});
    windows(img, 26, 136, 72, 104, 14, 16, kWindow);
    rect(img, 70, 108, 90, 130, {60, 52, 44});
    block(img, 58, 20, 44, 44, 10, {228, 220, 202}, {60, 78, 118});
    windows(img, 64, 98, 28, 56, 11, 14, kWindow);
    line(img, {84, 10}, {84, -4}, 2, {80, 80, 84});  // the mast
    ellipse(img, 84, 10, 4, 2, {80, 80, 84});
    return img;
}

Image barracks() {
    Image img(140, 150);
    rect(img, 4, 30, 136, 146, {206, 190, 150});  // the parade ground
    const Rgb wall{204, 194, 164}, roof{166, 72, 58};
    block(img, 10, 42, 96, 30, 14, wall, roof);
    windows(img, 16, 102, 50, 70, 12, 12, kWindow);
    block(img, 46, 68, 44, 30, 10, wall, shade(roof, 0.9));
    block(img, 22, 100, 96, 30, 14, wall, roof);
    windows(img, 28, 114, 108, 128, 12, 12, kWindow);
    line(img, {126, 40}, {126, 8}, 2, {80, 80, 84});  // the flagpole
    rect(img, 127, 8, 140, 16, {200, 40, 40});
    return img;
}

Image academy() {
    Image img(160, 130);
    const Rgb wall{232, 230, 222}, dome{70, 150, 160};
    block(img, 16, 62, 116, 54, 16, wall, {96, 104, 112});
    for (double x = 24; x < 126; x += 14) rect(img, x, 68, x + 6, 116, shade(wall, 0.86));  // the columns
    rect(img, 64, 92, 84, 116, {60, 66, 80});
    ellipse(img, 82, 52, 32, 30, shade(dome, 0.8), 1, true);
    ellipse(img, 78, 52, 26, 26, dome, 1, true);
    ellipse(img, 70, 40, 8, 8, shade(dome, 1.3), 1, true);
    rect(img, 40, 116, 130, 124, {170, 166, 156});  // the steps
    return img;
}

Image shipyard() {
    Image img(200, 160);
    // The slipway runs from the yard down into the water at the top.
    poly(img, {{46, 150}, {154, 150}, {140, 22}, {60, 22}}, {120, 116, 108});
    for (double y = 30; y < 150; y += 12) line(img, {56, y}, {146, y}, 2, {100, 96, 90});
    // The hull on the ways, bow to the sea.
    poly(img, {{100, 26}, {124, 54}, {124, 136}, {76, 136}, {76, 54}}, kHull);
    poly(img, {{100, 34}, {116, 56}, {116, 128}, {84, 128}, {84, 56}}, shade(kHull, 1.2));
    rect(img, 76, 128, 124, 136, {160, 50, 44});
    // The gantry: two legs and the boom the trolley runs on.
    const Rgb crane{230, 180, 40};
    rect(img, 50, 30, 60, 152, crane);
    rect(img, 152, 2, 162, 124, crane);
    line(img, {48, 34}, {166, 2}, 7, crane);
    for (double t = 0.1; t < 1; t += 0.15) {
        const P a{48 + 118 * t, 34 - 32 * t};
        line(img, a, {a.x + 8, a.y + 6}, 2, shade(crane, 0.7));
    }
    // The workshop by the foot of the left leg: the right of the picture's
    // lower half is the refinery's side of the line between the two.
    block(img, 2, 118, 40, 30, 8, {190, 186, 176}, {90, 100, 110});
    return img;
}

Image dock() {
    Image img(150, 100);
    // The pier, a ship at its berth and, at the pier's right end, the gangway
    // down to the landing on the quay. The picture's lower middle belongs to
    // the academy in front of it: the dock keeps above the line between them.
    rect(img, 8, 50, 142, 62, kConcrete);
    rect(img, 8, 62, 142, 64, kKerb);
    rect(img, 128, 62, 144, 88, kConcrete);
    rect(img, 128, 62, 130, 88, kKerb);
    rect(img, 142, 62, 144, 88, kKerb);
    for (double x = 16; x < 124; x += 20) ellipse(img, x, 55, 3, 3, {50, 50, 54});
    poly(img, {{8, 24}, {116, 20}, {146, 32}, {116, 46}, {8, 44}}, kHull);
    poly(img, {{12, 28}, {112, 25}, {136, 32}, {112, 40}, {12, 40}}, shade(kHull, 1.18));
    block(img, 48, 14, 34, 14, 6, {200, 204, 210}, {150, 156, 166});
    rect(img, 88, 6, 96, 26, {60, 62, 70});  // the funnel
    for (double x : {26.0, 108.0}) {
        ellipse(img, x, 32, 7, 5, {86, 92, 102});
        line(img, {x, 32}, {x + 14, 30}, 2, {70, 74, 82});
    }
    return img;
}

Image oilRefinery() {
    Image img(160, 140);
    rect(img, 6, 42, 154, 136, {150, 148, 140});
    const Rgb tankColour{222, 222, 214};
    // The tall column, its smoke rising from the top.
    for (double y = 4; y < 92; y += 16) {
        rect(img, 54, y, 66, y + 8, {200, 56, 48});
        rect(img, 54, y + 8, 66, y + 16, {236, 236, 230});
    }
    tank(img, 106, 56, 28, 10, 34, tankColour);
    tank(img, 36, 86, 22, 8, 30, tankColour);
    tank(img, 120, 104, 20, 7, 24, tankColour);
    polyline(img, {{60, 92}, {60, 120}, {100, 120}}, 3, {110, 110, 116});
    polyline(img, {{66, 70}, {80, 70}, {80, 92}}, 3, {110, 110, 116});
    return img;
}

Image airport() {
    Image img(200, 100);
    rect(img, 0, 58, 200, 88, {72, 74, 80});  // the runway
    for (double x = 12; x < 190; x += 24) rect(img, x, 72, x + 12, 74, {240, 240, 240});
    for (double y = 61; y < 86; y += 5) {
        rect(img, 2, y, 10, y + 2, {240, 240, 240});
        rect(img, 190, y, 198, y + 2, {240, 240, 240});
    }
    rect(img, 14, 34, 176, 58, {120, 124, 118});  // the apron
    // The hangar's arched roof over its front.
    rect(img, 18, 30, 90, 56, {150, 160, 170});
    ellipse(img, 54, 30, 36, 18, {128, 140, 152}, 1, true);
    rect(img, 34, 38, 74, 56, {70, 76, 86});
    // The tower and its glass cab.
    rect(img, 120, 14, 130, 54, {210, 206, 196});
    rect(img, 114, 6, 136, 18, {110, 170, 210});
    // An aircraft on the apron: fuselage, wings and tail.
    const Rgb plane{236, 238, 242};
    line(img, {150, 46}, {182, 46}, 5, plane);
    poly(img, {{160, 46}, {170, 32}, {174, 32}, {170, 46}, {174, 60}, {170, 60}}, plane);
    poly(img, {{150, 46}, {146, 40}, {149, 40}, {154, 46}}, plane);
    return img;
}

// The crane's trolley: it slides along the shipyard's boom.
Image trolley() {
    Image img(60, 40);
    rect(img, 14, 10, 46, 22, {60, 60, 64});
    rect(img, 16, 12, 44, 20, {236, 150, 40});
    line(img, {30, 22}, {30, 32}, 2, {50, 50, 54});
    poly(img, {{26, 32}, {34, 32}, {34, 36}, {30, 39}, {26, 36}}, {50, 50, 54});
    return img;
}

void trees(Image& img, const std::vector<P>& at) {
    for (const P& p : at) {
        ellipse(img, p.x + 3, p.y + 9, 11, 5, {30, 50, 30}, 0.35);  // the shadow
        rect(img, p.x - 1.5, p.y + 2, p.x + 1.5, p.y + 10, {96, 70, 44});
        ellipse(img, p.x, p.y, 10, 9, {46, 104, 52});
        ellipse(img, p.x - 3, p.y - 3, 5, 4, {76, 140, 72});
    }
}

Image treeRow() {
    Image img(300, 120);
    std::vector<P> at;
    for (double x = 16; x < 230; x += 22) at.push_back({x, 24 + 8 * std::sin(x * 0.11)});
    trees(img, at);
    return img;
}

Image treeGrove() {
    Image img(200, 100);
    trees(img, {{14, 24}, {34, 38}, {16, 56}, {38, 70}, {18, 84}});
    return img;
}

// The atmosphere, stretched over the screen and added to what is under it:
// a faint light over the sea at the top, nothing over the land.
Image atmosphere() {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double t = std::clamp(1 - y / 36.0, 0.0, 1.0);
            std::uint8_t* p = img.at(x, y);
            p[0] = byte(0.10 * t), p[1] = byte(0.09 * t), p[2] = byte(0.06 * t), p[3] = 255;
        }
    return img;
}

// A building's press highlight: its own shape, lit.
Image highlight(const Image& building) {
    Image img(building.width, building.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* s = building.at(x, y);
            if (s[3] == 0) continue;
            std::uint8_t* d = img.at(x, y);
            d[0] = 255, d[1] = 244, d[2] = 170, d[3] = static_cast<std::uint8_t>(s[3] * 0.55);
        }
    return img;
}

void blit(Image& dst, const Image& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const std::uint8_t* s = src.at(x, y);
            if (s[3] != 0) put(dst, x0 + x, y0 + y, {double(s[0]), double(s[1]), double(s[2])}, s[3] / 255.0);
        }
}

struct Building {
    const char* icon;
    double x, y;  // the node's place from the screen centre, y up
    Image art;
};

Image portPicture(const std::vector<Building>& buildings) {
    Image img(kWidth, kHeight);
    // The land below the sea's edge: a headland under the barracks and the
    // academy, the shipyard's quay reaching out at the left.
    const std::vector<P> coast = {{0, 338},    {122, 338}, {122, 136}, {354, 136}, {354, 318}, {380, 342},
                                  {505, 342},  {515, 222}, {772, 214}, {780, 206}, {952, 206}, {968, 322},
                                  {1136, 322}};
    std::vector<P> land = coast;
    land.push_back({kWidth, kHeight});
    land.push_back({0, kHeight});
    poly(img, land, {104, 140, 80});
    rect(img, 122, 136, 354, 326, kConcrete);   // the shipyard's quay
    rect(img, 515, 212, 960, 236, kConcrete);   // the quay along the headland
    rect(img, 0, 330, 122, 346, kConcrete);
    rect(img, 968, 318, 1136, 334, kConcrete);
    polyline(img, coast, 8, {240, 248, 250}, 0.45);  // the surf
    polyline(img, coast, 3, kKerb);
    // The roads between the buildings.
    const Rgb road{190, 186, 174};
    for (const std::vector<P>& r : std::vector<std::vector<P>>{{{240, 326}, {240, 470}, {0, 500}},
                                                               {{330, 470}, {470, 470}, {600, 360}},
                                                               {{600, 360}, {690, 420}},
                                                               {{660, 300}, {790, 270}},
                                                               {{860, 480}, {1136, 470}},
                                                               {{528, 560}, {528, 640}}})
        polyline(img, r, 14, road);
    // The landing at the end of the headland's quay, under the dock's gangway.
    rect(img, 906, 194, 940, 214, kConcrete);
    rect(img, 906, 194, 940, 196, kKerb);
    for (const Building& b : buildings)
        blit(img, b.art, static_cast<int>(std::lround(kWidth / 2.0 + b.x - b.art.width / 2.0)),
             static_cast<int>(std::lround(kHeight / 2.0 - b.y - b.art.height / 2.0)));
    return img;
}

// One frame of the atlas: its picture and where it went.
struct Frame {
    std::string name;
    Image img;
    int x = 0, y = 0;           // in the texture
    int bx = 0, by = 0, bw = 0, bh = 0;  // the drawn part of the picture
};

// The rows and columns that hold anything: the atlas keeps only those.
void trim(Frame& f) {
    int x0 = f.img.width, y0 = f.img.height, x1 = -1, y1 = -1;
    for (int y = 0; y < f.img.height; ++y)
        for (int x = 0; x < f.img.width; ++x)
            if (f.img.at(x, y)[3] != 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0;
    f.bx = x0, f.by = y0, f.bw = x1 - x0 + 1, f.bh = y1 - y0 + 1;
}

std::string plistFrame(const Frame& f) {
    // The offset of the drawn part's centre from the picture's, y up.
    const double ox = f.bx + f.bw / 2.0 - f.img.width / 2.0, oy = f.img.height / 2.0 - (f.by + f.bh / 2.0);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "    <key>%s</key>\n    <dict>\n      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n"
                  "      <key>offset</key><string>{%g,%g}</string>\n      <key>rotated</key><false/>\n"
                  "      <key>sourceSize</key><string>{%d,%d}</string>\n    </dict>\n",
                  f.name.c_str(), f.x, f.y, f.bw, f.bh, ox, oy, f.img.width, f.img.height);
    return buf;
}

}  // namespace

bool writePortArt(const std::filesystem::path& dir) {
    std::vector<Building> buildings;
    buildings.push_back({"building_center", 207.5, -85.5, commandCentre()});
    buildings.push_back({"building_staff", 25.5, 35.5, barracks()});
    buildings.push_back({"building_tech", 293, 72.5, academy()});
    buildings.push_back({"building_shipfactory", -327.5, 97, shipyard()});
    buildings.push_back({"building_yard", 293.5, 160, dock()});
    buildings.push_back({"building_oilfactory", -244.5, -74, oilRefinery()});
    buildings.push_back({"building_airport", -40, -190, airport()});

    std::vector<Frame> frames;
    frames.push_back({"base.png", portPicture(buildings)});
    for (const Building& b : buildings) frames.push_back({std::string(b.icon) + ".png", highlight(b.art)});
    frames.push_back({"base_tree.png", treeRow()});
    frames.push_back({"base_tree_1.png", treeGrove()});
    frames.push_back({"base_air.png", atmosphere()});
    frames.push_back({"Bracket.png", trolley()});

    // The trimmed frames, the tallest first, each as high up as it fits
    // (a short frame goes into the room below a shorter one beside a tall
    // one, where shelves left that room empty): the texture is no taller
    // than the frames need, and no row of it is a copy nobody draws.
    for (Frame& f : frames) trim(f);
    std::vector<Frame*> order;
    for (Frame& f : frames) order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) { return a->bh > b->bh; });
    constexpr int kPad = 2;
    const int width = kWidth + kPad;
    std::vector<int> skyline(width, 0);  // the first free row of each column
    int height = 0;
    for (Frame* f : order) {
        const int span = std::min(width, f->bw + kPad);
        int bestX = 0, bestY = -1;
        for (int x = 0; x + span <= width; ++x) {
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (bestY < 0 || y < bestY) bestX = x, bestY = y;
        }
        f->x = bestX, f->y = bestY;
        std::fill(skyline.begin() + bestX, skyline.begin() + bestX + span, bestY + f->bh + kPad);
        height = std::max(height, bestY + f->bh + kPad);
    }
    Image texture(width, height);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const Frame& f : frames) {
        for (int r = 0; r < f.bh; ++r)
            std::copy_n(f.img.at(f.bx, f.by + r), static_cast<std::size_t>(f.bw) * 4, texture.at(f.x, f.y + r));
        plist += plistFrame(f);
    }
    plist += "  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n"
             "    <key>textureFileName</key><string>base.png</string>\n    <key>size</key><string>{" +
             std::to_string(texture.width) + "," + std::to_string(texture.height) +
             "}</string>\n  </dict>\n</dict>\n</plist>\n";
    return writePng(dir / "base.png", texture) && writeText(dir / "base.plist", plist);
}

}  // namespace art
