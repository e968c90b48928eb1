// The plot board drawn with the placeholder art by the SDL2 backend
// (offscreen driver) after entering a plot: the map's points, the flagship,
// the markers of the points next to it and the head-up screen with its
// steps, rolls and bosses, compared with the committed reference in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include "BoardWorld.h"
#include "PveScreenshot.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/DramaEncounterScene.h"

namespace kh::test {
namespace {

TEST(PlotBoardScreenshot, TheBoardAfterEnteringAPlot) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    BoardWorld w(std::move(backend));
    GuiManager::initStart();
    w.table("plotInstanceBaseData.txt",
            tableRow(20, {{1, "1"}, {2, "x"}, {3, "10"}, {7, "|0|1|2|3|4|5|6"}, {8, "3"}, {10, "10"}, {11, "5"}, {12, "40"}, {13, "1"}}));
    // Eight points from the west of the atoll to its flagship in the east.
    const char* points[][6] = {{"1", "0", "0", "|2|3", "|-300|-60", "0"}, {"2", "1", "0", "|1|4", "|-120|80", "0"},
                               {"3", "2", "1", "|1|4", "|-120|-200", "0"}, {"4", "0", "0", "|2|3|5", "|60|-60", "0"},
                               {"5", "1", "0", "|4|6", "|240|100", "0"}, {"6", "2", "1", "|5|7", "|240|-200", "1"},
                               {"7", "0", "2", "|6|8", "|420|-40", "1"}, {"8", "2", "3", "|7", "|600|-120", "1"}};
    std::string map;
    for (const auto& p : points)
        map += tableRow(7, {{1, p[0]}, {2, "1"}, {3, p[3]}, {4, p[1]}, {5, p[2]}, {6, p[4]}, {7, p[5]}});
    w.table("plotInstanceMap.txt", map);
    w.table("plotInstanceRandEvent.txt", tableRow(6, {{1, "1"}, {2, "ui_drama_icon_box"}, {3, "1"}}) +
                                             tableRow(6, {{1, "2"}, {2, "ui_drama_icon_enemy"}, {3, "2"}}));
    w.table("plotInstanceNpcData.txt", tableRow(12, {{1, "1"}}) + tableRow(12, {{1, "2"}}) + tableRow(12, {{1, "3"}}));
    const std::vector<std::pair<const char*, const char*>> texts{
        {"Config_plotInstanceBaseData_1_1", "Midway Sea"},
        {"Config_plotInstanceNpcData_2_1", "Scout Squadron"},
        {"Config_plotInstanceNpcData_2_2", "Carrier Screen"},
        {"Config_plotInstanceNpcData_2_3", "Atoll Flagship"},
        {"panel_guard_drama_lable_txt_comment_6", "#0# ships bonus"},
        {"panel_jianzhang_detail_guojia_1", "Allied"},
        {"panel_guard_biwu_comment_38", "No ship of this nation in your fleet"},
        {"panel_guard_drama_lable_txt_comment_7", "Bonus:"},
        {"panel_guard_drama_lable_txt_comment_1", "Steps"},
        {"panel_guard_drama_lable_txt_comment_2", "left"},
        {"panel_guard_drama_lable_txt_comment_3", "Free rolls: #0#"},
        {"panel_guard_drama_lable_txt_comment_4", "Bosses"},
        {"panel_guard_drama_lable_txt_comment_5", "Defeat #0#"},
        {"panel_guard_drama_lable_txt_comment_17", "Fight"},
        {"panel_guard_drama_lable_txt_comment_17_1", "Explore"},
        {"panel_guard_drama_btn_txt_comment_1", "Roll"},
        {"panel_guard_drama_lable_txt_comment_31", "Sweep"},
        {"ui_campBattle_return", "Return"},
        {"ui_mainWorld_change", "Line-up"},
        {"panel_oilfiled_txt_btn_1", "Rules"},
        {"ui_globalCampBattle_RewardPanel_title", "Rewards"},
        {"panel_chat_icon", "Chat"},
        {"ui_main_power", "Power #0#"},
    };
    for (const auto& [k, v] : texts) w.text(k, v);
    w.level(30);
    w.clockAt(kTuesdayMidnight + 10 * 3600);
    auto& player = PlayerOptData::instance();
    player.setName("Commander");
    player.setCash(880);
    player.setGold(1250000.0);

    msg::DsePlotCopyWarData data;
    data.set_id(1);
    data.set_nowpos(1);
    data.set_lastroll(3);
    data.set_laststeps(4);
    data.add_killboss(6);
    for (int id : {2, 5}) {
        auto* p = data.add_allpoints();
        p->set_point_id(id);
        p->set_event_id(id == 2 ? 1 : 2);
    }
    w.deliver(data);
    msg::DsePlotCopyWarEnter enter;
    enter.set_errorcode(0);
    w.deliver(enter);
    ASSERT_NE(DramaEncounterScene::current(), nullptr);
    LoadingFrame::instance().LoadingFrame_Hide();
    // The neighbour markers bob: take the picture at a fixed point of their swing.
    compareFrameWithReference(w, "plot_board.png");
}

}  // namespace
}  // namespace kh::test
