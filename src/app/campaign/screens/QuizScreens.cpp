/*
 * Draws the quiz, its result and the campaign ranking from state that GuardSystem holds, so a
 * setter called while a screen is closed still counts at its next open. A run goes from
 * setQuestionList to beginAnswer, which picks the starting index, then alternates between answer,
 * which sends a choice, and setAnswerFlag, which takes the reply and moves the index on. The order
 * matters: beginAnswer reads the list and the seconds per question that setQuestionList stored.
 * Past the last question the answering mode ends and the ranking is requested. Both rank lists
 * read their data at draw time through small functions, so new replies need only a reset.
 */
#include "app/campaign/screens/QuizScreens.h"

#include "app/campaign/GuardSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TowerPlotTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using pvescreen::ll;

namespace {

GuardSystem& guard() { return GuardSystem::instance(); }
GuardSystem::Quiz& quiz() { return guard().quiz; }

// Returns 0 for "no question": outside the answering mode, or with the index off either end of the
// list. answer relies on this to drop calls that have no question behind them.
int shownQuestion() {
    auto& q = quiz();
    if (!q.answering || q.current < 0 || q.current >= static_cast<int>(q.questions.size())) return 0;
    return q.questions[static_cast<std::size_t>(q.current)];
}

}  // namespace

// ---- quiz screen ----

std::shared_ptr<GuardQuestionPanel> GuardQuestionPanel::open() {
    // A second open redraws the existing screen and returns it, so the list and the tap handlers
    // below are attached once per built screen.
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // The count is a function and not a number because the ranking can be replaced while the
    // screen is up; redraw's list reset then works with the new size.
    auto count = [] { return quiz().ranks.list_size(); };
    p->list_ = pvescreen::rowList(root, "list", kRow, 864, 113, count, [count](LayoutNode& row, int i) {
        // Rows are numbered from 1 and the reply's entries from 0, so row 1 shows entry 0. The
        // range is tested again here because the ranking may have shrunk since the row was asked
        // for.
        if (i < 1 || i > count()) return;
        const auto& r = quiz().ranks.list(i - 1);
        pvescreen::rankRow(&row, r, pvescreen::text("panel_question_rank_score"), std::to_string(r.score()));
    });
    pvescreen::onTap(root, "btn_start/btn_red", [] { scenekit::send([](SocketSender& s) { s.GetQuestionList(); }); });
    for (int choice = 1; choice <= 3; ++choice)
        pvescreen::onTap(root, "question/btn_answer_" + std::to_string(choice) + "/btn_blue", [choice] { answer(choice); });
    p->redraw();
    return p;
}

// Switches between two looks of one layout: the ranking with the start button, or the question.
// The header labels are filled in both; everything after the early return belongs to the question
// alone.
void GuardQuestionPanel::redraw() {
    auto* root = layout.get();
    auto& q = quiz();
    const bool answering = q.answering;
    pvescreen::label(root, "txt_title", pvescreen::text("panel_question_title"));
    pvescreen::label(root, "txt_score", pvescreen::text("panel_question_score", {ll(q.score)}));
    pvescreen::label(root, "txt_rank", q.rank > 0 ? pvescreen::text("panel_question_rank", {ll(q.rank)})
                                                        : pvescreen::text("panel_question_no_rank"));
    pvescreen::label(root, "txt_finish", pvescreen::text("panel_question_finished", {ll(q.finished)}));
    pvescreen::label(root, "btn_start/txt_name", pvescreen::text("panel_question_btn_start"));
    pvescreen::show(root, "list", !answering);
    pvescreen::show(root, "btn_start", !answering);
    pvescreen::show(root, "question", answering);
    if (list_) list_->reset();
    if (!answering) return;
    const int id = shownQuestion();
    // The table may lack the id the server sent. The question text then names the missing id and
    // the three answers stay blank, but the buttons still work because answer sends the id and not
    // the text.
    const auto row = QuestionDataLib::getQuestionDataById(id);
    pvescreen::label(root, "question/txt_index",
                     pvescreen::text("panel_question_index", {ll(q.current + 1), ll(static_cast<long long>(q.questions.size()))}));
    pvescreen::label(root, "question/txt_time", std::to_string(std::max(0LL, q.timeLeft)));
    pvescreen::label(root, "question/txt_question", row ? row->question : pvescreen::text("panel_question_missing", {ll(id)}));
    const std::string answers[] = {row ? row->a1 : "", row ? row->a2 : "", row ? row->a3 : ""};
    for (int c = 1; c <= 3; ++c)
        pvescreen::label(root, "question/btn_answer_" + std::to_string(c) + "/txt_name", answers[c - 1]);
    // The mark concerns the question before the one now shown, since setAnswerFlag has already
    // moved the index on. It is empty on the first question of a run because beginAnswer clears
    // lastAnswer.
    std::string mark;
    if (q.lastAnswer)
        mark = q.lastAnswer->result() ? pvescreen::text("panel_question_right")
                                       : pvescreen::text("panel_question_wrong", {ll(q.lastAnswer->rightanswer())});
    pvescreen::label(root, "question/txt_result", mark);
}

void GuardQuestionPanel::setCurQuestion(int finished) {
    quiz().finished = finished;
    ifOpen([](GuardQuestionPanel& p) { p.redraw(); });
}

// Only stores the list and the seconds per question, without a redraw; the index and the
// count-down change in beginAnswer.
void GuardQuestionPanel::setQuestionList(const std::vector<int>& questions, int second) {
    auto& q = quiz();
    q.questions = questions;
    q.second = second;
}

// The answering starts at the first question not answered today.
void GuardQuestionPanel::beginAnswer() {
    auto& q = quiz();
    // The finished count doubles as the index of the next question. With 5 questions and 3
    // finished, current is 3, the fourth question; with 5 finished, current is 5 and answering
    // stays false. The clamp keeps a negative or too large count within 0 to the list's size.
    q.current = std::clamp(q.finished, 0, static_cast<int>(q.questions.size()));
    q.answering = q.current < static_cast<int>(q.questions.size());
    q.right = 0;
    q.timeLeft = q.second;
    q.lastAnswer.reset();
    ifOpen([](GuardQuestionPanel& p) { p.redraw(); });
}

// Reached from the three buttons and, with choice 0, from the count-down. Nothing moves on here:
// the index changes when the reply arrives in setAnswerFlag.
void GuardQuestionPanel::answer(int choice) {
    auto& q = quiz();
    const int id = shownQuestion();
    if (id == 0) return;
    q.timeLeft = 0;  // no second answer while the reply is on its way
    scenekit::send([choice, id](SocketSender& s) { s.GetQuestionAnswer(choice, id); });
}

// The answer's mark; then the next question, or after the last one the
// ranking is asked for again and the result dialog opens on its reply.
void GuardQuestionPanel::setAnswerFlag(const msg::DseQuestionAnswer& pkg) {
    auto& q = quiz();
    // A reply that arrives outside a run would otherwise raise the counters and push the index
    // past the list.
    if (!q.answering) return;
    q.lastAnswer = pkg;
    if (pkg.result()) ++q.right;
    ++q.finished;
    ++q.current;
    // With 5 questions, the reply to the one at index 4 raises current to 5 and ends the run. The
    // flag is set before the request is sent, so it is already in place when the rank reply comes.
    if (q.current >= static_cast<int>(q.questions.size())) {
        q.answering = false;
        guard().setGuardQuestionShowPanelFlag(true);
        scenekit::send([](SocketSender& s) { s.GetQuestionRank(); });
    } else {
        q.timeLeft = q.second;
    }
    ifOpen([](GuardQuestionPanel& p) { p.redraw(); });
}

void GuardQuestionPanel::setRankList(const msg::RankPlayerList& ranks) {
    quiz().ranks = ranks;
}
void GuardQuestionPanel::setScore(int score) {
    quiz().score = score;
}
void GuardQuestionPanel::setRank(int rank) {
    quiz().rank = rank;
}
void GuardQuestionPanel::setAnswernum(int answered) {
    // Both counters take the server's number; finished is the one that beginAnswer starts from.
    quiz().answernum = quiz().finished = answered;
}
void GuardQuestionPanel::refresRankShow() {
    ifOpen([](GuardQuestionPanel& p) { p.redraw(); });
}

void GuardQuestionPanel::refresQuestionTime() {
    auto& q = quiz();
    // The count-down stands still while the screen is closed. It also rests at 0, so a question
    // that ran out is answered blank once and not on each later tick; setAnswerFlag refills it for
    // the next question.
    if (!q.answering || !isOpen() || q.timeLeft <= 0) return;
    if (--q.timeLeft == 0) answer(0);
    ifOpen([](GuardQuestionPanel& p) { p.redraw(); });
}

// ---- quiz result ----

std::shared_ptr<GuardQuestionShowPanel> GuardQuestionShowPanel::open(const msg::DseQuestionRank& pkg) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // Two sources meet here: the right answers and the total come from the local run, the score
    // and the rank from the reply.
    auto& q = quiz();
    const long long total = static_cast<long long>(q.questions.size());
    pvescreen::label(root, "comment_name", pvescreen::text("panel_question_result_title"));
    pvescreen::label(root, "comment_1", pvescreen::text("panel_question_result_right"));
    pvescreen::label(root, "comment_1_number",
                     pvescreen::text("panel_question_result_right_n", {ll(q.right), total}));
    pvescreen::label(root, "comment_2", pvescreen::text("panel_question_result_score"));
    pvescreen::label(root, "comment_2_number", std::to_string(pkg.score()));
    // The rank reply carries no reward amounts: the reward line stays hidden.
    for (const char* n : {"comment_4", "icon", "comment_4_number", "icon_2", "comment_4_oil"}) pvescreen::show(root, n, false);
    pvescreen::label(root, "comment_5", pkg.rank() > 0 ? pvescreen::text("panel_question_rank", {ll(pkg.rank())})
                                                       : pvescreen::text("panel_question_no_rank"));
    pvescreen::label(root, "btn_confirm/txt_name", pvescreen::text("alert_ok"));
    pvescreen::onTap(root, "btn_confirm/btn_red", [] { close(); });
    return p;
}

// ---- campaign ranking ----

std::shared_ptr<MainWorldRankPanel> MainWorldRankPanel::open(int rankType) {
    // An open screen is reused: its handlers and list are set up once, while the labels and the
    // list below the block are refreshed on each call, also when the type changes.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        screen::onTap(p->layout.get(), "close", [] { close(); });
        pvescreen::onTap(p->layout.get(), "btn/btn_red", [] { close(); });
        // Looks the reply up on each use instead of keeping a pointer, which would go stale when
        // the stored ranking is replaced or dropped. No reply gives null, which count turns into 0
        // rows.
        auto data = []() -> const msg::DseRankList* {
            auto& g = guard();
            return g.mainWorldRank ? &*g.mainWorldRank : nullptr;
        };
        auto count = [data] { return data() ? data()->data().list_size() : 0; };
        p->list_ = pvescreen::rowList(p->layout.get(), "huadong", kRow, 864, 113, count, [data, count](LayoutNode& row, int i) {
            if (i < 1 || i > count()) return;
            const auto& r = data()->data().list(i - 1);
            pvescreen::rankRow(&row, r, pvescreen::text("panel_mainworld_rank_stars"), std::to_string(r.score()));
        });
    }
    p->rankType = rankType;
    const auto* d = guard().mainWorldRank ? &*guard().mainWorldRank : nullptr;
    auto* root = p->layout.get();
    pvescreen::label(root, "comment_1", pvescreen::text(rankType == 3 ? "panel_mainworld_rank_elite" : "panel_mainworld_rank_normal"));
    // Without a reply, or with a rank of 0 or less, the no-rank text stands in; the score line
    // then falls back to 0 only when the reply itself is absent.
    pvescreen::label(root, "comment_2", d && d->rank() > 0 ? std::to_string(d->rank()) : pvescreen::text("panel_question_no_rank"));
    pvescreen::label(root, "comment_3", pvescreen::text("panel_mainworld_rank_mine", {ll(d ? d->score() : 0)}));
    pvescreen::label(root, "btn/txt_name", pvescreen::text("alert_ok"));
    if (p->list_) p->list_->reset();
    return p;
}

// The campaign map's rank button: type 3 on the elite campaign, else 2.
void openMainWorldRank(int type) {
    // The flag goes up before the request, so that it is set by the time the reply is handled.
    guard().setMainWorldRankFlag(true);
    scenekit::send([type](SocketSender& s) { s.GetRankList(type); });
}

}  // namespace kh
