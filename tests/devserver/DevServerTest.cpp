// The devserver in-process (routes, path checks) and as a process (start-up
// line, stop on SIGTERM and at the end of its input). Raw requests go through
// httplib's client, which sends paths as they are ("/cdn/../x" included).
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "BareClient.h"
#include "ContentService.h"
#include "DevServer.h"
#include "DevServerProcess.h"
#include "Options.h"
#include "social.pb.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
using kh::devserver::DevServer;
using kh::devserver::Options;

// Checks a running devserver through its ports, in two settings. The in-process tests start a
// DevServer inside the test, mostly through this fixture, which lays out a temporary folder,
// starts the server on it and points an HTTP client at its port; tests that need other options
// build their own server. The process tests run the executable as a child and judge its start-up
// line and exit status. Game requests go to the game port through BareClient, and the HTTP control
// routes then tell what arrived. gtest builds a new fixture for each test, so files, log and
// counters start afresh.
class InProcess : public ::testing::Test {
protected:
    InProcess() {
        // A file outside the served folder that no request may reach.
        base_.write("secret.txt", "secret");
        // The served root is a subfolder of the temporary one, so secret.txt lies exactly one step
        // above it: "/cdn/../secret.txt" would reach it if the path were simply joined to the
        // root.
        base_.write("root/100/a.zip", "zip bytes");
        base_.write("root/version_100.txt", "verlua:1.0.1\n");
        Options options;
        options.root = base_ / "root";
        options.quiet = true;
        server_ = std::make_unique<DevServer>(options);
        std::string error;
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor. A failed start is recorded and the test body still runs.
        EXPECT_TRUE(server_->start(error)) << error;
        // The port is asked of the server, so the client can only be made after the start.
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->httpPort());
    }

    // Members are destroyed in reverse order: the client, then the server, and the folder it
    // serves last. Keep the folder declared first.
    kh::test::TempDir base_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(InProcess, ServesFilesBelowCdn) {
    // The query takes no part in the file's name: a.zip is found in spite of "?rnd=77".
    auto r = client_->Get("/cdn/100/a.zip?rnd=77");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "zip bytes");
    r = client_->Get("/cdn/version_100.txt");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "verlua:1.0.1\n");
    r = client_->Get("/cdn/100/missing.zip");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
}

TEST_F(InProcess, RefusesPathsLeavingTheRoot) {
    // Parent steps come plain and percent-encoded (%2e is a dot, %2f a slash, %5c a backslash),
    // beside absolute paths, a "." step and an embedded null (%00). The last two would lead to
    // a.zip inside the root if they were normalised or cut at the null, so they are refused for
    // their form alone.
    const char* paths[] = {
        "/cdn/../secret.txt",       "/cdn/%2e%2e/secret.txt", "/cdn/%2E%2E%2Fsecret.txt", "/cdn/100/../../secret.txt",
        "/cdn//etc/passwd",         "/cdn/%2fetc/passwd",     "/cdn/100%5c..%5c..%5csecret.txt",
        "/cdn/./100/a.zip",         "/cdn/100/a.zip%00.txt",
    };
    for (const char* path : paths) {
        auto r = client_->Get(path);
        ASSERT_TRUE(r) << path;
        // Which refusal code is sent is left open; what counts is that it is an error and that the
        // body is not the file's.
        EXPECT_GE(r->status, 400) << path;
        EXPECT_NE(r->body, "secret") << path;
    }
}

TEST(ResolveUnderRoot, AcceptsPlainNamesOnly) {
    kh::test::TempDir base;
    base.write("root/a/b.txt", "x");
    base.write("outside.txt", "y");
    // The link "up" sits inside the root but points to its parent. "up/outside.txt" therefore has
    // no ".." to notice and is only caught when links are followed before the path is compared
    // with the root.
    fs::create_directory_symlink(base.path(), base / "root" / "up");
    const fs::path root = base / "root";
    struct Case {
        const char* relative;
        bool accepted;
    };
    // Acceptance does not need the file to exist (a/new.txt), while a path that would end inside
    // the root is still refused when it is not plainly written, as a/../a/b.txt or a//b.txt.
    const Case cases[] = {
        {"a/b.txt", true}, {"a/new.txt", true},  {"", false},       {"/etc/passwd", false}, {"../outside.txt", false},
        {"a/../a/b.txt", false}, {"./a/b.txt", false}, {"a//b.txt", false}, {"a/", false},  {"up/outside.txt", false},
    };
    for (const auto& c : cases) {
        auto got = kh::devserver::resolveUnderRoot(root, c.relative);
        EXPECT_EQ(got.has_value(), c.accepted) << c.relative;
    }
}

TEST_F(InProcess, VersionAnswersCodeAndContent) {
    for (bool post : {true, false}) {
        auto r = post ? client_->Post("/version?rnd=5&channel=1", "", "application/x-www-form-urlencoded")
                      : client_->Get("/version");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
        auto reply = nlohmann::json::parse(r->body);
        EXPECT_EQ(reply["code"], 0);
        const auto& content = reply["content"];
        EXPECT_FALSE(content["version"].get<std::string>().empty());
        ASSERT_EQ(content["cdn"].size(), 1u);
        // The address carries the port in use, so it holds for whatever port the server was given.
        EXPECT_EQ(content["cdn"][0], "http://127.0.0.1:" + std::to_string(server_->httpPort()) + "/cdn/");
    }
}

TEST_F(InProcess, TestRoutesCheckTheirArguments) {
    struct Case {
        const char* path;
        int status;
    };
    // 099 is three digits but below 100, the lowest HTTP status; 999999999999 is far above what a
    // 32-bit int holds (2147483647).
    const Case cases[] = {
        {"/test/status/418", 418}, {"/test/status/099", 400},  {"/test/slow?ms=x", 400},
        {"/test/bytes?n=-1", 400}, {"/test/bytes?n=999999999999", 400}, {"/test/drop?n=1", 400},
    };
    for (const auto& c : cases) {
        auto r = client_->Get(c.path);
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
    }
}

// The requests a game client sent, as the control route lists them: all of
// them, only how many, or those from an index on.
TEST_F(InProcess, TheReceivedRequestsComeWholeCountedOrFromAnIndex) {
    ASSERT_GT(server_->gamePort(), 0);
    kh::test::BareClient game(server_->gamePort(), "30001");
    ASSERT_TRUE(game.connected());
    game.newDay();
    game.newDay();
    auto count = client_->Get("/control/received?count=1");
    ASSERT_TRUE(count && count->status == 200);
    EXPECT_EQ(nlohmann::json::parse(count->body)["count"], 2);
    auto all = client_->Get("/control/received");
    ASSERT_TRUE(all);
    EXPECT_EQ(nlohmann::json::parse(all->body).size(), 2u);
    // Indices start at 0: of two requests, from=1 leaves the second alone, and from=5, past the
    // end, gives an empty array instead of an error.
    auto from = client_->Get("/control/received?from=1");
    ASSERT_TRUE(from);
    const auto later = nlohmann::json::parse(from->body);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]["name"], "DceNewDay");
    auto past = client_->Get("/control/received?from=5");
    ASSERT_TRUE(past);
    EXPECT_TRUE(nlohmann::json::parse(past->body).empty());
}

// The log of received requests keeps only the latest ones, its indices
// still counting every request since the reset; the reset empties it.
TEST_F(InProcess, TheReceivedLogKeepsTheLatestRequestsAndTheResetEmptiesIt) {
    ASSERT_GT(server_->gamePort(), 0);
    server_->game()->keepReceived(3);
    kh::test::BareClient game(server_->gamePort(), "30001");
    ASSERT_TRUE(game.connected());
    for (int i = 0; i < 5; ++i) game.newDay();
    // A lambda that returns a value cannot use ASSERT, so a missing reply is recorded and becomes
    // a null json, on which ["count"] and size() still work.
    auto get = [&](const std::string& path) {
        auto r = client_->Get(path);
        EXPECT_TRUE(r && r->status == 200) << path;
        return r ? nlohmann::json::parse(r->body) : nlohmann::json();
    };
    // The five requests have indices 0 to 4 and the log keeps 2, 3 and 4. So the count is 5,
    // from=1 still gives three, and from=4 gives one.
    EXPECT_EQ(get("/control/received?count=1")["count"], 5);
    EXPECT_EQ(get("/control/received").size(), 3u);
    EXPECT_EQ(get("/control/received?from=1").size(), 3u) << "what was let go is gone";
    EXPECT_EQ(get("/control/received?from=4").size(), 1u);
    get("/control/reset");
    EXPECT_EQ(get("/control/received?count=1")["count"], 0);
    game.newDay();
    // Numbering starts over with the reset: the new request has index 0, so from=0 finds it and
    // from=1 finds nothing.
    EXPECT_EQ(get("/control/received?from=0").size(), 1u);
    EXPECT_EQ(get("/control/received?from=1").size(), 0u);
}

TEST_F(InProcess, DropSendsLessThanItAnnounces) {
    httplib::Client client("127.0.0.1", server_->httpPort());
    std::string got;
    // The receiver collects the bytes as they come and returns true to keep httplib reading until
    // the connection ends.
    auto r = client.Get("/test/drop?n=1000", [&](const char* data, size_t n) {
        got.append(data, n);
        return true;
    });
    // The announced length never arrives.
    EXPECT_LT(got.size(), 1000u);
    EXPECT_FALSE(r && r->status == 200 && r->body.size() == 1000);
}

TEST(Options, LoopbackOnlyUnlessAllowed) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"x"}, true},
        {{"x", "--host", "127.0.0.1", "--port", "8080"}, true},
        {{"x", "--host", "127.1.2.3"}, true},
        {{"x", "--host", "::1"}, true},
        {{"x", "--host", "localhost"}, true},
        {{"x", "--host", "0.0.0.0"}, false},
        {{"x", "--host", "192.168.1.4"}, false},
        {{"x", "--host", "::"}, false},
        {{"x", "--host", "example.org"}, false},
        {{"x", "--host", "0.0.0.0", "--allow-non-loopback"}, true},
        {{"x", "--port", "70000"}, false},
        {{"x", "--port"}, false},
        {{"x", "--bogus"}, false},
        {{"x", "--player-level", "140"}, true},
        {{"x", "--player-level", "0"}, false},
        {{"x", "--player-level", "141"}, false},
        {{"x", "--player-level", "12x"}, false},
        {{"x", "--worlds", "devserver/worlds", "--world", "guild-leader"}, true},
        {{"x", "--worlds"}, false},
    };
    for (const auto& c : cases) {
        Options options;
        std::string error;
        bool ok = kh::devserver::parseOptions(static_cast<int>(c.args.size()), c.args.data(), options, error);
        // Names the option's value where the case has one, otherwise its last argument.
        EXPECT_EQ(ok, c.ok) << (c.args.size() > 2 ? c.args[2] : c.args.back()) << " " << error;
        if (!ok) {
            EXPECT_FALSE(error.empty());
        }
    }
}

// Installed beside the client, the server serves the installed client's
// resources and its own worlds when not told others; without them, and
// where the options name folders, it keeps what it has.
TEST(Options, AnInstalledServerTakesTheInstalledFoldersWhereNoneIsNamed) {
    kh::test::TempDir dir;
    const fs::path data = dir.path() / "share", res = data / "keelhaven" / "res",
                   worlds = data / "keelhaven-devserver" / "worlds";
    struct Case {
        const char* what;
        bool installed;
        const char* root;  // given on the command line ("" none)
        fs::path wantRoot, wantWorlds;
    };
    // The two folders are decided separately: a named root stays as given, though the worlds are
    // still taken from the installation. With no installed folders both stay empty.
    const Case cases[] = {
        {"installed, nothing named", true, "", res, worlds},
        {"installed, a root named", true, "/srv/res", "/srv/res", worlds},
        {"not installed (a build tree)", false, "", "", ""},
    };
    for (const Case& c : cases) {
        // Folders made for an earlier case would make the "not installed" one look installed.
        fs::remove_all(data);
        if (c.installed) {
            fs::create_directories(res);
            fs::create_directories(worlds);
        }
        Options options;
        options.root = c.root;
        kh::devserver::takeInstalledFolders(options, data);
        EXPECT_EQ(options.root, c.wantRoot) << c.what;
        EXPECT_EQ(options.worlds, c.wantWorlds) << c.what;
    }
}

TEST(InProcessStart, RefusesNonLoopbackHost) {
    Options options;
    options.host = "0.0.0.0";
    DevServer server(options);
    std::string error;
    // The host is checked by the start itself as well as by the command line's parser, so options
    // filled in by code are held to the same rule.
    EXPECT_FALSE(server.start(error));
    EXPECT_NE(error.find("non-loopback"), std::string::npos);
}

// A world named as ./run names it: a file, the name of a world of the worlds
// folder with or without ".json"; the commander at the world's own first
// level unless a level is given.
TEST(InProcessStart, AWorldStartsByItsNameAtItsOwnLevel) {
    struct Case {
        const char* world;
        int playerLevel;
        int level;  // 0: the start is refused
    };
    const std::string worlds = std::string(kh::test::sourceDir()) + "/devserver/worlds";
    const std::string file = worlds + "/guild-leader.json";
    // A playerLevel of 0 means none was given, so guild-leader starts at its own 30 and at 50 only
    // when told. A full path is accepted, but "../worlds/guild-leader" is refused although it
    // would lead to an existing world from the worlds folder.
    const Case cases[] = {
        {"guild-leader", 0, 30},          {"guild-leader.json", 0, 30}, {file.c_str(), 0, 30},
        {"guild-leader", 50, 50},         {"vip-3", 0, 50},             {"no-such-world", 0, 0},
        {"../worlds/guild-leader", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        Options options;
        options.quiet = true;
        options.world = c.world;
        options.worlds = worlds;
        options.playerLevel = c.playerLevel;
        DevServer server(options);
        std::string error;
        const bool started = server.start(error);
        ASSERT_EQ(started, c.level > 0) << error;
        if (!started) {
            EXPECT_NE(error.find("cannot read world"), std::string::npos) << error;
            // The spaces around the name match an entry in the list of worlds, not the end of the
            // refused path "../worlds/guild-leader".
            EXPECT_NE(error.find(" guild-leader "), std::string::npos) << "the worlds are named: " << error;
            continue;
        }
        kh::test::BareClient client(server.gamePort(), "10001");
        client.request(kh::msg::DceUserData());
        kh::msg::DseUserData record;
        // Other messages may come before the record, so they are skipped until it is found; an
        // empty name means that nothing more came.
        for (std::string body, name; !(name = client.next(&body)).empty();)
            if (name == "DseUserData") {
                record.ParseFromString(body);
                break;
            }
        EXPECT_EQ(record.level(), c.level);
    }
}

// A world file names the commander by "{uid}": whichever uid the login
// gives (./run's visitor accounts start at 30001, the cases' at 10001), the
// guild-leader world's commander leads its guild on the guild screen as in
// its member list.
TEST(InProcessStart, AWorldsCommanderIsTheLoggedInAccount) {
    Options options;
    options.quiet = true;
    options.world = "guild-leader";
    options.worlds = std::string(kh::test::sourceDir()) + "/devserver/worlds";
    DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    for (const char* uid : {"30001", "10001"}) {
        SCOPED_TRACE(uid);
        kh::test::BareClient client(server.gamePort(), uid);
        client.request(kh::msg::DceGuildData());
        client.request(kh::msg::DceGuildMemberList());
        kh::msg::DseGuildData guild;
        kh::msg::DseGuildMemberList members;
        // Both answers are gathered in whatever order they come, so the loop does not stop at the
        // first; it ends once a second passes without a message.
        for (std::string body, name; !(name = client.next(&body, std::chrono::milliseconds(1000))).empty();) {
            if (name == "DseGuildData") guild.ParseFromString(body);
            if (name == "DseGuildMemberList") members.ParseFromString(body);
        }
        EXPECT_EQ(guild.pos(), 0) << "the leader";
        int listed = 0;
        for (const auto& m : members.memberlist())
            if (m.uid() == uid) {
                ++listed;
                EXPECT_EQ(m.pos(), 0);
            }
        // Exactly one entry must carry the login's uid. None would mean that the file's "{uid}"
        // was not replaced in the member list, and the position check above would never have run.
        EXPECT_EQ(listed, 1);
    }
}

TEST(Process, PrintsItsPortAndStopsOnSigterm) {
    kh::test::DevServerProcess server({"--quiet"});
    EXPECT_TRUE(std::regex_match(server.startupLine(),
                                 std::regex(R"(devserver: http listening on 127\.0\.0\.1:[0-9]+)")))
        << server.startupLine();
    EXPECT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    auto r = client.Get("/version");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);

    int status = server.stop();
    ASSERT_NE(status, -1) << "did not stop on SIGTERM in time";
    // A process killed by SIGTERM itself would not count as exited, so this holds only if the
    // server catches the signal and ends on its own with status 0.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Process, StopsWhenItsInputEnds) {
    // Started by hand: stdin is a pipe that we close.
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child must drop its copy of the writing end: while any copy is open, its input never
        // ends, even after the parent closes its own.
        close(in[1]);
        close(out[0]);
        std::string exe = kh::test::DevServerProcess::executable();
        // Port 0 lets the system pick a free one. execl takes a variable argument list, so the
        // closing null needs the cast to be passed as a pointer.
        execl(exe.c_str(), exe.c_str(), "--port", "0", "--stop-on-eof", "--quiet", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffered output copied
        // from the test process by fork.
        _exit(127);
    }
    close(in[0]);
    // With the parent's writing end closed, the read below returns 0 if the child dies before
    // printing, instead of waiting forever.
    close(out[1]);
    char buffer[128];
    // Waiting for the line makes sure the server is up before its input is ended.
    ASSERT_GT(read(out[0], buffer, sizeof buffer), 0);  // the start-up line
    close(in[1]);
    int status = 0;
    for (int i = 0; i < 500 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(10000);
    bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(out[0]);
    EXPECT_TRUE(exited);
}

TEST(Process, RefusesNonLoopbackOnTheCommandLine) {
    // The refusal is seen through the helper: its constructor throws when the server does not come
    // up.
    EXPECT_THROW(kh::test::DevServerProcess({"--host", "0.0.0.0"}), std::runtime_error);
}

}  // namespace
