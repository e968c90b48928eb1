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
class DropData;
class DseAchievementData;
class DseChallengeTaskData;
class DseGetTactic;
class DseGetTaskReward;
class DseScoutSoldier;
class DseSeikoShopData;
class DseTaskRewardData;
}  // namespace kh::msg

namespace kh::ports {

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
// A stamp the chest window shows over its drops: a mark image (a frame name
// below the UI folder, without extension), a text above it, and the grade
// whose colour the text takes.
struct ChestStamp {
    std::string image;
    std::string text;
    int quality = 0;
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

// The chest window: the drops a claim, an opened chest or a purchase gave;
// `style` is where they came from (the window's title and effect), and a
// stamp, if any, is shown over the drops (a grade obtained, say).
struct ChestWindow {
    static constexpr const char* kPlace = "ChestWindow";
    std::vector<msg::DropData> drops;
    int style = 0;
    std::optional<ChestStamp> stamp = std::nullopt;
};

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

// The combat-mode hub, on the list it was last left at (`setIsPVE`).
struct CombatHub {
    static constexpr const char* kPlace = "CombatHub";
};

// ---- the changes the campaign tells (events of the bus, EventManager) ----

// The server's weekday has turned (the main tick's day check): what the open
// screens show is asked for again.
struct ServerDayBegan {
    static constexpr const char* kName = "ServerDayBegan";
};

struct Campaign : Contract<Campaign> {
    static constexpr const char* kContractName = "Campaign";

    // ---- the campaign controller ----
    // Makes a campaign the open one (the first-start demo opens campaign 1).
    virtual void setOpenCampain(int /*campaign*/) { unbound("setOpenCampain"); }
    // The stars of the stage before and after a battle (the unlock show compares them).
    virtual void setOldStar(int /*star*/) { unbound("setOldStar"); }
    virtual void setNewStar(int /*star*/) { unbound("setNewStar"); }
    // The elite stage a battle was started on, which the unlock show opens next.
    virtual void setSpecialStageId(int /*stage*/) { unbound("setSpecialStageId"); }
    // The blueprint-source screens of the fleet: the stage lists they open
    // (normal or elite, the campaign's), and whether one was opened from them.
    virtual void setPieceOpenFlag(bool /*on*/) { unbound("setPieceOpenFlag"); }
    virtual void sendEnterCampaign(int /*campaign*/, int /*kind*/) { unbound("sendEnterCampaign"); }
    virtual void sendEnterNormal() { unbound("sendEnterNormal"); }
    virtual void sendEnterSpecial() { unbound("sendEnterSpecial"); }
    // The last normal (elite: elite) stage cleared, 0 before the first.
    virtual int lastClearedId(bool /*elite*/) {
        unbound("lastClearedId");
        return 0;
    }
    // The attempts made today at a cleared stage; nothing for a stage not cleared yet.
    virtual std::optional<int> clearedAttempts(int /*stageId*/) {
        unbound("clearedAttempts");
        return std::nullopt;
    }

    // ---- the campaign's screens ----
    // Closes the normal stage screen (the first-start demo's battle).
    virtual void closePanel() { unbound("closePanel"); }
    // The oil supply screen's results: an oil purchase (res) and a claim of
    // the centre's supply (result).
    virtual void Wind_Words(int /*res*/) { unbound("Wind_Words"); }
    virtual void Supply_Wind_Words(int /*result*/) { unbound("Supply_Wind_Words"); }

    // ---- the combat-mode hub ----
    // Closes the hub (a map war's battle started from it).
    virtual void closePanelOnClick() { unbound("closePanelOnClick"); }
    // The list the hub opens on: the side modes (true) or the versus modes.
    virtual void setIsPVE(bool /*pveList*/) { unbound("setIsPVE"); }
    // The war cards' auto-fight badges: the camp battle, the cross-server
    // camp battle, the guild battle and its preparation.
    virtual void SetAutoFlag(bool /*camp*/, bool /*crossCamp*/, bool /*guild*/, bool /*guildPrepared*/) {
        unbound("SetAutoFlag");
    }
    // The four as the last red-dot tips gave them (all false before the first).
    virtual std::array<bool, 4> getAutoFlags() {
        unbound("getAutoFlags");
        return {};
    }

    // ---- the side modes ----
    // The plot board's last battle was lost (the home port waits with its shows).
    virtual bool getBattleLostFlag() {
        unbound("getBattleLostFlag");
        return false;
    }
    // The request functions' marks: a stage-tower box bought from the sweep
    // result, and the gold island's data-only open request.
    virtual void isSDBuyBZ(bool /*bought*/) { unbound("isSDBuyBZ"); }
    virtual void isOpenActiveGame(bool /*dataOnly*/) { unbound("isOpenActiveGame"); }
    // The arena entry's silent refresh of the offshore exercise's counts.
    virtual void RequsetData() { unbound("RequsetData"); }
    // The login's first requests of the side modes: the full assault, the
    // ocean cruise's islands and achievements, the fleet raid's red dot
    // (while it is open), the oil field, the plane stages (from their level).
    virtual void requestRefresh() { unbound("requestRefresh"); }
    virtual void RequsetIslandData() { unbound("RequsetIslandData"); }
    virtual void RequestAchievement() { unbound("RequestAchievement"); }
    virtual bool FleetRaidCanUse() {
        unbound("FleetRaidCanUse");
        return false;
    }
    virtual void RequestFleetRaidRedPotData() { unbound("RequestFleetRaidRedPotData"); }
    virtual void RequestNormalData() { unbound("RequestNormalData"); }
    virtual int enterLevel() {
        unbound("enterLevel");
        return 140;
    }
    virtual void requestInfo() { unbound("requestInfo"); }
    // Scouting a ranked player: arm the other-player view, record the level, send the request.
    virtual void scoutPlayer(const std::string& /*uid*/, int /*level*/) { unbound("scoutPlayer"); }
    // The fleet race's mark: today's guess is placed.
    virtual void isGuessed(bool /*guessed*/) { unbound("isGuessed"); }
    // The plot copy being played (its open request names it).
    virtual int getCurPolt() {
        unbound("getCurPolt");
        return 0;
    }
};

}  // namespace kh::ports
