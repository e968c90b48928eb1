#include "app/services/ServicesModules.h"

namespace kh {

void addMailModules(ModuleSet&) {}

}  // namespace kh
