/*
 * Declares row types for text tables, with static queries that read the loaded rows through the
 * shared TableClass base. Several classes only wrap its lookup by key and its whole map. The medal
 * ladder adds up the raises of a range of steps, taking the player's level from MedalOptData
 * rather than keeping it here. The decoration experience table turns an amount of experience into
 * a level, a remainder or an upgrade cost, working from lists that afterLoad must have filled
 * first. Lookups that return a Ptr can come back empty, so callers test the result before reading
 * a row.
 */
#pragma once
// The medal ladder, decorations, precision equipment and the spy lottery.
// The player's medal state lives in MedalOptData.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include "login.pb.h"
#include <array>

namespace kh {

// "decoration.txt"
class MedalDataLib : public library::TableClass<MedalDataLib> {
public:
    int id = 0;
    std::string name;
    // Chooses which of the eight sums this step raises: 1 goes to position 0 of getAotuData, 8 to
    // position 7. A row with another value adds to none of them.
    int decorationType = 0;
    int buff = 0;
    // Added as a whole number. For types 6 to 8 the unit is a tenth of a percent, so a sum of 25
    // is shown as the rate 2.5.
    int buffValue = 0;
    int costType = 0;
    int costStars = 0;
    int costGold = 0;
    std::string icon;

    static const library::Schema<MedalDataLib>& schema();
    // The step after the player's medal level (MedalOptData), or nothing.
    static Ptr getNextMedalData();
    // Matches on the id field, so steps count from 1 like the ids. The Ptr is empty when no row
    // has that id, for instance one step past the top of the ladder.
    static Ptr getDataByMedal(int step) { return findFromOne([step](const MedalDataLib& r) { return r.id == step; }); }
    // The raises of steps 1 ... medal level, by attribute; hit, evasion and
    // critical hit as per-mille rates turned into "%" texts.
    struct Totals {
        // Positions 0 to 4 of getAotuData, in this order; getTotalDataByMedal fills the struct by
        // position, so reordering the members would silently swap the totals.
        long long huogong = 0, baogong = 0, huofang = 0, baofang = 0, shengming = 0;
        // Positions 5 to 7, already formatted for display. Code that needs the numbers takes them
        // from getAotuData.
        std::string mingzhong, shanbi, baoji;
        // Compares member by member, so the three rates are compared as formatted texts, not as
        // numbers.
        bool operator==(const Totals&) const = default;
    };
    // Sums afresh on each call from step 1 to the current medal level, so the result follows a
    // level change without any refresh; at level 0 the sums are all zero.
    static Totals getTotalDataByMedal();
    // Position k (0-based: attribute k + 1) sums the steps from + 1 ... to of attribute k + 1.
    static std::array<long long, 8> getAotuData(int from, int to);

    // The ladder's stars, level and screen flags live in MedalOptData; these
    // are the table's names for them.
    static void processServerData(const msg::DseMedalData& pkg);
    // These setters and getters pass straight through to the one MedalOptData instance. A value
    // set there directly is seen here at once, and a value set here is seen by its other users.
    static void setJuniorstar(int n);
    static int getJuniorstar();
    static void setSeniorstar(int n);
    static int getSeniorstar();
    static void setMedal(int n);
    static int getMedal();
    static void setIsOpen(bool open);
    static bool getIsOpen();
    static void setIsToOpen(bool toOpen);
    static bool getIsToOpen();
};

// Decorations ("medalData.txt"), loaded at start. The decoration controllers
// work on copies of the rows.
class MedalDecDataLib : public library::TableClass<MedalDecDataLib> {
public:
    int id = 0;
    std::string name;
    int equipfor = 0;
    int quality = 0;
    int medalType = 0;
    int buff = 0;
    int buffValue = 0;
    int exp = 0;
    std::string icon;
    std::string desc;
    int collectid = 0;
    int collectbuff = 0;
    int collectbuffvalue = 0;
    std::string desc_collect;
    std::string collecticon;
    std::string icon_1;
    int remouldType = 0;
    std::string remouldValue;
    std::string remouldCostPoint;
    int decomposepoints = 0;
    std::string desc_collect_abbr;
    int equip_priority = 0;
    std::string dec;
    int adv_cost_exploit_count = 0;
    int adv_cost_prop_count = 0;
    // Optional, so a row without a value can be told from a row holding 0, which the plain int
    // fields here cannot do.
    std::optional<double> adv_update_value;
    int adv_buff_type = 0;
    std::string adv_buff_value;

    static const library::Schema<MedalDecDataLib>& schema();
    // Refers to the table's own rows and is read-only; code that wants to alter a row takes a copy
    // from getDataById.
    static const Map& getDataList() { return all(); }
    // A copy of the row, which the caller may change; nothing for an unknown id.
    static std::optional<MedalDecDataLib> getDataById(int id);
};

// "medalexpData.txt", loaded at start
class MedalDecExpDataLib : public library::TableClass<MedalDecExpDataLib> {
public:
    int level = 0;
    // Experience cost of this level for quality 2; exp2, exp3 and exp4 serve qualities 3, 4 and 5.
    // Each is the cost of the one level, not a running total.
    int exp1 = 0;
    int exp2 = 0;
    int exp3 = 0;
    int exp4 = 0;

    static const library::Schema<MedalDecExpDataLib>& schema();
    // The parameter is the level, which serves as the table's key.
    static Ptr getDataByLevel(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // Running totals of the four experience columns over levels 1 ... k.
    struct Derived {
        // Entry k is the sum over levels 1 ... k + 1. Costs of 100, 200 and 300 give 100, 300 and
        // 600, and the last entry is the amount at which isMaxLV turns true.
        std::vector<std::array<long long, 4>> totals;
        // Entry k is the cost of level k + 1 alone, in the same order and number as totals. The
        // walks subtract these one after another.
        std::vector<std::array<long long, 4>> costs;
    };
    // Fills both lists of d. The level queries read them through derived(), and with empty lists
    // they fall back to fixed answers.
    static void afterLoad(const Map& rows, Derived& d);
    // The walks over levels 1, 2, 3 ...; quality q uses the column exp(q - 1).
    static int getLevelByExp(long long exp, int quality);
    // What is left of exp after paying for each level it covers in full. With costs 100, 200 and
    // 300, 250 leaves 150.
    static long long getCurrentLVLExp(long long exp, int quality);
    // False also for a quality outside 2 ... 5 and for an empty table.
    static bool isMaxLV(long long exp, int quality);
    // The cost of the last level; exp has no influence on the result.
    static long long lastLVExp(long long exp, int quality);
    // The full cost of the level being worked on, not the part still lacking: with costs 100, 200
    // and 300, 250 gives 200.
    static long long getExpForUpgradeByExp(long long exp, int quality);
    // The cost of going from level to level + 1; 0 when there is no further level.
    static long long getExpForUpgradeByLevel(int level, int quality);
    // How many levels addedExp brings, which can be 0.
    static int getLevelUp(long long exp, long long addedExp, int quality);
};

// "medaldropData.txt"
class MedalDecDropDataLib : public library::TableClass<MedalDecDropDataLib> {
public:
    int id = 0;
    int rnd1 = 0;
    int rnd2 = 0;
    int rnd3 = 0;
    int rnd4 = 0;
    int rnd5 = 0;

    static const library::Schema<MedalDecDropDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "medalsalvageData.txt"
class MedalDecSalvageDataLib : public library::TableClass<MedalDecSalvageDataLib> {
public:
    int id = 0;
    int cost = 0;
    int probability = 0;

    static const library::Schema<MedalDecSalvageDataLib>& schema();
    static const Map& getDataList() { return all(); }
    // The cost of row n + 1; 0 when it is missing.
    static int getCostById(int n);
};

// "seiko.txt", loaded at start
class SeikoDataLib : public library::TableClass<SeikoDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int quality = 0;
    int equipfor = 0;
    int upgradeType = 0;
    library::List<std::string> basicValue;
    library::List<std::string> upgradeValue;
    library::List<std::string> remouldType;
    library::List<std::string> remouldValue;
    std::string remouldcostpoint;
    std::string remouldcostseiko;
    int traintype = 0;
    int decomposepoints = 0;
    int pieceID = 0;
    int pieceNum = 0;
    int groupID = 0;
    std::string desc;
    std::string icon;
    int recoverycost = 0;
    std::string desc_s;
    int gradeLv = 0;
    int advanceCostItemNum = 0;
    int advanceCostPoint = 0;
    int advancegradeLv = 0;

    static const library::Schema<SeikoDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "seikogroup.txt"
class SeikogroupDataLib : public library::TableClass<SeikogroupDataLib> {
public:
    int id = 0;
    std::string name;
    int quality = 0;
    std::string seikoid;
    library::List<std::string> inspire1;
    library::List<std::string> inspire2;
    library::List<std::string> inspire3;
    std::string groupname;
    std::string groupIcon;
    library::List<std::string> inspire4;
    library::List<std::string> inspire5;
    library::List<std::string> inspire6;

    static const library::Schema<SeikogroupDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "seikopiece.txt", loaded at start
class SeikopieceDataLib : public library::TableClass<SeikopieceDataLib> {
public:
    int id = 0;
    std::string name;
    int seikotype = 0;
    std::string icon;
    int quality = 0;
    std::string desc;
    std::string fullname;
    int seikoId = 0;
    int pieceNum = 0;

    static const library::Schema<SeikopieceDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "seikotrain.txt"
class SeikotrainDataLib : public library::TableClass<SeikotrainDataLib> {
public:
    int id = 0;
    std::string name;
    int traintype = 0;
    int costItem = 0;
    int costItemCount = 0;
    int costType = 0;
    int costCredit = 0;
    library::List<std::string> valuebuffid;
    int hpLmt = 0;
    int atkLmt = 0;
    int fireDefLmt = 0;
    int explosionDefLmt = 0;

    static const library::Schema<SeikotrainDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "seikoupgrade.txt"
class SeikoupgradeDataLib : public library::TableClass<SeikoupgradeDataLib> {
public:
    int level = 0;
    // Entries 2 ... 5, from columns 2, 4, 6, 8 and 3, 5, 7, 9.
    std::map<int, std::string> upCostgold, upCostitem;

    static const library::Schema<SeikoupgradeDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // Fills both cost maps of one row from its raw fields, since their paired columns do not map
    // to one member each.
    static void readCosts(SeikoupgradeDataLib& row, const library::Fields& f, const library::LoadContext& ctx);
};

// "seikoExchange.txt"
class SeikoExchangeDataLib : public library::TableClass<SeikoExchangeDataLib> {
public:
    int id = 0;
    int costscore = 0;
    int itemtype = 0;
    int itemid = 0;
    int itemcount = 0;
    int timeslimit = 0;
    std::string name;
    int isflash = 0;

    static const library::Schema<SeikoExchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getList() { return all(); }
};

// "spyData.txt"
class SpyDataLib : public library::TableClass<SpyDataLib> {
public:
    int id = 0;
    std::string name_1;
    int freeCount = 0;
    int cd = 0;
    int itemId = 0;
    int credit = 0;
    int gold = 0;

    static const library::Schema<SpyDataLib>& schema();
    static Ptr getDataBySpyId(int id) { return get(id); }
};

// "spyRollReward.txt"
class SpyRollRewardDataLib : public library::TableClass<SpyRollRewardDataLib> {
public:
    int id = 0;
    // getMaxTimes scans all rows for the largest of these, so the rows need not be sorted by it.
    int record = 0;
    int type = 0;
    int reward = 0;

    static const library::Schema<SpyRollRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
    // The largest `record`; 0 for an empty table.
    static int getMaxTimes();
};

}  // namespace kh
