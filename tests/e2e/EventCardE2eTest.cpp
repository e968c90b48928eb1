// The lucky card flip end to end against the devserver's standard world,
// headless: from the home port the activity bar's lucky-flip entry opens the
// board (info, then ranking); the deal button deals nine cards, a tap on a
// card turns it and shows the world's first prize there, and a ticket is
// spent. Nothing waits afterwards: no loading frame, no touch lock.

#include <algorithm>

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/events/CardFlipSystems.h"
#include "app/events/screens/CardFlipScreens.h"
#include "app/home/BaseUI.h"
#include "engine/Label.h"

using namespace kh;

TEST(EventCardE2e, TheLuckyFlipDealsAndTurnsACardFromTheActivityBar) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    // The bar button unfolds the bar; the lucky flip is among its entries.
    w.advance(0.1);
    ASSERT_TRUE(test::press(home->find("topLeft", "btn_limt_active/btn"))) << w.status();
    auto& st = BaseUIState::instance();
    const auto listed = [&st] { return std::find(st.limitOpenList.begin(), st.limitOpenList.end(), 109) != st.limitOpenList.end(); };
    ASSERT_TRUE(w.runUntil(listed, 10)) << w.status();
    w.advance(1.1);
    ASSERT_EQ(st.limitButtons.size(), st.limitOpenList.size());
    const auto at = std::find(st.limitOpenList.begin(), st.limitOpenList.end(), 109) - st.limitOpenList.begin();
    auto* entry = dynamic_cast<LayoutNode*>(st.limitButtons[static_cast<std::size_t>(at)].get());
    ASSERT_NE(entry, nullptr);
    w.advance(0.1);
    ASSERT_TRUE(test::press(entry->findPath("btn").get()));
    ASSERT_TRUE(w.runUntil([] { return XingYunFanPaiPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto board = XingYunFanPaiPanel::panel();
    auto& lucky = ActivityXYFPSystem::instance();
    EXPECT_EQ(lucky.activityItemCount, 5);
    EXPECT_EQ(lucky.rank, 1) << "the ranking reply opened the board";

    // Deal, then turn the fifth card.
    w.advance(0.1);
    ASSERT_TRUE(test::press(board->button("btn_start")));
    ASSERT_TRUE(w.runUntil([&lucky] { return lucky.isStarted(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    w.advance(0.1);
    ASSERT_TRUE(test::press(board->card(5)));
    ASSERT_TRUE(w.runUntil([&lucky] { return lucky.deal.openedAwards.contains(5); }, 10)) << w.status();
    EXPECT_EQ(lucky.deal.openedAwards.at(5).count(), 1) << "the world's first prize";
    EXPECT_EQ(lucky.activityItemCount, 4);
    EXPECT_EQ(board->lastOpened, 5);
    auto prize = std::dynamic_pointer_cast<engine::Label>(board->layout->findPath("board/card_5/txt_prize"));
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->getString(), "Small Gold Pack x1") << "the turned card shows its prize";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Close: nothing is left waiting.
    w.advance(0.1);
    ASSERT_TRUE(test::press(test::at(*board, "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !XingYunFanPaiPanel::isOpen(); }, 5)) << w.status();
    EXPECT_FALSE(lucky.OpenPanel);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
