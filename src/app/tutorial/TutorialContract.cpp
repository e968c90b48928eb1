#include "app/tutorial/TutorialContract.h"

#include "app/tables/TableEngine.h"
#include "app/ports/battle/DemoFightPrepared.h"
#include "app/ports/battle/FightBegan.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/battle/StageFightGuided.h"
#include "app/ports/campaign/CampaignAreaShown.h"
#include "app/ports/campaign/CampaignMapLeft.h"
#include "app/ports/campaign/CampaignStagesShown.h"
#include "app/ports/campaign/LimitWarGoalClaimed.h"
#include "app/ports/contests/ArenaFightGuided.h"
#include "app/ports/contests/ArenaLeft.h"
#include "app/ports/contests/ArenaShown.h"
#include "app/ports/fleet/GuidedPhaseLeft.h"
#include "app/ports/fleet/LineUpGuided.h"
#include "app/ports/fleet/PartEquipGuided.h"
#include "app/ports/fleet/PartTransformGuided.h"
#include "app/ports/fleet/ShipBuildGuided.h"
#include "app/ports/fleet/ShipTrainGuided.h"
#include "app/ports/fleet/ShipUpgradeGuided.h"
#include "app/ports/fleet/SkillUpgradeGuided.h"
#include "app/ports/home/NewCommanderArrived.h"
#include "app/ports/services/ScoutDrawGuided.h"
#include "app/ports/tutorial/CampChoice.h"
#include "app/ports/tutorial/GuidedStepDone.h"
#include "app/ports/tutorial/NarratorChat.h"
#include "app/ports/tutorial/NarratorLine.h"
#include "app/ports/Listeners.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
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
    ports::listen<ports::NewCommanderArrived>([](const ports::NewCommanderArrived&) {
        auto& d = DemoSystem::instance();
        d.ISREPEAT = false;
        d.isPlayCG = false;
    });
}

void addTutorialChannels() {
    auto system = [](void (TutorialSystem::*fn)()) {
        return [fn](const auto&) { (TutorialSystem::instance().*fn)(); };
    };
    ports::listen<ports::GuidedStepDone>(system(&TutorialSystem::RunStep));
    ports::listen<ports::GuidedPhaseLeft>(system(&TutorialSystem::init));
    ports::listen<ports::FightBegan>(system(&TutorialSystem::battleStarted));
    ports::listen<ports::FightResultShown>(system(&TutorialSystem::battleOver));
    ports::listen<ports::ArenaShown>(system(&TutorialSystem::arenaShown));
    ports::listen<ports::ArenaLeft>([](const ports::ArenaLeft&) {
        auto& s = TutorialSystem::instance();
        s.CleanPanel();
        s.RunStep();
    });
    ports::listen<ports::CampaignAreaShown>([](const ports::CampaignAreaShown&) {
        auto& s = TutorialSystem::instance();
        s.CleanPanel();
        s.campaignAreaShown();
    });
    ports::listen<ports::CampaignMapLeft>(system(&TutorialSystem::CleanPanel));
    ports::listen<ports::CampaignStagesShown>(system(&TutorialSystem::stagesShown));
    ports::listen<ports::LimitWarGoalClaimed>(system(&TutorialSystem::limitWarClaimed));
    ports::listen<ports::DemoFightPrepared>([](const ports::DemoFightPrepared&) { tutorial_system::addTutorialResources(); });

    // The guided actions, each sent with its step.
    auto& c = TutorialCheckpoints::instance();
    ports::listen<ports::ScoutDrawGuided>([&c](const auto& e) { c.SetGuideStep19(e.id, e.mode, e.ten, e.step); });
    ports::listen<ports::ShipBuildGuided>([&c](const auto& e) { c.SetGuideStep23(e.id, e.name, e.step); });
    ports::listen<ports::LineUpGuided>([&c](const auto& e) { c.SetGuideStep27(e.ship, e.pos, e.step); });
    ports::listen<ports::StageFightGuided>(
        [&c](const auto& e) { c.SetGuideStep34_48_64_78(e.type, std::to_string(e.stage), e.rank, e.step); });
    ports::listen<ports::ShipUpgradeGuided>([&c](const auto& e) { c.SetGuideStep41(e.ship, e.all, e.step); });
    ports::listen<ports::PartEquipGuided>([&c](const auto& e) { c.SetGuideStep58(e.part, e.pos, e.step); });
    ports::listen<ports::SkillUpgradeGuided>(
        [&c](const auto& e) { c.SetGuideStep65_66_71(e.ship, e.skill, e.restore, e.step); });
    ports::listen<ports::PartTransformGuided>([&c](const auto& e) { c.SetGuideStep82(e.part, e.all, e.step); });
    ports::listen<ports::ArenaFightGuided>(
        [&c](const auto& e) { c.SetGuideStep93(e.type, e.target, e.rank, e.selfRank, e.step); });
    ports::listen<ports::ShipTrainGuided>([&c](const auto& e) { c.SetGuideStep150(e.ship, e.type, e.step); });
}

}  // namespace kh
