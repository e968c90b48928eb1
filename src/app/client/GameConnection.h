#pragma once
// The game connection as the client builds it: the Transport over the
// registry, with the request functions (SocketSender) over it as their
// message sink, and what the connection needs of the layers above
// (ConnectionNeeds) answered by their owners. The application environment's
// openConnection hook is this opener.

#include <functional>
#include <string>

#include "app/base/AppEnvironment.h"
#include "app/connection/ConnectionNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

// The client's side of ConnectionNeeds: the request rows go to the request
// functions, the clock rows to the player model and the server clock, the
// restart and the touch lock to the global system, the controller switches to
// their features. A request row does nothing while the request functions are
// not made yet.
class GameConnectionNeeds final : public Module<GameConnectionNeeds>, public ConnectionNeeds {
public:
    // Runs when the login burst begins (the key exchange is done).
    std::function<void()> loggedIn;

    void setTimeZone(int zoneHours) override;
    void setServerTime(long long secondsSince1970) override;
    int getDataDay() override;
    long long getRawServerTime() override;
    int getTimeZone() override;
    void restart() override;
    void setAllTouchEnable(bool enable) override;
    bool internetLost() override;
    void heartBeat() override;
    void getAutherData() override;
    void GetEmailList(int type) override;
    void DceCaptainList() override;
    void getShipList() override;
    void getSoliderList() override;
    void setGlobalGuildBattleJustForData(bool value) override;
    void getMemberList() override;
    void getGlobalGuildBattleData() override;
    void setWorldBattleServerIsHave(bool value) override;
    void ServerChooseRequest() override;
    void DceAchievementData() override;
    void DceChallengeTaskData(int opcode, bool all) override;
    void getShopItemData() override;
    void setGuildBattleJustGetData(bool value) override;
    void getGuildBattleData() override;
    void getGuildData() override;
    void TTXFJustForData() override;
    void GetSoulPieceDataList() override;
    void GetPlunderList() override;
    void DianFengLoginDataSocket() override;
};

// Makes the connection (once per module set; a second call points it at the
// new address), connects it and gives its step. loggedIn: see GameConnectionNeeds.
ConnectionOpener gameConnectionOpener(std::function<void()> loggedIn = {});

}  // namespace kh
