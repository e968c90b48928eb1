/*
 * Maintains a short list of rectangles that do not overlap, trading some extra pixels for fewer
 * pieces. add grows the new rectangle by swallowing stored ones until none is near enough, then
 * forces a join if the list is too long. subtract goes the other way and splits rectangles around
 * an unchanged area while the count allows.
 */
#include "engine/DamageRects.h"

#include <cmath>
#include <limits>

namespace kh::engine {

namespace {

float area(const Rect& r) { return r.size.width * r.size.height; }

// What joining two rectangles draws beyond the two: the joint box's area
// less theirs (their overlap counted once).
float waste(const Rect& a, const Rect& b) {
    // Squares of 10 by 10 at x 0 and x 20 have a joint box of 30 by 10, so the waste is 300 - 200
    // = 100.
    return area(a.unionWithRect(b)) - area(a) - area(b) + area(a.intersection(b));
}

// Two pieces cost a clip, a pass over the frame's quads and an update more
// than one: worth it only when they save more pixels than about this.
constexpr float kJoinBelow = 64 * 64;

}  // namespace

void DamageRects::add(const Rect& r) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    Rect joined = r;
    if (pixel_ > 0) {
        // Rounds outwards, so nothing changed is lost: with pixel 0.5, the span 1.2 to 1.7 becomes
        // 1 to 2.
        const float x0 = std::floor(r.getMinX() / pixel_) * pixel_, x1 = std::ceil(r.getMaxX() / pixel_) * pixel_;
        const float y0 = std::floor(r.getMinY() / pixel_) * pixel_, y1 = std::ceil(r.getMaxY() / pixel_) * pixel_;
        joined = {x0, y0, x1 - x0, y1 - y0};
    }
    // The scan starts over after each join, because the grown box may now reach a rectangle
    // already passed. Each join removes one, so it ends.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            const Rect& e = rects_[i];
            if (area(e.intersection(joined)) > 0 || waste(e, joined) <= kJoinBelow) {
                // e refers into rects_, so the union has to be taken before the erase.
                joined = joined.unionWithRect(e);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                again = true;
                break;
            }
        }
    }
    rects_.push_back(joined);
    if (rects_.size() <= kMax) return;
    std::size_t bestA = 0, bestB = 1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j)
            if (const float w = waste(rects_[i], rects_[j]); w < best) {
                best = w;
                bestA = i;
                bestB = j;
            }
    const Rect both = rects_[bestA].unionWithRect(rects_[bestB]);
    // bestB is the larger index; erasing it first keeps bestA valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestB));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestA));
    // Goes through add again because the joint box may now overlap others; with two fewer stored,
    // the recursion ends.
    add(both);
}

void DamageRects::subtract(const Rect& o, std::size_t maxRects) {
    std::vector<Rect> out;
    out.reserve(rects_.size() + 3);
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const Rect& r = rects_[i];
        const Rect c = r.intersection(o);
        if (c.size.width <= 0 || c.size.height <= 0) {
            out.push_back(r);
            continue;
        }
        // Below and above take the full width, left and right only the band between, so the pieces
        // never overlap. A 10 by 10 square with a 2 by 2 hole in its middle gives two of 10 by 4
        // and two of 4 by 2.
        const Rect pieces[4] = {
            {r.getMinX(), r.getMinY(), r.size.width, c.getMinY() - r.getMinY()},           // below
            {r.getMinX(), c.getMaxY(), r.size.width, r.getMaxY() - c.getMaxY()},           // above
            {r.getMinX(), c.getMinY(), c.getMinX() - r.getMinX(), c.size.height},          // left
            {c.getMaxX(), c.getMinY(), r.getMaxX() - c.getMaxX(), c.size.height},          // right
        };
        std::size_t n = 0;
        for (const Rect& p : pieces) n += p.size.width > 0 && p.size.height > 0 ? 1 : 0;
        // Counts the output so far, these pieces and one for each rectangle still to come. With a
        // limit of 4, cutting the first of two into four would make 5, so it stays whole, which
        // only redraws more than needed.
        if (out.size() + n + (rects_.size() - i - 1) > maxRects) {
            out.push_back(r);
            continue;
        }
        for (const Rect& p : pieces)
            if (p.size.width > 0 && p.size.height > 0) out.push_back(p);
    }
    rects_ = std::move(out);
}

}  // namespace kh::engine
