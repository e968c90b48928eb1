#pragma once
// The cross-server camp war: its settings row, buffs and map, its level
// bands (grouped by server type: a centre id / 100), and its score tables.

#include <optional>
#include <string>
#include <vector>

#include "app/tables/CampBattleTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

// The settings row ("globalCampBattleBaseData.txt"): the camp battle's
// settings with the ranking's reward and the kill-time buff. Loaded at start.
class GlobalCampBattleBaseDataLib : public CampWarSettingsRow, public library::TableClass<GlobalCampBattleBaseDataLib> {
public:
    using library::TableClass<GlobalCampBattleBaseDataLib>::key;
    std::string rankreward;
    int killTimeBuff = 0;

    static const library::Schema<GlobalCampBattleBaseDataLib>& schema();
    static Ptr getData() { return first(); }
};

// The war's buffs ("globalCampBattleBuffData.txt").
class GlobalCampBattleBuffDataLib : public library::TableClass<GlobalCampBattleBuffDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int effectType = 0;  // 1: value / 100 + "%", 2: the value
    int effectNum = 0;
    int numType = 0;  // <= 0: "-", else "+"

    static const library::Schema<GlobalCampBattleBuffDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

// The ports of the war map ("globalCampBattleMapData.txt").
class GlobalCampBattleMapDataLib : public CampWarPortTable<GlobalCampBattleMapDataLib> {
public:
    static const library::Schema<GlobalCampBattleMapDataLib>& schema();
    // The number of ports (loads the map first).
    static int getMax() { return static_cast<int>(all().size()); }
};

// The level bands ("globalCampBattleLevel.txt"), keys 1, 2 ... without gaps.
class GlobalCampBattleLevelDataLib : public library::TableClass<GlobalCampBattleLevelDataLib> {
public:
    int id = 0;
    library::List<std::string> serverid;  // centre ids; the first decides the server type
    int startLevel = 0;
    int endLevel = 0;
    int rewardcoefficient = 0;
    int battlefield = 0;

    // The keys of the highest band of every server type.
    struct Derived {
        std::vector<int> maxBands;
    };
    static void afterLoad(const Map& rows, Derived& d);
    // Whether this band is the highest of its server type (shown by its lower
    // level alone). Derived from the table, so it does not depend on which
    // query ran first.
    bool isMax() const;

    static const library::Schema<GlobalCampBattleLevelDataLib>& schema();
    int serverType() const;
    // The band that holds a centre, or nothing.
    static Ptr getDataById(long long centreId);
    static Ptr getDataById(std::string_view centreId) { return getDataById(library::toint(centreId)); }
    static std::vector<Ptr> getLevelList(int serverType);
    struct Found {
        Ptr band;
        int position = 0;  // from 1, within the server type's list
    };
    // By the player's server type (PlayerOptData's channel).
    static std::optional<Found> getCurrentLevel(int level);
    static std::optional<Found> getCurrentLevelByCenterId(long long centreId);
    static bool isHavOtherCenterByindex(int index);
    // (position from 1 of the centre in the band of key index, the band's
    // number of centres); (0, 1) when the band does not hold it.
    static std::pair<int, int> getIndexCenterByid(int index, long long centreId);
};

class GlobalCampBattleLimitScoreDataLib : public CampWarLimitScoreTable<GlobalCampBattleLimitScoreDataLib> {
public:
    static const library::Schema<GlobalCampBattleLimitScoreDataLib>& schema();
};

// Gold and score by position for each battlefield type; keys 1 ... n and 0.
class GlobalCampBattleScoreDataLib : public library::TableClass<GlobalCampBattleScoreDataLib> {
public:
    int id = 0;
    library::List<std::string> gold;  // by battlefield type
    library::List<std::string> score;

    static const library::Schema<GlobalCampBattleScoreDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
    struct Range {
        int score = 0;
        int gold = 0;
        int min = 0;
        int max = 0;
        bool operator==(const Range&) const = default;
    };
    // Runs of positions with equal gold, then row 0's entry for 0 ... max.
    // Without row 1 the result is empty; without row 0 it has no last entry.
    static std::vector<Range> getListByBattleField(int battleType);
};

// Item tables that hold rows only after an explicit processData.
class GlobalCampBattleReduceMoraleDataLib : public library::TableClass<GlobalCampBattleReduceMoraleDataLib> {
public:
    int id = 0, itemType = 0, itemId = 0, itemNum = 0;
    static const library::Schema<GlobalCampBattleReduceMoraleDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};
class GlobalCampBattleSingleScoreDataLib : public library::TableClass<GlobalCampBattleSingleScoreDataLib> {
public:
    int id = 0, score = 0, itemType = 0, itemId = 0, itemNum = 0;
    static const library::Schema<GlobalCampBattleSingleScoreDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};
class GlobalCampBattleWinTimesDataLib : public library::TableClass<GlobalCampBattleWinTimesDataLib> {
public:
    int id = 0, itemType = 0, itemId = 0, tiemNum = 0;
    static const library::Schema<GlobalCampBattleWinTimesDataLib>& schema();
    static Ptr getDataById(long long id) { return get(static_cast<int>(id)); }
    static Ptr getDataById(std::string_view id) { return getConverted(id); }
};

}  // namespace kh
