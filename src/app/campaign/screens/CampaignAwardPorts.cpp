// The ports by which the campaign controllers and replies reach the award
// screens, the world campaign's purchase screens, the quick sweeps and the
// oil-item alert.

#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Campaign.h"
#include "app/ports/Events.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/QuickSweepScreens.h"

namespace kh {

void bindCampaignAwardScreens(ports::Campaign& c) {
    c.NormalStageRewardPanel.new_.bind([](int area) { NormalStageRewardPanel::open(area); });
    c.SpecialStageRewardPanel.new_.bind([](int area) { SpecialStageRewardPanel::open(area); });
    c.NormalStageRewardPanel.refreshPanel.bind([](int stage) { NormalStageRewardPanel::refreshPanel(stage); });
    c.SpecialStageRewardPanel.refreshPanel.bind([](int stage) { SpecialStageRewardPanel::refreshPanel(stage); });

    c.QuickSweepPanel.panelIsOpen.bind([] { return QuickSweepPanel::panelIsOpen(); });
    c.QuickSweepPanel.isNoralSweep.bind([] { return QuickSweepPanel::isNoralSweep(); });
    c.QuickSweepPanel.getCurNormalData.bind([](int, int) { return QuickSweepPanel::getCurNormalData(); });
    c.QuickSweepPanel.applyPurchase.bind([] { QuickSweepPanel::applyPurchase(); });
    c.QuickSweepPanel.refreshCurItem.bind([] { QuickSweepPanel::refreshCurItem(); });
    c.QuickWorldSweepPanel.refreshCurItem.bind([] { QuickWorldSweepPanel::refreshCurItem(); });

    c.WorldCampaignBuyBuffPanel.refreshPage.bind([] { WorldCampaignBuyBuffPanel::refreshPage(); });
    c.WorldCampaignBuyTimesPanel.new_.bind([](int stage, bool reEnter) { WorldCampaignBuyTimesPanel::open(stage, reEnter); });
    c.WorldCampaignBuyTimesPanel.closePanelByPkg.bind([] { WorldCampaignBuyTimesPanel::closePanelByPkg(); });
    c.WorldCampaignBuyTimesPanel.refreshByPkg.bind([] { WorldCampaignBuyTimesPanel::refreshByPkg(); });
    // The controller names the star gift by its gift id.
    c.WorldCampaignAwardShowPanel.new_.bind([](int gift) { WorldCampaignAwardShowPanel::open(pve::giftItems(gift)); });

    c.AlertLueduolingBuy.new_.bind([](int kind) { AlertLueduolingBuy::open(kind); });
    // The count dialog of the events' exchanges by number.
    if (ports::Events::exists())
        ports::events().AddCountNormalPanel.open.bind([](const ports::Events::CountAsk& ask) {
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
        });

    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance();
        r.QuickSweepPanel.refreshOil.bind([] { QuickSweepPanel::refreshOil(); });
        r.QuickWorldSweepPanel.refreshOil.bind([] { QuickWorldSweepPanel::refreshOil(); });
    }
}

}  // namespace kh
