// The defence modes: the oil field's first-win rewards (their states and
// order, a claim in place), the weekly ranking of the web service (records,
// the cap of 50, the rank order, the own record), the oil-field entry and the
// fight-again checks of the pirate and transport lines.

#include "app/campaign/screens/AlertLueduolingBuy.h"

#include <functional>
#include "PveWorld.h"
#include "ServicesFake.h"
#include "TextMessage.h"
#include "app/base/AppEnvironment.h"
#include "app/campaign/GuardSystem.h"
#include "app/base/SceneSystem.h"
#include "app/models/GuardOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/ports/BattleModes.h"
#include "app/protocol/BattleTypes.h"
#include "app/kit/DropNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

class DefenceModes : public ::testing::Test {
protected:
    DefenceModes() {
        // Stages 2, 5, 8 and 9 carry first-win rewards.
        w.table("defenceStageRewardData.txt", tableRow(4, {{1, "1"}}) + tableRow(4, {{1, "2"}, {4, "301"}}) +
                                                  tableRow(4, {{1, "5"}, {4, "302"}}) + tableRow(4, {{1, "8"}, {4, "303"}}) +
                                                  tableRow(4, {{1, "9"}, {4, "304"}}));
        // Lines 1 and 4 start at stages 9001 and 9004: level 10 and 20 oil 15.
        w.table("playGameStageData.txt", tableRow(3, {{1, "1"}, {2, "9001"}}) + tableRow(3, {{1, "4"}, {2, "9004"}}));
        w.table("stageModeData.txt", tableRow(20, {{1, "9001"}, {2, "10"}, {3, "15"}}) +
                                            tableRow(20, {{1, "9004"}, {2, "20"}, {3, "15"}}));
        w.level(30);
    }
    GuardSystem& guard() { return GuardSystem::instance(); }
    std::vector<std::pair<int, int>> rewards() {
        std::vector<std::pair<int, int>> out;
        for (const auto& r : *guard().GuardOilRewardList) out.emplace_back(r.id, r.state);
        return out;
    }
    PveWorld w;
};

TEST_F(DefenceModes, FirstWinRewardsAreClaimableLockedOrTakenAndSortedSo) {
    msg::DseTakeGuardFirstReward list;
    list.set_opcode(1);
    list.set_maxstage(8);
    list.add_takedfirstwinreward(5);
    guard().DealGuardOilPkg(list);
    // Claimable 2 and 8, locked 9, taken 5.
    EXPECT_EQ(rewards(), (std::vector<std::pair<int, int>>{{2, 0}, {8, 0}, {9, 1}, {5, 2}}));
    EXPECT_TRUE(guard().ifShowRewardRedPot());
    EXPECT_TRUE(GuardSystem::instance().ifShowRewardRedPot());

    // A claim marks its entry taken in place and shows the drops.
    msg::DseTakeGuardFirstReward claim;
    claim.set_opcode(2);
    claim.set_stageid(8);
    claim.mutable_droplist()->add_droplist()->set_count(1);
    guard().DealGuardOilPkg(claim);
    EXPECT_EQ(rewards(), (std::vector<std::pair<int, int>>{{2, 0}, {8, 2}, {9, 1}, {5, 2}}));
    EXPECT_TRUE(w.fleet->has("DropsWindow"));

    // Best stage 0: everything locked, no red dot.
    list.set_maxstage(0);
    list.clear_takedfirstwinreward();
    guard().DealGuardOilPkg(list);
    EXPECT_EQ(rewards(), (std::vector<std::pair<int, int>>{{2, 1}, {5, 1}, {8, 1}, {9, 1}}));
    EXPECT_FALSE(guard().ifShowRewardRedPot());
}

TEST_F(DefenceModes, TheWeeklyRankingKeepsFiftyRecordsInRankOrder) {
    guard().takeWeekReply("a,5,x,;b,3,y,;tail");
    ASSERT_EQ(guard().getOilRankWeekList().size(), 2u);
    EXPECT_EQ(guard().getOilRankWeekList()[0], (std::vector<std::string>{"b", "3", "y"}));
    EXPECT_EQ(guard().getOilRankWeekList()[1], (std::vector<std::string>{"a", "5", "x"}));

    std::string sixty;
    for (int i = 60; i >= 1; --i) sixty += "p" + std::to_string(i) + "," + std::to_string(i) + ",;";
    guard().takeWeekReply(sixty);
    ASSERT_EQ(guard().getOilRankWeekList().size(), 50u);
    // The first 50 of the reply are ranks 60 down to 11, then sorted.
    EXPECT_EQ(guard().getOilRankWeekList().front()[1], "11");
    EXPECT_EQ(guard().getOilRankWeekList().back()[1], "60");

    struct Case {
        const char* body;
        int rank, score;
    };
    const std::vector<Case> cases{
        {"30001,12,Commander,12,1,,,,,420,", 12, 420},
        {"30001,12,Commander,", 12, 0},  // fewer than ten fields: no score
        {"30001,x,,,,,,,,y,", 0, 0},      // fields that are not numbers
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        guard().takePersonalReply(c.body);
        EXPECT_EQ(guard().GetperserPersonData(), std::make_pair(c.rank, c.score)) << c.body;
    }
}

TEST_F(DefenceModes, TheWeeklyRequestsGoToTheWebServiceAndAFailureKeepsTheValues) {
    struct Post {
        std::string url;
        std::function<void(int, const std::string&)> done;
    };
    std::vector<Post> posts;
    auto& env = w.modules->add<AppEnvironment>();
    env.post = [&posts](const std::string& url, std::function<void(int, const std::string&)> done) {
        posts.push_back({url, std::move(done)});
    };
    IODefines::instance().uid = "30001";
    guard().LoginRequest();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_NE(posts[0].url.find("top/defendoilfield/week/all?region="), std::string::npos) << posts[0].url;
    EXPECT_NE(posts[1].url.find("top/defendoilfield/week/personal?region=&uid=30001"), std::string::npos) << posts[1].url;
    // The personal reply may come first.
    posts[1].done(0, "30001,7,,,,,,,,99,");
    posts[0].done(0, "a,2,;b,1,;");
    EXPECT_EQ(guard().GetperserPersonData(), std::make_pair(7, 99));
    EXPECT_EQ(guard().getOilRankWeekList().size(), 2u);
    guard().LoginRequest();
    posts[2].done(7, "");
    posts[3].done(28, "");
    EXPECT_EQ(guard().GetperserPersonData(), std::make_pair(7, 99));
    EXPECT_EQ(guard().getOilRankWeekList().size(), 2u);
}

TEST_F(DefenceModes, TheOilFieldEntryArmsItsScreenAndAsksForTheGuard) {
    loadShippedTexts({"ui_main_function_scientific"});
    w.level(24);
    const auto mark = toastMark();
    GuardSystem::instance().enterOilField(true);
    EXPECT_TRUE(w.sent().empty());
    ASSERT_FALSE(toastsSince(mark).empty());
    EXPECT_EQ(toastsSince(mark).back(), "Opens at level 25");

    w.level(25);
    GuardSystem::instance().enterOilField(true);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceEnterGuard", "DceGetGuardRank", "DceTakeGuardFirstReward"}));
    EXPECT_TRUE(guard().getGuardOilPanelFlag());
    EXPECT_TRUE(GuardOptData::instance().getIsNeedOpen());
    guard().openGuardOilPanel(0);
    EXPECT_TRUE(GuardOilFieldPanel::isOpen());
    EXPECT_FALSE(guard().getGuardOilPanelFlag());
}

// A running sweep of the oil field (18 s a stage) arms the reminder of its
// end for the time it has left; a finished one arms none.
TEST_F(DefenceModes, ARunningSweepArmsTheReminderOfItsEnd) {
    auto& services = ServicesFake::instance();
    const long long now = 1798502400LL;
    w.clockAt(now);
    struct Case {
        const char* what;
        long long ago;  // seconds since the sweep of stages 3 to 7 started
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"just started", 0, {"OilFieldSweepRunning(90)"}},
        {"40 s in", 40, {"OilFieldSweepRunning(50)"}},
        {"over", 95, {}},
    };
    for (const auto& c : cases) {
        services.calls.clear();
        msg::DseEnterGuard g;
        g.set_sweepstart(3);
        g.set_sweepend(7);
        g.set_sweeptime(static_cast<int>(now - c.ago));
        w.deliver(g);
        EXPECT_EQ(services.calls, c.calls) << c.what;
    }
}

// The line's attempts come from the hub's stage list, the oil items from the bag.
TEST_F(DefenceModes, FightAgainChecksLevelAttemptsAndOilBeforeItSends) {
    guard().setGuardEndId(1);
    struct Case {
        const char* what;
        int level, attempts, oil, items;
        std::vector<std::string> sent;
        std::string toast;
    };
    const std::vector<Case> cases{
        {"below the line's level", 9, 2, 50, 0, {}, english("panel_pirate_text_disciple_lv_4", {10LL})},
        {"no attempts left", 30, 0, 50, 0, {}, english("panel_pirate_wind_1")},
        {"too little oil", 30, 2, 14, 0, {}, english("panel_pirate_wind_2")},
        {"too little oil, oil items in the bag", 30, 2, 14, 1, {}, english("panel_pirate_wind_2")},
        {"everything in order", 30, 2, 15, 0, {"DceBattleStart"}, ""},
    };
    for (const auto& c : cases) {
        w.clearSent();
        const auto toastsBefore = w.toasts().size();
        w.level(c.level);
        msg::DseStageList hub;
        hub.set_type(3);
        auto* line = hub.add_stage();
        line->set_stageid(1);
        line->set_todaycount(GuardSystem::kLineAttempts - c.attempts);
        w.deliver(hub);
        google::protobuf::RepeatedPtrField<msg::PropData> bag;
        if (c.items > 0) {
            auto* item = bag.Add();
            item->set_id(1076);
            item->set_count(c.items);
        }
        WarehouseOptData::instance().processData(bag);
        PlayerOptData::instance().setOil(c.oil);
        guard().ReEnterGuard();
        EXPECT_EQ(w.sent(), c.sent) << c.what;
        if (c.toast.empty()) {
            EXPECT_EQ(w.toasts().size(), toastsBefore) << c.what;
        } else {
            ASSERT_GT(w.toasts().size(), toastsBefore) << c.what;
            EXPECT_EQ(w.toasts().back(), c.toast) << c.what;
        }
    }
    EXPECT_EQ(w.last<msg::DceBattleStart>().type(), GuardSystem::BATTLE_TYPE_GUARD);
    EXPECT_EQ(w.last<msg::DceBattleStart>().targetid(), "1");
}

// The hub's stage lists mark each line they carried a record of, for good;
// numbers beyond the six lines read as nothing.
TEST_F(DefenceModes, StageListsMarkTheLinesTheyCarriedAndKeepTheMarks) {
    w.level(60);
    msg::DseStageList list;
    list.set_type(3);
    auto* two = list.add_stage();
    two->set_stageid(2);
    two->set_todaycount(1);
    auto* five = list.add_stage();
    five->set_stageid(5);
    five->set_todaycount(2);
    w.deliver(list);
    ASSERT_TRUE(guard().GetActiveGameData());
    EXPECT_EQ(guard().GetActiveGameData()->stage_size(), 2);
    struct Line {
        int line;
        std::optional<bool> complete;
        std::optional<int> left;
    };
    const Line first[] = {{1, false, 2}, {2, true, 1}, {5, true, 0}, {6, false, 2}, {0, std::nullopt, std::nullopt},
                          {7, std::nullopt, std::nullopt}};
    for (const auto& l : first) {
        EXPECT_EQ(guard().GetIfCompleteByIndex(l.line), l.complete) << "line " << l.line;
        EXPECT_EQ(guard().GetLeftTimesByIndex(l.line), l.left) << "line " << l.line;
    }
    // A later list without line 5 gives its attempts back and keeps its mark.
    list.mutable_stage()->RemoveLast();
    w.deliver(list);
    EXPECT_EQ(guard().GetIfCompleteByIndex(5), true);
    EXPECT_EQ(guard().GetLeftTimesByIndex(5), 2);
    EXPECT_EQ(guard().GetActiveGameData()->stage_size(), 1);
}

// As the client registers them: the hub's stage list counts the lines'
// attempts, and the bag's oil items offer the oil-item alert.
TEST_F(DefenceModes, FightAgainCountsTheHubsAttemptsAndOffersTheBagsOilItems) {
    w.level(15);
    msg::DseStageList list;
    list.set_type(3);
    auto* one = list.add_stage();
    one->set_stageid(1);
    one->set_todaycount(1);
    auto* four = list.add_stage();
    four->set_stageid(4);
    four->set_todaycount(1);
    auto* other = list.add_stage();
    other->set_stageid(110101);
    other->set_todaycount(5);
    w.deliver(list);
    struct Attempts {
        int line, left;
    };
    for (const auto& a : {Attempts{1, 1}, Attempts{2, 2}, Attempts{4, 0}, Attempts{7, 0}})
        EXPECT_EQ(guard().getGuardRemainTimes(a.line), a.left) << "line " << a.line;

    guard().setGuardEndId(1);
    PlayerOptData::instance().setOil(50);
    one->set_todaycount(2);
    w.deliver(list);
    guard().ReEnterGuard();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_pirate_wind_1")) << "both attempts of the day are used";

    one->set_todaycount(0);
    w.deliver(list);
    PlayerOptData::instance().setOil(5);
    google::protobuf::RepeatedPtrField<msg::PropData> bag;
    auto* oil = bag.Add();
    oil->set_id(1076);
    oil->set_count(2);
    WarehouseOptData::instance().processData(bag);
    guard().ReEnterGuard();
    EXPECT_TRUE(AlertLueduolingBuy::isOpen()) << "oil items in the bag are offered";
}

TEST_F(DefenceModes, TheLineCardsCheckTheFirstLinesLevel) {
    w.level(15);
    GuardSystem::instance().openLines(GuardSystem::TRAN_LINE_TYPE);
    EXPECT_FALSE(GuardPiratePanel::isOpen());
    GuardSystem::instance().openLines(GuardSystem::PIRATE_TYPE);
    ASSERT_TRUE(GuardPiratePanel::isOpen());
    EXPECT_EQ(GuardPiratePanel::panel()->firstLine(), 1);
}

// A pirate line's sweep, as its battle mode takes it from the sweep reply: the
// pirate screen gives way to the sweep's result.
TEST_F(DefenceModes, APirateSweepReplacesThePirateScreenByItsResult) {
    w.level(15);
    GuardSystem::instance().openLines(GuardSystem::PIRATE_TYPE);
    ASSERT_TRUE(GuardPiratePanel::isOpen());
    const auto* mode = ports::battleMode(BattleTypes::BATTLE_TYPE_PRESSURE);
    ASSERT_TRUE(mode && mode->sweep);
    mode->sweep(parsed<msg::DseBattleStartBySweep>("battlelist { type: 4 gold: 120 } battlelist { type: 4 }"));
    EXPECT_FALSE(GuardPiratePanel::isOpen());
    EXPECT_FALSE(BattleSweepResultPanel::isOpen()) << "the pirate sweep has a result screen of its own";
    ASSERT_TRUE(PirateBattleSweepResultPanel::isOpen());
    EXPECT_EQ(PirateBattleSweepResultPanel::panel()->fights(), 2);
}

// A line sweep's won fights spend the attempts of their line; a lost fight
// and a record of no line spend none.
TEST_F(DefenceModes, ALineSweepSpendsAnAttemptForEachWonFight) {
    w.level(15);
    msg::DseStageList list;
    list.set_type(3);
    w.deliver(list);
    ASSERT_EQ(guard().getGuardRemainTimes(1), 2);
    const auto* mode = ports::battleMode(BattleTypes::BATTLE_TYPE_PRESSURE);
    ASSERT_TRUE(mode && mode->sweep);
    mode->sweep(parsed<msg::DseBattleStartBySweep>(
        "battlelist { type: 4 targetID: \"1\" result: 0 } battlelist { type: 4 targetID: \"1\" result: 1 } "
        "battlelist { type: 4 targetID: \"1\" result: 0 } battlelist { type: 4 targetID: \"2\" result: 0 } "
        "battlelist { type: 4 targetID: \"12\" result: 0 }"));
    struct Attempts {
        int line, left;
    };
    for (const auto& a : {Attempts{1, 0}, Attempts{2, 1}, Attempts{3, 2}})
        EXPECT_EQ(guard().getGuardRemainTimes(a.line), a.left) << "line " << a.line;
}

// The sweep result names each fight's drops as the player reads them: an
// amount by its own name, a drop no table names by its id; each cell shows
// the drop's picture, the one its table gives, over its name.
TEST_F(DefenceModes, TheSweepResultNamesEachDrop) {
    auto p = BattleSweepResultPanel::open(parsed<msg::DseBattleStartBySweep>(
        "battlelist { type: 4 droplist { droplist { type: 3 count: 100 } droplist { type: 14 count: 50 } "
        "droplist { type: 15 count: 20 } } } battlelist { type: 4 droplist { droplist { type: 99 id: 7 count: 1 } } }"));
    ASSERT_TRUE(p);
    // Each fight's drop row holds its cells item_1 to item_3, the unused ones hidden.
    std::vector<std::string> names, pictures;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        for (int k = 1; k <= 3; ++k) {
            auto cell = n.getChildByName("item_" + std::to_string(k));
            if (!cell || !cell->isVisible()) continue;
            if (const auto* l = dynamic_cast<const engine::Label*>(cell->getChildByName("txt_name")))
                names.push_back(l->getString());
            std::string picture;
            if (auto* image = cell->getChildByName("image"); image && !image->getChildren().empty())
                if (const auto* s = dynamic_cast<const engine::Sprite*>(image->getChildren().front().get()))
                    picture = s->getSpriteFrame() ? s->getSpriteFrame()->name : "<no frame>";
            pictures.push_back(picture);
        }
        for (const auto& c : n.getChildren()) walk(*c);
    };
    walk(*p->layout);
    EXPECT_EQ(names, (std::vector<std::string>{"Gold", "Oil", "Honour", "7"}));
    std::vector<std::string> expected;
    for (auto [type, id] : {std::pair{3, 0}, {14, 0}, {15, 0}, {99, 7}}) {
        const std::string icon = dropIcon(type, id);
        expected.push_back(icon.empty() ? "" : icon + ".png");
    }
    EXPECT_NE(expected.front(), "") << "gold has its picture";
    EXPECT_EQ(pictures, expected);
}

TEST_F(DefenceModes, ASecondOpenKeepsOneActionPerButton) {
    // The guard model and the rank reply both open the oil field on one entry.
    GuardOilFieldPanel::open();
    GuardOilFieldPanel::open();
    w.frame();
    auto button = GuardOilFieldPanel::panel()->layout->findPath("btn_reset/btn_red");
    ASSERT_TRUE(button);
    engine::Rect r = button->getCascadeBoundingBox();
    w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
    w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceResetGuard"});
}

TEST_F(DefenceModes, OperationsOnClosedDefenceScreensAreHarmless) {
    GuardOilFieldPanel::updateUI();
    GuardOilFieldPanel::setDiffTime(30);
    GuardOilFieldPanel::update();
    GuardOilFieldPanel::refreshRedDot();
    GuardOilRewardPanel::refresh();
    GuardOilRankShowPanel::refreshWeek();
    GuardPiratePanel::Wind_Words(1);
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_TRUE(w.sent().empty());
    // The rank view keeps a reply given while it is closed and shows it when opened.
    msg::DseRankList rank;
    rank.set_rank(4);
    rank.mutable_data()->add_list()->set_name("Kongo");
    guard().setOilRankList(rank);
    guard().setGuardOilRankShowFlag(true);
    guard().openGuardOilRankShowPanel();
    ASSERT_TRUE(GuardOilRankShowPanel::isOpen());
    EXPECT_EQ(GuardOilRankShowPanel::data()->data().list_size(), 1);
}

}  // namespace
}  // namespace kh::test
