/*
 * Connects the fitting controller to its panel and redraws the medal store panels together.
 */
#include "app/fleet/MedalStoreScreens.h"

#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationTickScreens.h"

namespace kh {

void bindMedalStoreScreens() {
    // Assigns into the existing controller, so binding again simply replaces the functions.
    auto& c = DecorationChangeSystem::instance();
    c.screen.open = [](const msg::SoulList& list, int position, int slot, const std::string& source,
                       const std::string& shipId, bool emptySlot) {
        DecorationChangePanel::open(list, position, slot, source, shipId, emptySlot);
    };
    c.screen.close = [] { DecorationChangePanel::close(); };
}

void refreshMedalStoreScreens() {
    // Every panel is asked to refresh without checking here which of them is open.
    DecorationChangePanel::refresh();
    DecorationZhuanhuaPanel::refresh();
    DecorationResolvePanel::refresh();
    DecorationHuanyuanPanel::refresh();
    DecorationUpQualityPanel::refresh();
}

}  // namespace kh
