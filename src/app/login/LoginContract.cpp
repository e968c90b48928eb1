#include "app/login/LoginContract.h"

#include "app/kit/GlobalSystem.h"
#include "app/login/AccountSignIns.h"
#include "app/login/AmazonPurchases.h"
#include "app/login/ChannelAdapters.h"
#include "app/login/FenXiangSystem.h"
#include "app/login/IosNewUsa.h"
#include "app/login/LoginModelNeeds.h"
#include "app/login/LoginSystem.h"
#include "app/login/PaySystem.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/Reporters.h"
#include "app/login/SDKManager.h"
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

}  // namespace kh
