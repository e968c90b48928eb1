#include "app/login/LoginContract.h"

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
#include "app/shell/core/Channels.h"
#include "platform/Contract.h"
#include "platform/KeyValueStore.h"

namespace kh {

std::string LoginContract::region() {
    auto* store = platform::KeyValueStore::find();
    return store ? store->getStringForKey(LoginSystem::REGION) : std::string{};
}

std::string LoginContract::GetModel() {
    auto* login = LoginSystem::find();
    return login ? login->GetModel() : std::string{};
}

void LoginContract::RoleRegister() {
    if (auto* sdk = SDKManager::find()) sdk->RoleRegister();
}

void LoginContract::FinishTutorial() {
    if (auto* sdk = SDKManager::find()) sdk->FinishTutorial();
}

void LoginContract::iosRoleLogin() {
    if (auto* ios = PlatformUSAIOS::find()) ios->RoleLogin();
}

void LoginContract::iosRoleRegister() {
    if (auto* ios = PlatformUSAIOS::find()) ios->RoleRegister();
}

void LoginContract::brightloomRoleLogin() { PlatformBrightloom::RoleLogin(); }

void LoginContract::brightloomRoleRegister() { PlatformBrightloom::RoleRegister(); }

void LoginContract::LogRegisterRole() {
    if (auto* facebook = PlatformFaceBook::find()) facebook->LogRegisterRole();
}

void LoginContract::PayDelayLogin() {
    if (auto* amazon = AmazonPurchases::find()) amazon->PayDelayLogin();
}

void LoginContract::handleIncompleteOrder(int type) {
    if (auto* google = PlatformNewUSGoogle::find()) google->handleIncompleteOrder(type);
}

void LoginContract::ShowQNMenu() {
    auto* android = PlatformQUERN::find();
    if (!android) return;
    android->onPlayerData();
    android->ShowQNMenu();
}

void LoginContract::Recharge(int rechargeId) { PaySystem::instance().Recharge(rechargeId); }

void LoginContract::RealShare(bool granted) {
    if (auto* share = FenXiangSystem::find()) share->RealShare(granted);
}

void LoginContract::ExitRequestForQiHoo360() {
    if (auto* adapters = ChannelAdapters::find()) adapters->ExitRequestForQiHoo360();
}

void LoginContract::ucSdkExit() {
    if (auto* adapters = ChannelAdapters::find()) adapters->ucSdkExit();
}

void LoginContract::ShareFaceBookFriends(const std::string& text, std::function<void()> onShared) {
    if (auto* android = PlatformQUERN::find()) android->ShareFaceBookFriends(text, std::move(onShared));
}

void LoginContract::Share(const std::string& text) {
    if (auto* ios = PlatformQrnUsaIOS::find()) ios->Share(platform::Json(text));
}

void addLoginContract(ModuleSet& set) {
    set.addContract<ports::Login, LoginContract>();
    set.addContract<modelneeds::Login, LoginModelNeeds>();
}

std::string LoginContract::getUniqueCode() {
    auto* login = LoginSystem::find();
    return login ? login->getUniqueCode() : std::string{};
}

// The US editions send the player's data to their support desk.
void LoginContract::customerSupportReport() {
    const int edition = GlobalSystem::getCurUSATargetPlatform();
    if (edition == Channels::PLATFORM_IOS) {
        if (auto* ios = PlatformIOSNewUSA::find()) ios->submitAIHelpUserData();
    } else if (edition == Channels::PLATFORM_ANDROID) {
        if (auto* google = PlatformNewUSGoogle::find()) google->updateUserDataAIHelp();
    }
}

void LoginContract::requestCommentReward() {
    if (auto* rating = IosCommentSystem::find()) rating->requestCommentReward();
}

void addLoginModules(ModuleSet& set) {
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
    auto& usIos = PlatformUSAIOS::instance();
    for (int c : {Channels::USA_IOS_SERVER, Channels::FB_IOS_SERVER})
        pays[c] = [&usIos](const CashRow& row) { usIos.Pay(row.id); };
    // The Amazon builds' purchases and the publisher build's delayed ones.
    auto& amazon = set.add<AmazonPurchases>();
    for (int c : {Channels::AMAZON_LOGON_DRUV_USA, Channels::AMAZON_LOGON_FB_USA})
        pays[c] = [&amazon](const CashRow& row) { amazon.PayRequestForAmazon(AmazonPurchases::Store::Own, row.id); };
    pays[Channels::QN_USA_AMAZON_ANDROID_SERVER] = [&amazon](const CashRow& row) {
        amazon.PayRequestForAmazon(AmazonPurchases::Store::Publisher, row.id);
    };
}

}  // namespace kh
