#pragma once
// What the draw events' controllers share: the parameter list of an event's
// switch, the modal loading frame their requests raise, the bag count of an
// item and the player's gems.

#include <string>

namespace kh::drawevent {

// Position n (from 1) of the switch's "|"-separated parameter text, as an
// integer; 0 when the switch, the position or its number is missing.
long long para(int switchId, int n);
// The same position as text ("" when missing).
std::string paraText(int switchId, int n);
// The modal loading frame, with its callback flag; withImage false shows it
// without the animation.
void wait(int flag, bool withImage = false);
// The bag count of an item (0 when it is not in the bag).
int bagCount(int itemId);
int gems();
// Asks for the bag list when none has arrived yet: the token stock the draws
// check is read from the bag, which the login does not bring.
void askBagOnce();
int playerLevel();
long long rawServerTime();

}  // namespace kh::drawevent
