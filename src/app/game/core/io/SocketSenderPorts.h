#pragma once
// The connection's request hooks answered by SocketSender. The layers above
// derive from it to add the player clock and the controller switches of the
// login burst.

#include "app/game/core/io/ConnectionPorts.h"
#include "app/game/core/io/SocketSender.h"

namespace kh {

class SocketSenderPorts : public ConnectionPorts {
public:
    explicit SocketSenderPorts(SocketSender& sender) : sender_(sender) {}

    void heartBeat() override { sender_.heartBeat(); }
    void DceAchievementData() override { sender_.DceAchievementData(); }
    void DceChallengeTaskData(int opcode, bool all) override { sender_.DceChallengeTaskData(opcode, all); }

protected:
    SocketSender& sender_;
};

}  // namespace kh
