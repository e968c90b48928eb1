/*
 * Connects the medal store's screens to the names and ports through which other code reaches them.
 * Named entries open the conversion, resolve, restore and gift dialogs, the change system receives
 * its open and close callbacks, and the reply ports get the refresh, close, message and selection
 * handlers. The named entries are bound even when there are no reply ports.
 */
#include "app/game/controllers/MedalStoreScreens.h"

#include "app/game/controllers/DecorationChangeSystem.h"
#include "app/game/controllers/GearModules.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/scenes/SceneKit.h"
#include "app/ui/panel/fleet/MarinePanel.h"
#include "app/ui/panel/gear/DecorationChangePanel.h"
#include "app/ui/panel/gear/DecorationGiftPanels.h"
#include "app/ui/panel/gear/DecorationRestoreScreens.h"
#include "app/ui/panel/gear/DecorationTickScreens.h"

namespace kh {

namespace {

using Args = ScenePorts::Args;


// "<Dialog>.new" (gift item id, choice ids ...): the bag opens a gift.
template <class Dialog>
void bindGift(const std::string& name) {
    // The first argument is the item and the rest are the choices: {501, 7, 9} opens item 501 with
    // choices {7, 9}, and {501} alone opens it with an empty list.
    bindGearName(name + ".new", [](const Args& a) {
        // Without arguments there is no a[0] to read, so the call does nothing.
        if (a.empty()) return;
        std::vector<int> choices;
        for (std::size_t i = 1; i < a.size(); ++i) choices.push_back(static_cast<int>(a[i]));
        Dialog::open(static_cast<int>(a[0]), std::move(choices));
    });
}

}  // namespace

void bindMedalStoreScreens() {
    // The callbacks are set on an existing system only, so DecorationChangeSystem must be added
    // before this runs.
    if (DecorationChangeSystem::exists()) {
        auto& c = DecorationChangeSystem::instance();
        c.screen.open = [](const msg::SoulList& list, int position, int slot, const std::string& source,
                           const std::string& shipId, bool emptySlot) {
            DecorationChangePanel::open(list, position, slot, source, shipId, emptySlot);
        };
        c.screen.close = [] { DecorationChangePanel::close(); };
    }
    bindGearName("DecorationZhuanhuaPanel.new", [](const Args&) { DecorationZhuanhuaPanel::open(); });
    bindGearName("DecorationResolvePanel.new", [](const Args&) { DecorationResolvePanel::open(); });
    bindGearName("DecorationHuanyuanPanel.new", [](const Args&) { DecorationHuanyuanPanel::open(); });
    bindGift<Decoration14select1>("Decoration14select1");
    bindGift<SpyTwoSelectOnePanel>("SpyTwoSelectOnePanel");
    bindGift<PromoteFiveSelectOnePanel>("PromoteFiveSelectOnePanel");
    bindGift<PromoteSixSelectOnePanel>("PromoteSixSelectOnePanel");

    if (!ReplyPorts::exists()) return;
    auto& m = ReplyPorts::instance().MedalScreens;
    // One store refresh reaches all five panels; which of them is on screen is not checked here.
    m.storeRefresh.bind([] {
        DecorationChangePanel::refresh();
        DecorationZhuanhuaPanel::refresh();
        DecorationResolvePanel::refresh();
        DecorationHuanyuanPanel::refresh();
        DecorationUpQualityPanel::refresh();
    });
    // This port belongs to ReplyPorts itself and not to its MedalScreens group.
    ReplyPorts::instance().DecorationTransformPanel.Wind_Words.bind(DecorationTransformPanel::Wind_Words);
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
    m.ForSpyOpenType.standIn([&m] { return m.spyOpenType; });
    // Each gift dialog has its own selection port, so a result reaches the dialog type it was
    // chosen in.
    m.select14.bind(Decoration14select1::selectResult);
    m.spyTwo.bind(SpyTwoSelectOnePanel::selectResult);
    m.promoteFive.bind(PromoteFiveSelectOnePanel::selectResult);
    m.promoteSix.bind(PromoteSixSelectOnePanel::selectResult);
}

}  // namespace kh
