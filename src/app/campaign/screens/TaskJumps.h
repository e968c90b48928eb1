#pragma once
// Where the Go of a daily task or of an achievement leads. The task's or the
// achievement's table row names, in its `jump` column, one of its
// controller's jump flags; the Go sets that flag and opens the screen that
// takes it: the combat-mode hub on the list of the flag's mode (its build
// then opens the mode above it), or the campaign map for the elite and the
// world campaign (which the map goes on to). A daily task done at a building
// of the home port ("dock", "science", "captains") presses that building.

#include <optional>
#include <string_view>
#include <vector>

#include "app/ports/HubList.h"

namespace kh::taskjumps {

enum class Owner { DailyTasks, Achievements };

// A named flag's way: the hub link it arms with the hub's list, or (link 0)
// the campaign map, with the flag it takes.
struct Jump {
    int hubLink = 0;
    ports::HubList list = ports::HubList::Pve;
};

// The way of the flag `name` of the owner's; none for an unknown name.
std::optional<Jump> find(Owner owner, std::string_view name);
// The names of the owner's flags, in the hub's order.
std::vector<std::string_view> names(Owner owner);

// The Go of a row naming `name`: sets the flag and takes the player to the
// screen that takes it. An empty or unknown name leads to the hub's side
// modes, where most tasks are done.
void go(Owner owner, std::string_view name);

}  // namespace kh::taskjumps
