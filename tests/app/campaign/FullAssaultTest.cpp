// Full assault: the board's button by level, switch and ultimate reward, its
// red mark, the replies by operation (the ultimate reward keeps the task and
// shows four items at most), and the jump that keeps the board open.

#include "app/ports/HomeEntryLookup.h"
#include "PveWorld.h"
#include "ServicesFake.h"
#include "EventsFake.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/tables/FullAssaultTables.h"
#include "app/ports/fleet/LineUp.h"
#include "app/ports/fleet/Seiko.h"
#include "app/ports/fleet/Shipyard.h"
#include "app/ports/services/Chat.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/Shop.h"
#include "app/tables/FullAssaultTables.h"
#include "app/campaign/screens/FullAssaultPanel.h"

namespace kh::test {
namespace {

// Drives the full assault board with server replies and a player level, then checks the button,
// the kept reply, the toasts, the requests sent and the screens asked for. The tests share one
// board object, so what one reply stores is what the next step starts from. The jump tests follow
// one path: they write a task table that links a task id to a jump type, deliver an operation 0
// reply naming that task, then call GotoPanel. Its return value is the jump type, and the fakes
// record where the jump led. Recorders are cleared between the reply and the jump wherever only
// the jump's own effects should count.
class FullAssault : public ::testing::Test {
protected:
    // Writes two header lines and one row: column 2 is the switch, 3 the opening level 20 and 4
    // the closing level 40. The 900 in column 5 matches column 2 of the gift rows used for the
    // ultimate reward.
    void levels(int enable) {
        w.files["config/fulllevel.txt"] = "h\nh\n" + tableRow(7, {{1, "1"}, {2, std::to_string(enable)}, {3, "20"}, {4, "40"}, {5, "900"}});
        // Drops the rows already loaded, so a second call in the same test, such as levels(0)
        // after levels(1), takes effect.
        library::DataTables::instance().store<FullLevelDataLib>().dataList.reset();
    }
    FullAssaultSystem& board() { return FullAssaultSystem::instance(); }
    // Operation 0 carries the board's state and 3 claims the ultimate reward. A res of 0 means
    // success; other values are refusal codes.
    static msg::DseFullAssaultOp reply(int op, int res = 0) {
        msg::DseFullAssaultOp pkg;
        pkg.set_op_type(op);
        pkg.set_res(res);
        return pkg;
    }
    PveWorld w;
};

TEST_F(FullAssault, TheButtonShowsBetweenItsLevelsAndAtTheCloseUntilTheUltimateReward) {
    levels(1);
    struct Case {
        const char* what;
        int level;
        std::optional<bool> ultimate;  // none: no board yet
        bool shown;
    };
    // Level 20 is inside the range and 40 is already outside it. At 40 the button stays only if a
    // board reply says the ultimate reward is still untaken; with no reply at all it is hidden.
    const std::vector<Case> cases{
        {"below the open level", 19, false, false},
        {"at the open level", 20, std::nullopt, true},
        {"at the close level before any board", 40, std::nullopt, false},
        {"at the close level, ultimate not taken", 40, false, true},
        {"at the close level, ultimate taken", 40, true, false},
    };
    for (const auto& c : cases) {
        // The board outlives each round. Without this reset the second case, which has no board,
        // would still see the first case's reply and its red mark.
        board().cachePkg.reset();
        if (c.ultimate) {
            auto pkg = reply(0);
            pkg.set_got_ultimate_reward(*c.ultimate);
            // The red mark is set in every delivered reply, so a dark dot at level 19 can only
            // come from the hidden button.
            pkg.set_red_point(true);
            board().DealData(pkg);
        }
        w.level(c.level);
        EXPECT_EQ(board().ifShowFullAssault(), c.shown) << c.what;
        // The optional is tested for having a value, not for the value itself. At level 40 with
        // ultimate false the dot is therefore expected, while at level 20 without a board it is
        // not.
        EXPECT_EQ(ports::homeEntryDot("fullAssaultDot"), c.shown && c.ultimate) << c.what << ": the home port's dot";
    }
    // Level 30 lies well inside 20 to 40, so only the switch can hide the button here.
    levels(0);
    w.level(30);
    EXPECT_FALSE(board().ifShowFullAssault());
}

TEST_F(FullAssault, TheUltimateRewardKeepsTheTaskAndShowsFourItems) {
    levels(1);
    std::string gift;
    // Six rows share the 900 of the level row, with items 1001 to 1006, which is more than the
    // four the window has room for.
    for (int i = 1; i <= 6; ++i) gift += tableRow(5, {{1, std::to_string(i)}, {2, "900"}, {3, "1"}, {4, std::to_string(1000 + i)}, {5, "1"}});
    w.table("giftData.txt", gift);
    auto state = reply(0);
    state.set_task_id(7);
    state.set_progress(3);
    state.set_red_point(true);
    board().DealData(state);
    // This reply leaves the task, progress and red mark unset. Storing it whole would turn 7, 3
    // and true into 0, 0 and false, so the checks below prove that the earlier values are carried
    // over.
    auto ultimate = reply(3);
    ultimate.set_got_ultimate_reward(true);
    board().DealData(ultimate);
    EXPECT_EQ(board().cachePkg->task_id(), 7);
    EXPECT_EQ(board().cachePkg->progress(), 3);
    EXPECT_TRUE(board().cachePkg->red_point());
    EXPECT_TRUE(board().cachePkg->got_ultimate_reward());
    EXPECT_EQ(w.toasts().back(), english("panel_stage_reward_get_success"));
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
}

TEST_F(FullAssault, TheBoardOpensOnceAndRefusalsShowTheirCode) {
    // The button only sends the request; the panel waits for a successful reply, which is why a
    // refusal can come in between.
    ports::openHomeEntry("fullAssault");  // the home port's button
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceFullAssaultOp"});
    board().DealData(reply(0, 4));
    EXPECT_EQ(w.toasts().back(), english("panel_assault_result_4"));
    EXPECT_FALSE(FullAssaultPanel::isOpen());
    // The refusal left the board for the next successful reply.
    board().DealData(reply(0));
    EXPECT_TRUE(FullAssaultPanel::isOpen());
    // The refusal's toast is still in the list, so silence is shown by an unchanged count and not
    // by an empty list.
    const auto before = w.toasts().size();
    board().DealData(reply(1, 10));
    EXPECT_EQ(w.toasts().size(), before);
}

TEST_F(FullAssault, ATaskOfItemSourcesOpensItsPanelOverTheBoard) {
    // Column 1 is the task id and column 3 its jump type: task 7 leads to type 3, the item
    // sources, and task 8 to type 17, the shop.
    w.table("fullAssault.txt", tableRow(11, {{1, "7"}, {3, "3"}}) + tableRow(11, {{1, "8"}, {3, "17"}}));
    // The board is opened directly, so there is a panel for the jump to keep or to close.
    FullAssaultPanel::open();
    auto state = reply(0);
    state.set_task_id(7);
    board().DealData(state);
    EXPECT_EQ(board().GotoPanel(), 3);
    EXPECT_TRUE(FullAssaultPanel::isOpen());
    state.set_task_id(8);
    board().DealData(state);
    EXPECT_EQ(board().GotoPanel(), 17);
    // A frame runs before the check, so the panels have had their chance to close.
    w.frame();
    EXPECT_FALSE(FullAssaultPanel::isOpen()) << "other jumps close every panel";
    // Task 99 has no row in the table, and the jump then answers 0, which is no jump type.
    state.set_task_id(99);
    board().DealData(state);
    EXPECT_EQ(board().GotoPanel(), 0);
}

TEST_F(FullAssault, ACaptainTaskAsksTheExchangeCountsBeforeTheCaptainScreen) {
    w.table("fullAssault.txt", tableRow(11, {{1, "7"}, {3, "28"}}));
    auto state = reply(0);
    state.set_task_id(7);
    board().DealData(state);
    // Forgets earlier requests, so the list below holds only what the jump sends.
    w.clearSent();
    EXPECT_EQ(board().GotoPanel(), 28);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceExchangeCaptainCount"});
    EXPECT_TRUE(FleetFake::instance().has("Captains"));
}

// The elite jump enters the map with its next entry on the elite campaign.
TEST_F(FullAssault, TheEliteJumpEntersTheMapOnItsEliteCampaign) {
    // The map system has to be among the modules before the jump, because the jump leaves its
    // elite mark on it.
    auto& map = w.modules->add<MainWorldSystem>();
    w.table("fullAssault.txt", tableRow(11, {{1, "7"}, {3, "1"}}));
    library::DataTables::instance().store<FullAssaultDataLib>().dataList.reset();
    auto state = reply(0);
    state.set_task_id(7);
    board().DealData(state);
    w.clearSent();
    EXPECT_EQ(board().GotoPanel(), 1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceStageList", "DceAllLastID"}));
    EXPECT_TRUE(map.eliteOnNextEntry);
}

// Every jump type: the requests it sends (in this order, nothing else) and
// the operations of the fleet, the player services and the events it runs.
TEST_F(FullAssault, EveryJumpTypeLeadsToItsScreen) {
    struct Case {
        int type;
        std::vector<std::string> sent;
        std::vector<std::string> fleet;  // of the fleet
        // The defaults let a row stop at its last non-empty list. A list left out still counts as
        // a check that nothing of that kind happened.
        std::vector<std::string> services = {};  // of the player services
        std::vector<std::string> events = {};  // of the events
        std::vector<std::string> places = {};  // of the fleet's places
    };
    // These lists are compared whole, so the order of the requests matters as well as their names.
    const std::vector<std::string> parts = {"DceShipList", "DceSoldierList", "DcePartsList"};
    const std::vector<std::string> yard = {"DcePaperChargeCount", "DcePaperList", "DceShipList"};
    const std::vector<std::string> map = {"DceStageList", "DceAllLastID"};
    const std::vector<Case> cases = {
        {1, map, {}},
        {2, map, {}},
        {3, {}, {}, {"ItemSource(1)"}},
        {4, parts, {}, {}, {}, {"PartsScreen"}},
        {5, parts, {}, {}, {}, {"PartsScreen"}},
        {6, parts, {}, {}, {}, {"PartsScreen"}},
        {7, parts, {}, {}, {}, {"PartsScreen"}},
        {8, {}, {}, {"Chat(0)"}},
        {9, yard, {}, {}, {}, {"Shipyard"}},
        {37, yard, {}, {}, {}, {"Shipyard"}},
        {10, {}, {}, {}, {}, {"LineUp"}},
        {11, {}, {}, {}, {}, {"LineUp"}},
        {12, {}, {}, {}, {}, {"LineUp"}},
        {13, {}, {}, {}, {}, {"LineUp"}},
        {15, {}, {}, {}, {}, {"LineUp"}},
        {16, {}, {}, {}, {}, {"LineUp"}},
        {14, {}, {}, {}, {}, {"DockTab"}},
        {35, {}, {}, {}, {}, {"DockTab"}},
        {17, {}, {}, {"Shop(0)"}},
        {18, {}, {}, {}, {}, {"ScienceTab"}},
        {19, {}, {}, {}, {}, {"ScienceTab"}},
        {20, {}, {}, {}, {}, {"ScienceTab"}},
        {21, {}, {}, {}, {}, {"LineUp"}},
        {22, {}, {"unlock"}},
        {23, {}, {"unlock"}},
        {24, {}, {"unlock"}},
        {25, {}, {"unlock"}},
        {26, {}, {}, {"Shop(4)"}},
        {27, {}, {}, {"Shop(4)"}},
        {28, {"DceExchangeCaptainCount"}, {"Captains"}},
        {29, {"DceExchangeCaptainCount"}, {"Captains"}},
        {30, {}, {}, {}, {}, {"Seiko"}},
        {31, {}, {}, {}, {}, {"Seiko"}},
        {32, {}, {}, {}, {}, {"Seiko"}},
        {33, {}, {}, {}, {}, {"Seiko"}},
        {34, {}, {}, {}, {}, {"Seiko"}},
        {36, {}, {}, {}, {}, {"ScienceTab"}},
        {38, {}, {}, {}, {"MaterialExchange"}},
    };
    // The rows stand grouped by screen, not by number, and together cover types 1 to 38. A new
    // jump type needs a row here and a new count.
    EXPECT_EQ(cases.size(), 38u) << "every jump type of the task table";
    for (const auto& c : cases) {
        w.table("fullAssault.txt", tableRow(11, {{1, "7"}, {3, std::to_string(c.type)}}));
        // Each round rewrites the table under the same task id 7, so the rows loaded for the
        // previous type must go.
        library::DataTables::instance().store<FullAssaultDataLib>().dataList.reset();
        auto state = reply(0);
        state.set_task_id(7);
        board().DealData(state);
        w.clearSent();
        // The fakes collect across rounds. Any list left uncleared would let an earlier type's
        // screen count for this one.
        FleetFake::instance().calls.clear();
        ServicesFake::instance().calls.clear();
        ServicesFake::instance().places.clear();
        w.events->places.clear();
        FleetFake::instance().places.clear();
        EXPECT_EQ(board().GotoPanel(), c.type);
        EXPECT_EQ(w.sent(), c.sent) << "type " << c.type;
        // Fleet operations are only looked for, so additional ones pass; the requests, services,
        // events and places must match exactly.
        for (const auto& op : c.fleet)
            EXPECT_TRUE(FleetFake::instance().has(op)) << "type " << c.type << " asks the fleet for no " << op;
        // Places are turned into text with their argument, so type 26 reads "Shop(4)" and type 17
        // "Shop(0)". They are appended by kind after the plain calls, so the order here is not the
        // order in time.
        auto served = ServicesFake::instance().calls;  // and the chat's tab opened
        for (const auto& chat : ServicesFake::instance().places.of<ports::Chat>())
            served.push_back("Chat(" + std::to_string(chat.tab) + ")");
        for (const auto& shop : ServicesFake::instance().places.of<ports::Shop>())
            served.push_back("Shop(" + std::to_string(shop.tab) + ")");
        for (const auto& source : ServicesFake::instance().places.of<ports::ItemSource>())
            served.push_back("ItemSource(" + std::to_string(source.kind) + ")");
        EXPECT_EQ(served, c.services) << "type " << c.type;
        EXPECT_EQ(w.events->places.names(), c.events) << "type " << c.type;
        EXPECT_EQ(FleetFake::instance().places.names(), c.places) << "type " << c.type;
        for (const auto& yard : FleetFake::instance().places.of<ports::Shipyard>())
            EXPECT_EQ(yard.combine, c.type == 9 ? 3 : 2) << "type " << c.type << ": the shipyard's combine view";
        for (const auto& lineUp : FleetFake::instance().places.of<ports::LineUp>())
            EXPECT_EQ(lineUp, (ports::LineUp{.formation = c.type == 21})) << "type " << c.type;
        // The seiko training jump opens the seiko screen on its training view.
        for (const auto& seiko : FleetFake::instance().places.of<ports::Seiko>())
            EXPECT_EQ(seiko.training, c.type == 34) << "type " << c.type;
    }
}

TEST_F(FullAssault, MedalJumpsOpenTheListOnTheirTabOnceMedalsAreUnlocked) {
    // Loads the real wording of the locked tip, which is compared letter for letter below.
    loadShippedTexts({"btn_dec_tips"});
    auto& gear = FleetFake::instance();
    for (bool unlocked : {false, true}) {
        gear.answer("unlock", unlocked);
        for (int type : {22, 23, 24, 25}) {
            w.table("fullAssault.txt", tableRow(11, {{1, "7"}, {3, std::to_string(type)}}));
            library::DataTables::instance().store<FullAssaultDataLib>().dataList.reset();
            auto state = reply(0);
            state.set_task_id(7);
            board().DealData(state);
            // Taken after the reply, so only toasts raised by the jump itself are compared.
            const auto mark = toastMark();
            board().GotoPanel();
            EXPECT_EQ(toastsSince(mark), unlocked ? std::vector<std::string>{}
                                                  : std::vector<std::string>{"Decorations open at level 40"})
                << type;
        }
    }
    std::vector<std::string> opened;
    // The calls are not cleared between rounds, so this picks the list openings out of both
    // passes. Four entries for eight jumps show that the locked pass opened nothing: type 22 leads
    // to tab 1, and 23, 24 and 25 all lead to tab 3.
    std::copy_if(gear.calls.begin(), gear.calls.end(), std::back_inserter(opened),
                 [](const std::string& c) { return c.starts_with("MedalList"); });
    EXPECT_EQ(opened, (std::vector<std::string>{"MedalList(1)", "MedalList(3)", "MedalList(3)", "MedalList(3)"}));
}

}  // namespace
}  // namespace kh::test
