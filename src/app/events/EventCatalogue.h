#pragma once
// The event catalogue: per activity-bar entry id, the opener a tap runs and,
// for the events that name their own entry, its name and images. Each area's
// adder puts its entries here; the activity bar reaches them through
// ActivityEventOpener.open and .face.

#include <functional>
#include <map>
#include <optional>

#include "app/ports/Events.h"
#include "platform/ModuleSet.h"

namespace kh {

class EventCatalogue : public Module<EventCatalogue> {
public:
    struct Entry {
        std::function<void()> open;
        // Empty: the bar's own table names the entry.
        std::function<std::optional<ports::ActivityEventFace>()> face;
    };

    // An id added twice keeps the later entry.
    void add(int id, Entry entry) { entries_[id] = std::move(entry); }
    bool has(int id) const { return entries_.contains(id); }
    // Runs the entry's opener; false for an id no event has taken.
    bool open(int id) const;
    std::optional<ports::ActivityEventFace> face(int id) const;

private:
    std::map<int, Entry> entries_;
};

}  // namespace kh
