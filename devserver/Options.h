#pragma once
// Command-line options of the devserver.

#include <filesystem>
#include <string>
#include <string_view>

namespace kh::devserver {

// The commander's top level: the shipped level table ("exp.txt") has a row
// for every level up to it.
inline constexpr int kMaxPlayerLevel = 140;

struct Options {
    std::string host = "127.0.0.1";
    // 0 binds any free port; the start-up line tells which.
    int port = 0;
    // Folder served under "/cdn/"; empty serves nothing there.
    std::filesystem::path root;
    bool allowNonLoopback = false;
    // Stop when standard input reaches its end (the parent went away).
    bool stopOnEof = false;
    // No request log on standard error.
    bool quiet = false;
    // Port of the game protocol on 127.0.0.1 and [::1]; 0 picks a free one,
    // -1 (--no-game) serves no game protocol.
    int gamePort = 0;
    // The world description of the game side, or a file that changes the
    // standard world (GameServer.h, changedStandardWorld); empty: the standard world.
    std::filesystem::path world;
    // The folder of the named worlds: a --world that names no file is looked
    // for there, as it stands and with ".json" added ("guild-leader").
    std::filesystem::path worlds;
    // The commander's level in the standard world's login burst (1-kMaxPlayerLevel), also
    // in a changed standard world; 0 keeps the world's own. Features behind a level gate (the airport, the
    // medals, the precision equipment) can then be tried in a run.
    int playerLevel = 0;
    // The client's writable config folder, into which the world's own tables
    // are written for the client of a run (ClientTables.h); empty: none.
    std::filesystem::path clientTables;
};

// Parses argv into options. Gives false with a message in error on an unknown
// option, a bad value, or a non-loopback host without --allow-non-loopback.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// A server installed beside the client (bin/keelhaven-devserver) serves, when
// not told others, the installed client's resources and its own worlds:
// `data` is the installed data folder (share/), where the folders
// keelhaven/res and keelhaven-devserver/worlds are taken when they exist.
void takeInstalledFolders(Options& options, const std::filesystem::path& data);

// The world file that --world names: the path when it is a file, else the
// world of that name in `worlds` (the name as it stands, then with ".json").
// Empty, with a reason listing the worlds there, when neither is found.
std::filesystem::path resolveWorld(const std::filesystem::path& world, const std::filesystem::path& worlds,
                                   std::string& error);

// The usage text.
std::string usage();

// 127.0.0.0/8, ::1, ::ffff:127.x.x.x and "localhost".
bool isLoopbackHost(std::string_view host);

}  // namespace kh::devserver
