/*
 * Feeds rows and starts into two separate registries, each kept sorted as records arrive.
 */
#include "app/ports/TickRows.h"
#include "app/ports/TickStarts.h"

#include "app/ports/Records.h"

namespace kh::ports {

void addTickRows(std::initializer_list<TickRow> rows) { addRecords(rows); }
void addTickStarts(std::initializer_list<TickStart> starts) { addRecords(starts); }

}  // namespace kh::ports
