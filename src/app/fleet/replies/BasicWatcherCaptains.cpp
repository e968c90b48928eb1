// The captain replies: the captain list and pieces, the recruitment state,
// the results of upgrading, composing, firing, promoting, exchanging,
// recruiting, buying recruit items, equipping, locking, selling pieces and
// opening captain gift boxes, the exchange counts, the first-time flag and
// the captain-exchange event.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"
#include "app/fleet/screens/JianZhangChangePanel.h"
#include "app/fleet/screens/JianZhangDetailPanel.h"
#include "app/fleet/screens/JianZhangHuanYuanPanel.h"
#include "app/fleet/screens/JianZhangHundredResultPanel.h"
#include "app/fleet/screens/JianZhangJinShengPanel.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"
#include "app/fleet/screens/JianZhangRetiredPanel.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianZhangUpgradePanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/JianzhangPieceExchangePanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/fleet/screens/RedJianZhangGetPanel.h"
#include "app/fleet/screens/ShenZaoJianZhangGetPanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/JianZhangOptData.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "fleet.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The event carries no data, so listeners have to read the models themselves. Handlers that store
// part of a reply therefore call this after the store, never before it.
void refreshItems() {
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

JianZhangSystem& captains() { return JianZhangSystem::instance(); }
// The roster is reached by pointer and may be null, unlike the system above. Each list handler
// tests it, and with no roster it drops the reply's data but still redraws the screens.
JianZhangOptData* roster() { return JianZhangOptData::find(); }
// The captain and piece lists and the captain updates redraw the detail and the pieces.
void redrawCaptainScreens() {
    // Both calls are made without an open test, on success and on failure alike. Callers that
    // change the roster do so first, since these calls take no arguments and can only show what is
    // already stored.
    JianZhangDetailPanel::Fresh();
    JianzhangPieceExchangePanel::refresh();
}

// A captain box's outcome: a captain already owned comes as its pieces.
template <class Dialog>
void captainBoxResult(const msg::DseUseSuperCaptainGift& pkg) {
    // The notice needs all three conditions: the dialog is still open, the box succeeded, and the
    // captain was turned into pieces. The result on the next line is passed on in every case, even
    // when the dialog is closed.
    if (Dialog::isOpen() && pkg.sucess() && pkg.changepice()) reply::toast("panel_jianzhang_select_piece");
    Dialog::selectResult(pkg.sucess());
}

// The list follows a dismissal: the detail of a captain no longer in it closes.
void onCaptainList(msg::DseCaptainList& pkg) {
    if (auto* r = roster()) r->processData(pkg.captainlist());
    redrawCaptainScreens();
    refreshItems();
}

void onCaptainPieceList(msg::DseCaptainPieceList& pkg) {
    if (auto* r = roster()) r->addPieceData(pkg.captainpiecelist());
    redrawCaptainScreens();
}

void onCaptainData(msg::DseCaptainData& pkg) {
    auto& c = captains();
    // The data is stored before the event and before OpenPanel, so whatever reads the system from
    // either finds the new values.
    c.setData(pkg);
    refreshItems();
    c.OpenPanel();
}

void onUpdateCaptain(msg::DseUpdateCaptain& pkg) {
    if (auto* r = roster()) r->UpdateCaptain(pkg.captain());
    redrawCaptainScreens();
    refreshItems();
}

void onUpgradeCaptain(msg::DseUpgradeCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    // Without the alltactic flag this is the upgrade of one captain, and the panel words every
    // result itself. The early return still ends the wait, because WaitCloser acts when the scope
    // is left.
    if (!pkg.alltactic()) return JianZhangUpgradePanel::Wind_Words(pkg.res());
    switch (pkg.res()) {
        case 0:
            MarineAllUpgradeResultPanel::new_(2, pkg);
            // The extra toast appears only while IsMaxAllCaptainUpgrade is false, so a player who
            // has reached the maximum sees the result panel alone.
            if (!MarineSystem::IsMaxAllCaptainUpgrade()) reply::toast("panel_MarineAllUpgradePanel_result_wind_5");
            break;
        case 2: reply::toast("panel_marine_all_cap_up_wind_2"); break;
        case 3: reply::toast("panel_marine_all_cap_up_wind_3"); break;
        case 5: reply::toast("panel_MarineAllUpgradePanel_result_wind_4"); break;
        // Codes without a text of their own are shown as a number: 1 and 4, for example, end up
        // here.
        default: reply::toast("panel_dftz_windwd_1", {static_cast<long long>(pkg.res())}); break;
    }
}

void onComposeCaptain(msg::DseComposeCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    JianzhangPanel::Hecheng_wind_word(pkg.res());
    redrawCaptainScreens();
    refreshItems();
}

void onFireCaptain(msg::DseFireCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    JianzhangPanel::Jiegu_wind_word(pkg.res());
    // Both dialogs close whatever the result, so after a refusal the player has to open them
    // again.
    JianZhangRetiredPanel::Close();
    JianZhangHuanYuanPanel::Close();
    refreshItems();
}

// The promotion marks are cleared only by the success that used them.
void onPromoteCaptain(msg::DsePromoteCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    redrawCaptainScreens();
    auto& c = captains();
    const int res = pkg.res();
    if (c.isRedJZ && res == 0) {
        // The id is read before the reset below clears it. A mark set without an id opens the
        // panel with 0.
        RedJianZhangGetPanel::open(c.RedJZ_id.value_or(0));
        c.isRedJZ = false;
        c.RedJZ_id.reset();
        RedJianZhangGetPanel::Wind_Words(res);
    } else if (c.ShenZaoJZ_id && res == 0) {
        // The branch condition has already found a value in the optional, so it can be
        // dereferenced here. The reset has to stay after this line.
        ShenZaoJianZhangGetPanel::open(*c.ShenZaoJZ_id);
        JianZhangJinShengPanel::Wind_Words(res);
        c.ShenZaoJZ_id.reset();
    } else {
        // Ordinary promotions and all failures come here. A failed marked promotion keeps its
        // mark, so a later successful reply still opens the special panel.
        JianZhangJinShengPanel::Wind_Words(res);
    }
    refreshItems();
}

void onExchangeCaptain(msg::DseExchangeCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    // Only a successful exchange changes the stored data, and it does so before the panel words
    // the result and the item event goes out.
    if (pkg.res() == 0)
        captains().updateExchangeData(pkg);
    JianXhangDuiHuanPanel::Wind_Words(pkg.res());
    refreshItems();
}

void onExchangeCaptainCount(msg::DseExchangeCaptainCount& pkg) {
    captains().setExchangeData(pkg.exchangecaptaincountdata());
}

void onRecruitCaptain(msg::DseRecruitCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    // There is no test of the result before this toast, so success is announced through the same
    // key prefix as the refusals.
    reply::toastCode("panel_shop_zhaomu_wind_", pkg.res());
    // Recruited captains join the roster and the free recruitment's time moves on.
    if (pkg.res() == 0) {
        // Nothing is stored from this reply. The three answers come back later through
        // onCaptainList, onCaptainPieceList and onCaptainData, which do the storing and redrawing.
        auto& s = SocketSender::instance();
        s.DceCaptainList();
        s.DceCaptainPieceList();
        s.DceCaptainData();
    }
    // The shop closes on a refusal as well, and on success it is closed before a result panel
    // opens.
    JianZhangShopPanel::close();
    if (pkg.res() == 0) {
        // The number of captain ids in the reply picks the result panel, not a mode field. Ten ids
        // open the ten panel, while a count such as 0 or 5 opens nothing and raises no error.
        switch (pkg.captainid_size()) {
            case 1: JianZhangOpenOnePanel::open(pkg); break;
            case 10: JianZhangOpenTenPanel::open(pkg); break;
            case 100:
                // A hundred draw has its own result panel, but the ten panel's item display is
                // refreshed first.
                JianZhangOpenTenPanel::RefreshDJItem();
                JianZhangHundredResultPanel::open(pkg);
                break;
            default: break;
        }
    }
    // This stands outside the success test: any reply with a positive score shows it, and a score
    // of 0 stays silent.
    if (pkg.score() > 0) reply::toast("panel_shop_txt_windword_12", {static_cast<long long>(pkg.score())});
    refreshItems();
}

void onBuyRecruitItem(msg::DseBuyRecruitItem& pkg) {
    WaitCloser wait(Wait::NoImage);
    reply::toastCode("panel_shop_buyzhaomu_wind_", pkg.res());
    // The bought items are counted from the bag.
    if (pkg.res() == 0) SocketSender::instance().getBagItemData();
    refreshItems();
}

void onEquipCaptain(msg::DseEquipCaptain& pkg) {
    WaitCloser wait(Wait::NoImage);
    // The result is worded before the window closes, and the window closes on failure too.
    JianZhangChangePanel::wind(pkg.res());
    JianZhangChangePanel::CloseWindow();
    refreshItems();
}

void onUseSuperCaptainGift(msg::DseUseSuperCaptainGift& pkg) {
    WaitCloser wait(Wait::Framed);
    // The reply is matched to its dialog by boxOpenType(), not by one of its own fields, so that
    // value must still be the sender's when the answer arrives. The blueprint gift handler reads
    // the same function with other values: there 3, not 2, picks the choice of sixteen.
    switch (boxOpenType()) {
        case 1: captainBoxResult<Jianzhang8select1>(pkg); break;
        case 2: captainBoxResult<Jianzhang16select1>(pkg); break;
        default: captainBoxResult<Jianzhang4select1>(pkg); break;
    }
}

void onCaptainPieceSale(msg::DseCaptainPieceSale& pkg) {
    WaitCloser wait(Wait::NoImage);
    JianzhangPieceExchangePanel::Wind_Words(pkg);
    refreshItems();
}

void onCaptainLockOpt(msg::DseCaptainLockOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    JianzhangPanel::lock_wind_word(pkg.sucess());
}

}  // namespace

// The handlers above are local to this source, so this is the only way they get attached. A new
// handler needs a line here, and its parameter type must match the message type in the angle
// brackets.
void registerCaptains(BasicWatcher& t) {
    t.on<msg::DseCaptainList>(onCaptainList);
    t.on<msg::DseCaptainPieceList>(onCaptainPieceList);
    t.on<msg::DseCaptainData>(onCaptainData);
    t.on<msg::DseUpdateCaptain>(onUpdateCaptain);
    t.on<msg::DseUpgradeCaptain>(onUpgradeCaptain);
    t.on<msg::DseComposeCaptain>(onComposeCaptain);
    t.on<msg::DseFireCaptain>(onFireCaptain);
    t.on<msg::DsePromoteCaptain>(onPromoteCaptain);
    t.on<msg::DseExchangeCaptain>(onExchangeCaptain);
    t.on<msg::DseExchangeCaptainCount>(onExchangeCaptainCount);
    t.on<msg::DseRecruitCaptain>(onRecruitCaptain);
    t.on<msg::DseBuyRecruitItem>(onBuyRecruitItem);
    t.on<msg::DseEquipCaptain>(onEquipCaptain);
    t.on<msg::DseUseSuperCaptainGift>(onUseSuperCaptainGift);
    t.on<msg::DseCaptainPieceSale>(onCaptainPieceSale);
    t.on<msg::DseCaptainLockOpt>(onCaptainLockOpt);
}

}  // namespace kh::replies
