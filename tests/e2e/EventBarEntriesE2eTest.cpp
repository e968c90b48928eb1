// The activity bar's entries of the guild, draw and gift events end to end
// against the devserver's standard world, headless, from the home port by
// real taps (the recharge rebate too, which waits for the server's
// sixth day): a commander of level 140 (the captain exchange, the plane fly
// and the second gold-leader entry ask for levels above the starting one)
// sees each event on the bar, its entry opens the event's screen on the
// server's answer, and nothing is left waiting once the screen is closed.
// Each guild event's main action, and one of each draw and gift, goes
// through as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/events/ActivityLYZZSystem.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/ActivityTXZZSystem.h"
#include "app/events/ActivityZDYZSystem.h"
#include "app/events/ActivityZZCCSystem.h"
#include "app/events/DenglufanpaiSystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

struct BarEntry {
    int id;
    std::function<bool()> open;
    std::function<void()> close;
};

template <class Screen>
BarEntry barEntry(int id) {
    return {id, [] { return Screen::isOpen(); }, [] { Screen::close(); }};
}

// Presses each entry in turn; the screen opens, the frame goes, the screen closes.
void openEach(test::AppWorld& w, const std::vector<BarEntry>& entries) {
    for (const auto& e : entries) {
        SCOPED_TRACE(e.id);
        auto& bar = BaseUIState::instance();
        // A reply may rebuild the bar; its buttons follow within a frame or two.
        w.runUntil([&bar, &e] {
            return std::ranges::find(bar.limitOpenList, e.id) != bar.limitOpenList.end() &&
                   bar.limitButtons.size() == bar.limitOpenList.size();
        }, 5);
        ASSERT_TRUE(test::pressBarEntry(w, e.id)) << w.status() << " listed:" << [&bar] {
            std::string ids;
            for (int id : bar.limitOpenList) ids += " " + std::to_string(id);
            return ids + " buttons " + std::to_string(bar.limitButtons.size());
        }();
        ASSERT_TRUE(w.runUntil(e.open, 10)) << w.status();
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        e.close();
        ASSERT_TRUE(w.runUntil([&e] { return !e.open(); }, 5));
    }
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The areas go through the whole bar: every event open, those the standard
// schedule leaves closed included.
// The guild's events are a member's: the commander is in a guild.
struct BarRun {
    test::EveryActivityWorld every{true};
    test::DevServerProcess server{every.serverArgs({"--player-level", "140"})};
    test::AppWorld w{true};
    BarRun() {
        w.settings(test::directConnect(server));
        w.packageTables();
        w.boot();
    }
};

}  // namespace

struct BarArea {
    const char* name;
    std::function<std::vector<BarEntry>()> entries;
};

class EventBarEntriesE2e : public ::testing::TestWithParam<BarArea> {};

TEST_P(EventBarEntriesE2e, EveryEntryOfTheAreaOpensItsScreen) {
    BarRun run;
    openEach(run.w, GetParam().entries());
}

INSTANTIATE_TEST_SUITE_P(
    Areas, EventBarEntriesE2e,
    ::testing::Values(BarArea{"Guild",
                              [] {
                                  return std::vector<BarEntry>{
                                      barEntry<ActivityJZDHPanel>(76),  barEntry<ActivityJTLBPanel>(91),
                                      barEntry<ActivityJXTZPanel>(119), barEntry<ActivityLYZZPanel>(118),
                                      barEntry<ZhanDiYuanZhuPanel>(104), barEntry<ActivityTXZZPanel>(113),
                                      barEntry<ActivityZZCCPanel>(89),  barEntry<WorldCupPanel>(126)};
                              }},
                      BarArea{"Draws",
                              [] {
                                  return std::vector<BarEntry>{
                                      barEntry<LuckGirlPanel>(16), barEntry<TanbaoPanel>(11),
                                      barEntry<XianshizhanjianPanel>(13), barEntry<JinPaiLingXiuPanel>(39),
                                      barEntry<JinPaiLingXiuPanel>(49)};
                              }},
                      // The gift events, the descriptor events and the recharge rebate.
                      BarArea{"GiftsAndRebate",
                              [] {
                                  return std::vector<BarEntry>{
                                      barEntry<LaohujiPanel>(31),           barEntry<ZhaocaimaoPanel>(20),
                                      barEntry<ZhuanpanPanel>(14),          barEntry<DenglufanpaiPanel>(26),
                                      barEntry<ActivityCJBJPanel>(75),      barEntry<ChristmasSpecialGiftPanel>(108),
                                      barEntry<ThreeYearsPanel>(101),       barEntry<ActivityJJCDoublePanel>(90),
                                      barEntry<ActivityAnnualDoublePanel>(94), barEntry<RewardDoublePanel>(40),
                                      barEntry<CZFLPanel>(48)};
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// An event's main action: the button it presses on the open screen and what
// the server's answer leaves in the event.
struct MainAction {
    int id;
    std::function<bool()> open;
    std::function<engine::Node*()> button;
    std::function<bool()> done;
    std::function<void()> close;
};

template <class Screen>
MainAction mainAction(int id, std::function<engine::Node*(Screen&)> button, std::function<bool()> done) {
    return {id, [] { return Screen::isOpen(); },
            [button] {
                auto p = Screen::panel();
                return p ? button(*p) : nullptr;
            },
            std::move(done), [] { Screen::close(); }};
}

// The main action behind the button at a layout path of the screen.
template <class Screen>
MainAction mainActionAt(int id, std::string path, std::function<bool()> done) {
    return mainAction<Screen>(id, [path](Screen& p) { return p.layout ? p.layout->findPath(path).get() : nullptr; },
                              std::move(done));
}

// The same, with the result window it leaves open closed before the screen.
template <class Screen, class Result>
MainAction mainActionShowing(int id, std::string path) {
    auto a = mainActionAt<Screen>(id, std::move(path), [] { return Result::isOpen(); });
    a.close = [] {
        Result::close();
        Screen::close();
    };
    return a;
}

struct MainActionArea {
    const char* name;
    std::function<std::vector<MainAction>()> actions;
};

class EventMainActionsE2e : public ::testing::TestWithParam<MainActionArea> {};

}  // namespace

// Each event's main action from its bar entry is answered by the server and
// remembered by the event; nothing is left waiting afterwards.
TEST_P(EventMainActionsE2e, EachEntrysMainActionIsAnsweredAndRemembered) {
    BarRun run;
    auto& w = run.w;
    for (const auto& a : GetParam().actions()) {
        SCOPED_TRACE(a.id);
        ASSERT_TRUE(test::pressBarEntry(w, a.id)) << w.status();
        ASSERT_TRUE(w.runUntil(a.open, 10)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        ASSERT_FALSE(a.done()) << "done before the action";
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return a.button(); })) << "no button";
        EXPECT_TRUE(w.runUntil(a.done, 10)) << w.status();
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        a.close();
        ASSERT_TRUE(w.runUntil([&a] { return !a.open(); }, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, EventMainActionsE2e,
    ::testing::Values(
        // The captains on offer refreshed (the account holds every one of
        // them: EventGuildE2e exchanges one it lacks), a pack claimed, the
        // plane received, an aid sent, a team chosen, the donation reward
        // taken, a cheer's side asked.
        MainActionArea{"Guild",
                       [] {
                           return std::vector<MainAction>{
                               mainAction<ActivityJZDHPanel>(76, [](auto& p) { return p.actionButton(1); },
                                                             [] {
                                                                 // The next three captains of the captain table.
                                                                 const auto& c = ActivityJZDHSystem::instance();
                                                                 return c.CaptainList == std::vector<int>{104, 105, 106};
                                                             }),
                               mainAction<ActivityJTLBPanel>(91, [](auto& p) { return p.rowButton(2); },
                                                             [] { return ActivityJTLBSystem::instance().isLingQu(2); }),
                               mainAction<ActivityLYZZPanel>(118, [](auto& p) { return p.actionButton(1); },
                                                             [] { return ActivityLYZZSystem::instance().isReceived; }),
                               mainAction<ZhanDiYuanZhuPanel>(
                                   104, [](auto& p) { return p.actionButton(1); },
                                   [] { return ActivityZDYZSystem::instance().yuanzhuProgress[1] > 15; }),
                               mainAction<ActivityTXZZPanel>(113, [](auto& p) { return p.actionButton(1); },
                                                             [] { return ActivityTXZZSystem::instance().team == 1; }),
                               mainAction<ActivityZZCCPanel>(89, [](auto& p) { return p.actionButton(1); },
                                                             [] {
                                                                 const auto& d = ActivityZZCCSystem::instance().pkgData;
                                                                 return d.has() && d->rewarded() != 0;
                                                             }),
                               // A cheer asks for the side first (EventGuildE2e plays it on).
                               mainAction<WorldCupPanel>(126, [](auto& p) { return p.rowButton(2); },
                                                         [] { return ActivitySJBSystem::instance().choosing == 2; })};
                       }},
        // An exploration with the tokens held, the gold leader's free order,
        // the limited warship's free blue draw.
        MainActionArea{"Draws",
                       [] {
                           return std::vector<MainAction>{
                               mainActionShowing<TanbaoPanel, TanbaoOpenOnePanel>(11, "btn_one/btn_red"),
                               mainActionAt<JinPaiLingXiuPanel>(39, "btn_free/btn_red",
                                                                [] {
                                                                    const auto* d = JinPaiLingXiuSystem::instance().PkgData();
                                                                    return d && d->lasttime() == 0;
                                                                }),
                               mainActionShowing<XianshizhanjianPanel, XianshizhanjianShipGet>(13, "btn_one/btn_red")};
                       }},
        // A lucky-cat spin, today's login card.
        MainActionArea{"Gifts",
                       [] {
                           return std::vector<MainAction>{
                               mainActionAt<ZhaocaimaoPanel>(20, "btn_zhaocai/btn_red",
                                                             [] { return ZhaocaimaoSystem::instance().count == 2; }),
                               mainActionAt<DenglufanpaiPanel>(26, "btn_flip/btn_red", [] {
                                   return DenglufanpaiSystem::instance().getPokerActionData() != nullptr;
                               })};
                       }}),
    [](const auto& info) { return std::string(info.param.name); });
