// The replies of the gift events the welfare messages carry: the festival
// packs, the reward retrieval, the group buy's state, the month card's
// reward, the second-day gift, the anniversary gift and the answer of a
// cursor gift claim (a welfare claim of activity 15 or 16, whose refresh
// request the activity hub sends). Part of the events' gift family.

#include <cstdlib>
#include <string>
#include <vector>

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityRetrieveSystem.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "platform/Places.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/shell/managers/ModelManager.h"
#include "bag.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The anniversary draw: a won draw shows the prize its switch names (model
// 101's "kind|item", kinds 1 and 2) in the chest window, then the win effect.
void onGetThreeYearGift(msg::DseGetThreeYearGift& pkg) {
    if (pkg.ret() == 0) {
        std::vector<msg::DropData> drops;
        if (auto m = ModelManager::instance().getModelDataByID(101)) {
            std::string para = m->para;
            std::erase(para, '\n');
            const auto bar = para.find('|');
            const std::string kind = para.substr(0, bar);
            const std::string item = bar == std::string::npos ? "" : para.substr(bar + 1);
            if ((kind == "1" || kind == "2") && !item.empty()) {
                msg::DropData d;
                d.set_type(ActivityThreeYearsSystem::kGiftType);
                d.set_id(std::atoi(item.c_str()));
                d.set_count(1);
                drops.push_back(d);
            }
        }
        places::open(ports::ChestWindow{.drops = drops, .style = 19});
        ThreeYearsPanel::RunOverParticleToWin();
    } else {
        reply::toast(pkg.ret() == 1 ? "panel_activity_like_recharge_show_txt_3" : "panel_activity_like_recharge_show_txt_1");
    }
    ThreeYearsPanel::refresh();
}

}  // namespace

void registerEventWelfare(BasicWatcher& t) {
    t.on<msg::DseHolidayPackOp>([](msg::DseHolidayPackOp& pkg) {
        WaitCloser wait(Wait::NoImage);
        ActivityFestivalGiftSystem::instance().DealData(pkg);
    });
    t.on<msg::DseLogOffRecoveryOp>([](msg::DseLogOffRecoveryOp& pkg) {
        WaitCloser wait(Wait::NoImage);
        ActivityRetrieveSystem::instance().DealData(pkg);
    });
    t.on<msg::DseTuanGouInfo>([](msg::DseTuanGouInfo& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityTuanGouPanel::setCurData(pkg);
    });
    // Joining the group buy (operation 1) opens its screen; the activities'
    // listener tells the other operations and the refusals.
    t.on<msg::DseTuanGouOpt>([](msg::DseTuanGouOpt& pkg) {
        if (pkg.result() == 0 && pkg.opt_type() == 1) ActivityTuanGouPanel::new_();
    });
    t.on<msg::DseMonthCard>([](msg::DseMonthCard& pkg) {
        if (pkg.res() == 0) MonthCardPanel::gottenSuccess();
    });
    t.on<msg::DseRegSecondDayGift>([](msg::DseRegSecondDayGift& pkg) {
        WaitCloser wait(Wait::Framed);
        ActivityNextDayPanel::setBtnFlag(pkg.res());
        if (pkg.id() == 1)
            ActivityNextDayPanel::new_();
        else
            reply::toastCode("panel_next_day_activity_show_wind_", pkg.res());
    });
    t.on<msg::DseGetThreeYearGift>(onGetThreeYearGift);
    // A cursor gift's claim: the hub's listener asks for its refresh first.
    t.on<msg::DseActivity>([](msg::DseActivity& pkg) {
        if ((pkg.id() == 15 || pkg.id() == 16) && ActivityCursorLibaoPanel::enabled()) ActivityCursorLibaoPanel::showMsg(pkg);
    });
}

}  // namespace kh::replies
