// The campaign's battle modes: the main and elite stages and the world
// campaign (addCampaignBattleModes), and the side modes the combat-mode hub
// lists (addPveBattleModes). Each record says how its battles are laid out,
// which screens they close, what their result screen, fight again and way
// back do; the battle controller plays them.

#include "app/campaign/CampaignModules.h"
#include "app/campaign/screens/PveHubCards.h"
#include "app/campaign/PveModules.h"

#include <string>
#include <utility>
#include <vector>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/TutorialManager.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/PveBoardModules.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleSides.h"
#include "platform/Places.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/battle/FirstClear.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/campaign/MAINWORLD_BAKE.h"
#include "app/ports/campaign/MAINWORLD_SHOW_CAMPAIGN.h"
#include "app/ports/fleet/CloseFormation.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "app/protocol/BattleTypes.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/StageModeTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/VipTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "platform/Log.h"

namespace kh {

namespace {

using T = BattleTypes;
using ports::BattleMode;
using ports::BattleEntry;
using ports::BattleHost;
using ports::BattleSetUp;
using Screen = ports::BattleOverScreen;
namespace sides = ports::battlesides;

constexpr int kNpc = BattleShipKinds::TYPE_NPC;

constexpr int kOpenSea = 1;  // the battle field of the open sea

// The campaign's controller of a mode (the modes are called only while the
// set that holds it lives).
template <class M>
M& campaignModule() {
    return M::instance();
}

// A start reply of `wire` sets up the battle type of the same number.
void addEntry(int wire, std::function<void(const msg::DseBattleStart&)> steps = nullptr) {
    BattleEntry entry{.key = wire};
    entry.enter = [wire, steps](const msg::DseBattleStart& pkg) {
        if (steps) steps(pkg);
        return wire;
    };
    ports::addBattleEntry(std::move(entry));
}

// A fight outside the campaign forgets the stars of the last stage fought.
void forgetStageStars(const msg::DseBattleStart&) {
    campaignModule<MainWorldSystem>().oldStar = 0;
}

// The weathers and field of a stage row; without the row, weathers 1-3 over the open sea.
template <class Row>
void stageLook(BattleSetUp& s, const std::shared_ptr<const Row>& row) {
    if (!row) {
        s.layout.weather = std::vector<int>{1, 2, 3};
        s.layout.field = kOpenSea;
        return;
    }
    std::vector<int> weather;
    for (const auto& w : row->weather) {
        try {
            weather.push_back(std::stoi(w));
        } catch (...) {
            platform::logWarning("campaign: weather entry \"" + w + "\" is not a number");
        }
    }
    s.layout.weather = std::move(weather);
    s.layout.field = row->background;
}

template <class Lib>
void stageLookOf(BattleSetUp& s, long long stage) {
    stageLook(s, stage > 0 ? Lib::getDataById(static_cast<int>(stage)) : nullptr);
}

// The VIP levels that may skip a first showing.
bool vipSkip() {
    const auto row = ViplDataLib::getDataBylevel(PlayerOptData::instance().getViplevel());
    return row && row->oilguardskip == 1;
}

// ---- the stages ----

// The end control of a stage: from level 7, or once the stage has three stars.
bool stageEndShown() {
    const auto& w = campaignModule<MainWorldSystem>();
    if ((w.newStar == 3 || w.oldStar == 3)) return true;
    return scenekit::playerLevel() >= 7 || vipSkip();
}

// A first showing ends early only on a stage fought before (or at the very start).
bool stageMayEnd() {
    const auto& w = campaignModule<MainWorldSystem>();
    return (w.oldStar > 0) || vipSkip() || scenekit::playerLevel() < 2;
}

BattleMode stageMode(int type) {
    BattleMode m{.key = type};
    m.endShown = stageEndShown;
    m.mayEnd = stageMayEnd;
    return m;
}

void addStageModes() {
    // The first-start demo's second battle replaces a stage's report with its scripted rounds.
    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_MAIN_PVE,
        .enter = [](const msg::DseBattleStart&) {
            return VirtualBattleShipDataLib::isReplaceVirtualData() ? T::BATTLE_TYPE_VIRTUAL
                                                                                    : T::BATTLE_TYPE_MAIN_PVE;
        }});
    addEntry(T::BATTLE_TYPE_MAIN_SPECIAL);

    auto stage = stageMode(T::BATTLE_TYPE_MAIN_PVE);
    stage.prepare = [](BattleSetUp& s) {
        const auto& w = campaignModule<MainWorldSystem>();
        stageLookOf<StageDataLib>(s, w.getNormalStageData());
    };
    stage.closeScreens = [] { MainWorldStageSelectNormalPanel::close(); };
    stage.fightAgain = [](BattleHost& host, std::optional<int> next) {
        if (const int again = campaignModule<MainWorldSystem>().againStage) host.setCurrentStage(again);
        if (next) {
            const auto [exp, gold] = MainWorldSystem::firstClearRewards(*next);
            host.setNextStage(true);
            auto& u = campaignModule<UnlockSystem>();
            u.NextStageID = *next;
            u.StageId = *next;
            u.nextStageFight = true;
            places::open(ports::StageFight{.stage = *next, .firstClear = ports::FirstClear{exp, gold}});
            MainWorldStageSelectNormalPanel::setstageindex();
            // The map behind the battle moves on to the next stage's campaign.
            campaignModule<MainWorldSystem>().enterCampaignOfStage(*next);
            const auto place = StageDataLib::getAreaIdById(*next);
            dispatchGameEvent(
                EventDefines::MAINWORLD_SHOW_CAMPAIGN{StageDataLib::getCurrentActiveArea(place.area, place.campaign)});
            dispatchGameEvent(EventDefines::MAINWORLD_BAKE{MainWorldSystem::BATTLE_TYPE_NORMAL, place.campaign});
        } else if (const auto current = host.currentStage()) {
            places::open(ports::StageFight{.stage = *current});
        }
    };
    // A won stage offers the one after it.
    stage.nextStage = [](std::optional<int> fought) -> std::optional<int> {
        return fought ? MainWorldSystem::stageAfter(*fought) : std::nullopt;
    };
    // Back on the campaign map (the stage list again where a new section
    // opened); during the first-start demo, the home port.
    stage.wayBack = [](BattleHost& host) {
        if (TutorialManager::instance().first) {
            host.home();
        } else {
            scenekit::send([](SocketSender& s) { s.enterMainWorld(); });
            auto& u = campaignModule<UnlockSystem>();
            // In the tutorial's last round the map's chapter reward box is
            // pointed at next: the stage panel is not opened over it.
            const bool lastRound = TutorialManager::instance().Tutorial_middle_pause_step != 0;
            if (u.SectionUnlockShow() && !lastRound) campaignModule<MainWorldSystem>().reCallPanel(1);
        }
        host.setNextStage(false);
    };
    stage.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto& w = campaignModule<MainWorldSystem>();
            const auto row = CampaignDataLib::getDataById(w.campaign());
            return row ? row->team : t.name();
        });
    };
    stage.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        BattleSweepSystem::instance().openSweepResultPanel(pkg);
    };
    ports::addBattleMode(std::move(stage));

    auto elite = stageMode(T::BATTLE_TYPE_MAIN_SPECIAL);
    elite.prepare = [](BattleSetUp& s) {
        const auto& w = campaignModule<MainWorldSystem>();
        stageLookOf<StageSpecialDataLib>(s, w.bakeSpecialData());
    };
    elite.closeScreens = [] { MainWorldStageSelectSpecialPanel::close(); };
    elite.fightAgain = [](BattleHost& host, std::optional<int> next) {
        if (next) {
            host.setNextStage(true);
            UnlockSystem::startEliteBattle(*next);
            auto& w = campaignModule<MainWorldSystem>();
            w.sendEnterCampaign(0, MainWorldSystem::BATTLE_TYPE_SPECIAL);
            w.clearLookArea();
            // The elite stage the battle is fought for, as its screen hands it over.
            dispatchGameEvent(EventDefines::MAINWORLD_BAKE{MainWorldSystem::BATTLE_TYPE_SPECIAL, *next});
        } else if (const auto current = host.currentSpecialStage()) {
            UnlockSystem::startEliteBattle(*current);
        }
    };
    elite.wayBack = [](BattleHost& host) {
        auto& w = campaignModule<MainWorldSystem>();
        w.sendEnterCampaign(0, MainWorldSystem::BATTLE_TYPE_SPECIAL);
        auto& u = campaignModule<UnlockSystem>();
        if (u.SpecialSectionUnlockShow()) w.reCallPanel(2);
        host.setNextStage(false);
    };
    elite.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [] {
            const auto& w = campaignModule<MainWorldSystem>();
            const int stage = w.bakeSpecialData();
            const auto row = stage > 0 ? StageSpecialDataLib::getDataById(stage) : nullptr;
            return row ? row->name : std::string();
        });
    };
    elite.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        BattleSweepSystem::instance().openSweepSpeResultPanel(pkg);
    };
    ports::addBattleMode(std::move(elite));
}

void addWorldCampaignMode() {
    addEntry(T::BATTLE_TYPE_WORLD_CAMPAIGN);
    BattleMode world{.key = T::BATTLE_TYPE_WORLD_CAMPAIGN};
    world.prepare = [](BattleSetUp& s) {
        const auto& w = campaignModule<MainWorldSystem>();
        stageLookOf<StageWorldDataLib>(s, w.getEnterWorldCampaignDataID());
    };
    world.closeScreens = [] { WorldCampaignPanel::closePanelByBattleSystem(); };
    world.fightAgain = [](BattleHost&, std::optional<int>) {
        campaignModule<MainWorldSystem>().reEnterWorldCampaign();
    };
    // Back on the world campaign's map, played back to the stage fought.
    world.wayBack = [](BattleHost&) {
        campaignModule<MainWorldSystem>().setIfOpenWorldCampaign(true);
        auto& d = campaignModule<CampaignMapData>();
        d.ifPlayBack = d.ifOpenPanel = true;
        scenekit::send([](SocketSender& s) { s.RequestWorldCampaign(); });
    };
    // The other side is named by the team of the current stage's campaign.
    world.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] {
            const auto& w = campaignModule<MainWorldSystem>();
            return w.getStageName();
        });
    };
    world.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        MainWorldSystem::instance().showSweepResult(pkg);
    };
    ports::addBattleMode(std::move(world));
}

// ---- the side modes ----

// A side mode's battle: the mode's screens and the hub beneath them close
// once the battle scene is up.
BattleMode sideMode(int type, std::function<void()> closeScreens) {
    BattleMode m{.key = type};
    m.closeScreens = [closeScreens = std::move(closeScreens)] {
        closeScreens();
        ActiveGamePanel::closePanelOnClick();
    };
    return m;
}

// A mode fought over the open sea from the player's own fleet.
BattleMode seaMode(int type, std::function<void()> closeScreens) {
    auto m = sideMode(type, std::move(closeScreens));
    m.layout.field = kOpenSea;
    m.layout.sides = ports::BattleSides::Attacker;
    return m;
}

void addGuardModes() {
    // The pirate lines (1-3) and the transport lines (from 4) share a start type.
    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_PRESSURE, .enter = [](const msg::DseBattleStart& pkg) {
            forgetStageStars(pkg);
            return kh::toint(pkg.targetid()) < 4 ? T::BATTLE_TYPE_PRESSURE : T::BATTLE_TYPE_TRANSPORT;
        }});
    addEntry(T::BATTLE_TYPE_TRANSPORT, forgetStageStars);
    for (const auto& [type, lines] : {std::pair{T::BATTLE_TYPE_PRESSURE, GuardSystem::PIRATE_TYPE},
                                     std::pair{T::BATTLE_TYPE_TRANSPORT, GuardSystem::TRAN_LINE_TYPE}}) {
        auto line = sideMode(type, [] { GuardPiratePanel::close(); });
        line.prepare = [](BattleSetUp& s) {
            stageLook(s, StageSpecialDataLib::getDataById(static_cast<int>(kh::toint(s.def.uid()))));
        };
        line.fightAgain = [](BattleHost&, std::optional<int>) {
            campaignModule<GuardSystem>().ReEnterGuard();
        };
        // Back on the lines over the hub, whose cards count the day's
        // attempts anew: the battle took one (the hub's openers ask the same).
        line.wayBack = [lines = lines](BattleHost& host) {
            host.home();
            ActiveGamePanel::open();
            campaignModule<GuardSystem>().openLines(lines);
            scenekit::send([](SocketSender& s) { s.enterCampaign(3, 0); });
        };
        line.side = [](const msg::TacticInfo& t, bool) {
            return sides::ownLeft(t, kNpc, [&] {
                const auto row = StageSpecialDataLib::getDataById(static_cast<int>(sides::uidNumber(t)));
                return row ? row->name : t.name();
            });
        };
        if (type == T::BATTLE_TYPE_PRESSURE)
            // A pirate line's sweep spends its won fights' attempts; the pirate screen gives way to the sweep's
            // own result, which lists its battles and drops as every sweep result does.
            line.sweep = [](const msg::DseBattleStartBySweep& pkg) {
                campaignModule<GuardSystem>().DealSweepResult(pkg);
                GuardPiratePanel::close();
                PirateBattleSweepResultPanel::new_(pkg);
            };
        ports::addBattleMode(std::move(line));
    }

    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_GUARD_OIL,
        .enter = [](const msg::DseBattleStart& pkg) {
            // A fight again goes on to the oil field's next stage.
            if (GuardOptData::instance().getIsFromBattle()) {
                if (auto* g = GuardOptData::instance().getGuardData()) g->data.set_curstage(g->data.curstage() + 1);
                GuardOptData::instance().setIsFromBattle(false);
            }
            forgetStageStars(pkg);
            return T::BATTLE_TYPE_GUARD_OIL;
        },
        .refused = [](int result) -> std::optional<std::string> {
            if (result == 1) return "panel_oilfiled_battle_err1";
            return std::nullopt;
        }});
    auto oil = seaMode(T::BATTLE_TYPE_GUARD_OIL, [] { GuardOilFieldPanel::close(); });
    // The end control shows while stages are left to fight.
    oil.endShown = [] {
        bool show = false;
        if (const auto* g = GuardOptData::instance().getGuardData()) show = g->data.maxstage() > g->data.curstage();
        return show || vipSkip();
    };
    oil.stageCaption = []() -> std::optional<std::string> {
        const auto* g = GuardOptData::instance().getGuardData();
        const long long stage = g ? g->data.curstage() + 1 : 1;
        return scenekit::text("panel_oilfiled_battle_ui_txt_1", {stage});
    };
    oil.fightAgainShown = false;
    oil.fightAgain = [](BattleHost&, std::optional<int>) {
        GuardOptData::instance().setIsFromBattle(true);
        scenekit::send([](SocketSender& s) { s.enterOilBattle(); });
    };
    // Back on the oil field over the hub (its level gate first).
    oil.wayBack = [](BattleHost& host) {
        host.home();
        openDefence();
    };
    oil.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto* g = GuardOptData::instance().getGuardData();
            return g ? sides::defenceBossName(g->data.curstage() + 1, t.name()) : t.name();
        });
    };
    ports::addBattleMode(std::move(oil));
}

void addArmadaMode() {
    // The armada's refusals read as its screen's: not in port, no attempt left, too few gems.
    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_CHALLENGEARMADA,
        .enter = [](const msg::DseBattleStart&) { return T::BATTLE_TYPE_CHALLENGEARMADA; },
        .refused = [](int result) -> std::optional<std::string> {
            if (result >= 1 && result <= 3) return "panel_challengeship_wind_" + std::to_string(result);
            return std::nullopt;
        }});
    auto armada = sideMode(T::BATTLE_TYPE_CHALLENGEARMADA, [] { ChallengeShipPanel::close(); });
    armada.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh};
    armada.rounds = 1;
    armada.result = [](const ports::BattleOutcome&) {
        return ports::BattleResult{.screen = Screen::BattleOverChallengeWinPanel, .levelUp = false};
    };
    armada.recount = ports::BattleRecount::FromStart;
    armada.wayBack = [](BattleHost& host) {
        host.home();
        ActiveGamePanel::open();
        campaignModule<ChallengeShipSystem>().SocketOpen();
    };
    armada.side = [](const msg::TacticInfo& t, bool) { return sides::ownLeft(t, kNpc, [&] { return t.name(); }); };
    ports::addBattleMode(std::move(armada));
}

void addTowerMode() {
    addEntry(T::BATTLE_TYPE_ZONGHENG);
    auto tower = sideMode(T::BATTLE_TYPE_ZONGHENG, [] {
        places::open(ports::CloseFormation{});
        GuardZonghengFight::close();
        GuardZonghengPanel::close();
    });
    tower.prepare = [](BattleSetUp& s) {
        campaignModule<ZonghengSystem>().setShowWin(s.star > 0);
    };
    tower.fightAgainShown = false;
    tower.wayBack = [](BattleHost& host) { host.home([] { openTower(); }); };
    tower.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return sides::rowName<ArenaNPCDataLib>(t); });
    };
    ports::addBattleMode(std::move(tower));
}

void addGoldIslandMode() {
    auto gold = sideMode(T::BATTLE_TYPE_GOLDISLAND, [] {
        GoldIslandPlayerListPanel::close();
        GuardGoldIslandPanel::close();
    });
    gold.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh, .tally = true};
    // An occupation is fought island by island.
    gold.hasNext = [] {
        const auto& g = campaignModule<GoldIslandSystem>();
        return g.havOtherBattle();
    };
    gold.next = [](bool) {
        campaignModule<GoldIslandSystem>().startBattle();
        return false;
    };
    gold.clearChain = [] {
        campaignModule<GoldIslandSystem>().clearAll();
    };
    gold.replayShown = false;
    gold.replay = ports::BattleReplay::Chain;
    gold.replayStep = [] {
        auto& g = campaignModule<GoldIslandSystem>();
        g.clearAll();
        g.startBattle();
    };
    gold.fightAgainShown = false;
    // Back on the page the island screen showed; the request goes out as a
    // data-only fetch, and clearing that mark makes its reply open the
    // island screen.
    gold.wayBack = [](BattleHost& host) {
        host.home();
        const auto& g = campaignModule<GoldIslandSystem>();
        goldIslandOverHub(g.getCurSeaIndex(), g.getCurIslandIndex(), true,
                                                    false);
        GuardGoldIslandPanel::setIsOpenActiveGame(false);
    };
    gold.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] { return sides::npcName(sides::uidNumber(t), t.name()); });
    };
    ports::addBattleMode(std::move(gold));
}

void addPlotMode() {
    BattleMode plot{.key = T::BATTLE_TYPE_POLT};
    plot.layout = {.sides = ports::BattleSides::Attacker, .replay = ports::BattleReplayMark::Fresh, .tally = true};
    // A fight against the board's big fleets (moves 2 and 3) earns more.
    auto bigFight = [] {
        const auto& d = campaignModule<DramaEncounterSystem>();
        const auto* b = d.getBattleData();
        return b ? static_cast<int>(b->hasbattle()) : 0;
    };
    plot.prepare = [bigFight](BattleSetUp& s) {
        const auto& d = campaignModule<DramaEncounterSystem>();
        const auto row = d.getCurPoltBaseData();
        const double all = row ? static_cast<double>(static_cast<int>(row->expAll)) : 0;
        s.exp = all * (bigFight() == 3 ? 0.4 : 0.3);
    };
    plot.result = [bigFight](const ports::BattleOutcome& o) {
        const bool big = bigFight() == 2 || bigFight() == 3;
        if (o.win) return ports::BattleResult{big ? Screen::BattleOverWinPanel : Screen::BattleOverQiangduoWinPanel};
        return ports::BattleResult{big ? Screen::BattleOverLostPanel : Screen::BattleOverQiangduoLostPanel};
    };
    plot.replay = ports::BattleReplay::SetUpAgain;
    plot.fightAgainShown = false;
    // A won last battle leads back to the plot's entry over the hub; any
    // other goes back to the board.
    plot.wayBack = [bigFight](BattleHost& host) {
        auto& d = campaignModule<DramaEncounterSystem>();
        if (bigFight() == 3 && d.battleStars() > 0)
            host.home(openPlotEntry);
        else
            SceneSystem::instance().initDramaEncounterScene(d.getBattleLostFlag());
    };
    // A plot fleet (ids from 50000) is named by its plot row, any other by
    // its arena row; the board keeps the name and the fleet's power.
    plot.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, sides::kindByLength(t.uid()), [&] {
            const long long uid = sides::uidNumber(t);
            std::string name;
            if (uid >= 50000) {
                const auto row = PlotInstanceNpcDataLib::get(static_cast<int>(uid % 50000));
                name = row ? row->name : t.name();
            } else {
                name = sides::rowName<ArenaNPCDataLib>(t);
            }
            campaignModule<DramaEncounterSystem>().setValue(name, t.power());
            return name;
        });
    };
    ports::addBattleMode(std::move(plot));
}

void addExerciseModes() {
    addEntry(T::BATTLE_TYPE_OFFSHORE_EXERCISE);
    auto offshore = seaMode(T::BATTLE_TYPE_OFFSHORE_EXERCISE, [] { OffshoreExercisePanel::close(); });
    offshore.stageCaption = []() -> std::optional<std::string> {
        const auto& o = campaignModule<OffshoreExerciseSystem>();
        return scenekit::text("panel_offshore_exercise_stage_name", {static_cast<long long>((o.curstage) + 1)});
    };
    offshore.fightAgain = [](BattleHost&, std::optional<int>) {
        campaignModule<OffshoreExerciseSystem>().ReqeustEnterBattle();
    };
    offshore.wayBack = [](BattleHost& host) {
        host.home();
        campaignModule<OffshoreExerciseSystem>().EnterExercisePage();
    };
    offshore.afterReturn = [] { OffshoreExercisePanel::StartShipMoveAnim(); };
    offshore.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto& o = campaignModule<OffshoreExerciseSystem>();
            const auto row = OffshoreExerciseDataLib::getDataById((o.curstage) + 1);
            return row ? sides::npcName(row->position1, t.name()) : t.name();
        });
    };
    offshore.sweep = [](const msg::DseBattleStartBySweep& pkg) {
        places::open(ports::DropsWindow{.drops = &pkg.battlelist(0).droplist()});
    };
    ports::addBattleMode(std::move(offshore));

    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_OCEAN_CRUISE,
        .enter = [](const msg::DseBattleStart&) { return T::BATTLE_TYPE_OCEAN_CRUISE; }});
    auto cruise = seaMode(T::BATTLE_TYPE_OCEAN_CRUISE, [] {
        OceanIslandPanel::close();
        OceanCruisePanel::close();
    });
    cruise.fightAgain = [](BattleHost&, std::optional<int>) {
        campaignModule<OceanCruiseSystem>().RequestTwiceEnterBattle();
    };
    cruise.wayBack = [](BattleHost& host) {
        host.home();
        campaignModule<OceanCruiseSystem>().OpenIsland();
    };
    // The pirates of the island being fought; the report's name while the
    // islands are not known yet.
    cruise.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto& o = campaignModule<OceanCruiseSystem>();
            if (o.islandsData)
                if (auto it = o.islandsData->find(o.pirateIndex); it != o.islandsData->end() && it->second.baseData)
                    return it->second.baseData->pirateNam;
            return t.name();
        });
    };
    ports::addBattleMode(std::move(cruise));

    addEntry(T::BATTLE_TYPE_FLEET_RAID);
    // The raid is also reached from the refit screen over the fleet's own
    // screens: its battle leaves no screen over the battle scene.
    auto raid = seaMode(T::BATTLE_TYPE_FLEET_RAID, [] {
        FleetRaidPanel::close();
        BasePanel::CloseAllPanel();
    });
    raid.fightAgainShown = false;
    // Back on the raid over the hub.
    raid.wayBack = [](BattleHost& host) {
        host.home();
        auto& f = campaignModule<FleetRaidSystem>();
        ActiveGamePanel::open();
        f.enter();
    };
    raid.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto& f = campaignModule<FleetRaidSystem>();
            const auto row = FleetRaidStageDataLib::getDataById(f.nowChallengId);
            return row ? sides::npcName(row->clientshow, t.name()) : t.name();
        });
    };
    ports::addBattleMode(std::move(raid));
}

void addPlaneStageMode() {
    ports::addBattleEntry(BattleEntry{
        .key = T::BATTLE_TYPE_PLANE_STAGE,
        .enter = [](const msg::DseBattleStart&) { return T::BATTLE_TYPE_PLANE_STAGE; },
        .refused = [](int result) -> std::optional<std::string> {
            if (result == 2) return "Leytebay_txt_desc_28";
            return std::nullopt;
        }});
    auto plane = seaMode(T::BATTLE_TYPE_PLANE_STAGE, [] {
        auto& l = campaignModule<LeytebaySystem>();
        l.closeStagePanel();
        l.closeMainPanel();
    });
    plane.prepare = [](BattleSetUp& s) {
        auto& l = campaignModule<LeytebaySystem>();
        const long long id = kh::toint(s.targetId);
        l.lastBattleId = static_cast<int>(id);
        // The chapter-stage whose last mission was just won with a drop.
        const long long chapterStage = id / 100, mission = id % 100;
        long long mark = 0;
        if (s.star > 0 && mission == 10 && s.hasDrops) mark = chapterStage == 46 ? 0 : chapterStage;
        l.showAnimLastChapterStageId = static_cast<int>(mark);
    };
    plane.result = [](const ports::BattleOutcome& o) {
        return ports::BattleResult{o.win ? Screen::BattleOverWinLeyteBayPanel : Screen::BattleOverLoseLeyteBayPanel};
    };
    // The given mission, else the mission just fought once more.
    plane.fightAgain = [](BattleHost&, std::optional<int> next) {
        const auto& l = campaignModule<LeytebaySystem>();
        const int stage = next ? *next : l.lastBattleId;
        if (stage <= 0) return;
        const std::string id = std::to_string(stage);
        scenekit::send([&id](SocketSender& s) { s.enterLeytebayBattle(id); });
    };
    // The plane stages over the hub, back at the mission fought.
    plane.wayBack = [](BattleHost& host) {
        host.home([] {
            ActiveGamePanel::open();
            campaignModule<LeytebaySystem>().onBattleReturn();
        });
    };
    plane.side = [](const msg::TacticInfo& t, bool) {
        return sides::ownLeft(t, kNpc, [&] {
            const auto& l = campaignModule<LeytebaySystem>();
            const auto row = leyteBayStageDataLib::getDataById(l.lastBattleId);
            return row ? row->npcname : t.name();
        });
    };
    ports::addBattleMode(std::move(plane));
}

}  // namespace

void addCampaignBattleModes() {
    addStageModes();
    addWorldCampaignMode();
}

void addPveBattleModes() {
    addGuardModes();
    addArmadaMode();
    addTowerMode();
    addGoldIslandMode();
    addPlotMode();
    addExerciseModes();
    addPlaneStageMode();
}

}  // namespace kh
