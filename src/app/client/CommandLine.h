#pragma once
// The client's command line: its own options (where to connect, which
// folders, the seed of its random numbers, --help) and the rest, which goes
// to the engine's frame-loop runner (engine/Application.h).

#include <string>
#include <vector>

#include "app/client/Client.h"

namespace kh {

struct CommandLine {
    ClientOptions options;
    // argv[0] and the options the engine's runner reads, in their order.
    std::vector<std::string> engineArgs;
    bool help = false;
    // --list-channels: print the channels' book (platform/Channels.h) once
    // the module set is built, and exit.
    bool listChannels = false;
    // Why the line cannot be run (an option without its value, a bad value);
    // empty when it can.
    std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string commandLineHelp(const std::string& program);

}  // namespace kh
