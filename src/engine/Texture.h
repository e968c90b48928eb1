#pragma once
// A loaded image: its size in pixels and the backend's texture. Headless
// textures carry only the size. Sprites share textures; removing a texture
// from the cache leaves it alive for the sprites that still show it. A
// picture whose middle is alike all across may be the kept texels of a
// backend texture that pictures of other sizes share (TextureSlices.h).

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/Types.h"

namespace kh::engine {

class Texture {
public:
    Texture(std::string path, Size pixelSize, std::shared_ptr<TextureHandle> handle)
        : path_(std::move(path)), size_(pixelSize), handle_(std::move(handle)) {}
    // The picture of `slices`, drawn from the kept texels that `handle` holds.
    Texture(std::string path, Size pixelSize, std::shared_ptr<TextureHandle> handle, const TextureSlices& slices)
        : path_(std::move(path)), size_(pixelSize), handle_(std::move(handle)), slices_(slices) {}

    const std::string& path() const { return path_; }
    Size pixelSize() const { return size_; }
    const TextureHandle* handle() const { return handle_.get(); }
    TextureHandle* handle() { return handle_.get(); }
    // How the handle's texels stand for the picture (none: they are it).
    const TextureSlices& slices() const { return slices_; }
    // Smooth (linear) or pixel-exact (nearest) sampling.
    void setLinearFilter(bool linear);
    bool linearFilter() const { return linear_; }

private:
    std::string path_;
    Size size_;
    std::shared_ptr<TextureHandle> handle_;
    TextureSlices slices_;
    bool linear_ = true;
};

}  // namespace kh::engine
