#pragma once
// The parts of a window a frame changed, as a few rectangles: a change near
// another joins it, so the window is redrawn and updated in at most kMax
// pieces, none drawn twice where two would overlap.

#include <vector>

#include "engine/Types.h"

namespace kh::engine {

class DamageRects {
public:
    static constexpr std::size_t kMax = 4;

    // Rectangles are widened to whole multiples of `pixel` (none: 0), so
    // that two rectangles never share part of a pixel.
    explicit DamageRects(float pixel = 0) : pixel_(pixel) {}

    // Adds a rectangle (empty ones are ignored), widened to whole pixels. It
    // joins each rectangle it overlaps, and one whose joint box is hardly
    // larger than the two apart; past kMax rectangles the two whose joint box
    // adds least are joined.
    void add(const Rect& r);
    // Leaves out a rectangle whose pixels did not change (what covers them
    // is the same; whole pixels, for the pieces to stay whole): each
    // rectangle it overlaps is cut into the up to four pieces around it, as
    // long as there are at most `maxRects` then.
    void subtract(const Rect& r, std::size_t maxRects);
    const std::vector<Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }

private:
    float pixel_;
    std::vector<Rect> rects_;
};

}  // namespace kh::engine
