// The names by which the campaign controllers and replies reach the award
// screens, the world campaign's purchase screens, the quick sweeps and the
// oil-item alert.

#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/campaign/AlertLueduolingBuy.h"
#include "app/ui/panel/campaign/CampaignAwardScreens.h"
#include "app/ui/panel/campaign/QuickSweepScreens.h"

namespace kh {

namespace {

using Args = ScenePorts::Args;

using scenekit::iarg;

}  // namespace

// The two local helpers capture p by reference, which is fine because they run only during this
// call. The handlers they store own their function by move and keep no reference to p or to the
// helpers, so they stay valid after this function returns.
void bindCampaignAwardScreens(ScenePorts& p) {
    // Wraps a handler without a result for the port table, whose functions must return a number:
    // such a port answers 0 whatever its handler did.
    auto act = [&p](const std::string& name, std::function<void(const Args&)> fn) {
        p.bind(name, [fn = std::move(fn)](const Args& a) -> long long {
            fn(a);
            return 0;
        });
    };
    // Turns a yes/no question into the port table's number, 1 for true and 0 for false; arguments
    // passed to it are ignored.
    auto ask = [&p](const std::string& name, std::function<bool()> fn) {
        p.bind(name, [fn = std::move(fn)](const Args&) -> long long { return fn() ? 1 : 0; });
    };
    act("NormalStageRewardPanel.new", [](const Args& a) { NormalStageRewardPanel::open(iarg(a, 0)); });
    act("SpecialStageRewardPanel.new", [](const Args& a) { SpecialStageRewardPanel::open(iarg(a, 0)); });
    act("NormalStageRewardPanel.refreshPanel", [](const Args& a) { NormalStageRewardPanel::refreshPanel(iarg(a, 0)); });
    act("SpecialStageRewardPanel.refreshPanel", [](const Args& a) { SpecialStageRewardPanel::refreshPanel(iarg(a, 0)); });

    // The number becomes a flag, so 2 opens the panel with true just as 1 does.
    act("QuickSweepPanel.new", [](const Args& a) { QuickSweepPanel::open(iarg(a, 0, 1) != 0); });
    ask("QuickSweepPanel.panelIsOpen", [] { return QuickSweepPanel::panelIsOpen(); });
    ask("QuickSweepPanel.isNoralSweep", [] { return QuickSweepPanel::isNoralSweep(); });
    // Bound directly because the value itself must reach the caller: act would answer 0 and ask
    // would squeeze it to 0 or 1.
    p.bind("QuickSweepPanel.getCurNormalData", [](const Args&) -> long long { return QuickSweepPanel::getCurNormalData(); });
    act("QuickSweepPanel.applyPurchase", [](const Args&) { QuickSweepPanel::applyPurchase(); });
    act("QuickSweepPanel.refreshCurItem", [](const Args&) { QuickSweepPanel::refreshCurItem(); });
    act("QuickWorldSweepPanel.new", [](const Args&) { QuickWorldSweepPanel::open(); });
    act("QuickWorldSweepPanel.refreshCurItem", [](const Args&) { QuickWorldSweepPanel::refreshCurItem(); });

    act("WorldCampaignBuyBuffPanel.new", [](const Args& a) { WorldCampaignBuyBuffPanel::open(iarg(a, 0)); });
    act("WorldCampaignBuyBuffPanel.refreshPage", [](const Args&) { WorldCampaignBuyBuffPanel::refreshPage(); });
    act("WorldCampaignBuyTimesPanel.new", [](const Args& a) { WorldCampaignBuyTimesPanel::open(iarg(a, 0), iarg(a, 1) != 0); });
    act("WorldCampaignBuyTimesPanel.closePanelByPkg", [](const Args&) { WorldCampaignBuyTimesPanel::closePanelByPkg(); });
    act("WorldCampaignBuyTimesPanel.refreshByPkg", [](const Args&) { WorldCampaignBuyTimesPanel::refreshByPkg(); });
    // The controller names the star gift by its gift id.
    act("WorldCampaignAwardShowPanel.new", [](const Args& a) { WorldCampaignAwardShowPanel::open(pve::giftItems(iarg(a, 0))); });

    act("AlertLueduolingBuy.new", [](const Args& a) { AlertLueduolingBuy::open(iarg(a, 0)); });

    // Both oil refreshes hang on the reply ports. Without those the names bound above still work,
    // and only these two hooks stay unbound.
    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance();
        r.QuickSweepPanel.refreshOil.bind([] { QuickSweepPanel::refreshOil(); });
        r.QuickWorldSweepPanel.refreshOil.bind([] { QuickWorldSweepPanel::refreshOil(); });
    }
}

}  // namespace kh
