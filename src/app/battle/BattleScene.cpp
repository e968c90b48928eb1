/*
 * Builds the battle field, puts both teams' ships on it, runs it frame by frame and takes it down
 * again. create builds the nodes and listeners, initBattle places the ships and starts the
 * opening, and update then moves views and projectiles and checks whether the action is over. The
 * static methods reach the scene through the weak pointer in BattleSceneState, so they have to
 * cope with there being none. clear ends it all and sets cleared_, which the entry points and
 * delayed callbacks test before they touch anything.
 */
#include "app/battle/BattleScene.h"

#include <random>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/BattleUI.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/battle/view/SkillBullet.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/ports/battle/FightBegan.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

BattleSceneState::BattleSceneState() {
    // The generator sits behind a shared pointer so that copies of the function draw from one
    // sequence.
    auto gen = std::make_shared<std::mt19937>(std::random_device{}());
    // The distribution requires lo <= hi, so an empty or reversed range gives lo instead of
    // reaching it.
    random = [gen](int lo, int hi) { return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi)(*gen); };
}

namespace {

using battleview::effectPath;
using battleview::mapPath;

// The point of one slot on the left side and on the right; left is false where the left side has
// no such slot.
struct Slot {
    float lx, ly, rx, ry;
    bool left = true;
};
// Slots 1-11 of both sides; slot 11 (the coastal gun) is on the right only.
const Slot kSlots[] = {{-222, 23, 42, 127},     {-162, -27, 102, 77},   {-102, -77, 162, 27}, {-42, -127, 222, -23},
                       {-400, -37, 220, 182},   {-349, -92, 280, 139.5f}, {-280, -152, 340, 104.5f},
                       {-220, -207, 400, 62},   {-222, 23, 42, 127},    {-162, -27, 102, 77}, {0, 0, 410, -180, false}};

}  // namespace

std::optional<Vec2> BattleScene::slotPoint(bool left, int pos) {
    if (pos < 1 || pos > 11) return std::nullopt;
    // Positions count from 1. Position 9 reads entry 8, which repeats the points of position 1.
    // Position 11 gives (410, -180) on the right and nullopt on the left.
    const Slot& s = kSlots[pos - 1];
    if (left && !s.left) return std::nullopt;
    return left ? Vec2{s.lx, s.ly} : Vec2{s.rx, s.ry};
}

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() {
    // Here the weak pointer to this scene has already expired, so clear finds no current scene to
    // reset; it must not call shared_from_this on this path either.
    if (!cleared_) clear();
}

std::shared_ptr<BattleScene> BattleScene::create() {
    // build calls shared_from_this, which works only once a shared pointer owns the scene, so it
    // can't run inside the constructor. The constructor is private, which rules out make_shared.
    auto scene = std::shared_ptr<BattleScene>(new BattleScene());
    scene->build();
    return scene;
}

std::shared_ptr<BattleScene> BattleScene::current() {
    return BattleSceneState::instance().panel.lock();
}

void BattleScene::build() {
    // 1. The four sheets, kept while the scene lives.
    const std::string ui = scenekit::uiPath();
    // The list is kept as a member so that clear releases exactly the sheets that were added here.
    sheets_ = {effectPath() + "battle_effect", mapPath() + "battle_map_base", effectPath() + "plane_effect_border",
               ui + "ui_mainbattle/ui_mainbattle"};
    GuiManager::addResource(sheets_);
    // 2. The current scene.
    BattleSceneState::instance().panel = shared_from_this();
    // 3-4. Container, field, the six layers.
    container = Node::create();
    container->setName("BattleScene");
    background = BattleFieldSystem::instance().initBattleField(*container);
    // Layer number i ends up at index i - 1, which is why the LAYER_TYPE constants are lowered by
    // one when they index layers_.
    for (int i = 1; i <= 6; ++i) {
        auto l = Node::create();
        l->setName("layer" + std::to_string(i));
        container->addChild(l);
        layers_.push_back(l);
    }
    // 5-6. Effect sheets and the weather.
    EffectSystem::initBattleEff();
    WeatherSystem::instance().randomWeatherByList(*layers_[LAYER_TYPE_DESC - 1]);
    // 7. The gun backdrop of a coastal-gun battle.
    if (BattleSystem::instance().getBattleType() == BattleSystem::BATTLE_TYPE_CANNON) {
        auto bg = FileManager::loadImg("#ui_mainbattle_cannon_bg.png", 469.5f, -179.0f).first;
        addToLayer(bg, LAYER_TYPE_BATTLEEFFBOTTOM);
    }
    // 8. The listeners.
    std::weak_ptr<BattleScene> weak = shared_from_this();
    // The event type E is deduced from the function pointer, and the unary plus on each lambda
    // below makes that pointer. The weak pointer keeps a listener from holding the scene alive,
    // while the lock keeps it alive for the length of the call.
    auto on = [&]<class E>(void (*fn)(BattleScene&, const E&)) {
        listen<E>(listeners_, [weak, fn](const E& e) {
            if (auto s = weak.lock()) fn(*s, e);
        });
    };
    using namespace EventDefines;
    on(+[](BattleScene& s, const BATTLE_ACTION_START& e) { s.onActionStart(e.action); });
    on(+[](BattleScene& s, const BATTLE_CAPTAIN_SKILL& e) { s.onCaptainSkill(e.action); });
    on(+[](BattleScene& s, const BATTLE_SKILLBACK_REMOVE&) { s.onSkillBackRemove(); });
    on(+[](BattleScene& s, const BATTLE_SHIP_HIT& e) { s.onShipHit(e.hit); });
    on(+[](BattleScene& s, const BATTLE_SHIP_HP& e) { s.onShipHp(e.target); });
    on(+[](BattleScene& s, const BATTLE_EXCHANGE_BENCH& e) { s.onExchangeBench(e.record); });
}

Node* BattleScene::layer(int layerType) const {
    // After clear the list is empty, so any type gives nullptr.
    if (layerType < 1 || layerType > static_cast<int>(layers_.size())) return nullptr;
    return layers_[static_cast<std::size_t>(layerType - 1)].get();
}

bool BattleScene::addToLayer(const std::shared_ptr<Node>& node, int layerType, int z) {
    Node* l = layer(layerType);
    if (!l || !node || cleared_) return false;
    l->addChild(node, z);
    return true;
}

// Without an engine nothing is scheduled and fn never runs.
void BattleScene::after(double seconds, std::function<void()> fn) {
    auto* e = Engine::currentOrNull();
    if (!e) return;
    // The callback needs its own handle, which is known only after scheduleOnce returns, so both
    // share it through a pointer.
    auto handle = std::make_shared<Scheduler::Handle>(0);
    std::weak_ptr<BattleScene> weak = shared_from_this();
    *handle = e->scheduler().scheduleOnce(
        [weak, handle, fn = std::move(fn)](float) {
            // The lock holds the scene until fn returns, which is what lets callers capture a
            // plain this.
            auto s = weak.lock();
            if (!s || s->cleared_) return;
            // The handle goes before fn runs, so fn can start new waits and clear won't unschedule
            // one that has already fired.
            std::erase(s->timers_, *handle);
            fn();
        },
        static_cast<float>(seconds));
    timers_.push_back(*handle);
}

std::shared_ptr<ViewUnitTitle> BattleScene::addTitle(const BattleShipPtr& ship, Vec2 slot) {
    auto title = std::make_shared<ViewUnitTitle>(ship);
    // The title is offset from the slot, not from the ship's view: slot (-222, 23) puts it at
    // (-302, 73).
    title->container->setPosition(slot.x - 80, slot.y + 50);
    titlePool[ship->serverData.id()] = title;
    addToLayer(title->container, LAYER_TYPE_DESC);
    return title;
}

// Gives each living ship that isn't on the bench a view and a title, both found later by ship id.
// A ship without a slot is logged and passed over, so the others still appear.
void BattleScene::place(const std::vector<BattleShipPtr>& list, bool left) {
    auto& views = left ? mine : enemy;
    auto& flag = left ? mineFlagSkill : enemyFlagSkill;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& ship = list[i];
        if (!ship || ship->serverData.hp() <= 0 || ship->Bench) continue;
        const auto slot = slotPoint(left, ship->pos);
        if (!slot) {
            platform::logWarning("BattleScene: no slot " + std::to_string(ship->pos) + " on the " +
                                 (left ? "left" : "right") + " side for ship " + ship->serverData.id());
            continue;
        }
        // The number is the ship's place in the team list, counting the entries skipped above: if
        // the first ship is sunk, the second still gets 2.
        auto view = std::make_shared<ViewUnit>(ship, *slot, static_cast<int>(i + 1));
        views.push_back(view);
        units[ship->serverData.id()] = view;
        addToLayer(view->container, LAYER_TYPE_SHIP);
        addTitle(ship, *slot);
        // The first captain placed decides the side's flag skill; later ones leave it alone.
        if (ship->isCaptain && !flag) flag = ship->serverData.circleskillid();
    }
}

void BattleScene::initBattle(BattleTeamPtr left, BattleTeamPtr right) {
    if (cleared_) return;
    mineTeamOptData = std::move(left);
    enemyTeamOptData = std::move(right);
    // A missing team counts as an empty one, so its side simply stays bare.
    mineList = mineTeamOptData ? mineTeamOptData->list : std::vector<BattleShipPtr>{};
    enemyList = enemyTeamOptData ? enemyTeamOptData->list : std::vector<BattleShipPtr>{};
    minezzData = mineTeamOptData ? mineTeamOptData->zzData : BattleTeamOptData::Support{};
    nemyzzData = enemyTeamOptData ? enemyTeamOptData->zzData : BattleTeamOptData::Support{};
    place(mineList, true);
    place(enemyList, false);
    startIntro();
    // The guided tutorial's fight button has been used.
    dispatchGameEvent(ports::FightBegan{});
}

void BattleScene::update() {
    if (cleared_) return;
    for (auto& [id, view] : units)
        if (view) view->update();
    // A landing removes its projectile from the pool: walk a copy.
    auto flying = bulletPool;
    for (auto& [key, bullet] : flying)
        if (bullet) bullet->update();
    // The size is taken from the live pool, not the copy, so a last landing in this frame is
    // noticed at once.
    completionCheck(bulletPool.size());
}

void BattleScene::clear() {
    if (cleared_) return;
    // Set before anything is torn down, so a nested call returns at once and callbacks see the
    // scene as gone.
    cleared_ = true;
    if (container) container->removeFromParent();
    container.reset();
    background.reset();
    layers_.clear();
    listeners_.clear();
    for (auto& [id, v] : units)
        if (v) v->clear();
    mine.clear(), enemy.clear(), units.clear(), bulletPool.clear(), titlePool.clear();
    skillMarkFlags.clear(), skillMarkCount.clear(), skillMarkPool.clear(), skillSilentFlags.clear(), skillSilentPool.clear();
    // A scene torn down with the set is cleared after the battle's state has gone.
    if (auto* state = BattleSceneState::find(); state && state->panel.lock().get() == this) state->panel.reset();
    startAtk = false;
    // The engine may already be gone when the scene is destroyed.
    if (auto* e = Engine::currentOrNull()) {
        for (auto h : timers_) e->scheduler().unschedule(h);
        if (actionEndTimer_) e->scheduler().unschedule(actionEndTimer_);
    }
    timers_.clear();
    actionEndTimer_ = 0;
    currentSelectShip.reset(), mineQijianEffNode.reset(), enemyQijianEffNode.reset(), benchWordSprite.reset();
    skillBack.reset(), speedBlack.reset();
    GuiManager::removeResourceCache(sheets_);
    EffectSystem::clearEffect();
}

void BattleScene::nextAction() {
    // Cancelling the pending timer keeps an early call from being followed by a second request for
    // the same action.
    if (auto* e = Engine::currentOrNull(); e && actionEndTimer_) e->scheduler().unschedule(actionEndTimer_);
    actionEndTimer_ = 0;
    dispatchGameEvent(EventDefines::BATTLE_ACTION_END{});
}

void BattleScene::ChangeShipName() {
    auto& st = BattleSceneState::instance();
    // The mode flips even without a scene, because it lives in the state that outlasts one.
    st.ChangeNameType = !st.ChangeNameType;
    BattleUI::SetChangeShipName(st.ChangeNameType);
    auto scene = current();
    if (!scene) return;
    for (const auto& team : {BattleSystem::instance().getLeftTeam(), BattleSystem::instance().getRightTeam()}) {
        if (!team) continue;
        for (const auto& ship : team->list) {
            if (!ship) continue;
            // A ship that was never placed, such as one still on the bench, has no title and is
            // passed over.
            if (auto it = scene->titlePool.find(ship->serverData.id()); it != scene->titlePool.end())
                it->second->ChangeShipName(st.ChangeNameType);
        }
    }
}

// The pointer is borrowed from the current scene and is good only while that scene lives; other
// ids give nullptr.
BattleScene::FlagPool* BattleScene::getBuffFlagPool(int id) {
    auto s = current();
    if (!s) return nullptr;
    if (id == 1) return &s->skillMarkPool;
    if (id == 2) return &s->skillSilentPool;
    return nullptr;
}

std::shared_ptr<Node> BattleScene::hudRoot() const { return BattleUI::getPanelNode(); }

Node* BattleScene::hudWidget(const std::string& path) const {
    auto root = std::dynamic_pointer_cast<LayoutNode>(hudRoot());
    // Gives nullptr when there is no HUD, when its root isn't a LayoutNode or when the path finds
    // nothing.
    return root ? root->findPath(path).get() : nullptr;
}

void registerBattleScene() {
    // The battle scene goes through create because its constructor is private.
    addSceneMakers({{SceneClass::BattleScene, [](const SceneArgs&) -> SceneObjectPtr { return BattleScene::create(); }},
                    sceneMaker<BattleUI>(SceneClass::BattleUI)});
}

}  // namespace kh
