#pragma once
// What the camp battle and the cross-server camp battle keep and do alike:
// the player's war state from the state replies (morale, merit, the
// cooldown, the port, scouting and repair, the camps, buffs and bosses, the
// reports), the start flag and the one-second step, the checks made before a
// move, a scouting or a repair is sent, and the way home. `War` names what
// differs between the two: the settings table, the port models, the map and
// the head-up screen, the ranking panel, the replies and the requests
// (`ServerCampWar` in CampBattleSystem.h, `CentreCampWar` in
// GlobalCampBattleSystem.h). The steps are in CampWarCoreSteps.h, built once
// for each war in its controller's source.

#include <map>
#include <optional>
#include <vector>

#include <mapwar.pb.h>

#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/PortModels.h"

namespace kh {

// The clocks the map wars read.
class CampWarClock {
public:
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
};

template <class Row>
std::optional<bool> CampWarClock::warDayOf(const Row& row) {
    return warDayAt(row.beginDay, [](const void* r, int week) { return static_cast<const Row*>(r)->checkIsOpen(week); }, &row);
}

template <class War>
class CampWarCore : public CampWarClock {
public:
    static constexpr int OPT_MOV = portwar::OPT_MOV, OPT_ATK = portwar::OPT_ATK;
    static constexpr int SYNTIME = 10;

    virtual ~CampWarCore() = default;

    bool isStart = false;       // the war starts within 300 s or runs today (the home screen's button)
    bool isOpen = false;        // the player is inside the running war
    bool inited = false;        // a state reply was applied since start or since leaving the map
    bool needPosition = false;  // the player's port changed: the map recentres
    bool ifOpenRank = false;    // the next state reply outside the war opens the ranking on tab 2

    // The answer to a move or an attack: its cooldown, or the refusal's toast.
    void processOptData(const typename War::MoveReply& pkg);
    // The answer to a bought scouting (type 1) or repair (type 2).
    void processDetectAndBlood(const typename War::BuyReply& pkg);

    bool checkCanOpt(int portId) const;
    void buyDetect();
    void buyBlood();
    void moveToCurrentPosition();
    void returnHome();
    std::vector<msg::CampData> generalCampRankList();
    void addReportList(campwar::Report report);
    std::vector<campwar::Report> getBattleReportList(int kind) const { return campwar::reportTab(reportList_, kind); }
    void checkNeedUpdate();
    void update();

    int getCdTime() const { return cdTime_; }
    bool getCanOpt() const { return canOpt_; }
    int getMorale() const { return morale_; }
    int getMoraleLmt() const { return moraleLmt_; }
    int getScore() const { return score_; }
    int getCampbattlescore() const { return campbattlescore_; }
    int getCurrentPortId() const { return currentPortId_; }
    int getDetectTime() const { return detectTime_; }
    int getBloodUseTimes() const { return bloodUseTimes_; }
    int getBloodTimes() const { return bloodTimes_; }
    const std::map<int, msg::CampData>& getServerCampList() const { return serverCampList_; }
    std::optional<campwar::DayTime> getStartTime() const { return serverStartTime_; }
    std::optional<campwar::DayTime> getEndTime() const { return serverEndTime_; }
    // The bosses of the last state reply; the cross-server war's carries
    // none, so there it stays absent.
    const std::optional<std::vector<msg::CampBossData>>& getBossList() const { return bossList_; }
    const CampPort* getCurrentPositionData() const;

protected:
    // The state both wars' state replies carry; `noCooldown` (the server
    // plays the fleet) keeps the cooldown at 0.
    void takeState(const typename War::StateReply& pkg, bool noCooldown);
    // A move's or an attack's cooldown has started (`op` OPT_MOV or OPT_ATK).
    virtual void cooldownStarted(int op) { (void)op; }
    // Home is asked for from the war (before its models are cleared).
    virtual void leavingForHome() {}
    // Sends a move to `port` or its attack, or toasts why not while cooling down.
    void requestMove(const CampPort& port, bool attack);
    // The camp holding the port that breaks a tie in the camps' ranking.
    int tieHolder() const;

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

}  // namespace kh
