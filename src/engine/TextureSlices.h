#pragma once
// A picture whose middle is the same all across (a rim around a fill, the
// look of a neutral frame) kept as a small texture: its edges as they are
// and one column (row) of its middle, which stands for every column (row)
// between them. Quads still name the whole picture in their texture
// coordinates (0..1 over it); the backend that draws them cuts each quad
// where the picture's kept edges end and samples the small texture in each
// piece: the edges one texel for one, the middle at the centre of its one
// texel, so each pixel reads the texels the whole picture's drawing would
// read there, at any scale, turned or mirrored.

#include <cstddef>
#include <optional>

#include "engine/Types.h"

namespace kh::engine {

struct ImageData;

// How the kept texels stand for the whole picture, along one axis.
struct SliceAxis {
    int whole = 0;  // the picture's texels along the axis
    int edge = 0;   // texels kept at each end; 0: the axis is kept whole
    // The kept texture's texels along the axis.
    int kept() const { return edge > 0 ? 2 * edge + 1 : whole; }
    bool operator==(const SliceAxis&) const = default;
};

struct TextureSlices {
    SliceAxis across, down;
    // Whether any axis is sliced (else the texture is the whole picture).
    bool any() const { return across.edge > 0 || down.edge > 0; }
    bool operator==(const TextureSlices&) const = default;
};

// How a picture whose middle is alike all across along at least one axis
// is kept; nothing when neither axis has a middle to leave out (or the
// image has no pixels).
std::optional<TextureSlices> sliceOf(const ImageData& whole);
// The kept texels of `whole` by `slices` (which sliceOf gave for it).
ImageData keptTexels(const ImageData& whole, const TextureSlices& slices);

// One piece of a quad over a sliced texture: its corners where the quad's
// were (bottom-left, bottom-right, top-left, top-right, in the backend's
// pixels) and the kept texture's coordinates there.
struct SlicePiece {
    Vec2 pos[4];
    float u[4], v[4];
};
constexpr std::size_t kMostSlicePieces = 9;

// Cuts a quad (its corners in pixels, its coordinates over the whole
// picture) into the pieces that draw it from the kept texels; their count.
// A quad whose coordinates do not run along its edges (neither axis of the
// texture along one edge) is one piece, sampled as its corners say.
std::size_t slicePieces(const TextureSlices& slices, const Vec2 pos[4], const float u[4], const float v[4],
                        SlicePiece out[kMostSlicePieces]);

}  // namespace kh::engine
