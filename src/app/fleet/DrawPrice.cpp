/*
 * Works out on each call whether draws are paid in items or in gems, reading the bag and the purse
 * afresh and keeping no result.
 */
#include "app/fleet/DrawPrice.h"

#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"

namespace kh {

int bagItemCount(int itemId) {
    if (itemId <= 0) return 0;
    const auto* e = WarehouseOptData::instance().getBagitemById(itemId);
    return e ? e->serverData.count() : 0;
}

long long playerGems() { return PlayerOptData::instance().getCash(); }

int DrawPrice::items() const { return bagItemCount(itemId) + (freeItemId > 0 ? bagItemCount(freeItemId) : 0); }

long long DrawPrice::gemPrice(int times) const {
    if (times <= 1) return credit;
    // Rounds up to whole tens: 2 to 10 draws cost one creditforten, and 11 draws give (11 + 9) /
    // 10 = 2 of them.
    return static_cast<long long>(creditforten) * ((times + 9) / 10);
}

bool DrawPrice::canPay(int times) const {
    if (coveredByItems(times)) return true;
    return gemPriced() && playerGems() >= gemPrice(times);
}

std::string DrawPrice::costLine(int times) const {
    // A kind without a gem price is shown in items even when the bag holds too few.
    const bool items = !gemPriced() || coveredByItems(times);
    return dropLine(items ? DROP_TYPE_ITEM : DROP_TYPE_CASH, items ? itemId : 0, static_cast<int>(cost(times)));
}

}  // namespace kh
