// The plot-copy family on recorded messages: the plot copy's attempts,
// moves and warnings, the stage tower's replies and its event's texts, and
// the gold islands' chained search, data-only opens and result texts.

#include "../base/ReplyFixture.h"
#include "app/campaign/ZonghengSystem.h"

namespace kh::test {
namespace {

struct Case {
    const char* type;
    const char* text;
    std::vector<std::string> calls;
    std::vector<std::string> toasts;
};

TEST(PlotCopyReplies, EachReplyCallsItsScreensAndShowsItsText) {
    const std::vector<Case> cases = {
        {"DsePlotCopyWarSweep", "res: 0 exp: 40", {"BagTenOpenPanel.new(DropList)"}, {"panel_guard_drama_lable_txt_comment_35"}},
        {"DsePlotCopyWarSweep", "res: 5", {}, {"panel_guard_drama_lable_txt_showTxt_4"}},
        {"DsePlotCopyWarSweep", "res: 2", {}, {"panel_guard_drama_lable_txt_comment_32"}},
        {"DsePlotCopyWarData", "id: 3",
         {"DramaEncounterSystem.initCurPoltSerData(DsePlotCopyWarData)", "DramaEncounterScene.updatePortList",
          "DramaEncounterUI.updateUIByData(false)"},
         {}},
        {"DsePlotCopyWarEnter", "errorcode: 0",
         {"GuardDramaEncounterPanel.CloseCurPanel", "ActiveGamePanel.closePanelOnClick",
          "SceneSystem.initDramaEncounterScene"},
         {}},
        {"DsePlotCopyWarEnter", "errorcode: 7", {}, {"panel_guard_drama_lable_txt_showTxt_7"}},
        {"DsePlotCopyWarMove", "sucess: 2 hasbattle: 1 times: 1",
         {"DramaEncounterSystem.getCurPoltBaseData", "DramaEncounterSystem.setGoldBattleData(DsePlotCopyWarMove)",
          "DramaEncounterSystem.startBattle"},
         {}},
        {"DsePlotCopyWarMove", "sucess: 0 hasbattle: 0 eventtype: 3 eventid: 12",
         {"DramaEncounterSystem.getCurPoltBaseData", "DramaEncounterSystem.setGoldBattleData(DsePlotCopyWarMove)",
          "DramaEncounterSystem.showAlertBox(3, 12, DropList)"},
         {}},
        {"DsePlotCopyWarMove", "sucess: 4", {"DramaEncounterUI.showBuyCount"}, {}},
        {"DsePlotCopyWarMove", "sucess: 9", {}, {"panel_guard_drama_lable_txt_showTxt_9"}},
        {"DsePlotCopyWarRollStep", "errorcode: 0 nowstep: 4",
         {"DramaEncounterSystem.updateCurPoltSerData(DsePlotCopyWarRollStep)", "DramaEncounterUI.showTX",
          "DramaEncounterUI.updateUIByData(true)"},
         {"panel_guard_drama_lable_txt_showTxt_100"}},
        {"DsePlotCopyWarRollStep", "errorcode: 3", {}, {"panel_guard_drama_lable_txt_showTxt_3"}},
        {"DseStageTowerSweep", "res: 4", {}, {"panel_guard_zongheng_sd_show_text_4"}},
        {"DseFindEnemyForStageTower", "res: 2", {}, {"panel_guard_zongheng_fight_show_text_2"}},
        {"DseStageTowerPurchaseAndResurr", "res: 3", {}, {"panel_guard_zongheng_buff_show_text_3"}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 5", {}, {"panel_guard_zongheng_buff_show_text_0_1"}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 3", {}, {"panel_guard_zongheng_buff_show_text_0_2"}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 1 batbuy: 1", {"BagTenOpenPanel.new(DropList)"}, {}},
        // The event's data texts count from 1, its handle texts from 0.
        {"DseStageTowerAcityData", "res: 1", {}, {"panel_activity_zongheng_show_text_2"}},
        {"DseStageTowerAcityData", "res: 0", {"ActivityZonghengPanel.new(DseStageTowerAcityData)"}, {}},
        {"DseStageTowerAcityHandle", "res: 1", {}, {"panel_activity_zongheng_show_text_1"}},
        {"DseStageTowerAcityHandle", "res: 0", {"ActivityZonghengPanel.setPanelData(DseStageTowerAcityHandle)"},
         {"panel_oilfiled_reset_0"}},
        {"DseGetTacticForStageTower", "", {"Fleet.openFormationPanel"}, {}},
        // The tower's line-up answer carries a result that nothing reads: no text.
        {"DseSetTacticForStageTower", "result: 3", {}, {}},
        {"DseGoldIslandSearch", "islandid: -1", {}, {"panel_guard_goldisland_comment_22"}},
        {"DseGoldIslandOccupy", "sucess: 0",
         {"GoldIslandSystem.setGoldBattleData(DseGoldIslandOccupy)", "GoldIslandSystem.startBattle"}, {}},
        {"DseGoldIslandOccupy", "sucess: 3", {"GuardGoldIslandPanel.Wind_Words(3)"}, {"panel_guard_goldisland_occupy_3"}},
        {"DseGoldIslandInviteMemberlist", "", {}, {"panel_guard_goldisland_comment_for_show_3"}},
        {"DseGoldIslandInviteMemberlist", "list { }", {"GoldIslandPlayerListPanel.new([1])"}, {}},
        {"DseGoldIslandDelayTime", "sucess: 2", {}, {"panel_guard_goldisland_comment_for_DelayTime_2"}},
        {"DseGoldIslandHelp", "sucess: 1", {}, {"panel_guard_goldisland_comment_for_Help_1"}},
        {"DseGoldIslandInviteHelp", "suecss: 4 type: 2", {}, {"panel_guard_goldisland_comment_for_InviteHelp_4"}},
        {"DseGoldIslandApplyHelp", "sucess: 0", {}, {"panel_guard_goldisland_comment_for_ApplyHelp_0"}},
        {"DseGoldIslandAgreeApply", "sucss: 3", {}, {"panel_guard_goldisland_comment_for_Help_3"}},
        {"DseGoldIslandCancel", "sucess: 1", {}, {"panel_guard_goldisland_comment_for_Cancel_1"}},
        {"DseGoldIslandCancelHelped", "sucess: 5", {}, {"panel_guard_goldisland_comment_for_Cancel_5"}},
    };
    for (const auto& c : cases) {
        ReplyWorld w{families::campaign()};
        w.set.add<ZonghengSystem>();
        w.frame().LoadingFrame_Show();
        ASSERT_TRUE(deliverText(w, c.type, c.text)) << c.type << " " << c.text;
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        const auto expected = splitExpected(c.calls);
        EXPECT_EQ(w.calls().calls(), expected.ports);
        EXPECT_EQ(w.fleet->named(), expected.fleet);
        EXPECT_EQ(modelNeedsCalls(), expected.models);
        EXPECT_EQ(w.toasts(), c.toasts);
    }
}

TEST(PlotCopyReplies, TheRemainingAttemptsFollowTheCopysDailyCountAndNeverGoNegative) {
    struct AttemptCase {
        std::optional<int> perDay;
        int before, times, after;
    };
    const std::vector<AttemptCase> cases = {
        {5, 3, 2, 3},           // five a day, two used
        {5, 3, 7, 2},           // more used than a day has: one fewer instead
        {5, 0, 7, 0},           // never below 0
        {std::nullopt, 3, 2, 3}, // no table row: the count stays
    };
    for (const auto& c : cases) {
        ReplyWorld w{families::campaign()};
        auto& plot = replyPorts().DramaEncounterSystem;
        plot.openPerDay.bind([&c] { return c.perDay; });
        plot.lastTimes = c.before;
        msg::DsePlotCopyWarMove move;
        move.set_sucess(0);
        move.set_times(c.times);
        w.deliver(move);
        EXPECT_EQ(plot.lastTimes, c.after) << c.before << " then " << c.times << " used";
    }
}

TEST(PlotCopyReplies, AStrongerEnemyIsAnnouncedAndAWeakerOneIsMetAtOnce) {
    for (int stronger : {5, 4}) {
        ReplyWorld w{families::campaign()};
        PlayerOptData::instance().setPower(1000);
        replyPorts().DramaEncounterSystem.getCurPolt.bind([] { return 3; });
        msg::DsePlotCopyWarBattleInfo info;
        info.set_pos(12);
        info.set_power(1000 + stronger);
        info.set_name("Raider");
        w.deliver(info);
        if (stronger == 5) {
            EXPECT_TRUE(w.calls().has("GuardDramaEncounterAlertPanel.new(1, 12, 1005, \"Raider\")"));
            EXPECT_TRUE(w.sent().empty());
        } else {
            EXPECT_EQ(w.sent(), std::vector<std::string>{"DcePlotCopyWarMove"});
            EXPECT_FALSE(w.map->GetPkg<msg::DcePlotCopyWarMove>().skipbattle());
        }
    }
}

TEST(PlotCopyReplies, AGoldIslandSearchOpensTheFoundSeaAndADataOnlyOpenKeepsTheData) {
    ReplyWorld w{families::campaign()};
    msg::DseGoldIslandSearch search;
    search.set_islandid(20105);  // island 5 of sub-sea 1 of sea 2
    w.deliver(search);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandOpen"});
    EXPECT_EQ(w.map->GetPkg<msg::DceGoldIslandOpen>().seatype(), 2);
    EXPECT_EQ(w.map->GetPkg<msg::DceGoldIslandOpen>().subtype(), 1);

    auto& panel = replyPorts().GuardGoldIslandPanel;
    panel.isOpenActiveGame = true;
    msg::DseGoldIslandOpen open;
    open.set_occupyislandid(20105);
    w.clearSent();
    w.deliver(open);
    EXPECT_FALSE(panel.isOpenActiveGame);
    ASSERT_TRUE(panel.curSeverData);
    EXPECT_EQ(panel.curSeverData->occupyislandid(), 20105);
    EXPECT_EQ(w.calls().calls(), std::vector<std::string>{"ActiveGamePanel.fun_GoldIsland_update"});
    w.clearSent();
    w.deliver(open);  // asked for the screen: it opens with the reply
    EXPECT_EQ(w.calls().calls(), (std::vector<std::string>{"GuardGoldIslandPanel.new(DseGoldIslandOpen)",
                                                           "ActiveGamePanel.fun_GoldIsland_update"}));
}

// The return from an island battle fetches the data only (under the framed
// frame) and then clears the mark, so the reply opens the screen: both waits end.
TEST(PlotCopyReplies, AnOpenAfterADataOnlyFetchWhoseMarkWasClearedEndsItsFramedWait) {
    ReplyWorld w{families::campaign()};
    auto& panel = replyPorts().GuardGoldIslandPanel;
    SocketSender::instance().GoldIslandOpen(2, 1, true, false);
    panel.isOpenActiveGame = false;
    ASSERT_EQ(w.frame().shown(), LoadingFrame::Kind::Framed);
    w.deliver(msg::DseGoldIslandOpen{});
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    EXPECT_FALSE(w.frame().cloudUp());
    EXPECT_TRUE(w.calls().has("GuardGoldIslandPanel.new(DseGoldIslandOpen)"));
}

}  // namespace
}  // namespace kh::test
