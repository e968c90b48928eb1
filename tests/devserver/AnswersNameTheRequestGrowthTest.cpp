// The growth rules answer the talent named: an upgrade sent twice on one
// account, naming the active talent 1 and then talent 2 (obtained, not
// activated), raises the first alone and refuses the second, which changes
// nothing; each success takes its gold, a talent at its limit or short of
// the gold is refused with its own code. A line-up of ten slots keeps its
// first eight as the battle line and the last two as the reserve. A
// collection set's upgrade takes its gold, and is refused while the gold is
// short; a reset takes the sets back to level 1, still active, and its refund
// joins the bag.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RequestCases.h"
#include "StandardAccount.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world/StateKit.h"

namespace kh::test::growthrequests {
namespace {

namespace msg = kh::msg;

int talentLevel(Account& a, int id) {
    const auto list = a.answer<msg::DseTalentList>(msg::DceTalentList());
    for (const auto& t : list.talentlist())
        if (t.talentid() == id) return t.level();
    return -2;
}

std::vector<Case> talentCases() {
    return {
        {"DceUpgradeTalent",  // talent 1 (level 1) rises to 2; talent 2 (level 0) must be activated first
         [](Account& a, int v) {
             const int id = v == 0 ? 1 : 2;
             const long long gold = devserver::world::playerFigure(a.state, "gold");
             msg::DceUpgradeTalent q;
             q.set_talentid(id);
             EXPECT_EQ(a.answer<msg::DseUpgradeTalent>(q).res(), v == 0 ? 0 : 5);
             EXPECT_EQ(talentLevel(a, 1), 2);
             EXPECT_EQ(talentLevel(a, 2), 0) << "talent 2 stays waiting for its activation";
             EXPECT_EQ(devserver::world::playerFigure(a.state, "gold"), gold - (v == 0 ? 200 : 0)) << "level 2 costs 200";
         }},
        {"DceUpgradeTalent",  // talent 1 twice: to the tree's limit 3, then refused there ("Already at the limit")
         [](Account& a, int v) {
             msg::DceUpgradeTalent q;
             q.set_talentid(1);
             for (int i = 0; i < 2; ++i)
                 EXPECT_EQ(a.answer<msg::DseUpgradeTalent>(q).res(), v == 0 ? 0 : 4) << "3 is the limit";
             EXPECT_EQ(talentLevel(a, 1), 3);
         }},
        {"DceUpgradeTalent",  // talent 1 with 199 gold, short of level 2's 200 ("Not enough materials"), then with 200
         [](Account& a, int v) {
             devserver::world::addToPlayer(a.state, "gold", 199 + v - devserver::world::playerFigure(a.state, "gold"));
             msg::DceUpgradeTalent q;
             q.set_talentid(1);
             EXPECT_EQ(a.answer<msg::DseUpgradeTalent>(q).res(), v == 0 ? 7 : 0);
             EXPECT_EQ(talentLevel(a, 1), v == 0 ? 1 : 2);
             EXPECT_EQ(devserver::world::playerFigure(a.state, "gold"), v == 0 ? 199 : 0) << "a refusal takes nothing";
         }},
    };
}

TEST(AnswersNameTheRequest, TalentRulesUpgradeTheTalentNamed) { sendEachTwice(talentCases()); }

std::vector<std::string> ids(const google::protobuf::RepeatedPtrField<msg::BattleShip>& ships) {
    std::vector<std::string> out;
    for (const auto& s : ships) out.push_back(s.id());
    return out;
}

TEST(AnswersNameTheRequest, TenSlotLineUpsKeepTheirReserveApart) {
    sendEachTwice({{"DceSetTactic",  // Shirayuki in reserve, then Mutsu fourth and the reserve empty
                    [](Account& a, int v) {
                        const std::vector<std::string> slots =
                            v == 0 ? std::vector<std::string>{"s-1001", "s-1002", "0", "0", "0", "0", "0", "0", "s-1004", "0"}
                                   : std::vector<std::string>{"s-1001", "s-1002", "s-1003", "s-1005", "0", "0", "0", "0", "0", "0"};
                        msg::DceSetTactic q;
                        for (const auto& id : slots) q.add_shipids(id);
                        EXPECT_EQ(a.answer<msg::DseSetTactic>(q).result(), 0);
                        const auto tactic = a.answer<msg::DseGetTactic>(msg::DceGetTactic()).tactic();
                        EXPECT_EQ(ids(tactic.shiplist()), std::vector<std::string>(slots.begin(), slots.begin() + 8));
                        EXPECT_EQ(ids(tactic.reserveshiplist()), std::vector<std::string>(slots.begin() + 8, slots.end()));
                        if (v == 0) {
                            EXPECT_EQ(tactic.reserveshiplist(0).name(), "Shirayuki");
                        }
                    }}});
}

}  // namespace
}  // namespace kh::test::growthrequests

namespace kh::test::growthrequests {
namespace {

TEST(AnswersNameTheRequest, ACollectionSetUpgradeTakesItsGold) {
    sendEachTwice({{"DceCollectionSuitOp",  // set 1 upgraded with gold enough, then with 4999 gold
                    [](Account& a, int v) {
                        if (v == 1) devserver::world::addToPlayer(a.state, "gold", 4999 - devserver::world::playerFigure(a.state, "gold"));
                        const long long gold = devserver::world::playerFigure(a.state, "gold");
                        msg::DceCollectionSuitOp q;
                        q.set_op_type(2);
                        q.set_id(1);
                        EXPECT_EQ(a.answer<msg::DseCollectionSuitOp>(q).res(), v == 0 ? 0 : 4);
                        msg::DceCollectionSuitOp list;
                        list.set_op_type(0);
                        const auto suits = a.answer<msg::DseCollectionSuitOp>(list).suits();
                        ASSERT_EQ(suits.ship_suits_size(), 1);
                        EXPECT_EQ(suits.ship_suits(0).level(), 2) << "raised once";
                        EXPECT_EQ(devserver::world::playerFigure(a.state, "gold"), v == 0 ? gold - 5000 : gold);
                    }}});
}

TEST(AnswersNameTheRequest, ACollectionResetKeepsTheSetsAndGivesItsRefund) {
    sendEachTwice({{"DceCollectionSuitOp",  // the ship sets reset after set 1 reached level 3, then again at level 1
                    [](Account& a, int v) {
                        msg::DceCollectionSuitOp q;
                        q.set_id(1);
                        q.set_op_type(2);
                        if (v == 0) {
                            for (int i = 0; i < 2; ++i) ASSERT_EQ(a.answer<msg::DseCollectionSuitOp>(q).res(), 0);
                        }
                        const long long packs = devserver::world::bagHeld(a.state, 1001);
                        q.set_op_type(4);
                        q.set_type(1);
                        const auto r = a.answer<msg::DseCollectionSuitOp>(q);
                        EXPECT_EQ(r.res(), v == 0 ? 0 : 1) << "a set at level 1 has nothing to reset";
                        EXPECT_EQ(r.drop_list().droplist_size(), v == 0 ? 1 : 0);
                        EXPECT_EQ(devserver::world::bagHeld(a.state, 1001), packs + (v == 0 ? 2 : 0))
                            << "a pack for each of the two levels taken back, in the bag";
                        msg::DceCollectionSuitOp list;
                        list.set_op_type(0);
                        const auto suits = a.answer<msg::DseCollectionSuitOp>(list).suits();
                        ASSERT_EQ(suits.ship_suits_size(), 1) << "the set stays active";
                        EXPECT_EQ(suits.ship_suits(0).level(), 1);
                    }}});
}

}  // namespace
}  // namespace kh::test::growthrequests
