/*
 * Connects the campaign screens to the code that names them by text. Two full-screen objects go to
 * the scene controller as factories, the limit war hooks go to the reply ports, and the other
 * names become scene ports that unpack their numbers and call static methods of the panels. The
 * sweep result ports do more: they first update the screen the sweep came from and then show the
 * last sweep kept by a controller. Each registry is checked for existence before use, so the
 * bindings are made for those that exist at the time of the call.
 */
#include "app/ui/panel/campaign/CampaignScreens.h"

#include "app/game/controllers/BattleSweepSystem.h"
#include "app/game/controllers/MainWorldSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/campaign/BattleSweepPanel.h"
#include "app/ui/panel/campaign/BattleSweepResultPanel.h"
#include "app/ui/panel/campaign/BuyStageCountPanel.h"
#include "app/ui/panel/campaign/CampaignAwardScreens.h"
#include "app/ui/panel/campaign/QuickSweepScreens.h"
#include "app/ui/panel/campaign/CampaignScreenKit.h"
#include "app/ui/panel/campaign/LimitWarPanel.h"
#include "app/ui/panel/campaign/MainWorldCampaignUI.h"
#include "app/ui/panel/campaign/MainWorldStageSelectNormalPanel.h"
#include "app/ui/panel/campaign/MainWorldStageSelectSpecialPanel.h"
#include "app/ui/panel/campaign/WorldBattleUI.h"
#include "app/ui/panel/campaign/WorldCampaignPanel.h"
#include "app/ui/panel/player/OilSupplyPanel.h"

namespace kh {

namespace {

using Args = ScenePorts::Args;

using scenekit::iarg;

}  // namespace

// Must run after the registries have been created, since a registry that does not exist yet is
// skipped and nothing here tries again later.
void bindCampaignScreens() {
    if (SceneSystem::exists()) {
        auto& scenes = SceneSystem::instance();
        // A factory is registered rather than an object, so each call of it makes a new screen.
        scenes.registerObject("MainWorldCampaignUI", [] { return std::make_shared<MainWorldCampaignUI>(); });
        scenes.registerObject("WorldBattleUI", [] { return std::make_shared<WorldBattleUI>(); });
    }
    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance().LimitWarPanel;
        r.open.bind([] { LimitWarPanel::open(); });
        r.getGiftSuccess.bind([] { LimitWarPanel::getGiftSuccess(); });
    }
    // Stands after the first two blocks so that they take effect even without scene ports;
    // everything below needs p.
    if (!ScenePorts::exists()) return;
    auto& p = ScenePorts::instance();
    // Adapts a handler without a result to a port that answers 0. The stored function owns fn, so
    // it does not depend on this local helper.
    auto act = [&p](const std::string& name, std::function<void(const Args&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args& a) -> long long {
            fn(a);
            return 0;
        });
    };
    act("MainWorldCampaignUI.setTitle", [](const Args& a) { MainWorldCampaignUI::setTitle(iarg(a, 0)); });
    act("MainWorldCampaignUI.setRewardState", [](const Args&) { MainWorldCampaignUI::setRewardState(); });
    // The second number is a flag: arguments 1 and 0 call setUpAndDownVisible(1, false).
    act("MainWorldCampaignUI.setUpAndDownVisible",
        [](const Args& a) { MainWorldCampaignUI::setUpAndDownVisible(iarg(a, 0), iarg(a, 1) != 0); });
    act("MainWorldCampaignUI.setUpAndDownEnable",
        [](const Args& a) { MainWorldCampaignUI::setUpAndDownEnable(iarg(a, 0), iarg(a, 1) != 0); });
    act("MainWorldStageSelectNormalPanel.new", [](const Args& a) { MainWorldStageSelectNormalPanel::open(iarg(a, 0)); });
    act("MainWorldStageSelectNormalPanel.closePanel", [](const Args&) { MainWorldStageSelectNormalPanel::close(); });
    act("MainWorldStageSelectNormalPanel.setstageindex", [](const Args&) { MainWorldStageSelectNormalPanel::setstageindex(); });
    act("MainWorldStageSelectNormalPanel.refreshItem", [](const Args&) { MainWorldStageSelectNormalPanel::refreshItem(); });
    act("MainWorldStageSelectSpecialPanel.new", [](const Args& a) { MainWorldStageSelectSpecialPanel::open(iarg(a, 0)); });
    act("MainWorldStageSelectSpecialPanel.closePanel", [](const Args&) { MainWorldStageSelectSpecialPanel::close(); });
    act("BattleSweepPanel.new", [](const Args& a) { BattleSweepPanel::open(iarg(a, 0), iarg(a, 1)); });
    // The special sweep has no panel class of its own: it opens BattleSweepPanel with 0 as the
    // second argument and true as the third. That is why both panelClose names below close the
    // same panel.
    act("BattleSweepSpePanel.new", [](const Args& a) { BattleSweepPanel::open(iarg(a, 0), 0, true); });
    act("BattleSweepPanel.panelClose", [](const Args&) { BattleSweepPanel::panelClose(); });
    act("BattleSweepSpePanel.panelClose", [](const Args&) { BattleSweepPanel::panelClose(); });
    // A sweep from the quick sweep counts its fights on the quick sweep's
    // stage, not on the stage of the last sweep screen.
    act("BattleSweepResultPanel.new", [](const Args& a) {
        // Both the refresh and the result come from the sweep controller, so without it the
        // handler stops before touching any screen.
        if (!BattleSweepSystem::exists()) return;
        auto& sweeps = BattleSweepSystem::instance();
        // Exactly one of the two runs: an open quick sweep takes the count itself, and otherwise
        // the controller refreshes its own item. The result panel opens after either.
        if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(iarg(a, 0));
        else sweeps.RefreshItem();
        BattleSweepResultPanel::open(sweeps.lastSweep());
    });
    act("BattleSweepSpeResultPanel.new", [](const Args& a) {
        // Unlike the normal result, a special sweep started outside the quick sweep triggers no
        // RefreshItem; the result panel simply opens.
        if (QuickSweepPanel::isOpen()) QuickSweepPanel::sweepDone(iarg(a, 0));
        if (BattleSweepSystem::exists()) BattleSweepResultPanel::open(BattleSweepSystem::instance().lastSweep());
    });
    act("WorldCampaignSweepResultPanel.new", [](const Args&) {
        // Done before the check below, so the quick world sweep is refreshed even when there is no
        // result to show. The result is read from MainWorldSystem, not from BattleSweepSystem as
        // in the two handlers above.
        QuickWorldSweepPanel::refreshCurItem();
        if (MainWorldSystem::exists()) BattleSweepResultPanel::open(MainWorldSystem::instance().lastSweep());
    });
    act("BuyStageCountPanel.new", [](const Args& a) { BuyStageCountPanel::open(iarg(a, 0)); });
    act("BuyStageCountPanel.close", [](const Args&) { BuyStageCountPanel::close(); });
    act("WorldCampaignPanel.new", [](const Args& a) { WorldCampaignPanel::open(iarg(a, 0)); });
    act("WorldCampaignPanel.refreshPage", [](const Args&) { WorldCampaignPanel::refreshPage(); });
    act("WorldCampaignPanel.refreshBuff", [](const Args&) { WorldCampaignPanel::refreshBuff(); });
    act("WorldCampaignPanel.closePanelByBattleSystem", [](const Args&) { WorldCampaignPanel::closePanelByBattleSystem(); });
    act("WorldBattleUI.ResetOneKeyBtn", [](const Args&) { WorldBattleUI::ResetOneKeyBtn(); });
    bindCampaignAwardScreens(p);
    // Keeps a binding that is already there, so another module may supply its own oil screen by
    // binding the name before this function runs.
    if (!p.bound("OilSupplyPanel.new")) act("OilSupplyPanel.new", [](const Args&) { OilSupplyPanel::open(); });
}

}  // namespace kh
