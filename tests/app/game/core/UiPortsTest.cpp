/*
 * Calls the loading frame and the alerts directly and reads back the state they keep. The frame
 * holds the kind shown, the last flag and a history of calls; the alerts hold one open dialog and
 * a queue behind it. Each check therefore depends on the calls before it, and their order matters.
 */
#include <gtest/gtest.h>

#include "app/game/core/Alerts.h"
#include "app/game/core/LoadingFrame.h"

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
    // Each of the three hides is logged, even the one with no frame up, and both shows carry flag
    // 3.
    EXPECT_EQ(f.history(), (std::vector<std::string>{"noimg 3", "hide", "show 3", "hide", "hide"}));
    int sent = 0;
    f.LoadingFrame_Cloud_Show([&] { ++sent; });
    // The callback has already run when the call returns.
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(f.cloudUp());
    f.LoadingFrame_SetCallback_falg(4);
    f.LoadingFrame_Show();
    f.LoadingFrame_SetStop();
    EXPECT_EQ(f.shown(), LoadingFrame::Kind::None);
}

TEST(Alerts, OneDialogAtATimeTheOthersWaitInOrder) {
    Alerts a;
    bool okRan = false;
    std::string openDuringOk;
    a.alertOK("first", [&] {
        okRan = true;
        // Records which dialog is open while the first one's action runs.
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
    // The second close finds no dialog open and changes nothing.
    a.closeDialog();
    a.closeDialog();
    EXPECT_FALSE(a.dialogOpen());
    a.Wind_Words("toast");
    EXPECT_EQ(a.toasts(), std::vector<std::string>{"toast"});
}
