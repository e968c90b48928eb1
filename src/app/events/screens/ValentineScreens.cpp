/*
 * Keeps the Valentine figures in ValentineScreenData and rebuilds the screen from them. Replies
 * enter through open, refresPanel and addRankList, which store their part; the first then opens
 * the screen and the other two redraw it. The ranking arrives as an event from the activity hub,
 * while the score is read from the hub at each draw and never copied here.
 */
#include "app/events/screens/ValentineScreens.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/GiftEventKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/FestivalTables.h"
#include "app/ports/activities/ValentineRanksSorted.h"
#include "app/ports/activities/ActivityHubState.h"

namespace kh {

namespace {


int valentineScore() {
    return ports::ActivityHubState::get().getValentinesCurScore();
}

}  // namespace

ValentineScreenData::ValentineScreenData() {
    listen<ports::ValentineRanksSorted>(ranksSorted_, [](const ports::ValentineRanksSorted& e) {
        // The event carries a pointer; a null one leaves the last ranking in place.
        if (e.ranks != nullptr) ActivtyValentinesDayPanel::addRankList(*e.ranks);
    });
}

void ActivtyValentinesDayPanel::open(const msg::DseValentineDataRequest& pkg) {
    auto& d = ValentineScreenData::instance();
    d.redrose = pkg.redrose();
    // Drops the gift text of an earlier visit, which would otherwise show again because the module
    // outlives the panel.
    d.lastGift.clear();
    new_();
}

void ActivtyValentinesDayPanel::refresPanel(int redrose, const msg::DropList& drops) {
    auto& d = ValentineScreenData::instance();
    d.redrose = redrose;
    std::string got;
    // Joins the prizes with commas; an empty drop list leaves the text empty, and view then omits
    // its line.
    for (const auto& drop : drops.droplist()) got += (got.empty() ? "" : ", ") + cardevent::prizeText(drop);
    d.lastGift = got;
    refresh();
}

void ActivtyValentinesDayPanel::addRankList(const std::vector<msg::RankPlayer>& ranks) {
    ValentineScreenData::instance().ranks = ranks;
    refresh();
}

GuildEventView ActivtyValentinesDayPanel::view() const {
    GuildEventView v;
    v.title = reply::text("btn_qing_ren_jie");
    const auto& d = ValentineScreenData::instance();
    v.lines = {reply::text("panel_activty_valentines_day_roses", {static_cast<long long>(d.redrose)}),
               reply::text("panel_activty_valentines_day_score", {static_cast<long long>(valentineScore())})};
    if (!d.lastGift.empty()) v.lines.push_back(reply::text("panel_activty_valentines_day_got") + d.lastGift);
    // Copies the row pointers out of the table so that they can be sorted by id, which fixes the
    // order of the gift rows.
    std::vector<ValentineDataLib::Ptr> gifts;
    for (const auto& [id, row] : ValentineDataLib::getData()) gifts.push_back(row);
    std::sort(gifts.begin(), gifts.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (const auto& g : gifts) {
        const int id = g->id;
        v.rows.push_back({reply::text("panel_activty_valentines_day_gift", {static_cast<long long>(id)}),
                          reply::text("panel_activty_valentines_day_cost",
                                      {static_cast<long long>(g->costRose), static_cast<long long>(g->costGem),
                                       static_cast<long long>(g->score)}),
                          reply::text("panel_activty_valentines_day_give"), [id] {
                              if (auto* s = giftkit::sender()) s->GetValentineGiveGift(id);
                          }});
    }
    // Shows at most five ranks in the order received: with three stored it stops after three, with
    // twenty after five.
    for (std::size_t i = 0; i < d.ranks.size() && i < kRanksShown; ++i) {
        const auto& r = d.ranks[i];
        v.rows.push_back({std::to_string(r.rank()) + ". " + r.name(),
                          reply::text("panel_activty_valentines_day_score", {static_cast<long long>(r.score())}),
                          "", {}});
    }
    // The ranking is requested only by this button; until one has been received no rank rows
    // appear.
    v.actions = {{"", "", reply::text("panel_activty_valentines_day_rank"), [] {
                      if (auto* s = giftkit::sender()) s->GetRankList(kRankType);
                  }}};
    return v;
}

void addValentineScreen(ModuleSet& set) {
    set.add<ValentineScreenData>();
}

}  // namespace kh
