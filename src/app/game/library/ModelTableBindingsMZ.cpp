#include "app/game/library/ModelTableBindings.h"

#include "app/game/models/tables/ModelTables.h"

namespace kh {

// The lookups of the tables from M to Z (ShipDataLib, ViplDataLib, ...).
void bindModelTablesMZ(ModelTables&) {}

}  // namespace kh
