/*
 * Sends login and progress events to the native AdjustHelper, over the Android bridge for one type
 * and the iOS bridge for the other. Both take the role fields from a snapshot made at the moment
 * of sending, so an event carries what is known then. Modules that do not exist yet give empty
 * texts instead of stopping the event.
 */
#include "app/game/login/Reporters.h"

#include "app/game/core/io/IODefines.h"
#include "app/game/login/NativeCalls.h"
#include "app/game/models/PlayerOptData.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"

namespace kh {

using platform::Json;

namespace {

std::string stored(const char* key) {
    return platform::KeyValueStore::exists() ? platform::KeyValueStore::instance().getStringForKey(key) : std::string{};
}

struct RoleFields {
    std::string uid, region, openid, name, level;
};

// The two modules are checked separately, since the account ids can be known before the player
// data; the level then stays an empty text, not "0".
RoleFields roleFields() {
    RoleFields f;
    if (IODefines::exists()) {
        const auto& io = IODefines::instance();
        f.uid = io.uid;
        f.region = io.region;
        f.openid = io.openid;
    }
    if (PlayerOptData::exists()) {
        f.name = PlayerOptData::instance().getName();
        f.level = std::to_string(PlayerOptData::instance().getLevel());
    }
    return f;
}

}  // namespace

void PlatformNewUSGoogle::traceEvent(const std::string& eventName) const {
    // mainVersionCode starts at 0, so events are dropped, not queued, until it is above 1.
    if (!isHaveAdjust() || eventName.empty()) return;
    RoleFields f = roleFields();
    // The array order must match the six String parameters of the signature; openid comes last,
    // after the level.
    native::callAndroid(native::androidClass("AdjustHelper"), "sendTrackEvent",
                        Json::array({eventName, f.uid, f.region, f.name, f.level, f.openid}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                        "String;Ljava/lang/String;)V");
}

std::string PlatformNewUSGoogle::loginEventOf(const std::string& storedChannel) {
    int channel = 0;
    try {
        // stoi throws on an empty or non-numeric text, which then means no event. "105" gives
        // "RegisterLoginSuccess", and "7" passes all tests below and gives none.
        channel = std::stoi(storedChannel);
    } catch (...) {
        return {};
    }
    if (channel == 1 || channel == 105) return "RegisterLoginSuccess";
    if (channel == 2 || channel == 104 || channel == 303) return "FbLoginSuccess";
    if (channel == 3) return "GgLoginSuccess";
    return {};
}

void PlatformNewUSGoogle::RoleLogin() const {
    std::string success = loginEventOf(stored("Channel_cur"));
    if (!success.empty()) traceEvent(success);
    traceEvent("Login");
}

void PlatformIosUsAdjust::trackEvent(const std::string& eventName) {
    // For "Login" the setting read is "adjust/ios/Login"; without build settings the event goes
    // out with an empty token.
    std::string token =
        platform::BuildSettings::exists() ? platform::BuildSettings::instance().getString("adjust/ios/" + eventName) : "";
    Json args{{"eventName", eventName}, {"eventKey", token}};
    if (eventName != "LoadResource") {
        RoleFields f = roleFields();
        args["uid"] = f.uid;
        args["serverId"] = f.region;
        args["roleName"] = f.name;
        args["openId"] = f.openid;
        args["level"] = f.level;
        args["servername"] = stored("RegionNameKey");
    }
    native::callIos("AdjustHelper", "AdjustEvent", args);
}

}  // namespace kh
