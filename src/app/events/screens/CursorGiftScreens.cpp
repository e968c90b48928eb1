/*
 * Draws the two gift rows from the last activity data and sends a claim when a ready row is
 * tapped. Incoming data goes into CursorGiftData before the screen is drawn, because ready() and
 * view() read it there and not from the reply. Until data has arrived, neither gift can be
 * claimed.
 */
#include "app/events/screens/CursorGiftScreens.h"

#include "app/base/replies/GiftPackages.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"

namespace kh {

namespace {

constexpr long long kCursorDay = 86400;

// The hours are not wrapped into days: 3661 seconds read 01:01:01 and a full day reads 24:00:00.
std::string cursorGiftClock(long long seconds) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

}  // namespace

bool ActivityCursorLibaoPanel::ready(int gift) {
    const auto& d = CursorGiftData::instance();
    if (!d.data) return false;
    return (gift == kDayGift ? d.data->daygiftenable() : d.data->weekgiftenable()) == 0;
}

void ActivityCursorLibaoPanel::refreshFrom(const msg::DseActivityData& pkg) {
    CursorGiftData::instance().data = pkg;
    new_();
}

void ActivityCursorLibaoPanel::showMsg(const msg::DseActivity& pkg) {
    if (pkg.res() == 0) return reply::toast("panel_activity_cursor_get_ok");
    reply::toastCode("panel_activity_cursor_get_", pkg.res());
}

GuildEventView ActivityCursorLibaoPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_activity_cursor_label_3");
    const long long now = giftkit::serverTime();
    // With now = 90000 the day is 3600 seconds old, so 82800 are left and the line ends in
    // 23:00:00. A server time of 0 leaves the line out.
    if (now > 0) v.lines.push_back(reply::text("panel_activity_cursor_next_day") + cursorGiftClock(kCursorDay - now % kCursorDay));
    for (int gift : {kDayGift, kWeekGift}) {
        const bool can = ready(gift);
        // The gift's name reads what it gives, from its row of the gift packs.
        std::string name = reply::text(gift == kDayGift ? "panel_activity_cursor_day_gift" : "panel_activity_cursor_week_gift");
        // A gift with no pack row, or whose pack gives an empty line, keeps its plain name.
        if (const auto pack = ActivityGiftPackDataLib::getDataById(gift))
            if (const std::string gives = giftPackageLine(pack->giftid); !gives.empty()) name += ": " + gives;
        GuildEventRow row{name, reply::text(can ? "panel_activity_cursor_gift_ready" : "panel_activity_trainee_already"), "", {}};
        if (can) {
            row.action = reply::text("panel_activity_recharge_gift_get");
            row.tap = [gift] {
                if (auto* s = giftkit::sender()) s->RequestGetCursorData(gift);
            };
        }
        v.rows.push_back(row);
    }
    return v;
}

void addCursorGiftScreen(ModuleSet& set) {
    set.add<CursorGiftData>();
}

}  // namespace kh
