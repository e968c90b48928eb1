#include "app/base/replies/ReplyPorts.h"

#include <algorithm>
#include <cstdio>

#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"
#include "app/ports/Home.h"
#include "app/ports/Tutorial.h"
#include "platform/KeyValueStore.h"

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
    // The activity controller keeps the server-open time; until it exists the
    // time is kept here, where the feature switches read it.
    // The time arrives as sent and is kept shifted, on the scale of the shifted clock.
    ActivitySystem.setStartTime.standIn([this](long long start) {
        ActivitySystem.serverStartTime = ServerClock::exists() ? ServerClock::instance().timeZoneChange(start) : start;
    });
    ActivitySystem.SetRechargeEveryFlag.standIn([this](bool v) { ActivitySystem.rechargeEveryFlag = v; });

    // The navy-supply event's first login of the server day.
    ActivityHJTGSystem.recordLoginTime.standIn([this] {
        if (!ServerClock::exists() || !platform::KeyValueStore::exists()) return;
        auto wall = ServerClock::instance().serverWallClock();
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", wall.year, wall.month, wall.day);
        auto& store = platform::KeyValueStore::instance();
        if (store.getStringForKey("HJTG_DAYTIME_RECORD") == date) return;
        ActivityHJTGSystem.dayFirstLogin = true;
        store.setStringForKey("HJTG_DAYTIME_RECORD", date);
    });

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
    // The come-back gift: its contents in index order; nothing while the tutorial runs.
    OldPlayerBackSystem.oldPlayerData.standIn([](const msg::DseUserComeBack& pkg) {
        if (ports::Tutorial::get().isRun()) return;
        ports::Home::get().openOldPlayerBack(pkg.giftid(), giftPackageRows(pkg.giftid()));
    });
    OldPlayerBackSystem.oldPlayerReward.standIn([this] {
        ports::Home::get().closeOldPlayerBack();
        reply::toast("panel_reward_txt_window_0");
    });
}

}  // namespace kh
