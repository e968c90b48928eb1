#pragma once
// A skeletal animation node made from an armature of the ArmatureDataManager.
// Its animation plays named movements, looped or once, and reports the start,
// the completion and each loop completion of a movement.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ArmatureDataManager.h"
#include "engine/Node.h"

namespace kh::engine {

class Armature;
class Sprite;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using Listener = std::function<void(Armature&, MovementEventType, const std::string&)>;

    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}
    // loop: -1 takes the movement's own setting, 0 once, 1 looped. false when
    // the movement does not exist.
    bool play(const std::string& movement, int loop = -1);
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    void setSpeedScale(float s) { speed_ = s; }
    void setMovementEventCallFunc(Listener fn) { listener_ = std::move(fn); }

    void update(float dt);

private:
    void emit(MovementEventType type);
    Armature& owner_;
    const ArmatureMovement* movement_ = nullptr;
    std::string current_;
    Listener listener_;
    float time_ = 0;
    float speed_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

class Armature : public Node {
public:
    // nullptr (and a log line) when no armature of that name is loaded.
    static std::shared_ptr<Armature> create(const std::string& name);
    explicit Armature(const ArmatureData& data);
    std::string typeName() const override { return "Armature"; }

    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureData& data() const { return data_; }
    Sprite* getBone(const std::string& name) const;
    void applyPose(const ArmatureMovement& movement, float time);

protected:
    void onEnter() override;

private:
    ArmatureData data_;
    ArmatureAnimation animation_;
    std::vector<std::shared_ptr<Sprite>> bones_;
    TimerHandle timer_ = 0;
};

}  // namespace kh::engine
