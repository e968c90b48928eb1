#pragma once
// The game connection as the client builds it: the Transport over the
// registry, with the request functions (SocketSender) over it as their
// message sink, and the connection hooks whose owners exist in this build
// bound to them (the player clock, the restart, the touch lock). The
// application environment's openConnection hook is this opener.

#include <functional>
#include <string>

#include "app/AppEnvironment.h"
#include "app/game/core/io/SocketSenderPorts.h"

namespace kh {

class GameConnectionPorts : public SocketSenderPorts {
public:
    // loggedIn runs when the login burst begins (the key exchange is done).
    GameConnectionPorts(SocketSender& sender, std::function<void()> loggedIn)
        : SocketSenderPorts(sender), loggedIn_(std::move(loggedIn)) {}

    void setTimeZone(int zone) override;
    void setServerTime(long long t) override;
    int getDataDay() override;
    long long getRawServerTime() override;
    int getTimeZone() override;
    void restart() override;
    void setAllTouchEnable(bool enable) override;
    void getAutherData() override;
    void setWorldBattleServerIsHave(bool value) override;
    void ServerChooseRequest() override;

private:
    std::function<void()> loggedIn_;
};

// Makes the connection (once per module set; a second call points it at the
// new address), connects it and gives its step. loggedIn: see GameConnectionPorts.
ConnectionOpener gameConnectionOpener(std::function<void()> loggedIn = {});

}  // namespace kh
