/*
 * Converts node-space rectangles into backend quads and keeps nested clip rectangles.
 * drawTexturedQuad transforms the corners, maps source pixels to texture coordinates, counts the
 * quad and submits it.
 */
#include "engine/Renderer.h"

#include <utility>

#include "engine/Texture.h"

namespace kh::engine {

void Renderer::drawTexturedQuad(const Transform& world, const TexturedQuadSpec& s) {
    // Fully transparent quads are neither drawn nor counted.
    if (s.opacity == 0) return;
    Quad q;
    q.texture = s.texture != nullptr ? s.texture->handle() : nullptr;
    q.color = {s.color.r, s.color.g, s.color.b, s.opacity};
    q.blend = s.blend;
    q.debugName = s.name;
    q.program = s.program;
    const Rect& l = s.local;
    // Corner order is bottom-left, bottom-right, top-left, top-right; the uv array below must use
    // the same order.
    q.v[0].pos = world.apply({l.getMinX(), l.getMinY()});
    q.v[1].pos = world.apply({l.getMaxX(), l.getMinY()});
    q.v[2].pos = world.apply({l.getMinX(), l.getMaxY()});
    q.v[3].pos = world.apply({l.getMaxX(), l.getMaxY()});
    if (s.texture != nullptr) {
        const Size ts = s.texture->pixelSize();
        const float tw = ts.width > 0 ? ts.width : 1, th = ts.height > 0 ? ts.height : 1;
        // Texture corners of the upright image: left, right, top, bottom.
        float u0 = s.source.getMinX() / tw, u1 = s.source.getMaxX() / tw;
        // Source rows run downwards, so v0 is the top: y 16 and height 16 in a 64-pixel texture
        // give v0 0.25 and v1 0.5.
        float v0 = s.source.getMinY() / th, v1 = s.source.getMaxY() / th;
        // (u, v) for the image's bottom-left, bottom-right, top-left, top-right.
        std::pair<float, float> uv[4];
        if (!s.rotated) {
            uv[0] = {u0, v1}; uv[1] = {u1, v1}; uv[2] = {u0, v0}; uv[3] = {u1, v0};
        } else {
            // Stored turned clockwise: the image's top edge runs down the right side.
            uv[0] = {u0, v0}; uv[1] = {u0, v1}; uv[2] = {u1, v0}; uv[3] = {u1, v1};
        }
        // Flipping comes after the rotation is resolved, so it acts on the upright image.
        if (s.flipX) { std::swap(uv[0], uv[1]); std::swap(uv[2], uv[3]); }
        if (s.flipY) { std::swap(uv[0], uv[2]); std::swap(uv[1], uv[3]); }
        for (int i = 0; i < 4; ++i) { q.v[i].u = uv[i].first; q.v[i].v = uv[i].second; }
        q.slices = s.texture->slices();
    }
    ++quads_;
    backend_.drawQuad(q);
}

void Renderer::pushClip(const Rect& world) {
    // Intersecting with the current top means a nested clip can only narrow the area.
    clips_.push_back(clips_.empty() ? world : clips_.back().intersection(world));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// The backend gets a pointer into clips_, which a push may reallocate, so it must be set again
// after each change.
void Renderer::applyClip() { backend_.setClip(clips_.empty() ? nullptr : &clips_.back()); }

}  // namespace kh::engine
