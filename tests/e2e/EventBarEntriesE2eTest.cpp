// The activity bar's entries of the guild, draw and gift events end to end
// against the devserver's standard world, headless, from the home port by
// real taps (the recharge rebate too, which waits for the server's
// sixth day): a commander of level 140 (the captain exchange, the plane fly
// and the second gold-leader entry ask for levels above the starting one)
// sees each event on the bar, its entry opens the event's screen on the
// server's answer, and nothing is left waiting once the screen is closed.
// The captain exchange's main action goes through as well.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActivityBarRun.h"
#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/events/ActivityJZDHSystem.h"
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

struct BarRun {
    test::DevServerProcess server{{"--quiet", "--player-level", "140"}};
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

// The captain exchange's entry, then the exchange of the first captain on
// offer: the server takes it out of the offer and the screen shows the result.
TEST(EventCaptainExchangeE2e, TheBarEntryOpensTheExchangeAndACaptainOnOfferIsExchanged) {
    BarRun run;
    auto& w = run.w;
    ASSERT_TRUE(test::pressBarEntry(w, 76)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityJZDHPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivityJZDHPanel::panel();
    ASSERT_TRUE(p);
    const std::vector<int> offered = ActivityJZDHSystem::instance().CaptainList;
    ASSERT_FALSE(offered.empty());
    w.advance(0.1);
    ASSERT_TRUE(test::press(p->rowButton(1)));
    ASSERT_TRUE(w.runUntil([&p] { return !p->result.empty(); }, 10)) << w.status();
    const auto& c = ActivityJZDHSystem::instance();
    EXPECT_EQ(c.CaptainList, std::vector<int>(offered.begin() + 1, offered.end()));
    EXPECT_EQ(c.ehg_cap_list, std::vector<int>{offered.front()});
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
