/*
 * Connects the function slots of the reply table and the gear ports to the captain shop's panels,
 * so a reply or a bag action reaches its screen through a bound name. bindCaptainShopScreens sets
 * up both groups. Most slots go straight to a panel, while the recruitment and purchase results
 * show a text and, on result 0, send requests for the data they changed.
 */
#include "app/fleet/CaptainShopBindings.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Gear.h"
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"
#include "app/fleet/screens/JianZhangHundredResultPanel.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"

namespace kh {

namespace {

// A captain box's outcome: a captain already owned comes as its pieces.
template <class Dialog>
void captainBoxResult(const msg::DseUseSuperCaptainGift& pkg) {
    // The open check comes before selectResult, so the toast depends on the dialog's state as the
    // reply found it. A failed reply shows no toast here but still reaches selectResult.
    if (Dialog::isOpen() && pkg.sucess() && pkg.changepice()) reply::toast("panel_jianzhang_select_piece");
    Dialog::selectResult(pkg.sucess());
}

void recruitResultText(int res) {
    reply::toastCode("panel_shop_zhaomu_wind_", res);
    // Recruited captains join the roster and the free recruitment's time moves on.
    if (res == 0 && SocketSender::exists()) {
        auto& s = SocketSender::instance();
        s.DceCaptainList();
        s.DceCaptainPieceList();
        s.DceCaptainData();
    }
}

void buyItemText(int res) {
    reply::toastCode("panel_shop_buyzhaomu_wind_", res);
    // The bought items are counted from the bag.
    if (res == 0 && SocketSender::exists()) SocketSender::instance().getBagItemData();
}

void bindReplies(ReplyPorts& r) {
    auto& c = r.CaptainScreens;
    c.duiHuanWind.bind(JianXhangDuiHuanPanel::Wind_Words);
    c.shopClose.bind([] { JianZhangShopPanel::close(); });
    c.openTenRefresh.bind([] { JianZhangOpenTenPanel::RefreshDJItem(); });
    c.hundredResult.bind([](const msg::DseRecruitCaptain& pkg) { JianZhangHundredResultPanel::open(pkg); });
    // Each box size has its own instantiation, so a reply tests and updates the dialog of its own
    // size alone.
    c.select8.bind(captainBoxResult<Jianzhang8select1>);
    c.select16.bind(captainBoxResult<Jianzhang16select1>);
    c.select4.bind(captainBoxResult<Jianzhang4select1>);
    auto& s = r.ShopPanel;
    s.RecruitCaptain_wind_word.bind(recruitResultText);
    s.BuyRecruitItem_wind_word.bind(buyItemText);
    s.OneOpen.bind([](const msg::DseRecruitCaptain& pkg) { JianZhangOpenOnePanel::open(pkg); });
    s.TenOpen.bind([](const msg::DseRecruitCaptain& pkg) { JianZhangOpenTenPanel::open(pkg); });
    // Bound directly, without captainBoxResult, because the piece toast belongs to captains.
    r.PlaneScreens.giftResult.bind(PlaneItemSelectPlane::selectResult);
}

void bindOpeners(ports::Gear& p) {
    p.JianZhangShopPanel.new_.bind([] { JianZhangShopPanel::open(); });
    p.Jianzhang8select1.new_.bind(openGiftBox<Jianzhang8select1>);
    p.Jianzhang16select1.new_.bind(openGiftBox<Jianzhang16select1>);
    p.Jianzhang4select1.new_.bind(openGiftBox<Jianzhang4select1>);
    p.PlaneItemSelectPlane.new_.bind(openGiftBox<PlaneItemSelectPlane>);
}

}  // namespace

// The reply slots are bound if their module exists; the openers are bound in either case.
void bindCaptainShopScreens() {
    if (ReplyPorts::exists()) bindReplies(ReplyPorts::instance());
    bindOpeners(ports::gear());
}

}  // namespace kh
