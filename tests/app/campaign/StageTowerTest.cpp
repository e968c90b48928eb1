// The stage tower: the box and buff lists of the tower data, a sweep's drops
// in threes, the one curtain of the enemy search, the fight confirmation, and
// where a box purchase's goods are shown.

#include <functional>

#include "battle.pb.h"

#include "BoardWorld.h"
#include "PveWorld.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ZonghengScreens.h"

namespace kh::test {
namespace {

class StageTower : public ::testing::Test {
protected:
    ZonghengSystem& tower() { return ZonghengSystem::instance(); }
    static std::vector<int> stages(const std::vector<ZonghengSystem::StageEntry>& list) {
        std::vector<int> out;
        for (const auto& e : list) out.push_back(e.stage);
        return out;
    }
    PveWorld w;
};

TEST_F(StageTower, TheTowerDataListsOddStagesWithBoxesAndEvenStagesWithoutTheirBuff) {
    msg::DseStageTowerData pkg;
    auto add = [&](int open, int boxes, bool bought) {
        auto* s = pkg.add_stagelist();
        s->set_openboxtimes(open);
        s->set_boxtimes(boxes);
        s->set_hadbuy(bought);
    };
    add(0, 2, false);  // 1: boxes left
    add(0, 0, false);  // 2: buff not bought
    add(2, 2, false);  // 3: every box opened
    add(0, 0, false);  // 4: buff not bought
    add(0, 0, true);   // 5: no boxes
    add(0, 0, true);   // 6: buff bought
    for (int m : {1, 2, 3, 4}) pkg.add_mutistarlist(m);
    tower().setData(pkg);
    EXPECT_EQ(stages(tower().getSDBuyList()), std::vector<int>{1});
    EXPECT_EQ(stages(tower().getSDBuffList()), (std::vector<int>{2, 4}));
    EXPECT_EQ(tower().getStarBeishu(), (std::vector<int>{1, 2, 3}));
}

TEST_F(StageTower, ASweepGroupsItsDropsThreeAStage) {
    msg::DseStageTowerSweep pkg;
    for (int i = 1; i <= 7; ++i) pkg.mutable_stagelist()->add_droplist()->set_count(i);
    pkg.mutable_freeboxlist()->add_droplist()->set_count(9);
    tower().setSDData(pkg);
    ASSERT_EQ(tower().getSDstagelist().size(), 3u);
    EXPECT_EQ(tower().getSDstagelist()[0].size(), 3u);
    EXPECT_EQ(tower().getSDstagelist()[2].size(), 1u);
    EXPECT_EQ(tower().getSDstagelist()[2][0].count(), 7);
    EXPECT_EQ(tower().getSDfreeboxlist().size(), 1u);
}

TEST_F(StageTower, TheEnemySearchShowsOneCurtainAndAsksWhenItHasHeld) {
    tower().showFight();
    ASSERT_TRUE(tower().curtainUp());
    tower().showFight();  // a second search while the curtain is up adds nothing
    EXPECT_EQ(UiLayers::instance().layer(UiLayers::Alert)->getChildren().size(), 1u);
    EXPECT_TRUE(w.sent().empty());
    w.tick(3);
    EXPECT_FALSE(tower().curtainUp());
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceFindEnemyForStageTower"});
}

TEST_F(StageTower, TheFirstFightAsksForConfirmationAndLaterOnesGoAtOnce) {
    tower().selectPos(3);
    msg::DseStageTowerData data;
    data.set_hadbattle(true);
    tower().setData(data);
    tower().gotoFight();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBattleStart"});
    EXPECT_EQ(w.last<msg::DceBattleStart>().type(), ZonghengSystem::BATTLE_TYPE_ZONGHENG);
    EXPECT_EQ(w.last<msg::DceBattleStart>().targetid(), "3");

    w.clearSent();
    data.set_hadbattle(false);
    tower().setData(data);
    tower().gotoFight();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_TRUE(Alerts::instance().dialogOpen());
}

TEST_F(StageTower, ABoxPurchaseShowsItsGoodsWhereItWasMade) {
    msg::DseStageTowerPurchaseAndResurr reply;
    reply.set_type(1);
    reply.set_batbuy(1);
    reply.mutable_list()->add_droplist()->set_count(2);
    // From the sweep result (a stage number): the sweep's box view.
    SocketSender::instance().StageTowerPurchaseAndResurr(1, std::nullopt, std::nullopt, 3, 1, 1, 4);
    EXPECT_TRUE(tower().isSDBuyBZ);
    tower().dealPurchase(reply);
    EXPECT_FALSE(tower().isSDBuyBZ);
    EXPECT_TRUE(GuardZonghengSDBZOpenPanel::isOpen());
    // Without a stage number: the reward display.
    w.clearSent();
    SocketSender::instance().StageTowerPurchaseAndResurr(1, std::nullopt, std::nullopt, 3, 1, 1);
    tower().dealPurchase(reply);
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
}

TEST_F(StageTower, EnemiesWithShortIdsAreBuiltIn) {
    EXPECT_TRUE(ZonghengSystem::isNpc("123456789"));
    EXPECT_FALSE(ZonghengSystem::isNpc("1234567890"));
}

TEST_F(StageTower, ItsEntryChecksTheLevelAndAsksForTheShopAndTheTower) {
    w.level(69);
    ZonghengSystem::instance().enter();
    EXPECT_TRUE(w.sent().empty());
    w.level(70);
    ZonghengSystem::instance().enter();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSeikoShopData", "DceEnterStageTower"}));
    tower().openZonghengPanel();
    EXPECT_TRUE(GuardZonghengPanel::isOpen());
}

// The confirm button of the tower's list screens lies in a group
// ("btn_ok/btn_red"); a tap on it closes the screen.
TEST_F(StageTower, TheListScreensCloseByTheirConfirm) {
    struct Case {
        const char* screen;
        std::function<std::shared_ptr<BasePanel>()> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Case> cases{
        {"sweep result", [] { return GuardZonghengSDResultPanel::open(); }, [] { return GuardZonghengSDResultPanel::isOpen(); }},
        {"boxes", [] { return GuardZonghengBaoZangPanel::open(); }, [] { return GuardZonghengBaoZangPanel::isOpen(); }},
        {"buffs", [] { return GuardZonghengBuffPanel::open(); }, [] { return GuardZonghengBuffPanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto p = c.open();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(c.isOpen());
        press(p->layout->findPath("btn_ok/btn_red"));
        w.frame();
        EXPECT_FALSE(c.isOpen());
    }
}

// The sweep result's confirm leads on to the swept stages' buffs while some
// are still to buy, and only closes when none is.
TEST_F(StageTower, TheSweepResultsConfirmOpensTheBuffsStillToBuy) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "every buff bought" : "a buff to buy");
        msg::DseStageTowerData data;
        data.add_stagelist();
        data.add_stagelist()->set_hadbuy(bought);
        tower().setData(data);
        auto p = GuardZonghengSDResultPanel::open();
        ASSERT_NE(p, nullptr);
        press(p->layout->findPath("btn_ok/btn_red"));
        w.frame();
        EXPECT_FALSE(GuardZonghengSDResultPanel::isOpen());
        EXPECT_EQ(GuardZonghengSDBuffPanel::isOpen(), !bought);
        GuardZonghengSDBuffPanel::close();
    }
}

}  // namespace
}  // namespace kh::test
