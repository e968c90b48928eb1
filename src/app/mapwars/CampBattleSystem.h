#pragma once
// The camp battle: a war between the three camps of one server, fought on
// configured weekdays between a daily start and end on a map of ports. The
// controller keeps the player's war state (morale, merit, cooldown, current
// port, scouting and repair, the camps, buffs, bosses, reports), decides from
// the server clock whether the war is near, drives the war screens once a
// second, checks the player's actions before it sends them, and turns the
// server's replies and pushes into state, screens and toasts. The server
// decides every outcome. What it does as the cross-server camp battle does is
// the camp war both share (CampWarCore.h); here are the camp battle's own
// parts: bosses, the trustee flag the login record sets, the death notice
// only on the war screen, the camp change and the war shop's answers.

#include <string>

#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/mapwars/CampWarCore.h"
#include "app/mapwars/PortModels.h"
#include "platform/ModuleSet.h"

namespace kh::msg {
class DseChangeRole;
}

namespace kh {

class CampBattleBaseDataLib;
class CampBattleRankListPanel;
class CampBattleScene;
class CampBattleUI;
class SocketSender;
class WarCountdowns;

// What the camp battle of this server puts into the camp war both camp
// battles share.
struct ServerCampWar {
    using Settings = CampBattleBaseDataLib;
    using Ports = CampBattlePortOptData;
    using Map = CampBattleScene;
    using Screen = CampBattleUI;
    using Ranking = CampBattleRankListPanel;
    using StateReply = msg::DseCampBattleData;
    using MoveReply = msg::DseCampBattleMove;
    using BuyReply = msg::DseCampBattleBuy;
    // The countdowns go to the current screen when it has them.
    static WarCountdowns* countdowns();
    static void askState(SocketSender& s);
    static void askEnd(SocketSender& s);
    static void buy(SocketSender& s, int kind);
    static void move(SocketSender& s, int port);
    // The step that sends the end request goes on to the resynchronisation.
    static constexpr bool endStopsStep = false;
};

extern template class CampWarCore<ServerCampWar>;

class CampBattleSystem : public Module<CampBattleSystem>, public CampWarCore<ServerCampWar> {
public:
    static constexpr int JUSTICE = 1, PREDATOR = 2, HONOUR = 3;
    static constexpr int BUFF_ZHANGONG = 1, BUFF_DMG = 2;

    bool needOpen = false;  // a state reply is to open or refresh the war screens

    // Trustee mode: the server plays the fleet. Set at login from the player
    // record and by the trustee reply.
    static bool isAutoBattle();
    static void setAutoBattle(bool on);

    // ---- state from the server ----
    void newScoreprocessData(const msg::DseCampBattleData& pkg);
    void processData(const msg::DseCampBattleData& pkg);
    void showBattleMsg(const msg::DseCampBattleMsg& pkg);
    void processSetAI(const msg::DseCampBattleSetTrustee& pkg);
    void showBattleEnd(const msg::DseCampBattleResult& pkg);
    void showBattleOver(const msg::DseBattleStart& pkg);

    // ---- actions ----
    void moveAndAtkPort(const CampPort* port, int optType);
    void setDeadCDTime();

    // A camp change's result (role-change kinds 2 and 3; others are not the
    // war's): the next step of the camp-change screen, or the refusal's text.
    static void DealChangeCamp(const msg::DseChangeRole& pkg);
    // Refusals 1 and 2: the days still to wait from the end of the reference
    // day (the server's opening, the last change), `limit` days less the
    // whole or begun days since; 0 or less gives the code's fixed text.
    static int campChangeDaysLeft(long long reference, long long now, int limit);
    // The war shop's purchase result: 0 the bought item's name, 1 to 5 the
    // shop's texts, 6 the war's refusal, 7 and 8 the guild's; others none.
    static void Wind_Words(int res, int id, int count);

    // ---- getters ----
    const msg::CampBuffData* getBuffZhanGong() const { return buffAt(0); }
    const msg::CampBuffData* getBuffDMG() const { return buffAt(1); }
    int getBuffZhanGongValue() const { return buffAt(0) ? buffAt(0)->value() : 0; }
    int getBuffDMGValue() const { return buffAt(1) ? buffAt(1)->value() : 0; }
    // The player's camp (the player model's).
    static int ownCamp();

private:
    const msg::CampBuffData* buffAt(std::size_t i) const { return i < buffList_.size() ? &buffList_[i] : nullptr; }
    void voidRepair();
};

}  // namespace kh
