/*
 * Draws three linked screens from the packs that the controller keeps: a main screen with two pack
 * tabs, a dialog for the final day's reward, and a browsable table of a pack's contents. In the
 * main screen, a tab shows either a purchase pane or a scrolling list of days, depending on
 * whether the controller has that pack. Tapping a day stores it in rewardId, and the static
 * queries, the dialog and the claim parameters then work from that stored day together with
 * ShowType. Claims go out through the controller, and later redraws read its data again instead of
 * a copy held here.
 */
#include "app/events/screens/SuperSupplyScreens.h"

#include <algorithm>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/CanUseSystem.h"
#include "app/events/CJBJSystem.h"
#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreenKit.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/tables/ShopTables.h"
#include "app/kit/List.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeHint.h"
#include "platform/Places.h"
#include "engine/CompositeActions.h"
#include "engine/IntervalActions.h"

namespace kh {

using reply::text;

// Counts up from id 1 and stops at the first missing id, so rows after a gap are not seen: ids 1,
// 2, 3, 5 give 3.
int superSupplyDays() {
    int n = 0;
    while (SuperSupplyDataLib::getDataById(n + 1)) ++n;
    return n;
}

// Any pack type other than 0 reads the second gift column. The 0 returned for a missing day goes
// on into the gift lookup as an ordinary id.
int superSupplyGift(int day, int packType) {
    const auto row = SuperSupplyDataLib::getDataById(day);
    return row ? (packType == 0 ? row->type1 : row->type2) : 0;
}

namespace {

// A null result is what the code here reads as "this pack is not bought", so callers must allow
// for it.
const msg::SuperSupplyItemData* supplyPack(int type) {
    return CJBJSystem::instance().pack(type);
}

// Lists the reward types whose quantity is left off. The first group applies everywhere; the
// second is added only when wide is set, which the final-day choice cells do and the day cells do
// not.
bool supplyNoCountType(int type, bool wide) {
    switch (type) {
        case DROP_TYPE_GOLD: case DROP_TYPE_CASH: case DROP_TYPE_SCIENCE: case DROP_TYPE_OIL: return true;
        case DROP_TYPE_SHENGWANG: case DROP_TYPE_HONOR: case DROP_TYPE_GUARD_BIWU: return wide;
        default: return false;
    }
}

// A day cell has room for one reward, so only the front item of the gift is used. A missing day or
// an empty gift gives nullopt, which callers must check before dereferencing.
std::optional<GiftItem> supplyFirstItem(int day, int packType) {
    const auto items = GiftDataLib::getItemListByGiftId(superSupplyGift(day, packType));
    if (items.empty()) return std::nullopt;
    return items.front();
}

// Accepts null, so a pack that is not held counts as having no claimed days.
bool supplyGot(const msg::SuperSupplyItemData* p, int day) {
    return p && std::find(p->got_ids().begin(), p->got_ids().end(), day) != p->got_ids().end();
}

// The three choice cells of day 20 (purchase pane and choice dialog).
void supplyChoiceCells(const LayoutNode* root, const std::string& parent, int packType) {
    auto items = GiftDataLib::getItemListByGiftId(superSupplyGift(CJBJSystem::kFinalDay, packType));
    // The items are a local copy, so overwriting the count changes what these cells are given and
    // nothing else.
    for (auto& it : items)
        if (supplyNoCountType(it.type, true)) it.count = 1;
    giftui::cells(root, parent, items, 3);
}

// The tab of the pack on show is the disabled (selected) one.
void supplyTabs(const LayoutNode* root, int type) {
    giftui::enable(root, "btn_1/btn", type != 0);
    giftui::enable(root, "btn_2/btn", type != 1);
}

// Removing the list ends it and its timers.
void supplyEndList(std::shared_ptr<List>& list) {
    // The null test lets this run for a screen whose list was not created, and the reset lets a
    // second call do nothing.
    if (list) list->destory();
    list.reset();
}

// A day's reward in a cell (`itemPath` holds item_name, item_img, item_count):
// day 20 shows the pack's final badge; currencies and single items show no count.
void supplyRewardCell(LayoutNode& row, const std::string& itemPath, int day, int packType, bool pointsNoCount) {
    const bool final = day == CJBJSystem::kFinalDay;
    const auto item = supplyFirstItem(day, packType);
    giftui::cell(&row, itemPath, item ? &*item : nullptr, false);
    giftui::show(&row, itemPath, true);
    // The badge name and icon must come after the general cell drawing, since they replace what it
    // put there for the final day.
    if (final) {
        giftui::label(&row, itemPath + "/item_name", text(packType == 0 ? "CJBJ_ac_panel_comment_17" : "CJBJ_ac_panel_comment_18"));
        giftui::icon(&row, itemPath + "/item_img", packType == 0 ? "VIP13.png" : "VIP14-15.png");
    }
    // A count needs an existing item, a day other than the final one, a quantity above 1 and a
    // type that shows quantities. With pointsNoCount set, DROP_TYPE_JINGGONG_POINT loses its count
    // too, which the contents screen asks for and the day list does not.
    const bool count = item && !final && item->count > 1 && !supplyNoCountType(item->type, false) &&
                       !(pointsNoCount && item->type == DROP_TYPE_JINGGONG_POINT);
    giftui::show(&row, itemPath + "/item_count", count);
}

// A day cell of the list: the reward, its title, and its state against today (T).
void supplyDayCell(LayoutNode& row, const std::string& c, int day, int packType) {
    const bool exists = day <= superSupplyDays();
    // The last row may reach past the table's end. Those cells are hidden and left unfilled, and
    // showing the cell again here restores one that was hidden by an earlier fill.
    giftui::show(&row, c, exists);
    if (!exists) return;
    const auto* p = supplyPack(packType);
    // Without a pack, today is 0, so every day of the table is drawn as still to come.
    const int today = p ? p->today_reward_id() : 0;
    const bool got = supplyGot(p, day);
    supplyRewardCell(row, c + "/item", day, packType, false);
    giftui::label(&row, c + "/txt_title", text("CJBJ_ac_desc_panel_comment_3", {static_cast<long long>(day)}));
    giftui::label(&row, c + "/txt_bq", text("CJBJ_ac_panel_comment_13"));
    if (auto bq = row.findPath(c + "/txt_bq")) bq->setRotation(-20);
    // Make-up marks are for past days left unclaimed. With today at 5, an unclaimed day 3 gets
    // them, while day 5 does not because it can still be claimed normally.
    const bool makeUp = day < today && !got;
    giftui::show(&row, c + "/txt_bq", makeUp);
    giftui::show(&row, c + "/bq_img", makeUp);
    giftui::show(&row, c + "/dui_img", got && day <= today);
    // The order of the tests matters: a future day is yellow whatever else holds, then a claimed
    // day is blue, and what remains (today or a missed day) gets the claimable background.
    const char* bg = day > today ? "panel_activity_cjbj_SignIn_yellow.png"
                     : got       ? "panel_activity_cjbj_SignIn_blue.png"
                                 : "panel_activity_cjbj_SignIn_able.png";
    if (auto s = std::dynamic_pointer_cast<engine::Sprite>(row.findPath(c + "/bg_1")))
        s->setSpriteFrame(std::string(bg));
    if (auto img = row.findPath(c + "/item/item_img")) {
        // A cell can be filled again while its pulse is running. Stopping the actions and
        // restoring the scale first keeps pulses from piling up and returns a cell that is no
        // longer today's unclaimed one to normal size.
        img->stopAllActions();
        img->setScale(1);
        if (day == today && !got)
            img->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(0.5f, 1.05f), engine::ScaleTo::create(0.5f, 0.95f)})));
    }
    // The day is captured by value because the handler runs long after this fill has returned.
    giftui::touchArea(&row, c + "/touch", [day] { ActivityCJBJPanel::tapDay(day); });
}

// Formats seconds as hours:minutes:seconds with days folded into the hours, so 90061 becomes
// "25:01:01". Negative input is shown as zero.
std::string supplyWindowText(long long w) {
    if (w < 0) w = 0;
    const long long h = w / 86400 * 24 + w % 86400 / 3600;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, w % 3600 / 60, w % 60);
    return buf;
}

}  // namespace

// ---- the main screen ----

std::shared_ptr<ActivityCJBJPanel> ActivityCJBJPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The open request is taken only after the layout was built, so a failed build leaves it in
    // place.
    CJBJSystem::instance().isOpen.take();
    auto* root = p->layout.get();
    giftui::label(root, "txt_title", text("CJBJ_ac_panel_title"));
    giftui::tap(root, "btn_shuoming", [] { ActivityYaoQingDescPanel::open(kDescPage); });
    giftui::label(root, "btn_1/txt_name", text("CJBJ_ac_panel_btn_1"));
    giftui::label(root, "btn_2/txt_name", text("CJBJ_ac_panel_btn_2"));
    giftui::show(root, "btn_1/flag", false);
    giftui::show(root, "btn_2/flag", false);
    // The tab handlers hold a weak pointer, because a shared one stored in the screen's own nodes
    // would keep the screen alive.
    std::weak_ptr<ActivityCJBJPanel> weak = p;
    giftui::tap(root, "btn_1/btn", [weak] { if (auto s = weak.lock()) s->showPack(0); });
    giftui::tap(root, "btn_2/btn", [weak] { if (auto s = weak.lock()) s->showPack(1); });
    giftui::label(root, "panel_buy/btn_desc/txt_name", text("CJBJ_ac_panel_btn_3"));
    giftui::tap(root, "panel_buy/btn_desc/btn", [] { ActivityCJBJdescPanel::open(); });
    giftui::label(root, "panel_buy/btn_buy/txt_name", text("CJBJ_ac_panel_btn_4"));
    giftui::tap(root, "panel_buy/btn_buy/btn_red", [] {
        // The main screen closes before the recharge screen opens. The hint is added on top only
        // when activity data exists and its cashtype is 0.
        close();
        places::open(ports::Recharge{});
        const auto* data = CanUseSystem::instance().getActivityData();
        if (data && data->cashtype() == 0) places::open(ports::RechargeHint{});
    });
    for (int i = 1; i <= 3; ++i) giftui::show(root, "panel_buy/item_" + std::to_string(i) + "/touch", false);
    giftui::show(root, "newyear", giftkit::paramInt(giftkit::params(CJBJSystem::kEntry), 3) == 1);
    const auto* pkg = CJBJSystem::instance().pkgData();
    const bool nothing = !pkg || pkg->items_size() == 0;
    // Pack 1 comes first only when it is held and pack 0 is not; with no packs, or with both, the
    // screen starts on pack 0.
    p->showPack(nothing || supplyPack(0) ? 0 : 1);
    // Fills the countdown texts and sets the buy button at once, so the new screen does not appear
    // with the layout's placeholder state.
    tick();
    return p;
}

void ActivityCJBJPanel::closePanel() {
    // The list is ended before the base class closes the screen, while the nodes it works on are
    // still there.
    supplyEndList(list_);
    ReplyScreen<ActivityCJBJPanel>::closePanel();
}

void ActivityCJBJPanel::showPack(int type) {
    auto* root = layout.get();
    // ShowType has to be set before the list is built or reset, because the row callback reads it
    // to decide which pack to draw.
    ShowType = type;
    supplyTabs(root, type);
    const bool bought = supplyPack(type) != nullptr;
    giftui::show(root, "panel_buy", !bought);
    giftui::show(root, "huadong", bought);
    if (!bought) {
        fillPurchase(type);
        return;
    }
    // Rounds up so that a partly filled last row still appears: 21 days at 4 per row give (21 + 3)
    // / 4 = 6 rows.
    auto rows = [] { return (superSupplyDays() + kPerRow - 1) / kPerRow; };
    if (!list_) {
        // The list is created once, on the first bought pack shown, and reused for both tabs. The
        // callback looks up the pack at each fill instead of capturing it, so a reset is enough to
        // switch. Rows count from 1: row 2, cell 3 is day (2 - 1) * 4 + 3 = 7.
        list_ = screen::rowList(root, "huadong", kRow, 648.5f, 150, rows, [](LayoutNode& row, int i) {
            auto p = panel();
            const int pack = p ? p->ShowType : 0;
            for (int j = 1; j <= kPerRow; ++j) supplyDayCell(row, "item_" + std::to_string(j), (i - 1) * kPerRow + j, pack);
        });
    } else {
        list_->reset();
    }
}

void ActivityCJBJPanel::fillPurchase(int type) {
    auto* root = layout.get();
    const char* keys[2][5] = {
        {"CJBJ_ac_panel_comment_1", "CJBJ_ac_panel_comment_2", "CJBJ_ac_panel_comment_4", "CJBJ_ac_panel_comment_6", "CJBJ_ac_panel_comment_7"},
        {"CJBJ_ac_panel_comment_1", "CJBJ_ac_panel_comment_3", "CJBJ_ac_panel_comment_5", "CJBJ_ac_panel_comment_6", "CJBJ_ac_panel_comment_8"}};
    // Sets the first five texts only; comment_6 and comment_7 belong to tick(). The two key sets
    // differ in the second, third and fifth entries.
    for (int i = 0; i < 5; ++i) giftui::label(root, "panel_buy/comment_" + std::to_string(i + 1), text(keys[type == 0 ? 0 : 1][i]));
    supplyChoiceCells(root, "panel_buy/", type);
}

void ActivityCJBJPanel::Fresh() {
    ifOpen([](ActivityCJBJPanel& p) {
        // The list can exist while the other tab shows its purchase pane, hence the second test.
        // The visible rows are refilled in place instead of resetting the list.
        if (p.list_ && supplyPack(p.ShowType)) p.list_->updateCurrentItemsData();
    });
}

void ActivityCJBJPanel::tick() {
    ifOpen([](ActivityCJBJPanel& p) {
        const auto rec = giftkit::switchRecord(CJBJSystem::kEntry);
        const auto list = giftkit::params(CJBJSystem::kEntry);
        const long long start = rec ? rec->startTime : 0;
        // The purchase window is configured in hours from the event's start, and is converted to
        // seconds here.
        const long long windowEnd = start + giftkit::paramInt(list, 1) * 3600;
        const long long now = giftkit::serverTime();
        const bool holds = CJBJSystem::instance().holdsPack();
        // A player holding a pack sees the time to the end of the event, anyone else the time to
        // the end of the purchase window. The result is clamped at 0, so the text shows no
        // negative time.
        long long r = (holds && rec ? rec->endTime : windowEnd) - now;
        if (r < 0) r = 0;
        auto* root = p.layout.get();
        // Splits the seconds into whole days, hours and minutes, dropping leftover seconds: 93784
        // gives 1, 2 and 3.
        const std::string left = std::to_string(r / 86400) + text("panel_zhuanpan_comment_3") + std::to_string(r % 86400 / 3600) +
                                 text("panel_zhuanpan_comment_4") + std::to_string(r % 3600 / 60) + text("panel_zhuanpan_comment_5");
        giftui::label(root, "txt_1", text("CJBJ_ac_panel_comment_9", {left}));
        const long long w = windowEnd - now;
        giftui::label(root, "panel_buy/comment_6", text("CJBJ_ac_panel_comment_10", {supplyWindowText(w)}));
        // windowClosed makes the closing one-way: a later server time or changed start that puts w
        // above 0 again does not bring the countdown back on this screen.
        if (w > 0 && !p.windowClosed) {
            giftui::label(root, "panel_buy/comment_7", text("CJBJ_ac_panel_comment_11"));
            giftui::color(root, "panel_buy/comment_7", {255, 204, 0});
            giftui::show(root, "panel_buy/comment_6", true);
        } else {
            // Once the window has run out the buy button stays grey while the screen is open.
            p.windowClosed = true;
            giftui::label(root, "panel_buy/comment_7", text("CJBJ_ac_panel_comment_12"));
            giftui::color(root, "panel_buy/comment_7", {255, 0, 0});
            giftui::show(root, "panel_buy/comment_6", false);
            giftui::enable(root, "panel_buy/btn_buy/btn_red", false);
        }
    });
}

bool ActivityCJBJPanel::IsCanReceive() {
    auto p = panel();
    if (!p) return false;
    const auto* pack = supplyPack(p->ShowType);
    if (!pack) return false;
    // Past days count as claimable too, which is what allows make-up claims. With today at 5, days
    // 1 to 5 pass unless already in got_ids, and day 6 fails. The answer concerns the day stored
    // by tapDay().
    return p->rewardId <= pack->today_reward_id() && !supplyGot(pack, p->rewardId);
}

bool ActivityCJBJPanel::IsBQ() {
    auto p = panel();
    const auto* pack = p ? supplyPack(p->ShowType) : nullptr;
    // A make-up claim is a claimable day strictly before today; today itself is an ordinary claim.
    return IsCanReceive() && pack && p->rewardId < pack->today_reward_id();
}

// Tests the final day directly and ignores rewardId, so it can be asked whatever day was tapped
// last.
bool ActivityCJBJPanel::FinalIsCanUse() {
    auto p = panel();
    const auto* pack = p ? supplyPack(p->ShowType) : nullptr;
    return pack && pack->today_reward_id() >= CJBJSystem::kFinalDay && !supplyGot(pack, CJBJSystem::kFinalDay);
}

std::tuple<int, int, bool> ActivityCJBJPanel::GetParam() {
    auto p = panel();
    if (!p) return {0, 0, false};
    const auto* pack = supplyPack(p->ShowType);
    // The make-up flag is worked out afresh at each call, so it follows the pack's current day and
    // not the one at the time of the tap. It does not check whether the day was already claimed.
    p->isMend = pack && p->rewardId < pack->today_reward_id();
    return {p->ShowType, p->rewardId, p->isMend};
}

void ActivityCJBJPanel::tapDay(int day) {
    auto p = panel();
    if (!p) return;
    // Must be stored before anything below, since IsCanReceive(), GetParam() and the dialog's
    // later confirm() all read the day from here.
    p->rewardId = day;
    if (day == CJBJSystem::kFinalDay) {
        // The final day needs a choice of reward, so it goes through the dialog and is not claimed
        // directly. If it cannot be claimed now, the dialog opens for viewing only.
        ActivityCJBJSelectPanel::open(p->ShowType, !FinalIsCanUse());
        return;
    }
    if (IsCanReceive()) {
        // A day that can be claimed (today's, or a missed one made up) is claimed at once.
        const auto [type, d, mend] = GetParam();
        CJBJSystem::instance().claim(type, d, mend);
        return;
    }
    // A future or already claimed day only previews its first item in the chest window; nothing is
    // sent to the server.
    const auto item = supplyFirstItem(day, p->ShowType);
    if (!item) return;
    msg::DropData drop;
    drop.set_type(item->type);
    drop.set_id(item->item);
    drop.set_count(item->count);
    places::open(ports::ChestWindow{.drops = {drop}, .style = 12});
}

// ---- the final-reward choice ----

std::shared_ptr<ActivityCJBJSelectPanel> ActivityCJBJSelectPanel::open(int packType, bool isLook) {
    // An open dialog is returned as it is, and the new packType and isLook are ignored.
    if (auto p = panel()) return p;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->packType = packType;
    p->isLook = isLook;
    p->selectIndex = 0;
    auto* root = p->layout.get();
    const bool choosing = ActivityCJBJPanel::FinalIsCanUse();
    giftui::label(root, "btn_blue/txt_name", text("CJBJ_ac_select_panel_btn_2"));
    giftui::tap(root, "btn_blue/btn_blue", [] { close(); });
    giftui::show(root, "btn_blue", !isLook);
    giftui::label(root, "btn_red/txt_name", text("CJBJ_ac_select_panel_btn_1"));
    // While a reward can be chosen, the confirm button starts disabled and choose() enables it.
    giftui::enable(root, "btn_red/btn_red", !choosing);
    if (isLook)
        if (auto n = root->findPath("btn_red")) n->setPositionX(0);
    std::weak_ptr<ActivityCJBJSelectPanel> weak = p;
    giftui::tap(root, "btn_red/btn_red", [weak] { if (auto s = weak.lock()) s->confirm(); });
    giftui::label(root, "title", text(packType == 0 ? "CJBJ_ac_select_panel_title_1" : "CJBJ_ac_select_panel_title"));
    if (packType == 0) {
        if (auto n = root->findPath("item_1")) n->setPositionX(0);
        if (auto n = root->findPath("item_2")) n->setPositionX(200);
    }
    supplyChoiceCells(root, "", packType);
    for (int i = 1; i <= kChoices; ++i) {
        const std::string c = "item_" + std::to_string(i);
        giftui::show(root, c + "/select", false);
        giftui::show(root, c + "/frame", false);
        // The touch areas are shown only when a choice can be made; choose() repeats the test
        // against the controller's current data.
        giftui::show(root, c + "/touch", choosing && !isLook);
        giftui::touchArea(root, c + "/touch", [weak, i] { if (auto s = weak.lock()) s->choose(i); });
    }
    const bool note = ActivityCJBJPanel::IsBQ();
    giftui::label(root, "txt_note",
                  note ? text("CJBJ_ac_panel_comment_14") + text("CJBJ_ac_panel_comment_15") + text("CJBJ_ac_panel_comment_16") : "");
    giftui::show(root, "txt_note", note);
    return p;
}

// Selection is single and can be undone; positions count from 1 and 0 means none. With 2 selected,
// tapping 3 moves the marks to 3, and tapping 3 again clears them and disables the button.
void ActivityCJBJSelectPanel::choose(int i) {
    if (isLook || !ActivityCJBJPanel::FinalIsCanUse()) return;
    auto* root = layout.get();
    auto marks = [root](int k, bool on) {
        if (k < 1) return;
        giftui::show(root, "item_" + std::to_string(k) + "/select", on);
        giftui::show(root, "item_" + std::to_string(k) + "/frame", on);
    };
    if (i == selectIndex) {
        marks(i, false);
        selectIndex = 0;
    } else {
        marks(selectIndex, false);
        selectIndex = i;
        marks(i, true);
    }
    giftui::enable(root, "btn_red/btn_red", selectIndex != 0);
}

void ActivityCJBJSelectPanel::confirm() {
    if (isLook) {
        close();
        return;
    }
    if (selectIndex == 0) return;  // no claim goes out without a chosen reward
    // The choice is copied before close(), so the claim does not read it from a closed dialog. The
    // pack and day come from the main screen, which must still be open: without it GetParam()
    // returns zeros.
    const int choice = selectIndex;
    close();
    const auto [type, day, mend] = ActivityCJBJPanel::GetParam();
    CJBJSystem::instance().claim(type, day, mend, choice);
}

// ---- the contents ----

std::shared_ptr<ActivityCJBJdescPanel> ActivityCJBJdescPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    giftui::tap(root, "close", [] { close(); });
    giftui::label(root, "txt_title", text("CJBJ_ac_desc_panel_title"));
    giftui::label(root, "btn_1/txt_name", text("CJBJ_ac_desc_panel_btn_1"));
    giftui::label(root, "btn_2/txt_name", text("CJBJ_ac_desc_panel_btn_2"));
    std::weak_ptr<ActivityCJBJdescPanel> weak = p;
    giftui::tap(root, "btn_1/btn", [weak] { if (auto s = weak.lock()) s->showPack(0); });
    giftui::tap(root, "btn_2/btn", [weak] { if (auto s = weak.lock()) s->showPack(1); });
    p->showPack(0);
    return p;
}

void ActivityCJBJdescPanel::closePanel() {
    // As in the main screen, the list must end before the screen itself is closed.
    supplyEndList(list_);
    ReplyScreen<ActivityCJBJdescPanel>::closePanel();
}

void ActivityCJBJdescPanel::showPack(int type) {
    auto* root = layout.get();
    ShowType = type;
    supplyTabs(root, type);
    giftui::label(root, "txt_jiangli", text(type == 0 ? "CJBJ_ac_desc_panel_comment_1" : "CJBJ_ac_desc_panel_comment_2"));
    if (list_) {
        // The existing list is refilled from the start, and its callback picks up the new
        // ShowType.
        list_->reset();
        return;
    }
    // Six days share a row here, so 20 days take (20 + 5) / 6 = 4 rows, and the cells for 21 to 24
    // are hidden.
    list_ = screen::rowList(
        root, "huadong", kRow, 850, 150, [] { return (superSupplyDays() + kPerRow - 1) / kPerRow; },
        [](LayoutNode& row, int i) {
            auto p = panel();
            const int pack = p ? p->ShowType : 0;
            for (int j = 1; j <= kPerRow; ++j) {
                const int day = (i - 1) * kPerRow + j;
                const std::string c = "mid/item_" + std::to_string(j);
                const bool exists = day <= superSupplyDays();
                giftui::show(&row, c, exists);
                if (!exists) continue;
                supplyRewardCell(row, c, day, pack, true);
                giftui::label(&row, c + "/title", text("CJBJ_ac_desc_panel_comment_3", {static_cast<long long>(day)}));
                // The pack is captured at fill time; switching tabs refills the rows and so
                // replaces the handlers. Only the final day reacts to a tap, opening its choices
                // for viewing.
                giftui::touchArea(&row, c + "/touch", [day, pack] {
                    if (day == CJBJSystem::kFinalDay) ActivityCJBJSelectPanel::open(pack, true);
                });
            }
        });
}

}  // namespace kh
