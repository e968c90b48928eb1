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
        if (JZZBSystem::exists()) JZZBSystem::instance().onData(pkg);
    });
    t.on<msg::DseMilitaryGoodsAction>([](msg::DseMilitaryGoodsAction& pkg) {
        if (JZZBSystem::exists()) JZZBSystem::instance().onAction(pkg);
    });
    t.on<msg::DseMilitaryGoodsTips>([](msg::DseMilitaryGoodsTips& pkg) {
        if (JZZBSystem::exists()) JZZBSystem::instance().onTips(pkg.rewardtips());
    });
    t.on<msg::DseSndWorldMilitaryGoodsData>([](msg::DseSndWorldMilitaryGoodsData& pkg) {
        if (RiraruJZZBSystem::exists())
            RiraruJZZBSystem::instance().onData(goodsTwinOf<msg::DseMilitaryGoodsData>(pkg));
    });
    t.on<msg::DseSndWorldMilitaryGoodsAction>([](msg::DseSndWorldMilitaryGoodsAction& pkg) {
        if (RiraruJZZBSystem::exists())
            RiraruJZZBSystem::instance().onAction(goodsTwinOf<msg::DseMilitaryGoodsAction>(pkg));
    });
    t.on<msg::DseSndWorldMilitaryGoodsTips>([](msg::DseSndWorldMilitaryGoodsTips& pkg) {
        if (RiraruJZZBSystem::exists()) RiraruJZZBSystem::instance().onTips(pkg.rewardtips());
    });
    // The power race never closes the loading frame: the ranking's reply does.
    t.on<msg::DsePowerRaceOp>([](msg::DsePowerRaceOp& pkg) {
        if (ActivityPowerContestSystem::exists()) ActivityPowerContestSystem::instance().setRewardList(pkg);
    });
    t.on<msg::DseUrgentRecruit>([](msg::DseUrgentRecruit& pkg) {
        if (ActivityFDJJHSystem::exists()) ActivityFDJJHSystem::instance().onReply(pkg);
    });
    t.on<msg::DseUrgentDispatch>([](msg::DseUrgentDispatch& pkg) {
        if (ActivityQXGJSystem::exists()) ActivityQXGJSystem::instance().onReply(goodsTwinOf<msg::DseUrgentRecruit>(pkg));
    });
    t.on<msg::DseNavySupply>([](msg::DseNavySupply& pkg) {
        if (ActivityHJTGSystem::exists()) ActivityHJTGSystem::instance().onReply(pkg);
    });
}

}  // namespace kh::replies
