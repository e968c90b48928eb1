/*
 * Turns the game's moments (logins, levels, purchases) into calls over the native bridge. Each
 * call gathers its values at that moment from IODefines, PlayerOptData and the key-value store,
 * and packs them in the order of the Java signature beside it, or under names for iOS. The Adjust
 * and AIHelp calls first pass a version gate, and the Japanese trackers an edition check. Purchase
 * prices take a round trip: registerAdjustPurcess installs a callback, the native side reports an
 * order through it, and PayAdjustTrackCallback sends back the catalogue price.
 * registerAdjustPurcess therefore has to run before a purchase for that order to get its price.
 */
#include "app/login/Reporters.h"

#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/login/PaySystem.h"
#include "app/login/AccountSignIns.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/Price.h"
#include "app/login/WebExchange.h"
#include "app/login/NativeCalls.h"
#include "app/models/PlayerOptData.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"

namespace kh {

using platform::Json;

namespace {

std::string stored(const char* key) {
    return platform::KeyValueStore::instance().getStringForKey(key);
}

struct RoleFields {
    std::string uid, region, openid, name, level;
};

// Read afresh on every call and never kept, so a report carries the role as it is now. The level
// is decimal text to fit string-only signatures; calls that need an int read it from the player
// model themselves.
RoleFields roleFields() {
    RoleFields f;
    const auto& io = IODefines::instance();
    f.uid = io.uid;
    f.region = io.region;
    f.openid = io.openid;
    f.name = PlayerOptData::instance().getName();
    f.level = std::to_string(PlayerOptData::instance().getLevel());
    return f;
}

}  // namespace

void PlatformNewUSGoogle::traceEvent(const std::string& eventName) {
    // The gate comes before the role fields are read, so a shell that does not pass it costs no
    // lookup and gets no call.
    if (!isHaveAdjust() || eventName.empty()) return;
    RoleFields f = roleFields();
    // All six parameters are strings, so a swapped pair would still fit the signature and land in
    // the wrong field unnoticed. The open id goes last here, unlike its place in RoleFields.
    native::callAndroid(native::androidClass("AdjustHelper"), "sendTrackEvent",
                        Json::array({eventName, f.uid, f.region, f.name, f.level, f.openid}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
                        "String;Ljava/lang/String;)V");
}

// Channels share events: "1" and "105" both give RegisterLoginSuccess, "303" gives FbLoginSuccess,
// and a number outside the lists, such as "7", gives empty text.
std::string PlatformNewUSGoogle::loginEventOf(const std::string& storedChannel) {
    int channel = 0;
    try {
        // stoi throws on empty text, on text that does not start with a number and on values
        // beyond int; all of these end as "no success event" instead of an exception during login.
        // Trailing characters are ignored, so "3x" still counts as 3.
        channel = std::stoi(storedChannel);
    } catch (...) {
        return {};
    }
    if (channel == 1 || channel == 105) return "RegisterLoginSuccess";
    if (channel == 2 || channel == 104 || channel == 303) return "FbLoginSuccess";
    if (channel == 3) return "GgLoginSuccess";
    return {};
}

void PlatformNewUSGoogle::RoleLogin() {
    std::string success = loginEventOf(stored("Channel_cur"));
    // With "2" stored, two events go out, FbLoginSuccess and then Login; with an unknown channel
    // only Login does. The check here only skips a needless call, as traceEvent drops empty names
    // too.
    if (!success.empty()) traceEvent(success);
    traceEvent("Login");
}

void PlatformNewUSGoogle::registerAdjustPurcess() {
    if (!isHaveAdjust()) return;
    // The lambda captures nothing and looks the module up when it fires, so the native side never
    // holds a pointer to this object.
    native::callAndroid(native::androidClass("AdjustHelper"), "setAdjustTrackIAPCallback", Json::array({"cb"}), native::kCallbackOnly,
                        [](const std::string& value) {
                            PlatformNewUSGoogle::instance().PayAdjustTrackCallback(value);
                        });
}

void PlatformNewUSGoogle::PayAdjustTrackCallback(const std::string& value) {
    // Failure texts, text that is not JSON and JSON that is not an object all end here without an
    // answer to the native side.
    if (native::isFailureText(value)) return;
    auto parsed = platform::parseJson(value);
    if (!parsed || !parsed->is_object()) return;
    long long minor = 0;
    // The key has to keep the spelling of the native report, or the product id is not found.
    int product = static_cast<int>(platform::jsonInt(*parsed, "produrctid"));
    // The price comes from the catalogue and not from the report: a sale text of 4.99 gives 499.
    // An unknown product or an unreadable price leaves 0, and the answer still goes out under its
    // order id.
    if (auto row = PaySystem::cashRow(product)) minor = price::minorUnits(row->sale).value_or(0);
    native::callAndroid(native::androidClass("AdjustHelper"), "setAdjustPrices",
                        Json::array({platform::jsonString(*parsed, "orderid"), price::text(minor)}),
                        "(Ljava/lang/String;Ljava/lang/String;)V");
}

void PlatformNewUSGoogle::showAIHelp() {
    if (isShowAIHelp()) native::callAndroid(native::androidClass("AIHelper"), "showAIHelp", Json::array(), "()V");
}

void PlatformNewUSGoogle::updateUserDataAIHelp() {
    if (!isShowAIHelp()) return;
    // Only the uid and the name are used from here; the server is the stored RegionKey, not the
    // region of IODefines that traceEvent sends.
    RoleFields f = roleFields();
    native::callAndroid(native::androidClass("AIHelper"), "updateUserDataAIHelp",
                        Json::array({f.uid, f.name, stored("RegionKey")}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

std::string PlatformNewUSGoogle::payPalAddress() {
    RoleFields f = roleFields();
    std::string region = stored("RegionKey");
    // The stored region wins; the one in IODefines only fills in when nothing is stored.
    if (region.empty()) region = f.region;
    const auto& g = StartupGlobals::instance();
    const std::string base = platform::BuildSettings::instance().getString("platform/paypalPage");
    // The values go through the address builder, so an open id or model
    // with "&" cannot change the page's query.
    platform::QueryBuilder q;
    // For uid 12, open id ab, region 3, model X, origin 0 and channel 105 the pairs are uid=12,
    // c1=12_ab and c2=3_X_0_105. The receiver can only split them by position, so the order of the
    // parts must stay.
    q.add("uid", f.uid).add("c1", f.uid + "_" + f.openid);
    q.add("c2", region + "_" + LoginSystem::instance().GetModel() + "_" + std::to_string(g.active) + "_" +
                    std::to_string(g.LOGIN_CHANNEL));
    return webAddress(base, "", q);
}

void PlatformNewUSGoogle::ShowPayPal() {
    // The address is built anew for each opening, so it follows a change of role, region or
    // channel.
    native::callAndroid(native::kMainClass, "turnToPage", Json::array({payPalAddress()}), "(Ljava/lang/String;)V");
}

bool PlatformNewUSGoogle::isJapaneseEdition() {
    if (AppEnvironment::instance().platform != TargetPlatform::Android) return false;
    const auto& settings = platform::BuildSettings::instance();
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    for (const char* key : {"platform/GOOGLE_SERVER_JAP", "platform/GOOGLE_SERVER_DRUV_JAP",
                            "platform/FACEBOOK_SERVER_JAP", "platform/GOOGLE_LOGIN_SERVER_JAP"}) {
        const std::string value = settings.getString(key);
        // Compared as text: channel 105 matches "105" but not "0105" or " 105", so the setting
        // must hold the bare decimal number. One match among the four settings is enough.
        if (!value.empty() && value == std::to_string(channel)) return true;
    }
    return false;
}

void PlatformNewUSGoogle::sendRegistrationIdToBackend() {
    if (!isJapaneseEdition()) return;
    native::callAndroid(native::androidClass("GoogleCloudMessageHelper"), "sendRegistrationIdToBackend",
                        Json::array({roleFields().name,
                                     LoginSystem::instance().GetModel()}),
                        "(Ljava/lang/String;Ljava/lang/String;)V");
}

namespace {
// Shared by both trackers, which differ only in the native method's name; the text passed in has
// to match that name exactly.
void gameTracker(const char* method) {
    if (PlatformNewUSGoogle::isJapaneseEdition())
        native::callAndroid(native::androidClass("GoogleAnalyzer"), method, Json::array(), "()V");
}
}  // namespace

void PlatformNewUSGoogle::sendLoginGameTracker() { gameTracker("sendLoginGameTracker"); }
void PlatformNewUSGoogle::sendEnterGameTracker() { gameTracker("sendEnterGameTracker"); }

namespace {
constexpr const char* kBrightloom = "BrightloomHelper";
std::string serverName() { return stored("RegionNameKey"); }
}  // namespace

void PlatformBrightloom::RoleRegister() {
    RoleFields f = roleFields();
    native::callAndroid(native::androidClass(kBrightloom), "roleRegister", Json::array({f.uid, f.name, serverName()}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

void PlatformBrightloom::RoleLogin() {
    RoleFields f = roleFields();
    int level = PlayerOptData::instance().getLevel();
    native::callAndroid(native::androidClass(kBrightloom), "roleLogin", Json::array({f.uid, level, serverName()}),
                        "(Ljava/lang/String;ILjava/lang/String;)V");
}

void PlatformBrightloom::FinishTutorial() {
    native::callAndroid(native::androidClass(kBrightloom), "finishTutorial", Json::array(), "()V");
}

void PlatformBrightloom::PlatformBrightloomPay(const std::string& value) {
    // Hidden before anything is checked, so that no early return below leaves the player behind
    // the loading frame.
    hideLoadingFrame();
    auto parsed = platform::parseJson(value);
    if (!parsed || !parsed->is_object()) return;
    int product = static_cast<int>(platform::jsonInt(*parsed, "productid"));
    std::optional<CashRow> row = PaySystem::cashRow(product);
    // Without a catalogue row there is neither price nor amount, so neither Facebook nor the
    // partner SDK gets a report.
    if (!row) return;
    // Hundredths of the price from its decimal text: 0.99 is 99, not 98.
    long long minor = price::minorUnits(row->sale).value_or(0);
    // One purchase is reported three times from the same row. For a sale of 4.99, LogPurchase and
    // "pay" get the number 499, and "awordsPay" gets the text "499".
    PlatformFaceBook::instance().LogPurchase(row->cash, row->name, minor);
    RoleFields f = roleFields();
    int level = PlayerOptData::instance().getLevel();
    // The balance is what the player model holds at this moment; the bought amount is sent beside
    // it and not added to it.
    int balance = PlayerOptData::instance().getCash();
    native::callAndroid(native::androidClass(kBrightloom), "pay",
                        Json::array({f.uid, serverName(), platform::jsonString(*parsed, "orderid"), level, minor,
                                     row->cash, balance}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIII)V");
    native::callAndroid(native::androidClass(kBrightloom), "awordsPay", Json::array({std::to_string(minor)}),
                        "(Ljava/lang/String;)V");
}

void PlatformIosUsAdjust::trackEvent(const std::string& eventName) {
    // The setting's key is built from the event name, so iosLogin reads "adjust/ios/iosLogin".
    // Renaming an event means renaming its setting as well.
    std::string token = platform::BuildSettings::instance().getString("adjust/ios/" + eventName);
    Json args{{"eventName", eventName}, {"eventKey", token}};
    // Any other name goes through roleFields(), which calls on IODefines and PlayerOptData. The
    // test is on the exact event name.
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
