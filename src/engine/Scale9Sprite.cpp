/*
 * Draws a frame as up to nine quads so that its borders survive resizing. setSpriteFrame sets the
 * frame, insets and size; slices computes the pieces from these on every call, and draw maps each
 * piece into the atlas. Nothing is cached, so changes to size or insets show at the next draw.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

Scale9Sprite::Scale9Sprite() { anchor_ = {0.5f, 0.5f}; }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(const std::string& frameName) {
    auto f = Engine::current().frames().getSpriteFrameByName(frameName);
    if (!f) {
        platform::logWarning("scale9: frame not found: " + frameName);
        return nullptr;
    }
    return createWithSpriteFrame(std::move(f));
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    auto s = std::make_shared<Scale9Sprite>();
    s->setSpriteFrame(std::move(frame));
    return s;
}

void Scale9Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (!frame_) return;
    const Size s = frame_->rect.size;
    // Custom insets survive a change of frame, while the default thirds are worked out anew: a 30
    // by 60 frame gets 10 left and right, 20 top and bottom.
    if (!customInsets_) insets_ = {s.width / 3, s.width / 3, s.height / 3, s.height / 3};
    // A new frame also resets the content size, so a stretched size has to be set again
    // afterwards.
    setContentSize(s);
}

std::vector<Scale9Sprite::Slice> Scale9Sprite::slices() const {
    std::vector<Slice> out;
    if (!frame_) return out;
    const Size o = frame_->rect.size;
    const Size c = getContentSize();
    // Left and top are clamped first and right and bottom get what remains, so the borders cannot
    // overlap in the frame.
    float l = std::clamp(insets_.left, 0.0f, o.width), r = std::clamp(insets_.right, 0.0f, o.width - l);
    float t = std::clamp(insets_.top, 0.0f, o.height), b = std::clamp(insets_.bottom, 0.0f, o.height - t);
    // Source columns and rows (frame space, rows from the top).
    const float sx[4] = {0, l, o.width - r, o.width};
    const float sy[4] = {0, t, o.height - b, o.height};
    // Destination borders, shrunk in proportion when the size is too small.
    float kx = l + r > c.width && l + r > 0 ? c.width / (l + r) : 1;
    float ky = t + b > c.height && t + b > 0 ? c.height / (t + b) : 1;
    // With borders of 10 and 10 and a width of 15, kx is 0.75: the columns fall at 0, 7.5, 7.5 and
    // 15, and the empty centre is skipped below.
    const float dx[4] = {0, l * kx, c.width - r * kx, c.width};
    const float dyTop[4] = {0, t * ky, c.height - b * ky, c.height};  // distance from the top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const float w = dx[col + 1] - dx[col], h = dyTop[row + 1] - dyTop[row];
            if (src.size.width <= 0 || src.size.height <= 0 || w <= 0 || h <= 0) continue;
            // Rows are counted from the top but node space has y going up, so the piece's lower
            // edge is the height minus the row's bottom distance.
            out.push_back({src, {dx[col], c.height - dyTop[row + 1], w, h}});
        }
    }
    return out;
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) {
    if (!frame_ || !frame_->texture) return;
    const Rect& fr = frame_->rect;
    for (const Slice& s : slices()) {
        TexturedQuadSpec q;
        q.texture = frame_->texture.get();
        // The frame's size is the upright one, so width and height swap in the atlas. In a frame
        // 30 high, a 10 by 8 piece at (5, 0) is read at offset (22, 5) as 8 by 10.
        if (frame_->rotated) {
            // Stored turned clockwise: upright (x, yTop) lands at (H - yTop - h, x).
            q.source = {fr.origin.x + fr.size.height - s.source.origin.y - s.source.size.height,
                        fr.origin.y + s.source.origin.x, s.source.size.height, s.source.size.width};
        } else {
            q.source = {fr.origin.x + s.source.origin.x, fr.origin.y + s.source.origin.y, s.source.size.width,
                        s.source.size.height};
        }
        q.rotated = frame_->rotated;
        q.local = s.local;
        q.color = color_;
        q.opacity = opacity;
        q.blend = blend_;
        q.name = name_.c_str();
        renderer.drawTexturedQuad(world, q);
    }
}

void Scale9Sprite::describe(std::string& out) const {
    if (frame_) out += " frame=" + frame_->name;
}

}  // namespace kh::engine
