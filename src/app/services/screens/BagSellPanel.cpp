/*
 * Asks how many of one bag item to sell and passes the answer to WarehouseSystem. open() takes the
 * item, the amount held and the unit price into the panel, and the buttons work on those fields.
 * step() changes the count within its limits and redraws; sell() sends it and closes the screen.
 */
#include "app/services/screens/BagSellPanel.h"

#include <algorithm>

#include "app/tables/ItemDataLib.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagShopKit.h"

namespace kh {

namespace {
constexpr int kSellForGold = 1;  // saleType: 1 gold, else gems
}

std::shared_ptr<BagSellPanel> BagSellPanel::open(int itemId) {
    auto item = ItemDataLib::getItemById(itemId);
    const long long held = WarehouseSystem::getItemCount(itemId);
    // Checked before anything is built: an unknown item, one without a sale value or one not held
    // opens no screen and leaves an open one as it was.
    if (!item || item->saleValue <= 0 || held <= 0) return nullptr;
    const bool fresh = !isOpen();
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // Set on every open, also when the screen is already up. The handlers wired earlier read these
    // fields, so they then act on the new item, starting again from one.
    p->itemId = itemId;
    p->held = held;
    p->count = 1;
    p->price = item->saleValue;
    auto* root = p->layout.get();
    bagui::label(root, "txt_title", bagui::text("panel_bag_sell_title"));
    bagui::label(root, "comment_1", item->name);
    bagui::label(root, "btn_cancel/txt_name", bagui::text("panel_bag_sell_cancel"));
    bagui::label(root, "btn_buy/txt_name", bagui::text("panel_bag_sell"));
    bagui::label(root, "middle/btn_add_1/txt_name", "+1");
    bagui::label(root, "middle/btn_sub_1/txt_name", "-1");
    bagui::label(root, "middle/btn_add_10/txt_name", "+10");
    bagui::label(root, "middle/btn_sub_10/txt_name", "-10");
    const bool gold = item->saleType == kSellForGold;
    // Both signs are set, since a reused screen may still show the one for the previous item.
    bagui::show(root, "coin", gold);
    bagui::show(root, "gem", !gold);
    if (fresh) {
        std::weak_ptr<BagSellPanel> weak = p;
        // Makes a tap handler for a fixed step, so the four buttons share one piece of code.
        auto stepBy = [weak](long long by) {
            return [weak, by] {
                if (auto s = weak.lock()) s->step(by);
            };
        };
        bagui::onTap(root, "middle/btn_add_1/btn_buy_red", stepBy(1));
        bagui::onTap(root, "middle/btn_add_10/btn_buy_red", stepBy(10));
        bagui::onTap(root, "middle/btn_sub_1/btn_buy_blue", stepBy(-1));
        bagui::onTap(root, "middle/btn_sub_10/btn_buy_blue", stepBy(-10));
        bagui::onTap(root, "btn_cancel/btn_blue", [] { close(); });
        bagui::onTap(root, "btn_buy/btn_red", [weak] {
            if (auto s = weak.lock()) s->sell();
        });
    }
    p->redraw();
    return p;
}

void BagSellPanel::step(long long by) {
    // With 7 held, +10 from 1 gives 7, and -10 from there gives 1. The inner max keeps the upper
    // limit from falling below 1, which std::clamp requires.
    count = std::clamp(count + by, 1LL, std::max(1LL, held));
    redraw();
}

// Closes at once, without waiting for the result of the sale.
void BagSellPanel::sell() {
    WarehouseSystem::instance().bagitemSellById(itemId, static_cast<int>(count));
    close();
}

// Three items at a price of 250 show 750, both in the proceeds sentence and beside the coin or
// gem.
void BagSellPanel::redraw() {
    auto* root = layout.get();
    bagui::label(root, "middle/txt_quantity", std::to_string(count) + " / " + std::to_string(held));
    bagui::label(root, "comment_2", bagui::text("panel_bag_sell_proceeds", {bagui::ll(count * price)}));
    // The total beside the coin or gem of the sale.
    bagui::label(root, "comment_4", std::to_string(count * price));
}

}  // namespace kh
