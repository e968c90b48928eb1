#include "engine/Backend.h"

namespace kh::engine {

void Backend::beginFrame(Color4B clear) {
    pending_.clear();
    clip_.reset();
    batches_ = 0;
    onBeginFrame(clear);
}

void Backend::drawQuad(const Quad& quad) {
    if (!pending_.empty() && (pending_.front().texture != quad.texture || !(pending_.front().blend == quad.blend)))
        flush();
    pending_.push_back(quad);
}

void Backend::flush() {
    if (pending_.empty()) return;
    ++batches_;
    drawBatch(pending_.data(), pending_.size());
    pending_.clear();
}

void Backend::setClip(const Rect* world) {
    // Pushing and popping the same rectangle (nested clips that end where
    // they began) keeps the batch going.
    if (world == nullptr ? !clip_.has_value() : clip_.has_value() && *clip_ == *world) return;
    flush();
    if (world != nullptr) clip_ = *world; else clip_.reset();
    applyClip(world);
}

void Backend::beginRenderTarget(TextureHandle& target, Size size, Color4B clear) {
    flush();
    clip_.reset();
    onBeginRenderTarget(target, size, clear);
}

void Backend::endRenderTarget() {
    flush();
    clip_.reset();
    onEndRenderTarget();
}

bool Backend::saveScreenshot(const std::string& path) {
    flush();
    const bool ok = writeScreenshot(path);
    // Reading the target may lift the backend's clip; drawing after it keeps the one in force.
    if (clip_) applyClip(&*clip_);
    return ok;
}

void Backend::endFrame() {
    flush();
    present();
}

void Backend::releasing(const TextureHandle* texture) {
    if (!pending_.empty() && pending_.front().texture == texture) flush();
}

}  // namespace kh::engine
