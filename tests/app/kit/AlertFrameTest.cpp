/*
 * Drives the alert dialogs by taps, direct presses and calls from the layers below, then reads
 * back captions, actions and queue state. Plain and picture dialogs share one queue: one dialog is
 * on screen, later requests wait in order, and ending the current dialog brings up the next. Most
 * tests therefore follow one pattern: open a few requests, press a button, and look at which
 * message is now shown.
 */
#include "UiFixture.h"

#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

class AlertTest : public UiTest {
protected:
    // The captions and messages that the tests expect come from these entries, so a changed text
    // here must change there too. `#0#` is the slot for an argument: alertUpdate("12 MB") reads as
    // "Update of 12 MB".
    AlertTest() {
        auto& t = Config_LocaleText::instance().data;
        t.set("alert_ok", std::string("OK"));
        t.set("alert_cancel", std::string("Cancel"));
        t.set("alert_title", std::string("Notice"));
        t.set("alert_conectFail", std::string("Connection failed"));
        t.set("alert_restart", std::string("Restart"));
        t.set("alert_content", std::string("Retry"));
        t.set("alert_update", std::string("Update of #0#"));
    }
    // The plain dialog on screen, or null, also while a picture dialog is the one shown. The
    // helpers below dereference it unchecked, so a test asserts it first where the dialog may be
    // missing. AlertFrame::open is the call that requests a dialog.
    std::shared_ptr<AlertFrame> open() { return AlertFrame::current(); }
    std::string text(const char* name) { return open()->layout->getChildAs<Label>(name)->getString(); }
    LayoutNode* group(const char* name) { return open()->layout->getNode(name); }
    std::string caption(const char* g) { return group(g)->getChildAs<Label>("txt_name")->getString(); }
    // The button sits inside its group: "btn_red" in "btn_ok", "btn_blue" in "btn_cancel". The
    // frame is stepped before the tap and none follows it, so work left for the end of a frame is
    // still pending when this returns.
    void click(const char* g, const char* b) {
        auto btn = group(g)->getChildAs<Button>(b);
        frame();
        tap(centreOf(*btn));
    }
};

}  // namespace

TEST_F(AlertTest, ButtonsFollowTheCaptionsGiven) {
    struct Case {
        std::string ok, cancel;
        bool okShown, cancelShown;
    };
    // An empty caption hides its button. With both empty the dialog has no button at all, and the
    // test ends it with close().
    const Case cases[] = {{"Yes", "No", true, true}, {"Yes", "", true, false}, {"", "No", false, true}, {"", "", false, false}};
    for (const auto& c : cases) {
        AlertFrame::open("message", c.ok, c.cancel);
        ASSERT_TRUE(open());
        EXPECT_EQ(text("txt_desc"), "message");
        EXPECT_EQ(text("txt_title"), "Notice");
        EXPECT_EQ(group("btn_ok")->isVisible(), c.okShown);
        EXPECT_EQ(group("btn_cancel")->isVisible(), c.cancelShown);
        // A button left alone moves to x = 0 of its parent; the pair's positions are not checked.
        if (c.okShown && !c.cancelShown) {
            EXPECT_EQ(group("btn_ok")->getPositionX(), 0);
        }
        if (c.cancelShown && !c.okShown) {
            EXPECT_EQ(group("btn_cancel")->getPositionX(), 0);
        }
        if (c.okShown) {
            EXPECT_EQ(caption("btn_ok"), "Yes");
        }
        // An outside tap does nothing to a dialog.
        frame();
        tap({2, 2});
        EXPECT_TRUE(open());
        AlertFrame::close();
        EXPECT_FALSE(open());
        EXPECT_EQ(BasePanel::getPanelCount(), 0);
    }
    AlertFrame::close();  // safe with no frame open
}

TEST_F(AlertTest, ARequestWhileOneIsOpenWaitsAndKeepsItsActions) {
    std::vector<std::string> ran;
    AlertFrame::open("first", "OK", "", [&] { ran.push_back("first ok"); });
    GlobalSystem::alertRestart();  // e.g. after a failed reconnection
    EXPECT_EQ(text("txt_desc"), "first");
    click("btn_ok", "btn_red");
    // The waiting request has not replaced the first one's action: the press runs "first ok" once,
    // and only then does the restart dialog appear with its own message and captions.
    EXPECT_EQ(ran, std::vector<std::string>{"first ok"});
    ASSERT_TRUE(open());
    EXPECT_EQ(text("txt_desc"), "Connection failed");
    EXPECT_EQ(caption("btn_ok"), "Restart");
    EXPECT_EQ(caption("btn_cancel"), "Retry");
}

TEST_F(AlertTest, ActionsRunAfterTheFrameClosed) {
    bool newOneOpen = false;
    AlertFrame::open("one", "OK", "", [&] {
        // Reads whether a dialog is still current while the action runs. It must be gone by then,
        // so that an action can open the next dialog without the same press closing it.
        newOneOpen = open() != nullptr;
        AlertFrame::open("two", "", "Close");
    });
    click("btn_ok", "btn_red");
    EXPECT_FALSE(newOneOpen);
    // The flag above starts as false and would stay so if the action never ran; "two" on screen
    // proves that it did.
    ASSERT_TRUE(open());
    EXPECT_EQ(text("txt_desc"), "two");
    EXPECT_FALSE(group("btn_ok")->isVisible());
    click("btn_cancel", "btn_blue");
    EXPECT_FALSE(open());
}

TEST_F(AlertTest, KeepOpenRunsTheActionOnEveryPress) {
    int oks = 0;
    // The last argument keeps the dialog open after a press, so two clicks count 2 and the test
    // has to close it itself.
    AlertFrame::open("stay", "OK", "", [&] { ++oks; }, nullptr, "", 0, "", 0, true);
    click("btn_ok", "btn_red");
    click("btn_ok", "btn_red");
    EXPECT_EQ(oks, 2);
    EXPECT_TRUE(open());
    AlertFrame::close();
    EXPECT_FALSE(open());
}

TEST_F(AlertTest, ShortcutsAndTheLowerLayersShareOneQueue) {
    int restarts = 0;
    engine->director().setRestartHandler([&] { ++restarts; });
    // Shown first so that the restart dialog has a loading frame to take down.
    LoadingFrame::instance().LoadingFrame_Show();
    GlobalSystem::alertRestart();
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(needs->calls, (std::vector<std::string>{"setAllTouchEnable(true)"}));  // the screen unlocks
    Alerts::instance().alertOK("from the connection", nullptr);  // waits behind
    GlobalSystem::alertCancel("notice");
    // The restart dialog on screen is not counted; "from the connection" and "notice" are the two
    // that wait.
    EXPECT_EQ(Alerts::instance().waiting(), 2u);
    click("btn_cancel", "btn_blue");
    EXPECT_EQ(needs->count("resetAskTryConnect"), 1);
    EXPECT_EQ(text("txt_desc"), "from the connection");
    EXPECT_EQ(caption("btn_ok"), "OK");
    EXPECT_FALSE(group("btn_cancel")->isVisible());
    click("btn_ok", "btn_red");
    EXPECT_EQ(text("txt_desc"), "notice");
    EXPECT_EQ(caption("btn_cancel"), "Cancel");
    click("btn_cancel", "btn_blue");
    EXPECT_FALSE(open());
    // The action only asks for the restart. The click's own frame has already passed, so the count
    // is still 0 until the next frame() below.
    GlobalSystem::alertNormal("restart?", [] { GlobalSystem::restart(); });
    click("btn_ok", "btn_red");
    GlobalSystem::alertUpdate("12 MB");
    EXPECT_EQ(text("txt_desc"), "Update of 12 MB");
    // Toasts of the lower layers are drawn by the kit.
    Alerts::instance().Wind_Words("saved");
    EXPECT_EQ(GlobalSystem::instance().toastStack().size(), 1u);
    // The restart takes the engine's path: the application's handler runs at the end of the frame.
    EXPECT_EQ(restarts, 0);
    frame();
    EXPECT_EQ(restarts, 1);
}

TEST_F(AlertTest, ABrokenUpdatedDialogLayoutGivesWayToThePackagedOne) {
    // A broken dialog layout (as a bad hot update could bring) ahead of the
    // packaged one: the dialog still opens, from the packaged copy, and answers.
    tmp.write("res/normal/layout/alert_frame.lua", "local layout = { children = { { name = } } }\nreturn layout\n");
    bool restarted = false;
    Alerts::instance().alertRestart("Connection failed", [&] { restarted = true; }, nullptr);
    ASSERT_TRUE(open());
    EXPECT_EQ(text("txt_desc"), "Connection failed");
    click("btn_ok", "btn_red");
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(Alerts::instance().dialogOpen());
}

TEST_F(AlertTest, CloseAllPanelMovesTheQueueOn) {
    GlobalSystem::alertOK("a");
    GlobalSystem::alertOK("b");
    // Closing every panel ends "a" as a press would, and the "b" that follows stays open: one call
    // does not empty the queue.
    BasePanel::CloseAllPanel();
    ASSERT_TRUE(open());
    EXPECT_EQ(text("txt_desc"), "b");
}

TEST_F(AlertTest, TextEntryKeepsTheEnteredText) {
    // Without a text entry there is no content, which is nullopt and not an empty string.
    EXPECT_EQ(AlertFrame::getEditContent(), std::nullopt);
    // The placeholder and the limit of 12 make this a text entry, and the message becomes its
    // starting text.
    AlertFrame::open("your name", "OK", "", nullptr, nullptr, "", 0, "type here", 12);
    EditBox* box = open()->editBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getPlaceHolder(), "type here");
    EXPECT_EQ(box->getMaxLength(), 12);
    EXPECT_EQ(box->getReturnType(), EditBox::ReturnType::Done);
    box->openKeyboard();
    EXPECT_EQ(AlertFrame::getEditContent(), "your name");
    box->setText("Ahab");
    box->closeKeyboard();
    EXPECT_EQ(text("txt_desc"), "Ahab");
    // After editing, the entry moves to the label and the box holds a single space, so the box's
    // own text is not the answer; getEditContent gives "Ahab", even after OK.
    EXPECT_EQ(box->getText(), " ");
    click("btn_ok", "btn_red");
    EXPECT_EQ(AlertFrame::getEditContent(), "Ahab");
}

TEST_F(AlertTest, ImageFrameRaisesTheMessageAndShowsThePicture) {
    AlertFrame::open("plain");
    // The message's height in a plain dialog is the baseline; the picture dialog must place it 50
    // higher.
    float plainY = text("txt_desc").empty() ? 0 : open()->layout->getChild("txt_desc")->getPositionY();
    AlertFrame::close();
    auto picture = Sprite::create(Size{50, 50});
    picture->setPositionX(33);
    int oks = 0;
    AlertFrameImg::open("with picture", "OK", "", [&] { ++oks; }, nullptr, "", picture);
    auto f = AlertFrameImg::current();
    ASSERT_TRUE(f);
    EXPECT_EQ(picture->getParent(), f->layout.get());
    // The picture keeps the x its caller set, 33, while the dialog sets its y to -40.
    EXPECT_EQ(picture->getPosition(), Vec2(33, -40));
    EXPECT_EQ(f->layout->getChild("txt_desc")->getPositionY(), plainY + 50);
    f->pressOk();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(AlertFrameImg::current());
}

TEST_F(AlertTest, PictureDialogsWaitInTheSameQueue) {
    std::vector<std::string> ran;
    auto picture = Sprite::create(Size{50, 50});
    AlertFrame::open("first", "OK", "", [&] { ran.push_back("first"); });
    AlertFrameImg::open("second", "OK", "", [&] { ran.push_back("second"); }, nullptr, "", picture);
    // A picture dialog may come without a picture and still takes its turn in the queue.
    AlertFrameImg::open("third", "", "Close", nullptr, [&] { ran.push_back("third"); }, "", nullptr);
    AlertFrame::open("fourth", "OK");
    // One dialog on screen; the picture waits with its request.
    EXPECT_TRUE(open());
    EXPECT_FALSE(AlertFrameImg::current());
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(Alerts::instance().waiting(), 3u);
    click("btn_ok", "btn_red");
    auto img = AlertFrameImg::current();
    ASSERT_TRUE(img);
    EXPECT_FALSE(open());
    EXPECT_EQ(img->layout->getChildAs<Label>("txt_desc")->getString(), "second");
    EXPECT_EQ(picture->getParent(), img->layout.get());
    frame();
    // The click helper reads the plain dialog, which is null here, so the button is found through
    // the picture dialog's layout.
    tap(centreOf(*img->layout->getNode("btn_ok")->getChild("btn_red")));
    // Fetched again because "third" is a new frame; the old pointer would still refer to "second".
    img = AlertFrameImg::current();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->layout->getChildAs<Label>("txt_desc")->getString(), "third");
    img->pressCancel();
    ASSERT_TRUE(open());
    EXPECT_EQ(text("txt_desc"), "fourth");
    // "fourth" was opened without an action, so it leaves no entry.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    // Closing from outside moves the queue on as well.
    AlertFrameImg::open("fifth", "OK", "", nullptr, nullptr, "", nullptr);
    // Ends "fourth", which lets the waiting "fifth" appear; the next close leaves nothing behind
    // it.
    AlertFrame::close();
    ASSERT_TRUE(AlertFrameImg::current());
    AlertFrameImg::close();
    EXPECT_FALSE(AlertFrameImg::current());
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
}
