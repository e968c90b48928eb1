#pragma once
// Textures by file path (PNG and JPG). A failed load is logged and returns
// nullptr. Asynchronous loads decode on a worker thread and complete on the
// main thread, in the frame's input step; the callback never runs inside
// addImageAsync itself, also when the texture is already loaded.

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Texture.h"

namespace kh::engine {

class TextureCache {
public:
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    explicit TextureCache(Backend& backend) : backend_(backend) {}
    ~TextureCache();

    std::shared_ptr<Texture> addImage(const std::string& path);
    // Uploads pixels made in memory and keeps them under key (replacing what
    // was there), as a file's texture is kept under its path.
    std::shared_ptr<Texture> addImageData(const std::string& key, ImageData image);
    void addImageAsync(const std::string& path, Callback done);
    std::shared_ptr<Texture> getTextureForKey(const std::string& path) const;
    bool isLoaded(const std::string& path) const { return textures_.count(path) != 0; }
    void removeTextureForKey(const std::string& path);
    std::size_t count() const { return textures_.size(); }
    std::size_t pendingCount() const { return pending_.size(); }

    // Completes finished asynchronous loads; called once a frame.
    void poll();
    // Blocks until every pending load has completed (tests, shutdown).
    void finishPending();

private:
    struct Decoded {
        bool ok = false;
        ImageData image;
        std::string error;
    };
    struct Pending {
        std::string path;
        std::future<Decoded> future;
        std::vector<Callback> callbacks;
    };
    std::shared_ptr<Texture> upload(const std::string& path, const Decoded& d);
    void complete(Pending& p);

    Backend& backend_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<Pending> pending_;
};

}  // namespace kh::engine
