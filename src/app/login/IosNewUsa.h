#pragma once
// The iOS editions' own modules: the new US iOS edition (PlatformIOSNewUSA:
// Facebook login, the secure App Store purchase, the attribution events and
// the support SDK), the App Store edition's report facade (IosSdkManager)
// with its TalkingData reporter, and the App Store edition's attribution and
// tracking reporters.
//
// The secure purchase: the purchase's parameter string is encrypted by the
// native side with the pay server's key and sent for a bill number; the
// reply's sign must equal the native digest of the same string before the
// App Store purchase starts, so a reply that was not made for this purchase
// buys nothing. No parameter string, bill number, token or address is
// written to a log.

#include <memory>
#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh {

class PlatformIOSNewUSA : public Module<PlatformIOSNewUSA> {
public:
    static constexpr int kCodeNeedsSupport = 38;

    void FBLogin();
    void facebookCallback(const platform::Json& data);

    void Pay(int itemId, int count = 1);
    // The parameter string of a purchase: login channel, vendor id (the
    // advertising id when there is none), product, open id, region, origin, uid.
    static std::string parameterString(const std::string& productId);

    // Attribution events, handed to PlatformIosUsAdjust.
    void LoadResource();
    void FinishTutorial();
    void LevelUp();
    void RoleRegister();
    void RoleLogin();
    void gameStart();
    void checkVersion();
    void startDownload();
    void endDownload();
    void openLoginPanel();
    void Register() {}

    // Customer support.
    void submitAIHelpUserData();
    void showAIHelp();

    std::string accountName = "facebook";
    std::string productId;
    int count = 1;
    std::optional<std::string> parameters;

private:
    void onBill(const struct WebReply& reply);
    bool aiHelpSent_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The TalkingData reporter of the App Store edition: only on that channel
// with a client build of at least 22 (asked once from the native side and
// kept when the answer came).
class IosTalkingDataHelper : public Module<IosTalkingDataHelper> {
public:
    static constexpr int kMinBuild = 22;
    void registerRole();  // `register`
    void createRole(const std::string& roleName);
    void login();
    bool gate();

    std::optional<int> build;
};

// The App Store edition's attribution and tracking reporters: each moment is
// one native event call.
struct PlatformIOSAdjust {
    static void RoleCreate();
    static void RoleRegister();
    static void RoleLogin();
    static void FinishTutorial();
    static void LevelUp(int level);
};
struct PlatformIOSTracking {
    static void RoleCreate();
    static void RoleRegister();
    static void RoleLogin();
    static void LevelUp(int level);
};

class IosSdkManager : public Module<IosSdkManager> {
public:
    void Init();
    void RoleCreate(const std::string& roleName);
    void RoleRegister();
    void RoleLogin();
    void FinishTutorial();
    void LevelUp(int level);
    bool trackingAllowed = false;
};

}  // namespace kh
