#pragma once
// The connection's request rows answered by SocketSender. The layers above
// bind the player clock and the controller switches of the login burst
// (GlobalGuildBattleSystem, WorldBattleSystem, LoginSystem.ServerChooseRequest,
// GuildBattleSystem, TTXFActivitySystem, DianFengTiaoZhanSystem).

#include "app/connection/ConnectionPorts.h"
#include "app/requests/SocketSender.h"

namespace kh {

inline void bindSenderPorts(ConnectionPorts& p, SocketSender& s) {
    p.heartBeat.bind([&s] { s.heartBeat(); });
    p.getAutherData.bind([&s] { s.getAutherData(); });
    p.GetEmailList.bind([&s](int type) { s.GetEmailList(type); });
    p.DceCaptainList.bind([&s] { s.DceCaptainList(); });
    p.getShipList.bind([&s] { s.getShipList(); });
    p.getSoliderList.bind([&s] { s.getSoliderList(); });
    p.getMemberList.bind([&s] { s.getMemberList(); });
    p.getGlobalGuildBattleData.bind([&s] { s.getGlobalGuildBattleData(); });
    p.DceAchievementData.bind([&s] { s.DceAchievementData(); });
    p.DceChallengeTaskData.bind([&s](int opcode, bool all) { s.DceChallengeTaskData(opcode, all); });
    p.getShopItemData.bind([&s] { s.getShopItemData(); });
    p.getGuildBattleData.bind([&s] { s.getGuildBattleData(); });
    p.getGuildData.bind([&s] { s.getGuildData(); });
    p.GetSoulPieceDataList.bind([&s] { s.GetSoulPieceDataList(); });
    p.GetPlunderList.bind([&s] { s.GetPlunderList(); });
}

}  // namespace kh
