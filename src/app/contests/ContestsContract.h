#pragma once
// The contests' contract (ports::Contests): what other features and the reply
// table ask of the arenas, the tournaments, plunder, the rush-hour ladder,
// the cross-server contests and the peak challenge, answered by this
// feature's own classes (each looked up when called, so a call during a
// teardown does nothing).

#include "app/ports/Contests.h"
#include "platform/ModuleSet.h"

namespace kh {

class ContestsContract final : public Module<ContestsContract>, public ports::Contests {
public:
    bool getPanelIsOpen() override;
    void redrawRankBoard() override;

    void updateCount() override;
    void OpenArenaPanel() override;
    void SetOpenArenaPanel(long long on) override;
    long long remaincount() override;
    void StarBiwuSystem() override;

    void LoginDataSocket() override;
    void SocketOpen() override;
    void setPeakShowActiviPanel(long long on) override;
    std::vector<ports::PeakFighter> tacticlist() override;
    bool SelfIsInLeft() override;
    void closePeakBattleInfo() override;
    void closePeakMatching() override;
    void DceTeamMailRespond(const std::string& mailid) override;
    bool peakFriendPickerWaits() override;

    bool chatbattle() override;
    void clearChatbattle() override;
    bool ifBattleReview() override;
    Gate getGlobalAreanCanUse() override;
    void openGlobalAreanPanel(bool fromReport) override;
    void fun_GlobalArean(bool fromContest) override;
    void setGlobalAreanFlag(bool on) override;
    bool isShowFlag() override;

    Gate getGlobalGuildBattleCanUse() override;
    void openMainPanel() override;
    void setGlobalGuildShowActiviPanel(long long on) override;
    void setCanFightMember() override;
    void setJustForData(bool on) override;

    bool isTournamentFightDescOpen() override;
    void setTournamentShowActiviPanel(long long on) override;
    bool getGlobalGuildBattleMoBaiCanUse() override;

    long long getPartType() override;
    void GetPlunderList() override;
    void ShowBuyCount() override;

    long long IsCanFight() override;
    bool battleFlag() override;
    void fightStarts() override;
    void type(long long t) override;
    bool selfZB_Win() override;

    bool getCanUse() override;
    long long OpenPath() override;
    void onDuoFuJinRuClicked() override;
    void setIsFirstOpen(bool on) override;

    std::vector<int> getOpenList() override;
    std::vector<std::string> getActivityList(int id) override;
    void openActivity(int id) override;
    bool getTip(int id) override;
    bool getActiveFlag() override;
};

}  // namespace kh
