// The battle screen's own decisions: the effect panels after the stored
// setting and the player's level, the speed cycle with a locked speed, the
// round counter, the replay marks and the name switch, the peak challenge's
// line-up, the stage caption of the reveal, and the module-level operations
// once the screen has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "EnglishText.h"
#include "BattleSceneWorld.h"
#include "DrawnBoxes.h"
#include "app/kit/GlobalSystem.h"
#include "app/battle/BattleUI.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/services/EmailSystem.h"
#include "ContestsFake.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Label.h"
#include "engine/NodeDump.h"
#include "platform/KeyValueStore.h"
#include "app/ports/BattleModes.h"

namespace kh::test {
namespace {

// Fixture with one world and at most one open battle screen. Tests set level, stored settings and
// battle data first and call open() afterwards, because the screen takes them in while it is
// built. The static BattleUI calls in the tests then act on the screen opened last.
class BattleScreen : public ::testing::Test {
protected:
    BattleScreen() { w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.sqlite"); }
    // The screen is cleared while the world is still alive, since members are destroyed only after
    // this body. ui is null when a test opened no screen or has already reset it.
    ~BattleScreen() override {
        if (ui) ui->clear();
    }
    // Type and replay flag go into the battle system before the screen is constructed, because the
    // tests check what depends on them right after open() with no further call.
    BattleUI& open(int type = BattleSystem::BATTLE_TYPE_MAIN_PVE, bool replay = false) {
        // Several tests call this in a loop, so the previous screen is cleared before the battle's
        // type changes and ui is replaced.
        if (ui) ui->clear();
        w.battle().battleType = type;
        w.battle().replay_flag = replay;
        ui = std::make_shared<BattleUI>();
        // On the ui layer as the battle switch puts it, so its actions run.
        w.scenes().layer("ui")->addChild(ui->container);
        return *ui;
    }
    // Reads the node's own visible flag, not its parents': a button can count as shown while its
    // whole corner still waits for the reveal. A missing path fails the test with the path as
    // message and then counts as hidden.
    bool shown(const std::string& path) {
        auto n = ui->root()->findPath(path);
        EXPECT_TRUE(n) << path;
        return n && n->isVisible();
    }
    // A missing node and a node that is no label both give the marker, so neither can be taken for
    // a label with empty text.
    std::string text(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(ui->root()->findPath(path).get());
        return l ? l->getString() : "<no label>";
    }
    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }
    // The peak challenge's mode as the contests register it: its board of ten
    // fighters, places 1-5 of camp 1.
    static void addPeakMode() {
        ports::LineUpBoard board;  // the player's team on the left
        // Fighters are u1 to u10: u1-u5 get camp 1, u6-u10 camp 2. The number in the uid is
        // therefore also the place in the line-up, which the tests use to pick a fighter.
        for (int i = 1; i <= BattleUI::kLineUp; ++i) board.fighters.push_back({"u" + std::to_string(i), i <= 5 ? 1 : 2, 101});
        ports::BattleMode peak{.key = BattleSystem::BATTLE_TYPE_DFTZ};
        // The board is captured by value, as the registered mode is asked for it long after this
        // function's local is gone.
        peak.lineUp = [board] { return board; };
        ports::addBattleMode(std::move(peak));
    }

    // Declared before ui, so it is destroyed after it: a screen never outlives its world.
    BattleSceneWorld w;
    std::shared_ptr<BattleUI> ui;
};

TEST_F(BattleScreen, TheEffectPanelsFollowTheStoredSettingFromLevel75) {
    struct Case {
        int level;
        std::optional<bool> stored;
        bool showBtn, hideBtn, panels;
    };
    // The rows at 75 and 74 pin the threshold with the same stored false: at 75 it hides the
    // panels and offers showBtn, at 74 it is ignored and neither button appears.
    const Case cases[] = {
        {80, std::nullopt, false, true, true},  // no value counts as shown
        {80, true, false, true, true},
        {80, false, true, false, false},
        {75, false, true, false, false},
        {74, false, false, false, true},  // below 75 the panels always show
        {50, false, false, false, true},
        {50, true, false, false, true},
    };
    for (const auto& c : cases) {
        w.setPlayer(c.level);
        // The store lives through the whole loop. Without the removal the row for level 50 without
        // a value would still read the false written for level 74.
        store().removeKey(BattleUI::kInfoShowKey);
        if (c.stored) store().setBoolForKey(BattleUI::kInfoShowKey, *c.stored);
        open();
        const std::string at = "level " + std::to_string(c.level) + " stored " +
                               (c.stored ? std::to_string(*c.stored) : std::string("none"));
        EXPECT_EQ(shown("bottomLeft/showBtn"), c.showBtn) << at;
        EXPECT_EQ(shown("bottomLeft/hideBtn"), c.hideBtn) << at;
        EXPECT_EQ(shown("bottomLeft/info"), c.panels) << at;
        EXPECT_EQ(shown("bottomRight/info"), c.panels) << at;
    }
}

TEST_F(BattleScreen, TheSwitchesStoreTheSettingAndShowOnlyTheSidesWithData) {
    w.setPlayer(80);
    store().setBoolForKey(BattleUI::kInfoShowKey, false);
    open();
    // Must come after open(), because a new screen counts both sides as having data again, as the
    // end of this test checks.
    BattleUI::setMyData(false);
    SceneWorld::click(ui->root()->findPath("bottomLeft/showBtn").get());
    EXPECT_FALSE(shown("bottomLeft/showBtn"));
    EXPECT_TRUE(shown("bottomLeft/hideBtn"));
    EXPECT_FALSE(shown("bottomLeft/info")) << "the own side was emptied by the battle scene";
    EXPECT_TRUE(shown("bottomRight/info"));
    // The fallback is the opposite of the expected value, here and in the check for false below,
    // so a key that was never written fails instead of passing by its default.
    EXPECT_TRUE(store().getBoolForKey(BattleUI::kInfoShowKey, false));
    SceneWorld::click(ui->root()->findPath("bottomLeft/hideBtn").get());
    EXPECT_TRUE(shown("bottomLeft/showBtn"));
    EXPECT_FALSE(shown("bottomRight/info"));
    EXPECT_FALSE(store().getBoolForKey(BattleUI::kInfoShowKey, true));
    // The next battle's screen starts with both sides counted again.
    open();
    EXPECT_TRUE(BattleUI::isHaveMyData());
    EXPECT_TRUE(BattleUI::isHaveOtherData());
}

TEST_F(BattleScreen, ALockedSpeedDropsTheBattleToX1AndEveryChangeIsStored) {
    // Level 15 lies between the two limits, so x2 is open and x3 locked; this is what makes the
    // cycle fall back.
    w.setPlayer(15);  // x2 from level 10, x3 from level 20
    w.battle().setBattleSpeed(1);
    open();
    // Collects the visible speed marks as digits: only speed2 gives 2, speed1 and speed2 together
    // give 12, none gives 0. One comparison thus also proves that the other marks are hidden.
    auto speedShown = [&] {
        int n = 0;
        for (int s = 1; s <= 3; ++s)
            if (shown("bottomLeft/speed" + std::to_string(s))) n = n * 10 + s;
        return n;
    };
    // The caption the player reads on the control.
    auto caption = [&] {
        auto* l = dynamic_cast<engine::Label*>(ui->root()->findPath("bottomLeft/txt_speed").get());
        return l && l->isVisible() ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(speedShown(), 1);
    EXPECT_EQ(caption(), "x1");
    // From x1 the first click gives x2, the second meets the locked x3 and drops to x1, the third
    // gives x2 again. Screen, battle system and store have to agree after each click.
    for (int want : {2, 1, 2}) {
        SceneWorld::click(ui->root()->findPath("bottomLeft/speed_bg").get());
        EXPECT_EQ(speedShown(), want);
        EXPECT_EQ(caption(), "x" + std::to_string(want));
        EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, want);
        EXPECT_EQ(store().getStringForKey(BattleSystem::BATTLE_SPEED_SAVE_STR, ""), std::to_string(want));
    }
    ui->setSpeed(4);
    EXPECT_EQ(speedShown(), 2) << "a speed outside 1-3 changes nothing";
}

TEST_F(BattleScreen, TheRoundCounterCountsToOneInTheArmadaChallengeAndTo30Elsewhere) {
    struct Case {
        int type;
        int round;
        const char* text;
    };
    for (const auto& c : {Case{BattleSystem::BATTLE_TYPE_CHALLENGEARMADA, 1, "1/1"},
                          Case{BattleSystem::BATTLE_TYPE_MAIN_PVE, 1, "1/30"},
                          Case{BattleSystem::BATTLE_TYPE_MAIN_PVE, 2, "2/30"},
                          Case{BattleSystem::BATTLE_TYPE_ARENA, 7, "7/30"}}) {
        open(c.type);
        BattleUI::battleRoundChange(c.round);
        auto holder = ui->root()->findPath("top/txt_round");
        // Checked before the counter is read: a round change that added a second label, rather
        // than replacing the first, would leave two texts over each other.
        ASSERT_EQ(holder->getChildren().size(), 1u) << "the counter replaces the previous one";
        auto* counter = dynamic_cast<engine::Label*>(holder->getChildByName("counter"));
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->getString(), c.text) << c.type;
    }
    // Hidden until the reveal.
    EXPECT_FALSE(shown("top/round"));
    EXPECT_FALSE(shown("top/txt_round"));
}

TEST_F(BattleScreen, ReplayMarksNameSwitchAndLineUpFollowTheBattleType) {
    struct Case {
        int type;
        bool replay;
        bool marks, nameSwitch, lineUp;
    };
    // The peak challenge row runs without addPeakMode(), so the panel's visibility is checked
    // apart from this file's board of fighters.
    for (const auto& c : {Case{BattleSystem::BATTLE_TYPE_MAIN_PVE, false, false, true, false},
                          Case{BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, true, true, true, false},
                          Case{BattleSystem::BATTLE_TYPE_VIRTUAL, false, false, false, false},
                          Case{BattleSystem::BATTLE_TYPE_DFTZ, false, false, true, true}}) {
        open(c.type, c.replay);
        EXPECT_EQ(shown("replayTitle"), c.marks) << c.type;
        EXPECT_EQ(shown("replayBack"), c.marks) << c.type;
        EXPECT_EQ(shown("btn_change_ship_name"), c.nameSwitch) << c.type;
        EXPECT_EQ(shown("dftz_panel"), c.lineUp) << c.type;
    }
    // Back to a plain campaign battle, as the loop ended on the peak challenge.
    open();
    EXPECT_EQ(text("btn_change_ship_name/txt_name"), "Class names");
    BattleUI::SetChangeShipName(true);
    EXPECT_NE(text("btn_change_ship_name/txt_name"), "Class names");
}

// The skip button's caption is the localised text, and no caption of the
// screen is a text written into its layout in another language.
TEST_F(BattleScreen, TheCaptionsAreTheLocalisedTexts) {
    // A std::function, because the lambda calls itself for the children. It does not look at
    // visibility, so texts that are still hidden are checked too.
    std::function<void(const engine::Node&, std::vector<std::string>&)> foreign = [&](const engine::Node& n,
                                                                                   std::vector<std::string>& out) {
        if (auto* l = dynamic_cast<const engine::Label*>(&n)) {
            const std::string& t = l->getString();
            // In UTF-8 each character outside ASCII consists of bytes from 0x80 up. The cast is
            // needed where char is signed: such bytes would be negative there and the comparison
            // would never hold.
            if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
                out.push_back(n.getName() + ": " + t);
        }
        for (const auto& c : n.getChildren())
            if (c) foreign(*c, out);
    };
    for (int type : {BattleSystem::BATTLE_TYPE_MAIN_PVE, BattleSystem::BATTLE_TYPE_VIRTUAL, BattleSystem::BATTLE_TYPE_DFTZ}) {
        open(type);
        EXPECT_EQ(text("bottomRight/txt_close"), "Skip") << type;
        std::vector<std::string> found;
        foreign(*ui->root(), found);
        EXPECT_TRUE(found.empty()) << type << ": " << (found.empty() ? "" : found.front());
    }
}

// Needs no fixture: both functions are static and work on plain values, without a screen.
TEST(BattleScreenLineUp, PlacesBeforeEachTeamsFighterAreFoughtAndTheFighterIsLit) {
    struct Case {
        int mine, enemy;
        const char* marks;  // f fought, L lit, . plain, places 1-10
    };
    // Each half of five is marked on its own. For 3 and 6, places 1 and 2 are fought, 3 is lit,
    // and 6 is lit with nobody before it in its team. The row 8 and 2 shows that the player's
    // fighter may also stand in the second half.
    for (const auto& c : {Case{3, 6, "ffL..L...."}, Case{1, 6, "L....L...."}, Case{5, 9, "ffffLfffL."},
                          Case{8, 2, "fL...ffL.."}}) {
        std::string got;
        for (const auto& m : BattleUI::lineUpMarks(c.mine, c.enemy)) got += m.lit ? 'L' : m.fought ? 'f' : '.';
        EXPECT_EQ(got, c.marks) << c.mine << " " << c.enemy;
    }
    const std::vector<std::string> uids = {"a", "b", "c"};
    // Places count from 1, so "c" at index 2 is place 3. The last argument is the place returned
    // when the uid is not found: 1 for the first team, 6 for the second.
    EXPECT_EQ(BattleUI::placeOf(uids, "c", 1), 3);
    EXPECT_EQ(BattleUI::placeOf(uids, "x", 1), 1) << "a fighter not in the line-up counts as the first place";
    EXPECT_EQ(BattleUI::placeOf(uids, "", 6), 6);
}

TEST_F(BattleScreen, ThePeakChallengeLineUpShowsCampsPlacesAndTheFightersReached) {
    addPeakMode();
    w.battle().tmpMine = std::make_shared<BattleTeamOptData>();
    // u3 stands at place 3 of the board, while the enemy's uid below is on no place and falls back
    // to 6. Both are set before open(), which builds the line-up from them.
    w.battle().tmpMine->uid = "u3";
    w.battle().tmpEnemy = std::make_shared<BattleTeamOptData>();
    w.battle().tmpEnemy->uid = "nobody";
    open(BattleSystem::BATTLE_TYPE_DFTZ);
    // The pictures are checked by name in the text dump of the place's node tree; the dump is also
    // the failure message.
    const auto dump = engine::dumpNodeTree(*ui->root()->findPath("dftz_panel/item_3"));
    EXPECT_NE(dump.find("ui_guildbattlepvp_fight_desc_lan_bg.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("gold_island_num_3.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("head_yuan-105.png"), std::string::npos) << dump;
    // The second team's numbers start again at 1, so item_7 carries the number 2 (7 - 5).
    EXPECT_NE(engine::dumpNodeTree(*ui->root()->findPath("dftz_panel/item_7")).find("gold_island_num_2.png"),
              std::string::npos);
    EXPECT_NE(engine::dumpNodeTree(*ui->root()->findPath("dftz_panel/item_7")).find("fight_desc_hong_frame.png"),
              std::string::npos);
    // With u3 fighting, places 1 and 2 are over and carry the mark, 3 has only the light, and 4,
    // still to come, has neither.
    for (int i : {1, 2}) EXPECT_TRUE(shown("dftz_panel/item_" + std::to_string(i) + "/xiachang")) << i;
    EXPECT_TRUE(shown("dftz_panel/item_3/light"));
    EXPECT_FALSE(shown("dftz_panel/item_3/xiachang"));
    EXPECT_FALSE(shown("dftz_panel/item_4/light"));
    EXPECT_FALSE(shown("dftz_panel/item_4/xiachang"));
    EXPECT_TRUE(shown("dftz_panel/item_6/light")) << "the enemy not found counts as place 6";
    EXPECT_NE(engine::dumpNodeTree(*ui->root()->findPath("dftz_panel/team_1")).find("my_team.png"), std::string::npos);
    EXPECT_NE(engine::dumpNodeTree(*ui->root()->findPath("dftz_panel/team_2")).find("my_team_enemy.png"),
              std::string::npos);
}

// The peak challenge's line-up shows whole at each width the engine gives
// the screen (960 at 3:2, 1136 at 16:9, 1386 at the widest phones'): each
// place and each team's mark lies inside the window, clear of the corner
// controls.
TEST_F(BattleScreen, ThePeakChallengeLineUpLiesInsideTheWindowAtEveryWidth) {
    addPeakMode();
    auto& settings = GlobalSystem::instance().settings;
    // A copy, not a reference: the loop writes into the shared settings, and this value puts them
    // back at the end.
    const StartupSettings before = settings;
    // The world box of a node and what it holds, drawn or not yet revealed.
    std::function<engine::Rect(const engine::Node&)> box = [&](const engine::Node& n) {
        engine::Rect r = drawn::contentBox(n);
        // A node without a width of its own takes its child's box instead of a union, so the bare
        // position of a grouping node does not stretch the result. Shadows are left out of the
        // measure.
        for (const auto& c : n.getChildren())
            if (c && c->getName() != "shadow") r = r.size.width > 0 ? r.unionWithRect(box(*c)) : box(*c);
        return r;
    };
    for (const float width : {960.0f, 1136.0f, 1386.0f}) {
        settings.CONFIG_SIDE_BORDER = 1;
        settings.CONFIG_RES_WIDTH = width;
        // Built anew for each width, after the settings are changed, so that the layout is made
        // for that width.
        open(BattleSystem::BATTLE_TYPE_DFTZ);
        const auto [left, right] = GlobalSystem::getLeftAndRight();
        auto* root = ui->root();
        // The boxes are in world space while left and right are the window's edges as the root
        // sees them, so the root's origin is subtracted before comparing. Half a unit of tolerance
        // absorbs rounding.
        const engine::Vec2 origin = root->convertToWorldSpace({0, 0});
        std::vector<std::string> places = {"dftz_panel/team_1", "dftz_panel/team_2"};
        for (int i = 1; i <= BattleUI::kLineUp; ++i) places.push_back("dftz_panel/item_" + std::to_string(i));
        for (const auto& path : places) {
            auto n = root->findPath(path);
            ASSERT_TRUE(n) << path;
            const engine::Rect b = box(*n);
            EXPECT_GE(b.getMinX() - origin.x, left - 0.5f) << path << " at " << width << ": " << drawn::describe(b);
            EXPECT_LE(b.getMaxX() - origin.x, right + 0.5f) << path << " at " << width << ": " << drawn::describe(b);
            for (const char* other : {"bottomLeft/speed_bg", "bottomLeft/showBtn", "bottomRight/btn_close"}) {
                auto o = root->findPath(other);
                ASSERT_TRUE(o) << other;
                EXPECT_FALSE(drawn::over(b, drawn::contentBox(*o))) << path << " over " << other << " at " << width;
            }
        }
    }
    settings = before;
}

TEST_F(BattleScreen, TheRevealCaptionsTheOffshoreStageAndNothingReachesAGoneScreen) {
    // curstage counts from 0 and the caption from 1: 4 here is expected as stage 5 below.
    w.set.add<OffshoreExerciseSystem>().curstage = 4;
    open(BattleSystem::BATTLE_TYPE_OFFSHORE_EXERCISE);
    auto root = ui->root()->shared_from_this();
    EXPECT_FALSE(shown("bottomLeft"));
    EXPECT_FALSE(shown("bottomRight"));
    // Starts the timed reveal. The round text shows at once, the stage caption is still absent
    // after 0.5 s and present after 1 s, and both lower corners are visible by 2.5 s.
    BattleUI::panelAction();
    EXPECT_TRUE(shown("top/txt_round"));
    w.advance(0.5);
    EXPECT_FALSE(root->getChildByName("stageCaption"));
    w.advance(0.5);
    auto* caption = dynamic_cast<engine::Label*>(root->getChildByName("stageCaption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->getString(), english("panel_offshore_exercise_stage_name", {5LL}));
    w.advance(1.5);
    EXPECT_TRUE(shown("bottomLeft"));
    EXPECT_TRUE(shown("bottomRight"));

    open(BattleSystem::BATTLE_TYPE_ARENA);
    BattleUI::panelAction();
    // The same second after which the offshore battle already had its caption, so its absence here
    // is not just a matter of waiting.
    w.advance(1.0);
    EXPECT_FALSE(ui->root()->getChildByName("stageCaption")) << "no caption in other battles";

    // From here on no screen exists. The static calls below have no expectation of their own: they
    // pass by returning without touching a node that is gone.
    ui->clear();
    ui.reset();
    EXPECT_FALSE(BattleUI::getPanelNode());
    BattleUI::panelAction();
    BattleUI::battleRoundChange(3);
    BattleUI::setEndButtonShow(true);
    BattleUI::SetChangeShipName(true);
}

TEST_F(BattleScreen, AMailReplayOfADefenceBroadcastCaptionsTheDefendersStage) {
    struct Case {
        int battleType, review, cast;
        std::optional<std::string> uid;
        // Broadcasts 99, 100 and 101 caption the stage, and 98 and 102 check both borders. The row
        // without a uid has to stay first: the mail controller is kept through the loop, and so is
        // the report a later row puts into it.
        bool caption;
    } cases[] = {
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 99, std::nullopt, false},  // no report kept yet
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 99, "12", true},
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 100, "7", true},
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 101, "30", true},
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 98, "12", false},   // a broadcast of another kind
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 2, 102, "12", false},
        {BattleSystem::BATTLE_TYPE_EMAIL_REPLAY, 1, 99, "12", false},   // the player's own report
        {BattleSystem::BATTLE_TYPE_ARENA, 2, 99, "12", false},          // a later battle of another kind
    };
    // The placeholder #0# is filled with the defender's uid from the report, so uid "12" reads
    // "Defence stage 12".
    w.set.add<Config_LocaleText>().data.set("panel_oilfiled_battle_ui_txt_1", "Defence stage #0#");
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.battleType << " review " << c.review << " broadcast " << c.cast);
        // The mail controller with the report as its reply left it.
        auto& mail = EmailSystem::find() ? *EmailSystem::find() : w.set.add<EmailSystem>();
        mail.SetReviewType(c.review);
        mail.SetBroadCastId(c.cast);
        if (c.uid) {
            msg::DseBattleReview review;
            review.mutable_deftac()->set_uid(*c.uid);
            mail.setPkg(review);
        }
        // The replay flag is set for the arena row too, so that row differs from the captioned one
        // only in its battle type.
        open(c.battleType, true);
        auto root = ui->root()->shared_from_this();
        BattleUI::panelAction();
        w.advance(1.0);
        auto* caption = dynamic_cast<engine::Label*>(root->getChildByName("stageCaption"));
        if (!c.caption) {
            EXPECT_FALSE(caption);
            continue;
        }
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getString(), "Defence stage " + *c.uid);
    }
}

}  // namespace
}  // namespace kh::test
