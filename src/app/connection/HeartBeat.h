#pragma once
// The heartbeat: one DceHeartbeat at once when started, then one every 30 s
// while the connection is logged in; also one on every FLUSH_WORLD_TIME. The
// server's DseHeartbeat sets the client clock (its handler, not this module).
// Needs live GameTimer and (for the event) EventManager modules.

#include <functional>

#include "app/shell/core/GameTimer.h"
#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class HeartBeat : public Module<HeartBeat> {
public:
    static constexpr long long kInterval = 30;

    HeartBeat() = default;
    ~HeartBeat();

    // Creates the (stopped) 30 s timer and listens to FLUSH_WORLD_TIME; `send`
    // is the request that sends one heartbeat. A second init only replaces `send`.
    void init(std::function<void()> send);
    void startHeartBeat();
    void stopHeartBeat();
    bool running() const;

private:
    void heartBeat();

    std::function<void()> send_;
    Timer timer_;
    Subscription listener_;
};

}  // namespace kh
