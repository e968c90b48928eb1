/*
 * Builds frame lists by name from the current engine's frame cache and plays them on a sprite. The
 * interval base turns elapsed time into a fraction, from which update() picks a frame.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

std::shared_ptr<Animation> Animation::createWithFrameNames(const std::vector<std::string>& names, float delay,
                                                           unsigned loops) {
    auto a = std::make_shared<Animation>();
    for (const auto& n : names) {
        auto f = Engine::current().frames().getSpriteFrameByName(n);
        if (!f) {
            platform::logError("animation: frame not found: " + n);
            return nullptr;
        }
        a->frames.push_back(std::move(f));
    }
    a->delayPerUnit = delay;
    a->loops = loops;
    return a;
}

// The base class is initialised before animation_, so the duration is read before the pointer is
// moved from.
Animate::Animate(std::shared_ptr<Animation> animation)
    : ActionInterval(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

std::shared_ptr<Animate> Animate::create(std::shared_ptr<Animation> animation) {
    return std::shared_ptr<Animate>(new Animate(std::move(animation)));
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update after a start sets its frame.
    current_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (sprite == nullptr || !animation_ || animation_->frames.empty()) return;
    const auto n = static_cast<int>(animation_->frames.size());
    const int total = n * static_cast<int>(std::max(1u, animation_->loops));
    // With 4 frames and 2 loops total is 8: t = 0.5 gives step 4, so frame 0 of the second loop; t
    // = 1 gives 8, capped to 7, the last frame. The small addend keeps rounding just below a
    // boundary from showing the previous frame.
    int step = std::min(total - 1, static_cast<int>(std::floor(t * static_cast<float>(total) + 1e-4f)));
    int index = step % n;
    if (index != current_) {
        current_ = index;
        sprite->setSpriteFrame(animation_->frames[static_cast<std::size_t>(index)]);
    }
}

}  // namespace kh::engine
