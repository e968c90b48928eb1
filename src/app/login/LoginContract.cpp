#include "app/login/LoginContract.h"

#include "app/login/ChannelAdapters.h"
#include "app/login/LoginSystem.h"
#include "app/login/PlatformQUERN.h"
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

void addLoginContract(ModuleSet& set) { set.addContract<ports::Login, LoginContract>(); }

}  // namespace kh
