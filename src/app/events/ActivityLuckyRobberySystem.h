#pragma once
// The lucky robbery (entry and switch 110): single and five-fold draws on a
// prize board on two pages (the lucky page, cost type 1, and the gem page),
// lucky boxes at draw thresholds and two exchange shops paid with the event
// items 1577 and 1578. The server decides every draw; this controller keeps
// the draw-type records and counters of the last reply and the times each
// exchange row was bought, and shows each outcome.

#include <map>
#include <optional>
#include <vector>

#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityLuckyRobberySystem : public Module<ActivityLuckyRobberySystem> {
public:
    static constexpr int kSwitch = 110;
    static constexpr int kHighestCode = 9;
    static constexpr int kPageOneSource = 21, kPageTwoSource = 22;

    struct TypeRecord {
        int index = 0, luckyvalue = 0, totaltimes = 0, freetimes1 = 0, freetimes5 = 0, prewrewardid = 0;
        std::vector<int> extrarewards;
    };
    struct Params {
        int ticketnum = 0, totalcash = 0;
    };

    // The catalogue opener: the bag list, then the info; its reply opens the screen.
    void requestDataAndOpenPanel();
    void requestNormalData();
    static void requestRobberyOneTime(int type, int times);
    static void requestRobberyExtraReward(int type, int extraIndex);
    void requestShopData();
    void requestShopDataExchange(int index, int count);

    void DealData(const msg::DseLuckyRobbery& pkg);
    void DealShopData(const msg::DseLuckyRobberyShop& pkg);

    // Whether box `box` (from 1) of the draw type `type` has been claimed.
    bool ifGetBoxIndex(int type, int box) const;
    // The draws box `box` (from 1) of a type needs; nothing for a box the type row does not list.
    static std::optional<int> boxThreshold(int type, int box);
    // The number of boxes of a type, and the gift of box `box` (0: none given).
    static int boxCount(int type);
    static int boxGiftId(int type, int box);
    // The record of a type's page (the lucky page for cost type 1, else the gem page); null before a reply.
    const TypeRecord* typeRecord(int type) const;
    static int getLimitCountByIndex(int index);
    int boughtTimes(int index) const;
    static void ShowError(int code);
    // The cost type of a type row (1 the lucky page, 2 the gem page); 0 for an unknown row.
    static int costTypeOf(int type);

    bool ifOpenPanel = false;
    std::optional<TypeRecord> luckyParams, gemParams;
    Params params;
    std::optional<int> shopOpt;
    int openShopType = 1;
    std::map<int, int> shopData;
    bool directShow = false;

private:
    void record(const msg::DseLuckyRobbery& pkg);
    void dealDraw(const msg::DseLuckyRobbery& pkg);
};

}  // namespace kh
