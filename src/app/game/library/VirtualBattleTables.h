/*
 * Declares the row types for ships, rounds and virtual goods, each bound to its own table through
 * TableClass. The round types keep their target columns as ConfigField, because such a cell may
 * hold one text or a list. Code that reads a round must therefore check which form it got.
 */
#pragma once
// The two scripted battles of the new-player flow (ships and rounds, played
// like a server battle report) and the virtual goods of drops.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/library/TableEngine.h"

namespace kh {

// "virtualBattleShipData.txt"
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
};

// "virtualBattleRoundData.txt"
class VirtualBattleRoundDataLib : public library::TableClass<VirtualBattleRoundDataLib> {
public:
    int id = 0;
    int round = 0;
    int action = 0;
    int actionId = 0;
    int skill = 0;
    // A cell "|3|4" is held as the list "3", "4", while "3" is held as a plain text; fieldText
    // turns either back into one string. Until a cell is read, the field is an empty text.
    ConfigField targetId;
    ConfigField targetStatus;
    ConfigField targetDamage;
    ConfigField targetHp;

    static const library::Schema<VirtualBattleRoundDataLib>& schema();
};

// "virtualBattleRoundDataNew.txt"
class VirtualBattleRoundDataNewLib : public library::TableClass<VirtualBattleRoundDataNewLib> {
public:
    int id = 0;
    int round = 0;
    int action = 0;
    int actionId = 0;
    int skill = 0;
    ConfigField targetId;
    ConfigField targetStatus;
    ConfigField targetDamage;
    ConfigField targetHp;
    // The one field that VirtualBattleRoundDataLib lacks. The two round types share no base of
    // their own, so code for one does not accept the other.
    ConfigField targetBench;

    static const library::Schema<VirtualBattleRoundDataNewLib>& schema();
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
