/*
 * Answers questions that other features ask about running events by reading the event systems,
 * static screen functions and kept data behind them. One object implements four ports, and
 * addEventsContract binds it to each of them, so a caller needs only the port. Most answers are
 * single forwarded calls. The three list answers instead build fresh view rows, two of them
 * holding a callback that sends the claim or retrieve request when the row is used, as does the
 * armament exchange row. The object keeps no state, so an answer reflects the moment of the call.
 */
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
#include "app/ports/events/EventBanners.h"
#include "app/ports/events/EventRedDots.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/events/EventWindowPages.h"
#include "platform/Contract.h"

namespace kh {

// Overriding a port's method is not enough to serve it: each port base listed here also needs its
// own bind call in addEventsContract, or lookups of that port will not reach this object.
class EventsContract final : public Module<EventsContract>,
                             public ports::EventWindowPages,
                             public ports::EventRedDots,
                             public ports::EventBanners,
                             public ports::EventShopQueries {
public:
    bool armamentExchangeEnabled() override;
    std::vector<ports::ArmamentGoodView> exchangeList() override;
    bool dailyRechargeEnabled() override;
    std::vector<ports::ArmamentTaskView> tasks() override;
    std::vector<ports::RecoveryView> recoveryList() override;
    int points() override;
    int exchanged(int id) override;
    bool rechargeGiftIsOpen() override;

    bool cursorGiftIfOpen() override;
    bool dayFirstLogin() override;
    bool checkedCurrLoginFlag() override;
    bool holdsPack() override;
    bool ifFirstChapterRedPot() override;
    bool ifSecondChapterRedPot() override;

    bool GetIfAnnualDoubleOpen() override;
    bool GetIfAnnualDoubleOneOpen() override;
    bool rewardDoubleIsLimitLv() override;
    std::string rewardDoubleSmallTitle() override;
    std::optional<int> likeRechargeDayState(int day) override;

    int onediscount() override;
    int tendiscount() override;
    bool pickOnePackIsOpen() override;
    int pickOnePackItemId() override;
};

void addEventsContract(ModuleSet& set) {
    // Several adders may call this on the same set. The first call wins and later ones leave its
    // object and its four bindings untouched.
    if (set.find<EventsContract>() != nullptr) return;
    // Taken by reference, because all four binds below must point at the one object the set holds,
    // not at a copy.
    auto& contract = set.add<EventsContract>();
    set.bind<ports::EventWindowPages>(contract);
    set.bind<ports::EventRedDots>(contract);
    set.bind<ports::EventBanners>(contract);
    set.bind<ports::EventShopQueries>(contract);
}

// ---- the screens the activity hub opens or refreshes ----

// ---- what the login burst hands the events ----

bool EventsContract::dayFirstLogin() {
    return ActivityHJTGSystem::instance().dayFirstLogin();
}

// Asks whether the cursor gift is enabled, not whether its screen is showing; the recharge gift's
// query further down does ask its panel's isOpen.
bool EventsContract::cursorGiftIfOpen() { return ActivityCursorLibaoPanel::enabled(); }

// ---- the guild's donation reward and guild packs ----

// ---- the day change ----

// ---- the general activity window's armament pages, from the kept lists ----

bool EventsContract::armamentExchangeEnabled() { return ActivityJXDHSystem::isEnabled(); }

// Turns the kept exchange list into view rows in the same order. A good without baseData is left
// out, since its id, name, gift and price all come from there; the result can therefore be shorter
// than the kept list, and a position in one is not a position in the other.
std::vector<ports::ArmamentGoodView> EventsContract::exchangeList() {
    std::vector<ports::ArmamentGoodView> out;
    for (const auto& g : ActivityJXDHSystem::instance().exchange_list)
        if (g.baseData) {
            // Copied into a local so that the callback holds the number itself. Capturing the loop
            // reference would leave it dangling once the list changes, as the row may be used much
            // later.
            const int id = g.baseData->id;
            // The values are matched to the view's fields by position, so their order must follow
            // ArmamentGoodView. The callback looks the system up again when it runs and keeps no
            // pointer to it.
            out.push_back({id, g.currIndex, g.baseData->name,
                           [id] { ActivityJXDHSystem::instance().requestGetItem(id); },
                           static_cast<int>(library::toint(g.baseData->giftid)),
                           static_cast<int>(library::toint(g.baseData->saleValue))});
        }
    return out;
}

bool EventsContract::dailyRechargeEnabled() { return ActivityMRCZSystem::isEnabled(); }

// Joins each kept task, which has the progress and status, with its table row, which has the
// recharge target and the gift.
std::vector<ports::ArmamentTaskView> EventsContract::tasks() {
    std::vector<ports::ArmamentTaskView> out;
    for (const auto& t : ActivityMRCZSystem::instance().tasks) {
        // Unlike a good without baseData, a task without a table row stays in the list. For
        // example, id 5 with progress 30 and no row becomes id 5, progress 30, target 0 and gift
        // 0.
        const auto row = ArmamentDailyRechargeDataLib::getDataById(t.id);
        out.push_back({t.id, t.progress, t.status, row ? row->rechargenum : 0,
                       [id = t.id] { ActivityMRCZSystem::instance().requestChanllengeAward(id); },
                       row ? row->giftid : 0});
    }
    return out;
}

// Builds one view per retrievable entry, with its two costs and its rewards. An entry with no
// items is still listed, with an empty reward list.
std::vector<ports::RecoveryView> EventsContract::recoveryList() {
    std::vector<ports::RecoveryView> out;
    for (const auto& e : ActivityRetrieveSystem::instance().getGiftList()) {
        // The empty braces stand for the rewards, filled just below. The callback receives the
        // player's option and adds the entry's id, copied here; requestRetrieve takes the option
        // first and the id second, and as both are passed as plain numbers a swap would be easy to
        // miss.
        ports::RecoveryView v{e.id, e.state, e.costCoin, e.costCash, e.name, {}, [id = e.id](int opt) {
                                  ActivityRetrieveSystem::instance().requestRetrieve(opt, id);
                              }};
        for (const auto& d : e.dataItem) v.rewards.push_back({d.type, d.item, d.count});
        // The view is finished, so it is moved to spare copying its name, rewards and callback; v
        // must not be read after this.
        out.push_back(std::move(v));
    }
    return out;
}

// ---- replies other features hand over, and their screens ----

int EventsContract::points() {
    // Points and the exchanged counts below come from the same RechargeGiftData object, so a
    // caller combining them works from one source.
    return RechargeGiftData::instance().points();
}

int EventsContract::exchanged(int id) {
    return RechargeGiftData::instance().exchanged(id);
}

int EventsContract::onediscount() {
    // Reads the stored field as it is and sends no request, so the answer is only as recent as
    // what the system last stored; the same goes for tendiscount.
    return MarchGachaSystem::instance().onediscount;
}

int EventsContract::tendiscount() {
    return MarchGachaSystem::instance().tendiscount;
}

// ---- what the activity models and red dots ask ----

bool EventsContract::holdsPack() {
    return CJBJSystem::instance().holdsPack();
}

bool EventsContract::ifFirstChapterRedPot() { return AnnualDoubleSystem::ifFirstChapterRedPot(); }

bool EventsContract::ifSecondChapterRedPot() { return AnnualDoubleSystem::ifSecondChapterRedPot(); }

bool EventsContract::GetIfAnnualDoubleOpen() { return AnnualDoubleSystem::GetIfAnnualDoubleOpen(); }

bool EventsContract::GetIfAnnualDoubleOneOpen() { return AnnualDoubleSystem::GetIfAnnualDoubleOneOpen(); }

bool EventsContract::rewardDoubleIsLimitLv() { return RewardDoubleSystem::isLimitLv(); }

std::string EventsContract::rewardDoubleSmallTitle() { return RewardDoubleSystem::getUITitleSmallImgStr(); }

// The optional is passed on unchanged, so callers must handle an empty answer separately from a
// state of 0.
std::optional<int> EventsContract::likeRechargeDayState(int day) { return ActivityLikeRecharge::dayState(day); }

bool EventsContract::checkedCurrLoginFlag() {
    // Reading does not clear the flag, so asking twice gives the same answer until the system
    // itself changes it.
    return ActivityCSYXSystem::instance().checkedCurrLoginFlag;
}

// ---- the rank lists ----

// ---- the bag's pick-one pack ----

bool EventsContract::pickOnePackIsOpen() { return JTLBselect1Panel::IsOpen(); }

// Asks the same panel as pickOnePackIsOpen, so the id belongs to the screen whose open state that
// method reports.
int EventsContract::pickOnePackItemId() { return JTLBselect1Panel::getItemId(); }

// ---- the gift, exchange and recharge events the activity replies feed ----

// The rebate's data redraws its open screen.

// The data that follows a claim is dispatched to the points screen; the open
// gift screen shows it too, or a claimed gift would stay ready.

bool EventsContract::rechargeGiftIsOpen() { return ActivityRechargeGiftPanel::isOpen(); }

}  // namespace kh
