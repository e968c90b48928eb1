// The medal, rune and alloy replies. Medals ("souls" on the wire): the list,
// explorations, feeding, fitting and one-touch fitting, locks,
// decomposition, restore, the atlas hint and gift choices. Runes: one and
// all upgrades. Alloys: the list, the operations, the experience pools and
// the automatic resolve.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/AlloySystem.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/fleet/DecorationUpgradeSystem.h"
#include "app/fleet/MedalStoreScreens.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/DecorationGiftPanels.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationTickScreens.h"
#include "app/fleet/screens/DecorationUpgradeNewPanel.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/FuWenUpgradePanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/models/AlloyOptData.h"
#include "app/ports/StateChanges.h"
#include "app/ports/fleet/AlloysAutoResolved.h"
#include "app/ports/fleet/EVENT_DECORATION_REFRESH.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/EVENT_REFRESH_ALLOY.h"
#include "app/shell/managers/EventManager.h"
#include "equipment.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

DecorationDataSystem& data() { return DecorationDataSystem::instance(); }

// A plain linear search over a short literal list; an empty list gives false.
bool typeIn(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

void onAddSoulOwnedPaper(msg::DseAddSoulOwnedPaper& pkg) { AtlasMainPanel::showMedalMsg(pkg); }

void onSoulList(msg::DseSoulList& pkg) {
    WaitCloser wait(Wait::Framed);
    // The data system takes the list first because later steps depend on it. The upgrade system's
    // call below, for instance, is given no list and has to find the new levels already stored.
    data().onListResponse(pkg);
    DecorationListSystem::instance().onListResponse(pkg.soul());
    // The upgrade screen shows the levels the new list carries.
    DecorationUpgradeSystem::instance().onListResponse();
    DecorationGenerateSystem::instance().onEnterResponse(pkg);
    refreshMedalStoreScreens();
    // Sent last, so listeners to the "medals" change run after every system above has taken the
    // new list.
    dispatchGameEvent(ports::StateChanged{"medals"});
}

// Every exploration result goes to the exploration view; the senior and
// quick screens take their own modes.
void onSoul(msg::DseSoul& pkg) {
    WaitCloser wait(Wait::Framed);
    // A refused exploration ends the repeating. The flag is cleared before the result is handed
    // on, so the systems called below already see it as false.
    if (pkg.res() != 0) DecorationFiftyResultSystem::instance().isRepeat = false;
    DecorationGenerateSystem::instance().onGenerateResult(pkg);
    // The two type sets do not overlap, so a reply reaches at most one of these screens besides
    // the exploration view. Type 6 goes to the senior screen, type 5 to the quick one, and type 1
    // to neither.
    if (typeIn(pkg.type(), {3, 4, 6})) DecorationSeniorSystem::instance().onGenerateSeniorResult(pkg);
    if (typeIn(pkg.type(), {2, 5, 7})) DecorationQuickSystem::instance().onGenerateQuickResult(pkg);
}

void onSoulEat(msg::DseSoulEat& pkg) {
    WaitCloser wait(Wait::Framed);
    // Sent for every operation and every result, refusals included, and before the screens below
    // react.
    dispatchGameEvent(EventDefines::EVENT_DECORATION_REFRESH{});
    switch (pkg.op_type()) {
        case 0:
            // A feeding goes out as a conversion into one medal and comes back
            // as one: its reply belongs to the upgrade screen that sent it.
            if (DecorationUpgradeSystem::instance().feeding()) {
                // The feeding test comes before any look at the result, so a refused feeding also
                // goes to the upgrade screen and never shows the conversion texts below.
                DecorationUpgradeSystem::instance().onUpgrade(pkg);
            } else if (pkg.res() == 0) {
                // After a successful conversion the description closes and the tab is cleaned
                // before the list is redrawn.
                DecorationZhuanHuaDescPanel::Close();
                DecorationZhuanhuaPanel::CleanTab();
                DecorationZhuanhuaPanel::refreshList();
            } else if (pkg.res() >= 1 && pkg.res() <= 5) {
                // Codes 1 to 5 have their own texts under this prefix. Anything else, such as 6 or
                // -1, falls to the general error below, which shows the number.
                reply::toastCode("panel_Decorationzhuanhua_wind_", pkg.res());
            } else {
                reply::toast("login_txt_error_2", {static_cast<long long>(pkg.res())});
            }
            break;
        case 1: DecorationUpgradeNewPanel::Wind_Words(pkg); break;
        // This screen is given only the result code, while the one above gets the whole reply.
        case 2: DecorationUpQualityPanel::Wind_Words_Revolve(pkg.res()); break;
        default: break;
    }
}

void onEquipSoul(msg::DseEquipSoul& pkg) {
    WaitCloser wait(Wait::Framed);
    // The change system handles the reply before the event, so screens that redraw on the event
    // come after it.
    DecorationChangeSystem::instance().onEquip(pkg);
    dispatchGameEvent(EventDefines::EVENT_DECORATION_REFRESH{});
}

// The reply's content is not used. With no other work to do, the wait is ended directly instead of
// through a WaitCloser.
void onUnEquipSoul(msg::DseUnEquipSoul&) { reply::endWait(Wait::Framed); }

void onSoulLockOpt(msg::DseSoulLockOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    DecorationListPanel::lock_wind_word(pkg.sucess());
}

void onSoulDecompose(msg::DseSoulDecompose& pkg) {
    WaitCloser wait(Wait::NoImage);
    // Both dialogs close before the result is worded, whether or not the decomposition succeeded.
    DecorationiRetiredPanel::Close();
    DecorationShortcutPanel::close();
    DecorationResolvePanel::Wind_Words(pkg);
}

void onSoulRestore(msg::DseSoulRestore& pkg) {
    WaitCloser wait(Wait::NoImage);
    DecorationHYPanel::Close();
    DecorationHuanyuanPanel::Wind_Words(pkg);
}

void onAutoEquipSoul(msg::DseAutoEquipSoul& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0:
            // The order matters: pkgsort works on the reply first, the panel then words it, and
            // only after that is the data system told of the change.
            DecorationDataSystem::pkgsort(pkg);
            MarinePanel::aotudecWindWord(pkg);
            data().onAutoEquipChange(pkg);
            break;
        case 1:
        case 2:
        case 3:
        case 4: reply::toastCode("panel_autoEquipSoul_res_", pkg.res()); break;
        // Code and key number part ways here, because key 5 is the text for unknown codes. Result
        // 5 shows key 6, and a result such as 9 shows key 5.
        case 5: reply::toast("panel_autoEquipSoul_res_6"); break;
        default: reply::toast("panel_autoEquipSoul_res_5"); break;
    }
}

void onUnAutoEquipSoul(msg::DseUnAutoEquipSoul& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0:
            DecorationDataSystem::unpkgsort(pkg);
            MarinePanel::aotudecWindWordForUnEquip(pkg);
            data().onAutoUnEquipChange(pkg);
            break;
        // Removal shares the fitting's texts but numbers its codes differently: 1 shows key 2 and
        // 6 shows key 7. A 2, which has its own text when fitting, gets the general key 5 here.
        case 1: reply::toast("panel_autoEquipSoul_res_2"); break;
        case 6: reply::toast("panel_autoEquipSoul_res_7"); break;
        default: reply::toast("panel_autoEquipSoul_res_5"); break;
    }
}

void onUseSoulGift(msg::DseUseSoulGift& pkg) {
    WaitCloser wait(Wait::Framed);
    // The dialog that sent the request recorded its kind.
    switch (data().giftChoiceKind) {
        // The reply goes to the dialog of the recorded kind, with refusals passed on as well. Any
        // other kind only ends the wait. The kind is not reset here, so it stays until something
        // else sets it.
        case 1: Decoration14select1::selectResult(pkg.res()); break;
        case 2: SpyTwoSelectOnePanel::selectResult(pkg.res()); break;
        case 3: PromoteFiveSelectOnePanel::selectResult(pkg.res()); break;
        case 4: PromoteSixSelectOnePanel::selectResult(pkg.res()); break;
        default: break;
    }
}

void runeError(int error) {
    // The text keys have gaps, so the table maps error n to entry n - 1. Error 5 reads entry 4 and
    // shows key 6; error 8 shows key 14. The range test below keeps the index inside the eight
    // entries, and an error outside 1 to 8 shows nothing.
    static constexpr int kKeys[] = {1, 2, 3, 4, 6, 7, 13, 14};
    if (error >= 1 && error <= 8) reply::toastCode("panel_fuwen_wind_", kKeys[error - 1]);
}

void onRunesUpgrade(msg::DseRunesUpgrade& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.error() != 0) return runeError(pkg.error());
    // The upgrade panel is closed through its own close handler before the rune panel behind it is
    // refreshed.
    FuWenUpgradePanel::onCloseBtnClicked();
    FuWenPanel::RefreshPanel();
    FuWenPanel::BuffWindWord();
}

void onRunesUpgradeOnekey(msg::DseRunesUpgradeOnekey& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.error() != 0) return runeError(pkg.error());
    // Upgrading all runes announces success with a toast and, unlike the single upgrade, does not
    // close the upgrade panel.
    reply::toast("panel_fuwen_wind_12");
    FuWenPanel::RefreshPanel();
    FuWenPanel::BuffWindWord();
}

void onAlloyPartsList(msg::DseAlloyPartsList& pkg) {
    WaitCloser wait(Wait::NoImage);
    auto& a = AlloyOptData::instance();
    // The list and the automatic resolve setting are both stored before any screen is refreshed,
    // since the resolve screen's check mark is read back from this model a few lines down.
    a.processData(pkg.datalist());
    a.setAutoResolve(pkg.autoexp());
    if (AlloyResolvePanel::isOpen()) {
        AlloyResolvePanel::refresh();
        AlloyResolvePanel::refreshCheckAutoResolve(AlloyOptData::instance().getAutoResolve());
    }    // The alloy screens other than the resolve screen redraw on the new list.
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ALLOY{});
}

void onAlloyPartsOpt(msg::DseAlloyPartsOpt& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The whole reply is handled first, whatever its outcome. Two events follow, because both the
    // alloy screens and the marine screens may have to redraw.
    AlloySystem::instance().DealData(pkg);
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ALLOY{});
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
}

void onAlloyPointList(msg::DseAlloyPointList& pkg) {
    WaitCloser wait(Wait::Framed);
    // The pools are stored before either panel is refreshed. The resolve panel is refreshed only
    // while open, whereas the detail panel is called without that test.
    AlloyOptData::instance().processExpData(pkg.pointlist());
    AlloyDetailPanel::refreshExpPool();
    if (AlloyResolvePanel::isOpen()) AlloyResolvePanel::refreshExpPool();
}

void onAlloyAutoPoint(msg::DseAlloyAutoPoint& pkg) {
    // The sum is 64 bits wide, so adding many points cannot overflow an int. It only decides
    // whether to announce: points of 0, 30 and 12 give 42 and send the event, while an empty list
    // or all zeros sends nothing. The event does not carry the amount, and no pool is changed
    // here.
    long long sum = 0;
    for (const auto& p : pkg.pointlist()) sum += p.point();
    if (sum > 0) dispatchGameEvent(ports::AlloysAutoResolved{});
}

}  // namespace

// Each message type is paired with the handler that takes it. A handler added above stays
// unreachable until it gets a line here.
void registerMedals(BasicWatcher& t) {
    t.on<msg::DseAddSoulOwnedPaper>(onAddSoulOwnedPaper);
    t.on<msg::DseSoulList>(onSoulList);
    t.on<msg::DseSoul>(onSoul);
    t.on<msg::DseSoulEat>(onSoulEat);
    t.on<msg::DseEquipSoul>(onEquipSoul);
    t.on<msg::DseUnEquipSoul>(onUnEquipSoul);
    t.on<msg::DseSoulLockOpt>(onSoulLockOpt);
    t.on<msg::DseSoulDecompose>(onSoulDecompose);
    t.on<msg::DseSoulRestore>(onSoulRestore);
    t.on<msg::DseAutoEquipSoul>(onAutoEquipSoul);
    t.on<msg::DseUnAutoEquipSoul>(onUnAutoEquipSoul);
    t.on<msg::DseUseSoulGift>(onUseSoulGift);
    t.on<msg::DseRunesUpgrade>(onRunesUpgrade);
    t.on<msg::DseRunesUpgradeOnekey>(onRunesUpgradeOnekey);
    t.on<msg::DseAlloyPartsList>(onAlloyPartsList);
    t.on<msg::DseAlloyPartsOpt>(onAlloyPartsOpt);
    t.on<msg::DseAlloyPointList>(onAlloyPointList);
    t.on<msg::DseAlloyAutoPoint>(onAlloyAutoPoint);
}

}  // namespace kh::replies
