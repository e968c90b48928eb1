// The replies of the exchanges family: the super and captain exchanges (one
// shared screen), the recharge exchange with its notice after a recharge,
// the daily discount shop,
// (the seven-day and the armament exchanges are the events').

#include <sstream>
#include <string>

#include "app/activities/ShopDayDayData.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/WelfareSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CashDataLib.h"
#include "app/shell/managers/ModelManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "bag.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The result of a super or captain exchange; `num` exchanges were made.
void exchangeResult(long long code, int num) {
    if (code == 0) {
        if (auto shown = SuperDHPanel::getWindWordData())
            reply::toast(reply::text("panel_DHtrade_wind_3", {shown->first}) + " X " +
                         std::to_string(static_cast<long long>(shown->second) * num));
    } else if (code >= 1 && code <= 3) {
        reply::toastCode("panel_yy_activite_yy_show_word_", code);
    }
    SuperDHPanel::refreshDaDUiHuan();
}

// Whether the recharge exchange is open to this player: the days since the
// server opened and the level given by its switch's parameter ("d|L").
bool rechargeExchangeGateMet() {
    const auto m = ModelManager::instance().getModelDataByID(53);
    if (!m) return false;
    const auto bar = m->para.find('|');
    if (bar == std::string::npos) return false;
    const long long days = std::atoll(m->para.substr(0, bar).c_str());
    const int level = std::atoi(m->para.substr(bar + 1).c_str());
    const long long start = serverOpenedAt().value_or(0);
    const long long now = ServerClock::instance().getServerTime();
    const long long opened = now >= start ? (now - start) / 86400 : -1;
    const int own = PlayerOptData::instance().getLevel();
    return own >= level && opened >= days;
}

// The daily discount shop: its state, then the refreshes' and the
// exchange's result texts.
ShopDayDayData& dayDay() { return ShopDayDayData::instance(); }

void onDayDayOpen(msg::DseDayDayOpen& pkg) {
    WaitCloser wait(Wait::Framed);
    dayDay().showTttjPanel(pkg);
}

void onDayDayDiscountRefresh(msg::DseDayDayDiscountRefresh& pkg) {
    {
        WaitCloser wait(Wait::Framed);
        if (pkg.res() == 0) dayDay().discountRefreshed(pkg);
    }
    reply::toastCode("panel_activity_tttj_txt_re_show_", pkg.res());
}

void onDayDayGoodsRefresh(msg::DseDayDayGoodsRefresh& pkg) {
    {
        WaitCloser wait(Wait::Framed);
        if (pkg.res() == 0) dayDay().goodsRefreshed(pkg);
    }
    reply::toastCode("panel_activity_tttj_txt_re_show_", pkg.res());
}

void onDayDayExchange(msg::DseDayDayExchange& pkg) {
    {
        WaitCloser wait(Wait::Framed);
        if (pkg.res() == 0) dayDay().exchanged(pkg);
    }
    reply::toastCode("panel_activity_tttj_txt_buy_show_", pkg.res());
}

void onDayDayRank(msg::DseDayDayRank& pkg) {
    WaitCloser wait(Wait::Framed);
    dayDay().showTttjRankPanel(pkg);
}

void onDayDayPointAndRank(msg::DseDayDayPointAndRank& pkg) {
    dayDay().pointAndRank(pkg);
}

}  // namespace

void registerExchange(BasicWatcher& t) {
    t.on<msg::DseDayDayOpen>(onDayDayOpen);
    t.on<msg::DseDayDayDiscountRefresh>(onDayDayDiscountRefresh);
    t.on<msg::DseDayDayGoodsRefresh>(onDayDayGoodsRefresh);
    t.on<msg::DseDayDayExchange>(onDayDayExchange);
    t.on<msg::DseDayDayRank>(onDayDayRank);
    t.on<msg::DseDayDayPointAndRank>(onDayDayPointAndRank);
    t.on<msg::DseConsumeExchangeData>([](msg::DseConsumeExchangeData& pkg) {
        WaitCloser wait(Wait::Framed);
        auto& w = WelfareSystem::instance();
        w.setDHSuperData(pkg);
        w.openSuperDHPanel(0);
    });
    t.on<msg::DseSuperExchangeInfo>([](msg::DseSuperExchangeInfo& pkg) {
        WaitCloser wait(Wait::Framed);
        auto& w = WelfareSystem::instance();
        w.setCapDHSuperData(pkg);
        w.openSuperDHPanel(1);
    });
    t.on<msg::DseConsumeExchange>([](msg::DseConsumeExchange& pkg) {
        WaitCloser wait(Wait::NoImage);
        exchangeResult(pkg.res(), pkg.num());
    });
    t.on<msg::DseSuperExchangeItem>([](msg::DseSuperExchangeItem& pkg) {
        WaitCloser wait(Wait::NoImage);
        exchangeResult(pkg.sucess(), pkg.num());
    });
    t.on<msg::DseRechargeExchangeOpen>([](msg::DseRechargeExchangeOpen& pkg) {
        WaitCloser wait(Wait::NoImage);
        WelfareSystem::instance().showCzddhPanel(pkg);
    });
    t.on<msg::DseRechargeExchange>([](msg::DseRechargeExchange& pkg) {
        WaitCloser wait(Wait::NoImage);
        reply::toastCode("panel_activity_czddh_show_txt_", pkg.sucess());
    });
    t.on<msg::DseRechargeExchangeResult>([](msg::DseRechargeExchangeResult& pkg) {
        if (pkg.type() >= 7 || !rechargeExchangeGateMet()) return;
        const auto row = CashDataLib::getDataById(pkg.type());
        if (!row || !row->sale) return;  // a tier this channel does not sell has no price to show
        std::ostringstream price;
        price << *row->sale;  // 4.99, 30
        reply::toast("panel_activity_czddh_txt_13", {price.str()});
    });
}

}  // namespace kh::replies
