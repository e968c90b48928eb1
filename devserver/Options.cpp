/*
 * Turns the command line into Options and then into usable paths. parseOptions comes first, since
 * takeInstalledFolders fills only the folders it left empty; resolveWorld comes last, since it
 * searches the worlds folder that either of them may have set. Failures are reported through the
 * error text, not by exceptions of their own, and the host is checked against the loopback rule
 * before parsing succeeds.
 */
#include "Options.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <vector>

namespace kh::devserver {

// Judges the text alone, with no name lookup: any host name other than "localhost" counts as
// non-loopback.
bool isLoopbackHost(std::string_view host) {
    if (host == "localhost") return true;
    // inet_pton needs a terminated string, which a string_view does not promise.
    std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
        // A mapped address keeps its IPv4 part in bytes 12 to 15, so byte 12 is the first number
        // of ::ffff:127.0.0.1.
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    return false;
}

// The level range and the default host are written out by hand here, so they must be changed
// together with kMaxPlayerLevel and the defaults in Options.
std::string usage() {
    return "usage: keelhaven-devserver [--port N] [--host ADDRESS] [--root DIR] [--allow-non-loopback]\n"
           "                           [--stop-on-eof] [--quiet] [--game-port N | --no-game] [--world FILE]\n"
           "                           [--worlds DIR] [--player-level N] [--client-tables DIR]\n"
           "  --port N              port to listen on; 0 (default) picks a free one\n"
           "  --host ADDRESS        address to bind (default 127.0.0.1); loopback only unless\n"
           "                        --allow-non-loopback is given\n"
           "  --root DIR            folder served under /cdn/ (installed: the client's share/keelhaven/res)\n"
           "  --stop-on-eof         stop when standard input ends\n"
           "  --quiet               no request log\n"
           "  --game-port N         game protocol port on 127.0.0.1 and [::1]; 0 (default) picks one\n"
           "  --no-game             no game protocol\n"
           "  --world FILE          world description of the game side (JSON), or a change of the\n"
           "                        standard world ({\"extends\": \"standard\", \"merge\": ..., \"patch\": ...}),\n"
           "                        or the name of a world of --worlds (\"guild-leader\")\n"
           "  --worlds DIR          folder of the named worlds (installed: share/keelhaven-devserver/worlds)\n"
           "  --player-level N      the standard world's commander at level N (1-140); without it a\n"
           "                        world file's own \"levels\" (its first) applies\n"
           "  --client-tables DIR   writes the world's own tables (its \"tables\") into DIR, the\n"
           "                        client's writable config folder, after the header lines of\n"
           "                        the shipped tables of --root (removing the last run's)\n";
}

// Options apply from left to right and the last one wins: "--no-game --game-port 5000" ends with
// port 5000. On failure, options already read stay written in `options`.
bool parseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Steps i past the value so that the loop does not read it as an option. The next word is
        // taken whatever it looks like: "--root --quiet" makes "--quiet" the folder.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        // A whole number in [lo, hi] as the option's value.
        auto number = [&](const char* what, int lo, int hi, int& out) {
            if (!value(v)) return false;
            int n = lo - 1;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The end test refuses trailing characters: "80x" parses as 80 but stops at the "x".
            // Empty text and numbers too large for an int show up in ec. `out` is untouched unless
            // the whole check passes.
            if (ec != std::errc() || end != v.data() + v.size() || n < lo || n > hi) {
                error = std::string("bad ") + what + ": " + std::string(v);
                return false;
            }
            out = n;
            return true;
        };
        if (arg == "--port") {
            if (!number("port", 0, 65535, options.port)) return false;
        } else if (arg == "--game-port") {
            if (!number("game port", 0, 65535, options.gamePort)) return false;
        } else if (arg == "--player-level") {
            // Starts at 1, so the 0 that means "keep the world's own level" cannot be typed; it is
            // only the default.
            if (!number("player level", 1, kMaxPlayerLevel, options.playerLevel)) return false;
        } else if (arg == "--no-game") {
            // The number check for --game-port starts at 0, so this is the only way to get -1.
            options.gamePort = -1;
        } else if (arg == "--world") {
            if (!value(v)) return false;
            options.world = std::filesystem::path(std::string(v));
        } else if (arg == "--worlds") {
            if (!value(v)) return false;
            options.worlds = std::filesystem::path(std::string(v));
        } else if (arg == "--host") {
            if (!value(v)) return false;
            options.host = std::string(v);
        } else if (arg == "--client-tables") {
            if (!value(v)) return false;
            options.clientTables = std::filesystem::path(std::string(v));
        } else if (arg == "--root") {
            if (!value(v)) return false;
            options.root = std::filesystem::path(std::string(v));
        } else if (arg == "--allow-non-loopback") {
            options.allowNonLoopback = true;
        } else if (arg == "--stop-on-eof") {
            options.stopOnEof = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else {
            error = "unknown option: " + std::string(arg);
            return false;
        }
    }
    // Binding then uses the literal address and does not depend on how the system resolves the
    // name.
    if (options.host == "localhost") options.host = "127.0.0.1";
    // Checked after the loop so that --allow-non-loopback works both before and after --host.
    if (!options.allowNonLoopback && !isLoopbackHost(options.host)) {
        error = "refusing to bind non-loopback address " + options.host + " (use --allow-non-loopback)";
        return false;
    }
    return true;
}

void takeInstalledFolders(Options& options, const std::filesystem::path& data) {
    // The error_code overloads make a missing or unreadable folder count as absent instead of
    // throwing. The two folders are decided separately, so giving --root still lets the worlds
    // folder be found.
    std::error_code ec;
    if (const auto res = data / "keelhaven" / "res"; options.root.empty() && std::filesystem::is_directory(res, ec))
        options.root = res;
    if (const auto worlds = data / "keelhaven-devserver" / "worlds";
        options.worlds.empty() && std::filesystem::is_directory(worlds, ec))
        options.worlds = worlds;
}

std::filesystem::path resolveWorld(const std::filesystem::path& world, const std::filesystem::path& worlds,
                                   std::string& error) {
    std::error_code ec;
    // An existing file wins over a named world: a file "guild-leader" in the working directory is
    // taken before the one in the folder.
    if (std::filesystem::is_regular_file(world, ec)) return world;
    // A name, not a path: a world of the folder.
    if (!worlds.empty() && world.has_filename() && world.parent_path().empty()) {
        // Only a bare name gets here; "./guild-leader" has a parent path and is not looked up.
        // "guild-leader" is tried as it stands, then as "guild-leader.json".
        for (const std::string& name : {world.string(), world.string() + ".json"}) {
            const auto found = worlds / name;
            if (std::filesystem::is_regular_file(found, ec)) return found;
        }
    }
    error = "cannot read world " + world.string();
    if (worlds.empty()) return {};
    std::vector<std::string> names;
    // If the folder cannot be opened, ec takes the failure and the loop runs zero times, leaving
    // the plain message. The stem is listed because --world accepts the name without ".json".
    for (const auto& e : std::filesystem::directory_iterator(worlds, ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting keeps the message the same from run to run.
    std::sort(names.begin(), names.end());
    if (names.empty()) return {};
    error += " (the worlds of " + worlds.string() + ":";
    for (const auto& n : names) error += " " + n;
    error += ")";
    return {};
}

}  // namespace kh::devserver
