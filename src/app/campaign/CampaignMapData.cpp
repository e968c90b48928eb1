/*
 * Binds the two lookups that need only the static tables. Each reads its table when called, not at
 * construction, and converts the row to the map's own types. The remaining functions stay empty
 * here and must be assigned before they are called.
 */
#include "app/campaign/CampaignMapData.h"

#include "app/tables/CampaignTables.h"

namespace kh {

CampaignMapData::CampaignMapData() {
    campaign = [](int id) -> std::optional<CampaignPlace> {
        auto row = CampaignDataLib::getDataById(id);
        if (!row) return std::nullopt;
        CampaignPlace p;
        p.id = row->id;
        p.name = row->name;
        p.icon = row->icon;
        p.arrowIcon = row->arrowIcon;
        p.iconX = static_cast<float>(row->iconX);
        p.iconY = static_cast<float>(row->iconY);
        p.arrowIconX = static_cast<float>(row->arrowIconX);
        p.arrowIconY = static_cast<float>(row->arrowIconY);
        p.flipType = row->flipType;
        p.count = row->count;
        p.angle = static_cast<float>(row->angle);
        return p;
    };
    // An unknown area gives an empty name, so callers need no check of their own.
    areaName = [](int area) {
        auto row = AreaDataLib::getDataById(area);
        return row ? row->name : std::string();
    };
}

}  // namespace kh
