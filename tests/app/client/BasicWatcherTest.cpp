// The reply table itself: registration order and the first-registration
// rule, the captain-atlas build setting, the guard around each handler, and
// the server messages that are parsed and dropped.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "MessageTable.h"
#include "../base/ReplyFixture.h"
#include "app/client/ReplyFamilies.h"
#include "lottery.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(BasicWatcher, FamiliesRegisterInTheirFixedOrderAndOnlyOnce) {
    ReplyWorld w{replyFamilies()};
    const auto& ids = w.watcher->registrations();
    ASSERT_FALSE(ids.empty());
    // The login family comes first and starts with the clock; the player family follows it.
    EXPECT_EQ(ids.front(), ID_DseHeartbeat);
    auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(ID_DseBroadcast), at(ID_DseSetRole));
    EXPECT_LT(at(ID_DseUserData), at(ID_DseBuyOil));
    auto before = ids.size();
    w.watcher->init(*w.transport);
    EXPECT_EQ(w.watcher->registrations().size(), before) << "a second init registers nothing";

    // Family names are unique and the login family is first.
    std::set<std::string> names;
    for (const auto& f : replyFamilies()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_STREQ(replyFamilies().front().name, "login");
}

TEST(BasicWatcher, TheFirstRegistrationOfAnIdHoldsAndTheSecondIsLogged) {
    ReplyWorld w{replyFamilies()};
    int first = 0, second = 0;
    w.watcher->on<msg::DseMillionaireData>([&](msg::DseMillionaireData&) { ++first; });
    w.watcher->on<msg::DseMillionaireData>([&](msg::DseMillionaireData&) { ++second; });
    EXPECT_TRUE(w.logged("Already register Handler for Package " + std::to_string(ID_DseMillionaireData)));
    w.deliver(msg::DseMillionaireData{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(BasicWatcher, EveryRegisteredIdOfTheTableIsAServerMessageWithOneHandler) {
    ReplyWorld w{replyFamilies()};
    std::set<int> seen;
    for (int id : w.watcher->registrations()) {
        const Pkg* p = w.map->GetPkg(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(pkgName(*p).rfind("Dse", 0), 0u) << pkgName(*p);
        EXPECT_NE(w.map->GetPkgHandler(id), nullptr) << pkgName(*p);
        // The connection's own two are never the table's.
        EXPECT_NE(id, ID_DseAuthState);
        EXPECT_NE(id, ID_DseEstablishKey);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), w.watcher->registrations().size()) << "no id is registered twice by the built families";
}

TEST(BasicWatcher, TheCaptainAtlasSettingLeavesItsTwoMessagesWithoutHandler) {
    struct Case {
        std::optional<bool> setting;
        bool registered;
    };
    for (auto c : {Case{std::nullopt, true}, Case{false, true}, Case{true, false}}) {
        ReplyWorld w(replyFamilies(), false);
        w.watcher->ATLAS_CAP_IS_CLOSE = c.setting;
        w.watcher->init(*w.transport);
        w.watcher->on<msg::DseCaptainPaperFirstFlag>([](msg::DseCaptainPaperFirstFlag&) {});
        w.watcher->on<msg::DseCaptainPaperAdd>([](msg::DseCaptainPaperAdd&) {});
        w.watcher->on<msg::DseOwnedPaperFirstFlag>([](msg::DseOwnedPaperFirstFlag&) {});
        EXPECT_EQ(w.map->GetPkgHandler(ID_DseCaptainPaperFirstFlag) != nullptr, c.registered);
        EXPECT_EQ(w.map->GetPkgHandler(ID_DseCaptainPaperAdd) != nullptr, c.registered);
        EXPECT_NE(w.map->GetPkgHandler(ID_DseOwnedPaperFirstFlag), nullptr) << "other messages are not affected";
    }
}

TEST(BasicWatcher, AThrowingHandlerIsLoggedAndTheNextFrameOfTheSameStepIsHandled) {
    ReplyWorld w{replyFamilies()};
    w.watcher->on<msg::DseMillionaireData>([](msg::DseMillionaireData&) { throw std::runtime_error("boom"); });
    msg::DseHeartbeat beat;
    beat.set_time(1'700'000'500);
    std::string a, b;
    msg::DseMillionaireData{}.SerializePartialToString(&a);
    beat.SerializePartialToString(&b);
    // Both frames arrive in one read, so one step handles both.
    EXPECT_TRUE(w.transport->receiveBytes(frames::incomingFrame(ID_DseMillionaireData, a) +
                                          frames::incomingFrame(ID_DseHeartbeat, b)));
    EXPECT_TRUE(w.logged("boom"));
    EXPECT_EQ(ServerClock::instance().getOldServerTime(), 1'700'000'500);
    EXPECT_EQ(w.transport->GetState(), Transport::kClosed) << "a failing handler does not touch the connection";
}

TEST(BasicWatcher, TheDroppedTypesGetNoHandlerAndTheirArrivalChangesNothing) {
    ReplyWorld w{replyFamilies()};
    ASSERT_EQ(BasicWatcher::droppedTypes().size(), 18u);
    std::set<std::string_view> dropped(BasicWatcher::droppedTypes().begin(), BasicWatcher::droppedTypes().end());
    const auto before = w.fakeCalls();
    int found = 0;
    for (const auto& e : msg::messageTable()) {
        if (dropped.count(std::string_view(e.name)) == 0) continue;
        ++found;
        EXPECT_EQ(w.map->GetPkgHandler(e.id), nullptr) << e.name;
        auto logsBefore = w.logs.size();
        EXPECT_TRUE(w.transport->receiveBytes(frames::incomingFrame(e.id, "")));
        EXPECT_EQ(w.logs.size(), logsBefore) << e.name << " is dropped without a log line";
    }
    EXPECT_EQ(found, 18) << "every dropped type is a registered message";
    EXPECT_EQ(w.fakeCalls(), before) << "no other feature is asked for anything";
    EXPECT_TRUE(w.toasts().empty());
}

TEST(BasicWatcher, AnUnregisteredMessageTypeIsRefusedWithALogLine) {
    ReplyWorld w{replyFamilies()};
    auto before = w.watcher->registrations().size();
    // A record type has no id.
    w.watcher->on<msg::StartServerData>([](msg::StartServerData&) {});
    EXPECT_EQ(w.watcher->registrations().size(), before);
    EXPECT_TRUE(w.logged("StartServerData is not a registered message"));
}

}  // namespace
}  // namespace kh::test
