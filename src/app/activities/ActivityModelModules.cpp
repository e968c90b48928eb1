#include "app/activities/ActivityContract.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/base/CanUseSystem.h"
#include "app/base/YYActivitySystem.h"
#include "app/shell/managers/ModelManager.h"
#include "app/ports/activities/ActivityFrameworkStarted.h"
#include "app/ports/events/AnnualDoubleMarked.h"
#include "app/ports/events/EventDotChanged.h"
#include "app/ports/events/LimitChallengeSeen.h"
#include "app/ports/events/EventRedDots.h"
#include "app/shell/managers/EventManager.h"
#include "arena.pb.h"
#include "login.pb.h"

namespace kh {

// Activity models, switches, open flags, countdowns, the server-open clock, red dots.
void addActivityModelModules(ModuleSet& set) {
    set.add<ActivitySystem>();
    auto& flags = set.add<ActivityFlags>();
    flags.holdsSuperSupplyPack = [] { return ports::EventRedDots::bound() && ports::EventRedDots::get().holdsPack(); };
    set.add<ActivityRedDots>();
    addActivityContract(set);
    // The dots the events tell.
    listen<ports::EventDotChanged>(
        [](const ports::EventDotChanged& e) { ActivityRedDots::instance().setTip(e.entry, e.on); });
    listen<ports::LimitChallengeSeen>(
        [](const ports::LimitChallengeSeen& e) { ActivityRedDots::instance().JXTZlag(e.serverTip, false); });
    listen<ports::AnnualDoubleMarked>(
        [](const ports::AnnualDoubleMarked&) { ActivityRedDots::instance().setAnuualDoubleFlag(); });
    set.add<YYActivitySystem>();
    // Once at the start, before any switch message can arrive: the activity
    // models registered with the switch registry, the two military-goods dots lit.
    listen<ports::ActivityFrameworkStarted>([](const ports::ActivityFrameworkStarted&) {
        ActivityFlags::instance().registerModels();
        ActivityRedDots::instance().startDots();
    });
    addActivityTickRows(ActivityArea::Models);
}

}  // namespace kh
