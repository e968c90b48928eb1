// The desktop's keys as the window hands them to the engine: Escape goes
// back (the open panel's close control, else the quit road of the back
// key), Enter confirms the dialog on top unless an edit box has the keyboard.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "app/home/screens/ExitGamePanel.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Button.h"
#include "engine/EditBox.h"
#include "engine/HeadlessBackend.h"
#include "engine/TextInput.h"

namespace kh::test {
namespace {

// A panel of a layout: a small one with no control of its own, which an
// outside tap closes; or a notice with its confirm button, as a panel or
// as a dialog over the one below.
class TestPanel : public BasePanel {
public:
    static std::shared_ptr<TestPanel> open(const char* layout, std::optional<int> type = std::nullopt) {
        std::shared_ptr<TestPanel> p(new TestPanel());
        return p->construct(layout, type) ? p : nullptr;
    }
    static std::shared_ptr<TestPanel> tapAway() { return open("item_collect_total"); }
    // The notice; its confirm button counts its presses in `presses`.
    static std::shared_ptr<TestPanel> notice(int& presses, std::optional<int> type) {
        auto p = open("panel_activity_board_notice", type);
        auto* ok = p ? dynamic_cast<engine::Button*>(p->layout->getChild("btn_ok").get()) : nullptr;
        if (ok == nullptr) return nullptr;
        ok->addEventListener([&presses](engine::Button&, engine::Button::Event e) {
            if (e == engine::Button::Event::Click) ++presses;
        });
        return p;
    }
};

// The home port's scene past the back key's first half second, a player of
// level 30, and what the dialogs' buttons did.
struct KeysWorld : SceneWorld {
    KeysWorld() {
        setPlayer(30);
        run(0.6);
    }
    void key(engine::InputEvent::Type type) {
        dynamic_cast<engine::HeadlessBackend&>(engine->backend()).injectEvent({type, {}, {}});
        frame();
        frame();
    }
    void escape() { key(engine::InputEvent::Type::BackKey); }
    void enter() { key(engine::InputEvent::Type::Return); }
    // A question with both buttons, or a notice with OK alone.
    void ask(bool withCancel) {
        AlertFrame::open("Sail now?", "alert_ok", withCancel ? "alert_cancel" : "", [this] { ++oks; },
                         [this] { ++cancels; });
        frame();
    }
    int oks = 0, cancels = 0;
};

TEST(DesktopKeys, EscapeClosesTheTopPanelAsItsCloseControlDoesAndOnlyWithoutOneAsksToLeave) {
    struct Case {
        const char* what;
        std::function<void(KeysWorld&)> open;
        bool stays;      // the panel is still open after Escape
        int cancels;     // the dialog's cancel ran
    };
    const Case cases[] = {
        {"a panel with a close button", [](KeysWorld&) { AlertShare::open(); }, false, 0},
        {"a question: its cancel button", [](KeysWorld& w) { w.ask(true); }, false, 1},
        {"a notice with OK alone needs its answer", [](KeysWorld& w) { w.ask(false); }, true, 0},
        {"a panel closed by a tap beside it", [](KeysWorld&) { ASSERT_NE(TestPanel::tapAway(), nullptr); }, false, 0},
        {"the quit dialog: cancelled, the game goes on", [](KeysWorld&) { MainScene::onGameExit(); }, false, 0},
        {"touches locked: the lock takes the tap",
         [](KeysWorld& w) {
             AlertShare::open();
             w.scenes().setAllTouchEnable(false, "test");
         },
         true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysWorld w;
        c.open(w);
        w.frame();
        ASSERT_EQ(BasePanel::getPanelCount(), 1);
        w.escape();
        EXPECT_EQ(BasePanel::getPanelCount(), c.stays ? 1 : 0);
        EXPECT_EQ(w.cancels, c.cancels);
        EXPECT_EQ(w.oks, 0);
        EXPECT_FALSE(ExitGamePanel::isOpen()) << "Escape inside a panel does not ask to leave";
        EXPECT_FALSE(w.engine->director().isEnded());
    }
}

TEST(DesktopKeys, EscapeAtAScreenWithoutAPanelOpensTheQuitDialogAndASecondCancelsIt) {
    KeysWorld w;
    w.escape();
    ASSERT_TRUE(ExitGamePanel::isOpen());
    w.escape();
    EXPECT_FALSE(ExitGamePanel::isOpen());
    EXPECT_FALSE(w.engine->director().isEnded());
    w.escape();
    EXPECT_TRUE(ExitGamePanel::isOpen()) << "and again";
}

TEST(DesktopKeys, EnterPressesTheDefaultButtonOfTheDialogOnTop) {
    struct Case {
        const char* what;
        std::function<void(KeysWorld&)> open;
        int oks;
        bool stays;
    };
    const Case cases[] = {
        {"a question", [](KeysWorld& w) { w.ask(true); }, 1, false},
        {"a notice", [](KeysWorld& w) { w.ask(false); }, 1, false},
        {"a dialog of its own", [](KeysWorld& w) { ASSERT_NE(TestPanel::notice(w.oks, PANELTYPE_LVL_3), nullptr); }, 1, true},
        {"a panel that is no dialog, with a confirm button",
         [](KeysWorld& w) { ASSERT_NE(TestPanel::notice(w.oks, std::nullopt), nullptr); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeysWorld w;
        c.open(w);
        w.frame();
        w.enter();
        EXPECT_EQ(w.oks, c.oks);
        EXPECT_EQ(w.cancels, 0);
        EXPECT_EQ(BasePanel::getPanelCount(), c.stays ? 1 : 0);
    }
    KeysWorld w;
    w.escape();
    ASSERT_TRUE(ExitGamePanel::isOpen());
    w.enter();
    EXPECT_TRUE(w.engine->director().isEnded()) << "the quit dialog's OK leaves the game";
}

// A dialog that asks for a text: while its entry has the keyboard, Enter
// ends the entry, not the dialog.
TEST(DesktopKeys, EnterInAnEditBoxIsTheEditBoxs) {
    KeysWorld w;
    AlertFrame::open("Name your flagship", "alert_ok", "alert_cancel", [&w] { ++w.oks; }, nullptr, "",
                     0, "name", 12);
    w.frame();
    auto current = AlertFrame::current();
    ASSERT_NE(current, nullptr);
    engine::EditBox* edit = current->editBox();
    ASSERT_NE(edit, nullptr);
    const engine::Rect box = edit->getCascadeBoundingBox();
    w.tap({box.getMidX(), box.getMidY()});
    ASSERT_EQ(w.engine->textInput().client(), edit) << "the entry has the keyboard";
    w.enter();
    EXPECT_EQ(w.oks, 0);
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
    EXPECT_EQ(w.engine->textInput().client(), nullptr) << "Enter ended the entry";
    w.enter();
    EXPECT_EQ(w.oks, 1) << "then Enter confirms";
}

}  // namespace
}  // namespace kh::test
