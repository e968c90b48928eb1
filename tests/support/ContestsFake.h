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
        fake.places.standIn<ports::RushHourLadder>()
            .standIn<ports::WorldBattleWhereLeft>()
            .standIn<ports::CombatHubOverContests>()
            .standIn<ports::CrossServerActivity>()
            .standIn<ports::GlobalArenaWayBack>();
        return fake;
    }
    // The contests' places opened (the rush-hour ladder, the cross-server
    // arena, the combat-mode hub over the contests, a cross-server list entry,
    // the global arena's way back).
    ChannelLog places;
    bool getPanelIsOpenAnswer = false;
    bool getPanelIsOpen() override { return getPanelIsOpenAnswer; }
    std::vector<ports::PeakFighter> tacticlistAnswer{};
    std::vector<ports::PeakFighter> tacticlist() override { return tacticlistAnswer; }
    bool SelfIsInLeftAnswer = true;
    bool SelfIsInLeft() override { return SelfIsInLeftAnswer; }
    bool peakPickerWaits = false;
    bool peakFriendPickerWaits() override { return peakPickerWaits; }
    bool chatbattleAnswer = false;
    bool chatbattle() override { return chatbattleAnswer; }
    bool ifBattleReviewAnswer = false;
    bool ifBattleReview() override { return ifBattleReviewAnswer; }
    bool isTournamentFightDescOpenAnswer = false;
    bool isTournamentFightDescOpen() override { return isTournamentFightDescOpenAnswer; }
    long long getPartTypeAnswer = 0;
    long long getPartType() override { return getPartTypeAnswer; }
    long long IsCanFightAnswer = 1;
    long long IsCanFight() override { return IsCanFightAnswer; }
    bool battleFlagAnswer = false;
    bool battleFlag() override { return battleFlagAnswer; }
    bool selfZB_WinAnswer = false;
    bool selfZB_Win() override { return selfZB_WinAnswer; }
    std::vector<int> getOpenListAnswer{};
    std::vector<int> getOpenList() override { return getOpenListAnswer; }
    std::vector<std::string> getActivityListAnswer{};
    std::vector<std::string> getActivityList(int) override { return getActivityListAnswer; }
    bool getTipAnswer = false;
    bool getTip(int) override { return getTipAnswer; }
    bool getActiveFlagAnswer = false;
    bool getActiveFlag() override { return getActiveFlagAnswer; }
};

}  // namespace kh::test
