#include "app/game/core/io/replies/ReplyPorts.h"

#include <algorithm>
#include <cstdio>

#include "app/game/controllers/GlobalSystem.h"
#include "app/game/core/StartupGlobals.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/ServerClock.h"
#include "app/game/models/ports/ModelPorts.h"
#include "platform/KeyValueStore.h"

namespace kh {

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
    ActivitySystem.setStartTime.bind([this](long long start) { ActivitySystem.serverStartTime = start; });
    ActivitySystem.SetRechargeEveryFlag.bind([this](bool v) { ActivitySystem.rechargeEveryFlag = v; });

    // The navy-supply event's first login of the server day.
    ActivityHJTGSystem.recordLoginTime.bind([this] {
        if (!ServerClock::exists() || !platform::KeyValueStore::exists()) return;
        auto wall = ServerClock::instance().serverWallClock();
        char date[16];
        std::snprintf(date, sizeof date, "%04d%02d%02d", wall.year, wall.month, wall.day);
        auto& store = platform::KeyValueStore::instance();
        if (store.getStringForKey("HJTG_DAYTIME_RECORD") == date) return;
        ActivityHJTGSystem.dayFirstLogin = true;
        store.setStringForKey("HJTG_DAYTIME_RECORD", date);
    });

    // The side modes' controllers send their first request themselves.
    FullAssaultSystem.requestRefresh.bind(request([](SocketSender& s) { s.RequestFullAssaultOpt(0); }));
    OceanCruiseSystem.RequsetIslandData.bind(request([](SocketSender& s) { s.DceOceanCruisePortData(); }));
    OceanCruiseSystem.RequestAchievement.bind(request([](SocketSender& s) { s.ReqeustOceanCruiseAchieve(); }));
    FleetRaidSystem.RequestFleetRaidRedPotData.bind(request([](SocketSender& s) { s.RequestFleetRaidOpt(1); }));
    GuardSystem.RequestNormalData.bind(request([](SocketSender& s) { s.RequestDceTakeGuardFirstReward(1); }));
    LeytebaySystem.requestInfo.bind(request([](SocketSender& s) { s.DceAirPlaneStageOpt(1); }));

    GlobalSystem.checkEnterGame.bind([] {
        if (kh::GlobalSystem::exists()) kh::GlobalSystem::checkEnterGame();
    });

    // The broadcast queue stands with the models' radio hook.
    RadioSystem.addRadio.bind([](const msg::DseBroadcast& pkg) {
        if (!ModelPorts::exists() || !ModelPorts::instance().RadioSystem.addRadio) return;
        RadioRecord r;
        r.content = pkg.content();
        r.type = pkg.type();
        r.id = pkg.id();
        r.param.assign(pkg.param().begin(), pkg.param().end());
        r.time = ServerClock::exists() ? ServerClock::instance().getServerTime() : 0;
        ModelPorts::instance().RadioSystem.addRadio(r);
    });

    // The notification settings keep what the reply carries; the reminders
    // are armed again unless the settings screen is open.
    SetAlarmSystem.SetPkgData.bind([this](const msg::DsePushNotificationSetting& pkg) {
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
    ChatSystem.SetPkg.bind([this](const msg::DseLoadPlayerInfo& pkg) { ChatSystem.player.keep(pkg); });
    // The come-back gift: its contents in index order; nothing while the tutorial runs.
    OldPlayerBackSystem.oldPlayerData.bind([this](const msg::DseUserComeBack& pkg) {
        if (Tutorial.isRunning()) return;
        auto rows = GiftDataLib.rows(pkg.giftid());
        std::stable_sort(rows.begin(), rows.end(), [](const GiftRow& a, const GiftRow& b) { return a.index < b.index; });
        OldPlayerBackSystem.openPanel(pkg.giftid(), rows);
    });
    OldPlayerBackSystem.oldPlayerReward.bind([this] {
        OldPlayerBackSystem.closePanel();
        reply::toast("panel_reward_txt_window_0");
    });

    // The home port's dots: the models' hooks, bound by the home port.
    BaseUI.ShowActivityCanUse.bind([] { if (ModelPorts::exists()) fire(ModelPorts::instance().BaseUI.ShowActivityCanUse); });
    BaseUI.ShowGuardCanUse.bind([] { if (ModelPorts::exists()) fire(ModelPorts::instance().BaseUI.ShowGuardCanUse); });
    BaseUI.ShowSoldierCanUse.bind([] { if (ModelPorts::exists()) fire(ModelPorts::instance().BaseUI.ShowSoldierCanUse); });
    BaseScene.showBuildFlag.bind([] { if (ModelPorts::exists()) fire(ModelPorts::instance().BaseScene.showBuildFlag); });
}

}  // namespace kh
