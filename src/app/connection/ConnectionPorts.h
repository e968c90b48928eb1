#pragma once
// What the connection needs of the layers above it: the player's clock values,
// the request functions and controller switches of the login burst, the game
// restart and the screen-wide touch lock. Each is a port named after its
// owner; unbound, it does nothing (the getters answer 0, the device answers
// that the internet is there). The Transport makes the set, so its ports join
// the live module set; bindSenderPorts (SocketSenderPorts.h) binds the
// request rows and the client binds the rest (GameConnection).

#include "platform/Port.h"

namespace kh {

struct ConnectionPorts {
    // The player's clock. The raw server clock (seconds since 1970) is the
    // unconverted one.
    Port<void(int zoneHours)> setTimeZone{"PlayerOptData.setTimeZone"};
    Port<void(long long secondsSince1970)> setServerTime{"PlayerOptData.setServerTime"};
    Port<int()> getDataDay{"PlayerOptData.getDataDay", 0};
    Port<long long()> getRawServerTime{"ServerClock.getOldServerTime", 0};
    Port<int()> getTimeZone{"PlayerOptData.getTimeZone", 0};

    Port<void()> restart{"GlobalSystem.restart"};
    Port<void(bool enable)> setAllTouchEnable{"SceneSystem.setAllTouchEnable"};
    // True on a device build (iOS) that reports no internet connection.
    Port<bool()> internetLost{"Device.internetLost", false};

    // The heartbeat's send.
    Port<void()> heartBeat{"SocketSender.heartBeat"};

    // The login burst, in its order (see Transport::loginBurst).
    Port<void()> getAutherData{"SocketSender.getAutherData"};
    Port<void(int type)> GetEmailList{"SocketSender.GetEmailList"};
    Port<void()> DceCaptainList{"SocketSender.DceCaptainList"};
    Port<void()> getShipList{"SocketSender.getShipList"};
    Port<void()> getSoliderList{"SocketSender.getSoliderList"};
    Port<void(bool value)> setGlobalGuildBattleJustForData{"GlobalGuildBattleSystem.JustForData"};
    Port<void()> getMemberList{"SocketSender.getMemberList"};
    Port<void()> getGlobalGuildBattleData{"SocketSender.getGlobalGuildBattleData"};
    Port<void(bool value)> setWorldBattleServerIsHave{"WorldBattleSystem.serverIsHave"};
    Port<void()> ServerChooseRequest{"LoginSystem.ServerChooseRequest"};
    Port<void()> DceAchievementData{"SocketSender.DceAchievementData"};
    Port<void(int opcode, bool all)> DceChallengeTaskData{"SocketSender.DceChallengeTaskData"};
    Port<void()> getShopItemData{"SocketSender.getShopItemData"};
    Port<void(bool value)> setGuildBattleJustGetData{"GuildBattleSystem.justGetData"};
    Port<void()> getGuildBattleData{"SocketSender.getGuildBattleData"};
    Port<void()> getGuildData{"SocketSender.getGuildData"};
    Port<void()> TTXFJustForData{"TTXFActivitySystem.JustForData"};
    Port<void()> GetSoulPieceDataList{"SocketSender.GetSoulPieceDataList"};
    Port<void()> GetPlunderList{"SocketSender.GetPlunderList"};
    Port<void()> DianFengLoginDataSocket{"DianFengTiaoZhanSystem.LoginDataSocket"};
};

}  // namespace kh
