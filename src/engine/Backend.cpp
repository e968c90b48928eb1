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
    if (!(a.color == b.color) || !sameProgram(a, b)) return false;
    for (int i = 0; i < 4; ++i)
        if (a.v[i].pos.x != b.v[i].pos.x || a.v[i].pos.y != b.v[i].pos.y || a.v[i].u != b.v[i].u || a.v[i].v != b.v[i].v)
            return false;
    return true;
}

Rect bounds(const Quad& q) {
    float x0 = q.v[0].pos.x, x1 = x0, y0 = q.v[0].pos.y, y1 = y0;
    for (const auto& v : q.v) {
        x0 = std::min(x0, v.pos.x); x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y); y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A quad drawn at the frame's top level, with the clip it was drawn under.
struct TopQuad {
    std::size_t index;
    std::optional<Rect> clip;
};

// Quads snapped to whole pixels and filtered textures may colour a pixel
// beyond a quad's exact box: the damage takes a margin of design units.
constexpr float kDamageMargin = 2;

}  // namespace

TextureHandle::TextureHandle() : serial_(nextSerial()) {}

bool sameProgram(const Quad& a, const Quad& b) {
    if (a.program != b.program) return false;
    return a.program == nullptr || a.time == b.time || !a.program->program->handle().usesTime();
}

bool Backend::programsAvailable(std::string* why) const {
    if (why != nullptr) *why = "this backend has no shader programs";
    return false;
}

std::unique_ptr<ProgramHandle> Backend::compileProgram(const ProgramSource&, std::string& error) {
    programsAvailable(&error);
    return nullptr;
}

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

std::optional<Rect> Backend::damageBetween(const Frame& now, const Frame& before) const {
    if (!(now.clear == before.clear) || before.ops.empty()) return std::nullopt;
    // The top-level quads of each frame and the steps of its render-target
    // passes; a pass that changed changes whatever its texture shows.
    auto split = [](const Frame& f, std::vector<TopQuad>& top, std::vector<const Op*>& passes) {
        int depth = 0;
        std::optional<Rect> clip;
        for (const Op& op : f.ops) {
            switch (op.kind) {
                case Op::Kind::BeginTarget: ++depth; break;
                case Op::Kind::EndTarget:
                    --depth;
                    if (depth == 0) clip.reset();
                    passes.push_back(&op);
                    continue;
                case Op::Kind::Clip: if (depth == 0) clip = op.rect; break;
                case Op::Kind::NoClip: if (depth == 0) clip.reset(); break;
                case Op::Kind::Batch:
                    if (depth == 0)
                        for (std::size_t q = op.first; q < op.first + op.count; ++q) top.push_back({q, clip});
                    break;
            }
            if (depth > 0) passes.push_back(&op);
        }
    };
    std::vector<TopQuad> a, b;
    std::vector<const Op*> pa, pb;
    split(now, a, pa);
    split(before, b, pb);
    if (pa.size() != pb.size()) return std::nullopt;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        const Op& x = *pa[i];
        const Op& y = *pb[i];
        if (x.kind != y.kind || x.count != y.count) return std::nullopt;
        if (x.kind == Op::Kind::Clip && !(x.rect == y.rect)) return std::nullopt;
        if (x.kind == Op::Kind::BeginTarget &&
            (x.targetSerial != y.targetSerial || !(x.size == y.size) || !(x.clear == y.clear)))
            return std::nullopt;
        if (x.kind == Op::Kind::Batch)
            for (std::size_t k = 0; k < x.count; ++k)
                if (now.serials[x.first + k] != before.serials[y.first + k] ||
                    !sameQuad(now.quads[x.first + k], before.quads[y.first + k]))
                    return std::nullopt;
    }
    auto alike = [&](const TopQuad& x, const TopQuad& y) {
        return x.clip == y.clip && now.serials[x.index] == before.serials[y.index] &&
               drawsAlike(now.quads[x.index], before.quads[y.index]);
    };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && alike(a[head], b[head])) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           alike(a[a.size() - 1 - tail], b[b.size() - 1 - tail]))
        ++tail;
    std::optional<Rect> damage;
    auto cover = [&damage](const Frame& f, const TopQuad& t) {
        Rect r = bounds(f.quads[t.index]);
        r = {r.getMinX() - kDamageMargin, r.getMinY() - kDamageMargin, r.size.width + 2 * kDamageMargin,
             r.size.height + 2 * kDamageMargin};
        if (t.clip) r = r.intersection(*t.clip);
        if (r.size.width <= 0 || r.size.height <= 0) return;
        damage = damage ? damage->unionWithRect(r) : r;
    };
    for (std::size_t i = head; i < a.size() - tail; ++i) cover(now, a[i]);
    for (std::size_t i = head; i < b.size() - tail; ++i) cover(before, b[i]);
    // Steps that moved but changed no pixel (a clip that clips nothing
    // away): the whole frame, as before there was damage.
    return damage;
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

void Backend::handOver(const Quad* quads, std::size_t count) {
    handedOver_ += count;
    drawBatch(quads, count);
}

void Backend::replay(const Op& op) {
    switch (op.kind) {
        case Op::Kind::Batch: handOver(frame_.quads.data() + op.first, op.count); break;
        case Op::Kind::Clip: applyClip(&op.rect); break;
        case Op::Kind::NoClip: applyClip(nullptr); break;
        case Op::Kind::BeginTarget: onBeginRenderTarget(*op.target, op.size, op.clear); break;
        case Op::Kind::EndTarget: onEndRenderTarget(); break;
    }
}

// At the top level every clip is narrowed to the damage and a batch sends
// only its quads that touch it; render-target passes are drawn whole.
void Backend::replayDamaged(const Op& op, const Rect& damage, int& depth) {
    if (depth > 0 || op.kind == Op::Kind::BeginTarget) {
        if (op.kind == Op::Kind::BeginTarget) ++depth;
        if (op.kind == Op::Kind::EndTarget) --depth;
        replay(op);
        if (op.kind == Op::Kind::EndTarget && depth == 0) applyClip(&damage);
        return;
    }
    switch (op.kind) {
        case Op::Kind::Batch: {
            touching_.clear();
            for (std::size_t q = op.first; q < op.first + op.count; ++q)
                if (bounds(frame_.quads[q]).intersectsRect(damage)) touching_.push_back(frame_.quads[q]);
            if (!touching_.empty()) handOver(touching_.data(), touching_.size());
            break;
        }
        case Op::Kind::Clip: {
            const Rect r = op.rect.intersection(damage);
            applyClip(&r);
            break;
        }
        case Op::Kind::NoClip: applyClip(&damage); break;
        case Op::Kind::BeginTarget:
        case Op::Kind::EndTarget: break;
    }
}

void Backend::goLive(const Rect* damage) {
    if (live_) return;
    live_ = true;
    lastDamage_.reset();
    if (damage != nullptr) lastDamage_ = *damage;
    onBeginFrame(frame_.clear, damage);
    // drawBatch may ask batchCount() for the batch being drawn: count up as
    // the recorded batches go.
    const std::size_t total = batches_;
    batches_ = 0;
    int depth = 0;
    for (const Op& op : frame_.ops) {
        if (op.kind == Op::Kind::Batch) ++batches_;
        if (damage != nullptr) replayDamaged(op, *damage, depth);
        else replay(op);
    }
    batches_ = total;
}

void Backend::drawQuad(const Quad& quad) {
    if (!pending_.empty() && (pending_.front().texture != quad.texture || !(pending_.front().blend == quad.blend) ||
                              pending_.front().program || quad.program))
        flush();
    pending_.push_back(quad);
    if (quad.program) pending_.back().time = programTime_;
}

void Backend::flush() {
    if (pending_.empty()) return;
    ++batches_;
    if (!inFrame_) {
        handOver(pending_.data(), pending_.size());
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
    std::optional<Rect> damage;
    if (!live_ && !redraw_ && keepsLastFrame()) damage = damageBetween(frame_, last_);
    goLive(damage ? &*damage : nullptr);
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
