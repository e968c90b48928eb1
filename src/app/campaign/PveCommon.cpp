/*
 * Reads the server clock, the player model and the bag as plain values, and builds reward lists.
 * The clock helpers stack: openAfterDays asks serverAgeDays, which asks serverOpenTime, so an
 * unknown opening time travels up as an empty optional and ends as "closed". Nothing is kept here
 * between calls.
 */
#include "app/campaign/PveCommon.h"

#include <cmath>

#include "app/kit/DropNames.h"
#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/GiftTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh::pve {

WallClock serverWall() { return ServerClock::instance().serverWallClock(); }

int secondsOfDay() {
    WallClock w = serverWall();
    return w.hour * 3600 + w.minute * 60 + w.second;
}

std::optional<long long> serverOpenTime() {
    return serverOpenedAt();
}

std::optional<long long> serverAgeDays() {
    auto open = serverOpenTime();
    if (!open) return std::nullopt;
    // floor, also for a clock that stands before the opening
    return static_cast<long long>(std::floor(static_cast<double>(serverNow() - *open) / 86400.0));
}

bool openAfterDays(int day) {
    auto age = serverAgeDays();
    // With day 3, an age of 2 leaves 1 and stays closed, an age of 3 leaves 0 and opens. The empty
    // age is tested first, so it is never dereferenced.
    return age && day - *age <= 0;
}

int playerLevel() { return PlayerOptData::instance().getLevel(); }

int bagCount(int item) {
    const auto* e = WarehouseOptData::instance().getBagitemById(item);
    return e ? e->serverData.count() : 0;
}

void mergeReward(std::vector<RewardEntry>& list, const RewardEntry& entry) {
    for (auto& e : list)
        if (e.type == entry.type && e.item == entry.item) {
            e.count += entry.count;
            return;
        }
    list.push_back(entry);
}

std::vector<RewardEntry> giftItems(int giftId) {
    std::vector<RewardEntry> out;
    if (giftId <= 0) return out;
    // Rows are copied in table order and not merged: two rows of one item stay two entries unless
    // the caller passes them through mergeReward.
    for (const auto& row : GiftDataLib::getListByGiftId(giftId)) out.push_back({row->type, row->item, row->count});
    return out;
}

std::string rewardName(int type, int item) { return dropName(type, item); }

}  // namespace kh::pve
