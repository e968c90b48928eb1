// The queries of the VIP tables.
#include "app/tables/VipTables.h"

namespace kh {

int ViplDataLib::getMaxLevel() {
    auto top = get(keyRun());
    return top ? top->level : 0;
}

}  // namespace kh
