// The plot board's scene and screens on recorded plot-copy messages: the
// switch to the board, the points as the map and the server describe them,
// taps on points, the head-up screen's rolls, prices, buffs and bosses, the
// battle of a move and the event display.

#include "BoardWorld.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/DramaEncounterScene.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/ports/campaign/CountAsk.h"
#include "platform/Places.h"
#include "TouchPress.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/Label.h"
#include "app/campaign/PveBoardModules.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/tables/ModelTableLookups.h"

#include <algorithm>

namespace kh::test {
namespace {

// Plot 1: six points. 1 a battle point where the player starts (next to 2,
// 3 and 4), 2 a random event, 3 a computer fleet, 4 a battle point, 5 an
// event of another player's fleet, 6 a boss fleet; plot 2 has point 7, a boss.
class PlotBoardScene : public ::testing::Test {
protected:
    // Sets up the tables and texts before a scene exists. Level 30 is above plot 1's required 10,
    // and 100 gems pay for two rolls at the top price of 40 but not for three, which the purchase
    // test relies on.
    PlotBoardScene() {
        // In plot 1's row, column 3 is the level needed, columns 10 to 12 are the first roll's
        // price, the rise per bought roll and the highest price, and column 20 is the experience
        // read back as expAll.
        w.table("plotInstanceBaseData.txt",
                tableRow(20, {{1, "1"}, {3, "10"}, {7, "|0|1|2|3|4|5|6"}, {8, "3"}, {10, "10"}, {11, "5"}, {12, "40"}, {13, "1"}, {20, "1000"}}) +
                    tableRow(20, {{1, "2"}, {7, "|0|1|2|3|4|5|6"}, {8, "3"}}));
        // Column 2 is the plot, column 3 the neighbours, column 4 the kind (0 battle, 1 event, 2
        // fleet), column 5 the fleet's row, column 6 the place on the map, and a 1 in column 7
        // marks a boss. Points 5 and 6 are joined to each other but not to point 1, so from the
        // start they carry no marker.
        w.table("plotInstanceMap.txt",
                tableRow(7, {{1, "1"}, {2, "1"}, {3, "|2|3|4"}, {4, "0"}, {6, "|0|0"}}) +
                    tableRow(7, {{1, "2"}, {2, "1"}, {3, "|1"}, {4, "1"}, {6, "|200|0"}}) +
                    tableRow(7, {{1, "3"}, {2, "1"}, {3, "|1"}, {4, "2"}, {5, "1"}, {6, "|0|-200"}, {7, "1"}}) +
                    tableRow(7, {{1, "4"}, {2, "1"}, {3, "|1"}, {4, "0"}, {6, "|-200|0"}, {7, "1"}}) +
                    tableRow(7, {{1, "5"}, {2, "1"}, {3, "|6"}, {4, "1"}, {6, "|400|100"}}) +
                    tableRow(7, {{1, "6"}, {2, "1"}, {3, "|5"}, {4, "2"}, {5, "2"}, {6, "|400|-200"}, {7, "1"}}) +
                    tableRow(7, {{1, "7"}, {2, "2"}, {4, "2"}, {5, "2"}, {6, "|0|0"}, {7, "1"}}));
        w.table("plotInstanceRandEvent.txt", tableRow(6, {{1, "1"}, {2, "chest"}, {3, "1"}}) + tableRow(6, {{1, "2"}, {2, "raider"}, {3, "2"}}));
        w.table("plotInstanceNpcData.txt", tableRow(12, {{1, "1"}}) + tableRow(12, {{1, "2"}}));
        w.text("Config_plotInstanceNpcData_2_1", "Scouts");
        w.text("Config_plotInstanceNpcData_2_2", "Flagship");
        w.text("panel_guard_drama_lable_txt_comment_5", "Defeat #0#");
        w.text("panel_guard_drama_lable_txt_comment_17", "Fight");
        w.text("panel_guard_drama_lable_txt_comment_17_1", "Explore");
        w.level(30);
        w.clockAt(kTuesdayMidnight + 10 * 3600);
        PlayerOptData::instance().setCash(100);
    }
    DramaEncounterSystem& board() { return DramaEncounterSystem::instance(); }
    // The player at place `at` (from 1) among the plot's points.
    static msg::DsePlotCopyWarData data(int at, std::initializer_list<int> killed = {}) {
        msg::DsePlotCopyWarData d;
        d.set_id(1);
        d.set_nowpos(at);
        d.set_lastroll(2);
        d.set_laststeps(0);
        // The server lists just the two event points, 2 and then 5. Tests that change entry 0 are
        // therefore changing point 2; the other points come from the map table.
        auto* event = d.add_allpoints();
        event->set_point_id(2);
        event->set_event_id(1);
        auto* raider = d.add_allpoints();
        raider->set_point_id(5);
        raider->set_event_id(2);
        for (int k : killed) d.add_killboss(k);
        return d;
    }
    // Enters the board: the plot's data, then the enter reply.
    void enter(const msg::DsePlotCopyWarData& d) {
        // The plot's data goes first because the enter reply switches to the board, and the board
        // draws its points from that data.
        w.deliver(d);
        msg::DsePlotCopyWarEnter e;
        e.set_errorcode(0);
        w.deliver(e);
        w.frame();
    }
    // Dereferences the current scene without a check, so a test has to enter the board before it
    // calls this or the helpers built on it.
    DramaEncounterScene& scene() { return *DramaEncounterScene::current(); }
    engine::Node& point(int id) {
        for (auto& p : scene().portList)
            if (p.id == id) return *p.node;
        // ADD_FAILURE records the failure but does not leave the function, so a reference still
        // has to be returned. The first point stands in, which needs a list that is not empty.
        ADD_FAILURE() << "no point " << id;
        return *scene().portList.front().node;
    }
    // Points are placed inside the map's container, which can be shifted. Converting through it
    // gives the place on the screen that a tap has to hit.
    engine::Vec2 screenOf(int id) { return scene().container->convertToWorldSpace(point(id).getPosition()); }
    static bool has(const engine::Node& n, const std::string& child) { return n.getChildByName(child) != nullptr; }
    static std::string textOf(const engine::Node* n) {
        // A null node or one that is not a label gives an empty string, because the cast yields
        // null for both. A missing label therefore shows up as a failed comparison and not as a
        // crash.
        auto* l = dynamic_cast<const engine::Label*>(n);
        return l ? l->getString() : "";
    }
    static std::string textOf(const engine::Node::Ptr& n) { return textOf(n.get()); }
    BoardWorld w;
};

TEST_F(PlotBoardScene, TheEnterReplySwitchesToTheBoardAndARefusalStays) {
    GuardDramaEncounterPanel::open();
    msg::DsePlotCopyWarEnter refused;
    // The refusal code is the ending of the text's key: 3 shows the text that ends in 3. The entry
    // screen stays open and no scene is made.
    refused.set_errorcode(3);
    const auto mark = w.toasts().size();
    w.deliver(refused);
    EXPECT_EQ(toastsSince(w, mark), (std::vector<std::string>{english("panel_guard_drama_lable_txt_showTxt_3")}));
    EXPECT_TRUE(GuardDramaEncounterPanel::isOpen());
    EXPECT_EQ(DramaEncounterScene::current(), nullptr);
    enter(data(1));
    EXPECT_FALSE(GuardDramaEncounterPanel::isOpen());
    auto& scenes = SceneSystem::instance();
    ASSERT_TRUE(scenes.currentScene && scenes.currentUI);
    EXPECT_EQ(scenes.currentScene->className(), "DramaEncounterScene");
    EXPECT_EQ(scenes.currentUI->className(), "DramaEncounterUI");
    EXPECT_NE(DramaEncounterUI::getInstance(), nullptr);
}

TEST_F(PlotBoardScene, TheEntryScreenEntersOnlyAnOpenPlot) {
    msg::DsePlotCopyWarOpen open;
    open.set_lasttimes(0);
    w.deliver(open);
    // The way back from a won plot runs the entry at the home port: the
    // entry stands over the hub it builds.
    ASSERT_FALSE(ActiveGamePanel::isOpen());
    openPlotEntry();
    auto entry = GuardDramaEncounterPanel::panel();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(ActiveGamePanel::isOpen());
    auto* times = dynamic_cast<engine::Label*>(entry->layout->findPath("txt_times").get());
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->getColor(), (engine::Color3B{255, 0, 0}));  // none left today
    w.clearSent();
    press(entry->layout->findPath("btn_enter/btn_red"));
    // With no runs left the count turns red, yet the button still sends its request; the client
    // does not hold it back on that count.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePlotCopyWarEnter"}));
    EXPECT_EQ(w.last<msg::DcePlotCopyWarEnter>().id(), 1);
    // Below the plot's level the card and the button show the reason instead.
    w.level(9);
    w.clearSent();
    const auto mark = toastMark();
    press(entry->layout->findPath("btn_enter/btn_red"));
    EXPECT_TRUE(w.sent().empty());
    GuardDramaEncounterPanel::close();
    ActiveGamePanel::closePanelOnClick();
    w.frame();
    openPlotEntry();
    EXPECT_FALSE(GuardDramaEncounterPanel::isOpen());
    EXPECT_FALSE(ActiveGamePanel::isOpen()) << "a refused entry builds no hub";
    EXPECT_EQ(toastsSince(mark).size(), 2u);
}

TEST_F(PlotBoardScene, PointsShowThePlayerTheirKindAndTheWayOn) {
    enter(data(1));
    ASSERT_EQ(scene().portList.size(), 6u);
    struct Case {
        int id;
        const char* content;  // the child that shows the point
        std::string marker;   // the neighbour marker's text, empty for none
        bool otherPlayer;
    };
    // Point 4 is a battle point and reads "Fight", while events and fleets next to the player read
    // "Explore". Points 1, 5 and 6 expect no marker node at all, not just an empty text.
    const std::vector<Case> cases{
        {1, "flagship", "", false},  // the player's own point
        {2, "icon", "Explore", false},
        {3, "npc", "Explore", false},
        {4, "icon", "Fight", false},  // a battle point is marked to fight
        {5, "icon", "", true},        // not next to the player
        {6, "npc", "", false},
    };
    for (const auto& c : cases) {
        auto& n = point(c.id);
        EXPECT_TRUE(has(n, c.content)) << "point " << c.id;
        auto marker = n.getChildByName("marker");
        EXPECT_EQ(marker != nullptr, !c.marker.empty()) << "point " << c.id;
        if (marker) {
            EXPECT_EQ(textOf(marker->getChildByName("marker_text")), c.marker) << "point " << c.id;
        }
        // Takes the point by its place in the list, which works because the points stand in id
        // order from 1.
        EXPECT_EQ(scene().portList[static_cast<std::size_t>(c.id - 1)].isOtherPlayer, c.otherPlayer) << "point " << c.id;
    }
    // The player's point is at the screen centre (the map's clamp allowing).
    EXPECT_EQ(scene().plyerNode, &point(1));
}

TEST_F(PlotBoardScene, ADoneEventWithAMovingFleetShowsTheFleet) {
    auto d = data(1);
    // Entry 0 is point 2. Once its event is passed and a moving fleet is set on it, the point
    // shows a fleet, and its marker changes from "Explore" to "Fight".
    d.mutable_allpoints(0)->set_ispass(true);
    d.mutable_allpoints(0)->set_movenpc(1);
    enter(d);
    EXPECT_TRUE(has(point(2), "npc"));
    // A done event is marked "fight" like a battle point.
    EXPECT_EQ(textOf(point(2).getChildByName("marker")->getChildByName("marker_text")), "Fight");
}

// A moving fleet's reward reads its name and how many, as a daily task's
// reward does; a currency by its name alone.
TEST_F(PlotBoardScene, AMovingFleetsRewardReadsItsNameAndHowMany) {
    w.modules->addContract<ModelTables, ModelTableLookups>();  // the items' names
    w.text("panel_guard_drama_lable_txt_comment_18", english("panel_guard_drama_lable_txt_comment_18"));
    w.text("panel_day_mission_reward_line", english("panel_day_mission_reward_line"));
    w.text("panel_bag_ten_resource_3", english("panel_bag_ten_resource_3"));
    w.table("item.txt", "1365\t\t1\t1\n");
    w.text("Config_item_1_1365", "Manual");
    // Fleet 1 (npc 1) carries gift 900, three manuals; fleet 2 (npc 2) gift 901, gold.
    w.table("plotInstanceMovingFleet.txt", tableRow(6, {{1, "1"}, {2, "1"}, {4, "1"}, {5, "900"}, {6, "1"}}) +
                                               tableRow(6, {{1, "2"}, {2, "2"}, {4, "1"}, {5, "901"}, {6, "1"}}));
    // Gift 900 is three of item 1365, so the line needs the item's name and "x3". Gift 901 is type
    // 3 with item 0, a currency, and its 1000 must not appear in the line.
    w.table("giftData.txt", "1\t900\t1\t1365\t3\n2\t901\t3\t0\t1000\n");
    // Gathers the texts of the point's direct children and skips empty ones, so the reward line is
    // found by its words and not by a child's name.
    const auto labels = [](const engine::Node& n) {
        std::vector<std::string> out;
        for (const auto& c : n.getChildren())
            if (auto* l = dynamic_cast<const engine::Label*>(c.get()); l && !l->getString().empty()) out.push_back(l->getString());
        return out;
    };
    const struct {
        int npc;
        const char* carries;
    } cases[] = {{1, "Carries Manual x3"}, {2, "Carries Gold"}};
    for (const auto& c : cases) {
        auto d = data(1);
        d.mutable_allpoints(0)->set_ispass(true);
        d.mutable_allpoints(0)->set_movenpc(c.npc);
        enter(d);
        const auto shown = labels(point(2));
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.carries), shown.end()) << testing::PrintToString(shown);
    }
}

TEST_F(PlotBoardScene, ATapReachesTheFirstPointWithinItsRadius) {
    enter(data(1));
    struct Case {
        const char* what;
        int near;
        engine::Vec2 offset;
        std::vector<std::string> sent;
    };
    // The radius is 40 and a tap must be nearer than that: 39 away from point 4 moves there,
    // exactly 40 does nothing. The first case is near enough to hit the player's own point, which
    // sends nothing.
    const std::vector<Case> cases{
        {"the player's own point", 1, {39, 0}, {}},
        {"exactly the radius away", 4, {0, 40}, {}},
        {"a battle point", 4, {0, 39}, {"DcePlotCopyWarMove"}},
        {"another player's fleet asks who it is", 5, {10, 10}, {"DcePlotCopyWarBattleInfo"}},
    };
    for (const auto& c : cases) {
        w.clearSent();
        const auto at = screenOf(c.near);
        scene().tapAt({at.x + c.offset.x, at.y + c.offset.y});
        EXPECT_EQ(w.sent(), c.sent) << c.what;
    }
    // The move went out in the third case and the question about the fleet in the fourth, so each
    // message is looked up by its type.
    EXPECT_EQ(w.last<msg::DcePlotCopyWarMove>().pos(), 4);
    EXPECT_EQ(w.last<msg::DcePlotCopyWarMove>().id(), 1);
    EXPECT_FALSE(w.last<msg::DcePlotCopyWarMove>().skipbattle());
    EXPECT_EQ(w.last<msg::DcePlotCopyWarBattleInfo>().pos(), 5);
    // Asking who holds point 5 also makes it the current point, which is kept for what follows the
    // answer.
    EXPECT_EQ(board().getCurItemIndex(), 5);
}

TEST_F(PlotBoardScene, ANewPositionIsDrawnButTheMapStaysWhereItIs) {
    enter(data(1));
    // Taken after entering, when the map has been placed for the player at point 1. The later data
    // moves the flagship to point 4 but must not move the map under the player's finger.
    const auto before = scene().container->getPosition();
    w.deliver(data(4));
    EXPECT_TRUE(has(point(4), "flagship"));
    EXPECT_FALSE(has(point(1), "flagship"));
    EXPECT_EQ(scene().container->getPosition(), before);
}

TEST_F(PlotBoardScene, AnotherPlotsSmallerMapHidesTheFormerPoints) {
    enter(data(1));
    auto other = data(1);
    other.set_id(2);
    w.deliver(other);
    // The six nodes are kept and reused: plot 2 needs one, and the rest are hidden, not removed.
    // Code that walks the list must therefore skip hidden points.
    ASSERT_EQ(scene().portList.size(), 6u);
    EXPECT_TRUE(scene().portList[0].node->isVisible());  // plot 2's one point
    EXPECT_FALSE(scene().portList[3].node->isVisible());
    w.clearSent();
    // A hidden node still has its old position. A tap exactly there must send nothing, or the
    // player could move to a point of the former plot.
    const auto at = scene().container->convertToWorldSpace(scene().portList[3].node->getPosition());
    scene().tapAt(at);
    EXPECT_TRUE(w.sent().empty());
}

TEST_F(PlotBoardScene, ComingBackFromALostBattleShowsTheOpponentAgain) {
    // The point and the opponent's name and power are stored before the battle, since the board is
    // built anew afterwards and the notice is filled from them.
    board().setCurItemIndex(4);
    board().setValue("Raider", 22000);
    w.deliver(data(1));
    // The true flag marks a return from a lost battle. The plot's data is delivered first, and no
    // enter reply is needed on this way back.
    SceneSystem::instance().initDramaEncounterScene(true);
    auto alert = GuardDramaEncounterAlertPanel::panel();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->kind, 5);
    EXPECT_EQ(alert->point, 4);
    // Its retry moves onto the point again.
    w.clearSent();
    press(alert->layout->findPath("btn_2/btn_red"));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePlotCopyWarMove"}));
    EXPECT_EQ(w.last<msg::DcePlotCopyWarMove>().pos(), 4);
}

TEST_F(PlotBoardScene, ARollRefreshesTheStepsAndTheRollArea) {
    enter(data(1));
    // The same root is used before and after the roll, so the checks also show that the screen is
    // refreshed in place and not rebuilt.
    auto* ui = DramaEncounterUI::getInstance()->root();
    EXPECT_TRUE(pvescreen::shown(ui, "bottomRight/comment_2/comment_1"));  // free rolls left
    EXPECT_FALSE(pvescreen::shown(ui, "bottomRight/comment_2/num"));
    msg::DsePlotCopyWarRollStep roll;
    roll.set_errorcode(0);
    // The last free roll is gone, so the area changes from the free text to a price. The steps
    // become the reply's 5 in place of the 0 the board was entered with.
    roll.set_lastfree(0);
    roll.set_nowstep(5);
    roll.set_diarolltimes(7);
    w.deliver(roll);
    EXPECT_EQ(board().getCurPoltSerData()->laststeps(), 5);
    EXPECT_EQ(textOf(ui->findPath("bottomRight/comment/num")->getChildByName("steps")), "5");
    EXPECT_TRUE(pvescreen::shown(ui, "bottomRight/comment_2/num"));
    EXPECT_EQ(textOf(ui->findPath("bottomRight/comment_2/num")), "40");  // 10 + 5 x 7 held at 40
    EXPECT_NE(ui->getChildByName("trail"), nullptr);
}

TEST_F(PlotBoardScene, RollPricesAndTheCountDialogsSteps) {
    auto plot = *PlotInstanceBaseDataLib::getItemById(1);  // 10, then 5 more each, at most 40
    struct Price {
        int freeLeft, bought, n;
        long long price;
    };
    // Free rolls are used up first, then each bought roll raises the price of the next. Two free
    // and three wanted leaves one at 10. One free, two bought and four wanted leaves three at 20,
    // 25 and 30, together 75. After seven bought the price is held at 40, so two cost 80.
    for (const auto& c : std::vector<Price>{{2, 0, 2, 0}, {2, 0, 3, 10}, {0, 7, 1, 40}, {0, 7, 2, 80}, {1, 2, 4, 75}})
        EXPECT_EQ(DramaEncounterUI::purchasePrice(plot, c.freeLeft, c.bought, c.n), c.price)
            << c.freeLeft << " free, " << c.bought << " bought, " << c.n << " rolls";
    // A free roll costs nothing however many were bought before. Without one, two bought rolls
    // make the next cost 10 + 2 x 5 = 20.
    EXPECT_EQ(DramaEncounterUI::nextRollPrice(plot, 1, 9), 0);
    EXPECT_EQ(DramaEncounterUI::nextRollPrice(plot, 0, 2), 20);
    struct Step {
        int count;
        bool ten;
        int next;
        bool toast;
    };
    // Plus ten from 1 gives 10, not 11, and from 3 it stops at the limit of 10 without a toast.
    // The toast comes when the count already stands at the limit and cannot grow.
    for (const auto& c : std::vector<Step>{{1, true, 10, false}, {3, true, 10, false}, {10, true, 10, true}, {10, false, 10, true}, {4, false, 5, false}}) {
        const auto got = c.ten ? DramaEncounterUI::plusTen(c.count, 10) : DramaEncounterUI::plusOne(c.count, 10);
        EXPECT_EQ(got, std::make_pair(c.next, c.toast)) << (c.ten ? "plus ten from " : "plus one from ") << c.count;
    }
}

TEST_F(PlotBoardScene, TheRollPurchaseChecksTheGemsAndSendsTheCount) {
    auto d = data(1);
    d.set_lastroll(0);
    d.set_diarolltimes(7);  // the next roll costs 40
    enter(d);
    // 30 gems do not cover even one roll at 40, so the dialog is not opened and the toast takes
    // its place.
    PlayerOptData::instance().setCash(30);
    auto mark = w.toasts().size();
    DramaEncounterUI::showBuyCount();
    EXPECT_FALSE(AddCountNormalPanel::isOpen());
    EXPECT_EQ(toastsSince(w, mark), (std::vector<std::string>{english("ui_globalCampBattle_clearCDError3")}));
    PlayerOptData::instance().setCash(100);
    DramaEncounterUI::showBuyCount();
    auto dialog = AddCountNormalPanel::panel();
    ASSERT_TRUE(dialog);
    dialog->addOne();  // two rolls: 80
    EXPECT_EQ(dialog->count(), 2);
    dialog->addOne();  // three would cost 120: refused, the count stays
    EXPECT_EQ(dialog->count(), 2);
    w.clearSent();
    dialog->confirm();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePlotCopyWarRollStep"}));
    EXPECT_EQ(w.last<msg::DcePlotCopyWarRollStep>().instructnum(), 2);
    EXPECT_EQ(w.last<msg::DcePlotCopyWarRollStep>().copyid(), 1);
    // A move refused for want of steps offers the purchase.
    msg::DsePlotCopyWarMove noSteps;
    // Code 4 is the refusal for missing steps; it opens the purchase dialog instead of ending with
    // a message.
    noSteps.set_sucess(4);
    w.deliver(noSteps);
    EXPECT_TRUE(AddCountNormalPanel::isOpen());
}

// The count dialog's limit names the most: an exchange with one left says so
// when the player asks for more.
TEST_F(PlotBoardScene, TheCountDialogsLimitNamesTheMost) {
    w.text("panel_activity_czddh_txt_10", "At most #0# can be exchanged.");
    ports::CountAsk ask;
    ask.max = 1;
    // Each step returns the new count and whether to show the limit toast. From 1, plus one would
    // be 2, is held at 1 and asks for the toast. The 1 in both steps has to agree with ask.max,
    // the number put into the text.
    ask.plusOne = [](int q) { return std::pair{std::min(q + 1, 1), q + 1 > 1}; };
    ask.plusTen = [](int q) { return std::pair{std::min(q + 10, 1), q >= 1}; };
    ask.limitToast = "panel_activity_czddh_txt_10";
    places::open(ask);
    auto dialog = AddCountNormalPanel::panel();
    ASSERT_TRUE(dialog);
    for (const char* button : {"middle/btn_add_1/btn", "middle/btn_add_10/btn"}) {
        SCOPED_TRACE(button);
        const auto mark = w.toasts().size();
        ASSERT_TRUE(pressButton(dialog->layout->findPath(button).get()));
        EXPECT_EQ(toastsSince(w, mark), (std::vector<std::string>{"At most 1 can be exchanged."}));
        EXPECT_EQ(dialog->count(), 1);
    }
}

TEST_F(PlotBoardScene, BuffTextsSumsAndAmounts) {
    w.text("panel_atlas_main_panel_buff_txt_2", "Fire +#0#%");
    w.text("panel_atlas_main_panel_buff_txt_13", "Hit +#0#%");
    w.text("panel_atlas_main_panel_buff_txt_7", "Speed +#0#");
    struct Text {
        int type;
        long long value;
        std::vector<std::string> lines;
    };
    // The scale depends on the type: type 2 counts hundredths of a percent, so 150 reads 1.5%,
    // type 13 counts tenths, so 35 reads 3.5%, and type 7 is shown as it is. Type 0 is an empty
    // slot and gives no line.
    for (const auto& c : std::vector<Text>{{2, 500, {"Fire +5%"}}, {2, 150, {"Fire +1.5%"}}, {13, 35, {"Hit +3.5%"}}, {7, 12, {"Speed +12"}}, {0, 9, {}}})
        EXPECT_EQ(DramaEncounterUI::showAddBuffByData(c.type, c.value), c.lines) << c.type << " " << c.value;
    // A buff has two slots, each a type and a value in columns 4 and 5, then 6 and 7. Buff 1's
    // second slot has type 0, so its 50 must be left out of the sums.
    w.table("buffData.txt", tableRow(11, {{1, "1"}, {4, "2"}, {5, "100"}, {6, "0"}, {7, "50"}}) +
                                tableRow(11, {{1, "2"}, {4, "13"}, {5, "10"}, {6, "2"}, {7, "20"}}));
    // Buff 1 is listed twice and counts twice: 100 + 100, plus the 20 of buff 2's second slot,
    // makes 220 for type 2. Type 13 gets its 10 from buff 2 alone.
    const auto sums = DramaEncounterUI::AddBuffForShipByData({1, 1, 2});
    EXPECT_EQ(sums, (std::map<int, long long>{{2, 220}, {13, 10}}));  // an empty slot adds nothing
    // Amounts are shortened from one million on, by cutting and not rounding: 1234567 becomes
    // 1234K, while 999999 is written in full.
    for (const auto& [amount, shown] : std::vector<std::pair<long long, std::string>>{{1000000, "1000K"}, {999999, "999999"}, {1234567, "1234K"}})
        EXPECT_EQ(DramaEncounterUI::shortAmount(amount), shown);
}

TEST_F(PlotBoardScene, BossLinesOfTheCurrentPlotTurnGreenAndStayGreen) {
    enter(data(1));
    auto* ui = DramaEncounterUI::getInstance()->root();
    auto colourOf = [ui](const char* line) {
        auto* l = dynamic_cast<engine::Label*>(ui->findPath(std::string("bottomRight/ship_panel/") + line).get());
        return l ? l->getColor() : engine::Color3B{};
    };
    // Plot 1's bosses are points 3, 4 and 6 (point 7 belongs to plot 2).
    EXPECT_EQ(textOf(ui->findPath("bottomRight/ship_panel/txt_buffTitle")), "Defeat Scouts");
    // The bosses fill the lines in point order: the title line is point 3 and this one is point 4.
    // Blue means not yet defeated.
    EXPECT_EQ(colourOf("txt_buff1"), (engine::Color3B{0, 160, 255}));
    // Point 4 turns its own line green and leaves the title blue. 99 is no point of this plot and
    // changes nothing.
    w.deliver(data(1, {4, 99}));
    EXPECT_EQ(colourOf("txt_buff1"), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(colourOf("txt_buffTitle"), (engine::Color3B{0, 160, 255}));
    // This reply names no defeated boss, yet the line stays green: a line is turned green by a
    // reply but not turned back by one.
    w.deliver(data(1));
    EXPECT_EQ(colourOf("txt_buff1"), (engine::Color3B{0, 255, 0}));
}

TEST_F(PlotBoardScene, AMovesBattleIsShownThenPlayedWithItsStars) {
    // The test never enters the board, so the current plot is set by hand; the runs left and the
    // plot's base data are looked up through it.
    board().curPolt = 1;
    struct Case {
        const char* what;
        int hasbattle, sucess, stars;
        int played;
        bool lost;
    };
    // A plain battle takes its result from sucess: 0 is played with three stars although the
    // message says none, and 2 with none although it says three. The boss battle and the plot's
    // last battle use the message's stars, so the last one is lost with 0 stars even though sucess
    // is 0.
    const std::vector<Case> cases{
        {"a plain battle won", 1, 0, 0, 3, false},
        {"a plain battle lost", 1, 2, 3, 0, true},
        {"a boss battle", 2, 0, 2, 2, false},
        {"the plot's last battle lost", 3, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        msg::DsePlotCopyWarMove move;
        move.set_sucess(c.sucess);
        move.set_hasbattle(c.hasbattle);
        move.set_stars(c.stars);
        move.set_times(1);
        move.mutable_defs()->mutable_def()->set_name("Raider");
        move.mutable_defs()->mutable_def()->set_power(900);
        w.deliver(move);
        // Stops the test if the screen is missing, because the button press further down goes
        // through the panel's pointer.
        ASSERT_TRUE(GuardDramaEncounterOverPanel::isOpen()) << c.what;
        EXPECT_EQ(DramaEncounterSystem::getCurPoltLastTimes(), 2) << c.what;
        EXPECT_EQ(board().battleStars(), c.played) << c.what;
        ASSERT_TRUE(board().getBattleData()) << c.what;
        EXPECT_EQ(board().getBattleData()->hasbattle(), c.hasbattle) << c.what;
        // The move's reply only shows the opponent. This button closes the screen, and after it
        // the lost flag and the opponent's name and power are checked.
        press(GuardDramaEncounterOverPanel::panel()->layout->findPath("main_panel/btn_2/btn_red"));
        EXPECT_FALSE(GuardDramaEncounterOverPanel::isOpen()) << c.what;
        EXPECT_EQ(board().getBattleLostFlag(), c.lost) << c.what;
        EXPECT_EQ(board().getValue(), (std::pair<std::string, int>{"Raider", 900})) << c.what;
        w.frame();
    }
    ASSERT_TRUE(board().getCurPoltBaseData());
    EXPECT_EQ(board().getCurPoltBaseData()->expAll, 1000);
}

TEST_F(PlotBoardScene, AMoveWithoutBattleShowsItsEvent) {
    struct Case {
        const char* what;
        int type;
        bool drops;
        int alertKind;  // 0: no notice
        bool chest;
    };
    // The notice's kind is not the event's type: types 3, 4 and 5 open kinds 3, 2 and 4. Type 2
    // opens the chest screen when something dropped and nothing otherwise, and an unknown type is
    // passed over without a screen.
    const std::vector<Case> cases{
        {"a chest", 1, true, 0, true},
        {"an empty find", 2, false, 0, false},
        {"a find", 2, true, 0, true},
        {"event 3", 3, false, 3, false},
        {"event 4", 4, false, 2, false},
        {"event 5", 5, false, 4, false},
        {"an unknown event", 9, false, 0, false},
    };
    for (const auto& c : cases) {
        // Both screens are closed before each move, so that one left from the case before cannot
        // pass for the result of this one.
        GuardDramaEncounterAlertPanel::close();
        BagChestOpenPanel::close();
        w.frame();
        w.clearSent();
        msg::DsePlotCopyWarMove move;
        // The same 2 that means a lost fight when a battle comes with the move counts as a pass
        // here, where there is none.
        move.set_sucess(2);  // handled as a pass
        move.set_eventtype(c.type);
        move.set_eventid(1);
        if (c.drops) {
            auto* d = move.mutable_drops()->add_droplist();
            d->set_type(3);
            d->set_count(500);
        }
        w.deliver(move);
        auto alert = GuardDramaEncounterAlertPanel::panel();
        EXPECT_EQ(alert ? alert->kind : 0, c.alertKind) << c.what;
        auto chest = BagChestOpenPanel::panel();
        EXPECT_EQ(chest != nullptr, c.chest) << c.what;
        if (chest) {
            EXPECT_EQ(chest->kind, 6) << c.what;
            ASSERT_EQ(chest->entries.size(), 1u) << c.what;
            EXPECT_EQ(chest->entries[0].count, 500) << c.what;
        }
    }
}

}  // namespace
}  // namespace kh::test
