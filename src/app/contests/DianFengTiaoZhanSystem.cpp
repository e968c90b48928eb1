/*
 * Runs the peak challenge on the client: it decides from a table row and the server clock what is
 * open, sends the team requests, keeps the replies and plays the duels. A request method shows the
 * loading frame and sends; the matching handler then checks the result, stores the record through
 * SetPkgData and redraws the panels. Flags such as isopen, SpeTimeSocket and JustForData tell a
 * handler why a reply was asked for, so they are set before the request goes out. The schedule
 * functions in dftz work only on their arguments and keep no state.
 */
#include "app/contests/DianFengTiaoZhanSystem.h"

#include <algorithm>
#include <ctime>

#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightEnd.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "app/ports/battle/PeakDuelResultClose.h"
#include "app/ports/campaign/ScoutedFleet.h"
#include "app/ports/services/MailGivenWay.h"
#include "platform/Places.h"

namespace kh {

namespace {

// Reads one number from a list of texts. An index past the end gives 0, and so does text that
// std::stoi rejects or that overflows an int, so a time given without minutes counts as the full
// hour.
int dftzInt(const library::List<std::string>& list, std::size_t i) {
    if (i >= list.size()) return 0;
    try {
        return std::stoi(*(list.begin() + i));
    } catch (...) {
        return 0;
    }
}

// Requests the player waits for go out behind this frame. The silent ones, at login, in ZuDuiFresh
// and for the records after a fight, leave it out.
void dftzFrame() {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

// The result can be null, so each caller tests it before sending.
SocketSender* dftzSender() { return SocketSender::find(); }

std::string dftzSelf() { return IODefines::instance().uid; }

void dftzToast(const std::string& key) { reply::toast(key); }

}  // namespace

// --- the schedule -----------------------------------------------------------

dftz::WallClock dftz::wallClock(long long t) {
    // localtime_r fills this local struct instead of a shared static one. The weekday runs from 0
    // for Sunday to 6 for Saturday, which is the scale the schedule's openDay values are compared
    // on.
    std::tm tm{};
    const std::time_t tt = static_cast<std::time_t>(t);
    localtime_r(&tt, &tm);
    return {tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The days keep the table's order, because moBaiCheck and SpeTimeFunc take the front as the
// opening day and the back as the closing one. Times are lists of hour and minute: "19" and "30"
// become startHour 19 and startMinute 30.
dftz::Schedule dftz::schedule(const GlobalTeambattleBasedataLib& row) {
    Schedule s;
    s.reqLevel = row.reqLevel;
    s.beginDay = row.beginDay;
    for (std::size_t i = 0; i < row.openDay.size(); ++i) s.openDay.push_back(dftzInt(row.openDay, i));
    s.startHour = dftzInt(row.startTime, 0);
    s.startMinute = dftzInt(row.startTime, 1);
    s.endHour = dftzInt(row.endTime, 0);
    s.endMinute = dftzInt(row.endTime, 1);
    return s;
}

// Looks at hours only. With days 5, 6 and 0, start hour 19 and end hour 22, it is closed on Friday
// at 18:59, open from Friday 19:00 through all of Saturday, and closed again from Sunday 22:00.
// Results that are already out open it at any time.
bool dftz::firstBattle(const Schedule& s, const WallClock& c, bool resultsOut) {
    bool open = false;
    for (int d : s.openDay) {
        if (d != c.weekday) continue;
        if (d == 5) open = open || c.hour >= s.startHour;
        else if (d == 0) open = open || c.hour < s.endHour;
        else open = true;
    }
    return open || resultsOut;
}

// Refuses just two stretches: the first listed day before the start hour and the last listed day
// from the end hour on. Days that are not listed pass, as does an empty list, and that test must
// come first because front and back need an element.
bool dftz::moBaiCheck(const Schedule& s, const WallClock& c) {
    if (s.openDay.empty()) return true;
    if (c.weekday == s.openDay.front() && c.hour < s.startHour) return false;
    if (c.weekday == s.openDay.back() && c.hour >= s.endHour) return false;
    return true;
}

// The start hour is included and the end hour is not: 19 to 22 covers 19:00 to 21:59. Minutes are
// not looked at.
bool dftz::timeCanFight(const Schedule& s, const WallClock& c) { return s.startHour <= c.hour && c.hour < s.endHour; }

// Whole days, rounded down on both sides of zero. Plain division would round a negative value
// towards zero, so one second before the start would count as day 0; here it gives -((1 + 86399) /
// 86400) = -1.
long long dftz::serverDays(long long now, long long serverStart) {
    const long long d = now - serverStart;
    return d >= 0 ? d / 86400 : -((-d + 86399) / 86400);
}

// The last unit alone decides the result. A record without units counts as not won, which also
// keeps the index below from becoming -1.
bool dftz::recordWon(const msg::TeamBattleRecord& r) {
    if (r.units_size() == 0) return false;
    const auto& u = r.units(r.units_size() - 1);
    bool left = false;
    // The record's team is on the left when one of the first five members carries its id, the same
    // split that battleIsLeft uses.
    for (int i = 0; i < 5 && i < r.memlist_size(); ++i) left = left || r.memlist(i).teamid() == r.teamid();
    const bool defenderLow = u.defender() >= 0 && u.defender() < 9;
    const bool attackerLow = u.attcker() >= 0 && u.attcker() < 4;
    // The two returns are exact opposites, so a record never counts as won for both sides. If the
    // last unit has iswin set, a defender value of 9 gives the win to the left and a value of 8
    // gives it to the right.
    if (left) return (u.iswin() && !defenderLow) || (!u.iswin() && attackerLow);
    return (u.iswin() && defenderLow) || (!u.iswin() && !attackerLow);
}

// --- gates ------------------------------------------------------------------

std::optional<dftz::Schedule> DianFengTiaoZhanSystem::settings() const {
    // Built anew from row 1 at each call. Callers must handle the empty result of a missing row.
    const auto row = GlobalTeambattleBasedataLib::getItemById(1);
    if (!row) return std::nullopt;
    return dftz::schedule(*row);
}

// Tests run in the order row, server age, level, and the first refusal supplies the text. The text
// is empty when the gate is open.
std::pair<bool, std::string> DianFengTiaoZhanSystem::getBattleCanUse() const {
    const auto s = settings();
    if (!s) return {false, reply::text("panel_dftz_error_1")};
    // With no opening instant known, the server counts as opened just now. That makes its age 0
    // days, so a positive beginDay still refuses.
    long long start = serverNow();
    if (const auto open = serverOpenedAt())
        start = *open;
    // Before the activities name it, the login record's opening instant on the same scale.
    else if (PlayerOptData::instance().getserverstarttime() > 0) {
        const long long raw = PlayerOptData::instance().getserverstarttime();
        start = ServerClock::instance().timeZoneChange(raw);
    }
    // Only full days count. With beginDay 14, a server that is 13 days and 23 hours old has 14 -
    // 13 = 1 day left and is refused; at 14 full days the gate passes on to the level.
    const long long days = dftz::serverDays(serverNow(), start);
    if (s->beginDay - days > 0) return {false, reply::text("panel_dftz_error_1")};
    const int level = PlayerOptData::instance().getLevel();
    if (level < s->reqLevel) return {false, reply::text("ui_main_function_scientific", {static_cast<long long>(s->reqLevel)})};
    return {true, ""};
}

bool DianFengTiaoZhanSystem::SpeTimeCheckFun() const { return serverNow() >= kLaunch; }

// More than one rankdata entry is taken as the results being out. Without a settings row they
// alone decide.
bool DianFengTiaoZhanSystem::FirstBattle() const {
    const auto s = settings();
    const bool results = DianFengTiaoZhanSystem_pkgData.has() && DianFengTiaoZhanSystem_pkgData->rankdata_size() > 1;
    return s ? dftz::firstBattle(*s, dftz::wallClock(serverNow()), results) : results;
}

// A missing settings row refuses here, although an empty day list inside an existing row passes.
bool DianFengTiaoZhanSystem::MoBaiCheck() const {
    const auto s = settings();
    return s ? dftz::moBaiCheck(*s, dftz::wallClock(serverNow())) : false;
}

// A leader of "0" means no team, just as an empty one does.
bool DianFengTiaoZhanSystem::hasTeam() const {
    if (!DianFengTiaoZhanSystem_pkgData.has()) return false;
    const auto& leader = DianFengTiaoZhanSystem_pkgData->leader();
    return !leader.empty() && leader != "0";
}

// Results come first, so type 3 wins even for a player with a team. Otherwise a team gives 2, and
// without one automatic matching gives 0 and anything else 1.
int DianFengTiaoZhanSystem::GetPanelType() const {
    if (DianFengTiaoZhanSystem_pkgData.has() && DianFengTiaoZhanSystem_pkgData->rankdata_size() > 1) return 3;
    if (!hasTeam()) return DianFengTiaoZhanSystem_pkgData.has() && DianFengTiaoZhanSystem_pkgData->isautomatch() ? 0 : 1;
    return 2;
}

// --- opening and the per-second hook ----------------------------------------

void DianFengTiaoZhanSystem::SocketOpen() {
    // Operation 7 is also sent by the login, the schedule and automatic matching. This flag is
    // what lets the reply open the panel, so it must be set before sending.
    isopen = true;
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamOperation(7);
}

// Uses up the request made by SocketOpen: one request opens the panel once, and a reply nobody
// opened the screen for does nothing here.
void DianFengTiaoZhanSystem::OpenPanel() {
    if (!isopen) return;
    isopen = false;
    DianFengTiaozhanPanel::open();
}

// Asks for the team state on the schedule's days only. IsLoginSocket makes onOperation drop a
// refusal without a toast, since the player did not ask for anything.
void DianFengTiaoZhanSystem::LoginDataSocket() {
    const auto s = settings();
    if (!s) return;
    const auto c = dftz::wallClock(serverNow());
    if (std::find(s->openDay.begin(), s->openDay.end(), c.weekday) == s->openDay.end()) return;
    IsLoginSocket = true;
    if (auto* sender = dftzSender()) sender->DceTeamOperation(7);
}

// Reminds a team member who is not ready while the fight hours run. The matching panel and the
// schedule check come before the early returns, because both must run even without a team record.
void DianFengTiaoZhanSystem::tick() {
    DianFengTiaozhanZuDuiPiPeiPanel::tick();
    SpeTimeFunc();
    const auto s = settings();
    if (!s || !DianFengTiaoZhanSystem_pkgData.has()) return;
    const auto c = dftz::wallClock(serverNow());
    if (std::find(s->openDay.begin(), s->openDay.end(), c.weekday) == s->openDay.end()) return;
    if (!getBattleCanUse().first) return;
    // Seconds are left out and both ends are included, so an end of 22:00 still passes until
    // 22:00:59.
    const int t = c.hour * 3600 + c.minute * 60;
    if (t < s->startHour * 3600 + s->startMinute * 60 || t > s->endHour * 3600 + s->endMinute * 60) return;
    const auto& rec = *DianFengTiaoZhanSystem_pkgData;
    // The leader gets no reminder.
    if (rec.memlist_size() == 0 || rec.leader() == dftzSelf()) return;
    for (const auto& m : rec.memlist()) {
        if (m.uid() != dftzSelf()) continue;
        if (!m.isready()) {
            // The count rises by one for each call while the member is not ready, and starts over
            // when the toast is shown. If the constant were 30, a toast would follow every 30
            // calls.
            if (DFTZ_Wind_Count == DFTZ_Wind_Constants) {
                DFTZ_Wind_Count = 0;
                dftzToast("panel_DianFengTiaozhan_wind_1");
            }
            ++DFTZ_Wind_Count;
        }
        return;
    }
}

// Reloads the open main panel at the moment the contest starts or ends. It counts on the
// one-second tick: only a call that falls on second 0 acts, so a boundary minute sends one request
// and not sixty.
void DianFengTiaoZhanSystem::SpeTimeFunc() {
    if (!DianFengTiaozhanPanel::isOpen()) return;
    const auto s = settings();
    if (!s || s->openDay.empty()) return;
    const auto c = dftz::wallClock(serverNow());
    if (c.second != 0) return;
    const bool opening = c.weekday == s->openDay.front() && c.hour == s->startHour && c.minute == s->startMinute;
    const bool closing = c.weekday == s->openDay.back() && c.hour == s->endHour && c.minute == s->endMinute;
    if (opening || closing) {
        // The screens above the main panel show the state before the change, so they go first.
        // SpeTimeSocket then makes the reply rebuild the main panel instead of just updating it.
        CloseAll();
        SpeTimeSocket = true;
        dftzFrame();
        if (auto* sender = dftzSender()) sender->DceTeamOperation(7);
    }
    // This applies at the end time of any day, not just the last one.
    if (c.hour == s->endHour && c.minute == s->endMinute) DianFengTiaozhanZuDuiPiPeiPanel::close();
}

// Leaves the main panel and the matching panel open; callers that want the matching panel gone
// close it themselves.
void DianFengTiaoZhanSystem::CloseAll() {
    DianFengTiaozhanZuDuiCaoZuoPanel::close();
    DianFengTiaozhanDHPanel::close();
    DianFengTiaozhanRankPanel::close();
    DianFengTiaozhanBattleInfoDescPanel::close();
    DianFengTiaozhanBattleInfoPanel::close();
    DianFengTiaozhanBuyCountPanel::close();
    DianFengTiaozhanMoBaiPanel::close();
    DianFengTiaozhanWeiBaoMingPanel::close();
}

// Init runs while the cloud covers the screen, and the cloud is hidden only afterwards, so the
// change of layout is not seen.
void DianFengTiaoZhanSystem::rebuild() {
    LoadingFrame::instance().LoadingFrame_Cloud_Show([] {
        DianFengTiaozhanPanel::Init();
        LoadingFrame::instance().LoadingFrame_Cloud_Hide();
    });
}

// --- team operations ---------------------------------------------------------

void DianFengTiaoZhanSystem::operation(int op, std::optional<std::string> memid, std::optional<int> newpos,
                                       std::optional<int> teamNumber, std::optional<std::string> typedPassword) {
    // The common way out for team operations. Optional values are passed on as given, so an unset
    // one stays distinct from 0 or an empty text. The reply names its operation in opetype, which
    // onOperation switches on.
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamOperation(op, memid, newpos, teamNumber, std::move(typedPassword));
}
void DianFengTiaoZhanSystem::CreatTeam() {
    // Creating, joining or leaving a team clears the countdown that the tick row lowers, so that
    // it does not run on into the new state.
    countdown = 0;
    operation(1);
}
void DianFengTiaoZhanSystem::JoinTeamBySearch(const std::string& leader, int team) {
    countdown = 0;
    // All the joins are operation 2 and differ only in what goes with the leader: here the team
    // number, elsewhere a password or nothing.
    operation(2, leader, std::nullopt, team);
}
void DianFengTiaoZhanSystem::JoinTeam(const std::string& leader) {
    countdown = 0;
    operation(2, leader);
}
void DianFengTiaoZhanSystem::JoinTeamByPassWord(const std::string& leader, const std::string& typed) {
    countdown = 0;
    operation(2, leader, std::nullopt, std::nullopt, typed);
}
void DianFengTiaoZhanSystem::GetFriendList() {
    // Marks the next friend list as meant for this feature. takeFriendList tests the mark, and the
    // contract reports it as peakFriendPickerWaits.
    friendpanelopen = true;
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamDataFriend();
}
bool DianFengTiaoZhanSystem::takeFriendList(const msg::DseFriendList& pkg) {
    // Returning false tells the caller that the list was not asked for here and has not been used.
    // The mark is cleared on use, so one request takes one list.
    if (!friendpanelopen) return false;
    friendpanelopen = false;
    friendData.keep(pkg);
    // The friends come over the purchase dialog's place.
    DianFengTiaozhanBuyCountPanel::close();
    DianFengTiaozhanZuDuiFriendPanel::open();
    return true;
}
void DianFengTiaoZhanSystem::QuitTeam() {
    countdown = 0;
    operation(4);
}
void DianFengTiaoZhanSystem::FastJoinTeam() {
    countdown = 0;
    operation(11);
}
void DianFengTiaoZhanSystem::GetTeamList() {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamDataList();
}
void DianFengTiaoZhanSystem::GetTeamListByTeamID(int teamNumber) {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamDataListById(teamNumber);
}
void DianFengTiaoZhanSystem::ZuDuiFresh() {
    // Sends the version last received, and shows no frame.
    if (auto* s = dftzSender()) s->DceTeamData(version);
}
void DianFengTiaoZhanSystem::GetScoutSoldier(const std::string& uid, int level) {
    DianFengTiaozhanZuDuiCaoZuoPanel::close();
    places::open(ports::ScoutedFleet{.uid = uid, .level = level});
}
void DianFengTiaoZhanSystem::AutoFight() {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamAutoMatch();
}
void DianFengTiaoZhanSystem::DceTeamLock(bool flag) {
    dftzFrame();
    // The flag is only asked for here; islock changes when onLock gets a successful reply.
    if (auto* s = dftzSender()) s->DceTeamLock(flag);
}
void DianFengTiaoZhanSystem::DceTeamMailRespond(const std::string& mailid) {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamMailRespond(mailid);
}
void DianFengTiaoZhanSystem::BattleInfo() {
    dftzFrame();
    // The 0 asks for the list of records. onRecord tells the list from a single record's battles
    // by the type in the reply.
    if (auto* s = dftzSender()) s->DceTeamBattleRecord(0);
}
void DianFengTiaoZhanSystem::DceTeamBattleRank() {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamBattleRank();
}
void DianFengTiaoZhanSystem::DceTeamRankWorship(int kind) {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamRankWorship(kind);
}
void DianFengTiaoZhanSystem::DceTeamBuyRewardCount() {
    dftzFrame();
    if (auto* s = dftzSender()) s->DceTeamBuyRewardCount();
}

// --- replies ----------------------------------------------------------------

void DianFengTiaoZhanSystem::toastCode(int res) { reply::toast("panel_dftz_windwd_1", {static_cast<long long>(res)}); }

void DianFengTiaoZhanSystem::SetPkgData(const msg::DseTeamOperation& pkg) {
    // A copy: the registry's shared object is overwritten by the next arrival.
    DianFengTiaoZhanSystem_pkgData.keep(pkg);
    // Refers to the kept copy, so the fields below and the record they mirror come from the same
    // message.
    const auto& r = *DianFengTiaoZhanSystem_pkgData;
    battle_score = r.battle_score();
    battle_rank = r.battle_rank();
    reward_times = r.reward_times();
    islock = r.islock();
    version = r.version();
    BuyCount = r.buycount();
    isworship = r.isworship();
    teamid = r.teamid();
    // Without the reset, the password of an earlier team would stay after a record that carries
    // none.
    if (r.has_password()) password = r.password();
    else password.reset();
    DianFengTiaozhanZuDuiPanel::Update();
    // A member's options follow the member's new slot.
    DianFengTiaozhanZuDuiCaoZuoPanel::RefreshPanel();
}

// Merges a smaller team update into the full record. With no full record yet there is nothing to
// merge into, so the update is dropped.
void DianFengTiaoZhanSystem::SetPkgFreshData(const msg::DseTeamData& pkg) {
    if (!DianFengTiaoZhanSystem_pkgData.has()) return;
    // Works on a copy and replaces six fields, so what the update does not carry, such as the
    // scores and the rank data, survives. The kept record is exchanged only once the copy is
    // complete.
    msg::DseTeamOperation r = *DianFengTiaoZhanSystem_pkgData;
    r.set_leader(pkg.leader());
    *r.mutable_memlist() = pkg.memlist();
    r.set_ismatch(pkg.ismatch());
    r.set_match_time(pkg.match_time());
    r.set_islock(pkg.islock());
    r.set_version(pkg.version());
    DianFengTiaoZhanSystem_pkgData.keep(r);
    // The mirrored fields must follow the record, since ZuDuiFresh sends this version with its
    // next request.
    islock = pkg.islock();
    version = pkg.version();
    DianFengTiaozhanZuDuiPanel::Update();
    DianFengTiaozhanZuDuiCaoZuoPanel::RefreshPanel();
}

void DianFengTiaoZhanSystem::onOperation(const msg::DseTeamOperation& pkg) {
    const int res = pkg.result();
    // Shows the text listed for the result, or the general one with the number in it. For
    // operation 1, a result of 2 finds its own text, while 7 is not listed and goes to toastCode.
    auto keyed = [&](std::initializer_list<std::pair<int, const char*>> keys) {
        for (const auto& [code, key] : keys)
            if (code == res) return dftzToast(key);
        toastCode(res);
    };
    switch (pkg.opetype()) {
    case 1:
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_1"}, {2, "panel_dftz_wind_wd_2"}});
        SetPkgData(pkg);
        DianfengtiaozhanCreatTeamAlert::close();
        // Operations that move the player into or out of a team (1, 2, 4 and 11) rebuild the
        // panel, because GetPanelType can change with them. The others update it in place.
        return rebuild();
    case 2:
        // A full team (5) leaves the password dialog open for another try.
        if (res == 5) return dftzToast("panel_dftz_wind_wd_22");
        // Any other outcome closes the dialog, refusals included.
        DianfengtiaozhanPassWordJoinAlert::close();
        if (res != 0)
            return keyed({{1, "panel_dftz_wind_wd_3"}, {2, "panel_dftz_wind_wd_4"}, {3, "panel_dftz_wind_wd_5"}, {4, "panel_dftz_wind_wd_6"}});
        SetPkgData(pkg);
        DianFengTiaozhanJoinListPanel::close();
        return rebuild();
    case 3:
        // Closed before the result is tested, so a refusal closes the member's options too.
        DianFengTiaozhanZuDuiCaoZuoPanel::close();
        if (res != 0) return toastCode(res);
        SetPkgData(pkg);
        return DianFengTiaozhanPanel::Update();
    case 9:
        if (res != 0) return toastCode(res);
        SetPkgData(pkg);
        return DianFengTiaozhanPanel::Update();
    case 4:
        if (res != 0) return toastCode(res);
        SetPkgData(pkg);
        return rebuild();
    case 5:
    case 10:
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_2"}});
        SetPkgData(pkg);
        return DianFengTiaozhanPanel::Update();
    case 6:
        // The record is not stored for this operation; success only gives a toast and redraws the
        // friend list.
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_2"}});
        dftzToast("panel_dftz_pipei_comment_13");
        return DianFengTiaozhanZuDuiFriendPanel::Update();
    case 7:
        if (res == 0) {
            // Stored before any branch below, because FirstBattle reads the rank data of this very
            // record.
            SetPkgData(pkg);
            DianFengTiaozhanPanel::Update();
            // A reply to the schedule's own request comes first: it clears the open screens and
            // rebuilds the main panel whether or not the contest is open now.
            if (SpeTimeSocket) {
                SpeTimeSocket = false;
                DianFengTiaozhanZuDuiPiPeiPanel::close();
                CloseAll();
                DianFengTiaozhanPanel::Init();
            } else if (FirstBattle()) {
                // Opens only if SocketOpen asked for it. A player in automatic matching then gets
                // a full Init, the others an update.
                OpenPanel();
                if (pkg.isautomatch() && DianFengTiaozhanPanel::isOpen()) DianFengTiaozhanPanel::Init();
                else {
                    DianFengTiaozhanPanel::Update();
                    DianFengTiaozhanWeiBaoMingPanel::Update();
                }
            } else {
                // Drops the pending request to open, so that a later reply to operation 7 does not
                // open the panel unasked.
                isopen = false;
                dftzToast("panel_dftz_error_2");
            }
            return;
        }
        if (IsLoginSocket) {
            IsLoginSocket = false;
            return;
        }
        // A refused schedule request is over as well; left set, the flag would make the next
        // successful reply close the player's screens.
        SpeTimeSocket = false;
        if (res == 1) return dftzToast("panel_dftz_wind_wd_18");
        return toastCode(res);
    case 8:
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_2"}, {2, "panel_dftz_wind_wd_7"}, {3, "panel_dftz_wind_wd_8"}});
        SetPkgData(pkg);
        return DianFengTiaozhanPanel::Update();
    case 11:
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_2"}, {2, "panel_dftz_wind_wd_1"}});
        SetPkgData(pkg);
        return rebuild();
    case 12:
        if (res != 0) return keyed({{1, "panel_dftz_wind_wd_5"}, {2, "panel_dftz_wind_wd_2"}, {3, "panel_dftz_wind_wd_10"}});
        SetPkgData(pkg);
        return DianFengTiaozhanPanel::Update();
    default:
        // An operation this client does not know: the server's state it
        // carries is the newest, whatever its result.
        SetPkgData(pkg);
        return;
    }
}

void DianFengTiaoZhanSystem::onTeamList(const msg::DseTeamDataList& pkg) {
    if (pkg.res() == 1) return dftzToast("panel_dftz_wind_wd_20");
    if (pkg.res() != 0 && pkg.res() != 2) return reply::toast("panel_dftz_wind_wd_21", {static_cast<long long>(pkg.res())});
    // Results 0 and 2 both open the list, and 2 also sets this flag. The flag and the list are
    // stored before the panel opens.
    IsTiaoJianFlag = pkg.res() == 2;
    TeamListData.keep(pkg);
    DianFengTiaozhanJoinListPanel::open();
}

void DianFengTiaoZhanSystem::onMailRespond(const msg::DseTeamMailRespond& pkg) {
    switch (pkg.result()) {
    case 0:
        // An accepted invitation leads into the contest by the normal route: SocketOpen asks for
        // the state, and its reply opens the panel.
        places::open(ports::MailGivenWay{});
        return SocketOpen();
    case 1: return dftzToast("panel_dftz_wind_wd_3");
    case 2: return dftzToast("panel_dftz_wind_wd_4");
    case 3: return dftzToast("panel_dftz_wind_wd_5");
    case 4: return dftzToast("panel_dftz_wind_wd_17");
    case 5: return dftzToast("panel_dftz_wind_wd_19");
    default: return toastCode(pkg.result());
    }
}

void DianFengTiaoZhanSystem::onAutoMatch(const msg::DseTeamAutoMatch& pkg) {
    if (pkg.result() == 0) {
        // The new state is fetched with operation 7 and not guessed here. As isopen is not set,
        // the reply refreshes an open panel but does not open a closed one.
        DianFengTiaozhanWeiBaoMingPanel::close();
        dftzFrame();
        if (auto* s = dftzSender()) s->DceTeamOperation(7);
        return;
    }
    if (pkg.result() == 1) return dftzToast("panel_dftz_wind_wd_15");
    if (pkg.result() == 2) return dftzToast("panel_dftz_wind_wd_16");
    toastCode(pkg.result());
}

void DianFengTiaoZhanSystem::onLock(const msg::DseTeamLock& pkg) {
    if (pkg.result() == 1) return dftzToast("panel_dftz_wind_wd_15");
    if (pkg.result() != 0) return toastCode(pkg.result());
    // Flipped from the value held here, and only on success. The toast reads it after the flip, so
    // it names the new state.
    islock = !islock;
    dftzToast(islock ? "panel_dftz_lock_wind_2" : "panel_dftz_lock_wind_1");
    DianFengTiaozhanPanel::Update();
}

void DianFengTiaoZhanSystem::onRecord(const msg::DseTeamBattleRecord& pkg) {
    // Any type other than 0 carries the battles of one record, which are played at once.
    if (pkg.type() != 0) {
        if (pkg.res() != 0) return dftzToast("panel_dftz_wind_wd_23");
        return setRecordBattleData(pkg);
    }
    // A refused list keeps the records shown so far and waits for the next silent refresh.
    if (pkg.res() != 0) {
        JustForData = false;
        return toastCode(pkg.res());
    }
    BattleInfoData.keep(pkg);
    // These copies outlive the message; setRecordBattleData needs them later for the members and
    // scores of the record it plays.
    BattleDataForRecord.assign(pkg.records().begin(), pkg.records().end());
    // A list fetched after a fight only renews the data. One the player asked for goes on to open
    // the panel.
    if (JustForData) {
        JustForData = false;
        return;
    }
    DianFengTiaozhanBattleInfoPanel::open();
}

void DianFengTiaoZhanSystem::onRank(const msg::DseTeamBattleRank& pkg) {
    RankInfoData.keep(pkg);
    DianFengTiaozhanRankPanel::open();
}

void DianFengTiaoZhanSystem::onWorship(const msg::DseTeamRankWorship& pkg) {
    switch (pkg.result()) {
    case 0:
        // Set before the redraws, so the panels show the worship as done without waiting for a new
        // team record.
        isworship = true;
        worshiptips = false;
        DianFengTiaozhanRankPanel::RefreshPanel();
        DianFengTiaozhanMoBaiPanel::update();
        DianFengTiaozhanPanel::Update();
        return dftzToast("panel_dftz_mobai_comment_9");
    case 1: return dftzToast("panel_dftz_wind_wd_12");
    case 2: return dftzToast("panel_dftz_wind_wd_13");
    case 3: return dftzToast("panel_dftz_wind_wd_14");
    default: return toastCode(pkg.result());
    }
}

void DianFengTiaoZhanSystem::onBuyRewardCount(const msg::DseTeamBuyRewardCount& pkg) {
    switch (pkg.result()) {
    case 0:
        // Both counts come from the server's reply, and four panels show them, so all four are
        // refreshed.
        BuyCount = pkg.buycount();
        reward_times = pkg.rewardcount();
        DianFengTiaozhanPanel::Update();
        DianFengTiaozhanZuDuiPanel::Update();
        DianFengTiaozhanWeiBaoMingPanel::Update();
        DianFengTiaozhanBuyCountPanel::update();
        return dftzToast("panel_dftz_buytimes_wind_1");
    case 1: return dftzToast("panel_dftz_wind_wd_4");
    case 2: return dftzToast("panel_dftz_wind_wd_14");
    default: return toastCode(pkg.result());
    }
}

void DianFengTiaoZhanSystem::onBubble(const msg::DseTeamBubble& pkg) { DianFengTiaozhanZuDuiPanel::texiao(pkg.uid()); }

void DianFengTiaoZhanSystem::onTips(const msg::DseTeamBattleTips& pkg) {
    teamtips = pkg.teamtips();
    worshiptips = pkg.worshiptips();
    rewardtips = pkg.rewardtips();
    DianFengTiaozhanPanel::Update();
}

// --- the duel chain ---------------------------------------------------------

void DianFengTiaoZhanSystem::setBattleData(const msg::DseTeamBattleData& pkg) {
    // A chain comes in parts: state 1 starts it with members and rewards, state 2 adds battles,
    // state 3 adds the last ones and plays it. State 1, then three battles in state 2 and two in
    // state 3 make five duels. Parts that come while the main panel is closed are ignored.
    if (!DianFengTiaozhanPanel::isOpen()) return;
    switch (pkg.state()) {
    case 1:
        DianFengTiaoZhanBattleData.clear();
        tacticlist.clear();
        for (const auto& t : pkg.tacticlist())
            tacticlist.push_back({t.uid(), t.name(), t.teamid(), t.camp(), t.head(), t.power(), t.isleader()});
        isdouble = pkg.isdouble();
        score = pkg.score();
        achive = pkg.achive();
        gold = pkg.gold();
        rewardtimes = pkg.rewardtimes();
        winteam = pkg.winteam();
        return;
    case 2:
        DianFengTiaoZhanBattleData.insert(DianFengTiaoZhanBattleData.end(), pkg.battles().begin(), pkg.battles().end());
        return;
    case 3:
        DianFengTiaoZhanBattleData.insert(DianFengTiaoZhanBattleData.end(), pkg.battles().begin(), pkg.battles().end());
        // Without members there is nothing to play. ShowEndPanel must be set before startBattle,
        // which then goes straight to the final result.
        if (!tacticlist.empty()) {
            ShowEndPanel = true;
            startBattle();
        }
        return;
    default:
        return;
    }
}

void DianFengTiaoZhanSystem::setRecordBattleData(const msg::DseTeamBattleRecord& pkg) {
    if (!DianFengTiaozhanPanel::isOpen()) return;
    // The battles come without the members and scores, which are taken from the list kept earlier;
    // with no list, nothing can be played.
    if (BattleDataForRecord.empty()) return;
    DianFengTiaoZhanBattleData.clear();
    // The record the detail panel shows, else the last one.
    const auto* shown = DianFengTiaozhanBattleInfoDescPanel::getShowData();
    const auto& r = shown ? *shown : BattleDataForRecord.back();
    tacticlist.clear();
    for (const auto& m : r.memlist()) tacticlist.push_back({m.uid(), m.name(), m.teamid(), m.camp(), m.head(), m.power(), m.isleader()});
    // A replay shows no doubling and no reward count. The score, achievement and gold are those of
    // the old record.
    isdouble = false;
    score = r.battlescore();
    achive = r.battleachive();
    gold = r.glod();
    rewardtimes = 0;
    // On a loss this is 0, not the other team's id.
    winteam = dftz::recordWon(r) ? r.teamid() : 0;
    DianFengTiaoZhanBattleData.assign(pkg.battles().begin(), pkg.battles().end());
    if (!tacticlist.empty()) startBattle();
}

// DianFengTiaoZhanBattleType counts from 1: with three duels, 1 to 3 are valid and 4 means the
// chain is over.
bool DianFengTiaoZhanSystem::havOtherBattle() const {
    return DianFengTiaoZhanBattleType >= 1 && DianFengTiaoZhanBattleType <= static_cast<int>(DianFengTiaoZhanBattleData.size());
}

// Passes pointers into the last stored duel, so the list must not be changed while they are in
// use.
void DianFengTiaoZhanSystem::initLastBattleSkip(int star) {
    if (DianFengTiaoZhanBattleData.empty()) return;
    const auto& last = DianFengTiaoZhanBattleData.back();
    places::open(ports::Fight{.kind = ports::FightKind::PeakDuelResult, .attacker = &last.attacker(), .defender = &last.defender(),
                             .outcome = star});
}

void DianFengTiaoZhanSystem::startBattle() {
    if (!havOtherBattle()) return;
    // A win is handed to the fight as 3, a loss as 0.
    const int star = GetWin() ? 3 : 0;
    const bool automatch = DianFengTiaoZhanSystem_pkgData.has() && DianFengTiaoZhanSystem_pkgData->isautomatch();
    // Two ways from here: automatic matching or ShowEndPanel jumps to the last duel's result,
    // while a replay from the records plays one duel per call.
    if (automatch || ShowEndPanel) {
        if (automatch) places::open(ports::PeakDuelResultClose{});
        else {
            DianFengTiaozhanBattleInfoDescPanel::close();
            DianFengTiaozhanBattleInfoPanel::close();
            DianFengTiaozhanZuDuiPiPeiPanel::close();
        }
        const bool refreshRecords = !automatch;
        SkipAll();
        ShowEndPanel = false;
        initLastBattleSkip(star);
        places::open(ports::FightEnd{refreshRecords ? std::optional<int>(1) : std::nullopt});
        if (refreshRecords) {
            // Set before the request, so that onRecord keeps the new list without opening its
            // panel over the result.
            JustForData = true;
            if (auto* s = dftzSender()) s->DceTeamBattleRecord(0);
        }
        return;
    }
    // The counter starts at 1 and the list at 0; havOtherBattle above has already proved the index
    // valid.
    const auto& duel = DianFengTiaoZhanBattleData[static_cast<std::size_t>(DianFengTiaoZhanBattleType - 1)];
    places::open(ports::Fight{.kind = ports::FightKind::PeakDuel, .attacker = &duel.attacker(), .defender = &duel.defender(),
                             .outcome = star});
    // The fight is opened first and its rounds are handed over after it. The counter then moves
    // on, so the next call plays the following duel, or returns at the top after the last one.
    places::open(ports::FightRounds{&duel.battle()});
    ++DianFengTiaoZhanBattleType;
}

// Gives 0 when the player is not among the members of the current chain.
int DianFengTiaoZhanSystem::GetMyTeamId() const {
    const std::string self = dftzSelf();
    for (const auto& p : tacticlist)
        if (p.uid == self) return p.teamid;
    return 0;
}

// The first five members form the left side. The size test covers a shorter list, and an unknown
// uid counts as not left.
bool DianFengTiaoZhanSystem::battleIsLeft(const std::string& uid) const {
    for (std::size_t i = 0; i < tacticlist.size() && i < 5; ++i)
        if (tacticlist[i].uid == uid) return true;
    return false;
}

bool DianFengTiaoZhanSystem::SelfIsInLeft() const { return battleIsLeft(dftzSelf()); }

}  // namespace kh
