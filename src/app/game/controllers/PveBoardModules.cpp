// The fleet race and the plot encounter board as the module order adds
// them: the race's controller, the board's scene and screen factories, and
// the scene-port names and reply-port stand-ins they own.

#include "app/game/controllers/PveBoardModules.h"

#include "app/game/controllers/DramaEncounterSystem.h"
#include "app/game/controllers/RaceShipSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/scenes/DramaEncounterScene.h"
#include "app/scenes/SceneKit.h"
#include "app/scenes/ui/DramaEncounterUI.h"
#include "app/ui/panel/pve/DramaEncounterScreens.h"

namespace kh {

namespace {

// Turns the exists check into a pointer, so callers test for null instead of reaching for an
// instance that may not be there.
template <class M>
M* live() {
    return M::exists() ? &M::instance() : nullptr;
}

// The battle the board kept, or nothing.
const msg::DsePlotCopyWarMove* keptBattle() {
    auto* d = live<DramaEncounterSystem>();
    // Null has two causes here: there is no system, or the system returned no battle. The pointer
    // refers to the system's data and is not the caller's to free.
    return d ? d->getBattleData() : nullptr;
}

// The hub's plot card: the reason when the plot is closed, else the entry screen.
void openPlotEntry() {
    auto* d = live<DramaEncounterSystem>();
    if (!d) return;
    // The reason is shown only when the first value is false; an open plot ignores it.
    const auto [open, reason] = d->PoltCopyIsOpen();
    if (!open) {
        scenekit::toast(reason);
        return;
    }
    GuardDramaEncounterPanel::open();
}

}  // namespace

// Adds the race's controller alone; the DramaEncounterSystem used further down has to come from
// elsewhere, which is why its uses go through live.
void addBoardModules(ModuleSet& set) { set.add<RaceShipSystem>(); }

void bindBoardScenePorts(ScenePorts& p) {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        // Both names build the same scene class and differ only in the constructor's flag. The
        // factories create a new object at each call.
        scenes.registerObject("DramaEncounterScene", [] { return std::make_shared<DramaEncounterScene>(false); });
        scenes.registerObject("DramaEncounterScene:show", [] { return std::make_shared<DramaEncounterScene>(true); });
        scenes.registerObject("DramaEncounterUI", [] { return std::make_shared<DramaEncounterUI>(); });
    }
    using RS = RaceShipSystem;
    // Wraps a function that needs the race system into a port handler: it looks the system up at
    // each call and answers 0 when there is none. The function is captured by value, so the
    // handler stays valid after this function returns.
    auto race = [](auto f) {
        return [f](const ScenePorts::Args& a) -> long long {
            auto* r = live<RS>();
            return r ? static_cast<long long>(f(*r, a)) : 0;
        };
    };
    // These four are static functions of the class, so they are bound directly and need no look-up
    // of an instance.
    p.bind("RaceShipSystem.isEnabled", [](const ScenePorts::Args&) -> long long { return RS::isEnabled(); });
    p.bind("RaceShipSystem.enterLevel", [](const ScenePorts::Args&) -> long long { return RS::enterLevel(); });
    p.bind("RaceShipSystem.isGuessed", [](const ScenePorts::Args&) -> long long { return RS::isGuessed(); });
    p.bind("RaceShipSystem.isGuessTime", [](const ScenePorts::Args&) -> long long { return RS::isGuessTime(); });
    // The 0 only satisfies the port's signature; the caller gets the same answer whether or not
    // the request was made.
    p.bind("RaceShipSystem.requestNextDay", race([](RS& r, const ScenePorts::Args&) {
               r.requestNextDay();
               return 0;
           }));
    // The hub's race card (the hub is not built: it calls this name).
    p.bind("RaceShipSystem.enter", race([](RS& r, const ScenePorts::Args&) {
               r.enter();
               return 0;
           }));
    using DE = DramaEncounterSystem;
    p.bind("DramaEncounterSystem.PoltCopyIsOpen", [](const ScenePorts::Args&) -> long long {
        auto* d = live<DE>();
        // The && turns the answer into 0 or 1 and gives 0 without a system. The reason in the
        // pair's second value is not passed on; openPlotEntry is what shows it.
        return d && d->PoltCopyIsOpen().first;
    });
    p.bind("DramaEncounterSystem.getCurPoltLastTimes",
           [](const ScenePorts::Args&) -> long long { return DE::getCurPoltLastTimes(); });
    p.bind("DramaEncounterSystem.hasbattle", [](const ScenePorts::Args&) -> long long {
        // A caller sees 0 both when no battle is kept and when the kept battle itself reports 0.
        const auto* b = keptBattle();
        return b ? b->hasbattle() : 0;
    });
    p.bind("DramaEncounterSystem.stars", [](const ScenePorts::Args&) -> long long {
        auto* d = live<DE>();
        return d ? d->battleStars() : 0;
    });
    p.bind("DramaEncounterSystem.expAll", [](const ScenePorts::Args&) -> long long {
        auto* d = live<DE>();
        // A missing system and a missing base row both end in a null row, so one test covers the
        // two cases and gives 0.
        auto row = d ? d->getCurPoltBaseData() : nullptr;
        return row ? row->expAll : 0;
    });
    // The hub's plot card, and the return after the plot's last battle.
    p.bind("DramaEncounterSystem.enter", [](const ScenePorts::Args&) -> long long {
        openPlotEntry();
        return 0;
    });
    // An existing binding for this name is kept, so the outcome depends on order: a handler bound
    // earlier wins, and this one only fills the gap.
    if (!p.bound("ActiveGamePanel.fun_Drama"))
        p.bind("ActiveGamePanel.fun_Drama", [](const ScenePorts::Args&) -> long long {
            openPlotEntry();
            return 0;
        });
}

void bindBoardReplyPorts(ReplyPorts& r) {
    r.DramaEncounterScene.updatePortList.bind([] { DramaEncounterScene::updatePortList(); });
    // The port passes a bool that the screen's update does not take, so it is ignored.
    r.DramaEncounterUI.updateUIByData.bind([](bool) { DramaEncounterUI::updateUIByData(); });
    r.DramaEncounterUI.showTX.bind([] { DramaEncounterUI::showTX(); });
    r.DramaEncounterUI.showBuyCount.bind([] { DramaEncounterUI::showBuyCount(); });
    r.GuardDramaEncounterPanel.CloseCurPanel.bind([] { GuardDramaEncounterPanel::CloseCurPanel(); });
    r.GuardDramaEncounterPanel.alertNew.bind([](int kind, int point, int power, const std::string& name) {
        GuardDramaEncounterAlertPanel::open(kind, point, power, name);
    });
    // The scene system is looked up when the reply arrives, not while binding, so it may be added
    // after this function has run.
    r.SceneSystem.initDramaEncounterScene.bind([] {
        if (SceneSystem::exists()) SceneSystem::instance().initDramaEncounterScene(false);
    });
    // This port belongs to ModelPorts and not to the r passed in, so it needs its own check and
    // stays unbound if ModelPorts does not exist yet.
    if (ModelPorts::exists()) ModelPorts::instance().DramaEncounterUI.updateEff.bind([] { DramaEncounterUI::updateEff(); });
}

}  // namespace kh
