#pragma once
// The client's picture of the ports of the three port wars. A camp-war port
// (`CampBattlePortOptData`, and its cross-server twin
// `GlobalCampBattlePortOptData`) stands for one row of its war's map table
// with the port's record of the last full update and its holder camp; a
// guild-war island (`GuildBattlePortOptData`) for one island with its
// holders. The war controllers fill them from their data replies, look ports
// up by id and empty them when the player leaves the map; the map scenes
// draw them and ask each port which operation the player may start there.
// The models send nothing and show nothing.
//
// Home ports 1, 2 and 3 belong to camps 1, 2 and 3 and never change hands.
// A full update is resetPortList, then processData once per camp record.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>
#include <mapwar.pb.h>

#include "platform/ModuleSet.h"

namespace kh {

// Operations on a port, and the port types of the camp-war map tables.
namespace portwar {
inline constexpr int OPT_MOV = 0;
inline constexpr int OPT_ATK = 1;
inline constexpr int PORT_CENTER = 1;
inline constexpr int PORT_ARMY = 2;
inline constexpr int PORT_OIL = 3;
inline constexpr int PORT_NORMAL = 4;
// True for the home ports of the three camps.
inline bool isHomePort(int id) { return id >= 1 && id <= 3; }
}  // namespace portwar

// One row of a camp-war map table, as the models and the scenes read it.
struct PortRow {
    int id = 0;
    std::string name;
    int x = 0, y = 0;  // map pixels from the map centre, y growing downward
    int portType = 0;
    std::vector<int> nearList;
    bool isNear(int portId) const;
};

struct CampPort {
    PortRow baseData;
    std::optional<msg::PortData> serverData;
    int camp = 0;
    std::optional<int> preCamp;
    int id() const { return baseData.id; }
};

// What the two camp-war models share; `Rows` reads the war's map table.
class CampPortList {
public:
    using PortList = std::map<int, CampPort>;
    using Rows = std::vector<PortRow> (*)();
    explicit CampPortList(Rows rows) : rows_(rows) {}

    // Gives the listed ports their record and the camp; the first call (on an
    // empty list) builds every port of the map table.
    void processData(const google::protobuf::RepeatedPtrField<msg::PortData>& list, int camp);
    // Clears the last update: no records, the camp remembered as the previous
    // camp, every port but the home ports neutral.
    void resetPortList();
    void clearData() { portList_.clear(); }
    const PortList& getPortList() const { return portList_; }
    PortList& ports() { return portList_; }
    const CampPort* port(int id) const;

    // The operation on a port for a player at `currentPortId` of camp
    // `ownCamp`: an attack on a neighbour of another camp that the last update
    // listed, a move onto any other neighbour, none when it is not a neighbour.
    static std::optional<int> checkCanOpt(const CampPort& p, int currentPortId, int ownCamp);

private:
    Rows rows_;
    PortList portList_;
};

class CampBattlePortOptData : public Module<CampBattlePortOptData>, public CampPortList {
public:
    CampBattlePortOptData();
    static std::vector<PortRow> mapRows();  // "campBattleMapData.txt"
};

class GlobalCampBattlePortOptData : public Module<GlobalCampBattlePortOptData>, public CampPortList {
public:
    GlobalCampBattlePortOptData();
    static std::vector<PortRow> mapRows();  // "globalCampBattleMapData.txt"
};

// One island of the guild war: the island at position i of the list is island i.
struct GuildIsland {
    PortRow baseData;  // id, name, position (posX, posY) and neighbours
    bool hasRow = false;
    msg::IslandData serverData;
    bool isChange = false;
    int id() const { return baseData.id; }
    // The holder guild (the first entry of the island's guild list), or nullptr.
    const msg::GuildPVPData* holder() const;
};

class GuildBattlePortOptData : public Module<GuildBattlePortOptData> {
public:
    static constexpr int kUnheldIsland = 8;  // never marked, its holders never remembered

    // Rebuilds the islands from a non-empty island list (an empty one leaves
    // them); an island whose holder differs from the one remembered for it is
    // marked changed.
    void processData(const google::protobuf::RepeatedPtrField<msg::IslandData>& list);
    const std::vector<GuildIsland>& getPortList() const { return portList_; }
    const GuildIsland* island(int id) const;
    void clearData() { portList_.clear(); }
    // The holders remembered per island. Kept for the module's whole life
    // (neither clearData nor a war's end forgets them); a relogin, which
    // builds the modules afresh, starts it empty.
    const std::map<int, long long>& holderMemory() const { return guildList_; }

    // The operation on island `target` for a player on island `currentId` of
    // guild `ownGuild` (ids compared as text): an attack on a neighbouring
    // island that is empty or held by another guild, a move onto one the
    // player's guild holds; none otherwise.
    std::optional<int> checkCanOpt(const GuildIsland& target, int currentId, const std::string& ownGuild) const;

private:
    std::vector<GuildIsland> portList_;
    std::map<int, long long> guildList_;
};

}  // namespace kh
