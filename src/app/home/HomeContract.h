#pragma once
// The home feature's side of ports::Home: what other features and the panel
// stack ask of the home port's screen (BaseUI) and the player screens. Added
// and bound by addHomeModules.

#include "app/ports/Home.h"
#include "platform/ModuleSet.h"

namespace kh {

class HomeContract final : public Module<HomeContract>, public ports::Home {
public:
    bool scenePictureAllowed() override;
};

}  // namespace kh
