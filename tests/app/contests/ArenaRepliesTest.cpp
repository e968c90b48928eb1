// The arena's replies and decisions: the merge of the three opponent lists
// into the fight tab's rows with the scroll row, the entry result (1 is
// entered), the exchange toasts, the copies the controller keeps, and what
// the arena screen's rows offer and send.

#include <functional>

#include "EnglishText.h"
#include "ArenaTestWorld.h"
#include "ContestTap.h"
#include "app/contests/screens/ArenaExchangePanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Label.h"
#include "app/tables/VipTables.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/contests/ArenaOnNextData.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "platform/Places.h"

namespace kh::test {
namespace {

// Builds protobuf text form: a player {"30001", 120} under "target8list" becomes target8list {
// list { uid: "30001" name: "P30001" rank: 120 level: 20 } }. The field may start with a space so
// that several lists can be joined into one message.
std::string arenaPlayers(const std::string& field, const std::vector<std::pair<std::string, int>>& players) {
    std::string out = field + " {";
    for (const auto& [uid, rank] : players)
        out += " list { uid: \"" + uid + "\" name: \"P" + uid + "\" rank: " + std::to_string(rank) + " level: 20 }";
    return out + " }";
}

// The uids follow the ranks, 40000101 at rank 1 up to 40000110 at rank 10, so an expected row
// shows its rank in its last digits.
std::string topTen() {
    std::vector<std::pair<std::string, int>> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back({std::to_string(40000100 + i), i});
    return arenaPlayers("top10list", ten);
}

struct MergeCase {
    const char* name;
    int ownRank;
    std::string lists;
    // The kinds in these rows are 1 for the top ten, 2 for an enemy and 3 for a target. When a
    // player is in several lists, the enemy kind wins over the target and the target over the top
    // ten.
    std::vector<std::pair<std::string, int>> rows;  // uid and kind, in order
    // Empty when there is no row to scroll to, which is not the same as a place of 0.
    std::optional<int> index;
};

// The own rank decides two things. At 5 the top ten are merged in, at 10 they are not. Up to 10
// the scroll row is the rank itself; at 250 it is the own row's place counted from one: ranks 230,
// 240, 250, 260 put the own row third.
TEST(ArenaReplies, TheListsMergeIntoRowsByRankWithTheLaterKindAndTheScrollRow) {
    const std::vector<MergeCase> cases = {
        {"rank 5: the top ten lead, a target among them is listed once as a target", 5,
         topTen() + arenaPlayers(" target8list", {{"40000103", 3}, {"50000001", 11}}),
         {{"40000101", 1}, {"40000102", 1}, {"40000103", 3}, {"40000104", 1}, {"40000105", 1}, {"40000106", 1},
          {"40000107", 1}, {"40000108", 1}, {"40000109", 1}, {"40000110", 1}, {"50000001", 3}},
         5},
        {"rank 10: no top ten, the scroll row is the rank", 10,
         topTen() + arenaPlayers(" target8list", {{"50000001", 12}, {"30001", 10}}),
         {{"30001", 3}, {"50000001", 3}},
         10},
        {"rank 250: the own row's place after sorting; an enemy who is a target shows as an enemy", 250,
         topTen() + arenaPlayers(" target8list", {{"30001", 250}, {"50000003", 240}, {"50000002", 230}}) +
             arenaPlayers(" enemylist", {{"50000002", 230}, {"50000009", 260}}),
         {{"50000002", 2}, {"50000003", 3}, {"30001", 3}, {"50000009", 2}},
         3},
        {"rank 250 without the own row: no scroll row", 250, arenaPlayers("target8list", {{"50000003", 240}}),
         {{"50000003", 3}}, std::nullopt},
        {"absent lists read as empty", 250, "", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        // "30001" is the player's own uid, by which the own row is found once the rows are sorted.
        const auto r = ArenaSystem::mergeRows(arenaMessage<msg::DseArenaList>(c.lists), c.ownRank, "30001");
        std::vector<std::pair<std::string, int>> rows;
        for (const auto& e : r.merged) rows.push_back({e.serverData.uid(), e.type});
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(r.index, c.index) << c.name;
        // The top ten are kept apart whenever the message brings them, even when the own rank
        // keeps them out of the merged rows, since the second tab shows them.
        EXPECT_EQ(r.topTen.size(), c.lists.find("top10list") == std::string::npos ? 0u : 10u) << c.name;
    }
}

TEST(ArenaReplies, OnlyAnEntryResultOfOneOpensWhatWasArmedAndTheHubOpensOnce) {
    struct Case {
        int res;
        int opens;
    };
    for (const auto& c : {Case{1, 1}, Case{0, 0}, Case{2, 0}}) {
        ArenaTestWorld w;
        // Opening the place arms the hub but does not show it yet. What it sent is cleared, and
        // the count of openings starts from zero with each new world.
        places::open(ports::CombatHubOverContests{});
        w.clearSent();
        w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5");
        w.deliver<msg::DseEnterArena>("res: " + std::to_string(c.res));
        EXPECT_EQ(CampaignFake::instance().hubOpens, c.opens) << "res " << c.res;
        // The list after the entry opens nothing more: the flag was taken.
        w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}}));
        // The count is 1 for all three results, by two ways. With 1 the entry opened the hub and
        // used up the arming, so the list adds nothing. With 0 or 2 the arming was still there,
        // and the list that follows opens the hub: 0 becomes 1.
        EXPECT_EQ(CampaignFake::instance().hubOpens, 1) << "res " << c.res;
    }
}

// Who armed the opening decides whether the arena comes with its honour
// exchange over it; each arming is used once.
TEST(ArenaReplies, TheArenaOpensWithOrWithoutItsExchangeAsItsOpenerAsked) {
    struct Case {
        const char* name;
        std::function<void()> arm;
        bool exchange;
    };
    const Case cases[] = {
        {"the arena's own exchange flag", [] { ArenaSystem::instance().setIsOpenArenaFlag(true); }, true},
        {"the adviser's arena shop", [] { places::open(ports::ArenaOnNextData{.shop = true}); }, true},
        {"the adviser's arena by an activity, after an exchange opening",
         [] {
             // The exchange flag is raised first on purpose: an opening without the shop has to
             // lower it again, or the exchange would come up over an arena that did not ask for
             // it.
             ArenaPanel::setDHPanelFlag(true);
             places::open(ports::ArenaOnNextData{.shop = false});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaTestWorld w;
        w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5");
        // The standing is delivered before the arming, and the arming before the entry result,
        // because the result opens whatever is armed at the moment it arrives.
        c.arm();
        w.deliver<msg::DseEnterArena>("res: 1");
        EXPECT_TRUE(ArenaPanel::isOpen());
        EXPECT_EQ(ArenaDuiHuanPanel::isOpen(), c.exchange);
        EXPECT_EQ(CampaignFake::instance().hubOpens, 0) << "nobody asked for the hub";
        // Both panels are closed before the second entry result, so that an arena found open
        // afterwards could only have been opened by that result.
        ArenaDuiHuanPanel::close();
        ArenaPanel::close();
        w.deliver<msg::DseEnterArena>("res: 1");
        EXPECT_FALSE(ArenaPanel::isOpen()) << "the arming was taken";
        // The flag belongs to the class and not to a panel, so it is lowered by hand here to keep
        // one case from arming the next.
        ArenaPanel::setDHPanelFlag(false);
    }
}

TEST(ArenaReplies, AListBeforeAnyStandingIsIgnored) {
    ArenaTestWorld w;
    places::open(ports::CombatHubOverContests{});
    w.clearSent();
    // The hub is armed and a list arrives, which would open it if a standing were known. Without
    // one the list is dropped whole: no rows are kept and nothing opens.
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}}));
    EXPECT_TRUE(w.arena().getItemList().empty());
    EXPECT_EQ(CampaignFake::instance().hubOpens, 0);
}

TEST(ArenaReplies, TheControllerKeepsCopiesNotTheRegistrysObjects) {
    ArenaTestWorld w;
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}, {"50000001", 110}}));
    // The registry's own objects are altered in place, as a later arrival would alter them. A
    // controller that kept pointers would now report rank 1 and no rows.
    w.last<msg::DseArenaData>().set_rank(1);
    w.last<msg::DseArenaList>().Clear();
    // Stops the test here if there is no standing, as the next line follows the pointer.
    ASSERT_NE(w.arena().getRankData(), nullptr);
    EXPECT_EQ(w.arena().getRankData()->rank(), 120);
    EXPECT_EQ(w.arena().getItemList().size(), 2u);
    EXPECT_EQ(w.arena().getTarget8list().size(), 2u);
}

TEST(ArenaReplies, AnExchangeResultShowsItsToastOrNone) {
    // A null key means that the result shows nothing, which holds for 6 and for 9. Result 4 takes
    // its text from another panel's keys, so the key cannot be derived from the number.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "panel_arena_txt_comment_window_1"}, {1, "panel_arena_txt_comment_9"},
        {2, "panel_arena_txt_comment_10"},       {3, "panel_arena_txt_comment_11"},
        {4, "panel_PaperPanel_txt_windword_1"},  {5, "panel_arena_txt_comment_window_5"},
        {6, nullptr},                            {7, "panel_arena_txt_show_wind_7"},
        {9, nullptr},
    };
    for (const auto& [res, key] : cases) {
        ArenaTestWorld w;
        // Compared with the count before the reply, so toasts already shown in this world do not
        // spoil the check for silence.
        const auto before = w.toasts().size();
        w.deliver<msg::DseArenaExchange>("id: 3 count: 1 res: " + std::to_string(res));
        if (key) {
            EXPECT_TRUE(w.toasted(key)) << res;
        } else {
            EXPECT_EQ(w.toasts().size(), before) << res;
        }
    }
}

TEST(ArenaScreen, ARowOffersWhatItsPlaceAllows) {
    struct Case {
        const char* name;
        int type, rank;
        std::string uid;
        bool fight, scout, sweep;
        std::string caption;
    };
    // The own rank is 5, so rank 3 stands above and rank 7 below. Among the top ten that decides
    // between scouting and fighting; an enemy can be fought although rank 4 is above.
    const int own = 5;
    const std::vector<Case> cases = {
        {"a top-ten player above: scout only", ArenaSystem::kTopTen, 3, "40000103", false, true, false, ""},
        {"a top-ten player below: fight and sweep", ArenaSystem::kTopTen, 7, "40000107", true, false, true, "panel_arena_fight"},
        {"an enemy strikes back", ArenaSystem::kEnemy, 4, "50000002", true, false, false, "panel_arena_fight_1"},
        {"the own row changes the line-up", ArenaSystem::kTarget, 5, "30001", true, false, false, "ui_mainWorld_change"},
    };
    for (const auto& c : cases) {
        ArenaSystem::Entry e;
        e.type = c.type;
        e.serverData.set_uid(c.uid);
        e.serverData.set_rank(c.rank);
        // The own row is known by its uid, not by its kind: it comes in as a target, yet its fight
        // button carries the line-up caption and neither scout nor sweep is offered.
        const auto a = ArenaPanel::actionsOf(e, own, "30001");
        EXPECT_EQ(a.fight, c.fight) << c.name;
        EXPECT_EQ(a.scout, c.scout) << c.name;
        EXPECT_EQ(a.sweep, c.sweep) << c.name;
        EXPECT_EQ(a.fightCaption, c.caption) << c.name;
    }
    // The second number is a percentage added to the first: 10% of 250 is 25, giving 275. For 33
    // it is 3.3, rounded up to 4, giving 37; a bonus of 0 adds nothing.
    EXPECT_EQ(ArenaPanel::honourOf(250, 10), 275);
    EXPECT_EQ(ArenaPanel::honourOf(33, 10), 37) << "the bonus is rounded up";
    EXPECT_EQ(ArenaPanel::honourOf(33, 0), 33);
}

TEST(ArenaScreen, AFightSendsTheOpponentAndBothRanksOrOpensThePurchaseWhenNoneAreLeft) {
    for (int left : {3, 0}) {
        ArenaTestWorld w;
        w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: " + std::to_string(left));
        w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}, {"50000001", 110}}));
        auto p = ArenaPanel::open();
        ASSERT_TRUE(p);
        // Forgets whatever opening the screen sent, so the list checked below holds the fight's
        // messages alone.
        w.clearSent();
        // The rows are sorted by rank, so the front one is 50000001 at 110, ahead of the own row
        // at 120.
        p->fight(w.arena().getItemList().front());
        if (left == 0) {
            // With no attempts left the battle is not sent at all; the purchase is offered in its
            // place, and the player has to press fight again afterwards.
            EXPECT_TRUE(w.sent().empty());
            EXPECT_EQ(CampaignFake::instance().lueduolingBuys, std::vector<int>{2}) << "the arena's attempts are offered";
            continue;
        }
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DceBattleStart"});
        const auto& q = w.last<msg::DceBattleStart>();
        EXPECT_EQ(q.type(), 3);
        EXPECT_EQ(q.targetid(), "50000001");
        // The message carries the opponent's rank as the row showed it, together with the own one.
        // Mixing up the two fields would still send a valid message, hence the differing numbers
        // 110 and 120.
        EXPECT_EQ(q.rank(), 110);
        EXPECT_EQ(q.selfrank(), 120);
        EXPECT_EQ(q.sweep(), 0);
        // The controller remembers whom the fight was sent against, apart from the message itself.
        EXPECT_EQ(w.arena().getArena_value().targetUid, "50000001");
    }
}

TEST(ArenaScreen, ScoutingAnArenaNpcOnlyShowsTheToast) {
    ArenaTestWorld w;
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 3");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"1001", 100}, {"30001", 120}}));
    auto p = ArenaPanel::open();
    ASSERT_TRUE(p);
    w.clearSent();
    // The row with uid "1001" has rank 100 and so comes before the own row at 120. It is taken for
    // an arena NPC, and the scouting ends in a toast without a request.
    p->scout(w.arena().getItemList().front());
    EXPECT_TRUE(w.sent().empty());
    EXPECT_TRUE(w.toasted("panel_arena_txt_comment_5"));
}

TEST(ArenaScreen, ASecondOpenKeepsTheScreenAndItsTabAndAListRedrawsIt) {
    ArenaTestWorld w;
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 3");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}, {"50000001", 110}}));
    auto p = ArenaPanel::open();
    ASSERT_TRUE(p);
    p->showTab(true);
    // The same object comes back, not a new screen, which is why the top-ten tab chosen just
    // before is still shown.
    EXPECT_EQ(ArenaPanel::open(), p);
    EXPECT_TRUE(p->showingTopTen()) << "the tabs keep their state";
    // The screen is armed by the battle's refusal: the next list rebuilds the open screen.
    w.arena().setIsOpenArenaRankFlag(true);
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}, {"50000001", 110}, {"50000002", 115}}));
    // The redraw happens inside the open screen. Pointers to the panel held elsewhere stay good,
    // while the controller's rows have grown from two to three.
    EXPECT_EQ(ArenaPanel::panel(), p);
    EXPECT_EQ(w.arena().getItemList().size(), 3u);
}

// The tab of the list shown wears the gold tab, the other the blue one; a
// touch on the other tab moves the gold with it.
TEST(ArenaScreen, TheShownTabWearsTheGoldTab) {
    ArenaTestWorld w;
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 3");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}, {"50000001", 110}}));
    auto p = ArenaPanel::open();
    ASSERT_TRUE(p);
    w.frame();
    auto& frames = w.engine->frames();
    const auto gold = frames.getSpriteFrameByName(GlobalSystem::translatePicResType("#tab_bar_btn_gold.png", true));
    // Checked before use: a null frame would compare equal to a button that shows no frame, and
    // the tab checks below would pass for the wrong reason.
    ASSERT_NE(gold, nullptr) << "the gold tab is in the atlas";
    // Looks the button up anew at each call, so a redraw of the layout cannot leave an old one
    // behind. It is null when the path or the type does not fit, which the two checks below test
    // for first.
    auto tab = [&p](int i) {
        return std::dynamic_pointer_cast<engine::Button>(p->layout->findPath("top/btn_" + std::to_string(i) + "/btn"));
    };
    auto wearsGold = [&](int i) { return tab(i) && tab(i)->getRenderer()->getSpriteFrame() == gold; };
    auto wearsItsOwn = [&](int i) {
        // Compares what is drawn now with the frame named by the button's normal image, which
        // shows that a tab losing the gold gets its own picture back.
        return tab(i) && tab(i)->getRenderer()->getSpriteFrame() == frames.getSpriteFrameByName(tab(i)->normalImage());
    };
    EXPECT_TRUE(wearsGold(1) && wearsItsOwn(2) && wearsItsOwn(3)) << "the opponents shown";
    // The tap goes through the engine and not through showTab, so the button's wiring is tested
    // along with the change of picture. Button 3 opens the honour exchange and keeps its own
    // picture throughout.
    ASSERT_TRUE(contestTap(*w.engine, tab(2).get()));
    EXPECT_TRUE(p->showingTopTen());
    EXPECT_TRUE(wearsItsOwn(1) && wearsGold(2) && wearsItsOwn(3)) << "the top ten shown";
    ASSERT_TRUE(contestTap(*w.engine, tab(1).get()));
    EXPECT_TRUE(wearsGold(1) && wearsItsOwn(2)) << "the opponents again";
}

// The arena's exchange button opens the honour exchange: each row of the
// arena exchange table with its honour price, the rank and level it asks for
// and the exchanges made of its limit; a row's button sends one exchange of
// it, and the arena data that follows counts it.
TEST(ArenaScreen, TheExchangeButtonOpensTheHonourExchangeAndARowExchangesOnce) {
    ArenaTestWorld w;
    // The ids and times are parallel lists: the entry 2 in the first and 1 in the second say that
    // exchange 2 was made once.
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 3 exchangeids: 2 exchangetimes: 1");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 120}}));
    auto arena = ArenaPanel::open();
    ASSERT_TRUE(arena);
    w.frame();
    ASSERT_TRUE(contestTap(*w.engine, arena->layout->findPath("top/btn_3/btn").get()));
    auto p = ArenaDuiHuanPanel::panel();
    ASSERT_TRUE(p) << "the honour exchange opened";
    w.frame();
    ASSERT_NE(p->rowList(), nullptr);
    ASSERT_EQ(p->rowList()->getDisplayItems().size(), 3u);
    auto rowText = [&p](int i, const char* path) {
        auto row = std::dynamic_pointer_cast<LayoutRow>(p->rowList()->getItemAt(i));
        auto* l = row ? dynamic_cast<engine::Label*>(row->node().findPath(path).get()) : nullptr;
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_EQ(rowText(2, "txt_name"), "Small Gold Pack x5");
    EXPECT_EQ(rowText(2, "txt_price"), "500 honour, rank 1000 or better, level 20");
    EXPECT_EQ(rowText(2, "txt_limit"), "Exchanged 1/3");
    EXPECT_EQ(rowText(1, "txt_limit"), "Exchanged 0/5") << "a row the data does not name counts 0";

    w.clearSent();
    auto row = std::dynamic_pointer_cast<LayoutRow>(p->rowList()->getItemAt(2));
    ASSERT_TRUE(row);
    ASSERT_TRUE(contestTap(*w.engine, row->node().findPath("btn_buy/btn_red").get()));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceArenaExchange"});
    // The id is that of the row that was touched, and one touch asks for a single exchange.
    EXPECT_EQ(w.last<msg::DceArenaExchange>().id(), 2);
    EXPECT_EQ(w.last<msg::DceArenaExchange>().count(), 1);
    // The success reply does not raise the count by itself. The row goes from 1/3 to 2/3 when the
    // arena data brings the new times, so the count shown is the server's.
    w.deliver<msg::DseArenaExchange>("id: 2 count: 1 res: 0");
    EXPECT_EQ(rowText(2, "txt_limit"), "Exchanged 1/3") << "the count changes only with the next arena data";
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 3 exchangeids: 2 exchangetimes: 2");
    w.frame();
    EXPECT_EQ(rowText(2, "txt_limit"), "Exchanged 2/3");
}

TEST(ArenaScreen, ASweepWithoutItsRightNamesTheLevelAndTheFirstVipThatHasIt) {
    ArenaTestWorld w;
    // Level 20 and VIP 0 each fall short, so neither way to the sweep is open at first.
    w.level(20);
    PlayerOptData::instance().setViplevel(0);
    w.deliver<msg::DseArenaData>("rank: 100 score: 900 remaincount: 3");
    w.deliver<msg::DseArenaList>(arenaPlayers("target8list", {{"30001", 100}, {"50000001", 110}}));
    auto p = ArenaPanel::open();
    ASSERT_TRUE(p);
    w.clearSent();
    // Finds the lowest VIP level from 1 up whose row allows the sweep, with 0 standing for none
    // found yet. Taking the smallest id makes the result independent of the order in which the
    // table is walked.
    long long first = 0;
    for (const auto& [id, row] : ViplDataLib::getDataList())
        if (row->ArenaContinuousChallenge == 1 && id >= 1 && (first == 0 || id < first)) first = id;
    // The back row is 50000001 at rank 110, below the own rank of 100, so the row itself would
    // offer a sweep and the refusal comes from the missing right.
    p->sweep(w.arena().getItemList().back());
    EXPECT_TRUE(w.sent().empty());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_jjc_sweep_wind_1", {90LL, first}));
    // At level 90 the sweep goes out with the sweep mark.
    w.level(90);
    // The VIP level is still 0 here: reaching the level is enough, and the two conditions are
    // alternatives.
    p->sweep(w.arena().getItemList().back());
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceBattleStart"});
    // A sweep uses the same message as a fight, told apart by this mark, which is 0 for a fight.
    // The controller keeps the opponent's uid for the sweep.
    EXPECT_EQ(w.last<msg::DceBattleStart>().sweep(), 1);
    EXPECT_EQ(w.arena().sweep_uid, "50000001");
}

}  // namespace
}  // namespace kh::test
