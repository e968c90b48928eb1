// The dependency rule over the sources: a file includes only files of its own
// library or of the libraries its library is built on (the LIBS of its CMake
// target, with theirs). A wrong include fails here with its file and line,
// before it turns into a link order that happens to work.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Where each library's sources live, most specific first (a path takes the
// first row whose prefix it starts with).
struct Row {
    const char* prefix;
    const char* library;
};
const Row kRows[] = {
    {"platform/", "kh_platform"},
    {"engine/", "kh_engine"},
    {"app/ports/", "kh_ports"},
    {"app/game/core/io/protocol/", "kh_protocol"},
    {"app/game/core/io/SocketSender", "kh_io"},
    {"app/game/core/io/", "kh_connection"},
    {"app/game/core/", "kh_shell"},
    {"app/game/events/", "kh_shell"},
    {"app/game/managers/", "kh_shell"},
    {"app/game/utils/", "kh_shell"},
    {"app/game/models/", "kh_models"},
    {"app/game/library/", "kh_tables"},
    {"app/kit/", "kh_kit"},
    {"app/base/", "kh_base"},
    {"app/login/", "kh_login"},
    {"app/home/", "kh_home"},
    {"app/battle/", "kh_battle"},
    {"app/fleet/", "kh_fleet"},
    {"app/campaign/", "kh_campaign"},
    {"app/tutorial/", "kh_tutorial"},
    {"app/services/", "kh_services"},
    {"app/activities/", "kh_activities"},
    {"app/contests/", "kh_contests"},
    {"app/mapwars/", "kh_mapwars"},
    {"app/events/", "kh_events"},
    {"app/client/", "kh_client"},
};

// What each library links (as its CMake target lists it); the closure is taken below.
const std::map<std::string, std::vector<std::string>> kLinks = {
    {"kh_platform", {}},
    {"kh_messages", {}},
    {"kh_engine", {"kh_platform"}},
    {"kh_shell", {"kh_platform", "kh_messages"}},
    {"kh_protocol", {"kh_platform", "kh_messages"}},
    {"kh_connection", {"kh_protocol", "kh_shell"}},
    {"kh_io", {"kh_protocol", "kh_shell", "kh_connection"}},
    {"kh_models", {"kh_shell", "kh_messages"}},
    {"kh_tables", {"kh_models", "kh_shell", "kh_platform"}},
    {"kh_kit", {"kh_models", "kh_shell", "kh_engine", "kh_platform"}},
    {"kh_ports", {"kh_kit", "kh_tables", "kh_models", "kh_io", "kh_connection", "kh_protocol", "kh_shell",
                  "kh_engine", "kh_platform", "kh_messages"}},
    {"kh_base", {"kh_ports", "kh_kit", "kh_tables", "kh_models", "kh_io", "kh_connection", "kh_protocol",
                "kh_shell", "kh_engine", "kh_platform"}},
    // A feature is built on base and the layers below, never on another feature.
    {"kh_login", {"kh_base"}},
    {"kh_home", {"kh_base"}},
    {"kh_battle", {"kh_base"}},
    {"kh_fleet", {"kh_base"}},
    {"kh_campaign", {"kh_base"}},
    {"kh_tutorial", {"kh_base"}},
    {"kh_services", {"kh_base"}},
    {"kh_activities", {"kh_base"}},
    {"kh_contests", {"kh_base"}},
    {"kh_mapwars", {"kh_base"}},
    {"kh_events", {"kh_base"}},
    // The composition root knows every feature.
    {"kh_client", {"kh_login", "kh_home", "kh_battle", "kh_fleet", "kh_campaign", "kh_tutorial", "kh_services",
                   "kh_activities", "kh_contests", "kh_mapwars", "kh_events", "kh_base"}},
};

std::string libraryOf(const std::string& relative) {
    if (relative.ends_with(".pb.h") || relative == "MessageIds.h" || relative == "MessageTable.h") return "kh_messages";
    for (const auto& row : kRows)
        if (relative.starts_with(row.prefix)) return row.library;
    return {};
}

std::set<std::string> reach(const std::string& library) {
    std::set<std::string> out{library};
    std::vector<std::string> todo{library};
    while (!todo.empty()) {
        auto at = todo.back();
        todo.pop_back();
        auto it = kLinks.find(at);
        if (it == kLinks.end()) continue;
        for (const auto& next : it->second)
            if (out.insert(next).second) todo.push_back(next);
    }
    return out;
}

}  // namespace

TEST(Layering, EveryIncludeGoesToTheOwnLibraryOrOneItIsBuiltOn) {
    const fs::path src = fs::path(kh::test::sourceDir()) / "src";
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::string faults;
    std::string unmapped;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        const std::string library = libraryOf(relative);
        if (library.empty() || !kLinks.contains(library)) {
            unmapped += relative + "\n";
            continue;
        }
        const auto allowed = reach(library);
        std::ifstream in(entry.path());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            ++n;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Includes of a file beside the source are written from the
            // source root too; anything else (a generated header, a test
            // helper) names no library of ours.
            const std::string used = libraryOf(target);
            if (used.empty() || allowed.contains(used)) continue;
            faults += relative + ":" + std::to_string(n) + ": " + library + " includes \"" + target + "\" of " + used +
                      "\n";
        }
    }
    EXPECT_GT(files, 500);
    EXPECT_EQ(unmapped, "") << "sources that belong to no library of the table";
    EXPECT_EQ(faults, "");
}
