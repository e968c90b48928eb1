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
// What a battle type does around the replay (its layout, the screens it
// closes, its result screen, chain, replay, fight again and way back) is the
// record of its mode (ports/BattleModes.h), which the feature owning the mode
// registers; a type without one gets the plain behaviour written here.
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
#include "app/protocol/BattleTypes.h"
#include "app/shell/managers/EventManager.h"
#include "battle.pb.h"
#include "engine/Scheduler.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
enum class BattleSides;
struct BattleEntry;
struct BattleMode;
struct BattleResult;
}  // namespace kh::ports

namespace kh {

namespace engine {
class Node;
}

// The battle types (BATTLE_TYPE_*) are the server's numbering (protocol/BattleTypes.h).
class BattleSystem : public Module<BattleSystem>, public BattleTypes {
public:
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
    BattleTeamPtr mine, enemy;
    std::optional<int> currentStage, currentCampain;
    // The two teams of the last peak-challenge, cannon or ladder set-up (the
    // battle screen's team heads).
    BattleTeamPtr tmpMine, tmpEnemy;
    // The scripted first-start fleets, set by the scripted tables' owner.
    std::optional<std::pair<msg::TacticInfo, msg::TacticInfo>> virtualTactics;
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

    // ---- set-up ----
    // An accepted start reply is set up by the mode its type names (a
    // BattleEntry record); the modes that bring their own line-ups and
    // reports set theirs up below. Each is laid out by its mode's record.
    using Drops = std::vector<msg::DropData>;
    void initGlobalGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void initDaXiYangBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, int res, int getCount);
    void EmailRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def);
    void WorldBattleRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def);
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
    void NewGuildBattleRepalyInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int star);
    void RushHourbattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, bool isWin);
    // The record of a battle type's mode; none: the battle's own behaviour.
    static const ports::BattleMode* modeOf(int type);
    // The record of a start reply's type; none: the reply sets nothing up.
    static const ports::BattleEntry* entryOf(int type);
    const ports::BattleMode* mode() const { return modeOf(battleType); }

    // ---- speed, skip, replay ----
    int getBattleType() const { return battleType; }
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
    void setFirstBaseData(double exp, double gold) { fitst_base_exp = exp, fitst_base_gold = gold; }
    double getFirstBaseExpData() const { return fitst_base_exp; }
    double getFirstBaseGoldData() const { return fitst_base_gold; }

    // One-shot delay of the scheduler; cancelled when the module goes.
    void delay(double seconds, std::function<void()> fn);

private:
    class ModeHost;
    // Lays the battle of `type` out by its mode, builds the teams and switches
    // to the battle scene (unless told not to).
    void setUp(int type, const msg::TacticInfo& atk, const msg::TacticInfo& def, std::optional<BattleResultRecord> result,
               const std::string& targetId = {}, bool sceneSwitch = true);
    void buildTeams(const msg::TacticInfo& atk, const msg::TacticInfo& def, ports::BattleSides sides);
    void sceneSwitchBack(const std::function<void()>& endBattleCallback);
    void openResult(const ports::BattleResult& result);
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
