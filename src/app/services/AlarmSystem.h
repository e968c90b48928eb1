#pragma once
// Local reminders: the catalogue of reminders (resource stores full again,
// fixed daily hours, the weekly event evenings, feature timers, the
// come-back reminder), their fire times from the player record and the
// server clock, the player's switches and quiet hours, and the native
// notification service they are handed to (the bridge stand-in on the
// desktop). SetAlarmSystem keeps and applies the server's push settings and
// uploads the push token.

#include <optional>
#include <string>
#include <vector>

#include "fleet.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// The native local-notification service: send and cancel by (type, id).
// Hour and minute are those of the device's clock.
class LocalNotification {
public:
    static void send(long long delay, const std::string& text, int type, int id, int hour, int minute);
    static void cancel(int type, int id);
};

class AlarmSystem : public Module<AlarmSystem> {
public:
    static constexpr int TYPE_12_AND_18 = 1;
    static constexpr int TYPE_12_30 = 2;
    static constexpr int TYPE_DELAY = 3;
    static constexpr long long kWeeklyAt = 71880;  // 19:58:00

    // One reminder of the catalogue.
    struct Reminder {
        int id;
        int type;
        const char* text;
        int switchNo;      // 0: none
        int hour = -1;     // types 1 and 2: the server-time hour and minute it fires at
        int minute = 0;
        int weekday = -1;  // weekly reminders: 0 Sunday ... 6 Saturday
    };
    static const Reminder* reminder(int id);

    // Whether a reminder firing `second` seconds from now (or at the fixed
    // hour `time` > 0) may be scheduled under the quiet hours.
    static bool TimeIsOpen(long long second, int time);
    // The device's hour and minute of a server-time hour and minute.
    static std::pair<int, int> deviceTimeOf(int hour, int minute);

    // Every cancel withdraws its reminders from the native service; harmless
    // when none is pending.
    void Send_Shop_TeGong(long long second) { sendDelay(26, second); }
    void Cancel_Shop_TeGong() { cancelId(26); }
    void Send_Shop_JianZhang(long long second) { sendDelay(27, second); }
    void Cancel_Shop_JianZhang() { cancelId(27); }
    void Send_Shop_PlaneCenter(long long second) { sendDelay(28, second); }
    void Cancel_Shop_PlaneCenter() { cancelId(28); }
    void Send_Shop_OceanCruise(long long second) { sendDelay(29, second); }
    void Cancel_Shop_OceanCruise() { cancelId(29); }
    void Send_Guard_Oil(long long second) { sendDelay(31, second); }
    void Cancel_Guard_Oil() { cancelId(31); }
    void Send_Shop_OceanJianDui() { sendAtHour(30); }
    void Cancel_Shop_OceanJianDui() { cancelId(30); }
    void Send_12_1230_18();
    void Cancel_12_1230_18();
    bool Send_Oil_Check();
    void Send_Oil();
    void Cancel_Oil() { cancelId(3); }
    bool Send_DuoBao_Check();
    void Send_DuoBao();
    void Cancel_DuoBao() { cancelId(32); }
    bool Send_Gold_Check();
    void Send_Gold();
    void Cancel_Gold() { cancelId(4); }
    void Send_PacificBattle_2() { sendWeekly(20); }
    void Send_PacificBattle_5() { sendWeekly(21); }
    void Send_PacificBattle_7() { sendWeekly(22); }
    void Cancel_PacificBattle_2() { cancelId(20); }
    void Cancel_PacificBattle_5() { cancelId(21); }
    void Cancel_PacificBattle_7() { cancelId(22); }
    void Send_BloodBattle_3() { sendWeekly(23); }
    void Send_BloodBattle_6() { sendWeekly(24); }
    void Cancel_BloodBattle_3() { cancelId(23); }
    void Cancel_BloodBattle_6() { cancelId(24); }
    void Send_QiWuHai_1() { sendWeekly(33); }
    void Send_QiWuHai_4() { sendWeekly(34); }
    void Cancel_QiWuHai_1() { cancelId(33); }
    void Cancel_QiWuHai_4() { cancelId(34); }
    void Send_SevenDay_Back();
    void Cancel_SevenDay_Back() { cancelId(25); }
    // A reminder of an earlier release: both only withdraw what it may have left pending.
    void Send_2month_6day_12() { cancelId(10); }
    void Cancel_2month_6day_12() { cancelId(10); }

    // The free captain recruitment (captain shop) nearest to coming round
    // again, from the server's last-use times: armed while one is cooling
    // down, withdrawn while one is free now or none cools down.
    void armShopJianZhang(const msg::DseCaptainData& pkg);

    void cancelId(int id);

private:
    // Withdraws the reminder, then schedules it when its switch is on and
    // the quiet test passes.
    void schedule(int id, long long delay, int quietHour);
    void sendDelay(int id, long long second);
    void sendAtHour(int id);
    void sendWeekly(int id);
    // The delay of a store refilled one unit every `unit` seconds, or nothing when full.
    static std::optional<long long> refillDelay(long long have, long long cap, long long unit, long long last);
};

class SetAlarmSystem : public Module<SetAlarmSystem> {
public:
    SetAlarmSystem();
    void SetPkgData(const msg::DsePushNotificationSetting& pkg);
    // The switches in switch order, as far as the server sent them.
    std::vector<bool> getAllOpData() const;
    void SendAll();
    // Withdraws the shop, daily, refill, fleet-race and camp-war reminders
    // (electricity, oil-field defence, the evenings at sea and the come-back
    // reminder stay).
    void CancelAll();
    void SendToken(const std::string& token, int device_type, int channel);
    static std::optional<std::string> getAndroidToken();
    // Whether the login channel's pushes go through the XinGe service.
    static bool IsXinGeChannel();

    // Switch k (1-19); an unset switch is off.
    static bool isOn(int k);

    // The server's 19 switches and quiet hours (-1: none), which the home
    // port's settings screen draws.
    std::vector<bool> switches = std::vector<bool>(19, false);
    int Ltime = -1, Rtime = -1;

private:
    std::size_t known_ = 19;  // switches the server's last settings gave
};

}  // namespace kh
