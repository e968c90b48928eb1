// The battle scene replaying reports headless on the manual clock: the
// recorded battle at every speed (actions, landings, sinkings, the bench
// replacement, the result screen), the timing rules of one action, the
// opening, marks and silence, skip and replay, and the actions that show
// nothing (an unknown skill, no target on the field), which end at once so
// that the replay goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "BattleSceneWorld.h"
#include "ScreenshotCompare.h"
#include "TutorialFake.h"
#include "app/models/PlayerOptData.h"
#include "app/protocol/BattleTypes.h"
#include "app/tables/VirtualBattleTables.h"
#include "platform/Contract.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/models/GuildOptData.h"
#include "app/base/TutorialManager.h"
#include "engine/Label.h"
#include "platform/KeyValueStore.h"
#include "app/models/VirtualBattleOptData.h"

namespace kh::test {
namespace {

// The skills of the recorded battle's actions in report order.
const std::vector<int> kRecordedSkills = {5, 3, 1, 2, 5, 3, 6, 3, 5};

msg::BattleAction act(const std::string& actor, int skill, std::vector<std::tuple<std::string, int, int, bool>> hits) {
    msg::BattleAction a;
    a.set_actionshipid(actor);
    a.set_skillid(skill);
    for (const auto& [id, damage, hp, hit] : hits) {
        auto* t = a.add_targetlist();
        t->set_id(id);
        t->set_damage(damage);
        t->set_hp(hp);
        t->set_maxhp(1000);
        t->set_hit(hit);
    }
    return a;
}

msg::BattleInfo rounds(std::vector<std::vector<msg::BattleAction>> list) {
    msg::BattleInfo info;
    int id = 0;
    for (auto& r : list) {
        auto* round = info.add_roundlist();
        round->set_roundid(++id);
        for (auto& a : r) *round->add_actionlist() = a;
    }
    return info;
}

// The recorded start with the given enemy fleet (ids "e1".."en", 1000 hp).
msg::DseBattleStart startWithEnemies(int n) {
    auto pkg = recordedStart();
    auto* def = pkg.mutable_deftac();
    def->clear_shiplist();
    for (int i = 1; i <= n; ++i) {
        auto* s = def->add_shiplist();
        s->set_id("e" + std::to_string(i));
        s->set_shipid(9001);
        s->set_hp(1000);
        s->set_maxhp(1000);
        s->set_speed(10);
    }
    return pkg;
}

struct SpeedCase {
    int speed;
    double unit;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "x" << c.speed; }

class RecordedBattle : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(RecordedBattle, PlaysEveryActionLandingAndSinkingThenOpensTheWinScreen) {
    BattleSceneWorld w;
    w.startRecorded(GetParam().speed);
    ASSERT_NE(w.scene(), nullptr);
    EXPECT_DOUBLE_EQ(w.battle().PLAYFRAMES, GetParam().unit);
    // Eight ships of the left formation stand, the bench ship waits; three on the right.
    EXPECT_EQ(w.scene()->mine.size(), 8u);
    EXPECT_EQ(w.scene()->enemy.size(), 3u);
    EXPECT_EQ(w.scene()->units.count("s9"), 0u);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    // Every action in report order (the action after a captain wait is handed over twice).
    std::vector<int> firstSeen;
    for (std::size_t i = 0; i < w.started.size(); ++i)
        if (i == 0 || w.started[i] != w.started[i - 1]) firstSeen.push_back(w.started[i]->skillid());
    EXPECT_EQ(firstSeen, kRecordedSkills);
    // One landing per target (every skill here fires one projectile a target).
    std::map<std::string, int> landed;
    for (const auto& l : w.landings) ++landed[l.target];
    EXPECT_EQ(landed, (std::map<std::string, int>{{"e1", 2}, {"e2", 3}, {"e3", 2}, {"s1", 2}, {"s2", 1}, {"s3", 1}, {"s5", 1}}));
    // Sinkings: the replaced ship vanished and the bench ship took its slot
    // and its place in the line; the others are wrecks.
    auto& units = w.scene()->units;
    ASSERT_EQ(units.count("s9"), 1u);
    EXPECT_TRUE(units["s3"]->isDead);
    EXPECT_FALSE(units["s3"]->container->isVisible());
    EXPECT_EQ(units["s9"]->point, units["s3"]->point);
    EXPECT_EQ(units["s9"]->index, units["s3"]->index);
    for (const char* id : {"e1", "e2", "e3"}) {
        EXPECT_TRUE(units[id]->isDead) << id;
        EXPECT_TRUE(units[id]->container->isVisible()) << id << " stays as a wreck";
        EXPECT_FALSE(w.scene()->titlePool[id]->container->isVisible()) << id;
    }
    EXPECT_FALSE(units["s1"]->isDead);
    EXPECT_EQ(w.scene()->titlePool["s1"]->progressTo, 75);
    EXPECT_TRUE(w.scene()->bulletPool.empty());
}

// The whole battle's length on the manual clock at one speed.
double battleLength(int speed) {
    BattleSceneWorld w;
    w.startRecorded(speed);
    EXPECT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    return w.now;
}

TEST(RecordedBattleLength, FasterSpeedsShortenTheBattleButNotThePlainSecondWaits) {
    const double x1 = battleLength(1), x2 = battleLength(2), x3 = battleLength(3);
    EXPECT_LT(x2, x1 - 3);
    EXPECT_LT(x3, x2);
    // The opening (3.7 s) and the bench hold (2.5 s) do not scale.
    EXPECT_GT(x3, 3.7 + 2.5);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RecordedBattle,
                         ::testing::Values(SpeedCase{1, BattleSystem::BATTLE_SPEED_X1},
                                           SpeedCase{2, BattleSystem::BATTLE_SPEED_X2},
                                           SpeedCase{3, BattleSystem::BATTLE_SPEED_X3}),
                         [](const auto& info) { return "x" + std::to_string(info.param.speed); });

TEST(BattleSceneOpening, AsksForTheFirstActionAfterTheOpeningInPlainSeconds) {
    for (int speed : {1, 3}) {
        BattleSceneWorld w;
        w.startRecorded(speed);
        const double t0 = w.placedAt;
        ASSERT_TRUE(w.until([&] { return !w.started.empty(); }, 10));
        // 3.7 s after the fleets are placed (no support ships on either side).
        EXPECT_NEAR(w.startTimes[0] - t0, 3.7, 0.1) << "speed " << speed;
    }
}

TEST(BattleSceneOpening, SpeedDuelNamesBothFleetsAndTheHudShowsThem) {
    BattleSceneWorld w;
    w.startRecorded();
    w.advance(2.6);
    auto root = std::dynamic_pointer_cast<LayoutNode>(BattleUI::getPanelNode());
    ASSERT_NE(root, nullptr);
    auto* left = dynamic_cast<engine::Label*>(root->findPath("top/txt_name").get());
    auto* right = dynamic_cast<engine::Label*>(root->findPath("top/txt_name_r").get());
    ASSERT_TRUE(left && right);
    EXPECT_EQ(right->getString(), "Pirate squadron");
    EXPECT_FALSE(left->getString().empty());
    EXPECT_NE(w.scene()->layer(BattleScene::LAYER_TYPE_DESC)->getChildByName("speedBanner"), nullptr);
    // The first mover's mark stays on the HUD, in words.
    w.advance(2.0);
    auto mark = root->getChildByName("firstMover");
    ASSERT_NE(mark, nullptr);
    auto* words = dynamic_cast<engine::Label*>(mark->getChildByName("words"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "First move");
}

// One action's timing rules, at normal speed and at x3.
struct TimingCase {
    const char* name;
    int skill;  // of the shipped table: 5 gunfire, 1 bombing, 2 torpedo, 3 missile
    int targets;
    double endAfterUnits;  // BATTLE_ACTION_END after the hand-over, in units
};
void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class ActionTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(ActionTiming, EndsOneUnitAfterTheLastLanding) {
    const auto& c = GetParam();
    for (int speed : {1, 3}) {
        BattleSceneWorld w;
        std::vector<std::tuple<std::string, int, int, bool>> hits;
        for (int i = 1; i <= c.targets; ++i) hits.emplace_back("e" + std::to_string(i), 10, 990, true);
        // s1 is a quality-5 ship: a skill with a cut-in plays it first (its
        // animation file is missing here, so the attack follows on the next tick).
        w.start(startWithEnemies(c.targets), rounds({{act("s1", c.skill, hits)}}), speed);
        ASSERT_TRUE(w.until([&] { return !w.started.empty(); }, 10));
        ASSERT_TRUE(w.until([&] { return w.endTimes.size() >= 2; }, 30));
        const double u = w.battle().PLAYFRAMES;
        EXPECT_NEAR((w.endTimes[1] - w.startTimes[0]) / u, c.endAfterUnits, 0.15 / u)
            << c.name << " at speed " << speed;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ActionTiming,
                         ::testing::Values(TimingCase{"gunfire_three_targets", 5, 3, 1.6},
                                           TimingCase{"torpedo_one_target", 2, 1, 1.8},
                                           TimingCase{"missile_one_target", 3, 1, 2.6},
                                           TimingCase{"bombing_one_target", 1, 1, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BattleSceneAction, BombingSixTargetsLaunchesInTwoWavesOfFour) {
    BattleSceneWorld w;
    std::vector<std::tuple<std::string, int, int, bool>> hits;
    for (int i = 1; i <= 6; ++i) hits.emplace_back("e" + std::to_string(i), 10, 990, true);
    w.start(startWithEnemies(6), rounds({{act("s1", 1, hits)}}));
    ASSERT_TRUE(w.until([&] { return !w.started.empty(); }, 10));
    const double t0 = w.startTimes[0];
    ASSERT_TRUE(w.until([&] { return w.landings.size() >= 6; }, 10));
    // Each strike takes 0.7 u after its launch: the landings repeat the launch delays.
    std::map<std::string, double> at;
    for (const auto& l : w.landings) at[l.target] = l.at - t0 - 0.7;
    const std::vector<double> expected = {0.3, 0.4, 0.5, 0.6, 0.3, 0.4};
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(at["e" + std::to_string(i)], expected[i - 1], 0.07) << "target " << i;
}

TEST(BattleSceneAction, AMissLandsBesideTheTargetAndAHitOnItsSlot) {
    BattleSceneWorld w;
    w.start(startWithEnemies(2), rounds({{act("s1", 5, {{"e1", 0, 1000, false}, {"e2", 10, 990, true}})}}));
    ASSERT_TRUE(w.until([&] { return w.landings.size() >= 2; }, 10));
    const auto e1 = *BattleScene::slotPoint(false, 1);
    const auto e2 = *BattleScene::slotPoint(false, 2);
    for (const auto& l : w.landings) {
        // The pinned random source draws the low bounds: r = 0 puts a miss
        // 40 to the left and 20 up; bullet 1 of a hit aims at the slot itself.
        if (l.target == "e1") {
            EXPECT_EQ(engine::Vec2(l.x, l.y), engine::Vec2(e1.x - 40, e1.y + 20));
        } else {
            EXPECT_EQ(engine::Vec2(l.x, l.y), e2);
        }
    }
}

TEST(BattleSceneAction, UnknownSkillsAndActionsWithoutTargetsEndAtOnceAndTheReplayGoesOn) {
    BattleSceneWorld w;
    msg::BattleAction noTargets = act("s1", 5, {});
    msg::BattleAction ghost = act("s1", 5, {{"nobody", 10, 990, true}});
    w.start(startWithEnemies(1),
            rounds({{act("s1", 999, {{"e1", 10, 990, true}}), noTargets, ghost, act("s2", 5, {{"e1", 1000, 0, true}})}}));
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 60)) << "the replay hung";
    EXPECT_EQ(w.skillsPlayed(), (std::vector<int>{999, 5, 5, 5}));
    EXPECT_EQ(w.scene()->endedEmpty, 3);
    EXPECT_EQ(w.landings.size(), 1u);
}

TEST(BattleSceneAction, CaptainBuffsHoldTheActionOneUnitPerBuffAndOneMore) {
    BattleSceneWorld w;
    auto a = act("s1", 5, {{"e1", 10, 990, true}});
    auto* entry = a.add_before_action();
    entry->set_ship_id("s1");
    for (int v : {100, 200, 300, -50}) {
        auto* b = entry->add_buff_list();
        b->set_buffid(1);
        b->set_buffvalue(v);
    }
    w.start(startWithEnemies(1), rounds({{a}}));
    ASSERT_TRUE(w.until([&] { return w.started.size() >= 2; }, 20));
    // Three raised and one lowered buff: 5 u between the hand-over and the pass.
    EXPECT_NEAR(w.startTimes[1] - w.startTimes[0], 5.0, 0.1);
    EXPECT_EQ(w.started[0], w.started[1]);
}

TEST(BattleSceneAction, TheActionAfterABenchEntryWaitsTwoAndAHalfSecondsAtEverySpeed) {
    for (int speed : {1, 3}) {
        BattleSceneWorld w;
        w.startRecorded(speed);
        ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
        // The fifth action follows the sinking that brought the bench ship in:
        // it is handed over, held, and handed over again 2.5 s later.
        std::vector<std::size_t> at;
        std::size_t distinct = 0;
        for (std::size_t i = 0; i < w.started.size(); ++i) {
            if (i == 0 || w.started[i] != w.started[i - 1]) ++distinct;
            if (distinct == 5) at.push_back(i);
        }
        ASSERT_EQ(at.size(), 2u) << "speed " << speed;
        EXPECT_NEAR(w.startTimes[at[1]] - w.startTimes[at[0]], 2.5, 0.05) << "speed " << speed;
    }
}

TEST(BattleSceneEnd, SkipEndsTheBattleAndLaterActionsAreIgnored) {
    BattleSceneWorld w;
    w.set.add<MainWorldSystem>().oldStar = 3;  // the stage was cleared before: skipping is allowed
    w.startRecorded();
    ASSERT_TRUE(w.until([&] { return w.started.size() >= 2; }, 20));
    w.battle().pressEndButton();
    EXPECT_TRUE(w.battle().isStop);
    EXPECT_TRUE(w.resultOpen());
    const auto n = w.started.size();
    w.advance(10);
    EXPECT_EQ(w.started.size(), n) << "no action after the end";
}

// The result screen is the only way out of a finished battle: a tap beside
// it, on the win screen and on the loss screen alike, leaves it up.
TEST(BattleSceneEnd, ATapBesideTheResultScreenLeavesItUp) {
    for (const int star : {3, 0}) {
        SCOPED_TRACE(star);
        BattleSceneWorld w;
        auto pkg = recordedStart();
        pkg.set_star(star);
        w.start(pkg, recordedReport(), 3);
        ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
        auto panel = BattleOverPanel::panel();
        const auto box = panel->layout->getCascadeBoundingBox();
        ASSERT_GT(box.origin.x, 4.0f) << "the corner lies beside the screen";
        w.frame();
        w.tap({2, 2});
        w.frame();
        EXPECT_TRUE(w.resultOpen());
        EXPECT_EQ(BattleOverPanel::panel(), panel);
    }
}

TEST(BattleSceneEnd, ReplayPlaysTheSameBattleAgainFromTheResultScreen) {
    BattleSceneWorld w;
    w.startRecorded(3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    const auto firstScene = w.scene();
    const auto played = w.started.size();
    BattleOverPanel::close();
    w.battle().replay();
    EXPECT_TRUE(w.battle().replay_flag);
    w.advance(1.2);
    ASSERT_NE(w.scene(), firstScene) << "the replay builds a fresh field";
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    EXPECT_EQ(w.started.size(), 2 * played);
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The start of play: the first action is asked for, or the first-start
// battles hand over to the narrator, whose dialogue asks for it.
struct PlayStartCase {
    const char* name;
    int type;
    bool replacedData, tutorialFirst;
    const char* narrator;  // the story's beat told, or nullptr: the first action follows
    // false: the tutorial, which holds the demo, is not bound (a release
    // build notes such calls and goes on), and the battle goes on
    bool demoBound = true;
};
void PrintTo(const PlayStartCase& c, std::ostream* os) { *os << c.name; }

class BattleScenePlayStart : public ::testing::TestWithParam<PlayStartCase> {};

TEST_P(BattleScenePlayStart, AsksForTheFirstActionOrHandsOverToTheNarrator) {
    const auto& c = GetParam();
    BattleSceneWorld w(nullptr, true, c.demoBound);
    if (!TutorialManager::find()) w.set.add<TutorialManager>();
    TutorialManager::instance().first = c.tutorialFirst;
    if (!VirtualBattleOptData::find()) w.set.add<VirtualBattleOptData>();
    VirtualBattleOptData::instance().isReplaceVirtualData = c.replacedData;
    UnboundCalls* unbound = c.demoBound ? nullptr : &w.set.add<UnboundCalls>(nullptr);
    w.startRecorded();
    w.battle().battleType = c.type;
    w.advance(4);
    if (c.demoBound) {
        EXPECT_EQ(w.tutorial->has("FightStoryBeat(ScriptedPlayBegins)") || w.tutorial->has("FightStoryBeat(FirstStagePlayBegins)"),
                  c.narrator != nullptr)
            << c.name;
        if (c.narrator) {
            EXPECT_TRUE(w.tutorial->has(c.narrator)) << c.name;
        }
    } else {
        for (const auto& call : unbound->calls())
            EXPECT_EQ(call.find("Narrator"), std::string::npos) << "no dialogue without the demo: " << call;
    }
    if (c.narrator && c.demoBound) {
        EXPECT_TRUE(w.started.empty()) << "the dialogue asks for the first action";
    } else {
        EXPECT_EQ(w.started.size(), 1u) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleScenePlayStart,
    ::testing::Values(PlayStartCase{"campaign", BattleSystem::BATTLE_TYPE_MAIN_PVE, false, false, nullptr},
                      PlayStartCase{"first_start_battle", BattleSystem::BATTLE_TYPE_VIRTUAL, false, false,
                                    "FightStoryBeat(ScriptedPlayBegins)"},
                      PlayStartCase{"first_start_battle_replaced", BattleSystem::BATTLE_TYPE_VIRTUAL, true, false, nullptr},
                      PlayStartCase{"tutorial_first_run", BattleSystem::BATTLE_TYPE_MAIN_PVE, false, true,
                                    "FightStoryBeat(FirstStagePlayBegins)"},
                      PlayStartCase{"first_start_battle_without_the_demo", BattleSystem::BATTLE_TYPE_VIRTUAL, false,
                                    false, "FightStoryBeat(ScriptedPlayBegins)", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BattleSceneOpening, SupportShipsDelayTheFirstActionAndFillTheNoteBox) {
    BattleSceneWorld w;
    auto pkg = recordedStart();
    auto* atk = pkg.mutable_atktac();
    atk->set_assistopen(true);
    for (int id : {120100, 130100, 110100, 110101}) atk->add_assistlist(id);
    for (int v : {5, 4, 3, 2, 1}) atk->add_assistattr(v);
    w.start(pkg, recordedReport());
    ASSERT_TRUE(w.until([&] { return !w.started.empty(); }, 10));
    // 3.5 s, then 0.2 s and 0.3 s for each of the four support ships.
    EXPECT_NEAR(w.startTimes[0] - w.placedAt, 4.9, 0.1);
    auto box = w.scene()->mineQijianEffNode;
    ASSERT_NE(box, nullptr);
    for (int tag = 1001; tag <= 1006; ++tag) EXPECT_NE(box->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(w.scene()->enemyQijianEffNode->getChildrenCount(), 0u);
    auto root = std::dynamic_pointer_cast<LayoutNode>(BattleUI::getPanelNode());
    EXPECT_FALSE(root->findPath("bottomRight/info")->isVisible()) << "a side without notes hides its box";
}

TEST(BattleSceneOpening, BenchShadowsFollowTheBenchAndFadeWhenItComesIn) {
    BattleSceneWorld w;
    w.startRecorded();
    w.advance(4.4);
    auto root = std::dynamic_pointer_cast<LayoutNode>(BattleUI::getPanelNode());
    ASSERT_NE(root, nullptr);
    // Nine ships on the left with a living bench ship: the second pair shows.
    EXPECT_FALSE(root->findPath("left/txt_1")->isVisible());
    EXPECT_TRUE(root->findPath("left/txt_2")->isVisible());
    EXPECT_FALSE(root->findPath("right")->isVisible()) << "three ships and no bench";
    ASSERT_TRUE(w.until([&] { return w.scene()->units.count("s9") > 0; }, 60));
    w.advance(1.6);
    EXPECT_EQ(root->findPath("left/txt_2")->getOpacity(), 0) << "the bench entry fades its shadow";
}

TEST(BattleHud, SpeedNotesAndEndButtons) {
    BattleSceneWorld w;
    w.startRecorded();
    auto* ui = dynamic_cast<BattleUI*>(SceneSystem::instance().currentUI.get());
    ASSERT_NE(ui, nullptr);
    auto root = std::dynamic_pointer_cast<LayoutNode>(ui->container);
    auto speedShown = [&] {
        int shown = 0;
        for (int s = 1; s <= 3; ++s)
            if (root->findPath("bottomLeft/speed" + std::to_string(s))->isVisible()) shown = shown * 10 + s;
        return shown;
    };
    EXPECT_EQ(speedShown(), 1);
    auto* nameButton = dynamic_cast<engine::Label*>(root->findPath("btn_change_ship_name/txt_name").get());
    ASSERT_NE(nameButton, nullptr);
    EXPECT_EQ(nameButton->getString(), "Class names") << "the name button's caption is its localised text";
    SceneWorld::click(root->findPath("bottomLeft/speed_bg").get());
    EXPECT_EQ(speedShown(), 2);
    EXPECT_DOUBLE_EQ(w.battle().PLAYFRAMES, BattleSystem::BATTLE_SPEED_X2);
    SceneWorld::click(root->findPath("bottomLeft/speed_bg").get());
    SceneWorld::click(root->findPath("bottomLeft/speed_bg").get());
    EXPECT_EQ(speedShown(), 1) << "level 30 allows x3, then back to x1";
    EXPECT_FALSE(root->findPath("bottomRight/btn_close")->isVisible()) << "hidden until play starts";
    w.advance(4);
    EXPECT_EQ(root->findPath("bottomRight/btn_close")->isVisible(), w.battle().checkEndButtonShow());
    ui->hideInfo();
    EXPECT_FALSE(root->findPath("bottomLeft/info")->isVisible());
    ui->showInfo();
    EXPECT_EQ(root->findPath("bottomLeft/info")->isVisible(), BattleUI::isHaveMyData());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// "Fight again" on the win screen: the screen goes when the next battle
// starts, and the next result screen shows that battle's stars and drops.
TEST(BattleSceneEnd, FightAgainClosesTheResultScreenAndTheNextOneShowsTheNextBattle) {
    BattleSceneWorld w;
    PlayerOptData::instance().setLevel(30);
    w.startRecorded(3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    auto first = BattleOverPanel::panel();
    ASSERT_EQ(first->stars(), 3);
    auto fight = first->layout->findPath("btn_fight");
    ASSERT_TRUE(fight && fight->isVisible());
    w.frame();
    w.tap(SceneWorld::worldOf(*fight));
    EXPECT_TRUE(w.battle().onemoreplay_flag_win);

    auto next = recordedStart();
    next.set_star(1);
    next.mutable_droplist()->mutable_droplist()->DeleteSubrange(1, 2);
    w.battle().onBattleEnter(next);
    EXPECT_FALSE(w.resultOpen()) << "the old screen goes when the next battle starts";
    w.battle().battlePlay(recordedReport());
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    auto second = BattleOverPanel::panel();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->stars(), 1);
    EXPECT_TRUE(second->layout->findPath("result/drop_1")->isVisible());
    EXPECT_FALSE(second->layout->findPath("result/drop_2")->isVisible());
    EXPECT_FALSE(w.battle().onemoreplay_flag_win) << "the flag is spent";
}

// The win screen names each drop of the recorded battle as the player reads
// it, under its icon: the two items by their rows, the 300 gold (an amount,
// which has no row) by its own name.
TEST(BattleSceneEnd, TheWinScreenNamesEveryDropUnderItsIcon) {
    BattleSceneWorld w;
    PlayerOptData::instance().setLevel(30);
    w.startRecorded(3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    auto panel = BattleOverPanel::panel();
    const std::pair<const char*, const char*> drops[] = {{"Small Gold Pack", "x2"}, {"Oil Barrel", "x5"}, {"Gold", "x300"}};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        auto cell = panel->layout->findPath("result/drop_" + std::to_string(i));
        ASSERT_TRUE(cell && cell->isVisible());
        auto* group = dynamic_cast<LayoutNode*>(cell.get());
        ASSERT_NE(group, nullptr);
        auto* name = dynamic_cast<engine::Label*>(group->findPath("txt_name").get());
        auto* count = dynamic_cast<engine::Label*>(group->findPath("txt_count").get());
        ASSERT_TRUE(name && count);
        EXPECT_EQ(name->getString(), drops[i - 1].first);
        EXPECT_EQ(count->getString(), drops[i - 1].second);
        EXPECT_NE(cell->getChildByName("icon_img"), nullptr);
    }
}

// A lost battle offers the fight again as a won one does.
TEST(BattleSceneEnd, TheLossScreenOffersTheFightAgain) {
    BattleSceneWorld w;
    PlayerOptData::instance().setLevel(30);
    auto pkg = recordedStart();
    pkg.set_star(0);
    w.start(pkg, recordedReport(), 3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    ASSERT_EQ(battleover::openName(), "BattleOverLostPanel");
    auto fight = BattleOverPanel::panel()->layout->findPath("btn_fight");
    ASSERT_TRUE(fight && fight->isVisible());
    w.frame();
    w.tap(SceneWorld::worldOf(*fight));
    EXPECT_TRUE(w.battle().onemoreplay_flag_lost);
    EXPECT_FALSE(w.battle().onemoreplay_flag_win);
}

// A won campaign stage offers the stage after it from level 10 on: the
// control asks for that stage's battle and for its campaign's stages, and
// keeps what a first clear of it is expected to bring.
TEST(BattleSceneEnd, AWonStagesNextStageControlFightsTheStageAfterItWithItsFirstClearRewards) {
    // Every stage gives 100 experience and 200 gold: a first clear twice
    // that, with rank 12's rights (experience +5%, gold +100) and the
    // guild's first science (gold) and second (experience), 1% a level.
    struct Case {
        int level;
        int stage;
        const char* next;  // the stage offered; nullptr: no control
        std::vector<int> guild = {};
        double exp = 0, gold = 0;
    } cases[] = {
        {30, 110202, "120301", {}, 210, 500},  // the last stage of a chapter goes on to the next chapter
        {30, 110101, "110102", {2, 3}, 216, 508},
        {30, 110101, "110102", {3}, 210, 512},  // no second science: no experience from the guild
        {9, 110101, nullptr},                   // below level 10, as the fight again
        {30, 120302, "120401", {}, 210, 500},   // a chapter's last stage goes on to the next chapter of its area
        {30, 120402, nullptr},                  // the table's last stage
    };
    for (const auto& c : cases) {
        BattleSceneWorld w;
        w.set.add<MainWorldSystem>();
        w.set.add<UnlockSystem>();
        PlayerOptData::instance().setLevel(c.level);
        PlayerOptData::instance().setMilitaryranktype(12);
        if (!GuildOptData::find()) w.set.add<GuildOptData>();
        google::protobuf::RepeatedField<int32_t> levels(c.guild.begin(), c.guild.end());
        GuildOptData::instance().processGuildScienceList(levels);
        w.battle().sendMainBattleStart(c.stage);
        w.startRecorded(3);
        ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200)) << c.stage;
        auto result = BattleOverPanel::panel();
        auto next = result->layout->findPath("btn_next");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->isVisible(), c.next != nullptr) << c.level << " " << c.stage;
        if (c.next == nullptr) continue;
        auto* caption = dynamic_cast<engine::Label*>(result->layout->findPath("btn_next_txt").get());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "Next stage");
        w.sink->clear();
        w.frame();
        w.tap(SceneWorld::worldOf(*next));
        ASSERT_FALSE(w.sink->sent.empty()) << c.stage;
        EXPECT_EQ(w.sink->sent.front(), "DceBattleStart");
        EXPECT_NE(w.sink->texts.front().find(std::string("targetID: \"") + c.next + "\""), std::string::npos)
            << w.sink->texts.front();
        EXPECT_NE(std::find(w.sink->sent.begin(), w.sink->sent.end(), "DceStageList"), w.sink->sent.end())
            << "the next stage's campaign is asked for";
        EXPECT_TRUE(w.battle().isNextStage);
        EXPECT_DOUBLE_EQ(w.battle().getFirstBaseExpData(), c.exp) << c.stage;
        EXPECT_DOUBLE_EQ(w.battle().getFirstBaseGoldData(), c.gold) << c.stage;
    }
}

// The result's statistics show the ranking: named rows, highest first.
TEST(BattleSceneEnd, TheResultStatisticsShowTheRankedDamageWithShipNames) {
    BattleSceneWorld w;
    w.startRecorded(3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    auto result = BattleOverPanel::panel();
    EXPECT_FALSE(DamageCalcSystem::instance().getDamageDataOri().first.empty()) << "the ranking was made";
    std::vector<long long> damages;
    std::vector<std::string> names;
    for (int i = 1; i <= 6; ++i) {
        auto row = result->layout->findPath("statistics/row_" + std::to_string(i));
        if (!row || !row->isVisible()) continue;
        auto* name = dynamic_cast<engine::Label*>(result->layout->findPath("statistics/row_" + std::to_string(i) + "/txt_name").get());
        auto* damage = dynamic_cast<engine::Label*>(result->layout->findPath("statistics/row_" + std::to_string(i) + "/txt_damage").get());
        ASSERT_TRUE(name && damage) << i;
        EXPECT_FALSE(name->getString().empty()) << "row " << i;
        names.push_back(name->getString());
        damages.push_back(std::stoll(damage->getString()));
    }
    ASSERT_FALSE(damages.empty());
    EXPECT_TRUE(std::is_sorted(damages.rbegin(), damages.rend())) << "highest first";
    EXPECT_NE(std::find(names.begin(), names.end(), "Resolute"), names.end()) << "a name the record carries wins";
    EXPECT_NE(std::find(names.begin(), names.end(), "Iowa"), names.end()) << "else the table's";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The demo's scripted battle: the fleets of the scripted ship table, whose
// rows give each ship its looks, and the scripted rounds played through.
TEST(ScriptedBattle, TheFirstStartBattleBuildsItsFleetsFromItsTablesAndPlaysItsRounds) {
    BattleSceneWorld w;
    VirtualBattleShipDataLib::setReplaceVirtualData(false);
    w.battle().startVirtualBattle();
    ASSERT_TRUE(w.until([&] { return w.scene() && !w.scene()->units.empty(); }, 5));
    EXPECT_EQ(w.battle().battleType, BattleSystem::BATTLE_TYPE_VIRTUAL);
    ASSERT_TRUE(w.battle().mine && w.battle().enemy);
    // Ships 1-3 in the line and 4 on the bench; 11 and 12 on the other side.
    std::vector<std::string> line, bench;
    for (const auto& s : w.battle().mine->list) {
        ASSERT_TRUE(s->baseData);
        EXPECT_EQ(s->dataType, BattleShipOptData::TYPE_VIRTUAL);
        (s->Bench ? bench : line).push_back(s->serverData.id());
    }
    EXPECT_EQ(line, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(bench, (std::vector<std::string>{"4"}));
    const auto& theirs = w.battle().enemy->list;
    ASSERT_EQ(theirs.size(), 2u);
    // A scripted ship keeps its row's quality, type and model.
    EXPECT_EQ(theirs[0]->baseData->quality, 3);
    EXPECT_EQ(theirs[0]->baseData->shipType, 2);
    EXPECT_EQ(theirs[0]->baseData->modelId, 2);
    // The scripted rounds are what the stepper plays (the narrator's touch
    // asks for the first action).
    ASSERT_TRUE(w.battle().roundsLeft());
    EXPECT_GT(*w.battle().roundsLeft(), 0u);
    EXPECT_EQ(static_cast<int>(*w.battle().roundsLeft()), VirtualBattleRoundDataLib::getRoundData().roundlist_size());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// Entering a battle through the scene switch: the battle runs at the speed
// the player chose last, as far as the level allows, and an arena battle
// plays the arena's music where the others play a battle track.
TEST(BattleSceneEntry, TheSavedSpeedAndTheArenasMusic) {
    const std::string arenaMusic = "music-05behindenemylines.mp3";
    const struct {
        const char* name;
        int type;
        const char* stored;
        int speed;
        bool arena;
    } cases[] = {
        {"campaign at x3", BattleTypes::BATTLE_TYPE_MAIN_PVE, "3", 3, false},
        {"arena at x2", BattleTypes::BATTLE_TYPE_ARENA, "2", 2, true},
    };
    for (const auto& c : cases) {
        BattleSceneWorld w;
        w.set.add<platform::KeyValueStore>(w.tmp.path() / "store.sqlite").setStringForKey("BattleSpeed", c.stored);
        auto start = recordedStart();
        start.set_type(c.type);
        w.battle().onBattleEnter(start);
        w.battle().battlePlay(recordedReport());
        ASSERT_TRUE(w.until([&] { return w.scene() && !w.scene()->units.empty(); }, 5)) << c.name;
        EXPECT_EQ(w.battle().CURRENT_SPEED_TYPE, c.speed) << c.name;
        const std::string& music = w.audio()->currentMusic();
        EXPECT_EQ(music.ends_with(arenaMusic), c.arena) << c.name << ": " << music;
        EXPECT_FALSE(music.empty()) << c.name;
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The line a centred label draws, in world space: its text's width in the
// middle of its box, as tall as its box.
engine::Rect drawnLine(const engine::Label& l) {
    const engine::Rect box = l.getBoundingBox();
    const auto t = l.getParent()->getNodeToWorldTransform();
    const engine::Rect world = t.applyRect(box);
    const float scale = box.size.width > 0 ? world.size.width / box.size.width : 1;
    const float width = std::min(l.layout().size.width, l.getContentSize().width) * scale;
    return {world.getMidX() - width / 2, world.getMinY(), width, world.size.height};
}

}  // namespace

// The speed duel's banner in the window's own font: each side's speed
// stands clear of its name, at its usual place when the name leaves room
// and pushed outward when a long name would reach it.
TEST(BattleSceneOpening, TheBannersSpeedsStandClearOfTheNames) {
    struct Case {
        const char* name;
        bool speedAtItsPlace;
    };
    const Case cases[] = {{"Kai", true}, {"Commander", false}, {"Commander Halyard", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto backend = hiddenWindow(error);
        if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
        BattleSceneWorld w(std::move(backend));
        PlayerOptData::instance().setName(c.name);
        w.startRecorded();
        auto* layer = w.scene()->layer(BattleScene::LAYER_TYPE_DESC);
        ASSERT_TRUE(w.until([&] {
            auto* banner = layer->getChildByName("speedBanner");
            return banner && banner->getChildren().size() > 1;
        }, 10));
        auto* group = layer->getChildByName("speedBanner")->getChildren().back().get();
        std::vector<engine::Label*> labels;
        for (const auto& k : group->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(k.get())) labels.push_back(l);
        auto find = [&](const std::string& text) -> engine::Label* {
            for (auto* l : labels)
                if (l->getString() == text) return l;
            return nullptr;
        };
        auto* name = find(c.name);
        auto* rightName = find("Pirate squadron");
        auto* speed = find("Speed 214");
        auto* rightSpeed = find("Speed 75");
        ASSERT_TRUE(name && rightName && speed && rightSpeed);
        for (auto [a, b] : {std::pair{name, speed}, std::pair{rightName, rightSpeed}}) {
            const engine::Rect la = drawnLine(*a), lb = drawnLine(*b);
            EXPECT_FALSE(la.intersectsRect(lb)) << "\"" << a->getString() << "\" " << la.getMinX() << ".." << la.getMaxX()
                                                << " and \"" << b->getString() << "\" " << lb.getMinX() << ".." << lb.getMaxX();
        }
        EXPECT_EQ(speed->getPositionX() == -350, c.speedAtItsPlace) << speed->getPositionX();
        EXPECT_EQ(rightSpeed->getPositionX(), 350) << "the right name leaves room";
    }
}

}  // namespace kh::test
