#pragma once
// The check of the channels' book (platform/Channels.h) that a development
// start and the wiring test run once the production order is built, and
// the listing that --list-channels prints.

#include <map>
#include <string>
#include <vector>

namespace kh {

// The channels the check lets pass, by name, each with its reason.
const std::map<std::string, std::string>& allowedChannels();

// What the book holds that cannot work, less the allowed channels.
std::vector<std::string> channelProblems();

// The book, then what cannot work ("cannot work: ..."), as --list-channels
// prints it.
std::string channelReport();

}  // namespace kh
