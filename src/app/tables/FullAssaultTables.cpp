/*
 * Sets out which file column fills which field for the settings and the tasks of the full assault,
 * and registers both tables. Each schema is built on the first call of schema() and kept in a
 * static, so later calls return the same object. Both tables point to reward packages in
 * GiftDataLib through giftID.
 */
#include "app/tables/FullAssaultTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<FullLevelDataLib>& FullLevelDataLib::schema() {
    using T = FullLevelDataLib;
    // FullLevelDataLib::getData() hands out just the first row of this file.
    static const auto s = Schema<T>("FullLevelDataLib", "fulllevel.txt")
                              .col(1, &T::id)
                              .col(2, &T::enable)
                              .col(3, &T::openLevel)
                              .col(4, &T::closeLevel)
                              .col(5, &T::giftID)
                              .col(6, &T::cost)
                              .col(7, &T::times)
                              .ref(&T::giftID, "GiftDataLib", "giftID");
    return s;
}

const Schema<FullAssaultDataLib>& FullAssaultDataLib::schema() {
    using T = FullAssaultDataLib;
    // openLevel and closeLevel sit in columns 8 and 9 here but in 3 and 4 of the settings, so the
    // numbers cannot be carried over from one list to the other.
    static const auto s = Schema<T>("FullAssaultDataLib", "fullAssault.txt")
                              .col(1, &T::id)
                              .localised(2, &T::taskName)
                              .col(3, &T::type)
                              .col(4, &T::quality)
                              .col(5, &T::canReappear)
                              .col(6, &T::time)
                              .col(7, &T::parameter)
                              .col(8, &T::openLevel)
                              .col(9, &T::closeLevel)
                              .col(10, &T::weight)
                              .col(11, &T::giftID)
                              .ref(&T::giftID, "GiftDataLib", "giftID");
    return s;
}

void library::addFullAssaultTables(library::TableRegistry& r) {
    r.add<FullLevelDataLib>();
    r.add<FullAssaultDataLib>();
}

}  // namespace kh
