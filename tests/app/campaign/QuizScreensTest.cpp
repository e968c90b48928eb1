// The quiz and the campaign ranking on recorded replies: the hub card's rank
// reply opens the quiz screen (a rank reply without the card's flag only
// refreshes its data), a question list starts the answering at the first
// question not answered yet, each answer goes out with its question and the
// reply's mark moves on, the count-down answers blank, the last answer asks
// for the ranking again and the result dialog opens on it; an empty list
// shows its text; the campaign ranking opens only when asked for.

#include "PveWorld.h"
#include "TickRowRun.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/screens/QuizScreens.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

class QuizScreens : public ::testing::Test {
protected:
    QuizScreens() {
        // The question table's texts are localised by key.
        w.table("questionLibData.txt", "1\t\t\t\t\n2\t\t\t\t\n3\t\t\t\t\n");
        w.text("Config_questionLibData_1_2", "Which sea?");
        w.text("Config_questionLibData_4_2", "F");
        w.text("Config_questionLibData_1_3", "Which port?");
        w.text("panel_question_score", "score #0#");
        w.text("panel_question_index", "#0#/#1#");
        w.text("panel_question_result_right_n", "#0# of #1#");
        w.text("panel_jinpailingxiu_comment_22", "no questions");
    }
    static msg::DseQuestionRank rank(int score) {
        msg::DseQuestionRank pkg;
        pkg.set_score(score);
        pkg.set_rank(2);
        pkg.set_finishnum(0);
        auto* r = pkg.mutable_ranklist()->add_list();
        r->set_name("Greywake");
        r->set_rank(1);
        r->set_score(40);
        return pkg;
    }
    static msg::DseQuestionList list(std::vector<int> ids, int finished) {
        msg::DseQuestionList pkg;
        for (int id : ids) pkg.add_questionlist(id);
        pkg.set_second(20);
        pkg.set_finishnum(finished);
        return pkg;
    }
    static msg::DseQuestionAnswer mark(bool right) {
        msg::DseQuestionAnswer pkg;
        pkg.set_result(right);
        pkg.set_rightanswer(1);
        return pkg;
    }
    template <class Panel>
    std::string text(const std::string& path) {
        auto p = Panel::panel();
        auto* l = p ? dynamic_cast<engine::Label*>(p->layout->findPath(path).get()) : nullptr;
        return l ? l->getString() : std::string("<none>");
    }
    void tap(const std::string& path) {
        w.frame();
        auto button = GuardQuestionPanel::panel()->layout->findPath(path);
        ASSERT_TRUE(button) << path;
        engine::Rect r = button->getCascadeBoundingBox();
        w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    }
    GuardSystem::Quiz& quiz() { return GuardSystem::instance().quiz; }

    PveWorld w;
};

TEST_F(QuizScreens, TheRankReplyOpensTheQuizOnlyForTheHubCard) {
    w.deliver(rank(10));
    EXPECT_FALSE(GuardQuestionPanel::isOpen());
    EXPECT_EQ(quiz().score, 10) << "the data is kept for the screen";

    GuardSystem::instance().openQuestion();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceQuestionRank"});
    w.deliver(rank(30));
    ASSERT_TRUE(GuardQuestionPanel::isOpen());
    EXPECT_EQ(text<GuardQuestionPanel>("txt_score"), "score 30");
    EXPECT_FALSE(GuardQuestionShowPanel::isOpen());
    // A later rank reply refreshes the open screen.
    w.deliver(rank(35));
    EXPECT_EQ(text<GuardQuestionPanel>("txt_score"), "score 35");
}

TEST_F(QuizScreens, AnEmptyListStillTellsTheAnsweredCount) {
    w.deliver(list({}, 7));
    EXPECT_EQ(quiz().finished, 7);
    EXPECT_FALSE(quiz().answering);
    EXPECT_EQ(w.toasts().back(), "no questions");
}

TEST_F(QuizScreens, AnsweringRunsThroughTheListAndOpensTheResult) {
    GuardQuestionPanel::open();
    // One question of three was answered earlier today: the answering goes on at the second.
    w.deliver(list({1, 2, 3}, 1));
    ASSERT_TRUE(quiz().answering);
    EXPECT_EQ(text<GuardQuestionPanel>("question/txt_question"), "Which sea?");
    EXPECT_EQ(text<GuardQuestionPanel>("question/txt_index"), "2/3");
    EXPECT_EQ(text<GuardQuestionPanel>("question/btn_answer_3/txt_name"), "F");

    w.clearSent();
    tap("question/btn_answer_3/btn_blue");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceQuestionAnswer"});
    EXPECT_EQ(w.last<msg::DceQuestionAnswer>().answer(), 3);
    EXPECT_EQ(w.last<msg::DceQuestionAnswer>().id(), 2);
    w.deliver(mark(false));
    EXPECT_EQ(text<GuardQuestionPanel>("question/txt_question"), "Which port?");

    // The count-down of the last question runs out: it is answered blank.
    w.clearSent();
    for (int s = 0; s < 20; ++s) ASSERT_TRUE(runTickRow("GuardQuestionPanel.refresQuestionTime"));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceQuestionAnswer"});
    EXPECT_EQ(w.last<msg::DceQuestionAnswer>().answer(), 0);
    EXPECT_EQ(w.last<msg::DceQuestionAnswer>().id(), 3);
    ASSERT_TRUE(runTickRow("GuardQuestionPanel.refresQuestionTime"));
    EXPECT_EQ(w.sentCount("DceQuestionAnswer"), 1) << "one blank answer per question";

    // The last mark ends the run and asks for the ranking; its reply opens the result.
    w.clearSent();
    w.deliver(mark(true));
    EXPECT_FALSE(quiz().answering);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceQuestionRank"});
    w.deliver(rank(20));
    ASSERT_TRUE(GuardQuestionShowPanel::isOpen());
    EXPECT_EQ(text<GuardQuestionShowPanel>("comment_1_number"), "1 of 3");
    EXPECT_EQ(text<GuardQuestionShowPanel>("comment_2_number"), "20");
}

TEST_F(QuizScreens, AMarkWithoutAnsweringChangesNothing) {
    w.deliver(mark(true));
    EXPECT_EQ(quiz().finished, 0);
    EXPECT_TRUE(w.sent().empty());
    GuardQuestionPanel::refresQuestionTime();
    GuardQuestionPanel::refresRankShow();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
}

TEST_F(QuizScreens, TheCampaignRankingOpensWhenAskedFor) {
    msg::DseRankList pkg;
    pkg.set_type(3);
    pkg.set_rank(4);
    pkg.set_score(57);
    pkg.mutable_data()->add_list()->set_name("Greywake");
    auto& guard = GuardSystem::instance();
    guard.setMainWorldRankList(pkg);
    guard.openMainWorldRankPanel(3);
    EXPECT_FALSE(MainWorldRankPanel::isOpen());

    openMainWorldRank(3);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRankList"});
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 3);
    guard.openMainWorldRankPanel(3);
    ASSERT_TRUE(MainWorldRankPanel::isOpen());
    EXPECT_EQ(MainWorldRankPanel::panel()->rankType, 3);
    EXPECT_EQ(text<MainWorldRankPanel>("comment_2"), "4");
    EXPECT_FALSE(guard.getMainWorldRankFlag());
}

}  // namespace
}  // namespace kh::test
