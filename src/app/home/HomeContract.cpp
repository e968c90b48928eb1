#include "app/home/HomeContract.h"

#include "app/base/TutorialManager.h"
#include "app/ports/activities/ActivityHubState.h"
#include "app/ports/Campaign.h"
#include "app/ports/Contests.h"
#include "app/ports/HeldInterruptions.h"

namespace kh {

// Not after a lost encounter battle, not while the tutorial runs or a level
// branch is active, not over the activity screen, and only while the guild
// tournament's fight description is open.
bool HomeContract::scenePictureAllowed() {
    if (ports::Campaign::get().getBattleLostFlag()) return false;
    if (ports::interruptionsHeld()) return false;
    if (TutorialManager::instance().branch_type != 0) return false;
    if (ports::ActivityHubState::get().isopen()) return false;
    return ports::Contests::get().isTournamentFightDescOpen();
}

}  // namespace kh
