/*
 * Shows one ship or coastal gun of the battle: its picture, water, smoke, drift, shake and wreck.
 * The constructor puts everything under one container and starts the sail-in, whose end callback
 * turns the drift on for ships. From then on update() drives drift and shake by counting calls,
 * while hit(), moveBack() and hurt() only set flags or start actions. Drift, shake and recoil all
 * move the same container, so each of the latter two stops the drift first and allows it again
 * when done. dead() swaps the ship for a wreck, and clear() lets go of the nodes.
 */
#include "app/battle/view/ViewUnit.h"

#include <cmath>

#include "app/battle/BattleSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/tables/ShipTables.h"
#include "app/kit/FileManager.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/BattleScene.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"

namespace kh {

using namespace engine;

namespace {

// Marks the drift move, so it can be stopped without touching the container's other actions.
constexpr int kMoveTag = 7001;
using battleview::effectPath;
using battleview::SHIP_TYPE_CANNON;
using battleview::shipPath;
using battleview::unit;

// Null if the ship has no base data or a model id of 0; the constructor then uses a scale factor
// of 1, an empty picture name and a zero centre.
std::shared_ptr<ShipModelDataLib const> modelOf(const BattleShipOptData& s) {
    if (!s.baseData || s.baseData->modelId == 0) return nullptr;
    return ShipModelDataLib::getModelById(s.baseData->modelId);
}

int sceneRandom(int lo, int hi) { return battleview::random(lo, hi); }

std::shared_ptr<Node> loopAnimation(const std::string& sheet, float time) {
    return EffectSystem::frameAnimation(sheet, sheet + "_", 24, time, false);
}

}  // namespace

bool ViewUnit::isCannon() const { return optData && optData->baseData && optData->baseData->shipType == SHIP_TYPE_CANNON; }

// Each axis is drawn separately, so the result lies in a square: (100, 50) with a length of 5
// gives x 95 to 105 and y 45 to 55. Without a random source it is always the lower corner, (95,
// 45).
Vec2 ViewUnit::randomPos(Vec2 oldPos, int dlength) {
    return {oldPos.x + static_cast<float>(sceneRandom(-dlength, dlength)),
            oldPos.y + static_cast<float>(sceneRandom(-dlength, dlength))};
}

// Coastal guns are never masked, and a mask that cannot be applied falls back to the plain
// picture.
std::shared_ptr<Sprite> ViewUnit::picture(const std::string& mask) const {
    auto pic = FileManager::loadImg(shipPath() + urlType + "_" + url_ + ".png", std::nullopt, std::nullopt, true).first;
    if (isCannon() || mask.empty()) return pic;
    auto masked = GlobalSystem::createMaskBySprite(*pic, shipPath() + mask + ".png");
    return masked ? masked : pic;
}

ViewUnit::ViewUnit(BattleShipPtr data, Vec2 slot, int idx, bool bench) : optData(std::move(data)), point(slot), index(idx) {
    container = Node::create();
    container->setCascadeOpacityEnabled(true);
    left_ = optData && optData->isMine;
    urlType = left_ ? "z" : "y";
    const auto model = optData ? modelOf(*optData) : nullptr;
    url_ = model ? model->url : "";
    const bool cannon = isCannon();
    // 1-2. Scale factor (right side only) and mask.
    const float f = (!left_ && model && model->scale && *model->scale != 0) ? static_cast<float>(*model->scale) : 1.0f;
    std::string mask = "ship_mask";
    // The list holds the right side's mask first and the left side's second; with fewer than two
    // entries the default mask stays.
    if (model && model->maskRes.size() >= 2) mask = left_ ? model->maskRes[1] : model->maskRes[0];
    // 3-4. The ship sprite, scaled and centred on the model's point.
    auto ship = picture(mask);
    // With a factor of 1.5 a right-side ship gets 0.4 * 1.5 = 0.6 at index 4 and 0.37 * 1.5 =
    // 0.555 at index 5. A coastal gun ignores all of this and stays at 1.
    float scale = left_ ? (index <= 4 ? 0.43f : 0.45f) : (index <= 4 ? 0.4f * f : 0.37f * f);
    if (cannon) scale = 1;
    ship->setScale(scale);
    const auto centre = model ? (left_ ? model->leftCenterPos : model->rightCenterPos) : ShipModelDataLib::Point{};
    ship->setPosition(0, -(scale * static_cast<float>(centre.y)));
    // Kept for dead(), which draws the wreck at the same size.
    scaleCopy = scale;
    bg = ship;
    // 5. Bow wave and shadow.
    if (!cannon) {
        shadow = FileManager::loadImg(effectPath() + "battle_ship_shadow.png", 15.0f, -10.0f, true).first;
        container->addChild(shadow);
        waterMov = loopAnimation("battle_water_mov", static_cast<float>(unit()));
        waterMov->setScale(scale + 0.4f);
        if (!left_) {
            if (auto* s = dynamic_cast<Sprite*>(waterMov.get())) s->setFlippedX(true);
            waterMov->setRotation(-40);
        }
        container->addChild(waterMov);
    }
    container->addChild(ship);
    // 6. Start position.
    Vec2 start = point;
    if (!(cannon && !bench)) {
        const float dy = bench ? 90.0f : 65.0f;
        // Ships enter from behind their own side: for a slot at (300, 200) a left ship starts at
        // (175, 135), a right one at (425, 265).
        start = left_ ? Vec2{point.x - 125, point.y - dy} : Vec2{point.x + 125, point.y + dy};
    } else {
        start = {0, 0};
    }
    container->setPosition(start);
    // 7-8. Sail-in, then the wake and the drift.
    const float d = (!left_ && !bench) ? 0.0f : 0.5f;
    const float travel = bench ? 3.5f * d : 5.0f * d;
    container->setOpacity(d > 0 ? 0 : 255);
    // Holds a bare `this`, so the container's actions must be stopped before the unit goes away;
    // clear() does that.
    auto arrived = CallFunc::create([this, d, scale, cannon] {
        sailedIn = true;
        if (cannon) return;
        if (waterMov) {
            waterMov->runAction(Sequence::create({FadeOut::create(d), RemoveSelf::create()}));
            // Only the member is dropped here; the container keeps the node until its fade ends
            // and it removes itself.
            waterMov.reset();
        }
        water = loopAnimation("battle_water_trail", static_cast<float>(unit()));
        water->setPosition(0, left_ ? 0.0f : -5.0f);
        water->setScale(scale + 0.45f);
        if (!left_) {
            if (auto* s = dynamic_cast<Sprite*>(water.get())) s->setFlippedX(true);
            water->setRotation(-40);
        }
        water->setOpacity(0);
        water->runAction(FadeIn::create(d));
        container->addChild(water, -1);
        openFloat = true;
    });
    std::vector<ActionPtr> steps;
    if (d > 0) container->runAction(FadeIn::create(d));
    steps.push_back(MoveTo::create(travel, point));
    steps.push_back(arrived);
    container->runAction(Sequence::create(std::move(steps)));
    // 9. Counters, and the smoke of a ship that enters damaged.
    floatFrame = FLOATFRAME;
    openFloat = false;
    shakeFrame = 0;
    hurtType = 0;
    // hurt() adds smoke according to hurtType, so this must follow the reset above. A ship
    // entering at 30 of 100 gets both plumes.
    if (optData) hurt(optData->serverData.hp(), optData->serverData.maxhp());
}

void ViewUnit::update() {
    if (!container) return;
    if (openFloat) {
        if (floatFrame <= 0) {
            floatFrame = FLOATFRAME;
            container->stopActionByTag(kMoveTag);
            // Picks the new spot around the slot, not around the present position, so repeated
            // drifts cannot carry the ship away.
            auto move = MoveTo::create(2.0f, randomPos(point));
            move->setTag(kMoveTag);
            container->runAction(move);
        } else {
            --floatFrame;
        }
    }
    if (isShake) {
        openFloat = false;
        // First call of a shake: the drift is stopped before the position is stored, as the shake
        // sets positions relative to it and returns to it.
        if (!shakeOldPos) {
            container->stopActionByTag(kMoveTag);
            shakeOldPos = container->getPosition();
            shakeFrame = SHAKEFRAME;
        }
        if (shakeFrame > 0) {
            // The counter lives in the scene state and is shared by the units; with one ship
            // shaking, every third call makes a step.
            int& counter = BattleSceneState::instance().shakeCounter;
            ++counter;
            if (counter % 3 == 0) {
                // Steps run through left, right, down, up and then repeat: the first gives 1, the
                // fifth 5 - 4 = 1. The 4 is taken off only once, so SHAKEFRAME must not exceed 8.
                int n = SHAKEFRAME - shakeFrame + 1;
                if (n > 4) n -= 4;
                --shakeFrame;
                static const Vec2 kSteps[] = {{-SHAKELENGTH, 0}, {SHAKELENGTH, 0}, {0, -SHAKELENGTH}, {0, SHAKELENGTH}};
                container->setPosition(*shakeOldPos + kSteps[n - 1]);
            }
        } else {
            container->setPosition(*shakeOldPos);
            shakeOldPos.reset();
            isShake = false;
            if (!isCannon()) openFloat = true;
        }
    }
}

void ViewUnit::addSmoke() {
    auto smoke = EffectSystem::getHurtEff(EffectSystem::rand(1, 2));
    smoke->setPosition(static_cast<float>(sceneRandom(-30, 30)), static_cast<float>(sceneRandom(-10, 10)));
    // hurtType selects the slot, so callers raise it only after this call.
    if (container) container->addChild(smoke, 10);
    (hurtType == 0 ? hurt1 : hurt2) = smoke;
}

void ViewUnit::hurt(double hp, double maxhp) {
    if (maxhp <= 0 || hp <= 0 || !container) return;
    // Rounded down, so 799 of 1000 counts as 79 and smokes, while exactly 80 percent does not.
    // Smoke is only added: hurtType never falls here when a ship is repaired.
    const int p = static_cast<int>(std::floor(hp / maxhp * 100));
    if (p >= 80) return;
    if (hurtType == 0) {
        addSmoke();
        hurtType = 1;
    }
    // Tested separately from the first stage, so one heavy blow can add both plumes.
    if (p < 40 && hurtType < 2) {
        addSmoke();
        hurtType = 2;
    }
}

void ViewUnit::hit() {
    if (!bg) return;
    bg->runAction(Sequence::create({TintTo::create(0.1f, {255, 50, 50}), DelayTime::create(0.3f),
                                    TintTo::create(0.2f, {255, 255, 255})}));
    // update() carries out the shake. A hit during a running shake does not restart it, since the
    // stored position is already set.
    isShake = true;
}

void ViewUnit::moveBack() {
    if (!container) return;
    openFloat = false;
    container->stopActionByTag(kMoveTag);
    const Vec2 at = container->getPosition();
    // Recoil: the ship jumps back towards its own side and glides forward again within one battle
    // unit. A left ship at (300, 200) jumps to (285, 194).
    container->setPosition(at + (left_ ? Vec2{-15, -6} : Vec2{15, 6}));
    container->runAction(Sequence::create({MoveTo::create(static_cast<float>(unit()), at), CallFunc::create([this] {
                                               // If a hit has started a shake meanwhile, the drift
                                               // stays off; the end of the shake turns it on.
                                               if (!isCannon() && !isShake) openFloat = true;
                                           })}));
}

void ViewUnit::showSelect(bool isShow) {
    if (!container) return;
    // The marker itself is the state, so repeated calls with the same value change nothing.
    if (isShow && !selected) {
        selected = EffectSystem::getTargetSelect();
        selected->setScale(0.3f);
        selected->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
        container->addChild(selected, 100);
    } else if (!isShow && selected) {
        selected->removeFromParent();
        selected.reset();
    }
}

void ViewUnit::dead(bool isHide) {
    if (!container) {
        clear();
        return;
    }
    if (isDead) return;
    isDead = true;
    // Removes each part from the scene and empties its member, so later code does not reach the
    // old nodes.
    for (auto* n : {&bg, &shadow, &water, &hurt1, &hurt2, &waterMov})
        if (*n) {
            (*n)->removeFromParent();
            n->reset();
        }
    auto wreck = picture("ship_destroy_mask");
    wreck->setScale(scaleCopy);
    wreck->setRotation(90);
    wreck->setPosition(0, -50);
    container->addChild(wreck);
    // The wreck takes the ship's place, so a later hit() tints the wreck.
    bg = wreck;
    auto smoke = EffectSystem::getHurtEff(3);
    smoke->setScale(0.8f);
    smoke->setPosition(-15, 30);
    container->addChild(smoke, 10);
    SceneSystem::instance().sceneShake(SceneSystem::SHAKE_HIGH);
    if (isHide) container->setVisible(false);
}

// Afterwards update(), hurt(), moveBack(), showSelect() and hit() return at once, because the node
// each of them tests is null. The container is not taken out of its parent here.
void ViewUnit::clear() {
    if (container) container->stopAllActions();
    bg.reset(), waterMov.reset(), shadow.reset(), water.reset(), hurt1.reset(), hurt2.reset(), selected.reset();
    container.reset();
}

}  // namespace kh
