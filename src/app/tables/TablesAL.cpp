#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh::library {

// The table classes from A to L, by family (each family lists its classes
// in its own source file).
void addTablesAL(TableRegistry& r) {
    addAdviserTables(r);
    addAlloyTables(r);
    addArenaTables(r);
    addBuildingTables(r);
    addCampBattleTables(r);
    addCampaignTables(r);
    addCaptainTables(r);
    addCashDataLib(r);
    addChallengeTaskTables(r);
    addDiscountShopTables(r);
    addEventShopTables(r);
    addFakeBroadcastNameDataLib(r);
    addFleetGuessTables(r);
    addFullAssaultTables(r);
    addGiftTables(r);
    addGlobalArenaTables(r);
    addGlobalCampBattleTables(r);
    addGoldislandTables(r);
    addGuildBattleTables(r);
    addGuildTables(r);
    addItemDataLib(r);
    addItemTables(r);
    addLotteryTables(r);
    addLuckyRobberyTables(r);
    addProgressRewardTables(r);
    addShopPackTables(r);
    addStageModeTables(r);
    addWelfareExchangeTables(r);
}

}  // namespace kh::library
