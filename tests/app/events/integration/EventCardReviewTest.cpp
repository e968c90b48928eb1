// The anniversary review: the edition's face and enemy names, the reply that
// builds the event screen once and refreshes it after, the combine screen's
// showing, the end of the event after a battle, the sweep dialog of a stage
// and the sweep result.

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Button.h"

#include "../EventCardWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "BattleModeKit.h"
#include "../EventCardWorld.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/screens/AnniversaryReviewScreens.h"
#include "app/models/ServerClock.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/protocol/BattleTypes.h"

using namespace kh;

namespace {

ActivitySZNHGSystem& review() { return ActivitySZNHGSystem::instance(); }

}  // namespace

TEST(EventCardReview, EachEditionNamesItsEntryAndItsEnemies) {
    struct Case {
        const char* para;
        const char* title;
        const char* normal;
        const char* press;
        int item1;
        int enemyType;
        const char* enemy;
    };
    const Case cases[] = {
        {"1", "ActivitySZNHG_desc_title", "w_activity_icon_three_year.png", "w_activity_icon_three_year_a.png", 17, 3,
         "panel_ActivitySZNHG_enemy_name_3"},
        {"2", "ActivitySZNHG_zqdzz_title", "w_activity_icon_mid_autumn.png", "w_activity_icon_mid_autumn_a.png", 26, 1,
         "panel_ActivitySZNHG_enemy_name_4"},
        {"3", "ActivitySZNHG_sddzz_title", "christmas_snata.png", "christmas_snata_active.png", 26, 1,
         "panel_ActivitySZNHG_enemy_name_7"},
        {"4", "ActivitySZNHG_hjjdzz_title", "navy_san_active.png", "navy_san_active.png", 26, 5,
         "panel_ActivitySZNHG_enemy_name_12"},
        {"9", "ActivitySZNHG_sddzz_title", "christmas_snata.png", "christmas_snata_active.png", 0, 1, ""},
    };
    for (const auto& c : cases) {
        test::EventCardWorld w;
        w.switchOn(96, c.para);
        review().EnemyType = c.enemyType;
        EXPECT_EQ(review().GetActivityName(), test::english(c.title)) << c.para;
        EXPECT_EQ(review().GetActivityNormalPic(), c.normal);
        EXPECT_EQ(review().GetActivityPressPic(), c.press);
        EXPECT_EQ(review().getActivityitemByType(1), c.item1);
        EXPECT_EQ(review().enemyNameKey(), c.enemy);
        // The battle names the enemy team in the key's text.
        if (*c.enemy) w.text(c.enemy, std::string("fleet of ") + c.enemy);
        EXPECT_EQ(review().enemyName(), *c.enemy ? std::string("fleet of ") + c.enemy : "");
        const auto face = test::activityEntryFace(96);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->normal, c.normal) << "the bar shows the edition's icons";
    }
}

TEST(EventCardReview, TheInfoReplyBuildsTheScreenOnceAndRefreshesAfter) {
    test::EventCardWorld w;
    w.switchOn(96, "1");
    w.table("threeYearsBattle.txt", "1\tFirst\t1\t1\ta\ta\t1\n2\tOther\t1\t1\ta\ta\t2\n3\tSecond\t1\t1\ta\ta\t1\n");
    w.clearSent();
    w.open(96);
    EXPECT_TRUE(w.waiting());
    EXPECT_EQ(w.last<msg::DceAnniversaryReview>().opt(), 1);
    w.deliverText<msg::DseAnniversaryReview>(
        "opt: 1 result: 0 act_info { challenge_books { free_low_challenge: 1 } itemlist { id: 17 num: 2 } }");
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(ActivitySZNHGPanel::isOpen());
    EXPECT_FALSE(review().OpenPanel);
    EXPECT_EQ(review().getCountByID(17), 2);
    EXPECT_EQ(review().getCountByID(18), 0) << "an item the reply does not list";
    ASSERT_TRUE(review().getThreeYearsBattleByType(2));
    EXPECT_EQ(review().getThreeYearsBattleByType(2)->name, "Second") << "the second stage of this edition";

    // A fight names the enemy fleet first; a refused reply keeps the stored state.
    auto screen = ActivitySZNHGPanel::panel();
    w.clearSent();
    ASSERT_TRUE(test::cardTap(screen->button("stage_2/btn_fight")));
    EXPECT_EQ(review().EnemyType, 2);
    EXPECT_EQ(w.last<msg::DceAnniversaryReview>().opt(), 2);
    EXPECT_EQ(w.last<msg::DceAnniversaryReview>().stage(), 2);
    w.deliverText<msg::DseAnniversaryReview>("opt: 2 result: 3");
    EXPECT_TRUE(w.toasted(test::english("panel_ActivitySZNHGBuyPanel_error_wind_3")));
    EXPECT_EQ(review().getCountByID(17), 2);

    // A combine reply shows the combine screen only with a recipe.
    ActivitySZNHGHCPanel::open();
    w.deliverText<msg::DseAnniversaryReview>("opt: 3 composeid: 0 result: 0 act_info { itemlist { id: 17 num: 1 } }");
    EXPECT_FALSE(ActivitySZNHGHCPanel::panel()->shown);
    EXPECT_EQ(review().getCountByID(17), 1);
    w.deliverText<msg::DseAnniversaryReview>("opt: 3 composeid: 4 result: 0");
    EXPECT_TRUE(ActivitySZNHGHCPanel::panel()->shown);
    EXPECT_EQ(BasePanel::getPanelCount(), 2) << "no second event screen";
}

TEST(EventCardReview, AFinishedBattleReopensTheEventOnlyWhileItRuns) {
    test::EventCardWorld w;
    w.clockAt(1000000);
    w.switchOn(96, "1", 2000000);
    test::TestBattleHost host;
    w.clearSent();
    test::takeWayBack(BattleTypes::BATTLE_TYPE_ANNIVERSARY_REVIEW, host);
    EXPECT_EQ(host.homes, 1);
    EXPECT_EQ(w.sentCount("DceAnniversaryReview"), 1) << "the event opens again";
    EXPECT_EQ(host.sceneSwitches, 0) << "its screen opens the curtain";
    w.clockAt(2000001);
    w.clearSent();
    test::takeWayBack(BattleTypes::BATTLE_TYPE_ANNIVERSARY_REVIEW, host);
    EXPECT_EQ(w.sentCount("DceAnniversaryReview"), 0) << "past its end time";
    EXPECT_EQ(host.sceneSwitches, 1) << "the home port alone";
}

TEST(EventCardReview, ASweepOfTheEventShowsWhatEachBattleGave) {
    test::EventCardWorld w;
    w.deliverText<msg::DseBattleStartBySweep>(
        "battlelist { type: 45 droplist { droplist { type: 1 id: 1 count: 50 } } } "
        "battlelist { type: 45 droplist { droplist { type: 1 id: 1 count: 70 } } }");
    auto result = ActivitySZNHGSweepResultPanel::panel();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->lines, (std::vector<std::string>{"1 x50", "1 x70"}));
}

// The sweep dialog of a stage: only a won stage with books is swept, as many
// fights as chosen (never more than the books, never fewer than one); a
// refusal is a toast and nothing is sent.
TEST(EventCardReview, TheSweepDialogSendsOnlyAWonStageWithItsBooks) {
    struct Case {
        const char* name;
        const char* act;  // the event state of the info reply
        int kind;
        int steps;         // taps on the count's plus (negative: minus)
        int sweep;         // the sweep sent, 0 for none
        const char* toast;  // the text shown, "" for none
    };
    const Case cases[] = {
        {"a stage not won", "challenge_books { free_low_challenge: 1 low_buyed_no: 2 } stage_win_list: 2", 1, 0, 0,
         "panel_ActivitySZNHG_sweep_not_won"},
        {"no books", "challenge_books { free_low_challenge: 0 } stage_win_list: 1", 1, 0, 0,
         "panel_ActivitySZNHGBuyPanel_error_wind_3"},
        {"the free challenge and the bought books", "challenge_books { free_low_challenge: 1 low_buyed_no: 2 } stage_win_list: 1",
         1, 5, 3, ""},
        {"the count stays at one", "challenge_books { mid_buyed_no: 4 } stage_win_list: 1 stage_win_list: 2", 2, -3, 1,
         ""},
        {"a bought book of another kind", "challenge_books { mid_buyed_no: 4 } stage_win_list: 3", 3, 1, 0,
         "panel_ActivitySZNHGBuyPanel_error_wind_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EventCardWorld w;
        w.switchOn(96, "1");
        w.open(96);
        w.deliverText<msg::DseAnniversaryReview>(std::string("opt: 1 result: 0 act_info { ") + c.act + " }");
        auto screen = ActivitySZNHGPanel::panel();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::cardTap(screen->button("stage_" + std::to_string(c.kind) + "/btn_sweep")));
        auto dialog = ActivitySZNHGSweepPanel::panel();
        ASSERT_TRUE(dialog) << "the stage's sweep button opens the dialog";
        EXPECT_EQ(dialog->kind, c.kind);
        // A tap past the count's limit finds its button shut: the count stays.
        for (int i = 0; i < std::abs(c.steps); ++i)
            test::cardTap(dialog->button(c.steps > 0 ? "count/add/btn" : "count/sub/btn"));
        auto* sub = dynamic_cast<engine::Button*>(dialog->button("count/sub/btn"));
        auto* add = dynamic_cast<engine::Button*>(dialog->button("count/add/btn"));
        ASSERT_TRUE(sub && add);
        EXPECT_EQ(sub->isEnabled(), dialog->count > 1) << "the minus takes a touch only above one";
        EXPECT_EQ(add->isEnabled(), dialog->count < ActivitySZNHGSystem::find()->booksOf(c.kind)) << "the plus only below the books held";
        w.clearSent();
        ASSERT_TRUE(test::cardTap(dialog->button("btn_sweep/btn")));
        if (c.sweep == 0) {
            EXPECT_EQ(w.sentCount("DceAnniversaryReview"), 0);
            EXPECT_FALSE(w.waiting());
        } else {
            ASSERT_EQ(w.sentCount("DceAnniversaryReview"), 1);
            const auto sent = w.last<msg::DceAnniversaryReview>();
            EXPECT_EQ(sent.opt(), 2);
            EXPECT_EQ(sent.stage(), c.kind);
            EXPECT_EQ(sent.sweep(), c.sweep);
        }
        if (*c.toast) {
            EXPECT_TRUE(w.toasted(test::english(c.toast))) << c.toast;
        }
        EXPECT_TRUE(ActivitySZNHGSweepPanel::isOpen()) << "only the sweep's result closes the dialog";
    }
}

TEST(EventCardReview, TheSweepsResultClosesTheDialogAndARefusalLeavesItOpen) {
    test::EventCardWorld w;
    w.switchOn(96, "1");
    w.open(96);
    w.deliverText<msg::DseAnniversaryReview>(
        "opt: 1 result: 0 act_info { challenge_books { free_low_challenge: 2 } stage_win_list: 1 }");
    ASSERT_TRUE(ActivitySZNHGSweepPanel::open(1));
    ASSERT_TRUE(test::cardTap(ActivitySZNHGSweepPanel::panel()->button("btn_sweep/btn")));
    EXPECT_TRUE(w.waiting());

    // The server refuses: its text, the stored state kept, the dialog still there.
    w.deliverText<msg::DseAnniversaryReview>("opt: 2 stage: 1 sweep: 1 result: 6");
    EXPECT_FALSE(w.waiting());
    EXPECT_TRUE(w.toasted(test::english("panel_ActivitySZNHGBuyPanel_error_wind_6")));
    EXPECT_EQ(review().booksOf(1), 2);
    EXPECT_TRUE(ActivitySZNHGSweepPanel::isOpen());

    // A sweep of battles of another mode is not this event's.
    w.deliverText<msg::DseBattleStartBySweep>("battlelist { type: 43 }");
    EXPECT_TRUE(ActivitySZNHGSweepPanel::isOpen());
    EXPECT_FALSE(ActivitySZNHGSweepResultPanel::isOpen());

    w.deliverText<msg::DseAnniversaryReview>(
        "opt: 2 stage: 1 sweep: 1 result: 0 act_info { challenge_books { free_low_challenge: 1 } stage_win_list: 1 }");
    w.deliverText<msg::DseBattleStartBySweep>("battlelist { type: 45 droplist { droplist { type: 1 id: 1 count: 5 } } }");
    EXPECT_FALSE(ActivitySZNHGSweepPanel::isOpen()) << "the result replaces the dialog";
    ASSERT_TRUE(ActivitySZNHGSweepResultPanel::isOpen());
    EXPECT_EQ(ActivitySZNHGSweepResultPanel::panel()->lines, (std::vector<std::string>{"1 x5"}));
    EXPECT_TRUE(ActivitySZNHGPanel::isOpen()) << "the event screen stays below";
    EXPECT_EQ(review().booksOf(1), 1);
}

// A reply while the sweep dialog is open (a challenge book bought in the shop,
// books spent elsewhere) redraws it: the books it shows and a count that never
// stays above them; a refused reply leaves it as it was.
TEST(EventCardReview, TheOpenSweepDialogFollowsEachGoodReply) {
    struct Case {
        const char* name;
        const char* before;  // the books of the info reply
        int steps;           // taps on the count's plus before the reply
        const char* reply;   // the reply that arrives while the dialog is open
        const char* books;   // the books shown afterwards
        const char* count;   // the count shown afterwards
    };
    const Case cases[] = {
        {"a bought book", "free_low_challenge: 1", 0,
         "opt: 4 stage: 1 result: 0 act_info { challenge_books { free_low_challenge: 1 low_buyed_no: 1 } stage_win_list: 1 }",
         "Books: 2", "1"},
        {"fewer books than chosen", "free_low_challenge: 1 low_buyed_no: 2", 2,
         "opt: 1 result: 0 act_info { challenge_books { low_buyed_no: 1 } stage_win_list: 1 }", "Books: 1", "1"},
        {"a refused purchase", "free_low_challenge: 1 low_buyed_no: 2", 2, "opt: 4 stage: 1 result: 3", "Books: 3",
         "3"},
    };
    auto shown = [](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(ActivitySZNHGSweepPanel::panel()->layout->findPath(path).get());
        return l ? l->getString() : std::string("(none)");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::EventCardWorld w;
        w.text("panel_ActivitySZNHG_books", "Books: #0#");
        w.switchOn(96, "1");
        w.open(96);
        w.deliverText<msg::DseAnniversaryReview>(std::string("opt: 1 result: 0 act_info { challenge_books { ") +
                                                 c.before + " } stage_win_list: 1 }");
        auto screen = ActivitySZNHGPanel::panel();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(test::cardTap(screen->button("stage_1/btn_sweep")));
        auto dialog = ActivitySZNHGSweepPanel::panel();
        ASSERT_TRUE(dialog);
        for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(test::cardTap(dialog->button("count/add/btn")));
        w.deliverText<msg::DseAnniversaryReview>(c.reply);
        ASSERT_TRUE(ActivitySZNHGSweepPanel::isOpen());
        EXPECT_EQ(shown("txt_books"), c.books);
        EXPECT_EQ(shown("count/txt_count"), c.count);
        EXPECT_EQ(dialog->count, std::stoi(c.count));
    }
}
