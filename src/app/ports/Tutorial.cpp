#include "app/ports/Tutorial.h"

#include "app/ports/tutorial/GuidedStepDone.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

// Out of line, so that the contract's header names no event of the tutorial.
void nextTutorialStep() {
    if (ports::Tutorial::get().isRun()) dispatchGameEvent(ports::GuidedStepDone{});
}

}  // namespace kh
