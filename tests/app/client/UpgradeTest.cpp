/*
 * Drives the client's update step through whole simulated starts. A test writes an installed state
 * under home/writable, places a version list and archives in the scripted content service, boots
 * the world and moves its clock forward. It then judges the run by the outcome, the boot count,
 * the requested URLs and the files left on disk. Installed files and settings have to be in place
 * before boot, because the update reads them as it starts. A run that installs something ends in a
 * client restart, so a boot count of 2 means one completed install.
 */
#include "EnglishText.h"
#include "app/client/upgrade.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "AppWorld.h"
#include "CdnPublisher.h"
#include "app/client/KeelHaven.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/login/SDKManager.h"
#include "app/client/startup.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/Device.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The trailing slash matters, because file names are appended directly: "101/ui.zip" for an
// archive, "version_101.txt" for the list.
constexpr const char* kBase = "http://cdn1.test/us_new_android/";

// One line of the version list together with the bytes served for it. The list and the archive can
// be made to disagree by filling md5 or size, which is how the tests produce a failed check.
struct Package {
    std::string path;
    std::string file;
    std::string archive;  // what the server sends
    std::string md5;      // listed; empty: the archive's
    std::string size;     // listed; empty: the archive's
};

// Yields path:md5:size:file. A package with md5 "keep" and size "5" becomes
// "res/normal/same:keep:5:same.zip", whatever its archive holds; left empty, both values are
// computed from the archive.
std::string line(const Package& p) {
    std::string md5 = p.md5.empty() ? devserver::md5Hex(p.archive) : p.md5;
    std::string size = p.size.empty() ? std::to_string(p.archive.size()) : p.size;
    return p.path + ":" + md5 + ":" + size + ":" + p.file + "\n";
}

// Publishes version "101" on the scripted content-delivery service.
std::string publish(test::AppWorld& w, const std::string& verlua, const std::vector<Package>& packages,
                    const std::string& vercpp = "1.0.0") {
    // The same text is served and returned, so a test can later compare it byte for byte with the
    // version.txt that the update leaves behind.
    std::string text = "verlua:" + verlua + "\nvercpp:" + vercpp + "\n";
    for (const auto& p : packages) {
        text += line(p);
        w.cdn.files[std::string(kBase) + "101/" + p.file] = p.archive;
    }
    w.cdn.files[std::string(kBase) + "version_101.txt"] = text;
    return text;
}

// The zip entry carries its full path from res/ down, so unpacking it at the writable root gives
// res/normal/ui/panel.txt.
Package uiPackage(const std::string& content = "new ui") {
    return {"res/normal/ui", "ui.zip", test::zipOf({{"res/normal/ui/panel.txt", content}}), "", ""};
}

// Stands in for an earlier update. Without this file the update treats the run as a first start
// and installs the packaged version.
void installed(test::AppWorld& w, const std::string& text) { w.dir.write("home/writable/version.txt", text); }

// A null from find() reads as NotStarted, so a test can poll this at any point of a run without a
// check of its own.
upgrade::Outcome outcome() {
    auto* u = upgrade::find();
    return u ? u->outcome() : upgrade::Outcome::NotStarted;
}

}  // namespace

TEST(Upgrade, ProgressText) {
    // A megabyte is 1,000,000 bytes here: 12,345,678 / 1,000,000 rounds to 12.35, while 1024 *
    // 1024 would give 11.77.
    EXPECT_EQ(upgrade::progressText(12'345'678, 50),
              "commander\xEF\xBC\x8C" "please wait\xEF\xBC\x8C" "updating 12.35M content...  50.0%");
}

TEST(Upgrade, WholeAppAndDesktopBuildsSucceedAtOnce) {
    // Each setting is enough alone, so each gets its own world; putting both into one would hide a
    // break in either.
    for (json settings : {json{{"platform", {{"iswhole", false}}}}, json{{"update", {{"platform", ""}}}}}) {
        test::AppWorld world;
        world.settings(settings);
        world.boot();
        world.advance(0.6);
        EXPECT_EQ(outcome(), upgrade::Outcome::Success) << settings.dump();
        EXPECT_EQ(KeelHaven::instance().starts(), 1);
        // Nothing was published in this world, so a success here also shows that no version list
        // was needed.
        EXPECT_TRUE(world.cdn.fetched.empty());
        EXPECT_FALSE(world.writableHas("version.txt"));
    }
}

TEST(Upgrade, FirstStartInstallsThePackagedVersionAndGoesOn) {
    test::AppWorld world;
    publish(world, "1.0.0", {});
    world.boot();
    // The clock stops early enough to catch the install message; the longer advance below lets the
    // run finish.
    world.advance(0.6);
    EXPECT_EQ(world.status(), "Installing...");
    world.advance(4);
    EXPECT_EQ(outcome(), upgrade::Outcome::Success);
    // Installing over an empty writable folder needs no restart, in contrast to the changed app
    // package in the next test.
    EXPECT_EQ(world.client->boots(), 1);
    EXPECT_EQ(world.writableText("version.txt"), "verlua:1.0.0\nvercpp:1.0.0\n");
    EXPECT_EQ(world.writableText("versionIpa.txt"), "verlua:1.0.0\nvercpp:1.0.0\n");
    EXPECT_EQ(StartupGlobals::instance().SCRIPT_VERSION, "1.0.0");
    EXPECT_EQ(KeelHaven::instance().starts(), 1);
    EXPECT_FALSE(world.writableHas("version-install"));
}

TEST(Upgrade, InstallAndRestartWhenTheAppPackageChanged) {
    struct Case {
        const char* installedNative;
        const char* appNative;
        bool restart;
    };
    // The second row restarts although 1.1.5 is the lower version overall: the comparison goes
    // part by part, and the last part, 5, exceeds 0. With equal versions nothing is installed and
    // old.txt survives.
    for (const Case c : {Case{"1.2.0", "1.3.0", true}, Case{"1.2.0", "1.1.5", true}, Case{"1.2.0", "1.2.0", false}}) {
        test::AppWorld world;
        world.settings(json{{"update", {{"nativeVersion", c.appNative}}}});
        world.appArchive(std::string("verlua:1.0.0\nvercpp:") + c.appNative + "\n");
        // The package line ties res/normal/ui to the installed version, which is what makes the
        // install clear that folder and old.txt with it.
        installed(world, std::string("verlua:1.0.0\nvercpp:") + c.installedNative + "\nres/normal/ui:x:1:ui.zip\n");
        world.dir.write("home/writable/res/normal/ui/old.txt", "hot-updated");
        // The server offers the same script version and the app's own native version, so a second
        // boot can come from the install step and not from a download.
        publish(world, "1.0.0", {}, c.appNative);
        world.boot();
        world.advance(2);
        EXPECT_EQ(world.client->boots(), c.restart ? 2 : 1) << c.installedNative << " " << c.appNative;
        // The install removes the folders of the installed packages.
        EXPECT_EQ(world.writableHas("res/normal/ui/old.txt"), !c.restart);
    }
}

TEST(Upgrade, ChangedPackagesAreDownloadedCheckedAndInstalledThenTheClientRestarts) {
    test::AppWorld world;
    // Against the published list, ui has another MD5, same is identical and loc is absent, so two
    // of the three packages are due.
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\nres/normal/ui:oldmd5:10:ui.zip\nres/normal/same:keep:5:same.zip\n");
    // The archive fits neither the listed MD5 nor the size 5, so fetching it by mistake would fail
    // its check as well as the URL test below.
    Package same{"res/normal/same", "same.zip", "unused", "keep", "5"};
    Package loc{"res/normal/loc", "loc.zip", test::zipOf({{"res/normal/loc/a.txt", "A"}, {"res/normal/loc/b/c.txt", "C"}}),
                "", ""};
    std::string newText = publish(world, "1.0.5", {uiPackage(), same, loc});
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return world.client->boots() == 2; }, 10));
    EXPECT_EQ(world.writableText("res/normal/ui/panel.txt"), "new ui");
    EXPECT_EQ(world.writableText("res/normal/loc/b/c.txt"), "C");
    EXPECT_EQ(world.writableText("version.txt"), newText);
    // The list that was in force before the update is kept in versionRepaired.txt.
    EXPECT_EQ(world.writableText("versionRepaired.txt"),
              "verlua:1.0.4\nvercpp:1.0.0\nres/normal/ui:oldmd5:10:ui.zip\nres/normal/same:keep:5:same.zip\n");
    EXPECT_FALSE(world.writableHas("version"));
    for (const auto& url : world.cdn.fetched) EXPECT_EQ(url.find("same.zip"), std::string::npos) << url;
    // The second run finds the newest version and starts the game.
    world.advance(3);
    EXPECT_EQ(outcome(), upgrade::Outcome::Success);
    EXPECT_EQ(KeelHaven::instance().starts(), 1);
    // The hot-updated copy is found before the packaged one.
    EXPECT_EQ(platform::Files::instance().readText("normal/ui/panel.txt"), "new ui");
}

TEST(Upgrade, BadPackagesFailEachTryAndTheTwentiethStopsTheUpdate) {
    // failFirst is the number of requests for the archive that fail before it is served; installs
    // tells whether the update should get through in the end.
    struct Case {
        const char* what;
        Package package;
        int failFirst;
        bool installs;
    };
    // The first two rows break the listed MD5 or size. The next two list correct values, so the
    // entry name is the reason for refusal. The last two bracket the limit: after 19 failures the
    // twentieth try still installs, after 20 there is none left.
    const Case cases[] = {
        {"MD5 differs", {"res/normal/ui", "ui.zip", test::zipOf({{"res/normal/ui/p.txt", "x"}}), "0123", ""}, 0,
         false},
        {"size differs", {"res/normal/ui", "ui.zip", test::zipOf({{"res/normal/ui/p.txt", "x"}}), "", "3"}, 0, false},
        {"entry outside res/", {"res/normal/ui", "ui.zip", test::zipOf({{"version.txt", "verlua:9.9.9"}}), "", ""}, 0,
         false},
        {"entry climbing out", {"res/normal/ui", "ui.zip", test::zipOf({{"res/../../escape.txt", "x"}}), "", ""}, 0,
         false},
        {"19 failed downloads, then one that works", uiPackage(), 19, true},
        {"20 failed downloads", uiPackage(), 20, false},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        const std::string before = "verlua:1.0.4\nvercpp:1.0.0\n";
        installed(world, before);
        publish(world, "1.0.5", {c.package});
        // The key has to equal the URL under which publish stored the archive, or the failures
        // would not apply.
        world.cdn.failFirst[std::string(kBase) + "101/ui.zip"] = c.failFirst;
        world.boot();
        world.advance(60);
        int tries = 0;
        for (const auto& url : world.cdn.fetched) tries += url.ends_with("/ui.zip") ? 1 : 0;
        if (c.installs) {
            EXPECT_EQ(world.client->boots(), 2) << c.what;
            // The 60 seconds also cover the run after the restart, so a count of exactly 20 shows
            // that the installed package was not fetched again.
            EXPECT_EQ(tries, 20) << c.what;
            continue;
        }
        EXPECT_EQ(tries, 20) << c.what;
        EXPECT_EQ(outcome(), upgrade::Outcome::Failure) << c.what;
        EXPECT_EQ(world.status(), "Download failed") << c.what;
        EXPECT_EQ(world.client->boots(), 1) << c.what;
        // A failed update must leave the old list in place, or the next start would take the new
        // version for installed.
        EXPECT_EQ(world.writableText("version.txt"), before) << c.what;
        EXPECT_FALSE(world.writableHas("res")) << c.what;
        EXPECT_FALSE(fs::exists(world.dir / "escape.txt")) << c.what;
        // From home/writable, "res/../../escape.txt" resolves to home/escape.txt; the line above
        // looks one folder higher.
        EXPECT_FALSE(fs::exists(world.dir / "home" / "escape.txt")) << c.what;
        EXPECT_FALSE(world.writableHas("version")) << c.what << ": nothing staged stays behind";
    }
}

TEST(Upgrade, NativePackageTooOldOpensTheNewVersionDialog) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.9.9\n");
    // The installed list, the setting and the app archive agree on 1.9.9, so no reinstall
    // interferes and the published 2.0.0 alone decides the outcome.
    world.settings(json{{"update", {{"nativeVersion", "1.9.9"}}}});
    world.appArchive("verlua:1.0.0\nvercpp:1.9.9\n");
    publish(world, "1.0.5", {}, "2.0.0");
    std::string opened;
    // The hook is copied before it is replaced, because the new one calls it first; calling
    // through world.options.configure would recurse into itself.
    auto configure = world.options.configure;
    world.options.configure = [&, configure](AppEnvironment& env) {
        configure(env);
        platform::Device::instance().setUrlOpener([&](const std::string& url) {
            opened = url;
            return true;
        });
    };
    world.boot();
    world.advance(3);
    EXPECT_EQ(outcome(), upgrade::Outcome::FullPackage);
    EXPECT_EQ(world.status(), "Please download the latest version.");
    // A fatal check, because the next line dereferences the open request.
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text, kh::test::english("alert_newVersion"));
    Alerts::instance().pressOk();
    EXPECT_EQ(opened, "http://web.test/download");
}

TEST(Upgrade, LargeUpdatesAskFirstOnSomeChannels) {
    struct Case {
        int channel;
        const char* size;
        bool asks;
    };
    // The threshold is inclusive: 50,000,000 bytes ask, one byte less does not, and channel 1 does
    // not ask at the same size.
    for (const Case c : {Case{Channels::APPSTORE_SERVER, "50000000", true},
                         Case{Channels::APPSTORE_SERVER, "49999999", false}, Case{1, "50000000", false}}) {
        test::AppWorld world;
        world.settings(json{{"platform", {{"channel", c.channel}}}});
        installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
        // The archive is three bytes long, so the question must rest on the listed size, before
        // anything is downloaded.
        publish(world, "1.0.5", {Package{"res/normal/ui", "ui.zip", "zip", "", c.size}});
        world.cdn.hold = true;
        world.boot();
        world.advance(4);
        bool dialog = Alerts::instance().dialogOpen();
        EXPECT_EQ(dialog, c.asks) << c.channel << " " << c.size;
        bool downloading = false;
        for (const auto& url : world.cdn.fetched) downloading = downloading || url.ends_with("ui.zip");
        // While the dialog waits for an answer, the package must not have been requested yet.
        EXPECT_EQ(downloading, !c.asks);
        if (dialog) {
            EXPECT_EQ(Alerts::instance().openRequest()->okLabel, "Download");
            Alerts::instance().pressOk();
            world.advance(2);
            for (const auto& url : world.cdn.fetched) downloading = downloading || url.ends_with("ui.zip");
            EXPECT_TRUE(downloading);
        }
    }
}

TEST(Upgrade, AnUnreachableVersionFileStopsAfterThirtyTries) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    // No version list was published, so each request for it fails and the tries run out.
    world.boot();
    world.advance(120);
    int tries = 0;
    for (const auto& url : world.cdn.fetched) tries += url.ends_with("version_101.txt") ? 1 : 0;
    EXPECT_EQ(tries, 30);
    EXPECT_EQ(outcome(), upgrade::Outcome::Failure);
    EXPECT_EQ(world.status(), "Failed to download the file, please try again later.");
    bool failBeacon = false;
    for (const auto& p : world.web.posts) failBeacon = failBeacon || p.ends_with("step=updateFail");
    EXPECT_TRUE(failBeacon);
}

TEST(Upgrade, AVersionFileWithAnUnsafePathIsNeverUsed) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    // The listed version is newer than the installed one, so dropping just the bad line would
    // still lead to an update. The run fails because the parser refuses the whole file.
    world.cdn.files[std::string(kBase) + "version_101.txt"] = "verlua:1.0.5\nvercpp:1.0.0\n../../x:abc:1:x.zip\n";
    world.boot();
    world.advance(120);
    EXPECT_EQ(outcome(), upgrade::Outcome::Failure);
    EXPECT_EQ(world.writableText("version.txt"), "verlua:1.0.4\nvercpp:1.0.0\n");
}

TEST(Upgrade, AnUpdateCutShortAfterItsCommitRecordIsCompletedAtTheNextStart) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    // Both staging folders hold the same file, which makes the order visible: folder 2 is applied
    // after folder 1, so "second" has to win.
    world.dir.write("home/writable/version/staging/1/res/normal/ui/panel.txt", "first");
    world.dir.write("home/writable/version/staging/2/res/normal/ui/panel.txt", "second");
    // The commit record contains the new version list itself, and its text becomes version.txt
    // once the staged files are in place.
    world.dir.write("home/writable/version/commit.txt", "verlua:1.0.5\nvercpp:1.0.0\n");
    publish(world, "1.0.5", {});
    world.boot();
    world.advance(0.6);
    EXPECT_EQ(world.client->boots(), 2);
    EXPECT_EQ(world.writableText("res/normal/ui/panel.txt"), "second");
    EXPECT_EQ(world.writableText("version.txt"), "verlua:1.0.5\nvercpp:1.0.0\n");
    EXPECT_FALSE(world.writableHas("version"));
}

TEST(Upgrade, StagedFilesWithoutACommitRecordAreDropped) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    // With no commit.txt beside it, staged content counts as incomplete. The differing texts
    // "half" and "whole" show which copy ended up installed.
    world.dir.write("home/writable/version/staging/1/res/normal/ui/panel.txt", "half");
    publish(world, "1.0.5", {uiPackage("whole")});
    world.boot();
    ASSERT_TRUE(world.runUntil([&] { return world.client->boots() == 2; }, 10));
    EXPECT_EQ(world.writableText("res/normal/ui/panel.txt"), "whole");
}

TEST(Upgrade, FramesGoOnWhileALargePackageIsCheckedAndUnpacked) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    std::string big(8 << 20, '\0');
    std::uint32_t x = 12345;
    // Pseudo-random bytes hardly compress, so the archive stays near 8 MiB; the fixed seed gives
    // the same bytes on each run.
    for (auto& c : big) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    publish(world, "1.0.5", {{"res/normal/ui", "ui.zip", test::zipOf({{"res/normal/ui/big.bin", big}}), "", ""}});
    // The init-capture copies the earlier hook before the assignment replaces it. The client's own
    // wait is then set last, so it overrides whatever that hook chose.
    world.options.configure = [configure = world.options.configure](AppEnvironment& env) {
        configure(env);
        env.fileWorkWait = AppEnvironment::kFileWorkWait;  // the client's own wait
    };
    world.boot();

    // The unpacking is held on its worker until the test lets it go.
    const auto frameThread = std::this_thread::get_id();
    // Declared after world and so destroyed before it: if an assertion returns early, the
    // abandoned promise makes the future ready and ends the worker's wait.
    std::promise<void> release;
    // A shared future can be copied into the hook below, which a plain future cannot.
    std::shared_future<void> go = release.get_future().share();
    std::atomic<int> held{0};
    std::atomic<bool> onFrameThread{false};
    // Waiting on the frame thread would block the very thread that has to call set_value, so that
    // case is just recorded. Otherwise the first "unpack" waits, and later ones pass because held
    // is already above 0.
    upgrade::instance().beforeFileWork = [&, go](std::string_view what) {
        if (std::this_thread::get_id() == frameThread) onFrameThread = true;
        else if (what == "unpack" && held++ == 0) go.wait();
    };
    int frames = 0;
    world.engine->scheduler().scheduleUpdate([&](float) { ++frames; });
    // Frames are counted only after the worker is known to be held, so the measured span lies
    // wholly within the unpacking.
    ASSERT_TRUE(world.runUntil([&] { return held > 0; }, 20));

    const int before = frames;
    world.advance(3);
    // Three seconds at 30 frames a second make 90; one fewer is accepted.
    EXPECT_GE(frames - before, 89);  // 3 s of 1/30 s frames, none held up
    EXPECT_EQ(outcome(), upgrade::Outcome::Running);
    EXPECT_EQ(world.client->boots(), 1);
    EXPECT_FALSE(world.writableHas("res/normal/ui/big.bin"));

    release.set_value();
    ASSERT_TRUE(world.runUntil([&] { return world.client->boots() == 2; }, 20));
    EXPECT_FALSE(onFrameThread);
    EXPECT_EQ(world.writableText("res/normal/ui/big.bin").size(), big.size());
}

TEST(Upgrade, TipsChangeEverySevenSecondsWithoutRepeatsInACycle) {
    test::AppWorld world;
    installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
    publish(world, "1.0.5", {uiPackage()});
    world.boot();
    world.cdn.hold = true;
    ASSERT_TRUE(world.runUntil([] { return StartupGlobals::instance().isDownloaded; }, 10));  // up to the download
    auto& up = upgrade::instance();
    // Tips may have changed before the download began, so later changes are counted from here.
    int before = up.tipChanges();
    std::set<std::string> seen;
    // 34 steps of 7 seconds are 238 seconds, with one change expected in each. The set drops
    // duplicates, so a size of 34 means no tip came twice.
    for (int i = 0; i < 34; ++i) {
        world.advance(7);
        seen.insert(startup::instance().screen()->tip());
    }
    EXPECT_EQ(up.tipChanges() - before, 34);
    EXPECT_EQ(seen.size(), 34u);
}

// An installed file that no longer matches what its package installed (a
// zero-filled text table, a cut file, a deleted one) is fetched again at the
// next start; an intact installation fetches nothing.
TEST(Upgrade, ADamagedInstalledFileIsFetchedAgainAtTheNextStart) {
    struct Case {
        const char* what;
        std::function<void(test::AppWorld&)> damage;
        bool fetchedAgain;
    };
    const std::string table = "res/normal/ui/panel.txt";
    // Six zero bytes are as long as "new ui", so a size check alone would miss that row; the
    // content has to be compared. The cut file has 3 bytes instead of 6.
    const Case cases[] = {
        {"intact", [](test::AppWorld&) {}, false},
        {"zero-filled", [&](test::AppWorld& w) { w.dir.write("home/writable/" + table, std::string(6, '\0')); }, true},
        {"cut short", [&](test::AppWorld& w) { w.dir.write("home/writable/" + table, "new"); }, true},
        {"deleted", [&](test::AppWorld& w) { fs::remove(w.writable / table); }, true},
    };
    for (const auto& c : cases) {
        test::AppWorld world;
        installed(world, "verlua:1.0.4\nvercpp:1.0.0\n");
        const std::string newText = publish(world, "1.0.5", {uiPackage("new ui")});
        world.boot();
        // The boot count reaches 2 before the second run has ended, so the success of that run is
        // awaited too.
        ASSERT_TRUE(world.runUntil([&] { return world.client->boots() == 2 && outcome() == upgrade::Outcome::Success; }))
            << c.what;
        ASSERT_EQ(world.writableText(table), "new ui");
        // Counts over the whole life of the world: 1 after the first update, and 2 if the damage
        // led to another download.
        const auto fetches = [&] {
            return std::count_if(world.cdn.fetched.begin(), world.cdn.fetched.end(),
                                 [](const std::string& url) { return url.find("ui.zip") != std::string::npos; });
        };
        ASSERT_EQ(fetches(), 1) << c.what;

        c.damage(world);
        world.engine->director().restart();
        // The restart above is boot 3. An intact installation stays there, while a damaged one is
        // repaired during boot 3 and comes up again as boot 4.
        const int bootsAfter = c.fetchedAgain ? 4 : 3;  // a repair restarts once more
        ASSERT_TRUE(world.runUntil(
            [&] { return world.client->boots() == bootsAfter && outcome() == upgrade::Outcome::Success; }))
            << c.what << ": boots " << world.client->boots();
        EXPECT_EQ(fetches(), c.fetchedAgain ? 2 : 1) << c.what;
        EXPECT_EQ(world.writableText(table), "new ui") << c.what;
        // A repair brings back files of the same version, so the list must come out unchanged.
        EXPECT_EQ(world.writableText("version.txt"), newText) << c.what;
        EXPECT_EQ(platform::Files::instance().readText("normal/ui/panel.txt"), "new ui") << c.what;
    }
}
