#pragma once
// Where a texture lets what lies under it show, cell by cell: wholly opaque,
// wholly clear (alpha zero) or mixed; and its opaque cells joined into a few
// rectangles. A cell is judged with the ring of texels around it, so that a
// filtered sample anywhere inside it reads texels of its own kind only.

#include <cstdint>
#include <memory>
#include <vector>

namespace kh::engine {

struct ImageData;

// A box of texels: columns x0..x1 - 1, rows y0..y1 - 1, rows top-down.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int area() const { return (x1 - x0) * (y1 - y0); }
};

class TexelCoverage {
public:
    static constexpr int kCell = 16;

    // nullptr for an image without pixels (a size only).
    static std::shared_ptr<const TexelCoverage> of(const ImageData& image);

    int width() const { return width_; }
    int height() const { return height_; }
    // The opaque cells, joined into rectangles that share no texel.
    const std::vector<TexelBox>& opaque() const { return opaque_; }
    // Whether every cell that a box of texel coordinates touches is clear.
    bool clearIn(float x0, float y0, float x1, float y1) const;

private:
    enum class Kind : std::uint8_t { Mixed, Opaque, Clear };
    Kind at(int column, int row) const { return cells_[static_cast<std::size_t>(row) * columns_ + column]; }

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    std::vector<Kind> cells_;
    std::vector<TexelBox> opaque_;
};

}  // namespace kh::engine
