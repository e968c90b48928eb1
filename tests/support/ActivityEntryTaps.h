#pragma once
// The home port's activity-bar entries as a test reaches them without the
// home port: the opener a tap on an entry's button runs, and the face its
// feature gives the entry (a test that reads an entry or a face includes
// app/ports/ActivityEntries.h).

#include <optional>

namespace kh::ports {
struct ActivityEntry;
struct ActivityEntryFace;
struct ActivityEntryState;
}  // namespace kh::ports

namespace kh::test {

// The entry `id`, or nullptr when no feature of the world registered it.
const ports::ActivityEntry* activityEntry(int id);

// Runs the opener of the entry `id`, as a tap on its button does; false
// when no feature of the world registered the entry.
bool openActivityEntry(int id);

// The face the feature of the entry `id` chooses (for the state given, else
// the default state); none without the entry or a face of its own.
std::optional<ports::ActivityEntryFace> activityEntryFace(int id);
std::optional<ports::ActivityEntryFace> activityEntryFace(int id, const ports::ActivityEntryState& state);

}  // namespace kh::test
