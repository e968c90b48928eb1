#include "app/game/library/TableRegistry.h"

namespace kh::library {

// The table classes from M to Z, one line each: r.add<ShipDataLib>();
void addTablesMZ(TableRegistry&) {}

}  // namespace kh::library
