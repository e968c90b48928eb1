// The step overlay on the real home port: which touches reach the control,
// the dialogue's lines and portraits, the arrow's place, the dimmed variant,
// the colour markup of a line, and the anchors the home port owes the steps.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "TutorialTestWorld.h"
#include "app/home/BaseUI.h"
#include "app/kit/ColorLabel.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/tutorial/TutorialSteps.h"
#include "engine/Label.h"

using namespace kh;
using engine::Vec2;
using kh::test::TutorialTestWorld;

namespace {

engine::Vec2 centreOf(engine::Node* n) {
    const auto b = n->getCascadeBoundingBox();
    return {b.getMidX(), b.getMidY()};
}

}  // namespace

TEST(TutorialOverlay, TouchesReachTheHighlightedButtonOnlyAfterTheDialogue) {
    TutorialTestWorld w;
    w.loadTexts();  // the dialogue as the player reads it
    w.home(12, 27);  // resumes at counter 28: the campaign button, with one line
    ASSERT_EQ(w.lastShown(), "onStep28");
    auto* overlay = w.overlay();
    ASSERT_NE(overlay, nullptr);
    auto* button = dynamic_cast<engine::Button*>(BaseUI::getInstance()->find("bottomRight", "btn_campaign/btn_campaign"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Dialogue);
    EXPECT_EQ(overlay->shownLine(), kh::test::english("onStep28"));
    const Vec2 inside = centreOf(button);
    EXPECT_TRUE(overlay->touchWindow().containsPoint(inside));
    EXPECT_FALSE(w.touchAt(inside, button)) << "the dialogue takes the touch, even inside the window";
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
    EXPECT_TRUE(overlay->arrow()->isVisible());
    // The campaign button's window is 5 up and 5 left of the button's box.
    const auto box = BaseUI::getInstance()->find("bottomRight", "btn_campaign")->getCascadeBoundingBox();
    EXPECT_FLOAT_EQ(overlay->touchWindow().origin.x, box.origin.x - 5);
    EXPECT_FLOAT_EQ(overlay->touchWindow().origin.y, box.origin.y + 5);
    EXPECT_FALSE(w.touchAt({5, 600}, button)) << "outside the window nothing is touched";
    auto* shop = dynamic_cast<engine::Button*>(BaseUI::getInstance()->find("bottomLeft", "btn_shop/btn_shop"));
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(w.touchAt(centreOf(shop), shop)) << "another button is covered";
    EXPECT_TRUE(w.touchAt(inside, button)) << "inside the window the button takes it";
}

TEST(TutorialOverlay, AThreeLineDialogueSwapsPortraitsThenPointsBelowTheControl) {
    TutorialTestWorld w;
    w.loadTexts();  // the dialogue as the player reads it
    w.home(12, 150);
    const auto screen = TutorialOverlay::screenSize();
    auto overlay = TutorialOverlay::CreateClippingNode({480, 320}, 100, 50, engine::Rect(430, 295, 100, 50), "onStep01");
    ASSERT_TRUE(w.tutorial().attach(overlay, TutorialSystem::Where::CurrentScreen));
    struct Line {
        const char* key;
        float portraitX;
    };
    const Line lines[] = {{"onStep01_1", screen.width / 2 - 360},
                          {"onStep01_2", screen.width / 2 + 360},  // the player's own head on the right
                          {"onStep01_3", screen.width / 2 - 360}};
    for (const auto& l : lines) {
        EXPECT_EQ(overlay->shownLine(), kh::test::english(l.key));
        ASSERT_NE(overlay->portrait(), nullptr);
        EXPECT_FLOAT_EQ(overlay->portrait()->getPositionX(), l.portraitX) << l.key;
        EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Dialogue);
        w.touchAt({10, 10});
    }
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
    // Below the window: 40 px under its lower edge, turned a quarter, bouncing 20 px.
    auto* arrow = overlay->arrow();
    EXPECT_FLOAT_EQ(arrow->getPositionX(), 480);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), 320 - 25 - arrow->getContentSize().height / 2 - 40);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90);
    auto* frame = overlay->getChildByName("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.08f);
    EXPECT_FLOAT_EQ(frame->getScaleY(), 0.58f);
}

TEST(TutorialOverlay, TheDimmedVariantLetsThroughOnlyTheControlsOwnBox) {
    TutorialTestWorld w;
    w.home(12, 150);
    const engine::Rect box(450, 280, 100, 40);
    auto overlay = TutorialOverlay::createDimmed({500, 300}, {100, 40}, box);
    ASSERT_TRUE(w.tutorial().attach(overlay, TutorialSystem::Where::CurrentScreen));
    // The drawn window is the control's own box, its arrow just right of it.
    EXPECT_FLOAT_EQ(overlay->highlightWindow().getMinX(), box.getMinX());
    EXPECT_FLOAT_EQ(overlay->highlightWindow().getMinY(), box.getMinY());
    EXPECT_FLOAT_EQ(overlay->highlightWindow().size.width, box.size.width);
    EXPECT_FLOAT_EQ(overlay->highlightWindow().size.height, box.size.height);
    auto* arrow = overlay->arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getPositionX(), box.getMaxX() + arrow->getContentSize().width / 2 + 20);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), box.getMidY());
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
    engine::TouchListener probe;
    bool reached = false;
    probe.hitTest = false;
    probe.onBegan = [&](const engine::Touch&) { return reached = true; };
    BaseUI::getInstance()->container->addTouchListener(probe);
    const Vec2 points[] = {{460, 290}, {465, 240}, {10, 10}};
    const bool through[] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        reached = false;
        w.touchAt(points[i]);
        EXPECT_EQ(reached, through[i]) << i;
    }
}

// Without dialogue the overlay points at once, and only the point where a
// touch begins decides: a touch begun inside the touch window goes on to the
// game to its end, wherever it ends; one begun outside is swallowed whole.
TEST(TutorialOverlay, OnlyWhereATouchBeginsDecidesWhetherItReachesTheGame) {
    TutorialTestWorld w;
    w.home(12, 150);
    const engine::Rect window(430, 295, 100, 50);
    auto overlay = TutorialOverlay::CreateClippingNode({480, 320}, 100, 50, window, "onStep02");
    ASSERT_TRUE(w.tutorial().attach(overlay, TutorialSystem::Where::CurrentScreen));
    EXPECT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
    EXPECT_TRUE(overlay->arrow()->isVisible());
    struct Seen {
        int began = 0, moved = 0, ended = 0;
    } seen;
    engine::TouchListener probe;
    probe.hitTest = false;
    probe.onBegan = [&](const engine::Touch&) { return ++seen.began, true; };
    probe.onMoved = [&](const engine::Touch&) { ++seen.moved; };
    probe.onEnded = [&](const engine::Touch&) { ++seen.ended; };
    BaseUI::getInstance()->container->addTouchListener(probe);
    struct Case {
        const char* name;
        Vec2 from, to;
        int reached;  // began, moved and ended each seen this many times
    };
    const Case cases[] = {{"inside to outside", {480, 320}, {10, 10}, 1},
                          {"outside to inside", {10, 10}, {480, 320}, 0},
                          {"inside throughout", {440, 300}, {520, 340}, 1}};
    auto& touch = engine::Engine::current().touch();
    for (const auto& c : cases) {
        seen = {};
        touch.touchBegan(c.from);
        touch.touchMoved(c.to);
        touch.touchEnded(c.to);
        EXPECT_EQ(seen.began, c.reached) << c.name;
        EXPECT_EQ(seen.moved, c.reached) << c.name;
        EXPECT_EQ(seen.ended, c.reached) << c.name;
    }
}

// The drawn window of a home-port step lies over its touch window, and the
// arrow pointing at it is on the screen.
TEST(TutorialOverlay, TheHomePortsWindowsCoverTheirTouchWindowsWithTheArrowOnScreen) {
    struct Case {
        int stored;
        const char* step;
    };
    for (const Case c : {Case{15, "onStep16"}, Case{27, "onStep28"}, Case{23, "onStep24"}}) {
        SCOPED_TRACE(c.step);
        TutorialTestWorld w;
        w.home(12, c.stored);
        ASSERT_EQ(w.lastShown(), c.step);
        for (int i = 0; i < 5 && w.overlay()->phase() == TutorialOverlay::Phase::Dialogue; ++i) w.touchAt({10, 10});
        auto* overlay = w.overlay();
        ASSERT_EQ(overlay->phase(), TutorialOverlay::Phase::Pointing);
        const auto window = overlay->highlightWindow(), touch = overlay->touchWindow();
        EXPECT_NEAR(window.getMidX(), touch.getMidX(), 6);
        EXPECT_NEAR(window.getMidY(), touch.getMidY(), 6);
        const auto arrow = overlay->arrow()->getCascadeBoundingBox();
        const auto screen = TutorialOverlay::screenSize();
        EXPECT_GE(arrow.getMinX(), 0);
        EXPECT_LE(arrow.getMaxX(), screen.width);
        EXPECT_GE(arrow.getMinY(), 0);
        EXPECT_LE(arrow.getMaxY(), screen.height);
    }
}

TEST(TutorialOverlay, ColourMarkupSplitsALineIntoRuns) {
    TutorialTestWorld w;
    struct Case {
        const char* line;
        std::vector<std::string> texts;
        std::vector<engine::Color3B> colours;
    };
    const engine::Color3B white{255, 255, 255}, red{255, 0, 0}, green{0, 255, 0};
    const Case cases[] = {{"Go to #FF0000the shipyard# now", {"Go to ", "the shipyard", " now"}, {white, red, white}},
                          {"#00FF00all green#", {"all green"}, {green}},
                          {"plain", {"plain"}, {white}}};
    for (const auto& c : cases) {
        auto label = ColorLabel::create(450, 150, 20);
        TutorialOverlay::ColorTextFunc(*label, c.line);
        std::vector<std::string> texts;
        std::vector<engine::Color3B> colours;
        for (const auto& l : label->labelList) {
            texts.push_back(l->getString());
            colours.push_back(l->getColor());
        }
        EXPECT_EQ(texts, c.texts) << c.line;
        EXPECT_EQ(colours, c.colours) << c.line;
    }
}

TEST(TutorialAnchors, TheHomePortOffersEveryControlTheStepsName) {
    TutorialTestWorld w;
    w.home(12, 150);
    auto* container = BaseUI::getInstance()->container.get();
    const std::vector<std::vector<std::string>> paths = {{"bottomRight", "btn_marine"}, {"bottomRight", "btn_campaign"},
                                                         {"bottomRight", "btn_ship"},   {"bottomLeft", "btn_shop"},
                                                         {"topLeft", "btn_limt_active"}};
    for (const auto& path : paths) {
        auto* n = TutorialSteps::findPath(container, path);
        ASSERT_NE(n, nullptr) << path[1];
        auto m = TutorialSteps::measure(n);
        ASSERT_TRUE(m) << path[1] << " is not shown";
        EXPECT_GT(m->b.size.width, 0) << path[1];
    }
    auto* shipyard = ports::findTutorialAnchor("BaseScene.getBuildingList", 4);
    ASSERT_NE(shipyard, nullptr);
    EXPECT_TRUE(TutorialSteps::measure(shipyard));
}

// A step names the control it points at; the feature of the control's screen
// registers it. The home port's buildings are found only while the home port
// is up; a step whose control no feature of this world registered (the
// shipyard's build button: no fleet here) shows no overlay, as for a control
// that is not on screen, and the next step still finds its own.
TEST(TutorialAnchors, AStepFindsARegisteredControlOnlyWhileItsScreenIsUp) {
    TutorialTestWorld w;
    EXPECT_EQ(ports::findTutorialAnchor("BaseScene.getBuildingList", 4), nullptr) << "no home port yet";
    EXPECT_EQ(ports::findTutorialAnchor("ShipyardPanel.getGuidestep"), nullptr) << "no record";
    w.home(12, 150);
    auto* shipyard = ports::findTutorialAnchor("BaseScene.getBuildingList", 4);
    ASSERT_NE(shipyard, nullptr);
    EXPECT_EQ(shipyard, BaseScene::getBuildingList()->at(4)->dio.get());
    EXPECT_EQ(ports::findTutorialAnchor("BaseScene.getBuildingList", 999), nullptr) << "no such building";

    struct Case {
        const char* step;
        int counter;  // the counter before the step's RunStep
        bool overlay;
    };
    const std::vector<Case> cases = {
        {"onStep02", 1, false},  // the shipyard's build button: no record
        {"onStep01", 0, true},   // the home port's shipyard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        w.tutorial().RemovePanel();
        w.state().model = true;
        w.state().step = c.counter;
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), c.step);
        EXPECT_EQ(w.overlay() != nullptr, c.overlay);
    }
}
