#pragma once
// The screen of the older world-map scene: a lone close button at the top
// right corner that rebuilds the chapter map of the kind last shown. No scene
// switch builds it now; it has no layout and no module-level operations.

#include <string>

#include "app/base/ModeScreen.h"

namespace kh {

class MainWorldUI : public ModeScreen<MainWorldUI> {
public:
    MainWorldUI();
    std::string className() const override { return "MainWorldUI"; }
    void update() override {}
    // The close button, nullptr once the screen is cleared.
    engine::Node* closeButton() const;
};

}  // namespace kh
