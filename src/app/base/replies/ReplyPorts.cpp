#include "app/base/replies/ReplyPorts.h"

#include <algorithm>
#include <cstdio>

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/requests/SocketSender.h"
#include "app/tables/FullAssaultTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/GlobalArenaTables.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"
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

namespace {

// The request a controller would send, while the controller does not exist.
template <class Fn>
std::function<void()> request(Fn fn) {
    return [fn] {
        if (SocketSender::exists()) fn(SocketSender::instance());
    };
}

}  // namespace

ReplyPorts::ReplyPorts() {
    Build.platform = [] {
        return kh::GlobalSystem::exists() ? kh::GlobalSystem::instance().platform : currentTargetPlatform();
    };
    Build.LOGIN_CHANNEL = [] { return StartupGlobals::exists() ? StartupGlobals::instance().LOGIN_CHANNEL : 0; };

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

    // Until the side modes' controllers exist, their first requests go out directly.
    FullAssaultSystem.requestRefresh.standIn(request([](SocketSender& s) { s.RequestFullAssaultOpt(0); }));
    OceanCruiseSystem.RequsetIslandData.standIn(request([](SocketSender& s) { s.DceOceanCruisePortData(); }));
    OceanCruiseSystem.RequestAchievement.standIn(request([](SocketSender& s) { s.ReqeustOceanCruiseAchieve(); }));
    FleetRaidSystem.RequestFleetRaidRedPotData.standIn(request([](SocketSender& s) { s.RequestFleetRaidOpt(1); }));
    // The gold-island screen's text for an occupation failure.
    GuardGoldIslandPanel.Wind_Words.standIn([](int code) { reply::toastCode("panel_guard_goldisland_occupy_", code); });
    // Until then their replies show only the controllers' failure texts.
    OffshoreExerciseSystem.DealData.standIn([](const msg::DseAlloyTowerOpt& pkg) {
        if (pkg.res() >= 1 && pkg.res() <= 5) reply::toastCode("panel_offshore_exercise_result_", pkg.res());
    });
    FullAssaultSystem.DealData.standIn([](const msg::DseFullAssaultOp& pkg) {
        if (pkg.res() >= 1 && pkg.res() <= 9) reply::toastCode("panel_assault_result_", pkg.res());
    });
    OceanCruiseSystem.DealData.standIn([](const google::protobuf::Message& pkg, int) {
        auto code = reply::resultCode(pkg);
        if (code && *code >= 30 && *code <= 54) reply::toastCode("panel_ocean_cruise_result_", *code);
    });
    FleetRaidSystem.DealData.standIn([](const msg::DseFleetRaidOpt& pkg) {
        if (pkg.res() >= 1 && pkg.res() <= 22) reply::toastCode("panel_fleet_raid_res_", pkg.res());
    });
    GuardSystem.RequestNormalData.standIn(request([](SocketSender& s) { s.RequestDceTakeGuardFirstReward(1); }));
    LeytebaySystem.requestInfo.standIn(request([](SocketSender& s) { s.DceAirPlaneStageOpt(1); }));

    GlobalSystem.checkEnterGame.bind([] {
        if (kh::GlobalSystem::exists()) kh::GlobalSystem::checkEnterGame();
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
    OldPlayerBackSystem.oldPlayerData.standIn([this](const msg::DseUserComeBack& pkg) {
        if (Tutorial.isRunning()) return;
        auto rows = GiftDataLib.rows(pkg.giftid());
        std::stable_sort(rows.begin(), rows.end(), [](const GiftRow& a, const GiftRow& b) { return a.index < b.index; });
        OldPlayerBackSystem.openPanel(pkg.giftid(), rows);
    });
    OldPlayerBackSystem.oldPlayerReward.standIn([this] {
        OldPlayerBackSystem.closePanel();
        reply::toast("panel_reward_txt_window_0");
    });

    // The data-table values the hub gates on, and a gift package's contents.
    FullLevelDataLib.openLevel.bind([]() -> std::optional<int> {
        auto row = kh::FullLevelDataLib::getData();
        return row ? std::optional<int>(row->openLevel) : std::nullopt;
    });
    GlobalArenaBaseDataLib.reqLevel.bind([]() -> std::optional<int> {
        auto row = kh::GlobalArenaBaseDataLib::getDataById(1);
        return row ? std::optional<int>(row->reqLevel) : std::nullopt;
    });
    GiftDataLib.rows.bind([](int giftId) {
        std::vector<GiftRow> rows;
        for (const auto& r : kh::GiftDataLib::getListByGiftId(giftId)) rows.push_back({r->index, r->type, r->item, r->count});
        return rows;
    });
}

}  // namespace kh
