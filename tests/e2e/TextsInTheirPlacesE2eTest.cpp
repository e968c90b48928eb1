// Texts where a window draws them: the labels are laid out in the window's
// fonts (WindowTextMetrics.h), wider than the headless default, and the
// screens are opened by touch from the home port of a world with every event
// open. A caption stays on its button, a reward cell of the recharge-row
// list shows its reward whole: its icon on its backing inside the row, its
// name in full under it, clear of the icon and of the count, and the Events
// window's day to sign in stands whole in its list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "DrawnBoxes.h"
#include "E2eKit.h"
#include "WindowTextMetrics.h"
#include "app/kit/BasePanel.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ClippingNode.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/home/BaseUI.h"

using namespace kh;

namespace {

// The standard world with every event open, its client measuring texts as a window does.
struct WindowTextRun {
    test::EveryActivityWorld every;
    test::DevRun run{nullptr, every.serverArgs({"--player-level", "140"}),
                     [](test::AppWorld& w) { w.backend->setTextMetrics(test::windowTextMetrics()); }};
};

bool inside(const engine::Rect& r, const engine::Rect& box, float slack = 1) {
    return r.getMinX() >= box.getMinX() - slack && r.getMaxX() <= box.getMaxX() + slack && r.getMinY() >= box.getMinY() - slack &&
           r.getMaxY() <= box.getMaxY() + slack;
}

std::string pathOf(const engine::Node& n) {
    std::string p;
    for (const engine::Node* a = &n; a && a->getParent(); a = a->getParent()) p = a->getName() + (p.empty() ? "" : "/" + p);
    return p;
}

// The top screen's layout.
LayoutNode* topScreen() {
    const auto& stack = PanelStack::instance().Panel_Stack;
    return stack.empty() ? nullptr : stack.back().panel.get();
}

// Each caption drawn past its button: the one text whose middle lies on a
// button beside it (a button wider than an icon, one caption line high).
std::vector<std::string> captionsOffTheirButtons(const engine::Node& root) {
    std::vector<std::string> out;
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        for (const auto& c : n.getChildren()) {
            auto* b = dynamic_cast<const engine::Button*>(c.get());
            if (!b || !b->isVisible()) continue;
            const engine::Rect box = test::drawn::contentBox(*b);
            if (box.size.width <= 80 || box.size.height > 80) continue;
            std::vector<const engine::Label*> on;
            for (const auto& s : n.getChildren()) {
                auto* l = dynamic_cast<const engine::Label*>(s.get());
                if (!l || !l->isVisible() || l->getString().empty()) continue;
                const engine::Rect t = test::drawn::contentBox(*l);
                if (box.containsPoint({t.getMidX(), t.getMidY()})) on.push_back(l);
            }
            if (on.size() != 1) continue;
            for (const auto& line : test::drawn::lines(*on[0]))
                if (!inside(line, box)) {
                    out.push_back(pathOf(*on[0]) + " \"" + on[0]->getString() + "\" " + test::drawn::describe(line) + " past " +
                                  test::drawn::describe(box));
                    break;
                }
        }
        for (const auto& c : n.getChildren())
            if (c) visit(*c);
    };
    visit(root);
    return out;
}

// Opens the bar entry and waits for its screen.
::testing::AssertionResult openEntry(test::AppWorld& w, int id) {
    const auto before = PanelStack::instance().Panel_Stack.size();
    if (auto pressed = test::pressBarEntry(w, id); !pressed) return pressed;
    if (!w.runUntil([&] { return PanelStack::instance().Panel_Stack.size() > before && test::settled(); }, 10))
        return ::testing::AssertionFailure() << "entry " << id << " opened no screen: " << w.status();
    return ::testing::AssertionSuccess();
}

void closeScreens(test::AppWorld& w, std::size_t down_to) {
    while (PanelStack::instance().Panel_Stack.size() > down_to) {
        auto top = PanelStack::instance().Panel_Stack.back().instance;
        if (!top) break;
        top->closePanel();
        w.advance(0.2);
    }
}

}  // namespace

// The event screens whose captions are longest in English: each caption on
// a button stays on it ("Premium spin (500 gems)", "Exchange pieces", "Wish
// ten times", "Explore ten times" and the others).
TEST(TextsInTheirPlacesE2e, EveryCaptionOfTheEventScreensStaysOnItsButton) {
    WindowTextRun r;
    auto& w = r.run.world;
    ASSERT_TRUE(r.run.homeSettled()) << w.status();
    const auto base = PanelStack::instance().Panel_Stack.size();
    for (int id : {31, 76, 18, 64, 68, 71, 46, 89, 118, 40, 26}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(openEntry(w, id));
        w.advance(0.5);
        auto* screen = topScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(captionsOffTheirButtons(*screen), std::vector<std::string>{});
        closeScreens(w, base);
    }
}

// The recharge-row list (the holiday packs, the centennial navy, pick one of
// three, the seven-day exchange, the lucky box exchange, the daily spend):
// every reward cell shows its icon on its backing inside the row, its name
// whole under it, inside the row and clear of the icon, the backing and the
// count, and its count inside its tag.
TEST(TextsInTheirPlacesE2e, TheRechargeRowsShowEachRewardWhole) {
    WindowTextRun r;
    auto& w = r.run.world;
    ASSERT_TRUE(r.run.homeSettled()) << w.status();
    const auto base = PanelStack::instance().Panel_Stack.size();
    for (int id : {81, 82, 80, 10, 27, 61}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(openEntry(w, id));
        w.advance(0.5);
        auto* screen = topScreen();
        ASSERT_NE(screen, nullptr);
        int cells = 0;
        std::function<void(engine::Node&)> visit = [&](engine::Node& n) {
            auto* cell = dynamic_cast<LayoutNode*>(&n);
            auto name = cell ? cell->getChildAs<engine::Label>("item_name") : nullptr;
            auto* row = cell ? dynamic_cast<LayoutNode*>(cell->getParent()) : nullptr;
            if (name && row && row->getChild("bg") && test::drawn::shown(*cell) && !name->getString().empty()) {
                ++cells;
                const std::string what = pathOf(*cell) + " \"" + name->getString() + "\"";
                const engine::Rect rowBox = test::drawn::contentBox(*row->getChild("bg"));
                EXPECT_FALSE(name->layout().truncated) << what;
                std::vector<engine::Rect> pictures;
                auto anchor = cell->getChild("item_img");
                if (auto* icon = anchor ? anchor->getChildByName("icon") : nullptr) {
                    const engine::Rect b = test::drawn::contentBox(*icon);
                    EXPECT_TRUE(inside(b, rowBox)) << what << ": the icon " << test::drawn::describe(b);
                    pictures.push_back(b);
                }
                for (const char* part : {"item_bg", "item_img"}) {
                    if (auto p = cell->getChild(part); p && p->getContentSize().width > 0) pictures.push_back(test::drawn::contentBox(*p));
                }
                auto count = cell->getNode("item_count");
                auto num = count ? count->getChildAs<engine::Label>("txt_num") : nullptr;
                const bool counted = count && test::drawn::shown(*count) && num && !num->getString().empty();
                std::vector<engine::Rect> counts;
                if (counted) counts = test::drawn::lines(*num);
                for (const auto& line : test::drawn::lines(*name)) {
                    EXPECT_TRUE(inside(line, rowBox)) << what << ": " << test::drawn::describe(line);
                    for (const auto& p : pictures) {
                        EXPECT_FALSE(test::drawn::over(line, p)) << what << " over a picture";
                    }
                    for (const auto& c : counts) {
                        EXPECT_FALSE(test::drawn::over(line, c)) << what << " over its count";
                    }
                }
                if (counted) {
                    const engine::Rect tag = test::drawn::contentBox(*count->getChild("background"));
                    for (const auto& c : counts) {
                        EXPECT_TRUE(inside(c, tag)) << what << ": the count " << test::drawn::describe(c);
                    }
                }
            }
            for (const auto& c : n.getChildren())
                if (c) visit(*c);
        };
        visit(*screen);
        EXPECT_GT(cells, 0) << "a reward cell shown";
        closeScreens(w, base);
    }
}

// The monthly sign-in of the Events window, two days signed: the third
// day's row, below the two rows the list shows whole, stands whole in the
// list with its "Sign in" button and caption, not cut at the list's edge.
TEST(TextsInTheirPlacesE2e, TheDayToSignInStandsWholeInTheEventsList) {
    WindowTextRun r;
    auto& w = r.run.world;
    ASSERT_TRUE(r.run.homeSettled()) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("bottomRight", "btn_huodong/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return p->menuRow(ActivityPanel::Page::MonthSign); }));
    ASSERT_TRUE(w.runUntil([&] { return p->page == ActivityPanel::Page::MonthSign && test::settled(); }, 10)) << w.status();
    ASSERT_EQ(p->data.monthsigntake(), 2) << "two days signed";
    w.advance(0.5);
    auto* button = p->claimButton();
    ASSERT_NE(button, nullptr);
    auto* row = button->getParent();
    auto* caption = row ? dynamic_cast<engine::Label*>(row->getChildByName("txt_name")) : nullptr;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "Sign in");
    const engine::ClippingNode* clip = nullptr;
    for (const engine::Node* a = button->getParent(); a && !clip; a = a->getParent()) clip = dynamic_cast<const engine::ClippingNode*>(a);
    ASSERT_NE(clip, nullptr);
    const engine::Rect view = test::drawn::worldBox(*clip, clip->getStencilRect());
    EXPECT_TRUE(inside(test::drawn::contentBox(*button), view))
        << test::drawn::describe(test::drawn::contentBox(*button)) << " in " << test::drawn::describe(view);
    for (const auto& line : test::drawn::lines(*caption)) EXPECT_TRUE(inside(line, view)) << test::drawn::describe(line);
}
