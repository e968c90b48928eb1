// Plunder: the target list's order (players first, then NPCs; a script's
// fixed targets), what a fight does without electricity, the piece
// kind carried by the target and fight requests, and the road through the
// devserver's rules: the piece list opens the screen, a missing piece's
// targets, a won fight's piece, ten fights in a row, and composing a set;
// the one-key plunder's request from its options dialog and its report.

#include "app/battle/BattleResultSystem.h"
#include "../CrossServerTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/base/SenderHooks.h"
#include "app/contests/PlunderSystem.h"
#include "app/ports/contests/ScriptedRobberyTargets.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/PaperPartTables.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/services/WarehouseSystem.h"
#include "ServicesFake.h"
#include "EnglishText.h"

namespace kh::test {
namespace {

// Looked up through instance() on each call, so the loops that build a new world per case hold no
// reference from one world to the next.
PlunderSystem& plunder() { return PlunderSystem::instance(); }

// The plunder world's pieces: the first part set has one piece, the second another.
class PlunderTestWorld : public CrossServerTestWorld {
public:
    PlunderTestWorld() {
        // The first two columns carry the piece id and its set id: piece 1010101 belongs to set
        // 10101, piece 1010102 to set 10102. With one row per set, a single held piece makes a set
        // complete, which lets the road test go from a missing piece to a composed set with very
        // few steps.
        table("partspieces.txt", "1010101\t10101\tKeel\ta\t1\t1\t\n1010102\t10102\tRudder\ta\t1\t1\t\n");
        addSenderHooks(*modules);
        modules->addContract<ModelTables, ModelTableLookups>();
        modules->add<WarehouseSystem>();  // the bag's list reply comes with the bag's adder
        // The battle's replies of the client's families count the fleet a fight starts with.
        modules->add<BattleResultSystem>();
    }
    // The commander's electricity, as the player record carries it.
    void electric(int n) { PlayerOptData::instance().setElectric(n); }
    // The devserver's answer to the request last sent, without the commander
    // record it pushes (the record's own replies are not under test here).
    template <class Request>
    void answerPieces() {
        // The rule is found by the request's message name, so the template argument alone picks
        // it. An ASSERT in this helper leaves only the helper; the calling test goes on and fails
        // at its own checks.
        const auto* rule = devserver::world::standardRules()->find(Request::descriptor()->name());
        ASSERT_NE(rule, nullptr);
        // The exchange reads the request last sent and works on this world's state, which the
        // tests inspect afterwards. A second call without a new request in between answers the
        // same request again.
        devserver::world::Exchange ex(last<Request>(), state, "30001", 1767000000);
        (*rule)(ex);
        for (const auto& out : ex.out()) {
            // Because this message is skipped, what a rule does to the player's figures shows in
            // state and does not reach the client through it. Tests that need the same electricity
            // on both sides set state and call electric() as well.
            if (out.message->GetDescriptor()->name() == "DseUserData") continue;
            std::string body;
            // The partial form serializes a reply even if a required field is unset, so an
            // incomplete reply still reaches the client's own parsing.
            out.message->SerializePartialToString(&body);
            ASSERT_TRUE(transport->receiveBytes(
                frames::incomingFrame(map->IdOf(out.message->GetDescriptor()).value_or(0), body)));
        }
    }
};

// Folds uid and target type into one string so that a single comparison covers order and kind: uid
// p1 with type 2 becomes "p1p", uid 1 with any other type becomes "1n".
std::vector<std::string> targetUids() {
    std::vector<std::string> out;
    for (const auto& t : plunder().getRobberyItemList()) out.push_back(t.serverData.uid() + (t.type == 2 ? "p" : "n"));
    return out;
}

// The uids of the two groups differ, so a wrong order and a wrong type suffix give different
// failures in targetUids().
constexpr const char* kTwoPlayersThreeNpcs =
    "playerlist { list { uid: \"p1\" } list { uid: \"p2\" } } npclist { list { uid: \"1\" } list { uid: \"2\" } list { uid: \"3\" } }";

TEST(PlunderTargets, PlayersComeFirstThenTheNpcsAndASecondListRefreshesTheOpenScreen) {
    PlunderTestWorld w;
    w.deliver<msg::DseRobberyList>(kTwoPlayersThreeNpcs);
    EXPECT_EQ(targetUids(), (std::vector<std::string>{"p1p", "p2p", "1n", "2n", "3n"}));
    ASSERT_TRUE(PlunderFightPanel::isOpen());
    // The first list opens the screen itself and must not count as a refresh; only the second one,
    // which finds the screen open, raises the count to 1.
    EXPECT_EQ(plunder().getrefreshchange_count(), 0);
    w.deliver<msg::DseRobberyList>("npclist { list { uid: \"7\" } }");
    EXPECT_EQ(plunder().getrefreshchange_count(), 1) << "a list arriving at an open fight screen marks the refresh";
    // The second list carries no players and one NPC. Getting just "7n" shows that a new list
    // replaces the old targets instead of being appended to them.
    EXPECT_EQ(targetUids(), (std::vector<std::string>{"7n"}));
}

// A script that fixes the targets (the tutorial's plunder lesson) replaces
// the server's offer with its own, as NPC targets in its order; a script
// that gives none leaves the offer as it is.
TEST(PlunderTargets, AScriptsTargetsReplaceTheServersOfferWhileItGivesAny) {
    // The second case registers a script too, one that returns an empty list. It covers a script
    // that is present but gives nothing, not the absence of a script.
    const struct {
        const char* what;
        std::vector<std::string> scripted;
        std::vector<std::string> shown;
    } cases[] = {
        {"scripted", {"100", "99"}, {"100n", "99n"}},
        {"nothing scripted", {}, {"p1p", "p2p", "1n", "2n", "3n"}},
    };
    for (const auto& c : cases) {
        PlunderTestWorld w;
        // The script has to be in place before the list is delivered, since the offer is replaced
        // when the reply is handled. The uids are copied into the closure, so it does not depend
        // on the loop variable.
        ports::addScriptedRobberyTargets("script", [uids = c.scripted] {
            std::vector<msg::RankPlayer> out;
            for (const auto& uid : uids) out.emplace_back().set_uid(uid);
            return out;
        });
        w.deliver<msg::DseRobberyList>(kTwoPlayersThreeNpcs);
        EXPECT_EQ(targetUids(), c.shown) << c.what;
    }
}

TEST(PlunderFight, WithoutElectricityTheFriendsGiftsOrTheTokenDialogOpenInstead) {
    struct Case {
        int electric, gifts, draws, tokens;
        const char* expected;  // "fight", "friends", "use", "buy"
    };
    // Electricity comes first, then a friend's gift, then tokens. A gift counts only while a draw
    // is left: one gift and one draw lead to the friends, but one gift without a draw and two
    // tokens lead to the use dialog, and two gifts without a draw or token lead to the buy dialog.
    const Case cases[] = {
        {3, 0, 0, 0, "fight"}, {0, 1, 1, 0, "friends"}, {0, 1, 0, 2, "use"},
        {0, 0, 0, 2, "use"},   {0, 0, 0, 0, "buy"},     {0, 2, 0, 0, "buy"},
    };
    for (const auto& c : cases) {
        PlunderTestWorld w;
        w.electric(c.electric);
        auto& friends = ServicesFake::instance();
        friends.answer("getGetFriendsNum", c.gifts);
        friends.answer("drawnum", c.draws);
        w.deliverText<msg::DsePropList>("proplist { id: 1132 count: " + std::to_string(c.tokens) + " }");
        w.clearSent();
        // Emptied just before the call, so a recorded "Friends" can only come from the attempted
        // fight.
        friends.places.clear();
        const bool sent = plunder().RobbertyBattleStar("40000301");
        // The order of the tests matters: the use and buy forms are the same dialog, so the mode
        // is checked first and an open dialog in any other mode counts as "buy".
        const std::string got = sent                                      ? "fight"
                                : friends.places.names() == std::vector<std::string>{"Friends"} ? "friends"
                                : PlunderTokenAlert::isOpen() && PlunderTokenAlert::panel()->mode() == PlunderTokenAlert::Use ? "use"
                                : PlunderTokenAlert::isOpen()             ? "buy"
                                                                          : "nothing";
        EXPECT_EQ(got, c.expected) << c.electric << " electricity, " << c.gifts << " gifts, " << c.draws << " draws, "
                                   << c.tokens << " tokens";
        // The token's card reads the tokens the bag holds, not its layout's figure.
        if (PlunderTokenAlert::isOpen()) {
            EXPECT_EQ(w.labelOf(*PlunderTokenAlert::panel(), "item_panel/txt_count"), std::to_string(c.tokens)) << c.expected;
        }
        // The return value and the traffic must agree: true goes with exactly one battle request,
        // false with none, whichever dialog opened.
        EXPECT_EQ(w.sentCount("DceBattleStart"), sent ? 1 : 0);
        if (sent) {
            EXPECT_EQ(plunder().getPlunderUid(), "40000301");
        }
    }
}

TEST(PlunderFight, TheKindOfThePieceGoesIntoTheTargetAndFightRequests) {
    for (const int kind : {PlunderPanel::kMedals, PlunderPanel::kParts}) {
        PlunderTestWorld w;
        w.electric(5);
        auto panel = PlunderPanel::open();
        ASSERT_NE(panel, nullptr);
        panel->showKind(kind);
        // The panel's shown kind and the system's plunder type are set separately here; the
        // requests below are sent by the system directly, not by a button of the panel.
        plunder().setPlunderType(kind);
        plunder().GetRobberyList(2010102);
        EXPECT_EQ(w.last<msg::DceRobberyList>().partpieceid(), 2010102);
        // The request does not carry the panel's kind number: kind 5 travels as type 2, the other
        // kind as type 1. The fight request repeats this mapping in robberytype.
        EXPECT_EQ(w.last<msg::DceRobberyList>().type(), kind == 5 ? 2 : 1) << "kind " << kind;
        plunder().RobbertyTenBattleStar("3");
        const auto& q = w.last<msg::DceBattleStart>();
        EXPECT_EQ(q.type(), 8);
        EXPECT_EQ(q.sweep(), 1);
        // The fight call is given only the target "3". The piece comes from the GetRobberyList
        // call before it, so that call must precede a fight.
        EXPECT_EQ(q.partpieceid(), 2010102);
        EXPECT_EQ(q.robberytype(), kind == 5 ? 2 : 1) << "kind " << kind;
        EXPECT_EQ(q.targetid(), "3");
    }
}

// Reads the devserver's state, not the client's own count. A piece without an entry counts as 0,
// but the kind itself must already exist under "plunder", because a const lookup cannot create it.
long long heldPiece(const PlunderTestWorld& w, const char* kind, int id) {
    return devserver::world::jsonInt(w.state["plunder"][kind].value(std::to_string(id), nlohmann::json(0)));
}

TEST(PlunderRoad, TheListOpensTheScreenAMissingPiecesFightWinsItAndAFullSetComposes) {
    PlunderTestWorld w;
    // The devserver's rule spends the figure in state, while the client checks its own figure
    // before it sends a fight, so both start at 5.
    w.state["player"]["electric"] = 5;
    w.electric(5);
    plunder().GetPlunderList();
    // The comparison is exact, so an added, dropped or reordered request fails here. Only the
    // part-piece list is answered next, and that reply is what opens the screen.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceRecElectricList", "DceInvitedList", "DceRecommandInviteList",
                                                  "DceFriendList", "DceSoulPieceList", "DcePartPieceList", "DcePropList"}));
    w.answerPieces<msg::DcePartPieceList>();
    auto panel = PlunderPanel::panel();
    ASSERT_NE(panel, nullptr) << "the part-piece list opens the screen it was asked for";
    // The wish to open the screen is used up by the reply, so the list requested again after
    // composing does not count as another request to open it.
    EXPECT_FALSE(plunder().openFlag());
    const auto& rows = panel->rows();
    auto rowOf = [&rows](int set) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].setId == set) return i;
        // A set without a row yields rows.size(), which the ASSERT_LT checks below catch before
        // the value is used as an index.
        return rows.size();
    };
    const std::size_t missing = rowOf(10102), full = rowOf(10101);
    ASSERT_LT(missing, rows.size());
    ASSERT_LT(full, rows.size());
    EXPECT_EQ(rows[missing].firstMissing, 1010102);
    // 0 stands for a set with nothing missing; otherwise firstMissing is the id of the piece to
    // plunder.
    EXPECT_EQ(rows[full].firstMissing, 0);

    w.clearSent();
    panel->plunderRow(missing);
    w.answerPieces<msg::DceRobberyList>();
    ASSERT_TRUE(PlunderFightPanel::isOpen());
    EXPECT_EQ(plunder().getRobberyItemList().size(), 5u);
    // Copied before the fight, so the comparison does not depend on what happens to the target
    // list afterwards.
    const std::string holder = plunder().getRobberyItemList().front().serverData.uid();
    PlunderFightPanel::panel()->fightRow(0, false);
    EXPECT_EQ(w.last<msg::DceBattleStart>().targetid(), holder) << "the first row's holder is fought";
    w.answerPieces<msg::DceBattleStart>();
    EXPECT_EQ(heldPiece(w, "parts", 1010102), 1) << "the won fight brings the piece";
    // One fight costs one electricity: 5 becomes 4 in the devserver's state.
    EXPECT_EQ(devserver::world::playerFigure(w.state, "electric"), 4);

    w.clearSent();
    panel->composeRow(full);
    // The request names the set's piece, 1010101, and not the set id 10101 by which the row was
    // found.
    EXPECT_EQ(w.last<msg::DceComposeParts>().id(), 1010101);
    w.answerPieces<msg::DceComposeParts>();
    EXPECT_EQ(heldPiece(w, "parts", 1010101), 2);
    EXPECT_TRUE(shownAmong(w.toastsSinceClear(), "Composed 1.")) << ::testing::PrintToString(w.toastsSinceClear());
    // The sent list was cleared before composing, so this one request is the reload and not the
    // one that opened the screen.
    EXPECT_EQ(w.sentCount("DcePartPieceList"), 1) << "the used pieces come again";
    EXPECT_FALSE(w.waiting());
}

TEST(PlunderRoad, TenFightsRunAsFarAsTheElectricityGoesAndGiveTheScreenBack) {
    PlunderTestWorld w;
    w.state["player"]["electric"] = 3;
    w.electric(3);
    // Fixes the piece the fights are for; the ten-fight call itself names only the target.
    plunder().GetRobberyList(1010102);
    plunder().RobbertyTenBattleStar("1");
    w.answerPieces<msg::DceBattleStart>();
    auto ten = PlunderOpenTen::panel();
    ASSERT_NE(ten, nullptr);
    // Ten fights are asked for, but 3 electricity pays for 3: three fights, three wins, three
    // pieces held and 0 electricity left.
    EXPECT_EQ(ten->fights(), 3);
    EXPECT_EQ(ten->wins(), 3);
    EXPECT_EQ(heldPiece(w, "parts", 1010102), 3);
    EXPECT_EQ(devserver::world::playerFigure(w.state, "electric"), 0);
}

TEST(PlunderRoad, ASetWithAPieceMissingDoesNotCompose) {
    PlunderTestWorld w;
    plunder().ComposeParts(1010102, 0);
    // Cleared between the request and its answer, so the comparison below sees only what the
    // refusal says.
    w.clearToasts();
    w.answerPieces<msg::DceComposeParts>();
    EXPECT_EQ(heldPiece(w, "parts", 1010102), 0);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"Some pieces of this set are still missing."});
}

// ---- the one-key plunder ----

// Touches a check box of the options dialog through the engine's touch input.
void touchBox(PlunderTestWorld& w, const BasePanel& p, const std::string& path) {
    auto* box = p.layout->findPath(path).get();
    ASSERT_NE(box, nullptr) << path;
    // The touch begins and ends at the middle of the box's bounding rectangle, so it counts as a
    // tap on the box and not as a drag.
    const engine::Rect r = box->getCascadeBoundingBox();
    w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
    w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
}

TEST(PlunderOneKey, TheRunAsksForThePieceOfItsKindWithTheOptionsTheDialogShows) {
    struct Case {
        int kind;
        bool friends, tokens;
        int type;
    } cases[] = {
        {PlunderPanel::kParts, true, true, 1},
        {PlunderPanel::kMedals, true, false, 2},
        {PlunderPanel::kParts, false, true, 1},
        {PlunderPanel::kParts, false, false, 1},
    };
    for (const auto& c : cases) {
        PlunderTestWorld w;
        plunder().setPlunderType(c.kind);
        // The piece must be chosen before the list is delivered by hand, because the one-key
        // request takes its id, 1010102, from here.
        plunder().GetRobberyList(1010102);
        w.deliver<msg::DseRobberyList>(kTwoPlayersThreeNpcs);
        auto targets = PlunderFightPanel::panel();
        ASSERT_TRUE(targets);
        ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*targets, "btn_auto/btn")));
        auto options = AlertAutoPlunderPanel::panel();
        ASSERT_TRUE(options);
        // Both options start ticked; a touch unticks one.
        if (!c.friends) touchBox(w, *options, "ckb_1");
        if (!c.tokens) touchBox(w, *options, "ckb_2");
        // The second case unticks the tokens and the third expects them ticked without a touch, so
        // a choice must not carry over from one world to the next.
        EXPECT_EQ(plunder().AutoFriend, c.friends);
        EXPECT_EQ(plunder().AutoXunBao, c.tokens);
        w.clearSent();
        ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*options, "btn_red/btn_red")));
        EXPECT_FALSE(AlertAutoPlunderPanel::isOpen());
        ASSERT_EQ(w.sentCount("DceRobberyOneKey"), 1);
        const auto& q = w.last<msg::DceRobberyOneKey>();
        EXPECT_EQ(q.type(), c.type) << c.kind;
        EXPECT_EQ(q.id(), 1010102);
        EXPECT_EQ(q.drawfriend(), c.friends);
        EXPECT_EQ(q.autouseprop(), c.tokens);
        EXPECT_TRUE(w.waiting()) << "the run waits behind the loading frame";
    }
}

TEST(PlunderOneKey, TheDevserversRunWinsThePieceAndTheReportShowsItOrItsRefusalCloses) {
    PlunderTestWorld w;
    // Only the devserver's figure is set: the one-key request goes out whatever electricity the
    // client believes it has, and the rule decides how many fights it pays for.
    w.state["player"]["electric"] = 3;
    plunder().setPlunderType(PlunderPanel::kParts);
    plunder().GetRobberyList(1010102);
    w.deliver<msg::DseRobberyList>(kTwoPlayersThreeNpcs);
    w.clearSent();
    plunder().OneKeyPlunder();
    w.answerPieces<msg::DceRobberyOneKey>();
    EXPECT_FALSE(w.waiting());
    auto report = AlertAutoPlunderResultPanel::panel();
    ASSERT_TRUE(report);
    // 3 electricity gives 3 fights, each winning the piece, so the report, the drop line and the
    // held count all show 3 and the electricity ends at 0.
    EXPECT_EQ(report->shown().robtime(), 3);
    EXPECT_EQ(report->shown().getnum(), 3);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*report, "txt_report"), AlertAutoPlunderResultPanel::report(report->shown()));
    const auto piece = PartspiecesDataLib::getDataByid(1010102);
    ASSERT_TRUE(piece);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*report, "txt_drops"), piece->name + " x3");
    EXPECT_EQ(devserver::world::playerFigure(w.state, "electric"), 0);
    EXPECT_EQ(devserver::world::jsonInt(w.state["plunder"]["parts"]["1010102"]), 3);
    EXPECT_EQ(w.sentCount("DcePartPieceList"), 1) << "the pieces are asked for again";
    EXPECT_EQ(w.sentCount("DceSoulPieceList"), 1);

    // Out of electricity, with the friends' gift already drawn and no token: refused, the report closes.
    w.answerPieces<msg::DceRobberyOneKey>();
    EXPECT_EQ(devserver::world::playerFigure(w.state, "electric"), 0) << "the friends' gift was spent on a second run";
    // With both options off and no electricity, the third run has nothing to pay for a fight,
    // which forces the refusal.
    plunder().AutoFriend = false;
    plunder().AutoXunBao = false;
    plunder().OneKeyPlunder();
    w.clearToasts();
    w.answerPieces<msg::DceRobberyOneKey>();
    EXPECT_FALSE(AlertAutoPlunderResultPanel::isOpen());
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_AlertAutoPlunderPanel_result_wind_1")});
    EXPECT_FALSE(w.waiting());
}

// A refused one-key run says why and closes its report (a code of 1 to 6
// by its own text, any other by its number); a refused one-key composition
// says why. Each ends its wait.
TEST(PlunderOneKey, ARefusedRunOrCompositionSaysWhy) {
    PlunderTestWorld w;
    // The same code 3 appears for a run and for a composition with different texts, so each reply
    // must use its own set of messages. Code 12 lies outside 1 to 6 and is shown as a number.
    const struct {
        bool compose;
        int res;
        const char* toast;
    } cases[] = {
        {false, 3, "Nobody holds that piece now."},
        {false, 12, "Auto plunder finished (12)."},
        {true, 3, "You have no challenge books left."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.res));
        // A successful run first opens the report in every case; without it, the later check that
        // a refusal closes the report would pass for nothing.
        w.deliver<msg::DseRobberyOneKey>("res: 0 robtime: 1 getnum: 1");
        ASSERT_TRUE(AlertAutoPlunderResultPanel::isOpen());
        w.clearToasts();
        // No request is sent in this test, so the loading frame is raised by hand to give the
        // reply a wait to end.
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
        const std::string text = "res: " + std::to_string(c.res);
        if (c.compose) w.deliver<msg::DseCaptureOneKeyCompose>(text);
        else w.deliver<msg::DseRobberyOneKey>(text);
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{c.toast});
        // A refused composition leaves the report open, because it concerns another action than
        // the run the report describes.
        EXPECT_EQ(AlertAutoPlunderResultPanel::isOpen(), c.compose) << "a refused run closes its report";
        EXPECT_FALSE(w.waiting());
    }
}

// The report names each drop by its kind and id as the reward lists do: an
// amount by its own name, a piece by its row, one no table names by its number.
TEST(PlunderOneKey, TheReportNamesEachDropByItsKind) {
    PlunderTestWorld w;
    loadShippedTexts({"panel_bag_ten_resource_", "panel_auto_plunder_drop_id"});
    const auto rudder = PartspiecesDataLib::getDataByid(1010102);
    ASSERT_TRUE(rudder);
    // For an amount, the drop's type picks the text: type 3 uses the key ending in 3, and its id
    // of 0 plays no part. A type 9 drop is looked up by id, and 4040404, which has no row, falls
    // back to the text that shows the number.
    const struct {
        const char* what;
        std::string drop, shown;
    } cases[] = {
        {"a part piece", "type: 9 id: 1010102 count: 3", rudder->name + " x3"},
        {"gold", "type: 3 id: 0 count: 500", english("panel_bag_ten_resource_3") + " x500"},
        {"gems", "type: 4 id: 0 count: 20", english("panel_bag_ten_resource_4") + " x20"},
        {"a piece no table names", "type: 9 id: 4040404 count: 1", english("panel_auto_plunder_drop_id", {4040404}) + " x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.deliver<msg::DseRobberyOneKey>("res: 0 robtime: 1 getnum: 1 droplist { droplist { " + c.drop + " } }");
        // Fetched again after each delivery, so the label is read from the report that is open for
        // this case.
        auto report = AlertAutoPlunderResultPanel::panel();
        ASSERT_TRUE(report);
        EXPECT_EQ(CrossServerTestWorld::labelOf(*report, "txt_drops"), c.shown);
    }
}

}  // namespace
}  // namespace kh::test
