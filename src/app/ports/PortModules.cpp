/*
 * Puts one registry per record type into the module set, together with the place registry and the
 * set's listeners. Features later fill and read these registries through records<R>().
 */
#include "app/ports/PortModules.h"

#include "app/ports/BattleModes.h"
#include "app/ports/HeldInterruptions.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "app/shell/managers/EventManager.h"
#include "platform/PlaceRegistry.h"
#include "app/ports/Records.h"
#include "app/ports/RequestTakers.h"
#include "app/ports/TutorialAnchors.h"
#include "app/ports/ActivityEntries.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/ProfileEntries.h"
#include "app/ports/TickRows.h"
#include "app/ports/contests/ScriptedRobberyTargets.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/TickStarts.h"
#include "platform/ModuleSet.h"

namespace kh::ports {

// A new record type needs its own line here: each Records<R> is a separate module, and
// records<R>() expects its instance to be live already.
void addPortModules(ModuleSet& set) {
    set.add<Records<BattleMode>>();
    set.add<Records<BattleEntry>>();
    set.add<Records<HubCard>>();
    set.add<Records<JumpTarget>>();
    set.add<Records<TutorialAnchor>>();
    set.add<Records<ActivityEntry>>();
    set.add<Records<TickRow>>();
    set.add<Records<TickStart>>();
    set.add<Records<HomeEntry>>();
    set.add<Records<ProfileEntry>>();
    // requestTaken and requestWanted look this registry up with find() and answer false when it is
    // absent.
    set.add<Records<RequestTaker>>();
    set.add<Records<InterruptionHolder>>();
    set.add<Records<ScriptedRobberyTargets>>();
    set.add<places::Registry>();
    set.add<SetListeners>();
}

}  // namespace kh::ports
