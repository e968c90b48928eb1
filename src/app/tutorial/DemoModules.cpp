#include "app/tutorial/DemoModules.h"

#include "app/tables/TableEngine.h"
#include "app/ports/Tutorial.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"
#include "app/tutorial/TutorialContract.h"

namespace kh {

void addDemoModules(ModuleSet& set) {
    set.add<DemoSystem>();
    set.add<ChooseSystem>();

    // The tutorial's contract, bound with the first of its modules.
    set.bind<ports::Tutorial>(set.add<TutorialContract>());
    addDemoChannels();
}

}  // namespace kh
