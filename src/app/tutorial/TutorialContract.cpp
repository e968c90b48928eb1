#include "app/tutorial/TutorialContract.h"

#include "app/tables/TableEngine.h"
#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/battle/FightBegan.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/CampaignMapLeft.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/campaign/CombatHubSettled.h"
#include "app/ports/campaign/LimitWarGoalClaimed.h"
#include "app/ports/campaign/ScriptedFightMapBack.h"
#include "app/ports/contests/ArenaLeft.h"
#include "app/ports/contests/ArenaShown.h"
#include "app/ports/home/LimitBarToggled.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/home/SystemMenuToggled.h"
#include "app/ports/battle/LevelUpNoticeClosed.h"
#include "app/ports/HeldInterruptions.h"
#include "platform/Places.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialActions.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialSystem.h"

namespace kh {

void startTutorialStage(const std::string& stage, int type, int rank) {
    // The demo runs before the guided tutorial's modules join the set.
    if (auto* c = TutorialCheckpoints::find()) c->SetGuideStep15(type, stage, rank);
    else places::open(ports::StageFight{.stage = static_cast<int>(library::toint(stage))});
}

bool TutorialContract::isRun() {
    // Bound with the demo, before the tutorial system joins the set: the
    // features added between them ask it while they load.
    const auto* s = TutorialSystem::find();
    return s && s->isRun();
}

void addDemoChannels() {
    // A role the server took goes on where it stands: the portrait, or the
    // demo and the channels' reports once it is complete. It goes on before
    // the others hear of the role (the SDKs' register after the reports).
    constexpr int kBeforeTheOthers = -1;
    listen<RoleCreated>([](const RoleCreated&) { ChooseSystem::instance().ChoosePanelOpen(); },
                               kBeforeTheOthers);
    // The narrator tells the first-start battles' story at their beats.
    hearFightStory();
    listen<ports::NewCommanderArrived>([](const ports::NewCommanderArrived&) {
        auto& d = DemoSystem::instance();
        d.ISREPEAT = false;
        d.isPlayCG = false;
        // A new commander's first login data starts the demo with its video.
        dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::DEMO_VIDEO});
    });
}

void addTutorialChannels() {
    auto system = [](void (TutorialSystem::*fn)()) {
        return [fn](const auto&) { (TutorialSystem::instance().*fn)(); };
    };
    // The controls the steps point at, used, and the replies to what they
    // sent: the next step.
    listen<ports::LimitBarToggled>(system(&TutorialSystem::RunStep));
    listen<ports::SystemMenuToggled>(system(&TutorialSystem::RunStep));
    // The screens whose controls the next step points at, standing.
    const auto whileRun = [](const auto&) { TutorialSystem::instance().stepWhileRun(); };
    listen<ports::CombatHubSettled>(whileRun);
    // The battle's pause ends with the map back from the scripted battle, and
    // with the notice of a level above the third.
    const auto resume = [] {
        auto& s = TutorialSystem::instance();
        s.state().pause = false;
        s.RunStep();
    };
    listen<ports::ScriptedFightMapBack>([resume](const ports::ScriptedFightMapBack&) { resume(); });
    listen<ports::LevelUpNoticeClosed>([resume](const ports::LevelUpNoticeClosed& e) {
        constexpr int kPausedAbove = 3;
        if (e.level > kPausedAbove) resume();
    });
    listen<ports::FightBegan>(system(&TutorialSystem::battleStarted));
    listen<ports::FightResultShown>(system(&TutorialSystem::battleOver));
    listen<ports::ArenaShown>(system(&TutorialSystem::arenaShown));
    // The arena's overlay goes with the arena, and the step goes on.
    listen<ports::ArenaLeft>([](const ports::ArenaLeft&) {
        auto& s = TutorialSystem::instance();
        if (!s.isRun()) return;
        s.CleanPanel();
        s.RunStep();
    });
    listen<ports::CampaignAreaShown>([](const ports::CampaignAreaShown&) {
        auto& s = TutorialSystem::instance();
        s.CleanPanel();
        s.campaignAreaShown();
    });
    listen<ports::CampaignMapLeft>(system(&TutorialSystem::CleanPanel));
    listen<ports::CampaignStagesShown>(system(&TutorialSystem::stagesShown));
    listen<ports::LimitWarGoalClaimed>(system(&TutorialSystem::limitWarClaimed));
    listen<ports::DemoFightPrepared>([](const ports::DemoFightPrepared&) { tutorial_system::addTutorialResources(); });

    // What it hears of the fleet.
    addFleetFacts();
    // The guided actions, each sent with its step as its request goes out.
    addTutorialActions();
    // While it runs, nothing else calls the player away.
    ports::addInterruptionHolder("TutorialSystem", [] {
        const auto* s = TutorialSystem::find();
        return s && s->isRun();
    });

    // What it hears of the campaign's and the shop's screens, and the
    // plunder lesson's targets.
    addCampaignAndShopFacts();
    addPlunderLessonTargets();
}

}  // namespace kh
