/*
 * Works out the ladder's season and step from the calendar table, stores the server's replies and
 * decides which screen, red dot or action follows from them. The functions in the rushhour
 * namespace are pure and take the time and state as arguments; the RushHourSystem methods feed
 * them from the tables, the clock and the stored reply. A request raises the loading frame, and
 * DealData or DealWelfare lowers it, stores the state and only then touches the screens that read
 * it. A fight passes through fightStarts, which notes the standing before it, and ends in
 * BattleOverShow, where fight_type picks the result screen.
 */
#include "app/contests/RushHourSystem.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/SceneKit.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/RankRobTables.h"
#include "app/models/ServerClock.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"

namespace kh {

namespace rushhour {

namespace {

constexpr long long kDay = 86400;

// Seconds of 00:00 UTC on a civil date (the month may run outside 1-12).
long long rhDaysFromCivil(long long y, long long m, long long d) {
    // The result is a count of days with 1970-01-01 as day 0; callers multiply by kDay. The month
    // is first folded into 1-12 and the year carried: month 0 of 2024 becomes month 12 of 2023,
    // month 13 becomes month 1 of 2025.
    y += (m - 1 >= 0 ? (m - 1) / 12 : -((12 - m) / 12));
    m = ((m - 1) % 12 + 12) % 12 + 1;
    // Years are counted from March, so the leap day falls at the very end and does not shift the
    // months before it.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, 29 February gives 337 + 28 = 365.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

Season seasonAt(const Calendar& c, long long now) {
    const WallClock w = ServerClock::utcFields(now);
    int year = w.year, month = w.month;
    // Before the start day the season is the one that began last month.
    if (w.day < c.startDay) --month;
    Season s;
    s.start = rhDaysFromCivil(year, month, c.startDay) * kDay;
    s.rankStart = s.start + c.startHour * 3600LL + c.startMinute * 60LL;
    const long long endOfDay = c.endHour * 3600LL + c.endMinute * 60LL;
    // The start day counts as day one, hence the minus one. With startDay 1, ranktime1 20 and an
    // end time of 22:00, ranking ends on the 20th at 22:00 and the points phase starts on the 21st
    // at 00:00.
    s.rankEnd = s.start + (c.ranktime1 - 1) * kDay + endOfDay;
    s.pointsStart = s.start + c.ranktime1 * kDay;
    s.pointsEnd = s.pointsStart + (c.ranktime2 - 1) * kDay + endOfDay;
    return s;
}

// Each phase includes its first second and excludes its last bound, so neighbouring steps never
// overlap. The time after pointsEnd, up to the next start day, falls through to MB.
int stepAt(const Calendar& c, long long now) {
    if (now < c.firstStarTime) return YB;
    const Season s = seasonAt(c, now);
    if (now >= s.start && now < s.rankStart) return YB;
    if (now >= s.rankStart && now < s.rankEnd) return PWS;
    if (now >= s.rankEnd && now < s.pointsStart) return GD;
    if (now >= s.pointsStart && now < s.pointsEnd) return JFS;
    return MB;
}

int seasonCount(const Calendar& c, long long now) {
    const WallClock w = ServerClock::utcFields(now);
    const WallClock f = ServerClock::utcFields(c.firstStarTime);
    // The current month counts once its start day is reached. With a first season in March and
    // startDay 5, 4 May gives 2 + 0 = 2 and 5 May gives 3.
    return (w.year - f.year) * 12 + (w.month - f.month) + (w.day >= c.startDay ? 1 : 0);
}

bool lastHalfHour(const Calendar& c, long long now) {
    if (now < c.firstStarTime) return false;
    const Season s = seasonAt(c, now);
    return (now >= s.rankEnd - 1800 && now < s.rankEnd) || (now >= s.pointsEnd - 3600 && now < s.pointsEnd);
}

bool promotionDue(int grade, int star) {
    static constexpr std::pair<int, int> kTops[] = {{3, 3}, {6, 4}, {9, 5}, {12, 5}, {15, 5}};
    // Both numbers must match exactly: grade 3 with star 2 is not due, nor is grade 4 with star 3.
    return std::any_of(std::begin(kTops), std::end(kTops), [&](const auto& p) { return p.first == grade && p.second == star; });
}

int gradeImageOffset(const std::string& image, int t, int s, int f) {
    // The letter sits five characters from the end, ahead of a dot and a three-letter extension:
    // in "a_t.png" it is the "t". A shorter name would make the unsigned index wrap around.
    if (image.size() < 5) return 0;
    switch (image[image.size() - 5]) {
        case 't': return t;
        case 's': return s;
        case 'f': return f;
        default: return 0;
    }
}

// Splits the list at the bars, then picks the entry numbered by the purchases already made. For
// "|10|20|40", bought 0 gives 10, 2 gives 40 and 5 still gives 40.
int fightPrice(const std::string& costs, int bought) {
    std::vector<int> prices;
    std::size_t at = 0;
    while (at <= costs.size()) {
        const std::size_t bar = costs.find('|', at);
        const std::string part = costs.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        // Empty parts are skipped, so a leading, doubled or trailing bar does not shift the
        // prices.
        if (!part.empty()) {
            char* end = nullptr;
            const long v = std::strtol(part.c_str(), &end, 10);
            // One malformed or negative part makes the whole list count as unknown, since dropping
            // it would move the later prices to the wrong purchase.
            if (end == part.c_str() || *end != '\0' || v < 0) return -1;
            prices.push_back(static_cast<int>(v));
        }
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    if (prices.empty()) return -1;
    // Needed before the cast below: a negative count would become a huge unsigned index and pick
    // the last price.
    if (bought < 0) bought = 0;
    return prices[std::min(static_cast<std::size_t>(bought), prices.size() - 1)];
}

RowAction rowAction(int step, bool inPoints, bool defeated, int betRank, bool isBetChoice, bool own) {
    // The player's own row, among the points phase's players: no fight, no bet.
    if (own) return RowAction::Own;
    // Someone outside the points phase can bet but not fight. A betRank of 0 means no bet has been
    // placed; after that, the chosen player's row shows the bet and the others are closed.
    if (step == JFS && !inPoints) {
        if (betRank == 0) return RowAction::Bet;
        return isBetChoice ? RowAction::BetPlaced : RowAction::BetClosed;
    }
    if (step != PWS && step != JFS) return RowAction::Closed;
    return defeated ? RowAction::Defeated : RowAction::Fight;
}

}  // namespace rushhour

namespace {

// A missing element reads as 0, and so does text that atoi cannot parse.
int rhListInt(const library::List<std::string>& l, std::size_t i) { return i < l.size() ? std::atoi(l[i].c_str()) : 0; }

std::string rhUid() { return IODefines::instance().uid; }

void rhToast(const std::string& key) { scenekit::toast(scenekit::text(key)); }

bool rhHas(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

template <class T, class R>
std::vector<T> rhCopy(const R& repeated) {
    return std::vector<T>(repeated.begin(), repeated.end());
}

}  // namespace

// Reads the table afresh on each call, so no calendar is cached here.
rushhour::Calendar RushHourSystem::calendar() const {
    rushhour::Calendar c;
    auto row = rankBaseDataLib::getItemById(1);
    if (!row) {
        // Without the table the first season never begins.
        c.firstStarTime = 1LL << 60;
        return c;
    }
    c.startDay = row->startDay;
    c.startHour = rhListInt(row->startTime, 0);
    c.startMinute = rhListInt(row->startTime, 1);
    c.ranktime1 = row->ranktime_1;
    c.ranktime2 = row->ranktime_2;
    c.endHour = rhListInt(row->endTime, 0);
    c.endMinute = rhListInt(row->endTime, 1);
    c.firstStarTime = row->firstStarTime;
    return c;
}

// ---- state

void RushHourSystem::SetPkgData(const msg::DseRushHourOp& pkg) {
    const int op = pkg.op_type();
    // An unset protobuf field reads as its default, so each group is copied just for the listed
    // ops; copying it for others could wipe kept state with zeros. Op 12 skips this block and
    // refreshes the opponents and battles alone, leaving op_type as it was.
    if (op >= 0 && op <= 11) {
        op_type = op;
        cur_period = pkg.cur_period();
        challenge_count = pkg.challenge_count();
        buy_challenge_count = pkg.buy_challenge_count();
        got_challenge_rewards = rhCopy<int>(pkg.got_challenge_rewards());
        got_grade_rewards = rhCopy<int>(pkg.got_grade_rewards());
        got_period_rewards = rhCopy<int>(pkg.got_period_rewards());
        period_grade_1 = pkg.period_grade_1();
        period_grade_2 = pkg.period_grade_2();
        worshiped = pkg.worshiped();
    }
    if (op == 0 || op == 1) {
        grade = pkg.grade();
        star = pkg.star();
        prom_challenge_count = pkg.prom_challenge_count();
        prom_brave_medal = pkg.prom_brave_medal();
        my_rank = pkg.my_rank();
        max_rush_rank = pkg.max_rush_rank();
    }
    if (op == 0) rush_total_count = pkg.rush_total_count();
    if (op == 0 || op == 1 || op == 2 || op == 6 || op == 12) opponent_list = rhCopy<msg::RushHourPlayerInfo>(pkg.opponent_list());
    // Op 1 also brings my_rank above, but leaves the rank list as it stands.
    if (op == 0 || op == 5) {
        my_rank = pkg.my_rank();
        rank_list = rhCopy<msg::RushHourRankPlayer>(pkg.rank_list());
    }
    if (op == 9) honor_hall = rhCopy<msg::RushHourHonorInfo>(pkg.honor_hall());
    if (op == 0 || op == 1 || op == 10 || op == 12) battle_list = rhCopy<msg::RushHourBattleSummary>(pkg.battle_list());
    if (op == 10) my_battle_list = rhCopy<msg::RushHourMyBtlSummary>(pkg.my_battle_list());
    if (op == 0 || op == 6) {
        bet_name = pkg.bet_name();
        bet_head = pkg.bet_head();
        bet_yestoday_rank = pkg.bet_yestoday_rank();
        bet_rank = pkg.bet_rank();
    }
}

void RushHourSystem::DealData(const msg::DseRushHourOp& pkg) {
    // Lowered before the result is looked at, so a refused request releases the screen too.
    LoadingFrame::instance().LoadingFrame_NoImg_Hide();
    const int res = pkg.res();
    if (res == 0) {
        // Must come before the screen calls below, because IsChangeToJJS and the op_type test read
        // the stored state.
        SetPkgData(pkg);
        // Set by OpenPanel and cleared by the first successful reply, so later replies update the
        // panel instead of opening it anew.
        if (OPenPanel) {
            OPenPanel = false;
            RushHourPanel::new_();
        } else if (IsChangeToJJS() || (op_type == 1 && fight_type == fight_pws_jj)) {
            // The promotion fight's own screens follow.
        } else {
            RushHourPanel::Update();
        }
        switch (pkg.op_type()) {
            case 1:
            case 11: BattleOverShow(pkg); break;
            case 3:
                RushHourAwardPanel::Show();
                RushHourAwardPanel::update();
                break;
            case 4: RushHourBuyAlert::update(); break;
            case 5: RushHourRankPanel::new_(); break;
            case 7:
                RushHourShopPanel::FreshRight();
                rhToast("panel_rushhour_error_wind_17");
                break;
            case 8:
                worshiped = true;
                rhToast("panel_rushhour_mobai_wind_1");
                // The worship buttons follow the flag even when the reply left it out.
                RushHourPanel::Update();
                break;
            case 9: RushHourRongYaoPanel::new_(); break;
            case 10: RushHourZhanBaoPanel::new_(); break;
            default: break;
        }
        return;
    }
    // Codes 1 to 14 match the number of their text; 15 and 16 use texts 19 and 18.
    if (res >= 1 && res <= 14) return rhToast("panel_rushhour_error_wind_" + std::to_string(res));
    if (res == 15) return rhToast("panel_rushhour_error_wind_19");
    if (res == 16) {
        rhToast("panel_rushhour_error_wind_18");
        // Code 16 is a refusal whose state is still taken over, so the panel is redrawn; the
        // per-op screens above are not run.
        SetPkgData(pkg);
        RushHourPanel::Update();
    }
}

void RushHourSystem::DealWelfare(const msg::DseRushHourWelfareOp& pkg) {
    LoadingFrame::instance().LoadingFrame_NoImg_Hide();
    // A refusal leaves the stored welfare state and list unchanged.
    if (pkg.res() != 0) return rhToast("panel_rushhour_fuli_wind_1");
    welfare_state = pkg.welfare_state();
    if (pkg.op_type() == 1) {
        welfare_list = rhCopy<msg::RushHourWelfareInfo>(pkg.welfare_list());
        RushHourRankQuanFuPanel::new_();
    } else if (pkg.op_type() == 2) {
        // Op 2 redraws the panel that op 1 opened, then shows the award.
        welfare_list = rhCopy<msg::RushHourWelfareInfo>(pkg.welfare_list());
        RushHourRankQuanFuPanel::update();
        RushHourRankQuanFuPanel::ShowAward();
    }
}

// ---- battles

void RushHourSystem::BattleOverShow(const msg::DseRushHourOp& pkg) {
    // The reply is copied into members because the replay places are given pointers to them, and
    // ReplayFight can run again after pkg is gone.
    att_tactic = pkg.att_tactic();
    def_tactic = pkg.def_tactic();
    battle_info = pkg.battle_info();
    attack_win = pkg.attack_win();
    std::vector<const msg::BattleInfo*> battles{&battle_info};
    dispatchGameEvent(ports::FightReported{.attacker = &att_tactic, .battles = battles});
    switch (fight_type) {
        case fight_pws_pt: RushHourOverPanel::new_(); break;
        case fight_pws_jj: BattleFightShow(); break;
        case fight_pws_jf: RushHourJFSOverPanel::new_(); break;
        case fight_record:
            // A record the player defended: the attacker's win is the player's loss.
            if (def_tactic.uid() == rhUid() && attack_win) attack_win = false;
            BattleFightShow();
            break;
        default: break;
    }
}

void RushHourSystem::BattleFightShow() {
    ReplayFight();
    places::open(ports::FightRounds{&battle_info});
}

void RushHourSystem::ReplayFight() {
    places::open(ports::Fight{.kind = ports::FightKind::RushHour, .attacker = &att_tactic, .defender = &def_tactic,
                             .outcome = attack_win ? 1 : 0});
}

// ---- gates, clock and requests

std::pair<bool, std::string> RushHourSystem::getBattleCanUse() const {
    // Without the table row the required level is 0.
    auto row = rankBaseDataLib::getItemById(1);
    const int req = row ? row->reqLevel : 0;
    if (scenekit::playerLevel() < req) return {false, scenekit::text("ui_main_function_scientific", {static_cast<long long>(req)})};
    return {true, ""};
}

void RushHourSystem::showWait() {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

void RushHourSystem::request(int op, int requestType, const std::string& uid, int param) {
    showWait();
    // A negative type or param, or an empty uid, is left out of the request.
    scenekit::send([=](SocketSender& s) {
        s.DceRushHourOp(op, requestType >= 0 ? std::optional<int>(requestType) : std::nullopt,
                        uid.empty() ? std::nullopt : std::optional<std::string>(uid),
                        param >= 0 ? std::optional<int>(param) : std::nullopt);
    });
}

void RushHourSystem::OpenPanel() {
    // Raised before the request, so that the reply to it opens the panel.
    OPenPanel = true;
    request(0);
}

bool RushHourSystem::beforeFirstSeason() const { return serverNow() < calendar().firstStarTime; }


int RushHourSystem::GetRushHourStep() const {
    const auto c = calendar();
    // The first start is an instant and is compared with serverNow; the rest of the season is
    // compared in wall-clock seconds.
    if (serverNow() < c.firstStarTime) return YB;
    // The season's days are counted on the server's wall clock.
    auto wall = c;
    // Zeroed so that stepAt does not test the first start a second time against the wall clock,
    // which may differ from serverNow by the zone offset.
    wall.firstStarTime = 0;
    return rushhour::stepAt(wall, serverWallNow());
}

bool RushHourSystem::IsChangeToJJS() const {
    auto row = rankStarDataLib::getItemById(grade);
    if (!row) return false;
    const int id = row->id;
    // True when the last fight was won, the grade has not moved since fightStarts and the star now
    // equals the one in the grade's row, for every third grade up to 15.
    return Oldgrade == grade && star == row->star && type == 0 && (id == 3 || id == 6 || id == 9 || id == 12 || id == 15) &&
           attack_win;
}

bool RushHourSystem::IsInJFS() const {
    const std::string me = rhUid();
    // Membership is read from the opponent list: the player takes part if their own uid is listed.
    // It means something only in the points phase, so callers check the step as well.
    return std::any_of(opponent_list.begin(), opponent_list.end(), [&](const auto& p) { return p.uid() == me; });
}

bool RushHourSystem::IsLastHalfHour() const {
    const auto c = calendar();
    if (serverNow() < c.firstStarTime) return false;
    auto wall = c;
    // Zeroed for the same reason as in GetRushHourStep.
    wall.firstStarTime = 0;
    return rushhour::lastHalfHour(wall, serverWallNow());
}

bool RushHourSystem::IsCanFight() {
    // The limit itself still refuses: after fightStarts sets the counter to 0, five ticks give 5
    // and a refusal, and the sixth allows a fight.
    if (counter <= SecondLimit) {
        rhToast("panel_rushhour_error_wind_5");
        return false;
    }
    return true;
}

void RushHourSystem::fightStarts() {
    // Taken before the result arrives, so the old and new standing can be compared afterwards;
    // IsChangeToJJS relies on Oldgrade.
    Oldgrade = grade;
    Oldstar = star;
    Oldprom_brave_medal = prom_brave_medal;
    // Outside the closing stretch the counter runs on, so fights are not spaced.
    if (IsLastHalfHour()) counter = 0;
}

void RushHourSystem::tick() {
    // Stops at 10000, far above the limit, so a long session cannot overflow it.
    if (counter <= 9999) ++counter;
}

void RushHourSystem::FreshControl() {
    const std::string code = "10" + std::to_string(GetRushHourStep());
    // A change of step under an open panel asks for the full state again. The code is stored
    // before the request, so the next call does not repeat it; in PWS it is "102".
    if (RushHourPanel::IsOpen() && code != StepCode) {
        StepCode = code;
        request(0);
    } else {
        StepCode = code;
    }
    tick();
}

// ---- red dots

bool RushHourSystem::AwardRedFlag() const {
    const int step = GetRushHourStep();
    if (step != PWS && step != GD) return false;
    // Ids are walked from 1 to the first gap, so the table must number its rows without holes; the
    // same holds for the challenge rewards below.
    for (int id = 1;; ++id) {
        auto row = rankDanRewardDataLib::getItemById(id);
        if (!row) break;
        if (row->id <= grade && !rhHas(got_grade_rewards, row->id)) return true;
    }
    for (int id = 1;; ++id) {
        auto row = rankChallengeRewardDataLib::getItemById(id);
        if (!row) break;
        if (row->times <= challenge_count && !rhHas(got_challenge_rewards, row->id)) return true;
    }
    // A period grade of 0 means there is nothing to claim for that period.
    if (period_grade_1 != 0 && !rhHas(got_period_rewards, period_grade_1)) return true;
    // Claims of the second grade are recorded 16 higher than the grade: grade 3 is looked up as
    // 19, which keeps it apart from a claim of the first.
    if (period_grade_2 != 0 && !rhHas(got_period_rewards, period_grade_2 + 16)) return true;
    return false;
}

// The checks run from fights to awards to the bet, and the first that holds lights the dot; the
// closing worship decides last.
bool RushHourSystem::isShowFlag() const {
    if (!isSocket) return false;
    auto row = rankBaseDataLib::getItemById(1);
    if (!row) return false;
    const int step = GetRushHourStep();
    if (step == PWS && row->rankChallengeTimes - challenge_count > 0) return true;
    if (step == PWS && IsJJCPanel() && row->PromotionTimes - prom_challenge_count > 0) return true;
    const bool inPoints = IsInJFS();
    if (step == JFS && inPoints && row->rankChallengeTimes_1 - challenge_count > 0) return true;
    if (AwardRedFlag()) return true;
    if (step == JFS && !inPoints && bet_rank == 0) return true;
    return step == MB && !worshiped;
}

int RushHourSystem::buysLeft() const {
    auto row = rankBaseDataLib::getItemById(1);
    if (!row) return 0;
    const int allowed = GetRushHourStep() == JFS ? row->buyRankChallengeTimes_1 : row->buyRankChallengeTimes;
    // Clamped, because the allowance changes with the step and could fall below the purchases
    // already counted.
    return std::max(0, allowed - buy_challenge_count);
}

int RushHourSystem::nextFightPrice() const {
    auto row = rankBaseDataLib::getItemById(1);
    return row ? rushhour::fightPrice(row->costChallenge, buy_challenge_count) : -1;
}

rushhour::RowAction RushHourSystem::rowAction(const msg::RushHourPlayerInfo& player) const {
    const int step = GetRushHourStep();
    const bool inPoints = step == JFS && IsInJFS();
    // The empty test keeps a player with a blank name from passing as the bet choice when no bet
    // is stored.
    return rushhour::rowAction(step, inPoints, player.defeated(), bet_rank, !bet_name.empty() && player.name() == bet_name,
                               player.uid() == rhUid());
}

void RushHourSystem::bet(const std::string& playerUid) {
    // Players of the points phase may not bet themselves. The checks rest on the last stored
    // state.
    if (GetRushHourStep() != JFS || IsInJFS()) return rhToast("panel_rushhour_error_wind_12");
    if (bet_rank != 0) return rhToast("panel_rushhour_error_wind_11");
    request(6, -1, playerUid);
}

void RushHourSystem::worship(int kind) {
    if (GetRushHourStep() != MB) return rhToast("panel_rushhour_error_wind_1");
    if (worshiped) return rhToast("panel_rushhour_error_wind_10");
    request(8, -1, "", kind);
}

int RushHourSystem::fightsLeft() const {
    auto row = rankBaseDataLib::getItemById(1);
    if (!row) return 0;
    const int allowed = GetRushHourStep() == JFS ? row->rankChallengeTimes_1 : row->rankChallengeTimes;
    // Bought fights add to the allowance: 10 allowed, 2 bought and 11 used leave 1.
    return std::max(0, allowed + buy_challenge_count - challenge_count);
}

}  // namespace kh
