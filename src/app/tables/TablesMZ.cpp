#include "app/tables/TableRegistry.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/FestivalTables.h"
#include "app/tables/GuildContestTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/NewGuildBattleTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/RankRobTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TextTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/VipTables.h"
#include "app/tables/VirtualBattleTables.h"

namespace kh::library {

// The table classes from M to Z and those written in lower case, by family.
void addTablesMZ(TableRegistry& r) {
    r.add<ShipDataLib>();
    r.add<ShipModelDataLib>();
    r.add<ShipNamelDataLib>();
    r.add<ShipUpgradeLib>();
    r.add<ShipCollectDataLib>();
    r.add<SkillDataLib>();
    r.add<PowerDataLib>();
    r.add<NpcDataLib>();
    r.add<ScienceDataLib>();
    r.add<ScienceLib>();
    r.add<MilitaryRankDataLib>();
    r.add<MilitaryRightsDataLib>();
    r.add<ManualDataLib>();
    r.add<ManualUpdateDataLib>();
    r.add<ManualstarDataLib>();
    r.add<MedalDataLib>();
    r.add<MedalDecDataLib>();
    r.add<MedalDecExpDataLib>();
    r.add<MedalDecDropDataLib>();
    r.add<MedalDecSalvageDataLib>();
    r.add<SeikoDataLib>();
    r.add<SeikogroupDataLib>();
    r.add<SeikopieceDataLib>();
    r.add<SeikotrainDataLib>();
    r.add<SeikoupgradeDataLib>();
    r.add<SeikoExchangeDataLib>();
    r.add<SpyDataLib>();
    r.add<SpyRollRewardDataLib>();
    r.add<PaperDataLib>();
    r.add<PaperPieceDataLib>();
    r.add<PaperSaleDataLib>();
    r.add<PaperChargeDataLib>();
    r.add<PaperChargeCountDataLib>();
    r.add<PartDataLib>();
    r.add<PartspiecesDataLib>();
    r.add<PartsUpgradeDataLib>();
    r.add<PartSuitDataLib>();
    r.add<ModifyCostDataLib>();
    r.add<ModifyEffectDataLib>();
    r.add<ModifyLockDataLib>();
    r.add<ModifyScoreDataLib>();
    r.add<ModernisationRefitCostDataLib>();
    r.add<StageDataLib>();
    r.add<StageSpecialDataLib>();
    r.add<PlayGameStageDataLib>();
    r.add<StageWorldDataLib>();
    r.add<StageWorldBaseDataLib>();
    r.add<StageWorldCostDataLib>();
    r.add<ShopDataLib>();
    r.add<MisteryShopDropLib>();
    r.add<MaterialexchangeDataLib>();
    r.add<RechargeGiftExchangeDataLib>();
    r.add<SevendaysexchangeDataLib>();
    r.add<MonthSignInLib>();
    r.add<MonthRewardDataLib>();
    r.add<SignInRewardDataLib>();
    r.add<SuperSupplyDataLib>();
    r.add<RechargeGiftDataLib>();
    r.add<RechargeLoginDataLib>();
    r.add<RechargeRewardDataLib>();
    r.add<RechargeEveryDayDataLib>();
    r.add<RechargeBackGiftDataLib>();
    r.add<SerialChargeDataLib>();
    r.add<RecoveryDataLib>();
    r.add<ResourceCountDataLib>();
    r.add<SaluteTimesDataLib>();
    r.add<ShineTimesRewardDataLib>();
    r.add<ShareDataLib>();
    r.add<MilitarygoodsSwitchDataLib>();
    r.add<MilitarygoodsRechargeDataLib>();
    r.add<MilitarygoodsChallengeDataLib>();
    r.add<MilitarygoodsSaleDataLib>();
    r.add<MilitarygoodsExchangeDataLib>();
    r.add<PlaneMilitaryGoodsLoginDataLib>();
    r.add<PlaneMilitaryGoodsSaleDataLib>();
    r.add<PlaneMilitaryGoodsExchangeDataLib>();
    r.add<MonopolydiceDataLib>();
    r.add<MonopolyeventDataLib>();
    r.add<MonopolyrewardDataLib>();
    r.add<MonopolyroundsDataLib>();
    r.add<OlympicsRewardLib>();
    r.add<OlympicsShopLib>();
    r.add<OnearmBanditClientDropLib>();
    r.add<PowerRacePowerRewardDataLib>();
    r.add<PowerRaceRankRewardDataLib>();
    r.add<SpecialRecruitsDataLib>();
    r.add<ShipActivityDataLib>();
    r.add<NewGuildBattleBaseDataLib>();
    r.add<NewGuildBattleDataLib>();
    r.add<NewGuildBattleMapDataLib>();
    r.add<NewGuildBattleNPCDataLib>();
    r.add<NewGuildBattleGuildRankAwardDataLib>();
    r.add<NewGuildBattlePlayerRankAwardDataLib>();
    r.add<NewGuildBattleMatchAwardDataLib>();
    r.add<MailDataLib>();
    r.add<SystemCastDataLib>();
    r.add<PlayerNameDataLib>();
    r.add<NameCheckDataLib>();
    r.add<StageTowerProDataLib>();
    r.add<StageTowerShopDataLib>();
    r.add<StageTowerBoxDataLib>();
    r.add<PlotInstanceBaseDataLib>();
    r.add<PlotInstanceMidwayMapDatalib>();
    r.add<PlotInstanceNpcDataLib>();
    r.add<PlotInstanceMovingFleetDataLib>();
    r.add<PlotInstanceRandEventDataLib>();
    r.add<PlotInstanceRewardDataLib>();
    r.add<OffshoreExerciseDataLib>();
    r.add<OffshoreExerciseResetDataLib>();
    r.add<NavyMemorialDataLib>();
    r.add<SeizeBeachRewardDataLib>();
    r.add<OceanExplorationScoreRewardDataLib>();
    r.add<QuestionDataLib>();
    r.add<TelentDataLib>();
    r.add<TacticTrainAchieveDataLib>();
    r.add<tacticTrainDataLib>();
    r.add<TheoryDataLib>();
    r.add<TrainDataLib>();
    r.add<UserExpDataLib>();
    r.add<medalpieceDataLib>();
    r.add<paperExchangeDataLib>();
    r.add<PlaneDataLib>();
    r.add<PlanePieceDataLib>();
    r.add<PlaneBuildDataLib>();
    r.add<PlaneBuildRndDataLib>();
    r.add<PlaneCollectionDataLib>();
    r.add<PlaneTeamTitleDataLib>();
    r.add<captainActivityDataLib>();
    r.add<captainChargeDataLib>();
    r.add<captainChargeCountLib>();
    r.add<captainExchangeDataLib>();
    r.add<captainExchangeSecretDataLib>();
    r.add<captainSkillDataLib>();
    r.add<ViplDataLib>();
    r.add<VipRewardDataLib>();
    r.add<VipGiftBlingBlingLib>();
    r.add<VirtualBattleShipDataLib>();
    r.add<VirtualBattleRoundDataLib>();
    r.add<VirtualBattleRoundDataNewLib>();
    r.add<VirtualDataLib>();
    r.add<ValentineDataLib>();
    r.add<ValentineDisplayDataLib>();
    r.add<ValentineRewardDataLib>();
    r.add<XmasSpecialGiftDataLib>();
    r.add<ChristmasTreeRewardDataLib>();
    r.add<dragonBoatMissionRewardDataLib>();
    r.add<dragonBoatRankRewardDataLib>();
    r.add<lanternfestivalDataLib>();
    r.add<lanternfestivalawardDataLib>();
    r.add<fortuneBagDataLib>();
    r.add<threeActvityDataLib>();
    r.add<threeYearsBattleDataLib>();
    r.add<threeYearsCompoundDataLib>();
    r.add<worldcup_rewardLib>();
    r.add<globalGuildBattleBaseDataLib>();
    r.add<globalGuildBattleStepDataLib>();
    r.add<groupAreaBaseDataLib>();
    r.add<groupAreaTimeTableDataLib>();
    r.add<groupAreaBattleRewardDataLib>();
    r.add<guildBossBaseDataLib>();
    r.add<guildBossInfoDataLib>();
    r.add<guildBossRewardDataLib>();
    r.add<guildBossRndBuffDataLib>();
    r.add<guildDiceBaseDataLib>();
    r.add<guildDiceRewardDataLib>();
    r.add<guildPortBaseDataLib>();
    r.add<guildPortShipInfoDataLib>();
    r.add<globalGuildBattleAwardGiftDataLib>();
    r.add<rankBaseDataLib>();
    r.add<rankStarDataLib>();
    r.add<rankDanRewardDataLib>();
    r.add<rankChallengeRewardDataLib>();
    r.add<rankStageRewardDataLib>();
    r.add<rankSeasonRewardDataLib>();
    r.add<rankeverydayRewardDataLib>();
    r.add<rankbetDataLib>();
    r.add<rankshopDataLib>();
    r.add<rankNpcDataLib>();
    r.add<robResourceBaseDataLib>();
    r.add<robResourceCostDataLib>();
    r.add<robGoldLevelDataLib>();
    r.add<robGoldIslandDataLib>();
    r.add<robGoldEventDataLib>();
    r.add<robGoldRewardDataLib>();
    r.add<robResourceRewardDataLib>();
    r.add<robResourceServerRewardDataLib>();
    r.add<robResourceContributeDataLib>();
    r.add<robResourceScienceDataLib>();
    r.add<robResourceShopDataLib>();
    r.add<robNPCDataLib>();
    r.add<oceanBattleBaseDataLib>();
    r.add<oceanBattleMapDataLib>();
    r.add<oceanBattleBuildingDataLib>();
    r.add<oceanBattleJiCeDataLib>();
    r.add<oceanBattleJunGangDataLib>();
    r.add<oceanBattleJianShangDataLib>();
    r.add<oceanBattleExpDataLib>();
    r.add<oceanBattleEveryDayRewardDataLib>();
    r.add<oceanBattleLevelRewardDataLib>();
    r.add<oceanBattleSeasonRewardDataLib>();
    r.add<oceanBattleStageRewardDataLib>();
    r.add<oceanBattleRankRewardDataLib>();
    r.add<oceanBattleWeekDayRewardDataLib>();
    r.add<oceanCruisePortDataLib>();
    r.add<oceanCruiseTypeDataLib>();
    r.add<oceanCruiseShipDataLib>();
    r.add<oceanCruiseCaptainDataLib>();
    r.add<oceanCruiseItemDataLib>();
    r.add<oceanCruiseAchievementDataLib>();
    r.add<leyteBayStageDataLib>();
    r.add<leyteBayStageRewardDataLib>();
    r.add<achievementDataLib>();
    r.add<everydayTaskRewardDataLib>();
    r.add<everydayTaskPointRewardDataLib>();
    r.add<UrgentDispatchChallengeDataLib>();
    r.add<UrgentRecruitChallengeDataLib>();
    r.add<bigSevenDataLib>();
    r.add<bigSevenPriceDataLib>();
    r.add<bigSevenRewardDataLib>();
    r.add<coastalStormBattleDataLib>();
    r.add<coastalStormRankDataLib>();
    r.add<coastalStormSocreDataLib>();
    r.add<thunderBombingRankDataLib>();
    r.add<thunderBombingScoreDataLib>();
    r.add<kingFightLevelDataLib>();
    r.add<seaShopDataLib>();
    r.add<seashopscoreDataLib>();
    r.add<rechargeExchangeDataLib>();
    r.add<legionPackDataLib>();
    r.add<tradeFleetsDataLib>();
    r.add<specialSpyDataLib>();
    r.add<specialSpyRndDataLib>();
}

}  // namespace kh::library
