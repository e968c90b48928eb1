#pragma once
// The client booted headless against a devserver of the standard world, as
// most end-to-end cases start: the server (with its arguments), the client
// connected directly to it with the packaged tables, and the server's
// control port for the account's world state. A case's own run derives from
// it and adds its steps.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/connection/IODefines.h"
#include "TempDir.h"
#include "app/home/BaseUI.h"

namespace kh::test {

// The standard world in a file, its clock standing at an instant whose UTC
// fields are the server's wall clock (the world's zone taken off): a case
// whose client reads a calendar starts on the day it needs. With `level`
// the commander has that level; `change`, when given, changes the account's
// state further.
struct WorldFileAt {
    explicit WorldFileAt(long long wall, int level = 0,
                         const std::function<void(nlohmann::json& state)>& change = nullptr) {
        auto w = devserver::standardWorld();
        w["time"] = wall - w.value("zone", 0) * 3600LL;
        if (level > 0) w["state"]["player"]["level"] = level;
        if (change) change(w["state"]);
        path = dir.write("world_at.json", w.dump()).string();
    }
    std::vector<std::string> serverArgs() const { return {"--quiet", "--world", path}; }
    // The world's clock runs on from its instant (a case that waits for a
    // time of day to pass); it stands still unless this is asked.
    WorldFileAt& clockRuns() {
        auto w = nlohmann::json::parse(std::ifstream(path));
        w["timeRuns"] = true;
        std::ofstream(path, std::ios::trunc) << w.dump();
        return *this;
    }
    TempDir dir;
    std::string path;
};

// The standard world in a file with every event open, those its schedule
// leaves closed included: a case that goes through the whole bar.
struct EveryActivityWorld {
    // A change of the standard world, so that --player-level still applies.
    // `guildMember`: the commander a plain member of the first guild (Iron
    // Tide), as the guild-member world has it.
    explicit EveryActivityWorld(bool guildMember = false) {
        nlohmann::json change = {{"extends", "standard"},
                                 {"merge", {{"state", {{"switches", {{"everyActivity", true}}}}}}}};
        if (guildMember) {
            change["merge"]["state"]["guild"] = {{"joined", "7001"}};
            change["merge"]["state"]["player"] = {{"haveGuild", true}};
            change["patch"] = nlohmann::json::array(
                {{{"op", "test"}, {"path", "/state/guild/directory/0/id"}, {"value", "7001"}},
                 {{"op", "add"},
                  {"path", "/state/guild/directory/0/members/-"},
                  {"value",
                   {{"uid", "10001"}, {"name", "Commander"}, {"level", 30}, {"pos", 2}, {"power", 60000},
                    {"totalcontribute", 0}, {"online", true}}}}});
        }
        path = dir.write("every_activity.json", change.dump()).string();
    }
    std::vector<std::string> serverArgs(std::vector<std::string> more = {}) const {
        std::vector<std::string> args = {"--quiet", "--world", path};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    TempDir dir;
    std::string path;
};

struct DevRun {
    explicit DevRun(std::vector<std::string> serverArgs = {"--quiet"}) : DevRun(nullptr, std::move(serverArgs)) {}
    // The same, with the test account's standard state changed by `seed`
    // before the client boots (what the login burst then carries).
    // `package`, when given, changes the client's packaged files (its tables) before it boots.
    explicit DevRun(const std::function<void(nlohmann::json& state)>& seed,
                    std::vector<std::string> serverArgs = {"--quiet"},
                    const std::function<void(AppWorld&)>& package = nullptr)
        : server(std::move(serverArgs)), world(true), control("127.0.0.1", server.port()) {
        if (seed) {
            auto s = devserver::standardWorld()["state"];
            seed(s);
            seeded = static_cast<bool>(control.Post("/control/state?uid=10001", s.dump(), "application/json"));
        }
        world.settings(directConnect(server));
        world.packageTables();
        if (package) package(world);
        world.boot();
    }
    // The account's world state on the server (empty when it cannot be read).
    nlohmann::json state() {
        auto got = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
        return got && got->status == 200 ? nlohmann::json::parse(got->body) : nlohmann::json{};
    }
    void setState(const nlohmann::json& s) {
        control.Post(("/control/state?uid=" + IODefines::instance().uid).c_str(), s.dump(), "application/json");
    }
    // The home port is shown and settled.
    bool homeSettled() {
        return world.runUntil([] { return sceneIs("BaseScene", "BaseUI"); }, 20) &&
               world.runUntil([] { return settled(); }, 15) && BaseUIState::instance().screen != nullptr;
    }
    // Unfolds the home port's activity bar and taps the entry `id` by touch.
    ::testing::AssertionResult tapActivityEntry(int id) { return tapBarEntry(world, id); }

    DevServerProcess server;
    AppWorld world;
    httplib::Client control;
    bool seeded = true;  // false when the seeded state did not reach the server
};

}  // namespace kh::test
