#include "app/ui/panel/gear/RuneScreens.h"

#include "app/game/core/io/replies/FleetPorts.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/gear/FuWenPanel.h"
#include "app/ui/panel/gear/FuWenUpgradePanel.h"
#include "app/ui/panel/gear/RefitAlloyPaperScreens.h"

namespace kh {

void bindRuneScreens() {
    if (ReplyPorts::exists()) {
        auto& s = ReplyPorts::instance().FuWenScreens;
        s.upgradeClose.bind(FuWenUpgradePanel::onCloseBtnClicked);
        s.RefreshPanel.bind(FuWenPanel::RefreshPanel);
        s.BuffWindWord.bind(FuWenPanel::BuffWindWord);
    }
    // The dock card's rune mark names the ship.
    if (FleetPorts::exists()) FleetPorts::instance().FuWenPanel.new_.bind([](const std::string& id) { FuWenPanel::open(id); });
    // The fleet screen's position choice names a fleet position (an empty
    // one is no ship of the list, which the screen refuses with its toast).
    if (ScenePorts::exists())
        ScenePorts::instance().bind("FuWenPanel.new", [](const ScenePorts::Args& a) {
            return FuWenPanel::open(a.empty() ? std::string() : fleetShipAt(a[0])) ? 1LL : 0LL;
        });
}

}  // namespace kh
