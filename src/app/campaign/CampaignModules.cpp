/*
 * Assembles the campaign in a module set and wires it to the rest of the program. Two entry points
 * do this: addCampaignChannels adds the contract with its listeners and places, and
 * addCampaignModules calls it first, then adds scenes, controllers, map lookups and home entries.
 * The handlers keep no state of their own; they reach the controllers and panels when they fire.
 * Requests from other features thus arrive as port messages and end as calls or field writes on
 * MainWorldSystem, FleetRaidSystem or a panel.
 */
#include "app/campaign/CampaignModules.h"

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/CampaignContract.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModelNeeds.h"
#include "app/campaign/DayCheckSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/StageCountSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/CampaignScreens.h"
#include "app/campaign/screens/CombatHubRoad.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/ports/Campaign.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/campaign/CampaignOnMap.h"
#include "app/ports/campaign/FightAgainStage.h"
#include "app/ports/battle/FightLeft.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/campaign/CloseStageScreen.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/campaign/CombatHubList.h"
#include "app/ports/campaign/CombatHubOverArena.h"
#include "app/ports/campaign/CountAsk.h"
#include "app/ports/campaign/EliteOnNextMapEntry.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "app/ports/campaign/OilSupply.h"
#include "app/ports/campaign/PieceStage.h"
#include "app/ports/campaign/PieceStageLists.h"
#include "app/ports/fleet/PieceSourcesClosed.h"
#include "app/ports/Campaign.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/StageTables.h"

namespace kh {

namespace {

// The map's hooks answer from the campaign map's controller, which lives as
// long as the set: the hooks run only while it does.
MainWorldSystem& world() { return MainWorldSystem::instance(); }

// Fills the lookups that the CampaignMapData constructor leaves unset; campaign and areaName are
// already bound there. The lambdas fetch the controller on each call instead of capturing it, so
// binding reads no campaign state.
void bindMapData(CampaignMapData& d) {
    d.campaignsOfArea = [](int area) {
        // The table answers with a pointer that is null for an area without a list; the map gets
        // an empty vector instead.
        const auto* list = StageDataLib::getCampaignListByArea(area);
        return list ? *list : std::vector<int>{};
    };
    d.campaignStars = [](int c) { return StageDataLib::getAreaAllStarByCampaign(c); };
    d.eliteName = [](int c) -> std::optional<std::string> {
        const auto row = StageSpecialDataLib::getDataByCampaignId(c);
        if (!row) return std::nullopt;
        return row->name;
    };
    d.worldLastId = [] { return StageWorldDataLib::getLastId(); };
    d.worldStage = [](int stage, int boss) -> std::optional<std::pair<int, std::string>> {
        const auto row = StageWorldDataLib::getDataById(stage);
        if (!row) return std::nullopt;
        // The stage's names, one per boss index ("|" between them).
        std::vector<std::string> names;
        // Splits on "|" by hand: for "A|B", from is 0 and at is 1, giving "A"; then from is 2 and
        // no bar is found, giving "B" and ending the loop. The push comes before the break, so
        // names holds at least one item even when the row's name is empty, and names.back() below
        // is valid.
        std::size_t from = 0;
        while (true) {
            const auto at = row->name.find('|', from);
            names.push_back(row->name.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        // Boss indexes count from 1, and 0 or less is treated as the first. With the names A, B
        // and C, index 0 or 1 gives A, 3 gives C, and 5 falls past the end and gives the last, C.
        // The test on boss also keeps a negative number from wrapping to a huge size_t.
        const std::size_t i = boss > 0 ? static_cast<std::size_t>(boss - 1) : 0;
        return std::pair<int, std::string>{row->campaign, i < names.size() ? names[i] : names.back()};
    };
    d.getLookArea = [] { return world().getLookArea(); };
    d.getCurrentBattleType = [] { return world().getCurrentBattleType(); };
    d.getCurrentCampaign = [] { return world().getCurrentCampaign(); };
    d.getCurrentSpecialCampaign = [] { return world().getCurrentSpecialCampaign(); };
    // The map wants a std::set, so the list is copied: the result is sorted, free of duplicates,
    // and stays valid if the controller's list changes later.
    d.getwinCampaignList = [] {
        const auto& l = world().getwinCampaignList();
        return std::set<int>(l.begin(), l.end());
    };
    // Three outcomes must stay distinct: nullopt when the controller has no entry for the
    // campaign, an entry with no star when it has one without server data, and an entry with a
    // star, possibly 0, when the server data is there.
    d.checkSpecial = [](int c) -> std::optional<EliteEntry> {
        const auto* e = world().checkSpecial(c);
        if (!e) return std::nullopt;
        EliteEntry out;
        if (e->serverData) out.star = e->serverData->star();
        return out;
    };
    // Hands out a copy of the stage's three fields, so the scene holds no reference into the
    // controller's map. A stage not in that map gives nullopt, not a zeroed record.
    d.worldCampaignData = [](int stage) -> std::optional<WorldStage> {
        const auto& s = world().getWorldCampaignData().stages;
        auto it = s.find(stage);
        if (it == s.end()) return std::nullopt;
        return WorldStage{it->second.bossindex, it->second.star, it->second.getreward};
    };
    // Two different stages: this one is the current stage in the world campaign data, while
    // stageId below is the one recorded on entering a battle.
    d.currentStageId = [] { return world().getWorldCampaignData().currentStageId; };
    d.stageId = [] { return world().getEnterWorldCampaignDataID(); };
    d.upArea = [] {
        world().upArea();
    };
    d.downArea = [] {
        world().downArea();
    };
}

// A new player record redraws what the campaign's open screens count from
// it: the hub's plunder, oil-field and arena counters and the quick sweeps'
// oil lines.
void followThePlayerRecord() {
    // Three hub cards and both quick sweep panels are refreshed on every new record, whichever
    // value in it changed.
    listen<EventDefines::EVENT_REFERSH_USERDATA>([](const EventDefines::EVENT_REFERSH_USERDATA&) {
        for (const char* card : {"plunder", "defence", "arena"}) ActiveGamePanel::refreshCard(card);
        QuickSweepPanel::refreshOil();
        QuickWorldSweepPanel::refreshOil();
    });
}

// What the others tell or set of the campaign's state: the campaign the map
// opens on (the first-start demo's) and the stars a fight leaves behind.
void followWhatOthersTell() {
    places::add<ports::CampaignOnMap>([](const ports::CampaignOnMap& e) {
        MainWorldSystem::instance().setOpenCampain(e.campaign);
    });
    places::add<ports::FightAgainStage>([](const ports::FightAgainStage& e) {
        MainWorldSystem::instance().againStage = e.stage;
    });
    // Cleared when the fight is left, so stars won in one fight are not still there after the
    // next.
    listen<ports::FightLeft>([](const ports::FightLeft&) {
        MainWorldSystem::instance().newStar = 0;
    });
}

// Copies the request field by field into the dialog's options. The two toasts are copied only when
// the request supplies them; an empty one leaves the default from Options in place.
void openCountAsk(const ports::CountAsk& ask) {
    AddCountNormalPanel::Options o;
    o.title = ask.title;
    o.comment = ask.comment;
    o.max = ask.max;
    o.price = ask.price;
    o.plusOne = ask.plusOne;
    o.plusTen = ask.plusTen;
    o.cash = ask.cash;
    o.confirm = ask.confirm;
    if (!ask.limitToast.empty()) o.limitToast = ask.limitToast;
    if (!ask.cashToast.empty()) o.cashToast = ask.cashToast;
    AddCountNormalPanel::open(std::move(o));
}

// The places other features open: the oil offers, the
// combat-mode hub (its list, its close) and the count dialog, the stage screen's close.
void addCampaignPlaces() {
    places::add<ports::OilAttemptsOffer>([](const ports::OilAttemptsOffer& o) { AlertLueduolingBuy::open(o.kind); });
    places::add<ports::OilSupply>([](const ports::OilSupply&) { OilSupplyPanel::open(); });
    places::add<ports::CombatHub>([](const ports::CombatHub& h) {
        // Set before the panel opens, so the flag is already there while it builds. A request
        // without ifGotoFleet leaves the flag as it was.
        if (h.ifGotoFleet) FleetRaidSystem::instance().ifGotoFleet = true;
        ActiveGamePanel::open();
    });
    // Only chooses which list the hub shows; it neither opens nor redraws the panel.
    places::add<ports::CombatHubList>([](const ports::CombatHubList& l) { ActiveGamePanel::isPVE = l.pve; });
    places::add<ports::CombatHubOverArena>([](const ports::CombatHubOverArena& h) { requestHubOverArena(h.pve, h.link); });
    places::add<ports::CloseCombatHub>([](const ports::CloseCombatHub&) { ActiveGamePanel::closePanelOnClick(); });
    places::add<ports::CloseStageScreen>([](const ports::CloseStageScreen&) { MainWorldStageSelectNormalPanel::close(); });
    places::add<ports::CountAsk>(openCountAsk);
    places::add<ports::EliteOnNextMapEntry>([](const ports::EliteOnNextMapEntry&) {
        if (auto* w = MainWorldSystem::find()) w->eliteOnNextEntry = true;  // the channels may stand without the map
    });
}

}  // namespace

namespace {

// What the fleet's blueprint-source screens ask of the campaign map (with
// the map's controller): its stage lists, the stage chosen, the source screen closed.
void addPieceSourceChannels() {
    // The flag is raised before the two requests go out, so it is already set when their answers
    // arrive. PieceStage or PieceSourcesClosed lowers it again.
    places::add<ports::PieceStageLists>([](const ports::PieceStageLists&) {
        auto& w = MainWorldSystem::instance();
        w.setPieceOpenFlag(true);
        scenekit::send([](SocketSender& s) { s.enterMainWorld(); });
        w.sendEnterCampaign(0, MainWorldSystem::BATTLE_TYPE_SPECIAL);
    });
    // The chapter map, once built, takes the marks (an elite stage's goes on to the elite campaign).
    places::add<ports::PieceStage>([](const ports::PieceStage& p) {
        // Picking a stage ends the source lookup, so the flag goes down first. The marks are
        // written before sendEnterNormal, which runs for both kinds of stage: an elite pick fills
        // the Show_Special fields and Show_IsSpecialStage, a normal one only its area and stage
        // id.
        auto& w = MainWorldSystem::instance();
        w.setPieceOpenFlag(false);
        if (p.elite) {
            w.Show_Special_AreaID = p.area;
            w.Show_IsSpecialStage = true;
            w.Show_SpecialStageID = p.stageId;
        } else {
            w.Show_Normal_AreaID = p.area;
            w.Show_StageID = p.stageId;
        }
        w.sendEnterNormal();
    });
    // Covers the player closing the source screen without picking a stage, which would otherwise
    // leave the flag raised.
    listen<ports::PieceSourcesClosed>(
        [](const ports::PieceSourcesClosed&) { MainWorldSystem::instance().setPieceOpenFlag(false); });
}

}  // namespace

void registerCampaignScenes() {
    addSceneMakers({sceneMaker<MainWorldCampaignScene>(SceneClass::MainWorldCampaignScene),
                    {SceneClass::WorldCampaignScene, [](const SceneArgs&) -> SceneObjectPtr {
                         auto scene = std::make_shared<WorldCampaignScene>();
                         WorldCampaignScene::initScene();  // the stages are drawn before the container is added
                         return scene;
                     }}});
}

// May be called more than once on the same set, on its own or through addCampaignModules. Only the
// first call adds the listeners and places; a repeat would otherwise register them twice and run
// each handler twice per event.
void addCampaignChannels(ModuleSet& set) {
    // Must be read before addContract, since afterwards the contract would be found even on the
    // first call.
    const bool first = set.find<CampaignContract>() == nullptr;
    set.addContract<ports::Campaign, CampaignContract>();
    if (!first) return;
    followThePlayerRecord();
    followWhatOthersTell();
    addCampaignPlaces();
}

// The full campaign, for a set that also holds the map; the channels may already have been added
// to it.
void addCampaignModules(ModuleSet& set) {
    addCampaignChannels(set);
    set.addContract<modelneeds::Campaign, CampaignModelNeeds>();
    registerCampaignScenes();
    set.add<MainWorldSystem>();
    // Kept out of addCampaignChannels because these handlers use MainWorldSystem::instance()
    // directly, so they belong only in a set that has that controller, added just above.
    addPieceSourceChannels();
    set.add<UnlockSystem>();
    set.add<StageCountSystem>();
    set.add<BattleSweepSystem>();
    set.add<DayCheckSystem>();
    bindMapData(CampaignMapData::instance());
    bindCampaignScreens();
    addCampaignBattleModes();
    addCampaignTickRows();
    addCampaignHomeEntries();
}

}  // namespace kh
