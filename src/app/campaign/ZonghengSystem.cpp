/*
 * Runs the client side of the Zongheng tower: it sends the player's requests, keeps what the
 * server answers and hands the results to the panels. setData and setSDData turn replies into the
 * lists kept here, while showZonghengShop and dealPurchase choose which window opens or refreshes.
 * Finding an enemy passes through a timed curtain, and starting a battle or sweep may first ask
 * for confirmation. Several flags are one-time requests that the next matching reply consumes.
 */
#include "app/campaign/ZonghengSystem.h"

#include "app/campaign/PveCommon.h"
#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/fleet/FleetScreen.h"
#include "app/ports/fleet/LineUp.h"
#include "platform/Places.h"
#include "app/base/SceneKit.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"

namespace kh {

namespace {

constexpr long long kCurtainHold = 2;

std::string text(const char* key) { return reply::text(key); }

}  // namespace

// Below the required level nothing is sent. Otherwise the shop data is requested as well as the
// tower's; whether a shop reply opens the panel depends on zongheng_shop_open_flag, not on this
// call.
void ZonghengSystem::enter() {
    if (pve::playerLevel() < kEnterLevel) {
        scenekit::levelToast(kEnterLevel);
        return;
    }
    openZonghengShop();
    scenekit::send([](SocketSender& s) { s.EnterStageTower(); });
}

void ZonghengSystem::openZonghengPanel() { GuardZonghengPanel::open(); }

void ZonghengSystem::showBaozang() { GuardZonghengBaoZangPanel::open(); }

void ZonghengSystem::showBuff() { GuardZonghengBuffPanel::open(); }

void ZonghengSystem::showFight() {
    LoadingFrame_Show(2, text("panel_guard_zongheng_comment_27"), [this] {
        // The curtain does not take itself down, so the callback has to. While it stays up,
        // LoadingFrame_Show ignores further calls.
        LoadingFrame_Hide();
        scenekit::send([](SocketSender& s) { s.FindEnemyForStageTower(); });
    });
}

void ZonghengSystem::sendBattle() {
    // Copied so that the request carries the position selected now, whatever happens to Select_pos
    // later.
    const int pos = Select_pos;
    scenekit::send([pos](SocketSender& s) { s.enterBattle(BATTLE_TYPE_ZONGHENG, std::to_string(pos), 0); });
}

// Asks first unless the kept data says a battle was already fought; having no data also leads to
// the question. One answer starts the battle, the other opens the fleet screen instead.
void ZonghengSystem::gotoFight() {
    if (ZH_Data.has() && ZH_Data->hadbattle()) {
        sendBattle();
        return;
    }
    AlertFrame::open(text("panel_guard_zongheng_comment_9"), text("panel_guard_zongheng_comment_10"),
                     text("panel_guard_zongheng_comment_11"), [] {
                         ZonghengSystem::instance().sendBattle();
                     },
                     [] { places::open(ports::FleetScreen{}); }, "", 3);
}

void ZonghengSystem::gotoSaoDang() {
    // Shared by the direct path and the confirm button, so both send the same request.
    auto sweep = [] { scenekit::send([](SocketSender& s) { s.StageTowerSweep(); }); };
    if (ZH_Data.has() && ZH_Data->hadbattle()) {
        sweep();
        return;
    }
    AlertFrame::open(text("panel_guard_zongheng_comment_9_2"), text("panel_guard_zongheng_comment_10_2"),
                     text("panel_guard_zongheng_comment_11"), sweep,
                     [] { places::open(ports::LineUp{.open = false, .tower = true}); }, "", 3);
}

// Each reply replaces the lists completely. Stages count from 1: odd ones go to sd_buylist while
// boxes remain, even ones to sd_bufflist until bought. With boxtimes 3 and openboxtimes 1, stage 5
// is listed as two boxes are left; stage 4 is listed if hadbuy is false. The number is stored with
// the entry because skipped stages make list positions differ from it.
void ZonghengSystem::setData(const msg::DseStageTowerData& pkg) {
    ZH_Data.keep(pkg);
    sd_buylist.clear();
    sd_bufflist.clear();
    for (int i = 1; i <= pkg.stagelist_size(); ++i) {
        const auto& s = pkg.stagelist(i - 1);
        if (i % 2 == 1) {
            if (s.boxtimes() - s.openboxtimes() > 0) sd_buylist.push_back({i, s});
        } else if (!s.hadbuy()) {
            sd_bufflist.push_back({i, s});
        }
    }
    ZH_Star_Beishu.clear();
    // Takes at most three multipliers, and fewer when the server sends fewer, so readers must
    // check the size.
    for (int i = 0; i < 3 && i < pkg.mutistarlist_size(); ++i) ZH_Star_Beishu.push_back(pkg.mutistarlist(i));
}

void ZonghengSystem::setSDData(const msg::DseStageTowerSweep& pkg) {
    // Depends on the tower data held at this moment: with finishedstage 4 the sweep starts at
    // stage 5, and without data at stage 1.
    sd_firststage = getData() ? getData()->finishedstage() + 1 : 1;
    sd_stagelist.clear();
    const auto& drops = pkg.stagelist().droplist();
    for (int i = 0; i < drops.size(); ++i) {
        // Drops arrive as one flat list and are cut into groups of three: seven drops give groups
        // of 3, 3 and 1. Index 0 opens the first group, so back() always has one to work on.
        if (i % 3 == 0) sd_stagelist.emplace_back();
        sd_stagelist.back().push_back(drops.Get(i));
    }
    sd_freeboxlist.assign(pkg.freeboxlist().droplist().begin(), pkg.freeboxlist().droplist().end());
}

// Searches the first eight ships, then the first two reserves, and returns nullptr if no id
// matches. The pointer refers into Fight_Ship_Data, so it must not be kept across a replacement of
// that data.
const msg::BattleShip* ZonghengSystem::getFightShipDataByServerId(const std::string& id) const {
    if (!Fight_Ship_Data.has() || !Fight_Ship_Data->has_tactic()) return nullptr;
    const auto& t = Fight_Ship_Data->tactic();
    for (int i = 0; i < t.shiplist_size() && i < 8; ++i)
        if (t.shiplist(i).id() == id) return &t.shiplist(i);
    for (int i = 0; i < t.reserveshiplist_size() && i < 2; ++i)
        if (t.reserveshiplist(i).id() == id) return &t.reserveshiplist(i);
    return nullptr;
}

void ZonghengSystem::openZonghengShop() {
    scenekit::send([](SocketSender& s) { s.SeikoShopData(); });
}

void ZonghengSystem::showZonghengShop(const msg::DseSeikoShopData& pkg) {
    // The data is stored whether the panel opens or only refreshes. The open flag is used up by
    // the first reply, so later replies refresh.
    setShopData(pkg);
    if (zongheng_shop_open_flag) {
        zongheng_shop_open_flag = false;
        GuardZonghengShopPanel::open(pkg);
    } else {
        GuardZonghengShopPanel::refresh(pkg);
    }
}

void ZonghengSystem::dealPurchase(const msg::DseStageTowerPurchaseAndResurr& pkg) {
    // A refusal shows the toast for its code and stops before any panel or flag is touched.
    if (pkg.res() != 0) {
        reply::toastCode("panel_guard_zongheng_buff_show_text_", pkg.res());
        return;
    }
    GuardZonghengBaoZangPanel::refresh();
    switch (pkg.type()) {
        case 1:
            if (pkg.batbuy() == 1) {
                // The flag sends one batch result to the sweep's own box panel; clearing it lets
                // the next batch purchase use the ordinary drops window.
                if (isSDBuyBZ) {
                    isSDBuyBZ = false;
                    GuardZonghengSDBZOpenPanel::open(pkg.list(), 2);
                } else {
                    places::open(ports::DropsWindow{.drops = &pkg.list()});
                }
            } else {
                GuardZonghengBaoZangPanel::showGetGoods(pkg.list());
            }
            break;
        case 5: reply::toast("panel_guard_zongheng_buff_show_text_0_1"); break;
        case 2:
        case 3:
        case 4:
            // CurIndex() hands out a reference, so this resets the panel's own index, and it does
            // so before the refresh below.
            GuardZonghengSDBuffPanel::CurIndex() = 1;
            GuardZonghengSDBuffPanel::closeCurWin();
            GuardZonghengSDBuffPanel::refresh();
            reply::toast("panel_guard_zongheng_buff_show_text_0_2");
            break;
        case 6: GuardZonghengSDBZOpenPanel::open(pkg.list(), 2); break;
        default: reply::toast("panel_guard_zongheng_buff_show_text_0_2"); break;
    }
}

// Only one curtain exists at a time. If one is up, or there is no alert layer, the call returns
// and done is never run, so callers cannot rely on it as a plain delay.
void ZonghengSystem::LoadingFrame_Show(int style, const std::string& caption, std::function<void()> done) {
    if (curtain_) return;
    engine::Node* alert = UiLayers::instance().layer(UiLayers::Alert);
    if (alert == nullptr) return;
    const auto size = engine::Engine::current().director().getVisibleSize();
    auto layer = engine::LayerColor::create({0, 0, 0, 200}, size);
    // Moves the layer's corner to the screen's corner, so its children are placed from there. On a
    // 960 by 640 screen the layer sits at (-480, -320) and the picture at (480, 360), 40 above the
    // middle.
    layer->setPosition(-size.width / 2, -size.height / 2);
    scenekit::swallowTouches(*layer);
    auto picture = scenekit::image("zongheng_loading_bg_" + std::to_string(style) + ".png");
    picture->setPosition(size.width / 2, size.height / 2 + 40);
    layer->addChild(picture);
    if (style == 3) {
        auto extra = scenekit::image("zongheng_loading_bg_3_1.png");
        extra->setPosition(size.width / 2, size.height / 2 + 120);
        layer->addChild(extra);
    }
    auto plate = scenekit::image("zongheng_loading_bg_s_1.png");
    plate->setPosition(size.width / 2, size.height / 2 - 120);
    auto label = scenekit::label(caption, 28, {255, 255, 255}, {300, 50}, engine::TextHAlign::Center, 2);
    plate->addChild(label);
    layer->addChild(plate);
    alert->addChild(layer);
    curtain_ = layer;
    auto& timers = GameTimer::instance();
    // The timer owns the callback, and the id is kept so that LoadingFrame_Hide can stop it before
    // it fires.
    curtainTimer_ = timers.newTimer(kCurtainHold, [done = std::move(done)](int) {
        if (done) done();
    }, 1);
    timers.startTimer(*curtainTimer_);
}

// Each part is checked on its own, so calling this with no curtain up is harmless. Stopping the
// timer first means a curtain hidden early does not run its callback later.
void ZonghengSystem::LoadingFrame_Hide() {
    if (curtainTimer_) GameTimer::instance().stopTimer(*curtainTimer_);
    curtainTimer_.reset();
    if (curtain_) curtain_->removeFromParent();
    curtain_.reset();
    // Touches come back only if the scene is not locked; a lock held for another reason stays in
    // force.
    if (auto* scenes = SceneSystem::find(); scenes && !scenes->checkSceneIsLock()) scenes->setAllTouchEnable(true);
}

}  // namespace kh
