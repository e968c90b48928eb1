/*
 * Builds the recharge and gift event screens: rows of rewards, each with a button, a stamp or
 * neither. The five-day recharge keeps its own rows, day tabs and list, while the other screens
 * describe themselves as a title, a text and RechargeRow values that RechargeRowList can draw.
 * What a row offers is worked out from the event systems' state and the data tables each time the
 * rows are built. A press sends a request or opens a purchase and does not change the row itself,
 * so a screen shows a new state only once it is redrawn.
 */
#include "app/events/screens/RechargeEventScreens.h"

#include <algorithm>
#include <sstream>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/GiftEventKit.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/shell/core/Alerts.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/KitNeeds.h"
#include "app/shell/core/Config.h"
#include "app/events/EventRewards.h"
#include "app/ports/login/Purchase.h"
#include "platform/Places.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

// The description held by the node `holder` of a row: a white label made once, then rewritten.
void rechargeHeldText(LayoutNode& row, const std::string& holder, const std::string& text) {
    auto anchor = row.findPath(holder);
    if (!anchor) return;
    // A row can be drawn many times, so the label is looked up by its name and reused; adding one
    // each time would pile texts on top of each other.
    if (auto* label = dynamic_cast<engine::Label*>(anchor->getChildByName("text"))) {
        label->setString(text);
        return;
    }
    const std::string font = Config::instance().RES_FONT_UI_PATH;
    auto label = engine::Label::create(text, font, 20, {600, 30}, engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setName("text");
    // Pinned by its top left corner, so the text starts at the holder and runs down from it.
    label->setAnchorPoint({0, 1});
    anchor->addChild(label);
}

// The reward's icon in its cell: in the anniversary's rows, whose cells are
// the reward cells of the event layouts, an icon wider than 100 scaled down
// to 94; in the recharge-row list, on its cell's backing of `side` (0: the
// former), made small enough for the backing, where a larger icon would
// cross the row's border and the name under it.
void rechargeIcon(const LayoutNode* row, const std::string& path, const std::string& name, float side) {
    auto anchor = row == nullptr ? nullptr : row->findPath(path);
    if (!anchor) return;
    // The old icon goes before the empty name is tested, so a row redrawn for a reward without an
    // icon does not keep the previous one.
    if (auto* old = anchor->getChildByName("icon")) old->removeFromParent();
    if (name.empty()) return;
    // A name without a dot is taken as a bare picture name: "box" becomes "box.png", while
    // "box.jpg" stays as it is.
    const std::string frame = name.find('.') == std::string::npos ? name + ".png" : name;
    auto sprite = engine::Sprite::create(GlobalSystem::translatePicResType(frame, true));
    if (!sprite) return;
    const auto size = sprite->getContentSize();
    if (side > 0) {
        // The tighter of the two sides decides, and 1 caps it so that small icons are not
        // enlarged. For a side of 70, a 140 by 100 icon gets min(1, 0.5, 0.7) = 0.5. The inner max
        // keeps an empty size from dividing by zero.
        const float scale = std::min({1.0f, side / std::max(1.0f, size.width), side / std::max(1.0f, size.height)});
        if (scale < 1) sprite->setScale(scale);
    } else if (size.width > 100) {
        // Only the width is looked at here: 188 wide is scaled by 0.5 to 94, while 100 wide is
        // left alone.
        sprite->setScale(94 / size.width);
    }
    sprite->setName("icon");
    anchor->addChild(sprite);
}

// The count is hidden where it says nothing, at one or less, and for the currency-like types
// listed here whatever their amount.
bool rechargeCountHidden(const GiftItem& it) {
    return it.count <= 1 || it.type == DROP_TYPE_GOLD || it.type == DROP_TYPE_CASH || it.type == DROP_TYPE_SCIENCE ||
           it.type == DROP_TYPE_OIL || it.type == DROP_TYPE_JINGGONG_POINT;
}

// The reward cells item_1 .. item_4 of a row, the ones beyond the rewards hidden.
void rechargeCells(const LayoutNode* row, const std::vector<GiftItem>& items, float iconSide = 0) {
    // Cells are numbered from 1 and the rewards from 0, so item_1 shows items[0]. A fifth reward
    // has no cell and is not drawn.
    for (int i = 1; i <= 4; ++i) {
        const std::string cell = "item_" + std::to_string(i);
        const GiftItem* it = i <= static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(i - 1)] : nullptr;
        rechargekit::show(row, cell, it != nullptr);
        if (!it) continue;
        // A reward without a name shows its item id, so the cell is not left blank.
        rechargekit::label(row, cell + "/item_name", it->name.empty() ? std::to_string(it->item) : it->name);
        rechargekit::label(row, cell + "/item_count/txt_num", std::to_string(it->count));
        rechargekit::show(row, cell + "/item_count", !rechargeCountHidden(*it));
        rechargeIcon(row, cell + "/item_img", it->icon, iconSide);
    }
}

// Gives null when there is no list, no such row or no button in it. The pointer does not own the
// button, so it must not be kept beyond the life of the row.
engine::Node* rechargeListButton(const std::shared_ptr<List>& list, int index) {
    if (!list) return nullptr;
    auto row = std::dynamic_pointer_cast<LayoutRow>(list->getItemAt(index));
    if (!row) return nullptr;
    return row->node().findPath("btn_red/btn_red").get();
}

// Gives a list of exactly one reward, which lets callers take its front() without a test.
std::vector<GiftItem> rechargeOneItem(int type, int item, int count) {
    return {library::DataTables::instance().displayItem(type, item, count)};
}

// "¥" and the pack's price on this channel; `fallback` when the channel does not sell it.
std::string rechargePrice(int cashId, double fallback) {
    const auto row = CashDataLib::getDataById(cashId);
    std::ostringstream price;
    // The stream prints a double without trailing zeros, so 6.0 reads as 6 and 0.99 stays 0.99.
    price << (row && row->sale ? *row->sale : fallback);
    return "\xC2\xA5" + price.str();
}

void rechargeConfirmMakeUp(std::function<void()> onOk) {
    auto r = AlertRequest::buttons(reply::text("panel_activity_annual_recharge_mend"),
                                   reply::text("panel_activity_annual_recharge_buy"),
                                   reply::text("DecInfoPanel_txt_btn_cacel"), std::move(onOk));
    r.panelType = PANELTYPE_LVL_3;
    Alerts::instance().openDialog(std::move(r));
}

}  // namespace

// ============================================================ the five-day recharge

std::shared_ptr<ActivityAnnualRechargePanel> ActivityAnnualRechargePanel::new_() {
    // A screen that is already open is handed back as it stands, with its selected day and rows
    // untouched.
    if (auto open = panel()) return open;
    KitNeeds::get().setAllTouchEnable(true);
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->today = ActivityAnnualRechargeSystem::instance().GetNowDayIndex();
    p->selectedDay = p->today;
    // The handlers below are held by the panel's own layout and list, so they keep only a weak
    // pointer; a shared one would form a cycle that keeps the panel alive after closing.
    std::weak_ptr<ActivityAnnualRechargePanel> weak = p;
    rechargekit::tap(p->layout.get(), "closebtn", [] { close(); });
    for (int day = 1; day <= ActivityAnnualRechargeSystem::kDays; ++day) {
        const std::string tab = "tag_" + std::to_string(day);
        rechargekit::label(p->layout.get(), tab + "/txt_name", reply::text("panel_activity_annual_recharge_day_" + std::to_string(day)));
        rechargekit::tap(p->layout.get(), tab + "/btn", [weak, day] {
            if (auto self = weak.lock()) self->selectDay(day);
        });
    }
    rechargekit::label(p->layout.get(), "txt_des",
                  reply::text("panel_tanbao_comment_1") +
                      giftkit::eventDates(ActivityAnnualRechargeSystem::kId).value_or(""));
    p->list_ = screen::rowList(
        p->layout.get(), "huadong", kRow, 848, 165, [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->rows.size()) : 0;
        },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            // The list counts its rows from 1. The range is tested again here because the rows can
            // be replaced between the count and the drawing.
            if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
            const auto& r = self->rows[static_cast<std::size_t>(i - 1)];
            rechargeHeldText(row, "txt_name", r.des);
            rechargeCells(&row, r.itemList);
            rechargekit::label(&row, "txt_lingqu", reply::text("panel_activity_trainee_already"));
            rechargekit::label(&row, "txt_guoqi", reply::text("panel_activity_like_recharge_txt_7"));
            rechargekit::label(&row, "txt_count", "15");
            using S = ActivityAnnualRechargeSystem;
            // This relies on the numeric order of the states: ToBuy and those above it show the
            // button, and those below it show none. A new state has to be numbered with that in
            // mind, as the sorting of the rows uses the same order.
            rechargekit::show(&row, "btn_red", r.state >= S::ToBuy);
            rechargekit::show(&row, "lingqu", r.state == S::Claimed);
            rechargekit::show(&row, "txt_lingqu", r.state == S::Claimed);
            rechargekit::show(&row, "guoqi", r.state == S::Lapsed);
            rechargekit::show(&row, "txt_guoqi", r.state == S::Lapsed);
            rechargekit::show(&row, "gem", r.state == S::MakeUp);
            rechargekit::show(&row, "txt_count", r.state == S::MakeUp);
            std::string label;
            if (r.state == S::ToBuy) {
                label = rechargePrice(r.cashId, 0);
            } else if (r.state == S::Claimable) {
                label = reply::text("panel_mail_txt_porp");
            } else if (r.state == S::MakeUp) {
                label = reply::text("panel_activity_annual_recharge_buy");
            }
            rechargekit::label(&row, "btn_red/txt_name", label);
            // The handler keeps the row's position, not its data, so pressRow acts on whatever the
            // row holds at the time of the tap.
            rechargekit::tap(&row, "btn_red/btn_red", [weak, i] {
                if (auto s = weak.lock()) s->pressRow(i);
            });
        });
    // The rows are still empty up to here; this first full redraw fills them and draws the tabs.
    p->redraw(false);
    return p;
}

// With `ret` true the rows keep their places and only their states are read again; with false they
// are built afresh. Without an open screen nothing happens.
void ActivityAnnualRechargePanel::refreshPanel(bool ret) {
    if (auto p = panel()) p->redraw(ret);
}

void ActivityAnnualRechargePanel::redraw(bool ret) {
    auto& events = ActivityAnnualRechargeSystem::instance();
    today = events.GetNowDayIndex();
    // Past the last day the event has nothing left to show, so the screen closes before the tabs
    // or rows are touched.
    if (today > ActivityAnnualRechargeSystem::kDays) {
        closePanel();
        return;
    }
    // A request to jump to today serves once and overrides `ret`, since the day may change and the
    // old rows would belong to another one. An index below 1 falls back to day 1.
    if (ifSwitchToToday) {
        ifSwitchToToday = false;
        selectedDay = std::max(1, today);
        drawTabs();
        rebuildRows();
        return;
    }
    drawTabs();
    // The states are updated without sorting, so a row just claimed stays where it is until the
    // next rebuild. With no rows there is nothing to update, and a full rebuild follows.
    if (ret && !rows.empty()) {
        for (auto& r : rows) r.state = events.stateOf(selectedDay, r.cashId);
        if (list_) list_->updateCurrentItemsData();
        return;
    }
    rebuildRows();
}

// The selected day's tab is disabled, as tapping it would change nothing. Days after today carry
// the lock and no red dot: with today at 3, tabs 4 and up are locked.
void ActivityAnnualRechargePanel::drawTabs() {
    auto& events = ActivityAnnualRechargeSystem::instance();
    for (int day = 1; day <= ActivityAnnualRechargeSystem::kDays; ++day) {
        const std::string tab = "tag_" + std::to_string(day);
        const bool reached = day <= today;
        if (auto b = std::dynamic_pointer_cast<engine::Button>(layout->findPath(tab + "/btn"))) b->setEnabled(day != selectedDay);
        rechargekit::show(layout.get(), tab + "/lock", !reached);
        rechargekit::show(layout.get(), tab + "/redpot", reached && events.GetIfShowRedPotByIndex(day));
    }
}

// The list draws from `rows` by position, so it is reset only after the new rows are in and
// sorted; the other way round it would show the former day's rows.
void ActivityAnnualRechargePanel::rebuildRows() {
    rows = ActivityAnnualRechargeSystem::instance().getListById(selectedDay);
    // The login gift first, then by state from make-up down to claimed, then by recharge id.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.top != b.top) return a.top;
        if (a.state != b.state) return a.state > b.state;
        return a.cashId < b.cashId;
    });
    if (list_) list_->reset();
}

// A day still to come is refused with a message and the selection stays. Choosing the day already
// shown leaves the list alone, along with its scroll position.
void ActivityAnnualRechargePanel::selectDay(int day) {
    if (day > today) {
        reply::toast("panel_activity_annual_recharge_please_wait");
        return;
    }
    if (day == selectedDay) return;
    selectedDay = day;
    drawTabs();
    rebuildRows();
}

void ActivityAnnualRechargePanel::pressRow(int index) {
    if (index < 1 || index > static_cast<int>(rows.size())) return;
    // A copy, because `rows` may be rebuilt while the request or dialog started here is still
    // under way. The day is copied for the same reason: the player can switch tabs before
    // confirming.
    const auto r = rows[static_cast<std::size_t>(index - 1)];
    auto& events = ActivityAnnualRechargeSystem::instance();
    using S = ActivityAnnualRechargeSystem;
    const int day = selectedDay;
    switch (r.state) {
        case S::ToBuy: places::open(ports::Purchase{r.cashId}); return;
        case S::Claimable:
            // Noted before the request, so that showItemList can find the claimed row again when
            // the result comes.
            lastCashId = r.cashId;
            // The login gift is asked for with recharge id 0 instead of the row's own. On an
            // earlier day it counts as a make-up and needs confirming: with today at 3, day 2 asks
            // first and then sends (2, 0, true), while day 3 sends (3, 0, false) at once.
            if (!r.top) {
                events.RequestGetReward(day, r.cashId);
            } else if (day < today) {
                rechargeConfirmMakeUp([day] {
                    ActivityAnnualRechargeSystem::instance().RequestGetReward(day, 0, true);
                });
            } else {
                events.RequestGetReward(day, 0, false);
            }
            return;
        case S::MakeUp:
            lastCashId = r.cashId;
            rechargeConfirmMakeUp([day, cash = r.cashId] {
                ActivityAnnualRechargeSystem::instance().RequestGetReward(day, cash, true);
            });
            return;
        // Claimed and lapsed rows have nothing to press.
        default: return;
    }
}

// Shows the rewards of the last claim from the rows on screen, not from a reply. It looks for the
// noted recharge id among the rows of the day now selected, stops at the first match and shows
// nothing if there is none.
void ActivityAnnualRechargePanel::showItemList() {
    auto p = panel();
    if (!p) return;
    for (const auto& r : p->rows) {
        if (r.cashId != p->lastCashId) continue;
        msg::DropList drops;
        for (const auto& it : r.itemList) {
            auto* d = drops.add_droplist();
            d->set_type(it.type);
            d->set_id(it.item);
            d->set_count(it.count);
        }
        eventrewards::showDrops(drops, 20);
        return;
    }
}

engine::Node* ActivityAnnualRechargePanel::rowButton(int index) const { return rechargeListButton(list_, index); }

// ============================================================ the list screens

namespace {
// The side of the backing a reward's icon stands on in a cell of the list's
// rows (item_event_recharge_row).
constexpr float kRowIconSide = 70;
}  // namespace

// The callbacks hold a plain pointer to this object, so it has to stay at the same address for as
// long as the list can draw. Call this before show(), which only resets a list that exists.
void RechargeRowList::setUp(const LayoutNode* layout) {
    auto* self = this;
    list_ = screen::rowList(
        layout, "list", "item_event_recharge_row", 640, 150, [self] { return static_cast<int>(self->rows_.size()); },
        [self](LayoutNode& row, int i) {
            if (i < 1 || i > static_cast<int>(self->rows_.size())) return;
            const auto& r = self->rows_[static_cast<std::size_t>(i - 1)];
            rechargekit::label(&row, "txt_name", r.title);
            rechargeCells(&row, r.items, kRowIconSide);
            // An empty text is what hides the button or the stamp, so a row chooses between them
            // simply by filling one. The press is bound again at each drawing, which replaces the
            // handler of the row shown here before.
            rechargekit::show(&row, "btn_red", !r.button.empty());
            rechargekit::label(&row, "btn_red/txt_name", r.button);
            rechargekit::show(&row, "txt_stamp", !r.stamp.empty());
            rechargekit::label(&row, "txt_stamp", r.stamp);
            rechargekit::tap(&row, "btn_red/btn_red", r.press);
        });
}

// The new rows are stored before the reset, because the list reads them from rows_ as it draws.
void RechargeRowList::show(const LayoutNode* layout, const std::string& title, const std::string& des,
                           std::vector<RechargeRow> rows) {
    rows_ = std::move(rows);
    showLines(layout, title, des);
    if (list_) list_->reset();
}

// Rewrites the two texts and leaves the list alone, so it can run often without disturbing the
// scrolling.
void RechargeRowList::showLines(const LayoutNode* layout, const std::string& title, const std::string& des) {
    rechargekit::label(layout, "txt_title", title);
    rechargekit::label(layout, "txt_des", des);
}

engine::Node* RechargeRowList::button(int index) const { return rechargeListButton(list_, index); }

// ---- the festival gift packs ----

std::string ActivityFestivalGiftPanel::title() const {
    return reply::text(ActivityFestivalGiftSystem::page() == 1 ? "panel_activity_festival_gift_1"
                                                               : "panel_activity_festival_gift");
}

std::vector<RechargeRow> ActivityFestivalGiftPanel::rows() const {
    std::vector<RechargeRow> out;
    auto packs = HolidayPackDataLib::getDataByPageId(ActivityFestivalGiftSystem::page());
    // The sort is stable, so packs with the same order keep the sequence of the table.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    for (const auto& pack : packs) {
        RechargeRow r;
        r.title = pack->name;
        r.items = GiftDataLib::getItemListByGiftId(pack->giftId);
        // A row has four reward cells; further rewards of the gift are cut here.
        if (r.items.size() > 4) r.items.resize(4);
        // A pack the system has no state for counts as not bought and is offered at its price.
        const int state = ActivityFestivalGiftSystem::instance().stateOf(pack->cashid).value_or(ActivityFestivalGiftSystem::NotBought);
        const int cash = pack->cashid;
        if (state == ActivityFestivalGiftSystem::NotBought) {
            // The pack's own low price stands in when the channel has none for this recharge.
            r.button = rechargePrice(cash, pack->priceLow);
            r.press = [cash] { places::open(ports::Purchase{cash}); };
        } else if (state == ActivityFestivalGiftSystem::Bought) {
            r.button = reply::text("panel_mail_txt_porp");
            r.press = [cash] {
                ActivityFestivalGiftSystem::instance().RequestChoose(cash);
            };
        } else {
            r.stamp = reply::text("panel_activity_trainee_already");
        }
        out.push_back(std::move(r));
    }
    return out;
}

// ---- the centennial navy ----

void ActivityCentennialNavy::opened() {
    rechargekit::tap(layout.get(), "btn_preview/btn_red", [] {
        ActivityCentennialNavySystem::instance().RequestPreview();
    });
    rechargekit::label(layout.get(), "btn_preview/txt_name", reply::text("panel_activity_centennial_navy_preview"));
}

std::string ActivityCentennialNavy::title() const { return reply::text("panel_activity_centennial_navy_name"); }

std::vector<RechargeRow> ActivityCentennialNavy::rows() const {
    std::vector<RechargeRow> out;
    const auto& kept = ActivityCentennialNavySystem::instance().copyPkg;
    // Until the system has kept a reply there is no day to show, so the list is empty.
    if (!kept) return out;
    const auto& k = *kept;
    const auto row = NavyMemorialDataLib::getDataById(k.day);
    RechargeRow r;
    r.title = reply::text("panel_activity_centennial_navy_day", {static_cast<long long>(k.day)});
    // A day missing from the table still gives a row with its title and button, only without
    // rewards.
    if (row) r.items = GiftDataLib::getItemListByGiftId(row->giftid);
    if (r.items.size() > 4) r.items.resize(4);
    // Flag 2 is the claimed state; with any other value the claim button is offered.
    if (k.flag == 2) {
        r.stamp = reply::text("panel_activity_trainee_already");
    } else {
        r.button = reply::text("panel_mail_txt_porp");
        r.press = [day = k.day] {
            ActivityCentennialNavySystem::instance().RequestChoose(day);
        };
    }
    out.push_back(std::move(r));
    return out;
}

std::string ActivityCentennialNavyReward::title() const { return reply::text("panel_activity_centennial_navy_preview"); }

std::vector<RechargeRow> ActivityCentennialNavyReward::rows() const {
    std::vector<RechargeRow> out;
    const auto& kept = ActivityCentennialNavySystem::instance().copyPkg;
    if (!kept) return out;
    // One row for each day in the kept preview data. These rows only inform: claimed days are
    // stamped and none has a button.
    for (const auto& [day, flag] : kept->preData) {
        RechargeRow r;
        r.title = reply::text("panel_activity_centennial_navy_day", {static_cast<long long>(day)});
        if (const auto row = NavyMemorialDataLib::getDataById(day)) r.items = GiftDataLib::getItemListByGiftId(row->giftid);
        if (r.items.size() > 4) r.items.resize(4);
        if (flag == 2) r.stamp = reply::text("panel_activity_trainee_already");
        out.push_back(std::move(r));
    }
    return out;
}

// ---- pick one of three ----

void ActivityNXWSPanel::opened() {
    rechargekit::tap(layout.get(), "btn_renew/btn_red", [] {
        ActivityNXWSSystem::instance().RequestRefresh();
    });
    rechargekit::label(layout.get(), "btn_renew/txt_name", reply::text("panel_activity_nxws_renew"));
}

std::string ActivityNXWSPanel::title() const { return reply::text("panel_activity_nxws_title"); }

std::string ActivityNXWSPanel::des() const {
    return reply::text(ActivityNXWSSystem::instance().IfFree ? "panel_activity_nxws_free" : "panel_activity_nxws_pay");
}

std::vector<RechargeRow> ActivityNXWSPanel::rows() const {
    std::vector<RechargeRow> out;
    const auto& events = ActivityNXWSSystem::instance();
    for (const auto& offer : events.ItemsTable) {
        // An id of 0 marks an empty place in the table, and 0 in ChosenId likewise means that
        // nothing is picked yet. Skipping such places keeps the two from matching each other.
        if (offer.id == 0) continue;
        RechargeRow r;
        r.items = rechargeOneItem(offer.type, offer.item, offer.count);
        r.title = r.items.front().name;
        // Before a pick each offer has a button. Once 7 is chosen, offer 7 is stamped and the
        // others show neither button nor stamp, so a second pick cannot be made from the list.
        if (events.ChosenId == offer.id) {
            r.stamp = reply::text("panel_activity_trainee_already");
        } else if (events.ChosenId == 0) {
            r.button = reply::text("panel_activity_nxws_pick");
            r.press = [id = offer.id] {
                ActivityNXWSSystem::instance().RequestChoose(id);
            };
        }
        out.push_back(std::move(r));
    }
    return out;
}

// ---- the seven-day exchange ----

void SevenDayPanel::opened() {
    SevenDaySystem::instance().Open = true;
}

void SevenDayPanel::closed() {
    // A screen closed as the set goes (a restart) finds no controller.
    if (auto* e = SevenDaySystem::find()) e->Open = false;
}

// Only a success asks for the exchange data again, since a refusal leaves the rows as they were.
void SevenDayPanel::wind_word(int res) {
    reply::toastCode("panel_seven_day_wind_", res);
    if (res == 0) SocketSender::instance().DceSevenDaysExchangeData();
}

std::string SevenDayPanel::title() const {
    return SevenDaySystem::instance().getTitleStr();
}

std::vector<RechargeRow> SevenDayPanel::rows() const {
    std::vector<RechargeRow> out;
    int position = 0;
    for (const auto& unit : SevenDaySystem::instance().rows) {
        // Counted before the table lookup, so the position stays that of the server's list even
        // when a unit without a table row is skipped: if the second of three is missing, the third
        // still sends 3.
        ++position;
        const auto row = SevendaysexchangeDataLib::getListById(unit.id());
        if (!row) continue;
        RechargeRow r;
        r.title = reply::text("panel_seven_day_day", {static_cast<long long>(unit.id())});
        r.items = rechargeOneItem(DROP_TYPE_ITEM, row->itemid, row->itemcount);
        const int id = unit.id();
        // The two rewards are taken in turn. The row first offers the common one; once that is
        // received it swaps its cell and button to the VIP one, and it is stamped only when both
        // are taken.
        if (unit.recvcommon() == 0) {
            r.button = reply::text("panel_seven_day_get");
            r.press = [id, position] {
                SevenDaySystem::instance().NormalGet(id, position);
            };
        } else if (unit.recvvip() == 0) {
            r.items = rechargeOneItem(DROP_TYPE_ITEM, row->vipitemid, row->vipitemcount);
            r.button = reply::text("panel_seven_day_vip_get");
            r.press = [id, position] {
                SevenDaySystem::instance().VipGet(id, position);
            };
        } else {
            r.stamp = reply::text("panel_activity_trainee_already");
        }
        out.push_back(std::move(r));
    }
    return out;
}

// ---- the lucky-box point exchange ----

std::string BaoxiangDHPanel::title() const { return reply::text("panel_yy_activite_title_13"); }

std::string BaoxiangDHPanel::des() const {
    const auto& data = BaoxiangDHSystem::instance().getDHData();
    // Zero points are shown until the exchange data has arrived.
    const int points = data ? data->ownpoint() : 0;
    return reply::text("panel_baoxiang_dh_points", {static_cast<long long>(points)});
}

std::vector<RechargeRow> BaoxiangDHPanel::rows() const {
    std::vector<RechargeRow> out;
    const auto& data = BaoxiangDHSystem::instance().getDHData();
    if (!data) return out;
    for (const auto& unit : data->itemsinfo()) {
        RechargeRow r;
        r.items = rechargeOneItem(DROP_TYPE_ITEM, unit.itemid(), 1);
        r.title = reply::text("panel_baoxiang_dh_times", {static_cast<long long>(unit.times())});
        r.button = reply::text("panel_DHtrade_btn");
        r.press = [item = unit.itemid()] {
            auto& box = BaoxiangDHSystem::instance();
            // The item and its count are noted before the request is sent, so they are in place by
            // the time the result can come.
            box.setWindWordData(item, 1);
            box.DceLuckBoxPointExchange(item);
        };
        out.push_back(std::move(r));
    }
    return out;
}

// ---- the daily spend ----

std::string ActivityTTXFPanel::title() const { return reply::text("panel_ac_ttxf_title"); }

std::string ActivityTTXFPanel::des() const {
    // The spending so far beside the amount needed, which is the event's parameter 1; parameter 2
    // names the gift.
    return reply::text("panel_ac_ttxf_consume", {static_cast<long long>(TTXFActivitySystem::instance().consume),
                                                 static_cast<long long>(rechargekit::param(TTXFActivitySystem::kId, 1))});
}

std::vector<RechargeRow> ActivityTTXFPanel::rows() const {
    auto* e = &TTXFActivitySystem::instance();
    RechargeRow r;
    r.title = reply::text("panel_ac_ttxf_reward");
    r.items = GiftDataLib::getItemListByGiftId(rechargekit::param(TTXFActivitySystem::kId, 2));
    if (r.items.size() > 4) r.items.resize(4);
    // A claimed reward is tested first, since the spending still meets the goal after the claim.
    // With a goal of 500, 499 gives the not-yet stamp and 500 the button.
    if (e->status) {
        r.stamp = reply::text("panel_activity_trainee_already");
    } else if (e->consume >= rechargekit::param(TTXFActivitySystem::kId, 1)) {
        r.button = reply::text("panel_mail_txt_porp");
        r.press = [] {
            TTXFActivitySystem::instance().GetJiangLi();
        };
    } else {
        r.stamp = reply::text("panel_ac_ttxf_not_yet");
    }
    return {r};
}

std::string ActivityTTXFGetPanel::title() const { return reply::text("panel_ac_ttxf_got"); }

// Shows the same gift as the main screen, cut to the four cells, and its button only closes this
// screen.
std::vector<RechargeRow> ActivityTTXFGetPanel::rows() const {
    RechargeRow r;
    r.items = GiftDataLib::getItemListByGiftId(rechargekit::param(TTXFActivitySystem::kId, 2));
    if (r.items.size() > 4) r.items.resize(4);
    r.button = reply::text("panel_activity_show_ok");
    r.press = [] { close(); };
    return {r};
}

// ---- the recharge rebate ----

std::string CZFLPanel::title() const { return reply::text("btn_CZFL_base"); }

std::string CZFLPanel::des() const {
    const auto& data = CZFLSystem::instance().Data;
    // Without data the total reads 0 rather than leaving the text empty.
    const int total = data ? data->totalrechargecash() : 0;
    return reply::text("panel_czfl_total", {static_cast<long long>(total)});
}

std::vector<RechargeRow> CZFLPanel::rows() const {
    std::vector<RechargeRow> out;
    auto* events = &CZFLSystem::instance();
    // The tiers are read from id 1 up to the first id missing from the table, so their ids have to
    // follow one another; a tier after a gap would not be shown.
    for (int id = 1;; ++id) {
        const auto row = RechargeBackGiftDataLib::getDataById(id);
        if (!row) break;
        RechargeRow r;
        r.title = reply::text("panel_czfl_need", {static_cast<long long>(row->rechargenum)});
        r.items = GiftDataLib::getItemListByGiftId(row->giftid);
        if (r.items.size() > 4) r.items.resize(4);
        // The reply's list is matched by position, so tier 3 reads entry 2. A tier beyond the
        // list, or with no data yet, has no entry and falls through to the not-yet stamp.
        const bool known = events->Data && id <= events->Data->backgiftlist_size();
        const auto* tier = known ? &events->Data->backgiftlist(id - 1) : nullptr;
        // Claimed is tested before reachable, so a tier that has both marks shows the stamp and
        // not the button.
        if (tier && tier->hadget()) {
            r.stamp = reply::text("panel_activity_trainee_already");
        } else if (tier && tier->meetget()) {
            r.button = reply::text("panel_mail_txt_porp");
            r.press = [id] {
                rechargekit::noImageFrame(3);
                SocketSender::instance().DceRechargeBackGift(id);
            };
        } else {
            r.stamp = reply::text("panel_czfl_not_yet");
        }
        out.push_back(std::move(r));
    }
    return out;
}

// The rows are drawn again whatever the result, after its message is shown.
void CZFLPanel::Wind_Words(const msg::DseRechargeBackGift& pkg) {
    reply::toastCode("panel_czfl_wind_", pkg.res());
    refresh();
}

// Once a second: the recharged total follows the pushed data; the rows stay put.
void CZFLPanel::tick() {
    if (auto p = panel()) RechargeRowList::showLines(p->layout.get(), p->title(), p->des());
}

}  // namespace kh
