#include "app/campaign/screens/OilSupplyPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlayerOptData.h"

namespace kh {

std::shared_ptr<OilSupplyPanel> OilSupplyPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "btn_buy", [] {
        // The request functions join the set with the game connection.
        if (auto* s = SocketSender::find()) s->BuyOil();
    });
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

void OilSupplyPanel::Wind_Words(int res) {
    reply::toastCode("panel_oil_supply_buy_", res);
    ifOpen([](OilSupplyPanel& p) { p.refreshLabels(); });
}

void OilSupplyPanel::Supply_Wind_Words(int result) {
    reply::toastCode("panel_oil_supply_get_", result);
    ifOpen([](OilSupplyPanel& p) { p.refreshLabels(); });
}

}  // namespace kh
