#include "app/fleet/MedalStoreScreens.h"

#include "app/fleet/DecorationChangeSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/DecorationGiftPanels.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationTickScreens.h"
#include "app/fleet/screens/PieceSelectPanel.h"

namespace kh {

void bindMedalStoreScreens() {
    if (DecorationChangeSystem::exists()) {
        auto& c = DecorationChangeSystem::instance();
        c.screen.open = [](const msg::SoulList& list, int position, int slot, const std::string& source,
                           const std::string& shipId, bool emptySlot) {
            DecorationChangePanel::open(list, position, slot, source, shipId, emptySlot);
        };
        c.screen.close = [] { DecorationChangePanel::close(); };
    }
    if (!ReplyPorts::exists()) return;
    auto& m = ReplyPorts::instance().MedalScreens;
    m.storeRefresh.bind([] {
        DecorationChangePanel::refresh();
        DecorationZhuanhuaPanel::refresh();
        DecorationResolvePanel::refresh();
        DecorationHuanyuanPanel::refresh();
        DecorationUpQualityPanel::refresh();
    });
    m.zhuanHuaDescClose.bind(DecorationZhuanHuaDescPanel::Close);
    m.zhuanhuaCleanTab.bind(DecorationZhuanhuaPanel::CleanTab);
    m.zhuanhuaRefresh.bind(DecorationZhuanhuaPanel::refreshList);
    m.upQualityWind.bind(DecorationUpQualityPanel::Wind_Words_Revolve);
    m.retiredClose.bind(DecorationiRetiredPanel::Close);
    m.shortcutClose.bind([] { DecorationShortcutPanel::close(); });
    m.hyClose.bind(DecorationHYPanel::Close);
    m.resolveWind.bind(DecorationResolvePanel::Wind_Words);
    m.huanyuanWind.bind(DecorationHuanyuanPanel::Wind_Words);
    m.aotudecWindWord.bind(MarinePanel::aotudecWindWord);
    m.aotudecUnEquip.bind(MarinePanel::aotudecWindWordForUnEquip);
    m.GetShipId.bind(MarinePanel::shownShipId);
    // Until the bag keeps it, the value the gift dialogs record routes the reply.
    m.select14.bind(Decoration14select1::selectResult);
    m.spyTwo.bind(SpyTwoSelectOnePanel::selectResult);
    m.promoteFive.bind(PromoteFiveSelectOnePanel::selectResult);
    m.promoteSix.bind(PromoteSixSelectOnePanel::selectResult);
}

}  // namespace kh
