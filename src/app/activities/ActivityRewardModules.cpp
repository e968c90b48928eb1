#include "app/activities/ActivityContract.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/LoginBigGiftSystem.h"
#include "app/activities/ShopDayDayData.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/activities/ChoicePack.h"
#include "app/ports/activities/ChoicePackChosen.h"
#include "app/ports/activities/RechargeGiftDataSent.h"
#include "app/ports/activities/RechargePoints.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "app/ports/events/RechargeGiftScreenAsked.h"
#include "app/models/PlayerDataEvents.h"
#include "app/ports/ActivityEntries.h"
#include "platform/PlaceOpeners.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

// Welfare, gifts, exchanges and recharge events: the welfare controller and
// the openers the activity hub calls. The welfare window that the home port's
// activity and first-recharge buttons open is the hub's general activity
// window, whose ports the hub binds.
void addActivityRewardModules(ModuleSet& set) {
    auto& w = set.add<WelfareSystem>();
    set.add<LoginBigGiftSystem>();
    addActivityContract(set);
    // The spending ranking opens on the rank list its bar entry asked for.
    ActivityFlags::instance().openMoneyRankPanel = [] { ActivityMoneyRankPanel::show(); };
    // The reward display and the recharge gift's points screen, which other features open.
    places::add<ports::RewardDisplay>(
        [](const ports::RewardDisplay& p) { ActivityShowPanel::open(p.activityId, p.giftId, p.count); });
    places::add<ports::RewardDisplayList>(
        [](const ports::RewardDisplayList& p) { ActivityShowPanel::openList(p.activityId, p.rewards); });
    places::add<ports::ChoicePack>([](const ports::ChoicePack& p) {
        return CZ98_2Select1Panel::new_(p.itemId) || CZ328_2Select3Panel::new_(p.itemId);
    });
    // Both choice packs' screens answer; the closed one does nothing.
    places::add<ports::ChoicePackChosen>([](const ports::ChoicePackChosen&) {
        CZ98_2Select1Panel::selectResult();
        CZ328_2Select3Panel::selectResult();
    });
    places::add<ports::RechargePoints>([](const ports::RechargePoints&) { ActivityRechargePointPanel::open(); });
    // A new player's first login asks for the recharge-every-day data silently.
    listen<FirstPlayerDataArrived>([](const FirstPlayerDataArrived&) {
        if (PlayerOptData::instance().getRegDayCount() <= 14) WelfareSystem::instance().SetRechargeEveryFlag(false);
    });
    listen<ports::RechargeGiftDataSent>(
        [](const ports::RechargeGiftDataSent&) { WelfareSystem::instance().markRechargeGiftAsked(); });
    // The gift screen asked for from the bar: its data, when it comes, closes the points screen.
    listen<ports::RechargeGiftScreenAsked>(
        [](const ports::RechargeGiftScreenAsked&) { ActivityRechargePointPanel::markClose(true); });
    // The daily discount shop on the activity bar: from the switch's day
    // (value 1) and level (value 2); a tap asks for the shop, whose reply opens it.
    auto& dayDay = set.add<ShopDayDayData>();
    ports::addActivityEntry(
        {.key = 54, .nameKey = "panel_activity_tttj_title", .normal = "main_tttj_dh_icon.png",
         .press = "main_tttj_dh_icon_p.png",
         .offered = [](const ports::ActivityEntryState& s) { return s.value(1) <= s.daysOpen && s.level >= s.value(2); },
         .open = [&dayDay] {
             dayDay.openPanel.set();
             if (auto* s = SocketSender::find()) s->DayDayOpen();
         }});
    addActivityRewardEntries(w);
    addActivityTickRows(ActivityArea::Rewards);
    addActivityHomeEntries(ActivityArea::Rewards);
}

}  // namespace kh
