// The events of the bar against the devserver's schedule, headless: from the
// home port each entry's tap opens its event's screen (through whatever
// requests the event sends first), the screen's close cross closes it, and
// nothing waits afterwards: no loading frame, no touch lock. The legendary
// draws are listed from level 60, the power contest only in the days after
// the server opened, so those accounts are made so.

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DevRun.h"
#include "E2eKit.h"
#include "app/events/screens/CardFlipScreens.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/StormScreens.h"
#include "engine/Button.h"

using namespace kh;

namespace {

// A screen's open instance, seen through its base.
template <class Panel>
std::function<std::shared_ptr<BasePanel>()> openOf() {
    return [] { return std::static_pointer_cast<BasePanel>(Panel::panel()); };
}

// The screen's close cross: the button itself, or the one its group holds.
engine::Node* closeCross(const BasePanel& p) {
    auto* cross = test::at(p, "btn_close");
    if (cross && !dynamic_cast<engine::Button*>(cross)) cross = test::at(p, "btn_close/btn_close");
    return cross;
}

}  // namespace

TEST(EventBarE2e, EachEventOfTheBarOpensItsScreenAndClosesAgain) {
    struct Case {
        int entry;
        const char* screen;
        std::function<std::shared_ptr<BasePanel>()> open;
        std::function<void(nlohmann::json&)> seed = {};  // the account, when the standard one does not suit it
    };
    const auto level60 = [](nlohmann::json& s) { s["player"]["level"] = 60; };
    const auto newServer = [](nlohmann::json& s) {
        s["player"]["serverstarttime"] = static_cast<long long>(std::time(nullptr)) - 3 * 86400;
    };
    const Case cases[] = {
        {98, "ActivityRiraruJZZBPanel", openOf<ActivityRiraruJZZBPanel>()},
        {106, "ActivitySPUPPanel", openOf<ActivitySPUPPanel>()},
        {69, "ActivityPowerContestPanel", openOf<ActivityPowerContestPanel>(), newServer},
        {107, "JinDaiGaiZhuangPanel", openOf<JinDaiGaiZhuangPanel>()},
        {122, "ActivityFDJJHPanel", openOf<ActivityFDJJHPanel>()},
        {121, "ActivityQXGJPanel", openOf<ActivityQXGJPanel>()},
        {127, "ActivityLTHZPanel", openOf<ActivityLTHZPanel>()},
        {114, "ActivityHJTGPanel", openOf<ActivityHJTGPanel>()},
        {84, "ActivityCQJZPanel", openOf<ActivityCQJZPanel>(), level60},
        {83, "ActivityCQZJPanel", openOf<ActivityCQZJPanel>(), level60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // A fresh login for each: the bar folds up again on a second tap of its button.
        // The event off the standard schedule opened as the world keeps it.
        test::DevRun run(test::opening({c.entry}, c.seed));
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();
        ASSERT_TRUE(run.tapActivityEntry(c.entry)) << "entry " << c.entry << " is listed and takes the tap: " << w.status();
        ASSERT_TRUE(w.runUntil([&c] { return c.open() != nullptr; }, 10)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled().message();
        const auto screen = c.open();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return closeCross(*screen); })) << "the close cross";
        ASSERT_TRUE(w.runUntil([&c] { return c.open() == nullptr; }, 5)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled().message();
    }
}

// An urgent event whose first answer the server refuses tells the player
// that it could not be done, in words that fit every screen sharing that
// text (the plane stages and aircraft, the armament events), and opens no
// screen.
TEST(EventBarE2e, ARefusedFirstAnswerOfAnEventReadsAGeneralFailure) {
    struct Case {
        int entry;
        const char* request;
    };
    const Case cases[] = {{122, "DceUrgentRecruit"}, {121, "DceUrgentDispatch"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        test::DevRun run(test::opening({c.entry}));
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();
        ASSERT_TRUE(run.control.Get((std::string("/control/result?request=") + c.request + "&code=3").c_str()));
        ASSERT_TRUE(run.tapActivityEntry(c.entry)) << w.status();
        ASSERT_TRUE(w.runUntil([&] { return !test::received(run.control, c.request).empty() && test::settled(); }, 10))
            << w.status();
        EXPECT_TRUE(w.runUntil([] { return test::toasted("The operation could not be carried out."); }, 10));
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << "a refused event opens no screen";
    }
}
