#include "app/ui/panel/gear/RuneScreens.h"

#include "app/game/core/io/replies/FleetPorts.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/ui/panel/gear/FuWenPanel.h"
#include "app/ui/panel/gear/FuWenUpgradePanel.h"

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
