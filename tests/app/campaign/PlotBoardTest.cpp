// The plot encounter board: the map points of the current plot with the
// player's point and the server's records, the opening rules, and the
// attempts that a plot-copy reply sets through the board.

#include "PveWorld.h"
#include "app/campaign/DramaEncounterSystem.h"

namespace kh::test {
namespace {

class PlotBoard : public ::testing::Test {
protected:
    PlotBoard() {
        // Plot 2: level 30, from day 5, Tuesdays and Sundays, three a day.
        w.table("plotInstanceBaseData.txt", tableRow(20, {{1, "1"}}) +
                                                tableRow(20, {{1, "2"}, {3, "30"}, {4, "5"}, {7, "|2|0"}, {8, "3"}}));
        // Points 1, 2 and 4 belong to plot 2, point 3 to plot 1.
        w.table("plotInstanceMap.txt", tableRow(7, {{1, "1"}, {2, "2"}}) + tableRow(7, {{1, "2"}, {2, "2"}}) +
                                           tableRow(7, {{1, "3"}, {2, "1"}}) + tableRow(7, {{1, "4"}, {2, "2"}}));
        w.text("panel_challengs_ui_3", "Open on ");
        w.text("panel_challengs_ui_comment_2", "Tue");
        w.text("panel_challengs_ui_comment_7", "Sun");
        w.text("panel_challengs_ui_comment_8", ", ");
        w.text("ui_campBattle_campLite_desc", ".");
    }
    DramaEncounterSystem& board() { return DramaEncounterSystem::instance(); }
    PveWorld w;
};

TEST_F(PlotBoard, TheMapListsThePlotsPointsWithThePlayerAndTheServersRecords) {
    // The server counts the player's place from 1; 0 and places past the
    // map mark nobody.
    struct Case {
        int nowpos;
        int player;  // index into the map, -1 for none
    };
    for (const auto& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{0, -1}, Case{4, -1}}) {
        msg::DsePlotCopyWarData data;
        data.set_id(2);
        data.set_nowpos(c.nowpos);
        data.add_allpoints()->set_point_id(4);
        board().initCurPoltSerData(data);
        ASSERT_EQ(board().mapData.size(), 3u);
        EXPECT_EQ(board().mapData[1].baseData->id, 2);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(board().mapData[static_cast<std::size_t>(i)].isPlayer, i == c.player) << c.nowpos;
        EXPECT_TRUE(board().mapData[2].serData);
        EXPECT_FALSE(board().mapData[0].serData);
    }
}

TEST_F(PlotBoard, APlotOpensByLevelServerAgeAndWeekday) {
    board().curPolt = 2;
    struct Case {
        const char* what;
        int level;
        long long at, age;
        bool open;
    };
    const std::vector<Case> cases{
        {"below the level", 29, kTuesdayMidnight, 10, false},
        {"before its first day", 30, kTuesdayMidnight, 4, false},
        {"on a Tuesday", 30, kTuesdayMidnight, 10, true},
        {"on a Wednesday", 30, kTuesdayMidnight + 86400, 10, false},
        {"on a Sunday", 30, kTuesdayMidnight + 5 * 86400, 10, true},
    };
    for (const auto& c : cases) {
        w.level(c.level);
        w.clockAt(c.at, c.age);
        EXPECT_EQ(board().PoltCopyIsOpen().first, c.open) << c.what;
    }
    // Sunday is named last.
    EXPECT_EQ(board().getPoltOpenString(), "Open on Tue, Sun.");
}

TEST_F(PlotBoard, TheAttemptsFollowTheCurrentPlotsDailyCount) {
    board().curPolt = 2;
    DramaEncounterSystem::setCurPoltLastTimes(2);
    msg::DsePlotCopyWarMove move;
    move.set_sucess(0);
    move.set_times(1);
    w.deliver(move);
    EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), 2);  // three a day, one used
    DramaEncounterSystem::setCurPoltLastTimes(-1);
    EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), 1);
    EXPECT_EQ(board().getCurPolt(), 2);
}

}  // namespace
}  // namespace kh::test
