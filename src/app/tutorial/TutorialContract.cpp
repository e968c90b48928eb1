#include "app/tutorial/TutorialContract.h"

#include <initializer_list>
#include <vector>

#include "app/tables/TableEngine.h"
#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/battle/FightBegan.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/battle/FightStoryBeat.h"
#include "app/ports/battle/StageFight.h"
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
#include "app/ports/contests/ScriptedRobberyTargets.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/GuidedPhaseLeft.h"
#include "app/ports/fleet/PartsRemouldAnswered.h"
#include "app/ports/fleet/ShipyardShown.h"
#include "app/ports/fleet/SkillUpgradeAnswered.h"
#include "app/ports/home/LimitBarToggled.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/home/SystemMenuToggled.h"
#include "app/ports/services/LevelUpNoticeClosed.h"
#include "app/ports/services/ScoutingCardChosen.h"
#include "app/ports/services/ScoutingDrawMade.h"
#include "app/ports/services/ShopShown.h"
#include "app/ports/tutorial/GuidedStepDone.h"
#include "app/ports/HeldInterruptions.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialActions.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialSystem.h"

namespace kh {

namespace {

// A fact that moves the tutorial on by one step while it runs.
const auto whileRun = [](const auto&) {
    auto& s = TutorialSystem::instance();
    if (s.isRun()) s.RunStep();
};

// The campaign's and the shop's screens whose controls the steps point at:
// each fact moves a running tutorial on by one step.
void hearCampaignAndShopScreens() {
    // The chapter's reward steps: the claim once the box is up, then its
    // close button, then the chapter's return home once it is shut.
    listen<ports::StageRewardBoxShown>(whileRun);
    listen<ports::StageRewardClaimSent>(whileRun);
    listen<ports::StageRewardBoxClosed>(whileRun);
    // The limited-war step points at the first claim once the list is up.
    listen<ports::LimitWarListShown>(whileRun);
    // The shop's steps point into the shop once it is up, at a scouting
    // card, then at the draw; the single middle draw made, the next step
    // closes the shop.
    listen<ports::ShopShown>(whileRun);
    listen<ports::ScoutingCardChosen>(whileRun);
    listen<ports::ScoutingDrawMade>([](const ports::ScoutingDrawMade& d) {
        constexpr int kMiddleDraw = 2;
        if (d.kind == kMiddleDraw && !d.ten && !d.hundred) whileRun(d);
    });
}

msg::RankPlayer practiceTarget(const char* uid, std::initializer_list<const char*> models) {
    msg::RankPlayer r;
    r.set_uid(uid);
    r.set_level(19);
    r.set_power(10000);
    r.set_camp(2);
    for (const char* m : models) r.add_modelid(m);
    return r;
}

// The plunder lesson of the level branches fights one of three fixed NPC
// targets, whatever the server offers, while the tutorial runs.
void scriptPlunderTargets() {
    ports::addScriptedRobberyTargets("TutorialSystem", []() -> std::vector<msg::RankPlayer> {
        const auto* s = TutorialSystem::find();
        if (!s || !s->isRun()) return {};
        return {
            practiceTarget("100", {"500001", "500002", "500003", "500004", "500005", "500006"}),
            practiceTarget("99", {"500253", "500313", "500284", "500090", "500373", "500209"}),
            practiceTarget("98", {"500255", "500313", "500285", "500088", "500373", "500209"}),
        };
    });
}

// The narrator tells the first-start battles' story at their beats: the
// guide's lines at the scripted fight's start and end and at the first
// stage's start (their touch goes on as the demo goes), the paged chat over
// the scripted fight's held action and before the scripted rounds' win.
void hearFightStory() {
    listen<ports::FightStoryBeat>([](const ports::FightStoryBeat& b) {
        auto& d = DemoSystem::instance();
        switch (b.beat) {
            case ports::FightStoryBeat::ScriptedPlayBegins: d.showGirlWords1(); break;
            case ports::FightStoryBeat::ScriptedFightOver: d.showGirlWords2(); break;
            case ports::FightStoryBeat::FirstStagePlayBegins: d.showGirlWords3(); break;
            case ports::FightStoryBeat::ScriptedActionHeld: d.showVirtualChat(4, b.goOn); break;
            case ports::FightStoryBeat::ScriptedRoundsOver: d.showVirtualChat(6, b.goOn); break;
        }
    });
}

}  // namespace

void startTutorialStage(const std::string& stage, int type, int rank) {
    // The demo runs before the guided tutorial's modules join the set.
    if (auto* c = TutorialCheckpoints::find()) c->SetGuideStep15(type, stage, rank);
    else ports::open(ports::StageFight{.stage = static_cast<int>(library::toint(stage))});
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
    listen<ports::GuidedStepDone>(system(&TutorialSystem::RunStep));
    // The controls the steps point at, used, and the replies to what they
    // sent: the next step.
    listen<ports::LimitBarToggled>(system(&TutorialSystem::RunStep));
    listen<ports::SystemMenuToggled>(system(&TutorialSystem::RunStep));
    listen<ports::SkillUpgradeAnswered>(system(&TutorialSystem::RunStep));
    listen<ports::PartsRemouldAnswered>(system(&TutorialSystem::RunStep));
    // The screens whose controls the next step points at, standing.
    listen<ports::FleetScreenShown>(whileRun);
    listen<ports::ShipyardShown>(whileRun);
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
    listen<ports::GuidedPhaseLeft>(system(&TutorialSystem::init));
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
    hearCampaignAndShopScreens();
    scriptPlunderTargets();

    // The guided actions, each sent with its step as its request goes out.
    addTutorialActions();
    // While it runs, nothing else calls the player away.
    ports::addInterruptionHolder("TutorialSystem", [] {
        const auto* s = TutorialSystem::find();
        return s && s->isRun();
    });
}

}  // namespace kh
