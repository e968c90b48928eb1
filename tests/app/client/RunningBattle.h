#pragma once
// The running battle as the end-to-end cases and the explorer read and steer
// it: its speed, its type, whether it plays and whom it is against. Defined
// once, so that the many cases that only hurry a fight or check its type
// don't compile the battle system's declaration.

#include <optional>
#include <string>

namespace kh::test {

// Plays the battle at its fastest speed (not saved to the settings).
void hurryBattle();
// The type of the battle set up or running (a BattleTypes number).
int battleType();
// The type of the battle, if the battle system is up at all.
std::optional<int> battleTypeIfUp();
// Whether a battle has started and not yet stopped.
bool battlePlaying();
// The target the started battle was sent for, if one was.
std::optional<std::string> battleTarget();

}  // namespace kh::test
