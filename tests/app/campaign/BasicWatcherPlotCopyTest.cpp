// The plot-copy family on recorded messages, in the side modes' world as the
// production adders build it (the board's scene and screens, the stage
// tower, the gold islands, the combat-mode hub): the plot copy's attempts,
// moves and warnings, the stage tower's replies and its event's screen, and
// the gold islands' chained search, data-only opens and result texts.

#include <functional>

#include "BoardWorld.h"
#include "NamedMessage.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/fleet/FleetFormation.h"
#include "app/requests/SocketSender.h"

namespace kh::test {
namespace {

// Plot 1: open to everyone, three attempts a day.
void plotTables(PveWorld& w) {
    w.table("plotInstanceBaseData.txt", tableRow(20, {{1, "1"}, {7, "|0|1|2|3|4|5|6"}, {8, "3"}}));
    w.table("plotInstanceMap.txt", tableRow(7, {{1, "1"}, {2, "1"}, {6, "|0|0"}}));
}

DramaEncounterSystem& board() { return DramaEncounterSystem::instance(); }

bool showedDrops(PveWorld& w) { return w.fleet->has("DropsWindow"); }

struct Case {
    const char* type;
    const char* text;
    std::function<bool(PveWorld&)> outcome;  // what the player then sees; none: nothing but the texts
    std::vector<std::string> toasts;
    std::function<void(PveWorld&)> before = {};  // the screens up when the reply comes
};

TEST(PlotCopyReplies, EachReplyReachesItsScreensAndShowsItsText) {
    const auto entryUp = [](PveWorld&) { GuardDramaEncounterPanel::open(); };
    const auto hubUp = [](PveWorld&) {
        GuardDramaEncounterPanel::open();
        ActiveGamePanel::open();
    };
    const std::vector<Case> cases = {
        // The sweep's drops go to the reward display as a sweep's (kind 4).
        {"DsePlotCopyWarSweep", "res: 0 exp: 40 droplist { droplist { type: 1 id: 1 count: 5 } }",
         [](PveWorld& w) { return w.fleet->called("DropsWindow(1, 4)"); },
         {english("panel_guard_drama_lable_txt_comment_35", {40LL})}},
        {"DsePlotCopyWarSweep", "res: 5", nullptr, {english("panel_guard_drama_lable_txt_showTxt_4")}},
        {"DsePlotCopyWarSweep", "res: 2", nullptr, {english("panel_guard_drama_lable_txt_comment_32")}},
        {"DsePlotCopyWarData", "id: 3",
         [](PveWorld&) { return board().getCurPoltSerData() && board().getCurPoltSerData()->id() == 3; },
         {}},
        {"DsePlotCopyWarEnter", "errorcode: 0",
         [](PveWorld&) {
             auto& scenes = SceneSystem::instance();
             return !GuardDramaEncounterPanel::isOpen() && !ActiveGamePanel::isOpen() && scenes.currentScene &&
                    scenes.currentScene->className() == "DramaEncounterScene";
         },
         {}, hubUp},
        // One text serves the entry, the roll and the move: it reads in each.
        {"DsePlotCopyWarEnter", "errorcode: 3",
         [](PveWorld&) { return GuardDramaEncounterPanel::isOpen() && DramaEncounterScene::current() == nullptr; },
         {"That is out of reach right now."}, entryUp},
        {"DsePlotCopyWarEnter", "errorcode: 7",
         [](PveWorld&) { return GuardDramaEncounterPanel::isOpen() && DramaEncounterScene::current() == nullptr; },
         {english("panel_guard_drama_lable_txt_showTxt_default")}, entryUp},
        {"DsePlotCopyWarMove", "sucess: 2 hasbattle: 1 times: 1",
         [](PveWorld&) { return board().battleData.has() && GuardDramaEncounterOverPanel::isOpen(); }, {}},
        {"DsePlotCopyWarMove", "sucess: 0 hasbattle: 0 eventtype: 3 eventid: 12",
         [](PveWorld&) {
             auto alert = GuardDramaEncounterAlertPanel::panel();
             return board().battleData.has() && alert && alert->kind == 3 && !GuardDramaEncounterOverPanel::isOpen();
         },
         {}},
        {"DsePlotCopyWarMove", "sucess: 0 hasbattle: 0 eventtype: 1 drops { droplist { type: 1 id: 1 count: 5 } }",
         [](PveWorld&) { return BagChestOpenPanel::isOpen(); }, {}},
        // No attempts left: the roll purchase dialog.
        {"DsePlotCopyWarMove", "sucess: 4",
         [](PveWorld&) { return AddCountNormalPanel::isOpen() && !board().battleData.has(); }, {}},
        {"DsePlotCopyWarMove", "sucess: 9", [](PveWorld&) { return !board().battleData.has(); },
         {english("panel_guard_drama_lable_txt_showTxt_default")}},
        {"DsePlotCopyWarRollStep", "errorcode: 0 nowstep: 4 lastfree: 1",
         [](PveWorld&) {
             const auto* s = board().getCurPoltSerData();
             return s && s->laststeps() == 4 && s->lastroll() == 1;
         },
         {english("panel_guard_drama_lable_txt_showTxt_100", {4LL})}},
        {"DsePlotCopyWarRollStep", "errorcode: 3", [](PveWorld&) { return board().getCurPoltSerData() == nullptr; },
         {english("panel_guard_drama_lable_txt_showTxt_3")}},
        {"DseStageTowerSweep", "res: 4", nullptr, {english("panel_guard_zongheng_sd_show_text_default")}},
        {"DseFindEnemyForStageTower", "res: 2", nullptr, {english("panel_guard_zongheng_fight_show_text_default")}},
        {"DseStageTowerPurchaseAndResurr", "res: 3", nullptr, {english("panel_guard_zongheng_buff_show_text_3")}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 5", nullptr, {english("panel_guard_zongheng_buff_show_text_0_1")}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 3", nullptr, {english("panel_guard_zongheng_buff_show_text_0_2")}},
        {"DseStageTowerPurchaseAndResurr", "res: 0 type: 1 batbuy: 1", showedDrops, {}},
        {"DseGetTacticForStageTower", "", [](PveWorld& w) { return !w.fleet->places.of<ports::FleetFormation>().empty(); }, {}},
        // The tower's line-up answer carries a result that nothing reads: no text.
        {"DseSetTacticForStageTower", "result: 3", nullptr, {}},
        {"DseGoldIslandSearch", "islandid: -1", [](PveWorld& w) { return w.sent().empty(); },
         {english("panel_guard_goldisland_comment_22")}},
        {"DseGoldIslandOccupy", "sucess: 0 info { }",
         [](PveWorld&) {
             return GoldIslandSystem::instance().battleData.has() && (BattleFake::instance().fights(ports::FightKind::GoldIsland) > 0);
         },
         {}},
        {"DseGoldIslandOccupy", "sucess: 3", [](PveWorld&) { return !(BattleFake::instance().fights(ports::FightKind::GoldIsland) > 0); },
         {english("panel_guard_goldisland_occupy_3")}},
        {"DseGoldIslandInviteMemberlist", "", [](PveWorld&) { return !GoldIslandPlayerListPanel::isOpen(); },
         {english("panel_guard_goldisland_comment_for_show_3")}},
        {"DseGoldIslandInviteMemberlist", "list { }", [](PveWorld&) { return GoldIslandPlayerListPanel::isOpen(); }, {}},
        {"DseGoldIslandDelayTime", "sucess: 2", nullptr, {english("panel_guard_goldisland_comment_for_DelayTime_default")}},
        {"DseGoldIslandHelp", "sucess: 1", nullptr, {english("panel_guard_goldisland_comment_for_Help_1")}},
        {"DseGoldIslandInviteHelp", "suecss: 4 type: 2", nullptr, {english("panel_guard_goldisland_comment_for_InviteHelp_default")}},
        {"DseGoldIslandApplyHelp", "sucess: 0", nullptr, {english("panel_guard_goldisland_comment_for_ApplyHelp_0")}},
        {"DseGoldIslandAgreeApply", "sucss: 3", nullptr, {english("panel_guard_goldisland_comment_for_Help_default")}},
        {"DseGoldIslandCancel", "sucess: 1", nullptr, {english("panel_guard_goldisland_comment_for_Cancel_default")}},
        {"DseGoldIslandCancelHelped", "sucess: 5", nullptr, {english("panel_guard_goldisland_comment_for_Cancel_default")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        BoardWorld w;
        loadShippedEnglish();
        plotTables(w);
        if (c.before) c.before(w);
        w.frame();
        w.clearSent();
        const auto mark = w.toasts().size();
        ASSERT_TRUE(deliverNamed(*w.transport, c.type, c.text));
        w.frame();
        EXPECT_EQ(toastsSince(w, mark), c.toasts);
        if (c.outcome) {
            EXPECT_TRUE(c.outcome(w));
        }
    }
}

TEST(PlotCopyReplies, TheRemainingAttemptsFollowTheCopysDailyCountAndNeverGoNegative) {
    struct AttemptCase {
        int plot;  // 1: three a day; 9: a copy without a table row
        int before, times, after;
    };
    const std::vector<AttemptCase> cases = {
        {1, 3, 2, 1},  // three a day, two used
        {1, 3, 7, 2},  // more used than a day has: one fewer instead
        {1, 0, 7, 0},  // never below 0
        {9, 3, 2, 3},  // no table row: the count stays
    };
    for (const auto& c : cases) {
        PveWorld w;
        loadShippedEnglish();
        plotTables(w);
        board().curPolt = c.plot;
        msg::DsePlotCopyWarOpen open;
        open.set_lasttimes(c.before);
        w.deliver(open);
        ASSERT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), c.before);
        msg::DsePlotCopyWarMove move;
        move.set_sucess(0);
        move.set_times(c.times);
        w.deliver(move);
        EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), c.after) << c.before << " then " << c.times << " used";
    }
}

TEST(PlotCopyReplies, AStrongerEnemyIsAnnouncedAndAWeakerOneIsMetAtOnce) {
    for (int stronger : {5, 4}) {
        PveWorld w;
        loadShippedEnglish();
        plotTables(w);
        PlayerOptData::instance().setPower(1000);
        board().curPolt = 1;
        w.clearSent();
        msg::DsePlotCopyWarBattleInfo info;
        info.set_pos(12);
        info.set_power(1000 + stronger);
        info.set_name("Raider");
        w.deliver(info);
        if (stronger == 5) {
            auto alert = GuardDramaEncounterAlertPanel::panel();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->kind, 1);
            EXPECT_EQ(alert->point, 12);
            EXPECT_TRUE(w.sent().empty());
        } else {
            EXPECT_FALSE(GuardDramaEncounterAlertPanel::isOpen());
            EXPECT_EQ(w.sent(), std::vector<std::string>{"DcePlotCopyWarMove"});
            EXPECT_FALSE(w.last<msg::DcePlotCopyWarMove>().skipbattle());
        }
    }
}

TEST(PlotCopyReplies, AGoldIslandSearchOpensTheFoundSeaAndADataOnlyOpenKeepsTheData) {
    PveWorld w;
    loadShippedEnglish();
    w.clearSent();
    msg::DseGoldIslandSearch search;
    search.set_islandid(20105);  // island 5 of sub-sea 1 of sea 2
    w.deliver(search);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGoldIslandOpen"});
    EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().seatype(), 2);
    EXPECT_EQ(w.last<msg::DceGoldIslandOpen>().subtype(), 1);

    // The hub card's data-only fetch: the reply keeps the data (the card's
    // lines read it) and opens nothing.
    SocketSender::instance().GoldIslandOpen(2, 1, true, false);
    ASSERT_TRUE(GuardGoldIslandPanel::isOpenActiveGame());
    msg::DseGoldIslandOpen open;
    open.set_occupyislandid(20105);
    w.deliver(open);
    w.frame();
    EXPECT_FALSE(GuardGoldIslandPanel::isOpenActiveGame());
    ASSERT_TRUE(GuardGoldIslandPanel::getCurSeverData());
    EXPECT_EQ(GuardGoldIslandPanel::getCurSeverData()->occupyislandid(), 20105);
    EXPECT_FALSE(GuardGoldIslandPanel::isOpen());
    w.deliver(open);  // asked for the screen: it opens with the reply
    w.frame();
    EXPECT_TRUE(GuardGoldIslandPanel::isOpen());
}

// The return from an island battle fetches the data only (under the framed
// frame) and then clears the mark, so the reply opens the screen: both waits end.
TEST(PlotCopyReplies, AnOpenAfterADataOnlyFetchWhoseMarkWasClearedEndsItsFramedWait) {
    PveWorld w;
    loadShippedEnglish();
    SocketSender::instance().GoldIslandOpen(2, 1, true, false);
    GuardGoldIslandPanel::setIsOpenActiveGame(false);
    ASSERT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
    w.deliver(msg::DseGoldIslandOpen{});
    w.frame();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_FALSE(LoadingFrame::instance().cloudUp());
    EXPECT_TRUE(GuardGoldIslandPanel::isOpen());
}

}  // namespace
}  // namespace kh::test
