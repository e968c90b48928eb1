/*
 * Turns server replies into the player's war state, counts that state down once a second and sends
 * the player's requests. A state reply sets absolute values through takeState, and update() then
 * runs the timers locally until the next reply, which it asks for itself while the war screen is
 * open. Requests change no charges or cooldowns when sent; the replies to them do. The `War`
 * parameter supplies the settings, port models, map, screen and messages, so the steps name no
 * particular war.
 */
#pragma once
// The steps of CampWarCore, included by each war controller's source, which
// builds them once for its war (`template class CampWarCore<...>`).

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/kit/AudioManager.h"
#include "app/mapwars/CampWarAid.h"
#include "app/mapwars/CampWarCore.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

// Null when the port models hold no port with the current id; callers have to test for it.
template <class War>
const CampPort* CampWarCore<War>::getCurrentPositionData() const {
    return War::Ports::instance().port(currentPortId_);
}

// Values are overwritten in an order that matters: the port id is compared before it is replaced,
// and canOpt_ is derived after the last change to the cooldown.
template <class War>
void CampWarCore<War>::takeState(const typename War::StateReply& pkg, bool noCooldown) {
    morale_ = pkg.morale();
    moraleLmt_ = pkg.moralelimit();
    score_ = pkg.score();
    campbattlescore_ = pkg.campbattlescore();
    serverStartTime_ = campwar::splitDayTime(pkg.starttime());
    serverEndTime_ = campwar::splitDayTime(pkg.endtime());
    serverRewardTime_ = campwar::splitDayTime(pkg.rewardtime());
    const long long now = rawNow();
    // The reply carries an end time, not a duration: an end at 1030 with the clock at 1000 leaves
    // 30 seconds. Once it has passed, the countdown display and the map marks are cleared here.
    if (pkg.detecttime() - now > 0) {
        detectTime_ = static_cast<int>(pkg.detecttime() - now);
    } else {
        detectTime_ = 0;
        if (auto* c = War::countdowns()) c->updateDetectTime(0);
        War::Map::processDetect();
    }
    bloodUseTimes_ = pkg.bloodbuytimes();
    bloodTimes_ = pkg.bloodtimes();
    auto& models = War::Ports::instance();
    // Only the first reply sets the cooldown from the server; later ones keep the local countdown
    // and reset the port list instead, before takeCamps below is given the models again.
    if (!inited) {
        cdTime_ = static_cast<int>(std::max(0LL, pkg.cd() - now));
    } else {
        models.resetPortList();
    }
    if (noCooldown) cdTime_ = 0;
    canOpt_ = cdTime_ <= 0;
    if (pkg.portid() != currentPortId_) needPosition = true;
    currentPortId_ = pkg.portid();
    campwar::takeCamps(pkg.camplist(), &models, serverCampList_, campRankList_);
    buffList_.assign(pkg.bufflist().begin(), pkg.bufflist().end());
}

template <class War>
void CampWarCore<War>::processOptData(const typename War::MoveReply& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() != 0) {
        reply::toastCode("ui_campBattle_optError", pkg.res());
        return;
    }
    const auto row = War::Settings::getData();
    const int moveCD = row ? row->moveCD : 0, battleCD = row ? row->battleCD : 0;
    if (pkg.actiontype() == OPT_MOV) {
        // One second is added because the next update() step takes one off: a moveCD of 5 is
        // stored as 6 and is 5 after that step.
        cdTime_ = moveCD + 1;
        cooldownStarted(OPT_MOV);
    } else if (pkg.actiontype() == OPT_ATK && cdTime_ < battleCD) {
        cdTime_ = battleCD + 1;
        cooldownStarted(OPT_ATK);
    }
    canOpt_ = false;
    if (detectTime_ <= 0) War::Map::processDetect();
}

template <class War>
void CampWarCore<War>::processDetectAndBlood(const typename War::BuyReply& pkg) {
    campwar::takeBoughtAid<typename War::Map>(pkg, War::Settings::getData().get(), detectTime_, bloodTimes_);
}

template <class War>
bool CampWarCore<War>::checkCanOpt(int portId) const {
    const CampPort* cur = getCurrentPositionData();
    return cur != nullptr && cur->baseData.isNear(portId);
}

// `attack` only picks the refusal text; the same request goes out for both, and the reply's action
// type tells them apart. The id is copied first, so the send callback does not hold on to `port`.
template <class War>
void CampWarCore<War>::requestMove(const CampPort& port, bool attack) {
    if (!canOpt_) {
        reply::toast(attack ? "ui_campBattle_opt_atkError" : "ui_campBattle_opt_movError");
        return;
    }
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    const int target = port.id();
    scenekit::send([target](SocketSender& s) { War::move(s, target); });
}

// The local check spares a request that would be refused. The scouting time starts only when
// processDetectAndBlood takes the answer.
template <class War>
void CampWarCore<War>::buyDetect() {
    const auto row = War::Settings::getData();
    if (const char* refused = campwar::detectRefusal(row.get(), detectTime_, PlayerOptData::instance().getCash()))
        return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { War::buy(s, 1); });
}

template <class War>
void CampWarCore<War>::buyBlood() {
    const auto row = War::Settings::getData();
    if (const char* refused = campwar::bloodRefusal(row.get(), bloodTimes_, bloodUseTimes_,
                                                    PlayerOptData::instance().getCash(), morale_))
        return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { War::buy(s, 2); });
}

template <class War>
void CampWarCore<War>::moveToCurrentPosition() {
    War::Map::moveToCurrentPosition(false);
}

// The hook runs first, while the port models still exist. Clearing inited lets the next state
// reply set the cooldown afresh from the server.
template <class War>
void CampWarCore<War>::returnHome() {
    leavingForHome();
    synTimeLeft_ = SYNTIME;
    inited = false;
    War::Ports::instance().clearData();
    if (auto* scenes = SceneSystem::find()) scenes->initBaseScene();
    AudioManager::playBaseMusic();
}

// Returns 0, no camp, when the tie port is not in the models.
template <class War>
int CampWarCore<War>::tieHolder() const {
    if (const CampPort* p = War::Ports::instance().port(campwar::kTiePort)) return p->camp;
    return 0;
}

// Sorts the stored list in place, then returns a copy that the caller may change.
template <class War>
std::vector<msg::CampData> CampWarCore<War>::generalCampRankList() {
    campwar::sortCamps(campRankList_, tieHolder());
    return campRankList_;
}

template <class War>
void CampWarCore<War>::addReportList(campwar::Report report) {
    campwar::addReport(reportList_, std::move(report), rawNow());
}

// With no settings row, or when today does not decide the matter, the previous needUpdate_ stands.
template <class War>
void CampWarCore<War>::checkNeedUpdate() {
    const auto row = War::Settings::getData();
    if (!row) return;
    if (auto day = warDayOf(*row)) needUpdate_ = *day;
}

// One call stands for one second, since each timer drops by one per call. The start flag, ranking,
// cooldown and scouting steps run without a war screen too.
template <class War>
void CampWarCore<War>::update() {
    const auto row = War::Settings::getData();
    const long long ofDay = zoneSecondsOfDay();
    // 1. the start flag
    if (needUpdate_ && row && scenekit::playerLevel() >= row->reqLevel) {
        const auto start = campwar::dayTimeOf(row->startTime), end = campwar::dayTimeOf(row->endTime);
        if (start && end) {
            // startFlag returns both the new flag and whether to go on watching; once the watch is
            // false this block is skipped until checkNeedUpdate sets it again.
            auto [started, watch] = campwar::startFlag(isStart, needUpdate_, campwar::secondsUntil(ofDay, *start),
                                                       campwar::secondsUntil(ofDay, *end));
            isStart = started;
            needUpdate_ = watch;
        }
    }
    // 2. the ranking's countdown outside the war
    if (!isOpen && War::Ranking::isOpen()) {
        const auto* clock = ServerClock::find();
        const bool warDay = row && clock && row->checkIsOpen(clock->serverWallClock().weekday);
        const long long left = campwar::rankingLeft(warDay, ofDay, serverStartTime_, serverEndTime_);
        War::Ranking::updateTime(campwar::clockText(left), left);
    }
    // 3. the cooldown
    if (cdTime_ > 0) {
        tickCooldown(cdTime_, canOpt_);
        if (auto* c = War::countdowns()) c->updateCDTime(cdTime_);
    }
    // 4. scouting
    if (detectTime_ > 0) {
        --detectTime_;
        if (auto* c = War::countdowns()) c->updateDetectTime(detectTime_);
        if (detectTime_ <= 0) {
            War::Map::processDetect();
            reply::toast("ui_campbattle_detectTimeEnd", {static_cast<long long>(detectTime_)});
        }
    }
    // 5. the rest only while the war screen is open
    auto* ui = War::Screen::getInstance();
    if (!ui) return;
    War::Map::updateBossLeftTime();
    if (!isOpen) return;
    // Without an end time from the server there is nothing to count down to.
    if (serverEndTime_) {
        // Negative remainders are held at 0, which also triggers the end request below. The
        // display flashes from 299 seconds down, not at 300.
        const long long left = std::max(0LL, campwar::secondsUntil(ofDay, *serverEndTime_));
        ui->updateEndTime(campwar::clockText(left), left < 300);
        if (left == 0) {
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { War::askEnd(s); });
            // The war's constant decides whether the end request also skips this second's state
            // countdown.
            if (War::endStopsStep) return;
        }
    }
    // Starting from 10, the tenth call reaches 0, resets the counter and asks for a fresh state.
    if (--synTimeLeft_ <= 0) {
        synTimeLeft_ = SYNTIME;
        scenekit::send([](SocketSender& s) { War::askState(s); });
    }
}

}  // namespace kh
