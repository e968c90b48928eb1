/*
 * Describes the item table's 22 columns and registers the table. Both parts are needed: schema()
 * gives the layout, and addItemDataLib makes the table known to the registry.
 */
#include "app/tables/ItemDataLib.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

// Only name, column 2, and desc, column 17, are localised; the other columns use col().
const library::Schema<ItemDataLib>& ItemDataLib::schema() {
    using T = ItemDataLib;
    // Built once, on the first call, and then shared by reference.
    static const auto s = library::Schema<T>("ItemDataLib", "item.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::type)
                              .col(4, &T::quality)
                              .col(5, &T::randomId)
                              .col(6, &T::canStack)
                              .col(7, &T::pvTime)
                              .col(8, &T::pvDate)
                              .col(9, &T::saleType)
                              .col(10, &T::saleValue)
                              .col(11, &T::keyId)
                              .col(12, &T::keyCount)
                              .col(13, &T::autoUse)
                              .col(14, &T::luckyBoxType)
                              .col(15, &T::twinLukcyBoxId)
                              .col(16, &T::icon)
                              .localised(17, &T::desc)
                              .col(18, &T::iskey)
                              .col(19, &T::iswallet)
                              .col(20, &T::useten)
                              .col(21, &T::gamblegold)
                              .col(22, &T::rank);
    return s;
}

// Defined by its qualified name, so it must match the declaration in library exactly.
void library::addItemDataLib(library::TableRegistry& r) {
    r.add<ItemDataLib>();
}

}  // namespace kh
