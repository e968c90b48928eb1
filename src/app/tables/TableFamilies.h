#pragma once
// The families of table classes from A to L: each family's source file
// registers its own classes, so that the engine's templates for a class are
// compiled beside its schema rather than all in one file.

namespace kh::library {
class TableRegistry;

void addAdviserTables(TableRegistry& r);
void addAlloyTables(TableRegistry& r);
void addArenaTables(TableRegistry& r);
void addBuildingTables(TableRegistry& r);
void addCampBattleTables(TableRegistry& r);
void addCampaignTables(TableRegistry& r);
void addCaptainTables(TableRegistry& r);
void addCashDataLib(TableRegistry& r);
void addChallengeTaskTables(TableRegistry& r);
void addDiscountShopTables(TableRegistry& r);
void addEventShopTables(TableRegistry& r);
void addFakeBroadcastNameDataLib(TableRegistry& r);
void addFleetGuessTables(TableRegistry& r);
void addFullAssaultTables(TableRegistry& r);
void addGiftTables(TableRegistry& r);
void addGlobalArenaTables(TableRegistry& r);
void addGlobalCampBattleTables(TableRegistry& r);
void addGoldislandTables(TableRegistry& r);
void addGuildBattleTables(TableRegistry& r);
void addGuildTables(TableRegistry& r);
void addItemDataLib(TableRegistry& r);
void addItemTables(TableRegistry& r);
void addLotteryTables(TableRegistry& r);
void addLuckyRobberyTables(TableRegistry& r);
void addProgressRewardTables(TableRegistry& r);
void addShopPackTables(TableRegistry& r);
void addStageModeTables(TableRegistry& r);
void addWelfareExchangeTables(TableRegistry& r);

}  // namespace kh::library
