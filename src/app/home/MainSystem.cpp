#include "app/home/MainSystem.h"

#include <chrono>
#include <cmath>

#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/Activities.h"
#include "app/ports/Battle.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Fleet.h"
#include "app/ports/Gear.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "app/ports/Pve.h"
#include "app/ports/Services.h"
#include "app/base/SceneKit.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace kh {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}


}  // namespace

MainSystem::MainSystem() : clock(steadySeconds) { buildRows(); }

MainSystem::~MainSystem() {
    if (auto* e = engine::Engine::currentOrNull()) {
        if (tickHandle_) e->scheduler().unschedule(tickHandle_);
        if (stepHandle_) e->scheduler().unschedule(stepHandle_);
    }
}

void MainSystem::init() {
    if (started_) {
        platform::logWarning("MainSystem: init called again; the loops run already");
        return;
    }
    started_ = true;
    lastAdvance_ = clock();
    if (auto* e = engine::Engine::currentOrNull()) {
        tickHandle_ = e->scheduler().schedule([this](float) { tick(); }, 1.0f);
        stepHandle_ = e->scheduler().scheduleUpdate([this](float) { step(); });
    }
    if (GuiManager::exists()) GuiManager::init();
    if (AudioManager::exists()) AudioManager::init();
    ports::battle().BattleSystem.init();
    ports::campaign().MainWorldSystem.init();
    ports::battle().BuffSystem.init();
    ports::contests().ArenaSystem.init();
    ports::services().PlayerNameSystem.init();
    if (CanUseSystem::exists()) CanUseSystem::instance().init();
}

void MainSystem::step() {
    if (!SceneSystem::exists()) return;
    try {
        SceneSystem::instance().rendScene();
    } catch (const std::exception& e) {
        platform::logError(std::string("MainSystem: the frame step failed: ") + e.what());
    }
}

void MainSystem::tick() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        try {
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
    auto add = [this](std::string name, std::function<void()> fn) { rows_.push_back({std::move(name), std::move(fn)}); };
    // Rows that only call a later module, in their place in the order, named
    // after the port. The ports modules outlive this one (they are added first).
    auto addLater = [&add](auto&... port) { (add(port.name(), [&port] { port(); }), ...); };
    add("PlayerOptData.addServerTime", [this] {
        const double now = clock();
        const double whole = std::floor(now - lastAdvance_);
        if (whole < 1) return;
        lastAdvance_ += whole;
        if (!PlayerOptData::exists()) return;
        for (long long i = 0; i < static_cast<long long>(whole); ++i) PlayerOptData::instance().addServerTime();
    });
    add("SceneSystem.rendUI", [] {
        if (SceneSystem::exists()) SceneSystem::instance().rendUI();
    });
    addLater(ports::services().SupplySystem.Autosupply,
             ports::services().PersonInfSystem.AutoOilAdd,
             ports::services().SupplySystem.BtnLimitRefresh,
             ports::services().ShopSystem.resveSpyShow,
             ports::pve().GuardSystem.checkDays,
             ports::services().RadioSystem.showRadio);
    add("LoadingFrame_Schedule", [] {
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Schedule();
    });
    add("CanUseSystem.CheckGetOil", [] {
        if (CanUseSystem::exists()) CanUseSystem::instance().CheckGetOil();
    });
    addLater(ports::mapWars().CampBattleSystem.update,
             ports::mapWars().GlobalCampBattleSystem.update,
             ports::mapWars().GuildBattleSystem.update,
             ports::pve().DayMissionSystem.tick,
             ports::home().YYActivitySystem.SCHLteshuchuli,
             ports::services().AdviserSystem.tick,
             ports::contests().GlobalGuildBattleSystem.update,
             ports::contests().BiwuSystem.tick,
             ports::contests().GlobalGuildBattleSystem.tick,
             ports::home().FenXiangSystem.tick,
             ports::contests().GuildBattlePVPSystem.ChangePVPPanel,
             ports::events().TTXFActivitySystem.XianShiACFlag,
             ports::contests().DianFengTiaoZhanSystem.tick);
    add("DianFengTiaoZhanSystem.countdown", [this] {
        if (DianFengTiaoZhanSystem_countdown > 0) --DianFengTiaoZhanSystem_countdown;
    });
    addLater(ports::home().ChatOptData.BloodBattleMain);
    add("JZZBSystem.UpdateRedFlag", [this] {
        if (!JZZBSystem_isfirst) return;
        JZZBSystem_isfirst = false;
        ports::events().JZZBSystem.UpdateRedFlag();
    });
    add("RiraruJZZBSystem.UpdateRedFlag", [this] {
        if (!RiraruJZZBSystem_isfirst) return;
        RiraruJZZBSystem_isfirst = false;
        ports::events().RiraruJZZBSystem.UpdateRedFlag();
    });
    addLater(ports::contests().RushHourSystem.FreshControl);
    addLater(ports::pve().OceanCruiseSystem.tick);
    add("GuildBattlePVPSaiChengPanel.Refresh", [this] {
        if (++newGuildBattleTick < newGuildBattleTickCons) return;
        newGuildBattleTick = 0;
        ports::contests().GuildBattlePVPSaiChengPanel.Refresh();
    });
    addLater(ports::pve().GuardQuestionPanel.refresQuestionTime,
             ports::home().PersonInfPanel.update,
             ports::home().OilSupplyPanel.refreshSupply,
             ports::pve().GuardOilFieldPanel.update,
             ports::events().XianshizhanjianPanel.secondFresh,
             ports::events().ZhuanpanPanel.secondFresh,
             ports::events().ActivityLikeRecharge.refrePanelTitle,
             ports::events().LuckGirlPanel.SecondFresh,
             ports::activities().ActivityPanel.update,
             ports::pve().GuardZonghengShopPanel.update,
             ports::fleet().SkillPanel.refresSkillTimes,
             ports::events().ChristmasTreePanel.update,
             ports::events().ChristmasTreasurePanel.update,
             ports::events().ZhaocaimaoPanel.updatelabel,
             ports::home().ExitGamePanel.refreshTime,
             ports::campaign().LimitWarPanel.update,
             ports::services().GuildJoinPanel.update,
             ports::contests().PlunderFightPanel.refreshchangeBtn,
             ports::contests().PlunderPanel.update,
             ports::events().ActivityNextDayPanel.refreshPanelComment,
             ports::contests().GuardBiwuPanel.refresBomontText,
             ports::events().LimitCaptainPanel.secondFresh,
             ports::pve().GuardGoldIslandPanel.update,
             ports::events().DenglufanpaiPanel.freshlabel,
             ports::gear().JianzhangPanel.Second,
             ports::events().ActivityTuanGouPanel.refreshPanelTime,
             ports::services().ShopPanel.update,
             ports::mapWars().WorldBattlePanel.SecondFresh,
             ports::mapWars().WorldBattleDuiZhenPanel.SecondFresh,
             ports::events().MonthCardPanel.refresMonthCardPanel,
             ports::services().ZaiXianPanel.tick,
             ports::events().CZFLPanel.tick,
             ports::contests().GuildBattlePVPPanel.tick,
             ports::events().ActivityCursorLibaoPanel.tick,
             ports::campaign().WorldCampaignPanel.refreshTime,
             ports::events().ActivityPowerContestPanel.refreshTime,
             ports::events().ActivityMonopolyPanel.refreshTime,
             ports::events().ActivityCJBJPanel.tick,
             ports::mapWars().GuildNewPortPanel.tick,
             ports::events().ActivityCQZJPanel.tick,
             ports::events().ActivityCQJZPanel.tick,
             ports::contests().RushHourPanel.tick,
             ports::events().ActivityLimitDiscountShopPanel.refreshTimeCount,
             ports::contests().AllServerZBSystem.tick,
             ports::home().TutorialManager.tick,
             ports::pve().ActiveGamePanel.tick,
             ports::events().ActivityXSPQPanel.tick,
             ports::contests().AtlanticeBattleSystem.Tick,
             ports::gear().PlaneSystem.tickRefreshPlaneCenterCanUse,
             ports::events().ActivityJXTZPanel.tick,
             ports::events().ActivityLZDSRacePanel.tick,
             ports::events().ActivityLZDSPanel.tick,
             ports::gear().RefitGaiZaoPanel.tick);
}

}  // namespace kh
