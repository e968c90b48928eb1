// The replies of recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards.
// The five-day recharge, the festival packs, the armament pages, the
// seven-day exchange, the daily spend and the rebate are handled by the
// activity framework's recharge and exchange families, which hand them to
// these events' controllers; the daily picks and the lucky-box exchange are here.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/BaoxiangDHSystem.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh::replies {

void registerEventRecharge(BasicWatcher& t) {
    using reply::Wait;
    using reply::WaitCloser;
    t.on<msg::DseCentennialNavy>([](msg::DseCentennialNavy& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* e = ActivityCentennialNavySystem::find()) e->DealData(pkg);
    });
    t.on<msg::DseYouMe>([](msg::DseYouMe& pkg) {
        WaitCloser wait(Wait::Framed);
        if (auto* e = ActivityNXWSSystem::find()) e->DealData(pkg);
    });
    t.on<msg::DseLuckBoxPointExchangeOpen>([](msg::DseLuckBoxPointExchangeOpen& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* e = BaoxiangDHSystem::find()) e->onOpen(pkg);
    });
    t.on<msg::DseLuckBoxPointExchange>([](msg::DseLuckBoxPointExchange& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (auto* e = BaoxiangDHSystem::find()) e->onExchange(pkg);
    });
}

}  // namespace kh::replies
