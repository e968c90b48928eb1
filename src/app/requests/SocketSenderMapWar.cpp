// Requests of the map wars: the camp battle and its cross-server form, the
// guild port battle, the guild tournament and the ocean battle.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SenderNeeds.h"
#include "app/requests/SocketSender.h"
#include "mapwar.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;
using outbox::noImage;

// ---- Camp battle. The callers raise the frames of enter, moves and purchases.

void SocketSender::enterCampBattle() {
    SenderNeeds::get().campBattleNeedOpen();
    outbox::send<msg::DceEnterCampBattle>(sink_, ID_DceEnterCampBattle);
}

void SocketSender::getCampBattleData() { outbox::send<msg::DceCampBattleData>(sink_, ID_DceCampBattleData); }

void SocketSender::campBattleMove(int portId) {
    outbox::send<msg::DceCampBattleMove>(sink_, ID_DceCampBattleMove, Clear::No, [&](auto& m) { m.set_target(portId); });
}

void SocketSender::campBattleEnd() {
    outbox::framedLastFlag();
    outbox::send<msg::DceCampBattleResult>(sink_, ID_DceCampBattleResult);
}

void SocketSender::buyDetect(int optType) {
    outbox::send<msg::DceCampBattleBuy>(sink_, ID_DceCampBattleBuy, Clear::No, [&](auto& m) { m.set_type(optType); });
}

void SocketSender::setAI(bool isAuto) {
    outbox::send<msg::DceCampBattleSetTrustee>(sink_, ID_DceCampBattleSetTrustee, Clear::No,
                                       [&](auto& m) { m.set_isopen(isAuto); });
    framed(1);
}

// ---- Cross-server camp battle.

void SocketSender::enterGlobalCampBattle() { outbox::send<msg::DceEnterCenterCampBattle>(sink_, ID_DceEnterCenterCampBattle); }

void SocketSender::getGlobalCampBattleData() { outbox::send<msg::DceCenterCampBattleData>(sink_, ID_DceCenterCampBattleData); }

void SocketSender::globalCampBattleMove(int portId) {
    outbox::send<msg::DceCenterCampBattleMove>(sink_, ID_DceCenterCampBattleMove, Clear::No,
                                       [&](auto& m) { m.set_target(portId); });
}

void SocketSender::globalCampBattleSetTrustee(bool isAuto) {
    framed(1);
    outbox::send<msg::DceCenterCampBattleSetTrustee>(sink_, ID_DceCenterCampBattleSetTrustee, Clear::No,
                                             [&](auto& m) { m.set_isopen(isAuto); });
}

void SocketSender::globalCampBattleEnd() {
    outbox::framedLastFlag();
    outbox::send<msg::DceCenterCampBattleResult>(sink_, ID_DceCenterCampBattleResult);
}

void SocketSender::globalCampBattleClearCD() {
    outbox::send<msg::DceClearCenterCampBattleCD>(sink_, ID_DceClearCenterCampBattleCD);
}

void SocketSender::globalCampBattleRankList(int id) {
    framed(1);
    outbox::send<msg::DceCenterCampBattleRankList>(sink_, ID_DceCenterCampBattleRankList, Clear::No,
                                           [&](auto& m) { m.set_centerid(id); });
}

void SocketSender::globalCampBattleCampRank(int id) {
    framed(1);
    outbox::send<msg::DceCenterCampBattleCampRank>(sink_, ID_DceCenterCampBattleCampRank, Clear::No,
                                           [&](auto& m) { m.set_centerid(id); });
}

void SocketSender::globalBuyDetect(int optType) {
    outbox::send<msg::DceCenterCampBattleBuy>(sink_, ID_DceCenterCampBattleBuy, Clear::No,
                                      [&](auto& m) { m.set_type(optType); });
}

// ---- Guild port battle.

void SocketSender::enterGuildCampBattle() {
    SenderNeeds::get().guildBattleNeedOpen();
    outbox::send<msg::DceGuildBattleEnter>(sink_, ID_DceGuildBattleEnter);
    framed(1);
}

void SocketSender::guildBattleSignUp() { outbox::send<msg::DceGuildBattleSignUp>(sink_, ID_DceGuildBattleSignUp); }

void SocketSender::guildBattleSignUpList() {
    outbox::send<msg::DceGuildBattleSignUpList>(sink_, ID_DceGuildBattleSignUpList);
    framed(1);
}

void SocketSender::guildBattleMove(int portId) {
    outbox::send<msg::DceGuildBattleMove>(sink_, ID_DceGuildBattleMove, Clear::No, [&](auto& m) { m.set_target(portId); });
}

void SocketSender::guildBattlePrepar() { outbox::send<msg::DceGuildBattlePrepare>(sink_, ID_DceGuildBattlePrepare); }

void SocketSender::guildBattleSetAI(int flag) {
    // Automatic play needs VIP level 3; switching it off is always allowed.
    if (flag == 1 && SenderNeeds::get().vipLevel() < 3) {
        outbox::toast("DecGeneratePanel_txt_tips_vip_limit", {3LL});
        return;
    }
    outbox::send<msg::DceGuildBattleAuto>(sink_, ID_DceGuildBattleAuto, Clear::No, [&](auto& m) { m.set_aim(flag); });
}

void SocketSender::guildBattleEnd() {
    outbox::framedLastFlag();
    outbox::send<msg::DceGuildBattleResult>(sink_, ID_DceGuildBattleResult);
    framed(1);
}

void SocketSender::guildBattleClearCD(int theType) {
    outbox::send<msg::DceClearGuildBattleCD>(sink_, ID_DceClearGuildBattleCD, Clear::No, [&](auto& m) { m.set_type(theType); });
}

void SocketSender::guildBattleRankList() {
    outbox::send<msg::DceGuildBattleRankList>(sink_, ID_DceGuildBattleRankList);
    framed(1);
}

void SocketSender::guildBattleBuy() { outbox::send<msg::DceGuildBattleBuy>(sink_, ID_DceGuildBattleBuy); }

// ---- Guild tournament.

void SocketSender::DceNewGuildBattlePlayerInfo(std::optional<bool> isNotShow) {
    if (!isNotShow.value_or(false)) noImage(1);
    outbox::send<msg::DceNewGuildBattlePlayerInfo>(sink_, ID_DceNewGuildBattlePlayerInfo);
}

void SocketSender::DceNewGuildBattleTips() { outbox::send<msg::DceNewGuildBattleTips>(sink_, ID_DceNewGuildBattleTips); }

void SocketSender::DceNewGuildBattleSignup(bool signup, const std::vector<std::string>& members) {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleSignup>(sink_, ID_DceNewGuildBattleSignup, Clear::Yes, [&](auto& m) {
        m.set_signup(signup);
        for (const auto& uid : members) m.add_members(uid);
    });
}

void SocketSender::DceNewGuildBattleMatchInfo() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleMatchInfo>(sink_, ID_DceNewGuildBattleMatchInfo);
}

void SocketSender::DceNewGuildBattleAttack(const std::string& targetplayer, NumText targetnpc, NumText showstar) {
    outbox::send<msg::DceNewGuildBattleAttack>(sink_, ID_DceNewGuildBattleAttack, Clear::No, [&](auto& m) {
        m.set_targetplayer(targetplayer);
        m.set_targetnpc(targetnpc.whole());
        m.set_showstar(showstar.whole());
    });
}

void SocketSender::DceNewGuildBattlePlayerRankInfo() {
    outbox::send<msg::DceNewGuildBattlePlayerRankInfo>(sink_, ID_DceNewGuildBattlePlayerRankInfo);
}

void SocketSender::DceNewGuildBattleGuildRankInfo() {
    outbox::send<msg::DceNewGuildBattleGuildRankInfo>(sink_, ID_DceNewGuildBattleGuildRankInfo);
}

void SocketSender::DceNewGuildBattleBattleList() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleBattleList>(sink_, ID_DceNewGuildBattleBattleList);
}

void SocketSender::DceNewGuildBattleBattleInfo(int index, bool isatc) {
    noImage(3);
    outbox::send<msg::DceNewGuildBattleBattleInfo>(sink_, ID_DceNewGuildBattleBattleInfo, Clear::No, [&](auto& m) {
        m.set_index(index);
        m.set_attack(isatc);
    });
}

void SocketSender::DceNewGuildBattleBattleResult() {
    outbox::send<msg::DceNewGuildBattleBattleResult>(sink_, ID_DceNewGuildBattleBattleResult);
}

void SocketSender::DceNewGuildBattleBuyAttack() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleBuyAttack>(sink_, ID_DceNewGuildBattleBuyAttack);
}

void SocketSender::DceNewGuildBattleSupport(NumText guildid) {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleSupport>(sink_, ID_DceNewGuildBattleSupport, Clear::No,
                                        [&](auto& m) { m.set_guildid(guildid.text()); });
}

void SocketSender::DceNewGuildBattleSupportInfo(std::optional<bool> isNotShow) {
    if (!isNotShow.value_or(false)) noImage(1);
    outbox::send<msg::DceNewGuildBattleSupportInfo>(sink_, ID_DceNewGuildBattleSupportInfo);
}

void SocketSender::DceNewGuildBattleWorship(NumText mbtype) {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleWorship>(sink_, ID_DceNewGuildBattleWorship, Clear::No,
                                        [&](auto& m) { m.set_type(mbtype.whole()); });
}

void SocketSender::DceNewGuildBattleWorshipInfo() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleWorshipInfo>(sink_, ID_DceNewGuildBattleWorshipInfo);
}

void SocketSender::DceNewGuildBattleChampionList() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleChampionList>(sink_, ID_DceNewGuildBattleChampionList);
}

void SocketSender::DceNewGuildBattleChampionMember(NumText season) {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleChampionMember>(sink_, ID_DceNewGuildBattleChampionMember, Clear::No,
                                               [&](auto& m) { m.set_season(season.whole()); });
}

void SocketSender::DceNewGuildBattleRecommend() {
    noImage(1);
    outbox::send<msg::DceNewGuildBattleRecommend>(sink_, ID_DceNewGuildBattleRecommend);
}

// ---- Ocean battle. The callers raise the frame.

void SocketSender::DceOceanBattle(int opcode) { DceOceanBattle(opcode, OceanBattleArgs{}); }

void SocketSender::DceOceanBattle(int opcode, const OceanBattleArgs& a) {
    outbox::send<msg::DceOceanBattle>(sink_, ID_DceOceanBattle, Clear::Yes, [&](auto& m) {
        m.set_opcode(opcode);
        if (a.roomid) m.set_roomid(*a.roomid);
        if (a.srcport) m.set_srcport(*a.srcport);
        if (a.dstport) m.set_dstport(*a.dstport);
        if (a.soldiernum) m.set_soldiernum(*a.soldiernum);
        if (a.fleetid) m.set_fleetid(*a.fleetid);
        if (a.shipid) m.set_shipid(*a.shipid);
        if (a.battleinfoid) m.set_battleinfoid(*a.battleinfoid);
        if (a.srcports)
            for (int port : *a.srcports) m.add_srcports(port);
        if (a.targetplayer) m.set_targetplayer(*a.targetplayer);
        if (a.serialid) m.set_serialid(*a.serialid);
        if (a.buildtype) m.set_buildtype(*a.buildtype);
        if (a.scoutdataid) m.set_scoutdataid(*a.scoutdataid);
        if (a.plantype) m.set_plantype(*a.plantype);
        if (a.actionid) m.set_actionid(*a.actionid);
        if (a.chat) m.set_chat(*a.chat);
        if (a.receiverewardlvl) m.set_receiverewardlvl(*a.receiverewardlvl);
        if (a.useplanboxcount) m.set_useplanboxcount(*a.useplanboxcount);
        if (a.autoupgradebuild) m.set_autoupgradebuild(*a.autoupgradebuild);
        if (a.seasonid) m.set_seasonid(*a.seasonid);
        if (a.mobaiid) m.set_mobaiid(*a.mobaiid);
        if (a.autofight) m.set_autofight(*a.autofight);
        if (a.autofuel) m.set_autofuel(*a.autofuel);
        if (a.autoattackspeed) m.set_autoattackspeed(*a.autoattackspeed);
        if (a.autosolider) m.set_autosolider(*a.autosolider);
    });
}

}  // namespace kh
