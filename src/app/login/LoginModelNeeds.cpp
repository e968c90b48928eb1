/*
 * Hands the player model's level and user-info calls straight to the channel adapters, looking
 * each up at the moment of the call and keeping no state, so when and how often something is
 * reported is up to the caller.
 */
#include "app/login/LoginModelNeeds.h"

#include "app/login/AccountSignIns.h"
#include "app/login/PlatformQUERN.h"
#include "app/login/SDKManager.h"

namespace kh {

void LoginModelNeeds::sdkLevelUp(int level) {
    SDKManager::instance().LevelUp(level);
}

void LoginModelNeeds::facebookLevelUp(int level) {
    PlatformFaceBook::instance().LogLevelup(level);
}

void LoginModelNeeds::qrnUsaIosSetUserInfo() {
    PlatformQrnUsaIOS::instance().setUserInfo();
}

void LoginModelNeeds::qrnUsaIosSetLevel(int level) {
    PlatformQrnUsaIOS::instance().setLevel(level);
}

void LoginModelNeeds::quernLevelUpEvent(int level) {
    PlatformQUERN::instance().LogLevelUpEvent(level);
}

}  // namespace kh
