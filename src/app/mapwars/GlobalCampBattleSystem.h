#pragma once
// The cross-server camp battle: the three-camp port war of the camp battle,
// fought by the players of a server group (a centre). The server assigns the
// camp the player fights for, which need not be his own. The controller keeps
// the same war state as the camp battle and shares its rules; it adds the
// assigned camp, the centre, a private trustee flag, the kinds of cooldown
// with a paid clear, the camps of any centre, the player's rank, his defeats
// and the buff list. The server decides every outcome.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/PortModels.h"
#include "platform/ModuleSet.h"

namespace kh {

class GlobalCampBattleSystem : public Module<GlobalCampBattleSystem> {
public:
    static constexpr int SYNTIME = 10;
    // Kinds of the running cooldown.
    static constexpr int CD_NONE = 0, CD_MOVE = 1, CD_ATTACK = 2, CD_DEFEAT = 3;

    // ---- public flags ----
    bool isStart = false;       // the war starts within 300 s or runs today (the home screen's button)
    bool isOpen = false;        // the player is inside the running war
    bool inited = false;        // a state reply was applied since start or since leaving the map
    bool needPosition = false;  // the player's port changed: the map recentres
    bool ifOpenRank = false;    // the next state reply outside the war opens the ranking on tab 2
    bool isError = false;       // the entry was refused with -1: state replies are ignored
    bool isFirstEnter = false;  // the entry assigned a camp: the map shows it once

    // ---- state from the server ----
    void processData(const msg::DseCenterCampBattleData& pkg);
    void processOptData(const msg::DseCenterCampBattleMove& pkg);
    void showBattleMsg(const msg::DseCenterCampBattleMsg& pkg);
    void processDetectAndBlood(const msg::DseCenterCampBattleBuy& pkg);
    void processClearCD(const msg::DseClearCenterCampBattleCD& pkg);
    void showBattleEnd(const msg::DseCenterCampBattleResult& pkg);
    void showBattleOver(const msg::DseBattleStart& pkg);
    void setOtherCampRankList(const msg::DseCenterCampBattleCampRank& pkg);
    std::vector<msg::CampData> generalOtherCampRankList();

    // ---- actions ----
    bool checkCanOpt(int portId) const;
    void moveAndAtkPort(const CampPort* port);
    void buyDetect();
    void buyBlood();
    void clearCD();
    void moveToCurrentPosition();
    void returnHome();
    // The player left the war map (Return, or its screen closed): the war
    // goes on without him, so no resynchronisation runs and a state reply
    // still on its way opens nothing. The next entry reply takes him back.
    void leaveMap() { mapLeft_ = true; }
    void backOnMap() { mapLeft_ = false; }
    bool mapLeft() const { return mapLeft_; }
    std::vector<msg::CampData> generalCampRankList();
    void addReportList(campwar::Report report);
    std::vector<campwar::Report> getBattleReportList(int kind) const { return campwar::reportTab(reportList_, kind); }
    void checkNeedUpdate();
    void update();

    // ---- setters and getters ----
    void setTrusee(bool on) { isTrusee_ = on; }
    bool getTrusee() const { return isTrusee_; }
    // An absent centre (0) is replaced by the centre of the player's level band.
    void setCenterId(long long id);
    long long getCenterId() const { return centerid_; }
    int getCurrentCamp() const { return currentCamp_; }
    int getCdType() const { return cdType_; }
    int getCDTime() const { return cdTime_; }
    int getCdTime() const { return cdTime_; }
    bool getCanOpt() const { return canOpt_; }
    int getTopRank() const { return topRank_; }
    int getDeathnum() const { return deathnum_; }
    int getMorale() const { return morale_; }
    int getMoraleLmt() const { return moraleLmt_; }
    int getScore() const { return score_; }
    int getCampbattlescore() const { return campbattlescore_; }
    int getCurrentPortId() const { return currentPortId_; }
    int getDetectTime() const { return detectTime_; }
    int getBloodUseTimes() const { return bloodUseTimes_; }
    int getBloodTimes() const { return bloodTimes_; }
    const std::vector<msg::CampBuffData>& getBuff() const { return buffList_; }
    // The state reply carries no bosses: always absent.
    const std::optional<std::vector<msg::CampBossData>>& getBossList() const { return bossList_; }
    const std::map<int, msg::CampData>& getServerCampList() const { return serverCampList_; }
    std::optional<campwar::DayTime> getStartTime() const { return serverStartTime_; }
    std::optional<campwar::DayTime> getEndTime() const { return serverEndTime_; }
    const CampPort* getCurrentPositionData() const;

private:
    void setDeadCDTime(bool keepInTrustee);
    void voidRepair();

    bool canOpt_ = true;
    int cdTime_ = 0;
    int cdType_ = CD_DEFEAT;
    int morale_ = 0, moraleLmt_ = 0, score_ = 0, campbattlescore_ = 0;
    int currentPortId_ = 0;
    int currentCamp_ = 0;
    int topRank_ = 0;
    int deathnum_ = 0;
    long long centerid_ = 0;
    bool isTrusee_ = false;
    std::optional<campwar::DayTime> serverStartTime_, serverEndTime_, serverRewardTime_;
    std::map<int, msg::CampData> serverCampList_;
    std::vector<msg::CampData> campRankList_;
    std::map<int, msg::CampData> otherCampRankList_;
    std::vector<msg::CampBuffData> buffList_;
    std::optional<std::vector<msg::CampBossData>> bossList_;
    int detectTime_ = 0;
    int bloodTimes_ = 0;
    int bloodUseTimes_ = 0;
    std::vector<campwar::Report> reportList_;
    bool needUpdate_ = false;
    int synTimeLeft_ = SYNTIME;
    bool mapLeft_ = false;
};

}  // namespace kh
