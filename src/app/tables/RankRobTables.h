/*
 * Declares one row type per ladder or raid text file, together with the static lookups that find
 * its rows. Each type derives from TableClass with itself as the template argument, which gives it
 * a Ptr, get and all of its own, and supplies schema(), defined in RankRobTables.cpp, to tie the
 * file's columns to its public fields. The short lookups here pass their argument straight to get
 * or return all(), while the searches by grade, day, level, type or text id are defined in
 * RankRobTablesQueries.cpp. Numbers start at 0 and strings empty, so an unbound field can't be
 * told from a cell that holds 0.
 */
#pragma once
// The ranked ladder, the resource raid, the gold island and plunder targets.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include <string_view>

namespace kh {

// "rankBaseData.txt"
class rankBaseDataLib : public library::TableClass<rankBaseDataLib> {
public:
    int id = 0;
    int enable = 0;
    int reqLevel = 0;
    int startDay = 0;
    // A list here, but a single string in robResourceBaseDataLib; endTime is a list in both. Code
    // that reads the start times of one table doesn't fit the other unchanged.
    library::List<std::string> startTime;
    int firstStarTime = 0;
    int ranktime_1 = 0;
    int ranktime_2 = 0;
    library::List<std::string> endTime;
    int costRefresh = 0;
    int rankChallengeTimes = 0;
    int buyRankChallengeTimes = 0;
    // Text, although costRefresh above is an int, so a caller has to parse it before calculating
    // with it.
    std::string costChallenge;
    int PromotionTimes = 0;
    int victoryTime = 0;
    // The two members ending in _1 have columns of their own (16 and 17) and are not copies of the
    // pair bound to 11 and 12.
    int rankChallengeTimes_1 = 0;
    int buyRankChallengeTimes_1 = 0;
    int prostrateCost1 = 0;
    int prostrateCost2 = 0;
    int centerSvcId = 0;
    int prostrateGift1 = 0;
    int prostrateGift2 = 0;

    // A field added above keeps its default until this schema also binds it to a column.
    static const library::Schema<rankBaseDataLib>& schema();
    // The id goes to get without a range check. A Ptr can be null, so test the result before
    // reading a field.
    static Ptr getItemById(int id) { return get(id); }
    // Returns a reference to a const map. Bind it to a const reference; storing it in a plain auto
    // variable copies the whole map.
    static const Map& getItemList() { return all(); }
};

// "rankStar.txt"
class rankStarDataLib : public library::TableClass<rankStarDataLib> {
public:
    // getMaxData takes the row at the end of the key run for the top grade, so grades have to be
    // numbered upwards and without gaps.
    int id = 0;
    std::string name;
    int star = 0;
    std::string icon_1;
    std::string icon_2;
    std::string icon_3;
    std::string icon_4;

    static const library::Schema<rankStarDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // The top grade's row: the last of the key run.
    static Ptr getMaxData() { return get(keyRun()); }
};

// "rankDanReward.txt"
class rankDanRewardDataLib : public library::TableClass<rankDanRewardDataLib> {
public:
    int id = 0;
    int giftId = 0;

    static const library::Schema<rankDanRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankChallengeReward.txt"
class rankChallengeRewardDataLib : public library::TableClass<rankChallengeRewardDataLib> {
public:
    int id = 0;
    std::string name;
    int times = 0;
    int giftId = 0;

    static const library::Schema<rankChallengeRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankStageReward.txt"
class rankStageRewardDataLib : public library::TableClass<rankStageRewardDataLib> {
public:
    int id = 0;
    std::string name;
    // Compared for equality in getShowDataById, so this is one exact grade and not a lower limit:
    // a request for grade 5 gets nothing from a row with dan 4.
    int dan = 0;
    // getShowDataById picks only the values 3 and 7. Rows with another day are found with
    // getDataByDay, which takes any number.
    int day = 0;
    int giftId = 0;

    static const library::Schema<rankStageRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // The 3-day rows of grade3, then the 7-day rows of grade7 (0: the player's grade).
    static std::vector<Ptr> getShowDataById(int grade3, int grade7, int currentGrade = 0);
    // Ignores the grade, so the result mixes the rows of all grades for that day. The vector is
    // built anew on each call and belongs to the caller.
    static std::vector<Ptr> getDataByDay(int day);
};

// "rankSeasonReward.txt"
class rankSeasonRewardDataLib : public library::TableClass<rankSeasonRewardDataLib> {
public:
    int id = 0;
    int giftId = 0;

    static const library::Schema<rankSeasonRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankeverydayReward.txt"
class rankeverydayRewardDataLib : public library::TableClass<rankeverydayRewardDataLib> {
public:
    int id = 0;
    // No search by forward and ending is declared, so a caller that wants to match a value against
    // them has to go through getItemList and compare for itself.
    int forward = 0;
    int ending = 0;
    int giftId = 0;

    static const library::Schema<rankeverydayRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankbet.txt"
class rankbetDataLib : public library::TableClass<rankbetDataLib> {
public:
    int id = 0;
    int forward = 0;
    int forward_1 = 0;
    int giftId = 0;

    static const library::Schema<rankbetDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankshop.txt"
class rankshopDataLib : public library::TableClass<rankshopDataLib> {
public:
    int id = 0;
    int itemId = 0;
    int price = 0;

    static const library::Schema<rankshopDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "rankNpc.txt"
class rankNpcDataLib : public library::TableClass<rankNpcDataLib> {
public:
    int id = 0;
    // Rows are looked up by id; there is no lookup by dan here, so finding the rows of one dan
    // means going through the whole map.
    int dan = 0;
    std::string name;
    int level = 0;
    // A number here, whereas rankStarDataLib, robGoldIslandDataLib and robResourceScienceDataLib
    // hold their icons as strings.
    int icon = 0;
    // The eight positions are separate members and not an array, so code that visits them all must
    // name each one; indexing from &pos1 is not valid C++.
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int power = 0;

    static const library::Schema<rankNpcDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robGoldBaseData.txt"
class robResourceBaseDataLib : public library::TableClass<robResourceBaseDataLib> {
public:
    int id = 0;
    int enable = 0;
    int reqLevel = 0;
    int beginDay = 0;
    int startDay = 0;
    // One string, while endTime below is a list; the two can't be paired by index.
    std::string startTime;
    int endDay = 0;
    library::List<std::string> endTime;
    std::string captureStart;
    std::string captureEnd;
    std::string goldHalfStart;
    std::string goldHalfEnd;
    int failCostOil = 0;
    int recoveryMin = 0;
    int maxAvailableCount = 0;
    int prostrateCost1 = 0;
    int prostrateCost2 = 0;
    // A data field in spite of its verb: it is read without parentheses.
    int getScore = 0;
    int robScore = 0;
    int centerSvcId = 0;
    int firstStarTime = 0;
    int prostrateGift1 = 0;
    int prostrateGift2 = 0;

    static const library::Schema<robResourceBaseDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robResourceCost.txt"
class robResourceCostDataLib : public library::TableClass<robResourceCostDataLib> {
public:
    int time = 0;
    int cost = 0;

    static const library::Schema<robResourceCostDataLib>& schema();
    // The parameter is called id, but the row's two fields are time and cost.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "robGoldLevel.txt"
class robGoldLevelDataLib : public library::TableClass<robGoldLevelDataLib> {
public:
    int id = 0;
    // The first of two inclusive ends. Where bands overlap, getDataByLevel takes the one with the
    // lower id, so the order of ids matters as well as the ranges.
    int startlevel = 0;
    int endlevel = 0;
    int output = 0;
    int maxGold = 0;
    // Held as one string and not as a List, so a caller that needs single entries has to split it.
    std::string areaSet;

    static const library::Schema<robGoldLevelDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // The first band (walk from id 1) holding the level, else row 1.
    static Ptr getDataByLevel(int level);
};

// "robGoldIsland.txt"
class robGoldIslandDataLib : public library::TableClass<robGoldIslandDataLib> {
public:
    int id = 0;
    std::string name;
    std::string icon;
    int outputCof = 0;

    static const library::Schema<robGoldIslandDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robGoldEvent.txt"
class robGoldEventDataLib : public library::TableClass<robGoldEventDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int reward = 0;

    static const library::Schema<robGoldEventDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robGoldReward.txt"
class robGoldRewardDataLib : public library::TableClass<robGoldRewardDataLib> {
public:
    int id = 0;
    int startRank = 0;
    int endRank = 0;
    int giftid = 0;

    static const library::Schema<robGoldRewardDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robResourceRewardData.txt"
class robResourceRewardDataLib : public library::TableClass<robResourceRewardDataLib> {
public:
    int id = 0;
    int rankUp = 0;
    int rankBottom = 0;
    int prestige = 0;
    int gold = 0;

    static const library::Schema<robResourceRewardDataLib>& schema();
    // Forwards to get just as getItemById does in the neighbouring tables; only the name differs.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "robResourceServerRewardData.txt"
class robResourceServerRewardDataLib : public library::TableClass<robResourceServerRewardDataLib> {
public:
    int id = 0;
    int prestigeReward = 0;
    int goldReward = 0;

    static const library::Schema<robResourceServerRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "robResourceContribute.txt"
class robResourceContributeDataLib : public library::TableClass<robResourceContributeDataLib> {
public:
    int id = 0;
    int costType = 0;
    int costValue = 0;
    int addExp = 0;
    int time = 0;

    static const library::Schema<robResourceContributeDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "robResourceScienceData.txt"
class robResourceScienceDataLib : public library::TableClass<robResourceScienceDataLib> {
public:
    int id = 0;
    // getDataListByType keeps a list for type 1 apart from the one for other values.
    int type = 0;
    std::string name;
    int level = 0;
    // A value above 0 keeps the row out of getDataListByType, yet the row can still be found by
    // its id.
    int Exp = 0;
    std::string desc;
    std::string icon;
    int property = 0;
    int propertyPara = 0;

    static const library::Schema<robResourceScienceDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // Lists that getDataListByType fills on first use and reaches through mutableDerived(). The
    // optional tells a list not yet built from one built and found empty, which an empty vector
    // alone could not do.
    struct Derived {
        std::optional<std::vector<Ptr>> type1, other;
    };
    // The rows of the type with Exp 0 or less, by id, kept once built (one shared list for types other than 1).
    static const std::vector<Ptr>& getDataListByType(int type);
};

// "robResourceShopData.txt"
class robResourceShopDataLib : public library::TableClass<robResourceShopDataLib> {
public:
    int id = 0;
    int enable = 0;
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    std::string name;
    int saleValue = 0;
    int reqLevel = 0;
    int countLimit = 0;
    int countLimitWeek = 0;
    // Nothing in this class sorts by this field; a caller that wants the rows in this order has to
    // sort them.
    int order = 0;

    static const library::Schema<robResourceShopDataLib>& schema();
    static Ptr getShopDataById(int id) { return get(id); }
    static const Map& getShopData() { return all(); }
};

// "robNPCData.txt"
class robNPCDataLib : public library::TableClass<robNPCDataLib> {
public:
    int id = 0;
    std::string name;
    int pos1 = 0;
    int pos2 = 0;
    int pos3 = 0;
    int pos4 = 0;
    int pos5 = 0;
    int pos6 = 0;
    int pos7 = 0;
    int pos8 = 0;
    int camp = 0;

    static const library::Schema<robNPCDataLib>& schema();
    // An int argument selects this overload; a std::string or a string literal converts to
    // string_view and selects the one below.
    static Ptr getDataByid(int id) { return get(id); }
    // For ids that arrive as text. Empty text or text that isn't a whole number gives null without
    // a lookup.
    static Ptr getDataByid(std::string_view uid);
};

}  // namespace kh
