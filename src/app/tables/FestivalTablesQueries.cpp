// The queries of the festival tables.
#include "app/tables/FestivalTables.h"
#include "app/models/ChristmasOptData.h"

namespace kh {

void XmasSpecialGiftDataLib::processServerData(const msg::DseXmasSpecialGift& pkg) {
    ChristmasOptData::instance().readSpecialGiftData(pkg);
}

std::optional<int> XmasSpecialGiftDataLib::receivedTimes() const {
    return ChristmasOptData::instance().getReceivedTimes(id);
}

}  // namespace kh
