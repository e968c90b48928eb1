#pragma once
// What the home port and its callers ask of the offers the features added
// (HomeEntries.h), by the offer's name: a tap on it and its dot. The ports
// define them over the records, so a source that only opens an offer or
// asks for its dot does not compile the record.

#include <string>

namespace kh::ports {

// Runs the opener of an offer's record; without one nothing happens.
void openHomeEntry(const std::string& offer);

// Whether an offer's record lights its dot: no record, no dot.
bool homeEntryDot(const std::string& offer);

}  // namespace kh::ports
