/*
 * Opens, closes, taps and fades panels, then checks what the shared panel stack, the UI layers and
 * the loaded atlases hold afterwards. Most panels come from a small test class: its open() has
 * construct() build the panel and enter it on the stack, then stores it in the slot for its type.
 * The stack is one instance shared by all panels, so the expected counts rely on a case starting
 * with it empty. Within a case the steps build on each other, and moving an open or a close
 * changes the later counts.
 */
#include "UiFixture.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/KitEvents.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/core/Alerts.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TextureCache.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

// A panel written the usual way: its slot holds the open instance.
class TestPanel : public BasePanel {
public:
    // Returns null when the slot already holds a panel of this layout, and also when construct()
    // fails. Another layout passes the check, so several TestPanels can be open together, with the
    // slot set to the latest.
    static std::shared_ptr<TestPanel> open(const std::string& layout, std::optional<int> type = std::nullopt,
                                           std::vector<std::string> further = {}, bool closesOnTap = true) {
        if (PanelStack::instance().slot<TestPanel>() && PanelStack::instance().slot<TestPanel>()->name == layout)
            return nullptr;
        auto p = std::make_shared<TestPanel>();
        p->name = layout;
        // An empty list is passed on as null. A failure returns before setSlot(), so the slot
        // never names a panel that did not open.
        if (!p->construct(layout, type, further.empty() ? nullptr : &further)) return nullptr;
        // Set after construct(), so this works only while the flag is read at the tap and not when
        // the panel is built.
        if (!closesOnTap) p->isShadowClose = false;
        PanelStack::instance().setSlot(p);
        return p;
    }
    // Counts the calls, not the removals: a second close of the same panel still adds one. The
    // base call does the actual removal.
    void closePanel() override {
        ++closes;
        BasePanel::closePanel();
    }
    void newRefresh() override { ++refreshes; }
    std::string panelName() const override { return "TestPanel"; }
    std::string name;
    int refreshes = 0, closes = 0;
};

class PanelTest : public UiTest {
protected:
    PanelTest() {
        // Only the layouts are written here. A case that looks at a panel's atlas writes that file
        // itself.
        for (const char* n : {"pa", "pb", "pc", "pd", "pe"}) {
            writeLayout(n, R"({ children = { { name = "box", type = "sprite", img = "common_btn_blue.png", width = 200, height = 100 } } })");
        }
    }
    static bool shown(const std::shared_ptr<TestPanel>& p) { return p->layout->isVisible(); }
};

}  // namespace

TEST_F(PanelTest, FullPanelsHideTheOneBelowLevelThreeDialogsDoNot) {
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    BasePanel::setTopPanelVisible(false);  // nothing to do with an empty stack
    auto a = TestPanel::open("pa");
    auto b = TestPanel::open("pb");
    EXPECT_FALSE(shown(a));
    auto c = TestPanel::open("pc", PANELTYPE_LVL_3);
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(c->panelIndex, 3);
    c->closePanel();
    EXPECT_TRUE(shown(b));
    b->closePanel();
    EXPECT_TRUE(shown(a));
    EXPECT_EQ(BasePanel::getPanelCount(), 1);

    // A, then dialog D, then full panel E: only D is hidden.
    auto d = TestPanel::open("pd", PANELTYPE_LVL_3);
    auto e = TestPanel::open("pe");
    // The stack is a, d, e: a full panel hides the entry directly beneath it and does not reach
    // further down.
    EXPECT_TRUE(shown(a));
    EXPECT_FALSE(shown(d));
    e->closePanel();
    EXPECT_TRUE(shown(d));
}

TEST_F(PanelTest, ClosingTwiceClosesOnlyItsOwnEntry) {
    auto a = TestPanel::open("pa");
    auto b = TestPanel::open("pb");
    b->closePanel();
    // By now b has no entry, so this call must find nothing to remove; popping the top instead
    // would take a.
    b->closePanel();  // the button and the outside tap both asked
    ASSERT_EQ(BasePanel::getPanelCount(), 1);
    EXPECT_EQ(PanelStack::instance().Panel_Stack.back().instance.get(), a.get());
    // A close from below removes that panel, not the top one.
    auto c = TestPanel::open("pc");
    a->closePanel();
    ASSERT_EQ(BasePanel::getPanelCount(), 1);
    EXPECT_EQ(PanelStack::instance().Panel_Stack.back().instance.get(), c.get());
    EXPECT_TRUE(shown(c));
}

TEST_F(PanelTest, OutsideTapClosesUnlessTheDialogSaysNo) {
    auto a = TestPanel::open("pa");
    frame();
    tap(centreOf(*a->layout));  // inside the box
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
    tap({5, 5});  // outside
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    auto d = TestPanel::open("pd", PANELTYPE_LVL_3, {}, false);
    frame();
    tap({5, 5});
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
    // The blocker swallows: a button of the layer below gets nothing.
    auto below = Button::create("#common_btn_blue.png", "#common_btn_blue.png");
    // The button sits near the corner, clear of the dialog's box, so only the dialog's blocker can
    // keep the tap from it.
    below->setPosition(10, 10);
    int clicks = 0;
    below->addEventListener([&](Button&, Button::Event e) { clicks += e == Button::Event::Click; });
    layer(UiLayers::Ui)->addChild(below);
    frame();
    tap(below->convertToWorldSpace({0, 0}));
    EXPECT_EQ(clicks, 0);
    d->closePanel();
    frame();
    // With the dialog closed the button does get a tap, which shows that the button and its
    // listener work.
    tap(below->convertToWorldSpace({2, 2}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelTest, AtlasesStayWhileAnOpenPanelUsesThem) {
    writeAtlas("normal/ui/pa/pa", {"a_only.png"});
    writeAtlas("normal/ui/shared/shared", {"shared.png"});
    auto a = TestPanel::open("pa", std::nullopt, {"normal/ui/shared/shared"});
    // The further atlases come first and the panel's own comes last.
    EXPECT_EQ(a->resList, (std::vector<std::string>{"normal/ui/shared/shared", "normal/ui/pa/pa"}));
    auto b = TestPanel::open("pb", std::nullopt, {"normal/ui/shared/shared"});
    // The shared atlas was loaded when a opened, so b does not list it. The panel's own name is
    // listed although this case writes no file for it.
    EXPECT_EQ(b->resList, std::vector<std::string>{"normal/ui/pb/pb"});  // not the shared one
    b->closePanel();
    EXPECT_TRUE(frameLoaded("shared.png"));
    // Closed in the other order (A first, from below), B still has its frames.
    auto c = TestPanel::open("pc", std::nullopt, {"normal/ui/shared/shared"});
    // The shared atlas is on a's list, yet c still asks for it. Closing a may therefore release
    // only what no other open panel uses: a_only.png goes, shared.png stays until c closes.
    a->closePanel();
    EXPECT_TRUE(frameLoaded("shared.png"));
    EXPECT_FALSE(frameLoaded("a_only.png"));
    c->closePanel();
    EXPECT_FALSE(frameLoaded("shared.png"));
}

TEST_F(PanelTest, RefreshOnReturnAndCloseAll) {
    auto a = TestPanel::open("pa");
    auto b = TestPanel::open("pb");
    auto c = TestPanel::open("pc");
    a->needRefresh = true;
    b->needRefresh = true;
    c->closePanel();
    // Only the panel that comes back to the top is refreshed, and its flag is cleared. The mark on
    // a waits until b is gone.
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_FALSE(b->needRefresh);
    EXPECT_EQ(a->refreshes, 0);
    BasePanel::CloseAllPanel();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    // The refresh reaches a because b closes above it first, so the panels must go from the top
    // down.
    EXPECT_EQ(a->refreshes, 1);
    // Closing all goes through the virtual closePanel(), so a panel's own override still runs.
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(layer(UiLayers::Win)->getChildrenCount(), 0u);
}

TEST_F(PanelTest, ScenePictureWhileTheStackIsNotEmpty) {
    needs->pictureAllowed = true;
    // The event manager has to exist before the listeners below are registered.
    modules->add<EventManager>();
    int pushes = 0, emptied = 0;
    Subscription pushed;
    listen<PanelPushed>(pushed, [&](const PanelPushed&) { ++pushes; });
    Subscription empty;
    listen<PanelStackEmptied>(empty, [&](const PanelStackEmptied&) {
        ++emptied;
        // Checked inside the handler because the order matters: the picture must still stand when
        // the event arrives and be gone once CloseAllPanel() returns.
        EXPECT_TRUE(PanelStack::instance().scenePicture) << "told before the picture goes";
    });
    auto a = TestPanel::open("pa");
    ASSERT_TRUE(PanelStack::instance().scenePicture);
    EXPECT_FALSE(layer(UiLayers::Scene)->isVisible());
    EXPECT_FALSE(layer(UiLayers::Ui)->isVisible());
    auto b = TestPanel::open("pb");
    BasePanel::CloseAllPanel();
    EXPECT_FALSE(PanelStack::instance().scenePicture);
    EXPECT_TRUE(layer(UiLayers::Scene)->isVisible());
    EXPECT_EQ(pushes, 2);  // each push is told
    // Two panels were closed, but the stack became empty once, so there is one event.
    EXPECT_EQ(emptied, 1);
}

TEST_F(PanelTest, SecondOpenWhileOpenDoesNothingAndAsyncWaitsForAtlases) {
    auto a = TestPanel::open("pa");
    // The null comes from the check in open(), since the slot still holds "pa"; construct() is not
    // reached.
    EXPECT_EQ(TestPanel::open("pa"), nullptr);
    EXPECT_EQ(BasePanel::getPanelCount(), 1);

    writeAtlas("normal/ui/pb/pb", {"pb_frame.png"});
    struct AsyncPanel : BasePanel {
        int inited = 0;
        void onInited() override { ++inited; }
        bool start() { return construct("pb", std::nullopt, nullptr, false, true); }
    };
    auto p = std::make_shared<AsyncPanel>();
    // In the asynchronous form true means only that the opening has begun: the layout and the
    // stack entry follow when the atlas has arrived.
    ASSERT_TRUE(p->start());
    EXPECT_FALSE(p->layout);
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
    engine->textures().finishPending();
    frame();
    EXPECT_EQ(p->inited, 1);
    EXPECT_EQ(BasePanel::getPanelCount(), 2);
    EXPECT_TRUE(frameLoaded("pb_frame.png"));
}

TEST_F(PanelTest, LitePanelUnloadsItsAtlasesByUse) {
    writeAtlas("normal/ui/lite/lite", {"lite.png"});
    writeAtlas("normal/ui/common/common", {"common.png"});
    writeLayout("lite", R"({ children = { { name = "x", type = "node", width = 50, height = 50 } } })");
    GuiManager::addResource({"normal/ui/common/common"});  // loaded before: another screen uses it
    std::vector<std::string> further{"normal/ui/common/common"};
    auto lite = BasePanelLite::open("lite", std::nullopt, &further);
    ASSERT_TRUE(lite);
    // Both atlases are listed, even the one loaded before. The lite panel counts itself as a
    // further user, where a full panel leaves such an atlas out.
    EXPECT_EQ(lite->resList.size(), 2u);
    EXPECT_EQ(lite->SwallowTouch->getOpacity(), 100);
    EXPECT_EQ(lite->layout->getParent(), layer(UiLayers::Ui));
    lite->closePanel();
    // The common atlas has two users while the panel is open and one after the first close. A
    // second release would bring it to zero and unload it under the other screen.
    lite->closePanel();
    EXPECT_FALSE(frameLoaded("lite.png"));
    EXPECT_TRUE(frameLoaded("common.png"));
}

TEST_F(PanelTest, OpeningAndClosingEffects) {
    auto a = TestPanel::open("pa");
    a->initPanelAnimation({10, 20});
    EXPECT_EQ(a->layout->getOpacity(), 0);
    advance(0.2);
    EXPECT_EQ(a->layout->getOpacity(), 255);
    EXPECT_EQ(a->layout->getPosition(), Vec2(10, 20));
    bool called = false;
    // Scaled away from 1 so that the reset at the end of the effect can be seen.
    a->layout->setScale(0.5f);
    a->closePanelAniamtion({0, 0}, [&] { called = true; });
    advance(0.3);
    EXPECT_TRUE(called);
    EXPECT_EQ(a->layout->getScale(), 1);
    // The effect does not take the panel off the stack; that is left to the caller, for example in
    // the callback.
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
}

// A panel whose layout is missing or does not parse opens nothing: no entry
// on the stack, nothing on the panel layer, and its atlases are given back;
// of the broken layout only the notice that it cannot be shown is drawn.
TEST_F(PanelTest, MissingOrBrokenLayoutOpensNothing) {
    writeLayout("broken_panel", "{ children = { { name = } } }");
    for (const char* name : {"no_such_panel", "broken_panel"}) {
        const bool broken = std::string(name) == "broken_panel";
        std::size_t drawn = layer(UiLayers::Win)->getChildrenCount();
        EXPECT_EQ(TestPanel::open(name), nullptr) << name;
        EXPECT_EQ(AlertFrame::current() != nullptr, broken) << name;
        // The notice is closed before the children are counted, so that it cannot add to the
        // number, and before the next name is tried.
        Alerts::instance().closeDialog();
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << name;
        EXPECT_EQ(layer(UiLayers::Win)->getChildrenCount(), drawn) << name;
        EXPECT_FALSE(PanelStack::instance().slot<TestPanel>()) << name;
    }
}
