/*
 * Fills the activity screens that consist of a title, an info line and a list of rows, plus two
 * with layouts of their own. Reply handlers hand in server messages, which are kept in function
 * statics that outlive the screens, or in the open panel itself; rows() then combines them with
 * the game tables each time the list is rebuilt. A tap on a row sends a request, and what the
 * answer will need, such as the claimed id or the item's name, is noted before sending. New data
 * must be stored before a redraw, since drawing reads only what is kept at that moment.
 */
#include "app/activities/screens/ActivityListScreens.h"

#include "app/activities/ActivityFlags.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/activities/ActivityClock.h"
#include "app/activities/ActivitySystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/RewardCells.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/replies/GiftPackages.h"
#include "app/tables/GiftTables.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"
#include "app/tables/DiscountShopTables.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "app/models/PlayerOptData.h"
#include "app/activities/ShopDayDayData.h"
#include "app/ports/services/Shop.h"
#include "platform/Places.h"
#include "app/ports/events/EventWindowPages.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

constexpr float kListRowWidth = 700;
constexpr float kListRowHeight = 90;

// An item the tables leave unnamed shows its id as a number, so a row is not left blank.
std::string itemName(const GiftItem& it) { return it.name.empty() ? std::to_string(it.item) : it.name; }

// The rows of a gift's items: name and count, no button.
std::vector<ActivityListRow> giftRows(int giftId) {
    // The empty button text and empty tap make these rows display only: attach() hides the button
    // of a row whose button text is empty.
    std::vector<ActivityListRow> out;
    for (const auto& it : GiftDataLib::getItemListByGiftId(giftId))
        out.push_back({itemName(it), "x" + std::to_string(it.count), {}, false, {}});
    return out;
}

SocketSender* listSender() { return SocketSender::find(); }

// A countdown as the list screens show it: days only when there are any.
std::string leftText(const Countdown& left) {
    // One day, two hours, three minutes and four seconds gives "1d 02:03:04"; the same wait
    // without the day gives "02:03:04".
    char buf[48];
    if (left.days > 0)
        std::snprintf(buf, sizeof buf, "%lldd %02d:%02d:%02d", left.days, left.hours, left.minutes, left.seconds);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", left.hours, left.minutes, left.seconds);
    return buf;
}

// The activity data as the dispatch milestones see it. It lives in a static so that a claim's
// answer can be recorded even when the screen is closed; before the first message it is an empty
// one, which reads as no dispatches and nothing claimed.
msg::DseActivityData& xspqKept() {
    static msg::DseActivityData kept;
    return kept;
}

// A copy apart from xspqKept(): setPkg() and open() of the rebate screen replace this one,
// ActivityXSPQPanel::open() the other. Updating one does not update the other.
msg::DseActivityData& xfflKept() {
    static msg::DseActivityData kept;
    return kept;
}

msg::DseRechargeAddGold& gemKept() {
    static msg::DseRechargeAddGold kept;
    return kept;
}

// What the two exchange screens must remember between sending a request and handling its answer,
// when the panel may already be closed. superShown is the name and count of the super exchange's
// last item, pointItem the type, id and count bought with points, and pointClose tells the next
// recharge gift reply to close the points screen instead of refreshing it.
struct ExchangeMemory {
    std::optional<std::pair<std::string, int>> superShown;
    std::optional<std::array<int, 3>> pointItem;
    bool pointClose = false;
};

ExchangeMemory& exchangeMemory() {
    static ExchangeMemory m;
    return m;
}

}  // namespace

namespace activitylist {

// Binds a row supplier to the layout's list. The count callback calls rows() and stores the result
// in a vector shared with the draw callback, so the rows drawn are the very ones that were
// counted, even if the underlying data changes in between. Changed data therefore shows only after
// the count has been taken again.
void attach(LayoutNode* root, std::shared_ptr<List>& list, std::function<std::vector<ActivityListRow>()> rows) {
    auto shown = std::make_shared<std::vector<ActivityListRow>>();
    list = screen::rowList(
        root, "list", "activity_goods_row", kListRowWidth, kListRowHeight,
        [rows, shown] {
            *shown = rows();
            return static_cast<int>(shown->size());
        },
        [shown](LayoutNode& row, int i) {
            // Rows are numbered from 1 here while the vector starts at 0; an index outside the
            // stored rows leaves the node as it was.
            if (i < 1 || i > static_cast<int>(shown->size())) return;
            const auto& r = (*shown)[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_name", r.name);
            screenpath::label(&row, "txt_state", r.state);
            screenpath::show(&row, "btn", !r.button.empty());
            screenpath::label(&row, "btn/txt_name", r.button);
            if (auto b = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn/btn_red"))) {
                b->setEnabled(r.live);
                // The draw callback can run repeatedly for one node, so the former listener goes
                // first. Without this a single tap would also fire the actions of rows drawn there
                // earlier.
                b->removeAllEventListeners();
                // The tap and its live flag are copied because r points into the shared vector,
                // which the next count replaces. The flag is tested again at the click, and a row
                // without an action ignores it.
                b->addEventListener([tap = r.tap, live = r.live](engine::Button&, engine::Button::Event e) {
                    if (e == engine::Button::Event::Click && live && tap) tap();
                });
            }
        });
}

// Writes the texts around the list and restarts it. An empty action text hides the bottom button,
// which is how screens without such an action ask for none; the list may still be null.
void draw(LayoutNode* root, const std::shared_ptr<List>& list, const std::string& title, const std::string& info,
          const std::string& action) {
    screenpath::label(root, "txt_title", title);
    screenpath::label(root, "txt_info", info);
    screenpath::show(root, "btn_action", !action.empty());
    screenpath::label(root, "btn_action/txt_name", action);
    if (list) list->reset();
}

// The path must stay the one attach() binds its listener to, or the returned node would not be the
// button that reacts.
engine::Node* rowButton(const std::shared_ptr<List>& list, int index) {
    return screen::rowNode(list, index, "btn/btn_red");
}

}  // namespace activitylist

// ---- the update reward ----

std::string ActivityDownload::title() const { return reply::text("panel_activity_download_title"); }
std::string ActivityDownload::info() const { return reply::text("panel_activity_download_info"); }

// ---- the red warship and the daily orange blueprint ----

std::string ActivityRedShipPanel::title() const { return reply::text("panel_activity_red_ship_title"); }
std::string ActivityRedShipPanel::info() const {
    const auto& flags = ActivityFlags::instance();
    // A countdown of zero is taken as the end of the activity and switches to the closing text;
    // otherwise the remaining time is put into the line.
    const Countdown left = flags.countdownOf(kActivity);
    if (left.isZero()) return reply::text("panel_activity_red_ship_over");
    return reply::text("panel_activity_red_ship_info", {leftText(left)});
}

// Builds the panel and its tap handlers only when none is open, and redraws in both cases. It
// returns null when the layout cannot be built, so callers have to check.
std::shared_ptr<ActivityTTCGPanel> ActivityTTCGPanel::show() {
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        // The layout belongs to the panel and holds the tap handler. A shared pointer in that
        // handler would make the panel keep itself alive, so a weak one is locked for the duration
        // of the tap.
        std::weak_ptr<ActivityTTCGPanel> weak = p;
        screen::onTap(p->layout.get(), "close", [] { close(); });
        screen::onTap(p->layout.get(), "btn_qianwang/btn_pink", [weak] {
            if (auto self = weak.lock()) self->go();
        });
    }
    p->redraw();
    return p;
}

void ActivityTTCGPanel::redraw() {
    auto* root = layout.get();
    screen::label(root, "middle_bg/txt_title", reply::text("panel_ac_ttcg_box"));
    // When the activity has no record, the time line is still written, with an empty date in it.
    const auto rec = ModelManager::instance().getModelDataByID(kActivity);
    const std::string dates = rec ? getActivityDateString(*rec) : std::string();
    screen::label(root, "title_shijian", reply::text("panel_ac_ttcg_time", {dates}));
    for (int i = 1; i <= 4; ++i)
        screen::label(root, "middle_txt/txt_" + std::to_string(i), reply::text("panel_ac_ttcg_txt_" + std::to_string(i)));
    screen::label(root, "btn_qianwang/txt_name", reply::text("panel_ac_ttcg_go"));
}

void ActivityTTCGPanel::go() {
    // Closing here is possible because the tap handler holds a shared pointer to the panel until
    // go() returns.
    close();
    places::open(ports::Shop{1});
}

// ---- the newcomers' dispatch milestones ----

namespace {

constexpr float kMilestoneRowWidth = 636;
constexpr float kMilestoneRowHeight = 156;
constexpr int kMilestoneCells = 3;

// The milestone whose claim was sent last: a granted claim stamps it.
int& xspqClaimSent() {
    // Zero stands for no claim waiting. The row's tap writes the id and Wind() takes it out again;
    // a new tap overwrites an older id.
    static int id = 0;
    return id;
}

// The milestones claimed are bits 1 << (id - 1) of the activity data.
bool milestoneClaimed(const msg::DseActivityData& k, int id) {
    // With a stored value of 5, binary 101, milestones 1 and 3 are claimed and 2 is not. The range
    // check keeps the shift within a 32-bit value; an id outside 1 to 31 counts as unclaimed.
    return id >= 1 && id <= 31 && (k.get_reward_times() >> (id - 1) & 1) != 0;
}

}  // namespace

std::string ActivityXSPQPanel::title() const { return reply::text("ActivityXSPQPanel_name"); }
std::string ActivityXSPQPanel::info() const {
    // The newcomer window's time left, which the once-a-second tick keeps current.
    const auto& clock = ActivitySystem::instance();
    const Window left = clock.getXSPQTime();
    const long long sent = xspqKept().senior_spy_time();
    // Without a time window the text leaves the countdown out and gives only the number of
    // dispatches.
    if (!left) return reply::text("panel_activity_xspq_info", {sent});
    return reply::text("panel_activity_xspq_info_left", {leftText(*left), sent});
}

// Works out each milestone's stage anew from the table and the kept data. Claimed is tested first,
// so it wins over Reached. For a milestone of 5 dispatches, 4 sent gives Below and 5 gives
// Reached; one whose count is zero or less can never become Reached.
std::vector<ActivityXSPQPanel::Milestone> ActivityXSPQPanel::rows() const {
    // The account's dispatches and the milestones claimed come with the activity data.
    const auto& k = xspqKept();
    std::vector<Milestone> out;
    for (const auto& [id, row] : LimitSpyTimesGiftDataLib::getData()) {
        Milestone m{row->id, row->times, row->giftID, Stage::Below};
        if (milestoneClaimed(k, m.id))
            m.stage = Stage::Claimed;
        else if (m.times > 0 && k.senior_spy_time() >= m.times)
            m.stage = Stage::Reached;
        out.push_back(m);
    }
    // Sorted by the dispatches needed, with the id settling ties, so that a row index means the
    // same milestone on every call. rowButton() and the list callbacks each call rows() separately
    // and depend on that.
    std::sort(out.begin(), out.end(),
              [](const Milestone& a, const Milestone& b) { return a.times != b.times ? a.times < b.times : a.id < b.id; });
    return out;
}

engine::Node* ActivityXSPQPanel::rowPart(int index, const std::string& path) const {
    return screen::rowNode(list_, index, path);
}

// Picks the button that belongs to the row's present stage, with index counted from 1. It returns
// null for an index out of range and for a claimed row, which shows a stamp and has no button.
engine::Node* ActivityXSPQPanel::rowButton(int index) const {
    const auto all = rows();
    if (index < 1 || index > static_cast<int>(all.size())) return nullptr;
    switch (all[static_cast<std::size_t>(index - 1)].stage) {
        case Stage::Reached: return rowPart(index, "btn_lingqu/btn");
        case Stage::Below: return rowPart(index, "btn_qianwang/btn_red");
        case Stage::Claimed: return nullptr;
    }
    return nullptr;
}

std::shared_ptr<ActivityXSPQPanel> ActivityXSPQPanel::open(const msg::DseActivityData& pkg) {
    // Stored before anything is built, because the list callbacks read the kept data and not pkg.
    // A panel that is already open thus gets the new figures through the redraw below.
    xspqKept().CopyFrom(pkg);
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<ActivityXSPQPanel> weak = p;
        // A row reads its milestone from the kept data each time it is drawn,
        // so a claim restamps the rows on show without scrolling the list.
        p->list_ = screen::rowList(
            p->layout.get(), "list", kRow, kMilestoneRowWidth, kMilestoneRowHeight,
            [weak] {
                // The list belongs to the panel, so its callbacks hold the panel weakly too; once
                // it is gone the list counts zero rows.
                auto self = weak.lock();
                return self ? static_cast<int>(self->rows().size()) : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                if (!self) return;
                const auto shown = self->rows();
                // The rows are computed afresh for this draw and may be fewer than when they were
                // counted, so the index is checked again.
                if (i < 1 || i > static_cast<int>(shown.size())) return;
                const auto& m = shown[static_cast<std::size_t>(i - 1)];
                screenpath::label(&row, "txt_com_1", reply::text("panel_activity_xspq_total"));
                screenpath::label(&row, "txt_count", std::to_string(m.times));
                rewardcells::cells(&row, "item/", GiftDataLib::getItemListByGiftId(m.gift), kMilestoneCells);
                // The three ends stand in one place: the row shows the one of its stage.
                screenpath::show(&row, "btn_lingqu", m.stage == Stage::Reached);
                screenpath::show(&row, "btn_qianwang", m.stage == Stage::Below);
                screenpath::show(&row, "img_lingqu", m.stage == Stage::Claimed);
                screenpath::show(&row, "txt_lingqu", m.stage == Stage::Claimed);
                screenpath::label(&row, "btn_lingqu/txt_name", reply::text("panel_activity_claim"));
                screenpath::label(&row, "btn_qianwang/txt_name", reply::text("panel_activity_xspq_below"));
                screenpath::label(&row, "txt_lingqu", reply::text("panel_activity_claimed"));
                // Copied out because m refers to a vector local to this draw, which no longer
                // exists when the button is pressed.
                const int id = m.id;
                screenpath::rebind(&row, "btn_lingqu/btn", [id] {
                    // Noted before the request goes out, since Wind() receives only a result code
                    // and learns from here which milestone was granted.
                    xspqClaimSent() = id;
                    if (auto* snd = listSender()) snd->getActivityGift(kActivity, id);
                });
                // Below the milestone its end reads so and takes no press.
                screenpath::enable(&row, "btn_qianwang/btn_red", false);
            });
    }
    p->redraw();
    return p;
}

void ActivityXSPQPanel::redraw() {
    activitylist::draw(layout.get(), list_, title(), info(), {});
}

// Handles a granted claim; the welfare reply handler calls it only with result 0. It records the
// claim in the kept data first and then updates the open panel, so the rows drawn already see the
// new bit. With no panel open the claim is still recorded.
void ActivityXSPQPanel::Wind(int res) {
    reply::toastCode("panel_activity_xspq_wind_", res);
    // The granted milestone is claimed for good: its row takes the stamp.
    auto& k = xspqKept();
    // The id is read and reset to zero in one step, so a second answer without a new claim stamps
    // nothing.
    const int id = std::exchange(xspqClaimSent(), 0);
    // Claiming milestone 3 sets 1 << 2, which is 4: a stored 1 becomes 5. Setting a bit that is
    // already set changes nothing.
    if (id >= 1 && id <= 31) k.set_get_reward_times(k.get_reward_times() | (1 << (id - 1)));
    if (auto p = panel()) {
        p->tickInfo();
        if (p->list_) p->list_->updateCurrentItemsData();
    }
}

// Rewrites the info line alone, so the running countdown neither rebuilds the list nor moves its
// scroll position.
void ActivityXSPQPanel::tickInfo() {
    screenpath::label(layout.get(), "txt_info", info());
}

// ---- rewards of drop types no table names ----

// Its name is the general one of a reward the client cannot name: the kind
// and id mean nothing to a player.
DropRecord unnamedDropRecord(int id, int type) {
    // The type and id stay in the record for code that needs them; only the displayed name is
    // replaced.
    DropRecord r;
    r.type = type;
    r.id = id;
    r.name = reply::text("panel_bag_ten_unknown");
    return r;
}

// ---- the newcomer online gift ----

OnlineGiftState onlineGiftState(int giftId, long long dueAt, long long now, int takenId) {
    // Decides the gift's state from plain values, in a fixed order: no gift, taken, ready, still
    // waiting. The test for id 0 has to come first, because takenId is also 0 until something has
    // been claimed and the two would match as taken.
    OnlineGiftState st;
    if (giftId == 0) {
        st.none = true;
        return st;
    }
    if (giftId == takenId) {
        st.taken = true;
        return st;
    }
    // The comparison is strict: at the exact due time the gift is still waiting and shows
    // 00:00:00, and it becomes ready once the time has moved past it.
    if (now > dueAt) {
        st.ready = true;
        return st;
    }
    // Whole days count as hours here: the screen shows the full wait.
    const auto c = activityclock::split(dueAt - now);
    // A wait of one day and two hours is written as 26:00:00, from 1 * 24 + 2.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", c.days * 24 + c.hours, c.minutes, c.seconds);
    st.left = buf;
    return st;
}

namespace {
// The gift being claimed and the one last claimed successfully.
struct OnlineGiftMemory {
    // Both hold gift ids, with 0 for none. Because taken is compared with the current id, the gift
    // that follows, under another id, does not count as taken.
    int claiming = 0, taken = 0;
};
OnlineGiftMemory& onlineGiftMemory() {
    static OnlineGiftMemory m;
    return m;
}
int onlineGiftId() { return PlayerOptData::find() ? PlayerOptData::find()->getplayergiftid() : 0; }
OnlineGiftState onlineGiftNow() {
    // Without player data the state is computed for gift id 0, which gives none, so callers need
    // no null check of their own.
    const auto* p = PlayerOptData::find();
    if (!p) return onlineGiftState(0, 0, 0);
    return onlineGiftState(p->getplayergiftid(), p->getplayerwealtime(), p->getOldServerTime(),
                           onlineGiftMemory().taken);
}
}  // namespace

// Receives the answer to the claim that the row below sends with type 1. Both success and failure
// end the claim and refresh the screen.
void ZaiXianPanel::Wind_Words(int res) {
    reply::toastCode("panel_zaixian_wind_", res);
    auto& m = onlineGiftMemory();
    // If no claim was noted from this screen, the player's current gift is the one marked as
    // taken.
    if (res == 0) m.taken = m.claiming ? m.claiming : onlineGiftId();
    // Cleared after a refusal as well, so that a later success is not credited to the refused
    // gift.
    m.claiming = 0;
    refresh();
}

std::string ZaiXianPanel::title() const { return reply::text("btn_zaixian"); }
std::string ZaiXianPanel::info() const {
    const auto st = onlineGiftNow();
    if (st.none) return reply::text("panel_zaixian_none");
    if (st.taken) return reply::text("panel_zaixian_wind_0");
    if (st.ready) return reply::text("panel_zaixian_ready");
    return reply::text("panel_zaixian_wait", {st.left});
}
std::vector<ActivityListRow> ZaiXianPanel::rows() const {
    // No gift gives an empty list. While the gift is still waiting the claim button is visible but
    // disabled and the state shows the time left; once taken, its text is empty and the button
    // disappears.
    const auto st = onlineGiftNow();
    if (st.none) return {};
    const int giftId = onlineGiftId();
    const std::string state = st.taken ? reply::text("panel_activity_claimed")
                              : st.ready ? reply::text("panel_activity_xffl_ready")
                                         : st.left;
    return {{reply::text("btn_zaixian"), state, st.taken ? std::string() : reply::text("panel_activity_claim"),
             st.ready, [giftId] {
                 auto* snd = listSender();
                 if (!snd) return;
                 // Noted only after a sender was found, so a tap that sends nothing leaves no
                 // claim behind. The id is the one the row was drawn with, even if the player's
                 // gift has changed since.
                 onlineGiftMemory().claiming = giftId;
                 snd->DceWeal(1, giftId);
             }}};
}

// ---- the spending rebate ----

void ActivityXFFLPanel::setPkg(const msg::DseActivityData& pkg) {
    // The whole message is replaced, not merged, so steps missing from the new claimed list become
    // unclaimed again.
    xfflKept().CopyFrom(pkg);
    refresh();
}
const msg::DseActivityData& ActivityXFFLPanel::kept() { return xfflKept(); }
std::shared_ptr<ActivityXFFLPanel> ActivityXFFLPanel::open(const msg::DseActivityData& pkg) {
    xfflKept().CopyFrom(pkg);
    return show();
}
void ActivityXFFLPanel::ShowXFFLWord(int res) {
    reply::toastCode("panel_activity_wind_word_", res);
    // After a success with the screen open the activity data is requested again, since the result
    // carries no new list of claimed steps; setPkg() takes in the reply. A closed screen asks for
    // nothing.
    if (res != 0 || !isOpen()) return;
    if (auto* snd = listSender()) snd->ActivityData();
}
std::string ActivityXFFLPanel::title() const { return reply::text("panel_activity_xffl_title"); }
std::string ActivityXFFLPanel::info() const {
    return reply::text("panel_activity_xffl_info", {static_cast<long long>(kept().costcount())});
}
std::vector<ActivityListRow> ActivityXFFLPanel::rows() const {
    std::vector<CostRewardDataLib::Ptr> steps;
    for (const auto& [id, row] : CostRewardDataLib::getDataList()) steps.push_back(row);
    // The order of the table's container is not relied on; the steps are listed by id.
    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    const auto& k = kept();
    std::vector<ActivityListRow> out;
    for (const auto& s : steps) {
        // costlist holds the ids of the steps already claimed. Taken overrides reached: a claimed
        // step loses its button, a reached one gets a live button, and one not yet reached keeps a
        // disabled one. With 300 spent, a step of 300 is reached and one of 301 is not.
        const bool taken = std::find(k.costlist().begin(), k.costlist().end(), s->id) != k.costlist().end();
        // A step of no amount is never claimable.
        const bool reached = s->cashCount > 0 && k.costcount() >= s->cashCount;
        const int id = s->id;
        out.push_back({reply::text("panel_activity_xffl_step", {static_cast<long long>(s->cashCount)}),
                       reply::text(taken ? "panel_activity_claimed" : reached ? "panel_activity_xffl_ready"
                                                                           : "panel_activity_xffl_locked"),
                       taken ? std::string() : reply::text("panel_activity_claim"), reached && !taken, [id] {
                           if (auto* snd = listSender()) snd->getActivityGift(kActivity, id);
                       }});
    }
    return out;
}

// ---- a trainee tier's reward ----

std::shared_ptr<TraineeGetRewardPanel> TraineeGetRewardPanel::open(int tier) {
    auto p = show();
    if (p) {
        // show() runs before the tier is known, so the redraw after this assignment is what brings
        // the right gift and name onto the screen.
        p->tier = tier;
        p->redraw();
    }
    return p;
}
std::string TraineeGetRewardPanel::title() const { return reply::text("panel_activity_trainee_title"); }
std::string TraineeGetRewardPanel::info() const {
    // A tier that the table lacks gives an empty info line here and an empty list in rows().
    auto row = SpecialRecruitsDataLib::getDataById(tier);
    return row ? row->name : std::string();
}
std::vector<ActivityListRow> TraineeGetRewardPanel::rows() const {
    auto row = SpecialRecruitsDataLib::getDataById(tier);
    return row ? giftRows(row->giftId) : std::vector<ActivityListRow>{};
}

// ---- the first-recharge gift ----

std::shared_ptr<SClibaoAcceptPanel> SClibaoAcceptPanel::open(const msg::DseActivity&) { return show(); }
std::string SClibaoAcceptPanel::title() const { return reply::text("panel_activity_sclibao_title"); }
std::string SClibaoAcceptPanel::info() const { return reply::text("panel_activity_sclibao_info"); }
// The list comes from one fixed gift id; the message given to open() has no influence on it.
std::vector<ActivityListRow> SClibaoAcceptPanel::rows() const { return giftRows(kGiftId); }

// ---- the consecutive recharge ----

std::shared_ptr<ActivityLianxuchongPanel> ActivityLianxuchongPanel::open(const msg::DseChargeGoGoGo& pkg) {
    auto p = show();
    if (p) {
        // Copied into the panel because rows() and info() read it on later redraws, when the
        // handler's message may be gone.
        p->pkgInfo.CopyFrom(pkg);
        p->redraw();
    }
    return p;
}
std::string ActivityLianxuchongPanel::title() const { return reply::text("panel_activity_lianxuchong_title"); }
std::string ActivityLianxuchongPanel::info() const {
    return reply::text("panel_activity_lianxuchong_info",
                    {static_cast<long long>(pkgInfo.day()), static_cast<long long>(pkgInfo.money())});
}
std::vector<ActivityListRow> ActivityLianxuchongPanel::rows() const {
    // An id of zero or less means there is no step to show, and the list stays empty.
    if (pkgInfo.achieveid() <= 0) return {};
    return {{reply::text("panel_activity_lianxuchong_step", {static_cast<long long>(pkgInfo.achieveid())}), {}, {}, false, {}}};
}

// ---- the spending ranking ----

std::string ActivityMoneyRankPanel::title() const { return reply::text("panel_yy_activite_title_1"); }
std::string ActivityMoneyRankPanel::info() const {
    const auto& f = ActivityFlags::instance();
    const auto* data = f.getTHRankData();
    // The info line serves only as the notice for an empty ranking. Missing data and an empty list
    // are treated alike.
    return data && data->list_size() > 0 ? std::string() : reply::text("panel_activity_money_rank_empty");
}
std::vector<ActivityListRow> ActivityMoneyRankPanel::rows() const {
    std::vector<ActivityListRow> out;
    const auto& f = ActivityFlags::instance();
    // The players appear in the order the message gives them; nothing is sorted here.
    if (const auto* data = f.getTHRankData())
        for (const auto& p : data->list())
            out.push_back({reply::text("panel_activity_money_rank_row", {static_cast<long long>(p.rank()), p.name()}),
                           reply::text("panel_activity_money_rank_spent", {static_cast<long long>(p.score())}), {}, false,
                           {}});
    return out;
}

// ---- the gem gift ----

void ActivtyGemPanel::setData(const msg::DseRechargeAddGold& pkg) {
    // Kept outside the panel, so the data can arrive before the screen is opened, and a screen
    // already open is refreshed.
    gemKept().CopyFrom(pkg);
    refresh();
}
const msg::DseRechargeAddGold& ActivtyGemPanel::data() { return gemKept(); }
std::string ActivtyGemPanel::title() const { return reply::text("btn_gemactivity"); }
std::string ActivtyGemPanel::info() const {
    return reply::text("panel_activity_gem_info", {static_cast<long long>(data().ncash())});
}
std::vector<ActivityListRow> ActivtyGemPanel::rows() const {
    const auto& d = data();
    // The row is left out only when both parts are missing: no added cash and an empty gold text.
    // One of the two is enough to show it.
    if (d.naddcash() <= 0 && d.naddgold().empty()) return {};
    return {{reply::text("panel_activity_gem_added", {static_cast<long long>(d.naddcash())}), d.naddgold(), {}, false, {}}};
}

// ---- the shared exchange ----

namespace {
// The offer of a row of the shown exchange: the consume exchange's table
// (kind 0) or the captain super exchange's (kind 1).
const ConsumeExchangeRow* exchangeOffer(int kind, int id) {
    // Kind 1 selects the captain table and any other value the consume table, as in
    // exchangeOffers() and SuperDHPanel::exchange(); the three choices must agree. The result
    // points into the table and callers do not hold on to it.
    if (kind == 1) return CaptainSuperExchangeDataLib::getListById(id).get();
    return ConsumeExchangeDataLib::getListById(id).get();
}

std::vector<int> exchangeOffers(int kind) {
    std::vector<int> ids;
    if (kind == 1)
        for (const auto& [id, row] : CaptainSuperExchangeDataLib::getDataList()) ids.push_back(row->id);
    else
        for (const auto& [id, row] : ConsumeExchangeDataLib::getDataList()) ids.push_back(row->id);
    // Sorted so that the rows keep a steady order. rows() looks these ids up again with the same
    // kind and uses the result unchecked, so they must come from the table which that kind
    // selects.
    std::sort(ids.begin(), ids.end());
    return ids;
}
}  // namespace

std::shared_ptr<SuperDHPanel> SuperDHPanel::open(int kind) {
    auto p = show();
    if (p) {
        // Set before the redraw because rows() picks its table by it; show() alone would still use
        // the former kind.
        p->kind = kind;
        p->redraw();
    }
    return p;
}

// Returns a copy and leaves the memory as it is, so it can be read repeatedly, unlike takeItem()
// of the points exchange. It is empty until a first exchange was tried.
std::optional<std::pair<std::string, int>> SuperDHPanel::getWindWordData() { return exchangeMemory().superShown; }

void SuperDHPanel::refreshDaDUiHuan() {
    auto p = panel();
    // The exchange is requested again for the kind on show; with no panel open nothing happens.
    if (p) WelfareSystem::instance().openSuperDH(p->kind);
}

// Sends one exchange for the offer. An id that the table lacks is dropped before anything is noted
// or sent.
void SuperDHPanel::exchange(int id) {
    const auto* row = exchangeOffer(kind, id);
    if (!row) return;
    const auto shown = library::DataTables::instance().displayItem(row->type, row->propid, row->propcount);
    // The name and count are noted before the request, so that they are available when its answer
    // comes.
    exchangeMemory().superShown = std::make_pair(itemName(shown), row->propcount);
    exchanging = id;
    auto* s = listSender();
    if (!s) return;
    if (kind == 1) s->getSuperCapExchange(id, 1);
    else s->getConsumeExchange(id, 1);
}

std::string SuperDHPanel::title() const { return reply::text("panel_DHtrade_title"); }
std::string SuperDHPanel::info() const {
    const auto& w = WelfareSystem::instance();
    return reply::text("panel_activity_superdh_points", {static_cast<long long>(w.exchangeData().spyscore)});
}
std::vector<ActivityListRow> SuperDHPanel::rows() const {
    const auto& w = WelfareSystem::instance();
    const auto& d = w.exchangeData();
    // ids and times are parallel lists. An id that is not listed, or one whose entry in times is
    // missing, counts as never exchanged.
    auto timesOf = [&d](int id) {
        for (std::size_t i = 0; i < d.ids.size(); ++i)
            if (d.ids[i] == id) return i < d.times.size() ? d.times[i] : 0;
        return 0;
    };
    // Each exchange offers every row of its table, at the row's price; the
    // server's data counts how often each was exchanged.
    std::weak_ptr<SuperDHPanel> weak = panel();
    std::vector<ActivityListRow> out;
    for (const int id : exchangeOffers(kind)) {
        const auto* row = exchangeOffer(kind, id);
        // At a price of 50, a score of 120 and a limit of 3, an offer exchanged twice is live;
        // after the third time it is not, although the points would suffice.
        const int times = timesOf(id);
        const std::string name = itemName(library::DataTables::instance().displayItem(row->type, row->propid, row->propcount));
        // The points pay for one more and the entry's limit (0: none) is not reached.
        const bool live = d.spyscore >= row->money && (row->timeslimit <= 0 || times < row->timeslimit);
        out.push_back({name,
                       reply::text("panel_activity_superdh_offer",
                                   {static_cast<long long>(row->money), static_cast<long long>(times)}),
                       reply::text("panel_DHtrade_btn"), live, [weak, id] {
                           if (auto self = weak.lock()) self->exchange(id);
                       }});
    }
    return out;
}

// ---- the recharge points exchange ----

std::shared_ptr<ActivityRechargePointPanel> ActivityRechargePointPanel::open() { return show(); }
// The mark is set before the gift data is requested. The reply handler reads it, clears it, closes
// this screen and shows the gift screen; unmarked, the same reply merely refreshes the points.
void ActivityRechargePointPanel::markClose(bool on) { exchangeMemory().pointClose = on; }
bool ActivityRechargePointPanel::ifClose() { return exchangeMemory().pointClose; }

std::optional<std::array<int, 3>> ActivityRechargePointPanel::takeItem() {
    // The item is handed out once and then forgotten, so a repeated success answer does not
    // announce the same purchase twice.
    auto item = exchangeMemory().pointItem;
    exchangeMemory().pointItem.reset();
    return item;
}

void ActivityRechargePointPanel::exchange(int id) {
    auto row = RechargeGiftExchangeDataLib::getDataById(id);
    if (!row) return;
    // The order type, id, count is fixed: the reply handler passes the three on by position to the
    // reward toast.
    exchangeMemory().pointItem = std::array<int, 3>{row->itemType, row->itemId, row->count};
    if (auto* s = listSender()) s->DceRechargeScoreExchange(id, 1);
}

std::string ActivityRechargePointPanel::title() const { return reply::text("panel_activity_recharge_point_title"); }
std::string ActivityRechargePointPanel::info() const {
    // The points belong to the events side. Until that is bound the screen shows 0 instead of
    // calling into it.
    const int points = ports::EventWindowPages::bound() ? ports::EventWindowPages::get().points() : 0;
    return reply::text("panel_activity_recharge_point_info") + " " +
           reply::text("panel_activity_recharge_gift_points", {static_cast<long long>(points)});
}
std::vector<ActivityListRow> ActivityRechargePointPanel::rows() const {
    std::vector<RechargeGiftExchangeDataLib::Ptr> goods;
    for (const auto& [id, row] : RechargeGiftExchangeDataLib::getData())
        if (row->enable != 0) goods.push_back(row);
    // Rows follow the table's order column, with the id as the tie-breaker so that equal values do
    // not change places. Rows with enable at 0 were already dropped above.
    std::sort(goods.begin(), goods.end(), [](const auto& a, const auto& b) {
        return a->order != b->order ? a->order < b->order : a->id < b->id;
    });
    std::vector<ActivityListRow> out;
    std::weak_ptr<ActivityRechargePointPanel> weak = panel();
    for (const auto& g : goods) {
        const int id = g->id;
        // A row with a limit (above 0) is sold out once exchanged that often.
        const int done = ports::EventWindowPages::bound() ? ports::EventWindowPages::get().exchanged(id) : 0;
        const bool soldOut = g->countLimit > 0 && done >= g->countLimit;
        std::string state = reply::text("panel_activity_recharge_point_cost", {static_cast<long long>(g->saleValue)});
        // The number left is capped at zero: with a limit of 5 and 7 exchanges counted, min gives
        // 5 and the text says 0. Goods without a limit show the price alone.
        if (g->countLimit > 0)
            state += "  " + reply::text("panel_activity_czddh_txt_8", {static_cast<long long>(g->countLimit - std::min(done, g->countLimit))});
        // A sold-out row keeps its button, disabled and with a different text, so it remains
        // visible in the list.
        out.push_back({g->name.empty() ? std::to_string(id) : g->name, state,
                       reply::text(soldOut ? "panel_activity_czddh_txt_12" : "panel_DHtrade_btn"), !soldOut,
                       [weak, id, soldOut] {
                           if (soldOut) return;
                           if (auto self = weak.lock()) self->exchange(id);
                       }});
    }
    return out;
}

// ---- the limited-time shop ----

namespace {
std::map<int, int>& limitShopBought() {
    // Purchases by offer id, as last reported by the server; a tap on buy does not raise the count
    // here.
    static std::map<int, int> bought;
    return bought;
}
}  // namespace

void ActivityLimitShopPanel::setRechargeData(const msg::DseLimitTimeShopInfo& pkg) {
    auto& b = limitShopBought();
    // Cleared first, so an offer absent from the new message falls back to 0 bought. If an id
    // appears twice, the later count stands.
    b.clear();
    for (const auto& it : pkg.items()) b[it.id()] = it.count();
    refresh();
}

int ActivityLimitShopPanel::bought(int id) {
    const auto& b = limitShopBought();
    // find() is used because indexing would add an entry for each id asked about, and the map is
    // const here.
    const auto it = b.find(id);
    return it == b.end() ? 0 : it->second;
}

std::string ActivityLimitShopPanel::title() const { return reply::text("btn_limit_shop"); }
std::string ActivityLimitShopPanel::info() const { return reply::text("panel_activity_limit_shop_info"); }
std::vector<ActivityListRow> ActivityLimitShopPanel::rows() const {
    std::vector<LimitShopDataLib::Ptr> offers;
    for (const auto& [id, row] : LimitShopDataLib::getItemList()) offers.push_back(row);
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    std::vector<ActivityListRow> out;
    for (const auto& o : offers) {
        const int id = o->id;
        const int n = bought(id);
        // A limit of zero or less means unlimited. With a limit of 2 the button is live at 0 and 1
        // bought and disabled from 2 on.
        const bool left = o->times <= 0 || n < o->times;
        const auto items = GiftDataLib::getItemListByGiftId(o->giftid);
        // The name is the offer's own remark if it has one, else the first item of its gift, else
        // the offer id.
        std::string name = !o->remarks.empty() ? o->remarks : !items.empty() ? itemName(items.front()) : std::to_string(id);
        out.push_back({std::move(name),
                       reply::text("panel_activity_limit_shop_state",
                                   {static_cast<long long>(o->price), static_cast<long long>(n),
                                    static_cast<long long>(o->times)}),
                       reply::text("panel_activity_limit_shop_buy"), left, [id] {
                           if (auto* s = listSender()) s->LimitTimeShopBuy(id, 1);
                       }});
    }
    return out;
}

// ---- the daily discount shop ----

namespace {
const ShopDayDayData& dailyDiscount() { return ShopDayDayData::getTttjData(); }
}  // namespace

std::optional<int> ActivityTJPanel::getMRCount() {
    // With the screen closed there is no value at all, which callers can tell apart from a
    // discount of 0.
    if (!isOpen()) return std::nullopt;
    return dailyDiscount().discount;
}

std::string ActivityTJPanel::title() const { return reply::text("panel_activity_tttj_title"); }
std::string ActivityTJPanel::info() const {
    const auto d = dailyDiscount();
    return reply::text("panel_activity_tttj_info", {static_cast<long long>(d.point), static_cast<long long>(d.rank),
                                                    static_cast<long long>(d.discount)});
}
std::vector<ActivityListRow> ActivityTJPanel::rows() const {
    const auto d = dailyDiscount();
    std::vector<ActivityListRow> out;
    // The two refresh actions always occupy rows 1 and 2, so the goods start at row 3; code that
    // addresses a row by index has to count them in.
    out.push_back({reply::text("panel_activity_tttj_refresh_discount"),
                   reply::text("panel_activity_tttj_refreshes", {static_cast<long long>(d.discountRefreshes)}),
                   reply::text("panel_activity_tttj_refresh"), true, [] {
                       if (auto* s = listSender()) s->DayDayDiscountRefresh();
                   }});
    out.push_back({reply::text("panel_activity_tttj_refresh_goods"),
                   reply::text("panel_activity_tttj_refreshes", {static_cast<long long>(d.goodsRefreshes)}),
                   reply::text("panel_activity_tttj_refresh"), true, [] {
                       if (auto* s = listSender()) s->DayDayGoodsRefresh();
                   }});
    // A row's price is its list price at the day's discount (tenths of the
    // price, rounded up), what the server takes.
    const long long tenths = std::clamp(d.discount, 1, 10);
    // The discount is clamped to 1 to 10 tenths before it is used, so a value of 0 gives a tenth
    // of the price and not a free item, and a value above 10 never raises the price.
    for (const auto& [id, bought] : d.goods) {
        auto row = DiscountShopDataLib::getListDataById(id);
        std::string name = std::to_string(id);
        // Goods that the table lacks stay in the list under their id, with a price of 0.
        long long list = 0;
        if (row) {
            name = itemName(library::DataTables::instance().displayItem(row->itemType, row->itemId, row->count)) + " x" +
                   std::to_string(row->count);
            list = row->moneyAmount;
        }
        const int goodsId = id;
        // Adding 9 before dividing by 10 rounds up in whole numbers: a list price of 25 at 7
        // tenths is 175, plus 9 is 184, which gives 18. At 10 tenths it is 259 / 10, so the full
        // 25 remains.
        out.push_back({std::move(name),
                       reply::text("panel_activity_tttj_goods_state",
                                   {(list * tenths + 9) / 10, list, static_cast<long long>(bought)}),
                       reply::text("panel_activity_limit_shop_buy"), true, [goodsId] {
                           if (auto* s = listSender()) s->DayDayExchange(goodsId);
                       }});
    }
    return out;
}
std::string ActivityTJPanel::action() const { return reply::text("panel_activity_tttj_rank"); }
void ActivityTJPanel::act() {
    needRefresh = true;
    // The ranking opens on its reply.
    ShopDayDayData::instance().openRankPanel.set();
    // Sent after the flag is set, so the reply cannot arrive before the wish to open the ranking
    // is recorded.
    if (auto* s = listSender()) s->DayDayDayRank();
}
void ActivityTJPanel::newRefresh() {
    if (auto* s = listSender()) s->DayDayPointAndRank();
}

std::shared_ptr<ActivityTjRankPanel> ActivityTjRankPanel::open(const msg::DseDayDayRank& pkg) {
    auto p = show();
    if (p) {
        // The ranking is copied into the panel after show(), so the redraw that follows is the
        // first to draw it.
        p->ranking.CopyFrom(pkg);
        p->redraw();
    }
    return p;
}
std::string ActivityTjRankPanel::title() const { return reply::text("panel_activity_tttj_rank"); }
std::string ActivityTjRankPanel::info() const {
    return reply::text("panel_activity_tttj_my_rank",
                       {static_cast<long long>(ranking.rank()), static_cast<long long>(ranking.score())});
}
std::vector<ActivityListRow> ActivityTjRankPanel::rows() const {
    std::vector<ActivityListRow> out;
    // Rows keep the order of the message, and the number in front is the rank it carries, not the
    // position in the list.
    for (const auto& r : ranking.ranklist().list())
        out.push_back({std::to_string(r.rank()) + ". " + r.name(),
                       reply::text("panel_activity_tttj_score", {static_cast<long long>(r.score())}), {}, false, {}});
    return out;
}

}  // namespace kh
