#pragma once
// What the card-flip, storm and anniversary-review events share: an event's
// parameter list read from its switch, the loading frame the openers raise,
// the player's figures, and the reward windows.

#include <string>
#include <vector>

#include "common.pb.h"

namespace kh::cardevent {

// Position n (from 1) of the switch's para text ("|"-separated, line breaks
// removed), as an integer; 0 when the switch or the position is missing.
long long para(int switchId, int n);
// The switch's end time (converted), or 0 when the switch is missing.
long long endTime(int switchId);
// Whether the switch model is on.
bool online(int switchId);

// The no-image loading frame with callback flag 3.
void noImageWait();
// The player's gems and level (0 without a player record).
long long gems();
int level();

// The chest-reward window with the event's source number (the item-reward
// window: eventrewards::showDrops).
void chestRewards(const msg::DropList& drops, int source);

}  // namespace kh::cardevent

namespace kh::cardevent {

// A prize as the screens show it: its name (its id when it has none) and " x" count.
std::string prizeText(const msg::DropData& drop);

}  // namespace kh::cardevent
