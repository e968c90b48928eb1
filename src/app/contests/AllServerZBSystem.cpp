/*
 * Runs a monthly contest on the client: a table row and the server clock give its phase, and
 * server replies fill the records that the panels show. Each tick builds the calendar if it is
 * still missing, works out the phase from it, and lets a change of phase send requests. Replies
 * come in through DealData and DealOptData, which store them through the Record functions before
 * opening or refreshing panels. The member `step` is shared: the clock, the phase-change hook and
 * the replies all write it, so the order of these writes matters. The zb functions depend on their
 * arguments and the local time zone, not on the system's state.
 */
#include "app/contests/AllServerZBSystem.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/base/replies/ReplyConventions.h"
#include "app/contests/screens/AllServerZBScreens.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "crossserver.pb.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {

using Self = AllServerZBSystem;

// Uses the process's local time zone, so days and months here are local ones, not UTC.
std::tm zbLocal(long long t) {
    std::tm tm{};
    const std::time_t tt = static_cast<std::time_t>(t);
    localtime_r(&tt, &tm);
    return tm;
}

// Day `day` of the month at hour:minute, rolling past the month's end.
long long zbAt(int year, int month, int day, int hour, int minute) {
    // mktime normalises the fields, so day 32 of January becomes 1 February and callers may add
    // days to startDay freely.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    // -1 lets the library decide whether summer time applies on that date; a fixed 0 would put
    // summer times an hour off.
    tm.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&tm));
}

// Element i (0-based) of a list column as a whole number; 0 when absent or not a number.
int zbItem(const library::List<std::string>& list, std::size_t i) {
    if (i >= list.size()) return 0;
    // stoi reads leading digits, so "12x" gives 12; it throws on text without a number and on
    // values beyond int, and both end as 0.
    try {
        return std::stoi(*(list.begin() + i));
    } catch (...) {
        return 0;
    }
}

const groupAreaBaseDataLib* zbRow() {
    // The static handle keeps hold of the row after the return, so the raw pointer does not rest
    // on a temporary. The result is null when the table has no row 1.
    static groupAreaBaseDataLib::Ptr keep;
    keep = groupAreaBaseDataLib::getDataById(1);
    return keep ? &*keep : nullptr;
}

std::string zbText(const std::string& key, std::initializer_list<LangArg> args = {}) { return reply::text(key, args); }

// Takes the first `most` players in the server's order: 30 for a group match, 3 for a playoff
// region.
std::vector<AllServerZBSystem::Player> zbPlayers(const msg::Group_Region& r, int most) {
    std::vector<AllServerZBSystem::Player> out;
    for (int i = 0; i < r.player_list_size() && i < most; ++i)
        out.push_back({r.player_list(i).name(), r.player_list(i).uid(), r.player_list(i).head()});
    return out;
}

// The fighters of one side, each with ten ship slots.
void zbFighters(const google::protobuf::RepeatedPtrField<msg::PlayerBattleInfo>& in,
                std::vector<AllServerZBSystem::Fighter>& list, std::map<std::string, int>& index) {
    // Both outputs are cleared first because the same Match is refilled by every reply. The index
    // maps a uid to its position counted from 1, so readers subtract 1 before using it on the
    // list.
    list.clear();
    index.clear();
    for (const auto& e : in) {
        AllServerZBSystem::Fighter f;
        f.uid = e.uid();
        f.name = e.name();
        f.head = e.head();
        // All ten slots exist even when fewer ships are listed; ifHaveShip tells the filled ones
        // apart.
        f.ships.resize(10);
        for (int s = 0; s < 10 && s < e.shiplist_size(); ++s) {
            const auto& sh = e.shiplist(s);
            auto& slot = f.ships[static_cast<std::size_t>(s)];
            slot.ifHaveShip = true;
            slot.id = sh.id();
            slot.shipid = sh.shipid();
            // The list shows the fighters before the first duel, so the hit points at that moment
            // serve as each ship's maximum.
            slot.maxHP = sh.nowhp();
            f.shipIdList[sh.id()] = s + 1;
            f.totalHP += sh.nowhp();
        }
        list.push_back(std::move(f));
        // The size after the push is the new fighter's position counted from 1. The uid is read
        // from the list because f has been moved from.
        index[list.back().uid] = static_cast<int>(list.size());
    }
}

// The duel chain of a match: winners, streaks of at most six, the winner's ships after each duel.
void zbDuels(const msg::GroupBattleInfo& info, AllServerZBSystem::Match& m) {
    // Needs the match's fighter lists and uid indexes already filled by zbFighters: the winner's
    // ship types and maximum hit points are looked up there.
    m.battleList.clear();
    std::string lastUid;
    int lastSide = 0;  // 0 none, 1 attacker, 2 defender
    int streak = 0;
    for (const auto& r : info.rounds()) {
        AllServerZBSystem::Duel d;
        d.ifAttackWin = r.win() == 1;
        d.attackerUid = r.attacker().uid();
        d.defenderUid = r.defender().uid();
        d.winnerUid = d.ifAttackWin ? d.attackerUid : d.defenderUid;
        const auto& list = d.ifAttackWin ? m.attackList : m.defendList;
        const auto& idx = d.ifAttackWin ? m.attackUidList : m.defendUidList;
        const int side = d.ifAttackWin ? 1 : 2;
        // Stays null when the winner's uid is not in the starting list; the ships then fall back
        // to their current hit points as maximum.
        const AllServerZBSystem::Fighter* winner = nullptr;
        if (auto it = idx.find(d.winnerUid); it != idx.end()) {
            d.winnerIndex = it->second;
            winner = &list[static_cast<std::size_t>(it->second - 1)];
        }
        // Streaks wrap after six. One fighter winning seven duels in a row gets 1, 2, 3, 4, 5, 6,
        // 1, and the seventh is marked ifWinnerNew.
        if (d.winnerUid == lastUid && lastSide == side) {
            if (streak == 6) {
                streak = 1;
                d.ifWinnerNew = true;
            } else
                ++streak;
        } else if (d.winnerUid == lastUid || lastSide == 0)
            streak = 1;
        else {
            // A different winner is marked new just when the streak it ended stood at six: after
            // six wins of A, B's first win is marked; after three, it is not.
            d.ifWinnerNew = streak == 6;
            streak = 1;
        }
        lastUid = d.winnerUid;
        lastSide = side;
        d.winStreak = streak;
        // The round carries both fighters after the duel; the winner's side alone is kept.
        const auto& after = d.ifAttackWin ? r.attacker() : r.defender();
        d.winnerShips.resize(10);
        long long left = 0;
        for (int s = 0; s < 10 && s < after.shiplist_size(); ++s) {
            const auto& sh = after.shiplist(s);
            auto& slot = d.winnerShips[static_cast<std::size_t>(s)];
            slot.ifHaveShip = true;
            slot.id = sh.id();
            slot.nowHP = sh.nowhp();
            // A ship the server did not list at the start counts as full and of no known type.
            long long maxHP = sh.nowhp();
            if (winner) {
                if (auto it = winner->shipIdList.find(sh.id()); it != winner->shipIdList.end()) {
                    const auto& start = winner->ships[static_cast<std::size_t>(it->second - 1)];
                    slot.shipid = start.shipid;
                    maxHP = start.maxHP;
                }
            }
            slot.maxHP = maxHP;
            slot.leftPer = zb::leftQuarters(slot.nowHP, maxHP);
            // Negative hit points are left out of the sum, so they cannot lower the share computed
            // below.
            if (sh.nowhp() > 0) left += sh.nowhp();
        }
        // A winner who started with no hit points has nothing left to show.
        d.winnerLeftHP = winner && winner->totalHP > 0 ? static_cast<double>(left) / static_cast<double>(winner->totalHP) : 0.0;
        m.battleList.push_back(std::move(d));
    }
}

}  // namespace

// --- the calendar and the phase ---------------------------------------------

ZBCalendar zb::calendar(const groupAreaBaseDataLib& row, long long now) {
    // Picks the month whose contest is running or comes next, then lays the stages on four
    // successive days from startDay.
    const std::tm today = zbLocal(now);
    int year = today.tm_year + 1900;
    int month = today.tm_mon + 1;
    // The contest's last day is startDay + 3. With startDay 10, the 13th still belongs to this
    // month's contest and the 14th gives next month's; in December that is January of the next
    // year.
    if (today.tm_mday > row.startDay + 3) {
        if (++month == 13) {
            month = 1;
            ++year;
        }
    }
    const int d = row.startDay;
    ZBCalendar c;
    c.startTime = zbAt(year, month, d, 0, 0);
    c.baomingTime = zbAt(year, month, d, zbItem(row.signTime, 0), zbItem(row.signTime, 1));
    c.preStartTime = zbAt(year, month, d + 1, zbItem(row.rankTime, 0), zbItem(row.rankTime, 1));
    // The _div columns hold minutes and the calendar holds seconds. Here the two parts are stored
    // apart, while the later stages store their sum as the length of one round.
    c.preReadyTime = zbItem(row.rankTime_div, 0) * 60LL;
    c.battleOffset = zbItem(row.rankTime_div, 1) * 60LL;
    c.encourageStartTime = zbAt(year, month, d + 1, zbItem(row.encourageTime, 0), zbItem(row.encourageTime, 1));
    c.finalStartTime = zbAt(year, month, d + 2, zbItem(row.allRankTime, 0), zbItem(row.allRankTime, 1));
    c.finalBattleOffset = (zbItem(row.allRankTime_div, 0) + zbItem(row.allRankTime_div, 1)) * 60LL;
    c.top4StartTime = zbAt(year, month, d + 3, zbItem(row.allFinalTime, 0), zbItem(row.allFinalTime, 1));
    c.top4BattleOffset = (zbItem(row.allFinalTime_div, 0) + zbItem(row.allFinalTime_div, 1)) * 60LL;
    // The last match gets a fixed 300 seconds after the top-four round; phaseAt shows
    // STEP_FINAL_2_1 for exactly that span.
    c.finalEndTime = c.top4StartTime + c.top4BattleOffset + 300;
    return c;
}

// The comparisons run in calendar order, so each phase includes its start and excludes its end.
// `current` matters in the group stage alone, where the clock does not settle the phase by itself.
int zb::phaseAt(const ZBCalendar& c, long long t, int current) {
    if (t < c.startTime) return Self::STEP_WAITING;
    if (t < c.baomingTime) return Self::STEP_BAOMING;
    if (t < c.preStartTime) return Self::STEP_POST_BAO;
    if (t < c.encourageStartTime) {
        // While results are being worked out the clock must not move the phase on; a reply or the
        // end of the group stage does that.
        if (current == Self::STEP_PRE_CALC) return current;
        const long long p = c.period();
        // A calendar without rounds has no preparation part to show.
        const long long offset = p > 0 ? (t - c.preStartTime) % p : 0;
        if (offset < c.preReadyTime) return Self::STEP_PRE_READY;
        // STEP_PRE_BATTLE is given just once, on the first call after the ready part; the next
        // call sees another `current` and gives STEP_PRE_WAITING. With a period of 600 and a ready
        // part of 300, offsets 300 to 589 can start a battle, and the last ten seconds cannot.
        if (offset < p - 10) return current == Self::STEP_PRE_READY ? Self::STEP_PRE_BATTLE : Self::STEP_PRE_WAITING;
        return Self::STEP_PRE_WAITING;
    }
    if (t < c.finalStartTime) return Self::STEP_ENCOURAGE;
    if (t < c.finalEndTime) {
        // k is the length of one round. The first two rounds take k each, and the 8-to-4 round
        // runs until top4StartTime, whatever time that leaves.
        const long long k = c.finalBattleOffset;
        if (t < c.finalStartTime + k) return Self::STEP_FINAL_32_16;
        if (t < c.finalStartTime + 2 * k) return Self::STEP_FINAL_16_8;
        if (t < c.top4StartTime) return Self::STEP_FINAL_8_4;
        if (t < c.top4StartTime + c.top4BattleOffset) return Self::STEP_FINAL_4_2;
        return Self::STEP_FINAL_2_1;
    }
    return Self::STEP_WAITING;
}

// Number of the round at t, rounding up. With a period of 600, the start itself gives 0, seconds 1
// to 600 give 1, second 601 gives 2, and 600 seconds before the start gives -1.
long long zb::roundAt(const ZBCalendar& c, long long t) {
    const long long p = c.period();
    if (p <= 0) return 0;
    const long long d = t - c.preStartTime;
    // ceil for either sign
    return d >= 0 ? (d + p - 1) / p : -((-d) / p);
}

zb::Gate zb::ageGate(long long now, long long serverOpenShifted, long long firstStarTime) {
    const std::tm open = zbLocal(serverOpenShifted);
    // Age counts from local midnight of the opening day, so servers opened at different hours of
    // one day pass the gate together.
    const long long openDay = zbAt(open.tm_year + 1900, open.tm_mon + 1, open.tm_mday, 0, 0);
    const long long age = now - openDay;
    // 44 days in seconds.
    constexpr long long kAge = 3801600;
    Gate g;
    if (age >= kAge) {
        g.lit = true;
        // An old enough server is lit at once but opens only when firstStarTime has come too, so
        // lit without open is a normal state.
        g.open = now >= firstStarTime;
    } else
        g.daysLeft = (kAge - age + 86399) / 86400;
    return g;
}

// The key carries the year and month, so a dot marked as seen this month is unseen again under
// next month's key.
std::string zb::redDotKey(long long now, const std::string& suffix) {
    const std::tm tm = zbLocal(now);
    return "ALLSERVERZB_" + std::to_string(tm.tm_year + 1900) + "_" + std::to_string(tm.tm_mon + 1) + suffix;
}

// Quarters of the hit points left, rounded up so that a living ship shows at least one: 1 of 1000
// gives 1, 500 gives 2, 501 gives 3. The result stays within 4 as long as nowHP does not exceed
// maxHP. An unknown maximum counts as full.
int zb::leftQuarters(long long nowHP, long long maxHP) {
    if (nowHP <= 0) return 0;
    if (maxHP <= 0) return 4;
    return static_cast<int>(std::ceil(static_cast<double>(nowHP) / static_cast<double>(maxHP) * 100.0 / 25.0));
}

// --- gates ------------------------------------------------------------------

namespace {
zb::Gate zbGateNow() {
    const auto* row = zbRow();
    const long long start = PlayerOptData::instance().getserverstarttime();
    const long long shifted = ServerClock::instance().timeZoneChange(start);
    // A missing row gives a start time of 0, which would pass the time check; both callers test
    // for the row before they use the gate.
    return zb::ageGate(serverNow(), shifted, row ? row->firstStarTime : 0);
}
}  // namespace

// The flag says whether the contest can be entered. The text names the start day once the server
// is old enough, even before the first contest opens, and the days still to wait otherwise.
std::pair<bool, std::string> AllServerZBSystem::getAllServerZBCanUse() const {
    const auto* row = zbRow();
    if (!row) return {false, ""};
    const auto g = zbGateNow();
    if (g.lit) return {g.open, zbText("panel_allserver_zb_1", {static_cast<long long>(row->startDay)})};
    return {false, zbText("panel_guard_biwu_comment_81", {g.daysLeft})};
}

// Unlike getAllServerZBCanUse, the flag here means lit, not open. A lit entry that is not open yet
// comes with two texts; a lit entry with empty texts is open.
std::tuple<bool, std::string, std::string> AllServerZBSystem::ifLightInZhengbaPanel() const {
    if (!zbRow()) return {false, "", ""};
    const auto g = zbGateNow();
    if (g.lit) {
        if (!g.open) return {true, zbText("panel_allserver_zb_80"), zbText("panel_allserver_zb_79")};
        return {true, "", ""};
    }
    const auto t = zbText("panel_guard_biwu_comment_81", {g.daysLeft});
    return {false, t, t};
}

// --- the per-second hook ----------------------------------------------------

void AllServerZBSystem::initTimeData() {
    // The flag is set only after a calendar has been built, so every tick tries again until both
    // the row and the clock are there.
    if (ifInitTimeData) return;
    // Without its row the championship has no calendar and stays waiting.
    const auto* row = zbRow();
    if (!row) return;
    // The main tick runs before the first login reply: until the server's
    // clock is live there is no today to take the contest's month from.
    if (serverNow() <= 0) return;
    timeData = zb::calendar(*row, serverNow());
    ifInitTimeData = true;
}

void AllServerZBSystem::CalcStep() {
    if (!timeData) {
        // Both are set together so that a missing calendar does not count as a phase change.
        step = preStep = STEP_WAITING;
        return;
    }
    const auto& c = *timeData;
    const long long t = serverNow();
    const bool groupStage = t >= c.preStartTime && t < c.encourageStartTime;
    // In STEP_PRE_CALC the phase is not taken from the clock; this branch asks the server for the
    // result instead.
    if (groupStage && step == STEP_PRE_CALC) {
        const long long p = c.period();
        const long long offset = p > 0 ? (t - c.preStartTime) % p : 0;
        // Seconds since the end of the ready part, modulo 10 and made non-negative. With a ready
        // part of 300, offset 320 gives 0 and asks, while offset 295 gives 5 and does not.
        const long long r = ((offset - c.preReadyTime) % 10 + 10) % 10;
        if (r == 0 && ifActive && !ifHaveSendBattleRequest) {
            // Holds back further requests until DealData clears the flag, which it does on a reply
            // saying that the result is still being worked out.
            ifHaveSendBattleRequest = true;
            requestNormalData();
        }
    } else
        step = zb::phaseAt(c, t, step);
    // onPhaseChange may replace step, so preStep is copied after it; copied before, the
    // replacement would look like another change on the next tick. Changes that happen while
    // inactive are taken over silently and not replayed later.
    if (step != preStep && ifActive) onPhaseChange(preStep);
    preStep = step;
}

void AllServerZBSystem::onPhaseChange(int from) {
    // Copied because the branches below write step, while the tests must keep seeing the phase
    // that was entered.
    const int to = step;
    auto is = [&](int a, int b) { return from == a && to == b; };
    // A new round's ready part begins, so the next pairing is fetched; a player without a group
    // has none.
    if ((is(STEP_POST_BAO, STEP_PRE_READY) || is(STEP_PRE_WAITING, STEP_PRE_READY)) && !withoutGroup)
        return requestNormalData();
    if (is(STEP_PRE_READY, STEP_PRE_BATTLE) && !withoutGroup) {
        // Before any match is recorded there is nothing to show the duels of: ask again.
        const bool bye = !waitingData || waitingData->enemyData.ifEmpty.value_or(false);
        // With no opponent, or with the last recorded round behind the clock's, there is no result
        // to wait for, so the polling phase is skipped.
        if (bye || ifNowRoundsBiggerPreRounds()) {
            step = STEP_PRE_WAITING;
            return requestNormalData();
        }
        // Hands control to the polling branch of CalcStep, which asks for the result from the next
        // tick on.
        step = STEP_PRE_CALC;
        return AllServerZBPanel::RefreshPanel();
    }
    if (is(STEP_BAOMING, STEP_POST_BAO)) return AllServerZBIntroPanel::RefreshPanel();
    // Each of these steps between neighbouring phases brings data that the previous reply did not
    // hold.
    if (is(STEP_PRE_WAITING, STEP_ENCOURAGE) || is(STEP_ENCOURAGE, STEP_FINAL_32_16) ||
        is(STEP_FINAL_32_16, STEP_FINAL_16_8) || is(STEP_FINAL_16_8, STEP_FINAL_8_4) ||
        is(STEP_FINAL_8_4, STEP_FINAL_4_2) || is(STEP_FINAL_4_2, STEP_FINAL_2_1))
        requestNormalData();
}

// The order matters: the calendar must exist before the phase can be worked out, and the
// countdowns run after step has been updated.
void AllServerZBSystem::tick() {
    initTimeData();
    CalcStep();
    AllServerZBIntroPanel::refreshCountDown();
    AllServerZBPanel::refreshCountDown();
    AllServerZBPlayoffPanel::refreshCountDown();
    AllServerZBTopFourPanel::refreshCountDown();
}

// True when the round last stored from a reply lies behind the one the clock gives; equal rounds
// and a missing calendar give false.
bool AllServerZBSystem::ifNowRoundsBiggerPreRounds() const {
    return timeData && preRounds < zb::roundAt(*timeData, serverNow());
}

// Counts back from the start of the encourage stage. With a period of 600 and 1500 seconds to go,
// the next round is 300 seconds away. When the recorded round is behind the clock, the whole time
// to the encourage stage is returned instead.
long long AllServerZBSystem::getLeftTimeBeforeNextRound() const {
    if (!timeData) return 0;
    const long long r = timeData->encourageStartTime - serverNow();
    if (ifNowRoundsBiggerPreRounds()) return r;
    const long long p = timeData->period();
    // The second modulo keeps the result non-negative after the stage has begun: -100 with a
    // period of 600 gives 500.
    return p > 0 ? ((r % p) + p) % p : 0;
}

// --- red dots ---------------------------------------------------------------

bool AllServerZBSystem::redDot(const std::vector<int>& phases, const std::string& suffix) const {
    // A dot needs an open contest, a fitting phase and no "1" stored under this month's key.
    // Without a store nothing counts as seen, so the dot shows.
    if (!getAllServerZBCanUse().first) return false;
    if (std::find(phases.begin(), phases.end(), step) == phases.end()) return false;
    auto* store = platform::KeyValueStore::find();
    const std::string seen = store ? store->getStringForKey(zb::redDotKey(serverNow(), suffix)) : std::string{};
    return seen != "1";
}

void AllServerZBSystem::setRedDot(const std::string& suffix) {
    if (auto* store = platform::KeyValueStore::find()) store->setStringForKey(zb::redDotKey(serverNow(), suffix), "1");
}

bool AllServerZBSystem::ifPreGameRedPot() const {
    return redDot({STEP_PRE_READY, STEP_PRE_CALC, STEP_PRE_BATTLE, STEP_PRE_WAITING}, "_PreGame");
}
bool AllServerZBSystem::ifEncourageRedPot() const { return redDot({STEP_ENCOURAGE}, "_Encourage"); }
bool AllServerZBSystem::ifPlayoffRedPot() const {
    return redDot({STEP_FINAL_32_16, STEP_FINAL_16_8, STEP_FINAL_8_4}, "_Playoff");
}
bool AllServerZBSystem::ifFinalRedPot() const { return redDot({STEP_FINAL_4_2, STEP_FINAL_2_1}, "_Final"); }
// Each setter must use the suffix of its getter above, or the dot would stay lit after being seen.
void AllServerZBSystem::setPreGameRedPot() { setRedDot("_PreGame"); }
void AllServerZBSystem::setEncourageRedPot() { setRedDot("_Encourage"); }
void AllServerZBSystem::setPlayoffRedPot() { setRedDot("_Playoff"); }
void AllServerZBSystem::setFinalRedPot() { setRedDot("_Final"); }

// --- requests ---------------------------------------------------------------

namespace {
// May be null; each request then sends nothing and reports nothing.
SocketSender* zbSender() { return SocketSender::find(); }
}  // namespace

void AllServerZBSystem::requestNormalData() {
    if (auto* s = zbSender()) s->DceGroupArenaData(1);
}
void AllServerZBSystem::requestHistoryData() {
    // The history arrives in two replies to one request. The counter tells the first from the
    // second, and the flag lets DealData drop replies nobody asked for.
    wairForRecordCount = 0;
    ifStartWairForRecord = true;
    if (auto* s = zbSender()) s->DceGroupArenaData(2);
}
void AllServerZBSystem::requestBattleReview(int vsid) {
    // Pairings that RecordPlayoffData derives for the next round carry vsid 0 until the server
    // lists them.
    if (vsid == 0) return platform::logInfo("AllServerZBSystem: no replay of a match not fought yet");
    if (auto* s = zbSender()) s->DceGroupArenaData(3, vsid);
}
void AllServerZBSystem::requestFameHall() {
    // Server list and member list both come back as type 4; this value tells DealData which one
    // was asked for, so it is set before sending.
    ifRequestServerList = true;
    if (auto* s = zbSender()) s->DceGroupArenaData(4);
}
void AllServerZBSystem::requestFameHallMember(int index) {
    ifRequestServerList = false;
    if (auto* s = zbSender()) s->DceGroupArenaData(4, std::nullopt, index);
}
void AllServerZBSystem::requestUpdateFormation() {
    if (auto* s = zbSender()) s->DceGroupArenaOpt(1);
}
void AllServerZBSystem::requestHonor(int regionID) {
    if (auto* s = zbSender()) s->DceGroupArenaOpt(2, regionID);
}

// --- replies ----------------------------------------------------------------

void AllServerZBSystem::ShowError(long long res) {
    // Codes 1 to 13 have texts of their own; others go to the log and the player sees nothing.
    if (res >= 1 && res <= 13) return reply::toastCode("panel_allserver_zb_res_", res);
    platform::logWarning("AllServerZBSystem: refused with code " + std::to_string(res));
}

void AllServerZBSystem::RecordTimes(const msg::DseGroupArenaData& pkg) {
    const long long now = serverNow();
    int n = pkg.version();
    // Strictly between the contest's start and baomingTime the version counts one ahead: a reply
    // with 7 is taken as 8. currentVersion can only grow here, so a late reply with a lower number
    // changes nothing.
    if (timeData && timeData->startTime < now && now < timeData->baomingTime) n = pkg.version() + 1;
    if (n > currentVersion) currentVersion = n;
}

void AllServerZBSystem::openMainPanel() {
    // Cleared first so that one wish to open the panel is served once; later replies refresh it
    // instead.
    ifOpenZBPanel = false;
    AllServerZBIntroPanel::close();
    AllServerZBPanel::open();
}

void AllServerZBSystem::DealData(const msg::DseGroupArenaData& pkg) {
    switch (pkg.type()) {
    case 1:
        // Code 4 is not treated as an error: it marks the player as without a group, which stops
        // the per-round requests in onPhaseChange, and the data is still stored.
        if (pkg.res() == 4) {
            withoutGroup = true;
            RecordTimes(pkg);
            RecordData(pkg);
            AllServerZBIntroPanel::open();
            return;
        }
        if (pkg.res() != 0) return ShowError(pkg.res());
        withoutGroup = false;
        RecordTimes(pkg);
        if (step != STEP_WAITING) {
            if (!AllServerZBIntroPanel::isOpen() && !ifActive) AllServerZBIntroPanel::open();
            else AllServerZBIntroPanel::RefreshPanel();
        }
        // The server is still working out the round. Going back to STEP_PRE_CALC with the flag
        // cleared lets CalcStep ask again at its next ten-second mark.
        if (pkg.step() == 3 && pkg.auditionstate() == 2) {
            step = STEP_PRE_CALC;
            AllServerZBPanel::RefreshPanel();
            ifHaveSendBattleRequest = false;
        } else if (pkg.step() == 3) {
            // Must run before RecordData, which reads ifSelfAttack to tell a win from a loss, and
            // before the round check, which reads preRounds.
            RecordRivalData(pkg);
            RecordData(pkg);
            if (ifNowRoundsBiggerPreRounds()) {
                if (ifOpenZBPanel) openMainPanel();
                else AllServerZBPanel::RefreshPanel();
            } else if (!current.battleList.empty()) {
                if (AllServerZBPanel::isOpen()) AllServerZBBattlePanel::open();
                else if (ifOpenZBPanel) openMainPanel();
                // Ends the polling: on the next tick CalcStep takes the phase from the clock
                // again.
                step = STEP_PRE_BATTLE;
            } else if (ifOpenZBPanel)
                openMainPanel();
            else
                AllServerZBPanel::RefreshPanel();
        } else if ((pkg.step() >= 4 && pkg.step() <= 6) || (pkg.step() == 0 && step == STEP_WAITING)) {
            RecordPlayoffData(pkg);
            AllServerZBPanel::RefreshPanel();
            AllServerZBPlayoffPanel::RefreshDuiZhanPanel();
        }
        if (step == STEP_WAITING) AllServerZBTopFourPanel::open();
        else AllServerZBIntroPanel::RefreshPanel();
        return;
    case 2:
        if (pkg.res() != 0) return ShowError(pkg.res());
        if (!ifStartWairForRecord) return;
        RecordHistoryData(pkg);
        // Opens the panel on the second reply, when both halves of the history are in.
        if (++wairForRecordCount >= 2) {
            ifStartWairForRecord = false;
            wairForRecordCount = 0;
            AllServerZBRecordPanel::open();
        }
        return;
    case 3:
        if (pkg.res() != 0) return ShowError(pkg.res());
        // Replays go into fields of their own, so watching one leaves the fighters and duels of
        // the current match in place.
        RecordRivalDataForVideo(pkg);
        RecordDataForVideo(pkg);
        ifPlayRecord = true;
        AllServerZBBattlePanel::open();
        return;
    case 4: {
        if (pkg.res() != 0) return ShowError(pkg.res());
        const auto asked = ifRequestServerList;
        if (!asked) return;
        // Reset before the reply is used, so a second type 4 reply without a new request is
        // ignored.
        ifRequestServerList.reset();
        if (*asked) {
            recordFameHallServerList(pkg);
            AllServerZBRongyaoPanel::open();
        } else {
            recordFameHallMemberList(pkg);
            AllServerZBRongyaoMemberPanel::open();
        }
        return;
    }
    default:
        return;
    }
}

void AllServerZBSystem::DealOptData(const msg::DseGroupArenaOpt& pkg) {
    if (pkg.type() == 1) {
        if (pkg.res() == 0) return reply::toast("panel_allserver_zb_42");
        return ShowError(pkg.res());
    }
    if (pkg.type() == 2) {
        if (pkg.res() != 0) return ShowError(pkg.res());
        reply::toast("panel_allserver_zb_68");
        honorServerId = pkg.encourage_server();
        AllServerZBPlayoffPanel::RefreshDuiZhanPanel();
    }
}

void AllServerZBSystem::RecordRivalData(const msg::DseGroupArenaData& pkg) {
    const auto& a = pkg.audition();
    // Starts from an empty record, so nothing of the previous opponent stays when this reply lists
    // fewer regions.
    waitingData.emplace();
    selfRegionID = pkg.region();
    nowAuditionState = pkg.auditionstate();
    attackRegionId = a.group_vs().attack_region();
    defendRegionId = a.group_vs().defend_region();
    // The server may list the own region first or second; an empty list counts as first, and the
    // bounds check in fill then leaves both sides at their defaults.
    const bool selfFirst = a.region_list_size() == 0 || a.region_list(0).region() == pkg.region();
    const int selfAt = selfFirst ? 0 : 1, enemyAt = selfFirst ? 1 : 0;
    if (pkg.region() == *attackRegionId || pkg.region() == *defendRegionId) {
        ifSelfAttack = pkg.region() == *attackRegionId;
        // A defending region of 0 means that there is no opponent this round; onPhaseChange reads
        // this as a bye.
        waitingData->enemyData.ifEmpty = *defendRegionId == 0;
    }
    auto fill = [&](Side& side, int at) {
        if (at >= a.region_list_size()) return;
        side.power = a.region_list(at).power();
        side.region = a.region_list(at).region();
    };
    fill(waitingData->selfData, selfAt);
    fill(waitingData->enemyData, enemyAt);
    // Player lists are filled only when both regions are listed; their uid index counts from 1.
    if (a.region_list_size() >= 2) {
        auto players = [&](Side& side, int at) {
            side.playerList = zbPlayers(a.region_list(at), 30);
            for (std::size_t i = 0; i < side.playerList.size(); ++i)
                side.playerUidList[side.playerList[i].uid] = static_cast<int>(i + 1);
        };
        players(waitingData->selfData, selfAt);
        players(waitingData->enemyData, enemyAt);
    }
    preRounds = a.round();
}

void AllServerZBSystem::RecordData(const msg::DseGroupArenaData& pkg) {
    const auto& vs = pkg.audition().group_vs();
    const int result = vs.result();
    if (result == 1 || result == 2) {
        // Turns the attacker's or defender's win into the own side's: result 2 while defending is
        // a win and is stored as 1. An unset ifSelfAttack counts as defending.
        const bool won = ifSelfAttack.value_or(false) ? result == 1 : result == 2;
        nowBattleResult = won ? 1 : 2;
        winnerRegion = result == 1 ? vs.attack_region() : vs.defend_region();
    } else {
        nowBattleResult = result;
        winnerRegion.reset();
    }
    // Both fighter lists come before zbDuels, which looks the winners up in them.
    zbFighters(vs.battleinfo().init_attacker_list(), current.attackList, current.attackUidList);
    zbFighters(vs.battleinfo().init_defender_list(), current.defendList, current.defendUidList);
    currentVsid = vs.vsid();
    zbDuels(vs.battleinfo(), current);
}

void AllServerZBSystem::RecordRivalDataForVideo(const msg::DseGroupArenaData& pkg) {
    attackRegionIdForVideo = pkg.audition().group_vs().attack_region();
    defendRegionIdForVideo = pkg.audition().group_vs().defend_region();
}

void AllServerZBSystem::RecordDataForVideo(const msg::DseGroupArenaData& pkg) {
    const auto& vs = pkg.audition().group_vs();
    if (vs.result() == 1) winnerRegionForVideo = vs.attack_region();
    else if (vs.result() == 2) winnerRegionForVideo = vs.defend_region();
    else winnerRegionForVideo.reset();
    zbFighters(vs.battleinfo().init_attacker_list(), video.attackList, video.attackUidList);
    zbFighters(vs.battleinfo().init_defender_list(), video.defendList, video.defendUidList);
    currentVsid = vs.vsid();
    zbDuels(vs.battleinfo(), video);
}

void AllServerZBSystem::RecordPlayoffData(const msg::DseGroupArenaData& pkg) {
    const auto& f = pkg.final();
    playoffMemberList.clear();
    playoffMemberCount = 0;
    for (const auto& r : f.region_list()) {
        playoffMemberList[r.region()] = Member{r.power(), zbPlayers(r, 3)};
        ++playoffMemberCount;
    }
    selfRegionID = pkg.region();
    honorServerId = pkg.encourage_server();
    ifInFinal = pkg.self_join_final();
    rivalMemberList.clear();
    battleCount = 0;
    // Indexes a round by region: the opponent is stored in both directions, the match number
    // counts from 1, and regionList keeps the pairs side by side in match order.
    auto index = [](Round& round) {
        round.regionList.clear();
        for (std::size_t j = 0; j < round.rivalList.size(); ++j) {
            const auto& m = round.rivalList[j];
            round.regionList.push_back(m.attack_region);
            round.regionList.push_back(m.defend_region);
            round.rivalIndex[m.defend_region] = m.attack_region;
            round.rivalIndex[m.attack_region] = m.defend_region;
            round.battleIndex[m.attack_region] = static_cast<int>(j + 1);
            round.battleIndex[m.defend_region] = static_cast<int>(j + 1);
        }
    };
    for (const auto& list : f.round_list()) {
        Round round;
        for (const auto& m : list.group_vs())
            round.rivalList.push_back({m.isdone(), m.attack_region(), m.defend_region(), m.vsid(), m.result()});
        index(round);
        rivalMemberList.push_back(std::move(round));
        ++battleCount;
    }
    if (rivalMemberList.empty()) return;
    // A reference into the last round. It must not be used after the push_back below, which may
    // move the rounds in memory.
    const auto& last = rivalMemberList.back().rivalList;
    const bool complete = !last.empty() && std::all_of(last.begin(), last.end(), [](const auto& m) { return m.isdone; });
    if (!complete) return;
    Round next;
    // Winners of neighbouring matches meet next: four finished matches give winner 1 against
    // winner 2 and winner 3 against winner 4. A single finished match gives an empty round, which
    // is still added and counted.
    for (std::size_t k = 1; k <= last.size() / 2; ++k)
        next.rivalList.push_back({false, last[2 * k - 2].winner(), last[2 * k - 1].winner(), 0, 0});
    index(next);
    rivalMemberList.push_back(std::move(next));
    ++battleCount;
    // Six means five rounds from the server plus the empty one derived from the finished final.
    // Index 4 is therefore the final, and the completeness check has already shown that it is not
    // empty.
    if (battleCount == 6) {
        const auto& final = rivalMemberList[4].rivalList.front();
        if (final.isdone) {
            championVsid = final.vsid;
            if (final.result == 1) championRegion = final.attack_region;
            else if (final.result == 2) championRegion = final.defend_region;
        }
    }
}

void AllServerZBSystem::RecordHistoryData(const msg::DseGroupArenaData& pkg) {
    const bool first = wairForRecordCount == 0;
    // Only the first of the two replies clears the list; the second adds to it.
    if (first) historyData.clear();
    const int self = pkg.region();
    int i = 0;
    for (const auto& m : pkg.battle_list().group_vs()) {
        ++i;
        Record r;
        // Gives the result from the own region's side: 1 for a win, 2 for a loss, with 4 passed on
        // as it is. Other values leave the result unset.
        auto mapped = [&](bool attacking) -> std::optional<int> {
            switch (m.result()) {
            case 1: return attacking ? 1 : 2;
            case 2: return attacking ? 2 : 1;
            case 4: return 4;
            default: return std::nullopt;
            }
        };
        if (m.attack_region() == self) {
            r.selfRegion = m.attack_region();
            r.enemyRegion = m.defend_region();
            r.result = mapped(true);
        } else if (m.defend_region() == self) {
            r.selfRegion = m.defend_region();
            r.enemyRegion = m.attack_region();
            r.result = mapped(false);
        }
        r.vsid = m.vsid();
        if (r.vsid < 10000)
            r.title = zbText("panel_allserver_zb_35", {static_cast<long long>(i)});
        else if (i >= 1 && i <= 5) {
            // The key ends in the match's place in this reply minus 1, so places 1 to 5 use the
            // texts 60 to 64, and the fifth is the final. Titles are set before the sort below,
            // which would change the places.
            r.title = zbText("panel_allserver_zb_6" + std::to_string(i - 1));
            r.ifFinal = i == 5;
        }
        historyData.push_back(std::move(r));
    }
    // Sorting after the second reply makes the order independent of which half arrived first.
    if (!first) std::stable_sort(historyData.begin(), historyData.end(), [](const Record& a, const Record& b) { return a.vsid < b.vsid; });
}

void AllServerZBSystem::recordFameHallServerList(const msg::DseGroupArenaData& pkg) {
    hallFameServerList.clear();
    int i = 0;
    for (const auto& e : pkg.honor_list()) {
        FameServer s;
        // The first listed player stands for the whole server; with no players these fields keep
        // their defaults.
        if (e.player_list_size() > 0) {
            s.uid = e.player_list(0).uid();
            s.head = e.player_list(0).head();
            s.name = e.player_list(0).name();
        }
        s.region = e.region();
        s.power = e.power();
        s.index = ++i;
        hallFameServerList.push_back(std::move(s));
    }
}

void AllServerZBSystem::recordFameHallMemberList(const msg::DseGroupArenaData& pkg) {
    // Cleared before the empty check, so an empty reply shows no members instead of those of the
    // server viewed before. Members are read from the first entry alone.
    hallFamePlayerList.clear();
    if (pkg.honor_list_size() == 0) return;
    int i = 0;
    for (const auto& p : pkg.honor_list(0).player_list())
        hallFamePlayerList.push_back({p.uid(), p.name(), p.head(), p.power(), p.militaryrank(), p.level(), ++i});
}

}  // namespace kh
