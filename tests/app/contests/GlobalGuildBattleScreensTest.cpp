// The cross-server guild battle's screens, driven by the replies of the
// devserver's rules and real taps: the data reply opens the main screen with
// the guild's round, a round's button the two guilds' versus list, a group's
// button the group's pairs, a pair's button the bout's replay request; the
// champions' button fills the honour page; the battle replay's port closes
// each screen. The contest's own entry stays shut.

#include "CrossServerTestWorld.h"
#include "world/BattleReport.h"
#include "app/base/ScreenRows.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"

namespace kh::test {
namespace {

using G = GlobalGuildBattleSystem;

struct GgbScreensWorld : CrossServerTestWorld {
    GgbScreensWorld() { state["guild"]["joined"] = "g-7"; }
    G& g() { return G::instance(); }
};

TEST(GlobalGuildBattleScreens, EachListsButtonAsksForTheNextListAndItsReplyOpensIt) {
    GgbScreensWorld w;
    w.g().setJustForData(false);
    SocketSender::instance().getGlobalGuildBattleData();
    w.answer<msg::DceGlobalGuildBattleData>();
    auto main = GlobalGuildBattlePanel::panel();
    ASSERT_TRUE(main) << "the player's own data request opens the main screen";
    ASSERT_EQ(GlobalGuildBattlePanel::rounds().size(), 1u);
    w.frame();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_step"), w.text("panel_globalGuildBattle_step_1"));

    w.clearSent();
    ASSERT_TRUE(w.tap(screen::rowNode(main->rowList(), 1, "btn/btn_blue")));
    EXPECT_TRUE(w.waiting());
    EXPECT_EQ(w.last<msg::DceGlobalGuildBattleGuildVs>().guildidleft(), "g-7");
    EXPECT_EQ(w.last<msg::DceGlobalGuildBattleGuildVs>().guildidright(), "g-guard");
    w.answer<msg::DceGlobalGuildBattleGuildVs>();
    EXPECT_FALSE(w.waiting());
    auto zk = GlobalGuildBattleZKPanel::panel();
    ASSERT_TRUE(zk);
    ASSERT_EQ(w.g().Guild_VS_data.size(), 3u);
    EXPECT_EQ(w.g().RGuildData.name, "Harbour Guard Guild");
    w.frame();

    ASSERT_TRUE(w.tap(screen::rowNode(zk->rowList(), 2, "btn/btn_blue")));
    const auto& group = w.last<msg::DceGlobalGuildBattleGuildGroupVs>();
    EXPECT_EQ(group.guildidleft(), "g-7");
    EXPECT_EQ(group.guildidright(), "g-guard");
    EXPECT_EQ(group.groupid(), 2);
    EXPECT_EQ(w.g().lookGroupRes, w.g().Guild_VS_data[1].res);
    w.answer<msg::DceGlobalGuildBattleGuildGroupVs>();
    auto zkxq = GlobalGuildBattleZKXQPanel::panel();
    ASSERT_TRUE(zkxq);
    ASSERT_EQ(w.g().Group_VS_data.size(), 1u);
    w.frame();

    ASSERT_TRUE(w.tap(screen::rowNode(zkxq->rowList(), 1, "btn/btn_blue")));
    const auto& bout = w.last<msg::DceGlobalGuildBattleVsBattle>();
    EXPECT_EQ(bout.groupid(), 2);
    EXPECT_EQ(bout.uidleft(), "30001");
    EXPECT_EQ(bout.uidright(), "90002") << "the guard's captain of group 2";
    EXPECT_EQ(bout.guildidright(), "g-guard");

    // A battle's scene closes the report screens over the main one.
    GlobalGuildBattleZKXQPanel::closeCurWindow();
    GlobalGuildBattleZKPanel::closeCurWindow();
    EXPECT_TRUE(GlobalGuildBattlePanel::isOpen());

    // The honour page.
    ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*main, "btn_rongyao/btn_blue")));
    w.answer<msg::DceGlobalGuildBattleChamptionList>();
    EXPECT_FALSE(w.waiting());
    ASSERT_EQ(main->champions().size(), 1u);
    EXPECT_NE(CrossServerTestWorld::labelOf(*main, "txt_champions").find(main->champions()[0].name()), std::string::npos);

    GlobalGuildBattlePanel::closeCurWindow();
    EXPECT_FALSE(GlobalGuildBattleZKXQPanel::isOpen());
    EXPECT_FALSE(GlobalGuildBattleZKPanel::isOpen());
    EXPECT_FALSE(GlobalGuildBattlePanel::isOpen());
    // The contest's own way back stays shut.
    backToGlobalGuildBattle();
    EXPECT_FALSE(GlobalGuildBattlePanel::isOpen());
}

// The main screen's update button, there while the guild is signed up,
// enters the commander's line-up anew: the server keeps its power and the
// reply tells the player. A guild not signed up shows no such button.
TEST(GlobalGuildBattleScreens, TheUpdateButtonEntersTheFleetWhileTheGuildIsSignedUp) {
    for (const bool signedUp : {false, true}) {
        GgbScreensWorld w;
        w.state["crossServer"]["guildBattle"]["signed"] = signedUp;
        w.g().setJustForData(false);
        SocketSender::instance().getGlobalGuildBattleData();
        w.answer<msg::DceGlobalGuildBattleData>();
        auto main = GlobalGuildBattlePanel::panel();
        ASSERT_TRUE(main);
        w.frame();
        auto* update = CrossServerTestWorld::nodeAt(*main, "btn_update");
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->isVisible(), signedUp);
        if (!signedUp) continue;
        EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "btn_update/txt_name"), "Update fleet");
        w.clearSent();
        ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*main, "btn_update/btn_blue")));
        EXPECT_TRUE(w.waiting());
        w.answer<msg::DceGlobalGuildBattleUpdate>();
        EXPECT_FALSE(w.waiting());
        EXPECT_TRUE(w.toastedKey("panel_globalGuildBattle_show_update_err_0"));
        EXPECT_EQ(w.state["crossServer"]["guildBattle"].value("fleetpower", -1LL), devserver::world::lineUpPower(w.state));
        EXPECT_GT(w.state["crossServer"]["guildBattle"].value("fleetpower", 0LL), 0);
    }
}

TEST(GlobalGuildBattleScreens, AVersusResultReadsForEachSide) {
    struct Case {
        int res;
        const char *left, *right;
    } cases[] = {
        {1, "panel_globalGuildBattle_vs_won", "panel_globalGuildBattle_vs_lost"},
        {2, "panel_globalGuildBattle_vs_lost", "panel_globalGuildBattle_vs_won"},
        {0, "panel_globalGuildBattle_vs_none", "panel_globalGuildBattle_vs_none"},
        {5, "panel_globalGuildBattle_vs_none", "panel_globalGuildBattle_vs_none"},
    };
    GgbScreensWorld w;
    for (const auto& c : cases) {
        EXPECT_EQ(ggb::resultText(c.res, true), w.text(c.left)) << c.res;
        EXPECT_EQ(ggb::resultText(c.res, false), w.text(c.right)) << c.res;
    }
}

}  // namespace
}  // namespace kh::test
