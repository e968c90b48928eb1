#include "app/home/screens/ExitGamePanel.h"

#include "app/base/ScreenPaths.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"

namespace kh {

namespace {
constexpr long long kDay = 86400;
constexpr int kTimeRows = 7;
}  // namespace

std::shared_ptr<ExitGamePanel> ExitGamePanel::new_() {
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        screen::label(root, "txt_title", screen::text("system_alert_gameExit"));
        screen::label(root, "txt_til", screen::text("panel_exit_game_day_end"));
        screenpath::label(root, "btn_ok/txt_name", screen::text("alert_ok"));
        screenpath::label(root, "btn_cancel/txt_name", screen::text("alert_cancel"));
        screen::onTap(root->getNode("btn_ok"), "btn_red", [] { GlobalSystem::exit(); });
        screen::onTap(root->getNode("btn_cancel"), "btn_blue", [] { close(); });
        // One clock is shown; the other rows stay empty.
        for (int i = 2; i <= kTimeRows; ++i) screenpath::show(root, "item_" + std::to_string(i), false);
        screenpath::show(root, "text_time", false);
    }
    p->drawTime();
    return p;
}

long long ExitGamePanel::secondsToDayEnd(long long now, int zoneHours) {
    long long local = (now + static_cast<long long>(zoneHours) * 3600) % kDay;
    if (local < 0) local += kDay;
    return kDay - local;
}

void ExitGamePanel::refreshTime() {
    ifOpen([](ExitGamePanel& p) { p.drawTime(); });
}

void ExitGamePanel::drawTime() {
    // The raw clock: the shifted one already carries the zone (and takes off
    // the device's own), so it cannot be moved by the zone again.
    const ServerClock* clock = ServerClock::find();
    const long long raw = clock != nullptr ? clock->getOldServerTime() : 0;
    const long long left = secondsToDayEnd(raw, PlayerOptData::instance().getTimeZone());
    screenpath::label(layout.get(), "item_1/text_time", GlobalSystem::formatDate(left));
}

}  // namespace kh
