// The replies of login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double.
// The slot machine's data and single-spin replies end the wait their
// requests raised, like every other reply here, so no frame is left up.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/CJBJSystem.h"
#include "app/events/DenglufanpaiSystem.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/ZhuanPanSystem.h"
#include "app/events/replies/SeasonalReplies.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/LuckyBagScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/tables/ShopTables.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "mapwar.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

void onOnearmedBanditData(msg::DseOnearmedBanditDataRequest& pkg) {
    WaitCloser wait(Wait::NoImage);
    LaohujiSystem::instance().setData(pkg);
    LaohujiPanel::open();
    LaohujiPanel::TenFresh(false);
}

void onOnearmedBandit(msg::DseOnearmedBanditRequest& pkg) {
    WaitCloser wait(Wait::NoImage);
    LaohujiSystem::instance().setRequestData(pkg);
    LaohujiPanel::Refresh();
}

void onOnearmedBanditTen(msg::DseOnearmedBanditTen& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (pkg.result_size() != 10) {
        const int first = pkg.result_size() > 0 ? pkg.result(0) : 0;
        reply::toast(first == 4 ? "panel_laohuji_wind_1" : first == 5 ? "panel_laohuji_wind_2" : "panel_laohuji_wind_3");
        return;
    }
    LaohujiPanel::TenFresh();
    LaohujiTenOpenPanel::open(pkg);
}

void onLuckyCatData(msg::DseLuckyCatDataRequest& pkg) {
    WaitCloser wait(Wait::NoImage);
    ZhaocaimaoSystem::instance().setValue(pkg.data());
    ZhaocaimaoPanel::open();
}

void onLuckyCat(msg::DseLuckyCatRequest& pkg) {
    WaitCloser wait(Wait::NoImage);
    ZhaocaimaoSystem::instance().setValue(pkg.data());
    ZhaocaimaoPanel::setFreshNum(false);
    ZhaocaimaoPanel::Wind_Words(pkg.result());
}

void onLuckyWheelData(msg::DseLuckyWheelActivityData& pkg) {
    WaitCloser wait(Wait::NoImage);
    ZhuanPanSystem::instance().setValue(pkg);
    ZhuanpanPanel::open();
}

void onLuckyWheel(msg::DseLuckyWheelActivity& pkg) {
    WaitCloser wait(Wait::NoImage);
    ZhuanPanSystem::instance().onDrawn(pkg);
    ZhuanpanPanel::wind_word(pkg);
}

void onLoginPokerOpen(msg::DseLoginPokerOpen& pkg) {
    WaitCloser wait(Wait::NoImage);
    DenglufanpaiSystem::instance().setData(pkg);
    DenglufanpaiPanel::open();
}

void onLoginPokerAction(msg::DseLoginPokerAction& pkg) {
    WaitCloser wait(Wait::NoImage);
    DenglufanpaiSystem::instance().setPokerActionData(pkg);
    DenglufanpaiPanel::LoginPokerAction();
}

void onLoginPokerFinal(msg::DseLoginPokerFinal& pkg) {
    WaitCloser wait(Wait::NoImage);
    DenglufanpaiSystem::instance().setPokerGold(pkg.gold());
    DenglufanpaiPanel::Wind_Words(pkg.sucess());
}

void onSuperSupply(msg::DseSuperSupplyOp& pkg) {
    WaitCloser wait(Wait::NoImage);
    CJBJSystem::instance().onReply(pkg);
}

void onXmasSpecialGift(msg::DseXmasSpecialGift& pkg) {
    WaitCloser wait(Wait::NoImage);
    ActivityXMasSpGiftSystem::instance().onReply(pkg);
}

}  // namespace

// Valentine's Day and the dragon-boat race (BasicWatcherEventFestivals.cpp).
void registerEventFestivals(BasicWatcher& t);
// The salute and the red envelopes (BasicWatcherEventSalutes.cpp).
void registerEventSalutes(BasicWatcher& t);
// The events' rank lists (BasicWatcherEventRanks.cpp).
void registerEventRanks(BasicWatcher& t);
// The gift events of the welfare messages (BasicWatcherEventWelfare.cpp).
void registerEventWelfare(BasicWatcher& t);

// The replies of other features' requests that the material exchange and the
// lucky bag follow (their own listeners, before these, have kept the data):
// the shop's data and a purchase of the lucky bag's row, the arena's and the
// camp war's data, a granted material exchange.
namespace {
void registerShopFollowers(BasicWatcher& t) {
    t.on<msg::DseShopData>([](msg::DseShopData&) {
        ActivityFDPanel::RefreshPanel();
        NewDuiHuanPanel::refresh();
    });
    t.on<msg::DseBuy>([](msg::DseBuy& pkg) {
        const auto row = ShopDataLib::getShopDataById(pkg.id());
        if (row && row->type == ActivityFDPanel::kShopType) ActivityFDPanel::Wind_Words(pkg.res());
    });
    t.on<msg::DseArenaData>([](msg::DseArenaData&) { NewDuiHuanPanel::refresh(); });
    t.on<msg::DseCampBattleData>([](msg::DseCampBattleData&) { NewDuiHuanPanel::refresh(); });
    t.on<msg::DseMaterialExchange>([](msg::DseMaterialExchange& pkg) {
        if (pkg.res() == 0) NewDuiHuanPanel::refresh();
    });
}
}  // namespace

void registerEventGifts(BasicWatcher& t) {
    registerShopFollowers(t);
    t.on<msg::DseOnearmedBanditDataRequest>(onOnearmedBanditData);
    t.on<msg::DseOnearmedBanditRequest>(onOnearmedBandit);
    t.on<msg::DseOnearmedBanditTen>(onOnearmedBanditTen);
    t.on<msg::DseLuckyCatDataRequest>(onLuckyCatData);
    t.on<msg::DseLuckyCatRequest>(onLuckyCat);
    t.on<msg::DseLuckyWheelActivityData>(onLuckyWheelData);
    t.on<msg::DseLuckyWheelActivity>(onLuckyWheel);
    t.on<msg::DseLoginPokerOpen>(onLoginPokerOpen);
    t.on<msg::DseLoginPokerAction>(onLoginPokerAction);
    t.on<msg::DseLoginPokerFinal>(onLoginPokerFinal);
    t.on<msg::DseSuperSupplyOp>(onSuperSupply);
    t.on<msg::DseXmasSpecialGift>(onXmasSpecialGift);
    registerEventSeasonal(t);
    registerEventFestivals(t);
    registerEventSalutes(t);
    registerEventRanks(t);
    registerEventWelfare(t);
}

}  // namespace kh::replies
