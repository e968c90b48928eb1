/*
 * Stands in for the tutorial in test worlds by turning game events into lines of text in `calls`,
 * in the order they arrive. bindIn binds the fake once and has standIn subscribe through hear,
 * with byName or a lambda giving each event's text. The event manager and the interruption records
 * are looked up at that moment, so each must be there before the fake is bound, or its part is
 * skipped.
 */
#include "TutorialFake.h"

#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/battle/FightBegan.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/battle/FightStoryBeat.h"
#include "app/ports/services/ScoutingCardChosen.h"
#include "app/ports/services/ScoutingDrawMade.h"
#include "app/ports/services/ShopShown.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/CampaignMapLeft.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/campaign/CombatHubSettled.h"
#include "app/ports/campaign/LimitWarGoalClaimed.h"
#include "app/ports/campaign/LimitWarListShown.h"
#include "app/ports/campaign/ScriptedFightMapBack.h"
#include "app/ports/campaign/StageRewardBoxClosed.h"
#include "app/ports/campaign/StageRewardBoxShown.h"
#include "app/ports/campaign/StageRewardClaimSent.h"
#include "app/ports/contests/ArenaLeft.h"
#include "app/ports/contests/ArenaShown.h"
#include "app/ports/HeldInterruptions.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/PartsRemouldAnswered.h"
#include "app/ports/fleet/PartFitted.h"
#include "app/ports/fleet/ShipBuildAnswered.h"
#include "app/ports/fleet/ShipScreenAnswered.h"
#include "app/ports/fleet/ShipScreenLeft.h"
#include "app/ports/fleet/ShipScreenNothingSent.h"
#include "app/ports/fleet/ShipTrainingKept.h"
#include "app/ports/fleet/SkillUpgradeAnswered.h"
#include "app/ports/fleet/SoldierSetAnswered.h"
#include "app/ports/home/LimitBarToggled.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/home/SystemMenuToggled.h"
#include "app/ports/battle/LevelUpNoticeClosed.h"
#include "app/ports/Tutorial.h"
#include "app/ports/Records.h"

namespace kh::test {

// Taken from the contract, so a rename there carries over to the fake.
const char* const TutorialFake::kContractName = ports::Tutorial::kContractName;

TutorialFake& TutorialFake::bindIn(ModuleSet& set) {
    // A second bind returns the fake already there; running standIn again on it would subscribe
    // twice and record each event two times.
    if (auto* bound = TutorialFake::find()) return *bound;
    auto& fake = StandInFake::bindIn(set);
    fake.standIn();
    return fake;
}

// Subscribes to one event type and appends what `text` makes of each event to `calls`. The handler
// captures this fake, so it must not run after the fake is gone; what listen returns is kept in
// heard_. Without an event manager nothing is subscribed.
template <class E, class Fn>
void TutorialFake::hear(Fn text) {
    if (auto* bus = EventManager::find()) heard_.push_back(bus->listen<E>([this, text](const E& e) { calls.push_back(text(e)); }));
}

namespace {

// For events recorded without their fields: the line is the event type's own kName, so T must
// declare one.
template <class T>
auto byName() {
    return [](const T&) { return std::string(T::kName); };
}

}  // namespace

// The holder's lambda asks isRun when it is called, not at binding, so a test can change that
// answer afterwards. It is registered only where the holder records exist.
void TutorialFake::standIn() {
    // The tutorial holds the interruptions while it runs: here while the test
    // answers that it runs.
    if (Module<ports::Records<ports::InterruptionHolder>>::find())
        ports::addInterruptionHolder("TutorialSystem", [] { return ports::Tutorial::get().isRun(); });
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
    hear<RoleCreated>(byName<RoleCreated>());
    hear<ports::LimitBarToggled>(byName<ports::LimitBarToggled>());
    hear<ports::SystemMenuToggled>(byName<ports::SystemMenuToggled>());
    hear<ports::SkillUpgradeAnswered>(byName<ports::SkillUpgradeAnswered>());
    // The result goes into the line, so answers with different results can be told apart.
    hear<ports::PartsRemouldAnswered>([](const auto& e) { return callText("PartsRemouldAnswered", e.res); });
    // The screen is recorded as its number, so an expected text holds the integer, and renumbering
    // the screens changes the line.
    hear<ports::FleetScreenShown>([](const auto& e) { return callText("FleetScreenShown", static_cast<int>(e.screen)); });
    hear<ports::ShipBuildAnswered>([](const auto& e) { return callText("ShipBuildAnswered", e.res); });
    hear<ports::SoldierSetAnswered>([](const auto& e) { return callText("SoldierSetAnswered", e.res); });
    // The action's number comes first, then the result; expected texts depend on this order.
    hear<ports::ShipScreenAnswered>(
        [](const auto& e) { return callText("ShipScreenAnswered", static_cast<int>(e.action), e.res); });
    hear<ports::ShipScreenNothingSent>(byName<ports::ShipScreenNothingSent>());
    hear<ports::ShipTrainingKept>(byName<ports::ShipTrainingKept>());
    hear<ports::ShipScreenLeft>(byName<ports::ShipScreenLeft>());
    hear<ports::PartFitted>([](const auto& e) { return callText("PartFitted", e.listOpen); });
    hear<ports::CombatHubSettled>(byName<ports::CombatHubSettled>());
    hear<ports::ScriptedFightMapBack>(byName<ports::ScriptedFightMapBack>());
    hear<ports::LevelUpNoticeClosed>([](const auto& e) { return callText("LevelUpNoticeClosed", e.level); });
    // The campaign's, the shop's and the first-start battles' facts: the
    // fake keeps each beat of a battle's story and does not go on with it,
    // as a narrator nobody has touched yet.
    hear<ports::StageRewardBoxShown>(byName<ports::StageRewardBoxShown>());
    hear<ports::StageRewardClaimSent>(byName<ports::StageRewardClaimSent>());
    hear<ports::StageRewardBoxClosed>(byName<ports::StageRewardBoxClosed>());
    hear<ports::LimitWarListShown>(byName<ports::LimitWarListShown>());
    hear<ports::ShopShown>(byName<ports::ShopShown>());
    hear<ports::ScoutingCardChosen>([](const auto& e) { return callText("ScoutingCardChosen", e.kind); });
    hear<ports::ScoutingDrawMade>([](const auto& e) { return callText("ScoutingDrawMade", e.kind, e.ten, e.hundred); });
    // Beats are written by name: ScriptedFightOver is recorded as
    // FightStoryBeat(ScriptedFightOver), and the text survives a change of the underlying numbers.
    // A new beat needs its own case here to be told apart.
    hear<ports::FightStoryBeat>([](const auto& e) {
        using B = ports::FightStoryBeat;
        switch (e.beat) {
            case B::ScriptedPlayBegins: return std::string("FightStoryBeat(ScriptedPlayBegins)");
            case B::FirstStagePlayBegins: return std::string("FightStoryBeat(FirstStagePlayBegins)");
            case B::ScriptedActionHeld: return std::string("FightStoryBeat(ScriptedActionHeld)");
            case B::ScriptedFightOver: return std::string("FightStoryBeat(ScriptedFightOver)");
            case B::ScriptedRoundsOver: return std::string("FightStoryBeat(ScriptedRoundsOver)");
        }
        // Reached by a value outside the cases above, which is still recorded and so keeps its
        // place in the order.
        return std::string("FightStoryBeat(?)");
    });

}

}  // namespace kh::test
