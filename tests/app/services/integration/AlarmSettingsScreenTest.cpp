// The notification settings as a player meets them: the settings button's
// screen opens them, a touch on a switch asks the server to turn it over
// (the local server keeps it and answers with the settings), the answer
// redraws the open screen without arming reminders, and closing the screen
// arms them under the new switches.

#include "../MailWorld.h"
#include "ActivitiesFake.h"
#include "GameServer.h"
#include "WorldRuleAnswer.h"
#include "app/models/PlayerOptData.h"
#include "EnglishText.h"
#include "TouchPress.h"
#include "app/services/screens/SetAlarmPanel.h"
#include "app/models/ServerClock.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/services/AlarmSystem.h"
#include "app/services/screens/SystemSetingPanel.h"
#include "engine/Label.h"
#include "login.pb.h"
#include "platform/NativeBridge.h"

namespace kh::test {
namespace {

std::string caption(BasePanel& p, const std::string& name) {
    auto* l = dynamic_cast<engine::Label*>(p.layout->getChild(name).get());
    return l ? l->getString() : "<no label>";
}

bool nativeSentId(int id) {
    for (const auto& c : platform::NativeBridge::instance().calls())
        if (c.method == "send" && c.args[3].get<int>() == id) return true;
    return false;
}

TEST(AlarmSettingsScreen, ASwitchTouchGoesToTheServerAndClosingArmsTheReminders) {
    MailWorld w;
    ActivitiesFake::bindIn(*w.modules);  // the home entries ask whether an event is on
    auto state = devserver::standardWorld()["state"];
    loadShippedTexts({"panel_set_alarm", "panel_system_setting"});
    ASSERT_NE(SetAlarmSystem::find(), nullptr);
    w.clockAt(1798502400LL + 3600);  // a Tuesday, 01:00
    PlayerOptData::instance().setOil(10);

    ports::openHomeEntry("settings");
    auto settings = SystemSetingPanel::panel();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(caption(*settings, "txt_alarm"), english("panel_set_alarm_title"));
    ASSERT_TRUE(pressButton(settings->layout->getChild("btn_alarm").get()));
    auto alarm = SetAlarmPanel::panel();
    ASSERT_NE(alarm, nullptr) << "the settings' notifications button opens their screen";
    EXPECT_EQ(caption(*alarm, "txt_switch_3"), english("panel_set_alarm_on")) << "oil full is on by default";

    w.clearSent();
    ASSERT_TRUE(pressButton(alarm->layout->getChild("btn_switch_3").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DcePushNotificationSetting"});
    const auto& q = w.map->GetPkg<msg::DcePushNotificationSetting>();
    ASSERT_EQ(q.enable_size(), 19);
    EXPECT_FALSE(q.enable(2)) << "switch 3 turned over";
    EXPECT_TRUE(q.enable(1)) << "the others as they were";
    EXPECT_FALSE(q.has_token()) << "a settings change carries no token";

    const auto before = platform::NativeBridge::instance().calls().size();
    answerWithWorldRule(*w.transport, *w.map, state, "30001", "DcePushNotificationSetting", q.ShortDebugString());
    EXPECT_EQ(caption(*alarm, "txt_switch_3"), english("panel_set_alarm_off")) << "the server's answer is drawn";
    EXPECT_FALSE(SetAlarmSystem::isOn(3));
    EXPECT_EQ(platform::NativeBridge::instance().calls().size(), before) << "nothing is armed while the screen is open";
    EXPECT_FALSE(state["push"]["enable"][2].get<bool>()) << "the local server keeps the change";

    ASSERT_TRUE(pressButton(alarm->layout->getChild("btn_close").get()));
    w.frame();
    EXPECT_FALSE(SetAlarmPanel::isOpen());
    EXPECT_TRUE(nativeSentId(1)) << "closing arms the daily reminders";
    EXPECT_FALSE(nativeSentId(3)) << "oil full is off now";
}

// The quiet hours: each touch on a quiet button asks the server for that hour
// moved on by one, from unset through 0 to 23 and back to unset, the switches
// going along unchanged; the server's answer is drawn.
TEST(AlarmSettingsScreen, TheQuietButtonsMoveTheQuietHoursOnThroughTheServer) {
    MailWorld w;
    ActivitiesFake::bindIn(*w.modules);
    auto state = devserver::standardWorld()["state"];
    loadShippedTexts({"panel_set_alarm", "panel_system_setting"});
    auto alarm = SetAlarmPanel::open();
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(caption(*alarm, "txt_quiet_start"), english("panel_set_alarm_quiet_unset"));
    EXPECT_EQ(caption(*alarm, "txt_quiet"), english("panel_set_alarm_no_quiet"));
    const auto press = [&](const char* button) {
        w.clearSent();
        if (!pressButton(alarm->layout->getChild(button).get())) return msg::DcePushNotificationSetting{};
        const auto q = w.map->GetPkg<msg::DcePushNotificationSetting>();
        answerWithWorldRule(*w.transport, *w.map, state, "30001", "DcePushNotificationSetting", q.ShortDebugString());
        return q;
    };
    auto q = press("btn_quiet_start");
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DcePushNotificationSetting"});
    EXPECT_EQ(q.mute_start(), 0);
    EXPECT_EQ(q.mute_end(), -1);
    EXPECT_EQ(q.enable_size(), 19) << "the switches go along";
    EXPECT_EQ(caption(*alarm, "txt_quiet_start"), "Quiet from 0:00");
    EXPECT_EQ(caption(*alarm, "txt_quiet_end"), english("panel_set_alarm_quiet_unset"));
    q = press("btn_quiet_end");
    EXPECT_EQ(q.mute_end(), 0);
    EXPECT_EQ(caption(*alarm, "txt_quiet"), english("panel_set_alarm_quiet_all")) << "the same first and last hour mute all day";
    for (int i = 0; i < 6; ++i) q = press("btn_quiet_end");
    EXPECT_EQ(q.mute_start(), 0);
    EXPECT_EQ(q.mute_end(), 6);
    EXPECT_EQ(caption(*alarm, "txt_quiet_end"), "Quiet until 6:59");
    EXPECT_EQ(caption(*alarm, "txt_quiet"), "0:00 - 6:59");
    for (int hour = 1; hour <= 23; ++hour) q = press("btn_quiet_start");
    EXPECT_EQ(q.mute_start(), 23);
    EXPECT_EQ(caption(*alarm, "txt_quiet_start"), "Quiet from 23:00");
    q = press("btn_quiet_start");
    EXPECT_EQ(q.mute_start(), -1) << "after the last hour the start is unset again";
    EXPECT_EQ(caption(*alarm, "txt_quiet_start"), english("panel_set_alarm_quiet_unset"));
    EXPECT_EQ(caption(*alarm, "txt_quiet"), english("panel_set_alarm_no_quiet"));
    EXPECT_EQ(state["push"]["mute_start"].get<int>(), -1) << "the local server keeps the unset hour";
    EXPECT_EQ(SetAlarmSystem::instance().Rtime, 6);
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// What a player reads on the screen: each switch a reminder minds has the
// name of what it reminds of beside it, under the heading of its group
// (switches 1-6, 7-9, 10-13 in three columns), with its button on the name's
// row; the switches that remind of nothing (14-19) are not offered; the two
// quiet buttons are named the first and the last hour.
TEST(AlarmSettingsScreen, EverySwitchIsNamedUnderItsGroupAndTheQuietHoursTheirBounds) {
    MailWorld w;
    ActivitiesFake::bindIn(*w.modules);
    loadShippedTexts({"panel_set_alarm", "panel_system_setting"});
    auto alarm = SetAlarmPanel::open();
    ASSERT_NE(alarm, nullptr);
    struct Case { int group; const char* groupName; int first, last; };
    const Case groups[] = {{1, "Port and shops", 1, 6}, {2, "Fleet operations", 7, 9}, {3, "Battles and events", 10, 13}};
    const char* names[] = {"Special supply shop", "Daily supply times", "Oil full", "Supply centre gold", "Captain shop",
                           "Aircraft centre", "Ocean cruise", "Fleet race", "Oil-field defence", "Electricity full",
                           "Camp war", "Guild war", "Cross-server war"};
    for (const auto& g : groups) {
        auto heading = alarm->layout->getChild("txt_group_" + std::to_string(g.group));
        ASSERT_NE(heading, nullptr) << "group " << g.group;
        EXPECT_EQ(caption(*alarm, "txt_group_" + std::to_string(g.group)), g.groupName);
        for (int k = g.first; k <= g.last; ++k) {
            const auto n = std::to_string(k);
            auto name = alarm->layout->getChild("txt_name_" + n);
            auto button = alarm->layout->getChild("btn_switch_" + n);
            ASSERT_NE(name, nullptr) << "switch " << k << " has a name";
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(caption(*alarm, "txt_name_" + n), names[k - 1]) << "switch " << k;
            EXPECT_EQ(name->getPositionX(), heading->getPositionX()) << "switch " << k << " stands in group " << g.group << "'s column";
            EXPECT_LT(name->getPositionY(), heading->getPositionY()) << "switch " << k << " under its heading";
            EXPECT_EQ(button->getPositionY(), name->getPositionY()) << "switch " << k << "'s button on its name's row";
            EXPECT_GT(button->getPositionX(), name->getPositionX() + 150) << "switch " << k << "'s button right of its name";
        }
    }
    for (int k = SetAlarmPanel::kShownSwitches + 1; k <= SetAlarmPanel::kSwitches; ++k)
        for (const char* part : {"txt_name_", "btn_switch_", "txt_switch_"})
            EXPECT_EQ(alarm->layout->getChild(part + std::to_string(k)), nullptr) << part << k << " reminds of nothing";
    EXPECT_EQ(caption(*alarm, "txt_group_quiet"), "Quiet hours");
    EXPECT_EQ(caption(*alarm, "txt_name_quiet_start"), "First hour");
    EXPECT_EQ(caption(*alarm, "txt_name_quiet_end"), "Last hour");
    EXPECT_EQ(alarm->layout->getChild("btn_quiet_start")->getPositionY(), alarm->layout->getChild("txt_name_quiet_start")->getPositionY());
    EXPECT_EQ(alarm->layout->getChild("btn_quiet_end")->getPositionY(), alarm->layout->getChild("txt_name_quiet_end")->getPositionY());
}

}  // namespace
}  // namespace kh::test
