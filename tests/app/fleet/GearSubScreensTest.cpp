// The captain, precision-equipment and tactic sub-screens on the headless
// engine with their real layouts, bound through the equipment modules: what
// each screen's buttons send or refuse, how the screens of one thing close
// when it has gone, the captain assignment over the fleet positions, the
// seiko detail's slot stepping and reduction, and the tactic detail.

#include <google/protobuf/text_format.h>

#include <fstream>

#include "ContractFakes.h"
#include "FeatureFamilies.h"
#include "GearTables.h"
#include "../base/ReplyScreenFixture.h"
#include "EnglishText.h"
#include "app/ports/PortModules.h"
#include "app/base/BuffSystem.h"
#include "app/base/CanUseSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/connection/Frames.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/JinggongOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/ShipOptData.h"
#include "app/fleet/screens/AllCaptainPanel.h"
#include "app/fleet/screens/JianZhangChangePanel.h"
#include "app/fleet/screens/JianZhangDetailPanel.h"
#include "app/fleet/screens/JianZhangHuanYuanPanel.h"
#include "app/fleet/screens/JianZhangJinShengPanel.h"
#include "app/fleet/screens/JianZhangRetiredPanel.h"
#include "app/fleet/screens/JianZhangUpgradePanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/JianzhangPieceExchangePanel.h"
#include "app/fleet/screens/JingGongDetilPanel.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongHCPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/screens/JingGongRetiredPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"
#include "app/fleet/screens/JingGongShipInfoPanel.h"
#include "app/fleet/screens/RedJianZhangGetPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ShenZaoJianZhangGetPanel.h"
#include "app/fleet/screens/ZhanshuOtherPanel.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

// Most tests here follow one pattern: put records in a model with a helper, open a screen, act on
// it, then compare what was sent and which toast appeared since a mark. Replies go in through
// deliver, so they take the bound handlers and not a direct call to the screen.
class GearSubScreens : public ReplyScreenTest {
protected:
    // The tables member is built before this body runs, and the base class has already made the
    // modules it is given, so the body can fill tables and add modules freely.
    GearSubScreens() : tables(*modules) {
        // The toasts and screens read what an English player reads.
        loadShippedEnglish();
        modules->add<EventManager>();
        ports::addPortModules(*modules);
        bindContractFakes(*modules);
        modules->add<BuffSystem>();
        modules->add<CanUseSystem>();
        addFleetModules(*modules);
        addGearModules(*modules);
        // Seiko 1-4, one of each type; grade 3, so remould +3 is the top.
        std::string seiko;
        // The number t serves as both id and type, so a piece with seikoid 3 is also of type 3.
        // The slot test relies on this when it puts pieces 1, 3 and 4 in slots 1, 3 and 4.
        for (int t = 1; t <= 4; ++t) seiko += GearTables::row(14, {{1, std::to_string(t)}, {3, std::to_string(t)}, {4, "3"}});
        tables.file("seiko.txt", seiko);
        // The shipped captains (101-106): the model keeps only captains with a table row.
        std::ifstream in(std::string(kh::test::sourceDir()) + "/res/config/captainData.txt", std::ios::binary);
        // The stream iterator copies the bytes as they are, with spaces and line breaks, which a
        // tab or line based table needs. A file that cannot be opened gives an empty string and no
        // error here, and the captain tests would then find no captains.
        tables.files["config/captainData.txt"] = std::string(std::istreambuf_iterator<char>(in), {});
        // Tactics 1000, 2000 and 3000; levels 1-4 of tactic 1000 cost 1, 2 and 10 each.
        std::string tactics;
        for (int id : {1000, 2000, 3000}) tactics += GearTables::row(9, {{1, std::to_string(id)}});
        // A level row has the id of its tactic plus the level, so 1003 is tactic 1000 at level 3.
        // The replies in the tactic tests name tactics by these ids.
        for (int l = 1; l <= 4; ++l) tactics += GearTables::row(9, {{1, std::to_string(1000 + l)}, {3, "1"}, {4, "2"}, {5, "10"}});
        tables.file("tacticTrainData.txt", tactics);
    }
    // Replaces the whole captain list: a captain left out of the text is gone from the model,
    // which is how tests play a dismissal. It changes the model only, so an open screen keeps its
    // old labels until something refreshes it. Use ids from 101 to 106, or the record is dropped.
    void captains(const std::string& text) {
        JianZhangOptData::instance().processData(parseMessage<msg::DseCaptainList>(text).captainlist());
    }
    // Replaces the whole list of pieces, so an empty text leaves the player with none. Open
    // screens are not told; a test has to trigger their refresh itself.
    void pieces(const std::string& text) {
        JinggongOptData::instance().processData(parseMessage<msg::SeikoList>(text).list());
    }
    // Ships s1, s2 in the fleet positions 1 and 2.
    void fleet(const std::string& soldiers) {
        auto& ships = ShipOptData::instance();
        ships.processData(parseMessage<msg::DseShipList>("shiplist { id: 's1' shipid: 1 } shiplist { id: 's2' shipid: 1 }").shiplist());
        const auto list = parseMessage<msg::DseSoldierList>(soldiers);
        // The old positions are cleared first, since the loop only adds to them.
        ships.clearnSoliderShipList();
        // Positions count from 1, unlike the indexes of a protobuf list, so the loop runs up to
        // and including the size.
        for (int i = 1; i <= list.soldierlist_size(); ++i) ships.addSoliderShipList(i, list);
    }
    // Kept as a member so that a test can add texts or tables of its own. As a member of the
    // derived class it is destroyed before the modules of the base class that it was given.
    GearTables tables;
};

// Each case gives captain 101 one state and performs one action. A refused action must show its
// text and send nothing; an accepted one must send its request and show no toast before the reply.
TEST_F(GearSubScreens, CaptainActionsSendOrRefuse) {
    struct Case {
        const char* what;
        const char* captain;  // one CaptainData record, id 101
        std::function<void()> act;
        const char* sent;  // "" for nothing
        const char* toast;
    };
    // The order matters for the checks after the loop. Dismissing and restoring send the same
    // request, so the restore case has to come after the dismissal for its type to be the one read
    // at the end.
    const std::vector<Case> cases = {
        {"promote to the top rank", "id: 101 promotelevel: 10", [] { JianZhangJinShengPanel::open(101)->promote(); }, "",
         "panel_jianzhang_jinsheng_max"},
        {"promote", "id: 101 promotelevel: 3", [] { JianZhangJinShengPanel::open(101)->promote(); }, "DcePromoteCaptain", ""},
        {"dismiss a locked captain", "id: 101 lslocked: true", [] { JianZhangRetiredPanel::open({101})->confirm(); }, "",
         "panel_jianzhang_retired_locked"},
        {"dismiss", "id: 101", [] { JianZhangRetiredPanel::open({101})->confirm(); }, "DceFireCaptain", ""},
        {"restore an untrained captain", "id: 101 upgradelevel: 1 promotelevel: 1",
         [] { JianZhangHuanYuanPanel::open(101)->confirm(); }, "", "panel_jianzhang_huanyuan_none"},
        {"restore", "id: 101 upgradelevel: 9 promotelevel: 1", [] { JianZhangHuanYuanPanel::open(101)->confirm(); },
         "DceFireCaptain", ""},
        {"train to the limit", "id: 101 upgradelevel: 4", [] { JianZhangUpgradePanel::open(101)->train(true); },
         "DceUpgradeCaptain", ""},
    };
    for (const auto& c : cases) {
        captains(std::string("captainlist { ") + c.captain + " }");
        // The mark is taken after the model is filled, so only what the action itself sends or
        // shows is counted.
        const auto m = mark();
        c.act();
        // Comparing the full list, and not just its last entry, also catches an extra request
        // beside the expected one.
        EXPECT_EQ(sentSince(m), c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(toastSince(m), c.toast[0] ? english(c.toast) : "") << c.what;
        // Every case opens its screen for captain 101, so closing all panels gives the next case a
        // new screen on the new record.
        BasePanel::CloseAllPanel();
    }
    EXPECT_EQ(map->GetPkg<msg::DceFireCaptain>().type(), JianZhangHuanYuanPanel::kRestoreType) << "the last one restored";
    EXPECT_TRUE(map->GetPkg<msg::DceUpgradeCaptain>().all());
}

TEST_F(GearSubScreens, APromotionToTheSeventhRankMarksTheRedCaptainAndOthersClearTheMark) {
    // Captain 101 goes from level 6 to 7, the red rank, and captain 102 from 2 to 3, an ordinary
    // promotion.
    captains("captainlist { id: 101 promotelevel: 6 } captainlist { id: 102 promotelevel: 2 }");
    auto& c = JianZhangSystem::instance();
    JianZhangJinShengPanel::open(101)->promote();
    // The mark is set when the promotion is asked for, before any reply, because the success
    // handler needs to know which captain to show.
    EXPECT_TRUE(c.isRedJZ);
    EXPECT_EQ(c.RedJZ_id, 101);
    JianZhangJinShengPanel::close();
    // That promotion was refused; the next one, of another captain, must not show a red captain.
    JianZhangJinShengPanel::open(102)->promote();
    // Both halves of the mark have to go. A flag or an id left from captain 101 could otherwise
    // show the red screen for the success of captain 102.
    EXPECT_FALSE(c.isRedJZ);
    EXPECT_EQ(c.RedJZ_id, std::nullopt);
}

// The marks the promotion screen leaves are used and cleared only by the
// success: the red captain's display, or past the red rank the advanced
// training's display, each on its captain.
TEST_F(GearSubScreens, APromotionReplyShowsTheMarkedCaptainOnlyOnSuccess) {
    // The two levels lead to different displays: 101 goes from 6 to 7 and gets the red captain's,
    // while 102 goes from 7 to 8, past the red rank, and gets the one for advanced training.
    captains("captainlist { id: 101 promotelevel: 6 } captainlist { id: 102 promotelevel: 7 }");
    auto& c = JianZhangSystem::instance();
    JianZhangJinShengPanel::open(101)->promote();
    auto m = mark();
    deliver<msg::DsePromoteCaptain>("res: 4 id: 101");
    EXPECT_FALSE(RedJianZhangGetPanel::isOpen()) << "a refusal shows no red captain";
    EXPECT_EQ(toastSince(m), english("panel_jianzhang_jinsheng_wind_default")) << "code 4 reads the general text";
    // The mark outlives the refusal, so the success delivered next still finds its captain without
    // a second promote call.
    EXPECT_TRUE(c.isRedJZ) << "and keeps the mark";
    deliver<msg::DsePromoteCaptain>("res: 0 id: 101");
    auto red = RedJianZhangGetPanel::panel();
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->captain(), 101);
    EXPECT_EQ(toastSince(m), english("panel_jianzhang_red_wind_0"));
    EXPECT_FALSE(c.isRedJZ);
    EXPECT_FALSE(c.RedJZ_id);
    // The red display has to be closed here, or the later check that it is not open would see the
    // one from the first half.
    BasePanel::CloseAllPanel();

    JianZhangJinShengPanel::open(102)->promote();
    // Taking a new mark after the request leaves only the toast of the second reply to compare.
    m = mark();
    deliver<msg::DsePromoteCaptain>("res: 0 id: 102");
    auto advanced = ShenZaoJianZhangGetPanel::panel();
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->captain(), 102);
    EXPECT_FALSE(RedJianZhangGetPanel::isOpen());
    EXPECT_EQ(toastSince(m), english("panel_jianzhang_jinsheng_wind_0"));
    EXPECT_FALSE(c.ShenZaoJZ_id);
}

TEST_F(GearSubScreens, TheCaptainDetailStepsOpensItsScreensAndClosesForADismissedCaptain) {
    // Captain 101 is at promote level 8, which shows as rank 7 with "+1". The two training levels
    // differ, 12 and 3, so the labels tell the captains apart.
    captains("captainlist { id: 101 upgradelevel: 12 promotelevel: 8 } captainlist { id: 102 upgradelevel: 3 }");
    auto p = JianZhangDetailPanel::open(101);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(*p, "txt_level"), "Lv.12");
    EXPECT_EQ(labelText(*p, "txt_rank"), english("panel_jianzhang_junxian_7") + "+1");
    p->step(-1);
    EXPECT_EQ(p->captain(), 102) << "stepping wraps around";
    frame();
    tap(centreOf(*p->layout->getChild("btn_upgrade")));
    auto up = JianZhangUpgradePanel::panel();
    ASSERT_NE(up, nullptr);
    // The training screen must take the captain the detail has stepped to, 102, and not the one it
    // was opened on, 101.
    EXPECT_EQ(up->captain(), 102);
    up->closePanel();
    // Captain 102 was dismissed: the next refresh closes the detail.
    captains("captainlist { id: 101 }");
    deliver<msg::DseCaptainPieceList>("");  // the piece list redraws the detail
    EXPECT_FALSE(JianZhangDetailPanel::isOpen());
    // Closed screens take the replies that close them.
    deliver<msg::DseFireCaptain>("res: 0 id: 102");
    deliver<msg::DseEquipCaptain>("res: 0 captainid: 102 pos: 1");
    // Opening returns null when the model has no such captain, so a caller has to check the result
    // before using it.
    EXPECT_EQ(JianZhangDetailPanel::open(102), nullptr) << "an unknown captain opens nothing";
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
}

// A dismissal is answered by its result, then by the captain list without
// the captains dismissed: the detail of one of them closes, so no button of
// it acts on a captain the player no longer has; the detail of a captain the
// list keeps stays and shows the list's record.
TEST_F(GearSubScreens, TheCaptainListAfterADismissalClosesTheDismissedCaptainsDetail) {
    struct Case {
        int shown;
        bool staysOpen;
    };
    // Captain 102 is dismissed in both cases; only the captain whose detail is on show differs,
    // 102 in the first and 101 in the second.
    for (const auto& c : {Case{102, false}, Case{101, true}}) {
        captains("captainlist { id: 101 upgradelevel: 4 } captainlist { id: 102 upgradelevel: 3 }");
        ASSERT_NE(JianZhangDetailPanel::open(c.shown), nullptr);
        deliver<msg::DseFireCaptain>("res: 0 id: 102");
        // The list leaves out 102 and raises 101 from level 4 to 5. Reading "Lv.5" then proves
        // that the open detail was redrawn from the new record, since a screen merely left alone
        // would still say 4.
        deliver<msg::DseCaptainList>("captainlist { id: 101 upgradelevel: 5 }");
        EXPECT_EQ(JianZhangDetailPanel::isOpen(), c.staysOpen) << "the detail of captain " << c.shown;
        // The pointer is null in the case that closed the detail. In the other one the panel is
        // closed by hand, so the next round does not start with it open.
        if (auto p = JianZhangDetailPanel::panel()) {
            EXPECT_EQ(labelText(*p, "txt_level"), "Lv.5");
            p->closePanel();
        }
    }
}

TEST_F(GearSubScreens, TheAssignmentListsThePositionsAndAssignsAFreeCaptain) {
    captains("captainlist { id: 101 } captainlist { id: 102 } captainlist { id: 103 }");
    // A captainid of 0 means the position has no captain. Ship s1 has captain 101, so position 2
    // is the free one and 102 and 103 are the captains left to choose from.
    fleet("soldierlist { shipid: 's1' captainid: 101 } soldierlist { shipid: 's2' captainid: 0 }");
    auto all = AllCaptainPanel::open();
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->positionOfRow(2), 2);
    // Rows past the last position answer 0, which cannot be mistaken for a position because
    // positions count from 1.
    EXPECT_EQ(all->positionOfRow(3), 0) << "two positions";
    EXPECT_FALSE(all->layout->getNode("row_3")->isVisible());
    frame();
    tap(centreOf(*all->layout->getNode("row_2")->getChild("btn_pick")));
    auto change = JianZhangChangePanel::panel();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->position(), 2);
    // The extra parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(change->shown(), (std::vector<int>{103, 102})) << "captain 101 is on position 1; captain order";
    const auto m = mark();
    // Rows count from 1, so row 1 is the first captain shown, 103. The position comes from the row
    // tapped in the assignment, which is why the request carries 2.
    change->assignRow(1);
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceEquipCaptain"});
    EXPECT_EQ(map->GetPkg<msg::DceEquipCaptain>().captainid(), 103);
    EXPECT_EQ(map->GetPkg<msg::DceEquipCaptain>().pos(), 2);
    // The reply closes the choice; the next fleet-position list redraws the assignment.
    deliver<msg::DseEquipCaptain>("res: 0 captainid: 103 pos: 2");
    EXPECT_FALSE(JianZhangChangePanel::isOpen());
    // The equip reply only closes the choice; the ship's new captain reaches the assignment with
    // this list. The panel pointer taken at the start is still valid, as the assignment stayed
    // open underneath.
    deliver<msg::DseSoldierList>("soldierlist { shipid: 's1' captainid: 101 } soldierlist { shipid: 's2' captainid: 103 }");
    EXPECT_EQ(labelText(all->layout->getNode("row_2"), "txt_level"), english("Config_captainData_1_103"));
}

TEST_F(GearSubScreens, ThePiecesComposeWhatTheyCoverSellAKindAndRedrawOnThePieceList) {
    captains("captainlist { id: 101 }");
    // A piece id is 2000 plus the captain's id: 2101 belongs to captain 101 and 2104 to 104.
    // Nothing answers to 9999, so three records give two rows.
    JianZhangOptData::instance().addPieceData(
        parseMessage<msg::DseCaptainPieceList>("captainpiecelist { id: 2101 count: 50 } captainpiecelist { id: 2104 count: 3 } "
                                        "captainpiecelist { id: 9999 count: 5 }")
            .captainpiecelist());
    auto p = JianzhangPieceExchangePanel::open();
    ASSERT_NE(p, nullptr);
    // This is an assertion that stops the test, since the checks and calls below use both rows.
    ASSERT_EQ(p->kinds().size(), 2u) << "a piece without its captain is left out";
    EXPECT_EQ(labelText(p->layout->getNode("row_1"), "txt_level"), "50/50");
    // Captain 101 is already owned, and the row says so, yet composing it further down still sends
    // its request.
    EXPECT_EQ(labelText(p->layout->getNode("row_1"), "txt_state"), english("panel_jianzhang_piece_owned"));
    auto m = mark();
    // Three pieces do not cover the captain, so the screen refuses with a text and sends nothing.
    p->composeRow(2);
    EXPECT_EQ(toastSince(m), english("panel_jianzhang_piece_short", {60LL}));
    EXPECT_TRUE(sentSince(m).empty());
    p->composeRow(1);
    // The mark is still the one from before the refused row, so this single entry covers both
    // attempts.
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceComposeCaptain"});
    EXPECT_EQ(map->GetPkg<msg::DceComposeCaptain>().id(), 101);
    m = mark();
    p->sellRow(2);
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceCaptainPieceSale"});
    // The sale names the captain, 104, and not the piece id 2104 that the list uses.
    EXPECT_EQ(map->GetPkg<msg::DceCaptainPieceSale>().captainid(), 104);
    // The piece list after the sale redraws the rows.
    deliver<msg::DseCaptainPieceList>("captainpiecelist { id: 2101 count: 50 }");
    EXPECT_EQ(p->kinds().size(), 1u);
    EXPECT_FALSE(p->layout->getNode("row_2")->isVisible());
    deliver<msg::DseCaptainPieceSale>("res: 0");
    EXPECT_EQ(Alerts::instance().toasts().back(), english("panel_jianzhang_piece_sale_wind_0"));
}

// The captain screen opens twice on its own road (at once and on the captain
// data); a sub-screen may be opened again while open. A tap must still send once.
TEST_F(GearSubScreens, AScreenOpenedTwiceSendsOncePerTap) {
    // If opening a screen a second time bound its button again, one tap would run the handler
    // twice. The exact comparison below would then see two requests where one is expected.
    captains("captainlist { id: 101 }");
    // The piece is at remould level 1 and its grade allows 3, so the remould is not refused and a
    // tap has something to send.
    pieces("list { id: 'p' seikoid: 1 remouldlevel: 1 }");
    struct Case {
        const char* what;
        std::function<std::shared_ptr<BasePanel>()> openTwice;
        const char* button;  // a node path below the screen's root
        const char* sent;
    };
    const std::vector<Case> cases = {
        {"the captain screen",
         [] {
             // This call already opens the screen, and the next one opens it again, as when the
             // captain data arrives afterwards.
             JianZhangSystem::instance().OpenPanelSocket();
             JianZhangSystem::instance().OpenPanel();  // the captain data arrived
             return JianzhangPanel::panel();
         },
         "item_1/btn_upgrade", "DceUpgradeCaptain"},
        {"the remould",
         [] {
             JingGongGZPanel::open("p");
             return JingGongGZPanel::open("p");
         },
         "btn_ok", "DceRemouldSeiko"},
    };
    for (const auto& c : cases) {
        auto p = c.openTwice();
        ASSERT_NE(p, nullptr) << c.what;
        // The path walks from the screen's root, so one string reaches both a button inside a card
        // and one directly on the screen.
        auto button = p->layout->findPath(c.button);
        ASSERT_NE(button, nullptr) << c.what;
        frame();
        const auto m = mark();
        tap(centreOf(*button));
        EXPECT_EQ(sentSince(m), std::vector<std::string>{c.sent}) << c.what;
        BasePanel::CloseAllPanel();
        frame();
    }
}

TEST_F(GearSubScreens, TheSeikoDetailStepsBetweenTheFilledSlotsOfItsShip) {
    pieces("list { id: 'a' seikoid: 1 upgradelevel: 1 } list { id: 'c' seikoid: 3 upgradelevel: 2 } "
           "list { id: 'd' seikoid: 4 upgradelevel: 1 } list { id: 'x' seikoid: 2 upgradelevel: 1 }");
    // In the seiko list the text '0' stands for an empty slot. Ship s1 has a, c and d in slots 1,
    // 3 and 4; x is owned but fitted nowhere.
    fleet("soldierlist { shipid: 's1' seikolist: ['a', '0', 'c', 'd'] }");
    auto p = JingGongDetilPanel::open("c");
    ASSERT_NE(p, nullptr);
    // The number in the text is the fleet position of the ship, 1, and not the slot of the piece,
    // which is 3.
    EXPECT_EQ(labelText(*p, "txt_state"), english("panel_jinggong_fitted_at", {1LL}));
    // The remould level and the button's caption are two labels with nearly the same name, so
    // writing the level to the wrong one would wipe the caption.
    EXPECT_EQ(labelText(*p, "txt_remould_lv"), "+0");
    EXPECT_EQ(labelText(*p, "txt_remould"), "Remould") << "the button keeps its caption";
    EXPECT_TRUE(p->layout->getChild("btn_prev")->isVisible());
    EXPECT_TRUE(p->layout->getChild("btn_next")->isVisible());
    // From slot 3 the step passes over slot 2, which is empty, and lands on slot 1.
    p->step(-1);
    EXPECT_EQ(p->piece(), "a");
    EXPECT_FALSE(p->layout->getChild("btn_prev")->isVisible()) << "slot 1 is the first filled one";
    // Stepping stops at the ends here, unlike the captain detail, which wraps around.
    p->step(-1);
    EXPECT_EQ(p->piece(), "a") << "nothing before the first";
    p->step(1);
    EXPECT_EQ(p->piece(), "c") << "the empty slot 2 is skipped";
    // A second open shows its piece; an unfitted piece has no slots to step
    // through and no ship totals.
    p = JingGongDetilPanel::open("x");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->piece(), "x");
    EXPECT_FALSE(p->layout->getChild("btn_next")->isVisible());
    EXPECT_FALSE(p->layout->getChild("btn_total")->isVisible());
    // Stepping must be harmless for a piece on no ship, even if it is called without the hidden
    // button.
    p->step(1);
    EXPECT_EQ(p->piece(), "x");
}

TEST_F(GearSubScreens, SeikoActionsSendOrRefuse) {
    struct Case {
        const char* what;
        const char* piece;  // one SeikoData record, id 'p'
        std::function<void()> act;
        const char* sent;
        const char* toast;
    };
    // The grade is 3 in the table, so remould level 2 may still rise and level 3 may not. A red
    // piece is refused with the same text even at level 1. For a reduction, one trained value is
    // enough: 0, 3, 0, 0 is sent, while four zeros at upgrade level 1 are refused.
    const std::vector<Case> cases = {
        {"remould below the grade", "seikoid: 1 remouldlevel: 2", [] { JingGongGZPanel::open("p")->remould(); },
         "DceRemouldSeiko", ""},
        {"remould at the grade", "seikoid: 1 remouldlevel: 3", [] { JingGongGZPanel::open("p")->remould(); }, "",
         "panel_jinggong_remould_max"},
        {"remould a red piece", "seikoid: 1 remouldlevel: 1 isred: true", [] { JingGongGZPanel::open("p")->remould(); }, "",
         "panel_jinggong_remould_max"},
        {"upgrade all", "seikoid: 1 upgradelevel: 3", [] { JingGongSJPanel::open("p")->upgrade(true); }, "DceUpgradeSeiko", ""},
        {"train", "seikoid: 1", [] { JingGongKFPanel::open("p")->train(); }, "DceForgeSeiko", ""},
        {"reduce an untouched piece", "seikoid: 1 upgradelevel: 1 buffvaluelist: [0, 0, 0, 0]",
         [] { JingGongDetilPanel::open("p")->reduce(); }, "", "panel_jinggong_reduce_none"},
        {"reduce a trained piece", "seikoid: 1 upgradelevel: 1 buffvaluelist: [0, 3, 0, 0]",
         [] { JingGongDetilPanel::open("p")->reduce(); }, "DceReductionSeikoInfo", ""},
    };
    for (const auto& c : cases) {
        // The record is completed with the id p that every action opens, and it replaces the piece
        // of the case before.
        pieces(std::string("list { id: 'p' ") + c.piece + " }");
        const auto m = mark();
        c.act();
        EXPECT_EQ(sentSince(m), c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(toastSince(m), c.toast[0] ? english(c.toast) : "") << c.what;
        BasePanel::CloseAllPanel();
    }
    // Each of these three requests is sent by exactly one case, so the message read here is the
    // one that case filled in.
    EXPECT_EQ(map->GetPkg<msg::DceUpgradeSeiko>().all(), 1);
    EXPECT_EQ(map->GetPkg<msg::DceForgeSeiko>().type(), JingGongKFPanel::kTrain);
    EXPECT_EQ(map->GetPkg<msg::DceReductionSeikoInfo>().type(), JingGongDetilPanel::kReduceOne);
}

TEST_F(GearSubScreens, TheReductionPreviewReducesThePieceOfTheDetailAndABatchPreviewOnlyShows) {
    pieces("list { id: 'p' seikoid: 1 upgradelevel: 4 }");
    // This call only asks what the reduction would give back. The piece is reduced after the
    // player confirms the preview that the reply opens.
    JingGongDetilPanel::open("p")->reduce();
    deliver<msg::DseReductionSeikoInfo>("type: 2 gold: 1200 proplist { id: 1633 count: 2 }");
    auto preview = JingGongRetiredPanel::panel();
    ASSERT_NE(preview, nullptr);
    // The reply carries no piece id, so the preview has to get it from the detail that asked.
    EXPECT_EQ(preview->piece(), "p");
    const auto m = mark();
    preview->confirm();
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceReductionSeiko"});
    EXPECT_EQ(map->GetPkg<msg::DceReductionSeiko>().seikoid(), "p");
    // The preview closes on confirming, without waiting for the reply, so it cannot be confirmed a
    // second time.
    EXPECT_FALSE(JingGongRetiredPanel::isOpen());
    // The reduced piece is gone: the refresh closes its detail.
    pieces("");
    // Emptying the model does not touch the screen; this refresh looks the piece up again, finds
    // nothing and closes the detail.
    JingGongSystem::updateCurShowJGPanel();
    EXPECT_FALSE(JingGongDetilPanel::isOpen());
    // A batch preview names no piece; its confirmation sends nothing.
    JingGongRetiredPanel::open(parseMessage<msg::DseReductionSeikoInfo>("type: 1 gold: 10"));
    const auto m2 = mark();
    JingGongRetiredPanel::panel()->confirm();
    EXPECT_TRUE(sentSince(m2).empty());
}

// A preview of 401 pieces goes in two chunks: the preview opens once, on the
// sum of both (the second chunk reuses the reply object, the first one's
// values survive); the next preview starts from nothing, and one whose
// chunks did not all come does not mix into the next.
TEST_F(GearSubScreens, AChunkedReductionPreviewShowsEveryChunkMergedOnce) {
    // Short patterns replace the shipped texts, so the expected labels can be written out in full
    // and show the merged sums directly.
    tables.text("panel_jinggong_reduce_gold", "Gold #0#");
    tables.text("panel_jinggong_reduce_material", "Material #0#");
    tables.text("panel_jinggong_reduce_item", "#0# x#1#");
    std::vector<std::string> ids;
    for (int i = 0; i < 401; ++i) ids.push_back(std::to_string(i + 1));
    auto& sender = SocketSender::instance();
    // Returns a marker text when the preview is shut, so a failed check reports it and does not
    // use a null panel.
    const auto shown = [this](const char* label) {
        auto p = JingGongRetiredPanel::panel();
        return p ? labelText(*p, label) : std::string("<shut>");
    };
    sender.GetReductionSeikoInfo(ids, 1);
    ASSERT_EQ(sender.getSendCount(), 2);
    // The first chunk brings gold 100, material 3 and two of item 7. The second brings gold 40, no
    // material, five more of item 7 and one of item 8.
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 100 remouldmaterial: 3 proplist { id: 7 count: 2 }");
    EXPECT_FALSE(JingGongRetiredPanel::isOpen()) << "the preview waits for its second chunk";
    EXPECT_NE(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << "the wait stays up for the next chunk";
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 40 proplist { id: 7 count: 5 } proplist { id: 8 count: 1 }");
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    // Gold is 100 + 40 = 140. The material stays at 3 although the second chunk has none, and item
    // 7 is merged into one entry of 2 + 5 = 7 with item 8 after it.
    EXPECT_EQ(shown("txt_gold"), "Gold 140");
    EXPECT_EQ(shown("txt_material"), "Material 3");
    EXPECT_EQ(shown("txt_items"), "7 x7, 8 x1");
    JingGongRetiredPanel::close();

    sender.GetReductionSeikoInfo(ids, 1);
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 1");
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 2");
    // The sum is 1 + 2 = 3; with the totals of the first preview kept it would be 143.
    EXPECT_EQ(shown("txt_gold"), "Gold 3") << "the next preview starts from nothing";
    JingGongRetiredPanel::close();

    sender.GetReductionSeikoInfo(ids, 1);
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 100");  // its second chunk never comes
    // Asking again has to drop both the stored 100 gold and the count of chunks received.
    sender.GetReductionSeikoInfo(ids, 1);
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 1");
    // If the stale chunk were still counted, this reply would complete the pair and open the
    // preview on 101 gold.
    EXPECT_FALSE(JingGongRetiredPanel::isOpen()) << "the new preview waits for both of its chunks";
    deliver<msg::DseReductionSeikoInfo>("type: 1 gold: 2");
    EXPECT_EQ(shown("txt_gold"), "Gold 3");
}

// From level 70 the seiko screen opens on the list that follows its
// requests, once; a later list redraws the open screen.
TEST_F(GearSubScreens, TheSeikoScreenOpensOnceOnTheListItAskedFor) {
    PlayerOptData::instance().setLevel(70);
    // The call sends requests and leaves the screen shut, so the player never sees it without its
    // list.
    JingGongSystem::instance().openJingGongPanel();
    EXPECT_FALSE(JingGongPanel::isOpen());
    deliver<msg::DseSeikoList>("Seiko { }");
    auto first = JingGongPanel::panel();
    ASSERT_NE(first, nullptr);
    deliver<msg::DseSeikoList>("Seiko { }");
    // Comparing the pointers shows that the panel is the same object, not an equal one opened in
    // its place.
    EXPECT_EQ(JingGongPanel::panel(), first) << "a later list redraws the same screen";
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
}

TEST_F(GearSubScreens, TheTotalsAndTheCompositionResultKeepTheirOwnRows) {
    // No fleet is set up in this test, so position 3 has no ship. The screen still opens, only
    // without rows.
    JingGongSystem::openShipJingGongAddPropertyPanel(3);
    auto empty = JingGongShipInfoPanel::panel();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->layout->getNode("row_1")->isVisible()) << "a position without a ship has no rows";
    JingGongShipInfoPanel::close();
    // Each pair is a name and a value already written as text, so "12" and "3%" are shown as given
    // and two pairs fill two rows.
    JingGongShipInfoPanel::open({{"Fire", "12"}, {"Armour", "3%"}});
    auto totals = JingGongShipInfoPanel::panel();
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(labelText(totals->layout->getNode("row_2"), "txt_level"), "3%");
    EXPECT_FALSE(totals->layout->getNode("row_3")->isVisible());
    auto pkg = parseMessage<msg::DseComposeSeiko>("res: 0 seikounitlist { seikoid: 2 num: 3 }");
    JingGongHCPanel::open(pkg);
    // The row must still read x3 after this change to 9, so the screen may not go back to the
    // reply object later.
    pkg.mutable_seikounitlist(0)->set_num(9);  // the reply object is reused
    auto hc = JingGongHCPanel::panel();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(labelText(hc->layout->getNode("row_1"), "txt_level"), "x3");
}

TEST_F(GearSubScreens, TheTacticDetailAppliesResetsAndRedrawsOnTheReply) {
    auto& science = ScienceSystem::instance();
    // Tactic 1 is at level 3 and applied, as applyid is 1. Tactic 2 is not open yet, and tactic 3
    // is open but at level 0, since its id is the bare 3000.
    science.setZhanshuData(parseMessage<msg::DseStrategyOpt>(
        "res: 0 type: 1 strategyData { applyid: 1 strategys { shareid: 1003 isopen: true } "
        "strategys { shareid: 2000 isopen: false } strategys { shareid: 3000 isopen: true } }"));
    struct Case {
        int index;
        bool reuse;
        const char* sent;
        const char* toast;
    };
    // The index counts from 1. Tactic 1 is refused as already applied, 2 as locked, and 3 can be
    // applied. Resetting tactic 3 is refused because it has no trained levels to give back.
    const std::vector<Case> cases = {
        {1, false, "", "panel_science_tactic_already"},
        {2, false, "", "panel_science_tactic_locked"},
        {3, false, "DceStrategyOpt", ""},
        {3, true, "", "panel_science_tactic_nothing"},
    };
    for (const auto& c : cases) {
        auto p = ZhanshuOtherPanel::open(c.index);
        ASSERT_NE(p, nullptr);
        const auto m = mark();
        if (c.reuse) p->reuse();
        else p->use();
        EXPECT_EQ(sentSince(m), c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.index;
        EXPECT_EQ(toastSince(m), c.toast[0] ? english(c.toast) : "") << c.index;
        p->closePanel();
    }
    // Only the third case sends anything, so this message is the one that applies tactic 3, and
    // its first parameter is the tactic's index.
    EXPECT_EQ(map->GetPkg<msg::DceStrategyOpt>().type(), 3);
    EXPECT_EQ(map->GetPkg<msg::DceStrategyOpt>().parafirst(), 3);

    // From the science centre's tactics tab; the tactic reply redraws the detail.
    science.openNewSciencePanel(4);
    science.openPanel();
    auto centre = ScienceCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    frame();
    tap(centreOf(*centre->layout->getNode("row_1")->getChild("btn_action")));
    auto detail = ZhanshuOtherPanel::panel();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->index(), 1);
    EXPECT_EQ(labelText(*detail, "txt_level"), "3/30");
    // The id moves from 1003 to 1004, so the level goes from 3 to 4. The detail is not opened
    // again: the same panel has to pick up the new record.
    deliver<msg::DseStrategyOpt>("res: 0 type: 3 strategyData { applyid: 1 strategys { shareid: 1004 isopen: true } }");
    EXPECT_EQ(labelText(*detail, "txt_level"), "4/30");
}

// The tactics tab asks for the fleet and the training state; only the reply
// turns the centre to the tab, which lists the tactics it brought.
TEST_F(GearSubScreens, TheTacticsTabAsksForTheTrainingStateAndItsReplyListsTheTactics) {
    auto& science = ScienceSystem::instance();
    science.openNewSciencePanel(1);
    science.openPanel();
    auto centre = ScienceCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    frame();
    // The mark comes after the centre has opened, so the requests made for opening it are not
    // counted as the tab's.
    const auto m = mark();
    tap(centreOf(*centre->layout->getChild("btn_tab_4")));
    const auto asked = sentSince(m);
    // Stops the test on an empty list, because reading the last entry of an empty vector is
    // undefined.
    ASSERT_FALSE(asked.empty());
    // Only the last request is compared, as the tab asks for the fleet before it asks for the
    // training state.
    EXPECT_EQ(asked.back(), "DceStrategyOpt");
    EXPECT_EQ(map->GetPkg<msg::DceStrategyOpt>().type(), 1);
    // Turning the tab at once would show it with no tactics, or with old ones, until the reply
    // came.
    EXPECT_EQ(centre->tab(), 1) << "the tab waits for the training state";
    deliver<msg::DseStrategyOpt>("res: 0 type: 1 strategyData { applyid: 1 strategys { shareid: 1003 isopen: true } }");
    EXPECT_EQ(centre->tab(), 4);
    ASSERT_TRUE(centre->layout->getNode("row_1")->isVisible());
    // The applied mark follows the level because the reply's applyid is 1, the tactic in this row.
    EXPECT_EQ(labelText(centre->layout->getNode("row_1"), "txt_level"), "3/30  " + english("panel_science_tactic_applied"));
}

}  // namespace
}  // namespace kh::test
