/*
 * Fills a set of gift and exchange screens whose content is rebuilt from scratch on every refresh.
 * Server replies go through the static setters, which store them in the shared
 * RewardGiftScreenData and refresh; view() then combines that record with the data tables into
 * lines, rows and actions. The month card instead reads the player's data, and the material
 * exchange reads the bag. Taps send requests and leave the drawn state to later replies. The rules
 * window stands apart: it labels its own layout directly and has no view().
 */
#include "app/events/screens/RewardGiftScreens.h"

#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/screens/GiftScreenKit.h"
#include "app/kit/DropNames.h"
#include "app/tables/GiftTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/ShopTables.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/BasePanel.h"

namespace kh {

using reply::text;

namespace {

// Stands in as the name of table rows that have none.
std::string giftNum(long long n) { return std::to_string(n); }

}  // namespace

// ============================================================ second-day gift

void ActivityNextDayPanel::setBtnFlag(int res) {
    auto& d = RewardGiftScreenData::instance();
    // The same setter receives both the state and the result of a claim, and the pending mark
    // tells them apart. With a claim pending, 0 means success and the flag becomes 1; without one,
    // 0 is itself the state "ready to claim".
    if (d.nextDayClaiming) {
        d.nextDayClaiming = false;
        if (res == 0) d.nextDayFlag = 1;  // taken; a refused claim keeps the state
    } else {
        d.nextDayFlag = res;
    }
    refresh();
}

void ActivityNextDayPanel::claim() {
    auto& d = RewardGiftScreenData::instance();
    auto* s = giftkit::sender();
    // Only flag 0 may be claimed, and only one claim may be pending: a second request would bring
    // a second reply, which setBtnFlag() would take for a plain state.
    if (!s || d.nextDayFlag != 0 || d.nextDayClaiming) return;
    // Set before sending, so the reply is read as a claim result.
    d.nextDayClaiming = true;
    s->getNextDay(kClaimId);
}

GuildEventView ActivityNextDayPanel::view() const {
    GuildEventView v;
    v.title = text("panel_next_day_title");
    // 0 is ready, 1 is taken, and any other value shows the waiting text.
    const int flag = RewardGiftScreenData::instance().nextDayFlag;
    v.lines = {text(flag == 0 ? "panel_next_day_comment_ready" : flag == 1 ? "panel_next_day_comment_taken"
                                                                          : "panel_next_day_comment_wait")};
    std::string gift;
    // Joins the gift's drops with commas; a gift without table rows leaves the text empty and its
    // line is left out.
    for (const auto& row : GiftDataLib::getListByGiftId(kGift))
        gift += (gift.empty() ? "" : ", ") + dropLine(row->type, row->item, row->count);
    if (!gift.empty()) v.lines.push_back(text("panel_next_day_gift", {gift}));
    if (flag == 0) v.actions = {{"", "", text("panel_next_day_claim"), [] { claim(); }}};
    return v;
}

// ============================================================ month card

void MonthCardPanel::gottenSuccess() {
    // Marks today's gift as taken in the local player data before the redraw, since view() decides
    // from that mark whether to offer the claim.
    if (auto* p = PlayerOptData::find()) p->setMonthCardGet(true);
    reply::toast("panel_month_card_gotten");
    refresh();
}

GuildEventView MonthCardPanel::view() const {
    GuildEventView v;
    v.title = text("panel_month_card_title");
    const auto* p = PlayerOptData::find();
    const int days = p ? p->getMonthCardDate() : 0;
    // Covers missing player data as well, because days is then 0; the lines below rely on this
    // return when they use p unchecked.
    if (days <= 0) {
        v.lines = {text("panel_month_card_none")};
        return v;
    }
    const bool got = p->getMonthCardGet();
    v.lines = {text("panel_month_card_time_2", {static_cast<long long>(days)}),
               text(got ? "panel_month_card_today_taken" : "panel_month_card_today_ready")};
    if (!got)
        v.actions = {{"", "", text("panel_month_card_claim"), [] {
                          if (auto* s = giftkit::sender()) s->MonthCard();
                      }}};
    return v;
}

// ============================================================ group buy

void ActivityTuanGouPanel::setCurData(const msg::DseTuanGouInfo& pkg) {
    RewardGiftScreenData::instance().tuanGou = pkg;
    refresh();
}

int ActivityTuanGouPanel::bought(int goodsId) {
    auto& d = RewardGiftScreenData::instance();
    if (!d.tuanGou) return 0;
    const auto& t = *d.tuanGou;
    int n = 0;
    // Purchases of one item may be spread over several entries, so they are summed. An entry
    // without a matching count is taken as 1: items 7, 9, 7 with counts 2, 1 give 3 for item 7.
    for (int i = 0; i < t.buy_item_size(); ++i)
        if (t.buy_item(i) == goodsId) n += i < t.buy_nums_size() ? t.buy_nums(i) : 1;
    return n;
}

GuildEventView ActivityTuanGouPanel::view() const {
    GuildEventView v;
    v.title = text("panel_activity_tuangou_title");
    auto& d = RewardGiftScreenData::instance();
    // Until the first reply arrives, only the title is shown.
    if (!d.tuanGou) return v;
    const auto& t = *d.tuanGou;
    const bool joined = t.isjoin() != 0;
    v.lines = {text("panel_activity_tuangou_buyers", {static_cast<long long>(t.join_num())}),
               text(joined ? "panel_activity_tuangou_joined" : "panel_activity_tuangou_not_joined")};
    for (const auto& [id, row] : GroupBuyGoodsDataLib::all()) {
        if (!row) continue;
        const int have = bought(row->id);
        GuildEventRow r;
        r.name = row->name.empty() ? giftNum(row->id) : row->name;
        r.state = text("panel_activity_tuangou_goods_state",
                       {static_cast<long long>(row->price), static_cast<long long>(have), static_cast<long long>(row->times)});
        // Goods are bought once joined, up to their times.
        if (joined && (row->times <= 0 || have < row->times)) {
            // Copied by value because the tap runs long after this loop has ended.
            const int goods = row->id;
            r.action = text("panel_activity_tuangou_buy");
            r.tap = [goods] {
                if (auto* s = giftkit::sender()) s->GetTuanGouOpt(2, goods);
            };
        }
        v.rows.push_back(std::move(r));
    }
    // Joining is offered only while the status is non-zero; rows are listed either way, but
    // without a buy action until the player has joined.
    if (!joined && t.status() != 0)
        v.actions = {{"", "", text("panel_activity_tuangou_join"), [] {
                          if (auto* s = giftkit::sender()) s->GetTuanGouOpt(0, 0);
                      }}};
    return v;
}

// ============================================================ seven-day recharge

void ActivityLikeRecharge::setRechargeData(const msg::RechargeSevenDayData& data) {
    RewardGiftScreenData::instance().likeRecharge = data;
    refresh();
}

std::optional<int> ActivityLikeRecharge::dayState(int day) {
    auto& d = RewardGiftScreenData::instance();
    // Days count from 1 and the list from 0. An empty result means the day is unknown, which
    // differs from a known state of 0.
    if (!d.likeRecharge || day < 1 || day > d.likeRecharge->everydaystate_size()) return std::nullopt;
    return d.likeRecharge->everydaystate(day - 1);
}

void ActivityLikeRecharge::setRechargeflag(int days) {
    // Kept apart from the recharge data, so the two replies may come in either order; the count is
    // not drawn until that data is present.
    RewardGiftScreenData::instance().likeRechargeDays = days;
    refresh();
}

GuildEventView ActivityLikeRecharge::view() const {
    GuildEventView v;
    v.title = text("panel_activity_like_recharge_title");
    auto& d = RewardGiftScreenData::instance();
    if (!d.likeRecharge) return v;
    const auto& data = *d.likeRecharge;
    v.lines = {text("panel_activity_like_recharge_days", {static_cast<long long>(d.likeRechargeDays)})};
    if (data.isultimatetake()) v.lines.push_back(text("panel_activity_like_recharge_final_taken"));
    for (int i = 0; i < data.everydaystate_size(); ++i) {
        // State 1 is the only one with a take action; 2 has its own text, and any other value is
        // shown as state 0.
        const int state = data.everydaystate(i);
        const int day = i + 1;
        GuildEventRow r;
        r.name = text("panel_activity_like_recharge_day", {static_cast<long long>(day)});
        r.state = text(state == 2 ? "panel_activity_like_recharge_state_2"
                                  : state == 1 ? "panel_activity_like_recharge_state_1" : "panel_activity_like_recharge_state_0");
        if (state == 1) {
            r.action = text("panel_activity_like_recharge_take");
            r.tap = [day] {
                // The sender is checked first, so that no gift is remembered for a request that
                // was never sent.
                auto* s = giftkit::sender();
                if (!s) return;
                // The day's gift is shown once the server grants it.
                if (const auto row = RechargeEveryDayDataLib::getItemById(day))
                    RewardGiftScreenData::instance().likeRechargeGift = row->giftid;
                // Sent after the gift id is stored, so the id is already in place when the reply
                // is handled. A day missing from the table still sends its request and leaves the
                // earlier id as it was.
                s->GetReChargeEveryGift(day);
            };
        }
        v.rows.push_back(std::move(r));
    }
    return v;
}

// ============================================================ material exchange

void NewDuiHuanPanel::open(long long from) {
    // Reuses an open panel and creates one only when there is none; `from` is set before the
    // refresh so that the redraw works with the new value.
    auto p = panel() ? panel() : new_();
    if (!p) return;
    p->from = from;
    refresh();
}

GuildEventView NewDuiHuanPanel::view() const {
    GuildEventView v;
    v.title = text("panel_new_dh_title");
    for (const auto& [key, row] : MaterialexchangeDataLib::all()) {
        if (!row) continue;
        const auto item = ItemDataLib::getItemById(row->itemid);
        // Read from the bag at each draw, so the count is only as fresh as the last refresh.
        const int have = drawevent::bagCount(row->itemid);
        GuildEventRow r;
        r.name = item && !item->name.empty() ? item->name : giftNum(row->itemid);
        r.state = text("panel_new_dh_state", {static_cast<long long>(have), static_cast<long long>(row->needcount),
                                              static_cast<long long>(row->getcount)});
        // A row needing 0 or less is never exchangeable. Needing 5, a bag with 5 offers the
        // exchange and one with 4 shows the row without it.
        if (row->needcount > 0 && have >= row->needcount) {
            const int id = row->id;
            r.action = text("panel_new_dh_exchange");
            r.tap = [id] {
                if (auto* s = giftkit::sender()) s->DceMaterialExchange(id, 1);
            };
        }
        v.rows.push_back(std::move(r));
    }
    // Shown when the table yields no rows at all, not when the player merely lacks materials.
    if (v.rows.empty()) v.lines = {text("panel_new_dh_none")};
    return v;
}

// ============================================================ box exchange

void ActivityJGBXPanel::setData(const msg::DseSeiKoExchangeDataSync& pkg) {
    RewardGiftScreenData::instance().boxExchange = pkg;
    refresh();
}

GuildEventView ActivityJGBXPanel::view() const {
    GuildEventView v;
    v.title = text("panel_jgbx_title");
    auto& d = RewardGiftScreenData::instance();
    // Without a reply the score is 0 and all counts read 0, yet the exchanges are still listed.
    const long long score = d.boxExchange ? d.boxExchange->score() : 0;
    v.lines = {text("panel_jgbx_score", {score})};
    // Each exchange's count, in the table's order.
    std::vector<int> counts;
    // The counts carry no ids and are matched to exchanges by position alone, so the table's order
    // must agree with the server's.
    if (d.boxExchange) counts.assign(d.boxExchange->itemnums().begin(), d.boxExchange->itemnums().end());
    std::size_t i = 0;
    for (const auto& [key, row] : SeikoExchangeDataLib::all()) {
        if (!row) continue;
        const int done = i < counts.size() ? counts[i] : 0;
        // Advances only for rows that exist. With counts 3 and 5 and an empty entry between two
        // exchanges, the second exchange still gets 5.
        ++i;
        GuildEventRow r;
        // The name here is a text key and is looked up, unlike the group-buy names, which are
        // shown as they stand.
        r.name = row->name.empty() ? giftNum(row->id) : text(row->name);
        r.state = row->timeslimit > 0
                      ? text("panel_jgbx_state_limited", {static_cast<long long>(row->costscore), static_cast<long long>(done),
                                                          static_cast<long long>(row->timeslimit)})
                      : text("panel_jgbx_state", {static_cast<long long>(row->costscore)});
        // Needs both enough score and a free turn: at cost 100 and limit 2, a score of 120 with 1
        // done offers the exchange, with 2 done it does not. A limit of 0 or less never runs out.
        if (score >= row->costscore && (row->timeslimit <= 0 || done < row->timeslimit)) {
            const int type = row->id;
            r.action = text("panel_jgbx_exchange");
            r.tap = [type] {
                if (auto* s = giftkit::sender()) s->DceSeiKoExchange(type, 1);
            };
        }
        v.rows.push_back(std::move(r));
    }
    return v;
}

// ============================================================ rules

std::string ActivityYaoQingDescPanel::pageKey(long long page) {
    const std::string own = "panel_rules_desc_" + std::to_string(page);
    // A page with its own text uses it, for example "panel_rules_desc_12" for page 12; the others
    // share the general text.
    return Config_LocaleText::instance().entry(own) != nullptr ? own : "panel_rules_desc";
}

std::shared_ptr<ActivityYaoQingDescPanel> ActivityYaoQingDescPanel::open(long long page) {
    // Builds the window anew on each call instead of looking for an open one, so the text always
    // matches the page asked for.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    giftui::label(root, "txt_title", text("panel_rules_title"));
    giftui::label(root, "txt_desc", text(pageKey(page)));
    giftui::label(root, "btn_ok/txt_name", text("panel_rules_ok"));
    // Only the OK button is used here, so the layout's second button is hidden.
    giftui::show(root, "btn_2", false);
    giftui::tap(root, "btn_ok/btn_red", [] { close(); });
    return p;
}

}  // namespace kh
