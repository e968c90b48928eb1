#include "app/events/DenglufanpaiSystem.h"

#include "app/events/GiftEventKit.h"

namespace kh {

void DenglufanpaiSystem::OpenPanel() {
    giftkit::waitNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerOpen();
}

void DenglufanpaiSystem::DceLoginPokerAction() {
    giftkit::waitNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerAction();
}

void DenglufanpaiSystem::DceLoginPokerFinal() {
    giftkit::waitNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerFinal();
}

}  // namespace kh
