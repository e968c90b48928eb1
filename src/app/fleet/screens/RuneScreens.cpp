/*
 * Hands the rune screens' functions to the reply ports, so that callers reach the screens through
 * the ports; without existing ports nothing is bound.
 */
#include "app/fleet/screens/RuneScreens.h"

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
}

}  // namespace kh
