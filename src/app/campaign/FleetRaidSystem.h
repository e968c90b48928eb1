#pragma once
// The fleet raid: a stage ladder fought with a raid fleet of up to ten of the
// player's ships (chosen by hand or from the lineup), with first-kill
// rewards, daily attacks that can be bought, sweeps, resets and a rank list.
// The server decides; the controller mirrors its counters and keeps the raid
// fleet, also in local storage.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class FleetRaidSystem : public Module<FleetRaidSystem> {
public:
    static constexpr int kSlots = 10;
    static constexpr int BATTLE_TYPE_FLEET_RAID = 46;
    // The refit screen's link: the combat-mode hub opens the raid when it builds.
    bool ifGotoFleet = false;

    struct Slot {
        std::string idStr;  // "" for an empty slot
        bool ifInFormation = false;
    };
    struct Reward {
        int type = 0, id = 0, count = 0;
        bool operator==(const Reward&) const = default;
    };

    // Counters of the last reply.
    int finished = 0, maxhistory = 0, attacktimes = 0, buyattacktimes = 0, canfreeattack = 0, soldiermaxnum = 0,
        uiAttackClicked = 0;
    reply::Kept<msg::DseFleetRaidOpt> cachePkg;
    std::optional<std::array<Slot, kSlots>> formation;
    int nowChallengId = 0;
    std::vector<Reward> challengeWinPkg;
    reply::Kept<msg::DseRankList> rankData;
    bool ifOpenPanel = false, ifOpenRankPanel = false, ifAutoFormation = false;
    // The last raid battle's marks, set when it starts, for the raid screen.
    bool justFinishBattle = false, ifWinBattle = false;

    // (usable, reason key) by the entry level of the base table.
    std::pair<bool, std::string> FleetRaidCanUse() const;
    // The hub card: the gate, the lineup, then the data that opens the screen.
    void enter();

    void RequestFleetRaidData();
    void RequestFleetRaidRedPotData();
    void RequestSaveFleet();
    void RequestStageChallenge(int stage);
    void RequestFleetRaidSweep();
    void RequestBuyFleetRaidTime();
    void RequestRankData();
    void RequestOpenRankPanel();
    void RequestReset();

    void DealData(const msg::DseFleetRaidOpt& pkg);
    static void ShowError(int code);

    void RecordFleetData(const msg::DseFleetRaidOpt& pkg);
    void RecordFleetBattleData(const msg::DseFleetRaidOpt& pkg);
    void RecordIslandsData(const msg::DseFleetRaidOpt& pkg);
    void InitFleetRaidFormation();
    void CheckShipInFormation();
    void SetFleetRaidFormation();
    const std::optional<std::array<Slot, kSlots>>& GetFleetRaidFormation();
    std::vector<std::string> AutoFormation() const;
    // Attacks left on the hub card: the table's daily attacks less those used.
    int attacksLeft() const;

    // The storage key of a raid-fleet slot (1 to 10).
    static std::string slotKey(int slot);
};

}  // namespace kh
