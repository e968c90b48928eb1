#pragma once
// The controller of the fleet screen: arms the fleet and the formation screen
// and sends the burst of list requests they need (the fleet screen opens on
// the soldier list, the formation screen on a line-up reply), keeps the
// switch that makes the models serve a scouted player's fleet, builds the
// rows of the all-upgrade screen, answers whether everything is at its limit,
// and answers the hint marks (a better free part or seiko piece for a slot,
// a ship that can be remoulded or upgraded now).
//
// The burst relies on the server answering in order; a reply that never
// comes must not leave the screen armed or the loading frame up, so arming
// starts a watchdog that disarms and ends the wait when the soldier list
// does not arrive in time.

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/models/ShipOptData.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class MarineSystem : public Module<MarineSystem> {
public:
    // The fleet screen's tag: true and false are dropped, a number is passed on.
    using Tag = std::variant<std::monostate, bool, int>;
    static constexpr int kPositions = 14;
    // Seconds the fleet burst may take before the armed screen is given up.
    static constexpr double kBurstWatchdog = 12.0;

    struct ShipRow {
        std::string id;
        int configid = 0;
        std::string name;
        int leve = 0;
    };
    struct CaptainRow {
        int id = 0;
        std::string name;
        int leve = 0;
        int promotelevel = 0;
    };
    struct SlotRow {
        ShipOptData::RosterEntry shipData;
        std::vector<std::string> idlist;
        std::vector<int> lvllist;
    };

    // ---- opening ----
    void SetMarineSystem_Open(bool flag, std::optional<bool> openFormation = std::nullopt, Tag tag = {},
                              std::optional<bool> isZongHeng = std::nullopt, std::optional<bool> openDesc = std::nullopt,
                              std::optional<int> shipPos = std::nullopt);
    // On the soldier list: opens the fleet screen once after arming.
    void openPanel();
    // On either line-up reply: opens the formation screen when asked for.
    void openFormationPanel();
    void SetFormationPanel_Open(bool flag) { FormationPanel_Open = flag; }
    // Arms the formation screen and asks for the formations and the line-up, whose reply opens it.
    void askFormationPanel();
    void setRankLevel(int level) { rankDataLvl = level; }
    int getRankLevel() const { return rankDataLvl; }

    // The fleet positions 1 to 14 of the last soldier list ("0" empty).
    void setPositions(const msg::DseSoldierList& list);
    const std::array<std::string, kPositions>& positions() const { return positions_; }
    // The ship id in fleet position pos (1-14) of the live set; empty for an
    // empty or unknown position, or when the set has no fleet.
    static std::string shipAt(int pos);

    // The scouted-fleet switch (the models read it).
    static bool isOtherPlayerFlag();
    static void setOtherPlayerFlag(bool flag);

    // ---- all-upgrade rows and limits ----
    void InitDataForAllShipUpgrade();
    void InitDataForAllCaptainUpgrade();
    void InitDataForAllPartsUpgrade();
    void InitDataForAllSeikoUpgrade();
    bool isHaveSeiKo() const;
    static bool IsMaxAllShipUpgrade();
    // The same, with the levels a whole-fleet upgrade's answer says its ships
    // reached (`sucids`, `suclevels`) counting over the levels held: the
    // answer may come before or after the ships' update.
    static bool IsMaxAllShipUpgrade(const msg::DseUpgradeShip& reached);
    static bool IsMaxAllCaptainUpgrade();
    static bool IsMaxAllPartsUpgrade();
    static bool IsMaxAllSeikoUpgrade();

    // ---- hints ----
    // Whether an equip-for mask (a table's `equipfor`) holds the ship's type.
    static bool fitsShip(int equipfor, const ShipOptData::Entry& ship);
    static bool checkHasPart(int partType, const ShipOptData::Entry& ship, std::optional<int> quality = std::nullopt);
    static bool checkHasJG(int seikoType, const ShipOptData::Entry& ship, std::optional<int> quality = std::nullopt);
    static bool checkIfCanTransform(const ShipOptData::Entry& ship);
    static bool checkIfCanUpgrade(const ShipOptData::Entry& ship);
    // The gold of the ship's next level: the ship-upgrade table's row of that
    // level, the column of the ship's grade; none past the table.
    static std::optional<double> upgradeGold(const ShipOptData::Entry& ship);
    // The fleet screen's red dot of a placed ship: it can rise a level or be
    // remoulded now, or a free part or precision piece that fits it would
    // fill an empty slot or beat the one a slot wears.
    static bool hasHint(const ShipOptData::Entry& ship);

    bool isOpenFormation = false;
    bool isFromMarine = false;
    bool isOpenDesc = false;
    std::optional<int> descShipPos;
    std::vector<ShipRow> AllShipUpgrade;
    std::vector<CaptainRow> AllCaptainUpgrade;
    std::vector<SlotRow> AllPartsUpgrade;
    std::vector<SlotRow> AllSeikoUpgrade;

    bool MarineSystem_Open = false;
    bool FormationPanel_Open = false;
    bool isZH_Open = false;
    Tag decTag;
    int rankDataLvl = 100;

private:
    void armWatchdog();
    void burstTimedOut();
    std::array<std::string, kPositions> positions_{};
    std::uint64_t watchdog_ = 0;
    int burst_ = 0;
};

}  // namespace kh
