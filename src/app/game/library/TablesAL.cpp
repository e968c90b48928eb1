#include "app/game/library/ArenaTables.h"
#include "app/game/library/ItemDataLib.h"
#include "app/game/library/ItemTables.h"
#include "app/game/library/TableRegistry.h"

namespace kh::library {

// The table classes from A to L, by family.
void addTablesAL(TableRegistry& r) {
    r.add<ActivityitemLib>();
    r.add<AwardDataLib>();
    r.add<BuffDataLib>();
    r.add<BroadCastDataLib>();
    r.add<BattleLostDataLib>();
    r.add<ArenaExchangeDataLib>();
    r.add<ArenaNPCDataLib>();
    r.add<ArenaScoreDataLib>();
    r.add<BattlefieldAidRewardDataLib>();
    r.add<ItemDataLib>();
}

}  // namespace kh::library
