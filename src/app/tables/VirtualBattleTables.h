#pragma once
// The two scripted battles of the new-player flow (ships and rounds, played
// like a server battle report) and the virtual goods of drops.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include "common.pb.h"

namespace kh {

// The ships of the two scripted battles ("virtualBattleShipData.txt"): ids
// 1-8 and 11-18 are the player's and the opponent's ships of the first, 19-22
// and 23-27 of the second; positions 9 and up are the bench.
class VirtualBattleShipDataLib : public library::TableClass<VirtualBattleShipDataLib> {
public:
    int id = 0;
    int isMine = 0;
    std::string name;
    int quality = 0;
    int shipType = 0;
    int modelId = 0;
    int hp = 0;
    int speed = 0;
    int isCaptain = 0;
    int position = 0;

    static const library::Schema<VirtualBattleShipDataLib>& schema();
    // The row of an id (text ids converted); nothing while the table is not loaded.
    static Ptr getDataById(int id) { return isLoaded() ? get(id) : nullptr; }
    static Ptr getDataById(std::string_view id) { return getDataById(static_cast<int>(library::toint(id))); }

    // One ship of a scripted fleet: a copy of its row with the battle's ship id
    // (as text, like every ship id of a battle) and its maximum hit points.
    struct Ship {
        std::string id;
        int shipid = 0, hp = 0, maxhp = 0, speed = 0, quality = 0, shipType = 0, modelId = 0, position = 0;
        std::string name;
        bool isCaptain = false;
    };
    // A side of a scripted battle, in the form of a battle's tactic record.
    struct Fleet {
        std::string uid, captionid, name;
        std::vector<Ship> shiplist;  // the line, by position
        std::map<int, Ship> bench;   // the player's bench ships, by position (9 and up)
    };
    using Fleets = std::pair<Fleet, Fleet>;  // attacker (the player), defender
    static Fleets getFirstTacticInfo();
    static Fleets getSecondTacticInfo();
    // The second set while the replacement switch is on, else the first.
    static Fleets getTacticInfo();
    // The switch that makes the next campaign battle the second scripted one.
    static bool isReplaceVirtualData();
    static void setReplaceVirtualData(bool on);
};

// The actions of the first scripted battle ("virtualBattleRoundData.txt"),
// loaded by the set-up of each scripted battle, after the ship table.
class VirtualBattleRoundDataLib : public library::TableClass<VirtualBattleRoundDataLib> {
public:
    int id = 0;
    int round = 0;
    int action = 0;
    int actionId = 0;
    int skill = 0;
    int fileLine = 0;  // the row's line in the file
    // One target of the row's action.
    struct Target {
        int id = 0, status = 0, damage = 0, hp = 0;
        std::optional<int> bench;
    };
    std::vector<Target> targets;

    static const library::Schema<VirtualBattleRoundDataLib>& schema();
    static void readTargets(VirtualBattleRoundDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
    struct Derived {
        msg::BattleInfo info;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // A fresh copy of the rounds of the current scripted battle (the second one
    // while the replacement switch is on), so that every play has all its rounds.
    // Empty while the table was never loaded.
    static msg::BattleInfo getRoundData();
};

// The actions of the second scripted battle ("virtualBattleRoundDataNew.txt").
class VirtualBattleRoundDataNewLib : public library::TableClass<VirtualBattleRoundDataNewLib> {
public:
    int id = 0;
    int round = 0;
    int action = 0;
    int actionId = 0;
    int skill = 0;
    int fileLine = 0;  // the row's line in the file
    // One target of the row's action.
    struct Target {
        int id = 0, status = 0, damage = 0, hp = 0;
        std::optional<int> bench;
    };
    std::vector<Target> targets;

    static const library::Schema<VirtualBattleRoundDataNewLib>& schema();
    static void readTargets(VirtualBattleRoundDataNewLib& row, const library::Fields& f, const library::LoadContext& ctx);
    struct Derived {
        msg::BattleInfo info;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // A fresh copy of the rounds of the second scripted battle.
    static msg::BattleInfo getRoundData();
};

// "virtualData.txt"
class VirtualDataLib : public library::TableClass<VirtualDataLib> {
public:
    int id = 0;
    std::string name;
    int quality = 0;
    int type = 0;
    int value = 0;
    std::string icon;
    std::string desc;

    static const library::Schema<VirtualDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
