/*
 * Creates the equipment controllers in a fixed order and connects them to the rest of the game.
 * Calls come in by name through ScenePorts and reach a controller; replies come in through
 * ReplyPorts and reach a panel. Bindings are made once, while addGearModules runs, and one whose
 * port set does not exist at that moment is skipped without an error. Both port sets therefore
 * have to be created before this runs.
 */
#include "app/game/controllers/GearModules.h"

#include "app/game/controllers/AlloySystem.h"
#include "app/game/controllers/DecorationChangeSystem.h"
#include "app/game/controllers/DecorationDataSystem.h"
#include "app/game/controllers/DecorationListSystem.h"
#include "app/game/controllers/GearScreenBindings.h"
#include "app/game/controllers/JianZhangSystem.h"
#include "app/game/controllers/MedalModules.h"
#include "app/game/controllers/JingGongSystem.h"
#include "app/game/controllers/PlaneSystem.h"
#include "app/game/controllers/RefitSystem.h"
#include "app/game/controllers/ScienceSystem.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/gear/DecorationListPanel.h"
#include "app/ui/panel/gear/JianzhangPanel.h"
#include "app/ui/panel/gear/JingGongPanel.h"
#include "app/ui/panel/gear/PlaneCenterPanel.h"
#include "app/ui/panel/gear/RefitAlloyPaperScreens.h"
#include "app/ui/panel/gear/RuneScreens.h"
#include "app/ui/panel/gear/ScienceCenterPanel.h"

namespace kh {

namespace {

using Args = ScenePorts::Args;

// The fallback stands for a missing argument, not for a zero one: with fallback 1, an empty list
// gives 1 and a list holding 0 gives 0.
int argOr(const Args& args, std::size_t i, int fallback) {
    return i < args.size() ? static_cast<int>(args[i]) : fallback;
}

// Adapts a function without a result to the port's signature, which wants a number, by answering
// 0. fn is copied into the binding, but what it captured by reference is not, so the controllers
// bound below must outlive their names.
template <class F>
void bindName(const std::string& name, F fn) {
    if (!ScenePorts::exists()) return;
    ScenePorts::instance().bind(name, [fn](const Args& args) {
        fn(args);
        return 0LL;
    });
}

void bindScience(ScienceSystem& s) {
    bindName("ScienceSystem.openNewSciencePanel", [&s](const Args& a) { s.openNewSciencePanel(argOr(a, 0, 1)); });
    bindName("ScienceSystem.openZhanshuPanel", [](const Args&) { ScienceSystem::openZhanshuPanel(); });
    // The names above need ScenePorts and the panel bindings below need ReplyPorts; binding the
    // names first keeps them working when the reply ports are absent.
    if (!ReplyPorts::exists()) return;
    auto& c = ReplyPorts::instance().ScienceCenterPanel;
    c.new_.bind([](int tab) { ScienceCenterPanel::open(tab); });
    c.Wind_Words.bind(ScienceCenterPanel::Wind_Words);
    c.autoupgradeWind_Words.bind(ScienceCenterPanel::autoupgradeWind_Words);
    c.refreshZhanshuPanel.bind(ScienceCenterPanel::refreshZhanshuPanel);
    c.onBtn4Click.bind(ScienceCenterPanel::onBtn4Click);
}

void bindCaptains(JianZhangSystem& c) {
    c.hooks.openPanel.bind([] { JianzhangPanel::open(); });
    c.hooks.refreshPanel.bind(JianzhangPanel::refresh);
    // A block instead of an early return, because the names after it must be bound with or without
    // the reply ports.
    if (ReplyPorts::exists()) {
        auto& p = ReplyPorts::instance().JianzhangPanel;
        p.Hecheng_wind_word.bind(JianzhangPanel::Hecheng_wind_word);
        p.Jiegu_wind_word.bind(JianzhangPanel::Jiegu_wind_word);
        p.lock_wind_word.bind(JianzhangPanel::lock_wind_word);
    }
    bindName("JianZhangSystem.OpenPanelSocket", [&c](const Args&) { c.OpenPanelSocket(); });
    bindName("JianZhangSystem.OpenPanelfirstSendSocket", [&c](const Args&) { c.OpenPanelfirstSendSocket(); });
}

// The three operations that work on the controller's own state capture it by reference;
// requestAllPlaneData is static and needs no instance.
void bindPlanes(PlaneSystem& p) {
    bindName("PlaneSystem.requestOpenPlaneCenter", [&p](const Args&) { p.requestOpenPlaneCenter(); });
    bindName("PlaneSystem.requestOpenPlaneFormation", [&p](const Args&) { p.requestOpenPlaneFormation(); });
    bindName("PlaneSystem.requestAllPlaneData", [](const Args&) { PlaneSystem::requestAllPlaneData(); });
    bindName("PlaneSystem.tickRefreshPlaneCenterCanUse", [&p](const Args&) { p.tickRefreshPlaneCenterCanUse(); });
    if (!ReplyPorts::exists()) return;
    auto& c = ReplyPorts::instance().PlaneCenterPanel;
    c.open.bind([] { PlaneCenterPanel::open(); });
    c.refreshPlaneNum.bind(PlaneCenterPanel::refreshPlaneNum);
    c.refreshBuildItems.bind(PlaneCenterPanel::refreshBuildItems);
    c.refreshFreeTimeCount.bind(PlaneCenterPanel::refreshFreeTimeCount);
    // The four list ports share one handler, so a reply that refreshes any of them redraws through
    // refreshJikuList.
    for (auto* list : {&c.refreshFenjieList, &c.refreshHuanyuanList, &c.refreshHechengList, &c.refreshJikuList})
        list->bind(PlaneCenterPanel::refreshJikuList);
    c.resetFenjieSelected.bind(PlaneCenterPanel::resetFenjieSelected);
    c.refreshDestorySelectStatus.bind(PlaneCenterPanel::refreshDestorySelectStatus);
}

}  // namespace

// Gives other source files access to bindName, which is a template local to this one.
void bindGearName(const std::string& name, std::function<void(const Args&)> fn) { bindName(name, std::move(fn)); }

// Each add returns a reference to the new controller, which the binding lambdas keep. A new
// controller belongs here together with its names, placed after whatever it depends on.
void addGearModules(ModuleSet& set) {
    bindScience(set.add<ScienceSystem>());
    bindCaptains(set.add<JianZhangSystem>());
    bindPlanes(set.add<PlaneSystem>());
    set.add<RefitSystem>();
    auto& seiko = set.add<JingGongSystem>();
    bindName("JingGongSystem.openJingGongPanel", [&seiko](const Args&) { seiko.openJingGongPanel(); });
    auto& decorations = set.add<DecorationDataSystem>();
    // The ship id is asked for on each call instead of being stored now, so the medal data follows
    // the ship that the medal screen reports at that moment.
    if (ReplyPorts::exists())
        decorations.shownShipId = [] { return ReplyPorts::instance().MedalScreens.GetShipId(); };
    auto& list = set.add<DecorationListSystem>();
    // A call without an argument passes 1 as the second parameter, the same default as the science
    // panel's name uses.
    bindName("DecorationListSystem.openPanel", [&list](const Args& a) { list.openPanel(false, argOr(a, 0, 1)); });
    bindName("DecorationListSystem.onEnterRequest", [](const Args&) { DecorationListSystem::onEnterRequest(); });
    set.add<DecorationChangeSystem>();
    addMedalModules(set);
    if (ReplyPorts::exists()) {
        auto& m = ReplyPorts::instance().MedalScreens;
        m.listOpen.bind([](const msg::SoulList& l, int tab) { DecorationListPanel::open(l, tab); });
        m.listRefresh.bind(DecorationListPanel::refresh);
        m.lock_wind_word.bind(DecorationListPanel::lock_wind_word);
        auto& j = ReplyPorts::instance().SeikoScreens;
        j.open.bind([] { JingGongPanel::open(); });
        j.refreshCurPanel.bind(JingGongPanel::refreshCurPanel);
        j.lock_Wind_Words.bind(JingGongPanel::lock_Wind_Words);
    }
    set.add<AlloySystem>();
    // The remaining screens are bound last, when the controllers above have been added.
    bindGearSubScreens();
    bindRefitAlloyPaperScreens();
    bindRuneScreens();
}

}  // namespace kh
