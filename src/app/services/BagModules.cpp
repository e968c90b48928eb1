#include "app/services/ServicesModules.h"

namespace kh {

void addBagModules(ModuleSet&) {}

}  // namespace kh
