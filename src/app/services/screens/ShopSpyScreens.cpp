/*
 * Holds three screens around the scouting draws: the tally of a batch of drawn blueprints, a
 * ship's basic values, and the dialog that buys draw items. The tally is computed once from the
 * server's message and kept in the panel, where the list callbacks read it. The buying dialog only
 * gathers the card kind, the mode and the choice of one or ten; ShopSystem supplies the prices and
 * carries out the purchase. Its result comes back through Spy_Wind_Words, which also redraws the
 * shop.
 */
#include "app/services/screens/ShopSpyScreens.h"

#include <algorithm>

#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/GlobalSystem.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/ShopPanel.h"
#include "app/base/SceneKit.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

namespace kh {

namespace {
constexpr float kSpyRowWidth = 560, kSpyRowHeight = 60;
}  // namespace

// Merges repeated blueprints into one row with a count, in the order each was first drawn. A list
// of 12, 7, 12 gives 12 with count 2, then 7 with count 1.
std::vector<ShopSpyHundredResultPanel::Row> ShopSpyHundredResultPanel::rows(const msg::DseSpy& pkg) {
    std::vector<Row> out;
    for (int paper : pkg.paperlist()) {
        auto it = std::find_if(out.begin(), out.end(), [paper](const Row& r) { return r.paper == paper; });
        if (it != out.end()) {
            ++it->count;
            continue;
        }
        auto row = PaperDataLib::getDataByPaperId(paper);
        // A blueprint missing from the table is still listed, with its id in place of a name, so
        // no draw disappears from the tally.
        out.push_back({paper, 1, row ? row->name : std::to_string(paper)});
    }
    return out;
}

std::shared_ptr<ShopSpyHundredResultPanel> ShopSpyHundredResultPanel::new_(const msg::DseSpy& pkg) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Must be set before the list is reset at the end, because the callbacks take their row count
    // and contents from it.
    p->shown = rows(pkg);
    auto* root = p->layout.get();
    bagui::label(root, "txt_title", bagui::text("panel_shop_spy_hundred_title"));
    // This is the number of draws, not of rows: 12, 7, 12 shows 3 above a list of two.
    bagui::label(root, "txt_count", bagui::text("panel_shop_spy_hundred_count", {bagui::ll(pkg.paperlist_size())}));
    bagui::label(root, "btn_ok/txt_name", bagui::text("alert_ok"));
    bagui::onTap(root, "btn_ok/btn_red", [] { close(); });
    std::weak_ptr<ShopSpyHundredResultPanel> weak = p;
    auto count = [weak] {
        auto self = weak.lock();
        return self ? static_cast<int>(self->shown.size()) : 0;
    };
    auto list = screen::rowList(root, "list", "shop_spy_hundred_item", kSpyRowWidth, kSpyRowHeight, count,
                                [weak](LayoutNode& row, int i) {
                                    auto self = weak.lock();
                                    // Rows are numbered from 1 by the list, hence the bounds and
                                    // the step down by one for the vector.
                                    if (!self || i < 1 || i > static_cast<int>(self->shown.size())) return;
                                    const auto& r = self->shown[static_cast<std::size_t>(i - 1)];
                                    bagui::label(&row, "txt_name", r.name);
                                    bagui::label(&row, "txt_count", "x" + std::to_string(r.count));
                                });
    if (list) list->reset();
    return p;
}

std::shared_ptr<ShopSpyShipDitlPanel> ShopSpyShipDitlPanel::open(int shipId) {
    // The ship is looked up before anything is built, so an unknown id returns null without
    // putting an empty panel on screen.
    auto ship = ShipDataLib::getShipDataById(shipId);
    if (!ship) return nullptr;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->shipId = shipId;
    auto* root = p->layout.get();
    bagui::label(root, "txt_name", ship->name);
    bagui::label(root, "txt_hp", bagui::text("panel_ship_ditl_hp", {bagui::ll(ship->hp)}));
    bagui::label(root, "txt_fire", bagui::text("panel_ship_ditl_fire", {bagui::ll(ship->fire)}));
    bagui::label(root, "txt_explosion", bagui::text("panel_ship_ditl_explosion", {bagui::ll(ship->explosion)}));
    bagui::label(root, "txt_spd", bagui::text("panel_ship_ditl_spd", {bagui::ll(ship->spd)}));
    // The picture is chosen by number: ship type 2 loads ship_type_2.png, so a new type in the
    // table needs a picture named the same way.
    bagui::icon(root, "ship_type", "ui_common/ship_type_" + std::to_string(ship->shipType) + ".png");
    return p;
}

std::shared_ptr<ShopBuySpyForType3Panel> ShopBuySpyForType3Panel::new_(int kind, int mode) {
    // Only the two scouting cards have draw items to buy here; another kind opens nothing. The
    // mode is not checked, just kept and passed on with the purchase.
    if (kind != 2 && kind != 3) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kind = kind;
    p->mode = mode;
    auto* root = p->layout.get();
    bagui::label(root, "txt_title", bagui::text("ShopBuySpyForType3Panel_title"));
    bagui::label(root, "txt_1", bagui::text("ShopBuySpyForType3Panel_note"));
    // Runs once for the single draw and once for ten. The same flag picks the texts, the price and
    // the purchase, so the price shown belongs to what the tap buys.
    for (const bool ten : {false, true}) {
        const std::string card = ten ? "spy_ten" : "spy_one";
        const std::string tip = ten ? "panel_ten" : "panel_one";
        bagui::label(root, card + "/comment_spy", bagui::text(ten ? "ShopBuySpyForType3Panel_ten" : "ShopBuySpyForType3Panel_one"));
        bagui::label(root, tip + "/txt_price",
                     bagui::text("ShopBuySpyForType3Panel_price", {bagui::ll(ShopSystem::drawItemsPrice(kind, ten))}));
        std::weak_ptr<ShopBuySpyForType3Panel> weak = p;
        // The card is a picture: a touch area of its size lies over it, and
        // a tap anywhere on the card buys its draws.
        auto cardNode = root->findPath(card);
        auto picture = root->findPath(card + "/background");
        // A card whose nodes are not in the layout keeps its labels but gets no touch area, and
        // the other card is still set up.
        if (!cardNode || !picture) continue;
        auto touch = engine::Button::create("", "");
        if (!touch) continue;
        touch->setName("touch");
        touch->setContentSize(picture->getContentSize());
        // The background lies directly under the card node, and so does the touch area, so its
        // position can be copied without converting coordinates.
        touch->setPosition(picture->getPosition());
        cardNode->addChild(touch);
        scenekit::onClick(touch.get(), [weak, ten] {
            auto s = weak.lock();
            if (!s) return;
            // Both values are copied out before close(), so the purchase needs nothing from the
            // dialog afterwards.
            const int k = s->kind, m = s->mode;
            close();
            ShopSystem::instance().buyDrawItems(k, m, ten);
        });
    }
    return p;
}

// Toast and redraw follow every result code, refusals included. Only the code is used; the other
// two arguments are ignored.
void ShopBuySpyForType3Panel::Spy_Wind_Words(int res, int, int) {
    screen::toastCode("panel_shop_spy_buy_res_", res);
    // The draw tab shows the draw items left and the draw buttons.
    ShopPanel::refresh();
}

}  // namespace kh
