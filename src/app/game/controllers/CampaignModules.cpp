/*
 * Adds the campaign controllers to a module set and connects them to the port objects through
 * which scenes, server replies, models and the fleet screens reach them. A call arrives at a hook,
 * the hook looks its controller up, and the call is forwarded or answered with a neutral value
 * such as 0, false or an empty list. Map data works the other way round: it holds function slots
 * that are filled here, and it pulls table rows and controller state through them. Port objects
 * are tested for existence while binding, so they have to be created before the modules are added.
 */
#include "app/game/controllers/CampaignModules.h"

#include "app/game/controllers/BattleSweepSystem.h"
#include "app/game/controllers/DayCheckSystem.h"
#include "app/game/controllers/MainWorldSystem.h"
#include "app/game/controllers/StageCountSystem.h"
#include "app/game/controllers/UnlockSystem.h"
#include "app/game/controllers/PaperSystem.h"
#include "app/game/core/io/replies/FleetPorts.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/game/library/CampaignTables.h"
#include "app/game/library/StageTables.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/scenes/CampaignMapData.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/campaign/CampaignScreens.h"

namespace kh {

namespace {

using Args = ScenePorts::Args;

using scenekit::arg;

// The bound hooks outlive the modules (the ports are destroyed after them), so
// each looks its module up when it is called: a call during a teardown or a
// restart finds nothing and does nothing.
MainWorldSystem* world() { return MainWorldSystem::exists() ? &MainWorldSystem::instance() : nullptr; }
UnlockSystem* unlocks() { return UnlockSystem::exists() ? &UnlockSystem::instance() : nullptr; }
using scenekit::iarg;

// Scene hooks are found by their exact string and share one signature, a list of arguments in and
// a long long out. The four helpers below adapt typed controller calls to it. They capture the
// ports by reference, which holds because they are used only while this function runs; the hooks
// they bind keep just their own function.
void bindScenePorts(ScenePorts& p) {
    // A hook of the campaign controller or of the unlock show (nothing without it).
    auto act = [&p](const std::string& name, std::function<void(MainWorldSystem&, const Args&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args& a) -> long long {
            if (auto* w = world()) fn(*w, a);
            return 0;
        });
    };
    // The answer is 0 when there is no controller, so a caller cannot tell that case from a real
    // 0.
    auto ask = [&p](const std::string& name, std::function<long long(MainWorldSystem&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args&) -> long long { return world() ? fn(*world()) : 0; });
    };
    auto unlockAct = [&p](const std::string& name, std::function<void(UnlockSystem&, const Args&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args& a) -> long long {
            if (auto* u = unlocks()) fn(*u, a);
            return 0;
        });
    };
    // The condition groups as (module exists && fn returned true) ? 1 : 0, so fn is never run
    // without a module.
    auto unlockAsk = [&p](const std::string& name, std::function<bool(UnlockSystem&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args&) -> long long { return unlocks() && fn(*unlocks()) ? 1 : 0; });
    };
    act("MainWorldSystem.init", [](MainWorldSystem& w, const Args&) { w.init(); });
    act("MainWorldSystem.checkAreaVisible", [](MainWorldSystem& w, const Args& a) { w.checkAreaVisible(iarg(a, 0)); });
    act("MainWorldSystem.checkAreaEnable", [](MainWorldSystem& w, const Args& a) { w.checkAreaEnable(iarg(a, 0)); });
    act("MainWorldSystem.upArea", [](MainWorldSystem& w, const Args&) { w.upArea(); });
    act("MainWorldSystem.downArea", [](MainWorldSystem& w, const Args&) { w.downArea(); });
    act("MainWorldSystem.setIsOpenNormalStagePanel", [](MainWorldSystem& w, const Args& a) { w.IsOpenNormalStagePanel.set(arg(a, 0, 1) != 0); });
    act("MainWorldSystem.sendEnterCampaign", [](MainWorldSystem& w, const Args& a) { w.sendEnterCampaign(iarg(a, 0), iarg(a, 1, 1)); });
    act("MainWorldSystem.sendEnterNormal", [](MainWorldSystem& w, const Args&) { w.sendEnterNormal(); });
    act("MainWorldSystem.sendEnterSpecial", [](MainWorldSystem& w, const Args&) { w.sendEnterSpecial(); });
    act("MainWorldSystem.setOldStar", [](MainWorldSystem& w, const Args& a) { w.oldStar = iarg(a, 0); });
    act("MainWorldSystem.setNewStar", [](MainWorldSystem& w, const Args& a) { w.newStar = iarg(a, 0); });
    // The star values live in the controller itself, so what the two setters stored is readable
    // only as long as that instance exists.
    ask("MainWorldSystem.oldStar", [](MainWorldSystem& w) { return w.oldStar; });
    ask("MainWorldSystem.newStar", [](MainWorldSystem& w) { return w.newStar; });
    act("MainWorldSystem.reCallPanel", [](MainWorldSystem& w, const Args& a) { w.reCallPanel(iarg(a, 0, 1)); });
    act("MainWorldSystem.clearLookArea", [](MainWorldSystem& w, const Args&) { w.clearLookArea(); });
    act("MainWorldSystem.setIfOpenWorldCampaign", [](MainWorldSystem& w, const Args& a) { w.setIfOpenWorldCampaign(arg(a, 0, 1) != 0); });
    act("MainWorldSystem.reEnterWorldCampaign", [](MainWorldSystem& w, const Args&) { w.reEnterWorldCampaign(); });
    ask("MainWorldSystem.getNormalStageData", [](MainWorldSystem& w) { return w.getNormalStageData(); });
    ask("MainWorldSystem.getEnterWorldCampaignDataID", [](MainWorldSystem& w) { return w.getEnterWorldCampaignDataID(); });
    ask("MainWorldSystem.bakeSpecialData", [](MainWorldSystem& w) { return w.bakeSpecialData(); });
    act("MainWorldSystem.enterCampaignOfStage", [](MainWorldSystem& w, const Args& a) { w.enterCampaignOfStage(iarg(a, 0)); });
    unlockAsk("UnlockSystem.SectionUnlockShow", [](UnlockSystem& u) { return u.SectionUnlockShow(); });
    unlockAsk("UnlockSystem.SpecialSectionUnlockShow", [](UnlockSystem& u) { return u.SpecialSectionUnlockShow(); });
    unlockAct("UnlockSystem.setSpecialStageId", [](UnlockSystem& u, const Args& a) { u.specialStageId = iarg(a, 0); });
    // Storing the id also raises nextStageFight, whatever the id is; passing 0 raises it too.
    unlockAct("UnlockSystem.setNextStageID", [](UnlockSystem& u, const Args& a) {
        u.NextStageID = iarg(a, 0);
        u.nextStageFight = true;
    });
    // The icon id is stored before the table lookup. When the table has no row for it, only
    // campaignIcon changes, and the name and position keep their earlier values.
    unlockAct("UnlockSystem.setCampaignIcon", [](UnlockSystem& u, const Args& a) {
        u.campaignIcon = iarg(a, 0);
        if (const auto row = CampaignDataLib::getDataById(u.campaignIcon)) {
            u.campaign_name = row->name;
            u.iconX = static_cast<float>(row->iconX);
            u.iconY = static_cast<float>(row->iconY);
        }
    });
    unlockAct("UnlockSystem.addGrayPic", [](UnlockSystem& u, const Args&) { u.addGrayPic(); });
    unlockAct("UnlockSystem.CampaignUnlockAnimation", [](UnlockSystem& u, const Args&) { u.CampaignUnlockAnimation(); });
    // Bound directly because the target is the map data and not one of the controllers the helpers
    // look up. Both flags follow the same argument: 0 clears the two of them, any other number
    // sets them.
    p.bind("WorldCampaignScene.setPlayBack", [](const Args& a) -> long long {
        if (!CampaignMapData::exists()) return 0;
        CampaignMapData::instance().ifPlayBack = arg(a, 0, 1) != 0;
        CampaignMapData::instance().ifOpenPanel = arg(a, 0, 1) != 0;
        return 0;
    });
    // The hook name says GuardSystem, but the call is carried out by DayCheckSystem; callers
    // depend on the string, so it must stay as it is.
    p.bind("GuardSystem.checkDays", [](const Args&) -> long long {
        if (DayCheckSystem::exists()) DayCheckSystem::instance().checkDays();
        return 0;
    });
}

// The slots fall into two groups. Those reading the data libraries work without any controller,
// while those going through world() need a fallback for the time when none exists.
void bindMapData(CampaignMapData& d) {
    d.campaignsOfArea = [](int area) {
        // A missing list becomes an empty one, and the caller gets its own copy instead of a
        // pointer into the table.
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
    // Gives the campaign of a world stage together with the name that belongs to a boss number, or
    // nothing when the stage has no row.
    d.worldStage = [](int stage, int boss) -> std::optional<std::pair<int, std::string>> {
        const auto row = StageWorldDataLib::getDataById(stage);
        if (!row) return std::nullopt;
        // The stage's names, one per boss index ("|" between them).
        std::vector<std::string> names;
        std::size_t from = 0;
        // Each pass takes the text up to the next "|", and the last pass takes the rest. "A|B"
        // gives "A" with from moving to 2, then "B". Even an empty name yields one entry, which is
        // what makes names.back() below valid. After a trailing "|", from equals the length, which
        // substr accepts and answers with an empty string.
        while (true) {
            const auto at = row->name.find('|', from);
            names.push_back(row->name.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        // Boss numbers count from 1, and 0 or less is treated as the first. With "A|B|C", boss 2
        // gives index 1 and "B", boss 0 gives "A", and boss 5 gives index 4, past the end, so the
        // last name "C" is used.
        const std::size_t i = boss > 0 ? static_cast<std::size_t>(boss - 1) : 0;
        return std::pair<int, std::string>{row->campaign, i < names.size() ? names[i] : names.back()};
    };
    d.getLookArea = [] { return world() ? world()->getLookArea() : 0; };
    // The fallback here is the named normal battle type, so the map gets a valid type even without
    // a controller.
    d.getCurrentBattleType = [] { return world() ? world()->getCurrentBattleType() : MainWorldSystem::BATTLE_TYPE_NORMAL; };
    d.getCurrentCampaign = [] { return world() ? world()->getCurrentCampaign() : 0; };
    d.getCurrentSpecialCampaign = [] { return world() ? world()->getCurrentSpecialCampaign() : 0; };
    // Copying into a set sorts the campaigns and drops repeats: 3, 1, 3 becomes 1, 3.
    d.getwinCampaignList = [] {
        if (!world()) return std::set<int>{};
        const auto& l = world()->getwinCampaignList();
        return std::set<int>(l.begin(), l.end());
    };
    // Three results are possible: nothing when the controller is absent or has no entry for the
    // campaign, an entry with its default star when there is no server data yet, and an entry with
    // the server's star otherwise.
    d.checkSpecial = [](int c) -> std::optional<EliteEntry> {
        const auto* e = world() ? world()->checkSpecial(c) : nullptr;
        if (!e) return std::nullopt;
        EliteEntry out;
        if (e->serverData) out.star = e->serverData->star();
        return out;
    };
    d.worldCampaignData = [](int stage) -> std::optional<WorldStage> {
        if (!world()) return std::nullopt;
        const auto& s = world()->getWorldCampaignData().stages;
        auto it = s.find(stage);
        if (it == s.end()) return std::nullopt;
        // The fields are filled by position, so their order here must follow the member order of
        // WorldStage.
        return WorldStage{it->second.bossindex, it->second.star, it->second.getreward};
    };
    d.currentStageId = [] { return world() ? world()->getWorldCampaignData().currentStageId : 0; };
    d.stageId = [] { return world() ? world()->getEnterWorldCampaignDataID() : 0; };
}

// The blueprint-source screens (the fleet's PaperSystem) ask for the campaign's
// lists and name the stage or area the map then shows.
void bindBlueprintSources(ScenePorts* p, ReplyPorts* r) {
    // PaperSystem is not added by this file, so it is looked up on every call like the
    // controllers. The lambda captures nothing and can be copied into the hooks, which run after
    // this function has returned.
    auto paper = []() -> PaperSystem* { return PaperSystem::exists() ? &PaperSystem::instance() : nullptr; };
    if (FleetPorts::exists()) {
        auto& f = FleetPorts::instance().MainWorldSystem;
        f.setPieceOpenFlag.bind([](bool on) {
            if (auto* w = world()) w->setPieceOpenFlag(on);
        });
        f.sendEnterCampaign.bind([](int c, int kind) {
            if (auto* w = world()) w->sendEnterCampaign(c, kind);
        });
    }
    // Either pointer may be null, and each group of bindings is skipped on its own. The scene
    // hooks come last because the early return below ends the function.
    if (r) {
        r->PaperSystem.getPiecePanelIsOpen.bind([paper] { return paper() && paper()->getPiecePanelIsOpen(); });
        r->PaperSystem.getPieceOutPanelIsOpen.bind([paper] { return paper() && paper()->getPieceOutPanelIsOpen(); });
        r->PaperSystem.openPieceFromPanel.bind([paper] {
            if (auto* s = paper()) s->openPieceFromPanel();
        });
    }
    if (!p) return;
    // A shown stage or area is taken once: the map resets it after reading.
    auto field = [p, paper](const std::string& name, int PaperSystem::*member) {
        // A hook already bound under this name is kept, and the read and reset hooks are tested
        // separately. For Show_StageID the two names are "PaperSystem.Show_StageID" and
        // "PaperSystem.resetShow_StageID".
        if (!p->bound("PaperSystem." + name))
            p->bind("PaperSystem." + name, [paper, member](const ScenePorts::Args&) -> long long {
                return paper() ? paper()->*member : 0;
            });
        if (!p->bound("PaperSystem.reset" + name))
            p->bind("PaperSystem.reset" + name, [paper, member](const ScenePorts::Args&) -> long long {
                // After a reset the field reads 0, the same answer the read hook gives without a
                // PaperSystem.
                if (auto* s = paper()) s->*member = 0;
                return 0;
            });
    };
    field("Show_StageID", &PaperSystem::Show_StageID);
    field("Show_Normal_AreaID", &PaperSystem::Show_Normal_AreaID);
    field("Show_Special_AreaID", &PaperSystem::Show_Special_AreaID);
}

// Passes on what reply handling reports: fight counts and one form of sweep result go to the
// campaign controller, and the two sweep panels go to BattleSweepSystem. A report that arrives
// while its target does not exist is dropped.
void bindReplyPorts(ReplyPorts& r) {
    auto sweeps = [] { return BattleSweepSystem::exists() ? &BattleSweepSystem::instance() : nullptr; };
    r.MainWorldSystem.addFightTimes.bind([] {
        if (auto* w = world()) w->addFightTimes();
    });
    r.MainWorldSystem.showSweepResult.bind([](const ReplyPorts::Sweep& s) {
        if (auto* w = world()) w->showSweepResult(s);
    });
    r.BattleSweepSystem.openSweepResultPanel.bind([sweeps](const ReplyPorts::Sweep& s) {
        if (auto* b = sweeps()) b->openSweepResultPanel(s);
    });
    r.BattleSweepSystem.openSweepSpeResultPanel.bind([sweeps](const ReplyPorts::Sweep& s) {
        if (auto* b = sweeps()) b->openSweepSpeResultPanel(s);
    });
}

}  // namespace

// Entry point for the campaign part. The controllers are added first, then each port object that
// exists at this moment is bound; one created later gets no hooks from this call.
void addCampaignModules(ModuleSet& set) {
    set.add<MainWorldSystem>();
    set.add<UnlockSystem>();
    set.add<StageCountSystem>();
    set.add<BattleSweepSystem>();
    set.add<DayCheckSystem>();
    if (ScenePorts::exists()) bindScenePorts(ScenePorts::instance());
    if (CampaignMapData::exists()) bindMapData(CampaignMapData::instance());
    if (ReplyPorts::exists()) bindReplyPorts(ReplyPorts::instance());
    // Called without a condition because the fleet ports are tested inside, and their hooks are
    // wanted even when both pointers are null.
    bindBlueprintSources(ScenePorts::exists() ? &ScenePorts::instance() : nullptr,
                         ReplyPorts::exists() ? &ReplyPorts::instance() : nullptr);
    if (ModelPorts::exists()) {
        auto& m = ModelPorts::instance().MainWorldSystem;
        m.getLastStagaID.bind([] { return world() ? world()->getLastStagaID() : 0; });
        // Reduces each record to a pair of stage id and star, keeping order and repeats, so the
        // models receive plain values. Without a controller the list is empty.
        m.getStarList.bind([] {
            std::vector<std::pair<int, int>> out;
            if (world())
                for (const auto& r : world()->getStarList()) out.emplace_back(r.stageid(), r.star());
            return out;
        });
    }
    bindCampaignScreens();
}

}  // namespace kh
