// The global arena's resource contest: what its page keeps, how an attack the
// server lets through is played and how a refused one is answered, and the
// ranking that opens only when the arena's rank request waits for it.

#include "BattleFake.h"
#include "CrossServerTestWorld.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/ports/battle/FightKind.h"
#include "app/shell/core/Alerts.h"
#include "arena.pb.h"

namespace kh::test {
namespace {

// The placeholder stands in for a missing request, so a test can check "this text" and "no dialog
// at all" with the same string comparison.
std::string openDialogText() {
    const auto& open = Alerts::instance().openRequest();
    return open ? open->text : "<no dialog>";
}

TEST(ResourceContest, ARefusedPageKeepsTheLastOneAndEveryPageRefreshesTheScreens) {
    CrossServerTestWorld w;
    // This accepted page sets values that all differ from zero or empty, so the refused page below
    // would visibly change each of them if it were stored.
    w.deliver<msg::DseResourceData>(
        "res: 0 resourcenum: 50 buychanlengnum: 2 rank: 9 enemylist { uid: \"7\" name: \"A\" } enemylist { uid: \"8\" }");
    ASSERT_TRUE(w.arena().getCurData());
    EXPECT_EQ(w.arena().getCurData()->resourcenum, 50);
    EXPECT_EQ(w.arena().getCurData()->buychanlengnum, 2);
    EXPECT_EQ(w.arena().getEnemyList().size(), 2u);

    // With res 3 the zeros and the absent enemy list must be ignored: the page still reads 50, 2
    // and two enemies.
    w.deliver<msg::DseResourceData>("res: 3 resourcenum: 0 buychanlengnum: 0");
    EXPECT_EQ(w.arena().getCurData()->resourcenum, 50) << "a refused page keeps the resource";
    EXPECT_EQ(w.arena().getCurData()->buychanlengnum, 2);
    EXPECT_EQ(w.arena().getEnemyList().size(), 2u);

    // The exchange's count that follows replaces the resource.
    w.deliver<msg::DseResourceExchange>("res: 0 resourcenum: 20");
    // The count is taken as the new total, not as a difference: 50 becomes 20, not 30.
    EXPECT_EQ(w.arena().getCurData()->resourcenum, 20);
}

TEST(ResourceContest, AnAttackLetThroughPlaysItsBattle) {
    // All three results count as let through and must play the same single fight. The world is
    // rebuilt and the fake's places cleared on each pass, so the counts of 1 belong to one
    // delivery.
    for (int res : {0, 1, 2}) {
        CrossServerTestWorld w;
        BattleFake::instance().places.clear();
        w.deliver<msg::DseResourceAttack>("res: " + std::to_string(res) +
                                          " resourceget: 12 deftac { name: \"D\" power: 900 } battleinfo { roundlist { roundid: 1 } }");
        EXPECT_EQ(BattleFake::instance().fights(ports::FightKind::GlobalArenaRaid), 1) << res;
        EXPECT_EQ(BattleFake::instance().rounds(), 1) << res;
        ASSERT_TRUE(w.arena().getBattleRecord()) << res;
        // The reply's resourceget of 12 reaches the battle record as add_gold.
        EXPECT_EQ(w.arena().getBattleRecord()->add_gold, 12) << res;
        // Nobody was chosen beforehand, so the name "D" can only come from the reply's deftac.
        ASSERT_TRUE(w.arena().getChoosePerson_value());
        EXPECT_EQ(w.arena().getChoosePerson_value()->name, "D");
        EXPECT_FALSE(Alerts::instance().dialogOpen()) << res;
    }
}

TEST(ResourceContest, ARefusedAttackOpensItsDialogOrToasts) {
    struct Case {
        const char* name;
        int res;
        int bought;  // purchases already made, from the page
        // A nullptr here means that no dialog may be open afterwards.
        const char* dialog;  // the dialog's text, or nullptr
        // Compared as a whole list, so an empty one means the refusal must raise no toast.
        std::vector<std::string> toasts;
    };
    // The cost table has rows for the first two purchases.
    const Case cases[] = {
        {"the defender was just beaten", 3, 0, "This player has just been beaten. Choose another opponent.", {}},
        {"no attempts left, a second purchase to make", 4, 1, "Buy one more attack for 30 gems?", {}},
        {"no attempts left and none to buy", 4, 2, nullptr, {"No more attacks can be bought today."}},
        {"another refusal", 7, 0, nullptr, {english("panel_guard_global_arean_show_txt_attack_default")}},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        // Each row is a purchase number and its price. With 1 bought the next is purchase 2,
        // priced 30; with 2 bought there is no row 3, so a toast replaces the offer.
        w.table("robResourceCost.txt", "1\t10\n2\t30\n");
        // The page has to arrive before the attack's reply, because the offer is worked out from
        // the purchases the page reported.
        w.deliver<msg::DseResourceData>("res: 0 buychanlengnum: " + std::to_string(c.bought));
        w.arena().setGgaFromFlag(true);
        BattleFake::instance().places.clear();
        // Cleared after the page, so that only toasts raised by the refusal are compared.
        w.clearToasts();
        w.deliver<msg::DseResourceAttack>("res: " + std::to_string(c.res));
        EXPECT_EQ(BattleFake::instance().rounds(), 0) << c.name;
        EXPECT_EQ(openDialogText(), c.dialog ? c.dialog : "<no dialog>") << c.name;
        EXPECT_EQ(w.newToasts(), c.toasts) << c.name;
    }
}

TEST(ResourceContest, TheBuyDialogBuysAnAttack) {
    CrossServerTestWorld w;
    w.table("robResourceCost.txt", "1\t10\n");
    // Without a page the purchases made count as none, so row 1 gives the price of 10.
    w.deliver<msg::DseResourceAttack>("res: 4");
    ASSERT_EQ(openDialogText(), "Buy one more attack for 10 gems?") << "no page yet: the first purchase";
    // Emptied before the press, so the list below holds only what OK sends.
    w.clearSent();
    Alerts::instance().pressOk();
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceBuy"});
    EXPECT_EQ(w.last<msg::DceResourceBuy>().type(), 1);
}

TEST(ResourceContest, TheRankingsOpenTheRankScreenOnlyWhenTheRankRequestWaits) {
    CrossServerTestWorld w;
    const std::string ranks = "gamelist { list { gameid: 3 score: 40 } } scorelist { list { name: \"A\" } list { name: \"B\" } }";
    // Nothing has asked for the ranking yet: the data is kept, but the screen must stay closed.
    w.deliver<msg::DseResourceRanklist>(ranks);
    EXPECT_FALSE(GuardGlobalAreanPRank::isOpen()) << "nobody asked for the ranking";
    ASSERT_NE(w.arena().getResourceRankData(), nullptr);
    EXPECT_EQ(w.arena().getResourceRankData()->scorelist().list_size(), 2);

    // This leaves the rank request waiting, which lets the next ranking reply open the screen.
    w.arena().openGlobalAreanRankPanel();
    // The reply has no scorelist, so the count falling from 2 to 0 shows that old entries are not
    // merged in.
    w.deliver<msg::DseResourceRanklist>("gamelist { }");
    EXPECT_TRUE(GuardGlobalAreanPRank::isOpen()) << "the first rank reply while the request waits";
    EXPECT_EQ(w.arena().getResourceRankData()->scorelist().list_size(), 0) << "every arrival replaces the rankings";
}

TEST(GlobalArenaReports, SharingBeforeAnyBattleTellsThePlayer) {
    CrossServerTestWorld w;
    auto reports = GuardGlobalAreanZBPanel::new_();
    ASSERT_TRUE(reports);
    // Cleared after the panel is built, so anything its creation sent or showed is not blamed on
    // the tap.
    w.clearSent();
    w.clearToasts();
    // The tap itself is asserted, since a button that was never hit would also leave the sent list
    // empty.
    ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*reports, "btn_share/btn_red")));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"Fight a battle of the contest first, then share it."});
}

}  // namespace
}  // namespace kh::test
