#include "app/tables/CampBattleTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

bool listHoldsInt(const std::vector<std::string>& list, long long n) {
    for (const auto& entry : list)
        if (library::toint(entry) == n) return true;
    return false;
}

const Schema<CampBattleBaseDataLib>& CampBattleBaseDataLib::schema() {
    using T = CampBattleBaseDataLib;
    static const auto s = Schema<T>("CampBattleBaseDataLib", "campBattleBaseData.txt")
                              .col(1, &T::id)
                              .col(2, &T::reqLevel)
                              .col(3, &T::beginDay)
                              .col(4, &T::startTime)
                              .col(5, &T::endTime)
                              .col(6, &T::produceRewardTime)
                              .col(7, &T::produceRewardCount)
                              .col(8, &T::battleCD)
                              .col(9, &T::moveCD)
                              .col(10, &T::deadCD)
                              .col(11, &T::clearCDCost)
                              .col(20, &T::openDay)
                              .col(28, &T::detectTime)
                              .col(29, &T::detectCost)
                              .col(30, &T::bloodTimes)
                              .col(31, &T::bloodCost)
                              .col(32, &T::bloodCostPlus)
                              .col(33, &T::bloodCostMorale);
    return s;
}

const Schema<CampBattleMapDataLib>& CampBattleMapDataLib::schema() {
    using T = CampBattleMapDataLib;
    static const auto s = Schema<T>("CampBattleMapDataLib", "campBattleMapData.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::position)
                              .col(4, &T::portType)
                              .col(5, &T::canAtk)
                              .col(6, &T::canMov)
                              .col(7, &T::oilReward)
                              .col(8, &T::moraleReward)
                              .col(9, &T::produce)
                              .col(10, &T::nearList)
                              .refs([](const T& row, library::RefSink& sink) {
                                  for (const auto& p : row.nearList)
                                      sink.ref("nearList", "CampBattleMapDataLib", library::toint(p));
                              });
    return s;
}

int CampBattleMapDataLib::getMax() {
    return isLoaded() ? static_cast<int>(all().size()) : 0;
}

const Schema<CampBattleNPCDataLib>& CampBattleNPCDataLib::schema() {
    using T = CampBattleNPCDataLib;
    static const auto s = Schema<T>("CampBattleNPCDataLib", "campBattleNPCData.txt")
                              .col(1, &T::id)
                              .col(2, &T::type)
                              .col(3, &T::path)
                              .localised(4, &T::name)
                              .col(5, &T::camp)
                              .col(6, &T::icon);
    return s;
}

const Schema<CampBattleLimitScoreDataLib>& CampBattleLimitScoreDataLib::schema() {
    using T = CampBattleLimitScoreDataLib;
    static const auto s =
        Schema<T>("CampBattleLimitScoreDataLib", "campBattleLimitScoreData.txt").col(1, &T::id).col(2, &T::socre);
    return s;
}

const Schema<CampBattleScoreDataLib>& CampBattleScoreDataLib::schema() {
    using T = CampBattleScoreDataLib;
    static const auto s =
        Schema<T>("CampBattleScoreDataLib", "campBattleScoreData.txt").col(1, &T::id).col(2, &T::score);
    return s;
}

void library::addCampBattleTables(library::TableRegistry& r) {
    r.add<CampBattleBaseDataLib>();
    r.add<CampBattleMapDataLib>();
    r.add<CampBattleNPCDataLib>();
    r.add<CampBattleLimitScoreDataLib>();
    r.add<CampBattleScoreDataLib>();
}

}  // namespace kh
