// The reply table itself: registration order, the listeners of a message
// and their guards, the captain-atlas build setting, the guard around each
// handler, and the server messages that are parsed and dropped.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "MessageTable.h"
#include "FreshProcess.h"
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
    EXPECT_LT(at(ID_DseHeartbeat), at(ID_DseSetRole));
    EXPECT_LT(at(ID_DseUserData), at(ID_DseBuyOil));
    auto before = ids.size();
    w.watcher->init(*w.transport);
    EXPECT_EQ(w.watcher->registrations().size(), before) << "a second init registers nothing";

    // Family names are unique and the login family is first.
    std::set<std::string> names;
    for (const auto& f : replyFamilies()) EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_STREQ(replyFamilies().front().name, "login");
}

// Every listener of a message hears it, in the families' order and then in
// the order each added its listeners; one that throws is logged and the
// others still run; the registry holds one handler of the id, the table's.
TEST(BasicWatcher, EveryListenerOfAMessageRunsInOrderEachUnderItsOwnGuard) {
    std::vector<std::string> heard;
    static std::vector<std::string>* into = nullptr;
    into = &heard;
    const BasicWatcher::Family first{"first", [](BasicWatcher& t) {
                                         t.on<msg::DseMillionaireData>([](msg::DseMillionaireData&) { into->push_back("first.a"); });
                                         t.on<msg::DseMillionaireData>([](msg::DseMillionaireData&) {
                                             into->push_back("first.b");
                                             throw std::runtime_error("boom");
                                         });
                                     }};
    const BasicWatcher::Family second{"second", [](BasicWatcher& t) {
                                          t.on<msg::DseMillionaireData>([](msg::DseMillionaireData& m) {
                                              into->push_back("second sees " + std::to_string(m.res()));
                                          });
                                      }};
    {
        // This executable's worlds take the production families; this one takes its own two.
        const auto* production = std::exchange(families::productionList(), nullptr);
        ReplyWorld w{{first, second}};
        families::productionList() = production;
        w.watcher->on<msg::DseMillionaireData>([&](msg::DseMillionaireData&) { heard.push_back("later"); });
        msg::DseMillionaireData m;
        m.set_res(3);
        w.deliver(m);
        EXPECT_EQ(heard, (std::vector<std::string>{"first.a", "first.b", "second sees 3", "later"}));
        EXPECT_TRUE(w.logged("listener of DseMillionaireData (first) failed: boom"));
        EXPECT_EQ(w.watcher->listenersOf(ID_DseMillionaireData), (std::vector<std::string_view>{"first", "first", "second", "-"}));
        EXPECT_EQ(std::count(w.watcher->registrations().begin(), w.watcher->registrations().end(), ID_DseMillionaireData), 1);
    }

    // The registry's own rule stands: a handler set there first keeps the table's out.
    ReplyWorld held{{}, false};
    int direct = 0;
    held.map->SetPkgHandler<msg::DseMillionaireData>([&](msg::DseMillionaireData&) { ++direct; });
    held.watcher->init(*held.transport);
    held.watcher->on<msg::DseMillionaireData>([&](msg::DseMillionaireData&) { heard.push_back("refused"); });
    EXPECT_TRUE(held.logged("Already register Handler for Package " + std::to_string(ID_DseMillionaireData)));
    held.deliver(msg::DseMillionaireData{});
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(heard.back(), "later") << "the table's listener is not the id's handler";
    into = nullptr;
}

// Registering a listener builds no type description of its message's
// protocol file (a few hundred kilobytes for some files, kept for the whole
// run): the file's description is built when one of its messages first
// arrives, and the listener hears that one. In a process of its own, which
// no earlier test had a lottery message described in.
TEST(BasicWatcher, RegisteringAListenerLeavesItsProtocolFileUndescribedUntilItsMessageArrives) {
    test::inFreshProcess([] {
        static int heard = 0;
        heard = 0;
        const BasicWatcher::Family family{"lottery", [](BasicWatcher& t) {
                                              t.on<msg::DseMillionaireData>([](msg::DseMillionaireData& m) { heard += m.res(); });
                                          }};
        const auto* production = std::exchange(families::productionList(), nullptr);
        ReplyWorld w{{family}};
        families::productionList() = production;
        const auto* pool = google::protobuf::DescriptorPool::generated_pool();
        EXPECT_FALSE(pool->InternalIsFileLoaded("lottery.proto")) << "registration described the file";
        EXPECT_EQ(w.watcher->listenersOf(ID_DseMillionaireData), (std::vector<std::string_view>{"lottery"}));
        msg::DseMillionaireData m;
        m.set_res(4);
        w.deliver(m);
        EXPECT_EQ(heard, 4);
        EXPECT_TRUE(pool->InternalIsFileLoaded("lottery.proto"));
    });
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
    EXPECT_EQ(seen.size(), w.watcher->registrations().size()) << "the table registers its handler of an id once";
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
