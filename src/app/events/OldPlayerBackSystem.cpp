#include "app/events/OldPlayerBackSystem.h"

#include "app/events/GiftEventKit.h"

namespace kh {

void OldPlayerBackSystem::sendGetReward() {
    if (auto* s = giftkit::sender()) s->oldplayerBackReward();
}

}  // namespace kh
