#pragma once
// The quiz's screens and the campaign ranking: the quiz screen (today's
// score, rank and answered count, the quiz ranking, and the answering of a
// question list with a count-down per question), the quiz result dialog, and
// the campaign ranking of the normal or the elite campaign.
//
// The quiz replies hand their data to the quiz screen before it is built;
// what they hand is kept in GuardSystem's quiz state, so the screen shows it
// once it opens.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "arena.pb.h"
#include "festival.pb.h"

namespace kh {

class GuardQuestionPanel : public ReplyScreen<GuardQuestionPanel> {
    friend class ReplyScreen<GuardQuestionPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "guard_question_panel";
    static constexpr const char* kRow = "guard_oilfield_rank_today_item";

    static std::shared_ptr<GuardQuestionPanel> open();
    // The setters of the replies; they keep their values while the screen is closed.
    static void setCurQuestion(int finished);
    static void setQuestionList(const std::vector<int>& questions, int second);
    static void beginAnswer();
    static void setAnswerFlag(const msg::DseQuestionAnswer& pkg);
    static void setRankList(const msg::RankPlayerList& ranks);
    static void setScore(int score);
    static void setRank(int rank);
    static void setAnswernum(int answered);
    static void refresRankShow();
    // Once a second: the current question's count-down; at 0 it is answered blank.
    static void refresQuestionTime();
    // Answers the question shown with 1, 2 or 3 (0: no answer in time).
    static void answer(int choice);

    std::string panelName() const override { return "GuardQuestionPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class GuardQuestionShowPanel : public ReplyScreen<GuardQuestionShowPanel> {
public:
    static constexpr const char* kLayout = "guard_answer_show";
    // Opens on a rank reply: questions answered right of the list, score.
    static std::shared_ptr<GuardQuestionShowPanel> open(const msg::DseQuestionRank& pkg);
    std::string panelName() const override { return "GuardQuestionShowPanel"; }
};

class MainWorldRankPanel : public ReplyScreen<MainWorldRankPanel> {
public:
    static constexpr const char* kLayout = "guard_oilfield_rank";
    static constexpr const char* kRow = "guard_oilfield_rank_today_item";
    // Opens on the campaign ranking (type 2 normal, 3 elite) that GuardSystem keeps.
    static std::shared_ptr<MainWorldRankPanel> open(int rankType);
    int rankType = 2;
    std::string panelName() const override { return "MainWorldRankPanel"; }

private:
    std::shared_ptr<List> list_;
};

// The campaign ranking of the campaign map (type 2) or of the elite
// campaign (type 3): its screen opens on the rank list's reply.
void openMainWorldRank(int type);

}  // namespace kh
