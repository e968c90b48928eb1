#pragma once
// The battle-replay controller. The server computes every battle; the client
// replays its report action by action in the battle scene:
//   BATTLE_ENTER (DseBattleStart)  result check, copy, set-up by wire type
//   BATTLE_START (DseBattleInfo)   battlePlay: copy the rounds, tally, play
//   BATTLE_ACTION_END              the step: hand out the next action with
//                                  BATTLE_ACTION_START, or end the battle
// then endBattle opens the result screen of the type and existBattle returns
// through the scene curtain to the screen that started the battle.
//
// Waits are one-shot delays of the engine's scheduler in multiples of
// PLAYFRAMES (the speed factor), apart from a few fixed waits in seconds.
// The mode controllers and screens a battle type calls (set-up closes, the
// return road, the chains, the result screens) are typed ports of their
// feature's ports module (ports::pve().ActiveGamePanel.fun_Arena); each battle
// type picks its own from a table, and an unbound port does its least
// behaviour.
//
// Sources: BattleSystem.cpp (state, listeners, stepper, end, leaving),
// BattleSystemSetup.cpp (the set-up operations), BattleSystemControls.cpp
// (speed, skip, replay, fight again, requests, orientation).

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/battle/BattleRecords.h"
#include "app/game/managers/EventManager.h"
#include "battle.pb.h"
#include "engine/Scheduler.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
}

class BattleSystem : public Module<BattleSystem> {
public:
    // ---- battle types ----
    static constexpr int BATTLE_TYPE_MAIN_PVE = 1;
    static constexpr int BATTLE_TYPE_MAIN_SPECIAL = 2;
    static constexpr int BATTLE_TYPE_ARENA = 3;
    static constexpr int BATTLE_TYPE_PRESSURE = 4;
    static constexpr int BATTLE_TYPE_TRANSPORT = 5;
    static constexpr int BATTLE_TYPE_VIRTUAL = 7;
    static constexpr int BATTLE_TYPE_ROBBERY = 8;
    static constexpr int BATTLE_TYPE_GUARD_OIL = 9;
    static constexpr int BATTLE_TYPE_CAMP = 10;
    static constexpr int BATTLE_TYPE_EMAIL_REPLAY = 10;
    static constexpr int BATTLE_TYPE_GLOBALCAMP = 11;
    static constexpr int BATTLE_TYPE_GLOBALARENA = 12;
    static constexpr int BATTLE_TYPE_GUILD = 13;
    static constexpr int BATTLE_TYPE_CHALLENGEARMADA = 14;
    static constexpr int BATTLE_TYPE_WORLDBATTLE_REPLAY = 15;
    static constexpr int BATTLE_TYPE_ZONGHENG = 16;
    static constexpr int BATTLE_TYPE_NEWGUILDBATTLE_YXS = 17;
    static constexpr int BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY = 18;
    static constexpr int BATTLE_TYPE_GUILD_BOSS = 19;
    static constexpr int BATTLE_TYPE_GOLDISLAND = 20;
    static constexpr int BATTLE_TYPE_POLT = 21;
    static constexpr int BATTLE_TYPE_DFTZ = 22;
    static constexpr int BATTLE_TYPE_JTYS = 23;
    static constexpr int BATTLE_TYPE_RUSHHOUR = 24;
    static constexpr int BATTLE_TYPE_CANNON = 25;
    static constexpr int BATTLE_TYPE_GLOBAL_GUILD = 33;
    static constexpr int BATTLE_TYPE_DAXIYANG = 34;
    static constexpr int BATTLE_TYPE_WORLD_CAMPAIGN = 40;
    static constexpr int BATTLE_TYPE_QIECUO = 41;
    static constexpr int BATTLE_TYPE_OFFSHORE_EXERCISE = 42;
    static constexpr int BATTLE_TYPE_RIRARU = 43;
    static constexpr int BATTLE_TYPE_OCEAN_CRUISE = 44;
    static constexpr int BATTLE_TYPE_ANNIVERSARY_REVIEW = 45;
    static constexpr int BATTLE_TYPE_FLEET_RAID = 46;
    static constexpr int BATTLE_TYPE_PLANE_STAGE = 47;

    // ---- speed ----
    static constexpr double FRAME_NUM_24 = 24;
    static constexpr double FRAME_MAX = 48;
    static constexpr double FRAME_MAX1 = 72;
    static constexpr double BATTLE_SPEED_X1 = FRAME_NUM_24 / FRAME_NUM_24;
    static constexpr double BATTLE_SPEED_X2 = FRAME_NUM_24 / FRAME_MAX;
    static constexpr double BATTLE_SPEED_X3 = FRAME_NUM_24 / FRAME_MAX1;
    static constexpr const char* BATTLE_SPEED_SAVE_STR = "BattleSpeed";
    double PLAYFRAMES = BATTLE_SPEED_X1;
    int CURRENT_SPEED_TYPE = 1;

    // ---- state ----
    int battleType = BATTLE_TYPE_MAIN_PVE;
    // The round list being played, consumed as actions are taken.
    struct WorkRound {
        int roundid = 0;
        std::vector<BattleActionPtr> actions;  // front first
        std::size_t next = 0;
    };
    std::optional<std::vector<WorkRound>> battleRound;
    std::size_t roundsTaken = 0;  // rounds removed from the front of battleRound
    bool hasCurrentRound = false;
    BattleActionPtr currentAction;
    std::optional<BattleRoundList> battleRoundCopy;
    std::optional<msg::DseBattleStart> battleInfoCopy;
    std::optional<BattleResultRecord> battleResult;
    int battleCurNum = 0;
    int battleMaxNum = 0;
    std::vector<int> skillList;
    struct PoltCopy {
        msg::TacticInfo atkInfo, defInfo;
        int isWin = 0;
        std::vector<msg::DropData> drop;
    };
    std::optional<PoltCopy> poltCopyData;
    int ZH_power = 0;
    BattleTeamPtr mine, enemy;
    std::optional<int> currentStage, currentCampain;
    // The two teams of the last peak-challenge, cannon or ladder set-up (the
    // battle screen's team heads).
    BattleTeamPtr tmpMine, tmpEnemy;
    // The scripted first-start fleets, set by the scripted tables' owner.
    std::optional<std::pair<msg::TacticInfo, msg::TacticInfo>> virtualTactics;
    // The aircraft stage whose last mission was just won with a drop (0: none).
    int leyteStageMark = 0;
    double fitst_base_exp = 0, fitst_base_gold = 0;

    // ---- flags ----
    bool isStart = false;
    bool isStop = false;
    bool isDelay = false;
    int isCaptainDelay = 0;
    bool replay_flag = false;
    bool replay_calcdamage_flag = false;
    bool onemoreplay_flag_win = false;
    bool onemoreplay_flag_lost = false;
    bool isNextStage = false;

    BattleSystem();
    ~BattleSystem();

    // ---- listeners and the stepper ----
    void init();
    void onBattleEnter(const msg::DseBattleStart& pkg);
    void onBattleStart(const msg::DseBattleInfo& pkg);
    void battleInit(const msg::DseBattleStart& pkg);
    void battlePlay(const BattleRoundList& pkg);
    void battlePlay(const msg::BattleInfo& info) { battlePlay(BattleRoundList::from(info)); }
    void startBattle();
    void actionProcess();
    BattleActionPtr GetcurrentAction() const { return currentAction; }
    // Rounds left to play (the current one included); none after clearing.
    std::optional<std::size_t> roundsLeft() const;

    // ---- end and leaving ----
    void endBattle(std::optional<int> type = std::nullopt);
    void existBattle(std::function<void()> endBattleCallback = nullptr);
    void clearBattle();
    void clearBattleforGoldIsland() { clearBattle(); }
    void clearBattleforDFTZ() { clearBattle(); }
    void clearBattleforCannon() { clearBattle(); }
    void clearBattleforJTYS() { clearBattle(); }

    // ---- set-up by type ----
    using Drops = std::vector<msg::DropData>;
    void initMainBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initMainSpecialBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initWorldCampaign(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initPressureBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int scence, int plusPer);
    void initTransportBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int scence, int plusPer);
    void initQieCuoBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initArenaBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int honour);
    void initRobbertyBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initGlobalGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void initDaXiYangBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, int res, int getCount);
    void initZonghengBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initGuardOilBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop = {}, double exp = 0, int gold = 0, int star = 0, int condition = 0);
    void battleGuardOilInit(const msg::DseBattleStart& pkg) { initGuardOilBattle(pkg.atktac(), pkg.deftac()); }
    void initOffshoreExercise(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int condition);
    void EmailRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void WorldBattleRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void initWangzheForDamageCalc(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void initBiwuBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void initPoltBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, const Drops& drop);
    void initGoldIslandBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin);
    void initGuildTransportBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin, int gold);
    void initDFTZBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin);
    void initDFTZBattleSkipInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin);
    void initCannonBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int isWin);
    void initVirtualBattle(const msg::DseBattleStart* pkg = nullptr);
    // The demo's scripted battle: its fleets and its rounds from the scripted tables.
    void startVirtualBattle();
    // The scripted rounds in place of a campaign report (the second scripted battle).
    void startSecondVirtualBattle();
    void initGuildBossBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, const std::string& dmg);
    void initRiraruBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int condition);
    void initOceanCruiseBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int condition);
    void initSZNHGBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star);
    void initFleetRaidBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int condition);
    void initChallengsBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, const std::string& dmg);
    void initNewGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, const std::string& dmg, int score);
    void NewGuildBattleRepalyInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int star);
    void RushHourbattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, bool isWin);
    void initLeyteBayBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, const Drops& drop, double exp, int gold, int star, int condition, const std::string& targetId);
    int getZHPower() const { return ZH_power; }

    // ---- speed, skip, replay ----
    int getBattleType() const { return battleType; }
    void setBattleType(int t) { battleType = t; }
    static void setNodeRotation(bool isLeft, float startX, float startY, float targetX, float targetY, engine::Node& node);
    void setSavedBattleSpeed();
    void setBattleSpeed(int speed, bool isSave = false);
    bool checkSpdUpLv(int spdUpLv);
    // The speed control of the battle screen: the next speed, or x1 when locked.
    void nextSpeed();
    bool checkEndButtonShow() const;
    // The end control of the battle screen.
    void pressEndButton();
    bool checkFightisShow() const;
    bool checkReplayShow() const;
    void replay();
    void replayBiwuBattle();
    void quickFight(std::optional<int> nextStageId = std::nullopt);

    // ---- start requests and accessors ----
    void sendMainBattleStart(int stageId);
    void sendMainSweepBattleStart(int stageId, int sweepType);
    void sendMainSpeSweepBattleStart(int stageId, int sweepType);
    void sendMainSpecialBattleStart(int campaignId);
    BattleTeamPtr getLeftTeam() const { return mine; }
    BattleTeamPtr getRightTeam() const { return enemy; }
    const std::vector<int>& getSkillList() const { return skillList; }
    void setCurrentStage(int cur) { currentStage = cur; }
    std::optional<int> getCurrentStage() const { return currentStage; }
    std::optional<int> getCurrentSpeStage() const { return currentCampain; }
    void setFirstBaseData(double exp, double gold) { fitst_base_exp = exp, fitst_base_gold = gold; }
    double getFirstBaseExpData() const { return fitst_base_exp; }
    double getFirstBaseGoldData() const { return fitst_base_gold; }

    // One-shot delay of the scheduler; cancelled when the module goes.
    void delay(double seconds, std::function<void()> fn);

public:
    struct SetUp;

private:
    enum class Sides { ById, Attacker, AttackerLeft };
    void setUp(const SetUp& s);
    void buildTeams(const msg::TacticInfo& atk, const msg::TacticInfo& def, Sides sides);
    void sceneSwitchBack(const std::function<void()>& endBattleCallback);
    void resultPanels(bool win);
    void levelUpStep();
    void copyBattleInfo(const msg::DseBattleStart& pkg) { battleInfoCopy = pkg; }
    void copyBattleRound(const BattleRoundList& pkg);

    std::vector<Subscription> listeners_;
    std::vector<engine::Scheduler::Handle> timers_;
    bool inited_ = false;
    bool ended_ = false;  // endBattle ran since the last set-up or play
    // The report of an accepted start may come after the scene's opening has
    // asked for the first action; a refused start's report is not played.
    bool reportAwaited_ = false;
    bool openingAsked_ = false;
    bool startRefused_ = false;
};

// Toast helper of the battle screens: red text, noted for the tests.
void battleToast(const std::string& text);

}  // namespace kh
