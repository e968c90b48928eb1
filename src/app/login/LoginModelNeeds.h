#pragma once
// The login's side of what the player model asks of it
// (models/needs/LoginNeeds.h): each call goes to its channel adapter, and
// does nothing while that adapter is not in the set (a build without it).

#include "app/models/needs/LoginNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class LoginModelNeeds final : public Module<LoginModelNeeds>, public modelneeds::Login {
public:
    void sdkLevelUp(int level) override;
    void facebookLevelUp(int level) override;
    void qrnUsaIosSetUserInfo() override;
    void qrnUsaIosSetLevel(int level) override;
    void quernLevelUpEvent(int level) override;
};

}  // namespace kh
