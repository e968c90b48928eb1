// The queries of the festival tables.
#include "app/tables/FestivalTables.h"
#include "app/models/ChristmasOptData.h"

namespace kh {

// The argument is folded to 1 or 2 first, so 0 or 3 gives the list of kind 2. The reference points
// into the derived data, or to a static empty list while there is none.
const std::vector<ValentineDisplayDataLib::Ptr>& ValentineDisplayDataLib::getAwardListByKind(int kind) {
    static const std::vector<Ptr> none;
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    const int wanted = kind == 1 ? 1 : 2;
    auto& slot = wanted == 1 ? d->kind1 : d->kind2;
    // Setting the slot before the walk marks it as built even when no row matches.
    if (!slot) {
        slot.emplace();
        walkFromOne([&](const Ptr& row) {
            if (row->kind == wanted) slot->push_back(row);
        });
    }
    return *slot;
}

void XmasSpecialGiftDataLib::processServerData(const msg::DseXmasSpecialGift& pkg) {
    ChristmasOptData::instance().readSpecialGiftData(pkg);
}

// Nothing and 0 are different answers, so test the optional before reading the count.
std::optional<int> XmasSpecialGiftDataLib::receivedTimes() const {
    return ChristmasOptData::instance().getReceivedTimes(id);
}

}  // namespace kh
