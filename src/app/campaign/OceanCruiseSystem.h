#pragma once
// The ocean cruise: five islands that the player sends ships (islands 1 to 4)
// or an item (island 5) on cruises of whole hours, their rewards, a pirate
// on each island, and achievements for the cruise hours. The controller
// mirrors the server's islands, interprets the six replies, keeps the
// home-screen red dot from the main tick, and remembers the one-key plan in
// local storage.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "app/tables/TableEngine.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class oceanCruisePortDataLib;

class OceanCruiseSystem : public Module<OceanCruiseSystem> {
public:
    static constexpr int kEnterLevel = 11;
    static constexpr int kIslands = 5, kItemIsland = 5, kAllIslands = 99;
    static constexpr int BATTLE_TYPE_OCEAN_CRUISE = 44;

    struct Island {
        int id = 0;
        std::shared_ptr<const oceanCruisePortDataLib> baseData;
        std::optional<msg::NOceanCruisePortData> serverData;
        bool held() const { return serverData && serverData->occupy(); }
        bool idle() const { return serverData && serverData->cruiseduration() == 0; }
    };
    struct Rewards {
        std::vector<msg::DropData> dropList, pieceList, captainpieceList;
    };
    struct Plan {
        int id = 0, cruiseduration = 0, cruisetype = 0, itemid = 0, captainid = 0;
        bool operator==(const Plan&) const = default;
    };

    std::optional<std::map<int, Island>> islandsData;
    std::map<int, Rewards> islandsReward;
    std::optional<int> totalCruiseHour;
    std::set<int> alreadyAchieve;
    bool ifCanGetAchieveReward = false;
    bool ifShowRedPot = false, ifResultCertain = false;
    bool ifOpenPanel = false, ifOpenAchievePanel = false, ifOpenIslandPanel = false, ifReloadIslandPanel = false;
    int pirateIndex = 0, getRewardIndex = 0, getAchieveRewardId = 0;
    bool IfDirectEnter = false;

    std::pair<bool, std::string> OceanCruiseCanUse() const;
    void enter();
    void OpenIsland();

    void RequsetIslandData();
    void RequestOpenPanel();
    void RequesStartCruise(int port, int hours, int type, int item, std::optional<int> captain = std::nullopt);
    // Sends the stored plan of every held, idle island; false (nothing sent) when none has one.
    bool RequestOnekeyStart();
    void RequestAchievement();
    void RequestOpenAchievementPage();
    void RequestIslandRewardData(int port);
    void RequestGetIslandReward(int port);
    void RequestGetAllIslandReward();
    void RequestGetAchieveReward(int id);
    void ReqeustEnterBattle(int island);
    void RequestTwiceEnterBattle();

    // One of the six replies, with the number that names it (0 to 5).
    void DealData(const google::protobuf::Message& pkg, int kind);
    static void ShowError(long long code);

    // A cruise is finished once its end lies strictly before the server time.
    static bool finished(const msg::NOceanCruisePortData& island);
    // An island as the port table names it; its number where no row names it.
    static std::string islandName(int island);
    int GetActiveStateByIslandData() const;
    void tick();

    bool IfItemCanCruise(int item) const;
    bool IfShipCanCruise(int shipTypeId) const;
    bool IfCaptainCanCruise(int captain) const;

    std::vector<Plan> GetOnekeySendData();
    void setOnekeySendData(int island, int type, int hours, int item, int captain);
    static std::string planKey(int island, const char* field);

private:
    void applyIslands(const msg::DseOceanCruisePortData& pkg);
    void applyAchievements(const msg::DseOceanCruiseAchievementData& pkg);
    void refreshHub() const;
    std::map<int, Plan> plan_;
};

}  // namespace kh
