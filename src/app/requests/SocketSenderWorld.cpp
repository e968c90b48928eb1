// Requests of the campaign and the PvE modes: stages and the world campaign,
// plot copies, the stage tower, gold islands, the guard, the offshore
// exercise, full assault, plane stages, the second world, the ocean cruise
// and the fleet raid.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/RequestEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/requests/SocketSender.h"
#include "world.pb.h"

namespace kh {

using outbox::Clear;
using outbox::cloud;
using outbox::framed;

// Campaign and stages.

void SocketSender::enterMainWorld() {
    enterCampaign(4, 0);
    outbox::send<msg::DceAllLastID>(sink_, ID_DceAllLastID);
}

void SocketSender::enterCampaign(int type, int campaignId, const std::optional<std::vector<NumText>>& stageIds) {
    framed(1);
    outbox::send<msg::DceStageList>(sink_, ID_DceStageList, Clear::Yes, [&](auto& m) {
        m.set_campaignid(campaignId);
        m.set_type(type);
        if (stageIds)
            for (const auto& id : *stageIds) m.add_stageid(id.whole());
    });
}

void SocketSender::RequestWorldCampaign() {
    framed(1);
    outbox::send<msg::DceStageList>(sink_, ID_DceStageList, Clear::No, [](auto& m) { m.set_type(40); });
}

void SocketSender::RequestBuyWorldCampaignCmd(int cmd, NumText stageId, int type) {
    framed(1);
    outbox::send<msg::DceWorldWar>(sink_, ID_DceWorldWar, Clear::No, [&](auto& m) {
        m.set_stageid(stageId.whole());
        m.set_param(type);
        m.set_cmd(cmd);
    });
}

void SocketSender::DResetStageCount(int id) {
    outbox::send<msg::DceResetStageCount>(sink_, ID_DceResetStageCount, Clear::No, [&](auto& m) { m.set_stageid(id); });
}

void SocketSender::GetLimitWarData() { outbox::send<msg::DceDayLimitFightData>(sink_, ID_DceDayLimitFightData); }

void SocketSender::getLimitWarGift(int id) {
    outbox::send<msg::DceGetDayLimitFight>(sink_, ID_DceGetDayLimitFight, Clear::No, [&](auto& m) { m.set_id(id); });
}

// Plot copy.

void SocketSender::PlotCopyWarOpen(int copytype) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarOpen>(sink_, ID_DcePlotCopyWarOpen, Clear::No,
                                          [&](auto& m) { m.set_copytype(copytype); });
}

void SocketSender::PlotCopyWarEnter(int id) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarEnter>(sink_, ID_DcePlotCopyWarEnter, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::PlotCopyWarRollStep(int id, int count) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarRollStep>(sink_, ID_DcePlotCopyWarRollStep, Clear::No, [&](auto& m) {
        m.set_copyid(id);
        m.set_instructnum(count);
    });
}

void SocketSender::PlotCopyWarBattleInfo(int pos, int copyType) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarBattleInfo>(sink_, ID_DcePlotCopyWarBattleInfo, Clear::No, [&](auto& m) {
        m.set_pos(pos);
        m.set_copytype(copyType);
    });
}

void SocketSender::PlotCopyWarMove(int id, int pos, bool skipbattle) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarMove>(sink_, ID_DcePlotCopyWarMove, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_pos(pos);
        m.set_skipbattle(skipbattle);
    });
}

void SocketSender::PlotCopyWarSweep(int id, int curpos, int star) {
    framed(1);
    outbox::send<msg::DcePlotCopyWarSweep>(sink_, ID_DcePlotCopyWarSweep, Clear::No, [&](auto& m) {
        m.set_copytype(id);
        m.set_pos(curpos);
        m.set_star(star);
    });
}

// Stage tower.

void SocketSender::EnterStageTower() {
    framed(1);
    outbox::send<msg::DceEnterStageTower>(sink_, ID_DceEnterStageTower);
}

void SocketSender::GetTacticForStageTower() {
    framed(1);
    outbox::send<msg::DceGetTacticForStageTower>(sink_, ID_DceGetTacticForStageTower);
}

void SocketSender::SetTacticForStageTower(const std::vector<std::string>& shipids) {
    framed(1);
    outbox::send<msg::DceSetTacticForStageTower>(sink_, ID_DceSetTacticForStageTower, Clear::No, [&](auto& m) {
        m.clear_shipids();
        for (const auto& id : shipids) m.add_shipids(id);
    });
}

void SocketSender::StageTowerSweep() {
    framed(1);
    outbox::send<msg::DceStageTowerSweep>(sink_, ID_DceStageTowerSweep);
}

void SocketSender::FindEnemyForStageTower() {
    framed(1);
    outbox::send<msg::DceFindEnemyForStageTower>(sink_, ID_DceFindEnemyForStageTower);
}

void SocketSender::StageTowerPurchaseAndResurr(int type, const std::optional<std::vector<std::string>>& shipidlist,
                                               std::optional<int> buffindex, std::optional<int> boxnum,
                                               std::optional<int> buytimes, std::optional<int> batbuy,
                                               std::optional<int> stagenum) {
    framed(1);
    if (stagenum && type == 1) dispatchGameEvent(StageTowerSweepBoxAsked{});
    outbox::send<msg::DceStageTowerPurchaseAndResurr>(sink_, ID_DceStageTowerPurchaseAndResurr, Clear::Yes,
                                                      [&](auto& m) {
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
    framed(1);
    outbox::send<msg::DceStageTowerAcityData>(sink_, ID_DceStageTowerAcityData);
}

void SocketSender::getStageTowerAcityHandle() {
    framed(1);
    outbox::send<msg::DceStageTowerAcityHandle>(sink_, ID_DceStageTowerAcityHandle);
}

// Gold islands.

void SocketSender::GoldIslandOpen(int seaType, int subType, bool isOther, std::optional<bool> flag) {
    auto* m = outbox::take<msg::DceGoldIslandOpen>(sink_, ID_DceGoldIslandOpen);
    if (m == nullptr) return;
    m->set_seatype(seaType);
    m->set_subtype(subType);
    m->set_flag(flag.value_or(false));
    if (isOther) {
        framed(1);
        dispatchGameEvent(GoldIslandRefreshAsked{});
        outbox::goOut(sink_, ID_DceGoldIslandOpen, *m);
    } else {
        cloud(1, [this, m] { outbox::goOut(sink_, ID_DceGoldIslandOpen, *m); });
    }
}

void SocketSender::GoldIslandSearch() {
    auto* m = outbox::take<msg::DceGoldIslandSearch>(sink_, ID_DceGoldIslandSearch);
    if (m == nullptr) return;
    cloud(1, [this, m] { outbox::goOut(sink_, ID_DceGoldIslandSearch, *m); });
}

void SocketSender::GoldIslandOccupy(int islandid) {
    framed(1);
    outbox::send<msg::DceGoldIslandOccupy>(sink_, ID_DceGoldIslandOccupy, Clear::No,
                                           [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandDelayTime() {
    framed(1);
    outbox::send<msg::DceGoldIslandDelayTime>(sink_, ID_DceGoldIslandDelayTime);
}

void SocketSender::GoldIslandInviteMemberlist() {
    framed(1);
    outbox::send<msg::DceGoldIslandInviteMemberlist>(sink_, ID_DceGoldIslandInviteMemberlist);
}

void SocketSender::GoldIslandInviteHelp(const std::string& useid) {
    framed(1);
    outbox::send<msg::DceGoldIslandInviteHelp>(sink_, ID_DceGoldIslandInviteHelp, Clear::No, [&](auto& m) {
        m.set_useid(useid);
        m.set_type(1);
    });
}

void SocketSender::GoldIslandInviteHelpOneKey() {
    framed(1);
    outbox::send<msg::DceGoldIslandInviteHelp>(sink_, ID_DceGoldIslandInviteHelp, Clear::No,
                                               [](auto& m) { m.set_type(2); });
}

void SocketSender::GoldIslandHelp(const std::string& mailid, bool isagree, int type) {
    framed(1);
    outbox::send<msg::DceGoldIslandHelp>(sink_, ID_DceGoldIslandHelp, Clear::No, [&](auto& m) {
        m.set_mailid(mailid);
        m.set_isagree(isagree);
        m.set_type(type);
    });
}

void SocketSender::GoldIslandApplyHelp(int islandid) {
    framed(1);
    outbox::send<msg::DceGoldIslandApplyHelp>(sink_, ID_DceGoldIslandApplyHelp, Clear::No,
                                              [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandAgreeApply(const std::string& mailid, bool isagree) {
    framed(1);
    outbox::send<msg::DceGoldIslandAgreeApply>(sink_, ID_DceGoldIslandAgreeApply, Clear::No, [&](auto& m) {
        m.set_mailid(mailid);
        m.set_isagree(isagree);
    });
}

void SocketSender::GoldIslandCancel(int islandid) {
    framed(1);
    outbox::send<msg::DceGoldIslandCancel>(sink_, ID_DceGoldIslandCancel, Clear::No,
                                           [&](auto& m) { m.set_islandid(islandid); });
}

void SocketSender::GoldIslandCancelHelped(int islandid) {
    framed(1);
    outbox::send<msg::DceGoldIslandCancelHelped>(sink_, ID_DceGoldIslandCancelHelped, Clear::No,
                                                 [&](auto& m) { m.set_islandid(islandid); });
}

// Guard and armada.

void SocketSender::EnterGuard() { outbox::send<msg::DceEnterGuard>(sink_, ID_DceEnterGuard); }

void SocketSender::GetGuardRank() { outbox::send<msg::DceGetGuardRank>(sink_, ID_DceGetGuardRank); }

void SocketSender::resetGuard() {
    outbox::send<msg::DceResetGuard>(sink_, ID_DceResetGuard);
    framed(2);
}

void SocketSender::buyGuard(int theType) {
    outbox::send<msg::DceBuyGuard>(sink_, ID_DceBuyGuard, Clear::No, [&](auto& m) { m.set_type(theType); });
    framed(2);
}

void SocketSender::guardStage(int endId, bool sweep) {
    outbox::send<msg::DceGuardStage>(sink_, ID_DceGuardStage, Clear::No, [&](auto& m) {
        m.set_endid(endId);
        m.set_sweep(sweep);
    });
    framed(2);
}

void SocketSender::RequestDceTakeGuardFirstReward(std::optional<int> opcode, std::optional<int> stageid) {
    if (opcode == 2) framed(5);
    outbox::send<msg::DceTakeGuardFirstReward>(sink_, ID_DceTakeGuardFirstReward, Clear::Yes, [&](auto& m) {
        if (opcode) m.set_opcode(*opcode);
        if (stageid) m.set_stageid(*stageid);
    });
}

void SocketSender::DceArmadaData() { outbox::send<msg::DceArmadaData>(sink_, ID_DceArmadaData); }

// Offshore exercise, full assault, plane stages and second world.

void SocketSender::RequestOffshoreExercise(int cmd) {
    framed(1);
    outbox::send<msg::DceAlloyTowerOpt>(sink_, ID_DceAlloyTowerOpt, Clear::No, [&](auto& m) { m.set_cmd(cmd); });
}

void SocketSender::RequestFullAssaultOpt(int cmd, std::optional<int> taskId) {
    framed(1);
    outbox::send<msg::DceFullAssaultOp>(sink_, ID_DceFullAssaultOp, Clear::No, [&](auto& m) {
        m.set_op_type(cmd);
        m.set_task_id(taskId.value_or(0));
    });
}

void SocketSender::DceAirPlaneStageOpt(int type, std::optional<int> value) {
    outbox::send<msg::DceAirPlaneStageOpt>(sink_, ID_DceAirPlaneStageOpt, Clear::No, [&](auto& m) {
        m.set_type(type);
        if (value) m.set_value(*value);
    });
    framed(1);
}

void SocketSender::DceRiraruOpt(std::optional<int> opt, std::optional<int> stage, std::optional<int> buff,
                                std::optional<int> ifSweep) {
    framed(1);
    outbox::send<msg::DceSndWorldOpt>(sink_, ID_DceSndWorldOpt, Clear::Yes, [&](auto& m) {
        if (opt) m.set_opt(*opt);
        if (stage) m.set_stage(*stage);
        if (buff) m.set_buff(*buff);
        if (ifSweep) m.set_sweep(*ifSweep);
    });
}

// Ocean cruise and fleet raid.

void SocketSender::DceOceanCruisePortData() {
    outbox::send<msg::DceOceanCruisePortData>(sink_, ID_DceOceanCruisePortData);
}

void SocketSender::ReqeustOceanCruiseAchieve() {
    outbox::send<msg::DceOceanCruiseAchievementData>(sink_, ID_DceOceanCruiseAchievementData);
}

void SocketSender::RequestOceanCruiseStart(int portid, NumText cruiseduration, int cruisetype, int itemid,
                                           std::optional<int> captainid) {
    framed(1);
    outbox::send<msg::DceOceanCruisePort>(sink_, ID_DceOceanCruisePort, Clear::Yes, [&](auto& m) {
        auto* port = m.add_data();
        port->set_portid(portid);
        port->set_cruiseduration(cruiseduration.whole());
        port->set_cruisetype(cruisetype);
        port->set_itemid(itemid);
        if (captainid) port->set_captainid(*captainid);
    });
}

void SocketSender::RequestOceanCruiseOnekeyStart(const std::vector<CruiseEntry>& data) {
    framed(1);
    outbox::send<msg::DceOceanCruisePort>(sink_, ID_DceOceanCruisePort, Clear::Yes, [&](auto& m) {
        for (const auto& entry : data) {
            auto* port = m.add_data();
            port->set_portid(entry.portid);
            port->set_cruiseduration(entry.cruiseduration);
            port->set_cruisetype(entry.cruisetype);
            port->set_itemid(entry.itemid);
            if (entry.portid != 5 && entry.captainid > 0) port->set_captainid(entry.captainid);
        }
    });
}

void SocketSender::RequestPortRewardData(int portid) {
    framed(1);
    outbox::send<msg::DceOceanCruiseRefreshReward>(sink_, ID_DceOceanCruiseRefreshReward, Clear::Yes,
                                                   [&](auto& m) { m.set_portid(portid); });
}

void SocketSender::RequestGetIslandReward(int portid, bool all) {
    framed(1);
    outbox::send<msg::DceOceanCruiseGetReward>(sink_, ID_DceOceanCruiseGetReward, Clear::Yes, [&](auto& m) {
        m.set_portid(portid);
        m.set_all(all);
    });
}

void SocketSender::RequestGetAchieveReward(int id) {
    framed(1);
    outbox::send<msg::DceOceanCruiseGetAchievementReward>(sink_, ID_DceOceanCruiseGetAchievementReward, Clear::Yes,
                                                          [&](auto& m) { m.set_id(id); });
}

void SocketSender::RequestFleetRaidOpt(std::optional<int> opType,
                                       const std::optional<std::vector<std::string>>& shipList) {
    framed(5);
    outbox::send<msg::DceFleetRaidOpt>(sink_, ID_DceFleetRaidOpt, Clear::Yes, [&](auto& m) {
        if (opType) m.set_type(*opType);
        if (shipList) {
            constexpr std::size_t kSlots = 10;
            for (std::size_t slot = 0; slot < kSlots; ++slot) {
                const bool filled = slot < shipList->size() && !(*shipList)[slot].empty();
                m.add_shipid(filled ? (*shipList)[slot] : "0");
            }
        }
    });
}

}  // namespace kh
