#pragma once
// Reward ladders (general welfare, spending rebate) and the offers of the
// exchange events.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// Steps of the general-welfare event ("GeneralWelfare.txt"), keys 1 ... n.
class GeneralWelfareDataLib : public library::TableClass<GeneralWelfareDataLib> {
public:
    int id = 0;
    int yybNum = 0;  // count for channel number 3
    int lyNum = 0;   // for channel numbers 1 and 2
    int hwNum = 0;   // for every other channel number
    int giftid1 = 0;
    int giftid2 = 0;

    struct Entry {
        int num = 0;
        int giftid = 0;
        int id = 0;
        bool operator==(const Entry&) const = default;
    };

    static const library::Schema<GeneralWelfareDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    // One entry per step, for the player's channel and a kind of claim.
    static std::vector<Entry> getItemListByType(int curType);
};

// The spending rebate ("costReward.txt").
class CostRewardDataLib : public library::TableClass<CostRewardDataLib> {
public:
    int id = 0;
    int cashCount = 0;  // 0 or less: never claimable
    int reward = 0;

    static const library::Schema<CostRewardDataLib>& schema();
    // The row of a step id (despite the name).
    static Ptr getListByGiftId(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// The row shape of the consume and festive exchanges.
struct ConsumeExchangeRow {
    int id = 0;
    int money = 0;
    int type = 0;
    int propid = 0;
    int propcount = 0;
    int timeslimit = 0;
};

// The festive exchange ("ChristmasExchange.txt"), the second table of
// ConsumeExchangeDataLib.
class ChristmasExchangeDataLib : public ConsumeExchangeRow, public library::TableClass<ChristmasExchangeDataLib> {
public:
    using library::TableClass<ChristmasExchangeDataLib>::key;
    static const library::Schema<ChristmasExchangeDataLib>& schema();
};

// The consume exchange ("ConsumeExchange.txt"), with the festive exchange
// beside it.
class ConsumeExchangeDataLib : public ConsumeExchangeRow, public library::TableClass<ConsumeExchangeDataLib> {
public:
    using library::TableClass<ConsumeExchangeDataLib>::key;
    static const library::Schema<ConsumeExchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    static void processChristmas(const std::string& dir, const std::string& file) {
        ChristmasExchangeDataLib::processData(dir, file);
    }
    static ChristmasExchangeDataLib::Ptr getChristmasById(int id) { return ChristmasExchangeDataLib::get(id); }
    static const ChristmasExchangeDataLib::Map& getChristmasList() { return ChristmasExchangeDataLib::all(); }
};

// The captain super exchange's offers ("captainSuperExchange.txt", the row
// shape of the consume exchange): each row's price in exchange points, the
// drop it gives and how often it may be exchanged (0: no limit).
class CaptainSuperExchangeDataLib : public ConsumeExchangeRow, public library::TableClass<CaptainSuperExchangeDataLib> {
public:
    using library::TableClass<CaptainSuperExchangeDataLib>::key;
    static const library::Schema<CaptainSuperExchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
};

// Exchange rows read in fixed windows of ids ("Consumptionexchange.txt").
class ConsumptionexchangeDataLib : public library::TableClass<ConsumptionexchangeDataLib> {
public:
    int id = 0;
    int itemid = 0;
    int mailid = 0;
    int giftid = 0;

    static const library::Schema<ConsumptionexchangeDataLib>& schema();
    static Ptr getListById(int id) { return get(id); }
    static const Map& getDataList() { return all(); }
    // The rows of s, s+1, s+2, s+5 (missing ids close up).
    static std::vector<Ptr> getGhostListByStartId(int s);
    // s, s+1, s+2, s+5, s+10.
    static std::vector<Ptr> getXianshizhanjianListById(int s);
    // s ... s+19.
    static std::vector<Ptr> getCQZJListByStartId(int s);
};

// The black-market offers ("GlobalBlackMarketExchange.txt").
class GlobalBlackMarketExchangeDataLib : public library::TableClass<GlobalBlackMarketExchangeDataLib> {
public:
    int id = 0;
    int type = 0;
    int itemid = 0;
    int count = 0;
    int costType = 0;
    int costValue = 0;

    static const library::Schema<GlobalBlackMarketExchangeDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getPaperDataList() { return all(); }
};

}  // namespace kh
