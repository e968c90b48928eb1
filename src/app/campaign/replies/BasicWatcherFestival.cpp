// The festival family: so far the quiz's three replies (its question list,
// the mark of an answer and its ranking), which go to the quiz functions of
// GuardSystem and to the quiz screen. The festival events' replies join
// this family when their events are built.

#include "app/campaign/GuardSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/campaign/screens/QuizScreens.h"
#include "festival.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

GuardSystem& guard() { return GuardSystem::instance(); }

void onQuestionList(msg::DseQuestionList& pkg) {
    WaitCloser wait(Wait::Framed);
    // The answered count reaches the screen also when the list is empty.
    GuardQuestionPanel::setCurQuestion(pkg.finishnum());
    guard().setGuradQuestionList(pkg);
}

void onQuestionAnswer(msg::DseQuestionAnswer& pkg) {
    WaitCloser wait(Wait::Framed);
    GuardQuestionPanel::setAnswerFlag(pkg);
}

void onQuestionRank(msg::DseQuestionRank& pkg) {
    WaitCloser wait(Wait::Framed);
    auto& g = guard();
    g.setRankList(pkg);
    g.openGuardQuestionPanel();
    g.openGuardQuestionShowPanel(pkg);
}

}  // namespace

void registerFestival(BasicWatcher& t) {
    t.on<msg::DseQuestionList>(onQuestionList);
    t.on<msg::DseQuestionAnswer>(onQuestionAnswer);
    t.on<msg::DseQuestionRank>(onQuestionRank);
}

}  // namespace kh::replies
