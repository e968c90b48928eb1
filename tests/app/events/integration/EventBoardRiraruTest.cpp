// The Riraru chapter stages: each info reply rebuilds the stage table (a
// chapter's last win opens the next, up to the third), marks the comics
// seen by the server and on this device; fights add their wins (a sweep
// through its result); the repeat fight is refused short of oil or at three
// wins; buffs add up over the won stages.

#include "../EventBoardWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/models/PlayerOptData.h"
#include "ServicesFake.h"
#include "platform/KeyValueStore.h"
#include "TouchPress.h"

namespace kh::test {
namespace {

// The stages text is spliced in inside SndWorldInfo, so a caller can append further fields of that
// message after the stage entries, as a later test does with cartoonplayed.
std::string riraruInfo(const std::string& stages) { return "opt: 1 result: 0 SndWorldInfo { score: 50 rank: 4 " + stages + " }"; }
// Builds one stagelist entry of an info reply. The trailing space lets entries be joined with +,
// and the defaults describe a stage won once with its box value at 0 and no buff chosen.
std::string won(int stage, int wins = 1, int box = 0, int buff = 0) {
    return "stagelist { stageindex: " + std::to_string(stage) + " winnum: " + std::to_string(wins) +
           " boxaccepted: " + std::to_string(box) + " buffchose: " + std::to_string(buff) + " } ";
}

TEST(EventBoardRiraru, TheLastStageOfAChapterOpensTheNextUpToTheThird) {
    struct Case {
        std::string stages;
        int chapter, index;
    };
    // MaxStageIndex is the highest known won stage, or the chapter's number times 100 while that
    // chapter has no win. Wins on 101 and 110 finish chapter 1, so the result is chapter 2 with
    // index 200, while 310 ends the third chapter and stays at 3 and 310.
    const Case cases[] = {
        {"", 1, 100},
        {won(101) + won(102), 1, 102},
        {won(101) + won(110), 2, 200},
        {won(110) + won(210), 3, 300},
        {won(210) + won(310), 3, 310},
        {won(101) + won(999), 1, 101},  // a stage the table does not know is skipped
    };
    // The system is a singleton, yet the last case must fall back to chapter 1 right after a case
    // that reached chapter 3, so progress may not carry over from one world and reply to the next.
    for (const auto& c : cases) {
        EventBoardWorld w;
        w.deliverText<msg::DseSndWorldOpt>(riraruInfo(c.stages));
        const auto& r = ActivityRiraruSystem::instance();
        EXPECT_EQ(r.MaxChapter, c.chapter) << c.stages;
        EXPECT_EQ(r.MaxStageIndex, c.index) << c.stages;
        // The table holds three chapters of ten stages whatever the reply lists, even when it
        // lists none.
        EXPECT_EQ(r.stageList.size(), 30u);
        EXPECT_EQ(r.myRank, 4);
        EXPECT_FALSE(ActivityRiraruPanel::isOpen()) << "an info reply without the opener opens nothing";
    }
}

TEST(EventBoardRiraru, TheOpenerOpensTheScreenAndAFailureLeavesItToTheNextReply) {
    EventBoardWorld w;
    w.clearSent();
    test::openActivityEntry(92);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSndWorldOpt"});
    EXPECT_EQ(w.last<msg::DceSndWorldOpt>().opt(), 1);
    // The result code picks the toast's text key, here the one ending in 2. The failure also has
    // to end the waiting state, or the player would stay blocked after a refused opening.
    w.deliverText<msg::DseSndWorldOpt>("opt: 1 result: 2");
    EXPECT_TRUE(w.toasted(english("panel_activity_riraru_res_2")));
    EXPECT_FALSE(ActivityRiraruPanel::isOpen());
    EXPECT_FALSE(w.waiting());
    // There is no second tap before this reply: the wish to open the screen outlives the failure
    // and is met by the first good info reply.
    w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(101)));
    EXPECT_TRUE(ActivityRiraruPanel::isOpen());
    const auto before = w.toasts().size();
    w.deliverText<msg::DseSndWorldOpt>("opt: 4 result: 15");
    EXPECT_EQ(w.toasts().size(), before) << "code 15 shows nothing";
}

TEST(EventBoardRiraru, FightsAddWinsAndASweepAddsItsWinThroughItsResult) {
    EventBoardWorld w;
    auto& r = ActivityRiraruSystem::instance();
    w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(101)));
    // Stage 102 is not in the info reply, so it starts at 0 wins and the won fight brings it to 1.
    r.RequestChallenge(102);
    w.deliverText<msg::DseSndWorldOpt>("opt: 3 result: 0 win: 1 sweep: 0 stage: 102");
    EXPECT_EQ(r.stage(102)->serverData.winnum, 1);
    // A sweep gets two replies, first the stage's own and then the battle list. The win may be
    // counted on one of them only, so stage 101 stays at 1 after the first and reaches 2 after the
    // second.
    r.RequestSweep(101);
    w.deliverText<msg::DseSndWorldOpt>("opt: 3 result: 0 win: 1 sweep: 1 stage: 101");
    EXPECT_EQ(r.stage(101)->serverData.winnum, 1) << "the sweep's reply adds nothing";
    // The battle list names no stage, so the system has to remember which stage was swept.
    w.deliverText<msg::DseBattleStartBySweep>("battlelist { type: 43 result: 0 }");
    EXPECT_EQ(r.stage(101)->serverData.winnum, 2);
    EXPECT_TRUE(RiraruSweepResultPanel::isOpen());
    r.showSweepResult(msg::DseBattleStartBySweep());
    EXPECT_EQ(r.stage(101)->serverData.winnum, 2) << "a sweep without battles changes nothing";
}

TEST(EventBoardRiraru, TheRepeatFightIsRefusedShortOfOilOrAtThreeWins) {
    struct Case {
        int oil;
        long long oilItems;
        int wins;
        const char* toast;  // the toast instead of the fight; nullptr: none
        bool offersOilItems = false;  // the campaign's offer of the oil items instead
        bool offersOilSupply = false;  // the campaign's oil supply screen instead
    };
    // Oil is checked through two offers: with 5 oil the player is offered the oil items when
    // holding some, and the supply screen when holding none. With 10 oil the fight is affordable
    // and the wins decide: 3 is refused, 2 still goes out.
    const Case cases[] = {
        {5, 2, 0, nullptr, true},
        {5, 0, 0, nullptr, false, true},
        {10, 0, 3, "This stage has been won three times."},
        {10, 0, 2, nullptr},
    };
    for (const auto& c : cases) {
        EventBoardWorld w;
        loadShippedTexts({"panel_activity_riraru_res_13"});
        ServicesFake::instance().answer("getItemCount(1076)", c.oilItems);
        PlayerOptData::instance().setOil(c.oil);
        w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(105, c.wins)));
        auto& r = ActivityRiraruSystem::instance();
        // RequestChallengeTwice takes no stage, so the stage to repeat has to be set here before
        // the call.
        r.fightStageId = 105;
        w.clearSent();
        // The mark limits the search below to toasts raised by this call.
        const auto mark = toastMark();
        const bool sent = r.RequestChallengeTwice();
        const bool fights = c.toast == nullptr && !c.offersOilItems && !c.offersOilSupply;
        EXPECT_EQ(sent, fights) << c.oil << " " << c.wins;
        EXPECT_EQ(w.sentCount("DceSndWorldOpt"), fights ? 1 : 0);
        // Both offer lists are compared whole in every case, so an offer made next to a fight, a
        // toast or the other offer fails as well.
        EXPECT_EQ(CampaignFake::instance().lueduolingBuys, c.offersOilItems ? std::vector<int>{3} : std::vector<int>{})
            << c.oil << " " << c.wins;
        EXPECT_EQ(CampaignFake::instance().oilSupplyOpens, c.offersOilSupply ? std::vector<int>{1} : std::vector<int>{})
            << c.oil << " " << c.wins;
        if (c.toast) {
            EXPECT_TRUE(shownAmong(toastsSince(mark), c.toast)) << ::testing::PrintToString(toastsSince(mark));
        }
    }
}

TEST(EventBoardRiraru, ComicsBuffsAndRewardsFollowTheStages) {
    EventBoardWorld w;
    auto& store = platform::KeyValueStore::instance();
    // The seen marks must be stored before the info reply, because that reply's rebuild reads
    // them. Only the value "1" counts as seen: the empty text of 104 and the "2" of 105 do not.
    store.setStringForKey("RIRARU_10001_103", "1");
    store.setStringForKey("RIRARU_10001_104", "");
    store.setStringForKey("RIRARU_10001_105", "2");
    auto& r = ActivityRiraruSystem::instance();
    w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(101, 1, 1, 1) + won(110, 1, 0, 2) + "cartoonplayed: 107 "));
    EXPECT_TRUE(r.stage(103)->ifShowComic);
    EXPECT_FALSE(r.stage(104)->ifShowComic);
    EXPECT_FALSE(r.stage(105)->ifShowComic);
    EXPECT_TRUE(r.GetCanShowComicByStageId(101));
    EXPECT_TRUE(r.GetCanShowComicByStageId(102)) << "stage 101 is won";
    // The device mark on 103 does not open its comic: stage 102 before it is not won and the
    // server does not list 103 as played.
    EXPECT_FALSE(r.GetCanShowComicByStageId(103));
    EXPECT_TRUE(r.GetCanShowComicByStageId(107)) << "the server has its comic";
    EXPECT_TRUE(r.GetCanShowComicByStageId(201)) << "stage 110 is won";
    EXPECT_FALSE(r.GetCanShowComicByStageId(301));
    EXPECT_FALSE(r.GetCanShowComicByStageId(999));

    // The totals are kept per kind of buff: 101 chose buff 1 and gives the 5, 110 chose buff 2 and
    // gives the 3.
    const auto buffs = r.GetBuffTotal();
    EXPECT_EQ(buffs.firstId, 41);
    EXPECT_EQ(buffs.first, 5);
    EXPECT_EQ(buffs.second, 3);
    EXPECT_EQ(r.GetIfChosenBuff(), 0) << "both won stages have their buff";
    // The dot comes from stage 101, whose box value is 1. Stage 110 is won too but has box value
    // 0, and it does not keep the dot lit once 101 is claimed below.
    EXPECT_TRUE(r.GetIfShowRedPotByChapter(1));
    EXPECT_FALSE(r.GetIfShowRedPotByChapter(2));

    auto rewards = ActivityRiraruRewardPanel::open(1);
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->stages.size(), 10u) << "the chapter's ten stages";
    w.deliverText<msg::DseSndWorldOpt>("opt: 4 result: 0 stage: 101");
    EXPECT_TRUE(w.toasted(english("panel_mail_txt_wind_1")));
    EXPECT_TRUE(ActivityRiraruRewardPanel::isOpen()) << "the reward screen follows the claim";
    EXPECT_EQ(r.stage(101)->serverData.state, 2);
    EXPECT_FALSE(r.GetIfShowRedPotByChapter(1));

    // A good comic reply does three things: it flags the stage, opens the comic and writes the
    // device mark that later info replies read.
    w.deliverText<msg::DseSndWorldOpt>("opt: 2 result: 0 stage: 102");
    EXPECT_TRUE(r.stage(102)->canShowComic);
    EXPECT_TRUE(ActivityRiraruComicPanel::isOpen());
    EXPECT_EQ(store.getStringForKey("RIRARU_10001_102"), "1") << "the comic is marked seen on this device";

    // This reply lists 102 alone, so the wins and buffs of 101 and 110 are gone after the rebuild.
    // Stages are looked up again by id after each reply for that reason.
    w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(102)));
    EXPECT_EQ(ActivityRiraruSystem::instance().GetIfChosenBuff(), 102);
    EXPECT_FALSE(r.stage(102)->canShowComic) << "the rebuild forgets the comic asked for";
    EXPECT_EQ(r.GetBuffTotal().first, 0) << "no buff chosen: ids 41 and 42, totals 0";
    // The reply to this request carries the stage but not the buff, so the 2 stored below can only
    // come from the request.
    r.RequestChooseBuff(102, 2);
    w.deliverText<msg::DseSndWorldOpt>("opt: 5 result: 0 stage: 102");
    EXPECT_TRUE(w.toasted(english("panel_activity_riraru_buff_2")));
    EXPECT_EQ(r.stage(102)->serverData.buff, 2);
}

// The buff choice: the stage screen's buff button shows while a won stage
// has none and opens the choice for that stage, with its two buffs' values;
// a tap asks for that buff; a refusal keeps the window, the choice's reply
// closes it and the button goes.
TEST(EventBoardRiraru, TheBuffChoiceOfAWonStageAsksForTheBuffTappedAndClosesOnItsReply) {
    struct Case {
        int tap;          // the buff tapped
        const char* shown;  // its text on the window
    };
    const Case cases[] = {{1, "First buff +5"}, {2, "Second buff +3"}};
    for (const auto& c : cases) {
        EventBoardWorld w;
        w.text("panel_activity_riraru_buff_value", "#0# +#1#");
        w.text("panel_activity_riraru_buff_choose_1", "First buff");
        w.text("panel_activity_riraru_buff_choose_2", "Second buff");
        auto& r = ActivityRiraruSystem::instance();
        r.OpenPanel();
        // Stage 101 already has a buff and 102 has none, so the button has to skip the first won
        // stage and lead to 102.
        w.deliverText<msg::DseSndWorldOpt>(riraruInfo(won(101, 1, 0, 1) + won(102)));
        auto panel = ActivityRiraruPanel::panel();
        ASSERT_TRUE(panel);
        auto* button = panel->layout->findPath("btn_buff").get();
        ASSERT_TRUE(button && button->isVisible()) << "stage 102 is won without a buff";
        w.frame();
        ASSERT_TRUE(test::pressButton(button));
        auto choice = ActivityRiraruChooseBuffPanel::panel();
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->stage, 102);
        // The window's nodes are numbered like the buffs, so one number finds both the text and
        // the button.
        const std::string n = std::to_string(c.tap);
        auto* text = dynamic_cast<engine::Label*>(choice->layout->findPath("txt_buff" + n).get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getString(), c.shown);

        w.clearSent();
        w.frame();
        ASSERT_TRUE(test::pressButton(choice->layout->findPath("btn_buff" + n).get()));
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DceSndWorldOpt"});
        const auto& q = w.last<msg::DceSndWorldOpt>();
        EXPECT_EQ(q.opt(), 5);
        EXPECT_EQ(q.stage(), 102);
        EXPECT_EQ(q.buff(), c.tap);

        // The tapped buff may not be stored before the server agrees, so the stage still has 0
        // after the refusal.
        w.deliverText<msg::DseSndWorldOpt>("opt: 5 result: 7 stage: 102");
        EXPECT_TRUE(ActivityRiraruChooseBuffPanel::isOpen()) << "a refusal keeps the choice";
        EXPECT_EQ(r.stage(102)->serverData.buff, 0);
        // No new tap precedes this success and it names no buff, so the choice has to be
        // remembered across the refusal.
        w.deliverText<msg::DseSndWorldOpt>("opt: 5 result: 0 stage: 102");
        EXPECT_FALSE(ActivityRiraruChooseBuffPanel::isOpen());
        EXPECT_EQ(r.stage(102)->serverData.buff, c.tap);
        // The button goes without a new info reply: storing the buff has to refresh the stage
        // screen that stayed open below the choice.
        EXPECT_FALSE(panel->layout->findPath("btn_buff")->isVisible()) << "no won stage is left without a buff";
    }
}

}  // namespace
}  // namespace kh::test
