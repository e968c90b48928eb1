/*
 * Describes the rows of the festival tables as plain value classes, one per text file, with
 * storage and lookups inherited from library::TableClass. A class's schema() ties its fields to
 * the columns, and the static getters pass straight on to the inherited get(), all() and
 * findFromOne(). Two classes step out of that pattern. The Valentine display table keeps lists
 * derived from its rows, and the special Christmas gifts send the server's report to
 * ChristmasOptData and ask it for the counts again, so their rows hold configuration and no player
 * state.
 */
#pragma once
// Festival events: Valentine, Christmas gifts, Dragon Boat, the lantern
// festival, lucky bags, the anniversaries and the World Cup. The Christmas
// gift counts of the player live in ChristmasOptData.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/tables/TableEngine.h"
#include "festival.pb.h"

namespace kh {

// "valentine.txt"
class ValentineDataLib : public library::TableClass<ValentineDataLib> {
public:
    // The zero defaults mean that a field nothing has filled reads the same as a stored 0.
    int id = 0;
    int costRose = 0;
    int costGem = 0;
    int dropId = 0;
    int dropNum = 0;
    int actChance1 = 0;
    int actChance2 = 0;
    int actChance3 = 0;
    int score = 0;

    static const library::Schema<ValentineDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "valentineDisplay.txt"
class ValentineDisplayDataLib : public library::TableClass<ValentineDisplayDataLib> {
public:
    int id = 0;
    // Decides which list of getAwardListByKind a row lands in; type is a separate field that the
    // split ignores.
    int kind = 0;
    int type = 0;
    int item = 0;
    int count = 0;

    static const library::Schema<ValentineDisplayDataLib>& schema();
    static Ptr getAwardDataById(int id) { return get(id); }
    // Lists worked out from the rows, not read from the file. An unset optional means not built
    // yet, while a set one with an empty vector means built without a match, so an empty result is
    // not worked out again.
    struct Derived {
        std::optional<std::vector<Ptr>> kind1, kind2;
    };
    // The rows of kind 1 for 1, of kind 2 for any other argument (walk from id 1), kept once built.
    static const std::vector<Ptr>& getAwardListByKind(int kind);
};

// "valentineReward.txt"
class ValentineRewardDataLib : public library::TableClass<ValentineRewardDataLib> {
public:
    int id = 0;
    int rankup = 0;
    int rankdown = 0;
    int giftid = 0;

    static const library::Schema<ValentineRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "XmasSpecialGift.txt"
class XmasSpecialGiftDataLib : public library::TableClass<XmasSpecialGiftDataLib> {
public:
    // receivedTimes looks the player's count up in ChristmasOptData under this id.
    int id = 0;
    int task = 0;
    int charge = 0;
    int level = 0;
    int times = 0;
    int dayReset = 0;
    int giftid = 0;

    static const library::Schema<XmasSpecialGiftDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // How often the player took this gift (ChristmasOptData); nothing before the first report.
    std::optional<int> receivedTimes() const;
    // The received counts live in ChristmasOptData; this is the table's name for the report.
    static void processServerData(const msg::DseXmasSpecialGift& pkg);
};

// "ChristmasTreeReward.txt": the wishing tree's score rewards, by the
// position the exchange names (its `type`): the tree score an exchange
// takes and the drop it brings.
class ChristmasTreeRewardDataLib : public library::TableClass<ChristmasTreeRewardDataLib> {
public:
    int id = 0;
    int score = 0;
    int type = 0;  // drop type
    int item = 0;
    int count = 0;

    static const library::Schema<ChristmasTreeRewardDataLib>& schema();
    // The argument is the position from the exchange, which the exchange calls `type`. The row's
    // own type field is a drop type and must not be passed here.
    static Ptr getDataById(int id) { return get(id); }
};

// "dragonBoatMissionReward.txt"
class dragonBoatMissionRewardDataLib : public library::TableClass<dragonBoatMissionRewardDataLib> {
public:
    int id = 0;
    std::string describe;
    int type = 0;
    int number = 0;
    int giftid = 0;

    static const library::Schema<dragonBoatMissionRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// "dragonBoatRankReward.txt"
class dragonBoatRankRewardDataLib : public library::TableClass<dragonBoatRankRewardDataLib> {
public:
    int id = 0;
    int firstrank = 0;
    int lastrank = 0;
    int jujubegiftid = 0;
    int meatgiftid = 0;

    static const library::Schema<dragonBoatRankRewardDataLib>& schema();
    // Expects the row id, not a rank. To find the row for a rank, go through getData() and compare
    // with firstrank and lastrank.
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

// "lanternfestival.txt"
class lanternfestivalDataLib : public library::TableClass<lanternfestivalDataLib> {
public:
    int id = 0;
    std::string desc;
    int score = 0;
    int scoremax = 0;

    static const library::Schema<lanternfestivalDataLib>& schema();
    // Gives a row of this table, not an item, despite the name.
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "lanternfestivalaward.txt"
class lanternfestivalawardDataLib : public library::TableClass<lanternfestivalawardDataLib> {
public:
    int id = 0;
    int score = 0;
    // Ids and amounts pair up by number: itemid1 goes with num1 and itemid2 with num2.
    int itemid1 = 0;
    int num1 = 0;
    int itemid2 = 0;
    int num2 = 0;

    static const library::Schema<lanternfestivalawardDataLib>& schema();
    // The argument is the row's id; itemid1 and itemid2 are not searched.
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// "fortuneBag.txt"
class fortuneBagDataLib : public library::TableClass<fortuneBagDataLib> {
public:
    int index = 0;
    int id = 0;
    // Kept as text, so a caller that wants numbers has to convert it first.
    std::string drops;

    static const library::Schema<fortuneBagDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// "threeActvityData.txt"
class threeActvityDataLib : public library::TableClass<threeActvityDataLib> {
public:
    int id = 0;
    std::string actvityname;
    // Seven numbered members and not a vector, so one more icon needs a new member and its own
    // entry in the schema.
    std::string icon1;
    std::string icon2;
    std::string icon3;
    std::string icon4;
    std::string icon5;
    std::string icon6;
    std::string icon7;

    static const library::Schema<threeActvityDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "threeYearsBattle.txt"
class threeYearsBattleDataLib : public library::TableClass<threeYearsBattleDataLib> {
public:
    int id = 0;
    std::string name;
    int dropid1 = 0;
    int dropid2 = 0;
    std::string npc;
    // Text, unlike the integer drop ids above, so it needs converting before it can be compared or
    // added up as a number.
    std::string price;
    int groupid = 0;

    static const library::Schema<threeYearsBattleDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "threeYearsCompound.txt"
class threeYearsCompoundDataLib : public library::TableClass<threeYearsCompoundDataLib> {
public:
    int id = 0;
    // Four pairs of item and amount, numbered from 0: item0 with item0num, up to item3 with
    // item3num.
    int item0 = 0;
    int item0num = 0;
    int item1 = 0;
    int item1num = 0;
    int item2 = 0;
    int item2num = 0;
    int item3 = 0;
    int item3num = 0;
    int groupid = 0;

    static const library::Schema<threeYearsCompoundDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getRewardList() { return all(); }
};

// "worldCupRewardData.txt"
class worldcup_rewardLib : public library::TableClass<worldcup_rewardLib> {
public:
    int id = 0;
    int conditions = 0;
    int limitnumber = 0;
    int exchangepoint = 0;
    int giftid = 0;

    static const library::Schema<worldcup_rewardLib>& schema();
    static const Map& getDataList() { return all(); }
    // Searches for a row whose id field matches, where the other tables here ask get() for the
    // key. The lambda holds its own copy of the argument, and r.id is the field of the row under
    // test.
    static Ptr getDataById(int id) { return findFromOne([id](const worldcup_rewardLib& r) { return r.id == id; }); }
};

}  // namespace kh
