#pragma once
// What the guild-area events share: the parameter list of an event's switch,
// its online state and the player's level. (Requests and the loading frame
// are the scene kit's.)

#include <string>
#include <vector>

namespace kh::guildevent {

// Position n (from 1) of the switch's parameter list as an integer; 0 when
// the switch has no record or the position is missing or not a number.
long long para(int switchId, int n);
// Whether the switch model of the id is on.
bool online(int switchId);
// The player's level.
int playerLevel();

}  // namespace kh::guildevent
