/*
 * Gives each captain or plane table a class that is both the shape of one row and the way to reach
 * the rows. Instance fields hold the cells of one line, while the static functions work on the
 * table that TableClass keeps for that class, which it tells apart by the class passed as its
 * template argument. schema() describes the row to the engine. Lookups by key go through get and
 * walks over the whole table through all; the wrappers add no checks, so a caller tests the
 * returned Ptr before using it.
 */
#pragma once
// Captain event, offers, exchanges and skills; aircraft with their star-up
// attributes, pieces, builds, collection and plane-team titles.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/library/TableEngine.h"

namespace kh {

// "planeData.txt"
class PlaneDataLib : public library::TableClass<PlaneDataLib> {
public:
    int id = 0;
    std::string name;
    int country = 0;
    int quality = 0;
    int remouldMaterial = 0;
    int remouldGold = 0;
    int hp = 0;
    int fire = 0;
    int explosion = 0;
    int fireDef = 0;
    int explosionDef = 0;
    int skilllimit = 0;
    int planeskill = 0;
    int remouldId = 0;
    int remouldLv = 0;
    // The list is kept as text, so code that needs numbers must convert each piece: a cell "|3|12"
    // becomes "3" and "12".
    std::vector<std::string> remouldAddId;
    // A list of its own, not tied by this type to the length of remouldAddId. Compare both sizes
    // before walking the two with one index.
    std::vector<std::string> remouldAddValue;
    int modelId = 0;
    int dirId = 0;
    std::string desc;
    int decomposition = 0;
    int remouldLimit = 0;

    static const library::Schema<PlaneDataLib>& schema();
    // An id without a row gives an empty Ptr, not a default row, so a result is tested before its
    // fields are read.
    static Ptr getDataById(int id) { return get(id); }
    // Hands out the table's map as const: callers can walk it but cannot add or remove rows
    // through it.
    static const Map& getDataList() { return all(); }
};

// "planePieceData.txt"
class PlanePieceDataLib : public library::TableClass<PlanePieceDataLib> {
public:
    int id = 0;
    std::string name;
    int country = 0;
    int quality = 0;
    int pieceNum = 0;
    std::string desc;
    std::string fullname;
    int planeId = 0;

    static const library::Schema<PlanePieceDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeBuildData.txt"
class PlaneBuildDataLib : public library::TableClass<PlaneBuildDataLib> {
public:
    int id = 0;
    std::string name;
    int freeCount = 0;
    int cd = 0;
    int itemId = 0;
    int freeItemId = 0;
    int credit = 0;
    int creditforten = 0;
    int gamblegold = 0;

    static const library::Schema<PlaneBuildDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeBuildRndData.txt"
class PlaneBuildRndDataLib : public library::TableClass<PlaneBuildRndDataLib> {
public:
    int id = 0;
    int type = 0;
    int planeid = 0;

    static const library::Schema<PlaneBuildRndDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeCollection.txt"
class PlaneCollectionDataLib : public library::TableClass<PlaneCollectionDataLib> {
public:
    int id = 0;
    std::string name;
    // One number here and one in buffValue, unlike the lists in PlaneTeamTitleDataLib, so code for
    // one type does not fit the other.
    int buffType = 0;
    int buffValue = 0;
    int order = 0;
    int offsetX = 0;

    static const library::Schema<PlaneCollectionDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "planeTeamTitle.txt"
class PlaneTeamTitleDataLib : public library::TableClass<PlaneTeamTitleDataLib> {
public:
    int id = 0;
    int remouldLv = 0;
    // Text pieces again, as in PlaneDataLib: convert them before doing sums, and check the size
    // against addBuffValue before sharing an index.
    std::vector<std::string> addBuffId;
    std::vector<std::string> addBuffValue;
    std::string name;
    int quality = 0;

    static const library::Schema<PlaneTeamTitleDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "captainActivityData.txt"
class captainActivityDataLib : public library::TableClass<captainActivityDataLib> {
public:
    int id = 0;
    int captainid = 0;
    std::string captainicon;
    std::string titleicon;
    int rankstart = 0;
    std::string captainname;
    // Stays text after loading. Comparing two pieces as strings orders "100" before "20", so
    // convert them before comparing them as amounts.
    std::vector<std::string> score;
    std::vector<std::string> scoreAward;

    static const library::Schema<captainActivityDataLib>& schema();
    // The only wrapper this class adds is for the whole map, so code that uses the wrappers walks
    // the rows to find one.
    static const Map& getDataList() { return all(); }
};

// "captainChargeData.txt"
class captainChargeDataLib : public library::TableClass<captainChargeDataLib> {
public:
    int id = 0;
    int type = 0;
    int count = 0;
    int order = 0;

    static const library::Schema<captainChargeDataLib>& schema();
    // Does the same work as getDataById in the plane classes, but callers and templates must use
    // this spelling.
    static Ptr getDataBtId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "captainChargeCount.txt"
class captainChargeCountLib : public library::TableClass<captainChargeCountLib> {
public:
    // The row carries no id field, so code that holds only a row has just these two values to
    // identify it by.
    int count = 0;
    int per = 0;

    static const library::Schema<captainChargeCountLib>& schema();
    static const Map& getDataList() { return all(); }
};

// "captainExchange.txt"
class captainExchangeDataLib : public library::TableClass<captainExchangeDataLib> {
public:
    int id = 0;
    int value = 0;
    int cost = 0;

    static const library::Schema<captainExchangeDataLib>& schema();
    // Named getItemById, not getDataById, which matters to generic code that calls the lookup by
    // name.
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "captainExchangeSecret.txt"
class captainExchangeSecretDataLib : public library::TableClass<captainExchangeSecretDataLib> {
public:
    int index = 0;
    int type = 0;
    int itemid = 0;
    int count = 0;
    int costDiamond = 0;
    int costSoul = 0;
    int rnd = 0;
    std::string remarks;

    static const library::Schema<captainExchangeSecretDataLib>& schema();
    // The argument is the table key handed to get. The row has no id member to compare it with;
    // its fields start with index.
    static Ptr getDataByid(int id) { return get(id); }
};

// "captainSkill.txt"
class captainSkillDataLib : public library::TableClass<captainSkillDataLib> {
public:
    int id = 0;
    std::string name;
    std::string describe;
    int appearTime = 0;
    int appearParam = 0;
    int target = 0;
    int appearCount = 0;
    // One text, not a vector: code that expects several values in it has to split it itself, and
    // the same holds for buffValue.
    std::string buffType;
    std::string buffValue;
    std::string skilIcon;

    static const library::Schema<captainSkillDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
