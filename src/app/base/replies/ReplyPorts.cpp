#include "app/base/replies/ReplyPorts.h"

#include <algorithm>

#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"
#include "app/ports/Home.h"

namespace kh {

RadioRecord broadcastRecord(const msg::DseBroadcast& pkg) {
    RadioRecord r;
    r.content = pkg.content();
    r.type = pkg.type();
    r.id = pkg.id();
    r.param.assign(pkg.param().begin(), pkg.param().end());
    r.time = serverNow();
    return r;
}

std::vector<ports::GiftRow> giftPackageRows(int giftId) {
    std::vector<ports::GiftRow> rows;
    for (const auto& r : kh::GiftDataLib::getListByGiftId(giftId)) rows.push_back({r->index, r->type, r->item, r->count});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return rows;
}

ReplyPorts::ReplyPorts() {
    // The gold-island screen's text for an occupation failure.
    GuardGoldIslandPanel.Wind_Words.standIn([](int code) { reply::toastCode("panel_guard_goldisland_occupy_", code); });

    // The broadcast queue stands with the models' radio hook.
    RadioSystem.addRadio.standIn([](const msg::DseBroadcast& pkg) {
        if (ModelPorts::exists()) ModelPorts::instance().RadioSystem.addRadio(broadcastRecord(pkg));
    });

    // The notification settings keep what the reply carries; the reminders
    // are armed again unless the settings screen is open.
    SetAlarmSystem.SetPkgData.standIn([this](const msg::DsePushNotificationSetting& pkg) {
        auto& a = SetAlarmSystem;
        if (pkg.has_setting()) {
            const auto& st = pkg.setting();
            for (int i = 0; i < 19; ++i) a.switches[static_cast<std::size_t>(i)] = i < st.enable_size() && st.enable(i);
            if (st.has_mute_start()) a.Ltime = st.mute_start();
            if (st.has_mute_end()) a.Rtime = st.mute_end();
        }
        if (!a.OpenPanel) a.scheduleAll();
        a.refresh();
    });
    ChatSystem.SetPkg.standIn([this](const msg::DseLoadPlayerInfo& pkg) { ChatSystem.player.keep(pkg); });
}

}  // namespace kh
