/*
 * Keeps the last challenge reply, answers the gates from it and chooses between opening the panel,
 * redrawing it or showing a toast instead. Two flags steer what a reply does: openFlag marks an
 * opening that waits for data, IsForFreshData a refresh that only updates the kept copy. The
 * per-second hook raises the second one at set hours of the server clock. Between replies the
 * setters patch the kept copy, and do nothing while mainData() gives null.
 */
#include "app/contests/BiwuSystem.h"

#include <cmath>

#include "app/base/SceneKit.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"

namespace kh {

namespace {

constexpr long long kDay = 86400;
constexpr int kHeadless = 301, kNoCamp = 1;  // what a champion without head or camp shows

struct BiwuClock {
    int weekday = 0, hour = 0, minute = 0, second = 0;  // 0 Sunday ... 6 Saturday
};
// Day 0, 1 January 1970, was a Thursday, hence the 4. The division rounds down for negative t too:
// -1 gives day -1, weekday 3, 23:59:59. No time zone is added, so t must already be wall-clock
// seconds.
BiwuClock biwuClockAt(long long t) {
    const long long day = t >= 0 ? t / kDay : (t - kDay + 1) / kDay;
    const long long in = t - day * kDay;
    return {static_cast<int>(((day % 7) + 7 + 4) % 7), static_cast<int>(in / 3600), static_cast<int>(in / 60 % 60),
            static_cast<int>(in % 60)};
}
long long biwuServerTime() { return ServerClock::instance().getServerTime(); }

void sendBiwuData() { scenekit::send([](SocketSender& s) { s.getChallengeData(); }); }

// 00:00, server time, `days` after the day the server opened; none before that time is known.
std::optional<long long> biwuOpensAt(int days) {
    const auto open = serverOpenedAt();
    if (!open) return std::nullopt;
    // The zone is added to find the local day and taken off again at the end. With zone 8, an
    // opening at 100000 and 7 days: 128800 falls in day 1, and 8 * 86400 - 28800 = 662400.
    const long long tz = ServerClock::instance().getTimeZone() * 3600LL;
    const long long d = static_cast<long long>(std::floor(static_cast<double>(*open + tz) / kDay));
    return (d + days) * kDay - tz;
}
long long biwuNow() { return ServerClock::instance().getOldServerTime(); }

template <class T>
void biwuCopy(std::vector<T>& to, const google::protobuf::RepeatedPtrField<T>& from) {
    to.assign(from.begin(), from.end());
}

}  // namespace

void BiwuSystem::StarBiwuSystem() {
    sendBiwuData();
    openFlag.set();
    const auto c = biwuClockAt(biwuServerTime());
    if (c.weekday == 0 && c.hour == 23)
        scenekit::send([](SocketSender& s) { s.getChallengeRank(); });
    else
        sendBiwuData();
}

void BiwuSystem::onData(const msg::DseChallengeDataRequest& pkg) {
    if (pkg.state() == kClosedState) {
        if (openFlag.take()) reply::toast("panel_guard_biwu_comment_41");
        return;
    }
    if (!pkg.sign() && pkg.state() != 0) {
        if (IsForFreshData) openBiwuPanel(pkg);
        if (openFlag.take()) reply::toast("panel_guard_biwu_comment_53");
        return;
    }
    // A refresh returns before the player list is stored, so players_ keeps its earlier rows.
    if (IsForFreshData) return openBiwuPanel(pkg);
    setBWPlayerData(pkg.list());
    openBiwuPanel(pkg);
}

void BiwuSystem::openBiwuPanel(const msg::DseChallengeDataRequest& pkg) {
    main_.emplace();
    main_->CopyFrom(pkg);
    main_->clear_coolingtime();
    if (pkg.has_coolingtime()) main_->set_coolingtime(pkg.coolingtime());
    coolRefresh_ = false;
    for (auto& c : *main_->mutable_champion()->mutable_list()) {
        if (c.head() == 0) c.set_head(kHeadless);
        if (c.camp() == 0) c.set_camp(kNoCamp);
    }
    // Returns with openFlag untaken, so the caller's toast or a later reply still finds it.
    if (IsForFreshData) {
        IsForFreshData = false;
        return;
    }
    if (openFlag.take()) GuardBiwuPanel::open();
    else GuardBiwuPanel::initTZPanel();
}

void BiwuSystem::tick() {
    const long long t = biwuServerTime();
    // Several calls within one second do the work once; otherwise each would send its own request.
    if (t == lastTick_) return;
    lastTick_ = t;
    const auto c = biwuClockAt(t);
    if (c.minute != 0 || c.second != 0) return;
    const bool saturdayNine = c.weekday == 6 && c.hour == 9;
    const bool midnight = c.hour == 0;
    const bool sundayEleven = c.weekday == 0 && c.hour == 23;
    if (!saturdayNine && !midnight && !sundayEleven) return;
    // Raised before the request, so the reply is kept without opening the panel.
    IsForFreshData = true;
    sendBiwuData();
}

std::pair<bool, std::string> BiwuSystem::getBiwuCanUse(bool withState) const {
    if (scenekit::playerLevel() < kLevel)
        return {false, scenekit::text("ui_main_function_scientific", {static_cast<long long>(kLevel)})};
    const auto end = biwuOpensAt(7);
    if (!end) return {false, ""};
    const long long left = *end - biwuNow();
    if (left > 0) {
        // Rounds up: 90000 seconds left give 2 days, 86400 give 1, and the last second still gives
        // 1.
        const long long days = (left + kDay - 1) / kDay;
        return {false, scenekit::text("panel_guard_biwu_comment_81", {days})};
    }
    // Level and server age are enough when no state is asked for or no reply has been kept yet.
    if (!withState || !main_) return {true, ""};
    switch (main_->state()) {
        // False only for a signed-up player whose worship flag is down; either open step keeps it
        // true.
        case 0: return {!(main_->sign() && !main_->worship()), ""};
        case 2:
        case 3: return {main_->sign(), ""};
        default: return {false, ""};
    }
}

bool BiwuSystem::getCanUse() const {
    // An unknown opening day gives false; the instant itself, midnight 25 days on, already counts.
    const auto end = biwuOpensAt(25);
    return scenekit::playerLevel() >= kLevel && end && biwuNow() >= *end;
}

bool BiwuSystem::BaoMingCanUse() const { return main_ && main_->state() == 0 && !main_->sign(); }
bool BiwuSystem::LastFightCountCanUse() const { return main_ && main_->state() == 2 && main_->challengetime() != 0; }
bool BiwuSystem::MoBaiCanUse() const {
    return main_ && main_->state() == 0 && main_->worship() && main_->champion().list_size() > 0;
}

void BiwuSystem::setBiwuMainDataCoolingTime(int time, bool refresh) {
    // openBiwuPanel puts coolRefresh_ back to false with each reply it keeps.
    if (auto* m = mainData()) {
        m->set_coolingtime(time);
        coolRefresh_ = refresh;
    }
}
void BiwuSystem::setBiwuMainDatachallengetime(int n) {
    if (auto* m = mainData()) m->set_challengetime(n);
}
void BiwuSystem::setBiwuMainDatachallengetimeOne() {
    if (auto* m = mainData()) m->set_challengetime(m->challengetime() - 1);
}
void BiwuSystem::setBiwuMainDataRefreshTime(int time) {
    if (auto* m = mainData()) m->set_refreshtime(time);
}
void BiwuSystem::setWorship(bool v) {
    if (auto* m = mainData()) m->set_worship(v);
}
void BiwuSystem::setSignUp(bool v) {
    if (auto* m = mainData()) m->set_sign(v);
}
void BiwuSystem::setScore(int n) {
    if (auto* m = mainData()) m->set_score(n);
}
void BiwuSystem::setRank(int n) {
    if (auto* m = mainData()) m->set_rank(n);
}
// Takes one off the held count; no request is sent.
void BiwuSystem::setBuyTimes() {
    if (auto* m = mainData()) m->set_buytime(m->buytime() - 1);
}

void BiwuSystem::setEnemyData(const google::protobuf::RepeatedPtrField<msg::ChallengeEnemyData>& list) {
    biwuCopy(enemies_, list);
    GuardBiwuPanel::initCDPanel();
}
void BiwuSystem::setRankData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list) {
    biwuCopy(rank_, list);
    if (openFlag.take()) GuardBiwuPanel::open(1);
    else GuardBiwuPanel::initPHPanel();
}
void BiwuSystem::setBWPlayerData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list) {
    biwuCopy(players_, list);
}
void BiwuSystem::setRYDTData(const google::protobuf::RepeatedPtrField<msg::ChallengeChampionData>& list) {
    biwuCopy(honour_, list);
}

}  // namespace kh
