/*
 * Decides when share rewards and the store-rating prompt are open, and carries out both. A share
 * runs in two steps: Share remembers the type, sends the claim to the game server and reports the
 * click, and RealShare later opens the native share with the remembered type. A periodic tick
 * raises the activity flag while a first or daily share is still waiting. The rating part checks
 * channel, stored state, switch and hour window, then sends the player to the store and records
 * the server's answer per account.
 */
#include "app/login/FenXiangSystem.h"

#include <algorithm>
#include <ctime>

#include "app/base/CanUseSystem.h"
#include "app/models/ServerClock.h"
#include "app/ports/StateChanges.h"
#include "app/shell/managers/EventManager.h"
#include "app/requests/SocketSender.h"
#include "app/login/AdsupportSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/NativeCalls.h"
#include "app/login/WebExchange.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/String.h"
#include "platform/BuildSettings.h"
#include "platform/Log.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

// A login channel number. It has nothing to do with the equal kRatingModel, which is the id of a
// switch.
constexpr int kIosShareChannel = 44;

std::string lang(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}
std::string setting(const char* path) {
    return platform::BuildSettings::instance().getString(path);
}

// The switch `id` of the server's lists, when it is on.
std::optional<SwitchRecord> openSwitch(int id) {
    // A switch that is missing and one that is turned off look the same to the caller: both give
    // an empty result.
    auto m = ModelManager::instance().getModelDataByID(id);
    if (!m || !m->enabled) return std::nullopt;
    return m;
}

// Breaks the time down in the device's own time zone, so the day and hour derived from one server
// time can differ between devices.
std::tm deviceTime(long long t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm out{};
    localtime_r(&tt, &out);
    return out;
}

}  // namespace

bool FenXiangSystem::IsInChannel() const { return loginChannel() == kIosShareChannel; }

bool FenXiangSystem::IsOpen(int sharetype) const {
    const auto model = openSwitch(kShareModel);
    if (!model) return false;
    if (!IsInChannel()) return false;
    std::string para = model->para;
    // Line breaks in the switch text would otherwise stick to a flag, and "1\n" would not equal
    // "1".
    para.erase(std::remove(para.begin(), para.end(), '\n'), para.end());
    auto flags = para.empty() ? std::vector<std::string>{} : String::split(para, "|");
    // The flags are counted from 1: with "1|0|1" types 1 and 3 are open, type 2 is closed, and
    // type 4 is past the end and therefore closed.
    if (sharetype < 1 || static_cast<std::size_t>(sharetype) > flags.size() || flags[sharetype - 1] != "1")
        return false;
    // The level-up share opens only at every fifth level from 10 on: 10, 15 and 20 pass, 5 and 12
    // do not.
    if (sharetype == SHARE_TYPE_LEVEL_UP) {
        int level = PlayerOptData::instance().getLevel();
        return level >= 10 && level % 5 == 0;
    }
    return true;
}

bool FenXiangSystem::IsFirstShare(int sharetype) const {
    const auto* data = CanUseSystem::instance().getActivityData();
    // The list is indexed by type number; position 0 is unused.
    if (!data || sharetype < 0 || sharetype >= data->share_size()) return false;
    // A set entry means the share was already made, so the answer is its opposite. Missing data
    // above counts as nothing waiting.
    return !data->share(sharetype);
}

std::string FenXiangSystem::GetText(int t) const {
    return t >= 1 && t <= 3 ? lang("FenXiangSystem_word_" + std::to_string(t)) : "";
}

std::string FenXiangSystem::GetStrText(int t) const {
    return t >= 1 && t <= 5 ? lang("FenXiangSystem_desc_word_" + std::to_string(t)) : "";
}

std::string FenXiangSystem::GetDesc(int t) const {
    return t >= 1 && t <= 5 ? lang("FenXiangSystem_desc_" + std::to_string(t)) : "";
}

std::string FenXiangSystem::dayKey() const {
    std::tm d = deviceTime(serverNow());
    char date[40];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 become "20240305". With the uid
    // in front, each account has its own key for each day.
    std::snprintf(date, sizeof date, "%04d%02d%02d", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
    return uid() + date;
}

// No reset is needed, because the next day asks for a different key, which has no "yes" yet.
bool FenXiangSystem::IsTodayOpenPanel() const { return get(dayKey()) == "yes"; }

void FenXiangSystem::Share(int sharetype) {
    // RealShare reads this when the claim's reply arrives, so it has to be set before the claim is
    // sent.
    ShareType = sharetype;
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::instance().DceWechatShare(sharetype);
    // The report has its own numbering, which must not be mixed up with the share types: ship
    // creation is type 2 but code "4". The first and daily shares keep "1".
    const char* code = "1";
    if (sharetype == SHARE_TYPE_LEVEL_UP) code = "2";
    else if (sharetype == SHARE_TYPE_SHIP_CREATE) code = "4";
    else if (sharetype == SHARE_TYPE_JUNXIAN_UP) code = "3";
    attributionReport("ad/mobile/share/click",
                      QueryBuilder{}.add("log", std::to_string(loginChannel()) + "," + code + "," + uid()));
}

void FenXiangSystem::RealShare() {
    if (!IsInChannel()) return;  // the Android list is empty: only the iOS share exists
    // The callback only writes a log line, so nothing in the game depends on whether the player
    // completes the share.
    auto shared = native::callIos("SSOHelper", "WxShared",
                                  Json{{"callback", "log"},
                                       {"shareStr", GetStrText(ShareType)},
                                       {"urls", setting("share/appStoreUrl")},
                                       {"title", setting("share/title")},
                                       {"img", "share.png"}},
                                  [](const std::string&) { platform::logInfo("FenXiangSystem: share finished"); });
    // Without the share helper (the desktop has none) the player is told.
    if (!shared.ok) loginToast("share_txt_unavailable");
}

void FenXiangSystem::tick() {
    std::string today = dayKey();
    // A new server day clears the flag, whenever the first tick of the day
    // comes (a frame may skip the very second of midnight).
    if (!lastDay_.empty() && today != lastDay_) IsAvtivityRedFlag = false;
    // Updated before the early return below, so a change of day is noticed even while no share is
    // open. As the key contains the uid, a change of account counts as a new day too.
    lastDay_ = today;
    if (!FirstShareIsTrue() && !EveryDayShareIsTrue()) return;
    // The flag is raised on one tick and acted on from the next: while it is up, each tick with a
    // waiting share sets the activity flag and sends the event again. If the panel was already
    // opened today, the flag is not raised.
    if (!IsAvtivityRedFlag) {
        if (!IsTodayOpenPanel()) IsAvtivityRedFlag = true;
        return;
    }
    CanUseSystem::instance().setActivityUseFlag(true);
    dispatchGameEvent(ports::StateChanged{"shareReward"});
}

// ---- store rating ------------------------------------------------------------

std::string IosCommentSystem::stateKey() {
    return IODefines::instance().openid + "IOSComment";
}

bool IosCommentSystem::IsActiveOpen() const {
    if (loginChannel() != Channels::APPSTORE_SERVER) return false;
    // Once this account has a recorded rating, the prompt stays closed whatever the switch says.
    if (store() && store()->getBoolForKey(stateKey(), false)) return false;
    const auto model = openSwitch(kRatingModel);
    if (!model) return false;
    long long now = serverNow();
    // Counts full blocks of 86400 seconds since the start, not calendar days: 90000 seconds after
    // it is day 1. A time before the start counts as day 0.
    long long day = now >= model->startTime ? (now - model->startTime) / 86400 : 0;
    auto windows = model->para.empty() ? std::vector<std::string>{} : String::split(model->para, "|");
    if (windows.empty()) return false;
    // A day past the end of the list, or one with an empty entry, uses the first window.
    std::string window = static_cast<std::size_t>(day) < windows.size() && !windows[day].empty() ? windows[day] : windows[0];
    if (window.size() < 4) return false;
    int start = 0, end = 0;
    try {
        // Only the first and last two characters are read, so "10-22" and "1022" both mean 10 to
        // 22. stoi throws when there is no number, and the prompt then stays closed.
        start = std::stoi(window.substr(0, 2));
        end = std::stoi(window.substr(window.size() - 2));
    } catch (...) {
        return false;
    }
    int hour = deviceTime(now).tm_hour;
    // The end hour is excluded: a window of 10 to 22 is open from 10:00 to 21:59.
    return hour >= start && hour < end;
}

void IosCommentSystem::requestCommentReward() {
    native::callIos("IOSPayUtil", "jumpToCommentArea",
                    Json{{"ios7url", setting("rating/ios7url")}, {"ios6url", setting("rating/ios6url")}});
    std::string base = StartupGlobals::instance().ActiveURL;
    QueryBuilder q;
    q.add("uid", uid()).add("openid", IODefines::instance().openid);
    LoadingFrame::instance().LoadingFrame_Show();
    // Taken now and copied into the callback, so the result is recorded for the account that
    // asked, even if the open id changes before the reply.
    std::string key = stateKey();
    postWeb(webAddress(base, "/review", q), [key](const WebReply& reply) {
        hideLoadingFrame();
        if (reply.transportFailed()) return loginToast("login_txt_error", {std::to_string(reply.errorCode)});
        if (!reply.decoded()) return loginToast("login_txt_error_3");
        // Codes 0 and 22 both close the prompt for good on this account. Other codes, like the
        // failures above, store nothing, so it can open again.
        if ((reply.code() == 0 || reply.code() == 22) && store()) store()->setBoolForKey(key, true);
    }, alive_);
}

}  // namespace kh
