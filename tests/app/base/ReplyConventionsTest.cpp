// The conventions every handler shares: result fields by their names, the
// toast of a key prefix and a code, which hide ends which wait (on every path
// out of a handler), the one-shot open and silent flags, kept copies of
// replies, and the loading frame's time-out.

#include <stdexcept>

#include "EnglishText.h"
#include "ReplyFixture.h"
#include "ShippedCaptions.h"
#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

using namespace kh::reply;

TEST(ReplyConventions, TheResultFieldIsFoundUnderEachOfItsNames) {
    msg::DseRenameRole rename;  // res
    rename.set_res(3);
    msg::DseGetCenterGold gold;  // result
    gold.set_result(2);
    msg::DseUpgradeBuild build;  // ret
    build.set_ret(5);
    msg::DsePushNotificationSetting push;  // err
    push.set_err(4);
    msg::DseUserComeBackReward back;  // sucess, a boolean
    msg::DseHeartbeat beat;           // no result
    msg::DseSetRole unset;            // res not sent: reads as the default

    struct Case {
        const google::protobuf::Message* pkg;
        std::optional<long long> code;
        bool ok;
    };
    for (const auto& c : {Case{&rename, 3, false}, Case{&gold, 2, false}, Case{&build, 5, false}, Case{&push, 4, false},
                          Case{&back, 0, false}, Case{&beat, std::nullopt, false}, Case{&unset, 0, true}}) {
        EXPECT_EQ(resultCode(*c.pkg), c.code) << pkgName(*c.pkg);
        EXPECT_EQ(succeeded(*c.pkg), c.ok) << pkgName(*c.pkg);
    }
    back.set_sucess(true);
    EXPECT_TRUE(succeeded(back)) << "a boolean result succeeds when true";
    rename.set_res(-1);
    EXPECT_TRUE(succeeded(rename, -1)) << "a family may name another success value";
}

// A code's own text; a code without one reads as its family's general text
// ("<prefix>default", with a "_" after a prefix that ends otherwise); only a
// family without a general text still shows the composed key.
TEST(ReplyConventions, AToastOfPrefixAndCodeShowsItsTextOrItsFamilysGeneralText) {
    ReplyWorld w;
    auto& texts = Config_LocaleText::instance().data;
    texts.set("panel_rename_txt_1", ConfigField(std::string("Name taken")));
    texts.set("panel_rename_txt_default", ConfigField(std::string("The name could not be changed")));
    texts.set("ui_campBattle_optError_default", ConfigField(std::string("The war order was refused")));
    toastCode("panel_rename_txt_", 1);
    toastCode("panel_rename_txt_", 7);
    toastCode("ui_campBattle_optError", 9);
    toastCode("panel_no_family_", 3);
    toast("panel_plain_key");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"Name taken", "The name could not be changed",
                                                    "The war order was refused", "panel_no_family_3",
                                                    "panel_plain_key"}));
    EXPECT_EQ(codeKey("a_", -2), "a_-2");
}

// A countdown reads days, hours, minutes and seconds; a window past a year
// (the always-on activities end at 2^31) reads as permanent.
TEST(ReplyConventions, ACountdownPastAYearReadsAsPermanent) {
    ReplyWorld w;
    loadShippedTexts({"panel_activity_board_time", "panel_activity_time_permanent"});
    const long long year = 365LL * 86400;
    const struct {
        long long left;
        std::string shown;
    } cases[] = {
        {90061, english("panel_activity_board_time", {1LL, 1LL, 1LL, 1LL})},
        {-5, english("panel_activity_board_time", {0LL, 0LL, 0LL, 0LL})},
        {year, english("panel_activity_board_time", {365LL, 0LL, 0LL, 0LL})},
        {year + 1, english("panel_activity_time_permanent")},
        {2147483647LL - 1767139200LL, english("panel_activity_time_permanent")},
    };
    for (const auto& c : cases) EXPECT_EQ(countdownText("panel_activity_board_time", c.left), c.shown) << c.left;
}

TEST(ReplyConventions, EachHideEndsTheWaitItBelongsTo) {
    struct Case {
        std::function<void(LoadingFrame&)> raise;
        Wait hide;
        bool framedAfter;
        bool cloudAfter;
    };
    auto framed = [](LoadingFrame& f) { f.LoadingFrame_Show(); };
    auto noImg = [](LoadingFrame& f) { f.LoadingFrame_NoImg_Show(); };
    auto cloud = [](LoadingFrame& f) { f.LoadingFrame_Cloud_Show({}); };
    for (const auto& c : {Case{framed, Wait::Framed, false, false}, Case{framed, Wait::NoImage, false, false},
                          Case{noImg, Wait::Framed, false, false}, Case{framed, Wait::Cloud, true, false},
                          Case{cloud, Wait::Framed, false, true}, Case{cloud, Wait::Cloud, false, false}}) {
        ReplyWorld w;
        c.raise(w.frame());
        endWait(c.hide);
        EXPECT_EQ(w.frame().shown() != LoadingFrame::Kind::None, c.framedAfter);
        EXPECT_EQ(w.frame().cloudUp(), c.cloudAfter);
    }
}

TEST(ReplyConventions, AWaitCloserHidesOnEveryPathUnlessReleased) {
    ReplyWorld w;
    auto handler = [](int path) {
        WaitCloser closer(Wait::Framed);
        if (path == 1) return;  // an early return
        if (path == 2) throw std::runtime_error("failed half way");
        if (path == 3) closer.release();  // the controller keeps the wait
    };
    for (int path : {0, 1, 2, 3}) {
        w.frame().LoadingFrame_Show();
        try {
            handler(path);
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(w.frame().shown() == LoadingFrame::Kind::None, path != 3) << "path " << path;
    }
}

TEST(ReplyConventions, AOneShotFlagIsClearAfterEveryReplyThatTakesIt) {
    OneShot open;
    EXPECT_FALSE(open.isSet()) << "reads false until set";
    EXPECT_FALSE(open.take());
    open.set();
    EXPECT_TRUE(open.take()) << "the reply that follows the request opens";
    EXPECT_FALSE(open.take()) << "a later unrelated reply does not";
    open.set();
    open.set(false);
    EXPECT_FALSE(open.take());
}

TEST(ReplyConventions, AKeptReplyIsACopyAndAFailureKeepsThePreviousOne) {
    msg::DseRenameRole shared;
    Kept<msg::DseRenameRole> kept;
    EXPECT_FALSE(kept.has());
    shared.set_name("Nagato");
    shared.set_res(0);
    EXPECT_TRUE(kept.keepIf(shared, succeeded(shared)));
    shared.set_name("Mutsu");  // the next arrival overwrites the shared object
    shared.set_res(2);
    EXPECT_FALSE(kept.keepIf(shared, succeeded(shared)));
    ASSERT_TRUE(kept.has());
    EXPECT_EQ(kept->name(), "Nagato");
    kept.keep(shared);
    EXPECT_EQ(kept->name(), "Mutsu");
}

TEST(LoadingFrameTimeout, AWaitWithoutReplyEndsAfterItsTimeWithAToast) {
    ReplyWorld w;
    int timedOut = 0;
    w.frame().setTimeout(15, [&] { ++timedOut; });
    w.frame().LoadingFrame_Show();
    w.tick(14);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::Framed);
    w.tick(1);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(w.frame().timeoutRunning());
}

TEST(LoadingFrameTimeout, AHideStopsTheTimeAndANewShowStartsItAgain) {
    ReplyWorld w;
    int timedOut = 0;
    w.frame().setTimeout(15, [&] { ++timedOut; });
    w.frame().LoadingFrame_NoImg_Show();
    w.tick(10);
    w.frame().LoadingFrame_Hide();
    EXPECT_FALSE(w.frame().timeoutRunning());
    w.tick(20);
    EXPECT_EQ(timedOut, 0);
    w.frame().LoadingFrame_Cloud_Show({});
    w.tick(10);
    w.frame().LoadingFrame_Show();  // a second wait restarts the time
    w.tick(10);
    EXPECT_EQ(timedOut, 0);
    w.tick(5);
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(w.frame().cloudUp()) << "the cloud cover ends with it";
}

}  // namespace
}  // namespace kh::test
