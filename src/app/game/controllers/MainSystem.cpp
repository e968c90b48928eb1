/*
 * Drives the game's two repeating loops: a tick every second that walks a fixed table of rows, and
 * a step on each update that renders the scene. The constructor fills the table, init schedules
 * both loops and starts the other systems, and the destructor takes the loops off the scheduler.
 * Rows run in the order they were added, and a failing row is logged without stopping the rest.
 * Many rows only call a scene port by name; others keep a countdown, a one-time flag or a counter
 * in this object.
 */
#include "app/game/controllers/MainSystem.h"

#include <chrono>
#include <cmath>

#include "app/game/controllers/CanUseSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/managers/ui/AudioManager.h"
#include "app/game/managers/ui/GuiManager.h"
#include "app/game/models/PlayerOptData.h"
#include "app/scenes/SceneKit.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace kh {

namespace {

// A steady clock does not jump when the device's time is changed. Its start point is arbitrary, so
// only differences between two readings mean anything.
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The rows that only call a later module, in their place in the order.
std::function<void()> later(const char* name) {
    // Only the pointer is captured, not the text, so the name must outlive the row; the string
    // literals passed here do.
    return [name] { scenekit::port(name); };
}

}  // namespace

MainSystem::MainSystem() : clock(steadySeconds) { buildRows(); }

MainSystem::~MainSystem() {
    // Both scheduled callbacks capture this, so they must be removed before the object goes. The
    // engine may already be gone, in which case there is no scheduler to tell.
    if (auto* e = engine::Engine::currentOrNull()) {
        if (tickHandle_) e->scheduler().unschedule(tickHandle_);
        if (stepHandle_) e->scheduler().unschedule(stepHandle_);
    }
}

void MainSystem::init() {
    // A second pass would schedule both loops again and overwrite the handles that the destructor
    // needs to remove the first pair.
    if (started_) {
        platform::logWarning("MainSystem: init called again; the loops run already");
        return;
    }
    started_ = true;
    // Elapsed time is measured from here, so the time between construction and init is not added
    // to the server time.
    lastAdvance_ = clock();
    if (auto* e = engine::Engine::currentOrNull()) {
        // The float from the scheduler is ignored; the server time row measures real elapsed time
        // with clock() instead.
        tickHandle_ = e->scheduler().schedule([this](float) { tick(); }, 1.0f);
        stepHandle_ = e->scheduler().scheduleUpdate([this](float) { step(); });
    }
    if (GuiManager::exists()) GuiManager::init();
    if (AudioManager::exists()) AudioManager::init();
    // These ports are called in list order, after the GUI and audio managers and before
    // CanUseSystem.
    for (const char* m : {"BattleSystem.init", "MainWorldSystem.init", "BuffSystem.init", "ArenaSystem.init",
                          "PlayerNameSystem.init"})
        scenekit::port(m);
    if (CanUseSystem::exists()) CanUseSystem::instance().init();
}

void MainSystem::step() {
    if (!SceneSystem::exists()) return;
    // An exception caught here costs one frame: it is logged and the next update calls rendScene
    // again.
    try {
        SceneSystem::instance().rendScene();
    } catch (const std::exception& e) {
        platform::logError(std::string("MainSystem: the frame step failed: ") + e.what());
    }
}

void MainSystem::tick() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        try {
            // Each row has its own try block, so an exception in one leaves the later rows of the
            // same tick running. The logged row number counts from 1.
            if (rows_[i].call) rows_[i].call();
        } catch (const std::exception& e) {
            platform::logError("MainSystem: tick row " + std::to_string(i + 1) + " (" + rows_[i].name +
                               ") failed: " + e.what());
        } catch (...) {
            platform::logError("MainSystem: tick row " + std::to_string(i + 1) + " (" + rows_[i].name + ") failed");
        }
    }
}

void MainSystem::buildRows() {
    // The position in rows_ is the order of execution, so moving an add call changes what runs
    // first within a tick.
    auto add = [this](std::string name, std::function<void()> fn) { rows_.push_back({std::move(name), std::move(fn)}); };
    add("PlayerOptData.addServerTime", [this] {
        const double now = clock();
        // Only whole seconds are used and the remainder carries over: with lastAdvance_ at 10.0
        // and now at 12.7, whole is 2, lastAdvance_ becomes 12.0 and 0.7 waits for a later tick. A
        // late tick therefore catches up with several addServerTime calls.
        const double whole = std::floor(now - lastAdvance_);
        if (whole < 1) return;
        // Moved on before the player data is checked, so seconds that pass without player data are
        // dropped and not replayed once it exists.
        lastAdvance_ += whole;
        if (!PlayerOptData::exists()) return;
        for (long long i = 0; i < static_cast<long long>(whole); ++i) PlayerOptData::instance().addServerTime();
    });
    add("SceneSystem.rendUI", [] {
        if (SceneSystem::exists()) SceneSystem::instance().rendUI();
    });
    // The same text serves as the row's name in the log and as the port to call.
    for (const char* n : {"SupplySystem.Autosupply", "PersonInfSystem.AutoOilAdd", "SupplySystem.BtnLimitRefresh",
                          "ShopSystem.resveSpyShow", "GuardSystem.checkDays", "RadioSystem.showRadio"})
        add(n, later(n));
    add("LoadingFrame_Schedule", [] {
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Schedule();
    });
    add("CanUseSystem.CheckGetOil", [] {
        if (CanUseSystem::exists()) CanUseSystem::instance().CheckGetOil();
    });
    for (const char* n :
         {"CampBattleSystem.update", "GlobalCampBattleSystem.update", "GuildBattleSystem.update", "DayMissionSystem.tick",
          "YYActivitySystem.SCHLteshuchuli", "AdviserSystem.tick", "GlobalGuildBattleSystem.update", "BiwuSystem.tick",
          "GlobalGuildBattleSystem.tick", "FenXiangSystem.tick", "GuildBattlePVPSystem.ChangePVPPanel",
          "TTXFActivitySystem.XianShiACFlag", "DianFengTiaoZhanSystem.tick"})
        add(n, later(n));
    add("DianFengTiaoZhanSystem.countdown", [this] {
        // Falls by one per tick, however late the tick is, and rests at 0.
        if (DianFengTiaoZhanSystem_countdown > 0) --DianFengTiaoZhanSystem_countdown;
    });
    add("ChatOptData.BloodBattleMain", later("ChatOptData.BloodBattleMain"));
    add("JZZBSystem.UpdateRedFlag", [this] {
        // Runs once each time the flag is raised. The flag is cleared before the port is called,
        // so a port that throws is not tried again on the next tick.
        if (!JZZBSystem_isfirst) return;
        JZZBSystem_isfirst = false;
        scenekit::port("JZZBSystem.UpdateRedFlag");
    });
    add("RiraruJZZBSystem.UpdateRedFlag", [this] {
        if (!RiraruJZZBSystem_isfirst) return;
        RiraruJZZBSystem_isfirst = false;
        scenekit::port("RiraruJZZBSystem.UpdateRedFlag");
    });
    add("RushHourSystem.FreshControl", later("RushHourSystem.FreshControl"));
    add("OceanCruiseSystem.tick", later("OceanCruiseSystem.tick"));
    add("GuildBattlePVPSaiChengPanel.Refresh", [this] {
        // With newGuildBattleTickCons at 3, two ticks only count and the third resets the counter
        // and refreshes. The reset comes before the call, so a failed refresh also waits a full
        // round.
        if (++newGuildBattleTick < newGuildBattleTickCons) return;
        newGuildBattleTick = 0;
        scenekit::port("GuildBattlePVPSaiChengPanel.Refresh");
    });
    for (const char* n :
         {"GuardQuestionPanel.refresQuestionTime", "PersonInfPanel.update", "OilSupplyPanel.refreshSupply",
          "GuardOilFieldPanel.update", "XianshizhanjianPanel.secondFresh", "ZhuanpanPanel.secondFresh",
          "ActivityLikeRecharge.refrePanelTitle", "LuckGirlPanel.SecondFresh", "ActivityPanel.update",
          "GuardZonghengShopPanel.update", "SkillPanel.refresSkillTimes", "ChristmasTreePanel.update",
          "ChristmasTreasurePanel.update", "ZhaocaimaoPanel.updatelabel", "ExitGamePanel.refreshTime",
          "LimitWarPanel.update", "GuildJoinPanel.update", "PlunderFightPanel.refreshchangeBtn", "PlunderPanel.update",
          "ActivityNextDayPanel.refreshPanelComment", "GuardBiwuPanel.refresBomontText", "LimitCaptainPanel.secondFresh",
          "GuardGoldIslandPanel.update", "DenglufanpaiPanel.freshlabel", "JianzhangPanel.Second",
          "ActivityTuanGouPanel.refreshPanelTime", "ShopPanel.update", "WorldBattlePanel.SecondFresh",
          "WorldBattleDuiZhenPanel.SecondFresh", "MonthCardPanel.refresMonthCardPanel", "ZaiXianPanel.tick",
          "CZFLPanel.tick", "GuildBattlePVPPanel.tick", "ActivityCursorLibaoPanel.tick", "WorldCampaignPanel.refreshTime",
          "ActivityPowerContestPanel.refreshTime", "ActivityMonopolyPanel.refreshTime", "ActivityCJBJPanel.tick",
          "GuildNewPortPanel.tick", "ActivityCQZJPanel.tick", "ActivityCQJZPanel.tick", "RushHourPanel.tick",
          "ActivityLimitDiscountShopPanel.refreshTimeCount", "AllServerZBSystem.tick", "TutorialManager.tick",
          "ActiveGamePanel.tick", "ActivityXSPQPanel.tick", "AtlanticeBattleSystem.Tick",
          "PlaneSystem.tickRefreshPlaneCenterCanUse", "ActivityJXTZPanel.tick", "ActivityLZDSRacePanel.tick",
          "ActivityLZDSPanel.tick", "RefitGaiZaoPanel.tick"})
        add(n, later(n));
}

}  // namespace kh
