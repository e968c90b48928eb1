#include "app/services/ServicesModules.h"

namespace kh {

void addSocialModules(ModuleSet&) {}

}  // namespace kh
