// Requests of the campaign and the PvE modes: stages and the world campaign,
// plot copies, the stage tower, gold islands, the guard, the offshore
// exercise, full assault, plane stages, the second world, the ocean cruise
// and the fleet raid.
#include "MessageIds.h"
#include "app/game/core/io/SenderSupport.h"
#include "world.pb.h"

namespace kh {

// Campaign and stages.

void SocketSender::enterMainWorld() {
    // Makes two requests in a fixed order: the stage list for type 4 and campaign 0, with stageIds
    // left at its default, and then the last ids.
    enterCampaign(4, 0);
    send(take<msg::DceAllLastID>(ID_DceAllLastID));
}

// The base request for stage lists, also used by enterMainWorld. The optional stageIds are
// appended in order; a missing vector and an empty one both leave the list without entries. The
// message is cleared first, so ids from an earlier use cannot mix with the new ones.
void SocketSender::enterCampaign(int type, int campaignId, const std::optional<std::vector<IntArg>>& stageIds) {
    sender::framed(1);
    build<msg::DceStageList>(ID_DceStageList, [&](auto& m) {
        m.Clear();
        m.set_campaignid(campaignId);
        m.set_type(type);
        if (stageIds)
            for (const auto& id : *stageIds) m.add_stageid(id);
    });
}

// Uses the same message as enterCampaign, but with the fixed type 40 and without taking a campaign
// or stages from the caller.
void SocketSender::RequestWorldCampaign() {
    sender::framed(1);
    build<msg::DceStageList>(ID_DceStageList, [](auto& m) { m.set_type(40); });
}

// The type argument fills the field param, while cmd selects the command. Both are ints at
// opposite ends of the argument list, so a swap compiles.
void SocketSender::RequestBuyWorldCampaignCmd(int cmd, IntArg stageId, int type) {
    sender::framed(1);
    build<msg::DceWorldWar>(ID_DceWorldWar, [&](auto& m) {
        m.set_stageid(stageId);
        m.set_param(type);
        m.set_cmd(cmd);
    });
}

void SocketSender::DResetStageCount(int id) {
    build<msg::DceResetStageCount>(ID_DceResetStageCount, [&](auto& m) { m.set_stageid(id); });
}

void SocketSender::GetLimitWarData() { send(take<msg::DceDayLimitFightData>(ID_DceDayLimitFightData)); }

void SocketSender::getLimitWarGift(int id) {
    build<msg::DceGetDayLimitFight>(ID_DceGetDayLimitFight, [&](auto& m) { m.set_id(id); });
}

// Plot copy.

void SocketSender::PlotCopyWarOpen(int copytype) {
    sender::framed(1);
    build<msg::DcePlotCopyWarOpen>(ID_DcePlotCopyWarOpen, [&](auto& m) { m.set_copytype(copytype); });
}

void SocketSender::PlotCopyWarEnter(int id) {
    sender::framed(1);
    build<msg::DcePlotCopyWarEnter>(ID_DcePlotCopyWarEnter, [&](auto& m) { m.set_id(id); });
}

// The copy's id goes into copyid and the count into instructnum; PlotCopyWarMove, by contrast,
// puts its id into a field named id.
void SocketSender::PlotCopyWarRollStep(int id, int count) {
    sender::framed(1);
    build<msg::DcePlotCopyWarRollStep>(ID_DcePlotCopyWarRollStep, [&](auto& m) {
        m.set_copyid(id);
        m.set_instructnum(count);
    });
}

void SocketSender::PlotCopyWarBattleInfo(int pos, int copyType) {
    sender::framed(1);
    build<msg::DcePlotCopyWarBattleInfo>(ID_DcePlotCopyWarBattleInfo, [&](auto& m) {
        m.set_pos(pos);
        m.set_copytype(copyType);
    });
}

void SocketSender::PlotCopyWarMove(int id, int pos, bool skipbattle) {
    sender::framed(1);
    build<msg::DcePlotCopyWarMove>(ID_DcePlotCopyWarMove, [&](auto& m) {
        m.set_id(id);
        m.set_pos(pos);
        m.set_skipbattle(skipbattle);
    });
}

// The id argument fills copytype, not an id field, so the caller has to pass the copy's type here.
void SocketSender::PlotCopyWarSweep(int id, int curpos, int star) {
    sender::framed(1);
    build<msg::DcePlotCopyWarSweep>(ID_DcePlotCopyWarSweep, [&](auto& m) {
        m.set_copytype(id);
        m.set_pos(curpos);
        m.set_star(star);
    });
}

// Stage tower.

void SocketSender::EnterStageTower() {
    sender::framed(1);
    send(take<msg::DceEnterStageTower>(ID_DceEnterStageTower));
}

void SocketSender::GetTacticForStageTower() {
    sender::framed(1);
    send(take<msg::DceGetTacticForStageTower>(ID_DceGetTacticForStageTower));
}

// Works like SetTactic but on the tower's own message, so the two line-ups are sent separately.
// The list is cleared and then filled in the caller's order, with no check on its length.
void SocketSender::SetTacticForStageTower(const std::vector<std::string>& shipids) {
    sender::framed(1);
    build<msg::DceSetTacticForStageTower>(ID_DceSetTacticForStageTower, [&](auto& m) {
        m.clear_shipids();
        for (const auto& id : shipids) m.add_shipids(id);
    });
}

void SocketSender::StageTowerSweep() {
    sender::framed(1);
    send(take<msg::DceStageTowerSweep>(ID_DceStageTowerSweep));
}

void SocketSender::FindEnemyForStageTower() {
    sender::framed(1);
    send(take<msg::DceFindEnemyForStageTower>(ID_DceFindEnemyForStageTower));
}

// One request covers several purchases and the revival of ships, chosen by type. Missing arguments
// leave their fields unset after Clear, except batbuy, which is always written and falls back to
// 0. With type 1 and stagenum 12 alone, the message carries type 1, batbuy 0 and stagenum 12.
void SocketSender::StageTowerPurchaseAndResurr(int type, const std::optional<std::vector<std::string>>& shipidlist,
                                               std::optional<int> buffindex, std::optional<int> boxnum,
                                               std::optional<int> buytimes, std::optional<int> batbuy,
                                               std::optional<int> stagenum) {
    sender::framed(1);
    // All three conditions must hold: a stage number is present, the type is 1 and a hook is set.
    // The hook runs before the message is built. With type 2 and a stage number it stays silent,
    // yet stagenum is still sent.
    if (stagenum && type == 1 && onStageTowerSweepBoxBuy) onStageTowerSweepBoxBuy();
    build<msg::DceStageTowerPurchaseAndResurr>(ID_DceStageTowerPurchaseAndResurr, [&](auto& m) {
        m.Clear();
        m.set_type(type);
        if (shipidlist)
            for (const auto& id : *shipidlist) m.add_shipidlist(id);
        if (buffindex) m.set_buffindex(*buffindex);
        if (boxnum) m.set_boxnum(*boxnum);
        if (buytimes) m.set_buytimes(*buytimes);
        m.set_batbuy(batbuy.value_or(0));
        if (stagenum) m.set_stagenum(*stagenum);
    });
}

void SocketSender::getStageTowerAcityData() {
    sender::framed(1);
    send(take<msg::DceStageTowerAcityData>(ID_DceStageTowerAcityData));
}

void SocketSender::getStageTowerAcityHandle() {
    sender::framed(1);
    send(take<msg::DceStageTowerAcityHandle>(ID_DceStageTowerAcityHandle));
}

// Gold islands.

void SocketSender::GoldIslandOpen(int seaType, int subType, bool isOther, std::optional<bool> flag) {
    // The message is filled before the branch, so both ways of sending carry the same fields. Only
    // the steps around the send differ.
    auto* m = take<msg::DceGoldIslandOpen>(ID_DceGoldIslandOpen);
    // Without a message there is nothing to fill, so the method ends before the framed call, the
    // hook or the cloud call can run. GoldIslandSearch does the same.
    if (m == nullptr) return;
    m->set_seatype(seaType);
    m->set_subtype(subType);
    m->set_flag(flag.value_or(false));
    // This path sends directly, after the framed call and the optional hook. The hook therefore
    // runs before the request goes out, unlike the one in getGuildBattleData.
    if (isOther) {
        sender::framed(1);
        if (onGoldIslandOpenAside) onGoldIslandOpenAside();
        send(m);
    } else {
        // The send is handed over as a callable. It captures m by value because the local pointer
        // ends with this method, and a reference to it would dangle if the callable ran later. The
        // sender and the message themselves must still exist when it runs.
        sender::cloud(1, [this, m] { send(m); });
    }
}

void SocketSender::GoldIslandSearch() {
    auto* m = take<msg::DceGoldIslandSearch>(ID_DceGoldIslandSearch);
    if (m == nullptr) return;
    sender::cloud(1, [this, m] { send(m); });
}

void SocketSender::GoldIslandOccupy(int islandid) {
    sender::framed(1);
    build<msg::DceGoldIslandOccupy>(ID_DceGoldIslandOccupy, [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandDelayTime() {
    sender::framed(1);
    send(take<msg::DceGoldIslandDelayTime>(ID_DceGoldIslandDelayTime));
}

void SocketSender::GoldIslandInviteMemberlist() {
    sender::framed(1);
    send(take<msg::DceGoldIslandInviteMemberlist>(ID_DceGoldIslandInviteMemberlist));
}

// Invites one player, marked by type 1. GoldIslandInviteHelpOneKey uses the same message with type
// 2 and names no player, so the type decides how the request is read.
void SocketSender::GoldIslandInviteHelp(const std::string& useid) {
    sender::framed(1);
    build<msg::DceGoldIslandInviteHelp>(ID_DceGoldIslandInviteHelp, [&](auto& m) {
        m.set_useid(useid);
        m.set_type(1);
    });
}

void SocketSender::GoldIslandInviteHelpOneKey() {
    sender::framed(1);
    build<msg::DceGoldIslandInviteHelp>(ID_DceGoldIslandInviteHelp, [](auto& m) { m.set_type(2); });
}

void SocketSender::GoldIslandHelp(const std::string& mailid, bool isagree, int type) {
    sender::framed(1);
    build<msg::DceGoldIslandHelp>(ID_DceGoldIslandHelp, [&](auto& m) {
        m.set_mailid(mailid);
        m.set_isagree(isagree);
        m.set_type(type);
    });
}

void SocketSender::GoldIslandApplyHelp(int islandid) {
    sender::framed(1);
    build<msg::DceGoldIslandApplyHelp>(ID_DceGoldIslandApplyHelp, [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandAgreeApply(const std::string& mailid, bool isagree) {
    sender::framed(1);
    build<msg::DceGoldIslandAgreeApply>(ID_DceGoldIslandAgreeApply, [&](auto& m) {
        m.set_mailid(mailid);
        m.set_isagree(isagree);
    });
}

void SocketSender::GoldIslandCancel(int islandid) {
    sender::framed(1);
    build<msg::DceGoldIslandCancel>(ID_DceGoldIslandCancel, [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandCancelHelped(int islandid) {
    sender::framed(1);
    build<msg::DceGoldIslandCancelHelped>(ID_DceGoldIslandCancelHelped, [&](auto& m) { m.set_islandid(islandid); });
}

// Guard and armada.

void SocketSender::EnterGuard() { send(take<msg::DceEnterGuard>(ID_DceEnterGuard)); }

void SocketSender::GetGuardRank() { send(take<msg::DceGetGuardRank>(ID_DceGetGuardRank)); }

void SocketSender::resetGuard() {
    send(take<msg::DceResetGuard>(ID_DceResetGuard));
    sender::framed(2);
}

// The guard actions that change something, namely reset, buy and fight, make the request first and
// then call framed(2). EnterGuard and GetGuardRank make no framed call.
void SocketSender::buyGuard(int theType) {
    build<msg::DceBuyGuard>(ID_DceBuyGuard, [&](auto& m) { m.set_type(theType); });
    sender::framed(2);
}

void SocketSender::guardStage(int endId, bool sweep) {
    build<msg::DceGuardStage>(ID_DceGuardStage, [&](auto& m) {
        m.set_endid(endId);
        m.set_sweep(sweep);
    });
    sender::framed(2);
}

void SocketSender::RequestDceTakeGuardFirstReward(std::optional<int> opcode, std::optional<int> stageid) {
    // Comparing an optional with a number is false when it is empty, so a missing opcode skips
    // this call without a separate test. Of all opcodes, 2 alone leads to framed(5).
    if (opcode == 2) sender::framed(5);
    build<msg::DceTakeGuardFirstReward>(ID_DceTakeGuardFirstReward, [&](auto& m) {
        m.Clear();
        if (opcode) m.set_opcode(*opcode);
        if (stageid) m.set_stageid(*stageid);
    });
}

void SocketSender::DceArmadaData() { send(take<msg::DceArmadaData>(ID_DceArmadaData)); }

// Offshore exercise, full assault, plane stages and second world.

void SocketSender::RequestOffshoreExercise(int cmd) {
    sender::framed(1);
    build<msg::DceAlloyTowerOpt>(ID_DceAlloyTowerOpt, [&](auto& m) { m.set_cmd(cmd); });
}

// A missing task becomes task_id 0, so 0 cannot be told apart from no task on the receiving side.
void SocketSender::RequestFullAssaultOpt(int cmd, std::optional<int> taskId) {
    sender::framed(1);
    build<msg::DceFullAssaultOp>(ID_DceFullAssaultOp, [&](auto& m) {
        m.set_op_type(cmd);
        m.set_task_id(taskId.value_or(0));
    });
}

void SocketSender::DceAirPlaneStageOpt(int type, std::optional<int> value) {
    build<msg::DceAirPlaneStageOpt>(ID_DceAirPlaneStageOpt, [&](auto& m) {
        m.set_type(type);
        if (value) m.set_value(*value);
    });
    sender::framed(1);
}

// Here the missing parts stay unset after Clear instead of becoming 0: a stage of 0 is written, no
// stage is not. The sweep choice is an int, not a bool, and its value goes out unchanged.
void SocketSender::DceRiraruOpt(std::optional<int> opt, std::optional<int> stage, std::optional<int> buff,
                                std::optional<int> ifSweep) {
    sender::framed(1);
    build<msg::DceSndWorldOpt>(ID_DceSndWorldOpt, [&](auto& m) {
        m.Clear();
        if (opt) m.set_opt(*opt);
        if (stage) m.set_stage(*stage);
        if (buff) m.set_buff(*buff);
        if (ifSweep) m.set_sweep(*ifSweep);
    });
}

// Ocean cruise and fleet raid.

void SocketSender::DceOceanCruisePortData() { send(take<msg::DceOceanCruisePortData>(ID_DceOceanCruisePortData)); }

void SocketSender::ReqeustOceanCruiseAchieve() {
    send(take<msg::DceOceanCruiseAchievementData>(ID_DceOceanCruiseAchievementData));
}

// Sends a single cruise as a list with one entry, in the same message that the one-key start fills
// with many. Clear makes sure that this entry is the only one. The captain is written whenever one
// is given, whatever the port.
void SocketSender::RequestOceanCruiseStart(int portid, IntArg cruiseduration, int cruisetype, int itemid,
                                           std::optional<int> captainid) {
    sender::framed(1);
    build<msg::DceOceanCruisePort>(ID_DceOceanCruisePort, [&](auto& m) {
        m.Clear();
        auto* port = m.add_data();
        port->set_portid(portid);
        port->set_cruiseduration(cruiseduration);
        port->set_cruisetype(cruisetype);
        port->set_itemid(itemid);
        if (captainid) port->set_captainid(*captainid);
    });
}

// Builds one entry per cruise, in the order given. Ports that occur twice give two entries, and an
// empty vector gives an empty list.
void SocketSender::RequestOceanCruiseOnekeyStart(const std::vector<CruiseEntry>& data) {
    sender::framed(1);
    build<msg::DceOceanCruisePort>(ID_DceOceanCruisePort, [&](auto& m) {
        m.Clear();
        for (const auto& entry : data) {
            auto* port = m.add_data();
            port->set_portid(entry.portid);
            port->set_cruiseduration(entry.cruiseduration);
            port->set_cruisetype(entry.cruisetype);
            port->set_itemid(entry.itemid);
            // The captain is left out for port 5 and for ids that are not positive. Port 3 with
            // captain 12 sends the captain; port 5 with captain 12 or port 3 with captain 0 sends
            // the entry without one. RequestOceanCruiseStart has no such filter, so its caller
            // decides.
            if (entry.portid != 5 && entry.captainid > 0) port->set_captainid(entry.captainid);
        }
    });
}

void SocketSender::RequestPortRewardData(int portid) {
    sender::framed(1);
    build<msg::DceOceanCruiseRefreshReward>(ID_DceOceanCruiseRefreshReward, [&](auto& m) {
        m.Clear();
        m.set_portid(portid);
    });
}

// The port is sent even when all is true, so the caller still has to supply a value for it.
void SocketSender::RequestGetIslandReward(int portid, bool all) {
    sender::framed(1);
    build<msg::DceOceanCruiseGetReward>(ID_DceOceanCruiseGetReward, [&](auto& m) {
        m.Clear();
        m.set_portid(portid);
        m.set_all(all);
    });
}

void SocketSender::RequestGetAchieveReward(int id) {
    sender::framed(1);
    build<msg::DceOceanCruiseGetAchievementReward>(ID_DceOceanCruiseGetAchievementReward, [&](auto& m) {
        m.Clear();
        m.set_id(id);
    });
}

// A missing shipList and an empty one differ: the first adds no ship ids at all, the second adds
// ten times "0". Leave the list out for operations that should not carry a line-up.
void SocketSender::RequestFleetRaidOpt(std::optional<int> opType,
                                       const std::optional<std::vector<std::string>>& shipList) {
    sender::framed(5);
    build<msg::DceFleetRaidOpt>(ID_DceFleetRaidOpt, [&](auto& m) {
        m.Clear();
        if (opType) m.set_type(*opType);
        if (shipList) {
            // The list always goes out with ten entries, so an entry's index is its slot. Shorter
            // lists are padded and anything after the tenth ship is dropped without notice.
            constexpr std::size_t kSlots = 10;
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                // The size test comes first and guards the element access, since reading past the
                // end of the vector would be undefined. An empty string inside the list counts as
                // a free slot.
                const bool filled = slot < shipList->size() && !(*shipList)[slot].empty();
                // Free slots are written as "0" so that later ships keep their place: "a", "", "b"
                // becomes "a", "0", "b" and seven more "0". sendDceAirPlaneSetPos does the
                // opposite and drops its "0" ids.
                m.add_shipid(filled ? (*shipList)[slot] : "0");
            }
        }
    });
}

}  // namespace kh
