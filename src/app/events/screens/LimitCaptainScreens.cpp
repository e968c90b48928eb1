#include "app/events/screens/LimitCaptainScreens.h"

#include <cstdio>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventCatalogue.h"
#include "app/events/GiftEventKit.h"
#include "app/game/core/io/SocketSender.h"
#include "app/ports/Events.h"

namespace kh {

namespace {

LimitCaptainState* limitCaptain() { return LimitCaptainState::find(); }

// The gems of one or ten recruitment items: the model's switch parameters 1 and 2.
long long limitCaptainPrice(bool ten) {
    const auto* s = limitCaptain();
    const auto rec = giftkit::switchRecord(s ? s->model : 32);
    if (!rec) return 0;
    const std::string& para = rec->para;
    const auto bar = para.find('|');
    const std::string one = para.substr(0, bar);
    const std::string tenText = bar == std::string::npos ? "" : para.substr(bar + 1);
    return std::atoll((ten ? tenText : one).c_str());
}

}  // namespace

void LimitCaptainPanel::openFrom(int model) {
    if (auto* s = limitCaptain()) {
        s->model = model;
        s->needOpen = true;
    }
    auto* snd = giftkit::sender();
    if (!snd) return;
    snd->DceCaptainPieceList();
    snd->GetRankList(kRankType);
    snd->getLimitCaptainData();
}

void LimitCaptainPanel::setValue(const msg::DseLimitCaptainData& pkg) {
    auto* s = limitCaptain();
    if (!s) return;
    s->rank = pkg.rank();
    s->totalScore = pkg.totalscore();
    s->lastFreeTime = pkg.lastfreetime();
    if (s->needOpen) {
        s->needOpen = false;
        new_();
    } else {
        refresh();
    }
}

void LimitCaptainPanel::setRankData(const msg::DseRankList& pkg) {
    if (auto* s = limitCaptain()) s->ranks.assign(pkg.data().list().begin(), pkg.data().list().end());
    refresh();
}

void LimitCaptainPanel::showDraw(const msg::DseLimitCaptain& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_limit_captain_draw_", pkg.res());
    std::string got;
    for (int i = 0; i < pkg.captainlist_size(); ++i) {
        const bool had = i < pkg.ishave_size() && pkg.ishave(i);
        got += (got.empty() ? "" : ", ") + reply::text(had ? "panel_limit_captain_piece" : "panel_limit_captain_captain",
                                                       {static_cast<long long>(pkg.captainlist(i))});
    }
    if (auto* s = limitCaptain()) {
        s->lastDraw = got;
        s->totalScore += pkg.score();
    }
    reply::toast("panel_limit_captain_score", {static_cast<long long>(pkg.score())});
    refresh();
}

void LimitCaptainPanel::showBuy(const msg::DseBuyLimitCaptain& pkg) {
    switch (pkg.res()) {
        case 0: reply::toast("panel_xianshizhanjian_wind_comment_1_1", {limitCaptainPrice(pkg.type() == 2)}); break;
        case 1: reply::toast("panel_shop_spy_txt_windword_2"); break;
        case 3: reply::toast("panel_reward_txt_xfhd_wind_2"); break;
        default: break;
    }
    refresh();
}

long long LimitCaptainPanel::freeIn() {
    const auto* s = limitCaptain();
    const long long now = giftkit::serverTime();
    if (!s || now <= 0 || s->lastFreeTime <= 0) return 0;
    const long long left = s->lastFreeTime + kFreeEvery - now;
    return left > 0 ? left : 0;
}

GuildEventView LimitCaptainPanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_limit_captain_txt_8");
    const auto* s = limitCaptain();
    v.lines = {reply::text("panel_limit_captain_place", {static_cast<long long>(s ? s->rank : 0),
                                                         static_cast<long long>(s ? s->totalScore : 0)})};
    const long long wait = freeIn();
    if (wait > 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", wait / 3600, wait / 60 % 60, wait % 60);
        v.lines.push_back(reply::text("panel_limit_captain_free_in") + buf);
    } else {
        v.lines.push_back(reply::text("panel_limit_captain_free_now"));
    }
    if (s && !s->lastDraw.empty()) v.lines.push_back(reply::text("panel_limit_captain_got") + s->lastDraw);
    if (s)
        for (std::size_t i = 0; i < s->ranks.size() && i < kRanksShown; ++i)
            v.rows.push_back({std::to_string(s->ranks[i].rank()) + ". " + s->ranks[i].name(),
                              reply::text("panel_ActivityLZDS_points", {static_cast<long long>(s->ranks[i].score())}), "", {}});
    const int one = wait > 0 ? kOne : kFree;
    v.actions = {{"", "", reply::text(one == kFree ? "panel_limit_captain_draw_free" : "panel_limit_captain_draw_one"),
                  [one] {
                      if (auto* snd = giftkit::sender()) snd->buyLimitCaptain(one);
                  }},
                 {"", "", reply::text("panel_limit_captain_draw_ten"),
                  [] {
                      if (auto* snd = giftkit::sender()) snd->buyLimitCaptain(kTen);
                  }},
                 {"", "", reply::text("panel_limit_captain_buy"), [] {
                      if (auto* snd = giftkit::sender()) snd->getLimitCaptain(1);
                  }}};
    return v;
}

void addLimitCaptainScreen(ModuleSet& set) {
    set.add<LimitCaptainState>();
    auto& e = ports::events();
    e.LimitCaptainPanel.secondFresh.bind([] { LimitCaptainPanel::secondFresh(); });
    e.RankList.LimitCaptainPanel.bind([](const msg::DseRankList& pkg) { LimitCaptainPanel::setRankData(pkg); });
    for (int model : {32, 33}) EventCatalogue::instance().add(model, {[model] { LimitCaptainPanel::openFrom(model); }, {}});
}

}  // namespace kh
