// Attribution reports, share rewards and the store-rating prompt.

#include <gtest/gtest.h>

#include "app/base/replies/BasicWatcher.h"
#include "app/connection/Frames.h"
#include "app/connection/HeartBeat.h"
#include "app/shell/core/GameTimer.h"
#include "ManualTimers.h"
#include "app/connection/Transport.h"
#include "FeatureFamilies.h"
#include "login.pb.h"
#include "app/ports/ActivityEntries.h"
#include "LoginFixture.h"
#include "SenderNeedsFake.h"
#include "SentMessages.h"
#include "SwitchList.h"
#include "app/base/CanUseSystem.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/login/AdsupportSystem.h"
#include "app/login/FenXiangSystem.h"
#include "app/login/screens/SharePanel.h"
#include "ActivityEntryTaps.h"
#include "EnglishText.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "app/models/PlayerOptData.h"

using namespace kh;
using namespace kh::test;
using nlohmann::json;

namespace {
// Keeps the order of sending and any duplicates, so comparing the result with an expected list
// checks order and count as well as the names.
std::vector<std::string> paths(const LoginFixture& f) {
    std::vector<std::string> out;
    for (const auto& r : f.sent) out.push_back(r.path);
    return out;
}
}  // namespace

// Runs every row through all three reports. An empty expected list means that the report must send
// nothing at all.
TEST(Attribution, RoutesByChannelAndOriginCode) {
    struct Case {
        const char* what;
        int channel;
        long long origin;
        std::vector<std::string> activate, active, registered;
    };
    // Order matters here: the App Store row expects idfa before ip for activate and register, but
    // ip before idfa for active. The last row reuses origin 1101 from the second with channel 1,
    // which shows that the origin code alone selects nothing.
    const Case cases[] = {
        {"App Store", 23, 0,
         {"attribution/ad/idfa/activate", "attribution/ad/ip/activate"},
         {"attribution/ad/ip/active", "attribution/ad/idfa/active"},
         {"attribution/ad/idfa/register", "attribution/ad/ip/register"}},
        {"Android China by IP", 70, 1101, {"attribution/ad/ip/android/activate"}, {"attribution/ad/ip/android/active"},
         {"attribution/ad/ip/android/register"}},
        {"Android China by device id", 70, 1103, {"attribution/ad/imei/activate"}, {"attribution/ad/imei/active"},
         {"attribution/ad/imei/register"}},
        {"Android China, other origin", 70, 1200, {}, {}, {}},
        {"any other channel", 1, 1101, {}, {}, {}},
    };
    for (const auto& c : cases) {
        LoginFixture::Options o;
        o.channel = c.channel;
        // The channel must be in the options before this line, because the fixture takes them at
        // construction.
        LoginFixture f(o);
        StartupGlobals::instance().active = c.origin;
        // Rows two to four use this same 70 as their channel, so they match it; channels 23 and 1
        // do not.
        StartupGlobals::instance().DRUV_AN_CN_SERVER = 70;
        // Drops whatever was sent earlier, so that the comparison sees one report's requests only.
        // The same clearing precedes each of the other two reports.
        f.sent.clear();
        AdsupportSystem::Activate();
        EXPECT_EQ(paths(f), c.activate) << c.what;
        f.sent.clear();
        AdsupportSystem::Active();
        EXPECT_EQ(paths(f), c.active) << c.what;
        f.sent.clear();
        AdsupportSystem::Register();
        EXPECT_EQ(paths(f), c.registered) << c.what;
    }
}

// The stored mark follows the answer, not the sending: a lost request leaves it unset and the next
// Activate sends again, while code 0 sets it and ends the sending.
TEST(Attribution, OnceOnlyReportsAreMarkedWhenTheServerAcceptsThem) {
    LoginFixture::Options o;
    o.channel = 70;
    LoginFixture f(o);
    StartupGlobals::instance().active = 1103;
    StartupGlobals::instance().DRUV_AN_CN_SERVER = 70;
    AdsupportSystem::Activate();
    EXPECT_EQ(valueOf(f.pending(), "imei"), "");  // no device id: an empty value
    f.answer(7, "");                               // lost on the way
    EXPECT_FALSE(f.store().getBoolForKey("android_ad_activate_imei"));
    AdsupportSystem::Activate();
    f.answerJson({{"code", 0}});
    EXPECT_TRUE(f.store().getBoolForKey("android_ad_activate_imei"));
    // The count is taken after the accepted answer, so an equal count afterwards proves that the
    // third Activate sent nothing.
    std::size_t before = f.sent.size();
    AdsupportSystem::Activate();
    EXPECT_EQ(f.sent.size(), before);
}

TEST(Attribution, NewAccountOfTheLoginIsReported) {
    LoginFixture::Options o;
    o.channel = 23;
    LoginFixture f(o);
    // The role answer below replies to this request, so the login has to be started first.
    f.login().LoginRequest();
    json r = role("1", "2", "v1");
    // This field makes the role count as a new account, which is what triggers the register report
    // without a direct call to Register.
    r["isnew"] = 1;
    f.answerRoles(json::array({r}));
    auto p = paths(f);
    // Searches for the path instead of comparing the whole list, since the login puts requests of
    // its own into it.
    EXPECT_NE(std::find(p.begin(), p.end(), "attribution/ad/idfa/register"), p.end());
}

namespace {

// The server's switch list with the one switch `id` (open or not, its parameter text).
void sendSwitch(int id, bool on, const std::string& para) {
    // The list goes through ModelManager, so a test must add that to its set before calling this;
    // both the share fixture and the rating test do.
    msg::DseFuncSwich list;
    addSwitchRow(list, id, 0, 2147483647, para, on);
    ModelManager::instance().updateOnline(&list);
}

}  // namespace

class ShareFixture : public ::testing::Test {
protected:
    // Starts each test from the same state: all five share types switched on and no share made.
    // ModelManager has to be added before the share() call that uses it.
    ShareFixture() : f(options()) {
        ProtocolMgr::InitPkgMap(*map);
        f.set.add<ModelManager>();
        f.set.add<SocketSender>(sink);
        SenderNeedsFake::bindIn(f.set);
        // The login's own reply family, as the client's reply table registers it.
        f.set.add<GameTimer>(timers.scheduler(), timers.clock());
        f.set.add<HeartBeat>();
        // The pointer is kept so that verdict() can push reply bytes in at the transport, below
        // the code that handles them.
        transport = &f.set.add<Transport>(map, "game.test", 8601, TransportOptions{[] { return 0LL; }, nullptr});
        f.set.add<BasicWatcher>(families::login()).init(*transport);
        f.io().uid = "20001";
        share(true, "1|1|1|1|1");
        madeShares({false, false, false, false, false, false});
    }
    // Static because it is called while f is still being constructed.
    static LoginFixture::Options options() {
        LoginFixture::Options o;
        o.channel = 44;
        return o;
    }
    // The share switch (50) as the server sends it.
    void share(bool on, const std::string& para) { sendSwitch(FenXiangSystem::kShareModel, on, para); }
    // The activity data's share list, by type number (position 0 unused).
    void madeShares(const std::vector<bool>& made) {
        // Entries are appended in order, so an entry's position is its number: {false, false,
        // false, false, true, false} marks number 4, the first share. Number 5 is the daily one.
        // These are the numbers the claim carries, not those passed to IsOpen.
        msg::DseActivityData data;
        for (bool m : made) data.add_share(m);
        CanUseSystem::instance().setActivityData(data);
    }
    int dots() const { return f.home->count("StateChanged(\"shareReward\")"); }
    // The game server's verdict on the share claim, as its reply arrives.
    void verdict(bool granted) {
        // Goes through a serialized message and a real frame, so the reply is decoded and
        // dispatched and no handler is called directly.
        msg::DseWechatShare reply;
        reply.set_res(granted);
        transport->receiveBytes(frames::incomingFrame(map->IdOf(msg::DseWechatShare::descriptor()).value_or(0),
                                                      reply.SerializeAsString()));
    }
    // Declaration order matters: sink is built from map, and f comes last so that it is destroyed
    // before the map, timers and sink its services were given.
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    ManualTimers timers;
    Transport* transport = nullptr;
    SentMessages sink{map};  // the game server's requests as they leave
    LoginFixture f;
};

TEST_F(ShareFixture, OpenTypes) {
    auto& s = FenXiangSystem::instance();
    auto openTypes = [&] {
        std::vector<int> out;
        for (int t = 1; t <= 5; ++t)
            if (s.IsOpen(t)) out.push_back(t);
        return out;
    };
    // Level 15 opens all five types, while level 12 loses type 1 alone.
    PlayerOptData::instance().setLevel(15);
    EXPECT_EQ(openTypes(), (std::vector<int>{1, 2, 3, 4, 5}));
    PlayerOptData::instance().setLevel(12);
    EXPECT_EQ(openTypes(), (std::vector<int>{2, 3, 4, 5}));
    // Position n in the text belongs to type n. Type 1 is off by its 0, and types 4 and 5 are
    // closed because the text ends before them, leaving 2 and 3.
    share(true, "0|1|1");
    EXPECT_EQ(openTypes(), (std::vector<int>{2, 3}));
    // A closed switch overrides its parameter text, even with every type set to 1.
    share(false, "1|1|1|1|1");
    EXPECT_TRUE(openTypes().empty());
    share(true, "1|1|1|1|1");
    madeShares({false, false, false, false, true, false});
    // True from these two calls means that the share is still to be made, so the made first share
    // gives false and the daily one true.
    EXPECT_FALSE(s.FirstShareIsTrue());
    EXPECT_TRUE(s.EveryDayShareIsTrue());
}

TEST_F(ShareFixture, ClaimClickAndTheShareWhateverTheVerdict) {
    auto& s = FenXiangSystem::instance();
    s.Share(FenXiangSystem::SHARE_TYPE_FIRST);
    EXPECT_EQ(sink.texts, std::vector<std::string>{"DceWechatShare { type: 4 }"});
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage);
    EXPECT_EQ(LoadingFrame::instance().flag(), 3);
    EXPECT_EQ(f.sent.back().path, "attribution/ad/mobile/share/click");
    // The log joins channel 44, a 1 and the uid set by the fixture.
    EXPECT_EQ(valueOf(f.sent.back(), "log"), "44,1,20001");
    auto shares = [] {
        int n = 0;
        // Counts over all recorded bridge calls, so the total grows from 1 to 2 across the two
        // verdicts.
        for (const auto& c : platform::NativeBridge::instance().calls()) n += c.method == "WxShared";
        return n;
    };
    // The card is shared whether or not the claim was granted, and the wait
    // the claim opened ends with the reply.
    verdict(false);
    EXPECT_EQ(shares(), 1);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // No second Share call comes before this reply, yet the card is shared again: the reply itself
    // causes the sharing.
    verdict(true);
    EXPECT_EQ(shares(), 2);
}

TEST_F(ShareFixture, TheShareScreenOfTheBarClaimsTheShareThatWaits) {
    loadShippedTexts({"FenXiangSystem_", "panel_share_"});
    bindShareEntry();
    auto& s = FenXiangSystem::instance();
    // The expectation reports a missing entry, and the repeated check in the return keeps the
    // lambda from calling through a null pointer.
    auto offered = [] {
        const auto* entry = activityEntry(SharePanel::kActivityId);
        EXPECT_TRUE(entry && entry->offered);
        return entry && entry->offered && entry->offered(ports::ActivityEntryState{});
    };
    EXPECT_TRUE(offered());
    EXPECT_FALSE(s.IsTodayOpenPanel());
    // ASSERT stops the test here, because the lines below use the panel and would have nothing to
    // work on if it had not opened.
    ASSERT_TRUE(openActivityEntry(SharePanel::kActivityId));
    ASSERT_TRUE(SharePanel::isOpen());
    auto p = SharePanel::panel();
    auto text = [&](const char* name) {
        auto* l = dynamic_cast<engine::Label*>(p->layout->getChild(name).get());
        return l ? l->getString() : std::string("<none>");
    };
    // The first share waits before the daily one.
    EXPECT_EQ(text("txt_desc"), "Share the game for the first time and earn 100 gems.");
    EXPECT_EQ(text("txt_card"), "Join me at sea and command your own fleet!");
    EXPECT_TRUE(s.IsTodayOpenPanel()) << "opening the screen marks the day";
    // A tap on the share button, through the touch input.
    f.run(0.1);
    auto* button = p->layout->getChild("btn_share").get();
    // Touch begins and ends at the centre of the button's box, so the tap does not depend on fixed
    // layout coordinates.
    const auto box = button->getCascadeBoundingBox();
    f.engine->touch().touchBegan({box.getMidX(), box.getMidY()});
    f.engine->touch().touchEnded({box.getMidX(), box.getMidY()});
    f.run(0.1);
    EXPECT_EQ(sink.texts, std::vector<std::string>{"DceWechatShare { type: 4 }"});
    // The panel closes on the tap, before any verdict has arrived.
    EXPECT_FALSE(SharePanel::isOpen());
    // Made: the daily share waits; with both made, nothing is offered.
    madeShares({false, false, false, false, true, false});
    ASSERT_TRUE(openActivityEntry(SharePanel::kActivityId));
    EXPECT_EQ(SharePanel::panel()->type, FenXiangSystem::SHARE_TYPE_EVERYDAY);
    SharePanel::close();
    madeShares({false, false, false, false, true, true});
    EXPECT_FALSE(offered());
    // Opening the panel directly is refused too, not just the entry in the bar.
    EXPECT_FALSE(SharePanel::open());
}

TEST_F(ShareFixture, RedDotClearsWhenTheServerDayChanges) {
    auto& s = FenXiangSystem::instance();
    auto& player = PlayerOptData::instance();
    player.setServerTime(1700000000);
    // Find the last second of the device's day.
    std::string day = s.dayKey();
    // Steps forward 600 seconds until the day key changes, then back one second at a time. If
    // midnight lies 250 seconds after a step, the next step overshoots by 350 and 351 steps back
    // reach the last second. Searching this way works in any time zone.
    while (true) {
        player.setServerTime(player.getServerTime() + 600);
        if (s.dayKey() != day) break;
    }
    while (s.dayKey() != day) player.setServerTime(player.getServerTime() - 1);
    s.tick();
    EXPECT_TRUE(s.IsAvtivityRedFlag);
    s.tick();
    // The second tick finds the flag already set and announces nothing more.
    EXPECT_EQ(dots(), 1);
    EXPECT_TRUE(CanUseSystem::instance().getActivityUseFlag());
    // The share screen was opened tomorrow already; the tick skips midnight.
    player.setServerTime(player.getServerTime() + 2);
    // The key depends on server time, so the mark must be written after the time has moved to fall
    // on the new day.
    f.store().setStringForKey(s.dayKey(), "yes");
    s.tick();
    EXPECT_FALSE(s.IsAvtivityRedFlag);
    s.tick();
    // Clearing the flag does not send this message again, so the count stays at 1.
    EXPECT_EQ(dots(), 1);
}

TEST(StoreRating, WindowsAndTheRewardPerAccount) {
    LoginFixture::Options o;
    o.channel = 23;
    LoginFixture f(o);
    auto& rating = IosCommentSystem::instance();
    f.set.add<ModelManager>();
    auto rate = [](bool on, const std::string& hours) { sendSwitch(IosCommentSystem::kRatingModel, on, hours); };
    // From 00 to 24 covers every hour, so the result does not hang on the hour that the server
    // time gives locally.
    rate(true, "0024");
    f.io().openid = "acc-1";
    PlayerOptData::instance().setServerTime(1700000000);
    EXPECT_TRUE(rating.IsActiveOpen());
    rate(true, "0909");
    EXPECT_FALSE(rating.IsActiveOpen());  // equal hours admit none
    rate(false, "0024");
    EXPECT_FALSE(rating.IsActiveOpen());
    rate(true, "0024");

    // Set before the first reward request is made.
    StartupGlobals::instance().ActiveURL = "http://web.test/active";
    rating.requestCommentReward();
    EXPECT_EQ(f.pending().path, "active/review");
    f.answerJson({{"code", 1}});
    // Code 1 leaves the prompt open, so the reward can be requested again.
    EXPECT_TRUE(rating.IsActiveOpen());
    rating.requestCommentReward();
    // A body that is not JSON shows the error toast, and the next request still goes out.
    f.answer(0, "nope");
    EXPECT_EQ(f.lastToast(), "login_txt_error_3");
    rating.requestCommentReward();
    f.answerJson({{"code", 22}});
    // Code 22 closes the prompt although the switch and its hours are unchanged.
    EXPECT_FALSE(rating.IsActiveOpen());
    f.io().openid = "acc-2";  // another account on the same device
    // The closing is kept by openid: the new account sees the prompt with no other state changed.
    EXPECT_TRUE(rating.IsActiveOpen());
}
