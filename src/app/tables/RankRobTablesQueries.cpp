// The queries of the ladder and raid tables.
#include <algorithm>

#include "app/tables/RankRobTables.h"

namespace kh {

std::vector<rankStageRewardDataLib::Ptr> rankStageRewardDataLib::getShowDataById(int grade3, int grade7, int currentGrade) {
    // With grade3 0, grade7 4 and currentGrade 2, the result is the day 3 rows of grade 2,
    // followed by the day 7 rows of grade 4. The two separate walks keep that order.
    if (grade3 == 0) grade3 = currentGrade;
    if (grade7 == 0) grade7 = currentGrade;
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->dan == grade3 && row->day == 3) out.push_back(row);
    });
    walkFromOne([&](const Ptr& row) {
        if (row->dan == grade7 && row->day == 7) out.push_back(row);
    });
    return out;
}

std::vector<rankStageRewardDataLib::Ptr> rankStageRewardDataLib::getDataByDay(int day) {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->day == day) out.push_back(row);
    });
    return out;
}

robGoldLevelDataLib::Ptr robGoldLevelDataLib::getDataByLevel(int level) {
    // With bands 1 to 20 and 20 to 30, level 20 gives the first band, and level 31 falls through
    // to get(1).
    auto row = findFromOne([level](const robGoldLevelDataLib& r) { return r.startlevel <= level && level <= r.endlevel; });
    return row ? row : get(1);
}

const std::vector<robResourceScienceDataLib::Ptr>& robResourceScienceDataLib::getDataListByType(int type) {
    static const std::vector<Ptr> none;
    auto* d = mutableDerived();
    // The function returns a reference, so the empty result has to be a static too.
    if (d == nullptr) return none;
    auto& slot = type == 1 ? d->type1 : d->other;
    if (!slot) {
        // Marks the slot as built before the search, so an empty result is kept as well.
        slot.emplace();
        forEachRow([&](const Ptr& row) {
            if (row->type == type && row->Exp <= 0) slot->push_back(row);
        });
    }
    return *slot;
}

robNPCDataLib::Ptr robNPCDataLib::getDataByid(std::string_view uid) {
    // Tested before toint, so unusable text never turns into a key.
    if (uid.empty() || !library::isWholeNumber(uid)) return nullptr;
    return get(static_cast<int>(library::toint(uid)));
}

}  // namespace kh
