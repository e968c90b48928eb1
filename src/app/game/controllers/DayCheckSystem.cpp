/*
 * Watches for a change of weekday in the player's time zone and, when one comes, asks the server
 * and the feature systems for their new day's data. checkDays is the entry and compares today's
 * weekday with the one kept in last_; dispatchNewDay does the asking, partly through SocketSender
 * and partly through named scene ports. Requests that belong to a panel or feature go out when its
 * flag port answers true.
 */
#include "app/game/controllers/DayCheckSystem.h"

#include "app/game/core/io/SocketSender.h"
#include "app/game/library/RankRobTables.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "app/scenes/SceneKit.h"
#include "app/game/utils/IntMath.h"

namespace kh {

using scenekit::port;
using scenekit::portFlag;

// Takes seconds since 1970 and a zone offset in hours, and answers 0 for Sunday to 6 for Saturday.
// Floor division keeps times before the epoch on the right day: raw 0 with zone -5 gives hour -5,
// day -1, and (-1 + 4) % 7 = 3, Wednesday. The added 7 lifts a negative remainder back into range,
// so day -5 gives 6.
int DayCheckSystem::weekdayOf(long long raw, int zone) {
    const long long hours = floorDiv(raw, 3600) + zone;
    const long long day = floorDiv(hours, 24);
    return static_cast<int>(((day + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

void DayCheckSystem::checkDays() {
    if (!ServerClock::exists()) return;
    const auto& clock = ServerClock::instance();
    const int zone = PlayerOptData::exists() ? PlayerOptData::instance().getTimeZone() : clock.getTimeZone();
    const int today = weekdayOf(clock.getOldServerTime(), zone);
    // The first check has nothing to compare with, so it records the weekday and requests nothing.
    if (!last_) {
        last_ = today;
        return;
    }
    if (*last_ == today) return;
    dispatchNewDay();
    // Stored after the dispatch, so the old weekday stands until the requests have gone out.
    last_ = today;
}

void DayCheckSystem::dispatchNewDay() {
    using scenekit::send;
    send("getShopItemData", [](SocketSender& s) { s.getShopItemData(); });
    send("DceNewGuildBattleSupportInfo", [](SocketSender& s) { s.DceNewGuildBattleSupportInfo(); });
    send("DceNewGuildBattlePlayerInfo", [](SocketSender& s) { s.DceNewGuildBattlePlayerInfo(); });
    port("TTXFActivitySystem.JustForData");
    for (const char* n : {"ActivityNXWSSystem.RequestNewDayRefresh", "MarchGachaSystem.RequestNewDayRefresh",
                          "FullAssaultSystem.RequestNewDayRefresh", "ActivityCentennialNavySystem.RequestNewDayRefresh",
                          "ActivityGlobalBlackMarketSystem.RequestNewDayRefresh"})
        port(n);
    if (portFlag("ActivitySZNHGPanel.isOpen"))
        send("DceAnniversaryReview", [](SocketSender& s) { s.DceAnniversaryReview(1); });
    if (portFlag("ActivityHAFBPanel.isOpen")) send("DceCoastalStormOp", [](SocketSender& s) { s.DceCoastalStormOp(0); });
    const auto rush = rankBaseDataLib::first();
    // Without player data the time is 0, which fails the comparison below for a start time of zero
    // or later.
    const long long now = PlayerOptData::exists() ? PlayerOptData::instance().getServerTime() : 0;
    if (rush && now > rush->firstStarTime) send("DceRushHourOp", [](SocketSender& s) { s.DceRushHourOp(0); });
    for (const char* n : {"ActivityAnnualRechargeSystem.RequestNewDayRefresh",
                          "ActivityLimitDiscountShopSystem.RequestNewDayRefresh",
                          "ActivityXMasSpGiftSystem.RequestNewDayRefresh"})
        port(n);
    if (portFlag("ActivityJZDHPanel.isOpen")) send("CaptainExchange", [](SocketSender& s) { s.CaptainExchange(3); });
    if (portFlag("RaceShipSystem.isEnabled")) port("RaceShipSystem.requestNextDay");
    port("ActivityGHSYSystem.RequestNewDayRefresh");
    port("AtlanticeBattleSystem.mobai_day");
    if (portFlag("ActivityPanel.isopen")) {
        port("ActivityMRCZSystem.requestInfo");
        port("ActivityJXDHSystem.requestInfo");
    }
    // The level gate is inclusive: a player exactly at the entry level sends the request.
    if (scenekit::playerLevel() >= port("LeytebaySystem.enterLevel", {}, 140)) port("LeytebaySystem.requestInfo");
    if (portFlag("ActivityLTHZPanel.isOpen")) port("ActivityLTHZSystem.requestInfo");
}

}  // namespace kh
