#pragma once
// A loaded image: its size in pixels and the backend's texture. Headless
// textures carry only the size. Sprites share textures; removing a texture
// from the cache leaves it alive for the sprites that still show it.

#include <memory>
#include <string>

#include "engine/Backend.h"
#include "engine/Types.h"

namespace kh::engine {

class Texture {
public:
    Texture(std::string path, Size pixelSize, std::unique_ptr<TextureHandle> handle)
        : path_(std::move(path)), size_(pixelSize), handle_(std::move(handle)) {}

    const std::string& path() const { return path_; }
    Size pixelSize() const { return size_; }
    const TextureHandle* handle() const { return handle_.get(); }
    TextureHandle* handle() { return handle_.get(); }
    // Smooth (linear) or pixel-exact (nearest) sampling.
    void setLinearFilter(bool linear);
    bool linearFilter() const { return linear_; }

private:
    std::string path_;
    Size size_;
    std::unique_ptr<TextureHandle> handle_;
    bool linear_ = true;
};

}  // namespace kh::engine
