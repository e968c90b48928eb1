/*
 * Draws the goods events' screens by turning each event's data into plain rows of name, state
 * text, button and tap, and handing them to one shared drawing routine. An open() builds the
 * screen or takes the one already up, then redraws it; a redraw collects the rows again from
 * scratch, so the texts are as fresh as the last redraw. Taps go to the event's system object,
 * which sends the request, except that an exchange row first opens a quantity dialog. The contest
 * screen also keeps its own copies of two server messages, and the award entry only opens the
 * chest window.
 */
#include "app/events/screens/GoodsScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityFDJJHSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "app/events/JZZBSystem.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/GiftTables.h"
#include "app/ports/rewards/ChestWindow.h"
#include "platform/Places.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

std::string goodsNum(long long n) { return std::to_string(n); }

// The first item of a gift as a row's name.
std::string goodsGiftName(int giftId) {
    // Only the first item names the gift, so a gift of three items still reads as one. A gift
    // without items falls back to a text that carries its id.
    const auto items = GiftDataLib::getItemListByGiftId(giftId);
    if (items.empty()) return reply::text("panel_goods_gift", {static_cast<long long>(giftId)});
    const auto& it = items.front();
    return dropLine(it.type, it.item, it.count);
}

// The goods of an exchange row as the player reads them: the row's own name,
// else the name the drop tables give them, else "unknown goods" (a row whose
// goods no table names shows no bare id).
std::string goodsExchangeName(const MilitaryGoodsRow& r) {
    if (!r.text.empty()) return r.text;
    const std::string name = dropName(r.itemType, r.gift);
    return name.empty() ? reply::text("panel_goods_unknown") : name;
}

// A token (an activity item) as the player reads it; empty when no table names it.
std::string goodsTokenName(int id) { return id > 0 ? dropName(DROP_TYPE_ACTIVITY, id) : std::string(); }

// What an exchange row costs: each token's count and name, or the bare
// counts when the tables name neither token.
std::string goodsExchangeCost(const MilitaryGoodsRow& r) {
    const std::string t1 = goodsTokenName(r.token1), t2 = goodsTokenName(r.token2);
    // One named token is enough for the named text. The bare counts are used only when both names
    // come back empty, as they do when both ids are 0.
    if (t1.empty() && t2.empty())
        return reply::text("panel_goods_cost", {static_cast<long long>(r.need), static_cast<long long>(r.need2)});
    return reply::text("panel_goods_cost_named", {std::to_string(r.need), t1, std::to_string(r.need2), t2});
}

// Works on any reply list whose entries have id() and state(). An id the server didn't list reads
// as 0, which goodsClaimRow shows as locked.
template <class Rows>
int goodsState(const Rows& rows, int id) {
    for (const auto& r : rows)
        if (r.id() == id) return r.state();
    return 0;
}

// Keeps "not listed" apart from a listed count of 0, so each caller picks its own meaning for a
// missing id.
template <class Rows>
std::optional<int> goodsCount(const Rows& rows, int id) {
    for (const auto& r : rows)
        if (r.id() == id) return r.count();
    return std::nullopt;
}

// State 1 is ready to claim, 2 is already claimed, and any other value reads as locked. Only state
// 1 makes the button live.
GoodsScreenRow goodsClaimRow(std::string name, int state, std::function<void()> tap) {
    GoodsScreenRow row;
    row.name = std::move(name);
    row.state = reply::text(state == 2 ? "panel_goods_claimed" : state == 1 ? "panel_goods_ready" : "panel_goods_locked");
    row.button = reply::text("panel_goods_claim");
    row.live = state == 1;
    row.tap = std::move(tap);
    return row;
}

}  // namespace

namespace goodsscreen {

// Pages and tabs count from 1, so page 0 with an empty tab list gives a screen without tabs.
// `list` is replaced by the newly made list, and the caller has to keep it for later lookups such
// as rowButton.
void draw(LayoutNode* root, std::shared_ptr<List>& list, const std::string& title, const std::string& info,
          const std::vector<std::string>& tabs, int page, const std::vector<GoodsScreenRow>& rows) {
    if (!root) return;
    screenpath::label(root, "txt_title", title);
    screenpath::label(root, "txt_info", info);
    // The layout has four tab nodes whatever the event uses. With two titles, tabs 1 and 2 are
    // shown and named while 3 and 4 are hidden, and tabs[i - 1] is read only for tabs that exist.
    for (int i = 1; i <= 4; ++i) {
        const std::string tab = "tab_" + std::to_string(i);
        const bool has = i <= static_cast<int>(tabs.size());
        screenpath::show(root, tab, has);
        if (has) screenpath::label(root, tab + "/txt_name", tabs[static_cast<std::size_t>(i - 1)]);
        screenpath::show(root, tab + "/img_on", i == page);
    }
    // The list's callbacks run after this call has returned, when the caller's `rows` may be gone.
    // Both callbacks therefore share one copy, which lives as long as they do.
    auto shared = std::make_shared<std::vector<GoodsScreenRow>>(rows);
    list = screen::rowList(
        root, "list", "activity_goods_row", 700, 90, [shared] { return static_cast<int>(shared->size()); },
        [shared](LayoutNode& row, int i) {
            // Row numbers start at 1 and the vector at 0, so row 1 is element 0. A number outside
            // the list leaves the row untouched.
            if (i < 1 || i > static_cast<int>(shared->size())) return;
            const auto& r = (*shared)[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_name", r.name);
            screenpath::label(&row, "txt_state", r.state);
            screenpath::show(&row, "btn", r.live);
            screenpath::label(&row, "btn/txt_name", r.button);
            screenpath::rebind(&row, "btn/btn_red", r.tap);
        });
}

// The path has to stay the same as the one the tap is bound to in draw, or callers would get a
// node that doesn't react.
engine::Node* rowButton(const std::shared_ptr<List>& list, int index) {
    return screen::rowNode(list, index, "btn/btn_red");
}

void tapTab(LayoutNode* root, int n, std::function<void()> fn) {
    screenpath::rebind(root, "tab_" + std::to_string(n) + "/btn", std::move(fn));
}

// Text and tap are set even when the button is hidden. A screen without an action passes an empty
// text, false and an empty function, which also clears what an earlier draw left there.
void tapAction(LayoutNode* root, const std::string& text, bool visible, std::function<void()> fn) {
    screenpath::show(root, "btn_action", visible);
    screenpath::label(root, "btn_action/txt_name", text);
    screenpath::rebind(root, "btn_action/btn_red", std::move(fn));
}

// Builds one page's rows. The page also fixes the first argument of GetGift, which is the page
// less one: page 1 sends 0, page 2 sends 1, page 3 sends 2, and the exchange dialog of page 4
// sends 3. Before the event's data has arrived `d` is null, and states and counts read as 0. The
// taps hold a bare pointer to `sys`, so it must outlive the rows.
std::vector<GoodsScreenRow> militaryGoodsRows(MilitaryGoodsSystem& sys, int page) {
    std::vector<GoodsScreenRow> out;
    const auto* d = sys.pkgData();
    MilitaryGoodsSystem* s = &sys;
    for (const auto& r : sys.rows(page)) {
        const int id = r.id;
        switch (page) {
            case 1: {
                const int state = d ? goodsState(d->rechargedata(), id) : 0;
                out.push_back(goodsClaimRow(reply::text("panel_goods_recharge", {static_cast<long long>(r.need)}) + "  " +
                                                goodsGiftName(r.gift),
                                            state, [s, id] { s->GetGift(0, id); }));
                break;
            }
            case 2: {
                const int state = d ? goodsState(d->challengedata(), id) : 0;
                // The row's own text wins; without one the task is described by its required
                // number.
                const std::string task = r.text.empty() ? reply::text("panel_goods_task", {static_cast<long long>(r.need)}) : r.text;
                out.push_back(goodsClaimRow(task + "  " + goodsGiftName(r.gift), state, [s, id] { s->GetGift(1, id); }));
                break;
            }
            case 3: {
                // The server's count here is what is left to buy, so a missing id means nothing
                // left and the button stays off. Page 4 reads its count the other way round, as
                // exchanges already done.
                const int left = d ? goodsCount(d->discountdata(), id).value_or(0) : 0;
                GoodsScreenRow row;
                row.name = goodsGiftName(r.gift) + "  " + reply::text("panel_goods_gems", {static_cast<long long>(r.need)});
                row.state = reply::text("panel_goods_left", {static_cast<long long>(left)});
                row.button = reply::text("panel_goods_buy");
                row.live = left > 0;
                row.tap = [s, id] { s->GetGift(2, id, 1); };
                out.push_back(std::move(row));
                break;
            }
            default: {
                const int done = d ? goodsCount(d->exchangedata(), id).value_or(0) : 0;
                GoodsScreenRow row;
                // A scale below 1 is shown as x1.
                row.name = goodsExchangeName(r) + " x" + goodsNum(std::max(1, r.scale));
                row.state = goodsExchangeCost(r) + "  " + goodsNum(done) + "/" + goodsNum(r.limit);
                row.button = reply::text("panel_goods_exchange");
                // A limit of 0 or less means no limit. With a limit of 5 the row is live at 4 done
                // and off at 5.
                row.live = r.limit <= 0 || done < r.limit;
                // Nothing is sent yet: the dialog asks for the quantity, and its send() makes the
                // request.
                row.tap = [s, id] { ActivityJZZBExchangeAlert::open(*s, id); };
                out.push_back(std::move(row));
                break;
            }
        }
    }
    return out;
}

}  // namespace goodsscreen

// ---- military goods ----

template <class Self>
std::shared_ptr<Self> MilitaryGoodsPanel<Self>::open() {
    auto p = Self::panel();
    if (!p) {
        p = Self::build(kLayout);
        if (!p) return nullptr;
        // The tab taps are stored in the screen's own layout. A shared pointer there would make
        // the screen keep itself alive, so they hold a weak one and do nothing once it is gone.
        // They are bound only on building, as draw doesn't touch the tabs' buttons.
        std::weak_ptr<Self> weak = p;
        for (int i = 1; i <= 4; ++i)
            goodsscreen::tapTab(p->layout.get(), i, [weak, i] {
                if (auto self = weak.lock()) self->showPage(i);
            });
    }
    p->redraw();
    return p;
}

template <class Self>
void MilitaryGoodsPanel<Self>::redraw() {
    auto& sys = Self::system();
    const auto* d = sys.pkgData();
    std::vector<std::string> tabs;
    for (int i = 1; i <= 4; ++i) {
        // The event may name its own tabs; a tab without a name takes the standard text of its
        // number, such as JZZB_ac_btn_2 for the second.
        std::string t = sys.getBtnStrByid(i);
        tabs.push_back(t.empty() ? reply::text("JZZB_ac_btn_" + std::to_string(i)) : t);
    }
    // Stays empty until the event's data is there. After that it shows the recharge total and the
    // two token counts, with names if at least one token has one.
    std::string info;
    if (d) {
        const std::string t1 = goodsTokenName(d->itmeid1()), t2 = goodsTokenName(d->itmeid2());
        info = t1.empty() && t2.empty()
                   ? reply::text("panel_goods_jzzb_info", {static_cast<long long>(d->rechargetotal()),
                                                           static_cast<long long>(d->itmenum1()),
                                                           static_cast<long long>(d->itmenum2())})
                   : reply::text("panel_goods_jzzb_info_named",
                                 {std::to_string(d->rechargetotal()), t1, std::to_string(d->itmenum1()), t2,
                                  std::to_string(d->itmenum2())});
    }
    std::string title = sys.getTitleStr();
    if (title.empty()) title = reply::text("panel_goods_jzzb_title");
    goodsscreen::draw(this->layout.get(), list_, title, info, tabs, page_, rows());
    // These screens have no action button, so it is hidden on each redraw.
    goodsscreen::tapAction(this->layout.get(), "", false, {});
}

// The system is the one thing that differs here between the two panels; the drawing above is
// shared through the template.
MilitaryGoodsSystem& ActivityJZZBPanel::system() { return JZZBSystem::instance(); }
MilitaryGoodsSystem& ActivityRiraruJZZBPanel::system() { return RiraruJZZBSystem::instance(); }

// The template's members are defined in this source file, so other files can link only to the
// versions instantiated here. A further panel of this kind needs its own line.
template class MilitaryGoodsPanel<ActivityJZZBPanel>;
template class MilitaryGoodsPanel<ActivityRiraruJZZBPanel>;

// ---- the exchange dialog ----

namespace {
// Looks the row up on page 4 each time rather than keeping it in the dialog, so a row that has
// left the table gives nullopt and the callers use their fallbacks.
std::optional<MilitaryGoodsRow> jzzbExchangeRowOf(MilitaryGoodsSystem& sys, int id) {
    for (const auto& r : sys.rows(4))
        if (r.id == id) return r;
    return std::nullopt;
}
}  // namespace

// The system is kept as a bare pointer and must outlive the dialog. System and row id are set
// before the redraw because the dialog's figures are all looked up through them.
std::shared_ptr<ActivityJZZBExchangeAlert> ActivityJZZBExchangeAlert::open(MilitaryGoodsSystem& sys, int id) {
    auto p = buildAlert();
    if (!p) return nullptr;
    p->sys_ = &sys;
    p->rowId = id;
    p->quantity = 1;
    p->redraw();
    return p;
}

// The largest quantity to offer: the smallest of what each token pays for, what the limit leaves,
// and 9999. With 100 of token 1 at 30 each, token 2 not needed, and 3 of 5 exchanges done, that is
// min(3, 2) = 2. A need or limit of 0 sets no bound and also avoids a division by zero. The result
// is at least 1, also when the row or the data is missing.
int ActivityJZZBExchangeAlert::maxCount() const {
    if (!sys_) return 1;
    const auto row = jzzbExchangeRowOf(*sys_, rowId);
    const auto* d = sys_->pkgData();
    if (!row || !d) return 1;
    int most = 9999;
    if (row->need > 0) most = std::min(most, d->itmenum1() / row->need);
    if (row->need2 > 0) most = std::min(most, d->itmenum2() / row->need2);
    if (row->limit > 0) most = std::min(most, row->limit - goodsCount(d->exchangedata(), rowId).value_or(0));
    return std::max(1, most);
}

std::string ActivityJZZBExchangeAlert::what() const {
    const auto row = sys_ ? jzzbExchangeRowOf(*sys_, rowId) : std::nullopt;
    return row ? goodsExchangeName(*row) : std::string();
}

// `k` is 1 for the first token; any other value means the second. unitCost reads it the same way,
// so name and price belong together.
std::string ActivityJZZBExchangeAlert::costName(int k) const {
    const auto row = sys_ ? jzzbExchangeRowOf(*sys_, rowId) : std::nullopt;
    return row ? goodsTokenName(k == 1 ? row->token1 : row->token2) : std::string();
}

int ActivityJZZBExchangeAlert::unitCost(int k) const {
    const auto row = sys_ ? jzzbExchangeRowOf(*sys_, rowId) : std::nullopt;
    if (!row) return 0;
    return k == 1 ? row->need : row->need2;
}

// Kind 3 is the exchange, following on from the 0 to 2 that the page rows send. The count is
// passed on as given; maxCount is where its bound is worked out.
void ActivityJZZBExchangeAlert::send(int count) {
    if (sys_) sys_->GetGift(3, rowId, count);
}

// ---- power contest ----

std::shared_ptr<ActivityPowerContestPanel> ActivityPowerContestPanel::open(const msg::DseRankList& rankList,
                                                                           const msg::DsePowerRaceOp& rewardPkg) {
    auto p = panel();
    if (!p) p = build(kLayout);
    if (!p) return nullptr;
    // The screen keeps its own copies, as later redraws read them long after the caller's messages
    // may be gone. They must be filled before the redraw. Opening it again while it is up replaces
    // both.
    p->rank.CopyFrom(rankList);
    p->reward.CopyFrom(rewardPkg);
    p->redraw();
    return p;
}

// Redraws from the stored messages, so power and ranking stay as they were at open(). Whether a
// reward is claimed is asked of the system again, so a new claim does show.
void ActivityPowerContestPanel::refreshPage() {
    if (auto p = panel()) p->redraw();
}

void ActivityPowerContestPanel::refreshTime() {}

void ActivityPowerContestPanel::closePanel() {
    // The system holds its own open flag, which has to be cleared along with the screen or it
    // would go on counting the screen as open.
    ActivityPowerContestSystem::instance().setPanelOpen(false);
    ReplyScreen::closePanel();
}

// One list holds two kinds of rows: first the power rewards with their claim buttons, then the
// ranking, whose rows carry just a name and a power.
std::vector<GoodsScreenRow> ActivityPowerContestPanel::rows() const {
    std::vector<GoodsScreenRow> out;
    const int power = reward.max_power();
    for (const auto& [key, row] : PowerRacePowerRewardDataLib::getData()) {
        if (!row) continue;
        const int grade = row->power;
        const bool got = ActivityPowerContestSystem::instance().CheckIfAlreadyGetReward(grade);
        GoodsScreenRow r;
        r.name = reply::text("panel_goods_power_grade", {static_cast<long long>(grade)}) + "  " + goodsGiftName(row->gift_id);
        // Claimed is tested first, since a claimed grade has also been reached. Reaching the grade
        // exactly is enough: a best power of 5000 makes grade 5000 ready.
        r.state = reply::text(got ? "panel_goods_claimed" : power >= grade ? "panel_goods_ready" : "panel_goods_locked");
        r.button = reply::text("panel_goods_claim");
        r.live = !got && power >= grade;
        r.tap = [grade] {
            ActivityPowerContestSystem::instance().getRewardRequest(grade);
        };
        out.push_back(std::move(r));
    }
    for (const auto& pl : rank.data().list()) {
        GoodsScreenRow r;
        r.name = goodsNum(pl.rank()) + ". " + pl.name();
        r.state = reply::text("panel_goods_power", {static_cast<long long>(pl.power())});
        out.push_back(std::move(r));
    }
    return out;
}

void ActivityPowerContestPanel::redraw() {
    goodsscreen::draw(layout.get(), list_, reply::text("panel_activity_power_contest_title"),
                      reply::text("panel_goods_power_info",
                                  {static_cast<long long>(reward.max_power()), static_cast<long long>(rank.rank())}),
                      {}, 0, rows());
    goodsscreen::tapAction(layout.get(), "", false, {});
}

// ---- urgent recruit and dispatch ----

namespace {
// The argument is never read; its type alone picks the system. The template below passes itself
// cast to Self, so each panel gets its own system at compile time.
UrgentEventSystem& urgentSystem(const ActivityFDJJHPanel*) { return ActivityFDJJHSystem::instance(); }
UrgentEventSystem& urgentSystem(const ActivityQXGJPanel*) { return ActivityQXGJSystem::instance(); }

// Declared without a general body on purpose of the two versions below: each panel reads its own
// table, and a panel type without its own version won't build.
template <class Self>
std::string urgentDesc(int id);
template <>
std::string urgentDesc<ActivityFDJJHPanel>(int id) {
    // An id missing from the table is still drawn, as the general task text with 0 times.
    const auto row = UrgentRecruitChallengeDataLib::getDataById(id);
    return row && !row->desc.empty() ? row->desc : reply::text("panel_goods_task", {static_cast<long long>(row ? row->times : 0)});
}
template <>
std::string urgentDesc<ActivityQXGJPanel>(int id) {
    const auto row = UrgentDispatchChallengeDataLib::getDataById(id);
    return row && !row->desc.empty() ? row->desc : reply::text("panel_goods_task", {static_cast<long long>(row ? row->times : 0)});
}
}  // namespace

template <class Self>
std::shared_ptr<Self> UrgentEventPanel<Self>::open() {
    auto p = Self::panel();
    if (!p) p = Self::build(kLayout);
    if (!p) return nullptr;
    p->redraw();
    return p;
}

template <class Self>
void UrgentEventPanel<Self>::closePanel() {
    // The system is told of the close as well, before the base class closes the screen.
    auto& sys = urgentSystem(static_cast<const Self*>(this));
    sys.screenClosed();
    ReplyScreen<Self>::closePanel();
}

template <class Self>
std::vector<GoodsScreenRow> UrgentEventPanel<Self>::rows() const {
    auto* sys = &urgentSystem(static_cast<const Self*>(this));
    std::vector<GoodsScreenRow> out;
    for (const auto& t : sys->tasks) {
        const int id = t.id;
        // Turns the server's status into goodsClaimRow's states: 1 stays ready, 0 stays locked,
        // and any other value counts as claimed.
        const int state = t.status == 1 ? 1 : t.status == 0 ? 0 : 2;
        // The tap holds the system and the task id, not the panel, so it doesn't depend on the
        // panel's lifetime.
        auto r = goodsClaimRow(urgentDesc<Self>(id), state, [sys, id] { sys->requestChanllengeAward(id); });
        r.state += "  " + reply::text("panel_goods_progress", {static_cast<long long>(t.progress)});
        out.push_back(std::move(r));
    }
    return out;
}

template <class Self>
void UrgentEventPanel<Self>::redraw() {
    auto* sys = &urgentSystem(static_cast<const Self*>(this));
    const bool fdjjh = sys->entry() == 122;
    goodsscreen::draw(this->layout.get(), list_, reply::text(fdjjh ? "panel_Activity_fdjjh_title" : "panel_Activity_qxgj_title"),
                      reply::text("panel_goods_urgent_info", {static_cast<long long>(sys->getGem())}), {}, 0, rows());
    // Status 0 offers the purchase, any other status the item. The tap keeps the value read here,
    // so the request matches the button's text even if the status changes before the next redraw.
    const bool canBuy = sys->status == 0;
    goodsscreen::tapAction(this->layout.get(), reply::text(canBuy ? "panel_goods_buy" : "panel_goods_take_item"), true,
                           [sys, canBuy] {
                               if (canBuy)
                                   sys->requestBuy();
                               else
                                   sys->requestGetItem();
                           });
}

// As with the goods panels above, these lines supply the code other files link to. They come after
// the urgentDesc versions, which must be declared before they are first used.
template class UrgentEventPanel<ActivityFDJJHPanel>;
template class UrgentEventPanel<ActivityQXGJPanel>;

// ---- navy supply ----

std::shared_ptr<ActivityHJTGPanel> ActivityHJTGPanel::open() {
    auto p = panel();
    if (!p) p = build(kLayout);
    if (!p) return nullptr;
    p->redraw();
    return p;
}

void ActivityHJTGPanel::refreshLabel() {
    if (auto p = panel()) p->redraw();
}

void ActivityHJTGPanel::closePanel() {
    ActivityHJTGSystem::instance().screenClosed();
    ReplyScreen::closePanel();
}

std::vector<GoodsScreenRow> ActivityHJTGPanel::rows() const {
    std::vector<GoodsScreenRow> out;
    auto* sys = &ActivityHJTGSystem::instance();
    for (const auto& [key, row] : seaShopDataLib::getItemList()) {
        if (!row) continue;
        const int id = row->id;
        const auto it = sys->itemStatus.find(id);
        // An item the system has no status for counts as taken 0 times, so with 5 allowed it reads
        // "0/5".
        const int times = it == sys->itemStatus.end() ? 0 : it->second.times;
        GoodsScreenRow r;
        r.name = (row->name.empty() ? goodsGiftName(row->giftID) : row->name);
        r.state = sys->reachMax(id) ? reply::text("panel_goods_claimed")
                                    : goodsNum(times) + "/" + goodsNum(row->time);
        r.button = reply::text("panel_goods_claim");
        // Both tests are needed: an item may be open for claiming and yet already taken as often
        // as allowed.
        r.live = sys->canReceive(id) && !sys->reachMax(id);
        r.tap = [sys, id] { sys->receiveAward(id); };
        out.push_back(std::move(r));
    }
    return out;
}

void ActivityHJTGPanel::redraw() {
    const int score = ActivityHJTGSystem::instance().score;
    const int recharge = ActivityHJTGSystem::instance().recharge;
    goodsscreen::draw(layout.get(), list_, reply::text("panel_ActivityHJTG_title"),
                      reply::text("panel_goods_hjtg_info", {static_cast<long long>(score), static_cast<long long>(recharge)}),
                      {}, 0, rows());
    // The action button is always shown here and leads to the score shop, a screen of its own.
    goodsscreen::tapAction(layout.get(), reply::text("panel_goods_shop"), true, [] { ActivityHJTGShopPanel::open(); });
}

std::shared_ptr<ActivityHJTGShopPanel> ActivityHJTGShopPanel::open() {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        // Set only when the shop is really built, so a failed build leaves the flag alone.
        // closePanel clears it again.
        ActivityHJTGSystem::instance().OpenShopPanel = true;
    }
    p->redraw();
    return p;
}

// Shows the contents of a shop item in the chest window, and only while the shop is open. All
// items of the gift are turned into drops, whereas the shop row names just the first.
void ActivityHJTGShopPanel::showBuyItem(int shopItemId) {
    if (!panel()) return;
    const auto row = seashopscoreDataLib::getItemById(shopItemId);
    if (!row) return;
    const auto items = GiftDataLib::getItemListByGiftId(row->giftID);
    std::vector<msg::DropData> drops;
    for (const auto& it : items) {
        msg::DropData d;
        d.set_type(it.type);
        d.set_id(it.item);
        d.set_count(it.count);
        drops.push_back(d);
    }
    // An unknown or empty gift opens no window.
    if (!drops.empty()) places::open(ports::ChestWindow{.drops = drops, .style = 0});
}

void ActivityHJTGShopPanel::refreshLabel() {
    if (auto p = panel()) p->redraw();
}

void ActivityHJTGShopPanel::closePanel() {
    ActivityHJTGSystem::instance().OpenShopPanel = false;
    ReplyScreen::closePanel();
}

std::vector<GoodsScreenRow> ActivityHJTGShopPanel::rows() const {
    std::vector<GoodsScreenRow> out;
    auto* sys = &ActivityHJTGSystem::instance();
    for (const auto& [key, row] : seashopscoreDataLib::getItemList()) {
        if (!row) continue;
        const int id = row->id;
        const int left = sys->leftBuyTimes(id);
        GoodsScreenRow r;
        r.name = goodsGiftName(row->giftID) + "  " + reply::text("panel_goods_score", {static_cast<long long>(row->score)});
        // A negative number of buys left means no limit; 0 is a real count and is shown as none
        // left.
        r.state = left < 0 ? reply::text("panel_goods_no_limit") : reply::text("panel_goods_left", {static_cast<long long>(left)});
        r.button = reply::text("panel_goods_buy");
        // The system decides whether the item can be bought, so the row doesn't compare score and
        // price itself.
        r.live = sys->canBuyById(id);
        r.tap = [sys, id] { sys->buyItem(id); };
        out.push_back(std::move(r));
    }
    return out;
}

void ActivityHJTGShopPanel::redraw() {
    const int score = ActivityHJTGSystem::instance().score;
    goodsscreen::draw(layout.get(), list_, reply::text("panel_goods_shop"),
                      reply::text("panel_goods_score", {static_cast<long long>(score)}), {}, 0, rows());
    goodsscreen::tapAction(layout.get(), "", false, {});
}

// Builds no screen of its own: the drops go straight to the chest window, and an empty list shows
// nothing. The second argument is accepted but not used.
void ActivityHJTGAwardPanel::open(const std::vector<msg::DropData>& drops, int) {
    if (!drops.empty()) places::open(ports::ChestWindow{.drops = drops, .style = 0});
}

}  // namespace kh
