#include "app/mapwars/GlobalCampBattleSystem.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/base/SceneSystem.h"
#include "app/kit/AudioManager.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/CampWarAid.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/GlobalCampPanels.h"

namespace kh {

namespace {

GlobalCampBattlePortOptData& globalPorts() { return GlobalCampBattlePortOptData::instance(); }
long long globalNow() { return CampBattleSystem::rawNow(); }
int globalToInt(const std::string& s) { return static_cast<int>(library::toint(s)); }
long long globalCash() { return PlayerOptData::instance().getCash(); }

}  // namespace

void GlobalCampBattleSystem::setCenterId(long long id) {
    if (id == 0) {
        // The centre of the player's level band: the band's first listed centre.
        if (auto found = GlobalCampBattleLevelDataLib::getCurrentLevel(scenekit::playerLevel()))
            if (found->band && !found->band->serverid.empty()) id = library::toint(found->band->serverid.front());
    }
    centerid_ = id;
}

const CampPort* GlobalCampBattleSystem::getCurrentPositionData() const {
    auto& m = globalPorts();
    return m.port(currentPortId_);
}

// ---- state from the server

void GlobalCampBattleSystem::processData(const msg::DseCenterCampBattleData& pkg) {
    morale_ = pkg.morale();
    moraleLmt_ = pkg.moralelimit();
    score_ = pkg.score();
    campbattlescore_ = pkg.campbattlescore();
    currentCamp_ = pkg.camp();
    topRank_ = pkg.rank();
    deathnum_ = pkg.deathnum();
    serverStartTime_ = campwar::splitDayTime(pkg.starttime());
    serverEndTime_ = campwar::splitDayTime(pkg.endtime());
    serverRewardTime_ = campwar::splitDayTime(pkg.rewardtime());
    const long long now = globalNow();
    detectTime_ = pkg.detecttime() - now > 0 ? static_cast<int>(pkg.detecttime() - now) : 0;
    if (detectTime_ == 0) {
        if (auto* ui = GlobalCampBattleUI::getInstance()) ui->updateDetectTime(0);
        GlobalCampBattleScene::processDetect();
    }
    bloodUseTimes_ = pkg.bloodbuytimes();
    bloodTimes_ = pkg.bloodtimes();
    auto& models = globalPorts();
    if (!inited) {
        cdTime_ = static_cast<int>(std::max(0LL, pkg.cd() - now));
    } else {
        models.resetPortList();
    }
    // The server plays the fleet in trustee mode: no cooldown holds it back.
    if (isTrusee_) cdTime_ = 0;
    canOpt_ = cdTime_ <= 0;
    if (pkg.portid() != currentPortId_) needPosition = true;
    currentPortId_ = pkg.portid();
    campwar::takeCamps(pkg.camplist(), &models, serverCampList_, campRankList_);
    buffList_.assign(pkg.bufflist().begin(), pkg.bufflist().end());
    inited = true;
}

void GlobalCampBattleSystem::processOptData(const msg::DseCenterCampBattleMove& pkg) {
    reply::endWait(reply::Wait::NoImage);
    if (pkg.res() != 0) {
        reply::toastCode("ui_campBattle_optError", pkg.res());
        return;
    }
    const auto row = GlobalCampBattleBaseDataLib::getData();
    const int moveCD = row ? row->moveCD : 0, battleCD = row ? row->battleCD : 0;
    if (pkg.actiontype() == portwar::OPT_MOV) {
        cdTime_ = moveCD + 1;
        cdType_ = CD_MOVE;
    } else if (pkg.actiontype() == portwar::OPT_ATK && cdTime_ < battleCD) {
        cdTime_ = battleCD + 1;
        cdType_ = CD_ATTACK;
    }
    canOpt_ = false;
    if (detectTime_ <= 0) GlobalCampBattleScene::processDetect();
}

void GlobalCampBattleSystem::voidRepair() { campwar::voidRepair<GlobalCampBattleScene>(bloodTimes_); }

void GlobalCampBattleSystem::setDeadCDTime(bool keepInTrustee) {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    cdTime_ = (isTrusee_ && !keepInTrustee) || !row ? 0 : row->deadCD;
    cdType_ = CD_DEFEAT;
    canOpt_ = false;
}

void GlobalCampBattleSystem::showBattleMsg(const msg::DseCenterCampBattleMsg& pkg) {
    if (pkg.id() != 1) return;
    auto param = [&pkg](int i) { return i <= pkg.param_size() ? pkg.param(i - 1) : std::string(); };
    if (globalToInt(param(3)) <= 0) {
        // A defeat counts whether or not the war screen is open.
        setDeadCDTime(false);
        if (GlobalCampBattleUI::getInstance()) {
            GlobalCampBattleDeadMsgPanel::open(globalToInt(param(4)), param(1));
            voidRepair();
        }
        return;
    }
    if (!isOpen) return;
    morale_ = globalToInt(param(3));
    GlobalCampBattleUI::setQuickMsg(reply::text("ui_campBattle_msg_battle", {param(1), param(2)}));
}

void GlobalCampBattleSystem::processDetectAndBlood(const msg::DseCenterCampBattleBuy& pkg) {
    campwar::takeBoughtAid<GlobalCampBattleScene>(pkg, GlobalCampBattleBaseDataLib::getData().get(), detectTime_, bloodTimes_);
}

void GlobalCampBattleSystem::processClearCD(const msg::DseClearCenterCampBattleCD& pkg) {
    reply::endWait(reply::Wait::Framed);
    if (pkg.res() == 3) return reply::toast("panel_oil_txt_windword_2");
    if (pkg.res() != 0) return reply::toastCode("ui_globalCampBattle_clearCDError", pkg.res());
    canOpt_ = true;
    cdTime_ = 0;
    cdType_ = CD_NONE;
    if (auto* ui = GlobalCampBattleUI::getInstance()) ui->updateCDTime(0);
}

void GlobalCampBattleSystem::showBattleEnd(const msg::DseCenterCampBattleResult& pkg) {
    reply::endWait(reply::Wait::Framed);
    isOpen = false;
    if (GlobalCampBattleEndPanel::isOpen()) GlobalCampBattleEndPanel::panel()->onCloseBtnClicked();
    GlobalCampBattleEndPanel::open(pkg);
}

void GlobalCampBattleSystem::showBattleOver(const msg::DseBattleStart& pkg) {
    if (morale_ - pkg.campbattle().morale() <= 0) {
        // The battle's defeat holds the fleet even in trustee mode.
        setDeadCDTime(true);
        voidRepair();
    }
    GlobalCampBattleOverPanel::open(pkg);
}

void GlobalCampBattleSystem::setOtherCampRankList(const msg::DseCenterCampBattleCampRank& pkg) {
    std::vector<msg::CampData> unused;
    campwar::takeCamps(pkg.camplist(), static_cast<CampPortList*>(nullptr), otherCampRankList_, unused);
}

namespace {
int globalTieHolder() {
    auto& m = globalPorts();
    if (const CampPort* p = m.port(campwar::kTiePort)) return p->camp;
    return 0;
}
}  // namespace

std::vector<msg::CampData> GlobalCampBattleSystem::generalOtherCampRankList() {
    std::vector<msg::CampData> list;
    for (const auto& [id, c] : otherCampRankList_) list.push_back(c);
    campwar::sortCamps(list, globalTieHolder());
    return list;
}

std::vector<msg::CampData> GlobalCampBattleSystem::generalCampRankList() {
    campwar::sortCamps(campRankList_, globalTieHolder());
    return campRankList_;
}

// ---- actions

bool GlobalCampBattleSystem::checkCanOpt(int portId) const {
    const CampPort* cur = getCurrentPositionData();
    return cur != nullptr && cur->baseData.isNear(portId);
}

void GlobalCampBattleSystem::moveAndAtkPort(const CampPort* port) {
    if (port == nullptr) return;
    if (!canOpt_) {
        const bool attack = port->camp != currentCamp_;
        reply::toast(attack ? "ui_campBattle_opt_atkError" : "ui_campBattle_opt_movError");
        return;
    }
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    const int target = port->id();
    scenekit::send([target](SocketSender& s) { s.globalCampBattleMove(target); });
}

void GlobalCampBattleSystem::buyDetect() {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    if (const char* refused = campwar::detectRefusal(row.get(), detectTime_, globalCash())) return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.globalBuyDetect(1); });
}

void GlobalCampBattleSystem::buyBlood() {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    if (const char* refused = campwar::bloodRefusal(row.get(), bloodTimes_, bloodUseTimes_, globalCash(), morale_))
        return reply::toast(refused);
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.globalBuyDetect(2); });
}

void GlobalCampBattleSystem::clearCD() {
    if (getCDTime() <= 0) return reply::toast("ui_globalCampBattle_clearCDError");
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.globalCampBattleClearCD(); });
}

void GlobalCampBattleSystem::moveToCurrentPosition() { GlobalCampBattleScene::moveToCurrentPosition(false); }

void GlobalCampBattleSystem::returnHome() {
    synTimeLeft_ = SYNTIME;
    leaveMap();
    inited = false;
    globalPorts().clearData();
    if (auto* scenes = SceneSystem::find()) scenes->initBaseScene();
    AudioManager::playBaseMusic();
}

void GlobalCampBattleSystem::addReportList(campwar::Report report) {
    campwar::addReport(reportList_, std::move(report), globalNow());
}

void GlobalCampBattleSystem::checkNeedUpdate() {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    if (!row) return;
    if (auto day = CampBattleSystem::warDayOf(*row)) needUpdate_ = *day;
}

void GlobalCampBattleSystem::update() {
    const auto row = GlobalCampBattleBaseDataLib::getData();
    const long long ofDay = CampBattleSystem::zoneSecondsOfDay();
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
    if (!isOpen && GlobalCampBattleRankListPanel::isOpen()) {
        const auto* clock = ServerClock::find();
        const bool warDay = row && clock && row->checkIsOpen(clock->serverWallClock().weekday);
        const long long left = campwar::rankingLeft(warDay, ofDay, serverStartTime_, serverEndTime_);
        GlobalCampBattleRankListPanel::updateTime(campwar::clockText(left), left);
    }
    // 3. the cooldown and scouting
    auto* ui = GlobalCampBattleUI::getInstance();
    if (cdTime_ > 0) {
        CampBattleSystem::tickCooldown(cdTime_, canOpt_);
        if (ui) ui->updateCDTime(cdTime_);
    }
    if (detectTime_ > 0) {
        --detectTime_;
        if (ui) ui->updateDetectTime(detectTime_);
        if (detectTime_ <= 0) {
            GlobalCampBattleScene::processDetect();
            reply::toast("ui_campbattle_detectTimeEnd", {static_cast<long long>(detectTime_)});
        }
    }
    // 4. the rest only while the war's screen is open: a war left by its
    // Return asks neither for its state nor for its end summary
    if (!ui) return;
    GlobalCampBattleScene::updateBossLeftTime();
    if (!isOpen) return;
    if (serverEndTime_) {
        const long long left = std::max(0LL, campwar::secondsUntil(ofDay, *serverEndTime_));
        ui->updateEndTime(campwar::clockText(left), left < 300);
        if (left == 0) {
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { s.globalCampBattleEnd(); });
            return;
        }
    }
    if (--synTimeLeft_ <= 0) {
        synTimeLeft_ = SYNTIME;
        scenekit::send([](SocketSender& s) { s.getGlobalCampBattleData(); });
    }
}

}  // namespace kh
