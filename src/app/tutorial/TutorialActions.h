#pragma once
// The actions the guided tutorial's steps stand on (the first scouting draw,
// the ship built, the lineup, the stage and arena fights, the ship upgrade,
// the part fitted and remoulded, the skill upgrades, the training): while the
// tutorial runs at a step before such an action's, the action's request is
// taken as it goes out and sent inside the checkpoint that stores the step
// it reaches. The features that send the requests know nothing of it.

#include "app/protocol/PkgMap.h"

namespace kh {

// The checkpoint step the request of `id` reaches at the stored guide step
// `guideStep`, 0 when it goes out as it is. Read while the tutorial runs.
int tutorialActionStep(int id, const Pkg& request, int guideStep);

// Registers the tutorial's taker of the requests above (by addTutorialChannels).
void addTutorialActions();

}  // namespace kh
