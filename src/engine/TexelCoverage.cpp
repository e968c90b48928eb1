#include "engine/TexelCoverage.h"

#include <algorithm>
#include <cmath>

#include "engine/Backend.h"

namespace kh::engine {

std::shared_ptr<const TexelCoverage> TexelCoverage::of(const ImageData& image) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0 || image.rgba.size() < static_cast<std::size_t>(w) * h * 4) return nullptr;
    auto c = std::make_shared<TexelCoverage>();
    c->width_ = w;
    c->height_ = h;
    c->columns_ = (w + kCell - 1) / kCell;
    c->rows_ = (h + kCell - 1) / kCell;
    c->cells_.resize(static_cast<std::size_t>(c->columns_) * c->rows_, Kind::Mixed);
    const std::uint8_t* px = image.rgba.data();
    for (int row = 0; row < c->rows_; ++row)
        for (int column = 0; column < c->columns_; ++column) {
            // The cell and the ring around it (a filtered sample at its edge
            // reads one texel beyond; past the image's edge, the edge texel).
            const int x0 = std::max(0, column * kCell - 1), x1 = std::min(w, (column + 1) * kCell + 1);
            const int y0 = std::max(0, row * kCell - 1), y1 = std::min(h, (row + 1) * kCell + 1);
            bool opaque = true, clear = true;
            for (int y = y0; y < y1 && (opaque || clear); ++y) {
                const std::uint8_t* a = px + (static_cast<std::size_t>(y) * w + x0) * 4 + 3;
                for (int x = x0; x < x1; ++x, a += 4) {
                    opaque = opaque && *a == 255;
                    clear = clear && *a == 0;
                }
            }
            c->cells_[static_cast<std::size_t>(row) * c->columns_ + column] =
                opaque ? Kind::Opaque : clear ? Kind::Clear : Kind::Mixed;
        }
    // Opaque cells joined greedily: from each one not taken yet, as wide as
    // the row allows, then as far down as every cell below that span is
    // opaque and free.
    std::vector<bool> taken(c->cells_.size(), false);
    auto free = [&](int column, int row) {
        const std::size_t i = static_cast<std::size_t>(row) * c->columns_ + column;
        return c->cells_[i] == Kind::Opaque && !taken[i];
    };
    for (int row = 0; row < c->rows_; ++row)
        for (int column = 0; column < c->columns_; ++column) {
            if (!free(column, row)) continue;
            int end = column + 1;
            while (end < c->columns_ && free(end, row)) ++end;
            int bottom = row + 1;
            for (; bottom < c->rows_; ++bottom) {
                bool all = true;
                for (int k = column; k < end && all; ++k) all = free(k, bottom);
                if (!all) break;
            }
            for (int r = row; r < bottom; ++r)
                for (int k = column; k < end; ++k) taken[static_cast<std::size_t>(r) * c->columns_ + k] = true;
            c->opaque_.push_back({column * kCell, row * kCell, std::min(w, end * kCell), std::min(h, bottom * kCell)});
        }
    return c;
}

bool TexelCoverage::clearIn(float x0, float y0, float x1, float y1) const {
    if (x1 <= x0 || y1 <= y0) return false;
    const int c0 = std::max(0, static_cast<int>(std::floor(x0 / kCell)));
    const int c1 = std::min(columns_, static_cast<int>(std::ceil(x1 / kCell)));
    const int r0 = std::max(0, static_cast<int>(std::floor(y0 / kCell)));
    const int r1 = std::min(rows_, static_cast<int>(std::ceil(y1 / kCell)));
    // A box reaching past the texture samples its edge texels: the edge cell judges it.
    if (c0 >= c1 || r0 >= r1) return false;
    for (int row = r0; row < r1; ++row)
        for (int column = c0; column < c1; ++column)
            if (at(column, row) != Kind::Clear) return false;
    return true;
}

}  // namespace kh::engine
