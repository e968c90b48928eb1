#pragma once
// The operations of the tutorial and the first-start demo (not built yet) that
// other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include <string>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Tutorial : public Module<Tutorial> {
public:
    // The tutorial manager's step machinery, as the first-start demo calls it.
    struct {
        // The first tutorial checkpoint: guide step 15 sent together with the
        // battle start of a campaign stage (stage, battle type, rank).
        Port<void(const std::string& stage, int type, int rank)> SetGuideStep15{"TutorialManager.SetGuideStep15"};
        // An analytics mark of a step: its key and its event text.
        Port<void(const std::string& key, const std::string& event)> WebMark{"TutorialManager.WebMark"};
        // The arena's fight sent as the arena checkpoint: the battle start
        // (battle type, opponent, its rank, the player's rank) with the step.
        Port<void(int type, const std::string& target, int rank, int selfRank, int step)> SetGuideStep93{
            "TutorialManager.SetGuideStep93"};
        // The arena panel stands with its list still: the tutorial moves on
        // to the fight button, or after the arena's fight to its close button.
        Port<void()> arenaShown{"TutorialManager.arenaShown"};
        // The campaign map shows an area: the tutorial moves on from the
        // control that led to the map, once however often the map redraws.
        Port<void()> campaignAreaShown{"TutorialManager.campaignAreaShown"};
        // A campaign's stage panel has opened: the tutorial moves on from the
        // campaign's icon to the fight button (not when a battle's return
        // opens the panel again).
        Port<void()> stagesShown{"TutorialManager.stagesShown"};
        // A goal of the limited war was claimed: on the last round's limited-war
        // road the tutorial moves on from the goal it pointed at.
        Port<void()> limitWarClaimed{"TutorialManager.limitWarClaimed"};
    } TutorialManager;
};

inline Tutorial& tutorial() { return Tutorial::instance(); }

}  // namespace kh::ports
