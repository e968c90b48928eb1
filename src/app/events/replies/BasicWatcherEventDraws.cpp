// The replies of legendary captain and warship draws, the lucky goddess and
// the token exploration draws. The legendary draws decide here (shape of a
// stored reply); the others hand the reply to their controller. The rank
// lists of the ghost ship and the limited warship come through the shared
// rank-list reply's ports.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/LegendaryDrawSystems.h"
#include "app/events/LuckGirlSystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/screens/EventDrawScreens.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

// Both legendary twins: the info reply opens or refreshes the screen; a
// draw refreshes it and plays the effect for one reward or ten and more.
template <class System, class Panel, class Reply>
void onLegendaryDraw(Reply& pkg) {
    const int res = pkg.res();
    if (pkg.op_type() == 0) {
        reply::endWait(reply::Wait::NoImage);
        if (res == 0) {
            System::instance().SetPkgData(pkg);
            if (Panel::isOpen())
                Panel::update();
            else
                Panel::open();
        } else if (res == 1) {
            reply::toast("ActivityCQZJPanel_wind_2");
        } else if (res == 2) {
            reply::toast("ActivityCQZJPanel_wind_3");
        }
        return;
    }
    switch (res) {
        case 0: {
            System::instance().SetPkgData(pkg);
            Panel::update();
            const int n = pkg.drop_list().droplist_size();
            if (n == 1 || n >= 10) Panel::ShowTeXiao(pkg.drop_list());
            return;
        }
        case 1:
            reply::endWait(reply::Wait::NoImage);
            return reply::toast("ActivityCQZJPanel_wind_2");
        case 2:
            reply::endWait(reply::Wait::NoImage);
            return reply::toast("ActivityCQZJPanel_wind_3");
        case 3:
            reply::endWait(reply::Wait::NoImage);
            return reply::toast("ActivityCQZJPanel_wind_1");
        default:
            // An unknown code shows nothing, but the draw's frame must not stay up.
            reply::endWait(reply::Wait::NoImage);
            return;
    }
}

// Hands a reply to a controller's handler.
template <class System, class Reply>
auto drawTo(void (System::*fn)(const Reply&)) {
    return [fn](Reply& pkg) {
        (System::instance().*fn)(pkg);
    };
}

}  // namespace

void registerEventDraws(BasicWatcher& t) {
    t.on<msg::DseLegendaryCaptainOp>(
        onLegendaryDraw<ActivityCQJZSystem, ActivityCQJZPanel, msg::DseLegendaryCaptainOp>);
    t.on<msg::DseLegendaryShipOp>(onLegendaryDraw<ActivityCQZJSystem, ActivityCQZJPanel, msg::DseLegendaryShipOp>);

    t.on<msg::DseLuckyGoddessData>(drawTo(&LuckGirlSystem::onData));
    t.on<msg::DseLuckyGoddnessForCharge>(drawTo(&LuckGirlSystem::onDraw));
    // Registered by the game, answered by the draw reply above.
    t.on<msg::DseLuckyGoddessForCharge>([](msg::DseLuckyGoddessForCharge&) {});
    t.on<msg::DseLuckyGoddessForFree>(drawTo(&LuckGirlSystem::onFreeDraw));
    t.on<msg::DseLuckyGodBuyItem>(drawTo(&LuckGirlSystem::onBuy));
    t.on<msg::DseGoddessRewardData>(drawTo(&LuckGirlSystem::setRewardData));
    t.on<msg::DseGoddessReward>(drawTo(&LuckGirlSystem::onReward));

    t.on<msg::DseGhostShipData>(drawTo(&TanbaoSystem::onData));
    t.on<msg::DseGhostShip>(drawTo(&TanbaoSystem::onExplore));
    t.on<msg::DseBuyGhostShip>(drawTo(&TanbaoSystem::onBuy));

    t.on<msg::DseGoldLeaderInfo>(drawTo(&JinPaiLingXiuSystem::onInfo));
    t.on<msg::DseGoldLeaderGetOrder>(drawTo(&JinPaiLingXiuSystem::onGetOrder));
    t.on<msg::DseGoldLeaderExplore>(drawTo(&JinPaiLingXiuSystem::onExplore));
    t.on<msg::DseGoldLeaderBuyOrder>(drawTo(&JinPaiLingXiuSystem::onBuyOrder));

    t.on<msg::DseLimitShipData>(drawTo(&XianshizhanjianSystem::onData));
    t.on<msg::DseLimitShip>(drawTo(&XianshizhanjianSystem::onDraw));
    t.on<msg::DseLimitShipBuyItem>(drawTo(&XianshizhanjianSystem::onBuy));
}

}  // namespace kh::replies
