#include "app/services/ServicesModules.h"

namespace kh {

void addGuildModules(ModuleSet&) {}

}  // namespace kh
