// The standard world's rules on its starting state: an upgrade raises the
// ship, part, captain, piece or science that was named (and no other), and
// what the player did shows in the next answers: a built ship in the ship
// list, a claimed task stays claimed, the free recruit is used once, the
// gold of a supply collection in the commander's record at the next login.

#include <functional>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world/Rules.h"

namespace {

namespace world = kh::devserver::world;
namespace msg = kh::msg;

constexpr long long kNow = 1798502400;

// One account of the standard world, played by its rules.
struct Account {
    nlohmann::json state = kh::devserver::standardWorld()["state"];

    std::vector<std::shared_ptr<google::protobuf::Message>> send(const google::protobuf::Message& request) {
        const auto* rule = world::standardRules()->find(request.GetDescriptor()->name());
        EXPECT_NE(rule, nullptr) << request.GetDescriptor()->name();
        if (rule == nullptr) return {};
        world::Exchange ex(request, state, "30001", kNow);
        (*rule)(ex);
        EXPECT_TRUE(ex.errors().empty());
        std::vector<std::shared_ptr<google::protobuf::Message>> out;
        for (auto& o : ex.out()) out.push_back(o.message);
        return out;
    }
    // The reply of type M to a request (empty when none came).
    template <class M>
    M answer(const google::protobuf::Message& request) {
        M found;
        for (const auto& m : send(request))
            if (const auto* r = dynamic_cast<const M*>(m.get())) found = *r;
        return found;
    }
};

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

TEST(StandardRules, ABuiltShipIsInTheNextShipListAndCanBePlaced) {
    Account a;
    msg::DceCreateShip build;
    build.set_shipid(130100);
    build.set_name("Fubuki");
    const auto added = a.answer<msg::DseAddShip>(build);
    EXPECT_EQ(added.ship().id(), "s-2001");
    EXPECT_EQ(a.answer<msg::DseAddShip>(build).ship().id(), "s-2002") << "each build a ship of its own";
    const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
    ASSERT_EQ(ships.shiplist_size(), 7);
    EXPECT_EQ(ships.shiplist(5).id(), "s-2001");
    EXPECT_EQ(ships.shiplist(5).level(), 1);
    msg::DceSetSoldier place;
    place.set_shipid("s-2001");
    place.set_pos(4);
    EXPECT_EQ(a.answer<msg::DseSetSoldier>(place).res(), 0);
    EXPECT_EQ(a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(3).shipid(), "s-2001");
    EXPECT_EQ(a.answer<msg::DseUserData>(build).gold(), "1247000") << "three builds at a fixed 1000 gold each";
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
    claim.set_index(1);
    claim.set_type(0);
    EXPECT_EQ(a.answer<msg::DseGetTaskReward>(claim).res(), 0);
    const auto tasks = a.answer<msg::DseTaskRewardData>(msg::DceTaskRewardData());
    EXPECT_TRUE(tasks.tasks(0).hasgetreward());
    EXPECT_FALSE(tasks.tasks(1).hasgetreward()) << "only the task claimed";
    EXPECT_NE(a.answer<msg::DseGetTaskReward>(claim).res(), 0) << "a second claim is refused";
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

TEST(StandardRules, TheRecordAtTheNextLoginHoldsWhatTheRulesChanged) {
    Account a;
    msg::DceGetCenterGold collect;
    collect.set_type(1);
    EXPECT_EQ(a.answer<msg::DseGetCenterGold>(collect).result(), 0);
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).gold(), "1290000") << "+40,000 gold";
    EXPECT_EQ(a.answer<msg::DseUserData>(msg::DceUserData()).centergoldcount(), 5);
}

}  // namespace
