// A tap's entry under the touch lock: when the lock is given back, whatever
// the entry does, and that it never outlives what the entry started.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>

#include "FeatureWorld.h"
#include "app/base/LockedEntry.h"
#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "login.pb.h"
#include "world.pb.h"

namespace kh::test {
namespace {

// The tests take the lock under this name and look for the same name in the lock's owners, so a
// lock held by someone else never passes for the entry's own.
constexpr const char* kOwner = "entryTest";

class EntryWorld : public FeatureWorld {
public:
    EntryWorld() : FeatureWorld(std::make_unique<engine::HeadlessBackend>(), FeatureWorldOptions{.shippedTexts = true}) {
        host = engine::Node::create();
        scene->addChild(host);
    }
    static bool locked() { return SceneSystem::instance().lockOwners().contains(kOwner); }
    // Frames until `done` holds, at most `seconds` of them.
    bool until(const std::function<bool()>& done, double seconds) {
        // The condition is read before each frame and once more at the end, so a limit of 2.0 / 30
        // allows two frames and still sees what the second one did.
        for (double t = 0; t < seconds && !done(); t += 1.0 / 30) frame();
        return done();
    }
    // Frames for `seconds` (a state that must hold that long).
    void hold(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) frame();
    }
    // A server message no reply family handles.
    void answer() { deliver(msg::DseAccBind{}); }
    engine::Node::Ptr host;
};

// The reply the tests deliver is of another type than this request, so the release they check does
// not depend on a matching answer.
void ask() { SocketSender::instance().DceArmadaData(); }

TEST(LockedEntry, TheLockHoldsUntilTheEntryTookEffect) {
    struct Case {
        const char* name;
        std::function<void()> entry;
        // What comes after the entry ran, while the lock must still hold
        // (nothing: the lock is gone with the entry's frame).
        std::function<void(EntryWorld&)> then;
    };
    const Case cases[] = {
        {"nothing done", [] {}, nullptr},
        {"a toast", [] { Alerts::instance().Wind_Words("no"); }, nullptr},
        {"a dialog", [] { Alerts::instance().alertOK("sure?", nullptr); }, nullptr},
        {"a scene switch", [] { SceneSystem::instance().playBackMove([] {}); }, nullptr},
        {"a request answered", ask, [](EntryWorld& w) { w.answer(); }},
        {"a request, the connection lost", ask, [](EntryWorld& w) { w.transport->Close(true); }},
        {"an answer that asks for more, then the next",
         [] {
             ask();
             // The handler runs after the entry has returned, so the flag is shared rather than a
             // local. Only the first answer asks again; if each one did, there would always be a
             // request waiting and the lock would never go.
             auto asked = std::make_shared<bool>(false);
             auto& t = Transport::instance();
             t.RegisterHandler(*t.pkgMap().IdOf(msg::DseAccBind::descriptor()), [asked](Pkg&) {
                 if (!std::exchange(*asked, true)) ask();
             });
         },
         [](EntryWorld& w) {
             w.answer();
             w.hold(0.5);
             EXPECT_TRUE(EntryWorld::locked()) << "the answer asked for more";
             w.answer();
         }},
        {"two requests under the loading frame, each answered",
         [] {
             LoadingFrame::instance().LoadingFrame_Show();
             ask();
             ask();
         },
         [](EntryWorld& w) {
             // Two requests are out and the loading frame is up, so one answer must not free the
             // touches. The frame is then hidden and the second answer delivered, which leaves
             // nothing to wait for.
             w.answer();
             w.hold(0.5);
             EXPECT_TRUE(EntryWorld::locked()) << "the loading frame still waits";
             LoadingFrame::instance().LoadingFrame_Hide();
             w.answer();
         }},
    };
    for (const auto& c : cases) {
        // A world of its own for each row keeps handlers, open requests and the loading frame of
        // one row out of the next.
        EntryWorld w;
        int ran = 0;
        ASSERT_TRUE(runLockedEntry(*w.host, kOwner, [&ran, &c] {
            ++ran;
            c.entry();
        })) << c.name;
        EXPECT_TRUE(EntryWorld::locked()) << c.name;
        EXPECT_EQ(ran, 0) << c.name << ": the entry runs on a later frame";
        // The refused entry would raise the same counter, so the count of 1 after the next frame
        // also shows that it was dropped and not queued.
        EXPECT_FALSE(runLockedEntry(*w.host, kOwner, [&ran] { ++ran; })) << c.name << ": one entry at a time";
        w.frame();
        EXPECT_EQ(ran, 1) << c.name;
        if (c.then) {
            // About thirty frames without an answer show that the lock waits for the reply and not
            // just for a few frames.
            w.hold(1);
            EXPECT_TRUE(EntryWorld::locked()) << c.name << ": waiting for what the entry started";
            c.then(w);
        }
        EXPECT_TRUE(w.until([] { return !EntryWorld::locked(); }, 2.0 / 30)) << c.name;
        EXPECT_EQ(ran, 1) << c.name;
    }
}

TEST(LockedEntry, AnUnansweredRequestOrAGoneHostGivesTheTouchesBackAndTheSilenceIsTold) {
    {
        EntryWorld w;
        ASSERT_TRUE(runLockedEntry(*w.host, kOwner, ask));
        // The hold stops half a second short of the limit and the wait below lasts one second, so
        // the release has to fall within about half a second of kEntryGiveUp.
        w.hold(kEntryGiveUp - 0.5);
        EXPECT_TRUE(EntryWorld::locked()) << "the answer may still come";
        EXPECT_TRUE(w.toasts().empty());
        EXPECT_TRUE(w.until([] { return !EntryWorld::locked(); }, 1));
        // Nothing came back: the player is told.
        EXPECT_EQ(w.toasts(), std::vector<std::string>{english("loading_frame_timeout")});
    }

    {
        EntryWorld w;
        bool ran = false;
        ASSERT_TRUE(runLockedEntry(*w.host, kOwner, [&ran] { ran = true; }));
        // The host goes before any frame has run, so the entry has not started: the lock must come
        // back without it, and it must not run afterwards.
        w.host->removeFromParent(true);
        EXPECT_TRUE(w.until([] { return !EntryWorld::locked(); }, 2.0 / 30));
        EXPECT_FALSE(ran);
    }
}

}  // namespace
}  // namespace kh::test
