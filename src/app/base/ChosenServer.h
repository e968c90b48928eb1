#pragma once
// The game server the player chose at the login, as the device keeps it. The
// login writes it; the features' web requests name it as their `region`.

#include <string>

namespace kh::chosenserver {

// The storage key of the chosen server's id.
inline constexpr const char* kRegionKey = "RegionKey";

// The stored id ("" before the first choice, or without a store).
std::string region();

}  // namespace kh::chosenserver
