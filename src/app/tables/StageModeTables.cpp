/*
 * Maps the columns of four text tables onto row fields and adds those tables to the registry. Each
 * schema is a function-local static, built on the first call and returned by reference afterwards.
 * Besides plain columns, a schema can carry a hook that reads fields by index and references that
 * name the table an id points into. Work that needs the whole table comes later: a row-count log
 * after loading, a scan for the largest id, and a drop list joined with the gift table on first
 * use.
 */
#include "app/tables/StageModeTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "platform/Log.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<FleetRaidBaseDataLib>& FleetRaidBaseDataLib::schema() {
    using T = FleetRaidBaseDataLib;
    static const auto s = Schema<T>("FleetRaidBaseDataLib", "FleetRaidBaseData.txt")
                              .col(1, &T::id)
                              .col(2, &T::reqLevel)
                              .col(3, &T::enbale)
                              .col(4, &T::attacktimes)
                              .col(5, &T::buyattackcost1)
                              .col(6, &T::buyattackcost2)
                              .col(7, &T::buyattackvip);
    return s;
}

const Schema<FleetRaidStageDataLib>& FleetRaidStageDataLib::schema() {
    using T = FleetRaidStageDataLib;
    static const auto s = Schema<T>("FleetRaidStageDataLib", "FleetRaidStage.txt")
                              .col(1, &T::id)
                              .col(2, &T::soldiernum)
                              .col(3, &T::firstgift)
                              .col(4, &T::commondrop)
                              .col(5, &T::dropnum)
                              .reads(15)
                              .then([](T& row, const Fields& f, const LoadContext&) {
                                  // Columns 6 to 15 fill the ten positions: n = 1 stores column 6
                                  // in pos[0], and n = 10 stores column 15 in pos[9]. The column
                                  // bound after this hook therefore starts at 16.
                                  for (int n = 1; n <= 10; ++n)
                                      row.pos[static_cast<std::size_t>(n - 1)] =
                                          static_cast<int>(library::toint(f[5 + n]));
                              })
                              .col(16, &T::clientshow)
                              .ref(&T::firstgift, "GiftDataLib", "firstgift")
                              .refs([](const T& row, library::RefSink& sink) {
                                  // All ten positions are reported, empty ones included, under the
                                  // single field name pos.
                                  for (int id : row.pos) sink.ref("pos", "NpcDataLib", id);
                                  sink.ref("clientshow", "NpcDataLib", row.clientshow);
                              });
    return s;
}

int FleetRaidStageDataLib::getMaxStageId() {
    // Ids may come in any order: 3, 12, 7 gives 12. Starting from 0 also means that negative ids
    // never win.
    int top = 0;
    forEachRow([&](const Ptr& row) { top = std::max(top, row->id); });
    return top;
}

const Schema<DefenceStageData>& DefenceStageData::schema() {
    using T = DefenceStageData;
    // Columns 4 to 10 are not bound; boss comes from column 11.
    static const auto s = Schema<T>("DefenceStageData", "defenceStageData.txt")
                              .col(1, &T::id)
                              .col(2, &T::conditionsType)
                              .col(3, &T::coefficient)
                              .col(11, &T::boss)
                              .ref(&T::boss, "NpcDataLib", "boss");
    return s;
}

// Only logs the row count; the derived data stays untouched.
void DefenceStageData::afterLoad(const Map& rows, library::DerivedOf<DefenceStageData>::type&) {
    platform::logInfo("DefenceStageData.processData");
    platform::logInfo(std::to_string(rows.size()));
}

const Schema<DefenceStageRewardData>& DefenceStageRewardData::schema() {
    using T = DefenceStageRewardData;
    static const auto s = Schema<T>("DefenceStageRewardData", "defenceStageRewardData.txt")
                              .col(1, &T::id)
                              .col(2, &T::gold)
                              .col(3, &T::drop)
                              .col(4, &T::firstReward)
                              .ref(&T::drop, "GiftDataLib", "drop")
                              .ref(&T::firstReward, "GiftDataLib", "firstReward");
    return s;
}

const std::vector<DefenceStageRewardLib>& DefenceStageRewardData::getDropList() {
    // Gives callers a valid empty list to refer to when there is no derived data.
    static const std::vector<DefenceStageRewardLib> none;
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    // Emptiness is the only "not built yet" mark, so a table without drops is walked again on each
    // call.
    if (d->dropList.empty()) {
        walkFromOne([&](const Ptr& row) {
            // Only -1 is skipped; a drop of 0 still gets a record. The package contents are looked
            // up here, once per record.
            if (row->drop != -1) d->dropList.push_back({row->id, row->drop, GiftDataLib::getListByGiftId(row->drop)});
        });
    }
    return d->dropList;
}

void library::addStageModeTables(library::TableRegistry& r) {
    // Registration is by type; lookups by class name, as areaExists() does for the area table, go
    // through the registry.
    r.add<FleetRaidBaseDataLib>();
    r.add<FleetRaidStageDataLib>();
    r.add<DefenceStageData>();
    r.add<DefenceStageRewardData>();
}

}  // namespace kh
