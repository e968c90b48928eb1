/*
 * Draws three reward windows and turns taps in two of them into claims. The general welfare window
 * keeps the last package in state, and its rows work out from it and the gift tables what their
 * button does. The login calendar keeps no day data: its rows ask LoginBigGiftSystem on each draw.
 * A row shows new data only when its list draws again, which open, refresh and update bring about
 * by resetting it. The reward display has no list and fills its fixed cells directly from items.
 */
#include "app/activities/screens/WelfareScreens.h"

#include <algorithm>

#include "app/activities/LoginBigGiftSystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/RewardCells.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

// A gift's first item in a cell.
void welfareGiftCell(const LayoutNode* row, const std::string& cell, int giftId) {
    const auto items = GiftDataLib::getItemListByGiftId(giftId);
    rewardcells::cell(row, cell, items.empty() ? nullptr : &items.front());
}

}  // namespace

// ---- the general welfare event ----

std::shared_ptr<GeneralWelfarePanel> GeneralWelfarePanel::open(const msg::DseGeneralWelfareOp& pkg) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        // A shared pointer in the row function would make a cycle, since the panel owns list_ and
        // the list holds that function.
        std::weak_ptr<GeneralWelfarePanel> weak = p;
        p->list_ = screen::rowList(
            p->layout.get(), "list", kRow, 640, 157,
            [] { return static_cast<int>(GeneralWelfareDataLib::getItemListByType(1).size()); },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                const auto free = GeneralWelfareDataLib::getItemListByType(1);
                const auto paid = GeneralWelfareDataLib::getItemListByType(2);
                if (!self || i < 1 || i > static_cast<int>(free.size())) return;
                const auto& f = free[static_cast<std::size_t>(i - 1)];
                // Free and recharge rows are paired by position, not by id. A tier past the end of
                // the recharge rows gets gift id 0.
                const int paidGift = i <= static_cast<int>(paid.size()) ? paid[static_cast<std::size_t>(i - 1)].giftid : 0;
                welfareGiftCell(&row, "item_1", f.giftid);
                welfareGiftCell(&row, "item_2", paidGift);
                screenpath::show(&row, "item_3", false);
                const auto freeState = self->freeGift(f.id);
                // The recharge state is looked up with the free row's id and threshold; the
                // recharge row supplies only the gift shown.
                const auto paidState = self->rechargeGift(f.id, f.num);
                // One button serves both gifts, free first. With a threshold of 60 and 60
                // recharged, an untouched tier gives op 1, then op 2 once the free id is in the
                // package; with 30 recharged that second step gives op 0, and a tap only shows a
                // toast.
                const int op = freeState == Gift::Ready ? 1 : paidState == Gift::Ready ? 2 : 0;
                const bool done = freeState == Gift::Taken && paidState == Gift::Taken;
                screenpath::show(&row, "btn", !done);
                screenpath::show(&row, "hav_flag", done);
                screenpath::label(&row, "hav_flag/comment", reply::text("panel_activity_qffl_show_txt_3"));
                screenpath::label(&row, "btn/txt_name",
                                  reply::text(op == 0 ? "panel_activity_qffl_show_txt_2" : "panel_activity_qffl_show_txt_1"));
                // f refers into a list that ends with this call, so the tap handler copies the id.
                // Its op is the one of this draw and changes only when the row is drawn again.
                const int id = f.id;
                screenpath::rebind(&row, "btn/btn_red", [id, op] {
                    if (op == 0)
                        reply::toast("panel_activity_qffl_show_txt_2");
                    else
                        take(id, op);
                });
            });
        screenpath::label(p->layout.get(), "txt_title", reply::text("panel_activity_qffl_show_txt_6"));
    }
    // The rows read state as they are drawn, so the copy has to come before redraw.
    p->state.CopyFrom(pkg);
    p->redraw();
    return p;
}

void GeneralWelfarePanel::refresh(const msg::DseGeneralWelfareOp& pkg) {
    if (auto p = panel()) {
        p->state.CopyFrom(pkg);
        p->redraw();
    }
}

engine::Node* GeneralWelfarePanel::rowNode(int index, const std::string& path) const {
    return screen::rowNode(list_, index, path);
}

void GeneralWelfarePanel::take(int rewardId, int opType) {
    // The request takes the operation type first, the reverse of this method's own order; both are
    // int here, so the compiler wouldn't notice a swap.
    SocketSender::instance().GeneralWelfareOp(opType, rewardId);
}

// The result is never Locked: a free gift has no condition besides not having been taken.
GeneralWelfarePanel::Gift GeneralWelfarePanel::freeGift(int rewardId) const {
    const auto& got = state.got_free_ids();
    return std::find(got.begin(), got.end(), rewardId) != got.end() ? Gift::Taken : Gift::Ready;
}

GeneralWelfarePanel::Gift GeneralWelfarePanel::rechargeGift(int rewardId, int needed) const {
    const auto& got = state.got_recharge_ids();
    // Taken is tested first, so a claimed gift stays Taken whatever the recharge amount says.
    // Below, reaching the threshold exactly is enough.
    if (std::find(got.begin(), got.end(), rewardId) != got.end()) return Gift::Taken;
    return state.has_recharged() && state.recharge_num() >= needed ? Gift::Ready : Gift::Locked;
}

void GeneralWelfarePanel::redraw() {
    screenpath::label(layout.get(), "txt_recharge",
                      reply::text("panel_activity_qffl_show_txt_7", {static_cast<long long>(state.recharge_num())}));
    if (list_) list_->reset();
}

// ---- the login gift calendar ----

std::shared_ptr<LoginBigGiftPanel> LoginBigGiftPanel::open() {
    auto p = panel();
    if (p) {
        update();
        return p;
    }
    p = build(kLayout);
    if (!p) return nullptr;
    // Captures nothing and asks the controller on each call, so a list reset is enough to show
    // changed days.
    auto days = [] {
        auto& gift = LoginBigGiftSystem::instance();
        return gift.loginDays();
    };
    p->list_ = screen::rowList(
        p->layout.get(), "list", kRow, 804, 191, [days] { return static_cast<int>(days().size()); },
        [days](LayoutNode& row, int i) {
            const auto all = days();
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& d = all[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "title", d.title);
            rewardcells::cells(&row, "", GiftDataLib::getItemListByGiftId(d.giftId), 4);
            screenpath::show(&row, "btn", d.state != kTaken);
            screenpath::show(&row, "hav_flag", d.state == kTaken);
            screenpath::label(&row, "hav_flag/comment", reply::text("panel_activity_qffl_show_txt_3"));
            screenpath::label(&row, "btn/txt_name", reply::text("panel_activity_qffl_show_txt_1"));
            const int day = d.day;
            // Any state other than kTaken shows the button, but only kReady claims; a state of 2
            // would show it and answer with a toast.
            const bool ready = d.state == kReady;
            screenpath::rebind(&row, "btn/btn_red", [day, ready] {
                if (!ready) {
                    reply::toast("panel_loginbiggift_not_ready");
                    return;
                }
                LoginBigGiftSystem::instance().claimLoginDay(day);
            });
        });
    screenpath::label(p->layout.get(), "txt_title", reply::text("panel_loginbiggift_title"));
    update();
    return p;
}

void LoginBigGiftPanel::update() {
    auto p = panel();
    if (!p || !p->list_) return;
    p->list_->reset();
}

// ---- the reward display ----

namespace {

// The reward display, open or built, showing `items` under the activity id.
std::shared_ptr<ActivityShowPanel> showPanelWith(int activityId, std::vector<library::DataTables::DisplayItem> items) {
    auto p = ActivityShowPanel::panel();
    if (!p) {
        p = ActivityShowPanel::openEmpty();
        if (!p) return nullptr;
    }
    p->activityId = activityId;
    p->items = std::move(items);
    // All four cells are refilled each time, so going from three items to one hides the two left
    // over. Items past the fourth stay in the vector without a cell.
    rewardcells::cells(p->layout.get(), "middle/", p->items, ActivityShowPanel::kCells);
    return p;
}

}  // namespace

std::shared_ptr<ActivityShowPanel> ActivityShowPanel::openEmpty() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    screenpath::rebind(p->layout.get(), "btn_red/btn_red", [] { close(); });
    screenpath::label(p->layout.get(), "txt_introduce", reply::text("panel_activity_show_title"));
    screenpath::label(p->layout.get(), "btn_red/txt_name", reply::text("panel_activity_show_ok"));
    return p;
}

std::shared_ptr<ActivityShowPanel> ActivityShowPanel::open(int activityId, int giftId, int count) {
    auto items = GiftDataLib::getItemListByGiftId(giftId);
    // The list is a copy, so the gift table keeps its counts. A count of 0 or below is taken as 1:
    // an item of 5 becomes 15 for a count of 3 and stays 5 for 0.
    for (auto& it : items) it.count *= std::max(1, count);
    return showPanelWith(activityId, std::move(items));
}

std::shared_ptr<ActivityShowPanel> ActivityShowPanel::openList(int activityId,
                                                               const std::vector<std::array<int, 3>>& rewards) {
    std::vector<library::DataTables::DisplayItem> items;
    for (const auto& [type, item, count] : rewards)
        items.push_back(library::DataTables::instance().displayItem(type, item, count));
    return showPanelWith(activityId, std::move(items));
}

}  // namespace kh
