/*
 * Draws the two-page recharge gift screen and connects it to the rest of the game. Server data
 * sits in the RechargeGiftData module, which outlives the panel; each redraw derives the rows
 * afresh from that data and the gift table, then resets the list, whose callbacks read those rows.
 * A claim only sends a request, so a row changes state when newer data is redrawn. The page is
 * held twice: the module's copy decides where a newly built panel starts, the panel's own copy
 * follows the tabs.
 */
#include "app/events/screens/RechargeGiftScreens.h"

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/ShopTables.h"
#include "app/tables/TableEngine.h"
#include "platform/Places.h"
#include "app/ports/activities/RechargeGiftOffered.h"
#include "app/ports/activities/RechargePoints.h"
#include "app/ports/activities/RechargePointsGaveWay.h"
#include "app/ports/events/RechargeGiftScreenAsked.h"
#include "app/ports/services/Recharge.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Button.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace {

// The position of a product in the data's parallel lists.
int rechargeGiftSlot(const msg::DseRechargeGiftInfo& info, int cashId) {
    // The first match wins if a product id is repeated, and -1 tells the callers that the data
    // does not name the product.
    for (int i = 0; i < info.cashid_size(); ++i)
        if (info.cashid(i) == cashId) return i;
    return -1;
}

std::string rechargeGiftDropName(const msg::DropData& d) {
    std::string name;
    // A drop whose display item has no name is shown by its id, so the label is never blank.
    name = library::DataTables::instance().displayItem(d.type(), d.id(), d.count()).name;
    return name.empty() ? std::to_string(d.id()) : name;
}

// The gift rows lie right of their origin; the list places a row's origin
// at its centre, so a fresh row's nodes move left by half its width once.
void rechargeGiftPlaceRow(LayoutNode& row) {
    // The position of "bg" doubles as the mark that the shift was done: a "bg" at 257.5 moves to
    // 0, and the next draw of the same row returns here. The 515 is the row width passed to the
    // list in refresh(), so the two must change together.
    auto bg = row.findPath("bg");
    if (!bg || bg->getPositionX() <= 0) return;
    for (const auto& child : row.getChildren()) child->setPositionX(child->getPositionX() - 515.0f / 2);
}

std::string rechargeGiftTabName(int cashId) {
    // A product missing from the cash table gets a tab name with the amount 0.
    const auto row = CashDataLib::getDataById(cashId);
    return reply::text("panel_activity_recharge_gift_tab", {static_cast<long long>(row ? row->cash : 0)});
}


}  // namespace

int RechargeGiftData::recharges(int cashId) const {
    if (!info) return 0;
    const int i = rechargeGiftSlot(*info, cashId);
    // The parallel lists may differ in length, so the slot is checked against this one too: with
    // products 2 and 4 but a single count, product 4 reads 0.
    return i >= 0 && i < info->retimes_size() ? info->retimes(i) : 0;
}

int RechargeGiftData::claimed(int cashId) const {
    if (!info) return 0;
    const int i = rechargeGiftSlot(*info, cashId);
    return i >= 0 && i < info->get_size() ? info->get(i) : 0;
}

int RechargeGiftData::exchanged(int exchangeId) const {
    if (!info) return 0;
    // Stops at the shorter of the two lists, so an id without a count falls through to 0.
    for (int i = 0; i < info->exchangeid_size() && i < info->extimes_size(); ++i)
        if (info->exchangeid(i) == exchangeId) return info->extimes(i);
    return 0;
}

int ActivityRechargeGiftPanel::cashIdOfPage(int page) {
    const auto ids = RechargeGiftDataLib::getCashId();
    // Any page other than 2 means the first product, matching the clamp in showPage().
    return page == 2 ? ids.second : ids.first;
}

std::vector<RechargeGiftRow> ActivityRechargeGiftPanel::gifts(int cashId, const RechargeGiftData& data) {
    std::vector<RechargeGiftRow> out;
    const int recharged = data.recharges(cashId);
    const int taken = data.claimed(cashId);
    // The table gives no count, so the walk ends at the first missing number; a gap in a product's
    // gift numbers would hide all gifts after it.
    for (int n = 1;; ++n) {
        const auto row = RechargeGiftDataLib::getCashDataById(cashId, n);
        if (!row) break;
        RechargeGiftRow g{cashId, n, row->giftid};
        // Gifts are claimed in recharge order: `get` counts those taken.
        g.state = n <= taken ? RechargeGiftRow::State::Claimed
                  : n <= recharged ? RechargeGiftRow::State::Ready
                                   : RechargeGiftRow::State::Locked;
        out.push_back(g);
    }
    return out;
}

std::shared_ptr<ActivityRechargeGiftPanel> ActivityRechargeGiftPanel::refresh() {
    // An open panel keeps the page the player is on; the module's page is read only when a panel
    // is built below.
    if (auto open = panel()) {
        open->redraw();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    rechargekit::label(root, "txt_title", reply::text("panel_activity_recharge_gift"));
    // The callbacks hold the panel weakly: the panel owns the list and layout that keep them, so a
    // strong pointer would form a cycle and the panel would never be freed.
    std::weak_ptr<ActivityRechargeGiftPanel> weak = p;
    for (int page = 1; page <= 2; ++page) {
        const std::string tab = "tab_" + std::to_string(page);
        rechargekit::label(root, tab + "/txt_name", rechargeGiftTabName(cashIdOfPage(page)));
        rechargekit::tap(root, tab + "/btn", [weak, page] {
            if (auto s = weak.lock()) s->showPage(page);
        });
    }
    rechargekit::label(root, "points/txt_name", reply::text("panel_activity_recharge_gift_points_btn"));
    rechargekit::tap(root, "points/btn", [] {
        places::open(ports::RechargePoints{});
    });
    rechargekit::label(root, "chongzhi/txt_name", reply::text("panel_activity1111_btn_pay"));
    rechargekit::tap(root, "chongzhi/btn", [] {
        places::open(ports::Recharge{});
    });
    rechargekit::label(root, "comment_1", reply::text("panel_activity_recharge_gift_desc"));
    p->list_ = screen::rowList(
        root, "list", kRow, 515, 145,
        [weak] {
            auto s = weak.lock();
            return s ? static_cast<int>(s->rows_.size()) : 0;
        },
        [weak](LayoutNode& row, int index) {
            auto s = weak.lock();
            // The list's index counts from 1 and rows_ from 0, hence the range check and the
            // subtraction.
            if (!s || index < 1 || index > static_cast<int>(s->rows_.size())) return;
            const auto& g = s->rows_[static_cast<std::size_t>(index - 1)];
            rechargeGiftPlaceRow(row);
            rechargekit::label(&row, "title", reply::text("panel_activity_recharge_gift_times", {static_cast<long long>(g.times)}));
            const auto drops = rechargekit::giftDrops(g.giftId, kItems);
            // Each cell is set to shown or hidden on every draw, since a row node can be drawn
            // again for another gift. Two drops fill item1 and item2 and hide item3; drops past
            // kItems are not shown.
            for (int c = 1; c <= kItems; ++c) {
                const std::string cell = "item" + std::to_string(c);
                const bool has = c <= drops.droplist_size();
                rechargekit::show(&row, cell, has);
                if (!has) continue;
                const auto& d = drops.droplist(c - 1);
                rechargekit::label(&row, cell + "/name_label", rechargeGiftDropName(d));
                rechargekit::label(&row, cell + "/red_tips/txt_num", std::to_string(d.count()));
            }
            const bool claimed = g.state == RechargeGiftRow::State::Claimed;
            const bool ready = g.state == RechargeGiftRow::State::Ready;
            rechargekit::show(&row, "already", claimed);
            rechargekit::show(&row, "get_btn", !claimed);
            rechargekit::show(&row, "point_btn_label", !claimed);
            rechargekit::label(&row, "already/comment", reply::text("panel_activity_trainee_already"));
            rechargekit::label(&row, "point_btn_label",
                               reply::text(ready ? "panel_activity_recharge_gift_get" : "panel_activity_recharge_gift_lock"));
            // A locked gift keeps its button visible but disabled; only a claimed one hides it.
            if (auto b = std::dynamic_pointer_cast<engine::Button>(row.findPath("get_btn"))) b->setEnabled(ready);
            // Captures the row's index, not the gift, so claim() looks up whatever rows_ holds at
            // the time of the press.
            rechargekit::tap(&row, "get_btn", [weak, index] {
                if (auto self = weak.lock()) self->claim(index);
            });
        });
    // The page must be set before the first redraw, which picks the product from it.
    p->page_ = RechargeGiftData::instance().page;
    p->redraw();
    return p;
}

void ActivityRechargeGiftPanel::setPage(int page) {
    // Stored even with no panel open, so that the next one built starts on this page.
    RechargeGiftData::instance().page = page;
    if (auto p = panel()) p->showPage(page);
}

void ActivityRechargeGiftPanel::showPage(int page) {
    page_ = page == 2 ? 2 : 1;
    redraw();
}

void ActivityRechargeGiftPanel::redraw() {
    const auto& data = RechargeGiftData::instance();
    rows_ = gifts(cashIdOfPage(page_), data);
    rechargekit::label(layout.get(), "comment_2",
                       reply::text("panel_activity_recharge_gift_points", {static_cast<long long>(data.points())}));
    // The shown page's own tab is disabled, leaving only the other one to press.
    for (int page = 1; page <= 2; ++page)
        if (auto b = std::dynamic_pointer_cast<engine::Button>(layout->findPath("tab_" + std::to_string(page) + "/btn")))
            b->setEnabled(page != page_);
    // Comes after rows_ is replaced, because the list asks for its row count and contents through
    // callbacks that read rows_.
    if (list_) list_->reset();
}

void ActivityRechargeGiftPanel::claim(int index) {
    if (index < 1 || index > static_cast<int>(rows_.size())) return;
    const auto& g = rows_[static_cast<std::size_t>(index - 1)];
    // Checked again here because claim() is public and can be called without going through the
    // button's enabled state.
    if (g.state != RechargeGiftRow::State::Ready) return;
    if (auto* s = rechargekit::sender()) s->DceRechargeGiftGain(g.cashId, g.times);
}

engine::Node* ActivityRechargeGiftPanel::claimButton(int index) const { return screen::rowNode(list_, index, "get_btn"); }

void addRechargeGiftScreen(ModuleSet& set) {
    set.add<RechargeGiftData>();
    // The points screen gave way to the data it asked for: the gift screen draws it.
    listen<ports::RechargePointsGaveWay>(
        [](const ports::RechargePointsGaveWay&) { ActivityRechargeGiftPanel::refresh(); });
    // The gift offered after a recharge shows the page of its tier (the second's, the fourth's).
    listen<ports::RechargeGiftOffered>([](const ports::RechargeGiftOffered& e) {
        // Other products leave the page unchanged. With no panel open, setPage() only records the
        // page and opens nothing.
        if (e.cashId == 2) ActivityRechargeGiftPanel::setPage(1);
        if (e.cashId == 4) ActivityRechargeGiftPanel::setPage(2);
    });
    // The bar entry closes the points screen with the data it asks for, and
    // the reply shows the gift screen.
    eventcatalogue::add(ActivityRechargeGiftPanel::kId, {[] {
                                                             dispatchGameEvent(ports::RechargeGiftScreenAsked{});
                                                             if (auto* sender = rechargekit::sender()) sender->DceRechargeGiftInfo();
                                                         },
                                                         {}});
}

}  // namespace kh
