#pragma once
// The battle field on which a report computed by the server is replayed.
// The controller hands each action over with BATTLE_ACTION_START; the scene
// marks the actor, shows its skill, launches the projectiles at every
// target, shows each landing (hit, critical, miss, damage, sinking, bench
// replacement, marks and silence) and, one unit after the last projectile
// has landed, asks for the next action with BATTLE_ACTION_END.
//
// Index of the sources:
//   BattleScene.cpp        construction, layers, slots, placement, frame, clear, names
//   BattleSceneIntro.cpp   the opening: camera, notes, speed duel, parade, bench shadows
//   BattleSceneAction.cpp  one action: captain skills, displays, projectiles, completion
//   BattleSceneHits.cpp    landings, damage numbers, sinking, bench replacement, flags
//
// Layers 1-6 draw in order: base effects, effects below the ships, ships,
// descriptions (titles, weather, banners), effects above the ships, top
// effects. Waits are one-shot scheduler delays; those written in units are
// multiples of PLAYFRAMES read when the wait starts. Every wait the scene
// starts is cancelled by clear, so a battle left early leaves nothing behind.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/battle/BattleRecords.h"
#include "app/shell/managers/EventManager.h"
#include "app/battle/BattleSceneApi.h"
#include "engine/Scheduler.h"
#include "engine/Types.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Sprite;
}

class ViewUnit;
class ViewUnitTitle;
class SkillBullet;
class SkillDataLib;

// What one target of an action carries with its projectile and back.
struct BattleUnitActionOptData {
    std::shared_ptr<ViewUnit> actionViewUnit;
    msg::BattleUnit battleUnit;
    std::shared_ptr<const SkillDataLib> skill;
    std::shared_ptr<ViewUnit> targetViewUnit;
    msg::BattleUnit targetBattleUnit;
    std::string actionshipid;
};
using BattleUnitActionPtr = std::shared_ptr<const BattleUnitActionOptData>;

// The payload of BATTLE_SHIP_HIT.
struct BattleShipHit {
    BattleUnitActionPtr record;
    long long damage = 0;
    float x = 0, y = 0;
    int index = 1;
};

// The battle scene's own events: an action and a captain's skill begin, a
// shot lands, a ship's hit points change, a bench ship comes in, the skill
// back-drops go.
namespace EventDefines {
struct BATTLE_ACTION_START {
    static constexpr const char* kName = "BATTLE_ACTION_START";
    BattleActionPtr action;
};
struct BATTLE_CAPTAIN_SKILL {
    static constexpr const char* kName = "BATTLE_CAPTAIN_SKILL";
    BattleActionPtr action;
};
struct BATTLE_SHIP_HIT {
    static constexpr const char* kName = "BATTLE_SHIP_HIT";
    BattleShipHit hit;
};
struct BATTLE_SHIP_HP {
    static constexpr const char* kName = "BATTLE_SHIP_HP";
    msg::BattleUnit target;
};
struct BATTLE_EXCHANGE_BENCH {
    static constexpr const char* kName = "BATTLE_EXCHANGE_BENCH";
    BattleUnitActionPtr record;
};
struct BATTLE_SKILLBACK_REMOVE {
    static constexpr const char* kName = "BATTLE_SKILLBACK_REMOVE";
};
}  // namespace EventDefines

// The battle scene's state that outlives one scene (class fields of the
// scene): the ship-name mode, the consecutive-skill counter, the virtual
// chat mark, the views' shared shake pacing, and the random source.
class BattleSceneState : public Module<BattleSceneState> {
public:
    BattleSceneState();
    bool ChangeNameType = false;
    bool isConsecutiveSkill = false;
    int playCount = 0;
    bool isShowVirtualChat = false;
    int shakeCounter = 0;
    std::weak_ptr<class BattleScene> panel;
    // A whole number lo..hi, bounds included; tests pin it.
    std::function<int(int lo, int hi)> random;
    BattleTeamPtr tmpMine, tmpEnemy;
};

class BattleScene : public BattleSceneApi, public std::enable_shared_from_this<BattleScene> {
public:
    static constexpr int ATK_TYPE_FIRE = 1;
    static constexpr int ATK_TYPE_EXPL = 2;
    static constexpr int ATK_TYPE_TORP = 3;
    static constexpr int ATK_TYPE_MSSL = 4;
    static constexpr int ATK_TYPE_AIRP = 5;
    static constexpr int LAYER_TYPE_BASEEFFBOTTOM = 1;
    static constexpr int LAYER_TYPE_BATTLEEFFBOTTOM = 2;
    static constexpr int LAYER_TYPE_SHIP = 3;
    static constexpr int LAYER_TYPE_DESC = 4;
    static constexpr int LAYER_TYPE_BATTLEEFFTOP = 5;
    static constexpr int LAYER_TYPE_BASEEFFTOP = 6;

    using FlagPool = std::map<std::string, std::shared_ptr<engine::Node>>;

    // Builds the scene: sheets, container, field, layers, effects, weather,
    // listeners. Use create(), which also makes it the current scene.
    static std::shared_ptr<BattleScene> create();
    ~BattleScene() override;
    std::string className() const override { return "BattleScene"; }

    void initBattle(BattleTeamPtr tmpMine, BattleTeamPtr tmpEnemy) override;
    void update() override;
    void clear() override;
    void nextAction();

    // The current scene, or nullptr.
    static std::shared_ptr<BattleScene> current();
    static void ChangeShipName();
    // 1: the mark flags, 2: the silence flags of the current scene.
    static FlagPool* getBuffFlagPool(int id);
    // Adds a node to one of the six layers; false (nothing added) without a
    // scene or for another type.
    bool addToLayer(const std::shared_ptr<engine::Node>& node, int layerType, int z = 0);
    engine::Node* layer(int layerType) const;

    // Slot points of a side; nullopt for a slot the side does not have.
    static std::optional<engine::Vec2> slotPoint(bool left, int pos);

    // ---- state read by the tests and the views ----
    std::map<std::string, std::shared_ptr<ViewUnit>> units;
    std::vector<std::shared_ptr<ViewUnit>> mine, enemy;
    std::map<std::string, std::shared_ptr<ViewUnitTitle>> titlePool;
    std::map<std::pair<std::string, int>, std::shared_ptr<SkillBullet>> bulletPool;
    std::vector<BattleShipPtr> mineList, enemyList;
    BattleTeamPtr mineTeamOptData, enemyTeamOptData;
    BattleTeamOptData::Support minezzData, nemyzzData;
    bool startAtk = false;
    std::optional<int> mineFlagSkill, enemyFlagSkill;
    std::shared_ptr<engine::Node> currentSelectShip;
    std::shared_ptr<engine::Node> skillBack;
    std::shared_ptr<engine::Node> benchWordSprite;
    std::shared_ptr<engine::Node> mineQijianEffNode, enemyQijianEffNode;
    std::shared_ptr<engine::Node> speedBlack;
    std::map<std::string, std::vector<std::pair<std::string, std::shared_ptr<ViewUnit>>>> skillMarkFlags;
    std::map<std::string, int> skillMarkCount;
    FlagPool skillMarkPool;
    std::map<std::string, bool> skillSilentFlags;
    FlagPool skillSilentPool;
    engine::Node::Ptr background;
    // Actions ended at once because nothing could be launched (logged).
    int endedEmpty = 0;

    // ---- the opening (BattleSceneIntro.cpp) ----
    static void showZhuzhanShip();
    static void addZhuzhanArm(int spId, engine::Node& node, float pos_y, float times, bool isR);
    void hideQijianEff(const std::shared_ptr<engine::Node>& box, bool isLeft);

    // One-shot wait in seconds, cancelled by clear.
    void after(double seconds, std::function<void()> fn);

private:
    BattleScene();
    void build();
    void place(const std::vector<BattleShipPtr>& list, bool left);
    std::shared_ptr<ViewUnitTitle> addTitle(const BattleShipPtr& ship, engine::Vec2 slot);

    // intro
    void startIntro();
    void createQijianEff();
    void createZhuzhanEff();
    void showSpeed(const std::string& leftName, int leftSpeed, const std::string& rightName, int rightSpeed);
    void startPlay();
    void benchShadows();
    void hideBenchShadow(int entry, bool left);
    void showBenchSprite();

    // action
    void onActionStart(const BattleActionPtr& action);
    void onCaptainSkill(const BattleActionPtr& action);
    void onSkillBackRemove();
    void display(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill);
    void skillBanner(const SkillDataLib& skill, bool left);
    // The attack that follows a skill cut-in, and the cut-in added over the field.
    std::function<void()> attackAfter(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill,
                                      bool plane);
    void cutIn(const std::shared_ptr<engine::Node>& node, const SkillDataLib& skill);
    void dropSkillBanner();
    void floatingName(const SkillDataLib& skill, const std::shared_ptr<ViewUnit>& actor);
    void actionAttack(const BattleActionPtr& action, const std::shared_ptr<const SkillDataLib>& skill, bool plane);
    void addBullet(const BattleUnitActionPtr& record, int atkType, int count, const SkillDataLib& skill);
    void completionCheck(std::size_t inFlight);
    void endActionNow(const std::string& why);

    // hits
    void onShipHit(const BattleShipHit& hit);
    void onShipHp(const msg::BattleUnit& target);
    void onExchangeBench(const BattleUnitActionPtr& record);
    void createDamageNum(long long damage, engine::Vec2 at, bool cri);
    void creatMissFloat(engine::Vec2 at);
    void sink(const BattleUnitActionPtr& record, engine::Vec2 at);
    bool markedBy(const std::string& actor, const std::string& target);
    void flagsOnHit(const BattleUnitActionOptData& r);
    void flagsOnSink(const std::string& sunk);

    std::shared_ptr<engine::Node> hudRoot() const;
    engine::Node* hudWidget(const std::string& path) const;

    std::vector<std::shared_ptr<engine::Node>> layers_;
    std::vector<Subscription> listeners_;
    std::vector<engine::Scheduler::Handle> timers_;
    engine::Scheduler::Handle actionEndTimer_ = 0;
    std::vector<std::string> sheets_;
    bool cleared_ = false;
};

// The scene factory registration and the ports the scene owns.
void registerBattleScene();

}  // namespace kh
