/*
 * Forwards the calls of five activity interfaces to the classes that hold the answers, so callers
 * depend on the ports alone. The object declares no fields: each answer is read from the bar, the
 * flags, the activity system, the hub, the panel or the welfare system at the moment of the call.
 * The adder must run before a port is looked up, because it both creates the object and binds it
 * to each interface.
 */
#include "app/activities/ActivityContract.h"

#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityClock.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityHub.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/ChoicePackScreens.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/ports/activities/ActivityButtons.h"
#include "app/ports/activities/ActivityCalendar.h"
#include "app/ports/activities/ActivityHubState.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/activities/ActivityWelfare.h"
#include "app/shell/managers/ModelManager.h"
#include "arena.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "platform/Contract.h"

namespace kh {

class ActivityContract final : public Module<ActivityContract>,
                               public ports::ActivityButtons,
                               public ports::ActivitySwitches,
                               public ports::ActivityCalendar,
                               public ports::ActivityHubState,
                               public ports::ActivityWelfare {
public:
    std::vector<int> getOpenList() override;
    std::optional<ports::ActivityButton> getActivity(int id) override;
    bool getTipList(int id) override;
    bool getActiveFlag() override;

    bool getSopzkIsOpenFlag() override;
    bool getGuanzhuIsOpenFlag() override;
    bool getTTXFIsOpenFlag() override;
    bool getGuildBattleIsOpenFlag() override;
    bool getJiangLiDaFanBeiIsOpenFlag() override;

    std::optional<std::string> getActivityDateString(int id) override;
    bool getStartTime() override;
    bool getLimitWarFlag() override;

    bool isopen() override;
    int getValentinesCurScore() override;

    int getCzddhNum() override;
    std::map<int, int> getCzddhData() override;
    std::optional<DropRecord> unnamedDrop(int id, int type) override;
};

namespace {
// Reads through isOpen, so an activity's closing rule would apply as well as its switch. The ids
// passed in this file (35, 36, 40, 51 and 61) all have the plain rule, so their answers are the
// stored flags unchanged.
bool flagOpen(int id) { return ActivityFlags::instance().isOpen(id); }
}  // namespace

void addActivityContract(ModuleSet& set) {
    // A later adder finds the module and leaves before the binds, so the ports stay bound to the
    // first object.
    if (set.find<ActivityContract>() != nullptr) return;
    auto& contract = set.add<ActivityContract>();
    set.bind<ports::ActivityButtons>(contract);
    set.bind<ports::ActivitySwitches>(contract);
    set.bind<ports::ActivityCalendar>(contract);
    set.bind<ports::ActivityHubState>(contract);
    set.bind<ports::ActivityWelfare>(contract);
}

// ---- the activity bar ----

std::vector<int> ActivityContract::getOpenList() {
    return ActivityBar::instance().getOpenList();
}

// Builds a button from the bar's entry for the id, or returns nothing when the bar has no such
// entry. The opener and the countdown function are copied into the button's callbacks, so those
// callbacks hold no reference into the bar's list.
std::optional<ports::ActivityButton> ActivityContract::getActivity(int id) {
    const auto& list = ActivityBar::instance().getActivityList();
    auto it = list.find(id);
    if (it == list.end()) return std::nullopt;
    const auto& e = it->second;
    // The bar sets its flag before the opener runs, so the panel the
    // opener pushes leaves the bar unfolded.
    auto fun = e.fun;
    auto time = e.time;
    // The countdown is worked out at each call, not when the button is made. An entry without a
    // time function yields a default Countdown. The order is days, hours, minutes, seconds.
    auto shown = [time]() -> std::array<int, 4> {
        const Countdown c = time ? time() : Countdown{};
        return {static_cast<int>(c.days), c.hours, c.minutes, c.seconds};
    };
    return ports::ActivityButton{e.name, e.normal, e.press, shown, [fun] {
                                     ActivityBar::instance().isOpenActivityPanel = true;
                                     if (fun) fun();
                                 }};
}

// Despite its name it answers for one id, with a yes or no from the bar's source.
bool ActivityContract::getTipList(int id) { return ActivityBar::instance().source().tip(id); }
bool ActivityContract::getActiveFlag() { return ActivityRedDots::instance().getActiveFlag(); }
bool ActivityContract::getSopzkIsOpenFlag() { return flagOpen(35); }
bool ActivityContract::getGuanzhuIsOpenFlag() { return flagOpen(51); }

// ---- the activity models, flags and clock ----

bool ActivityContract::getTTXFIsOpenFlag() { return flagOpen(61); }
bool ActivityContract::getGuildBattleIsOpenFlag() { return flagOpen(36); }
bool ActivityContract::getJiangLiDaFanBeiIsOpenFlag() { return flagOpen(40); }
// An id without a switch record gives no string at all, which callers can tell from an empty one.
std::optional<std::string> ActivityContract::getActivityDateString(int id) {
    const auto rec = ModelManager::instance().getModelDataByID(id);
    if (!rec) return std::nullopt;
    // The kh:: prefix is required: unqualified, the name would find this member, which takes an
    // id, and hide the free function that takes a record.
    return kh::getActivityDateString(*rec);
}
// Returns the start flag, not a time.
bool ActivityContract::getStartTime() { return ActivitySystem::instance().getStartFlag(); }
bool ActivityContract::getLimitWarFlag() {
    return ActivitySystem::instance().getLimitWarFlag();
}

// ---- the activity hub and its general window ----
bool ActivityContract::isopen() { return ActivityPanel::isOpen(); }
int ActivityContract::getValentinesCurScore() {
    return ActivityHub::instance().getValentinesCurScore();
}

// ---- welfare, gifts, exchanges and recharge events ----
int ActivityContract::getCzddhNum() {
    return WelfareSystem::instance().rechargePoints();
}
std::map<int, int> ActivityContract::getCzddhData() {
    return WelfareSystem::instance().rechargeExchangeTimes();
}
std::optional<DropRecord> ActivityContract::unnamedDrop(int id, int type) { return unnamedDropRecord(id, type); }

}  // namespace kh
