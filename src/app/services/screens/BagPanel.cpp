/*
 * Turns the bag model into display rows and sends the player's taps on them to WarehouseSystem.
 * open() wires the list and the refresh listener for a fresh screen only, then fill() rebuilds the
 * rows on every call. The list's callbacks and the buttons reach the rows by index, so rows and
 * list must change together, as they do in fill(). Using or selling does not alter the rows here;
 * new counts show when fill() next reads the model.
 */
#include "app/services/screens/BagPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/services/WarehouseSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/VipTables.h"

namespace kh {

namespace {

constexpr float kBagRowWidth = 1051, kBagRowHeight = 152;
constexpr int kBagDropItem = 1;   // the drop type of a bag item
constexpr long long kBatch = 10;  // a batch use opens ten

// The batch use is offered from the first VIP level the VIP table opens it at.
bool batchUseOpen() {
    // With no such level in the VIP table, the batch use is offered to nobody.
    const auto from = ViplDataLib::getItemUseTen();
    return from && PlayerOptData::instance().getViplevel() >= *from;
}

// An item missing from the item table still gets its count, name and icon, but no description and
// no second button.
BagPanel::Row bagRowOf(const WarehouseOptData::Entry& e) {
    BagPanel::Row r;
    r.id = e.serverData.id();
    r.count = e.serverData.count();
    const auto shown = bagui::shown(kBagDropItem, r.id);
    r.name = shown.name;
    r.icon = shown.icon;
    if (auto item = ItemDataLib::getItemById(r.id)) {
        r.desc = item->desc;
        // A row has one second button and selling takes it first: an item with a sale value never
        // offers the batch use. Without a sale value and with useten 1, a stack of 12 gets UseTen
        // at a sufficient VIP level, while a stack of 9 gets none.
        if (item->saleValue > 0) r.second = BagPanel::Second::Sell;
        else if (item->useten == 1 && r.count >= kBatch && batchUseOpen()) r.second = BagPanel::Second::UseTen;
    }
    return r;
}

std::string bagItemName(std::optional<int> id) {
    return id ? bagui::shown(kBagDropItem, *id).name : std::string();
}

}  // namespace

std::shared_ptr<BagPanel> BagPanel::open() {
    // Must be read before build(), which puts the screen up; read later, it could not tell a first
    // opening from a refresh.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        bagui::label(root, "txt_title", bagui::text("btn_warehouse"));
        // The callbacks live in objects the panel owns, so they hold it weakly and do nothing once
        // it is gone.
        std::weak_ptr<BagPanel> weak = p;
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->rows.size()) : 0;
        };
        p->list_ = screen::rowList(root, "huadong", kRow, kBagRowWidth, kBagRowHeight, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
            // The list counts from 1 and rows from 0: row 1 shows rows[0].
            const auto at = static_cast<std::size_t>(i - 1);
            const auto& r = self->rows[at];
            bagui::label(&row, "txt_name", r.name);
            bagui::label(&row, "txt_number", bagui::text("panel_bag_count"));
            bagui::label(&row, "number", std::to_string(r.count));
            bagui::label(&row, "txt_til", r.desc);
            bagui::icon(&row, "img", r.icon);
            bagui::label(&row, "btn_red/txt_name", bagui::text("panel_bag_use"));
            // Set on every binding, because a reused row may have had the button in the other
            // state. The label below is written even when the button is hidden.
            bagui::show(&row, "btn_blue", r.second != Second::None);
            bagui::label(&row, "btn_blue/txt_name",
                         bagui::text(r.second == Second::Sell ? "panel_bag_sell" : "panel_bag_use_ten"));
            // Rows are reused: the buttons act on the record the row shows now.
            bagui::onTap(&row, "btn_red/btn_red", [weak, at] {
                if (auto s = weak.lock()) s->use(at);
            });
            bagui::onTap(&row, "btn_blue/btn_blue", [weak, at] {
                if (auto s = weak.lock()) s->second(at);
            });
        });
        // Kept inside the fresh branch so that opening an already open screen does not add a
        // second listener.
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    }
    p->fill();
    return p;
}

// Stacks with a count of zero are left out, so a row's index is not its place in the model. Counts
// of 5, 0 and 3 give two rows, and rows[1] is the third stack.
void BagPanel::fill() {
    rows.clear();
    for (const auto& e : WarehouseOptData::instance().getBagitemList())
        if (e.serverData.count() > 0) rows.push_back(bagRowOf(e));
    auto* root = layout.get();
    bagui::label(root, "txt_count", bagui::text("panel_bag_stacks", {bagui::ll(static_cast<long long>(rows.size()))}));
    bagui::label(root, "txt_none", rows.empty() ? bagui::text("panel_bag_empty") : "");
    if (list_) list_->reset();
}

void BagPanel::use(std::size_t index) {
    // A button holds the index from its last binding, and rows may have become shorter since then.
    if (index >= rows.size()) return;
    WarehouseSystem::instance().bagitemUseById(rows[index].id);
}

void BagPanel::second(std::size_t index) {
    if (index >= rows.size()) return;
    auto& w = WarehouseSystem::instance();
    const auto& r = rows[index];
    // A sale first opens the screen that asks how many; the batch use goes straight to
    // WarehouseSystem. A row with Second::None does nothing.
    if (r.second == Second::Sell) w.openBagSellPanel(r.id);
    else if (r.second == Second::UseTen) w.bagitemUseById(r.id, std::nullopt, 1);
}

// Any kind other than kSale is told as a use. Codes with a text of their own build its key from
// the number, so a sale's code 2 adds 2 to the sell prefix. Other codes share a failure text that
// shows the number: a use with code 7 shows 7.
void BagPanel::Wind_Words(int res, std::optional<int> itemId, int kind) {
    const std::string name = bagItemName(itemId);
    if (kind == kSale) {
        if (res == 0) return reply::toast("panel_bag_sell_0", {name});
        if (res == 1 || res == 2) return reply::toast(reply::codeKey("panel_bag_sell_", res));
        return reply::toast("panel_bag_sell_fail", {bagui::ll(res)});
    }
    if (res == 0) return reply::toast("panel_bag_use_0");
    if (res >= 1 && res <= 3) return reply::toast(reply::codeKey("panel_bag_use_", res), {name});
    reply::toast("panel_bag_use_fail", {bagui::ll(res)});
}

void BagPanel::Wind_Words_Good(const std::string& text) {
    Alerts::instance().Wind_Words(text);
}

void BagPanel::Wind_Words_AlloyNumLimit() { reply::toast("panel_bag_alloy_limit"); }

void BagPanel::Wind_Words_AlloyAutoResolve() { reply::toast("panel_bag_alloy_auto_resolve"); }

}  // namespace kh
