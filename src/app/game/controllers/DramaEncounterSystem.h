#pragma once
// The plot encounter board: the current plot's server state and map points,
// the opening rules by level, server age and weekday, the battle of the last
// move, and the event display of a move without battle. The daily attempts
// are kept where the plot-copy replies write them (the reply ports).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/library/TowerPlotTables.h"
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

    int getCurPolt() const { return curPolt; }
    PlotInstanceBaseDataLib::Ptr getCurPoltBaseData() const { return PlotInstanceBaseDataLib::getItemById(curPolt); }
    void initCurPoltSerData(const msg::DsePlotCopyWarData& pkg);
    void initCurPoltMapData(const msg::DsePlotCopyWarData& pkg);
    void updateCurPoltSerData(const msg::DsePlotCopyWarRollStep& pkg);
    static void setCurPoltLastTimes(int n);
    static int getCurPoltLastTimes();
    void setGoldBattleData(const msg::DsePlotCopyWarMove* pkg);
    void startBattle();
    void showAlertBox(int eventType, int eventId, const msg::DropList& drops);
    // (open, reason text) of the current plot.
    std::pair<bool, std::string> PoltCopyIsOpen() const;
    std::vector<std::string> getPoltOpenTime() const;
    std::string getPoltOpenString() const;
};

}  // namespace kh
