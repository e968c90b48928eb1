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
    bool peakFriendPickerWaits() override;

    bool chatbattle() override;
    bool ifBattleReview() override;

    bool isTournamentFightDescOpen() override;

    long long getPartType() override;

    long long IsCanFight() override;
    bool battleFlag() override;
    bool selfZB_Win() override;

    std::vector<int> getOpenList() override;
    std::vector<std::string> getActivityList(int id) override;
    bool getTip(int id) override;
    bool getActiveFlag() override;
};

}  // namespace kh
