#pragma once
// The island guild battle: a war between guilds on a map of islands, fought
// on the server's weekdays. Before the fight a guild signs up; the signed-up
// guilds in the first 20 places of the sign-up ranking qualify. The week runs
// through sign-up, preparation, fighting and closed. While the fight runs a
// player moves to neighbouring islands of the own guild and attacks empty or
// enemy ones under the camp war's cooldown, morale, repair and trustee rules.
// The controller keeps the player's war state, the rankings and the phase
// clock, checks actions before sending them and turns the replies into
// state and toasts. The server decides every outcome.

#include <optional>
#include <string>
#include <vector>

#include <battle.pb.h>
#include <mapwar.pb.h>
#include <arena.pb.h>

#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/IslandWarMath.h"
#include "app/mapwars/PortModels.h"
#include "app/base/CanUseSystem.h"
#include "platform/ModuleSet.h"

namespace kh {

class GuildBattleSystem : public Module<GuildBattleSystem> {
public:
    static constexpr int OPT_MOV = portwar::OPT_MOV, OPT_ATK = portwar::OPT_ATK;
    static constexpr int SYNTIME = 5;
    static constexpr int kQualifyingPlace = 20;

    // ---- public flags ----
    bool isStart = false;
    bool isOpen = false;
    bool inited = false;
    bool needPosition = false;
    bool needOpen = false;
    bool isAutoBattle = false;
    bool clientAskData = true;
    bool isOpenContributeRank = false;
    int isOpenPanelIndex = 0;
    // The next state reply only refreshes the state (kept in the model ports,
    // where the login sequence and the guild screens set it).
    static bool justGetData();
    static void setJustGetData(bool on);

    // ---- state from the server ----
    void processData(const msg::DseGuildBattleData& pkg);
    void processOptData(const msg::DseGuildBattleMove& pkg);
    void showBattleMsg(const msg::DseGuildBattleMsg& pkg);
    void processDetectAndBlood(const msg::DseGuildBattleBuy& pkg);
    void processSetAI(const msg::DseGuildBattleAuto& pkg);
    void processClearCD(const msg::DseClearGuildBattleCD& pkg);
    void processRankData(const msg::DseGuildBattleRankList& pkg);
    void processSignUpData(const msg::DseGuildBattleSignUpList& pkg);
    void processPersonData(const msg::DseRankList& pkg);
    void showBattleEnd(const msg::DseGuildBattleResult& pkg);
    void showBattleOver(const msg::DseBattleStart& pkg);

    // ---- actions ----
    bool checkCanOpt(int islandId) const;
    void moveAndAtkPort(const GuildIsland* island, int optType);
    void buyBlood();
    void returnHome();
    void setDeadCDTime();
    void addReportList(campwar::Report report);
    // Tab 1 the reports of broadcast 51, tab 2 of 52, tab 3 the others, 0 all.
    std::vector<campwar::Report> getBattleReportList(int kind) const;
    void checkNeedUpdate();
    void update();

    // ---- the calendar ----
    islandwar::Phase getStepAndTime() const;
    long long getStartDays() const;

    // ---- getters ----
    const GuildIsland* getCurrentPositionData() const;
    void setOwnIsland(std::string names) { ownIslandString_ = std::move(names); }
    const std::string& getOwnIsland() const { return ownIslandString_; }
    const std::vector<msg::GuildBattleData>& getGuildRankList() const { return guildRankList_; }
    const std::vector<msg::GuildBattleData>& getContributeRankList() const { return contributeRankList_; }
    const std::vector<msg::RankPlayer>& getPersonList() const { return personList_; }
    int getCdType() const { return cdType_; }
    int getCdTime() const { return cdTime_; }
    int getCDTime() const { return cdTime_; }
    bool getCanOpt() const { return canOpt_; }
    int getGuildRank() const { return guildRank_; }
    int getContributeRank() const { return contributeRank_; }
    int getGuildScore() const { return guildScore_; }
    int getPersonRank() const { return personRank_; }
    int getDeathnum() const { return 0; }
    bool getIsSign() const { return isSign_; }
    // The calendar the guild's red dot reads.
    int phaseStep() { return getStepAndTime().step; }
    bool guildSignedUp() { return getIsSign(); }
    bool getIsQualifications() const { return isQualifications_; }
    std::optional<campwar::DayTime> getStartTime() const { return serverStartTime_; }
    std::optional<campwar::DayTime> getEndTime() const { return serverEndTime_; }
    int getMorale() const { return morale_; }
    int getMoraleLmt() const { return moraleLmt_; }
    int getScore() const { return score_; }
    int getCurrentPortId() const { return currentPortId_; }
    int getBloodUseTimes() const { return bloodUseTimes_; }
    int getBloodTimes() const { return bloodTimes_; }

private:
    void voidRepair();

    bool canOpt_ = true;
    int cdTime_ = 0, cdType_ = 0;
    int morale_ = 0, moraleLmt_ = 0, score_ = 0;
    int currentPortId_ = 0;
    std::optional<campwar::DayTime> serverStartTime_, serverEndTime_;
    std::vector<int> openDay_;
    long long signtimes_ = 0, preparetimes_ = 0;
    int bloodTimes_ = 0, bloodUseTimes_ = 0;
    int guildRank_ = 0, guildScore_ = 0, contributeRank_ = 0, personRank_ = 0;
    bool isSign_ = false, isdefend_ = false, isQualifications_ = false;
    std::vector<msg::GuildBattleData> guildRankList_, contributeRankList_;
    std::vector<msg::RankPlayer> personList_;
    std::string ownIslandString_;
    std::vector<campwar::Report> reportList_;
    bool needUpdate_ = false;
    int synTimeLeft_ = SYNTIME;
};

}  // namespace kh
