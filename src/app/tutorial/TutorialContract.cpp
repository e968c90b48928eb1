#include "app/tutorial/TutorialContract.h"

#include "app/tables/TableEngine.h"
#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/battle/FightBegan.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/CampaignMapLeft.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/campaign/LimitWarGoalClaimed.h"
#include "app/ports/contests/ArenaLeft.h"
#include "app/ports/contests/ArenaShown.h"
#include "app/ports/fleet/GuidedPhaseLeft.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/ports/tutorial/CampChoice.h"
#include "app/ports/tutorial/GuidedStepDone.h"
#include "app/ports/tutorial/NarratorChat.h"
#include "app/ports/tutorial/NarratorLine.h"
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
    else ports::open(ports::StageFight{.stage = static_cast<int>(library::toint(stage))});
}

bool TutorialContract::isRun() {
    // Bound with the demo, before the tutorial system joins the set: the
    // features added between them ask it while they load.
    const auto* s = TutorialSystem::find();
    return s && s->isRun();
}

bool TutorialContract::RUNNING() { return DemoSystem::instance().RUNNING; }

void addDemoChannels() {
    ports::addPlace<ports::CampChoice>([](const ports::CampChoice&) { ChooseSystem::instance().ChoosePanelOpen(); });
    ports::addPlace<ports::NarratorLine>([](const ports::NarratorLine& n) {
        auto& d = DemoSystem::instance();
        if (n.line == 1) d.showGirlWords1();
        else if (n.line == 2) d.showGirlWords2();
        else if (n.line == 3) d.showGirlWords3();
    });
    ports::addPlace<ports::NarratorChat>(
        [](const ports::NarratorChat& c) { DemoSystem::instance().showVirtualChat(c.page, c.done); });
    listen<ports::NewCommanderArrived>([](const ports::NewCommanderArrived&) {
        auto& d = DemoSystem::instance();
        d.ISREPEAT = false;
        d.isPlayCG = false;
    });
}

void addTutorialChannels() {
    auto system = [](void (TutorialSystem::*fn)()) {
        return [fn](const auto&) { (TutorialSystem::instance().*fn)(); };
    };
    listen<ports::GuidedStepDone>(system(&TutorialSystem::RunStep));
    listen<ports::GuidedPhaseLeft>(system(&TutorialSystem::init));
    listen<ports::FightBegan>(system(&TutorialSystem::battleStarted));
    listen<ports::FightResultShown>(system(&TutorialSystem::battleOver));
    listen<ports::ArenaShown>(system(&TutorialSystem::arenaShown));
    listen<ports::ArenaLeft>([](const ports::ArenaLeft&) {
        auto& s = TutorialSystem::instance();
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

    // The guided actions, each sent with its step as its request goes out.
    addTutorialActions();
}

}  // namespace kh
