/*
 * Connects the login's adapters to the rest of the program while the module set is being built.
 * addLoginContract registers the two contracts and then the handlers through which other features
 * reach purchases, shares, support and role reports. The handlers look their adapter up when they
 * are called, so they can be registered before that adapter exists. The three other adders create
 * the login, pay and sign-in modules. addSignInModules writes its purchase roads into the map
 * owned by PaySystem, so addPayModules has to run before it.
 */
#include "app/login/LoginContract.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/AccountSignIns.h"
#include "app/login/AmazonPurchases.h"
#include "app/login/ChannelAdapters.h"
#include "app/login/FenXiangSystem.h"
#include "app/login/IosNewUsa.h"
#include "app/login/LoginModelNeeds.h"
#include "app/login/LoginScene.h"
#include "app/login/LoginSystem.h"
#include "app/login/LoginUI.h"
#include "app/login/PaySystem.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/Reporters.h"
#include "app/login/SDKManager.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/Login.h"
#include "platform/PlaceOpeners.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/login/CommentReward.h"
#include "app/ports/login/FriendsShare.h"
#include "app/ports/login/Purchase.h"
#include "app/ports/login/QiHooExit.h"
#include "app/ports/login/RoleCompleteReport.h"
#include "app/ports/login/ShareCard.h"
#include "app/ports/login/SupportReport.h"
#include "app/ports/login/TutorialFinishReport.h"
#include "app/shell/core/Channels.h"
#include "platform/Contract.h"

namespace kh {

std::string LoginContract::GetModel() {
    return LoginSystem::instance().GetModel();
}

namespace {

using namespace Channels;

// The channel SDKs' reports of the first login, by platform and channel, and
// the publisher's SDK menu once the player's data has gone to its SDK.
void reportFirstLogin() {
    // The three channel tests on the Android side are independent, so one channel can meet
    // several. QN_USA_AMAZON_ANDROID_SERVER skips RoleLogin, then runs PayDelayLogin, then
    // onPlayerData and ShowQNMenu; DRUV_LOCAL_SERVER meets none and reports nothing.
    const TargetPlatform platform = reply::buildPlatform();
    const int ch = reply::buildLoginChannel();
    if (isIosPlatform(platform)) {
        if (ch != NEW_USA_IOS_SERVER && ch != NEW_USA_IOS_SERVER_FB) {
            PlatformUSAIOS::instance().RoleLogin();
        }
        return;
    }
    if (platform != TargetPlatform::Android) return;
    if (ch != DRUV_LOCAL_SERVER && ch != QN_USA_ANDROID_SERVER && ch != QN_USA_AMAZON_ANDROID_SERVER &&
        ch != NEW_USA_ANDROID_SERVER && ch != NEW_USA_ANDROID_SERVER_FB)
        PlatformBrightloom::RoleLogin();
    if (ch == QN_USA_AMAZON_ANDROID_SERVER) {
        AmazonPurchases::instance().PayDelayLogin();
    } else if (ch == NEW_USA_ANDROID_SERVER || ch == NEW_USA_ANDROID_SERVER_FB) {
        PlatformNewUSGoogle::instance().handleIncompleteOrder(1);
    }
    if (ch == QN_USA_ANDROID_SERVER || ch == QN_USA_AMAZON_ANDROID_SERVER) {
        auto& android = PlatformQUERN::instance();
        // The player's data goes to the publisher's SDK before its menu is shown; keep this order.
        android.onPlayerData();
        android.ShowQNMenu();
    }
}

// The channel SDKs' reports of a new role, each time the role is found complete.
void reportRoleComplete() {
    // Leaves out the same channels as the RoleLogin calls in reportFirstLogin, so a channel added
    // to one list usually belongs in the other. On Android the role is reported to two SDKs,
    // Brightloom and Facebook. Other platforms report nothing.
    const TargetPlatform platform = reply::buildPlatform();
    const int ch = reply::buildLoginChannel();
    if (isIosPlatform(platform)) {
        if (ch != NEW_USA_IOS_SERVER && ch != NEW_USA_IOS_SERVER_FB) {
            PlatformUSAIOS::instance().RoleRegister();
        }
    } else if (platform == TargetPlatform::Android) {
        if (ch != QN_USA_ANDROID_SERVER && ch != QN_USA_AMAZON_ANDROID_SERVER && ch != NEW_USA_ANDROID_SERVER &&
            ch != NEW_USA_ANDROID_SERVER_FB && ch != DRUV_LOCAL_SERVER) {
            PlatformBrightloom::RoleRegister();
            PlatformFaceBook::instance().LogRegisterRole();
        }
    }
}

// The US editions send the player's data to their support desk.
void customerSupportReport() {
    // The choice rests on the US edition given by GlobalSystem, not on the build platform and
    // channel used by the two reports above. An edition that is neither of the two sends nothing.
    const int edition = GlobalSystem::getCurUSATargetPlatform();
    if (edition == Channels::PLATFORM_IOS) {
        PlatformIOSNewUSA::instance().submitAIHelpUserData();
    } else if (edition == Channels::PLATFORM_ANDROID) {
        PlatformNewUSGoogle::instance().updateUserDataAIHelp();
    }
}

// Places are requests made by other features through a port type; listeners answer events. None of
// the lambdas captures anything, so no adapter is held here and the order against the module
// adders does not matter to them.
void addLoginChannels() {
    places::add<ports::Purchase>([](const ports::Purchase& p) { PaySystem::instance().Recharge(p.rechargeId); });
    places::add<ports::ShareCard>([](const ports::ShareCard& p) {
        PlatformQrnUsaIOS::instance().Share(platform::Json(p.text));
    });
    places::add<ports::FriendsShare>([](const ports::FriendsShare& p) {
        PlatformQUERN::instance().ShareFaceBookFriends(p.text, p.onShared);
    });
    places::add<ports::SupportReport>([](const ports::SupportReport&) { customerSupportReport(); });
    places::add<ports::CommentReward>([](const ports::CommentReward&) {
        IosCommentSystem::instance().requestCommentReward();
    });
    places::add<ports::QiHooExit>([](const ports::QiHooExit&) {
        ChannelAdapters::instance().ExitRequestForQiHoo360();
    });
    listen<FirstPlayerDataArrived>([](const FirstPlayerDataArrived&) { reportFirstLogin(); });
    // Fires when a role is created and goes to SDKManager. The RoleCompleteReport place below is a
    // separate road to the channel SDKs and may run more than once for a role.
    listen<RoleCreated>([](const RoleCreated&) {
        SDKManager::instance().RoleRegister();
    });
    places::add<ports::RoleCompleteReport>([](const ports::RoleCompleteReport&) { reportRoleComplete(); });
    places::add<ports::TutorialFinishReport>([](const ports::TutorialFinishReport&) {
        SDKManager::instance().FinishTutorial();
    });
}

}  // namespace

void addLoginContract(ModuleSet& set) {
    set.addContract<ports::Login, LoginContract>();
    set.addContract<modelneeds::Login, LoginModelNeeds>();
    addLoginChannels();
}

std::string LoginContract::getUniqueCode() {
    return LoginSystem::instance().getUniqueCode();
}

void addLoginModules(ModuleSet& set) {
    // The reference returned by add is kept because bindPublisherLogins, the last step, hands the
    // publisher's logins to this same controller.
    auto& login = set.add<LoginSystem>();
    // The login screen and its choice panels answer the login system.
    set.add<LoginUIState>();
    bindLoginScreen();
    registerLoginScene();
    bindPublisherLogins(login);
}

void addPayModules(ModuleSet& set) { bindPublisherPays(set.add<PaySystem>()); }

void addSignInModules(ModuleSet& set) {
    set.add<PlatformNewUSGoogleLogin>();
    set.add<PlatformFaceBook>();
    set.add<PlatformUSAIOS>();
    set.add<IosSSO>();
    set.add<TencentAccredit>();
    installAccountSignIns();
    // The iOS editions: the new US edition's purchase and support, the
    // App Store edition's report facade.
    set.add<PlatformIOSNewUSA>();
    set.add<IosTalkingDataHelper>();
    set.add<IosSdkManager>();
    // The first US editions: the App Store purchase, the app events.
    auto& pays = PaySystem::instance().adapterPays;
    // Valid here because PlatformUSAIOS was added above. The lambdas refer to the module itself
    // and not to this local name, so they outlast this function but must not be called once the
    // module is gone.
    auto& usIos = PlatformUSAIOS::instance();
    for (int c : {Channels::USA_IOS_SERVER, Channels::FB_IOS_SERVER})
        pays[c] = [&usIos](const CashRow& row) { usIos.Pay(row.id); };
    // The Amazon builds' purchases and the publisher build's delayed ones.
    auto& amazon = set.add<AmazonPurchases>();
    // Both channels buy through the Own store, while the publisher's Amazon channel below uses the
    // Publisher store of the same module. A new Amazon channel has to be given one of the two.
    for (int c : {Channels::AMAZON_LOGON_DRUV_USA, Channels::AMAZON_LOGON_FB_USA})
        pays[c] = [&amazon](const CashRow& row) { amazon.PayRequestForAmazon(AmazonPurchases::Store::Own, row.id); };
    pays[Channels::QN_USA_AMAZON_ANDROID_SERVER] = [&amazon](const CashRow& row) {
        amazon.PayRequestForAmazon(AmazonPurchases::Store::Publisher, row.id);
    };
}

}  // namespace kh
