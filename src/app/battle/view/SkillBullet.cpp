/*
 * Flies one shot from its start to its target and reports the landing as an event. The constructor
 * builds the picture for the kind; shells, torpedoes and missiles then wait for the first
 * update(), while the two aircraft kinds start their timed actions at once. Both paths end in
 * arrive(), which dispatches the hit. Durations are mostly multiples of the battle unit, read when
 * the step starts, so a later speed change does not alter a flight under way.
 */
#include "app/battle/view/SkillBullet.h"

#include "app/battle/BattleSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/view/ViewUnit.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

namespace kh {

using namespace engine;

namespace {

using battleview::effectPath;
using battleview::unit;
std::shared_ptr<Sprite> effectImage(const std::string& name) {
    return FileManager::loadImg(effectPath() + name + ".png", std::nullopt, std::nullopt, true).first;
}

}  // namespace

SkillBullet::SkillBullet(Kind kind, BattleUnitActionPtr record, Vec2 from, Vec2 to, long long dmg, int idx, bool isUp,
                         bool isMine)
    : start(from), target(to), data(std::move(record)), damage(dmg), index(idx), kind_(kind), isUp_(isUp),
      isMine_(isMine), alive_(std::make_shared<bool>(true)) {
    container = Node::create();
    // Lets the container's opacity act on its children. The torpedo body's 90 under a container at
    // 150 shows as about 90 * 150 / 255 = 53.
    container->setCascadeOpacityEnabled(true);
    const float u = static_cast<float>(unit());
    switch (kind_) {
        case Kind::Fire: {
            auto s = effectImage("bullet_ship");
            s->setScale(0.6f);
            container->addChild(s);
            const float half = s->getContentSize().width / 2;
            // Moves the shell half a picture width forward, so it starts in front of the muzzle
            // point and not across it. A 40 wide picture fired from x 200 by the left side starts
            // at 220.
            container->setPosition(left() ? start.x + half : start.x - half, start.y);
            BattleSystem::setNodeRotation(left(), start.x, start.y, target.x, target.y, *s);
            break;
        }
        case Kind::Torpedo: {
            auto body = effectImage("battle_torpedo_body");
            body->setScale(0.15f, 0.1f);
            body->setOpacity(90);
            container->addChild(body);
            if (auto p = GlobalSystem::addParticial("battle_torpedo_circle")) {
                p->setPosition(-10, 0);
                p->setOpacity(50);
                container->addChild(p);
            }
            container->setOpacity(150);
            container->setPosition(start);
            // Turns the whole container, so the particles behind the body turn with it; the shell
            // above turns only its sprite.
            BattleSystem::setNodeRotation(left(), start.x, start.y, target.x, target.y, *container);
            break;
        }
        case Kind::Missile: {
            container->setScale(0.5f);
            container->addChild(effectImage("battle_bullet_big"));
            for (auto [name, y] : {std::pair{"bulletMissile2", -16.0f}, std::pair{"bulletMissile1", -10.0f}})
                if (auto p = GlobalSystem::addParticial(name)) {
                    p->setPosition(0, y);
                    container->addChild(p);
                }
            container->setPosition(start);
            break;
        }
        case Kind::Explosion: {
            container->setPosition(start);
            if (isUp_) {
                const std::string name = left() ? "hangmu-zuofeiji" : "hangmu-youfeiji";
                const std::string base = effectPath() + name;
                if (auto a = GlobalSystem::addAnimationByBone(base + ".png", base + ".plist", base + ".xml", name, false)) {
                    // The speed is the inverse of the unit: 2 at a unit of 1, 4 at a unit of 0.5,
                    // so the launch shortens along with the wait below.
                    a->getAnimation().setSpeedScale(static_cast<float>(2.0 / unit()));
                    a->getAnimation().play("normal");
                    container->addChild(a);
                }
                // The callback holds only a weak reference to alive_, which expires with this
                // object. An action still running on the container then does nothing instead of
                // using a dead `this`.
                std::weak_ptr<bool> alive = alive_;
                // The wait runs even if the launch animation could not be loaded, so the strike
                // still follows. At a unit of 1 the hit comes after 0.8 + 0.7 = 1.5 seconds.
                container->runAction(Sequence::create({DelayTime::create(0.8f * u), CallFunc::create([this, alive] {
                                                           if (alive.lock()) bomberRun();
                                                       })}));
            } else {
                bomberRun();
            }
            break;
        }
        case Kind::PlaneExplosion: {
            AudioManager::playSound("battle_feijigongji.mp3");
            const std::string sheet = isMine_ ? "pdzd_y" : "pdzd_z";
            auto anim = EffectSystem::frameAnimation(sheet, sheet + "_", 16, u, true);
            anim->setAnchorPoint(isMine_ ? Vec2{1, 0} : Vec2{0, 0});
            anim->setPosition(isMine_ ? Vec2{20, 5} : Vec2{-40, -2});
            container->addChild(anim);
            container->setPosition(target);
            std::weak_ptr<bool> alive = alive_;
            container->runAction(Sequence::create({DelayTime::create(0.65f * u), CallFunc::create([this, alive] {
                                                       // Reports the hit without removing the container, so
                                                       // the strike animation is not cut off at 0.65 of a
                                                       // unit.
                                                       if (alive.lock()) arrive(false);
                                                   })}));
            break;
        }
    }
}

SkillBullet::~SkillBullet() { *alive_ = false; }

// The side that fires: taken from the attacking ship's view if the record has one, otherwise from
// isMine_. An aircraft strike goes by isMine_ alone.
bool SkillBullet::left() const {
    if (kind_ == Kind::PlaneExplosion) return isMine_;
    return data && data->actionViewUnit ? data->actionViewUnit->isMine() : isMine_;
}

void SkillBullet::update() {
    // Only the first call has an effect, so update() can be called every frame without starting a
    // second flight.
    if (play) return;
    play = true;
    if (kind_ == Kind::Fire || kind_ == Kind::Torpedo || kind_ == Kind::Missile) launch();
}

void SkillBullet::launch() {
    const float u = static_cast<float>(unit());
    std::weak_ptr<bool> alive = alive_;
    auto done = CallFunc::create([this, alive] {
        if (alive.lock()) arrive(true);
    });
    if (kind_ == Kind::Fire) {
        container->runAction(Sequence::create({MoveTo::create(0.4f * u, target), done}));
    } else if (kind_ == Kind::Torpedo) {
        container->runAction(Sequence::create({MoveTo::create(0.8f * u, target), done}));
    } else {
        // The two control points lie 200 above the ends, which makes a high arc. From (100, 100)
        // to (500, 300) they are (110, 300) and (490, 500).
        auto path = BezierTo::create(1.6f * u, {start.x + 10, start.y + 200}, {target.x - 10, target.y + 200}, target);
        auto turn = RotateTo::create(1.6f * u, start.x < target.x ? 180.0f : -180.0f);
        // Path and turn share one ease, so the missile starts slowly, speeds up towards the target
        // and finishes its half turn just as it lands.
        container->runAction(Sequence::create({EaseIn::create(Spawn::create({path, turn}), 3), done}));
    }
}

void SkillBullet::bomberRun() {
    AudioManager::playSound(SOUND_BATTLE_NORMAL_FEIJI);
    // Clears away the carrier launch animation, if there was one, before the bomber appears.
    container->removeAllChildren();
    const bool l = left();
    auto plane = effectImage(l ? "battle_plane_left" : "battle_plane_right");
    // The plane's positions below are given in the coordinates of the container's parent, so the
    // container must sit at the origin with no offset of its own.
    container->setPosition(0, 0);
    // For a target at (400, 300) the left side's plane flies from (275, 285) to (650, 430), the
    // right side's from (525, 415) to (150, 170).
    plane->setPosition(l ? Vec2{target.x - 125, target.y - 65 + 50} : Vec2{target.x + 125, target.y + 65 + 50});
    plane->runAction(MoveTo::create(0.7f, l ? Vec2{target.x + 250, target.y + 130} : Vec2{target.x - 250, target.y - 130}));
    container->addChild(plane);
    std::weak_ptr<bool> alive = alive_;
    container->runAction(Sequence::create({DelayTime::create(0.7f * static_cast<float>(unit())), CallFunc::create([this, alive] {
                                               if (alive.lock()) arrive(true);
                                           })}));
}

void SkillBullet::arrive(bool remove) {
    if (arrived_) return;
    // Set before the dispatch, so a listener that leads back here cannot report the same hit
    // twice.
    arrived_ = true;
    auto hold = container;  // the listener may drop this projectile
    if (remove && container) {
        container->stopAllActions();
        container->removeFromParent();
    }
    // The event is filled before any listener runs, and no member is read after the dispatch,
    // because a listener may destroy this object.
    dispatchGameEvent(EventDefines::BATTLE_SHIP_HIT{BattleShipHit{data, damage, target.x, target.y, index}});
}

}  // namespace kh
