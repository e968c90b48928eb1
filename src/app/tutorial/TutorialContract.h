#pragma once
// The tutorial's side of ports::Tutorial: the questions other features ask of
// the guided tutorial (TutorialSystem) and of the first-start demo
// (DemoSystem), and what the tutorial opens and hears (addDemoChannels,
// addTutorialChannels). Added and bound by addDemoModules, the first of the
// tutorial's adders in the module order.

#include <string>

#include "app/ports/Tutorial.h"
#include "platform/ModuleSet.h"

namespace kh {

class TutorialContract final : public Module<TutorialContract>, public ports::Tutorial {
public:
    bool isRun() override;
};

// The demo's places and what it hears, registered by addDemoModules.
void addDemoChannels();
// What the guided tutorial hears, registered by addTutorialModules.
void addTutorialChannels();
// What it hears of the fleet (TutorialFleetFacts.cpp), by addTutorialChannels.
void addFleetFacts();

// The first campaign stage as the first tutorial checkpoint (guide step 15);
// without the checkpoints it starts as a plain campaign battle.
void startTutorialStage(const std::string& stage, int type, int rank);

// The narrator's part in the first-start battles: the dialogue of each story
// beat the battle tells (NarratorDialogues.cpp), by addDemoChannels.
void hearFightStory();
// What the tutorial hears of the campaign's and the shop's screens, and the
// plunder lesson's targets it gives (TutorialScreenFacts.cpp), by
// addTutorialChannels.
void addCampaignAndShopFacts();
void addPlunderLessonTargets();

}  // namespace kh
