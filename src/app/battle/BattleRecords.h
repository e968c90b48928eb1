#pragma once
// The records of a replayed battle: one ship of a side (its report entry
// joined with its static row), one side (ships, flagship, speed, support,
// coastal guns, aircraft), the report's round list as the controller keeps
// it, the drops resolved for the result screens, and the result record.
//
// Every record copies what it keeps out of the message it was built from
// (the registry refills its one object per message type at the next arrival).
// The actions of a round list are shared: a copy of a round list holds new
// lists of the same action records, so consuming one list leaves the other.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/protocol/BattleShipKinds.h"
#include "common.pb.h"

namespace kh {

// What the views, titles and statistics read of a ship's static row (ship
// table, non-player ship table, or the scripted table's own row).
struct BattleShipBase {
    int id = 0;
    std::string name;
    int quality = 0;
    int shipType = 0;
    int modelId = 0;
    std::optional<double> damageCof;
};

struct BattleShipOptData {
    static constexpr int TYPE_PLAYER = BattleShipKinds::TYPE_PLAYER;
    static constexpr int TYPE_NPC = BattleShipKinds::TYPE_NPC;
    static constexpr int TYPE_VIRTUAL = BattleShipKinds::TYPE_VIRTUAL;

    msg::BattleShip serverData;
    std::optional<BattleShipBase> baseData;
    bool isMine = false;
    bool isCaptain = false;
    int pos = 0;
    int dataType = TYPE_PLAYER;
    bool Bench = false;
    bool Cannon = false;

    // The static row of the kind (ship table, non-player table, scripted ship table).
    static std::optional<BattleShipBase> lookUpBase(const msg::BattleShip& entry, int kind);
};
using BattleShipPtr = std::shared_ptr<BattleShipOptData>;

struct BattleTeamOptData {
    struct Support {
        bool assistopen = false;
        std::vector<int> zzShiplist;
        std::vector<int> zzBuff;
    };
    struct Planes {
        std::vector<std::vector<msg::AirPlaneData>> team;
    };

    std::string uid;
    std::string name;
    int speed = 0;
    std::vector<BattleShipPtr> list;
    BattleShipPtr captainOptData;
    bool isLeft = false;
    Support zzData;
    std::vector<msg::BattleShip> Cannonlist;
    Planes PlaneData;

    bool isMinePlane(const std::string& planeId) const;
    // Builds one side by the current battle type of BattleSystem; `sideFlag`
    // counts only for the types whose rule asks for it.
    static std::shared_ptr<BattleTeamOptData> processDataByTacticInfo(const msg::TacticInfo& tactic,
                                                                      std::optional<bool> sideFlag = std::nullopt);
};
using BattleTeamPtr = std::shared_ptr<BattleTeamOptData>;

// The report's rounds, with shared action records.
using BattleActionPtr = std::shared_ptr<const msg::BattleAction>;
struct BattleRoundRecord {
    int roundid = 0;
    std::vector<BattleActionPtr> actionlist;
};
struct BattleRoundList {
    std::vector<BattleRoundRecord> roundlist;
    // Copies the rounds out of a message.
    static BattleRoundList from(const msg::BattleInfo& info);
};

// One drop resolved for display.
struct DropOptData {
    msg::DropData serverData;
    std::string name;
    std::string icon;
    int quality = 0;
    // The drops whose item is known to the static data, in order.
    static std::vector<DropOptData> processData(const std::vector<msg::DropData>& drops);
};

// What every result screen receives; `star` above 0 is a win.
struct BattleResultRecord {
    std::vector<DropOptData> dropList;
    double exp = 0;
    int gold = 0;
    int star = 0;
    bool isSpecal = false;
    int scence = 0;
    int guildextraplusPer = 0;
    int honour = 0;
    int condition = 0;
    std::string dmg;
    int score = 0;
};

}  // namespace kh
