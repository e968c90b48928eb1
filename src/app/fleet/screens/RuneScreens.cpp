#include "app/fleet/screens/RuneScreens.h"

#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/FuWenUpgradePanel.h"

namespace kh {

void bindRuneScreens() {
    if (ReplyPorts::exists()) {
        auto& s = ReplyPorts::instance().FuWenScreens;
        s.upgradeClose.bind(FuWenUpgradePanel::onCloseBtnClicked);
        s.RefreshPanel.bind(FuWenPanel::RefreshPanel);
        s.BuffWindWord.bind(FuWenPanel::BuffWindWord);
    }
    // The dock card's rune mark and the fleet screen's position choice name
    // the ship (an empty position names none, which the screen refuses with
    // its toast).
    if (FleetPorts::exists()) FleetPorts::instance().FuWenPanel.new_.bind([](const std::string& id) { FuWenPanel::open(id); });
}

}  // namespace kh
