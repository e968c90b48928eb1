/*
 * Each method raises the loading frame, then sends one request of the login card flip when there
 * is a sender; what the replies bring is kept through the setters.
 */
#include "app/events/DenglufanpaiSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GiftEventKit.h"

namespace kh {

void DenglufanpaiSystem::OpenPanel() {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerOpen();
}

void DenglufanpaiSystem::DceLoginPokerAction() {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerAction();
}

void DenglufanpaiSystem::DceLoginPokerFinal() {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLoginPokerFinal();
}

}  // namespace kh
