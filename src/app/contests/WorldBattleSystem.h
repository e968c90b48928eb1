#pragma once
// The cross-server arena: players of several servers sign up, an audition of
// rounds is fought by the server, the best 32 meet in a playoff bracket down
// to a champion; players may cheer in two windows and worship the champion
// afterwards. The controller keeps copies of the contest data the server
// sent (a failed reply leaves them as they were), chooses the stage code of
// each request from the phase, answers the red dots of sign-up, cheering and
// worship from the schedule, builds the player's own fight list, replays
// fought battles and names a player's title by his playoff placing.

#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/contests/ContestClocks.h"
#include "crossserver.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class WorldBattleSystem : public Module<WorldBattleSystem> {
public:
    // One of the player's own fights.
    struct MyFight {
        int step = 0;
        std::string uid, name;
        int level = 0, region = 0;
        std::string recordid;
        int iswin = 0;
        int round = 0;       // 1-based
        int steptype = 1;    // 1 built during the audition phases, 2 later
        int fighttype = 1;   // 1 an audition fight, 2 a playoff bout
    };

    bool IsRep = false;
    std::vector<int> serverData;  // the regions taking part
    bool isFirstSetRound = true;
    int lastfinishedRound = 0;
    std::vector<MyFight> myFightlist;
    int PanelType = 0;  // 1 opened from the cross-server list, 2 from the hub
    int OpenPath = 0;   // the sub-screen to reopen after a replay
    // The next data reply opens the contest (set by the login below the
    // contest's level and by the first reply); until then a reply is kept silently.
    bool firstOpen = false;
    int ReplayPanelType = 1;
    bool BaoMingFlag = true;
    bool ZhuWeiFlag = true;
    bool ZhuWeiIsSend = false;

    // ---- requests (each but the cheer check shows the no-image frame)
    void OpenPanel();
    void GetRepData();
    void SignUpAudition();
    void get32List();
    void getMyFightList();
    void requestBattle(const std::string& uidone, const std::string& uidsecond, int round);
    void requestBattleProgress(const std::string& uid1, const std::string& uid2, std::optional<int> ptype = std::nullopt);
    void confirmUpdateTactic();
    void prostrate(int mobaitype);
    // A cheer for a playoff player (the kind the cheering screen gives).
    void encourage(int type, const std::string& uid);
    void requestChampions();

    // ---- replies
    // The contest data: a success is kept (the first one of the process only
    // silently); codes 1 to 4 toast and keep what was kept before.
    void onGlobalArenaData(const msg::DseGlobalArenaData& pkg);
    void onServerList(const msg::DseGlobalArenaServer& pkg);
    void onBack(const msg::DseGlobalArenaBack& pkg);
    void onPlayOffList(const msg::DseGlobalArenaPlayOffList& pkg);
    void onSelfInfo(const msg::DseGlobalArenaSelfInfo& pkg);
    void onBattle(const msg::DseGlobalArenaBattle& pkg);
    void onBattleProgress(const msg::DseGlobalArenaBattleProgress& pkg);
    void onChampions(const msg::DseGlobalArenaChamption& pkg);
    void onCheckEncourage(const msg::DseGlobalArenaCheckEncourage& pkg);

    void SetNewRound();
    // True when the audition's finished round moved since the first opening.
    bool IsNewRound() const;
    void setmyFightList(const std::vector<msg::EnemyData>& audition, const std::vector<msg::EnemyData>& playoff);
    void StartFight();
    void StartFight_step2();

    // ---- queries
    const msg::DseGlobalArenaData* data() const { return data_.get(); }
    const msg::DseGlobalArenaBack* rep() const { return rep_.get(); }
    const std::vector<msg::PlayOffMember>& playoff32list() const { return playoff32_; }
    const msg::DseGlobalArenaBattleProgress* otherPlayerData() const { return progress_.get(); }
    const std::vector<msg::AllGlobalArenaChamption>& champtionlist() const { return champions_; }
    const msg::DseGlobalArenaBattle* pkg() const { return battle_.get(); }
    int step() const { return data_.has() ? data_->step() : 0; }
    int listStageCode() const { return contestclock::listStageCode(step()); }
    int battleStageCode() const;
    contestclock::CrossServerSchedule schedule() const;
    bool getCanUse() const;
    bool BaoMingCanUse() const;
    // The cheering red dot; its first call sends the cheer check, once per process.
    bool RedFlagCanUser();
    bool MoBaiCanUse() const;
    std::string GetTitle(const std::string& uid) const;
    std::string GetTitlePic(const std::string& uid) const;
    bool isFirstOpen() const { return firstOpen; }

private:
    // The placing (0 champion ... 5 top 32), or -1 when the player is not in the bracket.
    int placing(const std::string& uid) const;
    void waitFrame() const;

    reply::Kept<msg::DseGlobalArenaData> data_;
    reply::Kept<msg::DseGlobalArenaBack> rep_;
    reply::Kept<msg::DseGlobalArenaBattleProgress> progress_;
    reply::Kept<msg::DseGlobalArenaBattle> battle_;
    std::vector<msg::PlayOffMember> playoff32_;
    std::vector<msg::AllGlobalArenaChamption> champions_;
};

}  // namespace kh
