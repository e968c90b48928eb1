/*
 * Binds the columns of the recharge table to row fields and works out which products may be shown.
 * Both lookups read the login channel afresh on each call and test the rows against it, so no
 * filtered result is kept between calls. A lookup by id searches that filtered list, not the full
 * table.
 */
#include "app/tables/CashDataLib.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "app/shell/core/StartupGlobals.h"

namespace kh {

// The start-up's settings come with the process start, which some areas'
// screen worlds do not play: no channel then.
int loginChannel() {
    const StartupGlobals* g = StartupGlobals::find();
    // On channel 0 only unrestricted products and those listing "0" pass offeredOn.
    return g ? g->LOGIN_CHANNEL : 0;
}

const library::Schema<CashDataLib>& CashDataLib::schema() {
    using T = CashDataLib;
    // Columns 12, 13 and 16 are not bound, so the numbers jump there.
    static const auto s = library::Schema<T>("CashDataLib", "cashData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::sale)
                              .col(4, &T::cash)
                              .col(5, &T::firstGet)
                              .col(6, &T::activeGet)
                              .col(7, &T::icon)
                              .col(8, &T::dayCount)
                              .col(9, &T::dayGet)
                              .col(10, &T::dayLimit)
                              .col(11, &T::activitySwitch)
                              .col(14, &T::platform)
                              .col(15, &T::giftidlist)
                              .col(17, &T::spGiftID)
                              .col(18, &T::giftidlist1)
                              .col(19, &T::spGiftID1);
    return s;
}

bool CashDataLib::offeredOn(int channel) const {
    // "-1" is a wildcard only as the sole entry; in {"-1", "3"} each entry is compared as ordinary
    // text.
    if (platform.empty() || (platform.size() == 1 && (platform[0].empty() || platform[0] == "-1"))) return true;
    const std::string text = std::to_string(channel);
    // Whole entries are compared: channel 1 matches "1" but neither "12" nor "01".
    for (const auto& p : platform)
        if (p == text) return true;
    return false;
}

std::vector<CashDataLib::Ptr> CashDataLib::getData() {
    const int channel = loginChannel();
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->offeredOn(channel)) out.push_back(row);
    });
    return out;
}

CashDataLib::Ptr CashDataLib::getDataById(int id) {
    // An id past the first gap, or one not offered on this channel, gives nullptr even when its
    // row exists.
    for (const auto& row : getData())
        if (row->id == id) return row;
    return nullptr;
}

void library::addCashDataLib(library::TableRegistry& r) {
    r.add<CashDataLib>();
}

}  // namespace kh
