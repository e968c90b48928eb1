#pragma once
// The campaign's operations that other features and the layers below call:
// the campaign controller and its screens, the task lists, and the side modes
// with the combat-mode hub. The campaign implements it (`CampaignContract`)
// and binds it where its modules are added; until then each call does its
// least behaviour below (see platform/Contract.h).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Contract.h"

namespace kh::msg {
class DseAchievementData;
class DseChallengeTaskData;
class DseGetTactic;
class DseGetTaskReward;
class DseScoutSoldier;
class DseSeikoShopData;
class DseTaskRewardData;
}  // namespace kh::msg

namespace kh::ports {

// The drama encounter's board was left for the home port by its return
// button (a camp war entered later starts from fresh port models).
struct DramaEncounterLeft {
    static constexpr const char* kName = "DramaEncounterLeft";
};

// The fleet raid's ranking was kept without opening its own ranking screen
// (an open all-game ranking board draws it again).
struct FleetRaidRanksKept {
    static constexpr const char* kName = "FleetRaidRanksKept";
};

// The ocean cruise's longest running voyage ends in `seconds`.
struct OceanCruiseUnderWay {
    static constexpr const char* kName = "OceanCruiseUnderWay";
    long long seconds = 0;
};
// A guess on the race-ship fleets was placed.
struct RaceShipGuessPlaced {
    static constexpr const char* kName = "RaceShipGuessPlaced";
};
// The oil field's running sweep ends in `seconds`.
struct OilFieldSweepRunning {
    static constexpr const char* kName = "OilFieldSweepRunning";
    long long seconds = 0;
};
// The count dialog of an exchange by number (a place: `ports::open(ask)`):
// its title and comment, the most, the price of a count, the steps (new
// count, limit toast due), the points to pay with and what the confirm does.
struct CountAsk {
    static constexpr const char* kPlace = "CountAsk";
    std::string title, comment;
    int max = 1;
    std::function<long long(int)> price;
    std::function<std::pair<int, bool>(int)> plusOne, plusTen;
    std::function<long long()> cash;
    std::function<void(int)> confirm;
    std::string limitToast, cashToast;
};

// ---- the places the campaign opens (ports/Places.h) ----

// The offer to buy attempts with oil items (kind 2: the arena, 3: the campaign).
struct OilAttemptsOffer {
    static constexpr const char* kPlace = "OilAttemptsOffer";
    int kind = 0;
};

// The oil supply screen, asked for by an oil shortage (1) or by the home
// port's supply centre (2).
struct OilSupply {
    static constexpr const char* kPlace = "OilSupply";
    int from = 0;
};

// The combat-mode hub, on the list it was last left at (`CombatHubList`);
// from the refit screen's link (`ifGotoFleet`) the fleet raid opens over it
// once it is built.
struct CombatHub {
    static constexpr const char* kPlace = "CombatHub";
    bool ifGotoFleet = false;
};

// The list the combat-mode hub opens on next: the side modes (true) or the
// versus modes.
struct CombatHubList {
    static constexpr const char* kPlace = "CombatHubList";
    bool pve = true;
};

// Closes the combat-mode hub (a mode's battle or a map war entered from it).
struct CloseCombatHub {
    static constexpr const char* kPlace = "CloseCombatHub";
};

// The campaign map's next entry opens on its elite campaign (the adviser's,
// the reward double's and a goods event's links to the elite stages; the map
// takes it once built).
struct EliteOnNextMapEntry {
    static constexpr const char* kPlace = "EliteOnNextMapEntry";
};

// Closes the normal stage screen (the first-start demo's battle).
struct CloseStageScreen {
    static constexpr const char* kPlace = "CloseStageScreen";
};

// A ranked player's fleet, scouted: the other-player view armed, the
// player's level kept and the scouting request sent; the view opens on its reply.
struct ScoutedFleet {
    static constexpr const char* kPlace = "ScoutedFleet";
    std::string uid;
    int level = 0;
};

// The campaign's stage lists that the fleet's blueprint-source screens read
// (the normal and the elite ones): the map is entered for its lists only.
struct PieceStageLists {
    static constexpr const char* kPlace = "PieceStageLists";
};

// The campaign map on the stage a blueprint source chose: its area shown
// (the elite stage's: that of the normal stage it needs), then its stage
// screen with the pointer over the stage's fight (an elite stage: over its
// campaign's icon).
struct PieceStage {
    static constexpr const char* kPlace = "PieceStage";
    int stageId = 0;
    bool elite = false;
    int area = 0;
};

// ---- the changes the campaign tells (events of the bus, EventManager) ----

// The server's weekday has turned (the main tick's day check): what the open
// screens show is asked for again.
struct ServerDayBegan {
    static constexpr const char* kName = "ServerDayBegan";
};
// The day's requests go out in one order, whoever asks: each listener of
// ServerDayBegan listens at its place (ports::listen(fn, place)). The shop's
// and the guild tournament's requests go before the event is told.
namespace dayturn {
inline constexpr int kEventDraws = 10;       // the first events: the flash sale, the new-year wish, the March draw
inline constexpr int kFullAssault = 20;
inline constexpr int kEventScreens = 30;     // the navy's centenary, the black market, the review, the storm
inline constexpr int kRushHour = 40;
inline constexpr int kEventShops = 50;       // the annual recharge, the limited shop, the Christmas gift, the captains' exchange
inline constexpr int kRaceShip = 60;
inline constexpr int kEventFlowers = 70;
inline constexpr int kOceanWorship = 80;
inline constexpr int kArmamentPages = 90;    // while the general activity window is open
inline constexpr int kPlaneStages = 100;
inline constexpr int kEventThunder = 110;
}  // namespace dayturn

// A ranked player's fleet is being scouted (the request follows): the
// scouted fleet's view shows the player at this level.
struct PlayerScouted {
    static constexpr const char* kName = "PlayerScouted";
    int level = 0;
};

// The stage screen shows the stage a blueprint source chose: its fight
// button's centre in world space and its size.
struct ChosenStageShown {
    static constexpr const char* kName = "ChosenStageShown";
    float x = 0, y = 0, width = 0, height = 0;
};

// The campaign map built the elite campaign a blueprint source chose (its
// icon is "icon_<campaign>" in the running scene, by the next frame at the latest).
struct ChosenEliteCampaignBuilt {
    static constexpr const char* kName = "ChosenEliteCampaignBuilt";
    int campaign = 0;
};

// Attempts at a stage were bought from the sweep screen: the stages' counts changed.
struct SweepAttemptsBought {
    static constexpr const char* kName = "SweepAttemptsBought";
};

// The plane stages are being entered: the aircraft lists they show are asked
// for before the stages' own data.
struct PlaneStagesEntered {
    static constexpr const char* kName = "PlaneStagesEntered";
};
// The campaign map shows an area (however often the map redraws).
struct CampaignAreaShown {
    static constexpr const char* kName = "CampaignAreaShown";
};
// The player left the campaign map for the home port.
struct CampaignMapLeft {
    static constexpr const char* kName = "CampaignMapLeft";
};
// A campaign's stage panel has opened (not when a battle's return opens it again).
struct CampaignStagesShown {
    static constexpr const char* kName = "CampaignStagesShown";
};
// A goal of the limited war was claimed.
struct LimitWarGoalClaimed {
    static constexpr const char* kName = "LimitWarGoalClaimed";
};

struct Campaign : Contract<Campaign> {
    static constexpr const char* kContractName = "Campaign";

    // ---- the campaign controller ----
    // The last normal (elite: elite) stage cleared, 0 before the first.
    virtual int lastClearedId(bool elite) { return unbound("lastClearedId", 0, elite); }
    // The attempts made today at a cleared stage; nothing for a stage not cleared yet.
    virtual std::optional<int> clearedAttempts(int stageId) {
        return unbound<std::optional<int>>("clearedAttempts", std::nullopt, stageId);
    }

    // ---- the combat-mode hub ----
    // The war cards' four auto-fight marks as the last red-dot tips gave
    // them (all false before the first): the camp battle, the cross-server
    // camp battle, the guild battle and its preparation.
    virtual std::array<bool, 4> getAutoFlags() { return unbound<std::array<bool, 4>>("getAutoFlags", {}); }

    // ---- the side modes ----
    // The plot board's last battle was lost (the home port waits with its shows).
    virtual bool getBattleLostFlag() { return unbound("getBattleLostFlag", false); }
    // The plot copy being played (its open request names it).
    virtual int getCurPolt() { return unbound("getCurPolt", 0); }
};

}  // namespace kh::ports
