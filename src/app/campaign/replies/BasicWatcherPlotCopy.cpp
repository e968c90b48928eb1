// The replies of the plot copy (a board of points crossed with dice), the
// stage tower and its event, and the gold islands.

#include "app/base/SceneSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/models/FormationOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "platform/Places.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/FleetFormation.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "world.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// An enemy this much stronger than the player is announced before the move.
constexpr int kStrongerBy = 5;
// The reward display's occasion for a sweep's drops.
constexpr int kSweepDrops = 4;

ZonghengSystem& tower() { return ZonghengSystem::instance(); }
DramaEncounterSystem& plot() { return DramaEncounterSystem::instance(); }

// One attempt fewer, never below 0.
void oneAttemptFewer() { DramaEncounterSystem::setCurPoltLastTimes(-1); }

// ---- plot copy ----

void onPlotSweep(msg::DsePlotCopyWarSweep& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) {
        // The count is lowered locally, as this branch does not take a new count from the reply.
        oneAttemptFewer();
        reply::toast("panel_guard_drama_lable_txt_comment_35", {static_cast<long long>(pkg.exp())});
        // The window receives the address of the reply's own drop list, so it must not use that
        // pointer once the reply is gone.
        places::open(ports::DropsWindow{.drops = &pkg.droplist(), .source = kSweepDrops});
    } else if (pkg.res() == 5) {
        reply::toast("panel_guard_drama_lable_txt_showTxt_4");
    } else {
        // Code 5 has its own text; the remaining failures share this one.
        reply::toast("panel_guard_drama_lable_txt_comment_32");
    }
}

void onPlotData(msg::DsePlotCopyWarData& pkg) {
    WaitCloser wait(Wait::Framed);
    // The data is stored first, because the two updates below take no arguments and have to draw
    // on what is already kept.
    plot().initCurPoltSerData(pkg);
    DramaEncounterScene::updatePortList();
    DramaEncounterUI::updateUIByData();
}

void onPlotOpen(msg::DsePlotCopyWarOpen& pkg) {
    WaitCloser wait(Wait::Framed);
    // Here the setter takes the count itself, while the -1 of oneAttemptFewer means a step down.
    DramaEncounterSystem::setCurPoltLastTimes(pkg.lasttimes());
}

void onPlotEnter(msg::DsePlotCopyWarEnter& pkg) {
    WaitCloser wait(Wait::Framed);
    // On an error the panels stay open and the scene is not entered.
    if (pkg.errorcode() != 0) {
        reply::toastCode("panel_guard_drama_lable_txt_showTxt_", pkg.errorcode());
        return;
    }
    GuardDramaEncounterPanel::CloseCurPanel();
    ActiveGamePanel::closePanelOnClick();
    // Where no scene system exists, the panels still close and the scene step is skipped.
    if (auto* scenes = SceneSystem::find()) scenes->initDramaEncounterScene(false);
}

void onPlotMove(msg::DsePlotCopyWarMove& pkg) {
    WaitCloser wait(Wait::Framed);
    // Codes 0 and 2 both count as a move made; code 4 offers to buy attempts, and the others only
    // show their toast.
    if (pkg.sucess() == 0 || pkg.sucess() == 2) {
        auto& d = plot();
        // A copy without a table row keeps its count.
        if (auto row = d.getCurPoltBaseData()) {
            // With openPerDay 5 and times 2, 3 attempts are left. With times 6 the difference is
            // -1, which is no count, so the kept number goes down by one instead.
            const int left = row->openPerDay - pkg.times();
            if (left < 0) oneAttemptFewer();
            else DramaEncounterSystem::setCurPoltLastTimes(left);
        }
        // Handed over before startBattle, which takes no arguments and so relies on what the
        // controller holds.
        d.setGoldBattleData(&pkg);
        if (pkg.hasbattle() > 0) d.startBattle();
        else d.showAlertBox(pkg.eventtype(), pkg.eventid(), pkg.drops());
    } else if (pkg.sucess() == 4) {
        DramaEncounterUI::showBuyCount();
    } else {
        reply::toastCode("panel_guard_drama_lable_txt_showTxt_", pkg.sucess());
    }
}

void onPlotRoll(msg::DsePlotCopyWarRollStep& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.errorcode() != 0) {
        reply::toastCode("panel_guard_drama_lable_txt_showTxt_", pkg.errorcode());
        return;
    }
    // The board data must be updated before the two interface calls, which are not given the
    // reply.
    plot().updateCurPoltSerData(pkg);
    DramaEncounterUI::showTX();
    DramaEncounterUI::updateUIByData();
    reply::toast("panel_guard_drama_lable_txt_showTxt_100", {static_cast<long long>(pkg.nowstep())});
}

void onPlotBattleInfo(msg::DsePlotCopyWarBattleInfo& pkg) {
    WaitCloser wait(Wait::Framed);
    const long long own = PlayerOptData::instance().getPower();
    // The difference is signed, so a weaker enemy never triggers the alert. With an own power of
    // 100, an enemy of 105 opens the alert and one of 104 is met at once.
    if (pkg.power() - own >= kStrongerBy) {
        GuardDramaEncounterAlertPanel::open(1, pkg.pos(), pkg.power(), pkg.name());
        return;
    }
    // Only this branch sends the move; after the alert it is not sent from here. The outcome is
    // handled in onPlotMove.
    SocketSender::instance().PlotCopyWarMove(plot().getCurPolt(), pkg.pos(), false);
}

// ---- stage tower ----

void onTowerTactic(msg::DseGetTacticForStageTower& pkg) {
    // A reply without a tactic leaves the kept tower fleet, the ship slots and the formation as
    // they were, yet the formation screen still opens.
    if (pkg.has_tactic()) {
        tower().setFightShipData(pkg);
        auto& ships = ShipOptData::instance();
        const auto& tactic = pkg.tactic();
        ships.setCaptionid(tactic.captionid());
        // Slots 1 to 8 from the fleet, 9 and 10 from the reserves; a
        // missing entry or ship id "0" empties its slot.
        auto fill = [&ships](int slot, const msg::BattleShip* ship) {
            ships.addActiveShipShip(slot, ship && ship->id() != "0" ? ship : nullptr);
        };
        // The loop runs over all 8 slots, not over the list's length, so that ships of an earlier
        // line-up are cleared. A list of 5 ships fills slots 1 to 5 and empties 6 to 8.
        for (int i = 0; i < 8; ++i) fill(i + 1, i < tactic.shiplist_size() ? &tactic.shiplist(i) : nullptr);
        for (int i = 0; i < 2; ++i)
            fill(9 + i, i < tactic.reserveshiplist_size() ? &tactic.reserveshiplist(i) : nullptr);
        auto& f = FormationOptData::instance();
        f.setFormationList(pkg.data());
        f.setStarLevel(pkg.starlevel());
        f.setSelectFormation(pkg.selectformation());
    }
    // Opened after the slots and the formation are set, and the refresh event follows last.
    places::open(ports::FleetFormation{});
    dispatchGameEvent(EventDefines::EVENT_MARINE_REFRESH{});
}

// The content of the reply is not looked at; it only ends the wait.
void onTowerSetTactic(msg::DseSetTacticForStageTower&) { reply::endWait(Wait::Framed); }

void onTowerEnter(msg::DseEnterStageTower&) {
    WaitCloser wait(Wait::Framed);
    tower().openZonghengPanel();
}

void onTowerData(msg::DseStageTowerData& pkg) {
    // Stored before both refreshes, which take no arguments. No wait is ended here.
    tower().setData(pkg);
    GuardZonghengPanel::refresh();
    GuardZonghengSDResultPanel::refresh();
}

void onTowerSweep(msg::DseStageTowerSweep& pkg) {
    WaitCloser wait(Wait::Framed);
    // A refused sweep returns before setSDData, so the results of the previous sweep stay in
    // place.
    if (pkg.res() != 0) {
        reply::toastCode("panel_guard_zongheng_sd_show_text_", pkg.res());
        return;
    }
    // The result panel is opened without data, so the controller must hold the new sweep first.
    tower().setSDData(pkg);
    GuardZonghengSDResultPanel::open();
}

void onTowerEnemies(msg::DseFindEnemyForStageTower& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() != 0) {
        reply::toastCode("panel_guard_zongheng_fight_show_text_", pkg.res());
        return;
    }
    GuardZonghengFight::open(pkg.enemylist());
}

void onTowerPurchase(msg::DseStageTowerPurchaseAndResurr& pkg) {
    WaitCloser wait(Wait::Framed);
    // No code is checked here; successes and failures alike go to dealPurchase.
    tower().dealPurchase(pkg);
}

// ---- gold islands ----

void onGoldOpen(msg::DseGoldIslandOpen& pkg) {
    if (GuardGoldIslandPanel::isOpenActiveGame()) {
        // The mark serves one reply: it is cleared here so that the next one opens the panel
        // again. In this branch the data is stored and the panel is not opened.
        GuardGoldIslandPanel::setIsOpenActiveGame(false);
        GuardGoldIslandPanel::setCurSeverData(pkg);
        reply::endWait(Wait::Framed);
    } else {
        reply::endWait(Wait::Cloud);
        // A data-only fetch whose mark its caller cleared (the return from an
        // island battle) waits under the framed frame, not the cloud.
        reply::endWait(Wait::Framed);
        GuardGoldIslandPanel::open(pkg);
    }
    // The card is refreshed in both cases, after the panel has received the new data.
    ActiveGamePanel::refreshCard("gold");
}

void onGoldSearch(msg::DseGoldIslandSearch& pkg) {
    // An id of -1 means the search found no island; the wait must end here, as no open request
    // follows.
    if (pkg.islandid() == -1) {
        reply::endWait(Wait::Cloud);
        reply::toast("panel_guard_goldisland_comment_22");
        return;
    }
    // The id packs three numbers: 30512 gives sea 3 and sub 5, and its last two digits, 12, are
    // not used here.
    const int sea = pkg.islandid() / 10000;
    const int sub = pkg.islandid() % 10000 / 100;
    // The Cloud wait is left running on purpose of the next step: onGoldOpen ends it when it opens
    // the panel.
    SocketSender::instance().GoldIslandOpen(sea, sub, false);
}

void onGoldOccupy(msg::DseGoldIslandOccupy& pkg) {
    WaitCloser wait(Wait::Framed);
    // Codes 0 and 1 lead to the battle; from 2 on the code is turned into words by the panel.
    if (pkg.sucess() < 2) {
        auto& g = GoldIslandSystem::instance();
        // The battle data has to be in the controller before startBattle, which is called without
        // arguments.
        g.setGoldBattleData(pkg);
        g.startBattle();
    } else {
        GuardGoldIslandPanel::Wind_Words(pkg.sucess());
    }
}

void onGoldMembers(msg::DseGoldIslandInviteMemberlist& pkg) {
    WaitCloser wait(Wait::Framed);
    // An empty list shows a toast and leaves the player list panel unopened.
    if (pkg.list_size() == 0) {
        reply::toast("panel_guard_goldisland_comment_for_show_3");
        return;
    }
    GoldIslandPlayerListPanel::open({pkg.list().begin(), pkg.list().end()});
}

// A reply whose only outcome is the toast of its prefix and code.
template <class M, const char* prefix>
void goldToast(M& pkg) {
    WaitCloser wait(Wait::Framed);
    // A reply that yields no result code is treated as code 0 and shows the toast for it.
    reply::toastCode(prefix, reply::resultCode(pkg).value_or(0));
}

// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can.
constexpr char kDelayTime[] = "panel_guard_goldisland_comment_for_DelayTime_";
constexpr char kHelp[] = "panel_guard_goldisland_comment_for_Help_";
constexpr char kInviteHelp[] = "panel_guard_goldisland_comment_for_InviteHelp_";
constexpr char kApplyHelp[] = "panel_guard_goldisland_comment_for_ApplyHelp_";
constexpr char kCancel[] = "panel_guard_goldisland_comment_for_Cancel_";

}  // namespace

void registerPlotCopy(BasicWatcher& t) {
    t.on<msg::DsePlotCopyWarSweep>(onPlotSweep);
    t.on<msg::DsePlotCopyWarData>(onPlotData);
    t.on<msg::DsePlotCopyWarOpen>(onPlotOpen);
    t.on<msg::DsePlotCopyWarEnter>(onPlotEnter);
    t.on<msg::DsePlotCopyWarMove>(onPlotMove);
    t.on<msg::DsePlotCopyWarRollStep>(onPlotRoll);
    t.on<msg::DsePlotCopyWarBattleInfo>(onPlotBattleInfo);
    t.on<msg::DseGetTacticForStageTower>(onTowerTactic);
    // The stage tower's shop (its replies come as precision-equipment shop messages).
    t.on<msg::DseSeikoShopData>([](msg::DseSeikoShopData& pkg) {
        WaitCloser wait(Wait::Framed);
        // The shop data is kept before the shop is shown, so getShopData already returns this
        // reply when the screen is built.
        tower().setShopData(pkg);
        tower().showZonghengShop(pkg);
    });
    // The fleet's line-up reply: the stage tower keeps its ships too.
    t.on<msg::DseGetTactic>([](msg::DseGetTactic& pkg) {
        // This overload keeps the tactic alone, so the kept record then has no formation list,
        // star level or selected formation. It replaces the fleet from an earlier tower reply.
        tower().setFightShipData(pkg);
    });
    t.on<msg::DseSetTacticForStageTower>(onTowerSetTactic);
    t.on<msg::DseEnterStageTower>(onTowerEnter);
    t.on<msg::DseStageTowerData>(onTowerData);
    t.on<msg::DseStageTowerSweep>(onTowerSweep);
    t.on<msg::DseFindEnemyForStageTower>(onTowerEnemies);
    t.on<msg::DseStageTowerPurchaseAndResurr>(onTowerPurchase);
    t.on<msg::DseGoldIslandOpen>(onGoldOpen);
    t.on<msg::DseGoldIslandSearch>(onGoldSearch);
    t.on<msg::DseGoldIslandOccupy>(onGoldOccupy);
    t.on<msg::DseGoldIslandInviteMemberlist>(onGoldMembers);
    t.on<msg::DseGoldIslandDelayTime>(goldToast<msg::DseGoldIslandDelayTime, kDelayTime>);
    t.on<msg::DseGoldIslandHelp>(goldToast<msg::DseGoldIslandHelp, kHelp>);
    t.on<msg::DseGoldIslandInviteHelp>(goldToast<msg::DseGoldIslandInviteHelp, kInviteHelp>);
    t.on<msg::DseGoldIslandApplyHelp>(goldToast<msg::DseGoldIslandApplyHelp, kApplyHelp>);
    // Agreeing to an application shares the texts of the help reply, so a code must mean the same
    // in both.
    t.on<msg::DseGoldIslandAgreeApply>(goldToast<msg::DseGoldIslandAgreeApply, kHelp>);
    t.on<msg::DseGoldIslandCancel>(goldToast<msg::DseGoldIslandCancel, kCancel>);
    // Shares the texts of the plain cancel, under the same condition.
    t.on<msg::DseGoldIslandCancelHelped>(goldToast<msg::DseGoldIslandCancelHelped, kCancel>);
}

}  // namespace kh::replies
