// The guided tutorial's row of the main tick (its idle hint's count), on the
// shared scale of app/ports/TickRows.h.
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"
#include "app/tutorial/TutorialModules.h"
#include "app/tutorial/TutorialSystem.h"

namespace kh {

void addTutorialTickRows() {
    ports::addTickRows({
        {750, "TutorialManager.tick", 1,
         ports::whileLive(&TutorialSystem::tick)},
    });
}

}  // namespace kh
