// The replies of military goods, the power contest, urgent recruit and dispatch, navy supply.
// The Riraru world's military goods replies and the urgent dispatch reply
// carry the same fields as their twins' and are read as those.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/events/ActivityFDJJHSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "app/events/JZZBSystem.h"
#include "festival.pb.h"

namespace kh::replies {

namespace {

// The same message under its twin's type (the fields are alike, number for number).
template <class To, class From>
To goodsTwinOf(const From& pkg) {
    To out;
    out.ParseFromString(pkg.SerializeAsString());
    return out;
}

}  // namespace

void registerEventGoods(BasicWatcher& t) {
    t.on<msg::DseMilitaryGoodsData>([](msg::DseMilitaryGoodsData& pkg) {
        JZZBSystem::instance().onData(pkg);
    });
    t.on<msg::DseMilitaryGoodsAction>([](msg::DseMilitaryGoodsAction& pkg) {
        JZZBSystem::instance().onAction(pkg);
    });
    t.on<msg::DseMilitaryGoodsTips>([](msg::DseMilitaryGoodsTips& pkg) {
        JZZBSystem::instance().onTips(pkg.rewardtips());
    });
    t.on<msg::DseSndWorldMilitaryGoodsData>([](msg::DseSndWorldMilitaryGoodsData& pkg) {
        RiraruJZZBSystem::instance().onData(goodsTwinOf<msg::DseMilitaryGoodsData>(pkg));
    });
    t.on<msg::DseSndWorldMilitaryGoodsAction>([](msg::DseSndWorldMilitaryGoodsAction& pkg) {
        RiraruJZZBSystem::instance().onAction(goodsTwinOf<msg::DseMilitaryGoodsAction>(pkg));
    });
    t.on<msg::DseSndWorldMilitaryGoodsTips>([](msg::DseSndWorldMilitaryGoodsTips& pkg) {
        RiraruJZZBSystem::instance().onTips(pkg.rewardtips());
    });
    // The power race never closes the loading frame: the ranking's reply does.
    t.on<msg::DsePowerRaceOp>([](msg::DsePowerRaceOp& pkg) {
        ActivityPowerContestSystem::instance().setRewardList(pkg);
    });
    t.on<msg::DseUrgentRecruit>([](msg::DseUrgentRecruit& pkg) {
        ActivityFDJJHSystem::instance().onReply(pkg);
    });
    t.on<msg::DseUrgentDispatch>([](msg::DseUrgentDispatch& pkg) {
        ActivityQXGJSystem::instance().onReply(goodsTwinOf<msg::DseUrgentRecruit>(pkg));
    });
    t.on<msg::DseNavySupply>([](msg::DseNavySupply& pkg) {
        ActivityHJTGSystem::instance().onReply(pkg);
    });
}

}  // namespace kh::replies
