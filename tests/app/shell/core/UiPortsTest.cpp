/*
 * Checks the two pieces that stand between game code and the screen: LoadingFrame, which tracks
 * the frame that is up and logs shows and hides, and Alerts, which opens one dialog and queues the
 * rest. Most tests work on the bare objects; one registers a view that refuses certain dialogs, to
 * follow the queue past a failed build. Closing a dialog opens the next waiting one before the
 * closed one's action runs. Both classes keep bounded histories, so long sessions do not pile up
 * records.
 */
#include <gtest/gtest.h>

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

using namespace kh;

TEST(LoadingFrame, EitherHideClosesEitherKindAndTheFlagStays) {
    LoadingFrame f;
    f.LoadingFrame_SetCallback_falg(3);
    f.LoadingFrame_NoImg_Show();
    EXPECT_EQ(f.shown(), LoadingFrame::Kind::NoImage);
    f.LoadingFrame_Hide();
    EXPECT_EQ(f.shown(), LoadingFrame::Kind::None);
    f.LoadingFrame_Show();  // no new flag: the last one is used
    f.LoadingFrame_NoImg_Hide();
    f.LoadingFrame_Hide();  // harmless with no frame up
    EXPECT_EQ(f.history(), (std::vector<std::string>{"noimg 3", "hide", "show 3", "hide", "hide"}));
    int sent = 0;
    // The callback runs inside the call itself, so the counter can be checked straight away.
    f.LoadingFrame_Cloud_Show([&] { ++sent; });
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(f.cloudUp());
    f.LoadingFrame_SetCallback_falg(4);
    f.LoadingFrame_Show();
    f.LoadingFrame_SetStop();
    EXPECT_EQ(f.shown(), LoadingFrame::Kind::None);
}

TEST(LoadingFrame, HistoryKeepsOnlyTheRecentEntries) {
    LoadingFrame f;
    for (int i = 0; i < 10000; ++i) {
        f.LoadingFrame_SetCallback_falg(i % 5);
        f.LoadingFrame_Show();
        f.LoadingFrame_Hide();
    }
    // The loop makes 20000 entries. Old ones are trimmed, but at least half the limit must remain,
    // so a trim may not empty the history.
    EXPECT_LE(f.history().size(), LoadingFrame::kHistoryLimit);
    EXPECT_GE(f.history().size(), LoadingFrame::kHistoryLimit / 2);
    const auto& h = f.history();
    // The last two rounds are i = 9998 and 9999, whose flags are 3 and 4 (i % 5).
    EXPECT_EQ(std::vector<std::string>(h.end() - 4, h.end()),
              (std::vector<std::string>{"show 3", "hide", "show 4", "hide"}));
}

TEST(Alerts, OneDialogAtATimeTheOthersWaitInOrder) {
    Alerts a;
    bool okRan = false;
    std::string openDuringOk;
    a.alertOK("first", [&] {
        okRan = true;
        // Looks at the dialog state from inside the action, which shows whether closing came
        // before or after it.
        openDuringOk = a.dialogOpen() ? a.openRequest()->text : "";
    });
    bool restarted = false;
    a.alertNormal("second", [&] { restarted = true; });  // waits while the first is open
    ASSERT_EQ(a.dialogs().size(), 1u);
    EXPECT_EQ(a.waiting(), 1u);
    EXPECT_EQ(a.openRequest()->title, "alert_title");
    a.pressOk();
    EXPECT_TRUE(okRan);
    EXPECT_EQ(openDuringOk, "second");  // the first closed before its action ran
    a.pressOk();
    EXPECT_TRUE(restarted);
    a.alertCancel("third");
    EXPECT_EQ(a.openRequest()->okLabel, "");
    a.closeDialog();
    // A second close with nothing open and nothing waiting has no effect.
    a.closeDialog();
    EXPECT_FALSE(a.dialogOpen());
    a.Wind_Words("toast");
    EXPECT_EQ(a.toasts(), std::vector<std::string>{"toast"});
}

namespace {

// A view that cannot build the dialogs whose text starts with "broken".
class PickyAlertView : public Module<PickyAlertView>, public AlertView {
public:
    bool openDialog(const AlertRequest& r) override {
        // Returning false tells Alerts that the dialog was not built; such a text is not recorded
        // in shown.
        if (r.text.rfind("broken", 0) == 0) return false;
        shown.push_back(r.text);
        return true;
    }
    std::vector<std::string> shown;
};

}  // namespace

TEST(Alerts, ADialogThatCannotBeBuiltIsDroppedAndTheNextOneShows) {
    ModuleSet set;
    auto& a = set.add<Alerts>();
    // Registered under the AlertView contract, which is how Alerts finds it. The set owns the
    // view, so the reference stays valid for the whole test.
    const std::vector<std::string>& shown = set.addContract<AlertView, PickyAlertView>().shown;
    std::vector<std::string> logs;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view line) { logs.emplace_back(line); });
    a.alertOK("broken at once", nullptr);
    EXPECT_FALSE(a.dialogOpen()) << "a failed build leaves nothing open";
    a.alertOK("first", nullptr);
    a.alertOK("broken while waiting", nullptr);
    a.alertOK("broken too", nullptr);
    bool restarted = false;
    a.alertRestart("restart", [&] { restarted = true; }, nullptr);
    // Nothing is built while "first" is open, so the two broken requests still count as waiting
    // beside the restart one.
    EXPECT_EQ(a.waiting(), 3u);
    a.pressOk();  // first closes; both broken ones are dropped; the restart dialog shows
    ASSERT_TRUE(a.dialogOpen());
    EXPECT_EQ(a.openRequest()->text, "restart");
    EXPECT_EQ(a.waiting(), 0u);
    a.pressOk();
    EXPECT_TRUE(restarted);
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "restart"}));
    // Three drops are expected: one when asked for directly and two while the queue advanced.
    std::size_t dropped = 0;
    for (const auto& l : logs) dropped += l.find("could not be built, dropped") != std::string::npos;
    EXPECT_EQ(dropped, 3u);
}

TEST(Alerts, WhatIsDoneIsFreed) {
    Alerts a;
    for (int i = 0; i < 1000; ++i) a.Wind_Words("toast " + std::to_string(i));
    ASSERT_EQ(a.toasts().size(), Alerts::kHistory);
    EXPECT_EQ(a.toasts().back(), "toast 999");
    // The oldest toasts go first: of 0 to 999 the last kHistory remain, so the front one is number
    // 1000 - kHistory.
    EXPECT_EQ(a.toasts().front(), "toast " + std::to_string(1000 - Alerts::kHistory));

    // A closed dialog's actions and picture are released; its record keeps the texts.
    auto picture = std::make_shared<int>(7);
    std::weak_ptr<int> watch = picture;
    auto held = std::make_shared<int>(8);
    std::weak_ptr<int> heldWatch = held;
    // The action captures its own copy of held. After the reset below it is the sole owner, so
    // heldWatch expires exactly when the action is destroyed.
    AlertRequest r = AlertRequest::buttons("with picture", "alert_ok", "", [held] { (void)held; });
    // Moved, not copied, so that the test keeps no owner and watch follows the request alone.
    r.picture = std::move(picture);
    held.reset();
    a.openDialog(std::move(r));
    EXPECT_FALSE(watch.expired()) << "kept while open";
    a.pressOk();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(heldWatch.expired());
    EXPECT_EQ(a.dialogs().back().text, "with picture");
    for (int i = 0; i < 100; ++i) {
        a.alertOK("d" + std::to_string(i), nullptr);
        a.pressOk();
    }
    // 101 dialogs were opened and closed by now; the records are cut to the same limit as the
    // toasts.
    EXPECT_EQ(a.dialogs().size(), Alerts::kHistory);
}
