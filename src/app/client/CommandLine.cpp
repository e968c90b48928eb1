/*
 * Turns argv into a CommandLine in one pass and builds the help text. An argument either fills a
 * field of the client's own or is kept in engineArgs for the engine's runner. Nothing here prints
 * or exits: the caller reads error, help and listChannels and acts on them. The first error ends
 * the pass, so the arguments after it are not read.
 */
#include "app/client/CommandLine.h"

#include <charconv>
#include <string_view>

#include "engine/Application.h"

namespace kh {

namespace {

// An account service's address as the web requests take it: http or https,
// a host, and a "/" at the end (the requests' names are added to it).
bool serviceAddress(std::string_view text, std::string& out) {
    std::string_view rest = text;
    for (std::string_view scheme : {"http://", "https://"})
        if (rest.starts_with(scheme)) rest.remove_prefix(scheme.size());
    // An unchanged length means that no scheme was stripped. The other tests refuse a missing
    // host: a bare scheme, or one followed at once by a slash or a port.
    if (rest.size() == text.size() || rest.empty() || rest.front() == '/' || rest.front() == ':') return false;
    // The cast keeps bytes from 0x80 up, which can be negative as plain char, from being refused
    // along with blanks and control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    out = std::string(text);
    if (out.back() != '/') out += '/';
    return true;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    line.engineArgs.emplace_back(argc > 0 ? argv[0] : "keelhaven");
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        const bool ours = arg == "--service" || arg == "--app" || arg == "--writable" || arg == "--seed";
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        if (arg == "--list-channels") {
            line.listChannels = true;
            continue;
        }
        // Other arguments pass through singly, so an engine option and its separate value stay
        // next to each other in engineArgs.
        if (!ours) {
            line.engineArgs.emplace_back(arg);
            continue;
        }
        if (i + 1 >= argc) {
            line.error = std::string(arg) + " needs a value";
            break;
        }
        // The increment consumes the value, so the loop does not read it again as an option. It is
        // taken even when it starts with dashes.
        const std::string_view value = argv[++i];
        if (arg == "--service") {
            if (!serviceAddress(value, line.options.service))
                line.error = "--service needs the account service's address, as http://HOST:PORT/, not \"" +
                             std::string(value) + "\"";
        } else if (arg == "--app") {
            line.options.appPackage = std::string(value);
        } else if (arg == "--writable") {
            line.options.writable = std::string(value);
        } else {
            unsigned seed = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The whole text must be used up: "12x" stops at the x and fails, "-1" does not parse
            // as unsigned, and 4294967296 is out of range. A seed of 0 is valid and differs from
            // no seed, as the option is an optional.
            if (value.empty() || ec != std::errc() || end != value.data() + value.size())
                line.error = "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(value) + "\"";
            else
                line.options.seed = seed;
        }
    }
    return line;
}

std::string commandLineHelp(const std::string& program) {
    return "usage: " + program +
           " [OPTION]...\n"
           "The client of the KeelHaven naval strategy game.\n"
           "\n"
           "  --service URL         the account service to log in at (http://HOST:PORT/); without it\n"
           "                        the setting \"platform/web\" of settings.json in the writable folder,\n"
           "                        else of the game's own settings\n"
           "  --app FOLDER          the game's folder, holding res/ (default: the working folder, else\n"
           "                        beside the program, else \"keelhaven\" in XDG_DATA_DIRS)\n"
           "  --writable FOLDER     the folder the game keeps its files in (default:\n"
           "                        $XDG_DATA_HOME/keelhaven, else ~/.local/share/keelhaven)\n"
           "  --seed N              a fixed seed of the game's random numbers\n" +
           engine::appOptionsHelp() +
           "  --list-channels       print the game's places and events, where each is registered,\n"
           "                        opened, heard and told, and exit (1 when one of them cannot work)\n"
           "  -h, --help            print this list and exit\n"
           "\n"
           "Keys: Escape goes back (closes the open window, else asks whether to leave the game),\n"
           "Enter confirms a dialog, F11 or Alt+Enter switches fullscreen on and off.\n";
}

}  // namespace kh
