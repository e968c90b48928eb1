// The slot machine end to end against the devserver's standard world,
// headless, from the home port by real taps: the activity bar lists the
// machine; its entry opens the machine's screen with the server's figures;
// a spin (free while the day's free spins last) comes back with its prize
// shown in the screen; nothing is left waiting afterwards, no loading frame
// and no touch lock.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/screens/GiftScreens.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "engine/Label.h"

using namespace kh;
using nlohmann::json;

TEST(EventGiftE2e, TheSlotMachineEntryOpensTheMachineAndASpinShowsItsPrize) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    // The account's schedule: the slot machine alone runs.
    auto world = devserver::standardWorld();
    world["state"]["switches"]["rows"] =
        json::array({json{{"id", 31}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", ""}}});
    ASSERT_TRUE(control.Post("/control/state?uid=10001", world["state"].dump(), "application/json"));

    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << w.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);

    // The bar button unfolds the bar; the slot machine is on it.
    w.advance(0.1);
    auto* barButton = home->find("topLeft", "btn_limt_active/btn");
    ASSERT_NE(barButton, nullptr);
    ASSERT_TRUE(test::press(barButton)) << w.status();
    auto& st = BaseUIState::instance();
    auto listed = [&st] { return std::find(st.limitOpenList.begin(), st.limitOpenList.end(), 31) != st.limitOpenList.end(); };
    ASSERT_TRUE(w.runUntil(listed, 10)) << w.status();
    w.advance(1.1);
    ASSERT_EQ(st.limitButtons.size(), st.limitOpenList.size());
    const auto at = std::find(st.limitOpenList.begin(), st.limitOpenList.end(), 31) - st.limitOpenList.begin();
    auto* item = dynamic_cast<LayoutNode*>(st.limitButtons[static_cast<std::size_t>(at)].get());
    ASSERT_NE(item, nullptr);
    w.advance(0.1);
    ASSERT_TRUE(test::press(item->findPath("btn").get()));
    ASSERT_TRUE(w.runUntil([] { return LaohujiPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << "the machine's data leaves no frame up";
    auto panel = LaohujiPanel::panel();
    ASSERT_NE(LaohujiSystem::instance().data(), nullptr);

    // A spin: the first of the day is free and gives the world's first prize.
    w.advance(0.1);
    ASSERT_TRUE(test::press(test::at(*panel, "btn_red/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return !LaohujiSystem::instance().RequestData.empty(); }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceOnearmedBanditRequest").size(), 1u);
    EXPECT_TRUE(LaohujiSystem::instance().isfree);
    auto result = std::dynamic_pointer_cast<engine::Label>(panel->layout->findPath("txt_result"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getString(), Config_LocaleText::instance().lang("panel_laohuji_result_win"));
    EXPECT_TRUE(panel->layout->findPath("item_1")->isVisible()) << "the prize is shown";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Close: nothing is left waiting.
    w.advance(0.1);
    ASSERT_TRUE(test::press(test::at(*panel, "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !LaohujiPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
