/*
 * Reaches an activity entry's callbacks by id through one guarded lookup, so a missing entry or an
 * unset callback gives false or an empty optional.
 */
#include "ActivityEntryTaps.h"

#include "app/ports/ActivityEntries.h"
#include "app/ports/Records.h"
#include "app/ports/ActivityEntryFace.h"

namespace kh::test {

const ports::ActivityEntry* activityEntry(int id) {
    // The records module is looked for first, so a world that holds no activity records gives
    // nullptr.
    return Module<ports::Records<ports::ActivityEntry>>::find() ? ports::activityEntry(id) : nullptr;
}

bool openActivityEntry(int id) {
    const auto* entry = activityEntry(id);
    if (!entry || !entry->open) return false;
    entry->open();
    return true;
}

std::optional<ports::ActivityEntryFace> activityEntryFace(int id) { return activityEntryFace(id, {}); }

std::optional<ports::ActivityEntryFace> activityEntryFace(int id, const ports::ActivityEntryState& state) {
    const auto* entry = activityEntry(id);
    return entry && entry->face ? entry->face(state) : std::nullopt;
}

}  // namespace kh::test
