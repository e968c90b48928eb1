/*
 * Stores and looks up the profile's buttons in their keyed registry.
 */
#include "app/ports/ProfileEntries.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addProfileEntry(ProfileEntry entry) { records<ProfileEntry>().add(std::move(entry)); }
// Points into the registry's vector, so don't keep it across a later add.
const ProfileEntry* profileEntry(const std::string& key) { return records<ProfileEntry>().find(key); }

}  // namespace kh::ports
