// The replies of march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages.
// Each handler hides the loading frame and hands the reply to its controller.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityLuckyRobberySystem.h"
#include "app/events/ActivityMonopolySystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/MarchGachaSystem.h"

namespace kh::replies {

namespace {

template <class Controller, class M>
std::function<void(M&)> boardReply(void (Controller::*deal)(const M&)) {
    return [deal](M& pkg) {
        reply::WaitCloser wait(reply::Wait::Framed);
        (Controller::instance().*deal)(pkg);
    };
}

}  // namespace

void registerEventBoards(BasicWatcher& t) {
    t.on<msg::DseMarchOpen>(boardReply(&MarchGachaSystem::DealOpenData));
    t.on<msg::DseMarch>(boardReply(&MarchGachaSystem::DealData));
    t.on<msg::DseMillionaire>(boardReply(&ActivityMonopolySystem::DealPkg));
    t.on<msg::DseLuckyRobbery>(boardReply(&ActivityLuckyRobberySystem::DealData));
    t.on<msg::DseLuckyRobberyShop>(boardReply(&ActivityLuckyRobberySystem::DealShopData));
    t.on<msg::DseSndWorldOpt>(boardReply(&ActivityRiraruSystem::DealData));
}

}  // namespace kh::replies
