#pragma once
// Items, awards, buffs, broadcasts and lost-battle hints.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// Activity items ("activityitem.txt"): rewards and drops of the
// activity-item kind show this row's name, icon and quality.
class ActivityitemLib : public library::TableClass<ActivityitemLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;
    int quality = 0;
    int canStack = 0;
    int pvTime = 0;
    std::string pvDate;
    int saleType = 0;
    int saleValue = 0;
    int autoUse = 0;
    std::string icon;
    std::string desc;
    std::string icon_small;

    static const library::Schema<ActivityitemLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

// The award-centre entries ("awardCenterData.txt").
class AwardDataLib : public library::TableClass<AwardDataLib> {
public:
    int id = 0;
    std::string name;
    std::string desc;
    std::string color;

    static const library::Schema<AwardDataLib>& schema();
    static Ptr getAwardDataById(int id) { return get(id); }
    static const Map& getAwardList() { return all(); }
};

// Buffs ("buffData.txt"): up to three effects, each a buff type and a value.
class BuffDataLib : public library::TableClass<BuffDataLib> {
public:
    int id = 0;
    std::string name;
    std::string icon;
    int buffType1 = 0, buffValue1 = 0;
    int buffType2 = 0, buffValue2 = 0;
    int buffType3 = 0, buffValue3 = 0;
    int buffTime = 0;

    struct Effect {
        int type = 0;
        int value = 0;
        bool operator==(const Effect&) const = default;
    };
    // The effects whose type and value are both nonzero, in slot order.
    std::vector<Effect> effects() const;

    static const library::Schema<BuffDataLib>& schema();
    static Ptr getBuffDataById(int id) { return get(id); }
};

// Broadcast texts ("broadcast.txt"). A content is written as pieces
// separated by "#"; a piece that is a number n is the n-th parameter, drawn in
// the n-th colour of `color`.
class BroadCastDataLib : public library::TableClass<BroadCastDataLib> {
public:
    int id = 0;
    int target = 0;
    std::string trigger;
    int priority = 0;
    int instant = 0;
    std::string content;
    library::List<std::string> color;

    // The split contents of broadcasts 1 ... n (by position), built on load.
    struct Derived {
        std::vector<std::vector<std::string>> contentList;
    };
    static void afterLoad(const Map& rows, Derived& d);

    static const library::Schema<BroadCastDataLib>& schema();
    static Ptr getDataContentById(int id) { return get(id); }
    // The content pieces of the broadcast at position id, or nullptr.
    static const std::vector<std::string>* getContent(int id);
};

// Lost-battle hints by level range ("battleLost.txt").
class BattleLostDataLib : public library::TableClass<BattleLostDataLib> {
public:
    int id = 0;
    int startLv = 0;
    int endLv = 0;
    int content1 = 0, content2 = 0, content3 = 0;

    static const library::Schema<BattleLostDataLib>& schema();
    static const Map& getDataList() { return all(); }
    static Ptr getDataById(int id) { return get(id); }
    // The last row in key order whose range [startLv, endLv] holds lvl.
    static Ptr getDataBylvl(long long lvl);
    static Ptr getDataBylvl(std::string_view lvl) { return getDataBylvl(library::toint(lvl)); }
};

// Splits a text at every "#", keeping empty pieces.
std::vector<std::string> splitAtHash(std::string_view text);

}  // namespace kh
