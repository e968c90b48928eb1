#include "engine/Backend.h"

#include <algorithm>
#include <atomic>

namespace kh::engine {

namespace {

std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool sameQuad(const Quad& a, const Quad& b) {
    if (a.texture != b.texture || !(a.blend == b.blend) || a.debugName != b.debugName) return false;
    if (!(a.color == b.color)) return false;
    for (int i = 0; i < 4; ++i)
        if (a.v[i].pos.x != b.v[i].pos.x || a.v[i].pos.y != b.v[i].pos.y || a.v[i].u != b.v[i].u || a.v[i].v != b.v[i].v)
            return false;
    return true;
}

}  // namespace

TextureHandle::TextureHandle() : serial_(nextSerial()) {}

// Pointers of the last frame are compared, never followed: its textures may
// be gone; the serials tell a new texture at a freed address apart.
bool Backend::drawsAlike(const Quad& a, const Quad& b) const { return sameQuad(a, b); }

bool Backend::sameFrame(const Frame& x, const Frame& y) const {
    if (!(x.clear == y.clear) || x.ops.size() != y.ops.size() || x.quads.size() != y.quads.size() ||
        x.serials != y.serials)
        return false;
    int depth = 0;  // of render-target passes
    for (std::size_t i = 0; i < x.ops.size(); ++i) {
        const Op& a = x.ops[i];
        const Op& b = y.ops[i];
        if (a.kind != b.kind || a.first != b.first || a.count != b.count) return false;
        switch (a.kind) {
            case Op::Kind::Clip:
                if (!(a.rect == b.rect)) return false;
                break;
            case Op::Kind::BeginTarget:
                if (a.targetSerial != b.targetSerial || !(a.size == b.size) || !(a.clear == b.clear)) return false;
                ++depth;
                break;
            case Op::Kind::EndTarget: --depth; break;
            case Op::Kind::Batch:
                for (std::size_t q = a.first; q < a.first + a.count; ++q)
                    if (depth > 0 ? !sameQuad(x.quads[q], y.quads[q]) : !drawsAlike(x.quads[q], y.quads[q]))
                        return false;
                break;
            case Op::Kind::NoClip: break;
        }
    }
    return true;
}

void Backend::beginFrame(Color4B clear) {
    pending_.clear();
    clip_.reset();
    batches_ = 0;
    frame_.clear = clear;
    frame_.ops.clear();
    frame_.quads.clear();
    frame_.serials.clear();
    frame_.batches = 0;
    inFrame_ = true;
    live_ = false;
}

void Backend::record(Op op) {
    frame_.ops.push_back(op);
    if (live_) replay(frame_.ops.back());
}

void Backend::replay(const Op& op) {
    switch (op.kind) {
        case Op::Kind::Batch: drawBatch(frame_.quads.data() + op.first, op.count); break;
        case Op::Kind::Clip: applyClip(&op.rect); break;
        case Op::Kind::NoClip: applyClip(nullptr); break;
        case Op::Kind::BeginTarget: onBeginRenderTarget(*op.target, op.size, op.clear); break;
        case Op::Kind::EndTarget: onEndRenderTarget(); break;
    }
}

void Backend::goLive() {
    if (live_) return;
    live_ = true;
    onBeginFrame(frame_.clear);
    // drawBatch may ask batchCount() for the batch being drawn: count up as
    // the recorded batches go.
    const std::size_t total = batches_;
    batches_ = 0;
    for (const Op& op : frame_.ops) {
        if (op.kind == Op::Kind::Batch) ++batches_;
        replay(op);
    }
    batches_ = total;
}

void Backend::drawQuad(const Quad& quad) {
    if (!pending_.empty() && (pending_.front().texture != quad.texture || !(pending_.front().blend == quad.blend)))
        flush();
    pending_.push_back(quad);
}

void Backend::flush() {
    if (pending_.empty()) return;
    ++batches_;
    if (!inFrame_) {
        drawBatch(pending_.data(), pending_.size());
        pending_.clear();
        return;
    }
    Op op(Op::Kind::Batch);
    op.first = frame_.quads.size();
    op.count = pending_.size();
    for (const Quad& q : pending_) {
        frame_.quads.push_back(q);
        frame_.serials.push_back(q.texture != nullptr ? q.texture->serial() : 0);
    }
    pending_.clear();
    ++frame_.batches;
    record(op);
}

void Backend::setClip(const Rect* world) {
    // Pushing and popping the same rectangle (nested clips that end where
    // they began) keeps the batch going.
    if (world == nullptr ? !clip_.has_value() : clip_.has_value() && *clip_ == *world) return;
    flush();
    if (world != nullptr) clip_ = *world; else clip_.reset();
    if (!inFrame_) {
        applyClip(world);
        return;
    }
    Op op(world != nullptr ? Op::Kind::Clip : Op::Kind::NoClip);
    if (world != nullptr) op.rect = *world;
    record(op);
}

void Backend::beginRenderTarget(TextureHandle& target, Size size, Color4B clear) {
    flush();
    clip_.reset();
    if (!inFrame_) {
        // A texture drawn outside a frame may be on screen already.
        redraw_ = true;
        onBeginRenderTarget(target, size, clear);
        return;
    }
    Op op(Op::Kind::BeginTarget);
    op.target = &target;
    op.targetSerial = target.serial();
    op.size = size;
    op.clear = clear;
    record(op);
}

void Backend::endRenderTarget() {
    flush();
    clip_.reset();
    if (!inFrame_) {
        onEndRenderTarget();
        return;
    }
    record(Op(Op::Kind::EndTarget));
}

bool Backend::saveScreenshot(const std::string& path) {
    flush();
    if (inFrame_) goLive();
    const bool ok = writeScreenshot(path);
    // Reading the target may lift the backend's clip; drawing after it keeps the one in force.
    if (clip_) applyClip(&*clip_);
    return ok;
}

void Backend::endFrame() {
    flush();
    if (!inFrame_) {
        present();
        return;
    }
    inFrame_ = false;
    if (!live_ && !redraw_ && sameFrame(frame_, last_)) {
        ++skipped_;
        batches_ = last_.batches;
        return;
    }
    goLive();
    present();
    ++drawn_;
    redraw_ = false;
    std::swap(frame_, last_);
}

void Backend::releasing(const TextureHandle* texture) {
    if (!pending_.empty() && pending_.front().texture == texture) flush();
    // The recorded frame must not outlive a texture it draws: draw it now.
    if (!inFrame_ || live_) return;
    const bool drawn =
        std::any_of(frame_.quads.begin(), frame_.quads.end(), [texture](const Quad& q) { return q.texture == texture; }) ||
        std::any_of(frame_.ops.begin(), frame_.ops.end(), [texture](const Op& op) { return op.target == texture; });
    if (drawn) goLive();
}

}  // namespace kh::engine
