/*
 * Drives three token draws, each of which keeps a ranking for its screen. A catalogue tap sets
 * Open and sends the requests; the ranking reply opens the ghost-ship and warship screens, while
 * the gold leader waits for its info reply, which carries the ranking itself. Open is cleared as
 * the screen is created, so later replies just refresh it. Draw requests raise a wait that the
 * reply handlers end before they look at the result.
 */
#include "app/events/TokenDrawSystems.h"

#include <functional>

#include "app/events/EventDrawSupport.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

void tokenSend(const std::function<void(SocketSender&)>& fn) {
    fn(SocketSender::instance());
}

void tokenHide() { reply::endWait(reply::Wait::NoImage); }

}  // namespace

// ---- the ghost-ship treasure ----

void TanbaoSystem::openFromCatalogue() {
    Open = true;
    tokenSend([](SocketSender& s) {
        s.GetPaperPiece();
        s.DceGhostShipData();
        s.GetRankList(kRankType);
    });
}

// Purchase and exploration are sent back to back without waiting for the purchase reply, so the
// order of the two sends matters. TenTanbao with 4 tokens sends purchase type 2, then exploration
// 2; with 10 tokens it sends the exploration alone.
void TanbaoSystem::explore(int n, int buyType, int exploreId) {
    if (TanbaoPanel::getTanbaoLingCount() < n) {
        drawevent::wait(1);
        tokenSend([buyType](SocketSender& s) { s.BuyGhostShip(buyType); });
    }
    tokenSend([exploreId](SocketSender& s) { s.DceGhostShip(exploreId); });
}

void TanbaoSystem::GetFreeTanbao() {
    drawevent::wait(1);
    // Exploration id 3 is the free one; onExplore recognises it by the same number and hands it to
    // a different screen method.
    tokenSend([](SocketSender& s) { s.DceGhostShip(3); });
}

void TanbaoSystem::OpenOneBox(const msg::DropList& list) {
    TanbaoOpenOnePanel::showDrops("panel_event_draw_result", list);
}

void TanbaoSystem::OpenTenBox(const msg::DropList& list) {
    TanbaoOpenTenPanel::showDrops("panel_event_draw_result", list);
}

void TanbaoSystem::onRankList(const msg::DseRankList& pkg) {
    tokenHide();
    // Stored before the screen is refreshed or created, as the keeper holds the list the screen
    // shows.
    setRankData(pkg.data());
    TanbaoPanel::RefreshRankList();
    if (Open) {
        Open = false;
        TanbaoPanel::open();
    }
}

void TanbaoSystem::onData(const msg::DseGhostShipData& pkg) { TanbaoPanel::setValue(pkg.canfree(), pkg.totalcount()); }

void TanbaoSystem::onExplore(const msg::DseGhostShip& pkg) {
    tokenHide();
    if (pkg.reqid() == 3)
        TanbaoPanel::wind_word_for_get(pkg);
    else
        TanbaoPanel::wind_word(pkg);
}

void TanbaoSystem::onBuy(const msg::DseBuyGhostShip& pkg) {
    tokenHide();
    TanbaoPanel::wind_word_for_buy(pkg);
}

// ---- the gold leader ----

void JinPaiLingXiuSystem::openFromCatalogue(int model) {
    // The level limit applies to the second entry alone and is checked before Open is set, so a
    // refused tap cannot make a later reply open the screen.
    if (model == kSecondEntry && drawevent::playerLevel() < kSecondLevel) {
        reply::toast("panel_jinpailingxiu_comment_26");
        return;
    }
    drawevent::askBagOnce();
    Open = true;
    // The screen's model must be set before any draw: explore, GetFreeTanbao and onBuyOrder read
    // it back from there instead of taking it as an argument.
    JinPaiLingXiuPanel::setModel(model);
    tokenSend([model](SocketSender& s) {
        s.DceCaptainPieceList();
        s.DceGoldLeaderInfo(model);
    });
}

void JinPaiLingXiuSystem::explore(int n) {
    const int model = JinPaiLingXiuPanel::getModel();
    drawevent::wait(1);
    tokenSend([n, model](SocketSender& s) {
        // The order is bought for the full n, not for the shortfall, and has to go out before the
        // exploration that spends it.
        if (JinPaiLingXiuPanel::getTanbaoLingCount() < n) s.DceGoldLeaderBuyOrder(n, model);
        s.DceGoldLeaderExplore(n, model);
    });
}

void JinPaiLingXiuSystem::GetFreeTanbao() {
    const int model = JinPaiLingXiuPanel::getModel();
    drawevent::wait(1);
    tokenSend([model](SocketSender& s) { s.DceGoldLeaderGetOrder(model); });
}

// Fifty orders cost five times the price of ten: if position 8 holds 90, num 10 gives 90 and num
// 50 gives 450. Any other count gives 0.
long long JinPaiLingXiuSystem::orderPrice(int model, int num) {
    switch (num) {
        case 1: return drawevent::para(model, 7);
        case 10: return drawevent::para(model, 8);
        case 50: return drawevent::para(model, 8) * 5;
        default: return 0;
    }
}

void JinPaiLingXiuSystem::onInfo(const msg::DseGoldLeaderInfo& pkg) {
    tokenHide();
    if (pkg.sucess() == 1) return reply::toast("panel_jinpailingxiu_comment_22");
    if (pkg.sucess() != 0) return;
    // Kept only after both result checks, so a failed reply leaves the previous info, which
    // onGetOrder builds on.
    pkg_.keep(pkg);
    JinPaiLingXiuPanel::setValue(pkg.lasttime(), pkg.point());
    setRankData(pkg.rank());
    // A failed info reply leaves the screen armed for the next one.
    if (Open) {
        Open = false;
        JinPaiLingXiuPanel::open();
    }
    JinPaiLingXiuPanel::Refresh();
}

void JinPaiLingXiuSystem::onGetOrder(const msg::DseGoldLeaderGetOrder& pkg) {
    tokenHide();
    if (pkg.sucess() == 0) {
        int point = 0;
        if (pkg_.has()) {
            // Works on a copy of the kept info: the free wait is set to 0, the points stay as they
            // were, and the copy replaces the kept one. With no info yet, the screen gets 0
            // points.
            msg::DseGoldLeaderInfo next = *pkg_;
            next.set_lasttime(0);
            point = next.point();
            pkg_.keep(next);
        }
        JinPaiLingXiuPanel::setValue(0, point);
        JinPaiLingXiuPanel::Refresh();
        reply::toast("panel_jinpailingxiu_comment_30");
    } else {
        reply::toast(pkg.sucess() == 1 ? "panel_jinpailingxiu_comment_22" : "panel_jinpailingxiu_comment_23");
    }
}

void JinPaiLingXiuSystem::onExplore(const msg::DseGoldLeaderExplore& pkg) {
    tokenHide();
    switch (pkg.sucess()) {
        case 0:
            JinPaiLingXiuPanel::Refresh();
            // The drop count picks the result screen, so a fifty-fold draw shares the one used for
            // ten.
            if (pkg.items().droplist_size() == 1)
                JinPaiLingXiuPanel::OpenOne(pkg);
            else
                JinPaiLingXiuPanel::OpenTen(pkg);
            return;
        case 4: return reply::toast("panel_jinpailingxiu_comment_25");
        case 1: return reply::toast("panel_jinpailingxiu_comment_32");
        case 5: return reply::toast("panel_jinpailingxiu_comment_26");
        default: return reply::toast("panel_jinpailingxiu_comment_29");
    }
}

void JinPaiLingXiuSystem::onBuyOrder(const msg::DseGoldLeaderBuyOrder& pkg) {
    tokenHide();
    if (pkg.sucess() != 0) return;
    JinPaiLingXiuPanel::Refresh();
    // The price is worked out from the model now on the screen and the count in the reply.
    reply::toast("panel_jinpailingxiu_comment_21_1", {orderPrice(JinPaiLingXiuPanel::getModel(), pkg.num())});
}

// ---- the limited warship ----

void XianshizhanjianSystem::openFromCatalogue() {
    Open = true;
    tokenSend([](SocketSender& s) {
        s.GetPaperPiece();
        s.DceLimitShipData();
        s.GetRankList(kRankType);
    });
}

void XianshizhanjianSystem::blueClicked() {
    drawevent::wait(1);
    tokenSend([](SocketSender& s) { s.DceLimitShip(1); });
}

void XianshizhanjianSystem::redClicked() {
    drawevent::wait(1);
    tokenSend([](SocketSender& s) { s.DceLimitShip(2); });
}

// One extra draw is added once kFreeEvery has passed since the last free one. With freetimes 1 and
// lastfreetime 100000, time 171999 gives 1 and time 172000 gives 2.
int XianshizhanjianSystem::freeDraws() const {
    return freetimes + (drawevent::rawServerTime() - lastfreetime >= kFreeEvery ? 1 : 0);
}

// Repeats the last kind of draw: mode holds the mode of the last successful one. Blue is repeated
// only while a free draw is left; otherwise this falls to red, even after a blue draw.
void XianshizhanjianSystem::AutoChouJiang() {
    if (freeDraws() > 0 && mode == 1)
        blueClicked();
    else
        redClicked();
}

void XianshizhanjianSystem::BuyZJL(int id, int mode_) {
    tokenSend([id, mode_](SocketSender& s) { s.DceLimitShipBuyItem(id, mode_); });
}

void XianshizhanjianSystem::setValue(int rank_, int totalscore_, int freetimes_, int lastfreetime_) {
    rank = rank_;
    totalscore = totalscore_;
    freetimes = freetimes_;
    lastfreetime = lastfreetime_;
}

void XianshizhanjianSystem::setOpenTenValue() {
    ShopSpyHavTenForXianshiPanel::ifOpen([this](ShopSpyHavTenForXianshiPanel& p) { p.setValue(rank, totalscore); });
}

void XianshizhanjianSystem::onRankList(const msg::DseRankList& pkg) {
    tokenHide();
    setRankData(pkg.data());
    if (Open) {
        Open = false;
        XianshizhanjianPanel::open();
    }
    XianshizhanjianPanel::RefreshRankList();
}

void XianshizhanjianSystem::onData(const msg::DseLimitShipData& pkg) {
    XianshizhanjianPanel::setValue(pkg.rank(), pkg.totalscore(), pkg.freetimes(), pkg.lastfreetime());
    // A second copy besides the screen's: freeDraws and the result screens read these fields.
    setValue(pkg.rank(), pkg.totalscore(), pkg.freetimes(), pkg.lastfreetime());
}

void XianshizhanjianSystem::onDraw(const msg::DseLimitShip& pkg) {
    tokenHide();
    XianshizhanjianPanel::wind_word(pkg);
    // A failed draw stops after the screen has shown its message, so mode and any open result
    // screen stay unchanged.
    if (pkg.res() != 0) return;
    mode = pkg.mode();
    if (pkg.paperlist_size() == 1) {
        auto p = XianshizhanjianShipGet::panel();
        // Remembered before opening, because a result screen that is already up must be redrawn
        // after its values change; a newly opened one gets no extra update.
        const bool wasOpen = p != nullptr;
        if (!p) p = XianshizhanjianShipGet::open(pkg);
        if (!p) return;
        // The score comes from this draw, but rank and totalscore are those of the last data
        // reply.
        p->setValue(pkg.score(), rank, totalscore);
        // A draw without pieces passes piece id 0.
        p->SetPaperId(pkg.paperlist(0), pkg.paperpiecelist_size() > 0 ? pkg.paperpiecelist(0) : 0);
        if (wasOpen) XianshizhanjianShipGet::update();
        return;
    }
    auto p = ShopSpyHavTenForXianshiPanel::panel();
    const bool wasOpen = p != nullptr;
    if (!p) p = ShopSpyHavTenForXianshiPanel::open(pkg);
    if (!p) return;
    p->ids.assign(pkg.paperlist().begin(), pkg.paperlist().end());
    p->pieceIds.assign(pkg.paperpiecelist().begin(), pkg.paperpiecelist().end());
    // Called after the panel is known to exist, as it does nothing when that screen is closed.
    setOpenTenValue();
    if (wasOpen) ShopSpyHavTenForXianshiPanel::RefreshPanel();
}

void XianshizhanjianSystem::onBuy(const msg::DseLimitShipBuyItem& pkg) {
    XianshiSpyPanel::LimitShipWind(pkg);
    // A purchase can change counts shown on a result screen, so whichever one is open is refreshed
    // too.
    if (XianshizhanjianShipGet::isOpen()) XianshizhanjianShipGet::update();
    if (ShopSpyHavTenForXianshiPanel::isOpen()) ShopSpyHavTenForXianshiPanel::RefreshItemCount();
}

}  // namespace kh
