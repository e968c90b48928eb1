#pragma once
// A fake of the contests' contract for worlds that leave the contests out:
// the calls are kept (ContractFake.h); an operation that answers gives its
// `<name>Answer`, the least behaviour until the test sets it.

#include <string>
#include <utility>
#include <vector>

#include "ChannelLog.h"
#include "ContractFake.h"
#include "app/ports/Contests.h"

namespace kh::test {

class ContestsFake final : public ContractFake<ContestsFake, ports::Contests> {
public:
    // Binds the fake and stands in for the contests' places (`places`).
    static ContestsFake& bindIn(ModuleSet& set) {
        auto& fake = ContractFake::bindIn(set);
        if (ports::Places::find() == nullptr) return fake;  // a world without the channels
        fake.places.standIn<ports::RushHourLadder>().standIn<ports::WorldBattleWhereLeft>();
        return fake;
    }
    // The contests' places opened (the rush-hour ladder, the cross-server arena).
    ChannelLog places;
    bool getPanelIsOpenAnswer = false;
    bool getPanelIsOpen() override { return getPanelIsOpenAnswer; }
    void redrawRankBoard() override { note("redrawRankBoard"); }
    void updateCount() override { note("updateCount"); }
    void OpenArenaPanel() override { note("OpenArenaPanel"); }
    void SetOpenArenaPanel(long long on) override { note("SetOpenArenaPanel", {on}); }
    long long remaincountAnswer = 0;
    long long remaincount() override { return remaincountAnswer; }
    void StarBiwuSystem() override { note("StarBiwuSystem"); }
    void LoginDataSocket() override { note("LoginDataSocket"); }
    void SocketOpen() override { note("SocketOpen"); }
    void setPeakShowActiviPanel(long long on) override { note("setPeakShowActiviPanel", {on}); }
    std::vector<ports::PeakFighter> tacticlistAnswer{};
    std::vector<ports::PeakFighter> tacticlist() override { return tacticlistAnswer; }
    bool SelfIsInLeftAnswer = true;
    bool SelfIsInLeft() override { return SelfIsInLeftAnswer; }
    void closePeakBattleInfo() override { note("closePeakBattleInfo"); }
    void closePeakMatching() override { note("closePeakMatching"); }
    void DceTeamMailRespond(const std::string& mailid) override { note("DceTeamMailRespond(" + mailid + ")"); }
    bool peakPickerWaits = false;
    bool peakFriendPickerWaits() override { return peakPickerWaits; }
    bool chatbattleAnswer = false;
    bool chatbattle() override { return chatbattleAnswer; }
    void clearChatbattle() override { note("clearChatbattle"); }
    bool ifBattleReviewAnswer = false;
    bool ifBattleReview() override { return ifBattleReviewAnswer; }
    Gate getGlobalAreanCanUseAnswer = {false, ""};
    Gate getGlobalAreanCanUse() override { return getGlobalAreanCanUseAnswer; }
    void openGlobalAreanPanel(bool fromReport) override { note("openGlobalAreanPanel", {fromReport}); }
    void fun_GlobalArean(bool fromContest) override { note("fun_GlobalArean", {fromContest}); }
    void setIsFirstOpen(bool on) override { note("setIsFirstOpen", {on}); }
    void setGlobalAreanFlag(bool on) override { note("setGlobalAreanFlag", {on}); }
    bool isShowFlagAnswer = false;
    bool isShowFlag() override { return isShowFlagAnswer; }
    Gate getGlobalGuildBattleCanUseAnswer = {false, ""};
    Gate getGlobalGuildBattleCanUse() override { return getGlobalGuildBattleCanUseAnswer; }
    void openMainPanel() override { note("openMainPanel"); }
    void setGlobalGuildShowActiviPanel(long long on) override { note("setGlobalGuildShowActiviPanel", {on}); }
    void setCanFightMember() override { note("setCanFightMember"); }
    void setJustForData(bool on) override { note("setJustForData", {on}); }
    bool isTournamentFightDescOpenAnswer = false;
    bool isTournamentFightDescOpen() override { return isTournamentFightDescOpenAnswer; }
    void setTournamentShowActiviPanel(long long on) override { note("setTournamentShowActiviPanel", {on}); }
    bool getGlobalGuildBattleMoBaiCanUseAnswer = false;
    bool getGlobalGuildBattleMoBaiCanUse() override { return getGlobalGuildBattleMoBaiCanUseAnswer; }
    long long getPartTypeAnswer = 0;
    long long getPartType() override { return getPartTypeAnswer; }
    void GetPlunderList() override { note("GetPlunderList"); }
    void ShowBuyCount() override { note("ShowBuyCount"); }
    bool isPlunderFightOpenAnswer = false;
    long long IsCanFightAnswer = 1;
    long long IsCanFight() override { return IsCanFightAnswer; }
    bool battleFlagAnswer = false;
    bool battleFlag() override { return battleFlagAnswer; }
    void fightStarts() override { note("fightStarts"); }
    void type(long long t) override { note("type", {t}); }
    bool selfZB_WinAnswer = false;
    bool selfZB_Win() override { return selfZB_WinAnswer; }
    bool getCanUseAnswer = false;
    bool getCanUse() override { return getCanUseAnswer; }
    long long OpenPathAnswer = 0;
    long long OpenPath() override { return OpenPathAnswer; }
    void onDuoFuJinRuClicked() override { note("onDuoFuJinRuClicked"); }
    std::vector<int> getOpenListAnswer{};
    std::vector<int> getOpenList() override { return getOpenListAnswer; }
    std::vector<std::string> getActivityListAnswer{};
    std::vector<std::string> getActivityList(int) override { return getActivityListAnswer; }
    void openActivity(int id) override { note("openActivity", {id}); }
    bool getTipAnswer = false;
    bool getTip(int) override { return getTipAnswer; }
    bool getActiveFlagAnswer = false;
    bool getActiveFlag() override { return getActiveFlagAnswer; }
};

}  // namespace kh::test
