// The client's command line: its own options, the rest for the engine's
// runner, and the errors a player reads for a line that cannot be run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/client/CommandLine.h"

namespace kh {
namespace {

// Checks how a command line is split into the client's own options, the arguments passed on to the
// engine's runner, and an error text. The tests feed their arguments through one helper, which
// puts a program name in front and returns the parsed result by value, so no state passes from one
// case to the next. The help text is checked apart from the parsing, by searching it for each
// option and key.
CommandLine parse(std::vector<const char*> args) {
    // The name fills argv[0], so {"--seed", "-1"} is parsed as three arguments; `args` is a copy,
    // which leaves the caller's table row unchanged.
    args.insert(args.begin(), "keelhaven");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, TakesItsOwnOptionsAndHandsTheRestToTheEngine) {
    const CommandLine line = parse({"--headless-seconds", "3", "--service", "http://127.0.0.1:8600", "--app", "/opt/kh",
                                    "--writable", "/tmp/w", "--seed", "42", "--screenshot", "shot.png"});
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.help);
    EXPECT_EQ(line.options.service, "http://127.0.0.1:8600/") << "the requests' names are added after a slash";
    EXPECT_EQ(line.options.appPackage, "/opt/kh");
    EXPECT_EQ(line.options.writable, "/tmp/w");
    EXPECT_EQ(line.options.seed, 42u);
    // The program name stays first, and each engine option keeps its value right after it, in the
    // order given.
    EXPECT_EQ(line.engineArgs,
              (std::vector<std::string>{"keelhaven", "--headless-seconds", "3", "--screenshot", "shot.png"}));
    EXPECT_TRUE(parse({"--help"}).help);
    EXPECT_TRUE(parse({"-h"}).help);
}

TEST(CommandLine, AServiceOrSeedThatCannotBeUsedIsNamed) {
    struct Case {
        std::vector<const char*> args;
        const char* error;  // "" when the line runs
        const char* service;
    } cases[] = {
        {{"--service", "https://accounts.example:443/game/"}, "", "https://accounts.example:443/game/"},
        {{"--service", "127.0.0.1:8600"}, "--service needs the account service's address, as http://HOST:PORT/, not \"127.0.0.1:8600\"", ""},
        {{"--service", "http://"}, "--service needs the account service's address", ""},
        {{"--service", "http:///version"}, "--service needs the account service's address", ""},
        {{"--service", "http://host name/"}, "--service needs the account service's address", ""},
        {{"--service", "ftp://127.0.0.1/"}, "--service needs the account service's address", ""},
        {{"--service"}, "--service needs a value", ""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\"", ""},
        {{"--seed", "4294967296"}, "--seed needs a whole number", ""},
        {{"--seed", "12x"}, "--seed needs a whole number", ""},
        {{"--app"}, "--app needs a value", ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.args);
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        // An empty prefix would match any message, so a line that runs needs an exact comparison;
        // the other rows may give just the start of the error.
        if (*c.error == '\0') EXPECT_EQ(line.error, "");
        else EXPECT_EQ(line.error.rfind(c.error, 0), 0u) << line.error;
        // Checked on failing rows too: a refused address must not be left in the options.
        EXPECT_EQ(line.options.service, c.service);
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheKeys) {
    const std::string help = commandLineHelp("keelhaven");
    for (const char* option : {"--service URL", "--app FOLDER", "--writable FOLDER", "--seed N", "--headless-seconds N",
                               "--screenshot PATH", "--help", "Escape", "Enter", "F11", "Alt+Enter"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace kh
