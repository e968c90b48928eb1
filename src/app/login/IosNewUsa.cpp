// The iOS editions' modules. Sections: the new US iOS edition (Facebook,
// secure purchase, events, support); TalkingData; the App Store edition's
// reporters and their facade.
#include "app/login/IosNewUsa.h"

#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginSystem_local.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Channels.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/login/AccountSignIns.h"
#include "app/login/NativeCalls.h"
#include "app/login/Reporters.h"
#include "app/login/WebExchange.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/BasePanel.h"
#include "platform/BuildSettings.h"

namespace kh {

using platform::Json;
using platform::QueryBuilder;
using namespace login_local;

namespace {

std::string deviceModel() { return LoginSystem::instance().GetModel(); }
// May be null before the startup data exists, which is why the callers in these modules test the
// pointer before reading a field.
const StartupGlobals* globals() { return StartupGlobals::find(); }

}  // namespace

// The pay server: the version reply's address, or the build's default.
std::string iosPayBase() {
    // An empty PayURL counts as missing, the same as having no startup data at all.
    if (globals() && !globals()->PayURL.empty()) return globals()->PayURL;
    return platform::BuildSettings::instance().getString("pay/defaultUrl");
}

// ============================================================ new US iOS edition

void PlatformIOSNewUSA::FBLogin() {
    hideLoadingFrame();
    // The module can be gone by the time the native side answers. The callback holds a weak
    // reference to alive_ and touches this only while that reference has not expired.
    std::weak_ptr<int> alive = alive_;
    native::callIos("FaceBookUtil", "loginFB", Json{{"callback", "facebookCallback"}},
                    [this, alive](const std::string& text) {
                        // Text that is not JSON becomes an empty object, so facebookCallback still
                        // runs and the sign-in code handles the missing fields.
                        if (!alive.expired()) facebookCallback(platform::parseJson(text).value_or(Json::object()));
                    });
}

void PlatformIOSNewUSA::facebookCallback(const Json& data) {
    signin::iosFacebook(data, Channels::NEW_USA_IOS_SERVER_FB, &accountName, alive_);
}

// Seven values joined by six commas, with no escaping. For example channel 5, vendor AB, product
// 12, open id o1, region r1, origin 3 and uid u1 give "5,AB,12,o1,r1,3,u1". The pay server's sign
// is compared with a digest of this string, so order and separators must stay exactly as they are.
std::string PlatformIOSNewUSA::parameterString(const std::string& productId) {
    std::string vendor;
    if (globals()) {
        // IDFA is used when IDFV is absent or empty. With neither, the vendor stays empty but its
        // comma remains, so the later values keep their positions.
        if (globals()->IDFV && !globals()->IDFV->empty()) vendor = *globals()->IDFV;
        else if (globals()->IDFA) vendor = *globals()->IDFA;
    }
    return std::to_string(loginChannel()) + "," + vendor + "," + productId + "," + openid() + "," + ioRegion() + "," +
           std::to_string(origin()) + "," + uid();
}

// First half of the purchase: it keeps product, count and parameter string in members, then asks
// for a bill number. onBill reads those members when the reply arrives, so they must be set before
// the request and not be cleared in between.
void PlatformIOSNewUSA::Pay(int itemId, int itemCount) {
    productId = std::to_string(itemId);
    count = itemCount;
    parameters = parameterString(productId);
    // The encrypted text is what travels; the plain string stays in the member because onBill
    // needs it for the digest.
    auto encrypted = native::resultText(
        native::callIos("SystemUtil", "getEncodeWithPublicKey", Json{{"dataStr", *parameters}}));
    if (!encrypted) return;  // nothing to send without the pay server's key
    QueryBuilder q;
    q.add("paramters", *encrypted);
    std::weak_ptr<int> alive = alive_;
    postWeb(webAddress(iosPayBase(), "billno/create/secure/ios", q), [this](const WebReply& r) { onBill(r); }, alive);
    // Shown after the request is handed over and hidden as onBill's first step. This order relies
    // on the reply arriving later, not inside postWeb.
    LoadingFrame::instance().LoadingFrame_Show();
}

// Second half of the purchase. The checks run from coarse to fine: transport, decoding, result
// code, bill fields, sign. The App Store purchase starts only when all of them pass.
void PlatformIOSNewUSA::onBill(const WebReply& reply) {
    hideLoadingFrame();
    // A refused order (transport, or a reply the pay server did not make)
    // tells the player the purchase could not start.
    if (reply.transportFailed() || !reply.decoded()) {
        loginToast("alert_pay_error");
        return;
    }
    const long long code = reply.code();
    // Code 38 is tested before the general non-zero check, which would otherwise end the purchase
    // without offering the support conversation.
    if (code == kCodeNeedsSupport) {
        AlertRequest r = AlertRequest::buttons(Config_LocaleText::instance().lang("alert_pay_desc"),
                                               "alert_pay_ok", "alert_pay_cancel", [this] { showAIHelp(); });
        r.title = " ";
        r.panelType = PANELTYPE_LVL_3;
        Alerts::instance().openDialog(std::move(r));
        return;
    }
    // parameters is empty until Pay has run, and without it there is nothing to compare the sign
    // with.
    if (code != 0 || !parameters) return;
    const Json* content = reply.content();
    if (content == nullptr || !content->is_object()) return;
    const std::string billno = signin::field(*content, "billno", "");
    const std::string sign = signin::field(*content, "sign", "");
    if (billno.empty() || sign.empty()) return;
    // The digest is taken from the locally kept string, not from anything in the reply. If a later
    // Pay has replaced that string with a different one, the earlier bill no longer matches and
    // stops here.
    auto digest = native::resultText(native::callIos("SystemUtil", "md5EncryptWithString", Json{{"dataStr", *parameters}}));
    // The sign must be the digest of this purchase's own parameters.
    if (!digest || *digest != sign) return;
    // Zero means no pay channel was given, so the edition's own constant is sent instead.
    const int pay = globals() && globals()->PAY_CHANNEL != 0 ? globals()->PAY_CHANNEL : Channels::NEW_USA_IOS_PAY;
    // Product 12 is bought as "veveRo_12", while the parameter string carries the bare "12". The
    // callback address is joined by plain concatenation, so the base must end with a slash. The
    // numbers go as text except count, which stays a number.
    native::callIos("IOSPayUtil", "startPurchase",
                    Json{{"appstoreUrl", iosPayBase() + "ios/payCallback"},
                         {"openid", openid()},
                         {"uid", uid()},
                         {"region", ioRegion()},
                         {"productId", "veveRo_" + productId},
                         {"origin", std::to_string(origin())},
                         {"devicetype", deviceModel()},
                         {"loginchannel", std::to_string(loginChannel())},
                         {"paychannel", std::to_string(pay)},
                         {"count", count},
                         {"billno", billno}});
}

// This and the nine methods below forward to PlatformIosUsAdjust, so callers reach the attribution
// events through this module; a change to what an event sends belongs there.
void PlatformIOSNewUSA::LoadResource() { PlatformIosUsAdjust::LoadResource(); }
void PlatformIOSNewUSA::FinishTutorial() { PlatformIosUsAdjust::FinishTutorial(); }
void PlatformIOSNewUSA::LevelUp() { PlatformIosUsAdjust::LevelUp(); }
void PlatformIOSNewUSA::RoleRegister() { PlatformIosUsAdjust::RoleRegister(); }
void PlatformIOSNewUSA::RoleLogin() { PlatformIosUsAdjust::RoleLogin(); }
void PlatformIOSNewUSA::gameStart() { PlatformIosUsAdjust::gameStart(); }
void PlatformIOSNewUSA::checkVersion() { PlatformIosUsAdjust::checkVersion(); }
void PlatformIOSNewUSA::startDownload() { PlatformIosUsAdjust::startDownload(); }
void PlatformIOSNewUSA::endDownload() { PlatformIosUsAdjust::endDownload(); }
void PlatformIOSNewUSA::openLoginPanel() { PlatformIosUsAdjust::openLoginPanel(); }

void PlatformIOSNewUSA::submitAIHelpUserData() {
    // The player data is handed over once per module object. The flag is set before the call, so a
    // native failure does not lead to a second try.
    if (aiHelpSent_) return;
    aiHelpSent_ = true;
    native::callIos("AIHelper", "submitPlayerInfo",
                    Json{{"uid", uid()},
                         {"roleName", PlayerOptData::instance().getName()},
                         {"serverId", get(LoginSystem::REGION)}});
}

void PlatformIOSNewUSA::showAIHelp() { native::callIos("AIHelper", "showConversation"); }

// ============================================================ TalkingData

bool IosTalkingDataHelper::gate() {
    // The channel is tested first, so other channels do not ask the native side for a build
    // number.
    if (loginChannel() != Channels::APPSTORE_SERVER) return false;
    if (!build) {
        auto text = native::resultText(native::callIos("IOSPayUtil", "getBuild"));
        if (!text) return false;  // asked again at the next check
        try {
            // std::stoi reads leading digits, so "22" and "22.5" both give 22 and pass the gate,
            // while "21" gives 21 and does not. Text without leading digits, or a number too
            // large, throws; build then stays unset and the next check asks again.
            build = std::stoi(*text);
        } catch (const std::exception&) {
            return false;
        }
    }
    return *build >= kMinBuild;
}

void IosTalkingDataHelper::registerRole() {
    if (gate()) native::callIos("TalkingDataHelper", "Register", Json{{"uid", uid()}});
}
void IosTalkingDataHelper::createRole(const std::string& roleName) {
    if (gate()) native::callIos("TalkingDataHelper", "CreateRole", Json{{"roleName", roleName}});
}
void IosTalkingDataHelper::login() {
    if (gate()) native::callIos("TalkingDataHelper", "Login", Json{{"uid", uid()}});
}

// ============================================================ App Store edition reporters

namespace {
// Shared by both reporters, which differ in the native helper name they pass. An event without a
// level leaves the key out instead of sending a zero.
void appStoreEvent(const char* helper, const char* eventName, std::optional<int> level = std::nullopt) {
    Json args{{"eventName", eventName}, {"uid", uid()}, {"serverId", ioRegion()}};
    if (level) args["level"] = std::to_string(*level);
    native::callIos(helper, "trackEvent", args);
}
}  // namespace

void PlatformIOSAdjust::RoleCreate() { appStoreEvent("AdjustHelper", "RoleCreate"); }
void PlatformIOSAdjust::RoleRegister() { appStoreEvent("AdjustHelper", "RoleRegister"); }
void PlatformIOSAdjust::RoleLogin() { appStoreEvent("AdjustHelper", "RoleLogin"); }
void PlatformIOSAdjust::FinishTutorial() { appStoreEvent("AdjustHelper", "FinishTutorial"); }
void PlatformIOSAdjust::LevelUp(int level) { appStoreEvent("AdjustHelper", "LevelUp", level); }
void PlatformIOSTracking::RoleCreate() { appStoreEvent("TrackingHelper", "RoleCreate"); }
void PlatformIOSTracking::RoleRegister() { appStoreEvent("TrackingHelper", "RoleRegister"); }
void PlatformIOSTracking::RoleLogin() { appStoreEvent("TrackingHelper", "RoleLogin"); }
void PlatformIOSTracking::LevelUp(int level) { appStoreEvent("TrackingHelper", "LevelUp", level); }

namespace {
IosTalkingDataHelper& talkingData() { return IosTalkingDataHelper::instance(); }
}  // namespace

void IosSdkManager::Init() {
    auto r = native::callIos("SystemUtil", "getEnabledTracking");
    // Tracking needs both a successful call and the exact answer "1"; anything else turns it off.
    // The field starts as false, so events before Init do not reach the tracking reporter.
    trackingAllowed = r.ok && native::resultText(r).value_or("") == "1";
}

// One moment fans out to three reporters with separate conditions: TalkingData applies its own
// gate, Adjust has none here, and tracking depends on the flag from Init.
void IosSdkManager::RoleCreate(const std::string& roleName) {
    talkingData().createRole(roleName);
    PlatformIOSAdjust::RoleCreate();
    if (trackingAllowed) PlatformIOSTracking::RoleCreate();
}

void IosSdkManager::RoleRegister() {
    talkingData().registerRole();
    PlatformIOSAdjust::RoleRegister();
    if (trackingAllowed) PlatformIOSTracking::RoleRegister();
}

void IosSdkManager::RoleLogin() {
    talkingData().login();
    PlatformIOSAdjust::RoleLogin();
    if (trackingAllowed) PlatformIOSTracking::RoleLogin();
}

// The tracking reporter has no tutorial event, so this moment goes to Adjust alone.
void IosSdkManager::FinishTutorial() { PlatformIOSAdjust::FinishTutorial(); }

void IosSdkManager::LevelUp(int level) {
    // The new level goes along as a number and appStoreEvent turns it into text; TalkingData has
    // no call for it.
    PlatformIOSAdjust::LevelUp(level);
    if (trackingAllowed) PlatformIOSTracking::LevelUp(level);
}

}  // namespace kh
