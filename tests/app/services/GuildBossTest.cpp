// The guild boss on the client: the gate of the hub's card, the way back
// after a boss battle by the entry point, and the screens the replies drive
// (the boss choice's open button, the fight screen's hit points, ranking
// button and kill notice, the ranking's rows), with the production reply
// table and guild modules.

#include <fstream>
#include <string>
#include <vector>

#include "GuildTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/tables/GuildContestTables.h"
#include "app/kit/LayoutRowList.h"
#include "app/services/GuardGuildBossSystem.h"
#include "app/services/screens/GuildBossScreens.h"
#include "battle.pb.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// The gate gets the table row, the time, the guild id and the guild level as arguments, so each
// case is checked without setting up a player or a guild. A refusal comes with the text that
// explains it, and an open gate with an empty one.
TEST(GuildBoss, TheGateRefusesByTheFirstFailingTest) {
    GuildTestWorld w;
    auto row = [](int enable, int begin, int limit) {
        guildBossBaseDataLib r;
        r.id = 1;
        r.enable = enable;
        r.begainTime = begin;
        r.guildLevelLimit = limit;
        return r;
    };
    // The cases keep pointers to these rows, so they must be named variables that outlive the
    // table. With the time fixed at 2000 below, a begin of 1000 has passed and one of 5000 has
    // not.
    const guildBossBaseDataLib on = row(1, 1000, 3), off = row(0, 0, 0), later = row(1, 5000, 0);
    const struct {
        const char* what;
        const guildBossBaseDataLib* row;
        // No value and the id "0" both mean the player has no guild, and both must give the same
        // text.
        std::optional<std::string> guild;
        int level;
        bool open;
        std::string text;
    } cases[] = {
        {"no feature row", nullptr, "7001", 5, false, w.text("panel_activity_zongheng_show_text_3")},
        {"switched off", &off, "7001", 5, false, w.text("panel_activity_zongheng_show_text_3")},
        {"before its first day", &later, "7001", 5, false, w.text("panel_activity_zongheng_show_text_3")},
        {"no guild", &on, std::nullopt, 5, false, w.text("panel_guildBattle_contribute_25")},
        {"guild id 0", &on, "0", 5, false, w.text("panel_guildBattle_contribute_25")},
        {"guild level low", &on, "7001", 2, false, "Your guild must reach level 3."},
        {"open", &on, "7001", 3, true, ""},
    };
    for (const auto& c : cases) {
        // The level limit is inclusive: with a limit of 3, level 2 is refused and level 3 gets in.
        const auto [open, text] = GuardGuildBossSystem::canUse(c.row, 2000, c.guild, c.level);
        EXPECT_EQ(open, c.open) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// The entry number picks the way back: with 2 the hub's close count stays at 0, with 1 it goes up
// to 1.
TEST(GuildBoss, TheBattleReturnsWhereTheBossWasOpened) {
    GuildTestWorld w;
    auto& boss = GuardGuildBossSystem::instance();
    boss.entry = 2;
    w.clearSent();
    auto& hub = CampaignFake::instance();
    boss.closeFromWindow();
    EXPECT_EQ(hub.hubCloses, 0) << "the guild screens close instead";
    boss.openFromWindow();
    // The vectors are compared in order, so the guild list must be asked for before the boss.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGuildList", "DceGuildBossEnter"}));
    EXPECT_TRUE(boss.mainPanel.isSet());

    boss.entry = 1;
    boss.closeFromWindow();
    EXPECT_EQ(hub.hubCloses, 1);
}

// One walk through the screens, where each reply builds on what the earlier ones left, so the
// steps cannot be reordered: the choice gives way to the fight screen, and the ranking opens
// beside it.
TEST(GuildBoss, TheScreensFollowTheRepliesAndSendTheirRequests) {
    GuildTestWorld w;
    // The bosses' names as an English player reads them.
    loadShippedTexts({"Config_guildBossInfo_"});
    auto& boss = GuardGuildBossSystem::instance();
    boss.openGuildBossMainPanel(1);
    // Boss type 0 and no boss info mean that none is running, so the choice screen opens. A reply
    // that carries a running boss leads to the fight screen instead, as in the screenshot test.
    w.deliver<msg::DseGuildBossEnter>("res: 0 bosstype: 0 iscommander: 1 opendnum: 2");
    ASSERT_TRUE(GuardGuildBossPanel::isOpen());
    auto choice = GuardGuildBossPanel::panel();
    w.frame();
    EXPECT_EQ(GuildTestWorld::labelOf(*choice, "txt_info"), "You command the guild's bosses. Opened: 2");

    // The first boss's open button sends the open request with its id.
    ASSERT_NE(choice->rowList(), nullptr);
    std::shared_ptr<engine::Node> open;
    // The row is found by the index it carries and not by its place among the displayed items; the
    // cast passes over items that are not layout rows.
    for (const auto& d : choice->rowList()->getDisplayItems())
        if (d.index == 1)
            if (auto* r = dynamic_cast<LayoutRow*>(d.item.get())) open = r->node().findPath("btn_blue/btn_blue");
    w.clearSent();
    ASSERT_TRUE(w.tap(open));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildBossOpen"});

    w.deliver<msg::DseGuildBossOpen>(
        "res: 0 guildbossinfo { bosstype: 1 bosstotalblood: \"100000\" bosscurrentblood: \"88000\" acktimes: 1 }");
    EXPECT_FALSE(GuardGuildBossPanel::isOpen());
    ASSERT_TRUE(GuardGuildBossFightPanel::isOpen());
    // The enter reply counted 2 opened bosses, and the one just opened makes 3; the client adds it
    // itself, since this reply carries no count.
    EXPECT_EQ(boss.openCount, 3);
    auto fight = GuardGuildBossFightPanel::panel();
    EXPECT_EQ(GuildTestWorld::labelOf(*fight, "txt_hp"), "Hit points 88000 / 100000");
    EXPECT_EQ(GuildTestWorld::labelOf(*fight, "txt_attacks"), "Your attacks: 1");

    // An empty ranking asked for toasts; one with a row opens the ranking.
    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*fight, "btn_rank")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildBossRank"});
    // The rank list is present but has no rows, which is the empty case: a toast is shown and the
    // ranking stays closed.
    w.deliver<msg::DseGuildBossRank>("damagescore: \"0\" rank: 0 ranklist { }");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{w.text("panel_guard_guild_boss_21")});
    EXPECT_FALSE(GuardGuildBossRankPanel::isOpen());
    boss.openGuildBossRankPanel();
    w.deliver<msg::DseGuildBossRank>(
        "damagescore: \"12000\" rank: 1 ranklist { list { name: \"Commander\" rank: 1 dmg: \"12000\" } }");
    ASSERT_TRUE(GuardGuildBossRankPanel::isOpen());
    // One ranking reply feeds both screens: the fight screen held since before the request shows
    // the new damage as well as the ranking.
    EXPECT_EQ(GuildTestWorld::labelOf(*fight, "txt_damage"), "Your damage 12000, rank 1") << "the fight screen redraws";
    EXPECT_EQ(GuildTestWorld::labelOf(*GuardGuildBossRankPanel::panel(), "txt_self"), "Your damage 12000, rank 1");

    // The attack button starts a boss battle against the running boss.
    GuardGuildBossRankPanel::close();
    w.clearSent();
    ASSERT_TRUE(w.tap(GuildTestWorld::nodeAt(*fight, "btn_fight")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBattleStart"});

    w.deliver<msg::DseGuildBossKilledInfo>("name: \"Tidewatch\" rank: 2 hurtscore: \"30000\" bosstype: 1");
    const auto boss1 = guildBossInfoDataLib::getItemById(1);
    ASSERT_TRUE(boss1);
    EXPECT_EQ(GuildTestWorld::labelOf(*fight, "txt_kill"),
              english("Config_guildBossInfo_4_1") + " was defeated: Tidewatch dealt the blow (rank 2, damage 30000).");
}

// A started guild boss battle tells the boss's screen a fight is on; a
// refused start and another mode's do not.
TEST(GuildBoss, AStartedBossBattleMarksTheFightScreen) {
    GuildTestWorld w;
    // The flag is static and outlives a test, so it is cleared here in case an earlier one left it
    // set.
    GuardGuildBossFightPanel::battleFlag = false;
    const struct {
        int type, result;
        bool marked;
    } cases[] = {{19, 3, false}, {18, 0, false}, {19, 0, true}};
    // Both conditions are needed: 19 with result 3 is a refused start, 18 with result 0 is another
    // mode, and only 19 with result 0 sets the flag.
    for (const auto& c : cases) {
        msg::DseBattleStart start;
        start.set_type(c.type);
        start.set_result(c.result);
        w.deliver(start);
        EXPECT_EQ(GuardGuildBossFightPanel::battleFlag, c.marked) << c.type << " " << c.result;
    }
}

TEST(GuildBossScreenshot, TheRunningBoss) {
    std::string error;
    auto backend = hiddenWindow(error);
    // Without a window there is nothing to draw on, so the test is skipped and not failed. The
    // check must come before the backend is moved into the world.
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    GuildTestWorld w(std::move(backend));
    GuiManager::initStart();
    // The boss's name comes from the tables' texts.
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/configLocalText.txt");
    // Each line is split at its first tab, the key before it and the text after, so a later tab
    // stays in the text; a line without a tab is passed over.
    for (std::string line; std::getline(texts, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
    GuardGuildBossSystem::instance().openGuildBossMainPanel(1);
    // The reply already carries a running boss, so the fight screen opens without a tap on the
    // choice.
    w.deliver<msg::DseGuildBossEnter>(
        "res: 0 bosstype: 2 iscommander: 1 opendnum: 1 guildbossinfo { bosstype: 2 bosstotalblood: \"200000\" "
        "bosscurrentblood: \"152000\" acktimes: 4 }");
    // The figures agree with each other: 200000 - 152000 = 48000, the damage of the only player
    // ranked. The reference picture depends on them, so a change here needs a new reference.
    w.deliver<msg::DseGuildBossRank>("damagescore: \"48000\" rank: 1 ranklist { list { name: \"Commander\" rank: 1 dmg: \"48000\" } }");
    ASSERT_TRUE(GuardGuildBossFightPanel::isOpen());
    ASSERT_FALSE(w.framed());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guard_guild_boss_fight_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/services/data/guard_guild_boss_fight_panel.png");
}

}  // namespace
}  // namespace kh::test
