#pragma once
// A stand-in for the tutorial in test worlds that leave the tutorial out: its
// contract answers whether the tutorial (and the demo) runs as the test says
// (ContractFake.h: `answer("isRun", true)`); it stands in for the tutorial's
// places and hears what the tutorial hears, each kept as text in order
// ("GuidedStepDone", "NarratorLine(3)").

#include <string>
#include <vector>

#include "app/ports/Battle.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/Services.h"
#include "app/ports/Tutorial.h"
#include "ContractFake.h"

namespace kh::test {

class TutorialFake final : public StandInFake<TutorialFake, ports::Tutorial> {
public:
    // A second binding in the same set keeps the first (and its record).
    static TutorialFake& bindIn(ModuleSet& set) {
        if (auto* bound = TutorialFake::find()) return *bound;
        auto& fake = StandInFake::bindIn(set);
        fake.standIn();
        return fake;
    }

    // Its questions are answered, not noted: the record keeps the places and events.
    static bool noted(std::string_view) { return false; }

private:
    template <ports::PlaceType P, class Fn>
    void place(Fn text) {
        if (auto* places = ports::Places::find()) places->add<P>([this, text](const P& p) { calls.push_back(text(p)); });
    }
    template <GameEvent E, class Fn>
    void hear(Fn text) {
        if (auto* bus = EventManager::find()) heard_.push_back(bus->listen<E>([this, text](const E& e) { calls.push_back(text(e)); }));
    }
    template <class T>
    static auto byName() {
        return [](const T&) { return std::string(T::kName); };
    }
    void standIn() {
        place<ports::CampChoice>([](const auto&) { return std::string("CampChoice"); });
        place<ports::NarratorLine>([](const auto& n) { return callText("NarratorLine", n.line); });
        place<ports::NarratorChat>([](const auto& c) { return callText("NarratorChat", c.page); });
        hear<ports::GuidedStepDone>(byName<ports::GuidedStepDone>());
        hear<ports::GuidedPhaseLeft>(byName<ports::GuidedPhaseLeft>());
        hear<ports::FightBegan>(byName<ports::FightBegan>());
        hear<ports::FightResultShown>(byName<ports::FightResultShown>());
        hear<ports::DemoFightPrepared>(byName<ports::DemoFightPrepared>());
        hear<ports::ArenaShown>(byName<ports::ArenaShown>());
        hear<ports::ArenaLeft>(byName<ports::ArenaLeft>());
        hear<ports::CampaignAreaShown>(byName<ports::CampaignAreaShown>());
        hear<ports::CampaignMapLeft>(byName<ports::CampaignMapLeft>());
        hear<ports::CampaignStagesShown>(byName<ports::CampaignStagesShown>());
        hear<ports::LimitWarGoalClaimed>(byName<ports::LimitWarGoalClaimed>());
        hear<ports::NewCommanderArrived>(byName<ports::NewCommanderArrived>());
    }

    std::vector<Subscription> heard_;
};

}  // namespace kh::test
