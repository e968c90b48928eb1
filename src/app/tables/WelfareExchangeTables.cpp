/*
 * Maps the columns of seven tab-like text tables onto row members and answers a few list queries
 * over the loaded rows. Each schema() names its class and file, ties column numbers to members and
 * declares which members refer to other tables. The three tables with the ConsumeExchangeRow shape
 * share one column list through consumeRows. addWelfareExchangeTables hands the classes to the
 * registry, while the list queries read rows through the table base class when called.
 */
#include "app/tables/WelfareExchangeTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "app/models/PlayerOptData.h"

namespace kh {

using library::Schema;

const Schema<GeneralWelfareDataLib>& GeneralWelfareDataLib::schema() {
    using T = GeneralWelfareDataLib;
    // A function-local static is built once, on the first call, so the schema does not depend on
    // the initialisation order of other files, and the returned reference stays valid for later
    // callers.
    static const auto s = Schema<T>("GeneralWelfareDataLib", "GeneralWelfare.txt")
                              .col(1, &T::id)
                              .col(2, &T::yybNum)
                              .col(3, &T::lyNum)
                              .col(4, &T::hwNum)
                              .col(5, &T::giftid1)
                              .col(6, &T::giftid2)
                              .ref(&T::giftid1, "GiftDataLib", "giftid1")
                              .ref(&T::giftid2, "GiftDataLib", "giftid2");
    return s;
}

// Flattens each visited step to one count and one gift. With channel 3 and curType 2, a row of id
// 4, yybNum 30, lyNum 20, hwNum 10, giftid1 501 and giftid2 502 gives {30, 502, 4}.
std::vector<GeneralWelfareDataLib::Entry> GeneralWelfareDataLib::getItemListByType(int curType) {
    const int channel = PlayerOptData::instance().getChannel();
    std::vector<Entry> out;
    walkFromOne([&](const Ptr& row) {
        // The channel is read once before the walk, so one list never mixes counts of two
        // channels. Any number outside 1 to 3, 0 included, falls to hwNum.
        const int num = (channel == 1 || channel == 2) ? row->lyNum : channel == 3 ? row->yybNum : row->hwNum;
        // Entry is filled by position (num, giftid, id). All three are int, so reordering its
        // fields would still compile and silently swap values. Any curType other than 1 selects
        // giftid2.
        out.push_back({num, curType == 1 ? row->giftid1 : row->giftid2, row->id});
    });
    return out;
}

const Schema<CostRewardDataLib>& CostRewardDataLib::schema() {
    using T = CostRewardDataLib;
    static const auto s = Schema<T>("CostRewardDataLib", "costReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::cashCount)
                              .col(3, &T::reward)
                              .ref(&T::reward, "GiftDataLib", "reward");
    return s;
}

namespace {
// T has to derive from ConsumeExchangeRow, whose members are bound here. A changed column number
// affects all three callers. The schema is returned by value, so a caller can chain more onto it,
// as the captain table does with refs.
template <class T>
Schema<T> consumeRows(const char* className, const char* file) {
    return Schema<T>(className, file)
        .col(1, &ConsumeExchangeRow::id)
        .col(2, &ConsumeExchangeRow::money)
        .col(3, &ConsumeExchangeRow::type)
        .col(4, &ConsumeExchangeRow::propid)
        .col(5, &ConsumeExchangeRow::propcount)
        .col(6, &ConsumeExchangeRow::timeslimit);
}

// Keeps the order of the offsets but not their positions: for s = 100 and offsets 0, 1, 2, 5 with
// row 101 missing, the result is 100, 102, 105, so index 1 holds 102. Read row->id rather than
// inferring it from the index. With no row found the list is empty.
std::vector<ConsumptionexchangeDataLib::Ptr> windowOf(int s, std::initializer_list<int> offsets) {
    std::vector<ConsumptionexchangeDataLib::Ptr> out;
    for (int o : offsets)
        if (auto row = ConsumptionexchangeDataLib::get(s + o)) out.push_back(row);
    return out;
}
}  // namespace

const Schema<ChristmasExchangeDataLib>& ChristmasExchangeDataLib::schema() {
    static const auto s = consumeRows<ChristmasExchangeDataLib>("ChristmasExchangeDataLib", "ChristmasExchange.txt");
    return s;
}

const Schema<ConsumeExchangeDataLib>& ConsumeExchangeDataLib::schema() {
    static const auto s = consumeRows<ConsumeExchangeDataLib>("ConsumeExchangeDataLib", "ConsumeExchange.txt");
    return s;
}

const Schema<CaptainSuperExchangeDataLib>& CaptainSuperExchangeDataLib::schema() {
    // The reference is computed per row because what propid points to depends on that row's type,
    // which a fixed table name in ref() could not express.
    static const auto s = consumeRows<CaptainSuperExchangeDataLib>("CaptainSuperExchangeDataLib", "captainSuperExchange.txt")
                              .refs([](const CaptainSuperExchangeDataLib& row, library::RefSink& sink) {
                                  library::dropRef(sink, "propid", row.type, row.propid);
                              });
    return s;
}

// Only giftid is declared as a reference; itemid and mailid are loaded as plain numbers.
const Schema<ConsumptionexchangeDataLib>& ConsumptionexchangeDataLib::schema() {
    using T = ConsumptionexchangeDataLib;
    static const auto s = Schema<T>("ConsumptionexchangeDataLib", "Consumptionexchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::itemid)
                              .col(3, &T::mailid)
                              .col(4, &T::giftid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

std::vector<ConsumptionexchangeDataLib::Ptr> ConsumptionexchangeDataLib::getGhostListByStartId(int s) {
    return windowOf(s, {0, 1, 2, 5});
}
std::vector<ConsumptionexchangeDataLib::Ptr> ConsumptionexchangeDataLib::getXianshizhanjianListById(int s) {
    return windowOf(s, {0, 1, 2, 5, 10});
}
// Start ids less than 20 apart give overlapping lists: 100 and 110 share the ids 110 to 119.
std::vector<ConsumptionexchangeDataLib::Ptr> ConsumptionexchangeDataLib::getCQZJListByStartId(int s) {
    return windowOf(s, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
}

const Schema<GlobalBlackMarketExchangeDataLib>& GlobalBlackMarketExchangeDataLib::schema() {
    using T = GlobalBlackMarketExchangeDataLib;
    static const auto s = Schema<T>("GlobalBlackMarketExchangeDataLib", "GlobalBlackMarketExchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::type)
                              .col(3, &T::itemid)
                              .col(4, &T::count)
                              .col(5, &T::costType)
                              .col(6, &T::costValue)
                              .refs([](const T& row, library::RefSink& sink) {
                                  library::dropRef(sink, "itemid", row.type, row.itemid);
                              });
    return s;
}

// A table added to this file needs its own line here to enter the registry. The festive table is
// registered by itself, although ConsumeExchangeDataLib offers accessors to its rows.
void library::addWelfareExchangeTables(library::TableRegistry& r) {
    r.add<GeneralWelfareDataLib>();
    r.add<CostRewardDataLib>();
    r.add<ChristmasExchangeDataLib>();
    r.add<ConsumeExchangeDataLib>();
    r.add<CaptainSuperExchangeDataLib>();
    r.add<ConsumptionexchangeDataLib>();
    r.add<GlobalBlackMarketExchangeDataLib>();
}

}  // namespace kh
