// What a landing shows: the hit, critical or miss effect with its sound, the
// damage number, the new hit points, the damage state, and the sinking with
// its wreck or the bench ship that takes the slot; marks and silence flags.

#include <cmath>

#include "app/battle/BattleSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/tables/ShipTables.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/battle/BattleScene.h"
#include "app/base/SceneKit.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

// Turns one reported landing into what the player sees, and keeps the per-ship state that outlasts
// it. onShipHit picks effect and sound, updates mark and silence flags, and, for the landing with
// index 1, shows the damage and calls sink when hit points are gone. sink works on timers: one
// unit later it settles the wreck and calls flagsOnSink, and for a ship with a reserve it then
// sends the exchange event, whose record is what onExchangeBench takes. Views, titles and flag
// pictures are looked up by ship id, so a bench ship joins under its own id. Combat delays scale
// with unit(); the bench banner runs in plain seconds.
constexpr int kMarkSkill = 87;
constexpr int kSilenceSkill = 92;
using battleview::effectPath;
using battleview::unit;

}  // namespace

// Handles one projectile's landing. A salvo can report several landings for one target, told apart
// by h.index, and each hit gets its own effect while the damage, hit points and sinking are shown
// once.
void BattleScene::onShipHit(const BattleShipHit& h) {
    if (cleared_ || !h.record) return;
    const auto& r = *h.record;
    const auto& t = r.targetBattleUnit;
    bulletPool.erase({t.id(), h.index});
    const Vec2 at{h.x, h.y};
    // An attack without a skill is drawn as plain gunfire.
    const int atkType = r.skill ? r.skill->atkType : ATK_TYPE_FIRE;
    if (t.hit()) {
        std::shared_ptr<Node> eff;
        int sound = 0;
        if (t.cri()) {
            // A critical outranks the mark and the attack type. For an air attack the sound stays
            // 0, so the critical effect plays silently.
            eff = EffectSystem::getShipCriEff();
            if (atkType == ATK_TYPE_TORP) sound = SOUND_BATTLE_YULEI_MZ;
            else if (atkType != ATK_TYPE_AIRP) sound = SOUND_BATTLE_MINGZHONG;
        } else if (markedBy(r.actionshipid, t.id())) {
            // The mark is tested before flagsOnHit below records a new one, so the landing that
            // first places a mark still shows the ordinary effect, while a later one from the same
            // ship shows this.
            eff = EffectSystem::getMarkedHit();
        } else {
            switch (atkType) {
                case ATK_TYPE_TORP: eff = EffectSystem::getTorpedoHit(), sound = SOUND_BATTLE_YULEI_MZ; break;
                case ATK_TYPE_MSSL: eff = EffectSystem::getTorpedoHit(), sound = SOUND_BATTLE_MINGZHONG; break;
                case ATK_TYPE_AIRP:
                    eff = EffectSystem::getAirplaneHitEff(mineTeamOptData && mineTeamOptData->isMinePlane(r.actionshipid));
                    sound = SOUND_PLANE_MINGZHONG;
                    break;
                default: eff = EffectSystem::getShipHitEff(), sound = SOUND_BATTLE_MINGZHONG; break;
            }
        }
        eff->setPosition(at);
        addToLayer(eff, LAYER_TYPE_BATTLEEFFTOP);
        if (sound) AudioManager::playSound(sound);
        flagsOnHit(r);
        // The flags above are updated for every landing that hits, but from here on just index 1
        // goes through. Without this test a three-shell salvo would show its damage three times
        // and start three sinkings.
        if (h.index != 1) return;
        const Vec2 viewAt = r.targetViewUnit && r.targetViewUnit->container ? r.targetViewUnit->container->getPosition() : at;
        createDamageNum(t.damage(), viewAt, t.cri());
        dispatchGameEvent(EventDefines::BATTLE_SHIP_HP{t});
        if (r.targetViewUnit) r.targetViewUnit->hurt(t.hp(), t.maxhp());
        // The shared record is passed rather than the reference r, because sink still reads it
        // from timers after this call has returned.
        if (t.hp() <= 0) sink(h.record, at);
        else if (r.targetViewUnit) r.targetViewUnit->hit();
        return;
    }
    auto spray = EffectSystem::getMissEff();
    spray->setPosition(at);
    addToLayer(spray, LAYER_TYPE_BATTLEEFFTOP);
    if (h.index == 1) creatMissFloat(r.targetViewUnit && r.targetViewUnit->container ? r.targetViewUnit->container->getPosition() : at);
}

void BattleScene::onShipHp(const msg::BattleUnit& t) {
    auto it = titlePool.find(t.id());
    if (it == titlePool.end()) return;
    if (t.hp() <= 0) {
        // The title is hidden, not removed, so a later report with hit points above zero can bring
        // it back.
        it->second->container->setVisible(false);
        return;
    }
    it->second->container->setVisible(true);
    it->second->updateHP(t.hp(), t.maxhp());
}

// Builds the number as a centred row of glyph sprites with a minus in front; the sign of the
// damage is dropped, so -125 and 125 look alike.
void BattleScene::createDamageNum(long long damage, Vec2 at, bool cri) {
    const std::string digits = std::to_string(damage < 0 ? -damage : damage);
    auto node = Node::create();
    node->setCascadeOpacityEnabled(true);
    node->setName("damageNumber");
    auto sprite = [cri](int d) { return cri ? GlobalSystem::getNumberCriSprite(d) : GlobalSystem::getNumberSprite(d); };
    auto minus = sprite(-1);
    const float w = minus->getContentSize().width;
    const float n = static_cast<float>(digits.size());
    // The minus glyph's width w is the step for the whole row. For 125, n is 3: the minus sits at
    // -1.5w and the digits at -0.5w, 0.5w and 1.5w, which centres the four glyphs on the node.
    minus->setPosition(-n * w / 2, 0);
    node->addChild(minus);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        auto d = sprite(digits[i] - '0');
        d->setPosition(-n * w / 2 + static_cast<float>(i + 1) * w, 0);
        node->addChild(d);
    }
    node->setPosition(at.x, at.y + 50);
    const float u = static_cast<float>(unit());
    ActionPtr grow = cri ? Sequence::create({ScaleTo::create(0.2f * u, 2), ScaleTo::create(0.2f * u, 0.8f)})
                         : Sequence::create({ScaleTo::create(0.2f * u, 1.5f), ScaleTo::create(0.1f * u, 0.9f)});
    // RemoveSelf ends the node's life, after 1.4 units for a normal hit and 1.5 for a critical,
    // whose growth takes 0.1 longer.
    node->runAction(Sequence::create({grow, DelayTime::create(u), ScaleTo::create(0.1f * u, 0.5f), RemoveSelf::create()}));
    addToLayer(node, LAYER_TYPE_BASEEFFTOP);
}

void BattleScene::creatMissFloat(Vec2 at) {
    AudioManager::playSound(SOUND_BATTLE_MISS);
    auto miss = FileManager::loadImg(effectPath() + "miss.png", at.x, at.y + 25, true).first;
    miss->setName("missText");
    const float u = static_cast<float>(unit());
    miss->runAction(Sequence::create({ScaleTo::create(0.2f * u, 2), ScaleTo::create(0.1f * u, 1), DelayTime::create(u),
                                      ScaleTo::create(0.1f * u, 0.5f), RemoveSelf::create()}));
    addToLayer(miss, LAYER_TYPE_BASEEFFTOP);
}

void BattleScene::sink(const BattleUnitActionPtr& record, Vec2 at) {
    AudioManager::playSound(SOUND_BATTLE_CHENMO);
    const double u = unit();
    // Four bursts follow at 0.3, 0.6, 0.9 and 1.2 units, so the last one comes after the wreck
    // step at 1 unit. Each point is drawn now and captured by value.
    for (int k = 1; k <= 4; ++k) {
        const Vec2 p{at.x + static_cast<float>(battleview::random(-40, 40)), at.y + static_cast<float>(battleview::random(-15, 15))};
        after(0.3 * k * u, [this, p] {
            auto e = EffectSystem::getShipHitEff();
            e->setPosition(p);
            addToLayer(e, LAYER_TYPE_BATTLEEFFTOP);
        });
    }
    SceneSystem::instance().sceneShake(SceneSystem::SHAKE_NORMAL);
    // Capturing the record by shared pointer keeps the target data and its view alive until the
    // timer fires.
    after(u, [this, record, u] {
        const auto& t = record->targetBattleUnit;
        auto view = record->targetViewUnit;
        const auto ship = view ? view->optData : nullptr;
        if (ship && ship->isCaptain && !VirtualBattleShipDataLib::isReplaceVirtualData())
            hideQijianEff(ship->isMine ? mineQijianEffNode : enemyQijianEffNode, ship->isMine);
        const int bench = t.reserveshipindex();
        // Reserve index 0 or 1 means a bench ship takes over: the exchange event goes out one more
        // unit later, two units after the hit. With other values the ship is not replaced, and its
        // cannon state decides the argument to dead().
        if (bench == 0 || bench == 1) {
            if (view) view->dead(true);
            BattleSystem::instance().isDelay = true;
            after(u, [record] { dispatchGameEvent(EventDefines::BATTLE_EXCHANGE_BENCH{record}); });
        } else if (view) {
            view->dead(view->isCannon());
        }
        // Runs for replaced and unreplaced ships alike, since the marks a ship placed end with it
        // in both cases.
        flagsOnSink(t.id());
    });
}

// Puts the bench ship where the sunk one stood. The old view is hidden but stays in units under
// its own id.
void BattleScene::onExchangeBench(const BattleUnitActionPtr& record) {
    if (cleared_ || !record) return;
    const auto& t = record->targetBattleUnit;
    auto vit = units.find(t.id());
    if (vit == units.end()) {
        platform::logError("##########Error:BattleTargetId is not Found, id:" + t.id());
        return;
    }
    auto sunk = vit->second;
    // Entries count from 1: reserve index 0 is entry 9, stored at list[8], and reserve index 1 is
    // entry 10, at list[9].
    const int entry = t.reserveshipindex() == 1 ? 10 : 9;
    if (sunk->container) sunk->container->setVisible(false);
    if (auto tt = titlePool.find(t.id()); tt != titlePool.end()) tt->second->container->setVisible(false);
    const bool left = sunk->isMine();
    hideBenchShadow(entry, left);
    showBenchSprite();
    const auto& list = left ? mineList : enemyList;
    if (static_cast<int>(list.size()) < entry || !list[static_cast<std::size_t>(entry - 1)]) {
        platform::logWarning("BattleScene: no bench entry " + std::to_string(entry) + " for ship " + t.id());
        return;
    }
    const auto& benchShip = list[static_cast<std::size_t>(entry - 1)];
    const int idx = sunk->index;
    // The position comes from the list entry at the sunk view's index, not from the sunk ship
    // itself. The new view inherits that index, so a replacement that sinks in turn still leads
    // back to the original slot.
    const int pos = idx >= 1 && idx <= static_cast<int>(list.size()) && list[static_cast<std::size_t>(idx - 1)]
                        ? list[static_cast<std::size_t>(idx - 1)]->pos
                        : sunk->optData->pos;
    const Vec2 slot = slotPoint(left, pos).value_or(sunk->point);
    auto view = std::make_shared<ViewUnit>(benchShip, slot, idx, true);
    (left ? mine : enemy).push_back(view);
    // Registers the view under the bench ship's id, which is how a later exchange would find it as
    // the sunk ship.
    units[benchShip->serverData.id()] = view;
    addToLayer(view->container, LAYER_TYPE_SHIP);
    addTitle(benchShip, slot);
}

void BattleScene::showBenchSprite() {
    // A set benchWordSprite means the banner is still playing, so a second exchange in that time
    // does not stack another one.
    if (VirtualBattleShipDataLib::isReplaceVirtualData() || benchWordSprite) return;
    const auto [top, bottom] = GlobalSystem::getTopAndBottom();
    auto s = FileManager::loadImg("#bench_word_11.png", 0.0f, bottom + 100).first;
    s->setOpacity(100);
    s->setScale(0.3f);
    std::vector<std::string> names;
    for (int i = 1; i <= 11; ++i) names.push_back("bench_word_" + std::to_string(i) + ".png");
    auto anim = Animation::createWithFrameNames(names, 0.08f);
    std::vector<ActionPtr> steps{Spawn::create({EaseElasticOut::create(ScaleTo::create(0.8f, 1)), FadeIn::create(0.5f)}),
                                 DelayTime::create(0.5f)};
    if (anim && !anim->frames.empty()) steps.push_back(Animate::create(anim));
    steps.push_back(FadeOut::create(0.5f));
    // A weak pointer lets the scene go away while the banner is still running; the callback then
    // does nothing. If the scene is there, clearing the member allows the next banner.
    std::weak_ptr<BattleScene> weak = shared_from_this();
    steps.push_back(CallFunc::create([weak] {
        if (auto sc = weak.lock()) sc->benchWordSprite.reset();
    }));
    steps.push_back(RemoveSelf::create());
    s->runAction(Sequence::create(std::move(steps)));
    benchWordSprite = s;
    addToLayer(s, LAYER_TYPE_DESC);
    (void)top;
}

bool BattleScene::markedBy(const std::string& actor, const std::string& target) {
    // Looking up an unknown actor inserts an empty list, which is why this method cannot be const;
    // flagsOnSink treats an empty list as holding no marks.
    auto& list = skillMarkFlags[actor];
    for (const auto& [id, view] : list)
        if (id == target) return true;
    return false;
}

// Records marks and silence placed by the actor, then ends the silence on the actor itself. It is
// called for hits, so a miss leaves the flags alone.
void BattleScene::flagsOnHit(const BattleUnitActionOptData& r) {
    const std::string& a = r.actionshipid;
    const std::string& t = r.targetBattleUnit.id();
    auto* node = r.targetViewUnit ? r.targetViewUnit->container.get() : nullptr;
    const int kind = r.skill ? r.skill->idType : 0;
    if (node && kind == kMarkSkill) {
        auto& list = skillMarkFlags[a];
        // c is the new total when this actor marks the target for the first time, and 0 when it
        // already did. If A and then B mark T, c is 1, then 2; another hit by A passes 0 and the
        // count stays 2.
        int c = 0;
        if (!markedBy(a, t)) {
            list.emplace_back(t, r.targetViewUnit);
            c = ++skillMarkCount[t];
        }
        node->addChild(EffectSystem::addBuffEffect(1, *node, t, c), 999);
    }
    if (node && kind == kSilenceSkill) {
        int c = 0;
        if (!skillSilentFlags[t]) {
            skillSilentFlags[t] = true;
            c = 1;
        }
        node->addChild(EffectSystem::addBuffEffect(2, *node, t, c), 999);
    }
    // A silenced ship that lands a hit has used up its silence: the flag drops and the picture
    // goes.
    if (auto it = skillSilentFlags.find(a); it != skillSilentFlags.end() && it->second) {
        it->second = false;
        if (auto p = skillSilentPool.find(a); p != skillSilentPool.end()) {
            if (p->second) p->second->removeFromParent();
            skillSilentPool.erase(p);
        }
    }
}

void BattleScene::flagsOnSink(const std::string& d) {
    for (auto* pool : {&skillMarkPool, &skillSilentPool})
        if (auto p = pool->find(d); p != pool->end()) {
            if (p->second) p->second->removeFromParent();
            pool->erase(p);
        }
    auto held = skillMarkFlags.find(d);
    if (held == skillMarkFlags.end()) return;
    // A copy, because the held list is cleared below while its targets are still needed.
    const auto targets = held->second;
    for (const auto& [target, view] : targets) {
        // The target loses one mark, and its label shows a number just from 2 upwards. If A and B
        // marked T and A sinks, the count falls from 2 to 1 and the text goes blank.
        const int c = --skillMarkCount[target];
        if (auto p = skillMarkPool.find(target); p != skillMarkPool.end() && p->second)
            if (auto* l = dynamic_cast<Label*>(p->second->getChildByTag(999))) l->setString(c > 1 ? std::to_string(c) : "");
    }
    // Must come before the search below, or the sunk ship's own list would still count as a holder
    // and no picture would be removed.
    held->second.clear();
    for (const auto& [target, view] : targets) {
        bool still = false;
        for (const auto& [holder, list] : skillMarkFlags)
            for (const auto& e : list) still = still || e.first == target;
        if (!still)
            if (auto p = skillMarkPool.find(target); p != skillMarkPool.end()) {
                if (p->second) p->second->removeFromParent();
                skillMarkPool.erase(p);
            }
    }
}

}  // namespace kh
