/*
 * Arms and withdraws local reminders, driven by one table keyed by id. Arming normally ends in
 * schedule, which withdraws the pending reminder, tests its switch and the quiet hours, and only
 * then hands it to the native service. The paths into it differ in how the delay is found: a
 * store's refill, a weekday, a cool-down or a fixed daily hour. SetAlarmSystem holds the switches
 * and quiet hours those tests read, so a settings message has to be stored before SendAll re-arms
 * from it.
 */
#include "app/services/AlarmSystem.h"

#include <array>

#include "app/services/screens/SetAlarmPanel.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/tables/CaptainTables.h"
#include "platform/NativeBridge.h"

namespace kh {

namespace {

constexpr const char* kNotificationClass = "com/morrowdale/games/keelhaven/LocalNotification";
constexpr const char* kNotificationIos = "LocalNotification";

// Rows not written out here are zero-filled and have type 0, which reminder() skips. Type and id
// together are the key given to the native service, so changing a row's type would leave a
// reminder pending under the old pair out of cancel's reach.
const std::array<AlarmSystem::Reminder, 26> kReminders{{
    {1, 1, "AlarmSystem_1", 2, 12, 0},
    {2, 2, "AlarmSystem_1", 2, 20, 20},
    {3, 3, "AlarmSystem_4", 3},
    {4, 3, "AlarmSystem_3", 4},
    {5, 1, "AlarmSystem_1", 2, 18, 0},
    {10, 3, "", 0},
    {20, 3, "AlarmSystem_5", 11, -1, 0, 2},
    {21, 3, "AlarmSystem_5", 11, -1, 0, 5},
    {22, 3, "AlarmSystem_5", 11, -1, 0, 0},
    {23, 3, "AlarmSystem_6", 13, -1, 0, 3},
    {24, 3, "AlarmSystem_6", 13, -1, 0, 6},
    {25, 3, "AlarmSystem_7", 0},
    {26, 3, "AlarmSystem_8", 1},
    {27, 3, "AlarmSystem_9", 5},
    {28, 3, "AlarmSystem_10", 6},
    {29, 3, "AlarmSystem_11", 7},
    {30, 2, "AlarmSystem_12", 8, 19, 40},
    {31, 3, "AlarmSystem_13", 9},
    {32, 3, "AlarmSystem_14", 10},
    {33, 3, "AlarmSystem_15", 12, -1, 0, 1},
    {34, 3, "AlarmSystem_15", 12, -1, 0, 4},
}};

// The switches and quiet hours the settings keep.
const SetAlarmSystem& alarmState() { return SetAlarmSystem::instance(); }

bool onIos() { return Channels::isIosPlatform(currentTargetPlatform()); }

platform::NativeBridge* alarmBridge() { return platform::NativeBridge::find(); }

long long rawNow() { return ServerClock::instance().getOldServerTime(); }

WallClock serverClockAt(long long raw) {
    return ServerClock::instance().wallClockOf(raw);
}

}  // namespace

// The delay is in seconds. The array's order has to follow the Java signature: int delay, String
// text, then type, id, hour and minute as ints. Without a bridge the call does nothing.
void LocalNotification::send(long long delay, const std::string& text, int type, int id, int hour, int minute) {
    auto* bridge = alarmBridge();
    if (!bridge) return;
    const platform::Json args = platform::Json::array({delay, text, type, id, hour, minute});
    if (onIos()) bridge->callIos(kNotificationIos, "send", args);
    else bridge->callAndroid(kNotificationClass, "send", args, "(ILjava/lang/String;IIII)V");
}

void LocalNotification::cancel(int type, int id) {
    auto* bridge = alarmBridge();
    if (!bridge) return;
    const platform::Json args = platform::Json::array({type, id});
    if (onIos()) bridge->callIos(kNotificationIos, "cancel", args);
    else bridge->callAndroid(kNotificationClass, "cancel", args, "(II)V");
}

const AlarmSystem::Reminder* AlarmSystem::reminder(int id) {
    for (const auto& r : kReminders)
        if (r.id == id && r.type != 0) return &r;
    return nullptr;
}

// Works on whole hours, with both ends of the quiet span silent. From 22 to 7, hours 8 to 21 are
// open; from 1 to 6, hour 0 and hours 7 to 23 are.
bool AlarmSystem::TimeIsOpen(long long second, int time) {
    int hour = serverClockAt(rawNow() + second).hour;
    // A fixed hour replaces the one worked out from the delay; it must be 1 or more to count, and
    // -1 stands for none.
    if (time > 0) hour = time;
    const auto& s = alarmState();
    const int l = s.Ltime;
    const int r = s.Rtime;
    // An end outside 0 to 24, such as the initial -1, means no quiet hours.
    if (l < 0 || l > 24 || r < 0 || r > 24) return true;
    // Equal ends silence the whole day, not a single hour.
    if (l == r) return false;
    if (l < r) return hour < l || hour > r;
    // The span runs over midnight, so an hour is quiet when it lies past either end.
    return !(hour >= l || hour <= r);
}

std::pair<int, int> AlarmSystem::deviceTimeOf(int hour, int minute) {
    // The service reads hour and minute on the device's clock: move the
    // server-zone time by the difference of the two zones.
    long long minutes = hour * 60LL + minute;
    const auto& c = ServerClock::instance();
    // The device offset is in seconds and the server zone in hours; both become minutes. With the
    // server at +8 and the device at +1, 12:00 gives 720 + 60 - 480 = 300, or 5:00.
    minutes += c.deviceOffset(rawNow()) / 60 - c.getTimeZone() * 60LL;
    // The remainder of a negative number is negative in C++, so a day is added before the second
    // one. With the device at -5, 12:00 gives -60, which becomes 1380, or 23:00 on the device.
    minutes = ((minutes % 1440) + 1440) % 1440;
    return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60)};
}

void AlarmSystem::cancelId(int id) {
    if (const auto* r = reminder(id)) LocalNotification::cancel(r->type, r->id);
}

void AlarmSystem::schedule(int id, long long delay, int quietHour) {
    const auto* r = reminder(id);
    if (!r) return;
    // Withdrawing comes before the tests, so re-arming a reminder whose switch has been turned
    // off, or which now falls in the quiet hours, also clears the one already pending.
    LocalNotification::cancel(r->type, r->id);
    if (r->switchNo > 0 && !SetAlarmSystem::isOn(r->switchNo)) return;
    // The quiet hours are compared with server time, before any change to the device's clock.
    if (!TimeIsOpen(delay, quietHour)) return;
    const std::string text = Config_LocaleText::instance().lang(r->text);
    if (r->type == TYPE_DELAY) {
        LocalNotification::send(delay, text, r->type, r->id, 0, 0);
        return;
    }
    // Daily types carry a clock time in place of a delay, so the delay goes out as 0.
    const auto [h, m] = deviceTimeOf(r->hour, r->minute);
    LocalNotification::send(0, text, r->type, r->id, h, m);
}

void AlarmSystem::sendDelay(int id, long long second) { schedule(id, second, -1); }

void AlarmSystem::sendAtHour(int id) {
    // The reminder's own hour goes to the quiet test; with a delay of 0 the test would otherwise
    // judge the current hour.
    if (const auto* r = reminder(id)) schedule(id, 0, r->hour);
}

// The catalogue puts ids 1, 5 and 2 at 12:00, 18:00 and 20:20 server time, all under switch 2.
void AlarmSystem::Send_12_1230_18() {
    sendAtHour(1);
    sendAtHour(5);
    sendAtHour(2);
}

void AlarmSystem::Cancel_12_1230_18() {
    cancelId(1);
    cancelId(5);
    cancelId(2);
}

void AlarmSystem::sendWeekly(int id) {
    const auto* r = reminder(id);
    if (!r) return;
    // Needed although schedule withdraws too: the return below leaves before schedule is reached.
    cancelId(id);
    const WallClock now = serverClockAt(rawNow());
    const long long s = now.hour * 3600LL + now.minute * 60LL + now.second;
    long long delay = 0;
    if (now.weekday == r->weekday) {
        if (s >= kWeeklyAt) return;  // this week's evening has begun
        delay = kWeeklyAt - s;
    } else {
        // k counts the full days between today and the target day. From Thursday (4) 10:00 to
        // Tuesday (2), k is 4: 50400 s are left today, plus 345600 and 71880, giving 467880 s.
        const int k = (((r->weekday - now.weekday - 1) % 7) + 7) % 7;
        delay = (86400 - s) + k * 86400LL + kWeeklyAt;
    }
    schedule(id, delay, -1);
}

// Time for all missing units, less what has already run since the last one came. At 90 of 100 with
// 300 s a unit and the last 120 s ago, that is 3000 - 120 = 2880 s.
std::optional<long long> AlarmSystem::refillDelay(long long have, long long cap, long long unit, long long last) {
    if (have >= cap) return std::nullopt;
    return unit * (cap - have) - (rawNow() - last);
}

// More than a test: finding the store full also withdraws its pending reminder.
bool AlarmSystem::Send_Oil_Check() {
    const auto& p = PlayerOptData::instance();
    if (p.getOil() >= p.getOilMax()) {
        cancelId(3);
        return false;
    }
    return true;
}

void AlarmSystem::Send_Oil() {
    if (!Send_Oil_Check()) return;
    const auto& p = PlayerOptData::instance();
    // The check above has ruled out a full store, the one case in which refillDelay returns
    // nothing.
    schedule(3, *refillDelay(p.getOil(), p.getOilMax(), 300, p.getLastRecoverTime()), -1);
}

bool AlarmSystem::Send_DuoBao_Check() {
    const auto& p = PlayerOptData::instance();
    if (p.getElectric() >= p.getElectricMax()) {
        cancelId(32);
        return false;
    }
    return true;
}

void AlarmSystem::Send_DuoBao() {
    if (!Send_DuoBao_Check()) return;
    const auto& p = PlayerOptData::instance();
    // One unit takes 1200 s: three missing, with the last gained 300 s ago, give 3300 s.
    schedule(32, *refillDelay(p.getElectric(), p.getElectricMax(), 1200, p.getElectricLastRecoverTime()), -1);
}

bool AlarmSystem::Send_Gold_Check() {
    if (PlayerOptData::instance().getCentergoldcount() == 6) {
        cancelId(4);
        return false;
    }
    return true;
}

void AlarmSystem::Send_Gold() {
    if (!Send_Gold_Check()) return;
    const auto& p = PlayerOptData::instance();
    schedule(4, *refillDelay(p.getCentergoldcount(), 6, 7200, p.getLastcenterrecoverytime()), -1);
}

// Goes to the service directly, so neither a switch nor the quiet hours hold it back. Each call
// withdraws the old one and starts the seven days afresh.
void AlarmSystem::Send_SevenDay_Back() {
    cancelId(25);
    const std::string text = Config_LocaleText::instance().lang("AlarmSystem_7");
    LocalNotification::send(7 * 86400LL, text, TYPE_DELAY, 25, 0, 0);
}

namespace {

// The seconds until the nearest of the cooling-down free uses comes round,
// each given as (last use, cool-down); nothing when one is free now or none cools down.
std::optional<long long> nearestFreeIn(const std::vector<std::pair<long long, long long>>& uses, long long now) {
    std::optional<long long> nearest;
    for (const auto& [last, cd] : uses) {
        const long long left = last + cd - now;
        // One use that is free now outweighs the rest, even if a nearer time was already found.
        // With 300 s and 2000 s left the result is 300; with 300 and 0 it is nothing.
        if (left <= 0) return std::nullopt;
        if (!nearest || left < *nearest) nearest = left;
    }
    return nearest;
}

}  // namespace

void AlarmSystem::armShopJianZhang(const msg::DseCaptainData& pkg) {
    std::vector<std::pair<long long, long long>> uses;
    const std::pair<int, long long> kinds[] = {{1, pkg.juniorlasttime()}, {2, pkg.seniorlasttime()}};
    for (const auto& [kind, last] : kinds)
        if (auto row = CaptainRecruitDataLib::getDataBtId(kind); row && row->freeCount > 0) uses.emplace_back(last, row->cd);
    if (const auto left = nearestFreeIn(uses, rawNow())) Send_Shop_JianZhang(*left);
    else Cancel_Shop_JianZhang();
}

// ---- the settings

SetAlarmSystem::SetAlarmSystem() {
    // In force until the server's settings arrive: switches 1 to 4, 7, 11 and 13 are on.
    static constexpr std::array<bool, 19> kDefaults{true,  true,  true, true,  false, false, true,
                                                    false, false, false, true, false, true,  false,
                                                    false, false, false, false, false};
    switches.assign(kDefaults.begin(), kDefaults.end());
}

bool SetAlarmSystem::isOn(int k) {
    const auto& s = alarmState();
    // Switch numbers start at 1 and the vector at 0; a number outside the list reads as off.
    if (k < 1 || k > static_cast<int>(s.switches.size())) return false;
    return s.switches[static_cast<std::size_t>(k - 1)];
}

// An open settings screen holds back the re-arming; it is redrawn either way.
void SetAlarmSystem::SetPkgData(const msg::DsePushNotificationSetting& pkg) {
    if (pkg.has_setting()) {
        const auto& st = pkg.setting();
        // A list shorter than 19 turns the rest off: with 12 sent, switches 13 to 19 become false
        // and getAllOpData returns 12 entries.
        for (int i = 0; i < 19; ++i) switches[static_cast<std::size_t>(i)] = i < st.enable_size() && st.enable(i);
        known_ = static_cast<std::size_t>(std::min(st.enable_size(), 19));
        // Settings that leave the quiet hours out keep the ones in force
        // (taking the unset fields would make them 0 to 0 and silence every reminder).
        if (st.has_mute_start()) Ltime = st.mute_start();
        if (st.has_mute_end()) Rtime = st.mute_end();
    }
    // An open settings screen draws what came and arms nothing: its closing does.
    if (!SetAlarmPanel::isOpen()) SendAll();
    SetAlarmPanel::refresh();
}

std::vector<bool> SetAlarmSystem::getAllOpData() const {
    std::vector<bool> out;
    for (std::size_t k = 1; k <= known_; ++k) out.push_back(isOn(static_cast<int>(k)));
    return out;
}

// Also serves to apply switches just turned off, since each of these calls withdraws its reminder
// before the switch is looked at.
void SetAlarmSystem::SendAll() {
    auto& a = AlarmSystem::instance();
    a.Send_12_1230_18();
    a.Send_Oil();
    a.Send_Gold();
    a.Send_DuoBao();
    a.Send_PacificBattle_2();
    a.Send_PacificBattle_5();
    a.Send_BloodBattle_3();
    a.Send_BloodBattle_6();
}

void SetAlarmSystem::CancelAll() {
    auto& a = AlarmSystem::instance();
    a.Cancel_Shop_TeGong();
    a.Cancel_12_1230_18();
    a.Cancel_Oil();
    a.Cancel_Gold();
    a.Cancel_Shop_JianZhang();
    a.Cancel_Shop_PlaneCenter();
    a.Cancel_Shop_OceanCruise();
    a.Cancel_Shop_OceanJianDui();
    a.Cancel_PacificBattle_2();
    a.Cancel_PacificBattle_5();
    a.Cancel_PacificBattle_7();
    a.Cancel_BloodBattle_3();
    a.Cancel_BloodBattle_6();
}

void SetAlarmSystem::SendToken(const std::string& token, int device_type, int channel) {
    const auto& s = alarmState();
    // The device's push token can come before the game connection is made.
    auto* sender = SocketSender::find();
    if (!sender) return;
    // Raised only once a sender is found, so a token that comes too early puts up no loading
    // frame. Such a token is not kept here for later.
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    sender->DcePushNotificationSetting(std::vector<bool>{}, s.Ltime, s.Rtime, token, device_type, channel);
}

std::optional<std::string> SetAlarmSystem::getAndroidToken() {
    if (currentTargetPlatform() != TargetPlatform::Android) return std::nullopt;
    auto* bridge = alarmBridge();
    if (!bridge) return std::nullopt;
    auto r = bridge->callAndroid("com/morrowdale/games/keelhaven/Keelhaven", "getSDKToken", platform::Json::array(),
                                 "()Ljava/lang/String;");
    // The type is tested before the value is read as a string; a failed call, another type and an
    // empty token all count as no token.
    if (!r.ok || !r.value.is_string() || r.value.get<std::string>().empty()) return std::nullopt;
    return r.value.get<std::string>();
}

bool SetAlarmSystem::IsXinGeChannel() {
    const auto* g = StartupGlobals::find();
    if (!g) return false;
    return g->LOGIN_CHANNEL == Channels::DRUV_LOCAL_SERVER || g->LOGIN_CHANNEL == Channels::HUAWEI_SERVER;
}

}  // namespace kh
