// The figures around a battle: damage statistics, the result grade, the buff
// catalogue and the battle field.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "EnglishText.h"
#include "engine/Director.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/HomeSea.h"
#include "platform/Places.h"
#include "platform/Log.h"

namespace kh::test {
namespace {

// The name matters to the ranking, where a "+2" suffix carries the refit level that settles ties.
// An empty cof leaves the ship without a balancing coefficient.
std::shared_ptr<BattleShipOptData> shipRec(const std::string& id, int hp, std::optional<double> cof, int quality = 1,
                                           const std::string& name = "ship") {
    auto s = std::make_shared<BattleShipOptData>();
    s->serverData = ship(id, hp);
    s->baseData = BattleShipBase{1, name, quality, 1, 1, cof};
    return s;
}

TEST(DamageStatistics, CreditsAtMostWhatTheTargetHadLeft) {
    BattleWorld w;
    auto& d = DamageCalcSystem::instance();
    // The four arguments are the attackers, the defenders, then each side's aircraft teams. Ships
    // with no hit points are left out here, so a later lookup of such an id comes back empty.
    d.initBattle({shipRec("a", 1000, 1.0), shipRec("dead", 0, 1.0)}, {shipRec("t", 300, 1.0)}, {}, {});
    EXPECT_FALSE(d.getShipTableById("dead")) << "a ship entering with no hit points has no entry";
    // The target holds 300, so a hit of 500 credits 300 and leaves it at 0. The next hit of 200
    // then finds nothing left to credit.
    d.addDamage("a", "t", 500);
    EXPECT_EQ(d.getShipTableById("a")->damage, 300);
    EXPECT_EQ(d.getShipTableById("t")->hp, 0);
    d.addDamage("a", "t", 200);
    EXPECT_EQ(d.getShipTableById("a")->damage, 300);
    // An attacker without an entry and a target without one are both passed over: neither call may
    // fail or change the figure of a.
    d.addDamage("dead", "t", 100);
    d.addDamage("a", "nobody", 100);
    EXPECT_EQ(d.getShipTableById("a")->damage, 300);
}

// Both aircraft sit in one team, so only p1 gets an entry. Each hits for 100, yet the team's
// figure stays 100, since the hit reported under p2 has no entry to go to.
TEST(DamageStatistics, AnAircraftTeamCountsUnderItsFirstAircraft) {
    BattleWorld w;
    BattleTeamOptData::Planes planes;
    msg::AirPlaneData p1, p2;
    p1.set_id("p1");
    p2.set_id("p2");
    planes.team.push_back({p1, p2});
    auto& d = DamageCalcSystem::instance();
    d.initBattle({}, {shipRec("t", 1000, 1.0)}, planes, {});
    d.CalcDamageByRoundList(BattleRoundList::from(
        report({{action("p1", 1, {{"t", 100, 900}}), action("p2", 1, {{"t", 100, 800}})}})));
    ASSERT_TRUE(d.getShipTableById("p1"));
    EXPECT_FALSE(d.getShipTableById("p2"));
    EXPECT_EQ(d.getShipTableById("p1")->damage, 100);
}

// The expected figures work out as if, for every pair, the ship with the lower coefficient hands
// over its damage times the difference in coefficients, divided by the number of ships that dealt
// damage. In the third row that is 1000 * (2.0 - 0.5) / 2 = 750, giving 100 + 750 and 1000 - 750.
TEST(DamageStatistics, BalancingShiftsTowardsHigherCoefficientsAndKeepsTheTotal) {
    struct Ship {
        std::optional<double> cof;
        double damage;
        double expected;
    };
    // Each row keeps its sum, for example 1100 in the third. A ship with no damage neither gains
    // nor counts in the divisor (first row), equal coefficients move nothing, and a missing
    // coefficient behaves like 1.0.
    const std::vector<std::vector<Ship>> cases = {
        {{1.2, 1000, 1200}, {0.8, 1000, 800}, {1.0, 0, 0}},
        {{1.2, 1000, 1200}, {0.5, 1000, 500}, {1.3, 1000, 1300}},
        {{2.0, 100, 850}, {0.5, 1000, 250}},
        {{1.0, 500, 500}, {1.0, 700, 700}},
        {{std::nullopt, 1000, 1000}, {1.0, 1000, 1000}},
    };
    for (const auto& c : cases) {
        // The entries are built by hand without a ship, so the balancing has to work from the
        // coefficient and the damage alone.
        DamageCalcSystem::List side;
        for (const auto& s : c) {
            auto e = std::make_shared<DamageCalcSystem::Entry>();
            e->damageCof = s.cof;
            e->damage = s.damage;
            side.push_back(e);
        }
        DamageCalcSystem::DealDamageData(side);
        // Results are compared by index, so the list must still be in the order of the case after
        // the call.
        for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(side[i]->damage, c[i].expected) << i;
    }
}

TEST(DamageStatistics, TheRankingIsMadeOnceAndKeepsTheRawFigures) {
    BattleWorld w;
    auto& d = DamageCalcSystem::instance();
    // c and e deal nothing and tie at 0. c enters first, so e ranking above it can only come from
    // the higher number after the plus sign. The target's 100000 hit points keep the cap on
    // credited damage out of the figures.
    d.initBattle({shipRec("a", 100, 2.0), shipRec("b", 100, 0.5), shipRec("c", 100, 1.0, 1, "C+1"),
                  shipRec("e", 100, 1.0, 1, "E+2")},
                 {shipRec("t", 100000, 1.0)}, {}, {});
    EXPECT_TRUE(d.getDamageDataOri().first.empty());
    d.addDamage("a", "t", 100);
    d.addDamage("b", "t", 1000);
    // Balancing turns 100 and 1000 into 850 and 250, as in the third row of the balancing cases,
    // because the two idle ships take no part. That puts a ahead of b, although b dealt more.
    d.DealDamageDataWithCof();
    const auto& first = d.getDamageData().first;
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]->ship->serverData.id(), "a");
    EXPECT_EQ(first[0]->damage, 850);
    EXPECT_EQ(first[1]->ship->serverData.id(), "b");
    // Equal figures: the higher refit level first.
    EXPECT_EQ(first[2]->ship->serverData.id(), "e");
    // The raw list has its own order: b leads it with the unbalanced 1000.
    EXPECT_EQ(d.getDamageDataOri().first[0]->damage, 1000);
    // A second call must change nothing. Balancing 850 and 250 once more would move further damage
    // from b to a.
    d.DealDamageDataWithCof();
    EXPECT_EQ(d.getDamageData().first[0]->damage, 850);
    // A later hit still reaches its own unit through the id map.
    d.addDamage("c", "t", 5);
    EXPECT_EQ(d.getShipTableById("c")->damage, 5);
}

// The grade rests on the share (total - damage) / total, with the damage read from the enemy
// entries of the damage statistics. With a total of 1500, 299 keeps just over 0.8 and is grade 1,
// 300 keeps exactly 0.8 and is grade 2, 750 keeps 0.5 and is grade 3, and 1350 keeps 0.1 and is
// grade 4.
TEST(ResultGrade, FallsWithTheShareOfHitPointsKept) {
    BattleWorld w;
    auto& r = BattleResultSystem::instance();
    auto& d = DamageCalcSystem::instance();
    struct Case {
        double damage;
        int grade;
    };
    // Each band holds its upper bound; nothing kept (share 0 or below) is grade 3.
    const std::vector<Case> cases = {{0, 1},    {299, 1},  {300, 2},  {750, 3},  {1349, 3},
                                     {1350, 4}, {1499, 4}, {1500, 3}, {1600, 3}};
    for (const auto& c : cases) {
        // AtkInit adds to the running total instead of replacing it, so without this reset the
        // second case would count 3000.
        r.ReSetInit();
        r.AtkInit(tactic(kOwnUid, {ship("11", 1000), ship("12", 500)}, {ship("0", 900)}));
        EXPECT_EQ(r.TotalHP, 1500);
        d.initBattle({}, {shipRec("enemy", 100, 1.0)}, {}, {});
        // The damage is written straight into the entry, since addDamage would credit no more than
        // the enemy's 100 hit points.
        d.getShipTableById("enemy")->damage = c.damage;
        EXPECT_EQ(r.GetTitleType(), c.grade) << c.damage;
    }
    // With a total of 0 there is no share to take, and the answer is the same grade as for nothing
    // kept.
    r.ReSetInit();
    EXPECT_EQ(r.GetTitleType(), 3) << "no counted ships";
    r.AtkInit(tactic(kOwnUid, {ship("11", 100)}));
    r.AtkInit(tactic(kOwnUid, {ship("12", 50)}));
    EXPECT_EQ(r.ResultHP, 150);
    // Only hits on counted ships lower the result: 150 - 500 = -350, while the 10 on the unknown
    // 99 is ignored. The figure is not held at zero.
    msg::BattleRound round;
    *round.add_actionlist() = action("x", 1, {{"11", 500, 0}, {"99", 10, 0}});
    r.FreshDataByRound(round.actionlist());
    EXPECT_EQ(r.ResultHP, -350);
}

// A fight a side mode's own reply reports is counted afresh for the result
// screens: its attacker's ships, the hits of each of its battles' rounds, and
// the winner where the reply names one (else the left side).
TEST(ResultGrade, AReportedFightIsCountedAfresh) {
    BattleWorld w;
    auto& r = BattleResultSystem::instance();
    const auto attacker = tactic(kOwnUid, {ship("11", 1000), ship("12", 500)});
    msg::BattleInfo first, second;
    *first.add_roundlist()->add_actionlist() = action("x", 1, {{"11", 300, 0}});
    *second.add_roundlist()->add_actionlist() = action("x", 1, {{"12", 200, 0}});
    // An earlier count and an earlier win are planted so that anything left over would show in the
    // checks below.
    r.AtkInit(tactic(kOwnUid, {ship("13", 900)}));
    r.isLeftWin = true;
    dispatchGameEvent(ports::FightReported{.attacker = &attacker, .battles = {&first, &second}, .leftWin = false});
    EXPECT_FALSE(r.IsInAtkTacShipList("13")) << "the earlier count is gone";
    EXPECT_TRUE(r.IsInAtkTacShipList("12"));
    EXPECT_EQ(r.TotalHP, 1500);
    // Both battles count against the one line-up: 1500 - 300 - 200.
    EXPECT_EQ(r.ResultHP, 1000);
    EXPECT_FALSE(r.isLeftWin);
    // The same attacker reported again starts from the full 1500, so one battle leaves 1200.
    // Without a named winner the flag goes back to the left side, though the last report had
    // cleared it.
    dispatchGameEvent(ports::FightReported{.attacker = &attacker, .battles = {&first}});
    EXPECT_EQ(r.ResultHP, 1200);
    EXPECT_TRUE(r.isLeftWin);
}

// Every buff an English player meets is named in English, in both wordings:
// the battle's notes, the talents, the medals and the precision screens
// print these names beside their values.
TEST(BuffCatalogue, EveryBuffHasAnEnglishNameInBothWordings) {
    BattleWorld w;
    kh::test::loadShippedScreenTexts();
    auto& b = BuffSystem::instance();
    b.init();
    // "Error" is the answer for an id outside the catalogue, and a name starting with the key's
    // prefix means its text is missing, so the two checks catch different gaps.
    for (int id = 1; id <= 59; ++id) {
        for (const auto& name : {b.getBuffNameById(id).name, b.getBuffNameByIdForRemould(id).name}) {
            EXPECT_NE(name, "Error") << id;
            EXPECT_FALSE(name.starts_with("BUFFSYSTEM_")) << id << " reads its key: " << name;
        }
    }
    EXPECT_EQ(b.getBuffNameById(47).name, b.getBuffNameById(45).name);
    EXPECT_EQ(b.getBuffNameById(48).name, b.getBuffNameById(46).name);
}

TEST(BuffCatalogue, NamesAndTheThreeWritings) {
    BattleWorld w;
    auto& b = BuffSystem::instance();
    // The instance is shared between tests and the one above calls init, so this holds in a common
    // run only if a new BattleWorld starts with an empty catalogue.
    EXPECT_EQ(b.getBuffNameById(1).name, "Error") << "before init";
    w.tables.text("BUFFSYSTEM_BUFF_NO_45", "forty-five");
    w.tables.text("BUFFSYSTEM_FIRE_ATK_CON_2", "remould fire");
    b.init();
    // Id 47 has no text of its own here and reads that of 45. The remould wording can differ by
    // id, as 1 shows, and 0 and 60 lie just outside the range.
    EXPECT_EQ(b.getBuffNameById(47).name, "forty-five");
    EXPECT_EQ(b.getBuffNameByIdForRemould(47).name, "forty-five");
    EXPECT_EQ(b.getBuffNameByIdForRemould(1).name, "remould fire");
    EXPECT_EQ(b.getBuffNameById(0).name, "Error");
    EXPECT_EQ(b.getBuffNameById(60).name, "Error");
    struct Case {
        int id;
        long long v;
        std::string value, cur, ex;
    };
    // Ids 1, 13 and 15 count in tenths of a percent and 2, 24 and 99 in hundredths, so 150 reads
    // 15% or 1.5%, with trailing zeros dropped. The second and third writings print some ids as
    // the plain number, and not the same ones: 24 stays a percentage in the second, 99 in the
    // third.
    const std::vector<Case> cases = {
        {1, 150, "15%", "150", "150"},     {24, 150, "1.5%", "1.5%", "150"}, {99, 150, "1.5%", "150", "1.5%"},
        {13, 155, "15.5%", "15.5%", "15.5%"}, {15, -25, "-2.5%", "-2.5%", "-2.5%"}, {2, 1234, "12.34%", "12.34%", "12.34%"},
        {13, 5, "0.5%", "0.5%", "0.5%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuffSystem::getBuffValueById(c.id, c.v), c.value) << c.id;
        EXPECT_EQ(BuffSystem::getBuffCurValueById(c.id, c.v), c.cur) << c.id;
        EXPECT_EQ(BuffSystem::getBuffValueByIdEx(c.id, c.v), c.ex) << c.id;
    }
}

TEST(BattleFields, RandomNeverTheIslandAndBadIdsBuildTheNormalSea) {
    BattleWorld w;
    auto& f = BattleFieldSystem::instance();
    for (int n = 1; n <= 6; ++n) {
        w.nextRandom = n;
        // A draw of 4, the island, is replaced by field 1 and not drawn again.
        EXPECT_EQ(f.getMapRandom(), n == 4 ? 1 : n);
    }
    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // 0 and 7 are the nearest ids outside 1 to 6, and the empty one stands for no field given.
    for (std::optional<int> bad : {std::optional<int>(0), std::optional<int>(7), std::optional<int>()}) {
        f.setBattleField(bad);
        auto container = engine::Node::create();
        ASSERT_TRUE(f.initBattleField(*container));
        EXPECT_EQ(f.getCurrentField(), 1);
    }
    // The headless engine has no shader programs: the frame animation, and the log says so.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "battle field 1: the frame animation (no shader programs)"),
              lines.end());
    f.setBattleField(5);
    // The flag has to be raised after field 5 is set, because from then on setBattleField leaves
    // the current field alone.
    BattleSystem::instance().replay_flag = true;
    f.setBattleField(2);
    EXPECT_EQ(f.getCurrentField(), 5) << "a replay keeps the first showing's field";
    EXPECT_EQ(BattleFieldSystem::frameCount(1), 7);
    EXPECT_EQ(BattleFieldSystem::frameCount(3), 8);
}

// The home port asks the battle for its sea: the table's home-port record at
// the design width, 0.1 design heights below the origin to 0.5 above it,
// under everything else. Without shader programs (the headless backend) it
// is still the sea node, its back image drawn plainly.
TEST(BattleFields, TheHomePortsSeaLiesUnderItsContainer) {
    BattleWorld w;
    auto container = engine::Node::create();
    auto first = engine::Node::create();
    container->addChild(first);
    places::open(ports::HomeSea{container.get()});
    auto* sea = dynamic_cast<BattleSeaback*>(container->getChildByName("mainSea"));
    ASSERT_NE(sea, nullptr);
    EXPECT_FALSE(sea->isvalid);
    const auto design = engine::Director::kDesignSize;
    // The back image's box is taken into the container's space, so the checks cover the sea node's
    // own position and scale as well.
    const auto box = sea->getNodeToParentTransform().applyRect(sea->back->getBoundingBox());
    EXPECT_FLOAT_EQ(box.size.width, design.width);
    EXPECT_NEAR(box.getMinY(), -0.1 * design.height, 0.01);
    EXPECT_NEAR(box.getMaxY(), 0.5 * design.height, 0.01);
    EXPECT_NEAR(box.getMidX(), 0, 0.01);
    EXPECT_EQ(sea->width, design.width);
    EXPECT_EQ(sea->height, 2 * design.height);
}

TEST(CaptainSkills, ForcedSkillLookupAndGlyphRows) {
    BattleWorld w;
    EXPECT_TRUE(CaptainSkillSystem::getForcedSkillNameBySkillId(10032));
    EXPECT_FALSE(CaptainSkillSystem::getForcedSkillNameBySkillId(10033));
    EXPECT_EQ(CaptainSkillSystem::getSkillNameByCaptainSkillId("10032")->getChildrenCount(), 2u);
    // An id without a name still gives a node, only an empty one, so callers can add the row
    // without a null check.
    EXPECT_EQ(CaptainSkillSystem::getSkillNameByCaptainSkillId("1")->getChildrenCount(), 0u);
    EXPECT_EQ(CaptainSkillSystem::getSkillNameByBuffType("22", 1)->getChildrenCount(), 7u);
    EXPECT_EQ(CaptainSkillSystem::getSkillNameByBuffType("1", 2)->getChildrenCount(), 1u) << "only the arrow";
}

}  // namespace
}  // namespace kh::test
