// The march gacha: the open reply opens the screen only after the opener and
// refreshes it otherwise; the discounts it carries price the shop's march
// draw; a failed march keeps the last march; the day change asks again only
// while the screen is open inside the event's window.

#include "../EventBoardWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "app/events/MarchGachaSystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

TEST(EventBoardMarch, TheOpenReplyOpensOnceAfterTheOpenerAndRefreshesAfterwards) {
    EventBoardWorld w;
    w.switchOn(78, "100|900|80|720");
    w.deliverText<msg::DseMarchOpen>("position: 4 onediscount: 0 tendiscount: 1 doubleleft: 2");
    EXPECT_FALSE(MarchGachaPanel::isOpen()) << "no opener, no screen";
    EXPECT_EQ(ports::EventShopQueries::get().tendiscount(), 1) << "the shop's ten-draw takes the discount";
    EXPECT_EQ(ports::EventShopQueries::get().onediscount(), 0);

    w.clearSent();
    ASSERT_TRUE(test::openActivityEntry(78));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMarchOpen"});
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseMarchOpen>("position: 6 onediscount: 1 tendiscount: 0 doubleleft: 1");
    EXPECT_FALSE(w.waiting());
    auto first = MarchGachaPanel::panel();
    ASSERT_TRUE(first);
    EXPECT_FALSE(MarchGachaSystem::instance().IfOpenPanel);
    EXPECT_EQ(ports::EventShopQueries::get().onediscount(), 1);

    w.deliverText<msg::DseMarchOpen>("position: 9 onediscount: 1 tendiscount: 0 doubleleft: 0");
    EXPECT_EQ(MarchGachaPanel::panel(), first) << "a refresh, not a second screen";
    EXPECT_EQ(MarchGachaSystem::instance().position, 9);
}

TEST(EventBoardMarch, AFailedMarchShowsItsTextAndKeepsTheLastMarch) {
    struct Case {
        int res;
        const char* toast;  // nullptr: none
    };
    const Case cases[] = {{1, "panel_activity_march_gacha_res_1"}, {3, "panel_activity_march_gacha_res_3"}, {4, nullptr}};
    for (const auto& c : cases) {
        EventBoardWorld w;
        w.deliverText<msg::DseMarch>("iften: 0 step: 3 res: 0 rolls: 3 doublenum: 1");
        ASSERT_TRUE(MarchGachaSystem::instance().cachePkg());
        const auto before = Alerts::instance().toasts().size();
        w.deliverText<msg::DseMarch>("iften: 1 step: 9 res: " + std::to_string(c.res));
        EXPECT_EQ(MarchGachaSystem::instance().cachePkg()->step(), 3) << c.res;
        if (c.toast)
            EXPECT_TRUE(w.toasted(english(c.toast))) << c.res;
        else
            EXPECT_EQ(Alerts::instance().toasts().size(), before) << "code " << c.res << " shows nothing";
    }
}

TEST(EventBoardMarch, TheDayChangeAsksAgainOnlyWhileTheScreenIsOpenInsideTheWindow) {
    struct Case {
        bool open;
        long long start, end;
        int sent;
    };
    const Case cases[] = {
        {false, 0, 2'000'000, 0},          // closed screen
        {true, 0, 2'000'000, 1},           // open, inside
        {true, 0, 1'000'000, 1},           // open, the last second counts
        {true, 1'500'000, 2'000'000, 0},   // open, not started
        {true, 0, 999'999, 0},             // open, ended
    };
    for (const auto& c : cases) {
        EventBoardWorld w;
        w.switchOn(78, "", c.start, c.end);
        if (c.open) MarchGachaPanel::open();
        w.clearSent();
        dispatchGameEvent(ports::ServerDayBegan{});
        EXPECT_EQ(w.sentCount("DceMarchOpen"), c.sent) << c.open << " " << c.start << "-" << c.end;
        EXPECT_FALSE(MarchGachaSystem::instance().IfOpenPanel) << "the refresh opens nothing";
    }
}

}  // namespace
}  // namespace kh::test
