#pragma once
// What the two campaign map scenes read of the campaign controller
// (MainWorldSystem), the unlock show and the stage tables, as lookups with
// least behaviour until their owners bind them: no area, no campaigns, no
// stages. Campaign rows come from CampaignDataLib and area names from
// AreaDataLib when those tables are loaded.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

inline constexpr int BATTLE_TYPE_NORMAL = 1;
inline constexpr int BATTLE_TYPE_SPECIAL = 2;
inline constexpr int BATTLE_TYPE_WORLDWAR = 3;

struct CampaignPlace {
    int id = 0;
    std::string name, icon, arrowIcon;
    float iconX = 0, iconY = 0, arrowIconX = 0, arrowIconY = 0;
    int flipType = 0, count = 0;
    float angle = 0;
};

// An elite campaign's entry in the controller's list: its stars when the
// server has a record of it.
struct EliteEntry {
    std::optional<int> star;
};

// One world-campaign stage of the controller's data.
struct WorldStage {
    int bossindex = 0;
    int star = 0;
    int getreward = 0;
};

class CampaignMapData : public Module<CampaignMapData> {
public:
    CampaignMapData();

    // ---- tables ----
    std::function<std::optional<CampaignPlace>(int campaign)> campaign;  // CampaignDataLib
    std::function<std::string(int area)> areaName;                      // AreaDataLib
    std::function<std::vector<int>(int area)> campaignsOfArea;          // StageDataLib.getCampaignListByArea
    // StageDataLib.getAreaAllStarByCampaign: (earned, possible).
    std::function<std::pair<int, int>(int campaign)> campaignStars;
    std::function<std::optional<std::string>(int campaign)> eliteName;  // StageSpecialDataLib.getDataByCampaignId
    // StageWorldDataLib: the last stage id, and a stage's campaign and name for a boss index.
    std::function<int()> worldLastId;
    std::function<std::optional<std::pair<int, std::string>>(int stage, int bossindex)> worldStage;

    // ---- MainWorldSystem ----
    std::function<int()> getLookArea;
    std::function<int()> getCurrentBattleType;
    std::function<int()> getCurrentCampaign;
    std::function<int()> getCurrentSpecialCampaign;
    std::function<std::set<int>()> getwinCampaignList;
    std::function<std::optional<EliteEntry>(int campaign)> checkSpecial;
    std::function<std::optional<WorldStage>(int stage)> worldCampaignData;
    std::function<int()> currentStageId;
    std::function<int()> stageId;  // the stage of the last world-campaign battle
    // The area map's swipes page the controller's shown area.
    std::function<void()> upArea, downArea;

    // ---- the unlock show ----
    bool CampaignOpen = false;  // UnlockSystem: the last battle opened a campaign

    // ---- world campaign flags (set by the battle-result flow) ----
    bool ifPlayBack = false;
    bool ifOpenPanel = false;

    // The areas of the map: 10 to 37 (seven atlases of four areas).
    static constexpr int kFirstArea = 10;
    static constexpr int kLastArea = 37;
};

}  // namespace kh
