/*
 * Draws the rush hour contest's screens: the ladder of opponents, the result of a fight, and a
 * family of list screens built on one template. The state shown lives in the shared
 * RushHourSystem, which the screens read when they draw and to which most taps go back as numbered
 * requests. In each screen wire() sets the fixed captions, taps and row list, while draw() fills
 * in what changes and then resets the list. Row callbacks hold weak pointers and fetch their data
 * by index, so the data has to be in place before that reset.
 */
#include "app/contests/screens/RushHourScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/GiftPackages.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/RankRobTables.h"
#include "app/models/ServerClock.h"
#include "app/kit/LayoutRowList.h"

#include <algorithm>
#include <cstdio>

namespace kh {

namespace {

using screenpath::label;
using screenpath::onTap;
using screenpath::text;

constexpr float kRushRowWidth = 860, kRushRowHeight = 100;

RushHourSystem& rush() { return RushHourSystem::instance(); }

long long rhNum(int n) { return static_cast<long long>(n); }

// A grade without a table row, or whose row has an empty name, falls back to the numbered text, so
// the caption still tells grades apart.
std::string rhGradeName(int grade) {
    auto row = rankStarDataLib::getItemById(grade);
    if (row && !row->name.empty()) return row->name;
    return text("panel_rushhour_grade", {rhNum(grade)});
}

int rhGradeStars(int grade) {
    auto row = rankStarDataLib::getItemById(grade);
    return row ? row->star : 0;
}

// Days are not padded and the rest is: 93784 seconds gives "1d 02:03:04".
std::string rhCountdown(long long seconds) {
    // A negative remainder would put minus signs into the clock fields, so a time already past
    // reads as zero.
    if (seconds < 0) seconds = 0;
    // Even the largest long long yields only 15 digits of days, 26 bytes with the rest and the
    // terminator, so nothing is cut off.
    char clock[48];
    std::snprintf(clock, sizeof clock, "%lldd %02lld:%02lld:%02lld", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return text("panel_rushhour_countdown", {std::string(clock)});
}

bool rhHas(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

// ---- the ladder

void RushHourPanel::wire() {
    auto* root = layout.get();
    label(root, "txt_title", text("panel_rushhour_ui_main_title"));
    label(root, "btn_award/txt_name", text("panel_rushhour_award"));
    label(root, "btn_rank/txt_name", text("panel_rushhour_rank"));
    label(root, "btn_record/txt_name", text("panel_rushhour_record"));
    label(root, "btn_honour/txt_name", text("panel_rushhour_honour"));
    label(root, "btn_shop/txt_name", text("panel_rushhour_shop"));
    label(root, "btn_buy/txt_name", text("panel_rushhour_buy"));
    label(root, "worship/btn_worship_1/txt_name", text("panel_rushhour_worship_1"));
    label(root, "worship/btn_worship_2/txt_name", text("panel_rushhour_worship_2"));
    onTap(root, "btn_award/btn", [] {
        // The rewards are drawn from the state already held.
        RushHourAwardPanel::Show();
    });
    // The rank and record taps only send a request, op 5 and op 10; unlike award and shop they
    // open no panel themselves.
    onTap(root, "btn_rank/btn", [] {
        rush().request(5);
    });
    onTap(root, "btn_record/btn", [] {
        rush().request(10);
    });
    onTap(root, "btn_honour/btn", [] {
        rush().askHonourHall();
    });
    // The shop's goods are the table's; the honour held is the player's own.
    onTap(root, "btn_shop/btn", [] { RushHourShopPanel::new_(); });
    onTap(root, "btn_buy/btn", [] { RushHourBuyAlert::new_(); });
    // The kind is both the suffix of the button's node and the value sent, so the two must stay in
    // step.
    for (int kind : {1, 2})
        onTap(root, "worship/btn_worship_" + std::to_string(kind) + "/btn", [kind] {
            rush().worship(kind);
        });
    // The panel owns the list and the list keeps this callback, so a shared pointer here would
    // hold the panel alive in a cycle. shared_from_this() also means wire() can run only once a
    // shared_ptr owns the panel.
    std::weak_ptr<RushHourPanel> weak = std::static_pointer_cast<RushHourPanel>(shared_from_this());
    // Counts the system's live list rather than a copy, so a changed opponent_list needs a list
    // reset to show properly.
    auto count = [] { return static_cast<int>(rush().opponent_list.size()); };
    list_ = screen::rowList(root, "huadong", "rush_hour_player_item", kRushRowWidth, kRushRowHeight, count,
                            [weak](LayoutNode& row, int i) {
                                if (auto s = weak.lock()) s->drawRow(row, i);
                            });
}

void RushHourPanel::draw() {
    auto& r = rush();
    auto* root = layout.get();
    label(root, "txt_grade", text("panel_rushhour_grade_star", {rhGradeName(r.grade), rhNum(r.star), rhNum(rhGradeStars(r.grade))}));
    // A rank of zero or less means the player is not ranked.
    label(root, "txt_rank", r.my_rank > 0 ? text("panel_rushhour_my_rank", {rhNum(r.my_rank)}) : text("panel_rushhour_no_rank"));
    label(root, "txt_none", r.opponent_list.empty() ? text("panel_rushhour_no_opponent") : std::string());
    screenpath::show(root, "btn_award/red", r.AwardRedFlag());
    const int step = r.GetRushHourStep();
    // In the JFS step a player who is not taking part bets instead of fighting. That one test
    // splits the screen: the outsider gets the bet line, the participant the fights left and the
    // buy button.
    const bool betting = step == RushHourSystem::JFS && !r.IsInJFS();
    std::string betLine;
    if (betting)
        betLine = r.bet_rank == 0 ? text("panel_rushhour_bet_none")
                                   : text("panel_rushhour_bet_on", {r.bet_name, rhNum(r.bet_rank), rhNum(r.bet_yestoday_rank)});
    // Set outside betting too, because the empty string is what clears a bet line left from an
    // earlier draw.
    label(root, "txt_bet", betLine);
    // Fights are counted in the steps that have them, for the players who fight.
    const bool fighting = step == RushHourSystem::PWS || (step == RushHourSystem::JFS && !betting);
    label(root, "txt_fights", fighting ? text("panel_rushhour_fights_left", {rhNum(r.fightsLeft())}) : std::string());
    screenpath::show(root, "btn_buy", fighting);
    screenpath::show(root, "worship", step == RushHourSystem::MB);
    screenpath::enable(root, "worship/btn_worship_1/btn", r.canWorship());
    screenpath::enable(root, "worship/btn_worship_2/btn", r.canWorship());
    countdown();
    if (list_) list_->reset();
}

// Touches only the step line, so it can run alone to move the clock on without resetting the list.
void RushHourPanel::countdown() {
    auto& r = rush();
    const int step = r.GetRushHourStep();
    const auto c = r.calendar();
    const long long now = serverWallNow();
    const auto s = rushhour::seasonAt(c, now);
    long long until = 0;
    // Each running step counts down to the moment that ends it. In any other step the only target
    // is a season start still ahead; 0 stands for no countdown.
    switch (step) {
        case RushHourSystem::PWS: until = s.rankEnd; break;
        case RushHourSystem::GD: until = s.pointsStart; break;
        case RushHourSystem::JFS: until = s.pointsEnd; break;
        default: until = now < s.rankStart ? s.rankStart : 0; break;
    }
    std::string line = text("panel_rushhour_step_" + std::to_string(step));
    // A target of 0 or one already passed leaves just the step's name.
    if (until > now) line += "  " + rhCountdown(until - now);
    label(layout.get(), "txt_step", line);
}

void RushHourPanel::drawRow(LayoutNode& row, int i) {
    auto& r = rush();
    // The list numbers rows from 1 and opponent_list from 0, so row 1 shows element 0. The check
    // covers a row drawn after the list has shrunk.
    if (i < 1 || i > static_cast<int>(r.opponent_list.size())) return;
    const auto at = static_cast<std::size_t>(i - 1);
    const auto& p = r.opponent_list[at];
    label(&row, "txt_name", text("panel_rushhour_player", {p.name(), rhNum(p.region())}));
    label(&row, "txt_info", text("panel_rushhour_player_info", {rhNum(p.level()), rhGradeName(p.grade())}));
    using rushhour::RowAction;
    const RowAction action = r.rowAction(p);
    // Indexed by the numeric value of RowAction, so the order must match the enum and a new action
    // needs its text here. Two texts occur twice: the caption alone does not tell whether the
    // button works, the enable call below does.
    static constexpr const char* kActionText[] = {"panel_rushhour_fight", "panel_rushhour_defeated", "panel_rushhour_bet",
                                                  "panel_rushhour_bet_placed", "panel_rushhour_bet", "panel_rushhour_fight",
                                                  "panel_rushhour_you"};
    label(&row, "btn_fight/txt_name", text(kActionText[static_cast<int>(action)]));
    std::weak_ptr<RushHourPanel> weak = std::static_pointer_cast<RushHourPanel>(shared_from_this());
    // Keeps the position, not the opponent, since a reference into the list would dangle once the
    // list is replaced.
    contestRowTap(row, "btn_fight/btn", [weak, at] {
        if (auto s = weak.lock()) s->tapRow(at);
    });
    screenpath::enable(&row, "btn_fight/btn", action == RowAction::Fight || action == RowAction::Bet);
}

void RushHourPanel::tapRow(std::size_t index) {
    auto& r = rush();
    if (index >= r.opponent_list.size()) return;
    // The action is worked out again at the tap, because the step or the opponents may have
    // changed since the row was drawn.
    const auto action = r.rowAction(r.opponent_list[index]);
    if (action == rushhour::RowAction::Bet) return r.bet(r.opponent_list[index].uid());
    // A beaten rival, the player's own row and a closed step take no fight.
    if (action == rushhour::RowAction::Fight) fightRow(index);
}

void RushHourPanel::fightRow(std::size_t index) {
    auto& r = rush();
    if (index >= r.opponent_list.size()) return;
    // The server refuses a fight outside the fighting steps; the client only picks its kind.
    const int step = r.GetRushHourStep();
    // A promotion fight in the PWS step goes ahead with no fights left. In the JFS step the count
    // applies even if IsJJCPanel() holds.
    if (r.fightsLeft() <= 0 && !(step == RushHourSystem::PWS && r.IsJJCPanel())) {
        // Out of fights: the purchase dialog while more may be bought.
        if (r.buysLeft() > 0) return RushHourBuyAlert::new_();
        return scenekit::toast(text("panel_rushhour_error_wind_3"));
    }
    // The request's type tells the server which fight: 0 ranking, 1 promotion, 2 points.
    int fightType = RushHourSystem::fight_pws_pt, requestType = 0;
    // The points step is tested first, so it wins over a pending promotion.
    if (step == RushHourSystem::JFS) {
        fightType = RushHourSystem::fight_pws_jf;
        requestType = 2;
    } else if (r.IsJJCPanel()) {
        fightType = RushHourSystem::fight_pws_jj;
        requestType = 1;
    }
    // Stored before the request goes out, so that both are in place when the reply comes; the
    // result screen picks its text by fight_type.
    r.fight_type = fightType;
    r.Fight_Rank = r.opponent_list[index].rush_rank();
    r.request(1, requestType, r.opponent_list[index].uid());
}

// ---- a fight's result

template <class Self>
void RushHourResultScreen<Self>::wire() {
    auto* root = this->layout.get();
    label(root, "btn_replay/txt_name", text("panel_rushhour_replay"));
    label(root, "btn_ok/txt_name", text("panel_rushhour_ok"));
    onTap(root, "btn_ok/btn", [] { Self::close(); });
    // Closes the result first, so the replay does not start beneath it.
    onTap(root, "btn_replay/btn", [] {
        Self::close();
        rush().BattleFightShow();
    });
}

template <class Self>
void RushHourResultScreen<Self>::draw() {
    auto& r = rush();
    auto* root = this->layout.get();
    label(root, "txt_title", text(r.attack_win ? "panel_rushhour_win" : "panel_rushhour_lose"));
    // A points fight reports the player's rank; the other kinds set the grade and stars from
    // before the fight beside the present ones.
    if (r.fight_type == RushHourSystem::fight_pws_jf)
        label(root, "txt_info", text("panel_rushhour_points_result", {rhNum(r.my_rank)}));
    else
        label(root, "txt_info", text("panel_rushhour_rank_result", {rhGradeName(r.Oldgrade), rhNum(r.Oldstar), rhGradeName(r.grade),
                                                                    rhNum(r.star)}));
}

// The template bodies exist only in this source file, so each result screen needs its
// instantiation here or it will not link.
template class RushHourResultScreen<RushHourOverPanel>;
template class RushHourResultScreen<RushHourJFSOverPanel>;

// ---- the list screens

template <class Self>
void RushHourListScreen<Self>::wire() {
    auto* root = this->layout.get();
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(this->shared_from_this());
    // Once the screen is gone the list counts as empty.
    auto count = [weak] {
        auto s = weak.lock();
        return s ? static_cast<int>(s->rows_.size()) : 0;
    };
    list_ = screen::rowList(root, "huadong", "rush_hour_list_item", kRushRowWidth, kRushRowHeight, count,
                            [weak](LayoutNode& row, int i) {
                                auto s = weak.lock();
                                if (!s || i < 1 || i > static_cast<int>(s->rows_.size())) return;
                                const auto& r = s->rows_[static_cast<std::size_t>(i - 1)];
                                label(&row, "txt_name", r.name);
                                label(&row, "txt_info", r.info);
                                label(&row, "btn_go/txt_name", r.action);
                                // An empty action text marks a row with nothing to tap, as in the
                                // ranking, and hides its button.
                                screenpath::show(&row, "btn_go", !r.action.empty());
                                screenpath::enable(&row, "btn_go/btn", r.canAct);
                                // Rows may carry a null action; the empty lambda stands in because
                                // calling an empty std::function throws.
                                contestRowTap(row, "btn_go/btn", r.act ? r.act : [] {});
                            });
}

template <class Self>
void RushHourListScreen<Self>::draw() {
    auto* root = this->layout.get();
    // Must come before the empty text and the list reset, as both read rows_. The rows are a
    // snapshot: a claim shows as taken only after another draw.
    rows_ = makeRows();
    label(root, "txt_title", title());
    label(root, "txt_info", info());
    label(root, "txt_none", rows_.empty() ? text("panel_rushhour_list_none") : std::string());
    if (list_) list_->reset();
}

template class RushHourListScreen<RushHourAwardPanel>;
template class RushHourListScreen<RushHourRankPanel>;
template class RushHourListScreen<RushHourZhanBaoPanel>;
template class RushHourListScreen<RushHourRankQuanFuPanel>;
template class RushHourListScreen<RushHourShopPanel>;
template class RushHourListScreen<RushHourRongYaoPanel>;

std::string RushHourAwardPanel::title() const { return text("panel_rushhour_award"); }

// Claims go as op 3 with the reward's kind (1 grade, 2 fight count, 3 period) and id.
std::vector<RushHourRow> RushHourAwardPanel::makeRows() const {
    std::vector<RushHourRow> out;
    auto& r = rush();
    auto claim = [](int kind, int id) {
        return [kind, id] {
            rush().request(3, kind, "", id);
        };
    };
    // A reward already taken reads as got even if it is also due.
    auto state = [](bool got, bool due) {
        return text(got ? "panel_rushhour_award_got" : due ? "panel_rushhour_award_claim" : "panel_rushhour_award_locked");
    };
    // Each row names what its claim brings: the gift package of its table row.
    for (int id = 1;; ++id) {
        auto row = rankDanRewardDataLib::getItemById(id);
        // Ids run from 1 without gaps; the first missing id ends the list, so a hole in the table
        // would hide the rows after it.
        if (!row) break;
        // Grade rewards add up: at grade 4 the rows 1 to 4 are due and row 5 is locked.
        const bool got = rhHas(r.got_grade_rewards, id), due = id <= r.grade;
        out.push_back({text("panel_rushhour_award_grade", {rhGradeName(id)}), giftPackageLine(row->giftId), state(got, due),
                       due && !got, claim(1, id)});
    }
    for (int id = 1;; ++id) {
        auto row = rankChallengeRewardDataLib::getItemById(id);
        if (!row) break;
        const bool got = rhHas(r.got_challenge_rewards, id), due = row->times <= r.challenge_count;
        // Progress is capped at the target, so 12 fights against a target of 10 show as 10 of 10.
        out.push_back({text("panel_rushhour_award_fights", {rhNum(row->times)}),
                       text("panel_rushhour_award_fights_done",
                            {rhNum(std::min(r.challenge_count, row->times)), rhNum(row->times), giftPackageLine(row->giftId)}),
                       state(got, due), due && !got, claim(2, id)});
    }
    // The second period's rewards sit 16 ids above the first's: grade 5 is id 5 in the first
    // period and id 21 in the second. The shifted id is used for the got check, the table and the
    // claim, while the plain grade gives the name.
    for (auto [grade, id] : {std::pair{r.period_grade_1, r.period_grade_1}, std::pair{r.period_grade_2, r.period_grade_2 + 16}}) {
        // Grade 0 means the period has no reward to offer.
        if (grade == 0) continue;
        const bool got = rhHas(r.got_period_rewards, id);
        // Unlike in the loops above, a missing table row does not drop the entry; it is listed
        // with no gift text.
        const auto row = rankStageRewardDataLib::getItemById(id);
        out.push_back({text("panel_rushhour_award_period", {rhGradeName(grade)}), row ? giftPackageLine(row->giftId) : std::string(),
                       state(got, true), !got, claim(3, id)});
    }
    return out;
}

std::string RushHourRankPanel::title() const { return text("panel_rushhour_rank"); }

std::string RushHourRankPanel::info() const {
    auto& r = rush();
    return r.my_rank > 0 ? text("panel_rushhour_my_rank", {rhNum(r.my_rank)}) : text("panel_rushhour_no_rank");
}

std::vector<RushHourRow> RushHourRankPanel::makeRows() const {
    std::vector<RushHourRow> out;
    int place = 0;
    // Places are counted from the order of rank_list, so the list has to arrive sorted.
    for (const auto& p : rush().rank_list)
        out.push_back({text("panel_rushhour_rank_row", {rhNum(++place), p.name(), rhNum(p.region())}),
                       text("panel_rushhour_grade_star", {rhGradeName(p.grade()), rhNum(p.star()), rhNum(rhGradeStars(p.grade()))}),
                       "", false, nullptr});
    return out;
}

std::string RushHourZhanBaoPanel::title() const { return text("panel_rushhour_record"); }

std::vector<RushHourRow> RushHourZhanBaoPanel::makeRows() const {
    std::vector<RushHourRow> out;
    auto& r = rush();
    for (const auto& b : r.my_battle_list) {
        // Id and result are copied because the tap may come after my_battle_list has changed.
        const std::string id = b.id();
        const bool won = b.is_win();
        out.push_back({text(b.is_active() ? "panel_rushhour_record_attack" : "panel_rushhour_record_defend", {b.opp_name(), rhNum(b.opp_region())}),
                       text(won ? "panel_rushhour_win" : "panel_rushhour_lose"), text("panel_rushhour_replay"), true, [id, won] {
                           auto& s = rush();
                           // The replay (op 11) plays the record; its result is the player's own.
                           s.fight_type = RushHourSystem::fight_record;
                           // Set with the fight type before the request, so the replay's outcome
                           // is known when it plays.
                           s.selfZB_Win = won;
                           s.request(11, -1, id);
                       }});
    }
    return out;
}

std::string RushHourRankQuanFuPanel::title() const { return text("panel_rushhour_fuli_title"); }

std::vector<RushHourRow> RushHourRankQuanFuPanel::makeRows() const {
    std::vector<RushHourRow> out;
    auto& r = rush();
    for (const auto& w : r.welfare_list) {
        const int id = w.id();
        out.push_back({text("panel_rushhour_player", {w.name(), rhNum(w.region())}), text("panel_rushhour_fuli_gift", {rhNum(w.gift_id())}),
                       text("panel_rushhour_award_claim"), true, [id] {
                           // This claim is sent directly instead of through request(), so it puts
                           // up the wait itself, before sending.
                           RushHourSystem::showWait();
                           scenekit::send([id](SocketSender& s) { s.DceRushHourWelfareOp(2, id); });
                       }});
    }
    return out;
}

void RushHourRankQuanFuPanel::ShowAward() { scenekit::toast(text("panel_rushhour_fuli_got")); }

}  // namespace kh
