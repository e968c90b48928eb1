#pragma once
// What the connection needs of the layers above it: the player's clock values,
// the request functions and controller switches of the login burst, the game
// restart and the screen-wide touch lock. Every hook does nothing by default;
// the layers above override what they provide (SocketSenderPorts in kh_io
// supplies the request functions).

namespace kh {

class ConnectionPorts {
public:
    virtual ~ConnectionPorts() = default;

    // PlayerOptData.
    virtual void setTimeZone(int /*zone hours*/) {}
    virtual void setServerTime(long long /*seconds since 1970*/) {}
    virtual int getDataDay() { return 0; }
    // The raw server clock (seconds since 1970), not the converted one.
    virtual long long getRawServerTime() { return 0; }
    virtual int getTimeZone() { return 0; }

    // GlobalSystem.restart and SceneSystem.setAllTouchEnable.
    virtual void restart() {}
    virtual void setAllTouchEnable(bool /*enable*/) {}
    // True on a device build (iOS) that reports no internet connection.
    virtual bool internetLost() { return false; }

    // SocketSender.heartBeat (the heartbeat's send).
    virtual void heartBeat() {}

    // The login burst, in its order (see Transport::loginBurst).
    virtual void getAutherData() {}
    virtual void GetEmailList(int /*type*/) {}
    virtual void DceCaptainList() {}
    virtual void getShipList() {}
    virtual void getSoliderList() {}
    virtual void setGlobalGuildBattleJustForData(bool /*value*/) {}  // GlobalGuildBattleSystem.JustForData
    virtual void getMemberList() {}
    virtual void getGlobalGuildBattleData() {}
    virtual void setWorldBattleServerIsHave(bool /*value*/) {}  // WorldBattleSystem.serverIsHave
    virtual void ServerChooseRequest() {}                        // LoginSystem
    virtual void DceAchievementData() {}
    virtual void DceChallengeTaskData(int /*opcode*/, bool /*all*/) {}
    virtual void getShopItemData() {}
    virtual void setGuildBattleJustGetData(bool /*value*/) {}  // GuildBattleSystem.justGetData
    virtual void getGuildBattleData() {}
    virtual void getGuildData() {}
    virtual void TTXFJustForData() {}  // TTXFActivitySystem.JustForData
    virtual void GetSoulPieceDataList() {}
    virtual void GetPlunderList() {}
    virtual void DianFengLoginDataSocket() {}  // DianFengTiaoZhanSystem.LoginDataSocket
};

}  // namespace kh
