#pragma once
// The limited-time events on the home port's activity bar. The events' table
// (EventCatalogue.cpp) holds the face, the rule and the lead of each event's
// entry; each area's adder registers the entries of its events with their
// openers through eventcatalogue::add, and addEventCatalogueModules those of
// the events not built yet.

#include <functional>
#include <optional>


namespace kh::ports {
struct ActivityEntryFace;
}  // namespace kh::ports

namespace kh::eventcatalogue {

struct Entry {
    std::function<void()> open;
    // The face the event chooses; empty: the table's.
    std::function<std::optional<ports::ActivityEntryFace>()> face;
};

// Registers the bar entry of the event `id` (a row of the table) with its
// opener; an id the table lacks is logged and left out.
void add(int id, Entry entry);

}  // namespace kh::eventcatalogue
