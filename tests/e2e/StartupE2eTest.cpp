// The client starts against the devserver on loopback: it asks for the
// version, fetches the version file and the changed packages from the
// content-delivery folder, checks and installs them and restarts on the new
// content; bad packages leave the installed content as it was.

#include <gtest/gtest.h>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "CdnPublisher.h"
#include "DevServerProcess.h"
#include "app/client/KeelHaven.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/client/startup.h"
#include "app/client/upgrade.h"
#include "platform/Files.h"

using namespace kh;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary world and its own server process. A test writes what is already
// installed, publishes a release, boots the client and then runs frames until the outcome it waits
// for.
class StartupE2e : public ::testing::Test {
protected:
    // The server's root lies inside the world's folder, so what publish() writes there is what the
    // client downloads. The settings are written in the body because the server's address is known
    // only once it is constructed, and they must be in place before boot().
    StartupE2e() : server({"--root", (world.dir / "cdn").string(), "--quiet"}) {
        fs::create_directories(world.dir / "cdn");
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}}});
    }

    // Publishes version "100" (the devserver's version code) for Android.
    void publish(json packages, const std::string& verlua = "1.0.1") {
        // verlua is the version the client compares and installs, so a test picks it against the
        // version.txt it wrote. A failed assertion here ends only publish(), not the calling test.
        json release{{"platform", "us_new_android/"},
                     {"version", "100"},
                     {"verlua", verlua},
                     {"vercpp", "1.0.0"},
                     {"packages", std::move(packages)}};
        std::string error;
        ASSERT_TRUE(devserver::publishRelease(world.dir / "cdn", release, error)) << error;
    }

    // Sends a GET when no body is given and a POST otherwise. No response gives a null value and
    // an unparsable one a discarded value, so callers check is_array() before they index.
    json control(const std::string& path, const json& body = nullptr) {
        httplib::Client http("127.0.0.1", server.port());
        auto res = body.is_null() ? http.Get(path) : http.Post(path, body.dump(), "application/json");
        if (!res) return nullptr;
        return json::parse(res->body, nullptr, false);
    }

    // The find() test comes first so that this can be polled every frame, even before an upgrade
    // exists.
    bool outcomeIs(upgrade::Outcome o) { return upgrade::find() && upgrade::instance().outcome() == o; }

    // The order of these two members matters: the server's arguments use world.dir, so world must
    // be constructed first, and it is destroyed last.
    test::AppWorld world{true};
    test::DevServerProcess server;
};

// The same text is published, preinstalled and compared byte for byte, so a change here reaches
// several tests.
const std::string kLocText =
    "key\ttext\nstring\tstring\nalert_quit\tLeave the harbour\nLoadingTips_0\tUpdated tip\n";

}  // namespace

TEST_F(StartupE2e, AChangedPackageIsDownloadedCheckedInstalledAndWinsAfterTheRestart) {
    // File names are relative to the package's path: en/localText.txt ends up as
    // res/normal/localization/en/localText.txt in the writable folder.
    publish(json::array({{{"path", "res/normal/localization"},
                          {"file", "localization.zip"},
                          {"files", {{"en/localText.txt", kLocText}}}}}));
    world.boot();
    // The first boot installs the package and the second runs on the new content.
    ASSERT_TRUE(world.runUntil([&] { return world.client->boots() == 2; })) << world.status();
    ASSERT_TRUE(world.runUntil([&] { return outcomeIs(upgrade::Outcome::Success); })) << world.status();
    EXPECT_EQ(KeelHaven::instance().starts(), 1);
    EXPECT_EQ(StartupGlobals::instance().SCRIPT_VERSION, "1.0.1");
    // The hot-updated text stands before the packaged one.
    EXPECT_EQ(Config_LocaleText::instance().lang("alert_quit"), "Leave the harbour");
    EXPECT_EQ(world.writableText("res/normal/localization/en/localText.txt"), kLocText);
    EXPECT_TRUE(world.writableText("version.txt").starts_with("verlua:1.0.1\n"));

    // The version requests carried their keys in order, once per start.
    auto requests = control("/test/version/requests");
    ASSERT_TRUE(requests.is_array());
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::string> keys;
    // Each request is a list of key and value pairs, which keeps the order sent; a JSON object
    // would sort its keys.
    for (const auto& pair : requests[0]) keys.push_back(pair[0].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"rnd", "channel", "deviceType", "uniqueCode", "openid"}));
    // And the funnel beacons reached the web service.
    auto beacons = control("/test/loss");
    ASSERT_TRUE(beacons.is_array());
    std::vector<std::string> steps;
    for (const auto& q : beacons)
        for (const auto& pair : q)
            if (pair[0] == "step") steps.push_back(pair[1]);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "updateSucc"), steps.end());
}

TEST_F(StartupE2e, ACorruptPackageLeavesTheInstalledContentUntouched) {
    const std::string installed = "verlua:1.0.0\nvercpp:1.0.0\n";
    world.dir.write("home/writable/version.txt", installed);
    world.dir.write("home/writable/res/normal/localization/en/localText.txt", kLocText);
    // The release defaults to 1.0.1 against the installed 1.0.0, so an update is due. The content
    // "broken" differs from the installed text, so an overwrite would show.
    publish(json::array({{{"path", "res/normal/localization"},
                          {"file", "localization.zip"},
                          {"files", {{"en/localText.txt", "broken"}}},
                          {"corrupt", true}}}));
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return outcomeIs(upgrade::Outcome::Failure); }, 60)) << world.status();
    EXPECT_EQ(world.status(), "Download failed");
    // Still one boot: a failed update does not restart the client.
    EXPECT_EQ(world.client->boots(), 1);
    EXPECT_EQ(world.writableText("version.txt"), installed);
    EXPECT_EQ(world.writableText("res/normal/localization/en/localText.txt"), kLocText);
}

TEST_F(StartupE2e, AHostileArchiveWritesNothingOutsideTheWritableFolder) {
    world.dir.write("home/writable/version.txt", "verlua:1.0.0\nvercpp:1.0.0\n");
    // Unlike "files", these names count from the writable folder. From home/writable, both
    // "../../evil-up.txt" and "res/../../../evil-res.txt" resolve to the top of the world's
    // folder, where the search below would find them.
    publish(json::array({{{"path", "res/normal/ui"},
                          {"file", "ui.zip"},
                          {"entries",
                           {{"res/normal/ui/fine.txt", "fine"},
                            {"../../evil-up.txt", "x"},
                            {"res/../../../evil-res.txt", "x"},
                            {"/tmp/kh-evil-abs.txt", "x"}}}}}));
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return outcomeIs(upgrade::Outcome::Failure); }, 60)) << world.status();
    EXPECT_EQ(world.status(), "Download failed");
    std::vector<std::string> outside;
    for (auto& e : fs::recursive_directory_iterator(world.dir.path()))
        if (e.path().filename().string().starts_with("evil")) outside.push_back(e.path().string());
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(outside.empty()) << outside.front();
    EXPECT_FALSE(fs::exists("/tmp/kh-evil-abs.txt"));
    // The archive is refused as a whole: not even its good entry is installed.
    EXPECT_FALSE(world.writableHas("res/normal/ui/fine.txt"));
}

TEST_F(StartupE2e, MaintenanceAndBrokenRepliesChosenByTheTest) {
    struct Case {
        json choice;
        const char* status;
    };
    const Case cases[] = {
        {{{"case", "maintenance"}}, "Server is under maintenance, please try again later."},
        {{{"case", "notjson"}}, "Connection failed"},
        {{{"case", "emptycdn"}}, "Connection failed"},
    };
    // One server serves all the cases, so the reply is chosen before each boot, and the old client
    // is dropped to start afresh.
    for (const auto& c : cases) {
        ASSERT_EQ(control("/test/version/reply", c.choice)["ok"], true);
        world.client.reset();
        world.boot();
        // Any other status ends the wait, so a wrong one fails at the comparison with its text
        // shown instead of timing out.
        ASSERT_TRUE(world.runUntil([&] { return world.status() != "obtain version..."; })) << c.choice.dump();
        EXPECT_EQ(world.status(), c.status) << c.choice.dump();
        EXPECT_FALSE(upgrade::instance().ticking());
    }
}

TEST_F(StartupE2e, ADroppedReplyIsTriedAgain) {
    ASSERT_EQ(control("/test/version/reply", json{{"case", "drop"}, {"times", 1}})["ok"], true);
    // The release matches the installed version and has no packages, so the outcome depends on the
    // version request alone.
    publish(json::array(), "1.0.0");
    world.dir.write("home/writable/version.txt", "verlua:1.0.0\nvercpp:1.0.0\n");
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return outcomeIs(upgrade::Outcome::Success); }, 30)) << world.status();
    // One dropped request plus one answered makes two.
    EXPECT_EQ(startup::instance().versionRequests(), 2);
}
