// The standard world's rules on its starting state: an upgrade raises the
// ship, part, captain, piece or science that was named (and no other), and
// what the player did shows in the next answers: a built ship in the ship
// list, a claimed task stays claimed, the free recruit is used once, the
// gold of a supply collection in the commander's record at the next login.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"
#include "StandardAccount.h"
#include "world/Rules.h"
#include "world/StateKit.h"

namespace {

namespace world = kh::devserver::world;
namespace msg = kh::msg;

using kh::test::Account;
using kh::test::kNow;

TEST(StandardRules, AnUpgradeRaisesWhatWasNamedAndNothingElse) {
    struct Case {
        const char* what;
        std::function<void(Account&)> check;
    };
    const std::vector<Case> cases = {
        {"captain 103 (level 20)",
         [](Account& a) {
             msg::DceUpgradeCaptain q;
             q.set_id(103);
             const auto pushed = a.answer<msg::DseUpdateCaptain>(q);
             EXPECT_EQ(pushed.captain().id(), 103);
             EXPECT_EQ(pushed.captain().upgradelevel(), 21);
             auto list = a.answer<msg::DseCaptainList>(msg::DceCaptainList());
             for (const auto& c : list.captainlist())
                 if (c.id() == 101) {
                     EXPECT_EQ(c.upgradelevel(), 12) << "the first captain stays as it was";
                 }
         }},
        {"part p-2 (level 8)",
         [](Account& a) {
             msg::DceUpgradeParts q;
             q.set_id("p-2");
             EXPECT_EQ(a.answer<msg::DseUpgradeParts>(q).id(), "p-2");
             const auto pushed = a.answer<msg::DseUpdateParts>(q);
             EXPECT_EQ(pushed.parts().id(), "p-2");
             EXPECT_EQ(pushed.parts().upgradelevel(), 10) << "two upgrades, two levels";
             const auto parts = a.answer<msg::DsePartsList>(msg::DcePartsList());
             for (const auto& p : parts.parts().list())
                 if (p.id() == "p-4") {
                     EXPECT_EQ(p.upgradelevel(), 1) << "the ammunition part stays as it was";
                 }
         }},
        {"precision piece 7003 (level 1)",
         [](Account& a) {
             msg::DceUpgradeSeiko q;
             q.set_id("7003");
             const auto pushed = a.answer<msg::DseUpdateSeiko>(q);
             EXPECT_EQ(pushed.seiko().id(), "7003");
             EXPECT_EQ(pushed.seiko().upgradelevel(), 2);
         }},
        {"ship s-1003 (level 10)",
         [](Account& a) {
             msg::DceUpgradeShip q;
             q.set_id("s-1003");
             const auto pushed = a.answer<msg::DseUpdateShip>(q);
             ASSERT_EQ(pushed.ships_size(), 1);
             EXPECT_EQ(pushed.ships(0).id(), "s-1003");
             EXPECT_EQ(pushed.ships(0).level(), 11);
         }},
        {"science 3 (level 1)",
         [](Account& a) {
             msg::DceUpgradeScience q;
             q.set_id(3);
             const auto list = a.answer<msg::DseScienceList>(q);
             ASSERT_EQ(list.levels_size(), 6);
             EXPECT_EQ(list.levels(0), 3);
             EXPECT_EQ(list.levels(2), 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        c.check(a);
    }
}

// A build takes one blueprint of the ship it builds and gives the ship its
// skills; the standard account holds two of blueprint 1201 (ship 120100),
// one of 1101 and none of 1301.
TEST(StandardRules, ABuiltShipIsInTheNextShipListAndCanBePlaced) {
    Account a;
    const auto papers = [&a](int id) {
        const auto list = a.answer<msg::DsePaperList>(msg::DcePaperList());
        for (const auto& p : list.paperlist())
            if (p.id() == id) return p.count();
        return 0;
    };
    msg::DceCreateShip build;
    build.set_shipid(120100);
    build.set_name("Fubuki");
    const auto added = a.answer<msg::DseAddShip>(build);
    EXPECT_EQ(added.ship().id(), "s-2001");
    EXPECT_EQ(papers(1201), 1);
    EXPECT_EQ(a.answer<msg::DseAddShip>(build).ship().id(), "s-2002") << "each build a ship of its own";
    EXPECT_EQ(papers(1201), 0);
    const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
    ASSERT_EQ(ships.shiplist_size(), 7);
    EXPECT_EQ(ships.shiplist(5).id(), "s-2001");
    EXPECT_EQ(ships.shiplist(5).level(), 1);
    // It holds its template's skills (120100: normal 4, active 5, flagship 6), at their first level.
    EXPECT_EQ(ships.shiplist(5).skillid(), 4);
    EXPECT_EQ(ships.shiplist(5).activeskillid(), 5);
    EXPECT_EQ(ships.shiplist(5).circleskillid(), 6);
    msg::DceSetSoldier place;
    place.set_shipid("s-2001");
    place.set_pos(4);
    EXPECT_EQ(a.answer<msg::DseSetSoldier>(place).res(), 0);
    EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(3).shipid(), "s-2001");
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).gold(), "1248000") << "two builds at a fixed 1000 gold each";

    // No blueprint left of 120100, none ever of 130100: refused, nothing built, nothing taken.
    for (int ship : {120100, 130100}) {
        SCOPED_TRACE(ship);
        build.set_shipid(ship);
        const auto out = a.send(build);
        ASSERT_EQ(out.size(), 1u) << "the refusal alone, no ship added";
        const auto* r = dynamic_cast<const msg::DseCreateShip*>(out[0].get());
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->res(), 1);
        EXPECT_EQ(a.answer<msg::DseShipList>(msg::DceShipList()).shiplist_size(), 7);
        EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).gold(), "1248000");
        EXPECT_EQ(papers(1101), 1) << "another ship's blueprint stays";
    }
}

// A position beyond those the commander's level opens (four at level 12)
// takes no ship, battle or support position alike: refused, the positions
// as they were; at the level that opens it, the same placing goes through.
TEST(StandardRules, APositionTheLevelHasNotOpenedTakesNoShip) {
    Account a;
    ASSERT_EQ(a.state["player"]["level"], 12);
    const auto positions = a.answer<msg::DseSoldierList>(msg::DceSoldierList());
    const auto before = positions.SerializeAsString();
    std::string ship;  // a ship held in no position
    const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
    for (const auto& held : ships.shiplist()) {
        bool placed = false;
        for (const auto& p : positions.soldierlist()) placed = placed || p.shipid() == held.id();
        if (!placed && ship.empty()) ship = held.id();
    }
    ASSERT_FALSE(ship.empty());
    msg::DceSetSoldier fifth;
    fifth.set_shipid(ship);
    fifth.set_pos(5);
    msg::DceAssistShip support;
    support.set_shipid(ship);
    support.set_index(1);
    support.set_assiston(true);
    EXPECT_EQ(a.answer<msg::DseSetSoldier>(fifth).res(), 2);
    EXPECT_EQ(a.answer<msg::DseAssistShip>(support).ret(), 1);
    EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).SerializeAsString(), before);

    a.state["player"]["level"] = 20;
    EXPECT_EQ(a.answer<msg::DseSetSoldier>(fifth).res(), 0);
    EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(4).shipid(), ship);
}

// What each action leaves shows in the list the screens ask for next.
TEST(StandardRules, EachActionShowsInTheNextList) {
    struct Case {
        const char* what;
        std::function<void(Account&)> check;
    };
    const std::vector<Case> cases = {
        {"a training kept",
         [](Account& a) {
             msg::DceTrain train;
             train.set_shipid("s-1002");
             train.set_type(1);
             ASSERT_EQ(a.answer<msg::DseUpdateShip>(train).ships(0).traindata().lasthp(), 15) << "the offer";
             msg::DceSaveTrain save;
             save.set_shipid("s-1002");
             save.set_save(true);
             const auto kept = a.answer<msg::DseUpdateShip>(save).ships(0).traindata();
             EXPECT_EQ(kept.hp(), 15);
             EXPECT_FALSE(kept.has_lasthp()) << "the offer ends";
             const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
             EXPECT_EQ(ships.shiplist(1).traindata().hp(), 15);
         }},
        {"the science upgraded automatically",
         [](Account& a) {
             const auto r = a.answer<msg::DseAutoUpgradeScience>(msg::DceAutoUpgradeScience());
             EXPECT_EQ(r.resa(), 0);
             EXPECT_EQ(std::vector<int>(r.levela().begin(), r.levela().end()), (std::vector<int>{4, 3, 2, 0, 0, 0}));
             const auto list = a.answer<msg::DseScienceList>(msg::DceScienceList());
             EXPECT_EQ(std::vector<int>(list.levels().begin(), list.levels().end()), (std::vector<int>{4, 3, 2, 0, 0, 0}));
         }},
        {"a training dropped",
         [](Account& a) {
             msg::DceTrain train;
             train.set_shipid("s-1001");
             a.send(train);
             msg::DceSaveTrain drop;
             drop.set_shipid("s-1001");
             drop.set_save(false);
             EXPECT_EQ(a.answer<msg::DseUpdateShip>(drop).ships(0).traindata().hp(), 120) << "as it was";
         }},
        {"the line-up stored",
         [](Account& a) {
             msg::DceSetTactic set;
             for (const char* id : {"s-1003", "s-1001"}) set.add_shipids(id);
             EXPECT_EQ(a.answer<msg::DseSetTactic>(set).result(), 0);
             const auto tactic = a.answer<msg::DseGetTactic>(msg::DceGetTactic()).tactic();
             ASSERT_EQ(tactic.shiplist_size(), 2);
             EXPECT_EQ(tactic.shiplist(0).id(), "s-1003");
             EXPECT_EQ(tactic.shiplist(0).name(), "Fubuki");
         }},
        {"a part fitted and taken off",
         [](Account& a) {
             msg::DceEquipParts fit;
             fit.set_partsid("p-4");
             fit.set_pos(1);
             EXPECT_EQ(a.answer<msg::DseEquipParts>(fit).res(), 0);
             EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(0).partslist(2), "p-4");
             msg::DceUnEquipParts off;
             off.set_partsid("p-4");
             off.set_pos(1);
             EXPECT_EQ(a.answer<msg::DseUnEquipParts>(off).res(), 0);
             EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(0).partslist(2), "0");
         }},
        {"an aircraft built and placed in a team",
         [](Account& a) {
             msg::DceAirPlaneRnd build;
             build.set_id(1);
             build.set_mode(1);
             EXPECT_EQ(a.answer<msg::DseAirPlaneRnd>(build).res(), 0);
             EXPECT_EQ(a.answer<msg::DseAirPlaneList>(msg::DceAirPlaneList()).planelist_size(), 5);
             msg::DceAirPlaneSetPos place;
             place.set_team(2);
             place.add_id("9005");
             place.add_id("9001");
             EXPECT_EQ(a.answer<msg::DseAirPlaneSetPos>(place).res(), 0);
             const auto teams = a.answer<msg::DseAirPlaneTeamList>(msg::DceAirPlaneTeamList());
             EXPECT_EQ(teams.teamlist(1).soldierlist_size(), 2);
             ASSERT_EQ(teams.teamlist(0).soldierlist_size(), 1) << "9001 left the first team";
             EXPECT_EQ(teams.teamlist(0).soldierlist(0), "9002");
         }},
        {"a ship renamed",
         [](Account& a) {
             msg::DceRenameShip rename;
             rename.set_shipid("s-1004");
             rename.set_name("Hatsuyuki");
             EXPECT_EQ(a.answer<msg::DseRenameShip>(rename).res(), 0);
             EXPECT_EQ(a.answer<msg::DseShipList>(msg::DceShipList()).shiplist(3).name(), "Hatsuyuki");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        c.check(a);
    }
}

TEST(StandardRules, ACaptainAssignedServesOnThatPositionOnly) {
    Account a;
    msg::DceEquipCaptain equip;
    equip.set_captainid(104);
    equip.set_pos(2);
    EXPECT_EQ(a.answer<msg::DseEquipCaptain>(equip).res(), 0);
    EXPECT_EQ(a.answer<msg::DseSoldierList>(equip).soldierlist(1).captainid(), 104) << "the positions are pushed";
    equip.set_pos(1);
    const auto positions = a.answer<msg::DseSoldierList>(equip);
    EXPECT_EQ(positions.soldierlist(0).captainid(), 104);
    EXPECT_EQ(positions.soldierlist(1).captainid(), 0) << "taken from where it served";
    equip.set_captainid(999);
    EXPECT_NE(a.answer<msg::DseEquipCaptain>(equip).res(), 0) << "a captain the player does not have";
}

TEST(StandardRules, AClaimedDailyTaskStaysClaimed) {
    Account a;
    msg::DceGetTaskReward claim;
    claim.set_index(2);
    claim.set_type(0);
    EXPECT_EQ(a.answer<msg::DseGetTaskReward>(claim).res(), 0);
    const auto tasks = a.answer<msg::DseTaskRewardData>(msg::DceTaskRewardData());
    EXPECT_TRUE(tasks.tasks(1).hasgetreward());
    EXPECT_FALSE(tasks.tasks(0).hasgetreward()) << "only the task claimed";
    EXPECT_NE(a.answer<msg::DseGetTaskReward>(claim).res(), 0) << "a second claim is refused";
}

TEST(StandardRules, TheOnlineGiftIsTakenOnceAndNotBeforeItsTime) {
    Account a;
    msg::DceWeal take;
    take.set_bigtype(1);
    take.set_smalltype(4);
    a.state["player"]["wealtime"] = kNow + 60;
    EXPECT_EQ(a.answer<msg::DseWeal>(take).res(), 1) << "not due yet";
    a.state["player"]["wealtime"] = kNow - 1;
    EXPECT_EQ(a.answer<msg::DseWeal>(take).res(), 0);
    EXPECT_EQ(a.answer<msg::DseWeal>(take).res(), 2) << "already taken";
}

TEST(StandardRules, TheFreeRecruitIsUsedOnce) {
    Account a;
    EXPECT_EQ(a.answer<msg::DseCaptainData>(msg::DceCaptainData()).juniorlasttime(), 0);
    msg::DceRecruitCaptain one;
    one.set_id(1);
    one.set_mode(1);
    EXPECT_EQ(a.answer<msg::DseRecruitCaptain>(one).captainid_size(), 1);
    EXPECT_EQ(a.answer<msg::DseCaptainData>(msg::DceCaptainData()).juniorlasttime(), kNow) << "the free draw's clock starts";
}

// A recruitment takes what the shop shows it costs: nothing for a single
// draw whose free draw is ready, else the kind's recruitment items when the
// bag holds enough, else gems; short of both it is refused and takes nothing.
// The standard account holds 880 gems, 4 junior (1006) and 1 senior (1009)
// recruitment items.
TEST(StandardRules, ARecruitmentTakesTheFreeDrawItsItemsOrGems) {
    struct Step {
        int kind, mode;
        int res;
        long long gems, juniorItems, seniorItems;  // held after the step
    };
    const Step steps[] = {
        {1, 1, 0, 880, 4, 1},  // the junior free draw
        {1, 1, 0, 880, 3, 1},  // the free draw cools down: an item pays
        {2, 1, 0, 880, 3, 1},  // the senior free draw
        {2, 1, 0, 880, 3, 0},  // the one senior item
        {2, 1, 0, 600, 3, 0},  // no senior item left: 280 gems
    };
    Account a;
    const auto captains = [&a] { return a.answer<msg::DseCaptainList>(msg::DceCaptainList()).captainlist_size(); };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        msg::DceRecruitCaptain q;
        q.set_id(s.kind);
        q.set_mode(s.mode);
        EXPECT_EQ(a.answer<msg::DseRecruitCaptain>(q).res(), s.res);
        EXPECT_EQ(world::playerFigure(a.state, "cash"), s.gems);
        EXPECT_EQ(world::bagHeld(a.state, 1006), s.juniorItems);
        EXPECT_EQ(world::bagHeld(a.state, 1009), s.seniorItems);
    }
    // Ten junior draws: three items do not cover them and 600 gems do not pay 720.
    const int held = captains();
    msg::DceRecruitCaptain ten;
    ten.set_id(1);
    ten.set_mode(2);
    const auto refused = a.answer<msg::DseRecruitCaptain>(ten);
    EXPECT_EQ(refused.res(), 1);
    EXPECT_EQ(refused.captainid_size(), 0);
    EXPECT_EQ(captains(), held) << "a refused recruitment brings no captain";
    EXPECT_EQ(world::playerFigure(a.state, "cash"), 600);
    EXPECT_EQ(world::bagHeld(a.state, 1006), 3);
    // Ten more items bought at 80 gems each would leave 600 - 800: the purchase is refused too.
    msg::DceBuyRecruitItem buy;
    buy.set_id(1006);
    buy.set_mode(10);
    EXPECT_EQ(a.answer<msg::DseBuyRecruitItem>(buy).res(), 1);
    EXPECT_EQ(world::bagHeld(a.state, 1006), 3);
    buy.set_mode(7);
    EXPECT_EQ(a.answer<msg::DseBuyRecruitItem>(buy).res(), 0);
    EXPECT_EQ(world::playerFigure(a.state, "cash"), 40);
    EXPECT_EQ(world::bagHeld(a.state, 1006), 10);
    EXPECT_EQ(a.answer<msg::DseRecruitCaptain>(ten).res(), 0) << "ten items pay ten draws";
    EXPECT_EQ(world::bagHeld(a.state, 1006), 0);
    EXPECT_EQ(world::playerFigure(a.state, "cash"), 40);
}

// A captain drawn that the account holds already turns into the pieces its
// row names (captainData.txt: `turnPiece` of `pieceId`), what its result card
// reads; one not held joins the captains. The standard account holds 101 to
// 106; ten junior draws bring 103, 102, 101, 106, 105, 104, 107, 102, 101, 106.
TEST(StandardRules, ACaptainDrawnAgainTurnsIntoThePiecesItsRowNames) {
    struct Case {
        const char* what;
        int mode, res;
        std::function<void(Account&)> before;
        kh::test::Holdings gained;
    };
    const std::vector<Case> cases = {
        {"the free draw: 103, held, 40 of its pieces", 1, 0, nullptr, {{"captain piece 2103", 40}}},
        {"the free draw of 103 not held: the captain",
         1, 0, [](Account& a) { a.state["gear"]["captains"]["captainlist"].erase(2); }, {{"captain 103", 1}}},
        {"ten for 720 gems: 107 new, nine held", 2, 0, nullptr,
         {{"gems", -720}, {"captain 107", 1}, {"captain piece 2101", 60}, {"captain piece 2102", 60}, {"captain piece 2103", 40},
          {"captain piece 2104", 40}, {"captain piece 2105", 50}, {"captain piece 2106", 40}}},
        {"ten with 700 gems", 2, 1, [](Account& a) { a.state["player"]["cash"] = 700; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceRecruitCaptain q;
        q.set_id(1);
        q.set_mode(c.mode);
        const auto t = kh::test::tryOnce<msg::DseRecruitCaptain>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
    }
}

// A medal exploration takes the price its screen reads: the exploration
// view's and the quick screen's types gold, the senior screen's gems; its
// medals join the store (kinds 1, 2, 3 in turn). Short of the price it is
// refused with the code that names what is short, and changes nothing.
TEST(StandardRules, AMedalExplorationTakesThePriceItsScreenReads) {
    struct Case {
        const char* what;
        int type, res;
        std::function<void(Account&)> before;
        kh::test::Holdings gained;
    };
    const auto medals = [](long long n) {
        return kh::test::Holdings{{"medal 1", (n + 2) / 3}, {"medal 2", (n + 1) / 3}, {"medal 3", n / 3}};
    };
    const auto with = [](kh::test::Holdings h, const char* key, long long n) {
        h[key] = n;
        return h;
    };
    const std::vector<Case> cases = {
        {"one for 2,000 gold", 1, 0, nullptr, {{"gold", -2000}, {"medal 1", 1}}},
        {"ten for 20,000 gold", 2, 0, nullptr, with(medals(10), "gold", -20000)},
        {"one for 100 gems", 3, 0, nullptr, {{"gems", -100}, {"medal 1", 1}}},
        {"ten for 1,000 gems", 4, 0, [](Account& a) { a.state["player"]["cash"] = 1000; }, with(medals(10), "gems", -1000)},
        {"fifty for 100,000 gold", 5, 0, nullptr, with(medals(50), "gold", -100000)},
        {"the quick one for 2,000 gold", 7, 0, nullptr, {{"gold", -2000}, {"medal 1", 1}}},
        {"1,999 gold", 1, 1, [](Account& a) { a.state["player"]["gold"] = "1999"; }, {}},
        {"fifty for 5,000 gems with 880", 6, 2, nullptr, {}},
        {"a type no screen offers", 8, 4, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        msg::DceSoul q;
        q.set_type(c.type);
        const auto t = kh::test::tryOnce<msg::DseSoul>(a, c.before, q);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.gained);
    }
}

TEST(StandardRules, TheRecordAtTheNextLoginHoldsWhatTheRulesChanged) {
    Account a;
    msg::DceGetCenterGold collect;
    collect.set_type(1);
    EXPECT_EQ(a.answer<msg::DseGetCenterGold>(collect).result(), 0);
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).gold(), "1290000") << "+40,000 gold";
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).centergoldcount(), 5);
}

// The bar's small events remember what was taken: a red packet day and the
// free salute once, the limited captain's buys in the gems (not its score),
// the offshore games' score and the explorations.
TEST(StandardRules, TheBarsSmallEventsRememberWhatWasTaken) {
    Account a;
    msg::DceBonusFlyRequest day;
    day.set_day(2);
    EXPECT_EQ(a.answer<msg::DseBonusFlyRequest>(day).result(), 0);
    EXPECT_EQ(a.answer<msg::DseBonusFlyRequest>(day).result(), 1) << "a day's packet is taken once";

    msg::DceSalute free;
    free.set_type(0);
    EXPECT_EQ(a.answer<msg::DseSalute>(free).res(), 0);
    EXPECT_EQ(a.answer<msg::DseSalute>(free).res(), 1) << "one free salute";

    const auto gems = a.answer<msg::DseUserData>(msg::DceUserData()).cash();
    msg::DceBuyLimitCaptain buy;
    buy.set_type(1);
    a.state["switches"]["everyActivity"] = true;  // the recruitment (32) on the schedule
    EXPECT_EQ(a.answer<msg::DseBuyLimitCaptain>(buy).res(), 0);
    EXPECT_EQ(a.answer<msg::DseLimitCaptainData>(msg::DceLimitCaptainData()).totalscore(), 0) << "a purchase is no draw";
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).cash(), gems - 200);

    msg::DceOlympicOp shot;
    shot.set_opt(1);
    shot.set_value(3);
    a.answer<msg::DseOlympicOp>(shot);
    EXPECT_EQ(a.answer<msg::DseOlympicOp>(shot).score(), 6);
    msg::DceOceanExploration explore;
    explore.set_cmd(1);
    a.answer<msg::DseOceanExploration>(explore);
    explore.set_cmd(0);
    EXPECT_EQ(a.answer<msg::DseOceanExploration>(explore).explorecount(), 1) << "a look counts nothing";
}

// A join that fills a guild dinner ends it: its guests are paid its kind's
// gold (5000 for the first kind of ten guests), the dinner leaves the list,
// and the dinner screen's state (asked with 2) names the reward once; the
// logistics' state (asked with 1) leaves it for the screen. A join of the
// ended dinner is refused and changes nothing.
TEST(StandardRules, AFullDinnerEndsPaysItsGuestsAndItsRewardIsToldOnce) {
    Account a;
    a.state["guild"]["joined"] = "7001";
    a.state["guild"]["dinner"] = {{"usetimes", 0},
                                  {"dinners", nlohmann::json::array({{{"id", "d-7"}, {"type", 1}, {"num", 9},
                                                                     {"guests", nlohmann::json::array()}}})}};
    const long long gold = world::playerFigure(a.state, "gold");
    msg::DceGuildDinner join;
    join.set_eventtype(2);
    join.set_dinnerid("d-7");
    EXPECT_EQ(a.answer<msg::DseGuildDinner>(join).res(), 0);
    EXPECT_EQ(world::playerFigure(a.state, "gold"), gold + 5000);
    const auto state = [&a](int asked) {
        msg::DceGuildDinnerOpen q;
        q.set_ifsendaward(asked);
        return a.answer<msg::DseGuildDinnerOpen>(q);
    };
    const auto hub = state(1);
    EXPECT_EQ(hub.ifaward(), 0) << "the logistics' state does not take the reward";
    EXPECT_EQ(hub.dinfo_size(), 0) << "the full dinner is over";
    EXPECT_EQ(state(2).ifaward(), 5000);
    EXPECT_EQ(state(2).ifaward(), 0) << "told once";
    const auto before = a.state;
    EXPECT_EQ(a.answer<msg::DseGuildDinner>(join).res(), 4);
    EXPECT_EQ(a.state, before);
}

// A guest already at a dinner who joins it again takes no second seat and
// none of the day's dinners, so the join cannot fill the dinner alone.
TEST(StandardRules, AGuestAtTheTableWhoJoinsAgainChangesNothing) {
    Account a;
    a.state["guild"]["joined"] = "7001";
    msg::DceGuildDinner lay;
    lay.set_eventtype(1);
    lay.set_type(1);
    const auto laid = a.answer<msg::DseGuildDinner>(lay);
    ASSERT_EQ(laid.res(), 0);
    const auto before = a.state;
    msg::DceGuildDinner join;
    join.set_eventtype(2);
    join.set_dinnerid(laid.dinnerid());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a.answer<msg::DseGuildDinner>(join).res(), 0);
    EXPECT_EQ(a.state, before) << "no seat, no dinner of the day, no reward";
}

// A robbery of the commander's transport while away is told by the next
// state of the port, with its record, and only once.
TEST(StandardRules, ARobbedTransportIsToldOnceByThePortsState) {
    Account a;
    a.state["guild"]["joined"] = "7001";
    a.state["guildPort"] = {{"pop", {{"name1", "Commander"}, {"robname", "Corsair"}, {"gold", 600}}}};
    msg::DceGuildTransformation q;
    q.set_cmd(0);
    const auto told = a.answer<msg::DseGuildTransformation>(q);
    EXPECT_TRUE(told.popmsg());
    EXPECT_EQ(told.popmsgrecord().robname(), "Corsair");
    EXPECT_EQ(told.popmsgrecord().gold(), 600);
    EXPECT_EQ(told.waitlist_size(), 1) << "the port's own state is there as before";
    const auto again = a.answer<msg::DseGuildTransformation>(q);
    EXPECT_FALSE(again.popmsg());
    EXPECT_FALSE(again.has_popmsgrecord());
}

}  // namespace
