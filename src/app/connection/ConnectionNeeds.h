#pragma once
// What the connection needs of the layers above it: the player's clock values,
// the request functions and controller switches of the login burst, the game
// restart and the screen-wide touch lock. The composition root implements it
// (GameConnection) and binds it when its modules are added; until then each
// call does its least behaviour below: nothing, the getters answer 0 and the
// device answers that the internet is there (see platform/Contract.h).

#include "platform/Contract.h"

namespace kh {

struct ConnectionNeeds : Contract<ConnectionNeeds> {
    static constexpr const char* kContractName = "ConnectionNeeds";

    // ---- the player's clock ----
    virtual void setTimeZone(int /*zoneHours*/) { unbound("setTimeZone"); }
    virtual void setServerTime(long long /*secondsSince1970*/) { unbound("setServerTime"); }
    virtual int getDataDay() {
        unbound("getDataDay");
        return 0;
    }
    // The raw server clock (seconds since 1970), the unconverted one.
    virtual long long getRawServerTime() {
        unbound("getRawServerTime");
        return 0;
    }
    virtual int getTimeZone() {
        unbound("getTimeZone");
        return 0;
    }

    // ---- the game and the device ----
    virtual void restart() { unbound("restart"); }
    virtual void setAllTouchEnable(bool /*enable*/) { unbound("setAllTouchEnable"); }
    // True on a device build (iOS) that reports no internet connection.
    virtual bool internetLost() {
        unbound("internetLost");
        return false;
    }

    // ---- the heartbeat's send ----
    virtual void heartBeat() { unbound("heartBeat"); }

    // ---- the login burst, in its order (see Transport::loginBurst) ----
    virtual void getAutherData() { unbound("getAutherData"); }
    virtual void GetEmailList(int /*type*/) { unbound("GetEmailList"); }
    virtual void DceCaptainList() { unbound("DceCaptainList"); }
    virtual void getShipList() { unbound("getShipList"); }
    virtual void getSoliderList() { unbound("getSoliderList"); }
    // The cross-server guild battle's silent refresh.
    virtual void setGlobalGuildBattleJustForData(bool /*value*/) { unbound("setGlobalGuildBattleJustForData"); }
    virtual void getMemberList() { unbound("getMemberList"); }
    virtual void getGlobalGuildBattleData() { unbound("getGlobalGuildBattleData"); }
    virtual void setWorldBattleServerIsHave(bool /*value*/) { unbound("setWorldBattleServerIsHave"); }
    virtual void ServerChooseRequest() { unbound("ServerChooseRequest"); }
    virtual void DceAchievementData() { unbound("DceAchievementData"); }
    virtual void DceChallengeTaskData(int /*opcode*/, bool /*all*/) { unbound("DceChallengeTaskData"); }
    virtual void getShopItemData() { unbound("getShopItemData"); }
    // The guild war's silent refresh: its state reply opens nothing.
    virtual void setGuildBattleJustGetData(bool /*value*/) { unbound("setGuildBattleJustGetData"); }
    virtual void getGuildBattleData() { unbound("getGuildBattleData"); }
    virtual void getGuildData() { unbound("getGuildData"); }
    // The daily spend's silent fetch.
    virtual void TTXFJustForData() { unbound("TTXFJustForData"); }
    virtual void GetSoulPieceDataList() { unbound("GetSoulPieceDataList"); }
    virtual void GetPlunderList() { unbound("GetPlunderList"); }
    // The peak challenge's state at login, on its opening days.
    virtual void DianFengLoginDataSocket() { unbound("DianFengLoginDataSocket"); }
};

}  // namespace kh
