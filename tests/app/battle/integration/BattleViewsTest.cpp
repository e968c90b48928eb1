// The pieces the battle scene is made of, each on its own: ship titles (bar
// percentages, name modes), ship views (smoke levels, sail-in, coastal
// guns), mark and silence flags across hits and sinkings, the weather pick,
// and how a few battle types set up their scene and return from it.

#include <gtest/gtest.h>

#include <map>

#include "EnglishText.h"
#include "BattleSceneWorld.h"
#include "CampaignFake.h"
#include "TouchPress.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/ports/BattleModes.h"
#include "app/ports/BattleEntries.h"
#include "app/ports/BattleHost.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh::test {
namespace {

// Builds a fresh record on each call, so a test may change its copy before handing it to a view or
// title. The class name is made from baseId, for example "Class 110100", which is the text the
// title tests compare with. No server name is set and the captain flag is left alone; the tests
// that need either set it themselves.
BattleShipPtr shipRecord(const std::string& id, bool mine, int baseId = 110100, int type = BattleShipOptData::TYPE_PLAYER,
                         int hp = 1000, int maxhp = 1000) {
    auto s = std::make_shared<BattleShipOptData>();
    s->serverData.set_id(id);
    s->serverData.set_shipid(baseId);
    s->serverData.set_hp(hp);
    s->serverData.set_maxhp(maxhp);
    s->baseData = BattleShipBase{baseId, "Class " + std::to_string(baseId), 4, 1, 1, std::nullopt};
    s->isMine = mine;
    s->dataType = type;
    s->pos = 1;
    return s;
}

TEST(BattleTitle, TheBarSlidesToTheWholePercentAndAZeroMaximumLeavesIt) {
    BattleSceneWorld w;
    ViewUnitTitle title(shipRecord("s1", true));
    struct Case {
        double hp, maxhp;
        int percent;
    };
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and must give 66. The full bar has to
    // stay the last case, because the check after the loop relies on the bar standing at 100.
    for (const Case& c : {Case{50, 100, 50}, Case{2, 3, 66}, Case{0, 100, 0}, Case{100, 100, 100}}) {
        title.updateHP(c.hp, c.maxhp);
        EXPECT_EQ(title.progressTo, c.percent) << c.hp << "/" << c.maxhp;
    }
    // 10 of 0 has no percentage. The bar still stands at 100 from the last case, so reading 100
    // again shows that the call neither divided nor reset it.
    title.updateHP(10, 0);
    EXPECT_EQ(title.progressTo, 100) << "a maximum of 0 changes nothing";
}

TEST(BattleTitle, NameModesSwitchPlayerShipsOnlyAndFallBackToTheDefaultName) {
    BattleSceneWorld w;
    auto named = shipRecord("s1", true);
    named->serverData.set_name("Resolute");
    ViewUnitTitle own(named);
    // A server name alone changes nothing: the title opens with the class name and shows
    // "Resolute" only while name mode is on.
    EXPECT_EQ(own.nameText(), "Class 110100");
    own.ChangeShipName(true);
    EXPECT_EQ(own.nameText(), "Resolute");
    own.ChangeShipName(false);
    EXPECT_EQ(own.nameText(), "Class 110100");

    // This record has no server name, so name mode has to find a default text. The text depends on
    // the ship's base id: 604010 and 110101 get different ones.
    ViewUnitTitle cruiser(shipRecord("s2", true, 604010));
    cruiser.ChangeShipName(true);
    EXPECT_EQ(cruiser.nameText(), english("shipOptData_name"));
    ViewUnitTitle other(shipRecord("s3", true, 110101));
    other.ChangeShipName(true);
    EXPECT_EQ(other.nameText(), english("shipOptData_name_2"));

    auto npc = shipRecord("e1", false, 9001, BattleShipOptData::TYPE_NPC);
    // The NPC gets a server name on purpose. With an empty one, the check could not tell a ship
    // left out of name mode from one that had no name to show.
    npc->serverData.set_name("Ghost");
    ViewUnitTitle enemy(npc);
    enemy.ChangeShipName(true);
    EXPECT_EQ(enemy.nameText(), "Class 9001") << "an NPC ship keeps its class name";

    auto flag = shipRecord("s4", true, 604011);
    // The flag must be set before the title is built, since the text is read straight after
    // construction with no further call. The captain text wraps the class name instead of
    // replacing it.
    flag->isCaptain = true;
    ViewUnitTitle captain(flag);
    EXPECT_EQ(captain.nameText(), english("ui_main_battleCaptainTile", {std::string("Class 604011")}));
}

TEST(BattleSceneNames, TheNameButtonTwiceReturnsToTheClassNames) {
    BattleSceneWorld w;
    w.startRecorded();
    auto& titles = w.scene()->titlePool;
    // The call is static and takes no ship: it flips ChangeNameType in the shared state, and the
    // titles in the scene's pool follow. The test needs the flag to be false when the battle
    // starts, as the first press must turn it on.
    BattleScene::ChangeShipName();
    EXPECT_TRUE(BattleSceneState::instance().ChangeNameType);
    EXPECT_EQ(titles["s1"]->nameText(), english("ui_main_battleCaptainTile", {std::string("Resolute")}));
    BattleScene::ChangeShipName();
    EXPECT_FALSE(BattleSceneState::instance().ChangeNameType);
    // The expected class name comes from the title's own record, so the check holds whatever class
    // the recorded flagship has. The captain wrapping stays in both modes; only the name inside it
    // changes.
    EXPECT_EQ(titles["s1"]->nameText(),
              english("ui_main_battleCaptainTile", {titles["s1"]->data->baseData->name}));
}

TEST(BattleView, SmokeFollowsTheShareOfHitPointsAndNeverFalls) {
    BattleSceneWorld w;
    struct Case {
        int hp;
        int smoke;
    };
    // Each case builds a new view, so the level comes from the constructor alone. With a maximum
    // of 1000, 800 gives no smoke, 500 gives level 1 and 390 gives level 2. A ship at 0 hit points
    // gets level 0, not the heaviest smoke.
    for (const Case& c : {Case{500, 1}, Case{390, 2}, Case{800, 0}, Case{0, 0}}) {
        ViewUnit v(shipRecord("s1", true, 110100, 1, c.hp), {0, 0}, 1);
        EXPECT_EQ(v.hurtType, c.smoke) << c.hp;
    }
    // One view now takes several changes. It starts at level 1 with 500 of 1000, rises to 2 at
    // 300, and stays at 2 at 900, although a view newly built with 800 would show none.
    ViewUnit v(shipRecord("s1", true, 110100, 1, 500), {0, 0}, 1);
    v.hurt(300, 1000);
    EXPECT_EQ(v.hurtType, 2);
    v.hurt(900, 1000);
    EXPECT_EQ(v.hurtType, 2) << "more hit points remove no smoke";
    // A maximum of 0 gives no share to work with, so the level reached earlier has to stay.
    v.hurt(100, 0);
    EXPECT_EQ(v.hurtType, 2);
}

TEST(BattleView, SailInTimesAndScalesBySideAndPlace) {
    BattleSceneWorld w;
    auto host = engine::Node::create();
    w.sceneHost()->addChild(host);
    // Side, bench and place decide together. The player's line ships need 2.5 seconds and enemy
    // line ships stand in place at once, while bench ships of both sides need 1.75. Scale varies
    // with the place too: 0.43 at place 1 and 0.45 at place 5 for the player, 0.4 at 1 and 0.37 at
    // 6 for the enemy.
    struct Case {
        bool mine, bench;
        int index;
        double arrives;  // seconds
        float scale;
    };
    for (const Case& c : {Case{true, false, 1, 2.5, 0.43f}, Case{true, false, 5, 2.5, 0.45f}, Case{false, false, 1, 0, 0.4f},
                          Case{false, false, 6, 0, 0.37f}, Case{true, true, 2, 1.75, 0.43f}, Case{false, true, 2, 1.75, 0.4f}}) {
        auto v = std::make_shared<ViewUnit>(shipRecord("s", c.mine), engine::Vec2{100, 50}, c.index, c.bench);
        host->addChild(v->container);
        EXPECT_FLOAT_EQ(v->scaleCopy, c.scale);
        w.advance(c.arrives - 0.1);
        // The arrival is bracketed by two looks at the position. For 2.5 seconds the ship must
        // still be under way at 2.4 and exactly in place at 2.6. A ship with no sail-in has no
        // moment before arrival, so the first look is left out.
        if (c.arrives > 0) {
            EXPECT_NE(v->container->getPosition(), (engine::Vec2{100, 50}));
        }
        w.advance(0.2);
        EXPECT_EQ(v->container->getPosition(), (engine::Vec2{100, 50})) << c.mine << c.bench << c.index;
        EXPECT_TRUE(v->openFloat);
        v->clear();
    }
}

TEST(BattleView, ACoastalGunHasNoWaterOrDriftAndStaysAfterItsShake) {
    BattleSceneWorld w;
    auto host = engine::Node::create();
    w.sceneHost()->addChild(host);
    auto gun = shipRecord("c1", false, 9001, BattleShipOptData::TYPE_NPC);
    // The type has to change before the view is built, because shadow, moving water and scale are
    // all checked as the constructor left them.
    gun->baseData->shipType = 9;
    auto v = std::make_shared<ViewUnit>(gun, engine::Vec2{410, -180}, 11);
    host->addChild(v->container);
    EXPECT_EQ(v->shadow, nullptr);
    EXPECT_EQ(v->waterMov, nullptr);
    EXPECT_FLOAT_EQ(v->scaleCopy, 1);
    w.advance(0.5);
    // Ships in the sail-in test have openFloat set once they arrive; a gun must still have it
    // unset after half a second, and again after a hit.
    EXPECT_FALSE(v->openFloat);
    // The place is noted just before the hit and compared a second later, so a shake that left the
    // gun even slightly displaced would fail.
    const auto at = v->container->getPosition();
    v->hit();
    w.advance(1);
    EXPECT_EQ(v->container->getPosition(), at);
    EXPECT_FALSE(v->openFloat);
    EXPECT_EQ(v->water, nullptr);
    v->clear();
}

// Skill rows of `width` columns: id, then the given columns, "0" elsewhere.
std::string skillRow(int id, std::map<int, std::string> cols) {
    std::string r = std::to_string(id);
    // Column numbers count from 1, with the id as column 1, so {20, "1"} fills the twentieth
    // field. Keys outside 2 to 30 are ignored. The closing newline lets rows be joined into one
    // table, as addFlagSkills does.
    for (int c = 2; c <= 30; ++c) r += "\t" + (cols.count(c) ? cols[c] : std::string("0"));
    return r + "\n";
}

// A marking (20) and a silencing (21) gunfire skill beside the shipped ones.
void addFlagSkills(BattleSceneWorld& w) {
    // Apart from their ids the two rows differ only in column 27, 87 against 92, so that column is
    // what separates a marking shot from a silencing one.
    w.configTable("skillData.txt", skillRow(20, {{20, "1"}, {24, "1"}, {26, "1"}, {27, "87"}}) +
                                       skillRow(21, {{20, "1"}, {24, "1"}, {26, "1"}, {27, "92"}}));
}

std::string flagText(const BattleScene::FlagPool& pool, const std::string& id) {
    // The lookup uses find, so asking about a ship without a flag adds no entry to the pool. The
    // two bracketed answers keep a missing flag and a flag without its label apart from a label
    // with empty text.
    auto it = pool.find(id);
    if (it == pool.end()) return "<none>";
    auto* l = dynamic_cast<engine::Label*>(it->second->getChildByTag(999));
    return l ? l->getString() : "<no label>";
}

// One shot at one target. hp is what the target has left, and 0 sinks it; the damage stays 10
// whatever hp says, so the two need not add up.
msg::BattleAction shot(const std::string& actor, int skill, const std::string& target, int hp, bool hit = true) {
    msg::BattleAction a;
    a.set_actionshipid(actor);
    a.set_skillid(skill);
    auto* t = a.add_targetlist();
    t->set_id(target);
    t->set_hp(hp);
    t->set_maxhp(1000);
    t->set_damage(10);
    t->set_hit(hit);
    return a;
}

TEST(BattleFlags, MarksCountTheirShipsAndGoWithTheLastOneSilenceEndsWithAHit) {
    BattleSceneWorld w;
    addFlagSkills(w);
    auto pkg = recordedStart();
    msg::BattleInfo info;
    auto* round = info.add_roundlist();
    // All nine shots belong to one round and play in list order. Both marking ships must fire
    // before they are sunk by shots 7 and 9, and the checks below follow the same order because
    // each state lasts only until a later shot changes it.
    round->set_roundid(1);
    std::vector<msg::BattleAction> acts = {shot("s1", 20, "e1", 990), shot("s1", 20, "e1", 980), shot("s2", 20, "e1", 970),
                                           shot("s3", 21, "e2", 790), shot("s3", 21, "e2", 780), shot("e2", 5, "s4", 990, false),
                                           shot("e3", 5, "s1", 0),    shot("e2", 5, "s5", 990),  shot("e3", 5, "s2", 0)};
    for (auto& a : acts) *round->add_actionlist() = a;
    w.start(pkg, info);
    auto* scene = w.scene().get();
    // Waits until endTimes holds more than n entries, so after(2) needs a third one. It returns
    // false when the limit of 30 runs out, which stops the test at the assertion.
    auto after = [&](std::size_t n) { return w.until([&] { return w.endTimes.size() > n; }, 30); };
    ASSERT_TRUE(after(2));  // s1 marked e1 twice: one mark
    EXPECT_EQ(scene->skillMarkCount["e1"], 1);
    // A new flag carries a single space, while a count that falls from 2 back to 1 leaves an empty
    // text, as checked after shot 7. Neither shows a number, but the strings differ and are
    // compared exactly.
    EXPECT_EQ(flagText(scene->skillMarkPool, "e1"), " ");
    ASSERT_TRUE(after(3));  // a second marking ship
    EXPECT_EQ(scene->skillMarkCount["e1"], 2);
    EXPECT_EQ(flagText(scene->skillMarkPool, "e1"), "2");
    ASSERT_TRUE(after(5));  // e2 silenced twice: one small flag
    EXPECT_TRUE(scene->skillSilentFlags["e2"]);
    EXPECT_EQ(scene->skillSilentPool.size(), 1u);
    ASSERT_TRUE(after(6));  // the silenced ship misses: still silenced
    EXPECT_TRUE(scene->skillSilentFlags["e2"]);
    ASSERT_TRUE(after(7));  // s1 sinks: e1 is marked by s2 alone
    EXPECT_EQ(scene->skillMarkCount["e1"], 1);
    EXPECT_EQ(flagText(scene->skillMarkPool, "e1"), "");
    ASSERT_TRUE(after(8));  // the silenced ship hits: the silence ends
    EXPECT_FALSE(scene->skillSilentFlags["e2"]);
    // count is used here because indexing the pool would insert an empty entry for e2 and spoil
    // the check.
    EXPECT_EQ(scene->skillSilentPool.count("e2"), 0u);
    ASSERT_TRUE(after(9));  // the last marking ship sinks: the mark goes
    EXPECT_EQ(scene->skillMarkPool.count("e1"), 0u);
}

TEST(BattleFlags, BothKindsStandSideBySideAndALaterCountOnlyRelabels) {
    BattleSceneWorld w;
    w.startRecorded();
    auto scene = w.scene();
    auto& node = *scene->units["e1"]->container;
    // The first argument picks the pool, 1 for marks and 2 for silence, and the last is the count.
    // Both flags hang on the same ship at height 23, 25 units apart, so neither covers the other.
    EffectSystem::addBuffEffect(1, node, "e1", 1);
    EffectSystem::addBuffEffect(2, node, "e1", 1);
    EXPECT_EQ(scene->skillMarkPool["e1"]->getPosition(), (engine::Vec2{-40, 23}));
    EXPECT_EQ(scene->skillSilentPool["e1"]->getPosition(), (engine::Vec2{-15, 23}));
    // Only a count of 1 raised a flag above. A count of 3 is meant to relabel an existing flag,
    // and e2 has none.
    EffectSystem::addBuffEffect(1, *scene->units["e2"]->container, "e2", 3);
    EXPECT_EQ(scene->skillMarkPool.count("e2"), 0u) << "a count for a ship without a flag adds none";
}

TEST(BattleWeather, ThePickFallsBackToTheSunsetAndAReplayKeepsTheStoredOne) {
    BattleSceneWorld w;
    auto& weather = WeatherSystem::instance();
    auto layer = engine::Node::create();
    struct Case {
        std::vector<int> list;
        bool replay;
        int drawn;
    };
    // The pinned random source picks the first candidate.
    for (const Case& c : {Case{{}, true, WeatherSystem::SUNDOWN}, Case{{}, false, WeatherSystem::SUNDOWN},
                          Case{{9}, false, WeatherSystem::SUNDOWN}, Case{{4, 2}, false, WeatherSystem::CLOUD_MUCH},
                          Case{{5}, true, WeatherSystem::CLOUD_MUCH}, Case{{5}, false, WeatherSystem::SNOW}}) {
        // The order of the cases matters, because the weather system is shared and remembers its
        // last draw. {4, 2} draws CLOUD_MUCH; the replay after it returns the same although its
        // list holds 5, which draws SNOW once the replay flag is off.
        weather.RandomList = c.list;
        w.battle().replay_flag = c.replay;
        EXPECT_EQ(weather.randomWeatherByList(*layer), c.drawn);
    }
    w.battle().replay_flag = false;
    // Every call gets a new layer, so the clouds of one kind are not counted into the next.
    auto clouds = [&](int kind) {
        auto l = engine::Node::create();
        weather.cloud(*l, kind);
        return l->getChildByName("weather_cloud")->getChildrenCount();
    };
    EXPECT_EQ(clouds(0), 10u);
    EXPECT_EQ(clouds(1), 60u);
}

struct TypeCase {
    const char* name;
    int wireType;
    const char* resultPanel;
    // What the way back shows: "sent <message>" a request on the wire, "hub" the combat-mode
    // hub, "hub asked" the hub opened through the campaign's contract (a fake
    // here), "arena" the arena's screen, "home" the home port.
    const char* returned;
};
// GoogleTest finds this by its name and parameter type when it prints a case. Without it, a
// failure would show the struct as raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

// Leaves the battle through the result screen's own button, as a finger does.
bool pressResultOk() {
    // Gives false when no result screen is open, before anything is looked up in its layout;
    // otherwise the answer is that of pressButton.
    auto panel = BattleOverPanel::panel();
    return panel && pressButton(panel->layout->findPath("btn_ok").get());
}

class BattleTypes : public ::testing::TestWithParam<TypeCase> {};

// The modes' own records (each registered by the feature owning the mode) set
// the battle up, pick its result screen and take the way back.
TEST_P(BattleTypes, SetUpPlaysAndReturnsByTheirType) {
    const auto& c = GetParam();
    BattleSceneWorld w;
    auto pkg = recordedStart();
    // Only the type changes in the recorded start, so any difference in result screen or way back
    // between the cases comes from it.
    pkg.set_type(c.wireType);
    w.start(pkg, recordedReport(), 3);
    ASSERT_NE(w.scene(), nullptr) << c.name;
    EXPECT_EQ(w.scene()->mine.size(), 8u) << "the player's fleet stands on the left";
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    EXPECT_EQ(battleover::openName(), c.resultPanel);
    // Cleared just before the press, so that a request sent during the battle cannot pass for the
    // one the way back should send.
    w.clearCalls();
    ASSERT_TRUE(pressResultOk()) << c.name;
    EXPECT_FALSE(w.resultOpen());
    const std::string returned = c.returned;
    EXPECT_TRUE(w.until(
        [&] {
            if (returned == "hub") return ActiveGamePanel::isOpen();
            if (returned == "hub asked") return CampaignFake::instance().hubOpens > 0;
            if (returned == "arena") return ArenaPanel::isOpen();
            if (returned == "home") return w.scenes().currentScene->className() == "BaseScene";
            // Any word not matched above ends up here and loses its first five characters: "sent
            // DceAllLastID" becomes "DceAllLastID". A new kind of return therefore needs its own
            // branch before this line.
            const auto sent = w.sent();  // "sent <message>": the request of the way back
            return std::find(sent.begin(), sent.end(), returned.substr(5)) != sent.end();
        },
        5))
        << c.name;
}

// Result screen and way back vary independently: campaign and pirate share a screen but return
// differently, as do arena and spar. The names become part of the test names, so they must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Types, BattleTypes,
    ::testing::Values(TypeCase{"campaign", 1, "BattleOverWinPanel", "sent DceAllLastID"},
                      TypeCase{"arena", 3, "BattleOverPvpWinPanel", "arena"},
                      TypeCase{"pirate", 4, "BattleOverWinPanel", "hub"},
                      TypeCase{"plunder", 8, "BattleOverQiangduoWinPanel", "hub asked"},
                      TypeCase{"spar", 20, "BattleOverPvpWinPanel", "home"}),
    [](const auto& info) { return std::string(info.param.name); });

// A type whose mode is absent gets the battle's own behaviour: the plain
// result screen, and a way back that builds nothing.
TEST(BattleModes, ATypeWithoutItsModeFallsBackToThePlainResultAndNoWayBack) {
    BattleSceneWorld w(nullptr, false);
    auto pkg = recordedStart();
    // The battle is started by hand here: init first, then play, then a wait until the scene
    // exists and has ships, and only then the speed.
    w.battle().RushHourbattleInit(pkg.atktac(), pkg.deftac(), true);
    w.battle().battlePlay(recordedReport());
    ASSERT_TRUE(w.until([&] { return w.scene() && !w.scene()->units.empty(); }, 5));
    w.battle().setBattleSpeed(3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel") << "not the ladder's own screen";
    w.clearCalls();
    ASSERT_TRUE(pressResultOk());
    // Something that must not happen cannot be waited for, so the test lets time pass and then
    // checks that the battle scene is still the current one.
    w.advance(3);
    EXPECT_EQ(w.scenes().currentScene->className(), "BattleScene") << "no home port is built";
}

// A mode registered for a type takes its battles' way back from the result screen.
TEST(BattleModes, ARegisteredModesWayBackRunsFromTheResultScreen) {
    BattleSceneWorld w;
    constexpr int kType = 90;
    int wayBacks = 0;
    // Two records share the key. The entry turns the start message into the type the battle runs
    // as, and the mode under that type supplies the result screen and way back. Both are
    // registered before the battle starts.
    ports::addBattleEntry({.key = kType, .enter = [](const msg::DseBattleStart&) { return kType; }});
    ports::BattleMode mode{.key = kType};
    mode.result = [](const ports::BattleOutcome& o) {
        return ports::BattleResult{o.win ? ports::BattleOverScreen::BattleOverPvpWinPanel
                                         : ports::BattleOverScreen::BattleOverPvpLostPanel};
    };
    // The counter is captured by reference, so it must outlive every call of the mode. It shows
    // that the way back waits for the button and then runs exactly once.
    mode.wayBack = [&wayBacks](ports::BattleHost& host) {
        ++wayBacks;
        host.home();
    };
    ports::addBattleMode(std::move(mode));
    auto pkg = recordedStart();
    pkg.set_type(kType);
    w.start(pkg, recordedReport(), 3);
    ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200));
    EXPECT_EQ(battleover::openName(), "BattleOverPvpWinPanel");
    EXPECT_EQ(wayBacks, 0);
    ASSERT_TRUE(pressResultOk());
    EXPECT_TRUE(w.until([&] { return w.scenes().currentScene->className() == "BaseScene"; }, 5));
    EXPECT_EQ(wayBacks, 1);
    EXPECT_FALSE(w.scenes().checkSceneIsLock()) << "the home port opened the curtain";
}

// A mode that tells what its battle brought fills the won screen with its
// figures in order, clears the slots it leaves, keeps at most four and reads
// a figure without a value on the line below them.
TEST(BattleModes, AModesFiguresFillTheResultInOrderAndAValuelessOneReadsBelow) {
    struct Case {
        const char* name;
        std::vector<ports::BattleFigure> figures;
        std::vector<std::string> shown;  // the four captions and values, then the line below
    };
    const std::string score = english("battle_over_score"), gold = english("battle_over_gold"),
                      times = english("battle_over_reward_times"), points = english("battle_over_achievement");
    // In the first case the figure without a value stands in the middle: it moves to the line
    // below, gold closes up into the second slot, and slots three and four are emptied. In the
    // second case honour comes fifth and is dropped, and the line below stays empty.
    const Case cases[] = {
        {"two and a note",
         {{"battle_over_score", "+30"}, {"battle_over_double"}, {"battle_over_gold", "+500"}},
         {score, "+30", gold, "+500", "", "", "", "", english("battle_over_double")}},
        {"five",
         {{"battle_over_score", "+1"}, {"battle_over_gold", "+2"}, {"battle_over_achievement", "+3"},
          {"battle_over_reward_times", "4"}, {"battle_over_honour", "+5"}},
         {score, "+1", gold, "+2", points, "+3", times, "4", ""}},
    };
    constexpr int kType = 91;
    for (const auto& c : cases) {
        BattleSceneWorld w;
        ports::addBattleEntry({.key = kType, .enter = [](const msg::DseBattleStart&) { return kType; }});
        ports::BattleMode mode{.key = kType};
        mode.result = [](const ports::BattleOutcome&) { return ports::BattleResult{ports::BattleOverScreen::BattleOverPvpWinPanel}; };
        mode.figures = [&c] { return c.figures; };
        ports::addBattleMode(std::move(mode));
        auto pkg = recordedStart();
        pkg.set_type(kType);
        w.start(pkg, recordedReport(), 3);
        ASSERT_TRUE(w.until([&] { return w.resultOpen(); }, 200)) << c.name;
        auto panel = BattleOverPanel::panel();
        ASSERT_NE(panel, nullptr) << c.name;
        std::vector<std::string> shown;
        // The paths follow the order of the expected list: four pairs of caption and value, then
        // the line below. Slots are filled by position, so the score is read from the label named
        // for experience.
        for (const char* path : {"result/txt_exp_cap", "result/txt_exp", "result/txt_gold_cap", "result/txt_gold",
                                 "result/txt_figure_3_cap", "result/txt_figure_3", "result/txt_figure_4_cap",
                                 "result/txt_figure_4", "result/txt_no_drop"}) {
            auto* l = dynamic_cast<engine::Label*>(panel->layout->findPath(path).get());
            // A label that is not found reads "(none)", so it cannot be mistaken for a slot that
            // was emptied on purpose.
            shown.push_back(l ? l->getString() : "(none)");
        }
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(BattleNotes, AFlagshipSkillWithBuffsFillsTheNoteBoxAndHalvesItsBackground) {
    BattleSceneWorld w;
    // Skill 22 carries buff 50: two bonuses (types 1 and 6).
    w.configTable("skillData.txt", skillRow(22, {{14, "50"}, {20, "1"}}));
    // After the icon the fields run in pairs of type and value: 1 with 1500, 6 with 200, and a
    // last pair of zeros that adds no bonus. That is why the note shows two buffs.
    w.configTable("buffData.txt", "50\tflag\ticon\t1\t1500\t6\t200\t0\t0\n");
    auto pkg = recordedStart();
    // This edits the first ship already in the attacker's list, so the recorded fleet must not be
    // empty. It happens before the start because the scene takes the flagship's skill from this
    // package.
    pkg.mutable_atktac()->mutable_shiplist(0)->set_circleskillid(22);
    w.start(pkg, recordedReport());
    auto root = std::dynamic_pointer_cast<LayoutNode>(BattleUI::getPanelNode());
    auto box = w.scene()->mineQijianEffNode;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getChildrenCount(), 2u) << "the title and one line of two buffs";
    EXPECT_EQ(w.scene()->mineFlagSkill, 22);
    auto bg = root->findPath("bottomLeft/info/bg");
    // One line of buffs needs only half the background's height.
    EXPECT_FLOAT_EQ(bg->getScaleY(), 0.5f);
    EXPECT_TRUE(root->findPath("bottomLeft/info")->isVisible());
    EXPECT_FALSE(root->findPath("bottomRight/info")->isVisible()) << "the other side's flagship skill has no buff";
}

}  // namespace
}  // namespace kh::test
