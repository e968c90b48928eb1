#include "app/ports/ProfileEntries.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addProfileEntry(ProfileEntry entry) { records<ProfileEntry>().add(std::move(entry)); }

}  // namespace kh::ports
