/*
 * Boots a whole client in a test::AppWorld for each start-up case, answers or holds its web
 * requests, steps the frames and checks what was asked, stored, shown and logged. A test first
 * seeds what an earlier run would have left (key-value store, settings, texts), then calls boot(),
 * then advance() or runUntil(), because the start-up reads those files as it comes up. Results are
 * read from singletons such as StartupGlobals and Alerts and from world.web.posts. The AppPackage
 * tests at the end boot nothing: they call the resource folder search directly, on temporary
 * folders.
 */
#include "app/client/startup.h"
#include "app/client/AppPackage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AppWorld.h"
#include "FullDiskVfs.h"
#include "TempDir.h"
#include "TouchPress.h"
#include "platform/Log.h"
#include "app/kit/AlertFrame.h"
#include "engine/Label.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/client/upgrade.h"
#include "app/base/SceneSystem.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"

using namespace kh;
using nlohmann::json;

namespace {

StartupGlobals& g() { return StartupGlobals::instance(); }
// A missing updater counts as one that has not started: find() may give null, and outcome() is
// read only past that check.
bool updaterStarted() {
    auto* u = upgrade::find();
    return u && u->outcome() != upgrade::Outcome::NotStarted;
}

}  // namespace

TEST(Startup, LoadingScreenAndTheVersionRequest) {
    test::AppWorld world;
    world.web.hold = true;
    {
        // The inner block ends this store before boot(), so that the client opens the file itself
        // and finds both values already in it.
        platform::KeyValueStore store(world.writable / "keelhaven.sqlite");
        // The value holds characters that have a meaning in a query: & must go out as %26, = as
        // %3D and the space as %20. Unencoded, the server would read openid=a and a second
        // parameter b.
        store.setStringForKey("token_unique", "a&b=c d");
        store.setStringForKey("UniqueCodeKey", "u-1");
    }
    world.boot();
    // The status is up as soon as boot() returns, before any frame is stepped and before the
    // request it speaks of is sent.
    EXPECT_EQ(world.status(), "obtain version...");
    // The version is asked once the loading screen has been drawn: the web
    // client's libraries are not loaded before the first frame.
    world.advance(1.0 / 30);
    EXPECT_TRUE(world.web.posts.empty()) << "asked before the first frame was presented";
    // The second step lets the request out, which is why other tests advance by 2.0 / 30 before
    // they look at world.web.posts.
    world.advance(1.0 / 30);
    auto& st = startup::instance();
    EXPECT_EQ(st.tips().size(), 34u);
    EXPECT_EQ(st.screen()->tip(), "Loading the fleet, commander...");
    EXPECT_EQ(st.screen()->percent(), 100);
    ASSERT_NE(st.screen()->layer()->getChildByName("win"), nullptr);
    EXPECT_EQ(SceneSystem::instance().rootScene, st.screen()->layer());
    ASSERT_EQ(world.web.posts.size(), 1u);
    // Keys in order; values percent-encoded.
    EXPECT_EQ(world.web.posts[0],
              "http://web.test/version?rnd=0&channel=1&deviceType=unknown&uniqueCode=u-1&openid=a%26b%3Dc%20d");
    // A second load in the same run does nothing.
    st.load();
    EXPECT_EQ(world.web.posts.size(), 1u);
}

// Where the version is asked: the command line's account service, else the
// writable folder's settings file, else the game's own settings.
TEST(Startup, TheCommandLinesServiceWinsOverBothSettingsFiles) {
    struct Case {
        const char* file;     // "platform/web" of the writable settings; nullptr: no file
        const char* service;  // ClientOptions::service
        const char* asked;
    } cases[] = {
        {nullptr, "", "http://web.test/version?"},
        {"http://file.test/", "", "http://file.test/version?"},
        {"http://file.test/", "http://127.0.0.1:9/", "http://127.0.0.1:9/version?"},
        {nullptr, "http://127.0.0.1:9/", "http://127.0.0.1:9/version?"},
    };
    // Each row gets a fresh world, because the rows without a file need a writable folder that
    // holds no settings from the row before.
    for (const auto& c : cases) {
        test::AppWorld world;
        world.web.hold = true;
        if (c.file != nullptr) std::ofstream(world.writable / "settings.json") << R"({"platform": {"web": ")" << c.file << R"("}})";
        world.options.service = c.service;
        world.boot();
        world.advance(2.0 / 30);  // the version is asked once the first frame is on screen
        ASSERT_EQ(world.web.posts.size(), 1u) << c.asked;
        // rfind() with position 0 can match only at the very start, so this is a prefix test: it
        // fixes the address and path and leaves the query open.
        EXPECT_EQ(world.web.posts[0].rfind(c.asked, 0), 0u) << world.web.posts[0];
    }
}

// The version request's "rnd" comes from the app's random numbers: a client
// given a seed sends what another client of that seed sends, whatever the
// device; another seed, another value.
TEST(Startup, AFixedSeedReplaysTheRandomNumbers) {
    // Returns the parameter with its name, so a URL with "?rnd=0&channel=1" gives "rnd=0". It
    // gives an empty string when there is no request or no rnd.
    auto firstRnd = [](unsigned seed) {
        test::AppWorld world;
        world.web.hold = true;
        world.options.seed = seed;
        world.boot();
        world.advance(2.0 / 30);  // the version is asked once the first frame is on screen
        // An ASSERT cannot be used in a lambda that returns a value, as it leaves with a plain
        // return; hence EXPECT here and the guarded read of posts[0] below.
        EXPECT_EQ(world.web.posts.size(), 1u);
        const std::string url = world.web.posts.empty() ? "" : world.web.posts[0];
        const auto at = url.find("rnd=");
        return at == std::string::npos ? std::string() : url.substr(at, url.find('&', at) - at);
    };
    const std::string seven = firstRnd(7);
    // Without this check two runs that both sent no rnd would give equal empty strings, and the
    // comparison for the same seed would pass on nothing.
    ASSERT_FALSE(seven.empty());
    EXPECT_EQ(firstRnd(7), seven);
    EXPECT_NE(firstRnd(8), seven);
}

// Every body here arrives without a transport error (the 0 in the answer's pair). A reply that
// arrives but cannot be used ends the check at once; only failed transport leads to the retries
// tested further down.
TEST(Startup, ReplyCases) {
    struct Case {
        const char* what;
        std::string body;
        const char* status;
        bool updater;
    };
    // A good reply leaves the status at "obtain version...", the same text as while waiting, so
    // the updater column is what tells success apart. The code must be the number 0, as the text
    // "0" is refused, while the version may be text or a number.
    const Case cases[] = {
        {"maintenance", R"({"code":16})", "Server is under maintenance, please try again later.", false},
        {"other code", R"({"code":3})", "Connection failed", false},
        {"code as text", R"({"code":"0","content":{}})", "Connection failed", false},
        {"not JSON", "<html>", "Connection failed", false},
        {"JSON but no object", "[1,2]", "Connection failed", false},
        {"no content", R"({"code":0})", "Connection failed", false},
        {"empty cdn", test::versionReply(json{{"cdn", json::array()}}), "Connection failed", false},
        {"no cdn", test::versionReply(json{{"cdn", nullptr}}), "Connection failed", false},
        {"no version", test::versionReply(json{{"version", nullptr}}), "Connection failed", false},
        {"empty version", test::versionReply(json{{"version", ""}}), "Connection failed", false},
        {"good reply", test::versionReply(), "obtain version...", true},
        {"numeric version", test::versionReply(json{{"version", 102}}), "obtain version...", true},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        world.web.answer = [&](const std::string&) { return std::make_pair(0, c.body); };
        world.boot();
        world.advance(0.1);
        EXPECT_EQ(world.status(), c.status) << c.what;
        EXPECT_EQ(updaterStarted(), c.updater) << c.what;
        // Nothing is retried after a stop.
        world.advance(3);
        // The first pause after a transport error is 1 s, so a retry would have raised the count
        // to 2 well within these 3 s.
        EXPECT_EQ(startup::instance().versionRequests(), 1) << c.what;
    }
}

TEST(Startup, GoodReplyFillsTheGlobals) {
    test::AppWorld world;
    world.web.answer = [](const std::string& url) {
        // The updater sends requests of its own once it runs; they get an empty object, so that
        // only the version request is answered with a version reply.
        if (url.find("/version?") == std::string::npos) return std::make_pair(0, std::string("{}"));
        return std::make_pair(0, test::versionReply(json{{"version", "205"},
                                                         {"url", "http://web2.test"},
                                                         {"cdn", {"http://c1/", "http://c2/", "http://c3/"}},
                                                         {"payUrl", "http://pay/"},
                                                         {"shutdown", 999}}));
    };
    world.boot();
    world.advance(0.1);
    EXPECT_EQ(g().versionFileCode, "205");
    EXPECT_EQ(g().SERVER_ADDRESS, "http://web2.test/");
    EXPECT_EQ(g().downloadUrl, "http://c1/us_new_android/");
    EXPECT_EQ(g().downloadVertion, "http://c1/us_new_android/");
    EXPECT_EQ(g().cdnNo, "1");
    EXPECT_EQ(g().PayURL, "http://pay/");
    EXPECT_FALSE(g().IS_OPEN_CHANNEL);
    EXPECT_TRUE(updaterStarted());
    // Later web requests (the updater's beacons) go to the new address. The
    // updater's file work runs on a worker, so the test waits for the beacon.
    auto beacon = [&] {
        // The whole list is searched, since the beacon's place among the other requests is not
        // fixed.
        for (const auto& p : world.web.posts)
            if (p.starts_with("http://web2.test/loss?")) return true;
        return false;
    };
    EXPECT_TRUE(world.runUntil(beacon, 10));
}

// The counterpart of the 999 in the test above: with 998, its direct neighbour, the flag keeps the
// value true, so the switch reacts to the exact number and not to any shutdown value in the reply.
TEST(Startup, ShutdownOtherThan999ChangesNothing) {
    test::AppWorld world;
    world.web.answer = [](const std::string&) { return std::make_pair(0, test::versionReply(json{{"shutdown", 998}})); };
    world.boot();
    world.advance(0.1);
    EXPECT_TRUE(g().IS_OPEN_CHANNEL);
}

TEST(Startup, ContentDeliveryBaseAndRotation) {
    struct Case {
        const char* stored;
        const char* base;
    };
    // The stored number picks an entry of the cdn list, counted from 1. "2" gives the second; with
    // nothing stored, or with "5" where the list has three entries, the first is used.
    for (const Case c : {Case{nullptr, "http://c1/"}, Case{"5", "http://c1/"}, Case{"2", "http://c2/"}}) {
        test::AppWorld world;
        // The store here is a temporary that ends with this statement, so the file is closed again
        // before boot() opens it.
        if (c.stored) platform::KeyValueStore(world.writable / "keelhaven.sqlite").setStringForKey("CdnNo", c.stored);
        world.web.answer = [](const std::string&) {
            return std::make_pair(0, test::versionReply(json{{"cdn", {"http://c1/", "http://c2/", "http://c3/"}}}));
        };
        world.web.hold = false;
        world.boot();
        world.advance(0.1);
        EXPECT_EQ(g().downloadUrl, std::string(c.base) + "us_new_android/") << (c.stored ? c.stored : "none");
    }

    test::AppWorld world;
    world.web.answer = [](const std::string&) {
        return std::make_pair(0, test::versionReply(json{{"cdn", {"http://c1/", "http://c2/", "http://c3/"}}}));
    };
    world.boot();
    world.advance(0.1);
    auto& store = platform::KeyValueStore::instance();
    auto& st = startup::instance();
    st.changeCdnURL();
    EXPECT_EQ(store.getStringForKey("CdnNo"), "1");
    st.changeCdnURL();
    EXPECT_EQ(store.getStringForKey("CdnNo"), "2");
    EXPECT_EQ(g().downloadUrl, "http://c2/us_new_android/");
    // The version file's base does not move with a rotation.
    EXPECT_EQ(g().downloadVertion, "http://c1/us_new_android/");
    // Two more changes go from 2 to 3 and then, past the end of the three entries, back to 1.
    st.changeCdnURL();
    st.changeCdnURL();
    EXPECT_EQ(store.getStringForKey("CdnNo"), "1");
}

// The client's build comes from the scripted native bridge and the server's from the reply. Client
// 12 against server 11 selects the test folder; 2 against 3, or no server build at all, selects
// the normal one.
TEST(Startup, IosReviewModeAndBuildKey) {
    struct Case {
        const char* what;
        int channel;
        int clientBuild;
        json serverBuild;
        const char* folder;
        bool identifiers;
    };
    const Case cases[] = {
        {"build newer than the server's: review mode", Channels::USA_IOS_SERVER, 12, 11, "us_new_ios_test/", true},
        {"no build in the reply: no review mode", Channels::USA_IOS_SERVER, 12, nullptr, "us_new_ios/", true},
        {"build 2: no MAC address and no advertising id", Channels::USA_IOS_SERVER, 2, 3, "us_new_ios/", false},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        world.settings(json{{"platform", {{"channel", c.channel}}}, {"update", {{"platform", "ios"}}}});
        json content = json::object();
        // A null row leaves the key out of the overrides altogether, so the reply carries no build
        // of the test's making to compare with.
        if (!c.serverBuild.is_null()) content["build"] = c.serverBuild;
        world.web.answer = [content](const std::string&) { return std::make_pair(0, test::versionReply(content)); };
        // The world's own function is copied before the option is replaced, and the new one calls
        // it first. Otherwise its set-up would be lost, and the scripts below are meant to come on
        // top of it.
        auto configure = world.options.configure;
        world.options.configure = [&, configure](AppEnvironment& env) {
            configure(env);
            auto& bridge = platform::NativeBridge::instance();
            // The replies are scripted inside configure, before the start-up asks for them; added
            // after boot(), they would be too late for the first request, which already carries
            // the build.
            bridge.script(platform::NativeSide::Ios, "IOSPayUtil", "getBuild",
                          {platform::BridgeResult{true, std::to_string(c.clientBuild), {}}, std::nullopt});
            bridge.script(platform::NativeSide::Ios, "SystemUtil", "getIDFA",
                          {platform::BridgeResult{true, "idfa-1", {}}, std::nullopt});
            bridge.script(platform::NativeSide::Ios, "SystemUtil", "getMacAdd",
                          {platform::BridgeResult{true, "mac-1", {}}, std::nullopt});
        };
        world.boot();
        world.advance(0.1);
        ASSERT_FALSE(world.web.posts.empty());
        EXPECT_TRUE(world.web.posts[0].ends_with("&build=" + std::to_string(c.clientBuild))) << world.web.posts[0];
        EXPECT_EQ(g().downloadUrl, std::string("http://cdn1.test/") + c.folder) << c.what;
        // The bridge is scripted to answer both questions in all rows. For build 2 the globals
        // must still be unset, not empty, which shows that the client did not take up the answers
        // on offer.
        EXPECT_EQ(g().IDFA.has_value(), c.identifiers) << c.what;
        EXPECT_EQ(g().MACADD.has_value(), c.identifiers) << c.what;
    }
}

TEST(Startup, TransportErrorsRetryWithGrowingPausesThenAsk) {
    test::AppWorld world;
    // More failures than the test can use up, so the version request fails until the count is set
    // to 0 below. The URL is tested first, so that other requests do not count it down.
    int failures = 1000;
    world.web.answer = [&](const std::string& url) {
        if (url.find("/version?") != std::string::npos && failures-- > 0) return std::make_pair(7, std::string());
        return std::make_pair(0, test::versionReply());
    };
    world.boot();
    auto& st = startup::instance();
    // Each call moves the clock on and the seconds add up, so the checks below form one timeline
    // and their order matters.
    auto requestsAfter = [&](double seconds) {
        world.advance(seconds);
        return st.versionRequests();
    };
    EXPECT_EQ(requestsAfter(0.1), 1);  // the first failed at once
    // The pauses double, so requests fall due shortly after 1, 3 and 7 s. Each pair of checks
    // brackets one of them: at 0.9 and 1.2 s, at 2.9 and 3.3 s, then at 7.0 and 7.4 s.
    EXPECT_EQ(requestsAfter(0.8), 1);  // then a pause of 1 s
    EXPECT_EQ(requestsAfter(0.3), 2);
    EXPECT_EQ(requestsAfter(1.7), 2);  // 2 s
    EXPECT_EQ(requestsAfter(0.4), 3);
    EXPECT_EQ(requestsAfter(3.7), 3);  // 4 s
    EXPECT_EQ(requestsAfter(0.4), 4);
    EXPECT_EQ(world.status(), "obtain version...");
    // The fourth failure asks the player instead of trying again.
    EXPECT_EQ(requestsAfter(30), 4);
    // Had the doubling gone on, a fifth request would have followed after 8 s, well within the 30
    // s that passed; the open dialog takes its place.
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->okLabel, "Retry");
    // Set before the button is pressed, so that the request the press brings about already
    // succeeds. With 0 the test failures-- > 0 is false, and it stays false as the count goes
    // negative.
    failures = 0;
    Alerts::instance().pressOk();
    EXPECT_EQ(requestsAfter(0.1), 5);
    EXPECT_TRUE(updaterStarted());
}

// On a full disk the start-up goes on with what the store held (the player's
// device identity stays the same) and tells the player that nothing of this
// run can be saved.
TEST(Startup, AFullDiskIsToldAndTheStoredIdentityStays) {
    test::AppWorld world;
    world.web.hold = true;
    {
        platform::KeyValueStore store(world.writable / "keelhaven.sqlite");
        store.setStringForKey("UniqueCodeKey", "u-1");
    }
    // The full disk begins only after the store has been seeded, as that write must succeed.
    // Declared after the world, it is also taken down before it.
    test::FullDisk full(/*asDefault=*/true);
    world.boot();
    world.advance(2.0 / 30);  // the version is asked once the first frame is on screen
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text,
              "The disk is full: the game runs, but your settings on this device cannot be saved until space is freed.");
    ASSERT_EQ(world.web.posts.size(), 1u);
    EXPECT_NE(world.web.posts[0].find("uniqueCode=u-1"), std::string::npos) << world.web.posts[0];
    Alerts::instance().pressOk();
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    // A full disk must not be taken for damage: the store's file stays in its place and is not set
    // aside as it is in the next test.
    EXPECT_FALSE(std::filesystem::exists(world.writable / "keelhaven.sqlite.corrupt"));
}

// A store found damaged gives back the player's identity from the copy of
// its values kept beside it: the version check asks as the same device and
// player, and nothing is to be told.
TEST(Startup, ADamagedStoreKeepsThePlayersIdentity) {
    for (const char* damage : {"zeroed start", "random bytes"}) {
        SCOPED_TRACE(damage);
        test::AppWorld world;
        world.web.hold = true;
        const auto file = world.writable / "keelhaven.sqlite";
        {
            // This store writes both values and is closed at the end of the block, so the bytes
            // read below are the finished file and the copy beside it exists before the damage is
            // done.
            platform::KeyValueStore store(file);
            store.setStringForKey("UniqueCodeKey", "u-1");
            store.setStringForKey("token_unique", "v000001");
        }
        std::string bytes = platform::Files::readFile(file).value_or("");
        // The zeroed case overwrites 100 bytes, which is the length of an SQLite file's header, so
        // there must be more than that to leave the rest as it was.
        ASSERT_GT(bytes.size(), 100u);
        if (std::string(damage) == "zeroed start") bytes.replace(0, 100, 100, '\0');
        else
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        platform::Files::writeFileAtomic(file, bytes);
        world.boot();
        world.advance(2.0 / 30);  // the version is asked once the first frame is on screen
        ASSERT_EQ(world.web.posts.size(), 1u);
        EXPECT_NE(world.web.posts[0].find("uniqueCode=u-1&openid=v000001"), std::string::npos) << world.web.posts[0];
        EXPECT_FALSE(Alerts::instance().dialogOpen());
        // The damaged file is kept under a second name instead of being thrown away.
        EXPECT_TRUE(std::filesystem::exists(world.writable / "keelhaven.sqlite.corrupt"));
    }
}

// A settings file that is not JSON is named to the player, rather than leaving
// the version check to fail for want of its address as if the network were down.
TEST(Startup, ASettingsFileThatCannotBeReadIsNamed) {
    test::AppWorld world;
    world.web.hold = true;
    const auto file = world.writable / "settings.json";
    {
        // The block closes the stream, so the text is on disk before boot() reads it. It breaks
        // off where the value should begin.
        std::ofstream out(file);
        out << "{ \"platform\": ";
    }
    world.boot();
    // The dialog is open directly after boot(), with no frame stepped, so the notice does not wait
    // for the version check.
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text,
              "A settings file could not be read, so the game started without its settings: " + file.string() +
                  ": not valid JSON");
}

// A notice raised while the start-up screen is up is still on screen over the
// login scene that replaces it, with its text and its button, and stays until
// the player presses the button.
TEST(Startup, ANoticeOfTheStartStaysOverTheLoginSceneUntilPressed) {
    struct Case {
        const char* what;
        std::function<void(test::AppWorld&)> damage;
        std::string text;
        // How the dialog names the damaged file.
        std::function<std::string(const test::AppWorld&)> named = [](const test::AppWorld& world) {
            // Used by the rows that leave this field out. The full disk row passes nullptr
            // instead, an empty function, and so skips the check for a file name.
            return (world.writable / "settings.json").string();
        };
    };
    const std::vector<Case> cases = {
        {"a full disk", [](test::AppWorld&) {},
         "The disk is full: the game runs, but your settings on this device cannot be saved until space is freed.",
         nullptr},
        {"a settings file that is not JSON",
         [](test::AppWorld& world) { std::ofstream(world.writable / "settings.json") << "{ \"platform\": "; },
         "A settings file could not be read, so the game started without its settings: "},
        {"a texts file cut to its headers",
         [](test::AppWorld& world) {
             // Only the two header lines are left, so the file can be opened and has its columns
             // but holds no text at all.
             std::ofstream(world.app / "res/normal/localization/en/localText.txt") << "key\ttext\nstring\tstring\n";
         },
         "The game's texts could not be read, so its screens show text keys in their place: ",
         [](const test::AppWorld& world) {
             return "res/normal/localization/en/localText.txt (in " + world.app.string() + ")";
         }},
        {"a texts file with bytes that are not text in it",
         [](test::AppWorld& world) {
             const auto file = world.app / "res/normal/localization/en/localText.txt";
             std::string bytes = platform::Files::readFile(file).value_or("");
             // Replacing from 2000 on would throw if the text were shorter than that. With more
             // than 4096 bytes the damage lies inside the file, with good text before and after
             // it.
             ASSERT_GT(bytes.size(), 4096u);
             // The byte 0xFF never occurs in UTF-8. Bytes 2000 to 2063 are replaced one for one,
             // so the file keeps its length.
             bytes.replace(2000, 64, 64, '\xFF');
             std::ofstream(file, std::ios::binary) << bytes;
         },
         "The game's texts could not be read, so its screens show text keys in their place: ",
         [](const test::AppWorld& world) {
             return "res/normal/localization/en/localText.txt (in " + world.app.string() + ")";
         }},
        {"a setting of the wrong type",
         [](test::AppWorld& world) { std::ofstream(world.writable / "settings.json") << R"({"platform": {"web": 5}})"; },
         "A setting has the wrong type, so the game uses its own value instead: "},
        {"a damaged store with no copy of its values",
         [](test::AppWorld& world) {
             // No store was opened in this world before, so there is no copy to recover the values
             // from, unlike in the test of the damaged store above.
             std::ofstream(world.writable / "keelhaven.sqlite") << std::string(8192, 'Z');
         },
         "The game's saved data on this device was damaged and could not be recovered in full (",
         [](const test::AppWorld& world) { return "keelhaven.sqlite (in " + world.writable.string() + ")"; }},
        {"a folder in the store's place",
         [](test::AppWorld& world) { std::filesystem::create_directories(world.writable / "keelhaven.sqlite"); },
         "Your settings on this device cannot be saved: ",
         [](const test::AppWorld& world) { return "keelhaven.sqlite (in " + world.writable.string() + ") is a folder"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::AppWorld world;
        world.settings({{"update", {{"platform", ""}}}});
        // The damage comes after settings() and before boot(), so that the client meets the files
        // just as the row left them.
        c.damage(world);
        // The full disk has to last through boot() and the button press, longer than a damage
        // function runs, so it lives in the loop body. It ends with its row and does not reach the
        // next one.
        std::optional<test::FullDisk> full;
        if (std::string(c.what) == "a full disk") full.emplace(/*asDefault=*/true);
        world.boot();
        ASSERT_TRUE(world.runUntil([] { return SceneSystem::instance().loginSceneShown(); })) << world.status();
        // A further second under the login scene gives a dialog that belonged to the replaced
        // screen time to vanish with it.
        world.advance(1);
        auto dialog = AlertFrame::current();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->layout, nullptr);
        EXPECT_TRUE(dialog->layout->isRunning()) << "the dialog is in the running scene";
        auto desc = dialog->layout->getChildAs<engine::Label>("txt_desc");
        ASSERT_NE(desc, nullptr);
        // Only the beginning is compared, because the folder of the test world, which differs from
        // run to run, comes later in the text.
        EXPECT_TRUE(desc->getString().starts_with(c.text)) << desc->getString();
        if (c.named) {
            EXPECT_NE(desc->getString().find(c.named(world)), std::string::npos);
        }
        // The button is pressed as the player would press it, not through Alerts::pressOk(), so
        // its way to the alert is tested too. Afterwards both the request and the frame that
        // showed it must be gone.
        EXPECT_TRUE(test::pressButton(dialog->layout->findPath("btn_ok/btn_red").get()));
        EXPECT_FALSE(Alerts::instance().dialogOpen());
        EXPECT_EQ(AlertFrame::current(), nullptr);
    }
}

// A start from an older run's writable folder, open to every user of the
// machine, leaves it and its files to their owner alone; the store's login
// code, which logs in as the device's visitor, goes to the account service
// and into no log.
TEST(Startup, ThePlayersFilesAreTheirsAloneAndTheLoginCodeIsNeverLogged) {
    namespace fs = std::filesystem;
    // A text that is unlikely to turn up by chance, so any place where it is found did receive the
    // code.
    const std::string code = "visitor-code-5be1c09a";
    test::AppWorld world;
    world.settings({{"update", {{"platform", ""}}}, {"developer", {{"autoLogin", true}}}});
    {
        platform::KeyValueStore store(world.writable / "keelhaven.sqlite");
        store.setStringForKey("UniqueCodeKey", code);
    }
    std::ofstream(world.writable / "debug_log_new") << "an older run's log\n";
    // Gives the folder rwxr-xr-x and, below, the two files rw-r--r--: other users can read them,
    // which the start has to take away.
    fs::permissions(world.writable, fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
    for (const char* f : {"keelhaven.sqlite", "debug_log_new"})
        fs::permissions(world.writable / f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::others_read);
    std::vector<std::string> lines;
    // The sink is in place before boot() to catch the first lines, and copies each one, as a
    // string_view need not outlive the call. Declared after the vector, it is removed before the
    // vector is destroyed.
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    world.boot();
    ASSERT_TRUE(world.runUntil([] { return SceneSystem::instance().loginSceneShown(); })) << world.status();
    world.advance(2);  // the login button pressed, its sign-in sent

    // The mask keeps the permission bits, including the set-id and sticky ones, so the comparisons
    // below are exact: 0700 for the folder and 0600 for its files.
    const auto rights = [&](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };
    EXPECT_EQ(rights(world.writable), fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(world.writable)) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(rights(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        }
    }
    // Without this check the searches below could pass merely because the code was never used in
    // the run.
    EXPECT_TRUE(std::any_of(world.web.posts.begin(), world.web.posts.end(),
                            [&](const std::string& p) { return p.find(code) != std::string::npos; }))
        << "the code went to the account service";
    for (const auto& l : lines) {
        EXPECT_EQ(l.find(code), std::string::npos) << l;
    }
    // The log must exist first, so that the search after it is one of a real file.
    ASSERT_TRUE(world.writableHas("debug_log_new"));
    EXPECT_EQ(world.writableText("debug_log_new").find(code), std::string::npos);
}

// Where a client started without --app finds its resources: the working
// folder when its res/ holds the settings, else beside the executable, in the
// data folder of an installed client (bin/ beside share/keelhaven/), or in a
// folder above the executable, else "keelhaven" in a folder of
// XDG_DATA_DIRS; when none does, the line it prints names every folder
// looked in and the way to name the right one.
namespace {

// Makes the smallest folder that counts as the game's: the settings file only has to be there, and
// an empty object is enough.
void appPackageAt(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "res");
    std::ofstream(folder / "res" / "settings.json") << "{}";
}

}  // namespace

TEST(AppPackage, TheWorkingFolderThenBesideTheExecutableAndAboveItThenTheDataFolders) {
    kh::test::TempDir dir;
    const std::filesystem::path root = dir.path(), game = root / "game", elsewhere = root / "home", exe = game / "build" / "bin" / "keelhaven";
    const std::filesystem::path installed = root / "opt" / "bin" / "keelhaven", data = root / "opt" / "share" / "keelhaven";
    const std::filesystem::path system = root / "usr" / "share";
    // Only the folders are made. No executable file is ever written, so the search works from its
    // path alone.
    std::filesystem::create_directories(exe.parent_path());
    std::filesystem::create_directories(installed.parent_path());
    std::filesystem::create_directories(elsewhere);
    struct Case {
        const char* what;
        std::filesystem::path working, executable, packaged, found;
    } cases[] = {
        {"started in the game's folder", game, exe, game, game},
        {"started elsewhere, the resources beside the executable", elsewhere, exe, exe.parent_path(), exe.parent_path()},
        {"started elsewhere, the resources in a folder above the executable", elsewhere, exe, game, game},
        {"installed, started from the root folder", "/", installed, data, data},
        {"the executable elsewhere, the data in a folder of XDG_DATA_DIRS", elsewhere, exe, system / "keelhaven",
         system / "keelhaven"},
    };
    for (const auto& c : cases) {
        // The rows share one temporary folder, so each candidate is emptied first. Left in place,
        // the resources beside the executable from the second row would be found before those
        // above it in the third.
        for (const auto& folder : {game, exe.parent_path(), data, system / "keelhaven"}) std::filesystem::remove_all(folder / "res");
        appPackageAt(c.packaged);
        // The first data folder does not exist, so the last row also shows that the search goes on
        // to the next one.
        EXPECT_EQ(kh::findAppPackage(c.working, c.executable, {root / "nothing", system}).found, c.found) << c.what;
    }
}

TEST(AppPackage, TheDataFoldersOfXdgDataDirsAbsoluteOnlyWithTheSystemsWhenUnset) {
    const char* was = std::getenv("XDG_DATA_DIRS");
    // The value is copied because the setenv() calls below may invalidate the pointer from
    // getenv(). Afterwards the pointer serves only to tell unset from empty.
    const std::string kept = was != nullptr ? was : "";
    struct Case {
        const char* value;  // nullptr: unset
        std::vector<std::filesystem::path> dirs;
    } cases[] = {
        {nullptr, {"/usr/local/share/", "/usr/share/"}},
        {"", {"/usr/local/share/", "/usr/share/"}},
        {"/opt/share:relative/share::/usr/share", {"/opt/share", "/usr/share"}},
        {"/a//b/../c", {"/a/c"}},
    };
    // In the third row the relative entry and the empty one between two colons are dropped and the
    // order is kept. In the last row the path is tidied as text, as /a need not exist.
    for (const auto& c : cases) {
        if (c.value != nullptr) setenv("XDG_DATA_DIRS", c.value, 1);
        else unsetenv("XDG_DATA_DIRS");
        EXPECT_EQ(kh::xdgDataDirs(), c.dirs) << (c.value != nullptr ? c.value : "(unset)");
    }
    // The environment belongs to the whole process, so later tests would otherwise search the last
    // row's folder. A variable that was unset is unset again, not left empty.
    if (was != nullptr) setenv("XDG_DATA_DIRS", kept.c_str(), 1);
    else unsetenv("XDG_DATA_DIRS");
}

TEST(AppPackage, NoResourcesAnywhereNamesWhereItLookedAndHowToNameTheFolder) {
    kh::test::TempDir dir;
    const std::filesystem::path root = dir.path(), elsewhere = root / "home", exe = root / "bin" / "keelhaven";
    std::filesystem::create_directories(exe.parent_path());
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directories(elsewhere / "res");  // a res/ without the settings is no game's
    const auto search = kh::findAppPackage(elsewhere, exe, {root / "data"});
    EXPECT_TRUE(search.found.empty());
    // How many folders lie above the temporary one depends on the machine. So the count has only a
    // lower bound, the first four are checked by index and the data folder, which comes last,
    // through back().
    ASSERT_GE(search.looked.size(), 5u);
    EXPECT_EQ(search.looked[0], elsewhere);
    EXPECT_EQ(search.looked[1], exe.parent_path());
    EXPECT_EQ(search.looked[2], root / "share" / "keelhaven");
    EXPECT_EQ(search.looked[3], root);
    EXPECT_EQ(search.looked.back(), root / "data" / "keelhaven");
    const std::string line = search.notFound();
    // The folders appear in the order they were searched, joined by a comma and a space; the first
    // two are enough to show that.
    EXPECT_NE(line.find("no game resources (res/settings.json) in " + elsewhere.string() + ", " + exe.parent_path().string()),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("start the client from the game's folder or name it with --app FOLDER"), std::string::npos) << line;
}
