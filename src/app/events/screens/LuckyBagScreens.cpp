/*
 * Shows the enabled lucky bag rows of the shop table as a list and sells them one at a time.
 * redraw() takes a snapshot from offers(), which joins the rows with the counts already bought,
 * and both the list's rows and buy() find an offer by its position in that snapshot. buy() notes
 * the offer's name before sending the request, and Wind_Words() uses it up when the result comes.
 */
#include "app/events/screens/LuckyBagScreens.h"

#include <algorithm>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/kit/DropNames.h"
#include "app/models/ShopOptData.h"
#include "engine/Button.h"

namespace kh {

namespace {

// The offer whose purchase is on its way, for the result's text.
std::optional<std::string>& luckyBagBuying() {
    static std::optional<std::string> name;
    return name;
}

}  // namespace

std::vector<ActivityFDPanel::Offer> ActivityFDPanel::offers() {
    std::vector<Offer> out;
    const auto* bought = ShopOptData::find();
    for (const auto& row : ShopDataLib::getShopDataBFuDaiType()) {
        if (row->enable == 0) continue;
        const auto* day = bought ? bought->DayItemById(row->id) : nullptr;
        // An item without a purchase record, or with no purchase data at all, counts as bought 0
        // times.
        out.push_back({row, day ? day->count() : 0});
    }
    // The id settles equal orders, so positions do not depend on the table's sequence: order 2 id
    // 7, order 1 id 9 and order 2 id 3 become 9, 3, 7.
    std::sort(out.begin(), out.end(), [](const Offer& a, const Offer& b) {
        return a.row->order != b.row->order ? a.row->order < b.row->order : a.row->id < b.row->id;
    });
    return out;
}

std::string ActivityFDPanel::offerName(const ShopDataLib& row) {
    // A row without a name of its own is named by its goods.
    return !row.name.empty() ? row.name : dropShownName(row.itemType, row.itemId);
}

std::shared_ptr<ActivityFDPanel> ActivityFDPanel::open() {
    // An open panel keeps its labels and list and only takes fresh offers.
    if (auto p = panel()) {
        p->redraw();
        return p;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    rechargekit::label(root, "txt_title", reply::text("panel_fudai_ac_title"));
    rechargekit::label(root, "comment_1", reply::text("panel_fudai_ac_desc"));
    std::weak_ptr<ActivityFDPanel> weak = p;
    p->list_ = screen::rowList(
        root, "list", kRow, 604, 156,
        [weak] {
            auto s = weak.lock();
            return s ? static_cast<int>(s->offers_.size()) : 0;
        },
        [weak](LayoutNode& row, int index) {
            auto s = weak.lock();
            if (!s || index < 1 || index > static_cast<int>(s->offers_.size())) return;
            const auto& o = s->offers_[static_cast<std::size_t>(index - 1)];
            rechargekit::label(&row, "comment_1", ActivityFDPanel::offerName(*o.row) + " x" + std::to_string(std::max(1, o.row->itemCount)));
            // A limit of 5 with 2 bought leaves 3, and the result never goes below 0. A limit of 0
            // or less means none, and the empty text clears the label.
            rechargekit::label(&row, "comment_2",
                               o.row->countLimit > 0
                                   ? reply::text("panel_fudai_ac_left", {static_cast<long long>(std::max(0, o.row->countLimit - o.bought))})
                                   : std::string());
            rechargekit::label(&row, "txt_yuanjia", reply::text("panel_fudai_ac_list_price"));
            rechargekit::label(&row, "yuanjia", std::to_string(o.listPrice()));
            const bool sold = o.soldOut();
            rechargekit::label(&row, "btn/txt_name", sold ? reply::text("panel_activity_czddh_txt_12") : std::to_string(o.row->saleValue));
            rechargekit::show(&row, "btn/gem", !sold);
            if (auto b = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn/btn_red"))) b->setEnabled(!sold);
            // The tap keeps the position and not the offer, so buy() looks it up in the snapshot
            // held at that moment.
            rechargekit::tap(&row, "btn/btn_red", [weak, index] {
                if (auto self = weak.lock()) self->buy(index);
            });
        });
    // offers_ is still empty until this call, which fills it and resets the new list.
    p->redraw();
    return p;
}

void ActivityFDPanel::RefreshPanel() {
    if (auto p = panel()) p->redraw();
}

void ActivityFDPanel::redraw() {
    // The snapshot has to be replaced before the reset, because the list's callbacks read it.
    offers_ = offers();
    if (list_) list_->reset();
}

void ActivityFDPanel::buy(int index) {
    if (index < 1 || index > static_cast<int>(offers_.size())) return;
    const auto& o = offers_[static_cast<std::size_t>(index - 1)];
    // Checked again here, as buy() can be called without the row's disabled button.
    if (o.soldOut()) return;
    luckyBagBuying() = offerName(*o.row);
    if (auto* s = rechargekit::sender()) s->ShopItemBuyById(o.row->id, 1);
}

void ActivityFDPanel::Wind_Words(int res) {
    auto name = luckyBagBuying();
    // Cleared on failure as well, so a later result cannot show this name.
    luckyBagBuying().reset();
    if (res == 0) return reply::toast("panel_fudai_ac_bought", {name.value_or("")});
    // Codes 1 to 5 have texts of their own; another code, such as 7, goes as a number into the
    // general failure text.
    if (res >= 1 && res <= 5) return reply::toastCode("panel_shop_txt_windword_", res);
    reply::toast("panel_shop_buy_fail", {static_cast<long long>(res)});
}

void addLuckyBagScreen(ModuleSet&) {
    eventcatalogue::add(ActivityFDPanel::kId, {[] { ActivityFDPanel::open(); }, {}});
}

}  // namespace kh
