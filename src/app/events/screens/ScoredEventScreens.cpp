/*
 * Implements the one template both scored events share, and the requests each event sends. Replies
 * write into the ScoredEventShown that shownState() points to, then the screen is refreshed and
 * view() rebuilds everything from that struct. The two panels differ in their slice of the state,
 * their text keys and their requests, which the template reaches through Self.
 */
#include "app/events/screens/ScoredEventScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

constexpr std::size_t kScoredRanksShown = 10;

long long scoredNum(int v) { return static_cast<long long>(v); }

}  // namespace

// A refusal shows the text for its code and leaves the figures and the last result as they were:
// code 2 on ActivityYXZGPanel uses the prefix panel_activity_yxzg_res_ with 2.
template <class Self, class Data, class Action, class Rank>
void ScoredEventPanel<Self, Data, Action, Rank>::showResult(const Action& pkg) {
    if (pkg.res() != 0) return reply::toastCode(std::string(Self::kPrefix) + "res_", pkg.res());
    if (auto* s = Self::shownState()) {
        s->score = pkg.score();
        s->rank = pkg.rank();
        s->freeTimes = pkg.freetimes();
        s->lastResult = kh::dropsLine(pkg.droplist().droplist());
    }
    // Qualified because this template's own refresh(const Data&) hides the base's refresh without
    // arguments.
    GuildEventScreen<Self>::refresh();
}

// Updates score and rank along with the ranking, but not the free actions, which this reply is not
// read for. The shown flag stays set, so later refreshes keep drawing the ranking.
template <class Self, class Data, class Action, class Rank>
void ScoredEventPanel<Self, Data, Action, Rank>::openRankPanel(const Rank& pkg) {
    if (auto* s = Self::shownState()) {
        s->score = pkg.score();
        s->rank = pkg.rank();
        s->ranking.assign(pkg.rankdata().begin(), pkg.rankdata().end());
        s->rankingShown = true;
    }
    GuildEventScreen<Self>::refresh();
}

template <class Self, class Data, class Action, class Rank>
GuildEventView ScoredEventPanel<Self, Data, Action, Rank>::view() const {
    GuildEventView v;
    v.title = reply::text(Self::kTitle);
    const auto* s = Self::shownState();
    if (!s) return v;
    v.lines = {reply::text("panel_scored_event_score", {scoredNum(s->score), scoredNum(s->rank)}),
               reply::text("panel_scored_event_free", {scoredNum(s->freeTimes)})};
    if (!s->lastResult.empty()) v.lines.push_back(reply::text("panel_scored_event_got") + s->lastResult);
    // The flag tells a ranking not yet asked for, which draws nothing, from one that came back
    // empty, which draws a single row saying so.
    if (s->rankingShown) {
        if (s->ranking.empty()) v.rows.push_back({reply::text("panel_scored_event_no_ranking"), "", "", {}});
        for (std::size_t i = 0; i < s->ranking.size() && i < kScoredRanksShown; ++i)
            v.rows.push_back({std::to_string(i + 1) + ". " + s->ranking[i].name(),
                              reply::text("panel_ActivityLZDS_points", {scoredNum(s->ranking[i].score())}), "", {}});
    }
    const std::string prefix = Self::kPrefix;
    v.actions = {{"", "", reply::text(prefix + "act_one"), [] { Self::act(false); }},
                 {"", "", reply::text(prefix + "act_ten"), [] { Self::act(true); }},
                 {"", "", reply::text("panel_scored_event_ranking"), [] { Self::askRanking(); }}};
    return v;
}

// The member functions are defined in this source file, so each event's instantiation has to be
// here; another event needs its own line or its calls will not link.
template class ScoredEventPanel<ActivityYXZGPanel, msg::DseHeroPaeanData, msg::DseHeroPaeanAction, msg::DseHeroPaeanRank>;
template class ScoredEventPanel<ActivityQTDLPanel, msg::DseSeizeBeachData, msg::DseSeizeBeachAction, msg::DseSeizeBeachRank>;

ScoredEventShown* ActivityYXZGPanel::shownState() {
    return &ScoredEventState::instance().heroPaean;
}
void ActivityYXZGPanel::act(bool ten) {
    if (auto* snd = giftkit::sender()) snd->HeroPaeanAction(kFlower, ten);
}
void ActivityYXZGPanel::askRanking() {
    if (auto* snd = giftkit::sender()) snd->HeroPaeanRank();
}

ScoredEventShown* ActivityQTDLPanel::shownState() {
    return &ScoredEventState::instance().seizeBeach;
}
void ActivityQTDLPanel::act(bool ten) {
    if (auto* snd = giftkit::sender()) snd->SeizeBeachAction(kTarget, ten);
}
void ActivityQTDLPanel::askRanking() {
    if (auto* snd = giftkit::sender()) snd->SeizeBeachRank();
}

void addScoredEventScreens(ModuleSet& set) {
    set.add<ScoredEventState>();
}

}  // namespace kh
