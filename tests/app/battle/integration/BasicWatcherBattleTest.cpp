// The battle flow replies: the start of a battle and its rounds, sweeps,
// report replays, the report list, the spar, shared battles and scouting.

#include "../../base/ReplyFixture.h"
#include "BattleModeKit.h"
#include "EnglishText.h"
#include "../../base/ReplyFixture.h"
#include "app/battle/BattleResultSystem.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/models/ChatOptData.h"
#include "app/ports/battle/BATTLE_ENTER.h"
#include "app/ports/battle/BATTLE_START.h"
#include "battle.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

msg::DseBattleStart start(int type, int result, int star) {
    msg::DseBattleStart pkg;
    pkg.set_type(type);
    pkg.set_result(result);
    pkg.set_star(star);
    auto* atk = pkg.mutable_atktac();
    for (const auto& [id, hp] : std::vector<std::pair<std::string, int>>{{"11", 1000}, {"0", 700}, {"12", 500}}) {
        auto* s = atk->add_shiplist();
        s->set_id(id);
        s->set_hp(hp);
    }
    auto* bench = atk->add_reserveshiplist();
    bench->set_id("13");
    bench->set_hp(250);
    return pkg;
}

// (The modes that count a started battle, the world campaign, the fleet raid
// and the guild boss, listen to the start themselves: their own tests.)
TEST(BattleReplies, StartDispatchesAndCountsTheAttacker) {
    struct Case {
        int type, result, star;
    };
    const std::vector<Case> cases = {{40, 0, 0}, {46, 4, 2}, {19, 0, 1}};
    for (const auto& c : cases) {
        ReplyWorld w{families::battle()};
        w.set.add<BattleResultSystem>();
        int& entered = w.countEvent<EventDefines::BATTLE_ENTER>();
        w.deliver(start(c.type, c.result, c.star));
        EXPECT_EQ(entered, 1);
        // Empty slots ("0") add nothing; the bench counts like the line-up.
        EXPECT_EQ(BattleResultSystem::instance().TotalHP, 1750);
        EXPECT_TRUE(BattleResultSystem::instance().IsInAtkTacShipList("13"));
        EXPECT_FALSE(BattleResultSystem::instance().IsInAtkTacShipList("0"));
    }
}

TEST(BattleReplies, RoundsGoToTheControllerAndLowerTheKeptHitPoints) {
    ReplyWorld w{families::battle()};
    w.set.add<BattleResultSystem>();
    w.deliver(start(1, 0, 3));
    int& started = w.countEvent<EventDefines::BATTLE_START>();
    msg::DseBattleInfo info;
    auto* a = info.mutable_info()->add_roundlist()->add_actionlist();
    auto* t = a->add_targetlist();
    t->set_id("11");
    t->set_damage(400);
    w.deliver(info);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(BattleResultSystem::instance().ResultHP, 1350);
}

TEST(BattleReplies, SweepsOpenTheResultOfTheFirstBattlesType) {
    // The first battle's type picks the screen: the offshore exercise's
    // sweep (42) shows its drops on the fleet's reward display; the review's
    // (45) and Riraru's (43) open the events' own result screens (their tests
    // deliver the same reply), so a second battle of type 42 shows nothing.
    const std::vector<std::pair<int, bool>> cases = {{42, true}, {45, false}, {43, false}};
    for (const auto& [type, drops] : cases) {
        ReplyWorld w{families::battle()};
        addCampaignModeControllers(w.set);
        addEveryBattleMode();
        w.set.add<ActivitySZNHGSystem>();
        w.set.add<ActivityRiraruSystem>();
        msg::DseBattleStartBySweep sweep;
        sweep.add_battlelist()->set_type(type);
        sweep.add_battlelist()->set_type(42);
        w.deliver(sweep);
        EXPECT_EQ(w.fleet->has("DropsWindow"), drops) << type;
    }
    // The campaign's normal and elite stages and its world campaign keep the
    // sweep their result screens list.
    {
        ReplyWorld w{families::battle()};
        addCampaignModeControllers(w.set);
        addEveryBattleMode();
        auto& stages = w.set.add<BattleSweepSystem>();
        auto& world = w.set.add<MainWorldSystem>();
        const auto first = [](const msg::DseBattleStartBySweep& kept) {
            return kept.battlelist_size() > 0 ? kept.battlelist(0).type() : 0;
        };
        for (int type : {1, 2, 40}) {
            msg::DseBattleStartBySweep sweep;
            sweep.add_battlelist()->set_type(type);
            sweep.add_battlelist()->set_type(99);
            w.deliver(sweep);
            EXPECT_EQ(first(type == 40 ? world.lastSweep() : stages.lastSweep()), type) << type;
        }
        EXPECT_EQ(first(stages.lastSweep()), 2) << "the world campaign's sweep is its own";
    }
    // (Plunder's and the arena's sweeps are the contests' records': their screens' own tests.)
    ReplyWorld empty{families::battle()};
    addCampaignModeControllers(empty.set);
    addEveryBattleMode();
    const auto before = empty.fakeCalls();
    empty.deliver(msg::DseBattleStartBySweep{});
    EXPECT_EQ(empty.fakeCalls(), before);
    // A type whose mode shows no sweep (the transport lines) opens nothing.
    msg::DseBattleStartBySweep transport;
    transport.add_battlelist()->set_type(5);
    empty.deliver(transport);
    EXPECT_EQ(empty.fakeCalls(), before);
    EXPECT_TRUE(ContestsFake::instance().calls.empty());
}

TEST(BattleReplies, ASharedBattleToastsEveryCode) {
    ReplyWorld w{families::battle()};
    // Every code toasts: the share's success, and a refusal whose code has no
    // text of its own reads the family's general text, never the code's key.
    loadShippedTexts({"panel_qiecuo_fenxiang_sm_txt_"});
    msg::DseShareBattleInfo share;
    for (const auto& [code, shown] : {std::pair{0, "The battle was shared."}, std::pair{7, "The battle could not be shared."}}) {
        share.set_result(code);
        w.deliver(share);
        ASSERT_FALSE(w.toasts().empty());
        EXPECT_EQ(w.toasts().back(), shown) << "result " << code;
    }
}

}  // namespace
}  // namespace kh::test
