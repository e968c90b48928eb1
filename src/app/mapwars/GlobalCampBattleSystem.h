#pragma once
// The cross-server camp battle: the three-camp port war of the camp battle,
// fought by the players of a server group (a centre). The server assigns the
// camp the player fights for, which need not be his own. The controller keeps
// the same war state as the camp battle and shares its rules and steps (the
// camp war of CampWarCore.h); it adds the assigned camp, the centre, a
// private trustee flag, the kinds of cooldown with a paid clear, the camps of
// any centre, the player's rank, his defeats and the buff list. The server
// decides every outcome.

#include <map>
#include <vector>

#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/mapwars/CampWarCore.h"
#include "app/mapwars/PortModels.h"
#include "platform/ModuleSet.h"

namespace kh {

class GlobalCampBattleBaseDataLib;
class GlobalCampBattleRankListPanel;
class GlobalCampBattleScene;
class GlobalCampBattleUI;
class SocketSender;
class WarCountdowns;

// What the cross-server camp battle puts into the camp war both camp
// battles share.
struct CentreCampWar {
    using Settings = GlobalCampBattleBaseDataLib;
    using Ports = GlobalCampBattlePortOptData;
    using Map = GlobalCampBattleScene;
    using Screen = GlobalCampBattleUI;
    using Ranking = GlobalCampBattleRankListPanel;
    using StateReply = msg::DseCenterCampBattleData;
    using MoveReply = msg::DseCenterCampBattleMove;
    using BuyReply = msg::DseCenterCampBattleBuy;
    // The countdowns go to the war's own screen.
    static WarCountdowns* countdowns();
    static void askState(SocketSender& s);
    static void askEnd(SocketSender& s);
    static void buy(SocketSender& s, int kind);
    static void move(SocketSender& s, int port);
    // The step that sends the end request asks for no state after it.
    static constexpr bool endStopsStep = true;
};

extern template class CampWarCore<CentreCampWar>;

class GlobalCampBattleSystem : public Module<GlobalCampBattleSystem>, public CampWarCore<CentreCampWar> {
public:
    // Kinds of the running cooldown.
    static constexpr int CD_NONE = 0, CD_MOVE = 1, CD_ATTACK = 2, CD_DEFEAT = 3;

    bool isError = false;       // the entry was refused with -1: state replies are ignored
    bool isFirstEnter = false;  // the entry assigned a camp: the map shows it once

    // ---- state from the server ----
    void processData(const msg::DseCenterCampBattleData& pkg);
    void showBattleMsg(const msg::DseCenterCampBattleMsg& pkg);
    void processClearCD(const msg::DseClearCenterCampBattleCD& pkg);
    void showBattleEnd(const msg::DseCenterCampBattleResult& pkg);
    void showBattleOver(const msg::DseBattleStart& pkg);
    void setOtherCampRankList(const msg::DseCenterCampBattleCampRank& pkg);
    std::vector<msg::CampData> generalOtherCampRankList();

    // ---- actions ----
    void moveAndAtkPort(const CampPort* port);
    void clearCD();
    // The player left the war map (Return, or its screen closed): the war
    // goes on without him, so no resynchronisation runs and a state reply
    // still on its way opens nothing. The next entry reply takes him back.
    void leaveMap() { mapLeft_ = true; }
    void backOnMap() { mapLeft_ = false; }
    bool mapLeft() const { return mapLeft_; }

    // ---- setters and getters ----
    void setTrusee(bool on) { isTrusee_ = on; }
    bool getTrusee() const { return isTrusee_; }
    // An absent centre (0) is replaced by the centre of the player's level band.
    void setCenterId(long long id);
    long long getCenterId() const { return centerid_; }
    int getCurrentCamp() const { return currentCamp_; }
    int getCdType() const { return cdType_; }
    int getCDTime() const { return cdTime_; }
    int getTopRank() const { return topRank_; }
    int getDeathnum() const { return deathnum_; }
    const std::vector<msg::CampBuffData>& getBuff() const { return buffList_; }

private:
    void cooldownStarted(int op) override { cdType_ = op == OPT_MOV ? CD_MOVE : CD_ATTACK; }
    // Home from the war also leaves its map.
    void leavingForHome() override { leaveMap(); }
    void setDeadCDTime(bool keepInTrustee);
    void voidRepair();

    int cdType_ = CD_DEFEAT;
    int currentCamp_ = 0;
    int topRank_ = 0;
    int deathnum_ = 0;
    long long centerid_ = 0;
    bool isTrusee_ = false;
    std::map<int, msg::CampData> otherCampRankList_;
    bool mapLeft_ = false;
};

}  // namespace kh
