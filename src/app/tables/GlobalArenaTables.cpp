/*
 * Defines the columns of the seven global arena tables, the two queries that need more than a
 * lookup by key, and the registration. Each schema is made once in a function-local static and
 * shared by reference. Award gifts and server regions are found by walking the rows from key 1,
 * which ends at the first missing key, so rows behind a gap are not found. The text table differs
 * from the rest: a step run for each row fills its 18 strings, not single column entries.
 */
#include "app/tables/GlobalArenaTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<GlobalArenaBaseDataLib>& GlobalArenaBaseDataLib::schema() {
    using T = GlobalArenaBaseDataLib;
    // The numbers run from 1 to 18 without a gap, so a column inserted in the file shifts every
    // entry after it.
    static const auto s = Schema<T>("GlobalArenaBaseDataLib", "GlobalArenaBaseData.txt")
                              .col(1, &T::id)
                              .col(2, &T::reqLevel)
                              .col(3, &T::StartTime)
                              .col(4, &T::roundTimes)
                              .col(5, &T::needTime)
                              .col(6, &T::roundCD)
                              .col(7, &T::beginDay)
                              .col(8, &T::enable)
                              .col(9, &T::prostrateCost1)
                              .col(10, &T::prostrateCost2)
                              .col(11, &T::updateCost)
                              .col(12, &T::shipshowID)
                              .col(13, &T::captainshowID)
                              .col(14, &T::allworldid)
                              .col(15, &T::version)
                              .col(16, &T::auditiongloballose)
                              .col(17, &T::auditionalllose)
                              .col(18, &T::promotenum);
    return s;
}

const Schema<GlobalArenaStepDataLib>& GlobalArenaStepDataLib::schema() {
    using T = GlobalArenaStepDataLib;
    // The member here is startTime, while the settings table spells its own StartTime.
    static const auto s = Schema<T>("GlobalArenaStepDataLib", "GlobalArenaStep.txt")
                              .col(1, &T::id)
                              .localised(2, &T::desc)
                              .col(3, &T::stepDay)
                              .col(4, &T::startTime)
                              .col(5, &T::roundTimes);
    return s;
}

const Schema<GlobalArenaAwarGiftDataLib>& GlobalArenaAwarGiftDataLib::schema() {
    using T = GlobalArenaAwarGiftDataLib;
    // Only giftid is tied to another table; awardid and showid are read as plain values.
    static const auto s = Schema<T>("GlobalArenaAwarGiftDataLib", "GlobalArenaAwarGift.txt")
                              .col(1, &T::id)
                              .localised(2, &T::desc)
                              .col(3, &T::giftid)
                              .col(4, &T::awardid)
                              .col(5, &T::showid)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

// Compares the id field of the rows and does not ask for a key. The result stays empty when no row
// matches, so callers must check it.
GlobalArenaAwarGiftDataLib::Ptr GlobalArenaAwarGiftDataLib::getDataById(int id) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // The walk goes on after a match, so the test of found is what makes the first match win;
        // without it a later row with the same id would take its place.
        if (!found && row->id == id) found = row;
    });
    return found;
}

const Schema<GlobalArenaRewardDataLib>& GlobalArenaRewardDataLib::schema() {
    using T = GlobalArenaRewardDataLib;
    static const auto s = Schema<T>("GlobalArenaRewardDataLib", "GlobalArenaReward.txt")
                              .col(1, &T::id)
                              .col(2, &T::homeID)
                              .col(3, &T::endID)
                              .col(4, &T::gold)
                              .col(5, &T::prestige);
    return s;
}

const Schema<GlobalArenaServerDataLib>& GlobalArenaServerDataLib::schema() {
    using T = GlobalArenaServerDataLib;
    // Regions holds a list that comes from the single column 3.
    static const auto s = Schema<T>("GlobalArenaServerDataLib", "GlobalArenaServer.txt")
                              .col(1, &T::id)
                              .col(2, &T::serverid)
                              .col(3, &T::Regions);
    return s;
}

// Joins the regions of all rows of one server, in the order of the walk. If server 3 has one row
// with regions a and b and a later one with c, the result is a, b, c. A repeated region stays
// repeated, and an unknown server gives an empty vector.
std::vector<std::string> GlobalArenaServerDataLib::getDataByserverid(int serverId) {
    std::vector<std::string> out;
    walkFromOne([&](const Ptr& row) {
        if (row->serverid == serverId) out.insert(out.end(), row->Regions.begin(), row->Regions.end());
    });
    return out;
}

const Schema<GlobalArenaTextDataLib>& GlobalArenaTextDataLib::schema() {
    using T = GlobalArenaTextDataLib;
    // The lambda makes room for the loop over the columns, which a chained expression could not
    // hold. It runs once, when the static is first initialised.
    static const auto s = [] {
        Schema<T> s("GlobalArenaTextDataLib", "GlobalArenaText.txt");
        s.col(1, &T::id);
        s.then([](T& row, const Fields& f, const LoadContext& ctx) {
            // Column n + 1 goes to STR[n - 1]: n = 1 reads column 2 into STR[0], and n = 18 reads
            // column 19 into STR[17]. STR therefore needs at least 18 elements.
            for (int n = 1; n <= 18; ++n)
                row.STR[static_cast<std::size_t>(n - 1)] = library::localisedText(ctx, n + 1, f[1]);
        });
        // Declares the same columns 2 to 19 that the step above reads. The two loops count
        // differently, so a change in the number of texts has to be made in both.
        for (int n = 2; n <= 19; ++n) s.localisedKey(n);
        return s;
    }();
    return s;
}

const Schema<GlobalArenaWorshipDataLib>& GlobalArenaWorshipDataLib::schema() {
    using T = GlobalArenaWorshipDataLib;
    // The key is column 7, which is also read into count, and not the id in column 1. addItemID
    // refers to an item directly and not to a gift package.
    static const auto s = Schema<T>("GlobalArenaWorshipDataLib", "GlobalArenaWorship.txt")
                              .col(1, &T::id)
                              .col(2, &T::name)
                              .col(3, &T::coshType)
                              .col(4, &T::costValue)
                              .col(5, &T::addPrestige)
                              .col(6, &T::addItemID)
                              .col(7, &T::count)
                              .keyColumn(7)
                              .ref(&T::addItemID, "ItemDataLib", "addItemID");
    return s;
}

// A table added to this family needs its line here, or this function leaves it out of the
// registry.
void library::addGlobalArenaTables(library::TableRegistry& r) {
    r.add<GlobalArenaBaseDataLib>();
    r.add<GlobalArenaStepDataLib>();
    r.add<GlobalArenaAwarGiftDataLib>();
    r.add<GlobalArenaRewardDataLib>();
    r.add<GlobalArenaServerDataLib>();
    r.add<GlobalArenaTextDataLib>();
    r.add<GlobalArenaWorshipDataLib>();
}

}  // namespace kh
