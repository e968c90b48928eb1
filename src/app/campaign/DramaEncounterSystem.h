#pragma once
// The plot encounter board: the current plot's server state and map points,
// the opening rules by level, server age and weekday, the battle of the last
// move, and the event display of a move without battle, and the current
// copy's daily attempts that the plot-copy replies write.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TowerPlotTables.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class DramaEncounterSystem : public Module<DramaEncounterSystem> {
public:
    struct Point {
        PlotInstanceMidwayMapDatalib::Ptr baseData;
        std::optional<msg::PlotCopyPointInfo> serData;
        bool isPlayer = false;
    };

    int curPolt = 1;
    reply::Kept<msg::DsePlotCopyWarData> serData;
    std::vector<Point> mapData;
    reply::Kept<msg::DsePlotCopyWarMove> battleData;
    std::string opponentName;
    int opponentPower = 0;
    bool battleLost = false;
    int selectedPoint = 0;
    // The board screen's two panels (nation bonus, bosses): open at first,
    // kept when the screen goes until the client restarts.
    bool shipPanelOpen = true;
    bool bossPanelOpen = true;
    int lastTimes = 0;  // today's remaining attempts of the current copy

    int getCurPolt() const { return curPolt; }
    PlotInstanceBaseDataLib::Ptr getCurPoltBaseData() const { return PlotInstanceBaseDataLib::getItemById(curPolt); }
    void initCurPoltSerData(const msg::DsePlotCopyWarData& pkg);
    void initCurPoltMapData(const msg::DsePlotCopyWarData& pkg);
    void updateCurPoltSerData(const msg::DsePlotCopyWarRollStep& pkg);
    // The remaining attempts: n, or one fewer (never below 0) when n is negative.
    static void setCurPoltLastTimes(int n);
    static int getCurPoltLastTimes();
    // The plot's server state (nothing before the first plot data) and its points.
    const msg::DsePlotCopyWarData* getCurPoltSerData() const { return serData.has() ? &*serData : nullptr; }
    const std::vector<Point>& getCurPoltMapData() const { return mapData; }
    void setGoldBattleData(const msg::DsePlotCopyWarMove* pkg);
    const msg::DsePlotCopyWarMove* getBattleData() const { return battleData.has() ? &*battleData : nullptr; }
    void startBattle();
    // Plays the kept battle in the battle replay (from the battle panel).
    void BattleEnd();
    // The stars of the kept battle: 3 or 0 by its result for a plain battle,
    // the reply's stars for the larger ones.
    int battleStars() const;
    void setValue(std::string name, int power) {
        opponentName = std::move(name);
        opponentPower = power;
    }
    std::pair<std::string, int> getValue() const { return {opponentName, opponentPower}; }
    bool getBattleLostFlag() const { return battleLost; }
    void setCurItemIndex(int id) { selectedPoint = id; }
    int getCurItemIndex() const { return selectedPoint; }
    void showAlertBox(int eventType, int eventId, const msg::DropList& drops);
    // (open, reason text) of the current plot.
    std::pair<bool, std::string> PoltCopyIsOpen() const;
    std::vector<std::string> getPoltOpenTime() const;
    std::string getPoltOpenString() const;
};

}  // namespace kh
