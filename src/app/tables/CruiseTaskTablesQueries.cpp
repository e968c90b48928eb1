// The queries of the ocean battle, cruise and achievement tables.
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/OceanBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh {

// Collects the matches in the order walkFromOne delivers them; an unknown type gives an empty
// vector.
std::vector<oceanBattleBuildingDataLib::Ptr> oceanBattleBuildingDataLib::getDataByBuilding(int type) {
    std::vector<Ptr> out;
    walkFromOne([&](const Ptr& row) {
        if (row->type == type) out.push_back(row);
    });
    return out;
}

std::string oceanCruiseItemDataLib::getItemStr() {
    auto lang = [](std::string_view key) {
        return Config_LocaleText::instance().lang(key);
    };
    std::string out = lang("panel_ocean_cruise_make_more_2");
    bool firstName = true;
    forEachRow([&](const Ptr& row) {
        auto item = ItemDataLib::getItemById(row->id);
        // Ids without an item are passed over before the comma is added, and firstName changes
        // only after a name is written. If the second of three items is missing, the text is
        // prefix, A, comma, C.
        if (!item) return;
        if (!firstName) out += lang("panel_atlas_collection_comma");
        out += item->name;
        firstName = false;
    });
    return out;
}

std::vector<achievementDataLib::Left> achievementDataLib::GetLeftData() {
    std::vector<Left> out;
    std::map<int, bool> met;
    const int playerLevel = PlayerOptData::instance().getLevel();
    forEachRow([&](const Ptr& row) {
        if (met.count(row->group) != 0) return;
        met[row->group] = true;
        // Starting value for the minimum, so a level above 999 never raises it.
        int lowest = 999;
        forEachRow([&](const Ptr& r) {
            if (r->group == row->group) lowest = std::min(lowest, r->level);
        });
        // With levels 20, 5 and 40 and a player at level 10, lowest is 5 and the group stays,
        // represented by its first row even if that is the level 20 one.
        if (lowest > playerLevel) return;
        const bool active = row->group == 1;
        out.push_back({row, active});
        platform::logInfo("end loop, group:" + std::to_string(row->group) + (active ? ". isActive:true" : ". isActive:false"));
    });
    return out;
}

std::vector<achievementDataLib::Ptr> achievementDataLib::GetDataListByCategory(int category) {
    std::vector<Ptr> out;
    forEachRow([&](const Ptr& row) {
        if (row->category == category) out.push_back(row);
    });
    return out;
}

}  // namespace kh
