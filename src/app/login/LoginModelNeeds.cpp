#include "app/login/LoginModelNeeds.h"

#include "app/login/AccountSignIns.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/SDKManager.h"

namespace kh {

void LoginModelNeeds::sdkLevelUp(int level) {
    if (auto* sdk = SDKManager::find()) sdk->LevelUp(level);
}

void LoginModelNeeds::facebookLevelUp(int level) {
    if (auto* facebook = PlatformFaceBook::find()) facebook->LogLevelup(level);
}

void LoginModelNeeds::qrnUsaIosSetUserInfo() {
    if (auto* ios = PlatformQrnUsaIOS::find()) ios->setUserInfo();
}

void LoginModelNeeds::qrnUsaIosSetLevel(int level) {
    if (auto* ios = PlatformQrnUsaIOS::find()) ios->setLevel(level);
}

void LoginModelNeeds::quernLevelUpEvent(int level) {
    if (auto* android = PlatformQUERN::find()) android->LogLevelUpEvent(level);
}

}  // namespace kh
