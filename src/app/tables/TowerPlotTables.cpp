#include "app/tables/TowerPlotTables.h"

namespace kh {

using library::Schema;

const Schema<StageTowerProDataLib>& StageTowerProDataLib::schema() {
    using T = StageTowerProDataLib;
    static const auto s = Schema<T>("StageTowerProDataLib", "stageTowerBuff.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .localised(3, &T::text)
                          .col(4, &T::pos)
                          .col(5, &T::cost)
                          .col(6, &T::rnd)
                          .col(7, &T::type)
                          .col(8, &T::para1)
                          .col(9, &T::para2)
                          .col(10, &T::icon);
    return s;
}

const Schema<StageTowerShopDataLib>& StageTowerShopDataLib::schema() {
    using T = StageTowerShopDataLib;
    static const auto s = Schema<T>("StageTowerShopDataLib", "stageTowerShopData.txt")
                          .col(1, &T::id)
                          .col(2, &T::shoptype)
                          .col(3, &T::type)
                          .col(4, &T::item)
                          .col(5, &T::count)
                          .col(6, &T::rnd)
                          .col(7, &T::costType)
                          .col(8, &T::costValue)
                          .col(9, &T::remarks)
                          .col(10, &T::dayTime)
                          .col(11, &T::isSpecial);
    return s;
}

const Schema<StageTowerBoxDataLib>& StageTowerBoxDataLib::schema() {
    using T = StageTowerBoxDataLib;
    static const auto s = Schema<T>("StageTowerBoxDataLib", "stageTowerBox.txt")
                          .col(1, &T::time)
                          .col(2, &T::priceStage);
    return s;
}

const Schema<PlotInstanceBaseDataLib>& PlotInstanceBaseDataLib::schema() {
    using T = PlotInstanceBaseDataLib;
    static const auto s = Schema<T>("PlotInstanceBaseDataLib", "plotInstanceBaseData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::name)
                          .col(3, &T::reqLevel)
                          .col(4, &T::beginDay)
                          .col(5, &T::startTime)
                          .col(6, &T::endTime)
                          .col(7, &T::openDay)
                          .col(8, &T::openPerDay)
                          .col(9, &T::freeTimes)
                          .col(10, &T::firstPay)
                          .col(11, &T::payAdd)
                          .col(12, &T::limitPrice)
                          .col(13, &T::shipNation)
                          .col(14, &T::buffId)
                          .col(15, &T::freeWeight)
                          .col(16, &T::payWeight)
                          .col(17, &T::passBattle)
                          .localised(18, &T::introduce)
                          .localised(19, &T::openTime)
                          .col(20, &T::expAll);
    return s;
}

const Schema<PlotInstanceMidwayMapDatalib>& PlotInstanceMidwayMapDatalib::schema() {
    using T = PlotInstanceMidwayMapDatalib;
    static const auto s = Schema<T>("PlotInstanceMidwayMapDatalib", "plotInstanceMap.txt")
                          .col(1, &T::id)
                          .col(2, &T::plot)
                          .col(3, &T::siteNearby)
                          .col(4, &T::type)
                          .col(5, &T::typeId)
                          .col(6, &T::position)
                          .col(7, &T::isBoss);
    return s;
}

const Schema<PlotInstanceNpcDataLib>& PlotInstanceNpcDataLib::schema() {
    using T = PlotInstanceNpcDataLib;
    static const auto s = Schema<T>("PlotInstanceNpcDataLib", "plotInstanceNpcData.txt")
                          .col(1, &T::id)
                          .col(2, &T::level)
                          .localised(3, &T::name)
                          .col(4, &T::pos1)
                          .col(5, &T::pos2)
                          .col(6, &T::pos3)
                          .col(7, &T::pos4)
                          .col(8, &T::pos5)
                          .col(9, &T::pos6)
                          .col(10, &T::pos7)
                          .col(11, &T::pos8)
                          .col(12, &T::plot);
    return s;
}

const Schema<PlotInstanceMovingFleetDataLib>& PlotInstanceMovingFleetDataLib::schema() {
    using T = PlotInstanceMovingFleetDataLib;
    static const auto s = Schema<T>("PlotInstanceMovingFleetDataLib", "plotInstanceMovingFleet.txt")
                          .col(1, &T::id)
                          .col(2, &T::npcId)
                          .col(3, &T::way)
                          .col(4, &T::type)
                          .col(5, &T::typeId)
                          .col(6, &T::plot);
    return s;
}

const Schema<PlotInstanceRandEventDataLib>& PlotInstanceRandEventDataLib::schema() {
    using T = PlotInstanceRandEventDataLib;
    static const auto s = Schema<T>("PlotInstanceRandEventDataLib", "plotInstanceRandEvent.txt")
                          .col(1, &T::id)
                          .col(2, &T::icon)
                          .col(3, &T::type)
                          .col(4, &T::effection)
                          .col(5, &T::giftId)
                          .col(6, &T::plot);
    return s;
}

const Schema<PlotInstanceRewardDataLib>& PlotInstanceRewardDataLib::schema() {
    using T = PlotInstanceRewardDataLib;
    static const auto s = Schema<T>("PlotInstanceRewardDataLib", "plotInstanceReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::type)
                          .col(3, &T::reward)
                          .col(4, &T::plot)
                          .localised(5, &T::name);
    return s;
}

const Schema<OffshoreExerciseDataLib>& OffshoreExerciseDataLib::schema() {
    using T = OffshoreExerciseDataLib;
    static const auto s = Schema<T>("OffshoreExerciseDataLib", "OffshoredrillData.txt")
                          .col(1, &T::id)
                          .col(2, &T::position1)
                          .col(3, &T::position2)
                          .col(4, &T::position3)
                          .col(5, &T::position4)
                          .col(6, &T::position5)
                          .col(7, &T::position6)
                          .col(8, &T::position7)
                          .col(9, &T::position8)
                          .col(10, &T::firstkillgift)
                          .col(11, &T::goldreward)
                          .col(12, &T::chestreward);
    return s;
}

const Schema<OffshoreExerciseResetDataLib>& OffshoreExerciseResetDataLib::schema() {
    using T = OffshoreExerciseResetDataLib;
    static const auto s = Schema<T>("OffshoreExerciseResetDataLib", "OffshoredrillresetData.txt")
                          .col(1, &T::resettimes)
                          .col(2, &T::costs);
    return s;
}

const Schema<NavyMemorialDataLib>& NavyMemorialDataLib::schema() {
    using T = NavyMemorialDataLib;
    static const auto s = Schema<T>("NavyMemorialDataLib", "NavyMemorial.txt")
                          .col(1, &T::id)
                          .col(2, &T::giftid);
    return s;
}

const Schema<SeizeBeachRewardDataLib>& SeizeBeachRewardDataLib::schema() {
    using T = SeizeBeachRewardDataLib;
    static const auto s = Schema<T>("SeizeBeachRewardDataLib", "SeizeBeachReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::rankup)
                          .col(4, &T::rankdown)
                          .col(5, &T::giftid);
    return s;
}

const Schema<OceanExplorationScoreRewardDataLib>& OceanExplorationScoreRewardDataLib::schema() {
    using T = OceanExplorationScoreRewardDataLib;
    static const auto s = Schema<T>("OceanExplorationScoreRewardDataLib", "OceanExplorationScoreReward.txt")
                          .col(1, &T::id)
                          .col(2, &T::score)
                          .col(3, &T::itemid);
    return s;
}

const Schema<QuestionDataLib>& QuestionDataLib::schema() {
    using T = QuestionDataLib;
    static const auto s = Schema<T>("QuestionDataLib", "questionLibData.txt")
                          .col(1, &T::id)
                          .localised(2, &T::question)
                          .localised(3, &T::a1)
                          .localised(4, &T::a2)
                          .localised(5, &T::a3);
    return s;
}

}  // namespace kh
