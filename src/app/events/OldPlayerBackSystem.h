#pragma once
// The returning-player gift: the server offers a gift to a player who comes
// back (DseUserComeBack); the offer screen shows the gift's contents in index
// order and claims it; the claim's reply closes the offer. An offer that
// arrives during the tutorial is dropped.

#include "platform/ModuleSet.h"

namespace kh::msg {
class DseUserComeBack;
}

namespace kh {

class OldPlayerBackSystem : public Module<OldPlayerBackSystem> {
public:
    void oldPlayerData(const msg::DseUserComeBack& pkg);
    void oldPlayerReward();
    // The claim (the request raises the framed loading frame).
    void sendGetReward();
};

}  // namespace kh
