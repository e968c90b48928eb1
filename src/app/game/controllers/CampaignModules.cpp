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

long long arg(const Args& a, std::size_t i, long long fallback = 0) { return i < a.size() ? a[i] : fallback; }
int iarg(const Args& a, std::size_t i, long long fallback = 0) { return static_cast<int>(arg(a, i, fallback)); }

void bindScenePorts(ScenePorts& p, MainWorldSystem& w, UnlockSystem& u, DayCheckSystem& days) {
    auto act = [&p](const std::string& name, std::function<void(const Args&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args& a) -> long long {
            fn(a);
            return 0;
        });
    };
    auto ask = [&p](const std::string& name, std::function<long long(const Args&)> fn) { p.bind(name, std::move(fn)); };
    act("MainWorldSystem.init", [&w](const Args&) { w.init(); });
    act("MainWorldSystem.checkAreaVisible", [&w](const Args& a) { w.checkAreaVisible(iarg(a, 0)); });
    act("MainWorldSystem.checkAreaEnable", [&w](const Args& a) { w.checkAreaEnable(iarg(a, 0)); });
    act("MainWorldSystem.upArea", [&w](const Args&) { w.upArea(); });
    act("MainWorldSystem.downArea", [&w](const Args&) { w.downArea(); });
    act("MainWorldSystem.setIsOpenNormalStagePanel", [&w](const Args& a) { w.IsOpenNormalStagePanel.set(arg(a, 0, 1) != 0); });
    act("MainWorldSystem.sendEnterCampaign", [&w](const Args& a) { w.sendEnterCampaign(iarg(a, 0), iarg(a, 1, 1)); });
    act("MainWorldSystem.sendEnterNormal", [&w](const Args&) { w.sendEnterNormal(); });
    act("MainWorldSystem.sendEnterSpecial", [&w](const Args&) { w.sendEnterSpecial(); });
    act("MainWorldSystem.setOldStar", [&w](const Args& a) { w.oldStar = iarg(a, 0); });
    act("MainWorldSystem.setNewStar", [&w](const Args& a) { w.newStar = iarg(a, 0); });
    ask("MainWorldSystem.oldStar", [&w](const Args&) { return w.oldStar; });
    ask("MainWorldSystem.newStar", [&w](const Args&) { return w.newStar; });
    act("MainWorldSystem.reCallPanel", [&w](const Args& a) { w.reCallPanel(iarg(a, 0, 1)); });
    act("MainWorldSystem.clearLookArea", [&w](const Args&) { w.clearLookArea(); });
    act("MainWorldSystem.setIfOpenWorldCampaign", [&w](const Args& a) { w.setIfOpenWorldCampaign(arg(a, 0, 1) != 0); });
    act("MainWorldSystem.reEnterWorldCampaign", [&w](const Args&) { w.reEnterWorldCampaign(); });
    ask("MainWorldSystem.getNormalStageData", [&w](const Args&) { return w.getNormalStageData(); });
    ask("MainWorldSystem.getEnterWorldCampaignDataID", [&w](const Args&) { return w.getEnterWorldCampaignDataID(); });
    ask("MainWorldSystem.bakeSpecialData", [&w](const Args&) { return w.bakeSpecialData(); });
    act("MainWorldSystem.enterCampaignOfStage", [&w](const Args& a) { w.enterCampaignOfStage(iarg(a, 0)); });
    ask("UnlockSystem.SectionUnlockShow", [&u](const Args&) { return u.SectionUnlockShow() ? 1 : 0; });
    ask("UnlockSystem.SpecialSectionUnlockShow", [&u](const Args&) { return u.SpecialSectionUnlockShow() ? 1 : 0; });
    act("UnlockSystem.setSpecialStageId", [&u](const Args& a) { u.specialStageId = iarg(a, 0); });
    act("UnlockSystem.setNextStageID", [&u](const Args& a) {
        u.NextStageID = iarg(a, 0);
        u.nextStageFight = true;
    });
    act("UnlockSystem.setCampaignIcon", [&u](const Args& a) {
        u.campaignIcon = iarg(a, 0);
        if (const auto row = CampaignDataLib::getDataById(u.campaignIcon)) {
            u.campaign_name = row->name;
            u.iconX = static_cast<float>(row->iconX);
            u.iconY = static_cast<float>(row->iconY);
        }
    });
    act("UnlockSystem.addGrayPic", [&u](const Args&) { u.addGrayPic(); });
    act("UnlockSystem.CampaignUnlockAnimation", [&u](const Args&) { u.CampaignUnlockAnimation(); });
    act("WorldCampaignScene.setPlayBack", [](const Args& a) {
        if (!CampaignMapData::exists()) return;
        CampaignMapData::instance().ifPlayBack = arg(a, 0, 1) != 0;
        CampaignMapData::instance().ifOpenPanel = arg(a, 0, 1) != 0;
    });
    act("GuardSystem.checkDays", [&days](const Args&) { days.checkDays(); });
}

void bindMapData(CampaignMapData& d, MainWorldSystem& w) {
    d.campaignsOfArea = [](int area) {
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
        std::size_t from = 0;
        while (true) {
            const auto at = row->name.find('|', from);
            names.push_back(row->name.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        const std::size_t i = boss > 0 ? static_cast<std::size_t>(boss - 1) : 0;
        return std::pair<int, std::string>{row->campaign, i < names.size() ? names[i] : names.back()};
    };
    d.getLookArea = [&w] { return w.getLookArea(); };
    d.getCurrentBattleType = [&w] { return w.getCurrentBattleType(); };
    d.getCurrentCampaign = [&w] { return w.getCurrentCampaign(); };
    d.getCurrentSpecialCampaign = [&w] { return w.getCurrentSpecialCampaign(); };
    d.getwinCampaignList = [&w] {
        const auto& l = w.getwinCampaignList();
        return std::set<int>(l.begin(), l.end());
    };
    d.checkSpecial = [&w](int c) -> std::optional<EliteEntry> {
        const auto* e = w.checkSpecial(c);
        if (!e) return std::nullopt;
        EliteEntry out;
        if (e->serverData) out.star = e->serverData->star();
        return out;
    };
    d.worldCampaignData = [&w](int stage) -> std::optional<WorldStage> {
        const auto& s = w.getWorldCampaignData().stages;
        auto it = s.find(stage);
        if (it == s.end()) return std::nullopt;
        return WorldStage{it->second.bossindex, it->second.star, it->second.getreward};
    };
    d.currentStageId = [&w] { return w.getWorldCampaignData().currentStageId; };
    d.stageId = [&w] { return w.getEnterWorldCampaignDataID(); };
}

// The blueprint-source screens (the fleet's PaperSystem) ask for the campaign's
// lists and name the stage or area the map then shows.
void bindBlueprintSources(ScenePorts* p, ReplyPorts* r, MainWorldSystem& w) {
    auto paper = []() -> PaperSystem* { return PaperSystem::exists() ? &PaperSystem::instance() : nullptr; };
    if (FleetPorts::exists()) {
        auto& f = FleetPorts::instance().MainWorldSystem;
        f.setPieceOpenFlag.bind([&w](bool on) { w.setPieceOpenFlag(on); });
        f.sendEnterCampaign.bind([&w](int c, int kind) { w.sendEnterCampaign(c, kind); });
    }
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
        if (!p->bound("PaperSystem." + name))
            p->bind("PaperSystem." + name, [paper, member](const ScenePorts::Args&) -> long long {
                return paper() ? paper()->*member : 0;
            });
        if (!p->bound("PaperSystem.reset" + name))
            p->bind("PaperSystem.reset" + name, [paper, member](const ScenePorts::Args&) -> long long {
                if (auto* s = paper()) s->*member = 0;
                return 0;
            });
    };
    field("Show_StageID", &PaperSystem::Show_StageID);
    field("Show_Normal_AreaID", &PaperSystem::Show_Normal_AreaID);
    field("Show_Special_AreaID", &PaperSystem::Show_Special_AreaID);
}

void bindReplyPorts(ReplyPorts& r, MainWorldSystem& w, BattleSweepSystem& sweeps) {
    r.MainWorldSystem.addFightTimes.bind([&w] { w.addFightTimes(); });
    r.MainWorldSystem.showSweepResult.bind([&w](const ReplyPorts::Sweep& s) { w.showSweepResult(s); });
    r.BattleSweepSystem.openSweepResultPanel.bind([&sweeps](const ReplyPorts::Sweep& s) { sweeps.openSweepResultPanel(s); });
    r.BattleSweepSystem.openSweepSpeResultPanel.bind(
        [&sweeps](const ReplyPorts::Sweep& s) { sweeps.openSweepSpeResultPanel(s); });
}

}  // namespace

void addCampaignModules(ModuleSet& set) {
    auto& world = set.add<MainWorldSystem>();
    auto& unlock = set.add<UnlockSystem>();
    set.add<StageCountSystem>();
    auto& sweeps = set.add<BattleSweepSystem>();
    auto& days = set.add<DayCheckSystem>();
    if (ScenePorts::exists()) bindScenePorts(ScenePorts::instance(), world, unlock, days);
    if (CampaignMapData::exists()) bindMapData(CampaignMapData::instance(), world);
    if (ReplyPorts::exists()) bindReplyPorts(ReplyPorts::instance(), world, sweeps);
    bindBlueprintSources(ScenePorts::exists() ? &ScenePorts::instance() : nullptr,
                         ReplyPorts::exists() ? &ReplyPorts::instance() : nullptr, world);
    if (ModelPorts::exists()) {
        auto& m = ModelPorts::instance().MainWorldSystem;
        m.getLastStagaID = [&world] { return world.getLastStagaID(); };
        m.getStarList = [&world] {
            std::vector<std::pair<int, int>> out;
            for (const auto& r : world.getStarList()) out.emplace_back(r.stageid(), r.star());
            return out;
        };
    }
    bindCampaignScreens();
}

}  // namespace kh
