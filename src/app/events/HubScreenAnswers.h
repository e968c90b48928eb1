#pragma once
// The event screens the activity hub opens from the activity bar (the
// salute, the red envelopes, hero paean, seize the beach, the alloy activity,
// Valentine's Day, the cursor gift, the captain exchange): the hub listens to their state replies
// and tells whether the bar asked for the screen (ports::HubReplyTaken);
// the screen asked for opens, an open one redraws from the reply.

#include <vector>

#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class HubScreenAnswers : public Module<HubScreenAnswers> {
public:
    HubScreenAnswers();

private:
    std::vector<Subscription> heard_;
};

// Adds it once (the gift, seasonal and guild areas, whose screens they are).
void addHubScreenAnswers(ModuleSet& set);

}  // namespace kh
