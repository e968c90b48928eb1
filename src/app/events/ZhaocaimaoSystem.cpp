/*
 * Requests the cat's data, stores it, and checks a spin locally before sending it.
 */
#include "app/events/ZhaocaimaoSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreens.h"

namespace kh {

void ZhaocaimaoSystem::OpenPanel() {
    if (auto* s = giftkit::sender()) s->DceLuckyCatDataRequest();
}

void ZhaocaimaoSystem::setValue(const msg::LuckyCatData& data) {
    count = data.count();
    cost = data.cost();
    cash = data.cash();
    lastcash = data.lastcash();
}

void ZhaocaimaoSystem::zhaocai() {
    const long long have = giftkit::gems();
    if (cost > have) return ZhaocaimaoPanel::Wind_Words(kTooFewGems);
    if (count <= 0) return ZhaocaimaoPanel::Wind_Words(kNoSpinsLeft);
    // The balance after paying is the base for getCash: 500 gems at cost 20 store 480, so a reply
    // total of 530 means 50 returned.
    oldcash = have - cost;
    gem = cost;
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceLuckyCatRequest();
}

}  // namespace kh
