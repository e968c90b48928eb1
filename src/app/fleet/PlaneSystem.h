#pragma once
// The aircraft controller: it opens the aircraft centre and the aircraft
// formation on the aircraft-list reply after their burst, wraps the aircraft
// requests, stores the aircraft replies in the model and refreshes the open
// aircraft screens, and holds the feature's client rules (limits, build
// prices and cost icons, star-up checks, the advanced-rebuild price, the
// free-build cool-downs behind the airport's red dot).
//
// The burst relies on the server answering every request in order; when the
// aircraft list does not come, the opening is given up and the wait ends.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/fleet/GearBurst.h"
#include "common.pb.h"
#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PlaneSystem : public Module<PlaneSystem> {
public:
    static constexpr int kStarupMaterial = 1633;

    bool OpenPlaneCenterFlag = false, OpenPlaneFormationFlag = false;
    bool openCenterPanel = false, openFormationPanel = false;
    bool openBuySelectPanel = false, openBuyOnePanel = false, openBuyTenPanel = false, openStarupPanel = false,
         openTeamFormPanel = false;
    long long lastGetZJ = 0, lastGetGJ = 0;

    static int getPlaneMax() { return 500; }
    static int getNumForFormal() { return 3; }
    static int getNumForTotal() { return 5; }

    // Requests.
    static void requestAllPlaneData();
    void requestOpenPlaneCenter();
    void requestOpenPlaneFormation();
    static void requestGetFreeItem(int id);
    static void requestBuild(int buildType, int timesMode = 1);
    static void requestCombine(int id, bool all);
    static void requestRebuild(const std::vector<std::string>& ids, int advanced);
    static void requestDestroy(const std::vector<std::string>& ids);
    static void requestStarup(const std::string& id, bool all = false);
    static void requestChangeTeamPos(const std::string& id, int team, int index);
    static void requestTeamForm(int teamA, int teamB);

    // Opening, called by the aircraft-list reply.
    void openPlaneCenter();
    void openPlaneFormation();

    // Reply processing.
    void dealPlaneList(const msg::DseAirPlaneList& pkg);
    void dealPlaneTeamList(const msg::DseAirPlaneTeamList& pkg);
    void dealPlanePieceList(const msg::DseAirPlanePieceList& pkg);
    void dealPlaneData(const msg::DseAirPlaneData& pkg);
    void dealPlaneFreeItem(const msg::DseAirPlaneFreeItem& pkg);
    void dealPlaneRnd(const msg::DseAirPlaneRnd& pkg);
    void dealPlaneRetire(const msg::DseAirPlaneRetire& pkg);
    void dealPlaneCompose(const msg::DseAirPlaneCompose& pkg);
    void dealPlaneRemould(const msg::DseAirPlaneRemould& pkg);
    void dealPlaneSetPos(const msg::DseAirPlaneSetPos& pkg);
    void dealPlaneSwitchTeam(const msg::DseAirPlaneSwitchTeam& pkg);

    // Rules and texts.
    static bool canBuy(int buildType, int times = 1);
    static int getPlayerBuildItemNumByType(int buildType);
    static long long getPlayerBuildItemOrCashNumByType(int buildType, int times = 1);
    static long long getCostItemNum(int buildType, int times = 1);
    static std::string getCostItemIcon(int buildType, int times = 1);
    // "<build item> xN" or "Gems xN": what `times` builds take, as the build screens write it.
    static std::string getCostText(int buildType, int times = 1);
    static std::string getCostItemIconByType(int buildType);
    static bool showBuildResTip(int buildType, int times);
    static bool isMaxStar(int planeTableId);
    static bool canStarup(int planeTableId);
    static bool lackMaterialStarup(int planeTableId);
    static bool lackGoldStarup(int planeTableId);
    static std::optional<int> rebuildAdvCost(int planeTableId);
    static std::string QualityStr(int quality);
    static std::array<std::string, 3> s2hms(long long seconds);
    static long long timeSpendZJ();
    static long long timeSpendGJ();
    // The free-build red dot now (raw server clock).
    bool freeBuildDue() const;
    void tickRefreshPlaneCenterCanUse();
    static bool isPlaneBattleId(const std::string& unitId, const google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam>& own,
                                const google::protobuf::RepeatedPtrField<msg::AirPlaneBattleTeam>& enemy);
    // The six slots of a team after placing `id` at `index` (1-6).
    static std::vector<std::string> placedTeam(const std::vector<std::string>& members, const std::string& id, int index);

private:
    void watchBurst();
    GearBurst burst_{"PlaneSystem"};
};

}  // namespace kh
