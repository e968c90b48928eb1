/*
 * Each request method shows the loading frame and sends one message, and the matching on... method
 * takes the answer, stores it and opens the screen that reads it back through the getters. The
 * red-dot queries combine three sources: the schedule built from the step table, the server clock,
 * and the flags or contest data brought by earlier replies. Stage codes, the fight list and the
 * title pictures depend on the step of the last data reply, which reads as 0 before one has come.
 * Data therefore has to be stored before a screen opens or a query can give a useful answer.
 */
#include "app/contests/WorldBattleSystem.h"

#include <algorithm>
#include <cstdlib>

#include "app/base/SceneKit.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalArenaTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"

namespace kh {

namespace {

// The contest's settings are read from row 1 of the base table. Callers must handle null:
// getCanUse then answers false, and schedule falls back to zeros.
const GlobalArenaBaseDataLib* wbBaseRow() {
    auto row = GlobalArenaBaseDataLib::getDataById(1);
    return row ? row.get() : nullptr;
}

// Text that does not begin with a number reads as 0, so a blank table cell becomes 0 and raises no
// error.
int wbToInt(const std::string& s) { return std::atoi(s.c_str()); }

// Indexed by placing(): entry 0 belongs to the champion and entry 5 to a player who got no further
// than the top 32. This table and the picture table below need six entries in that same order.
constexpr const char* kWbTitleKeys[] = {"panel_worldbattle_title_1", "panel_worldbattle_title_2", "panel_worldbattle_title_3",
                                      "panel_worldbattle_title_4", "panel_worldbattle_title_5", "panel_worldbattle_title_6"};
constexpr const char* kWbTitlePics[] = {"quanfu_1.png", "quanfu_2.png",  "quanfu_4.png",
                                      "quanfu_8.png", "quanfu_16.png", "quanfu_32.png"};

}  // namespace

// The frame shown here is the no-image one, so the reply handler of a request that calls this has
// to close it with Wait::NoImage, not Wait::Framed.
void WorldBattleSystem::waitFrame() const {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

// ---- requests

void WorldBattleSystem::OpenPanel() {
    IsRep = false;
    waitFrame();
    // One frame covers both requests. The server list's reply closes no wait; the data reply
    // closes it and opens the panel.
    scenekit::send([](SocketSender& s) { s.DceGlobalArenaServer(); });
    scenekit::send([](SocketSender& s) { s.DceGlobalArenaData(); });
}

void WorldBattleSystem::GetRepData() {
    IsRep = true;
    waitFrame();
    scenekit::send([](SocketSender& s) { s.DceGlobalArenaBack(); });
}

void WorldBattleSystem::SignUpAudition() {
    waitFrame();
    scenekit::send([](SocketSender& s) { s.DceSignUpAudition(); });
}

void WorldBattleSystem::get32List() {
    waitFrame();
    // Lists take their stage code from the step alone, while battles use battleStageCode(), which
    // also looks at whether the audition is over.
    const int code = listStageCode();
    scenekit::send([code](SocketSender& s) { s.DceGlobalArenaPlayOffList(code); });
}

void WorldBattleSystem::getMyFightList() {
    waitFrame();
    const int code = listStageCode();
    scenekit::send([code](SocketSender& s) { s.DceGlobalArenaSelfInfo(code); });
}

void WorldBattleSystem::requestBattle(const std::string& uidone, const std::string& uidsecond, int round) {
    waitFrame();
    const int code = battleStageCode();
    // The lambda borrows code and the arguments by reference, so it is valid only while this call
    // is running and must not be stored for later.
    scenekit::send(
                   [&](SocketSender& s) { s.DceGlobalArenaBattle(code, uidone, uidsecond, round); });
}

void WorldBattleSystem::requestBattleProgress(const std::string& uid1, const std::string& uid2, std::optional<int> ptype) {
    // Noted before sending because the reply is not asked for it: onBattleProgress opens its panel
    // without a type. A caller that gives none gets 1.
    ReplayPanelType = ptype.value_or(1);
    waitFrame();
    const int code = battleStageCode();
    scenekit::send(
                   [&](SocketSender& s) { s.DceGlobalArenaBattleProgress(code, uid1, uid2); });
}

void WorldBattleSystem::confirmUpdateTactic() {
    waitFrame();
    const int code = listStageCode();
    scenekit::send([code](SocketSender& s) { s.DceGlobalArenaUpdateTactic(code); });
}

void WorldBattleSystem::encourage(int type, const std::string& uid) {
    waitFrame();
    scenekit::send([type, &uid](SocketSender& s) { s.DceGlobalArenaEncourage(type, uid); });
}

void WorldBattleSystem::prostrate(int mobaitype) {
    waitFrame();
    scenekit::send([mobaitype](SocketSender& s) { s.DceGlobalArenaProstrate(mobaitype); });
}

void WorldBattleSystem::requestChampions() {
    waitFrame();
    scenekit::send([](SocketSender& s) { s.DceGlobalArenaChamption(); });
}

// ---- replies

void WorldBattleSystem::onGlobalArenaData(const msg::DseGlobalArenaData& pkg) {
    // The contest state is the last answer, a refused one too: its step and
    // rounds read as the refusal gives them.
    data_.keep(pkg);
    const int res = pkg.res();
    // Codes 1 to 4 map to texts 56 to 59: res 3, for instance, gives panel_worldbattle_comment_58.
    // Any other code but 0 ends on the next line without a message.
    if (res >= 1 && res <= 4) return reply::toast("panel_worldbattle_comment_" + std::to_string(55 + res));
    if (res != 0) return;
    if (!isFirstOpen()) {
        // The login's prefetch: kept, nothing opens.
        firstOpen = true;
        return;
    }
    // The baseline must be set before the comparison. On the first opening both rounds are then
    // equal and nothing counts as new; with a baseline of 3, a later reply with finished round 4
    // does.
    SetNewRound();
    const bool newRound = IsNewRound();
    WorldBattlePanel::new_();
    if (newRound) WorldBattlePanel::setTickIsOpen(false);
    WorldBattlePanel::HuaMianFresh();
}

void WorldBattleSystem::onServerList(const msg::DseGlobalArenaServer& pkg) {
    serverData.assign(pkg.regionlist().begin(), pkg.regionlist().end());
}

void WorldBattleSystem::onBack(const msg::DseGlobalArenaBack& pkg) {
    rep_.keep(pkg);
    WorldBattleDuiZhenPanel::new_(0);
}

void WorldBattleSystem::onPlayOffList(const msg::DseGlobalArenaPlayOffList& pkg) {
    playoff32_.assign(pkg.playofflist().begin(), pkg.playofflist().end());
    WorldBattle32Panel::new_();
}

void WorldBattleSystem::onSelfInfo(const msg::DseGlobalArenaSelfInfo& pkg) {
    setmyFightList({pkg.enemyauditionlist().begin(), pkg.enemyauditionlist().end()},
                   {pkg.enemypromotelist().begin(), pkg.enemypromotelist().end()});
    WorldBattleMyFightPanel::new_();
}

void WorldBattleSystem::onBattle(const msg::DseGlobalArenaBattle& pkg) {
    // A refused replay leaves the battle kept earlier in place, since the reply is stored only
    // after this check.
    if (pkg.res() != 0) return reply::toast("panel_mail_txt_wind_4");
    battle_.keep(pkg);
    // The fight is opened first and its rounds are handed over second. Both steps read battle_, so
    // it has to be filled before either runs.
    StartFight();
    StartFight_step2();
}

void WorldBattleSystem::onBattleProgress(const msg::DseGlobalArenaBattleProgress& pkg) {
    // Kept even when it holds no bouts, so after the toast otherPlayerData() returns this empty
    // answer and not the previous player's.
    progress_.keep(pkg);
    if (pkg.iswin_size() == 0) return reply::toast("panel_worldbattle_comment_70");
    WorldBattleZhanKuangPanel::new_();
}

void WorldBattleSystem::onChampions(const msg::DseGlobalArenaChamption& pkg) {
    champions_.assign(pkg.champtionlist().begin(), pkg.champtionlist().end());
    WorldBattleRongYao::new_();
}

void WorldBattleSystem::onCheckEncourage(const msg::DseGlobalArenaCheckEncourage& pkg) {
    // Both flags start as true, meaning already done, so the cheering and sign-up dots stay dark
    // until this reply brings the real state.
    ZhuWeiFlag = pkg.isencourage();
    BaoMingFlag = pkg.issignup();
}

void WorldBattleSystem::SetNewRound() {
    // The baseline is taken once. Later openings compare with the same round, so IsNewRound()
    // stays true after the round has moved on.
    if (!isFirstSetRound) return;
    isFirstSetRound = false;
    lastfinishedRound = data_.has() ? data_->audition().finishedround() : 0;
}

bool WorldBattleSystem::IsNewRound() const {
    return data_.has() && data_->audition().finishedround() != lastfinishedRound;
}

void WorldBattleSystem::setmyFightList(const std::vector<msg::EnemyData>& audition,
                                       const std::vector<msg::EnemyData>& playoff) {
    myFightlist.clear();
    // Every entry gets the phase at the time of building, not that of its fight: an audition fight
    // listed at step 9 has steptype 2 and fighttype 1. Without contest data the step is 0, which
    // gives 1.
    const int steptype = step() < 8 ? 1 : 2;
    auto entry = [steptype](const msg::EnemyData& e, int iswin, int round, int fighttype) {
        // The values are matched to MyFight by position, so this list has to follow the order of
        // the struct's fields.
        return MyFight{e.step(), e.uid(), e.name(), e.level(), e.region(), e.recordid(), iswin, round, steptype, fighttype};
    };
    for (std::size_t k = 0; k < audition.size(); ++k) {
        const auto& e = audition[k];
        // An audition opponent makes one fight, and his place in the list gives the round. With no
        // result yet, iswin is 0, the same value as a recorded 0.
        myFightlist.push_back(entry(e, e.iswin_size() > 0 ? e.iswin(0) : 0, static_cast<int>(k) + 1, 1));
    }
    // A playoff opponent makes one entry per bout: results 1, 0, 1 become rounds 1, 2 and 3. An
    // opponent without results adds nothing.
    for (const auto& e : playoff)
        for (int j = 0; j < e.iswin_size(); ++j) myFightlist.push_back(entry(e, e.iswin(j), j + 1, 2));
}

void WorldBattleSystem::StartFight() {
    if (battle_.has())
        places::open(ports::Fight{.kind = ports::FightKind::CrossArenaReplay, .attacker = &battle_->atktac(), .defender = &battle_->deftac()});
}

void WorldBattleSystem::StartFight_step2() {
    if (battle_.has()) places::open(ports::FightRounds{&battle_->info()});
}

// ---- queries

int WorldBattleSystem::battleStageCode() const {
    return contestclock::battleStageCode(step(), data_.has() && data_->audition().isover());
}

contestclock::CrossServerSchedule WorldBattleSystem::schedule() const {
    std::vector<contestclock::StepRow> rows;
    // Rows are read from id 1 up to the first missing id, so the step table must be numbered
    // without gaps; a hole at 5 would hide step 6 and all after it.
    for (int id = 1;; ++id) {
        auto r = GlobalArenaStepDataLib::getDataById(id);
        if (!r) break;
        contestclock::StepRow row;
        row.id = id;
        for (const auto& d : r->stepDay) row.days.push_back(wbToInt(d));
        // The start time is a list of hour and minute. {"12", "30"} gives 12:30, {"12"} gives
        // 12:00, and an empty list midnight.
        row.hour = r->startTime.size() > 0 ? wbToInt(r->startTime[0]) : 0;
        row.minute = r->startTime.size() > 1 ? wbToInt(r->startTime[1]) : 0;
        rows.push_back(std::move(row));
    }
    const long long start = data_.has() ? std::atoll(data_->starttime().c_str()) : 0;
    const auto* base = wbBaseRow();
    return {start, std::move(rows), base ? base->needTime : 0, base ? base->roundCD : 0};
}

bool WorldBattleSystem::getCanUse() const {
    const auto* base = wbBaseRow();
    if (!base) return false;
    const long long now = ServerClock::instance().getServerTime();
    const long long open = serverOpenedAt().value_or(0);
    // Only full days count. With beginDay 7, a server opened six and a half days ago has runDays 6
    // and is still closed; at seven full days the level check decides.
    const long long runDays = contestclock::floorDiv(now - open, 86400);
    if (base->beginDay - runDays > 0) return false;
    return PlayerOptData::instance().getLevel() >= base->reqLevel;
}

bool WorldBattleSystem::BaoMingCanUse() const {
    return schedule().inSignUp(ServerClock::instance().getServerTime()) && !BaoMingFlag;
}

bool WorldBattleSystem::RedFlagCanUser() {
    if (!ZhuWeiIsSend) {
        // Set before sending, so repeated polling of the red dot does not send the check again.
        // The first call usually answers false, because ZhuWeiFlag still has its starting value
        // until the reply comes.
        ZhuWeiIsSend = true;
        scenekit::send([](SocketSender& s) { s.DceGlobalArenaCheckEncourage(1); });
    }
    return schedule().inEitherCheering(ServerClock::instance().getServerTime()) && !ZhuWeiFlag;
}

bool WorldBattleSystem::MoBaiCanUse() const {
    if (!schedule().isWorshipTime(ServerClock::instance().getServerTime())) return false;
    // An unknown worship state counts as not yet worshipped.
    if (PlayerOptData::instance().getisprostrate().value_or(false)) return false;
    return data_.has() && data_->has_promote() && data_->promote().chamption() != 0;
}

int WorldBattleSystem::placing(const std::string& uid) const {
    if (!data_.has() || !data_->has_promote()) return -1;
    const auto& p = data_->promote();
    int slot = 0;
    for (int i = 0; i < p.top32list_size(); ++i)
        if (p.top32list(i).uid() == uid) {
            // The narrower lists hold 1-based positions in top32list, not uids. A player third in
            // the list has slot 3, and 0 is left to mean not found.
            slot = i + 1;
            break;
        }
    if (slot == 0) return -1;
    auto in = [slot](const google::protobuf::RepeatedField<int>& list) {
        return std::find(list.begin(), list.end(), slot) != list.end();
    };
    // Tested from the champion outwards, so the best placing wins when a slot stands in several
    // lists. Slot 3 in top4list but not in top2list gives 2. A champion value of 0 matches nobody,
    // as slots start at 1.
    if (p.chamption() == slot) return 0;
    if (in(p.top2list())) return 1;
    if (in(p.top4list())) return 2;
    if (in(p.top8list())) return 3;
    if (in(p.top16list())) return 4;
    return 5;
}

std::string WorldBattleSystem::GetTitle(const std::string& uid) const {
    const int p = placing(uid);
    return p < 0 ? std::string() : reply::text(kWbTitleKeys[p]);
}

std::string WorldBattleSystem::GetTitlePic(const std::string& uid) const {
    // No picture is given during steps 1 to 7, even if bracket data is held. GetTitle has no such
    // limit.
    if (step() > 0 && step() < 8) return {};
    const int p = placing(uid);
    return p < 0 ? std::string() : kWbTitlePics[p];
}

}  // namespace kh
