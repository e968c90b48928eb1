// The replies of the oil-field guard (its data, resets, purchases, stages
// and sweeps, first-win rewards) and of the PvE hub's side modes (armada,
// offshore exercise, full assault, ocean cruise, fleet raid, plane stages),
// which go whole to their controllers.

#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/campaign/screens/GuardScreens.h"
#include "login.pb.h"
#include "app/protocol/ServerValues.h"
#include "world.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// Levels up to 12 get one text and levels from 13 on get the other; the comparison in notEnoughKey
// is strict, so 13 itself already counts as the higher group.
constexpr int kVipForMoreBuys = 13;

int vipLevel() { return PlayerOptData::instance().getViplevel(); }

// The level is read anew on each call, so a player whose VIP level rises gets the other text
// without a restart. Reset code 3 and purchase codes 1 and 3 share this choice.
const char* notEnoughKey() { return vipLevel() < kVipForMoreBuys ? "panel_oil_txt_windword_5" : "panel_oil_txt_windword_4"; }

// After a successful action the open oil-field screen asks for the guard data again.
void refreshOpenGuard() {
    // With the screen closed nothing is sent, and the guard model keeps its old numbers until
    // guard data is next asked for.
    if (GuardOilFieldPanel::isOpen()) SocketSender::instance().EnterGuard();
}

void onEnterGuard(msg::DseEnterGuard& pkg) {
    // Declared before the checks, so the early return for a bad count ends the wait too.
    WaitCloser wait(Wait::Framed);
    // The fights and resets left are counted from these, the sweep's time
    // from its stages.
    using servervalue::inRange;
    using servervalue::kMaxCount;
    // One count outside 0 to kMaxCount drops the whole reply, and the model keeps its previous
    // data instead of taking part of the new. A new count used in the model's arithmetic needs a
    // line here as well.
    if (!inRange(pkg, "buychangecnt", pkg.buychangecnt(), 0, kMaxCount) ||
        !inRange(pkg, "changecnt", pkg.changecnt(), 0, kMaxCount) ||
        !inRange(pkg, "costbuychangecnt", pkg.costbuychangecnt(), 0, kMaxCount) ||
        !inRange(pkg, "buyresetcount", pkg.buyresetcount(), 0, kMaxCount) ||
        !inRange(pkg, "resetcount", pkg.resetcount(), 0, kMaxCount) ||
        !inRange(pkg, "sweepstart", pkg.sweepstart(), 0, kMaxCount) ||
        !inRange(pkg, "sweepend", pkg.sweepend(), 0, kMaxCount))
        return;
    GuardOptData::instance().processGuardData(pkg);
}

// Only the rank goes on to the panel, and no wait is ended here, unlike in the handlers around it.
void onGetGuardRank(msg::DseGetGuardRank& pkg) {
    GuardSystem::instance().openGuardOilPanel(pkg.rank());
}

void onResetGuard(msg::DseResetGuard& pkg) {
    WaitCloser wait(Wait::Framed);
    // Only code 0 changes anything on the server's side that the screen must fetch again. A code
    // without a case ends the wait and shows nothing.
    switch (pkg.res()) {
        case 0: reply::toast("panel_oilfiled_reset_0"); refreshOpenGuard(); break;
        case 1: reply::toast("panel_oilfiled_reset_1"); break;
        case 2: reply::toast("panel_oil_txt_windword_2"); break;
        case 3: reply::toast(notEnoughKey()); break;
        case 4: reply::toast("panel_oilfiled_buy_7"); break;
        default: break;
    }
}

void onBuyGuard(msg::DseBuyGuard& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0:
            // Purchase type 3 has a success text of its own; the other types share one.
            reply::toast(pkg.type() == 3 ? "panel_oilfiled_skip_7" : "panel_oil_txt_windword_1");
            refreshOpenGuard();
            break;
        case 2: reply::toast("panel_oil_txt_windword_2"); break;
        case 1:
        case 3: reply::toast(notEnoughKey()); break;
        case 4: reply::toast("panel_oilfiled_buy_7"); break;
        case 5: reply::toast("panel_oilfiled_buy_8"); break;
        default: break;
    }
}

void onGuardStage(msg::DseGuardStage& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& model = GuardOptData::instance();
    // Read before onGuardStageReply tells the model of the reply, because afterwards the model may
    // no longer count itself as waiting.
    const bool ownClose = model.isWaitingStageReply();
    model.onGuardStageReply();
    if (pkg.res() == 0) {
        reply::toast(pkg.sweep() ? "panel_oilfiled_skip_6" : "panel_oilfiled_txt_btn_3");
        // If the model was itself waiting for this reply, the refresh is left out here.
        if (!ownClose) refreshOpenGuard();
        return;
    }
    // The texts for a refused sweep need the stage numbers of the stored guard data; without that
    // data the refusal stays silent.
    const auto* state = model.getGuardData();
    if (!state) return;
    const int cur = state->data.curstage(), max = state->data.maxstage();
    // The refusal is explained from the requested end stage. With curstage 12 and maxstage 20, an
    // endid of 25 is above the maximum and the toast names 20; an endid of 12 is below 13 and the
    // toast names 13; an endid of 15 fits both limits and shows nothing.
    if (pkg.endid() > max) {
        reply::toast("panel_oilfiled_skip_5", {static_cast<long long>(max)});
    } else if (pkg.endid() < cur + 1) {
        // With curstage and maxstage both 20, an endid of 20 lands here, and the toast names 20,
        // since stage 21 would lie beyond the maximum.
        reply::toast("panel_oilfiled_skip_4", {static_cast<long long>(cur == max ? max : cur + 1)});
    }
}

void onTakeGuardFirstReward(msg::DseTakeGuardFirstReward& pkg) {
    WaitCloser wait(Wait::NoImage);
    GuardSystem::instance().DealGuardOilPkg(pkg);
}

void onArmadaData(msg::DseArmadaData& pkg) {
    WaitCloser wait(Wait::Framed);
    ChallengeShipSystem::instance().setData(pkg);
}

void onAlloyTowerOpt(msg::DseAlloyTowerOpt& pkg) {
    WaitCloser wait(Wait::NoImage);
    OffshoreExerciseSystem::instance().DealData(pkg);
}

void onFullAssaultOp(msg::DseFullAssaultOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    FullAssaultSystem::instance().DealData(pkg);
}

// The six cruise replies share the controller's operation; `kind` names the reply.
template <class M, int kind>
void onCruise(M& pkg) {
    WaitCloser wait(Wait::NoImage);
    // As a template argument, the number gives each reply a plain function of its own, which can
    // be registered like the other handlers.
    OceanCruiseSystem::instance().DealData(pkg, kind);
}

void onFleetRaidOpt(msg::DseFleetRaidOpt& pkg) {
    WaitCloser wait(Wait::NoImage);
    FleetRaidSystem::instance().DealData(pkg);
}

void onAirPlaneStageOpt(msg::DseAirPlaneStageOpt& pkg) {
    WaitCloser wait(Wait::Framed);
    // The controller gets the reply whatever its result; a failure adds the toast but does not
    // hold the data back.
    LeytebaySystem::instance().SetPkgData(pkg);
    if (pkg.result() != 0) reply::toast("panel_plane_desc_err");
}

// Scouting another player's fleet: its record and aircraft, then the screen that shows it.
void onScout(msg::DseScoutSoldier& pkg) {
    auto& g = GuardSystem::instance();
    // The record and the aircraft are stored before the panel opens, since the open call is given
    // neither of them.
    g.setOtherDataList(pkg);
    PlaneOptData::instance().processOtherPlaneTeam(pkg.plane_team_list());
    g.openMainWorldTop10Panel();
    reply::endWait(reply::Wait::Framed);
}

}  // namespace

void registerGuard(BasicWatcher& t) {
    t.on<msg::DseScoutSoldier>(onScout);
    t.on<msg::DseEnterGuard>(onEnterGuard);
    t.on<msg::DseGetGuardRank>(onGetGuardRank);
    t.on<msg::DseResetGuard>(onResetGuard);
    t.on<msg::DseBuyGuard>(onBuyGuard);
    t.on<msg::DseGuardStage>(onGuardStage);
    t.on<msg::DseTakeGuardFirstReward>(onTakeGuardFirstReward);
    t.on<msg::DseArmadaData>(onArmadaData);
    t.on<msg::DseAlloyTowerOpt>(onAlloyTowerOpt);
    t.on<msg::DseFullAssaultOp>(onFullAssaultOp);
    // The numbers 0 to 5 tell DealData which cruise reply it holds, so each must stay paired with
    // its message type.
    t.on<msg::DseOceanCruisePortData>(onCruise<msg::DseOceanCruisePortData, 0>);
    t.on<msg::DseOceanCruisePort>(onCruise<msg::DseOceanCruisePort, 1>);
    t.on<msg::DseOceanCruiseAchievementData>(onCruise<msg::DseOceanCruiseAchievementData, 2>);
    t.on<msg::DseOceanCruiseRefreshReward>(onCruise<msg::DseOceanCruiseRefreshReward, 3>);
    t.on<msg::DseOceanCruiseGetReward>(onCruise<msg::DseOceanCruiseGetReward, 4>);
    t.on<msg::DseOceanCruiseGetAchievementReward>(onCruise<msg::DseOceanCruiseGetAchievementReward, 5>);
    t.on<msg::DseFleetRaidOpt>(onFleetRaidOpt);
    t.on<msg::DseAirPlaneStageOpt>(onAirPlaneStageOpt);
}

}  // namespace kh::replies
