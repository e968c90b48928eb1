#pragma once
// The peak challenge: five-player teams on fixed weekdays. The controller
// keeps the contest's state record (a copy of the last operation reply,
// refreshed by the team pushes), the level and server-age gate, the weekly
// window, the refreshes at its boundaries and the ready reminder, the team
// operations, the team battle's duel chain that the battle replay plays, the
// records, the ranking, worship and reward-time purchases and the red dots.
// Its screens are in screens/DianFengScreens.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "crossserver.pb.h"
#include "social.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class GlobalTeambattleBasedataLib;

namespace dftz {
// The server clock broken down into the server's wall clock (weekday 0 = Sunday).
struct WallClock {
    int weekday = 0, hour = 0, minute = 0, second = 0;
};
WallClock wallClock(long long t);
// The contest settings that the rules read.
struct Schedule {
    int reqLevel = 0, beginDay = 0;
    std::vector<int> openDay;
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
};
Schedule schedule(const GlobalTeambattleBasedataLib& row);
// The contest's window today (results out count as open).
bool firstBattle(const Schedule& s, const WallClock& c, bool resultsOut);
bool moBaiCheck(const Schedule& s, const WallClock& c);
bool timeCanFight(const Schedule& s, const WallClock& c);
// Whole 24-hour periods since the server opened.
long long serverDays(long long now, long long serverStart);
// The outcome of a recorded team battle for the record's own team.
bool recordWon(const msg::TeamBattleRecord& r);
}  // namespace dftz

class DianFengTiaoZhanSystem : public Module<DianFengTiaoZhanSystem> {
public:
    // The state record, absent until the first operation reply.
    reply::Kept<msg::DseTeamOperation> DianFengTiaoZhanSystem_pkgData;
    bool isopen = false, IsLoginSocket = false, SpeTimeSocket = false;
    int version = 0, battle_score = 0, battle_rank = 0, reward_times = 0, BuyCount = 0;
    bool islock = false, isworship = false;
    std::optional<int> teamid;
    std::optional<std::string> password;
    int countdown = 0;
    bool friendpanelopen = false;
    // The last friend list asked for to invite a friend.
    reply::Kept<msg::DseFriendList> friendData;
    reply::Kept<msg::DseTeamDataList> TeamListData;
    bool IsTiaoJianFlag = false;
    // The team battle.
    std::vector<msg::TeamBattleDataUnit> DianFengTiaoZhanBattleData;
    int DianFengTiaoZhanBattleType = 1;
    struct Participant {
        std::string uid, name;
        int teamid = 0, camp = 0, head = 0, power = 0;
        bool isleader = false;
    };
    std::vector<Participant> tacticlist;
    bool isdouble = false;
    int score = 0, achive = 0, gold = 0, rewardtimes = 0, winteam = 0;
    bool ShowEndPanel = false, JustForData = false;
    reply::Kept<msg::DseTeamBattleRecord> BattleInfoData;
    std::vector<msg::TeamBattleRecord> BattleDataForRecord;
    // Ranking and red dots.
    reply::Kept<msg::DseTeamBattleRank> RankInfoData;
    int battleachive = 0;
    bool teamtips = false, worshiptips = false, rewardtips = false;
    bool IS_SHOW_ACTIVI_PANEL = true;
    int DFTZ_Wind_Count = 0;
    static constexpr int DFTZ_Wind_Constants = 30;
    static constexpr long long kLaunch = 1475805600;

    std::optional<dftz::Schedule> settings() const;
    std::pair<bool, std::string> getBattleCanUse() const;
    bool SpeTimeCheckFun() const;
    bool FirstBattle() const;
    bool MoBaiCheck() const;
    int GetPanelType() const;
    bool hasTeam() const;
    // Opening and the per-second hook.
    void SocketOpen();
    void OpenPanel();
    void LoginDataSocket();
    void tick();
    void SpeTimeFunc();
    void CloseAll();
    void setShowActiviPanel(bool flag) { IS_SHOW_ACTIVI_PANEL = flag; }
    bool getShowActiviPanel() const { return IS_SHOW_ACTIVI_PANEL; }
    // Team operations.
    void operation(int op, std::optional<std::string> memid = std::nullopt, std::optional<int> newpos = std::nullopt,
                   std::optional<int> teamNumber = std::nullopt, std::optional<std::string> typedPassword = std::nullopt);
    void CreatTeam();
    void JoinTeam(const std::string& leader);
    void JoinTeamBySearch(const std::string& leader, int team);
    // The typed password goes with the leader's id; the server admits the
    // player only when it is that team's password.
    void JoinTeamByPassWord(const std::string& leader, const std::string& typed);
    void KickOffTeam(const std::string& member) { operation(3, member); }
    void ReSetPosition(const std::string& member, int slot) { operation(10, member, slot); }
    void QuitTeam();
    void ReadyTeam() { operation(5); }
    void InviteFriend(const std::string& id) { operation(6, id); }
    // The friends to invite: the next friend list is the invitation picker's.
    void GetFriendList();
    // A friend list that arrives: the picker's when it was asked for (kept,
    // the picker opens), else false and the friends screen's.
    bool takeFriendList(const msg::DseFriendList& pkg);
    void StarPipei() { operation(8); }
    void Cancel() { operation(9); }
    void FastJoinTeam();
    void CancelReadyTeam() { operation(12); }
    void GetTeamList();
    // One team by its number.
    void GetTeamListByTeamID(int teamNumber);
    // The player's team afresh, from the version held; without a waiting frame.
    void ZuDuiFresh();
    // A member's fleet, in the other player's view.
    void GetScoutSoldier(const std::string& uid, int level);
    void AutoFight();
    void DceTeamLock(bool flag);
    void DceTeamMailRespond(const std::string& mailid);
    void BattleInfo();
    void DceTeamBattleRank();
    void DceTeamRankWorship(int kind);
    void DceTeamBuyRewardCount();
    // Replies.
    void SetPkgData(const msg::DseTeamOperation& pkg);
    void SetPkgFreshData(const msg::DseTeamData& pkg);
    void onOperation(const msg::DseTeamOperation& pkg);
    void onTeamList(const msg::DseTeamDataList& pkg);
    void onMailRespond(const msg::DseTeamMailRespond& pkg);
    void onAutoMatch(const msg::DseTeamAutoMatch& pkg);
    void onLock(const msg::DseTeamLock& pkg);
    void onRecord(const msg::DseTeamBattleRecord& pkg);
    void onRank(const msg::DseTeamBattleRank& pkg);
    void onWorship(const msg::DseTeamRankWorship& pkg);
    void onBuyRewardCount(const msg::DseTeamBuyRewardCount& pkg);
    void onTips(const msg::DseTeamBattleTips& pkg);
    void onBubble(const msg::DseTeamBubble& pkg);
    // The duel chain.
    void setBattleData(const msg::DseTeamBattleData& pkg);
    void setRecordBattleData(const msg::DseTeamBattleRecord& pkg);
    void startBattle();
    bool havOtherBattle() const;
    void clearAll() { DianFengTiaoZhanBattleType = 1; }
    void SkipAll() { DianFengTiaoZhanBattleType = static_cast<int>(DianFengTiaoZhanBattleData.size()) + 1; }
    void initLastBattleSkip(int star);
    int GetMyTeamId() const;
    bool GetWin() const { return winteam == GetMyTeamId(); }
    bool SelfIsInLeft() const;
    bool battleIsLeft(const std::string& uid) const;

private:
    void toastCode(int res);
    void rebuild();
};

}  // namespace kh
