#pragma once
// The login feature's side of ports::Login: each operation calls the login's
// own controller or adapter. A call while that module is not in the set (a
// build without the adapter, a teardown) does nothing and answers "".
// Beside it, the adders of the login's modules.

#include <functional>
#include <string>

#include "app/ports/Login.h"
#include "platform/ModuleSet.h"

namespace kh {

class LoginContract final : public Module<LoginContract>, public ports::Login {
public:
    std::string GetModel() override;
    std::string getUniqueCode() override;
};

// Adds the login's contract to the set and binds it, registers the login's
// places (the purchase, the publisher editions' shares) and listens to what
// the channel SDKs report (the first player data, a new role, the end of the
// tutorial, a share claim's verdict).
void addLoginContract(ModuleSet& set);

// The login's entries of the module order, each adding its modules in its
// order and handing the roads of the adapters already in the set to the
// controller it adds (the publisher adapters come before all three):
// - addLoginModules: the login system, the login screen and scene, and the
//   publisher's SDK logins;
// - addPayModules: the pay system and the publisher's purchase pages;
// - addSignInModules: the outside accounts' sign-ins, the iOS editions'
//   helpers, the Amazon purchases, and the purchases of the first US
//   editions and of the Amazon builds (after the pay system).
void addLoginModules(ModuleSet& set);
void addPayModules(ModuleSet& set);
void addSignInModules(ModuleSet& set);

}  // namespace kh
