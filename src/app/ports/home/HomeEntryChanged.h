#pragma once

#include <string>

namespace kh::ports {

// What a home-port record's dot or visibility reads has changed (a flag, a
// count): the home port redraws the record, and those below it, by its key
// ("bottomRight/hav_flag_5"; the records are HomeEntry, ports/HomeEntries.h).
// The home port's own event, which many features tell (so it is defined here).
struct HomeEntryChanged {
    static constexpr const char* kName = "HomeEntryChanged";
    std::string key;
};

}  // namespace kh::ports
