#include "app/tutorial/TutorialModules.h"

namespace kh {

void addTutorialModules(ModuleSet&) {}

}  // namespace kh
