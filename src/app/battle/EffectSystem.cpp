/*
 * Builds the nodes of the battle effects and leaves their placing to the caller. Frame effects
 * pass through frameAnimation, which gives the sprite a looping or a self-removing action.
 * Skeletal effects pass through bone, which may yield nullptr; the cut-ins then still return a
 * node and still report their end. Random looks and sizes draw from the generators held by the
 * module instance, and two guarded loaders fetch sheets ahead. Small buff flags are kept in the
 * pools of BattleScene, where a later call finds the flag an earlier call stored.
 */
#include "app/battle/EffectSystem.h"

#include <algorithm>
#include <random>

#include "app/battle/BattleSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/tables/ShipTables.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/BattleScene.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/ClippingNode.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

// With colours from 0 to 1 this gives beneath times (1 + source): black changes nothing and white
// doubles what is there.
const BlendFunc EffectSystem::BLENDFUNC_OVER{BlendFactor::DstColor, BlendFactor::One};
// Gives twice source times beneath: a source of 0.5 changes nothing, a darker one darkens and a
// brighter one brightens.
const BlendFunc EffectSystem::BLENDFUNC_ADD{BlendFactor::DstColor, BlendFactor::SrcColor};
// Gives beneath times (source + alpha beneath), which equals the first blend where that alpha is
// 1.
const BlendFunc EffectSystem::BLENDFUNC_ADD2{BlendFactor::DstColor, BlendFactor::DstAlpha};

namespace {

using battleview::effectPath;
std::string skillPath() { return Config::instance().RES_BATTLE_SKILL_PATH; }
std::string format() { return Config::instance().RES_FORMAT; }
using battleview::unit;

// A kind drawn from 1..n when none is given.
int kindOr(std::optional<int> kind, int n) { return kind ? *kind : EffectSystem::rand(1, n); }

// A skeletal animation of one name (image, sheet, skeleton) in a folder,
// playing "normal" at speed k; nullptr when it cannot be built or played.
std::shared_ptr<Armature> bone(const std::string& folder, const std::string& name, const std::string& armature,
                               float k, bool keep, std::function<void()> onEnd) {
    const std::string base = folder + name;
    auto a = GlobalSystem::addAnimationByBone(base + ".png", base + ".plist", base + ".xml", armature, keep, onEnd);
    if (!a) return nullptr;
    a->getAnimation().setSpeedScale(k);
    // An armature without a playable "normal" counts as not built, so callers have a single
    // failure case to handle.
    if (!a->getAnimation().play("normal")) return nullptr;
    return a;
}

// Runs fn on the next scheduler tick (a callback that must not run inside
// the caller's own call).
void soon(std::function<void()> fn) {
    BattleSystem::instance().delay(0, std::move(fn));
}

}  // namespace

EffectSystem::EffectSystem() {
    // Held by pointer because copying a std::function copies its captures: copies of random then
    // advance one sequence instead of repeating the same draws.
    auto gen = std::make_shared<std::mt19937>(std::random_device{}());
    // uniform_int_distribution requires lo <= hi, so an empty or reversed range returns lo without
    // a draw.
    random = [gen](int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi)(*gen); };
    random01 = [gen] { return std::uniform_real_distribution<double>(0, 1)(*gen); };
}

// With random unset the low bound comes back, so kindOr then settles on look 1.
int EffectSystem::rand(int lo, int hi) {
    if (instance().random) return instance().random(lo, hi);
    return lo;
}

double EffectSystem::rand01() {
    if (instance().random01) return instance().random01();
    return 0;
}

void EffectSystem::initBattleEff() {
    if (instance().loaded_) return;
    static const char* const kSheets[] = {"battle_fire1", "battle_fire2", "battle_fire3", "battle_hit1", "battle_hit2",
                                          "battle_hit3", "battle_torpedo_explosion", "battle_water_spray1",
                                          "battle_water_spray2", "battle_burn1", "battle_burn2", "battle_burn3",
                                          "battle_target_select", "hangmu-youfeiji", "hangmu-zuofeiji",
                                          "hangmu-zuotoudan", "VS"};
    for (const char* s : kSheets) FileManager::loadAtlas(effectPath() + s + ".plist", effectPath() + s + format());
    instance().loaded_ = true;
}

void EffectSystem::initSkillEffect() {
    if (instance().skillSheets_) return;
    // The list is engaged before the loop, so a run that loads nothing also counts as done and
    // later calls return at once.
    auto& list = instance().skillSheets_.emplace();
    for (int id : BattleSystem::instance().getSkillList()) {
        auto row = SkillDataLib::getSkillDataById(id);
        // An unknown skill, or one without an action name, has no sheet to load.
        if (!row || row->action.empty()) continue;
        const std::string base = skillPath() + row->action;
        FileManager::loadAtlas(base + ".plist", base + format());
        list.push_back(base);
    }
}

std::shared_ptr<Sprite> EffectSystem::frameAnimation(const std::string& sheet, const std::string& prefix, int frames,
                                                     float time, bool once) {
    auto anim = GlobalSystem::addAnimationByPics(effectPath() + sheet + ".plist", effectPath() + sheet + ".png", 1,
                                                 prefix, 1, frames, time);
    if (!anim) {
        // Without frames the effect is an empty sprite that still ends on time.
        auto s = Sprite::create(Size{});
        // The delay stands in for the playing time, so the sprite vanishes when the real effect
        // would have. A looping effect has no end to time and simply stays.
        if (once) s->runAction(Sequence::create({DelayTime::create(time), RemoveSelf::create()}));
        return s;
    }
    auto animate = Animate::create(anim->animation);
    if (once) anim->sprite->runAction(Sequence::create({animate, RemoveSelf::create()}));
    else anim->sprite->runAction(RepeatForever::create(animate));
    return anim->sprite;
}

std::shared_ptr<Sprite> EffectSystem::getShipFireEff(std::optional<int> fireType) {
    const float u = static_cast<float>(unit());
    // Without a type the draw is 1 to 3. Any value other than 2 or 3 falls to the first look, so
    // an unexpected type still gives a flash.
    switch (kindOr(fireType, 3)) {
        case 2: return frameAnimation("battle_fire2", "battle_fire2_", 12, 0.9f * u, true);
        case 3: return frameAnimation("battle_fire3", "battle_fire3_", 22, 1.2f * u, true);
        default: return frameAnimation("battle_fire1", "battle_fire1_", 10, 0.7f * u, true);
    }
}

std::shared_ptr<Sprite> EffectSystem::getShipHitEff(std::optional<int> hitType) {
    const float u = static_cast<float>(unit());
    if (kindOr(hitType, 2) == 2) return frameAnimation("battle_hit2", "battle_hit2_", 31, u, true);
    return frameAnimation("battle_hit1", "battle_hit1_", 27, u, true);
}

std::shared_ptr<Sprite> EffectSystem::getShipCriEff() {
    return frameAnimation("battle_hit3", "battle_hit3_", 31, static_cast<float>(unit()), true);
}

std::shared_ptr<Sprite> EffectSystem::getTorpedoHit() {
    auto s = frameAnimation("battle_torpedo_explosion", "battle_torpedo_explosion_", 30, static_cast<float>(unit()), true);
    // A draw of 0.5 gives a scale of 0.9; the size varies between 0.8 and 1.
    s->setScale(static_cast<float>(0.8 + 0.2 * rand01()));
    return s;
}

std::shared_ptr<Sprite> EffectSystem::getMarkedHit() {
    auto s = frameAnimation("marked_explo", "ddzj_", 23, static_cast<float>(unit()), true);
    s->setScale(static_cast<float>(0.8 + 0.2 * rand01()));
    return s;
}

std::shared_ptr<Sprite> EffectSystem::getMissEff(std::optional<int> missType) {
    const float u = static_cast<float>(unit());
    if (kindOr(missType, 2) == 2) return frameAnimation("battle_water_spray2", "battle_water_spray2_", 30, u, true);
    return frameAnimation("battle_water_spray1", "battle_water_spray1_", 44, u, true);
}

std::shared_ptr<Sprite> EffectSystem::getHurtEff(std::optional<int> hurtType) {
    const int n = kindOr(hurtType, 2);
    // The number goes straight into the sheet name, so there is no default look as in the hit and
    // miss effects. The draw covers 1 and 2; sheet 3 is reached only by passing hurtType.
    const std::string sheet = "battle_burn" + std::to_string(n);
    return frameAnimation(sheet, sheet + "_", 20, static_cast<float>(unit()), false);
}

std::shared_ptr<Sprite> EffectSystem::getTargetSelect() {
    return frameAnimation("battle_target_select", "battle_target_select_", 9, 0.5f * static_cast<float>(unit()), false);
}

std::shared_ptr<Sprite> EffectSystem::getAirplaneHitEff(bool isMine) {
    const std::string sheet = isMine ? "pbz_y" : "pbz_z";
    return frameAnimation(sheet, sheet + "_", 36, static_cast<float>(unit()), true);
}

std::shared_ptr<Node> EffectSystem::getSpeedTitleBack() {
    auto node = Node::create();
    // If the banner cannot be built the empty node is still returned, so the caller need not test
    // for null.
    if (auto a = bone(effectPath(), "VS", "xinvs1", 0.85f, true, nullptr)) {
        a->setPosition(-123, 0);
        node->addChild(a);
    }
    return node;
}

std::shared_ptr<Node> EffectSystem::skillPlay(const SkillDataLib& skill, bool isLeft, std::function<void()> callBack) {
    auto node = Node::create();
    // Shared between the copies of the closure below: with a flag of its own, each copy could run
    // the callback once more.
    auto done = std::make_shared<bool>(false);
    auto once = [done, callBack] {
        if (*done) return;
        *done = true;
        if (callBack) callBack();
    };
    // The speed falls as the unit grows: a unit of 2 plays at 0.4, half the speed of a unit of 1.
    auto a = bone(skillPath(), skill.action, skill.action, static_cast<float>(0.8 / unit()), false, once);
    if (!a) {
        platform::logWarning("EffectSystem.skillPlay: no animation " + skill.action + "; the attack goes on");
        // Deferred to the next tick so that the caller holds the returned node before its callback
        // runs.
        soon(once);
        return node;
    }
    a->setScale(0.8f);
    // The negative x scale mirrors the one animation for the right side; the left side uses it as
    // drawn.
    if (!isLeft) a->setScaleX(-0.8f);
    node->addChild(a);
    return node;
}

std::shared_ptr<Node> EffectSystem::planeSkillPlay(const SkillDataLib& skill, bool isLeft, std::function<void()> callback) {
    auto container = Node::create();
    auto done = std::make_shared<bool>(false);
    // Weak because the closure is handed to the armature inside this container: a strong pointer
    // would make the container keep itself alive.
    std::weak_ptr<Node> weak = container;
    auto once = [done, callback, weak] {
        if (*done) return;
        *done = true;
        // The cut-in leaves the scene before the callback runs. If the container is already gone,
        // the callback still runs.
        if (auto c = weak.lock()) c->removeFromParent();
        if (callback) callback();
    };
    // The slanted window: the engine clips to rectangles, so the window is
    // the bounding box of its four corners.
    const Vec2 c{570, 320};
    // Offsets from c. On the left x runs from 570 - 508 = 62 to 570 + 26 = 596 and y from 129 to
    // 487, so the clip is 534 wide and 358 high.
    const std::vector<Vec2> corners = isLeft ? std::vector<Vec2>{{-508, 167}, {26, 86}, {-6, -183}, {-470, -191}}
                                             : std::vector<Vec2>{{-6, -116}, {-1, 184}, {499, 229}, {489, -143}};
    // The bounds start inverted, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : corners) {
        x0 = std::min(x0, c.x + p.x), y0 = std::min(y0, c.y + p.y);
        x1 = std::max(x1, c.x + p.x), y1 = std::max(y1, c.y + p.y);
    }
    auto clip = ClippingNode::create(Rect{x0, y0, x1 - x0, y1 - y0});
    // Each side has its own animation files, so only the border below is flipped, not the
    // armature.
    const std::string name = skill.action + (isLeft ? "-L" : "-R");
    auto a = bone(skillPath(), name, name, static_cast<float>(0.8 / unit()), false, once);
    if (a) {
        a->setAnchorPoint({0, 0});
        a->setPosition(isLeft ? Vec2{-353, -80} : Vec2{-321, -283});
        clip->addChild(a);
    }
    container->addChild(clip);
    auto frame = FileManager::loadImg("#plane_effect_border_pic.png").first;
    frame->setAnchorPoint({0, 0});
    frame->setPosition(isLeft ? Vec2{11, 90} : Vec2{497, 165});
    if (!isLeft) frame->setFlippedX(true);
    container->addChild(frame);
    // Undoes the offset of c: the point (570, 320) inside the container lands on the parent's
    // origin, and the left window spans x from -508 to 26 there.
    container->setPosition(-570, -320);
    // The container is returned with its border even without the armature; the deferred closure
    // removes it and lets the attack continue.
    if (!a) {
        platform::logWarning("EffectSystem.planeSkillPlay: no animation " + name + "; the attack goes on");
        soon(once);
    }
    return container;
}

std::shared_ptr<Node> EffectSystem::addBuffEffect(int id, Node& node, const std::string& shipId, int count) {
    const float u = static_cast<float>(unit());
    // Counts the flags the ship already has, which gives the new small flag its slot. This must
    // come before the pool is written below, or the new flag would count itself.
    int k = 0;
    for (int kind : {1, 2}) {
        if (const auto* pool = BattleScene::getBuffFlagPool(kind); pool && pool->count(shipId)) ++k;
    }
    auto big = FileManager::loadImg("#buffFlag_" + std::to_string(id) + ".png").first;
    // The big flag holds for one unit, then rises and fades for another, so it is gone after two.
    big->runAction(Sequence::create({DelayTime::create(u),
                                     Spawn::create({MoveBy::create(u, {0, 30}), FadeOut::create(u)}),
                                     RemoveSelf::create()}));
    if (count == 1) {
        auto small = FileManager::loadImg("#buffFlagS_" + std::to_string(id) + ".png").first;
        // The first flag sits at x = 0 * 25 - 40 = -40, a second beside it at -15.
        small->setPosition(static_cast<float>(k) * 25 - 40, 23);
        // Starts blank: a number appears only once a later call passes a count above 1.
        auto label = Label::create(" ", Config::instance().RES_FONT_UI_PATH, 16);
        label->setPosition(13, 13);
        // The tag is how the branch for higher counts finds the label again; both places must use
        // the same number.
        label->setTag(999);
        small->addChild(label);
        small->setVisible(false);
        // Two units is the whole life of the big flag, so the small one appears as the big one
        // goes.
        small->runAction(Sequence::create({DelayTime::create(2 * u), Show::create()}));
        node.addChild(small, 998, id);
        if (auto* pool = BattleScene::getBuffFlagPool(id)) (*pool)[shipId] = small;
    } else if (count > 1) {
        // Only rewrites the label of a flag stored earlier. Without a pool or an entry for the
        // ship the count is dropped, and the big flag still shows.
        if (auto* pool = BattleScene::getBuffFlagPool(id)) {
            if (auto it = pool->find(shipId); it != pool->end() && it->second)
                if (auto* l = dynamic_cast<Label*>(it->second->getChildByTag(999))) l->setString(std::to_string(count));
        }
    }
    return big;
}

}  // namespace kh
