/*
 * Checks the registry that ties a message id to one shared object and to at most one handler.
 * Lookups by id, by type and by the object's own identity have to agree on that same object. A
 * refused registration returns false, writes one log line and leaves the earlier entry as it was.
 * The fixture registers two ids before each test, so the expected sizes count from 2.
 */
#include "app/protocol/PkgMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageIds.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace {

using kh::PkgMap;

// Captures the log lines written while it lives.
struct LogCapture {
    // Declared before sink because the sink's callback appends to it: members are built in this
    // order and destroyed in reverse, so the callback never meets a dead vector.
    std::vector<std::string> lines;
    kh::platform::ScopedLogSink sink{[this](kh::platform::LogLevel, std::string_view text) {
        lines.emplace_back(text);
    }};
};

class PkgMapTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can rely on both entries.
    void SetUp() override {
        ASSERT_TRUE(map.AddPkg(kh::ID_DceHeartbeat, std::make_unique<kh::msg::DceHeartbeat>()));
        ASSERT_TRUE(map.AddPkg(kh::ID_DceGuideStep, std::make_unique<kh::msg::DceGuideStep>()));
    }
    PkgMap map;
};

TEST_F(PkgMapTest, OneSharedObjectPerId) {
    auto* first = map.GetPkg(kh::ID_DceGuideStep);
    ASSERT_NE(first, nullptr);
    // The lookup by id gives the base type, and the cast holds because SetUp registered a
    // DceGuideStep under this id. The 15 written here is read back through the typed lookup below.
    static_cast<kh::msg::DceGuideStep*>(first)->set_guidestep(15);
    EXPECT_EQ(map.GetPkgByType(kh::ID_DceGuideStep), first);
    EXPECT_EQ(map.GetPkg<kh::msg::DceGuideStep>().guidestep(), 15);
    EXPECT_EQ(&map.GetPkg<kh::msg::DceGuideStep>(), first);
    EXPECT_EQ(map.GetPkg(12345), nullptr);
    EXPECT_EQ(map.FindPkg<kh::msg::DceUserData>(), nullptr);
}

TEST_F(PkgMapTest, SecondObjectForAnIdIsRefusedAndTheFirstStays) {
    auto* first = map.GetPkg(kh::ID_DceHeartbeat);
    LogCapture log;
    auto second = std::make_unique<kh::msg::DceHeartbeat>();
    auto* secondRaw = second.get();
    EXPECT_FALSE(map.AddPkg(kh::ID_DceHeartbeat, std::move(second)));
    // The whole line is compared letter by letter, so rewording the message in AddPkg fails this
    // test.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Already register Pakcage Type for " + std::to_string(kh::ID_DceHeartbeat)});
    EXPECT_EQ(map.GetPkg(kh::ID_DceHeartbeat), first);
    EXPECT_EQ(map.size(), 2u);
    (void)secondRaw;  // destroyed with the refused registration; never registered
}

TEST_F(PkgMapTest, MissingObjectIsRefused) {
    LogCapture log;
    EXPECT_FALSE(map.AddPkg(kh::ID_DceUserData, nullptr));
    EXPECT_EQ(log.lines, std::vector<std::string>{"cls is nil for type: " + std::to_string(kh::ID_DceUserData)});
    EXPECT_EQ(map.GetPkg(kh::ID_DceUserData), nullptr);
    EXPECT_EQ(map.size(), 2u);
}

TEST_F(PkgMapTest, FirstHandlerWins) {
    std::vector<std::string> calls;
    // SetUp adds no object for this id: a handler can be registered without one.
    EXPECT_TRUE(map.SetPkgHandler(kh::ID_DseHeartbeat, [&](kh::Pkg&) { calls.push_back("first"); }));
    LogCapture log;
    EXPECT_FALSE(map.SetPkgHandler(kh::ID_DseHeartbeat, [&](kh::Pkg&) { calls.push_back("second"); }));
    EXPECT_EQ(log.lines, std::vector<std::string>{"Already register Handler for Package " + std::to_string(kh::ID_DseHeartbeat)});
    const auto* handler = map.GetPkgHandler(kh::ID_DseHeartbeat);
    ASSERT_NE(handler, nullptr);
    // A local message is enough, since the handler works on whatever object its caller passes in.
    kh::msg::DseHeartbeat beat;
    (*handler)(beat);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(map.GetPkgHandler(kh::ID_DseGuideStep), nullptr);
}

TEST_F(PkgMapTest, TypedHandlerGetsTheTypedObject) {
    ASSERT_TRUE(map.AddPkg(kh::ID_DseGuideStep, std::make_unique<kh::msg::DseGuideStep>()));
    // Starts at -1, which differs from an unset guidestep of 0, so a handler that never ran can be
    // told from one that got an empty message.
    int seen = -1;
    // No id is passed: it has to be found from the message type, which is why the object is
    // registered first.
    EXPECT_TRUE(map.SetPkgHandler<kh::msg::DseGuideStep>([&](kh::msg::DseGuideStep& m) { seen = m.guidestep(); }));
    // A type without an id cannot get a handler.
    EXPECT_FALSE(map.SetPkgHandler<kh::msg::DseBattleStart>([](kh::msg::DseBattleStart&) {}));
    auto& shared = map.GetPkg<kh::msg::DseGuideStep>();
    shared.set_guidestep(71);
    (*map.GetPkgHandler(kh::ID_DseGuideStep))(shared);
    EXPECT_EQ(seen, 71);
}

TEST_F(PkgMapTest, IdOfAnObjectIsByIdentity) {
    auto* shared = map.GetPkg(kh::ID_DceHeartbeat);
    EXPECT_EQ(map.GetPkgType(*shared), kh::ID_DceHeartbeat);
    // An object of the same type and content that the registry does not own.
    kh::msg::DceHeartbeat other;
    EXPECT_EQ(map.GetPkgType(other), std::nullopt);
    // A record built directly.
    kh::msg::DropData drop;
    EXPECT_EQ(map.GetPkgType(drop), std::nullopt);
}

// An entry from a prototype behaves as one with its object: found by id and
// by type before anything asked for it, one object for every caller, its id
// by identity once it exists; a second entry of the id is refused.
TEST_F(PkgMapTest, AnEntryFromAPrototypeMakesItsObjectOnFirstUse) {
    // The spelled-out return type keeps this a reference to the default instance; a deduced one
    // would return a copy by value.
    const PkgMap::Prototype user = []() -> const kh::Pkg& { return kh::msg::DseUserData::default_instance(); };
    ASSERT_TRUE(map.AddPkg(kh::ID_DseUserData, "DseUserData", user));
    // Two entries from SetUp plus this one, counted before anything has asked for its object.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.IdOf(kh::msg::DseUserData::descriptor()), kh::ID_DseUserData);
    auto& first = map.GetPkg<kh::msg::DseUserData>();
    first.set_level(12);
    EXPECT_EQ(map.GetPkgByType(kh::ID_DseUserData), &first);
    EXPECT_EQ(map.GetPkgType(first), kh::ID_DseUserData);
    // The default instance is shared by the whole process, so the level of 12 set above must not
    // show up in it.
    EXPECT_EQ(kh::msg::DseUserData::default_instance().level(), 0) << "the prototype is not the object";

    LogCapture log;
    // Three refusals with one log line each: an id taken by a prototype entry, an id taken by an
    // object entry, and a null prototype.
    EXPECT_FALSE(map.AddPkg(kh::ID_DseUserData, "DseUserData", user));
    EXPECT_FALSE(map.AddPkg(kh::ID_DceHeartbeat, "DceHeartbeat", user));
    EXPECT_FALSE(map.AddPkg(4242, "Nothing", nullptr));
    EXPECT_EQ(log.lines.size(), 3u);
    // Still 12, so the refused second entry did not reset or replace the object.
    EXPECT_EQ(map.GetPkg<kh::msg::DseUserData>().level(), 12);
    EXPECT_EQ(map.GetPkg(4242), nullptr);
}

// The name comes without its namespace, and the text form puts the set field in braces after it.
TEST(PkgText, ShowsTheMessagesOwnName) {
    kh::msg::DseHeartbeat beat;
    beat.set_time(42);
    EXPECT_EQ(kh::pkgName(beat), "DseHeartbeat");
    EXPECT_EQ(kh::pkgText(beat), "DseHeartbeat { time: 42 }");
}

}  // namespace
