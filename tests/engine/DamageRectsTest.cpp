// The damage of a frame as a few rectangles: changes near each other are
// one piece, changes far apart stay apart, never more than a handful.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/DamageRects.h"

namespace kh::engine {

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.getMinX() << ", " << r.getMinY() << ", " << r.size.width << " x " << r.size.height << ")";
}

namespace test {
namespace {

TEST(DamageRects, NearChangesJoinAndFarOnesStayApart) {
    struct Case {
        const char* what;
        std::vector<Rect> added;
        std::vector<Rect> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"an empty rectangle", {{10, 10, 0, 30}}, {}},
        {"two that overlap", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"one inside another", {{0, 0, 500, 300}, {100, 100, 20, 20}}, {{0, 0, 500, 300}}},
        {"two side by side, a few units apart", {{0, 0, 40, 20}, {44, 0, 40, 20}}, {{0, 0, 84, 20}}},
        {"a clock and a button across the window", {{10, 600, 80, 24}, {1000, 40, 70, 70}},
         {{10, 600, 80, 24}, {1000, 40, 70, 70}}},
        {"a third that bridges two", {{0, 0, 100, 50}, {300, 0, 100, 50}, {90, 0, 220, 50}}, {{0, 0, 400, 50}}},
        // The two whose joint box adds least are joined: the left edge's.
        {"four corners and the middle, at most four pieces",
         {{0, 0, 10, 10}, {1100, 0, 10, 10}, {0, 600, 10, 10}, {1100, 600, 10, 10}, {550, 300, 10, 10}},
         {{1100, 0, 10, 10}, {1100, 600, 10, 10}, {550, 300, 10, 10}, {0, 0, 10, 610}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamageRects d;
        for (const Rect& r : c.added) d.add(r);
        EXPECT_EQ(d.rects(), c.expected);
    }
}

// On a pixel grid two rectangles never share a pixel: each is widened to
// whole pixels, and two that then overlap are one.
TEST(DamageRects, OnAPixelGridEachTakesWholePixels) {
    DamageRects d(0.5f);
    d.add({10.2f, 20.7f, 5.1f, 3});
    EXPECT_EQ(d.rects(), (std::vector<Rect>{{10, 20.5f, 5.5f, 3.5f}}));
    d.add({200, 20, 10, 10});
    d.add({15.4f, 20, 100, 10});  // a quarter of a pixel from the first: the same pixel
    EXPECT_EQ(d.rects(), (std::vector<Rect>{{10, 20, 200, 10}}));
}

TEST(DamageRects, WhatDidNotChangeIsCutOut) {
    struct Case {
        const char* what;
        std::vector<Rect> cut;
        std::size_t maxRects;
        std::vector<Rect> expected;
    };
    const Rect sea{0, 256, 1136, 384};
    const std::vector<Case> cases = {
        {"a panel in the top-left corner", {{0, 530, 420, 110}}, 8,
         {{0, 256, 1136, 274}, {420, 530, 716, 110}}},
        {"a button in the middle", {{500, 400, 100, 50}}, 8,
         {{0, 256, 1136, 144}, {0, 450, 1136, 190}, {0, 400, 500, 50}, {600, 400, 536, 50}}},
        {"something beside it", {{0, 0, 100, 100}}, 8, {sea}},
        {"the whole of it", {{-10, 200, 2000, 500}}, 8, {}},
        {"more pieces than allowed", {{500, 400, 100, 50}}, 3, {sea}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamageRects d;
        d.add(sea);
        for (const Rect& r : c.cut) d.subtract(r, c.maxRects);
        EXPECT_EQ(d.rects(), c.expected);
    }
}

}  // namespace
}  // namespace test
}  // namespace kh::engine
