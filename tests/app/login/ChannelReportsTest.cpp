// What the login tells the channel SDKs when the other features tell what
// happened: the first player data of a run, a role found complete, a role the
// server took, the tutorial's end and a share claim's verdict; each report
// goes to the SDKs of the build's platform and login channel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "app/login/AccountSignIns.h"
#include "app/login/AmazonPurchases.h"
#include "app/login/FenXiangSystem.h"
#include "app/login/IosNewUsa.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/SDKManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/login/RoleCompleteReport.h"
#include "app/ports/login/TutorialFinishReport.h"
#include "platform/Places.h"
#include "app/shell/core/Channels.h"
#include "app/shell/managers/EventManager.h"
#include "platform/NativeBridge.h"

namespace kh::test {
namespace {

using namespace Channels;

struct Case {
    TargetPlatform platform;
    int channel;
    std::vector<std::string> reports;  // the native methods called, in order
};

// A login world of the platform and channel with every edition's adapter.
struct ReportWorld {
    explicit ReportWorld(const Case& c) : f(options(c)) {
        GlobalSystem::instance().platform = c.platform;
        f.set.add<PlatformUSAIOS>();
        f.set.add<AmazonPurchases>();
        if (!PlatformQUERN::find()) f.set.add<PlatformQUERN>();
    }
    static LoginFixture::Options options(const Case& c) {
        LoginFixture::Options o;
        o.platform = c.platform;
        o.channel = c.channel;
        return o;
    }
    // Tells the event (or opens the place) and gives the native methods it
    // called, in order.
    template <class E>
    std::vector<std::string> reportsOf(const E& what) const {
        const auto& calls = platform::NativeBridge::instance().calls();
        const std::size_t before = calls.size();
        if constexpr (places::PlaceType<E>) places::open(what);
        else dispatchGameEvent(what);
        std::vector<std::string> out;
        for (std::size_t i = before; i < calls.size(); ++i) out.push_back(calls[i].method);
        return out;
    }
    LoginFixture f;
};

TEST(ChannelReports, TheFirstPlayerDataIsReportedToTheChannelsSdks) {
    const std::vector<Case> cases = {
        {TargetPlatform::Linux, 1, {}},
        {TargetPlatform::IPhone, 1, {"RoleLogin"}},
        {TargetPlatform::IPad, NEW_USA_IOS_SERVER_FB, {}},
        {TargetPlatform::Android, DRUV_LOCAL_SERVER, {}},
        {TargetPlatform::Android, 5, {"roleLogin"}},
        {TargetPlatform::Android, QN_USA_AMAZON_ANDROID_SERVER, {"delayPayRequest", "showMenu"}},
        {TargetPlatform::Android, QN_USA_ANDROID_SERVER, {"showMenu"}},
    };
    for (const auto& c : cases) {
        ReportWorld w(c);
        EXPECT_EQ(w.reportsOf(FirstPlayerDataArrived{}), c.reports) << static_cast<int>(c.platform) << " " << c.channel;
    }
}

// The new US Android edition sends its unfinished purchases again.
TEST(ChannelReports, TheFirstPlayerDataSendsGooglePlaysUnfinishedOrdersAgain) {
    for (int channel : {NEW_USA_ANDROID_SERVER, 5}) {
        ReportWorld w({TargetPlatform::Android, channel, {}});
        PlatformNewUSGoogle::instance().handleIncompleteOrder(2, PendingOrder{"A", "sig", "{}", ""});
        dispatchGameEvent(FirstPlayerDataArrived{});
        EXPECT_EQ(w.f.unanswered.size(), channel == NEW_USA_ANDROID_SERVER ? 1u : 0u) << channel;
    }
}

TEST(ChannelReports, ACompleteRoleIsReportedToTheChannelsSdks) {
    const std::vector<Case> cases = {
        {TargetPlatform::IPhone, 100, {"RoleRegister"}},
        {TargetPlatform::IPad, 302, {}},
        {TargetPlatform::Android, 100, {"roleRegister", "facebookRegisterRole"}},
        {TargetPlatform::Android, 1, {}},
        {TargetPlatform::Android, 244, {}},
        {TargetPlatform::Linux, 100, {}},
    };
    for (const auto& c : cases) {
        ReportWorld w(c);
        EXPECT_EQ(w.reportsOf(ports::RoleCompleteReport{}), c.reports) << static_cast<int>(c.platform) << " " << c.channel;
    }
}

TEST(ChannelReports, ARoleTakenAndTheTutorialsEndGoToTheReporters) {
    ReportWorld w({TargetPlatform::Linux, 1, {}});
    auto& sdk = SDKManager::instance();
    dispatchGameEvent(RoleCreated{});
    places::open(ports::TutorialFinishReport{});
    EXPECT_EQ(sdk.calls(), (std::vector<std::string>{"RoleRegister", "FinishTutorial"}));
}

}  // namespace
}  // namespace kh::test
