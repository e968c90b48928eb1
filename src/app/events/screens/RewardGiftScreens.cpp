#include "app/events/screens/RewardGiftScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/game/library/ShopPackTables.h"

namespace kh {

using reply::text;

namespace {

RewardGiftScreenData* giftData() { return RewardGiftScreenData::find(); }
std::string giftNum(long long n) { return std::to_string(n); }

}  // namespace

// ============================================================ second-day gift

void ActivityNextDayPanel::setBtnFlag(int res) {
    auto* d = giftData();
    if (!d) return;
    if (d->nextDayClaiming) {
        d->nextDayClaiming = false;
        if (res == 0) d->nextDayFlag = 1;  // taken; a refused claim keeps the state
    } else {
        d->nextDayFlag = res;
    }
    refresh();
}

void ActivityNextDayPanel::claim() {
    auto* d = giftData();
    auto* s = giftkit::sender();
    if (!d || !s || d->nextDayFlag != 0 || d->nextDayClaiming) return;
    d->nextDayClaiming = true;
    s->getNextDay(kClaimId);
}

GuildEventView ActivityNextDayPanel::view() const {
    GuildEventView v;
    v.title = text("panel_next_day_title");
    const int flag = giftData() ? giftData()->nextDayFlag : -1;
    v.lines = {text(flag == 0 ? "panel_next_day_comment_ready" : flag == 1 ? "panel_next_day_comment_taken"
                                                                          : "panel_next_day_comment_wait")};
    if (flag == 0) v.actions = {{"", "", text("panel_next_day_claim"), [] { claim(); }}};
    return v;
}

// ============================================================ month card

void MonthCardPanel::gottenSuccess() {
    if (auto* p = PlayerOptData::find()) p->setMonthCardGet(true);
    reply::toast("panel_month_card_gotten");
    refresh();
}

GuildEventView MonthCardPanel::view() const {
    GuildEventView v;
    v.title = text("panel_month_card_title");
    const auto* p = PlayerOptData::find();
    const int days = p ? p->getMonthCardDate() : 0;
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
    if (auto* d = giftData()) d->tuanGou = pkg;
    refresh();
}

int ActivityTuanGouPanel::bought(int goodsId) {
    auto* d = giftData();
    if (!d || !d->tuanGou) return 0;
    const auto& t = *d->tuanGou;
    int n = 0;
    for (int i = 0; i < t.buy_item_size(); ++i)
        if (t.buy_item(i) == goodsId) n += i < t.buy_nums_size() ? t.buy_nums(i) : 1;
    return n;
}

GuildEventView ActivityTuanGouPanel::view() const {
    GuildEventView v;
    v.title = text("panel_activity_tuangou_title");
    auto* d = giftData();
    if (!d || !d->tuanGou) return v;
    const auto& t = *d->tuanGou;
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
            const int goods = row->id;
            r.action = text("panel_activity_tuangou_buy");
            r.tap = [goods] {
                if (auto* s = giftkit::sender()) s->GetTuanGouOpt(2, goods);
            };
        }
        v.rows.push_back(std::move(r));
    }
    if (!joined && t.status() != 0)
        v.actions = {{"", "", text("panel_activity_tuangou_join"), [] {
                          if (auto* s = giftkit::sender()) s->GetTuanGouOpt(0, 0);
                      }}};
    return v;
}

// ============================================================ seven-day recharge

void ActivityLikeRecharge::setRechargeData(const msg::RechargeSevenDayData& data) {
    if (auto* d = giftData()) d->likeRecharge = data;
    refresh();
}

void ActivityLikeRecharge::setRechargeflag(int days) {
    if (auto* d = giftData()) d->likeRechargeDays = days;
    refresh();
}

GuildEventView ActivityLikeRecharge::view() const {
    GuildEventView v;
    v.title = text("panel_activity_like_recharge_title");
    auto* d = giftData();
    if (!d || !d->likeRecharge) return v;
    const auto& data = *d->likeRecharge;
    v.lines = {text("panel_activity_like_recharge_days", {static_cast<long long>(d->likeRechargeDays)})};
    if (data.isultimatetake()) v.lines.push_back(text("panel_activity_like_recharge_final_taken"));
    for (int i = 0; i < data.everydaystate_size(); ++i) {
        const int state = data.everydaystate(i);
        const int day = i + 1;
        GuildEventRow r;
        r.name = text("panel_activity_like_recharge_day", {static_cast<long long>(day)});
        r.state = text(state == 2 ? "panel_activity_like_recharge_state_2"
                                  : state == 1 ? "panel_activity_like_recharge_state_1" : "panel_activity_like_recharge_state_0");
        if (state == 1) {
            r.action = text("panel_activity_like_recharge_take");
            r.tap = [day] {
                if (auto* s = giftkit::sender()) s->GetReChargeEveryGift(day);
            };
        }
        v.rows.push_back(std::move(r));
    }
    return v;
}

}  // namespace kh
