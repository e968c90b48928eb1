#include "app/events/EventsContract.h"

#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityCentennialNavySystem.h"
#include "app/events/ActivityFestivalGiftSystem.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJXDHSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivityMRCZSystem.h"
#include "app/events/ActivityNXWSSystem.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "app/events/ActivityRetrieveSystem.h"
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/ActivityZZCCSystem.h"
#include "app/events/CJBJSystem.h"
#include "app/events/CZFLSystem.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/InvitationCodeSystem.h"
#include "app/events/MarchGachaSystem.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/StormSystems.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/screens/ActivityCHDDHPanel.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/events/screens/BoardScreens.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/GiftScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/events/screens/LuckyBagScreens.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/events/screens/RechargeGiftScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/events/screens/StormScreens.h"
#include "app/events/screens/TowerAlloyScreens.h"
#include "app/events/screens/ValentineScreens.h"

namespace kh {

// ---- the screens the activity hub opens or refreshes ----

void EventsContract::requestNormalData() {
    if (auto* r = ActivityRetrieveSystem::find()) r->requestNormalData();
}

bool EventsContract::captainExchangeIsOpen() { return ActivityJZDHPanel::isOpen(); }

// ---- what the login burst hands the events ----

void EventsContract::recordLoginTime() {
    if (auto* n = ActivityHJTGSystem::find()) n->recordLoginTime();
}

bool EventsContract::dayFirstLogin() {
    const auto* n = ActivityHJTGSystem::find();
    return n != nullptr && n->dayFirstLogin();
}

void EventsContract::setSocketRedTip(bool on) {
    if (auto* c = ActivityJXTZSystem::find()) c->setSocketRedTip(on);
}

bool EventsContract::cursorGiftIfOpen() { return ActivityCursorLibaoPanel::enabled(); }

// ---- the guild's donation reward and guild packs ----

// ---- the day change ----

void EventsContract::annualRechargeNewDay() {
    if (auto* a = ActivityAnnualRechargeSystem::find()) a->RequestNewDayRefresh();
}

void EventsContract::centennialNavyNewDay() {
    if (auto* n = ActivityCentennialNavySystem::find()) n->RequestNewDayRefresh();
}

void EventsContract::guildFlowersNewDay() {
    if (auto* g = ActivityGHSYSystem::find()) g->RequestNewDayRefresh();
}

void EventsContract::blackMarketNewDay() {
    if (auto* m = ActivityGlobalBlackMarketSystem::find()) m->RequestNewDayRefresh();
}

void EventsContract::limitDiscountShopNewDay() {
    if (auto* m = ActivityLimitDiscountShopSystem::find()) m->RequestNewDayRefresh();
}

void EventsContract::nxwsNewDay() {
    if (auto* n = ActivityNXWSSystem::find()) n->RequestNewDayRefresh();
}

void EventsContract::xmasGiftNewDay() {
    if (auto* x = ActivityXMasSpGiftSystem::find()) x->RequestNewDayRefresh();
}

void EventsContract::marchGachaNewDay() {
    if (auto* m = MarchGachaSystem::find()) m->RequestNewDayRefresh();
}

bool EventsContract::stormIsOpen() { return ActivityHAFBPanel::isOpen(); }

bool EventsContract::thunderIsOpen() { return ActivityLTHZPanel::isOpen(); }

bool EventsContract::reviewIsOpen() { return ActivitySZNHGPanel::isOpen(); }

void EventsContract::requestThunderInfo() {
    if (auto* t = ActivityLTHZSystem::find()) t->requestInfo();
}

void EventsContract::requestArmamentExchangeInfo() {
    if (auto* j = ActivityJXDHSystem::find()) j->requestInfo();
}

void EventsContract::requestDailyRechargeInfo() {
    if (auto* m = ActivityMRCZSystem::find()) m->requestInfo();
}

// ---- the general activity window's armament pages, from the kept lists ----

bool EventsContract::armamentExchangeEnabled() { return ActivityJXDHSystem::isEnabled(); }

std::vector<ports::ArmamentGoodView> EventsContract::exchangeList() {
    std::vector<ports::ArmamentGoodView> out;
    if (auto* j = ActivityJXDHSystem::find())
        for (const auto& g : j->exchange_list)
            if (g.baseData) out.push_back({g.baseData->id, g.currIndex, g.baseData->name});
    return out;
}

void EventsContract::requestGetItem(int id) {
    if (auto* j = ActivityJXDHSystem::find()) j->requestGetItem(id);
}

bool EventsContract::dailyRechargeEnabled() { return ActivityMRCZSystem::isEnabled(); }

std::vector<ports::ArmamentTaskView> EventsContract::tasks() {
    std::vector<ports::ArmamentTaskView> out;
    if (auto* m = ActivityMRCZSystem::find())
        for (const auto& t : m->tasks) {
            const auto row = ArmamentDailyRechargeDataLib::getDataById(t.id);
            out.push_back({t.id, t.progress, t.status, row ? row->rechargenum : 0});
        }
    return out;
}

void EventsContract::requestChanllengeAward(int id) {
    if (auto* m = ActivityMRCZSystem::find()) m->requestChanllengeAward(id);
}

std::vector<ports::RecoveryView> EventsContract::recoveryList() {
    std::vector<ports::RecoveryView> out;
    if (auto* r = ActivityRetrieveSystem::find())
        for (const auto& e : r->getGiftList()) {
            ports::RecoveryView v{e.id, e.state, e.costCoin, e.costCash, e.name, {}};
            for (const auto& d : e.dataItem) v.rewards.push_back({d.type, d.item, d.count});
            out.push_back(std::move(v));
        }
    return out;
}

void EventsContract::requestRetrieve(int opt, int id) {
    if (auto* r = ActivityRetrieveSystem::find()) r->requestRetrieve(opt, id);
}

// ---- replies other features hand over, and their screens ----

void EventsContract::luckyBagWindWords(int res) { ActivityFDPanel::Wind_Words(res); }

void EventsContract::RefreshPanel() { ActivityFDPanel::RefreshPanel(); }

void EventsContract::askRechargeGift(long long on) {
    if (auto* d = RechargeGiftData::find()) d->asked = on != 0;
}

int EventsContract::points() {
    auto* d = RechargeGiftData::find();
    return d ? d->points() : 0;
}

int EventsContract::exchanged(int id) {
    auto* d = RechargeGiftData::find();
    return d ? d->exchanged(id) : 0;
}

void EventsContract::openNewDuiHuan(long long from) { NewDuiHuanPanel::open(from); }
void EventsContract::refreshNewDuiHuan() { NewDuiHuanPanel::refresh(); }

void EventsContract::openDesc(long long page) { ActivityYaoQingDescPanel::open(page); }

int EventsContract::onediscount() {
    auto* m = MarchGachaSystem::find();
    return m ? m->onediscount : 0;
}

int EventsContract::tendiscount() {
    auto* m = MarchGachaSystem::find();
    return m ? m->tendiscount : 0;
}

void EventsContract::JustForData() {
    if (auto* t = TTXFActivitySystem::find()) t->JustForData();
}

// ---- what the activity models and red dots ask ----

bool EventsContract::holdsPack() {
    auto* s = CJBJSystem::find();
    return s != nullptr && s->holdsPack();
}

bool EventsContract::ifFirstChapterRedPot() { return AnnualDoubleSystem::ifFirstChapterRedPot(); }

bool EventsContract::ifSecondChapterRedPot() { return AnnualDoubleSystem::ifSecondChapterRedPot(); }

bool EventsContract::GetIfAnnualDoubleOpen() { return AnnualDoubleSystem::GetIfAnnualDoubleOpen(); }

bool EventsContract::GetIfAnnualDoubleOneOpen() { return AnnualDoubleSystem::GetIfAnnualDoubleOneOpen(); }

bool EventsContract::goToSpecial() {
    auto* r = RewardDoubleSystem::find();
    return r != nullptr && r->takeGoToSpecial();
}

bool EventsContract::rewardDoubleIsLimitLv() { return RewardDoubleSystem::isLimitLv(); }

std::string EventsContract::rewardDoubleSmallTitle() { return RewardDoubleSystem::getUITitleSmallImgStr(); }

std::optional<int> EventsContract::likeRechargeDayState(int day) { return ActivityLikeRecharge::dayState(day); }

void EventsContract::checkedActiveTips(bool recharge, bool receive) {
    if (auto* c = ActivityCSYXSystem::find()) {
        c->checkedActiveTipsRechargeFlag = recharge;
        c->checkedActiveTipsReceiveFlag = receive;
    }
}

bool EventsContract::checkedCurrLoginFlag() {
    auto* c = ActivityCSYXSystem::find();
    return c != nullptr && c->checkedCurrLoginFlag;
}

// ---- the rank lists ----

// ---- the bag's pick-one pack ----

bool EventsContract::openPickOnePack(int itemId) { return JTLBselect1Panel::open(itemId); }

void EventsContract::closePickOnePack() { JTLBselect1Panel::close(); }

bool EventsContract::pickOnePackIsOpen() { return JTLBselect1Panel::IsOpen(); }

int EventsContract::pickOnePackItemId() { return JTLBselect1Panel::getItemId(); }

// ---- the gift, exchange and recharge events the activity replies feed ----

void EventsContract::openRechargeExchange() { ActivityCHDDHPanel::new_(); }

void EventsContract::refreshRechargeExchange(bool ok) { ActivityCHDDHPanel::refresh(ok); }

// The rebate's data redraws its open screen.

// The data that follows a claim is dispatched to the points screen; the open
// gift screen shows it too, or a claimed gift would stay ready.

bool EventsContract::rechargeGiftTakeAsked() {
    auto* d = RechargeGiftData::find();
    return d && d->takeAsked();
}

bool EventsContract::rechargeGiftIsOpen() { return ActivityRechargeGiftPanel::isOpen(); }

void EventsContract::refreshRechargeGift() { ActivityRechargeGiftPanel::refresh(); }

void EventsContract::setRechargeGiftPage(int page) { ActivityRechargeGiftPanel::setPage(page); }

// ---- the invitation code ----

void EventsContract::openInvitationCode() {
    if (auto* i = InvitationCodeSystem::find()) i->openPanel();
}

bool EventsContract::unlock() { return InvitationCodeSystem::unlock(); }

}  // namespace kh
