// The first US editions beyond the sign-in: the app events of the Facebook
// adapters and the US iOS edition's App Store purchase.
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/login/PaySystem.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/AccountSignIns.h"
#include "app/login/NativeCalls.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/Price.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

using platform::Json;
using namespace login_local;

std::string iosPayBase();

namespace {

// Text form of the level for the native reports; "0" while there is no player model.
std::string level() { return std::to_string(PlayerOptData::find() ? PlayerOptData::find()->getLevel() : 0); }

// On these three channels the Facebook events below are withheld altogether.
bool publisherChannel() {
    const int ch = loginChannel();
    return ch == Channels::QN_USA_ANDROID_SERVER || ch == Channels::QRN_USA_IOS_SERVER ||
           ch == Channels::QN_USA_AMAZON_ANDROID_SERVER;
}
bool onIos() { return Channels::isIosPlatform(AppEnvironment::targetPlatform()); }
PlatformUSAIOS& usIos() { return PlatformUSAIOS::instance(); }
std::string facebookHelper() { return native::androidClass("FaceBookHelper"); }

}  // namespace

// ============================================================ Facebook events

void PlatformFaceBook::LogLevelup(int curlevel) {
    // This check comes before the platform check, so the publisher's iOS channel sends nothing
    // either. The DRUV_LOCAL_SERVER exception further down is reached only off iOS.
    if (publisherChannel()) return;
    if (onIos()) {
        // Level() takes no argument: on iOS the reported level is the player model's, not
        // curlevel, so the model must already hold the new level when this is called.
        usIos().Level();
        return;
    }
    if (loginChannel() == Channels::DRUV_LOCAL_SERVER) return;
    native::callAndroid(facebookHelper(), "facebookLogLevelUp", Json::array({std::to_string(curlevel)}),
                        "(Ljava/lang/String;)V");
}

void PlatformFaceBook::LogRegisterRole() {
    if (publisherChannel()) return;
    if (onIos()) {
        usIos().Register();
        return;
    }
    // Only the exact text "1" counts as DRUV; any other stored channel, or none, is reported as
    // FACEBOOK.
    const std::string type = get(LoginSystem::CHANNEL_CUR) == "1" ? "DRUV" : "FACEBOOK";
    native::callAndroid(facebookHelper(), "facebookRegisterRole", Json::array({type, uid()}),
                        "(Ljava/lang/String;Ljava/lang/String;)V");
}

void PlatformFaceBook::LogPurchase(int cash, const std::string& name, long long cents) {
    if (publisherChannel()) return;
    native::callAndroid(facebookHelper(), "facebookPurchase", Json::array({uid(), std::to_string(cash), name, cents}),
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
}

// ============================================================ US iOS events

void PlatformUSAIOS::Register() {
    // Judged by the login channel of the build alone: FB_IOS_SERVER counts as a Facebook
    // registration, every other channel goes under the other name.
    const char* method = loginChannel() == Channels::FB_IOS_SERVER ? "FaceBook IOS" : "Morrowdale";
    native::callIos("FaceBookUtil", "FBEventRegister",
                    Json{{"eventname", "register"}, {"RegistrationMethod", method}, {"uid", uid()}});
}

void PlatformUSAIOS::tutorial() {
    // The "Success" field carries the uid, not a yes or no.
    native::callIos("FaceBookUtil", "FBEventTutorial", Json{{"eventname", "tutorial"}, {"Success", uid()}});
}

void PlatformUSAIOS::Level() {
    native::callIos("FaceBookUtil", "FBEventLevel", Json{{"eventname", "upgrade"}, {"Level", level()}, {"uid", uid()}});
}

// Can be called before a player model exists; the role name is then empty, while the uid and the
// stored region name are still sent.
void PlatformUSAIOS::RoleRegister() {
    native::callIos("USAUtil", "RoleRegister",
                    Json{{"roleid", uid()},
                         {"rolename", PlayerOptData::find() ? PlayerOptData::find()->getName() : std::string{}},
                         {"servername", get(LoginSystem::REGIONNAME)}});
}

void PlatformUSAIOS::RoleLogin() {
    // The level goes as a number here, whereas Level() sends it as text; without a player model it
    // is 0.
    native::callIos("USAUtil", "RoleLogin",
                    Json{{"roleid", uid()},
                         {"rolelevel", PlayerOptData::find() ? PlayerOptData::find()->getLevel() : 0},
                         {"servername", get(LoginSystem::REGIONNAME)}});
}

// ============================================================ US iOS purchase

void PlatformUSAIOS::Pay(int itemid) {
    // Shown before the helper is called, so that an answer arriving during the call finds the
    // frame up and can hide it. In the opposite order such a frame would stay on the screen.
    LoadingFrame::instance().LoadingFrame_Show();
    // A PAY_CHANNEL of 0 counts as not set, and 106 is sent in its place.
    const int pay = StartupGlobals::instance().PAY_CHANNEL != 0
                        ? StartupGlobals::instance().PAY_CHANNEL
                        : 106;
    // The helper answers through its entries USAPayStatus, USAPayComplete
    // and USAIOSPayEvent; a helper that is not there never will, so its
    // frame comes down at once.
    auto started = native::callIos("USAUtil", "payByUSA",
                    Json{{"appstoreUrl", iosPayBase() + "ios/payCallback"},
                         {"openid", io() ? io()->openid : std::string{}},
                         {"uid", uid()},
                         {"region", io() ? io()->region : std::string{}},
                         {"productId", std::to_string(itemid)},
                         {"origin", std::to_string(origin())},
                         {"devicetype", LoginSystem::instance().GetModel()},
                         {"loginchannel", std::to_string(loginChannel())},
                         {"paychannel", std::to_string(pay)}});
    // A started call leaves the frame up, blocking a second purchase, until USAPayStatus or
    // USAPayComplete hides it. USAIOSPayEvent does not touch it.
    if (!started.ok) hideLoadingFrame();
}

void PlatformUSAIOS::USAPayStatus(const std::string& text) {
    hideLoadingFrame();
    // The helper's text is used as a key for the localised texts, not shown directly. Empty text
    // only takes the frame down.
    if (!text.empty()) loginToast(text);
}

void PlatformUSAIOS::USAPayComplete() { hideLoadingFrame(); }

void PlatformUSAIOS::USAIOSPayEvent(const Json& data) {
    const int id = static_cast<int>(platform::jsonInt(data, "id"));
    std::optional<CashRow> row = PaySystem::cashRow(id);
    // A product id the catalogue does not know gives no price or amount, so no event is sent.
    if (!row) return;
    // The catalogue's price text as a number for the report.
    const double amount = static_cast<double>(price::minorUnits(row->sale).value_or(0)) / 100.0;
    // "ga" is the amount this product gives and "gl" the balance in the player model at the time
    // of the call, 0 without a model.
    native::callIos("USAUtil", "PayEvent",
                    Json{{"rid", uid()},
                         {"rl", PlayerOptData::find() ? PlayerOptData::find()->getLevel() : 0},
                         {"sn", get(LoginSystem::REGIONNAME)},
                         {"oid", signin::field(data, "order", "")},
                         {"pc", "USD"},
                         {"pa", amount},
                         {"pch", "IOS"},
                         {"gc", "Diamond"},
                         {"ga", row->cash},
                         {"gl", PlayerOptData::find() ? PlayerOptData::find()->getCash() : 0}});
}

}  // namespace kh
