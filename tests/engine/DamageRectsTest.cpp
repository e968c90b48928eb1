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

}  // namespace
}  // namespace test
}  // namespace kh::engine
