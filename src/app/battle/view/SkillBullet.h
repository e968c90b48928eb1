#pragma once
// One shot of one attack at one target: a gun shell, a bomber strike, a
// torpedo, a missile or an aircraft strike. A projectile knows nothing of
// hits: when it arrives it dispatches BATTLE_SHIP_HIT exactly once with its
// record, damage, end point and number, and the scene shows the landing.

#include <memory>

#include "app/battle/BattleScene.h"
#include "engine/Node.h"

namespace kh {

class SkillBullet {
public:
    enum class Kind { Fire, Explosion, Torpedo, Missile, PlaneExplosion };

    // isUp: the bomber starts with a carrier launch; isMine: the side of an
    // attacking aircraft (it has no ship view).
    SkillBullet(Kind kind, BattleUnitActionPtr data, engine::Vec2 start, engine::Vec2 target, long long damage,
                int index, bool isUp = false, bool isMine = true);
    ~SkillBullet();
    SkillBullet(const SkillBullet&) = delete;
    SkillBullet& operator=(const SkillBullet&) = delete;

    void update();
    bool arrived() const { return arrived_; }
    Kind kind() const { return kind_; }

    engine::Node::Ptr container;
    engine::Vec2 start, target;
    BattleUnitActionPtr data;
    long long damage = 0;
    int index = 1;
    bool play = false;

private:
    void launch();
    void bomberRun();
    void arrive(bool remove);
    bool left() const;

    Kind kind_;
    bool isUp_ = false;
    bool isMine_ = true;
    bool arrived_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace kh
