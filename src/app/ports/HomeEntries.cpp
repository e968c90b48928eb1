/*
 * Looks up home offers by key in the shared records; opening and dot both go through homeEntry.
 */
#include "app/ports/HomeEntries.h"
#include "app/ports/HomeEntryLookup.h"

#include "app/ports/Records.h"

namespace kh::ports {

void addHomeEntries(std::initializer_list<HomeEntry> entries) { addRecords(entries); }

const HomeEntry* homeEntry(const std::string& key) { return records<HomeEntry>().find(key); }

void openHomeEntry(const std::string& key) {
    if (const HomeEntry* e = homeEntry(key); e && e->open) e->open();
}

bool homeEntryDot(const std::string& key) {
    // A missing record, an empty dot function and an unlit dot all answer false.
    const HomeEntry* e = homeEntry(key);
    return e && e->dot && e->dot();
}

}  // namespace kh::ports
