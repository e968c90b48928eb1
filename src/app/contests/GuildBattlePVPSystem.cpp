/*
 * Runs the client side of a guild tournament: it works out the current phase, day step and round
 * from a season table and the server clock, and passes requests and replies between the server and
 * the panels. The calendar functions in gbpvp take the time as an argument, and the class methods
 * feed them serverNow(). Entry is asynchronous: openMainPanel sends a batch of requests and sets
 * IsOpen, and the player info reply opens the panel. Later replies are stored in members such as
 * MatchInfo and PlayerInfo, and the open panel is then redrawn from them. Lookups for opponents,
 * support and worship read those stored replies, so they need the matching reply first.
 */
#include "app/contests/GuildBattlePVPSystem.h"

#include <algorithm>
#include <ctime>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/GuildTournamentMap.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/NewGuildBattleTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/BasePanel.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"

namespace kh {

namespace {

using Self = GuildBattlePVPSystem;

// Reads leading digits as an int. Empty, non-numeric or out-of-range text makes stoi throw and
// gives 0, so a bad table cell never raises an exception to the caller.
int gtNumber(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

// Guild and player ids arrive as text and are compared as 64-bit numbers through this. Text that
// does not parse counts as 0, which callers also use for "no id".
long long gtNumberLL(const std::string& s) {
    try {
        return std::stoll(s);
    } catch (...) {
        return 0;
    }
}

// An index past the end gives an empty string, which gtNumber then turns into 0, so short table
// lists need no check of their own.
std::string gtItem(const library::List<std::string>& list, std::size_t i) {
    return i < list.size() ? *(list.begin() + i) : std::string{};
}

gbpvp::Season::Date gtDate(const library::List<std::string>& l) {
    return {gtNumber(gtItem(l, 0)), gtNumber(gtItem(l, 1)), gtNumber(gtItem(l, 2))};
}

// The third value joins the two texts before parsing: "20" and "05" give 2005, the same form
// clockOf produces. The minute text must therefore have two digits, since "20" and "5" would give
// 205.
gbpvp::Season::Time gtTime(const library::List<std::string>& l) {
    const std::string h = gtItem(l, 0), m = gtItem(l, 1);
    return {gtNumber(h), gtNumber(m), gtNumber(h + m)};
}

// Splits a timestamp in the device's time zone. gbpvp::at builds timestamps in the same zone, so
// the two must be changed together or every phase border shifts.
std::tm gtLocal(long long t) {
    std::tm tm{};
    const std::time_t tt = static_cast<std::time_t>(t);
    localtime_r(&tt, &tm);
    return tm;
}

// Rounds towards minus infinity, where plain division rounds towards zero. One second before a
// border, -1 over 86400 gives -1 and not 0, so the round counters step exactly at the border. The
// divisor must be positive.
long long gtFloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// Stays within 0 to b - 1 even for a negative a: -1 modulo 60 is 59.
long long gtMod(long long a, long long b) { return a - gtFloorDiv(a, b) * b; }

// Step of the preliminaries' day: 1 waiting, 2 the fight window, 3 the results.
int gtPrelimDayStep(const gbpvp::Season& s, long long t, const gbpvp::Season::Date& firstDay) {
    // The steps assume start < award < rematch within one day. With 1000, 2000 and 2100, a clock
    // of 0900 or 2130 gives 1, 1500 gives 2 and 2030 gives 3.
    const int c = gbpvp::clockOf(t);
    int step = 0;
    if (c >= s.rematch.clock || c < s.start.clock) step = 1;
    if (c >= s.start.clock && c < s.award.clock) step = 2;
    // On the first day no fight has been held yet, so the stretch between award and rematch counts
    // as waiting instead of showing results.
    if (c >= s.award.clock && c < s.rematch.clock) step = gbpvp::sameDay(t, firstDay) ? 1 : 3;
    return step;
}

// Playoff days have no results step: outside the fight window the answer is 1, also right after
// the award time.
int gtPlayoffDayStep(const gbpvp::Season& s, long long t) {
    const int c = gbpvp::clockOf(t);
    return c >= s.start.clock && c < s.award.clock ? 2 : 1;
}

// Without the base row the limit is 0, so the level check then lets through members of level 0 and
// up.
int gtMemberLevelLimit() {
    auto row = NewGuildBattleBaseDataLib::getItemById(1);
    return row ? row->memberLevelLimit : 0;
}

std::vector<msg::GuildMemberData> gtGuildMembers() {
    return GuildOptData::instance().getMemberList();
}

// The recommendation's reply enters the attack map, centred on the recommended
// slots; the windows over the home port go with it.
void gtGetInFight() {
    GuildBattlePvpScene::isFirst = true;
    BasePanel::CloseAllPanel();
    SceneSystem::instance().initGuildBattlePvpScene();
}

}  // namespace

// Row ids must run from 1 without a gap, because the first missing id ends the list and rows after
// it would never be seen.
std::vector<gbpvp::Season> gbpvp::seasons() {
    std::vector<Season> out;
    for (int id = 1;; ++id) {
        auto row = NewGuildBattleDataLib::getItemById(id);
        if (!row) break;
        out.push_back(season(*row));
    }
    return out;
}

std::optional<std::string> gbpvp::ownGuildId() {
    return GuildOptData::instance().getGuildId();
}

std::string gbpvp::playerUid() { return IODefines::instance().uid; }

void gbpvp::touches(bool on) {
    SceneSystem::instance().setAllTouchEnable(on);
}

void gbpvp::confirm(const std::string& text, std::function<void()> ok) {
    Alerts::instance().alertNormal(text, std::move(ok));
}

// ---- the calendar ----------------------------------------------------------

gbpvp::Season gbpvp::season(const NewGuildBattleDataLib& row) {
    Season s;
    s.id = row.id;
    s.applyStart = gtDate(row.applyStartDate);
    s.applyEnd = gtDate(row.applyEndDate);
    s.regularStart = gtDate(row.regularStartDate);
    s.regularEnd = gtDate(row.regularEndDate);
    s.playoffStart = gtDate(row.playoffStartDate);
    s.playoffEnd = gtDate(row.playoffEndDate);
    s.regularEndAll = gtDate(row.regularEndDateAll);
    s.playoffStartAll = gtDate(row.playoffStartDateAll);
    s.start = gtTime(row.startTime);
    s.award = gtTime(row.awardTime);
    s.rematch = gtTime(row.rematchTime);
    return s;
}

// Turns a local calendar date and time into a timestamp. The tm structure counts years from 1900
// and months from 0, hence the two subtractions.
long long gbpvp::at(const Season::Date& d, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = d.y - 1900;
    tm.tm_mon = d.m - 1;
    tm.tm_mday = d.d;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // A negative value makes mktime decide by itself whether daylight saving applies on that date.
    // The zero left by the initialiser would claim that it does not.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

long long gbpvp::at(const Season::Date& d, const Season::Time& t) { return at(d, t.h, t.mi); }

// Packs the time of day as hour * 100 + minute, so 20:05 becomes 2005 and compares directly with
// the clock values built by gtTime.
int gbpvp::clockOf(long long t) {
    const std::tm tm = gtLocal(t);
    return tm.tm_hour * 100 + tm.tm_min;
}

bool gbpvp::sameDay(long long t, const Season::Date& d) {
    const std::tm tm = gtLocal(t);
    return tm.tm_year + 1900 == d.y && tm.tm_mon + 1 == d.m && tm.tm_mday == d.d;
}

// Picks the last row whose sign-up date is today or earlier, so rows must be sorted by date. A
// season stays current until the next one's sign-up day. Before the first season the answer is 0,
// and -1 means there are no rows.
int gbpvp::currentIndex(const std::vector<Season>& rows, long long t) {
    if (rows.empty()) return -1;
    const std::tm tm = gtLocal(t);
    // Dates become plain numbers for comparison, so 15 March 2024 is 20240315. The long long
    // factor keeps the arithmetic in 64 bits.
    const long long today = (tm.tm_year + 1900) * 10000LL + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    int current = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& a = rows[i].applyStart;
        if (a.y * 10000LL + a.m * 100 + a.d <= today) current = static_cast<int>(i);
    }
    return current;
}

// The order of the six borders is the order in which phaseWindow unpacks them: sign-up,
// preliminaries, playoffs, all-server preliminaries, all-server playoffs, worship. Sign-up begins
// at midnight, the next four at the award time of the day the previous stage ends, and worship
// after a fixed span.
std::array<long long, 6> gbpvp::phaseStarts(const Season& s) {
    const long long allPlayoff = at(s.regularEndAll, s.award);
    return {at(s.applyStart, 0, 0),   at(s.applyEnd, s.award), at(s.regularEnd, s.award),
            at(s.playoffEnd, s.award), allPlayoff,             allPlayoff + kAllPlayoffSpan};
}

// Each window includes its first second and excludes its last border, so a moment exactly on a
// border already belongs to the later phase.
int gbpvp::phaseWindow(const Season& s, long long t) {
    const auto [signUp, prelim, playoff, allPrelim, allPlayoff, worship] = phaseStarts(s);
    if (t < signUp) return kBefore;
    if (t >= signUp && t < prelim) return kSignUp;
    if (t >= prelim && t < playoff) return kPrelim;
    if (t >= playoff && t < allPrelim) return kPlayoff;
    if (t >= allPrelim && t < allPlayoff) return kAllPrelim;
    if (t >= allPlayoff && t < worship) return kAllPlayoff;
    if (t >= worship) return kWorship;
    return -1;
}

int gbpvp::phaseAt(const Season& s, long long t) { return std::max(0, phaseWindow(s, t)); }

// Condenses phase and day step into a short code that changes when the panel needs new data.
// Preliminaries and all-server preliminaries share codes, as do the two playoffs. At the results
// step of a preliminary day the code is "310", and in the fight window of a playoff day "2110".
std::string gbpvp::freshCode(const Season& s, long long t) {
    const int phase = phaseWindow(s, t);
    switch (phase) {
        case kBefore: return "0";
        case kSignUp: return "10";
        case kPrelim:
        case kAllPrelim: {
            // The first day handed over is the one on which the previous stage ended: applyEnd for
            // the guild's own preliminaries, playoffEnd for the all-server ones.
            const int step = gtPrelimDayStep(s, t, phase == kPrelim ? s.applyEnd : s.playoffEnd);
            return step == 2 ? "210" : step == 3 ? "310" : "110";
        }
        case kPlayoff:
        case kAllPlayoff: return gtPlayoffDayStep(s, t) == 2 ? "2110" : "1110";
        case kWorship: return "4110";
        default: return t >= at(s.playoffEnd, s.award) ? "4110" : "";
    }
}

// Returns the day step and the round, counted from 1. Rounds turn at the rematch time: 25 hours
// after the first rematch time is 90000 / 86400 = 1, plus 1, so round 2.
std::pair<int, int> gbpvp::prelimStep(const Season& s, long long t) {
    int round = static_cast<int>(gtFloorDiv(t - at(s.applyEnd, s.rematch), 86400)) + 1;
    // The phase already starts at the award time, before the first rematch time. Half an hour
    // earlier the division gives -1 and the round 0, which is lifted to 1 here.
    if (sameDay(t, s.applyEnd) && round < 1) round = 1;
    return {gtPrelimDayStep(s, t, s.applyEnd), round};
}

// Rounds turn at the award time here, the moment the playoff phase itself begins, so the first
// round is 1 without a correction.
std::pair<int, int> gbpvp::playoffStep(const Season& s, long long t) {
    return {gtPlayoffDayStep(s, t), static_cast<int>(gtFloorDiv(t - at(s.regularEnd, s.award), 86400)) + 1};
}

std::pair<int, int> gbpvp::allPrelimStep(const Season& s, long long t) {
    // The all-server round turns an hour after the award time.
    int round = static_cast<int>(gtFloorDiv(t - (at(s.playoffEnd, s.award) + 3600), 86400)) + 1;
    if (sameDay(t, s.playoffEnd) && round < 1) round = 1;
    return {gtPrelimDayStep(s, t, s.playoffEnd), round};
}

std::pair<int, int> gbpvp::allPlayoffStep(const Season& s, long long t) {
    return {gtPlayoffDayStep(s, t), static_cast<int>(gtFloorDiv(t - at(s.regularEndAll, s.award), 86400)) + 1};
}

// Gives the moment the panel counts down to: the next start, award or phase border. The next
// season is needed only in the worship phase, and the pointer may be null.
std::optional<long long> gbpvp::countdownTarget(const Season& s, const Season* next, long long t) {
    // Round 1 falls on the base date itself, so round 3 lies two days, or 172800 seconds, later.
    auto offset = [](int round) { return (round - 1) * 86400LL; };
    switch (phaseAt(s, t)) {
        case kBefore: return at(s.applyStart, 0, 0);
        case kSignUp: return at(s.applyEnd, s.award);
        case kPrelim: {
            const auto [step, round] = prelimStep(s, t);
            if (step == 1) return at(s.regularStart, s.start) + offset(round);
            if (step == 2) return at(s.regularStart, s.award) + offset(round);
            return at(s.regularStart, s.award) + 3600 + offset(round);
        }
        case kPlayoff: {
            const auto [step, round] = playoffStep(s, t);
            // Past the award time the step is 1 again but playoffStep has already moved to the
            // next round, so the start time chosen here is the following day's.
            return at(s.playoffStart, step == 2 ? s.award : s.start) + offset(round);
        }
        case kAllPrelim: {
            const auto [step, round] = allPrelimStep(s, t);
            if (step == 1) return at(s.playoffEnd, s.start) + offset(round);
            if (step == 2) return at(s.playoffEnd, s.award) + offset(round);
            return at(s.playoffEnd, s.award) + 3600 + offset(round);
        }
        case kAllPlayoff: {
            const auto [step, round] = allPlayoffStep(s, t);
            return at(s.playoffStartAll, step == 2 ? s.award : s.start) + offset(round);
        }
        default:
            // Without a next season the worship phase has nothing to count down to.
            if (!next) return std::nullopt;
            return at(next->applyStart, 0, 0);
    }
}

// Splits seconds into days, hours, minutes and seconds: 93784 gives 1, 2, 3 and 4. A negative span
// gives negative days while the other parts stay positive.
gbpvp::Countdown gbpvp::countdownParts(long long x) {
    return {gtFloorDiv(x, 86400), gtMod(x, 86400) / 3600, gtMod(x, 3600) / 60, gtMod(x, 60)};
}

// Parts that are zero or below are left out, so 3605 seconds shows only an hour and a seconds
// text, and a span of 0 gives an empty string.
std::string gbpvp::timeText(long long x) {
    const auto [days, hours, minutes, seconds] = countdownParts(x);
    std::string out;
    if (days > 0) out += reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_2", {days});
    if (hours > 0) out += reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_3", {hours});
    if (minutes > 0) out += reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_4", {minutes});
    if (seconds > 0) out += reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_5", {seconds});
    return out;
}

// Rebuilds the season list from the table on each call and returns a copy of the row, so the
// result stays valid on its own. No rows gives nullopt.
std::optional<gbpvp::Season> Self::GetGuildBattlePVPTimeData() const {
    const auto rows = gbpvp::seasons();
    const int i = gbpvp::currentIndex(rows, serverNow());
    if (i < 0) return std::nullopt;
    return rows[static_cast<std::size_t>(i)];
}

// Nullopt when the current season is the last row, which leaves the worship phase without a
// countdown.
std::optional<gbpvp::Season> Self::GetNextGuildBattlePVPTimeData() const {
    const auto rows = gbpvp::seasons();
    const int i = gbpvp::currentIndex(rows, serverNow());
    if (i < 0 || static_cast<std::size_t>(i + 1) >= rows.size()) return std::nullopt;
    return rows[static_cast<std::size_t>(i + 1)];
}

// The phase numbers of gbpvp::phaseAt are returned unchanged and compared elsewhere with this
// class's own names, so both sets of constants must keep the same values and order.
int Self::GetGuildBattlePVPStep() const {
    const auto s = GetGuildBattlePVPTimeData();
    return s ? gbpvp::phaseAt(*s, serverNow()) : diyijie;
}

std::string Self::GetFreshCode() const {
    const auto s = GetGuildBattlePVPTimeData();
    return s ? gbpvp::freshCode(*s, serverNow()) : std::string{};
}

namespace {
// Applies one of the calendar's step functions to the current season. Without a season the answer
// is step 1 of round 1, so callers need no check of their own.
template <class Fn>
std::pair<int, int> gtStepOf(const Self& self, Fn fn) {
    const auto s = self.GetGuildBattlePVPTimeData();
    return s ? fn(*s, serverNow()) : std::pair<int, int>{1, 1};
}
}  // namespace

std::pair<int, int> Self::YuxuanSaiStep() const { return gtStepOf(*this, gbpvp::prelimStep); }
std::pair<int, int> Self::JinjiSaiStep() const { return gtStepOf(*this, gbpvp::playoffStep); }
std::pair<int, int> Self::AllYuxuanSaiStep() const { return gtStepOf(*this, gbpvp::allPrelimStep); }
std::pair<int, int> Self::JinjiSaiStepAll() const { return gtStepOf(*this, gbpvp::allPlayoffStep); }

std::string Self::GetTimeFormat() const {
    const auto s = GetGuildBattlePVPTimeData();
    if (!s) return {};
    const auto next = GetNextGuildBattlePVPTimeData();
    // One reading of the clock serves both the target and the difference, so the two cannot fall
    // on different sides of a border.
    const long long now = serverNow();
    const auto target = gbpvp::countdownTarget(*s, next ? &*next : nullptr, now);
    return target ? gbpvp::timeText(*target - now) : std::string{};
}

std::string Self::phaseText() const {
    const int phase = GetGuildBattlePVPStep();
    if (phase == diyijie) return reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_6");
    if (phase == baoming) return reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_1");
    if (phase == mobai) return reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_16");
    // Four phases are left at this point, and each has its own step function. Only the step
    // matters for the text.
    const auto [step, round] = phase == yuxuan    ? YuxuanSaiStep()
                               : phase == jinji   ? JinjiSaiStep()
                               : phase == Allyuxuan ? AllYuxuanSaiStep()
                                                    : JinjiSaiStepAll();
    (void)round;
    // Steps 1, 2 and 3 select the texts numbered 13, 14 and 15. The clamp keeps any other step
    // within those three keys.
    return reply::text("panel_GuildBattlePVPPanel_txt_bm_comment_" + std::to_string(12 + std::clamp(step, 1, 3)));
}

// ---- entry and refresh -----------------------------------------------------

bool Self::hasGuild() const {
    const auto id = gbpvp::ownGuildId();
    return id && !id->empty();
}

// Sends the requests the panel lives on but does not open it. That happens in onPlayerInfo, and
// replies arriving later, such as the match info, redraw it.
void Self::openMainPanel() {
    if (!hasGuild()) {
        reply::toast("panel_GuildBattlePVPPanel_bm_wind_9");
        // No request goes out on this path, so touches are switched on here in case the caller had
        // locked them.
        gbpvp::touches(true);
        return;
    }
    scenekit::loadingFrame(2);
    scenekit::send([](SocketSender& s) { s.getMemberList(); });
    scenekit::send([](SocketSender& s) { s.getGuildData(); });
    // Must be set before the player info is requested, since that reply uses up the flag in
    // OpenPanel.
    IsOpen = true;
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleTips(); });
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleSupportInfo(); });
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleMatchInfo(); });
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattlePlayerInfo(); });
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleBattleResult(); });
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleGuildRankInfo(); });
}

// The flag works once per entry. ChangePVPPanel asks for the player info too, and without the flag
// such a refresh would open the panel again.
void Self::OpenPanel() {
    if (!IsOpen) return;
    IsOpen = false;
    GuildBattlePVPPanel::open();
}

// Suited to repeated calls: nothing happens until the code from GetFreshCode differs from the last
// one handled. Then the data for the new step is requested and the panel redrawn at once, with the
// replies redrawing it again.
void Self::ChangePVPPanel() {
    if (!GuildBattlePVPPanel::IsPanel()) return;
    const std::string code = GetFreshCode();
    const int phase = GetGuildBattlePVPStep();
    if (code == FereshCode || phase == diyijie) return;
    auto tips = [] { scenekit::send([](SocketSender& s) { s.DceNewGuildBattleTips(); }); };
    auto match = [] { scenekit::send([](SocketSender& s) { s.DceNewGuildBattleMatchInfo(); }); };
    switch (phase) {
        case yuxuan:
        case Allyuxuan:
            // In the fight window, code "210", nothing is requested. The waiting and results steps
            // reload matches, tips and player info, and the results step also loads the battle
            // results.
            if (code == "110" || code == "310") {
                match();
                tips();
                scenekit::send([](SocketSender& s) { s.DceNewGuildBattlePlayerInfo(); });
                if (code == "310")
                    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleBattleResult(); });
            }
            break;
        case jinji:
        case Alljinji:
            tips();
            scenekit::send([](SocketSender& s) { s.DceNewGuildBattleSupportInfo(); });
            match();
            break;
        case mobai: match(); break;
        default: break;
    }
    // Stored before the redraw so that the next call with the same code leaves early and does not
    // send the requests again.
    FereshCode = code;
    GuildBattlePVPPanel::Init();
}

// The text is filled only on refusal and names the required level. A player exactly at kLevel is
// let in.
std::pair<bool, std::string> Self::getGlobalGuildBattleCanUse() const {
    if (scenekit::playerLevel() < kLevel) return {false, reply::text("ui_main_function_scientific", {static_cast<long long>(kLevel)})};
    return {true, {}};
}

// Tells whether the player still has something to do: a worship not yet made, a support still
// open, or attacks left.
bool Self::getGlobalGuildBattleMoBaiCanUse() const {
    if (scenekit::playerLevel() < kLevel) return false;
    const auto id = gbpvp::ownGuildId();
    if (id && id->empty()) return false;
    const int phase = GetGuildBattlePVPStep();
    if (phase == mobai && !worshiped) return true;
    // supported being true means the support is still available, as onSupport clears it after
    // success. worshiped works the other way round and is true once the worship is made.
    if ((phase == jinji || phase == Alljinji) && supported) return true;
    return phase != mobai && phase != baoming && attacktimes > 0;
}

void Self::onPlayerInfo(const msg::DseNewGuildBattlePlayerInfo& pkg) {
    PlayerInfo.keep(pkg);
    // The member list is rebuilt before OpenPanel, so the panel already finds the marked members
    // when it opens.
    setGuildMemberData(PlayerInfo.get());
    OpenPanel();
    if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
}

void Self::onMatchInfo(const msg::DseNewGuildBattleMatchInfo& pkg) {
    MatchInfo.keep(pkg);
    if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
}

void Self::onTips(const msg::DseNewGuildBattleTips& pkg) {
    attacktimes = pkg.attacktimes();
    supported = pkg.supported();
    worshiped = pkg.worshiped();
}

void Self::onBattleResult(const msg::DseNewGuildBattleBattleResult& pkg) {
    YXSBattleResult.keep(pkg);
    if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
}

// ---- sign-up ---------------------------------------------------------------

int Self::setCanFightMember() {
    members_.clear();
    const int limit = gtMemberLevelLimit();
    for (const auto& m : gtGuildMembers())
        if (m.level() >= limit) members_.push_back({m, false});
    // Strongest first. The stable sort keeps members of equal power in the guild's order, so they
    // do not swap places between two rebuilds.
    std::stable_sort(members_.begin(), members_.end(),
                     [](const Member& a, const Member& b) { return a.data.power() > b.data.power(); });
    return static_cast<int>(members_.size());
}

namespace {
bool gtListed(const msg::DseNewGuildBattlePlayerInfo* info, const std::string& uid) {
    if (!info) return false;
    return std::find(info->members().begin(), info->members().end(), uid) != info->members().end();
}
}  // namespace

// Takes the choices from the server's list. A listed member who is no longer in the guild or is
// below the level limit is missing from members_ and so not counted. A null info leaves everyone
// unchosen.
void Self::setGuildMemberData(const msg::DseNewGuildBattlePlayerInfo* info) {
    setCanFightMember();
    int chosen = 0;
    for (auto& m : members_) {
        m.isChoose = gtListed(info, m.data.uid());
        chosen += m.isChoose ? 1 : 0;
    }
    GuildBattlePVPMemberPanel::setChooseCount(chosen);
}

// Drops the player's unsent picks and goes back to the list last received. The members themselves
// and their order stay as they are.
void Self::ReBackGuildMemberData() {
    for (auto& m : members_) m.isChoose = gtListed(PlayerInfo.get(), m.data.uid());
}

// More than a getter: with sign type 2 and a guild position other than 0 or 1 it removes unchosen
// members from the list itself. They return only when setCanFightMember rebuilds it. The reference
// shows later changes, so it should not be held across a rebuild.
const std::vector<Self::Member>& Self::getGuildMemberData() {
    const int pos = GuildOptData::instance().getGuildPos();
    if (signType_ == 2 && pos != 0 && pos != 1)
        members_.erase(std::remove_if(members_.begin(), members_.end(), [](const Member& m) { return !m.isChoose; }),
                       members_.end());
    return members_;
}

void Self::openMemberPanel(int signType) {
    // Set before the panel opens, because getGuildMemberData filters by it.
    signType_ = signType;
    GuildBattlePVPMemberPanel::open();
}

bool Self::isInNumberList() const { return gtListed(PlayerInfo.get(), gbpvp::playerUid()); }

// Sends the chosen ids in the list's order, strongest first. The lambda holds its own copy of
// them, so later changes to members_ do not touch the request.
void Self::signUp(bool signup) {
    std::vector<std::string> ids;
    for (const auto& m : members_)
        if (m.isChoose) ids.push_back(m.data.uid());
    scenekit::loadingFrame(1);
    scenekit::send([signup, ids](SocketSender& s) { s.DceNewGuildBattleSignup(signup, ids); });
}

void Self::onSignup(const msg::DseNewGuildBattleSignup& pkg) {
    // One row per known result: undo tells whether the local picks go back to the server's list,
    // key names the message shown.
    struct Row {
        int result;
        bool undo;
        const char* key;
    };
    static constexpr Row kRows[] = {
        {4, false, "panel_GuildBattlePVPPanel_bm_wind_1"},  {22, true, "panel_GuildBattlePVPPanel_bm_wind_2"},
        {2, true, "panel_GuildBattlePVPPanel_bm_wind_3"},   {3, true, "panel_GuildBattlePVPPanel_bm_wind_10"},
        {5, false, "panel_GuildBattlePVPPanel_bm_wind_8"},  {6, true, "panel_GuildBattlePVPPanel_bm_wind_4"},
        {12, true, "panel_GuildBattlePVPPanel_bm_wind_5"},  {11, true, "panel_GuildBattlePVPPanel_bm_wind_9"},
        {13, true, "panel_GuildBattlePVPPanel_bm_wind_6"},  {14, true, "panel_GuildBattlePVPPanel_bm_wind_11"},
        {15, true, "panel_GuildBattlePVPPanel_bm_wind_7"},
    };
    const Row* row = nullptr;
    for (const auto& r : kRows)
        if (r.result == pkg.result()) row = &r;
    // Results 4 and 5 keep the picks as made, while the other rows restore them. For a result
    // outside the table the number itself is shown and the picks stay.
    if (row) {
        if (row->undo) ReBackGuildMemberData();
        reply::toast(row->key);
    } else {
        reply::toast("panel_vippay_code", {static_cast<long long>(pkg.result())});
    }
    GuildBattlePVPMemberPanel::close();
    if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
}

// ---- matches and attacks ---------------------------------------------------

namespace {
// Compares ids as numbers, so leading zeros make no difference. The pointer leads into the list
// and lasts only as long as the message holding it.
const msg::NewGuildBattleGuildJoiner* gtFind(const google::protobuf::RepeatedPtrField<msg::NewGuildBattleGuildJoiner>& list,
                                              long long id) {
    for (const auto& g : list)
        if (gtNumberLL(g.guildid()) == id) return &g;
    return nullptr;
}
msg::NewGuildBattleGuildJoiner* gtFindMutable(google::protobuf::RepeatedPtrField<msg::NewGuildBattleGuildJoiner>& list,
                                              long long id) {
    for (auto& g : list)
        if (gtNumberLL(g.guildid()) == id) return &g;
    return nullptr;
}
}  // namespace

const msg::NewGuildBattleGuildJoiner* Self::GetMatchInfoById(const std::string& guildId) const {
    return MatchInfo.has() ? gtFind(MatchInfo->guildlist(), gtNumberLL(guildId)) : nullptr;
}

// Searches the guild list that came with the player info, while GetMatchInfoById uses the one from
// the match info. Null means no reply yet or no such guild.
const msg::NewGuildBattleGuildJoiner* Self::GetQuanFuMatchInfoById(const std::string& guildId) const {
    return PlayerInfo.has() ? gtFind(PlayerInfo->guildlist(), gtNumberLL(guildId)) : nullptr;
}

// Positions count from 1: position 1 is entry 0 of the list. Zero, negative or too large positions
// give null.
const msg::NewGuildBattleGuildJoiner* Self::guildAt(int position) const {
    if (!MatchInfo.has() || position < 1 || position > MatchInfo->guildlist_size()) return nullptr;
    return &MatchInfo->guildlist(position - 1);
}

namespace {
// Returns the place counted from 1, which leaves 0 free to mean "not found".
int gtPositionOf(const msg::DseNewGuildBattleMatchInfo* m, long long id) {
    if (!m) return 0;
    for (int i = 0; i < m->guildlist_size(); ++i)
        if (gtNumberLL(m->guildlist(i).guildid()) == id) return i + 1;
    return 0;
}
}  // namespace

int Self::GetSelfGuildINDEX() const {
    const auto id = gbpvp::ownGuildId();
    const int p = gtPositionOf(MatchInfo.get(), gtNumberLL(id.value_or("")));
    // Falls back to the first position when the guild is not in the list, so the caller always
    // gets a number that guildAt can take once a list is there.
    return p > 0 ? p : 1;
}

// Finds the opponent's position in the match list. In both preliminaries it is always 2. In the
// playoffs the round selects the bracket, the own guild's pair gives the opponent's id, and that
// id is looked up in the list. Nullopt means no pair, no opponent or no data.
std::optional<int> Self::bracketOpponent() const {
    const int phase = GetGuildBattlePVPStep();
    if (phase == yuxuan || phase == Allyuxuan) return 2;
    if ((phase != jinji && phase != Alljinji) || !MatchInfo.has()) return std::nullopt;
    const int round = (phase == jinji ? JinjiSaiStep() : JinjiSaiStepAll()).second;
    const auto& m = *MatchInfo;
    const google::protobuf::RepeatedPtrField<msg::NewGuildBattleMatchInfo>* bracket = nullptr;
    // The field halves with each round: round 1 reads the pairs of 32 and round 3 those of 8. If
    // the own guild is guild2 of its pair there, guild1 is the opponent.
    switch (round) {
        case 1: bracket = &m.guild32(); break;
        case 2: bracket = &m.guild16(); break;
        case 3: bracket = &m.guild8(); break;
        case 4: bracket = &m.guild4(); break;
        case 5: bracket = &m.guild2(); break;
        default: return std::nullopt;
    }
    const long long self = gtNumberLL(gbpvp::ownGuildId().value_or(""));
    long long opponent = 0;
    for (const auto& p : *bracket) {
        if (p.guild1() == self) {
            opponent = p.guild2();
            break;
        }
        if (p.guild2() == self) {
            opponent = p.guild1();
            break;
        }
    }
    // An id of 0 means that no pair holds the own guild or that the other side of its pair is
    // empty.
    if (opponent == 0) return std::nullopt;
    const int pos = gtPositionOf(MatchInfo.get(), opponent);
    if (pos == 0) return std::nullopt;
    return pos;
}

// Shows position 1 when there is no opponent, whereas SetEnemyGuildBattlePVPSystemFightPanelType
// leaves the panel type unchanged in that case.
int Self::GetEnemyGuildINDEX() const { return bracketOpponent().value_or(1); }

void Self::SetEnemyGuildBattlePVPSystemFightPanelType() {
    if (auto p = bracketOpponent()) FightPanelType = *p;
}

// Counterpart of the enemy version: in the preliminaries the own guild is position 1 and the
// opponent 2. Outside the four fighting phases the type is not touched.
void Self::SetSelfGuildBattlePVPSystemFightPanelType() {
    const int phase = GetGuildBattlePVPStep();
    if (phase == yuxuan || phase == Allyuxuan) FightPanelType = 1;
    else if (phase == jinji || phase == Alljinji) FightPanelType = GetSelfGuildINDEX();
}

// Locks touches, remembers the target and sends the attack. A refusal comes back through onAttack,
// which unlocks them.
void Self::YXSBattleStar(const std::string& uid, long long npcidx, long long showstar) {
    scenekit::loadingFrame(1);
    gbpvp::touches(false);
    ReCallUid = uid;
    ReCallNPCId = npcidx;
    TX_Star = showstar;
    // A uid shorter than 10 characters marks a position held by an NPC, so its index serves as the
    // id: uid "0" with index 7 gives "7". GetMoBaiNemberData uses the same length test.
    TX_Id = uid.size() < 10 ? std::to_string(npcidx) : uid;
    scenekit::send(
           [uid, npcidx, showstar](SocketSender& s) { s.DceNewGuildBattleAttack(uid, npcidx, showstar); });
}

// Repeats the attack on the target kept in StarChangeUid and StarChangeNpcUid, not on the one last
// passed to YXSBattleStar. onAttack sets PanelRecallType back to 0 if this is refused.
void Self::StarChange() {
    PanelRecallType = 1;
    YXSBattleStar(StarChangeUid, StarChangeNpcUid, 3);
}

void Self::onAttack(const msg::DseNewGuildBattleAttack& pkg) {
    PanelRecallType = 0;
    // A refused attack gives the touches back: the attack locked them and no battle follows.
    gbpvp::touches(true);
    switch (pkg.error()) {
        case 17:
            // The map and the description panel are refreshed before the question appears, so the
            // player decides on current data. Agreeing sends the attack again through StarChange.
            GuildBattlePvpScene::updatePortList();
            GuildBattlePVPFightDescPanel::RefreshPanel();
            gbpvp::confirm(reply::text("panel_GuildBattlePVPPanel_battleover_comment_3"), [] {
                GuildBattlePVPSystem::instance().StarChange();
            });
            break;
        case 16: reply::toast("panel_GuildBattlePVPPanel_bm_wind_12"); break;
        case 20: reply::toast("panel_GuildBattlePVPPanel_battleover_comment_4"); break;
        default: reply::toast("panel_vippay_code", {static_cast<long long>(pkg.error())}); break;
    }
}

// Turns the first recommendation into a position in the enemy's player list, counted from 1. The
// value 21 remains when there is no recommendation, no enemy guild or no match.
void Self::SetTJPos(const msg::DseNewGuildBattleRecommend& pkg) {
    int pos = 21;
    const auto* enemy = guildAt(GetEnemyGuildINDEX());
    if (pkg.recommendlist_size() > 0 && enemy) {
        const auto& r = pkg.recommendlist(0);
        const long long uid = gtNumberLL(r.uid());
        for (int i = 0; i < enemy->playerlist_size(); ++i) {
            const auto& p = enemy->playerlist(i);
            // A uid of 0 means the recommended target is an NPC, which is found by its index.
            // Otherwise the uid alone decides.
            if (uid == 0 ? p.npcidx() == r.npcidx() : gtNumberLL(p.uid()) == uid) {
                pos = i + 1;
                break;
            }
        }
    }
    TJPos = pos;
}

void Self::onRecommend(const msg::DseNewGuildBattleRecommend& pkg) {
    SetTJPos(pkg);
    // The position is set first because the map centres on it. If the panel was closed before the
    // reply came, the player is not pulled into the map.
    if (GuildBattlePVPPanel::IsPanel()) gtGetInFight();
}

// Updates one guild's figures in the stored replies without loading the whole list again. Nothing
// happens if the guild is not in the chosen list.
void Self::ReSetGuildMatchInfo(const msg::DseNewGuildBattleGuildInfo& pkg) {
    // Relies on the phase numbers rising in time order. Before the all-server preliminaries, or
    // when the guild was promoted to them, the match info holds the guild; otherwise the player
    // info does.
    const bool inMatch = GetGuildBattlePVPStep() < Allyuxuan || (PlayerInfo.has() && PlayerInfo->promoteall());
    const long long id = gtNumberLL(pkg.guildinfo().guildid());
    msg::NewGuildBattleGuildJoiner* g = nullptr;
    // Patch the controller's own copies in place.
    if (inMatch) {
        if (auto* m = const_cast<msg::DseNewGuildBattleMatchInfo*>(MatchInfo.get())) g = gtFindMutable(*m->mutable_guildlist(), id);
    } else if (auto* p = const_cast<msg::DseNewGuildBattlePlayerInfo*>(PlayerInfo.get())) {
        g = gtFindMutable(*p->mutable_guildlist(), id);
    }
    if (!g) return;
    const auto& from = pkg.guildinfo();
    g->set_number(from.number());
    g->set_power(from.power());
    g->set_ranking(from.ranking());
    g->set_point(from.point());
    g->set_star(from.star());
    g->set_supportnum(from.supportnum());
    g->set_victory(from.victory());
    auto copyBattle = [](msg::NewGuildBattleGuildBattleInfo& to, const msg::NewGuildBattleGuildBattleInfo& b) {
        to.set_defname(b.defname());
        to.set_star(b.star());
        to.set_addstar(b.addstar());
        to.set_win(b.win());
        to.set_npcidx(b.npcidx());
    };
    // Positions by order; what the pushed record lacks stays as it was.
    for (int k = 0; k < g->playerlist_size() && k < from.playerlist_size(); ++k) {
        auto& to = *g->mutable_playerlist(k);
        const auto& m = from.playerlist(k);
        to.set_buytimes(m.buytimes());
        to.set_npcidx(m.npcidx());
        for (int j = 0; j < to.attackinfo_size() && j < m.attackinfo_size(); ++j) copyBattle(*to.mutable_attackinfo(j), m.attackinfo(j));
        copyBattle(*to.mutable_defendinfo(), m.defendinfo());
    }
}

void Self::setBattleInfo(const msg::DseNewGuildBattleBattleList& pkg) {
    BattleInfo.keep(pkg);
    GuildBattlePVPZhanKuangPanel::open();
}

// Only result 0 refreshes the panel. Results not listed here pass without a message.
void Self::onBuyAttack(const msg::DseNewGuildBattleBuyAttack& pkg) {
    switch (pkg.result()) {
        case 0:
            GuildBattlePVPUI::ReFreshPanel();
            reply::toast("panel_GuildBattlePVPPanel_buytimes_wind_1");
            break;
        case 21: reply::toast("panel_GuildBattlePVPPanel_buytimes_wind_2"); break;
        case 23: reply::toast("panel_GuildBattlePVPPanel_buytimes_wind_3"); break;
        case 28: reply::toast("panel_GuildBattlePVPPanel_buytimes_wind_5"); break;
        case 29: reply::toast("panel_GuildBattlePVPPanel_buytimes_wind_6"); break;
        default: break;
    }
}

// ---- replays, support, worship, honours, ranks -----------------------------

void Self::onBattleInfo(const msg::DseNewGuildBattleBattleInfo& pkg) {
    // An empty attacker uid means there is no recorded battle to show, so the player gets a
    // message and the stored battle stays untouched.
    if (pkg.battleinfo().attacker().uid().empty()) {
        reply::toast("panel_mail_txt_wind_4");
        return;
    }
    setPkg(pkg);
    // The order matters: setPkg supplies the data, StartFight opens the battle, and the second
    // step hands over its rounds.
    StartFight();
    StartFight_step2();
}

void Self::StartFight_step2() {
    if (pkg_.has()) places::open(ports::FightRounds{&pkg_->battleinfo().info()});
}

// Returns 1 when the replay was opened and 0 without a stored battle. The fight receives pointers
// into pkg_, so pkg_ must not be replaced while the replay still reads them.
long long Self::StartFight() {
    if (!pkg_.has()) return 0;
    const auto& b = pkg_->battleinfo();
    places::open(ports::Fight{.kind = ports::FightKind::GuildTournamentReplay, .attacker = &b.attacker(), .defender = &b.defender(),
                             .outcome = b.star()});
    ifChangeSide = false;
    return 1;
}

// Without match info nobody can be supported. The ids go over as numbers, a missing own guild as
// 0, together with the guild already supported according to the last support info.
bool Self::IsCanSupport(const std::string& guildId) const {
    if (!MatchInfo.has()) return false;
    return gbpvp::canSupport(*MatchInfo, gtNumberLL(gbpvp::ownGuildId().value_or("")), gtNumberLL(guildId), gtNumberLL(supportId));
}

void Self::ShowSupport(const std::string& guildId) {
    // Kept in a member because the request goes out only after the confirmation, when Support
    // reads it back.
    supportIdForSocket = guildId;
    // Exactly kSupportGold is enough. The check comes before the question, so a player without the
    // gold is not asked at all.
    if (PlayerOptData::instance().getGold() < kSupportGold) {
        reply::toast("panel_GuildBattlePVPPanel_mobai_comment_13");
        return;
    }
    gbpvp::confirm(reply::text("panel_GuildBattlePVPPanel_mobai_comment_14"), [] {
        GuildBattlePVPSystem::instance().Support();
    });
}

void Self::Support() {
    // Remembers which panel type the support was given from. onSupport clears it after the redraw.
    ZhiChiPanelType = GuildBattlePVP32QiangPanel::GetPanelType();
    scenekit::loadingFrame(1);
    const std::string id = supportIdForSocket;
    scenekit::send([id](SocketSender& s) { s.DceNewGuildBattleSupport(id); });
}

void Self::onSupport(const msg::DseNewGuildBattleSupport& pkg) {
    // Result 7 is the success case here, and clearing supported marks the support as used.
    if (pkg.result() == 7) {
        supported = false;
        reply::toast("panel_GuildBattlePVPPanel_mobai_comment_16");
        if (GuildBattlePVPPanel::IsPanel()) {
            GuildBattlePVPPanel::Init();
            // Reset only after Init, so the redraw can still see the panel type stored by Support.
            ZhiChiPanelType = 0;
        }
    } else if (pkg.result() == 9) {
        reply::toast("panel_GuildBattlePVPPanel_mobai_comment_15");
    } else {
        reply::toast("panel_vippay_code", {static_cast<long long>(pkg.result())});
    }
}

void Self::onSupportInfo(const msg::DseNewGuildBattleSupportInfo& pkg) { supportId = pkg.guild(); }

void Self::onWorship(const msg::DseNewGuildBattleWorship& pkg) {
    switch (pkg.result()) {
        case 0:
            // Set before the redraw, so that Init and getGlobalGuildBattleMoBaiCanUse already see
            // the worship as made.
            worshiped = true;
            reply::toast("panel_GuildBattlePVPPanel_mobai_wind_4");
            if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
            // The worship is made: its screen has nothing more to offer.
            GuildBattlePVPMoBaiPanel::close();
            break;
        case 25: reply::toast("panel_GuildBattlePVPPanel_mobai_wind_1"); break;
        case 26: reply::toast("panel_GuildBattlePVPPanel_mobai_wind_2"); break;
        case 27: reply::toast("panel_GuildBattlePVPPanel_mobai_wind_3"); break;
        default: reply::toast("panel_vippay_code", {static_cast<long long>(pkg.result())}); break;
    }
}

void Self::onWorshipInfo(const msg::DseNewGuildBattleWorshipInfo& pkg) {
    isMoBai = pkg.worship();
    if (GuildBattlePVPPanel::IsPanel()) GuildBattlePVPPanel::Init();
    GuildBattlePVPMoBaiPanel::RefreshPanel();
}

void Self::askWorshipInfo() {
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleWorshipInfo(); });
}

void Self::worship(int kind) {
    scenekit::send([kind](SocketSender& s) { s.DceNewGuildBattleWorship(kind); });
}

void Self::GetChampionList() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.DceNewGuildBattleChampionList(); });
}

void Self::SetChampionList(const msg::DseNewGuildBattleChampionList& pkg) {
    ChampionList.clear();
    // Newest first: the list is walked backwards while each entry keeps its original place counted
    // from 1, so three champions come out as 3, 2, 1.
    for (int i = pkg.championlist_size() - 1; i >= 0; --i) ChampionList.emplace_back(pkg.championlist(i), i + 1);
    GuildBattlePVPRongyaoPanel::open();
}

void Self::DceNewGuildBattleChampionMember(int season) {
    scenekit::loadingFrame(1);
    scenekit::send([season](SocketSender& s) { s.DceNewGuildBattleChampionMember(season); });
}

void Self::onChampionMember(const msg::DseNewGuildBattleChampionMember& pkg) {
    // Type and list are both set before the panel opens, so it does not start with the data of an
    // earlier view.
    ChampionListType = 2;
    HisChampionNumberList.assign(pkg.memberlist().begin(), pkg.memberlist().end());
    GuildBattlePVPMoBaiMemberPanel::open();
}

// Reads the winner from the single pair of the final: win 1 means guild1, -1 means guild2, and any
// other value means it is undecided. Null is returned then, and also when the winner is missing
// from the match list.
const msg::NewGuildBattleGuildJoiner* Self::championGuild() const {
    if (!MatchInfo.has() || MatchInfo->guild2_size() == 0) return nullptr;
    const auto& final = MatchInfo->guild2(0);
    const long long champion = final.win() == 1 ? final.guild1() : final.win() == -1 ? final.guild2() : 0;
    return champion != 0 ? gtFind(MatchInfo->guildlist(), champion) : nullptr;
}

std::vector<msg::NewGuildBattleGuildMember> Self::GetMoBaiNemberData() const {
    const auto* g = championGuild();
    if (!g) return {};
    // Guards of NPC positions are not worshipped.
    std::vector<msg::NewGuildBattleGuildMember> out;
    for (const auto& m : g->playerlist())
        if (m.uid().size() >= 10) out.push_back(m);
    return out;
}

void Self::setPlayerRankInfo(const msg::DseNewGuildBattlePlayerRankInfo& pkg) {
    PlayerRankInfo.clear();
    // The rank is simply the place in the server's list, counted from 1, so players with equal
    // points still get different ranks.
    for (int i = 0; i < pkg.playerlist_size(); ++i) PlayerRankInfo.emplace_back(pkg.playerlist(i), i + 1);
}

void Self::setGuildRankInfo(const msg::DseNewGuildBattleGuildRankInfo& pkg) {
    GuildRankInfo.clear();
    QuanFuGuildRankInfo.clear();
    for (int i = 0; i < pkg.guildlist_size(); ++i) GuildRankInfo.emplace_back(pkg.guildlist(i), i + 1);
    for (int i = 0; i < pkg.guildlistall_size(); ++i) QuanFuGuildRankInfo.emplace_back(pkg.guildlistall(i), i + 1);
    // openMainPanel requests these ranks too, just to have them ready. The panel therefore opens
    // only if the flag was set, and clearing it first makes that happen once per request.
    if (IsOpenRank) {
        IsOpenRank = false;
        GuildBattlePVPRankPanel::open();
    }
}

}  // namespace kh
