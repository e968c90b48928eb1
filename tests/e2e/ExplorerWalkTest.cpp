// The explorer's walks (Explorer.h): one walk of one world of
// devserver/worlds/ at one level, and the coverage of the screen classes
// across the walks. CTest runs one case per world and level the world file
// names (tests/e2e/CMakeLists.txt), then the coverage; scripts/explore runs
// them long.
//
// A walk fails on a finding not on the known list (tests/e2e/data/
// explorer_known.txt), on a known line of its world that no longer happens
// where the walk reached its case (its screen on view, its control tapped,
// the screen's way out looked for; Explorer::reached), on a request
// the server left unanswered that is not of a feature still to be built
// (tests/devserver/data/requests_not_built.txt), and on a control that did
// nothing and is neither inert (explorer_inert.txt) nor known. What it
// found and what each control did go to its table,
// <build>/tests/e2e/explorer/<world>-<level>.txt, with the screen classes
// it saw open (<world>-<level>.classes).
//
// The walk's world and level: KH_EXPLORE_WORLD (default "standard") and
// KH_EXPLORE_LEVEL (default the world's first level). KH_EXPLORE_SEED sets
// the seed (else one drawn from the world and level): the order of the taps
// and the client's random numbers (its start-up seed), KH_EXPLORE_SECONDS
// and KH_EXPLORE_STEPS its length (else the world's "walk": {"seconds",
// "steps"}, or 600 s). The world's "walk": {"first": ["screen | control",
// ...]} names the controls tapped before the others when within reach:
// what the world is for; a walk that never has one within reach fails. An
// entry {"control": "screen | control", "levels": [140]} is for the walks of
// those levels only; {"control": ..., "opener": "screen | control"} names the
// control that brings it into reach again (a bar's button that unfolds it);
// {"control": "screen | list/*/btn_go", "row": "words"} is the control of the
// list's row (its part "*") that a label of the row reads those words on,
// wherever the row stands. A control named again is tapped again once every
// control before it was. "confirm": ["text", ...] names the dialogs answered
// with their OK (else a dialog's cancel). {"control": ..., "at": "path"} names
// the node (its path from the control's parent: a hub card's picture) its
// first touch comes down on, the walk failing when no point of it takes the
// touch. "stayUntil" (seconds since 1970 on the server's clock)
// makes the minute at the home port after the last war left last until then.
// "warUntil" keeps the walk inside the first war it enters until then.
//
// A world file with "login": {"channel": N} is walked from the login screen
// of a device on login channel N that does not log in by itself; its
// "device": {key: text} is what the device kept of an earlier session.
// "channel": N without "login": a device of login channel N that connects
// straight to the game, as the walks' devices do.
//
// A world file may replace client tables: {"tables": {"File.txt": "rows"}}
// (the shipped file's two header lines, then the rows).
// A world file may name refusals: {"refusals": {"DceX": [codes]}}: the
// server answers each request named with its first code, and after each
// refused tap the next code, the control tapped again, until the codes are
// spent (the codes the client's reply handler tells apart).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "../app/client/AppWorld.h"
#include "WindowTextMetrics.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "ExplorerJudge.h"
#include "TestPaths.h"
#include "app/base/AppEnvironment.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Sdl2Backend.h"
#include "platform/KeyValueStore.h"

using namespace kh;
namespace fs = std::filesystem;

namespace {

std::string envText(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v == nullptr || *v == '\0' ? fallback : std::string(v);
}
double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    return end != v ? d : fallback;
}

constexpr long long kDeviceStart = 1798502400;  // the device's clock at the start of a walk

fs::path worldPath(const std::string& name) { return fs::path(test::sourceDir()) / "devserver" / "worlds" / (name + ".json"); }
fs::path walkDir() {
    const fs::path dir = fs::path(test::binaryDir()) / "tests" / "e2e" / "explorer";
    fs::create_directories(dir);
    return dir;
}

// The requests the server may leave unanswered: those of features not built
// yet (tests/devserver/data/requests_not_built.txt); none when it cannot be read.
std::optional<std::set<std::string>> requestsNotBuilt() {
    std::set<std::string> out;
    std::ifstream in(test::sourceDir() + "/tests/devserver/data/requests_not_built.txt");
    if (!in) return std::nullopt;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.insert(line.substr(0, line.find(' ')));
    return out;
}

// The walk's controls by what they did, each counted once by the most it
// ever did (a screen or scene opened, then a close, a request, a change on
// the screen).
std::string controlTable(const std::vector<test::Explorer::Record>& records) {
    auto rank = [](const std::string& outcome) {
        const std::string kind = outcome.substr(0, outcome.find(' '));
        if (kind == "opened" || kind == "scene" || kind == "dialog") return 4;
        if (kind == "closed") return 3;
        if (kind == "request") return 2;
        if (kind == "changed" || kind == "toast") return 1;
        return 0;
    };
    std::map<std::string, int> best;
    for (const auto& r : records) {
        if (r.where == "dialog" || r.where == "(restart)" || r.control == "(the screen)") continue;
        const auto [it, fresh] = best.emplace(r.where + " | " + r.control, rank(r.outcome));
        if (!fresh) it->second = std::max(it->second, rank(r.outcome));
    }
    int counts[5] = {};
    for (const auto& [key, r] : best) ++counts[r];
    std::ostringstream out;
    out << "controls: " << best.size() << "\n"
        << "  open something (a screen, a scene, a dialog): " << counts[4] << "\n"
        << "  close their screen: " << counts[3] << "\n"
        << "  send a request: " << counts[2] << "\n"
        << "  change something on the screen (a toast, a text, a tab): " << counts[1] << "\n"
        << "  do nothing: " << counts[0] << "\n";
    return out.str();
}

// A known line for a finding, as the list writes it.
std::string knownLine(const std::string& invariant, const std::string& world, const std::string& screen,
                      const std::string& what) {
    return invariant + " | " + world + " | " + screen + " | " + what + " | <feature> (#<issue>): <why>";
}

struct Refusals {
    std::map<std::string, std::vector<int>> codes;
    std::map<std::string, std::size_t> at;
};

bool chooseResult(httplib::Client& control, const std::string& request, int code) {
    httplib::Params p{{"request", request}, {"code", std::to_string(code)}};
    return static_cast<bool>(control.Post("/control/result", p));
}

}  // namespace

TEST(ExplorerWalk, World) {
    const std::string name = envText("KH_EXPLORE_WORLD", "standard");
    std::ifstream in(worldPath(name));
    ASSERT_TRUE(in) << "no world file " << worldPath(name);
    const auto file = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(file.is_object()) << worldPath(name) << " is not JSON";
    const auto levels = file.value("levels", nlohmann::json::array({12}));
    const int level = static_cast<int>(envNumber("KH_EXPLORE_LEVEL", levels.empty() ? 12 : levels[0].get<int>()));

    test::DevServerProcess server(
        {"--quiet", "--world", worldPath(name).string(), "--player-level", std::to_string(level)});
    // The walk's seed orders its taps and seeds the client's random numbers:
    // one seed, one walk (as far as the replies' timing lets it).
    const auto seed = static_cast<unsigned>(
        envNumber("KH_EXPLORE_SEED", static_cast<double>(std::hash<std::string>()(name) % 1000 + static_cast<unsigned>(level))));
    // KH_TAP_TO_DRAWN=FILE: each screen or scene a tap opened, with the real
    // seconds from the tap to the end of the first frame drawn with it on top,
    // is added to FILE as a line "world@level<TAB>screen<TAB>seconds<TAB>left
    // out" (the seconds of what played for its own time in between, not
    // counted; what bench/walk/measure-tap-to-drawn reads). The frames are then drawn and
    // presented in a window where one opens (a virtual X server), as a
    // player's are.
    const std::string drawnFile = envText("KH_TAP_TO_DRAWN", "");
    std::unique_ptr<engine::Backend> drawing;
    if (!drawnFile.empty()) {
        engine::Sdl2Options window;
        window.audio = false;
        std::string why;
        drawing = engine::Sdl2Backend::create(window, why);
        if (!drawing) std::cerr << "no window (" << why << "): the frames are not drawn\n";
    }
    test::AppWorld world(true, std::move(drawing));
    // A headless walk lays its labels out in the window's fonts, so that
    // where it judges a text drawn is where a player's window draws it.
    if (world.backend != nullptr) world.backend->setTextMetrics(test::windowTextMetrics());
    world.options.seed = seed;
    // A world with "login": {"channel": N} starts at the login screen, as a
    // device without a developer road does: no direct connection, nobody
    // pressing start for the player, the build's login channel N.
    const auto login = file.value("login", nlohmann::json());
    auto connect = test::directConnect(server);
    if (login.is_object()) {
        connect["io"]["conectNet"] = false;
        connect["io"]["uid"] = "";
        connect["platform"]["channel"] = login.value("channel", 1);
        connect["developer"]["autoLogin"] = false;
    } else if (file.contains("channel")) {
        // A device of another login channel that connects straight to the game.
        connect["platform"]["channel"] = file["channel"];
    }
    // A world played as another role of the account ({"uid": "..."}): a room
    // of the ocean battle tells its players from its ports' own holders by
    // the long ids of roles.
    if (file.contains("uid")) connect["io"]["uid"] = file["uid"];
    world.settings(connect);
    world.packageTables();
    // A world may give the client tables of its own ({"tables": {"file": "rows"}}):
    // a season's calendar that the shipped table leaves empty.
    const auto tables = file.value("tables", nlohmann::json::object());
    for (const auto& [table, rows] : tables.items()) world.packageTable(table, rows.get<std::string>());
    // The device's clock (the loading frame's time-out, the timers) runs on the
    // manual clock, from a fixed date: what a walk meets does not hang on how
    // fast the machine runs it, nor on the day it runs.
    world.options.configure = [before = world.options.configure](AppEnvironment& env) {
        if (before) before(env);
        env.now = [] { return kDeviceStart + static_cast<long long>(engine::Engine::current().director().getWallClock()); };
    };
    world.boot();
    // What the device kept of an earlier session ("login": {"device": {key: text}}).
    const auto device = login.is_object() ? login.value("device", nlohmann::json::object()) : nlohmann::json::object();
    for (const auto& [key, text] : device.items())
        platform::KeyValueStore::instance().setStringForKey(key, text.get<std::string>());
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_TRUE(world.runUntil([] { return SceneSystem::find() != nullptr && SceneSystem::instance().currentScene; }, 30))
        << world.status();
    // A commander of level 1 starts in the first-start demo, which the walk goes through.
    // A walk from the login screen begins there.
    if (login.is_object()) {
        ASSERT_TRUE(world.runUntil([] { return test::sceneIs("LoginScene", "LoginUI"); }, 30)) << world.status();
    } else if (level > 1) {
        ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
    }
    ASSERT_TRUE(world.runUntil([] { return bool(test::settled()); }, 20)) << world.status();

    // The refusals: each request's first code now, the next after each refused tap.
    Refusals refusals;
    const auto refused = file.value("refusals", nlohmann::json::object());
    for (const auto& [request, codes] : refused.items()) {
        for (const auto& c : codes) refusals.codes[request].push_back(c.get<int>());
        if (!refusals.codes[request].empty()) {
            ASSERT_TRUE(chooseResult(control, request, refusals.codes[request][0]));
        }
    }

    const auto walkSpec = file.value("walk", nlohmann::json::object());
    test::Explorer::Options options;
    options.seed = seed;
    options.manualSeconds = envNumber("KH_EXPLORE_SECONDS", walkSpec.value("seconds", 600.0));
    options.maxSteps = static_cast<int>(envNumber("KH_EXPLORE_STEPS", walkSpec.value("steps", 1000)));
    // A first control is "screen | control", or {"control": ..., "levels": [...]}
    // for one the walks of those levels only are for (one that opens at a level).
    for (const auto& key : walkSpec.value("first", nlohmann::json::array())) {
        if (key.is_string()) {
            options.first.push_back(key.get<std::string>());
            continue;
        }
        const auto at = key.value("levels", nlohmann::json::array());
        if (key.contains("levels") && std::find(at.begin(), at.end(), nlohmann::json(level)) == at.end()) continue;
        const std::string named = key.value("control", std::string());
        if (key.contains("row")) {
            // A list's row by what it reads: the entry is known by its path and words.
            const std::string words = key.value("row", std::string());
            options.first.push_back(named + " @ " + words);
            options.rows[options.first.back()] = {named, words};
        } else {
            options.first.push_back(named);
        }
        if (key.contains("opener")) options.openers[options.first.back()] = key.value("opener", std::string());
        if (key.contains("at")) options.aims[options.first.back()] = key.value("at", std::string());
    }
    options.stayUntil = walkSpec.value("stayUntil", 0LL);
    for (const auto& text : walkSpec.value("confirm", nlohmann::json::array())) options.confirm.insert(text.get<std::string>());
    options.warUntil = walkSpec.value("warUntil", 0LL);
    test::Explorer explorer(world, control, options);
    std::ofstream drawnOut;
    if (!drawnFile.empty()) {
        drawnOut.open(drawnFile, std::ios::app);
        ASSERT_TRUE(drawnOut) << "cannot write " << drawnFile;
        explorer.drawn = [&drawnOut, walk = name + "@" + std::to_string(level)](const std::string& screen, double seconds,
                                                                                 double leftOut) {
            drawnOut << walk << '\t' << screen << '\t' << seconds << '\t' << leftOut << '\n' << std::flush;
        };
    }

    std::vector<std::string> listProblems;
    const auto knownList = test::judge::knownList(&listProblems);
    const auto inert = test::judge::inertList(&listProblems);
    test::judge::allowedHan(&listProblems);
    test::judge::meantOverlaps(&listProblems);
    for (const auto& p : listProblems) ADD_FAILURE() << "a list line that is not of its form (or holds a wildcard): " << p;
    std::vector<const test::judge::Known*> mine;
    for (const auto& k : knownList)
        if (k.covers(name, level)) mine.push_back(&k);
    auto knownAs = [&](const std::string& inv, const std::string& screen, const std::string& what) {
        return std::any_of(mine.begin(), mine.end(), [&](const test::judge::Known* k) {
            return k->invariant == inv && k->screen == screen && k->what == what;
        });
    };
    // KH_EXPLORE_ALL=1 goes on past every finding (a walk that lists them all, for the known list).
    const bool goOnPastAll = envText("KH_EXPLORE_ALL", "0") == "1";
    explorer.known = [&](const test::Explorer::Finding& f) { return goOnPastAll || knownAs(f.invariant, f.screen, f.what); };
    // A refused request of a refusal's key moves that key on to its next
    // code: a request of its name (before any conditions) whose fields meet
    // its conditions ("type=5": the text form holds "type: 5"), as the server
    // received it since the last look.
    std::size_t lookedFrom = 0;
    explorer.tryAgainAfter = [&](const std::string& request) {
        std::vector<std::string> texts;
        if (auto r = control.Get("/control/received?from=" + std::to_string(lookedFrom))) {
            const auto got = nlohmann::json::parse(r->body, nullptr, false);
            if (got.is_array()) {
                lookedFrom = lookedFrom == 0 ? got.size() : lookedFrom + got.size();
                for (const auto& m : got)
                    if (m.value("name", "") == request) texts.push_back(" " + m.value("text", "") + " ");
            }
        }
        auto meets = [&](const std::string& key) {
            std::istringstream words(key.substr(key.find(' ') == std::string::npos ? key.size() : key.find(' ') + 1));
            std::vector<std::string> wanted;
            for (std::string c; words >> c;)
                if (const auto eq = c.find('='); eq != std::string::npos)
                    wanted.push_back(" " + c.substr(0, eq) + ": " + c.substr(eq + 1) + " ");
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
                return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& w) { return t.find(w) != std::string::npos; });
            });
        };
        bool again = false;
        for (auto& [key, codes] : refusals.codes) {
            if (key.substr(0, key.find(' ')) != request || !meets(key)) continue;
            auto& at = refusals.at[key];
            if (at + 1 >= codes.size()) continue;
            ++at;
            again = chooseResult(control, key, codes[at]) || again;
        }
        return again;
    };

    const auto stoppedBy = explorer.walk();

    std::vector<std::string> found;
    std::vector<std::string> proposed;
    for (const auto& f : explorer.findings()) {
        if (knownAs(f.invariant, f.screen, f.what)) continue;
        found.push_back(f.invariant + " | " + f.screen + " | " + f.what + ": " + f.detail);
        proposed.push_back(knownLine(f.invariant, name, f.screen, f.what));
    }

    // A request left unanswered is of a feature not built yet, or a fault.
    const auto notBuilt = requestsNotBuilt();
    ASSERT_TRUE(notBuilt.has_value()) << "the list of requests not built is missing";
    std::ostringstream table;
    table << "world " << name << " at level " << level << "\n" << explorer.table();
    for (const auto& request : explorer.unanswered()) {
        table << "the server did not answer " << request << "\n";
        if (!notBuilt->contains(request)) found.push_back("the server did not answer " + request);
    }

    // A control that did nothing is inert (doing nothing is right), known (a
    // fault to mend), or a finding; on a screen of several cases (a fight's
    // result, by its battle type), in the case it was tapped in.
    std::set<std::string> didNothing, didSomething;
    for (const auto& r : explorer.records()) {
        if (r.where == "dialog" || r.where == "(restart)" || r.control == "(the screen)") continue;
        (r.outcome == "nothing" ? didNothing : didSomething).insert(r.screenWithCase() + " | " + r.control);
    }
    std::vector<test::Explorer::Finding> nothing;
    for (const auto& key : didNothing) {
        const auto bar = key.find(" | ");
        const std::string screen = key.substr(0, bar), control = key.substr(bar + 3);
        if (test::judge::isInert(inert, screen, control)) continue;
        const bool isKnown = knownAs(test::judge::invariant::kNothing, screen, control);
        table << (isKnown ? "known: " : "found: ") << test::judge::invariant::kNothing << " | " << screen << " | "
              << control << "\n";
        if (isKnown) continue;
        found.push_back(std::string(test::judge::invariant::kNothing) + " | " + screen + " | " + control);
        proposed.push_back(knownLine(test::judge::invariant::kNothing, name, screen, control));
    }

    // A known line of this world that no longer happens where the walk reached it.
    for (const auto* k : mine) {
        bool happened = false;
        if (k->invariant == test::judge::invariant::kNothing) {
            happened = didNothing.contains(k->screen + " | " + k->what);
        } else {
            for (const auto& f : explorer.findings())
                happened = happened || (f.invariant == k->invariant && f.screen == k->screen && f.what == k->what);
        }
        if (happened) continue;
        const bool reached = k->firm(name, level) && explorer.reached(k->invariant, k->screen, k->what);
        table << (reached ? "no longer happens: " : "not reached: ") << k->line << "\n";
        // A walk ended early by a new finding judges no line: it may not have got that far.
        if (reached && stoppedBy.empty()) found.push_back("a known line that no longer happens (take it off the list): " + k->line);
    }

    table << controlTable(explorer.records());
    table << "screen classes seen open: " << explorer.screenClasses().size() << "\n";
    for (const auto& p : proposed) table << "not listed: " << p << "\n";
    // A walk of a chosen seed keeps its own table beside the others'.
    const std::string base = name + "-" + std::to_string(level) +
                             (envText("KH_EXPLORE_SEED", "").empty() ? "" : "-" + std::to_string(explorer.seed()));
    const fs::path out = walkDir() / (base + ".txt");
    std::ofstream(out) << table.str();
    {
        std::ofstream ex(walkDir() / (base + ".exchanges"));
        for (const auto& e : explorer.exchanges()) ex << e << "\n";
    }
    {
        std::ofstream classes(walkDir() / (base + ".classes"));
        for (const auto& c : explorer.screenClasses()) classes << c << "\n";
    }

    std::string all;
    for (const auto& f : found) all += "\n  " + f;
    EXPECT_TRUE(found.empty()) << "world " << name << " at level " << level << ", seed " << explorer.seed() << ":" << all
                               << "\nthe walk: " << out;
    EXPECT_GT(explorer.records().size(), 10u) << "the walk tapped almost nothing: " << out;
}

namespace {

// A class of the sources with its bases, as its definition writes them.
struct SourceClass {
    std::vector<std::string> bases;
    bool isTemplate = false;
    bool abstract = false;  // a pure virtual member
    std::string file;
};

// The base names of a base clause ("public ReplyScreen<X>, private kh::Y"): ReplyScreen, Y.
std::vector<std::string> baseNames(const std::string& clause) {
    std::vector<std::string> out;
    int depth = 0;
    std::string part;
    auto flush = [&] {
        static const std::regex access(R"(\b(public|protected|private|virtual)\b)");
        std::string b = std::regex_replace(part, access, "");
        b = test::judge::trimmed(b);
        if (const auto lt = b.find('<'); lt != std::string::npos) b = b.substr(0, lt);
        if (const auto colon = b.rfind("::"); colon != std::string::npos) b = b.substr(colon + 2);
        b = test::judge::trimmed(b);
        if (!b.empty()) out.push_back(b);
        part.clear();
    };
    for (char c : clause) {
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (c == ',' && depth == 0) flush();
        else part += c;
    }
    flush();
    return out;
}

// Every class of src/app with a base clause.
std::map<std::string, SourceClass> sourceClasses() {
    std::map<std::string, SourceClass> out;
    static const std::regex head(R"((template\s*<[^;{}]*>\s*)?\b(class|struct)\s+(\w+)\s*(final\s*)?:\s*([^{};]+)\{)");
    static const std::regex pure(R"(\)\s*(const\s*)?(override\s*)?=\s*0\s*;)");
    static const std::regex alias(R"(template\s*<[^;{}]*>\s*using\s+(\w+)\s*=\s*([\w:]+)\s*<)");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(test::sourceDir()) / "src" / "app")) {
        const auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), head); it != std::sregex_iterator(); ++it) {
            const auto& m = *it;
            SourceClass c;
            c.isTemplate = m[1].matched;
            c.bases = baseNames(m[5].str());
            c.file = fs::relative(e.path(), test::sourceDir()).string();
            // The body: from its brace to the matching one.
            std::size_t at = static_cast<std::size_t>(m.position(0) + m.length(0)), depth = 1, end = at;
            for (; end < s.size() && depth > 0; ++end) depth += s[end] == '{' ? 1 : s[end] == '}' ? -1 : 0;
            const std::string body = s.substr(at, end - at);
            c.abstract = std::regex_search(body, pure);
            out.emplace(m[3].str(), std::move(c));
        }
        // An alias template ("using FleetScreen = EventScreen<Self>") is a base
        // of its own name for the classes that derive from it.
        for (auto it = std::sregex_iterator(s.begin(), s.end(), alias); it != std::sregex_iterator(); ++it) {
            SourceClass c;
            c.isTemplate = true;
            c.bases = baseNames((*it)[2].str());
            c.file = fs::relative(e.path(), test::sourceDir()).string();
            out.emplace((*it)[1].str(), std::move(c));
        }
    }
    return out;
}

// The screen classes: those that derive from the panel base or the scene
// object's, neither abstract nor the templates that others derive from.
std::set<std::string> screenClasses(const std::map<std::string, SourceClass>& classes) {
    std::map<std::string, bool> isScreen{{"BasePanel", true}, {"SceneObject", true}};
    std::function<bool(const std::string&, int)> derives = [&](const std::string& name, int depth) {
        if (auto it = isScreen.find(name); it != isScreen.end()) return it->second;
        const auto c = classes.find(name);
        bool yes = false;
        if (c != classes.end() && depth < 20)
            for (const auto& b : c->second.bases) yes = yes || derives(b, depth + 1);
        isScreen[name] = yes;
        return yes;
    };
    // A template is a screen of its own when no class derives from it (a list
    // screen made for several kinds); one that others derive from is their base.
    std::set<std::string> bases;
    for (const auto& [name, c] : classes) bases.insert(c.bases.begin(), c.bases.end());
    std::set<std::string> out;
    for (const auto& [name, c] : classes)
        if (!(c.isTemplate && bases.contains(name)) && !c.abstract && name != "StandInSceneObject" && derives(name, 0))
            out.insert(name);
    return out;
}

}  // namespace

// The screen classes opened at least once across the walks of the worlds,
// against all screen classes of the sources; the figure and the classes
// never reached (with why, where explorer_unreached.txt says) go to
// <build>/tests/e2e/explorer/coverage.txt. The list is held to the walks
// that CTest runs (each world at each level, its own seed): a class those
// walks reach must not be listed, and a class they do not reach must be,
// with why ("class? | why" for one that some of those walks reach and some
// do not, by when the replies come; "class! | why" for a screen the replies
// name that is not built, as nothing opens it). Walks of other seeds (scripts/explore)
// add to the figure only. A line that is not of its form or names no screen
// class of the sources fails the case; how the list stands against the
// walks goes to the table, and fails the case with KH_EXPLORE_JUDGE_UNREACHED=1:
// the classes a walk reaches still change from run to run (the replies'
// timing steers it), so a run of every world judges it, not each ./test.
TEST(ExplorerWalk, Coverage) {
    const auto all = screenClasses(sourceClasses());
    ASSERT_GT(all.size(), 100u) << "the sources' screen classes were not found";
    std::set<std::string> opened, openedByCtest;
    int walks = 0;
    std::vector<std::string> notWalked;
    for (const auto& e : fs::directory_iterator(fs::path(test::sourceDir()) / "devserver" / "worlds")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const auto file = nlohmann::json::parse(in, nullptr, false);
        if (!file.is_object()) continue;
        // The walks of the world at its levels, of any seed ("<world>-<level>[-<seed>].classes").
        std::set<std::string> prefixes;
        for (const auto& level : file.value("levels", nlohmann::json::array())) {
            const std::string prefix = e.path().stem().string() + "-" + std::to_string(level.get<int>());
            prefixes.insert(prefix);
            if (!fs::exists(walkDir() / (prefix + ".classes"))) notWalked.push_back(prefix);
        }
        for (const auto& walk : fs::directory_iterator(walkDir())) {
            if (walk.path().extension() != ".classes") continue;
            const std::string stem = walk.path().stem().string();
            const auto dash = stem.rfind('-');
            const bool ownSeed = prefixes.contains(stem);
            if (!ownSeed && (dash == std::string::npos || !prefixes.contains(stem.substr(0, dash)))) continue;
            std::ifstream classes(walk.path());
            ++walks;
            // An instance of a template screen counts for its template ("ChallengeGroupPanel<1>").
            for (std::string c; std::getline(classes, c);) {
                if (c.empty()) continue;
                opened.insert(c.substr(0, c.find('<')));
                if (ownSeed) openedByCtest.insert(c.substr(0, c.find('<')));
            }
        }
    }
    std::map<std::string, std::string> why;
    std::set<std::string> sometimes;
    std::vector<std::string> listFaults, reachFaults;
    for (const auto& line : test::judge::dataLines("explorer_unreached.txt")) {
        const auto f = test::judge::fields(line, 2);
        if (f.size() != 2 || f[0].empty() || f[1].empty()) {
            listFaults.push_back("a line that is not \"class | why\": " + line);
            continue;
        }
        std::string name = f[0];
        if (name.back() == '!') {
            // A screen the replies name that is not built: nothing opens it.
            name.pop_back();
            if (all.contains(name)) listFaults.push_back("listed as not built, a screen class of the sources: " + line);
            continue;
        }
        if (name.back() == '?') {
            name.pop_back();
            sometimes.insert(name);
        }
        if (!all.contains(name)) listFaults.push_back("listed, not a screen class of the sources: " + line);
        why[name] = f[1];
    }
    int reached = 0;
    std::ostringstream never;
    for (const auto& c : all) {
        if (opened.contains(c)) {
            ++reached;
            if (openedByCtest.contains(c) && why.contains(c) && !sometimes.contains(c))
                reachFaults.push_back("listed as never reached, reached by a walk (take it off the list): " + c);
            continue;
        }
        never << "never reached: " << c << " | " << (why.contains(c) ? why[c] : "no world reaches it yet") << "\n";
        if (!why.contains(c)) reachFaults.push_back("not reached and not listed (a world for it, or a line with why): " + c);
    }
    std::ostringstream out;
    out << "screen classes opened across " << walks << " walk(s): " << reached << " of " << all.size() << " ("
        << (100 * reached / static_cast<int>(all.size())) << "%)\n"
        << never.str();
    for (const auto& c : opened)
        if (!all.contains(c)) out << "opened, not a screen class of the sources: " << c << "\n";
    for (const auto& f : listFaults) out << "list: " << f << "\n";
    for (const auto& f : reachFaults) out << "list against the walks: " << f << "\n";
    std::ofstream(walkDir() / "coverage.txt") << out.str();
    std::cout << out.str().substr(0, out.str().find('\n')) << " (" << (walkDir() / "coverage.txt").string() << ")\n";
    ASSERT_GT(walks, 0) << "no walk's classes were found: run the walks first";
    // The list is judged against the walks of every world and level only.
    if (!notWalked.empty()) {
        std::string names;
        for (const auto& n : notWalked) names += " " + n;
        GTEST_SKIP() << "not every world was walked, the list of screens never reached is not judged:" << names;
    }
    std::string faults;
    for (const auto& f : listFaults) faults += "\n  " + f;
    EXPECT_TRUE(listFaults.empty()) << "tests/e2e/data/explorer_unreached.txt:" << faults;
    std::string against;
    for (const auto& f : reachFaults) against += "\n  " + f;
    if (envText("KH_EXPLORE_JUDGE_UNREACHED", "0") == "1") {
        EXPECT_TRUE(reachFaults.empty()) << "tests/e2e/data/explorer_unreached.txt against the walks:" << against;
    } else if (!reachFaults.empty()) {
        std::cout << "tests/e2e/data/explorer_unreached.txt against the walks (not judged):" << against << "\n";
    }
}
