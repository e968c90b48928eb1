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
#include "app/home/HomeModules.h"
#include "app/home/screens/SetAlarmPanel.h"
#include "app/models/ServerClock.h"
#include "app/ports/HomeEntries.h"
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
    addHomeModules(*w.modules);
    ActivitiesFake::bindIn(*w.modules);  // the home entries ask whether an event is on
    auto state = devserver::standardWorld()["state"];
    loadShippedTexts({"panel_set_alarm", "panel_system_setting"});
    ASSERT_NE(SetAlarmSystem::find(), nullptr);
    w.clockAt(1798502400LL + 3600);  // a Tuesday, 01:00
    PlayerOptData::instance().setOil(10);

    ports::openHomeEntry("bottomRight/config_btn/btn");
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
    addHomeModules(*w.modules);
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
