/*
 * Keeps one shared texture per key and loads images either at once or through a worker. The worker
 * only decodes; uploading, storing and calling back happen in poll(), on the thread that calls it,
 * so the map and the pending list need no lock. Both kinds of load end in upload(), which stores a
 * texture only on success.
 */
#include "engine/TextureCache.h"

#include <chrono>

#include "platform/Log.h"

namespace kh::engine {

// Workers hold a bare pointer to the backend, so they are waited for here. Callbacks still pending
// are dropped uncalled.
TextureCache::~TextureCache() {
    for (auto& p : pending_)
        if (p.future.valid()) p.future.wait();
}

std::shared_ptr<Texture> TextureCache::upload(const std::string& path, const Decoded& d) {
    // Nothing is stored for a failure, so a later request for the path decodes again.
    if (!d.ok) {
        platform::logError("texture: cannot load " + path + ": " + d.error);
        return nullptr;
    }
    auto handle = backend_.createTexture(d.image);
    auto tex = std::make_shared<Texture>(path, Size(static_cast<float>(d.image.width),
                                                    static_cast<float>(d.image.height)),
                                         std::move(handle));
    textures_[path] = tex;
    return tex;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    Decoded d;
    d.ok = backend_.decodeImage(path, d.image, d.error);
    return upload(path, d);
}

std::shared_ptr<Texture> TextureCache::addImageData(const std::string& key, ImageData image) {
    return upload(key, Decoded{true, std::move(image), {}});
}

void TextureCache::addImageAsync(const std::string& path, Callback done) {
    // Requests for a path already being loaded share one decode; their callbacks run in the order
    // they were added.
    for (auto& p : pending_)
        if (p.path == path) {
            p.callbacks.push_back(std::move(done));
            return;
        }
    Pending p;
    p.path = path;
    p.callbacks.push_back(std::move(done));
    if (textures_.count(path) != 0) {
        // A future that is ready from the start makes the callback wait for poll(), like any other
        // load.
        std::promise<Decoded> ready;
        ready.set_value(Decoded{true, {}, {}});
        p.future = ready.get_future();
    } else {
        const Backend* backend = &backend_;
        p.future = std::async(std::launch::async, [backend, path] {
            Decoded d;
            d.ok = backend->decodeImage(path, d.image, d.error);
            return d;
        });
    }
    pending_.push_back(std::move(p));
}

void TextureCache::complete(Pending& p) {
    Decoded d = p.future.get();
    // addImage may have stored this path while the worker was decoding. That texture wins, so its
    // holders and the callbacks share one.
    std::shared_ptr<Texture> tex = getTextureForKey(p.path);
    if (!tex) tex = upload(p.path, d);
    for (auto& cb : p.callbacks) {
        if (!cb) continue;
        try {
            cb(tex);
        } catch (const std::exception& ex) {
            platform::logError(std::string("texture: async callback failed: ") + ex.what());
        }
    }
}

void TextureCache::poll() {
    // Finished entries leave pending_ before any callback runs, because a callback may call
    // addImageAsync and grow the vector being walked.
    std::vector<Pending> ready;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ready.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ready) complete(p);
}

void TextureCache::finishPending() {
    // Callbacks may queue further loads, hence the loop.
    while (!pending_.empty()) {
        for (auto& p : pending_) p.future.wait();
        poll();
    }
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(path); }

}  // namespace kh::engine
