/*
 * Fills the first half of the table list: every call hands one row class to the registry, which
 * turns it into a TableInfo entry. The entry copies what the class's schema states and keeps
 * callbacks for loading, counting, key checks and references, so later users work on the entries
 * without knowing the row types. The family headers are needed because add is a template that
 * reads the schema and key type of the complete class. The registry passed in is the only state
 * touched, and entries are appended in the order written here.
 */
#include "app/game/library/AdviserTables.h"
#include "app/game/library/AlloyTables.h"
#include "app/game/library/ArenaTables.h"
#include "app/game/library/BuildingTables.h"
#include "app/game/library/CampBattleTables.h"
#include "app/game/library/CampaignTables.h"
#include "app/game/library/CaptainTables.h"
#include "app/game/library/CashDataLib.h"
#include "app/game/library/ChallengeTaskTables.h"
#include "app/game/library/DiscountShopTables.h"
#include "app/game/library/EventShopTables.h"
#include "app/game/library/FakeBroadcastNameDataLib.h"
#include "app/game/library/FleetGuessTables.h"
#include "app/game/library/FullAssaultTables.h"
#include "app/game/library/GiftTables.h"
#include "app/game/library/GlobalArenaTables.h"
#include "app/game/library/GlobalCampBattleTables.h"
#include "app/game/library/GoldislandTables.h"
#include "app/game/library/GuildBattleTables.h"
#include "app/game/library/ItemDataLib.h"
#include "app/game/library/ItemTables.h"
#include "app/game/library/StageModeTables.h"
#include "app/game/library/TableRegistry.h"
#include "app/game/library/WelfareExchangeTables.h"

namespace kh::library {

// The table classes from A to L, by family.
void addTablesAL(TableRegistry& r) {
    // The schema is read during the call, so name, file and lazy flag are fixed now. processData
    // is only wrapped in a callback, so add itself loads no rows and the classes may be listed in
    // any order. List each class once, since add appends without looking for an earlier entry.
    r.add<ActivityitemLib>();
    r.add<AwardDataLib>();
    r.add<BuffDataLib>();
    r.add<BroadCastDataLib>();
    r.add<BattleLostDataLib>();

    r.add<AdviserGainResourceDataLib>();
    r.add<AdviserImprovePowerDataLib>();

    r.add<AlloyDataLib>();
    r.add<AlloySmeltDataLib>();
    r.add<AlloySmeltChallengeDataLib>();

    r.add<ArenaExchangeDataLib>();
    r.add<ArenaNPCDataLib>();
    r.add<ArenaScoreDataLib>();
    r.add<BattlefieldAidRewardDataLib>();

    // BuildingLib and BuildingDataLib are two separate row types, each with its own schema and
    // rows, so neither line covers the other.
    r.add<BuildingLib>();
    r.add<BuildingDataLib>();
    r.add<BuyOilDataLib>();
    r.add<CenterAddDataLib>();

    r.add<CampBattleBaseDataLib>();
    r.add<CampBattleLimitScoreDataLib>();
    r.add<CampBattleMapDataLib>();
    r.add<CampBattleNPCDataLib>();
    r.add<CampBattleScoreDataLib>();

    r.add<CampaignDataLib>();
    r.add<AreaDataLib>();
    r.add<CartoonstageDataLib>();
    r.add<CartoonstageRankDataLib>();
    r.add<CartoonstageScoreDataLib>();

    // Grouping has no effect on loading: whether a table is eager comes from lazy() in its schema,
    // and the position here decides just its place in tables().
    r.add<CaptainDataLib>();
    r.add<AdvancedBuffLib>();
    r.add<CaptainPieceDataDataLib>();
    r.add<CaptainCollectionDataLib>();
    r.add<CaptainUpgradeData>();
    r.add<CaptainRetireDataLib>();
    r.add<CaptainRecruitDataLib>();
    r.add<CaptainRecruitExchangeDataLib>();
    r.add<CaptainExchangePriceDataLib>();

    r.add<CashDataLib>();

    r.add<ChallengeTaskMasterDataLib>();
    r.add<ChallengeTaskStarRewardDataLib>();

    r.add<ArmamentDailyRechargeDataLib>();
    r.add<ArmamentExchangeDataLib>();
    r.add<ChestExchangeDataLib>();
    r.add<ChristmasShopDataLib>();

    r.add<GiftDataLib>();
    r.add<ClientDropDataLib>();
    r.add<DropDataLib>();

    r.add<GlobalCampBattleBaseDataLib>();
    r.add<GlobalCampBattleBuffDataLib>();
    r.add<GlobalCampBattleMapDataLib>();
    r.add<GlobalCampBattleLevelDataLib>();
    r.add<GlobalCampBattleLimitScoreDataLib>();
    r.add<GlobalCampBattleReduceMoraleDataLib>();
    r.add<GlobalCampBattleScoreDataLib>();
    r.add<GlobalCampBattleSingleScoreDataLib>();
    r.add<GlobalCampBattleWinTimesDataLib>();

    r.add<GlobalArenaAwarGiftDataLib>();
    r.add<GlobalArenaBaseDataLib>();
    r.add<GlobalArenaRewardDataLib>();
    r.add<GlobalArenaServerDataLib>();
    r.add<GlobalArenaStepDataLib>();
    r.add<GlobalArenaTextDataLib>();
    r.add<GlobalArenaWorshipDataLib>();

    r.add<FleetGuessBaseDataLib>();
    r.add<FleetGuessDataLib>();
    r.add<FleetGuessRewardDataLib>();
    r.add<FleetGuessShowDataLib>();
    r.add<FleetGuessTextDataLib>();

    r.add<FleetRaidBaseDataLib>();
    r.add<FleetRaidStageDataLib>();
    // No "Lib" suffix is needed: add asks for a KeyType and the static schema, processData,
    // isLoaded and all, whatever the class is called.
    r.add<DefenceStageData>();
    r.add<DefenceStageRewardData>();

    r.add<FullAssaultDataLib>();
    r.add<FullLevelDataLib>();

    r.add<GeneralWelfareDataLib>();
    r.add<CostRewardDataLib>();

    r.add<ConsumeExchangeDataLib>();
    r.add<ChristmasExchangeDataLib>();
    r.add<ConsumptionexchangeDataLib>();
    r.add<GlobalBlackMarketExchangeDataLib>();

    r.add<DiscountCostDataLib>();
    r.add<DiscountPointsRewardDataLib>();
    r.add<DiscountRankRewardDataLib>();
    r.add<DiscountShopDataLib>();

    r.add<CollectionSuitDataLib>();

    r.add<FakeBroadcastNameDataLib>();

    r.add<ItemDataLib>();

    r.add<GuildBattleBaseDataLib>();
    r.add<GuildBattleMapDataLib>();
    r.add<GuildBattleRewardDataLib>();
    // The spelling has to match the class declaration alone; the name used for lookups is the one
    // schema().className() returns.
    r.add<GuildBatttleRankRewardLib>();

    r.add<GlobalTeambattleBasedataLib>();
    r.add<GlobalTeambattleRewardTimesDataLib>();
    r.add<GlobalTeambattleRewarddataLib>();

    r.add<GoldislandDataLib>();
    r.add<GoldislandLayoutDataLib>();
    r.add<KingfightDataLib>();
}

}  // namespace kh::library
