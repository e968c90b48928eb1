#pragma once
// The attribution reporters behind the SDK event facade: the native Adjust
// component of the new US Android edition (PlatformNewUSGoogle's events) and
// of the new US iOS edition (PlatformIosUsAdjust). Each only forwards over
// the native bridge; nothing is read back, shown or retried.

#include <string>

#include "app/login/PendingOrders.h"
#include "platform/ModuleSet.h"

namespace kh {

struct WebReply;

class PlatformNewUSGoogle : public Module<PlatformNewUSGoogle> {
public:
    // The native main version code of the installed shell: 0 until a gate
    // asks the bridge and the answer passes that gate, then kept.
    int mainVersionCode = 0;
    bool isHaveAdjust() { return gate(1); }
    bool isShowAIHelp() { return gate(75); }
    bool isShowPayGiftAct() { return gate(1); }

    // Purchase tracking of the native Adjust component: the native side
    // reports each store purchase ({"orderid", "produrctid"}), the price goes back.
    void registerAdjustPurcess();
    void PayAdjustTrackCallback(const std::string& value);

    // ---- Google Play purchases ----
    void PayRequestForGoogle(int itemId);
    // The native side's purchase result: one character is a failure, else
    // {"signature", "originals", "giftid"}.
    void PayGoogleNewUSSuccessCallBack(const std::string& value);
    // 1: send every pending order of the role again; 2: add; 3: remove.
    void handleIncompleteOrder(int type, const PendingOrder& order = {});
    void askWebIncompleteOrder(const PendingOrder& order);
    PendingOrders pendingOrders() const;

    // AdjustHelper.sendTrackEvent(event, uid, region, role name, level, openid).
    void traceEvent(const std::string& eventName);
    // The named moments of the player's journey (the native component knows
    // the events by these names); LevelUp sends the model's level.
    void RoleRegister() { traceEvent("Registration"); }
    void FinishTutorial() { traceEvent("Tutorial"); }
    void LevelUp(int) { traceEvent("LevelUp"); }
    void gameStart() { traceEvent("gameStart"); }
    void checkVersion() { traceEvent("checkVersion"); }
    void startDownload() { traceEvent("startDownload"); }
    void endDownload() { traceEvent("endDownload"); }
    void openLoginPanel() { traceEvent("openLoginPanel"); }
    void RegisterConfirm() { traceEvent("RegisterConfirm"); }

    // ---- customer support (native main version above 75) ----
    void showAIHelp();
    // uid, role name and the stored server.
    void updateUserDataAIHelp();

    // ---- PayPal page outside the game ----
    // "?uid=" uid "&c1=" uid_openid "&c2=" region_model_origin_channel after
    // the page's base address (setting "platform/paypalPage").
    static std::string payPalAddress();
    void ShowPayPal();

    // ---- Japanese Google and Facebook editions ----
    // On Android, when LOGIN_CHANNEL is one of the build's Japanese channels
    // (settings "platform/GOOGLE_SERVER_JAP", "GOOGLE_SERVER_DRUV_JAP",
    // "FACEBOOK_SERVER_JAP", "GOOGLE_LOGIN_SERVER_JAP").
    static bool isJapaneseEdition();
    void sendRegistrationIdToBackend();
    void sendLoginGameTracker();
    void sendEnterGameTracker();
    // The account channel's success event ("RegisterLoginSuccess",
    // "FbLoginSuccess", "GgLoginSuccess" or none), then "Login".
    void RoleLogin();
    // Which success event a stored account channel gives; empty for none.
    static std::string loginEventOf(const std::string& storedChannel);

private:
    bool gate(int above);
    void onVerification(const WebReply& reply, const PendingOrder& sent);
};

// The partner SDK of the Chinese Android editions: role, tutorial and
// purchase reports.
struct PlatformBrightloom {
    static void RoleRegister();
    static void RoleLogin();
    static void FinishTutorial();
    // The native side's report of a completed purchase ({"orderid", "productid"}).
    static void PlatformBrightloomPay(const std::string& value);
};

// The first Google Play edition: purchases verified at the pay server,
// nothing kept on the device.
struct PlatformGoogle {
    static void PayRequestForGoogle(int itemId);
    static void PayGoogleSuccessCallBack(const std::string& value);
};

// The verification address of a Google Play purchase at the pay server.
std::string googlePlayVerification(int loginChannel, const std::string& signature, const std::string& original,
                                   const std::string& gift);

struct PlatformIosUsAdjust {
    // AdjustHelper.AdjustEvent with the event's token (a build setting,
    // "adjust/ios/<event name>") and the role fields; "LoadResource" comes
    // during the update, before any login, and carries name and token only.
    static void trackEvent(const std::string& eventName);
    // The attribution events, one per moment.
    static void LoadResource() { trackEvent("LoadResource"); }
    static void RoleRegister() { trackEvent("Registration"); }
    static void RoleLogin() { trackEvent("iosLogin"); }
    static void FinishTutorial() { trackEvent("Tutorial"); }
    static void LevelUp() { trackEvent("LevelUp"); }
    static void gameStart() { trackEvent("gameStart"); }
    static void checkVersion() { trackEvent("checkVersion"); }
    static void startDownload() { trackEvent("startDownload"); }
    static void endDownload() { trackEvent("endDownload"); }
    static void openLoginPanel() { trackEvent("openLoginPanel"); }
};

}  // namespace kh
