/*
 * Runs a wheel whose prizes unlock by the amount recharged today and can each be drawn once. The
 * data reply fills the amount and the drawn ids; Choujiang checks both before it sends, and
 * onDrawn adds the new id.
 */
#include "app/events/ZhuanPanSystem.h"
#include "app/base/SceneKit.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/tables/LotteryTables.h"

namespace kh {

void ZhuanPanSystem::SendOpenSocket() {
    scenekit::loadingFrameNoImage(1);
    if (auto* s = giftkit::sender()) s->LuckyWheelActivityData();
}

void ZhuanPanSystem::setValue(const msg::DseLuckyWheelActivityData& pkg) {
    rechargeCountToday = pkg.rechargecounttoday();
    lotterylist.assign(pkg.lotterylist().begin(), pkg.lotterylist().end());
}

bool ZhuanPanSystem::drawn(int id) const { return std::find(lotterylist.begin(), lotterylist.end(), id) != lotterylist.end(); }

// Counts as 0 while no amount is known.
long long ZhuanPanSystem::recharged() const { return rechargeCountToday ? toint(*rechargeCountToday) : 0; }

void ZhuanPanSystem::Choujiang(int id) {
    if (drawn(id)) {
        reply::toast("panel_zhuanpan_txt_wind_2");
        return;
    }
    const auto row = LuckyWheelRewardDataLib::getDataByid(id);
    // A row without a recharge amount needs 0; an unknown id is refused below with the same toast
    // as too little recharge.
    const double needed = row && row->rechargeCount ? *row->rechargeCount : 0;
    if (!row || static_cast<double>(recharged()) < needed) {
        reply::toast("panel_zhuanpan_txt_wind_4");
        return;
    }
    drawing_ = id;
    scenekit::loadingFrameNoImage(1);
    if (auto* s = giftkit::sender()) s->LuckyWheelActivity(id);
}

void ZhuanPanSystem::onDrawn(const msg::DseLuckyWheelActivity& pkg) {
    // The id comes from the request. It is cleared on failure too, and the check keeps the list
    // free of duplicates.
    const auto id = drawing_;
    drawing_.reset();
    if (pkg.res() == 0 && id && !drawn(*id)) lotterylist.push_back(*id);
}

}  // namespace kh
