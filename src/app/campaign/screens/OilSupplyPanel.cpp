/*
 * Shows the player's oil, purchases and supplies, and sends the supply request directly but a
 * purchase only through a confirmation panel. The counts come from PlayerOptData, so it has to be
 * updated before a reply code is handed in, or the redraw shows the old numbers.
 */
#include "app/campaign/screens/OilSupplyPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlayerOptData.h"
#include "app/tables/BuildingTables.h"
#include "app/base/SceneKit.h"

namespace kh {

std::shared_ptr<OilSupplyPanel> OilSupplyPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "btn_buy", [] { BuyOilPanel::open(); });
    screen::onTap(p->layout.get(), "btn_supply", [] {
        if (auto* s = SocketSender::find()) s->supplyByType(3);
    });
    p->refreshLabels();
    return p;
}

void OilSupplyPanel::refreshLabels() {
    const auto& player = PlayerOptData::instance();
    screen::label(layout.get(), "txt_oil", std::to_string(player.getOil()));
    screen::label(layout.get(), "txt_buy_count", std::to_string(player.getBuyoilcount()));
    screen::label(layout.get(), "txt_supply", std::to_string(player.getCentergoldcount()));
}

// The toast appears whether or not the panel is open; only the label redraw depends on it.
void OilSupplyPanel::Wind_Words(int res) {
    reply::toastCode("panel_oil_supply_buy_", res);
    ifOpen([](OilSupplyPanel& p) { p.refreshLabels(); });
}

void OilSupplyPanel::Supply_Wind_Words(int result) {
    reply::toastCode("panel_oil_supply_get_", result);
    ifOpen([](OilSupplyPanel& p) { p.refreshLabels(); });
}

// Looks up the row of the next purchase, then falls back to the last row visited. With rows 1 to 3
// costing 10, 20 and 30, bought 0 gives 10, and bought 5 finds no row 6 and gives 30. The fallback
// relies on the rows being visited in rising count.
std::optional<int> BuyOilPanel::price(int bought) {
    if (auto row = BuyOilDataLib::getDataBycount(bought + 1)) return row->costCash;
    std::optional<int> last;
    BuyOilDataLib::forEachRow([&last](const BuyOilDataLib::Ptr& row) { last = row->costCash; });
    return last;
}

// An open confirmation is returned untouched, so its price and count stay those of the moment it
// was built.
std::shared_ptr<BuyOilPanel> BuyOilPanel::open() {
    if (auto q = panel()) return q;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    const int bought = PlayerOptData::instance().getBuyoilcount();
    const auto gems = price(bought);
    screen::label(root, "txt_title", screen::text("panel_buy_oil_title"));
    screen::label(root, "btn_buy/txt_name", screen::text("panel_oil_supply_btn_buy"));
    screen::label(root, "btn_cancel/txt_name", screen::text("alert_cancel"));
    // Hangs a left-aligned text on a named node, starting at that node and centred on its height;
    // a layout without the node just lacks the line.
    auto line = [root](const char* anchor, const std::string& text) {
        auto* at = root->getNode(anchor);
        if (!at) return;
        auto l = scenekit::label(text, 22, engine::Color3B::white(), {500, 30}, engine::TextHAlign::Left);
        l->setName("line");
        l->setAnchorPoint({0, 0.5f});
        at->addChild(l);
    };
    line("txt_introduce", gems ? scenekit::text("panel_buy_oil_offer", {static_cast<long long>(*gems)})
                               : screen::text("panel_buy_oil_offer_unpriced"));
    line("txt_times", scenekit::text("panel_buy_oil_times", {static_cast<long long>(bought)}));
    // Closes before sending, so one confirmation cannot be tapped twice into two purchases.
    screen::onTap(root, "btn_buy/btn_red", [] {
        close();
        // The request functions join the set with the game connection.
        if (auto* s = SocketSender::find()) s->BuyOil();
    });
    screen::onTap(root, "btn_cancel/btn_blue", [] { close(); });
    return p;
}

}  // namespace kh
