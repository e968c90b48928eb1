#include "app/mapwars/CampBattleSystem.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/kit/AudioManager.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/CampWarAid.h"
#include "app/mapwars/screens/CampWarPanels.h"

namespace kh {

namespace {

CampBattlePortOptData& campPorts() { return CampBattlePortOptData::instance(); }

int campToInt(const std::string& s) { return static_cast<int>(library::toint(s)); }

// The current screen's countdowns, when it has them.
WarCountdowns* currentCountdowns() {
    auto* scenes = SceneSystem::find();
    return scenes ? dynamic_cast<WarCountdowns*>(scenes->currentUI.get()) : nullptr;
}

}  // namespace

long long CampBattleSystem::rawNow() {
    const auto* c = ServerClock::find();
    return c ? c->getOldServerTime() : 0;
}

long long CampBattleSystem::zoneSecondsOfDay() {
    const auto* c = ServerClock::find();
    if (!c) return 0;
    const auto w = c->serverWallClock();
    return w.hour * 3600LL + w.minute * 60LL + w.second;
}

bool CampBattleSystem::isAutoBattle() { return ModelFlags::instance().CampBattleSystem.isAutoBattle; }

void CampBattleSystem::setAutoBattle(bool on) {
    ModelFlags::instance().CampBattleSystem.isAutoBattle = on;
}

int CampBattleSystem::ownCamp() { return PlayerOptData::instance().getCamp(); }

const CampPort* CampBattleSystem::getCurrentPositionData() const {
    auto& m = campPorts();
    return m.port(currentPortId_);
}

// ---- state from the server

void CampBattleSystem::newScoreprocessData(const msg::DseCampBattleData& pkg) { campbattlescore_ = pkg.campbattlescore(); }

void CampBattleSystem::processData(const msg::DseCampBattleData& pkg) {
    morale_ = pkg.morale();
    moraleLmt_ = pkg.moralelimit();
    score_ = pkg.score();
    campbattlescore_ = pkg.campbattlescore();
    serverStartTime_ = campwar::splitDayTime(pkg.starttime());
    serverEndTime_ = campwar::splitDayTime(pkg.endtime());
    serverRewardTime_ = campwar::splitDayTime(pkg.rewardtime());
    const long long now = rawNow();
    if (pkg.detecttime() - now > 0) {
        detectTime_ = static_cast<int>(pkg.detecttime() - now);
    } else {
        detectTime_ = 0;
        if (auto* c = currentCountdowns()) c->updateDetectTime(0);
        CampBattleScene::processDetect();
    }
    bloodUseTimes_ = pkg.bloodbuytimes();
    bloodTimes_ = pkg.bloodtimes();
    auto& models = campPorts();
    if (!inited) {
        cdTime_ = static_cast<int>(std::max(0LL, pkg.cd() - now));
    } else {
        models.resetPortList();
    }
    canOpt_ = cdTime_ <= 0;
    if (pkg.portid() != currentPortId_) needPosition = true;
    currentPortId_ = pkg.portid();
    campwar::takeCamps(pkg.camplist(), &models, serverCampList_, campRankList_);
    buffList_.assign(pkg.bufflist().begin(), pkg.bufflist().end());
    bossList_.emplace(pkg.bosslist().begin(), pkg.bosslist().end());
    inited = true;
}

void CampBattleSystem::processOptData(const msg::DseCampBattleMove& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() != 0) {
        reply::toastCode("ui_campBattle_optError", pkg.res());
        return;
    }
    const auto row = CampBattleBaseDataLib::getData();
    const int moveCD = row ? row->moveCD : 0, battleCD = row ? row->battleCD : 0;
    if (pkg.actiontype() == OPT_MOV) {
        cdTime_ = moveCD + 1;
    } else if (pkg.actiontype() == OPT_ATK && cdTime_ < battleCD) {
        cdTime_ = battleCD + 1;
    }
    canOpt_ = false;
    if (detectTime_ <= 0) CampBattleScene::processDetect();
}

void CampBattleSystem::voidRepair() { campwar::voidRepair<CampBattleScene>(bloodTimes_); }

void CampBattleSystem::setDeadCDTime() {
    const auto row = CampBattleBaseDataLib::getData();
    cdTime_ = row ? row->deadCD : 0;
    canOpt_ = false;
}

void CampBattleSystem::showBattleMsg(const msg::DseCampBattleMsg& pkg) {
    if (pkg.id() != 1 || !CampBattleUI::getInstance()) return;
    auto param = [&pkg](int i) { return i <= pkg.param_size() ? pkg.param(i - 1) : std::string(); };
    std::string name = param(1);
    if (param(5) == "1")
        if (auto npc = CampBattleNPCDataLib::getDataById(std::string_view(param(1)))) name = npc->name;
    if (campToInt(param(3)) <= 0) {
        CampBattleDeadMsgPanel::open(campToInt(param(4)), name);
        setDeadCDTime();
        voidRepair();
        return;
    }
    morale_ = campToInt(param(3));
    CampBattleUI::setQuickMsg(reply::text("ui_campBattle_msg_battle", {name, param(2)}));
}

void CampBattleSystem::processDetectAndBlood(const msg::DseCampBattleBuy& pkg) {
    campwar::takeBoughtAid<CampBattleScene>(pkg, CampBattleBaseDataLib::getData().get(), detectTime_, bloodTimes_);
}

void CampBattleSystem::processSetAI(const msg::DseCampBattleSetTrustee& pkg) {
    reply::endWait(reply::Wait::Framed);
    switch (pkg.issucess()) {
        case 0:
            setAutoBattle(pkg.setorcancel());
            reply::toast(pkg.setorcancel() ? "ui_campBattle_campLite_setAI_success" : "ui_campBattle_campLite_cancelAI_success");
            break;
        case 1: reply::toast("ui_campBattle_campLite_setAI_fail1"); break;
        case 2: reply::toast("ui_campBattle_campLite_setAI_fail2"); break;
        default: break;
    }
}

void CampBattleSystem::showBattleEnd(const msg::DseCampBattleResult& pkg) {
    isOpen = false;
    CampBattleRankListPanel::close();
    if (needOpen) CampBattleEndPanel::open(pkg);
}

void CampBattleSystem::showBattleOver(const msg::DseBattleStart& pkg) {
    if (!needOpen) return;
    if (morale_ - pkg.campbattle().morale() <= 0) {
        setDeadCDTime();
        voidRepair();
    }
    CampBattleOverPanel::open(pkg);
}

// ---- actions

bool CampBattleSystem::checkCanOpt(int portId) const {
    const CampPort* cur = getCurrentPositionData();
    return cur != nullptr && cur->baseData.isNear(portId);
}

void CampBattleSystem::moveAndAtkPort(const CampPort* port, int optType) {
    if (isAutoBattle() || port == nullptr) return;
    if (!canOpt_) {
        reply::toast(optType == OPT_ATK ? "ui_campBattle_opt_atkError" : "ui_campBattle_opt_movError");
        return;
    }
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    const int target = port->id();
    scenekit::send([target](SocketSender& s) { s.campBattleMove(target); });
}

namespace {
long long playerCash() { return PlayerOptData::instance().getCash(); }
}  // namespace

void CampBattleSystem::buyDetect() {
    const auto row = CampBattleBaseDataLib::getData();
    if (const char* refused = campwar::detectRefusal(row.get(), detectTime_, playerCash())) return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.buyDetect(1); });
}

void CampBattleSystem::buyBlood() {
    const auto row = CampBattleBaseDataLib::getData();
    if (const char* refused = campwar::bloodRefusal(row.get(), bloodTimes_, bloodUseTimes_, playerCash(), morale_))
        return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.buyDetect(2); });
}

void CampBattleSystem::moveToCurrentPosition() { CampBattleScene::moveToCurrentPosition(false); }

void CampBattleSystem::returnHome() {
    synTimeLeft_ = SYNTIME;
    inited = false;
    campPorts().clearData();
    if (auto* scenes = SceneSystem::find()) scenes->initBaseScene();
    AudioManager::playBaseMusic();
}

std::vector<msg::CampData> CampBattleSystem::generalCampRankList() {
    int holder = 0;
    auto& m = campPorts();
    if (const CampPort* p = m.port(campwar::kTiePort)) holder = p->camp;
    campwar::sortCamps(campRankList_, holder);
    return campRankList_;
}

void CampBattleSystem::addReportList(campwar::Report report) { campwar::addReport(reportList_, std::move(report), rawNow()); }

long long CampBattleSystem::serverOpenTime() {
    return serverOpenedAt().value_or(0);
}

std::optional<bool> CampBattleSystem::warDayAt(int beginDay, bool (*listed)(const void*, int), const void* row) {
    const auto* clock = ServerClock::find();
    if (!clock) return std::nullopt;
    return campwar::warDay(clock->getServerTime(), serverOpenTime(), beginDay, listed(row, clock->serverWallClock().weekday));
}

void CampBattleSystem::tickCooldown(int& cd, bool& canOpt) {
    if (cd <= 0) return;
    --cd;
    if (cd <= 0) cd = 0;
    canOpt = cd <= 0;
}

void CampBattleSystem::checkNeedUpdate() {
    const auto row = CampBattleBaseDataLib::getData();
    if (!row) return;
    if (auto day = warDayOf(*row)) needUpdate_ = *day;
}

void CampBattleSystem::update() {
    const auto row = CampBattleBaseDataLib::getData();
    const long long ofDay = zoneSecondsOfDay();
    // 1. the start flag
    if (needUpdate_ && row && scenekit::playerLevel() >= row->reqLevel) {
        const auto start = campwar::dayTimeOf(row->startTime), end = campwar::dayTimeOf(row->endTime);
        if (start && end) {
            auto [started, watch] = campwar::startFlag(isStart, needUpdate_, campwar::secondsUntil(ofDay, *start),
                                                       campwar::secondsUntil(ofDay, *end));
            isStart = started;
            needUpdate_ = watch;
        }
    }
    // 2. the ranking's countdown outside the war
    if (!isOpen && CampBattleRankListPanel::isOpen()) {
        const auto* clock = ServerClock::find();
        const bool warDay = row && clock && row->checkIsOpen(clock->serverWallClock().weekday);
        const long long left = campwar::rankingLeft(warDay, ofDay, serverStartTime_, serverEndTime_);
        CampBattleRankListPanel::updateTime(campwar::clockText(left), left);
    }
    // 3. the cooldown
    if (cdTime_ > 0) {
        tickCooldown(cdTime_, canOpt_);
        if (auto* c = currentCountdowns()) c->updateCDTime(cdTime_);
    }
    // 4. scouting
    if (detectTime_ > 0) {
        --detectTime_;
        if (auto* c = currentCountdowns()) c->updateDetectTime(detectTime_);
        if (detectTime_ <= 0) {
            CampBattleScene::processDetect();
            reply::toast("ui_campbattle_detectTimeEnd", {static_cast<long long>(detectTime_)});
        }
    }
    // 5. the rest only while the war screen is open
    auto* ui = CampBattleUI::getInstance();
    if (!ui) return;
    CampBattleScene::updateBossLeftTime();
    if (!isOpen) return;
    // Without an end time from the server there is nothing to count down to.
    if (serverEndTime_) {
        const long long left = std::max(0LL, campwar::secondsUntil(ofDay, *serverEndTime_));
        ui->updateEndTime(campwar::clockText(left), left < 300);
        if (left == 0) {
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { s.campBattleEnd(); });
        }
    }
    if (--synTimeLeft_ <= 0) {
        synTimeLeft_ = SYNTIME;
        scenekit::send([](SocketSender& s) { s.getCampBattleData(); });
    }
}

}  // namespace kh
