// One action of the report: the hold while a bench ship comes in, the
// captain skills before and after, the selection marker, the skill display
// (cut-in, name banner or floating name), the projectiles of every target,
// and the completion check that asks for the next action.

#include "app/battle/BattleSystem.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/tables/ShipTables.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/view/SkillBullet.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/battle/BattleScene.h"
#include "app/base/SceneKit.h"
#include "app/battle/BattleUI.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

// The lowest quality whose skill gets the full cut-in; ships below it show a floating name.
constexpr int QUALITY_B = 3;
using battleview::SHIP_TYPE_CANNON;
using battleview::unit;
// A missing team owns no planes.
bool isPlane(const BattleTeamPtr& t, const std::string& id) { return t && t->isMinePlane(id); }

}  // namespace

// Runs an action through a row of gates before showing it. A gate that holds the action returns,
// and the same action comes back later through BATTLE_ACTION_START. Each gate's condition is
// switched off before that, so the next pass gets one step further: bench entry, then captain
// skills, then chat, then the display.
void BattleScene::onActionStart(const BattleActionPtr& action) {
    if (cleared_ || !action) return;
    auto& bs = BattleSystem::instance();
    // A. 1-2: the end, and the hold of a bench entry.
    if (bs.isStop) return;
    if (bs.isDelay) {
        // This hold is a fixed 2.5 seconds and doesn't follow the play speed. isDelay has to be
        // cleared before the event goes out, or the action would be held again. In a virtual
        // battle the chat mark set here makes the next pass stop for the chat.
        after(2.5, [action] {
            BattleSystem::instance().isDelay = false;
            if (BattleSystem::instance().getBattleType() == BattleSystem::BATTLE_TYPE_VIRTUAL)
                BattleSceneState::instance().isShowVirtualChat = true;
            dispatchGameEvent(EventDefines::BATTLE_ACTION_START{action});
        });
        return;
    }
    // 3. Captain skills before the action.
    const bool before = CaptainSkillSystem::instance().before_action;
    if (action->before_action_size() > 0 && before) {
        // The value 1 tells onCaptainSkill to read the before_action list. When that has been
        // shown it clears the before_action flag and sends this action again.
        bs.isCaptainDelay = 1;
        dispatchGameEvent(EventDefines::BATTLE_CAPTAIN_SKILL{action});
        return;
    }
    // 4. The virtual battle's chat.
    if (BattleSceneState::instance().isShowVirtualChat) {
        // Cleared before the beat starts, so that the action goes past this gate when go sends it
        // back.
        BattleSceneState::instance().isShowVirtualChat = false;
        const std::function<void()> go = [action] { dispatchGameEvent(EventDefines::BATTLE_ACTION_START{action}); };
        battleview::storyBeat({.beat = ports::FightStoryBeat::ScriptedActionHeld, .goOn = go}, go);
        return;
    }
    // 5. Icons and markers off.
    for (auto& [id, t] : titlePool) t->setNameVisible(false);
    for (auto& [id, v] : units) v->showSelect(false);
    // 6. The skill.
    auto skill = SkillDataLib::getSkillDataById(action->skillid());
    // Without a skill no projectile would be launched and completionCheck would stay idle, so the
    // action is ended here to keep the replay moving.
    if (!skill) {
        platform::logError("##########Error:BattleSkill is not found, id:" + std::to_string(action->skillid()));
        endActionNow("unknown skill");
        return;
    }
    // 7. The actor's marker.
    auto actorIt = units.find(action->actionshipid());
    if (auto t = titlePool.find(action->actionshipid()); t != titlePool.end()) t->second->setNameVisible(true);
    if (actorIt != units.end()) {
        // One marker serves the whole field, so the last actor's goes before the new one is added.
        if (currentSelectShip) currentSelectShip->removeFromParent();
        currentSelectShip = EffectSystem::getTargetSelect();
        currentSelectShip->setPosition(actorIt->second->container->getPosition());
        currentSelectShip->setScale(0.3f);
        // The marker grows from 0.3 to full size in half a second, overshooting a little before it
        // settles.
        currentSelectShip->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1)));
        addToLayer(currentSelectShip, LAYER_TYPE_BATTLEEFFBOTTOM, 1000);
    }
    // 8. The display, on the next tick.
    after(0, [this, action, skill] { display(action, skill); });
}

// Chooses how the skill is shown. A plane gets the banner and its own cut-in; a skill with an
// action gets a cut-in or a floating name, depending on the ship; the rest attack straight away.
// With a cut-in the attack is handed on as a callback and not started here.
void BattleScene::display(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill) {
    auto& st = BattleSceneState::instance();
    if (skill->attackTimes > 1 && !st.isConsecutiveSkill) st.isConsecutiveSkill = true;
    // Read before the counter moves, so a skill of several attacks gets its display on the first
    // one. With attackTimes 3 the counter is 0, 1 and 2 on entry, and just the first is allowed;
    // the third raises it to 3, which resets it. The plane branch doesn't look at this.
    const bool allowed = st.playCount == 0;
    const std::string& actor = action->actionshipid();
    const bool plane = isPlane(mineTeamOptData, actor) || isPlane(enemyTeamOptData, actor);
    auto actorIt = units.find(actor);
    if (plane) {
        // The marker belongs under a ship, so a plane's action takes it away.
        if (currentSelectShip) currentSelectShip->removeFromParent();
        currentSelectShip.reset();
        const bool left = isPlane(mineTeamOptData, actor);
        skillBanner(*skill, left);
        cutIn(EffectSystem::planeSkillPlay(*skill, left, attackAfter(action, skill, true)), *skill);
    } else if (!skill->action.empty() && allowed) {
        const auto& ship = actorIt != units.end() ? actorIt->second->optData : nullptr;
        // An actor that isn't on the field, or has no base data, counts as quality 0 and takes the
        // simple path.
        const int quality = ship && ship->baseData ? ship->baseData->quality : 0;
        const int type = ship && ship->baseData ? ship->baseData->shipType : 0;
        if (quality < QUALITY_B || type == SHIP_TYPE_CANNON) {
            if (actorIt != units.end()) floatingName(*skill, actorIt->second);
            actionAttack(action, skill, false);
        } else {
            const bool left = actorIt != units.end() && actorIt->second->isMine();
            skillBanner(*skill, left);
            const float u = static_cast<float>(unit());
            for (const auto& s : skill->skillShake) {
                // The entries are hundredths of a unit: "150" shakes the scene 1.5 units after the
                // cut-in starts.
                const double at = std::atof(s.c_str()) / 100.0;
                if (s.empty()) continue;
                after(at * u, [] {
                    SceneSystem::instance().sceneShake(SceneSystem::SHAKE_NORMAL);
                });
            }
            cutIn(EffectSystem::skillPlay(*skill, left, attackAfter(action, skill, false)), *skill);
        }
    } else {
        actionAttack(action, skill, false);
    }
    if (st.isConsecutiveSkill) {
        ++st.playCount;
        // The comparison uses the attackTimes of the skill now playing.
        if (st.playCount >= skill->attackTimes) {
            st.playCount = 0;
            st.isConsecutiveSkill = false;
        }
    }
}

// The callback travels with a node in the HUD, outside this scene's layers, so it may fire after
// the scene has gone. It therefore holds the scene weakly and does nothing once the scene is
// cleared.
std::function<void()> BattleScene::attackAfter(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill,
                                              bool plane) {
    std::weak_ptr<BattleScene> weak = shared_from_this();
    return [weak, action, skill, plane] {
        if (auto s = weak.lock(); s && !s->cleared_) {
            s->dropSkillBanner();
            s->actionAttack(action, skill, plane);
        }
    };
}

void BattleScene::cutIn(const std::shared_ptr<Node>& node, const SkillDataLib& skill) {
    AudioManager::playSound(skill.sound + ".mp3");
    // The cut-in goes in at 40 and the banner at 41, so the name stays on top although it is added
    // first.
    if (auto root = hudRoot()) root->addChild(node, 40);
}

// Slides the skill's name in over the HUD and dims the field behind it. The name removes itself at
// the end of its sequence, but the dimming stays until dropSkillBanner, onSkillBackRemove or the
// next banner takes it away.
void BattleScene::skillBanner(const SkillDataLib& skill, bool left) {
    std::vector<std::string> glyphs;
    std::string rest = skill.skillNameRes;
    // Each turn cuts off the piece before the next bar and drops empty ones: "a||b" gives a and b.
    // The last piece has no bar after it and is added below the loop.
    for (std::size_t p; (p = rest.find('|')) != std::string::npos; rest = rest.substr(p + 1))
        if (p > 0) glyphs.push_back(rest.substr(0, p));
    if (!rest.empty()) glyphs.push_back(rest);
    const auto [le, re] = GlobalSystem::getLeftAndRight();
    auto banner = GlobalSystem::getSkillNameSprite(glyphs);
    banner->setCascadeOpacityEnabled(true);
    // The name enters from the far edge: for the left side it starts at the right edge and slides
    // to x = 200, for the right side the other way round to -200.
    banner->setPosition(left ? re : le, -150);
    banner->setOpacity(0);
    AudioManager::playSound(SOUND_BATTLE_WENZI);
    banner->runAction(Sequence::create({Spawn::create({FadeIn::create(0.2f), MoveTo::create(0.2f, {left ? 200.0f : -200.0f, -150})}),
                                        DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create()}));
    banner->setName("skillBanner");
    if (auto root = hudRoot()) root->addChild(banner, 41);
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    // skillBack can hold one node, so an older one has to leave the layer before the pointer is
    // overwritten.
    if (skillBack) skillBack->removeFromParent();
    skillBack = FileManager::loadImg(scenekit::uiPath() + "ui_common/Translucent-reproduction.png", std::nullopt,
                                     std::nullopt, true).first;
    skillBack->setScale((re - le) / 10, (top - bottom) / 10);
    skillBack->setColor({0, 0, 0});
    skillBack->setOpacity(0);
    skillBack->runAction(FadeTo::create(0.5f, 120));
    addToLayer(skillBack, LAYER_TYPE_BASEEFFTOP);
}

// Takes away just the dimming, at once and without a fade; the name finishes its own sequence.
void BattleScene::dropSkillBanner() {
    if (skillBack) skillBack->removeFromParent();
    skillBack.reset();
}

void BattleScene::floatingName(const SkillDataLib& skill, const std::shared_ptr<ViewUnit>& actor) {
    AudioManager::playSound(SOUND_BATTLE_WENZI);
    auto l = scenekit::label(skill.name, 24, {255, 255, 0}, {200, 100});
    l->setPosition(actor->point);
    // Rises by 10 over half a unit and then removes itself, so nobody has to keep a pointer to it.
    l->runAction(Sequence::create({MoveBy::create(0.5f * static_cast<float>(unit()), {0, 10}), RemoveSelf::create()}));
    addToLayer(l, LAYER_TYPE_BATTLEEFFTOP);
}

void BattleScene::onSkillBackRemove() {
    if (!skillBack) return;
    skillBack->runAction(Sequence::create({FadeOut::create(0.3f * static_cast<float>(unit())), RemoveSelf::create()}));
    // The pointer is dropped while the node still fades; the layer holds it until RemoveSelf. A
    // banner that starts meanwhile can set its own back-drop without cutting this fade short.
    skillBack.reset();
}

// Makes one record for each target and schedules its projectiles. Targets without a view or title
// are skipped, and if none is left the action ends through endActionNow.
void BattleScene::actionAttack(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill, bool plane) {
    if (cleared_) return;
    // An empty list is just logged here; the loop then launches nothing and the check at the end
    // deals with it.
    if (action->targetlist_size() == 0) platform::logError("##########Error:BattleTarget is nil !!!!!");
    auto actorIt = units.find(action->actionshipid());
    auto actor = actorIt != units.end() ? actorIt->second : nullptr;
    const int atkType = skill->atkType;
    // Only gunfire from a ship with a view makes the actor recoil.
    if (atkType == ATK_TYPE_FIRE && actor && !plane) actor->moveBack();
    const double u = unit();
    int launched = 0;
    for (int i = 1; i <= action->targetlist_size(); ++i) {
        const auto& target = action->targetlist(i - 1);
        auto tv = units.find(target.id());
        if (tv == units.end()) platform::logError("##########Error:BattleTargetId is not Found, id:" + target.id());
        auto title = titlePool.find(target.id());
        if (title != titlePool.end()) title->second->setNameVisible(true);
        // The record holds copies of the report's units and shared pointers to the views, so it
        // stays valid while its projectiles fly.
        auto record = std::make_shared<BattleUnitActionOptData>();
        record->actionViewUnit = actor;
        record->battleUnit = action->actionshipdata();
        record->skill = skill;
        record->targetViewUnit = tv != units.end() ? tv->second : nullptr;
        record->targetBattleUnit = target;
        record->actionshipid = action->actionshipid();
        // Targets are staggered by a tenth of a unit: the third starts after 0.2 units.
        double delay = 0.1 * (i - 1) * u;
        if (atkType == ATK_TYPE_EXPL) {
            // From the fifth target on the stagger starts over: targets 1 and 5 both wait 0.3
            // units, targets 4 and 8 both 0.6. This test comes first, so a plane with this attack
            // type is staggered too.
            const int k = i <= 4 ? i : i - 4;
            delay = (0.3 + 0.1 * (k - 1)) * u;
        } else if (atkType == ATK_TYPE_AIRP || plane) {
            delay = 0;
        }
        // The target's own title may already be showing by now; a projectile needs both the title
        // and the view.
        if (title == titlePool.end() || !record->targetViewUnit) continue;
        ++launched;
        after(delay, [this, record, atkType, skill] { addBullet(record, atkType, skill->bulletCount, *skill); });
    }
    // Nothing to launch: the completion check would never fire, so the
    // action ends here and the replay goes on.
    if (launched == 0) endActionNow("no target on the field");
}

// Launches count projectiles at one target. Start, spread and side are worked out now, while the
// projectile itself is made when its turn comes.
void BattleScene::addBullet(const BattleUnitActionPtr& record, int atkType, int count, const SkillDataLib& skill) {
    // At least one projectile must fly, because launching is what arms completionCheck; with none
    // the action would never finish.
    if (count <= 0) count = 1;
    const auto& t = record->targetBattleUnit;
    // For an air attack the side comes from the team that owns the plane, and otherwise from the
    // actor's view. Without a view the projectile counts as coming from the right.
    const bool left = atkType == ATK_TYPE_AIRP ? isPlane(mineTeamOptData, record->actionshipid)
                                               : (record->actionViewUnit && record->actionViewUnit->isMine());
    // The sound plays once for each target, however many projectiles follow.
    switch (atkType) {
        case ATK_TYPE_FIRE: AudioManager::playSound(SOUND_BATTLE_NORMAL_HUOPAO); break;
        case ATK_TYPE_EXPL: AudioManager::playSound(SOUND_BATTLE_FJQF); break;
        case ATK_TYPE_TORP:
        case ATK_TYPE_MSSL: AudioManager::playSound(SOUND_BATTLE_NORMAL_YULEI); break;
        case ATK_TYPE_AIRP: AudioManager::playSound(SOUND_BATTLE_FJQF); break;
        default: break;
    }
    const Vec2 slot = record->targetViewUnit ? record->targetViewUnit->point : Vec2{};
    for (int j = 1; j <= count; ++j) {
        float dx = 0, dy = 0;
        if (!t.hit()) {
            // A miss lands 40 to 50 to the side and 20 to 30 up or down, with opposite signs, so
            // it falls clearly beside the ship: (45, -25) or (-45, 25), for example.
            if (battleview::random(0, 100) > 50) dx = static_cast<float>(battleview::random(40, 50)), dy = -static_cast<float>(battleview::random(20, 30));
            else dx = -static_cast<float>(battleview::random(40, 50)), dy = static_cast<float>(battleview::random(20, 30));
        } else {
            const int spread = atkType == ATK_TYPE_FIRE ? 40 : 30;
            dx = static_cast<float>(battleview::random(-spread, spread));
            dy = static_cast<float>(battleview::random(-20, 20));
        }
        // An air attack, or an actor without a view, starts at the point where it lands.
        Vec2 start = slot + Vec2{dx, dy};
        if (atkType != ATK_TYPE_AIRP && record->actionViewUnit && record->actionViewUnit->container) {
            const auto& av = *record->actionViewUnit;
            start = av.container->getPosition() + Vec2{static_cast<float>(battleview::random(-5, 5)), static_cast<float>(battleview::random(-5, 5))};
            // Moves the start from the ship's centre by an amount that depends on the side; the
            // coastal gun has an offset of its own.
            if (av.isCannon()) start += Vec2{-15, 40};
            else start += left ? Vec2{50, 25} : Vec2{-10, -10};
        }
        Vec2 end = slot + Vec2{dx, dy};
        // These gaps are plain seconds, not units: the third projectile waits 0.4 seconds for
        // explosions and 0.1 for the other types.
        const float wait = static_cast<float>(j - 1) * (atkType == ATK_TYPE_EXPL ? 0.2f : 0.05f);
        const int plantUp = skill.plantUp;
        // The lambda is mutable because it may still change its copies of start and end. plantUp
        // is copied out so that a delayed launch doesn't depend on the skill reference passed to
        // this call.
        auto launch = [this, record, atkType, start, end, j, left, plantUp, slot]() mutable {
            if (cleared_) return;
            // The first projectile of a hit flies to the exact slot; the others keep their spread.
            if (record->targetBattleUnit.hit() && j == 1) end = slot;
            const long long dmg = record->targetBattleUnit.damage();
            std::shared_ptr<SkillBullet> b;
            int layerType = LAYER_TYPE_BATTLEEFFTOP;
            switch (atkType) {
                case ATK_TYPE_EXPL:
                    // Read again at launch, so the explosion starts where the ship is now and not
                    // where it stood when the wait began. This also drops the offset worked out
                    // above.
                    if (record->actionViewUnit && record->actionViewUnit->container)
                        start = record->actionViewUnit->container->getPosition();
                    b = std::make_shared<SkillBullet>(SkillBullet::Kind::Explosion, record, start, end, dmg, j, plantUp == 1);
                    break;
                case ATK_TYPE_TORP:
                    b = std::make_shared<SkillBullet>(SkillBullet::Kind::Torpedo, record, start, end, dmg, j);
                    layerType = LAYER_TYPE_BATTLEEFFBOTTOM;
                    break;
                case ATK_TYPE_MSSL: b = std::make_shared<SkillBullet>(SkillBullet::Kind::Missile, record, start, end, dmg, j); break;
                case ATK_TYPE_AIRP:
                    b = std::make_shared<SkillBullet>(SkillBullet::Kind::PlaneExplosion, record, start, end, dmg, j, false, left);
                    break;
                // Gunfire and any type not listed above end up here.
                default: {
                    b = std::make_shared<SkillBullet>(SkillBullet::Kind::Fire, record, start, end, dmg, j);
                    auto flash = EffectSystem::getShipFireEff();
                    flash->setPosition(start);
                    if (!left) {
                        flash->setFlippedX(true);
                        flash->setRotation(-30);
                    }
                    addToLayer(flash, LAYER_TYPE_BATTLEEFFTOP);
                    break;
                }
            }
            // The key pairs the target with the projectile's number, so three shots at one ship
            // are three entries. completionCheck waits for all entries to go.
            bulletPool[{record->targetBattleUnit.id(), j}] = b;
            addToLayer(b->container, layerType);
            // Until this is set, an empty pool means that nothing has started, not that all has
            // landed.
            startAtk = true;
        };
        // The first projectile goes out within this call, so the pool is filled before the next
        // completion check.
        if (wait <= 0) launch();
        else after(wait, launch);
    }
}

// Called by update in each frame with the number of projectiles still flying. Once the pool is
// empty it first lets the captain skills that follow the action play, then waits one unit and asks
// for the next action.
void BattleScene::completionCheck(std::size_t inFlight) {
    if (!startAtk || inFlight != 0) return;
    auto& bs = BattleSystem::instance();
    const auto current = bs.GetcurrentAction();
    const bool afterFlag = CaptainSkillSystem::instance().after_action;
    if (current && current->after_action_size() > 0 && afterFlag) {
        // startAtk stays set here, so this check runs again in each frame until onCaptainSkill
        // clears the after_action flag. The value 2 makes sure the event is sent once and tells
        // onCaptainSkill which list to read.
        if (bs.isCaptainDelay != 2) {
            bs.isCaptainDelay = 2;
            after(unit(), [current] { dispatchGameEvent(EventDefines::BATTLE_CAPTAIN_SKILL{current}); });
        }
        return;
    }
    // Disarmed before the timer starts, or each following frame would start the wait afresh.
    startAtk = false;
    auto* e = Engine::currentOrNull();
    if (!e) return;
    if (actionEndTimer_) e->scheduler().unschedule(actionEndTimer_);
    std::weak_ptr<BattleScene> weak = shared_from_this();
    // This wait has a handle of its own instead of going through after, so that nextAction can
    // cancel it.
    actionEndTimer_ = e->scheduler().scheduleOnce(
        [weak](float) {
            if (auto s = weak.lock(); s && !s->cleared_) {
                s->actionEndTimer_ = 0;
                s->nextAction();
            }
        },
        static_cast<float>(unit()));
}

// Ends an action that launched nothing. It waits one unit, like a normal end, so that a run of
// such actions doesn't rush past.
void BattleScene::endActionNow(const std::string& why) {
    ++endedEmpty;
    platform::logWarning("BattleScene: the action shows nothing (" + why + "); the next one follows");
    std::weak_ptr<BattleScene> weak = shared_from_this();
    after(unit(), [weak] {
        if (auto s = weak.lock()) s->nextAction();
    });
}

// Shows the captain skills of one list on the ships' titles, then lets the action go on. The ships
// play side by side, and the wait at the end is as long as the busiest of them needs.
void BattleScene::onCaptainSkill(const BattleActionPtr& action) {
    if (cleared_ || !action) return;
    auto& bs = BattleSystem::instance();
    const bool before = bs.isCaptainDelay == 1;
    const auto& list = before ? action->before_action() : action->after_action();
    int wait = 1;
    const double u = unit();
    for (const auto& entry : list) {
        auto it = titlePool.find(entry.ship_id());
        if (it == titlePool.end()) continue;
        auto title = it->second;
        if (entry.captain_id() != 0) {
            title->showCaptain(entry.captain_id());
            if (CaptainSkillSystem::getForcedSkillNameByCaptainId(entry.captain_id()))
                title->showCaptainSkillForced(entry.captain_id());
        }
        std::vector<std::pair<int, double>> shown;
        // Gains are listed before losses and zeros are dropped: 5, -3, 0, 2 is shown as 5, 2, -3.
        for (const auto& b : entry.buff_list())
            if (b.buffvalue() > 0) shown.emplace_back(b.buffid(), b.buffvalue());
        for (const auto& b : entry.buff_list())
            if (b.buffvalue() < 0) shown.emplace_back(b.buffid(), b.buffvalue());
        // Three values appear at 0, 1 and 2 units and make the wait 4, so the last one stays up
        // for two units. The largest need counts, not the sum over the ships.
        if (!shown.empty()) wait = std::max(wait, static_cast<int>(shown.size()) + 1);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            // Named copies, not a structured binding: clang 14 cannot capture one.
            const int id = shown[k].first;
            const double v = shown[k].second;
            // A delayed value must not keep a title alive after the scene has dropped it.
            std::weak_ptr<ViewUnitTitle> wt = title;
            if (k == 0) title->showCaptainSkillBuff(id, v);
            else after(static_cast<double>(k) * u, [wt, id, v] {
                if (auto t = wt.lock()) t->showCaptainSkillBuff(id, v);
            });
        }
    }
    after(wait * u, [before, action] {
        if (before) {
            // The flag has to be cleared before the event is sent, or onActionStart would play the
            // same skills again.
            CaptainSkillSystem::instance().before_action = false;
            dispatchGameEvent(EventDefines::BATTLE_ACTION_START{action});
        } else {
            // No event is needed here: completionCheck finds the flag cleared in a later frame and
            // moves on.
            CaptainSkillSystem::instance().after_action = false;
        }
    });
}

}  // namespace kh
