/*
 * Plays named movements by posing one sprite per bone. A scheduler timer feeds frame time to the
 * animation, which advances its clock, reports events and asks the armature to apply the pose for
 * that time. Listeners run in the middle of this and may start or stop movements, so state is set
 * before each event and checked again after it.
 */
#include "engine/Armature.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh::engine {

// An unknown name leaves the movement that is playing untouched.
bool ArmatureAnimation::play(const std::string& movement, int loop) {
    auto it = owner_.data().movements.find(movement);
    if (it == owner_.data().movements.end()) {
        platform::logError("armature: no movement " + movement + " in " + owner_.data().name);
        return false;
    }
    // Points into the armature's own copy of the data, so unloading the description does not
    // invalidate it.
    movement_ = &it->second;
    current_ = movement;
    loop_ = loop < 0 ? movement_->loop : loop > 0;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    // Posed before the event, so the listener already sees the first key frame.
    owner_.applyPose(*movement_, 0);
    emit(MovementEventType::Start);
    return true;
}

void ArmatureAnimation::stop() {
    playing_ = false;
    movement_ = nullptr;
}

void ArmatureAnimation::emit(MovementEventType type) {
    if (!listener_) return;
    auto keep = owner_.shared_from_this();  // the listener may remove the armature
    // Called through a copy, since the listener may replace itself while it runs.
    auto fn = listener_;
    fn(owner_, type, current_);
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || movement_ == nullptr) return;
    time_ += dt * speed_;
    const float d = movement_->duration;
    // A movement without length completes on its first update, even when looped.
    if (d <= 0 || time_ >= d) {
        if (loop_ && d > 0) {
            // At most a few rounds per frame; each reports its loop end.
            int rounds = 0;
            // With d = 0.5 and time_ = 1.2, two loop ends are reported and 0.2 remains. After
            // eight rounds the time still left over is dropped, so a long stall cannot flood the
            // listener.
            while (time_ >= d && rounds++ < 8 && playing_) {
                time_ -= d;
                emit(MovementEventType::LoopComplete);
            }
            if (time_ >= d) time_ = 0;
        } else {
            time_ = d;
            // Cleared before the event, so a listener can chain another movement with play(); the
            // return then leaves that movement's state alone.
            playing_ = false;
            owner_.applyPose(*movement_, d);
            emit(MovementEventType::Complete);
            return;
        }
    }
    // A listener may have called stop() above, which nulls movement_.
    if (playing_ && movement_ != nullptr) owner_.applyPose(*movement_, time_);
}

std::shared_ptr<Armature> Armature::create(const std::string& name) {
    const ArmatureData* data = Engine::current().armatures().getArmatureData(name);
    if (data == nullptr) {
        platform::logError("armature: not loaded: " + name);
        return nullptr;
    }
    return std::make_shared<Armature>(*data);
}

Armature::Armature(const ArmatureData& data) : data_(data), animation_(*this) {
    anchor_ = {0.5f, 0.5f};
    for (const auto& name : data_.boneNames) {
        auto bone = Sprite::create(Size{});
        bone->setName(name);
        bone->setVisible(false);
        addChild(bone);
        bones_.push_back(bone);
    }
}

Sprite* Armature::getBone(const std::string& name) const {
    for (const auto& b : bones_)
        if (b->getName() == name) return b.get();
    return nullptr;
}

void Armature::applyPose(const ArmatureMovement& movement, float time) {
    for (const auto& bone : movement.bones) {
        Sprite* s = getBone(bone.name);
        if (s == nullptr || bone.frames.empty()) continue;
        float at = 0;
        const ArmatureKeyFrame* key = &bone.frames.back();
        for (const auto& k : bone.frames) {
            if (time < at + k.duration) { key = &k; break; }
            at += k.duration;
        }
        if (key->display.empty()) {
            s->setVisible(false);
            continue;
        }
        auto frame = Engine::current().frames().getSpriteFrameByName(key->display);
        // A display name the cache does not know hides the bone.
        if (frame && frame != s->getSpriteFrame()) s->setSpriteFrame(frame);
        s->setVisible(frame != nullptr);
        s->setPosition(key->position);
        s->setRotation(key->rotation);
        s->setScale(key->scaleX, key->scaleY);
        s->setOpacity(key->opacity);
    }
}

void Armature::onEnter() {
    Scheduler& sch = Engine::current().scheduler();
    // Entering again while the timer is alive must not add a second one, which would advance the
    // animation twice per frame.
    if (timer_ == 0 || !sch.isScheduled(timer_))
        timer_ = sch.scheduleUpdate([this](float dt) { animation_.update(dt); }, this);
}

}  // namespace kh::engine
