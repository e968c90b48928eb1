/*
 * Fills the model layer's table lookups with functions that read the library tables and return
 * copies as plain row structs, so the models need not know the table classes.
 */
#include "app/game/library/ModelTableBindings.h"

#include "app/game/library/ItemDataLib.h"
#include "app/game/library/ItemTables.h"
#include "app/game/models/tables/ModelTables.h"

namespace kh {

void bindModelTables(ModelTables& t) {
    bindModelTablesAL(t);
    bindModelTablesMZ(t);
}

namespace {
// A lookup by id that copies the row into the model's row type.
template <class Lib, class Out, class Convert>
RowById<Out> byId(Convert convert) {
    // The closure keeps the converter but no row, and looks the row up on each call, so binding
    // needs no row to be present yet.
    return [convert](int id) -> std::optional<Out> {
        auto row = Lib::get(id);
        if (!row) return std::nullopt;
        return convert(*row);
    };
}
}  // namespace

void bindModelTablesAL(ModelTables& t) {
    t.ItemDataLib.getItemById = byId<ItemDataLib, ItemRow>([](const ItemDataLib& r) {
        return ItemRow{r.id, r.name, r.quality, r.icon};
    });
    t.ActivityitemLib.getItemById = byId<ActivityitemLib, ActivityItemRow>([](const ActivityitemLib& r) {
        // Values are matched by position, and here icon comes before quality, the reverse of
        // ItemRow above.
        return ActivityItemRow{r.id, r.name, r.icon, r.quality};
    });
}

}  // namespace kh
