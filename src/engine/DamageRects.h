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

    // Adds a rectangle (empty ones are ignored). It joins each rectangle it
    // overlaps, and one whose joint box is hardly larger than the two apart;
    // past kMax rectangles the two whose joint box adds least are joined.
    void add(const Rect& r);
    const std::vector<Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }

private:
    std::vector<Rect> rects_;
};

}  // namespace kh::engine
