#include "engine/TextureSlices.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/Backend.h"

namespace kh::engine {

namespace {

// The texels kept at each end of an axis whose texels k .. n - k - 1 are
// alike, where same(i) says whether texel i and i + 1 are: one more than
// the least such k (so the kept middle texel has its like on both sides),
// or 0 when that would not leave out at least half of the axis (a picture
// with a little alike in its middle keeps its texture whole).
template <class Same>
int edgeOf(int n, Same same) {
    int k = n / 2;  // k .. n - k - 1: one texel or none, alike
    while (k > 0 && same(k - 1) && same(n - k - 1)) --k;
    const int edge = k + 1;
    return 2 * (2 * edge + 1) <= n ? edge : 0;
}

// The whole picture's texel for a kept one, along one axis.
int wholeIndex(const SliceAxis& a, int kept) {
    if (a.edge == 0 || kept <= a.edge) return kept;
    return kept - a.kept() + a.whole;
}

// Exact at both ends, and wherever a equals b (an upright quad's edge stays
// on its row or column of pixels).
float lerp(float a, float b, float t) { return t == 1 ? b : a + t * (b - a); }

// A value at (s, t) of the quad from its corners (bottom-left, bottom-right, top-left, top-right).
float at(const float c[4], float s, float t) { return lerp(lerp(c[0], c[1], s), lerp(c[2], c[3], s), t); }

// Where along one of the quad's edges a texture axis runs: along s (the
// bottom edge), t (the left edge), neither (constant) or both.
enum class Runs { Constant, AlongS, AlongT, Both };

Runs runs(const float c[4]) {
    const bool s = c[1] != c[0] || c[3] != c[2], t = c[2] != c[0] || c[3] != c[1];
    if (s && t) return Runs::Both;
    return s ? Runs::AlongS : t ? Runs::AlongT : Runs::Constant;
}

// The quad's parameters (0..1 along the edge `from` to `to`) where a sliced
// axis crosses the ends of its kept edges.
struct Cuts {
    float at[4] = {0, 1};
    std::size_t count = 2;
};

void cutsOf(const SliceAxis& a, float from, float to, Cuts& cuts) {
    if (a.edge == 0 || from == to) return;
    for (const int end : {a.edge, a.whole - a.edge}) {
        const float p = (static_cast<float>(end) / static_cast<float>(a.whole) - from) / (to - from);
        if (p > 0 && p < 1 && cuts.count < 4) cuts.at[cuts.count++] = p;
    }
    std::sort(cuts.at, cuts.at + cuts.count);
}

// A coordinate over the whole picture (0..1) as one over the kept texels,
// in the part of the axis that `middle` (a coordinate inside the piece) lies in.
float keptCoordinate(const SliceAxis& a, float whole, float middle) {
    if (a.edge == 0) return whole;
    const float w = static_cast<float>(a.whole), k = static_cast<float>(a.kept());
    const float m = middle * w;
    if (m <= static_cast<float>(a.edge)) return whole * w / k;
    if (m >= static_cast<float>(a.whole - a.edge)) return (whole * w - w + k) / k;
    return (static_cast<float>(a.edge) + 0.5f) / k;
}

}  // namespace

std::optional<TextureSlices> sliceOf(const ImageData& whole) {
    const int w = whole.width, h = whole.height;
    if (w <= 0 || h <= 0 || whole.rgba.size() != static_cast<std::size_t>(w) * h * 4) return std::nullopt;
    const std::uint8_t* px = whole.rgba.data();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<bool> columnsAlike(static_cast<std::size_t>(w), true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x + 1 < w; ++x)
            if (columnsAlike[x] && std::memcmp(px + y * row + x * 4, px + y * row + (x + 1) * 4, 4) != 0)
                columnsAlike[x] = false;
    TextureSlices s;
    s.across = {w, edgeOf(w, [&](int x) { return static_cast<bool>(columnsAlike[x]); })};
    s.down = {h, edgeOf(h, [&](int y) { return std::memcmp(px + y * row, px + (y + 1) * row, row) == 0; })};
    if (s.across.edge == 0 && s.down.edge == 0) return std::nullopt;
    return s;
}

ImageData keptTexels(const ImageData& whole, const TextureSlices& slices) {
    ImageData out;
    out.width = slices.across.kept();
    out.height = slices.down.kept();
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const int wy = wholeIndex(slices.down, y);
        for (int x = 0; x < out.width; ++x) {
            const int wx = wholeIndex(slices.across, x);
            std::memcpy(&out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4],
                        &whole.rgba[(static_cast<std::size_t>(wy) * whole.width + wx) * 4], 4);
        }
    }
    return out;
}

// An upright quad's pieces meet on its own rows and columns of pixels, so it
// comes out pixel for pixel as the whole picture's; a turned quad's pieces
// meet where rounding puts them, a few pixels of its edges in a thousand
// covered or not unlike the whole quad.
std::size_t slicePieces(const TextureSlices& slices, const Vec2 pos[4], const float u[4], const float v[4],
                        SlicePiece out[kMostSlicePieces]) {
    const Runs ru = runs(u), rv = runs(v);
    Cuts alongS, alongT;
    if (ru != Runs::Both && rv != Runs::Both) {
        if (ru == Runs::AlongS) cutsOf(slices.across, u[0], u[1], alongS);
        if (ru == Runs::AlongT) cutsOf(slices.across, u[0], u[2], alongT);
        if (rv == Runs::AlongS) cutsOf(slices.down, v[0], v[1], alongS);
        if (rv == Runs::AlongT) cutsOf(slices.down, v[0], v[2], alongT);
    }
    const float px[4] = {pos[0].x, pos[1].x, pos[2].x, pos[3].x};
    const float py[4] = {pos[0].y, pos[1].y, pos[2].y, pos[3].y};
    std::size_t n = 0;
    for (std::size_t j = 0; j + 1 < alongT.count; ++j)
        for (std::size_t i = 0; i + 1 < alongS.count; ++i) {
            if (n == kMostSlicePieces) return n;
            const float* S = alongS.at;
            const float* T = alongT.at;
            const float s[4] = {S[i], S[i + 1], S[i], S[i + 1]};
            const float t[4] = {T[j], T[j], T[j + 1], T[j + 1]};
            const float sm = (S[i] + S[i + 1]) / 2, tm = (T[j] + T[j + 1]) / 2;
            const float um = at(u, sm, tm), vm = at(v, sm, tm);
            SlicePiece& p = out[n++];
            for (int c = 0; c < 4; ++c) {
                p.pos[c] = {at(px, s[c], t[c]), at(py, s[c], t[c])};
                p.u[c] = keptCoordinate(slices.across, at(u, s[c], t[c]), ru == Runs::Both ? at(u, s[c], t[c]) : um);
                p.v[c] = keptCoordinate(slices.down, at(v, s[c], t[c]), rv == Runs::Both ? at(v, s[c], t[c]) : vm);
            }
        }
    return n;
}

}  // namespace kh::engine
