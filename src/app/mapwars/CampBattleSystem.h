#pragma once
// The camp battle: a war between the three camps of one server, fought on
// configured weekdays between a daily start and end on a map of ports. The
// controller keeps the player's war state (morale, merit, cooldown, current
// port, scouting and repair, the camps, buffs, bosses, reports), decides from
// the server clock whether the war is near, drives the war screens once a
// second, checks the player's actions before it sends them, and turns the
// server's replies and pushes into state, screens and toasts. The server
// decides every outcome.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/PortModels.h"
#include "platform/ModuleSet.h"

namespace kh::msg {
class DseChangeRole;
}

namespace kh {

class CampBattleSystem : public Module<CampBattleSystem> {
public:
    static constexpr int JUSTICE = 1, PREDATOR = 2, HONOUR = 3;
    static constexpr int OPT_MOV = portwar::OPT_MOV, OPT_ATK = portwar::OPT_ATK;
    static constexpr int BUFF_ZHANGONG = 1, BUFF_DMG = 2;
    static constexpr int SYNTIME = 10;

    // ---- public flags ----
    bool isStart = false;       // the war starts within 300 s or runs today (the home screen's button)
    bool isOpen = false;        // the player is inside the running war
    bool needOpen = false;      // a state reply is to open or refresh the war screens
    bool inited = false;        // a state reply was applied since start or since leaving the map
    bool needPosition = false;  // the player's port changed: the map recentres
    bool ifOpenRank = false;    // the next state reply outside the war opens the ranking on tab 2

    // Trustee mode: the server plays the fleet. Set at login from the player
    // record and by the trustee reply.
    static bool isAutoBattle();
    static void setAutoBattle(bool on);

    // ---- state from the server ----
    void newScoreprocessData(const msg::DseCampBattleData& pkg);
    void processData(const msg::DseCampBattleData& pkg);
    void processOptData(const msg::DseCampBattleMove& pkg);
    void showBattleMsg(const msg::DseCampBattleMsg& pkg);
    void processDetectAndBlood(const msg::DseCampBattleBuy& pkg);
    void processSetAI(const msg::DseCampBattleSetTrustee& pkg);
    void showBattleEnd(const msg::DseCampBattleResult& pkg);
    void showBattleOver(const msg::DseBattleStart& pkg);

    // ---- actions ----
    bool checkCanOpt(int portId) const;
    void moveAndAtkPort(const CampPort* port, int optType);
    void buyDetect();
    void buyBlood();
    void moveToCurrentPosition();
    void returnHome();
    void setDeadCDTime();
    std::vector<msg::CampData> generalCampRankList();
    void addReportList(campwar::Report report);
    std::vector<campwar::Report> getBattleReportList(int kind) const { return campwar::reportTab(reportList_, kind); }
    void checkNeedUpdate();
    void update();

    // A camp change's result (role-change kinds 2 and 3; others are not the
    // war's): the next step of the camp-change screen, or the refusal's text.
    static void DealChangeCamp(const msg::DseChangeRole& pkg);
    // Refusals 1 and 2: the days still to wait from the end of the reference
    // day (the server's opening, the last change), `limit` days less the
    // whole or begun days since; 0 or less gives the code's fixed text.
    static int campChangeDaysLeft(long long reference, long long now, int limit);
    // The war shop's purchase result: 0 the bought item's name, 1 to 5 the
    // shop's texts, 6 the war's refusal, 7 and 8 the guild's; others none.
    static void Wind_Words(int res, int id, int count);

    // ---- getters ----
    int getCdTime() const { return cdTime_; }
    bool getCanOpt() const { return canOpt_; }
    int getMorale() const { return morale_; }
    int getMoraleLmt() const { return moraleLmt_; }
    int getScore() const { return score_; }
    int getCampbattlescore() const { return campbattlescore_; }
    int getCurrentPortId() const { return currentPortId_; }
    const std::map<int, msg::CampData>& getServerCampList() const { return serverCampList_; }
    std::optional<campwar::DayTime> getStartTime() const { return serverStartTime_; }
    std::optional<campwar::DayTime> getEndTime() const { return serverEndTime_; }
    const std::optional<std::vector<msg::CampBossData>>& getBossList() const { return bossList_; }
    int getDetectTime() const { return detectTime_; }
    int getBloodUseTimes() const { return bloodUseTimes_; }
    int getBloodTimes() const { return bloodTimes_; }
    const CampPort* getCurrentPositionData() const;
    const msg::CampBuffData* getBuffZhanGong() const { return buffAt(0); }
    const msg::CampBuffData* getBuffDMG() const { return buffAt(1); }
    int getBuffZhanGongValue() const { return buffAt(0) ? buffAt(0)->value() : 0; }
    int getBuffDMGValue() const { return buffAt(1) ? buffAt(1)->value() : 0; }
    // The player's camp (the player model's).
    static int ownCamp();
    // The raw and the server-zone clocks.
    static long long rawNow();
    static long long zoneSecondsOfDay();
    // When the server opened (the activity record), 0 before it is known.
    static long long serverOpenTime();
    // The war-day decision of the settings row for today, when today decides it.
    template <class Row>
    static std::optional<bool> warDayOf(const Row& row);
    // The one-second cooldown step: counts `cd` down, allows actions at 0.
    static void tickCooldown(int& cd, bool& canOpt);

private:
    static std::optional<bool> warDayAt(int beginDay, bool (*listed)(const void*, int), const void* row);
    const msg::CampBuffData* buffAt(std::size_t i) const { return i < buffList_.size() ? &buffList_[i] : nullptr; }
    void voidRepair();

    bool canOpt_ = true;
    int cdTime_ = 0;
    int morale_ = 0, moraleLmt_ = 0, score_ = 0, campbattlescore_ = 0;
    int currentPortId_ = 0;
    std::optional<campwar::DayTime> serverStartTime_, serverEndTime_, serverRewardTime_;
    std::map<int, msg::CampData> serverCampList_;
    std::vector<msg::CampData> campRankList_;
    std::vector<msg::CampBuffData> buffList_;
    std::optional<std::vector<msg::CampBossData>> bossList_;
    int detectTime_ = 0;
    int bloodTimes_ = 0;
    int bloodUseTimes_ = 0;
    std::vector<campwar::Report> reportList_;
    bool needUpdate_ = false;
    int synTimeLeft_ = SYNTIME;
};

template <class Row>
std::optional<bool> CampBattleSystem::warDayOf(const Row& row) {
    return warDayAt(row.beginDay, [](const void* r, int week) { return static_cast<const Row*>(r)->checkIsOpen(week); }, &row);
}

}  // namespace kh
