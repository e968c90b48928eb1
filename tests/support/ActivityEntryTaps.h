#pragma once
// The home port's activity-bar entries as a test reaches them without the
// home port: the opener a tap on an entry's button runs, and the face its
// feature gives the entry.

#include <optional>

#include "app/ports/ActivityEntries.h"

namespace kh::test {

inline const ports::ActivityEntry* activityEntry(int id) {
    return Module<ports::Records<ports::ActivityEntry>>::find() ? ports::activityEntries().find(id) : nullptr;
}

// Runs the opener of the entry `id`, as a tap on its button does; false
// when no feature of the world registered the entry.
inline bool openActivityEntry(int id) {
    const auto* entry = activityEntry(id);
    if (!entry || !entry->open) return false;
    entry->open();
    return true;
}

// The face the feature of the entry `id` chooses; none without the entry or a face of its own.
inline std::optional<ports::ActivityEntryFace> activityEntryFace(int id, const ports::ActivityEntryState& state = {}) {
    const auto* entry = activityEntry(id);
    return entry && entry->face ? entry->face(state) : std::nullopt;
}

}  // namespace kh::test
