// The replies that turn a fresh connection into a running game and keep the
// clock, the feature switches and the red dots in step with the server.
//
// Index: the hub (DseUserData) with its first-arrival steps; the red dots
// (DseActiveTips); the clock, switch, start-time, guide-step and broadcast
// replies; the switch environment fed from the login and the clock.

#include <exception>
#include <functional>

#include "app/base/CanUseSystem.h"
#include "app/base/TutorialManager.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/home/BaseScene.h"
#include "app/home/BaseUI.h"
#include "app/home/HomeModules.h"
#include "app/home/MainSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/BuildingOptData.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ScienceOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/WarehouseOptData.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/home/BASE_ENTER.h"
#include "app/ports/home/EVENT_MAIL_FALG.h"
#include "app/ports/home/EVENT_MONTH_CARD_REFRESH.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/protocol/ServerValues.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/ModelManager.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh::replies {

namespace {

// One step of the hub under its own guard: a failing step is logged and the
// next one runs, so a fault in a report or a side request never leaves the
// home port unstarted or the refreshes undone.
void step(const char* name, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        platform::logError(std::string("DseUserData: step ") + name + " failed: " + e.what());
    } catch (...) {
        platform::logError(std::string("DseUserData: step ") + name + " failed");
    }
}

SocketSender* sender() { return SocketSender::find(); }

// The main tick's flag of a game already started.
bool mainInited() { return MainSystem::instance().inited; }

// The steps that run once per process, on the first DseUserData.
void firstArrival(int level) {
    MainSystem::instance().inited = true;
    step("checkEnterGame", [] {
        GlobalSystem::checkEnterGame();
    });
    step("enter", [&] {
        if (level == 1) {
            TutorialManager::instance().first = true;
            dispatchGameEvent(ports::NewCommanderArrived{});
            return;
        }
        step("MainSystem.init", [] {
            MainSystem::instance().init();
        });
        step("BASE_ENTER", [] { dispatchGameEvent(EventDefines::BASE_ENTER{}); });
        if (auto* s = sender()) s->getCenterRecovery();
    });
    // Told before the daily recharge's silent request: its screen is not to open on that reply.
    step("first player data", [] { dispatchGameEvent(FirstPlayerDataArrived{}); });
    step("daily recharge", [&] {
        if (PlayerOptData::instance().getRegDayCount() > 14) return;
        if (auto* s = sender()) s->GetReChargeEveryData();
    });
    step("first player data taken", [&] { dispatchGameEvent(FirstPlayerDataTaken{level}); });
}

// The login-completion hub, on every arrival; the first one also starts the game.
void onUserData(msg::DseUserData& pkg) {
    // The screens show the gold as a whole number; the portraits of the camp
    // (none yet: 0) are numbered from camp * 100.
    if (!servervalue::textInRange(pkg, "gold", pkg.gold(), 0, servervalue::kMaxGold) ||
        !servervalue::inRange(pkg, "camp", pkg.camp(), 0, 3))
        return;
    auto& player = PlayerOptData::instance();
    player.processData(pkg);
    const int level = player.getLevel();
    step("buildings", [&] {
        BuildingOptData::instance().processData();
        BuildingSystem::updateBuildings(BuildingOptData::instance().getBuildingList());
    });
    step("switches", [] { ModelManager::instance().updateOnline(); });
    step("tips", [] {
        ScienceOptData::instance().tips();
        WarehouseOptData::instance().MilitaryTips();
    });
    step("FirstCharge", [&] { player.FirstCharge(); });
    if (!mainInited()) firstArrival(level);

    step("refresh", [&] {
        dispatchGameEvent(EventDefines::EVENT_MONTH_CARD_REFRESH{});
        dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
        dispatchGameEvent(EventDefines::EVENT_MAIL_FALG{});
    });
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
}

// The red dots: every arrival sets every mark anew (a missing field clears it).
void onActiveTips(msg::DseActiveTips& pkg) {
    struct Mark {
        void (CanUseSystem::*set)(bool);
        bool (msg::DseActiveTips::*field)() const;
    };
    static const Mark marks[] = {
        {&CanUseSystem::setActivityUseFlag, &msg::DseActiveTips::activity},
        {&CanUseSystem::setGuardUseFlag, &msg::DseActiveTips::guard},
        {&CanUseSystem::setVeveRoeFlag, &msg::DseActiveTips::ship},
        {&CanUseSystem::setChargeUseFlag, &msg::DseActiveTips::charge},
        {&CanUseSystem::setSoldierUseFlag, &msg::DseActiveTips::soldier},
        {&CanUseSystem::setShopUseFlag, &msg::DseActiveTips::spy},
        {&CanUseSystem::setSupplyUseFlag, &msg::DseActiveTips::supply},
        {&CanUseSystem::setLimitUseFlag, &msg::DseActiveTips::limitfight},
        {&CanUseSystem::setFriendUseFlag, &msg::DseActiveTips::friendsys},
        {&CanUseSystem::setMedalUseFlag, &msg::DseActiveTips::medal},
        {&CanUseSystem::setTelentUseFlag, &msg::DseActiveTips::talentsys},
        {&CanUseSystem::setScienceUseFlag, &msg::DseActiveTips::science},
        {&CanUseSystem::setMonthUseFlag, &msg::DseActiveTips::monthsign},
        {&CanUseSystem::setJianzhangUseFlag, &msg::DseActiveTips::captainsys},
        {&CanUseSystem::setGuildFlag, &msg::DseActiveTips::guilddonate},
        {&CanUseSystem::setGuildApplyFlag, &msg::DseActiveTips::guildapply},
        {&CanUseSystem::setGuildBossFlag, &msg::DseActiveTips::guildboss},
        {&CanUseSystem::setJianzhangDuiHuanFlag, &msg::DseActiveTips::captainexchange},
        {&CanUseSystem::setGuildJinkuFlag, &msg::DseActiveTips::guildsalary},
        {&CanUseSystem::setGuildYanhuiFlag, &msg::DseActiveTips::guilddinner},
        {&CanUseSystem::setGuildShaiziFlag, &msg::DseActiveTips::guildroller},
        {&CanUseSystem::setguildtransformFlag, &msg::DseActiveTips::guildtransform},
        {&CanUseSystem::setrushhourFlag, &msg::DseActiveTips::rush_hour},
    };
    CanUseSystem& flags = CanUseSystem::instance();
    auto set = [&flags](void (CanUseSystem::*setter)(bool), bool v) { (flags.*setter)(v); };
    for (const auto& m : marks) set(m.set, (pkg.*m.field)());

    set(&CanUseSystem::setRetrieveFlag, pkg.recovery());
    set(&CanUseSystem::setAtlanticebattleFlag, pkg.oceanbattle());
    set(&CanUseSystem::setAirplaneBuildItemFlag, pkg.planebuild());
    set(&CanUseSystem::setArmamentDailyRechargeFlag, pkg.armamentdailyrecharge());
    set(&CanUseSystem::setAirplanestageFlag, pkg.airplanestage());
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
    // The dots of the activities, the PvE modes, the fleet and the shop.
    for (const char* dot : {"bottomRight/hav_flag_1", "bottomRight/hav_flag_5", "bottomRight/hav_flag_4", "bottomLeft/shop_flag"})
        BaseUI::refreshEntry(dot);
    BaseScene::showBuildFlag();
}

void onHeartbeat(msg::DseHeartbeat& pkg) { PlayerOptData::instance().setServerTime(pkg.time()); }

void onNewDay(msg::DseNewDay& pkg) {
    PlayerOptData::instance().setServerTime(pkg.time());
}

void onFuncSwich(msg::DseFuncSwich& pkg) { ModelManager::instance().updateOnline(&pkg); }

void onFuncSwitchNew(msg::DseFuncSwitchNew& pkg) { ModelManager::instance().NewupdateOnline(&pkg); }

// Only the first entry's start time counts; an empty list changes nothing.
void onStartServerActivity(msg::DseStartServerActivity& pkg) {
    if (pkg.startserveractivity_size() == 0) return;
    // The time as sent; the server clock keeps it and the day gates read it shifted.
    ServerClock::instance().setServerOpenTime(pkg.startserveractivity(0).starttime());
}

// Ends the tutorial checkpoint watchdog.
void onGuideStep(msg::DseGuideStep& pkg) {
    TutorialManager::instance().isSocket = false;
    TutorialManager::instance().ticks = 0;
    PlayerOptData::instance().setGuidestep(pkg.guidestep());
}

// The feature switches judge with the server clock, the server's wall-clock
// weekday, the build's login channel, the player's region and channel group
// and the two server-open times; each is read when a pass runs.
class LoginSwitchEnvironment : public Module<LoginSwitchEnvironment>, public SwitchEnvironment {
public:
    long long serverTime() override { return serverNow(); }
    long long timeZoneChange(long long t) override { return ServerClock::instance().timeZoneChange(t); }
    int weekday(long long) override { return ServerClock::instance().serverWallClock().weekday; }
    std::string loginChannel() override { return std::to_string(reply::buildLoginChannel()); }
    std::string region() override { return IODefines::instance().region; }
    std::string playerChannel() override { return std::to_string(PlayerOptData::instance().getChannel()); }
    std::optional<long long> serverOpeningActivityStart() override { return serverOpenedAt(); }
    long long playerServerStartTime() override {
        return static_cast<long long>(PlayerOptData::instance().getserverstarttime());
    }
};

}  // namespace

void registerLogin(BasicWatcher& t) {
    // Reply worlds register the login replies without the home port's adder;
    // the live set keeps the one answer either way.
    kh::bindSwitchEnvironment(*ModuleSet::current());
    t.on<msg::DseHeartbeat>(onHeartbeat);
    t.on<msg::DseNewDay>(onNewDay);
    t.on<msg::DseUserData>(onUserData);
    t.on<msg::DseFuncSwich>(onFuncSwich);
    t.on<msg::DseFuncSwitchNew>(onFuncSwitchNew);
    t.on<msg::DseActiveTips>(onActiveTips);
    t.on<msg::DseStartServerActivity>(onStartServerActivity);
    t.on<msg::DseCombineProto>([](msg::DseCombineProto&) {});  // the answer is not used
    t.on<msg::DseGuideStep>(onGuideStep);
}

}  // namespace kh::replies

namespace kh {

void bindSwitchEnvironment(ModuleSet& set) { set.addContract<SwitchEnvironment, replies::LoginSwitchEnvironment>(); }

}  // namespace kh
