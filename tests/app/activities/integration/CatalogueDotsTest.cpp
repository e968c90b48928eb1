// The catalogue's red dots as the events and the server move them, with the
// activity models, the hub and the events of the production adders on the
// production reply table: the annual doubles' dots go when their screens are
// opened and come back on the server's new day; the military goods' dot
// follows the event's state and its tips reply.

#include <gtest/gtest.h>

#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/home/BaseUI.h"
#include "ActivityEntryTaps.h"
#include "SwitchAreaWorld.h"
#include "SwitchList.h"
#include "TickRowRun.h"
#include "app/activities/ActivityModules.h"
#include "app/base/SenderHooks.h"
#include "app/base/YYActivitySystem.h"
#include "app/client/ReplyFamilies.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/EventModules.h"
#include "app/events/JZZBSystem.h"
#include "app/ports/activities/ActivityButtons.h"
#include "festival.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

class CatalogueDotsWorld : public SwitchAreaWorld {
public:
    CatalogueDotsWorld() : SwitchAreaWorld(std::make_unique<engine::HeadlessBackend>(), options()) {
        // The game's start: the activity models registered, the start's dots lit.
        YYActivitySystem::instance().init();
    }
    // The switch list of the login burst: these events open, with their parameters.
    void switchesOn(const std::vector<std::pair<int, std::string>>& rows) {
        msg::DseFuncSwich list;
        for (const auto& [id, para] : rows) addSwitchRow(list, id, 0, 2147483647, para);
        deliver(list);
    }
    static bool dot(int entry) { return ports::ActivityButtons::get().getTipList(entry); }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::Yes, replyFamilies(), [](ModuleSet& set) {
            addActivityModelModules(set);
            addActivityModules(set);
            addEventModules(set);  // every area, as the client adds them
            addSenderHooks(set);
            set.add<BaseUIState>();  // the home-port screen's state, whose dots the tips redraw
            set.add<GlobalAreanSystem>();  // the tips' rob-gold mark is the global arena's
            // The events that keep marks of the tips, from their own adders.
            set.add<ActivityCSYXSystem>();
            set.add<ActivityHJTGSystem>();
            set.add<ActivityJXTZSystem>();
        });
        o.storeAndBridge = true;  // the annual doubles' day marks
        o.uid = "30001";
        return o;
    }
};

TEST(CatalogueDots, TheAnnualDoublesGoForTheDayTheirScreensOpenAndComeBackOnTheNewDay) {
    CatalogueDotsWorld w;
    const long long day = 1767225600;  // 2026-01-01 00:00 (zone 0)
    w.clockAt(day);
    // The arena double runs as the anniversary's second chapter.
    w.switchesOn({{AnnualDoubleSystem::kAnnual, ""}, {AnnualDoubleSystem::kArena, "1"}});
    w.deliver(msg::DseActiveTips());
    const int entries[] = {AnnualDoubleSystem::kAnnual, AnnualDoubleSystem::kArena};
    for (int entry : entries) EXPECT_TRUE(w.dot(entry)) << entry << ": not visited today";

    for (int entry : entries) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(test::openActivityEntry(entry));
        EXPECT_FALSE(w.dot(entry)) << "visited today";
    }

    msg::DseNewDay next;
    next.set_time(static_cast<std::int32_t>(day + 86400));
    w.deliver(next);
    for (int entry : entries) EXPECT_TRUE(w.dot(entry)) << entry << ": a new day, not visited yet";
}

TEST(CatalogueDots, TheMilitaryGoodsDotFollowsTheEventAndItsTips) {
    CatalogueDotsWorld w;
    EXPECT_TRUE(w.dot(77)) << "lit at the game's start";
    // The first second sets the dot from the event: not running, no dot.
    ASSERT_TRUE(runTickRow("JZZBSystem.UpdateRedFlag"));
    EXPECT_FALSE(w.dot(77));
    msg::DseMilitaryGoodsTips tips;
    tips.set_rewardtips(true);
    w.deliver(tips);
    EXPECT_TRUE(w.dot(77)) << "the server says a reward waits";
}

}  // namespace
}  // namespace kh::test
