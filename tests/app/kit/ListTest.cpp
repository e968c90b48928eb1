#include "UiFixture.h"

#include <cmath>

#include "app/kit/List.h"
#include "engine/Button.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

struct Row : ListRow {
    explicit Row(Size s, int* made) : node(Node::create()) {
        node->setContentSize(s);
        node->setAnchorPoint({0.5f, 0.5f});
        ++*made;
    }
    Node::Ptr view() override { return node; }
    void setData(const ListRecord& r, int i) override {
        value = r.has_value() ? std::any_cast<int>(r) : -1;
        index = i;
    }
    void destory() override { ++destroyed; }
    void update(const ListRecord& r) override { updated = std::any_cast<int>(r); }
    int getIndex() const override { return index; }
    Node::Ptr node;
    int value = 0, index = 0, updated = 0, destroyed = 0;
};

class ListTest : public UiTest {
protected:
    // A list area of w x h at the centre of the screen, like a layout list node.
    Node::Ptr area(float w, float h) {
        auto clip = clippingNode({-w / 2, -h / 2, w, h});
        layer(UiLayers::Ui)->addChild(clip);
        auto content = Node::create();
        content->setContentSize({w, h});
        clip->addChild(content);
        return content;
    }
    ListOptions options(Node::Ptr container, int records, Size row = {500, 146}) {
        n = records;
        ListOptions o;
        o.container = container;
        o.direction = List::DIRECTION_V;
        o.donot_play = true;
        o.create_item_func = [this, row] { return std::make_shared<Row>(row, &made); };
        o.get_data = [this](int first, std::optional<int> last) {
            std::vector<ListRecord> out;
            for (int i = first; i <= last.value_or(first) && i <= n; ++i)
                if (i >= 1) out.push_back(i * 10);
            return out;
        };
        o.get_data_count = [this] { return n; };
        return o;
    }
    static Row& row(const ListRowPtr& p) { return static_cast<Row&>(*p); }
    std::vector<int> shown(List& l) {
        std::vector<int> out;
        for (auto& d : l.getDisplayItems()) out.push_back(d.item ? row(d.item).value : 0);
        return out;
    }
    // Screen point at the centre of the list area, offset along y.
    Vec2 mid(float dy = 0) { return {568, 320 + dy}; }
    void drag(List& l, float from, float to, float step) {
        l.onTouch(List::TouchEvent::Began, 568, from);
        for (float y = from + step; step > 0 ? y <= to : y >= to; y += step) l.onTouch(List::TouchEvent::Moved, 568, y);
        l.onTouch(List::TouchEvent::Ended, 568, to);
    }
    int n = 0;
    int made = 0;
};

}  // namespace

TEST_F(ListTest, ContractErrors) {
    struct Case {
        std::function<void(ListOptions&)> breakIt;
        std::string error;
    };
    auto c = area(500, 530);
    const Case cases[] = {
        {[](ListOptions& o) { o.container = nullptr; }, "MUST HAVE a container"},
        {[](ListOptions& o) { o.container = Node::create(); }, "container's parent is nil"},
        {[](ListOptions& o) { o.create_item_func = nullptr; }, "MUST HAVE a function to create item"},
        {[](ListOptions& o) { o.get_data = nullptr; }, "MUST HAVE a function to get data by index"},
        {[](ListOptions& o) { o.get_data_count = nullptr; }, "MUST HAVE a function to get data's count"},
    };
    for (const auto& cs : cases) {
        auto o = options(c, 3);
        cs.breakIt(o);
        std::string error;
        EXPECT_FALSE(List::create(o, &error));
        EXPECT_EQ(error, cs.error);
    }
}

TEST_F(ListTest, WindowAndPlacement) {
    auto c = area(500, 530);
    auto empty = List::create(options(c, 0));
    EXPECT_EQ(empty->getHeadIndex(), 1);
    EXPECT_EQ(empty->getTailIndex(), 0);
    EXPECT_FALSE(empty->getItemAt(1));
    EXPECT_TRUE(empty->getDisplayItems().empty());
    c->removeAllChildren();

    // Page size ceil(530 / 146) = 4; two records fill two rows at the top.
    auto two = List::create(options(c, 2));
    EXPECT_EQ(two->maxDisplay(), 2);
    EXPECT_EQ(two->pages_num, 1);
    EXPECT_EQ(shown(*two), (std::vector<int>{10, 20}));
    EXPECT_EQ(c->getPosition(), Vec2(0, 265));
    EXPECT_EQ(two->getItemAt(1)->view()->getPosition(), Vec2(-250 + 250, -73));
    EXPECT_EQ(two->getItemAt(2)->view()->getPositionY(), -73 - 146);
    EXPECT_EQ(row(two->getItemAt(1)).destroyed, 0);
    c->removeAllChildren();

    // Two lanes, five records, page 6: lines (1, 2), (3, 4), (5, empty).
    auto o = options(c, 5);
    o.cowCount = 2;
    o.max_display = 6;
    o.item_width = 200;
    auto lanes = List::create(o);
    EXPECT_EQ(lanes->getTailIndex(), 6);
    EXPECT_EQ(lanes->maxDisplay(), 5);
    EXPECT_EQ(shown(*lanes), (std::vector<int>{10, 20, 30, 40, 50, 0}));
    EXPECT_EQ(lanes->getItemAt(2)->view()->getPositionX(), -250 + 100 + 200);
    lanes->reset();
    EXPECT_EQ(lanes->maxDisplay(), 6);
    // Three lanes, 7 records, page 4: after reset 6 slots in two lines.
    lanes->setcowCount(3);
    n = 7;
    lanes->setMaxDisplay(4);
    lanes->reset();
    EXPECT_EQ(lanes->maxDisplay(), 6);
    EXPECT_EQ(shown(*lanes), (std::vector<int>{10, 20, 30, 40, 50, 60}));
}

TEST_F(ListTest, RebindingAndPerRowOperations) {
    auto c = area(500, 530);
    auto l = List::create(options(c, 10));
    EXPECT_EQ(l->maxDisplay(), 4);
    EXPECT_EQ(shown(*l), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_FALSE(l->getItemAt(5));
    l->updateCurrentItemsData();
    EXPECT_EQ(row(l->getItemAt(3)).updated, 30);
    ASSERT_TRUE(l->getItemWorldPointByIndex(1));
    EXPECT_EQ(*l->getItemWorldPointByIndex(1, 1, 2), Vec2(-250 + 1, -146 + 2));
    int calls = 0;
    l->runFuncDisplayItems([&](const ListRowPtr&, int) { ++calls; });
    EXPECT_EQ(calls, 4);

    // The data shrinks from 10 to 3: the rows past the end go and the rest snaps to the start.
    n = 3;
    l->updateCurrentItems();
    EXPECT_EQ(l->slotCount(), 3u);
    EXPECT_EQ(l->getTailIndex(), 3);
    EXPECT_EQ(l->pages_num, 1);
    n = 0;
    l->updateCurrentItems();
    EXPECT_EQ(l->slotCount(), 0u);

    // Rebound to data of another length.
    n = 9;
    l->setMaxDisplay(4);
    l->reset();
    EXPECT_EQ(l->getHeadIndex(), 1);
    EXPECT_EQ(l->offset, 0);
    EXPECT_EQ(l->slotCount(), 4u);
    // A jump to a range past the end is clamped; with fewer records than rows it starts at 1.
    n = 10;
    l->updateItemsByRange(8);
    EXPECT_EQ(l->getHeadIndex(), 7);
    EXPECT_EQ(shown(*l), (std::vector<int>{70, 80, 90, 100}));
    n = 2;
    l->updateItemsByRange(1);
    EXPECT_EQ(l->getHeadIndex(), 1);
    EXPECT_EQ(shown(*l), (std::vector<int>{10, 20}));
}

TEST_F(ListTest, DragRecyclesRowsAndGlides) {
    auto c = area(500, 530);
    auto l = List::create(options(c, 20));
    ASSERT_EQ(l->slotCount(), 4u);
    // Drag up by 300 in steps of 10: rows join at the end and leave at the start.
    drag(*l, 0 + 320, 300 + 320, 10);
    EXPECT_TRUE(l->inertial_scheduler);
    EXPECT_GE(l->getHeadIndex(), 2);
    EXPECT_LE(l->slotCount(), 6u);
    for (auto& d : l->getDisplayItems())
        if (d.item) {
            EXPECT_EQ(row(d.item).index, d.index);
        }
    // The glide of a release after a 10-pixel step: 45 ticks, about 180.1 pixels.
    float before = l->offset;
    advance(3);
    EXPECT_FALSE(l->inertial_scheduler);
    EXPECT_NEAR(l->offset - before, 180.1, 0.5);
}

TEST_F(ListTest, GlideStopsAtTheEndAndSnapsBack) {
    auto c = area(500, 530);
    int bottoms = 0;
    auto o = options(c, 20);
    o.bottomEvent = [&] { ++bottoms; };
    auto l = List::create(o);
    // A long fling to the end: the glide ends with the end snap, once.
    l->onTouch(List::TouchEvent::Began, 568, 320);
    for (int k = 1; k <= 110; ++k) l->onTouch(List::TouchEvent::Moved, 568, 320 + 25.f * static_cast<float>(k));
    l->onTouch(List::TouchEvent::Ended, 568, 320 + 2750);
    advance(5);
    EXPECT_FALSE(l->inertial_scheduler);
    EXPECT_EQ(bottoms, 1);
    ListRowPtr last = l->getDisplayItems().back().item;
    ASSERT_TRUE(last);
    EXPECT_EQ(row(last).index, 20);
    EXPECT_FLOAT_EQ(last->view()->getPositionY(), -530 + 73);
    EXPECT_GE(l->isOnBottom(), 0);
}

TEST_F(ListTest, ShortListsReturnToTheStartAndTapsFindTheRow) {
    auto c = area(500, 530);
    auto o = options(c, 2);
    std::vector<int> taps;
    o.onTap = [&](ListRow&, int index, float, float) { taps.push_back(index); };
    int began = 0, ended = 0;
    o.touchBeganFun = [&] { ++began; };
    o.touchEndFun = [&] { ++ended; };
    auto l = List::create(o);
    drag(*l, 320, 250, -10);
    advance(1);
    EXPECT_FLOAT_EQ(l->getItemAt(1)->view()->getPositionY(), -73);
    EXPECT_FLOAT_EQ(l->getItemAt(2)->view()->getPositionY(), -219);
    // A tap on the second row (rows go down from the view's top edge at y = 585).
    float y = 585 - 146 - 73;
    l->onTouch(List::TouchEvent::Began, 568, y);
    l->onTouch(List::TouchEvent::Ended, 568, y);
    EXPECT_EQ(taps, std::vector<int>{2});
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
    // Outside the view the touch is not taken.
    EXPECT_FALSE(l->onTouch(List::TouchEvent::Began, 5, 5));
    // With moving off every touch end taps.
    l->setMoveEnabled(false);
    l->onTouch(List::TouchEvent::Moved, 568, y + 40);
    l->onTouch(List::TouchEvent::Ended, 568, 585 - 73);
    EXPECT_EQ(taps, (std::vector<int>{2, 1}));
}

// A row's push button takes the touch before the list: it runs the row's
// action (once, also for a row taken back from the pool), unless the screen
// gave the button an action of its own.
TEST_F(ListTest, ARowsButtonRunsTheRowsActionOrItsOwn) {
    auto c = area(500, 530);
    auto o = options(c, 3);
    o.item_pool_on = true;
    auto plain = o.create_item_func;
    o.create_item_func = [plain] {
        auto r = plain();
        auto b = Button::create("#common_btn_blue.png", "#common_btn_blue.png");
        b->setName("btn");
        b->setPosition(100, 73);
        r->view()->addChild(b);
        return r;
    };
    std::vector<int> taps;
    o.onTap = [&](ListRow&, int index, float, float) { taps.push_back(index); };
    auto l = List::create(o);
    int own = 0;
    auto button = [&](int index) { return static_cast<Button*>(l->getItemAt(index)->view()->getChildByName("btn")); };
    auto* third = button(3);
    third->removeAllEventListeners();
    third->addEventListener([&](Button&, Button::Event e) { own += e == Button::Event::Click; });
    frame();
    tap(centreOf(*button(2)));
    tap(centreOf(*button(1)));
    tap(centreOf(*third));
    EXPECT_EQ(taps, (std::vector<int>{2, 1}));
    EXPECT_EQ(own, 1);
    // Rebuilt from the pool, a row's button still runs its row's action once.
    l->reset();
    frame();
    taps.clear();
    tap(centreOf(*button(2)));
    EXPECT_EQ(taps, std::vector<int>{2});
}

// A touch acts on the row under the finger: in a list scrolled part way, on
// rows whose views hold something that reaches past their place (a tall
// picture hidden or not, as a row of a screen does), near the top and the
// bottom of each row, through the list's own touches and through the rows'
// buttons; a row half out of view takes touches only on its shown half.
TEST_F(ListTest, ATouchActsOnTheRowUnderTheFinger) {
    auto c = area(500, 530);
    auto o = options(c, 12, {500, 100});
    auto plain = o.create_item_func;
    o.create_item_func = [plain] {
        auto r = plain();
        // Reaching a row and a half below its place.
        auto tall = Node::create();
        tall->setContentSize({500, 150});
        tall->setPosition(0, -150);
        r->view()->addChild(tall);
        auto b = Button::create("#common_btn_blue.png", "#common_btn_blue.png");
        b->setName("btn");
        b->setPosition(400, 50);
        r->view()->addChild(b);
        return r;
    };
    // The rows' place in the list, as a screen gives it.
    o.item_width = 500;
    o.item_height = 100;
    std::vector<int> taps;
    o.onTap = [&](ListRow&, int index, float, float) { taps.push_back(index); };
    auto l = List::create(o);
    // Scrolled part way: record 4 stands half out of view at the top.
    auto& touch = engine->touch();
    touch.touchBegan(mid());
    for (int k = 1; k <= 35; ++k) touch.touchMoved(mid(static_cast<float>(k) * 10));
    touch.touchEnded(mid(350));
    for (int i = 0; i < 120; ++i) frame();
    ASSERT_GT(l->getHeadIndex(), 1);
    // Each shown row, 4 points inside its upper and its lower edge (the
    // view runs from y = 55 to 585).
    std::vector<int> expected;
    for (const auto& d : l->getDisplayItems()) {
        const float middle = c->convertToWorldSpace(d.item->view()->getPosition()).y;
        for (float y : {middle + 46, middle - 46}) {
            if (y < 56 || y > 584) continue;
            tap({568, y});
            expected.push_back(d.index);
        }
    }
    std::string where;
    for (const auto& d : l->getDisplayItems())
        where += std::to_string(d.index) + "@" + std::to_string(c->convertToWorldSpace(d.item->view()->getPosition()).y) + " ";
    ASSERT_GE(expected.size(), 8u) << where;
    EXPECT_EQ(taps, expected) << "the list's own touches";
    // The rows' buttons, each a tap on its own row.
    taps.clear();
    expected.clear();
    for (const auto& d : l->getDisplayItems()) {
        auto* b = static_cast<Button*>(d.item->view()->getChildByName("btn"));
        const auto box = b->getCascadeBoundingBox();
        const float y = std::min(box.getMaxY() - 3, 584.0f);
        if (y < box.getMinY() || y < 56) continue;
        tap({box.getMidX() - box.size.width / 3, y});
        expected.push_back(d.index);
    }
    ASSERT_GE(expected.size(), 5u);
    EXPECT_EQ(taps, expected) << "the rows' buttons";
    // Past the view's top edge a row's button, not drawn there, takes nothing.
    taps.clear();
    bool hidden = false;
    for (const auto& d : l->getDisplayItems()) {
        const auto box = d.item->view()->getChildByName("btn")->getCascadeBoundingBox();
        if (box.getMaxY() < 590) continue;
        hidden = true;
        tap({box.getMidX(), std::max(590.0f, box.getMidY())});
    }
    ASSERT_TRUE(hidden) << "the window holds a row above the view";
    EXPECT_TRUE(taps.empty());
}

TEST_F(ListTest, OrderedScrollsAndPool) {
    auto c = area(500, 530);
    auto o = options(c, 20);
    o.gap = 5;
    o.item_pool_on = true;
    auto l = List::create(o);
    l->rollListByindex(2);  // 302 - 530 < 0: nothing scrolls
    EXPECT_FLOAT_EQ(l->offset, 0);
    l->rollListByindex(5);  // 5 * 151 - 530 = 225 one-pixel moves
    EXPECT_GE(l->offset, 225);
    int before = made;
    l->reset();
    l->rollListByindexForHead(6);
    EXPECT_LT(made - before, 3);  // six lines passed; rows came back from the pool
    // Removing the container's children stops a glide and destroys the list first.
    drag(*l, 320, 420, 20);
    EXPECT_TRUE(l->inertial_scheduler);
    c->removeAllChildren();
    EXPECT_FALSE(l->inertial_scheduler);
}

TEST_F(ListTest, EntranceAnimationSlidesIn) {
    auto c = area(500, 530);
    auto o = options(c, 3);
    o.donot_play = false;
    auto l = List::create(o);
    EXPECT_EQ(c->getPosition(), Vec2(0, -265));
    advance(0.7);
    EXPECT_EQ(c->getPosition(), Vec2(0, 265));
}

TEST(ItemPool, TakesLastInFirstOutAndRefusesNothing) {
    int made = 0;
    ItemPool pool([&] { return std::make_shared<Row>(Size{1, 1}, &made); }, 2);
    EXPECT_EQ(made, 2);
    auto a = pool.poll();
    auto b = pool.poll();
    auto c = pool.poll();
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(pool.push(nullptr));
    pool.push(a);
    EXPECT_EQ(pool.poll(), a);
    pool.destory();
    EXPECT_EQ(pool.size(), 0u);
}

TEST_F(ListTest, MoveByStepsWholePitchesAndRollByDiffKeepsTheDistance) {
    // A horizontal list steps toward its end by one pitch (row width plus gap) a step.
    auto c = area(530, 200);
    auto o = options(c, 20, {146, 200});
    o.direction = List::DIRECTION_H;
    o.gap = 5;
    auto l = List::create(o);
    const float firstX = l->getItemAt(1)->view()->getPositionX();
    l->moveBy(2);
    EXPECT_FLOAT_EQ(l->offset, -2 * 151);
    ListRowPtr third = l->getItemAt(3);
    ASSERT_TRUE(third);
    EXPECT_FLOAT_EQ(third->view()->getPositionX(), firstX) << "record 3 stands where record 1 stood";
    for (auto& d : l->getDisplayItems())
        if (d.item) {
            EXPECT_EQ(row(d.item).index, d.index);
        }
    l->moveBy();
    EXPECT_FLOAT_EQ(l->offset, -3 * 151);

    // A vertical list scrolled to its end whose data shrinks: it rebinds at the
    // same distance and comes to rest at the new end.
    auto cv = area(500, 530);
    auto lv = List::create(options(cv, 20));
    drag(*lv, 320, 320 + 1500, 10);
    advance(5);
    ASSERT_GT(lv->getHeadIndex(), 9);
    n = 12;
    lv->rollListByDiff();
    advance(5);
    const auto after = shown(*lv);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), 120) << "the last record of the shorter data is shown";
    EXPECT_GE(lv->isOnBottom(), 0);
    for (auto& d : lv->getDisplayItems())
        if (d.item) {
            EXPECT_EQ(row(d.item).index, d.index);
        }

    // Within the last full window the rows are rebound in place.
    auto cw = area(500, 530);
    auto lw = List::create(options(cw, 20));
    drag(*lw, 320, 320 + 300, 10);
    advance(5);
    const float offset = lw->offset;
    const int head = lw->getHeadIndex();
    lw->rollListByDiff();
    EXPECT_FLOAT_EQ(lw->offset, offset);
    EXPECT_EQ(lw->getHeadIndex(), head);
}
