// The second scroll list: a moving container over a ring of rows.
#include "UiFixture.h"

#include <cmath>

#include "app/kit/ReList.h"

using namespace kh;
using namespace kh::engine;
using kh::test::UiTest;

namespace {

struct Row : ListRow {
    explicit Row(Size s) : node(Node::create()) {
        node->setContentSize(s);
        node->setAnchorPoint({0.5f, 0.5f});
    }
    Node::Ptr view() override { return node; }
    void setData(const ListRecord& r, int i) override {
        value = r.has_value() ? std::any_cast<int>(r) : -1;
        index = i;
        ++binds;
    }
    Node::Ptr node;
    int value = 0, index = 0, binds = 0;
};

class ReListTest : public UiTest {
protected:
    // A list area 500 x 530 at the centre of the screen, like a layout list node.
    std::shared_ptr<ReList> make(int records, std::optional<int> direction = std::nullopt) {
        n = records;
        auto clip = clippingNode({-250, -265, 500, 530});
        layer(UiLayers::Ui)->addChild(clip);
        container = Node::create();
        clip->addChild(container);
        ListOptions o;
        o.container = container;
        o.direction = direction;
        o.item_width = 500;
        o.item_height = 146;
        o.create_item_func = [] { return std::make_shared<Row>(Size{500, 146}); };
        o.get_data = [this](int first, std::optional<int>) {
            return first >= 1 && first <= n ? std::vector<ListRecord>{first * 10} : std::vector<ListRecord>{};
        };
        o.get_data_count = [this] { return n; };
        o.onTap = [this](ListRow& r, int index, float, float) { taps.push_back(index + 0 * static_cast<Row&>(r).value); };
        return ReList::create(o);
    }
    std::vector<int> shown(ReList& l) {
        std::vector<int> out;
        for (auto& d : l.getDisplayItems())
            if (d.item->view()->isVisible()) out.push_back(d.index);
        return out;
    }
    void drag(ReList& l, float dy, float step) {
        float y = 320;
        l.onTouch(ReList::TouchEvent::Began, 568, y);
        for (float moved = 0; std::fabs(moved) < std::fabs(dy); moved += step) {
            y += step;
            l.onTouch(ReList::TouchEvent::Moved, 568, y);
        }
        l.onTouch(ReList::TouchEvent::Ended, 568, y);
    }
    static std::vector<int> range(int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    }
    Node::Ptr container;
    int n = 0;
    std::vector<int> taps;
};

}  // namespace

TEST_F(ReListTest, BuildsARingAndJumpsToRecords) {
    auto l = make(20);
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ(l->minLimit(), 265 - 20 * 146);
    EXPECT_FLOAT_EQ(l->maxLimit(), -265);
    EXPECT_EQ(l->ringSize(), 5u);  // vertical without a direction
    EXPECT_EQ(l->containerPosition(), Vec2(0, 265 - 20 * 146));
    EXPECT_EQ(shown(*l), range(1, 5));

    l->rollListByindex(10);
    EXPECT_EQ(shown(*l), range(8, 12));
    auto row10 = l->getItemAt(10);
    ASSERT_TRUE(row10);
    EXPECT_FLOAT_EQ(row10->view()->getPositionY() + l->containerPosition().y, 0);  // centred in the view
    l->rollListByindexForHead(10);
    EXPECT_EQ(shown(*l), range(10, 14));
    EXPECT_FLOAT_EQ(l->getItemAt(10)->view()->getPositionY() + l->containerPosition().y + 73, 265);
    l->rollListByindex(20);  // the end limits the jump
    EXPECT_FLOAT_EQ(l->containerPosition().y, -265);
    EXPECT_EQ(shown(*l), range(16, 20));
    EXPECT_FALSE(l->getItemAt(3));

    // A count that changed rebuilds at record 1; an unchanged one keeps the place.
    l->updateCurrentItems();
    EXPECT_EQ(shown(*l), range(16, 20));
    n = 30;
    l->updateCurrentItems();
    EXPECT_EQ(shown(*l), range(1, 5));
    EXPECT_FLOAT_EQ(l->minLimit(), 265 - 30 * 146);
}

TEST_F(ReListTest, DraggingRotatesLinesThroughTheRing) {
    auto l = make(20);
    drag(*l, 146 * 3, 20);  // finger up 440: later records come in
    // The last row's bottom edge stays below the view's: records 3 to 7, with
    // record 3 just above the view.
    EXPECT_EQ(shown(*l), range(3, 7));
    // Every shown row is bound to its own record.
    for (auto& d : l->getDisplayItems()) EXPECT_EQ(static_cast<Row&>(*d.item).value, d.index * 10);
    drag(*l, -146 * 3, -20);
    EXPECT_EQ(shown(*l).front(), 1);
}

TEST_F(ReListTest, RubberBandAtTheEndsAndTheReturn) {
    auto l = make(3);
    EXPECT_FLOAT_EQ(l->minLimit(), -265);
    EXPECT_FLOAT_EQ(l->maxLimit(), -265);
    l->onTouch(ReList::TouchEvent::Began, 568, 320);
    l->onTouch(ReList::TouchEvent::Moved, 568, 360);
    EXPECT_FLOAT_EQ(l->containerPosition().y, -255);  // a quarter of 40
    l->onTouch(ReList::TouchEvent::Ended, 568, 360);
    EXPECT_TRUE(l->gliding());
    for (int i = 0; i < 200 && l->gliding(); ++i) frame();
    EXPECT_FALSE(l->gliding());
    EXPECT_FLOAT_EQ(l->containerPosition().y, -265);  // exactly at the limit

    // A release long after the last move inside the limits leaves it still.
    auto m = make(20);
    m->onTouch(ReList::TouchEvent::Began, 568, 320);
    m->onTouch(ReList::TouchEvent::Moved, 568, 340);
    advance(0.3);
    m->onTouch(ReList::TouchEvent::Ended, 568, 340);
    EXPECT_FALSE(m->gliding());
    // A fling of 80 a move starts at the cap and slows down.
    m->onTouch(ReList::TouchEvent::Began, 568, 320);
    m->onTouch(ReList::TouchEvent::Moved, 568, 400);
    m->onTouch(ReList::TouchEvent::Ended, 568, 400);
    EXPECT_FLOAT_EQ(m->speed(), 30);
    frame();
    EXPECT_LT(m->speed(), 30);
    EXPECT_GT(m->speed(), 0);
}

TEST_F(ReListTest, TapsAndTheDragThreshold) {
    auto l = make(20);
    l->onTouch(ReList::TouchEvent::Began, 568, 320);
    l->onTouch(ReList::TouchEvent::Moved, 577, 329);
    l->onTouch(ReList::TouchEvent::Ended, 577, 329);
    ASSERT_EQ(taps.size(), 1u);  // 9 pixels: a tap
    l->onTouch(ReList::TouchEvent::Began, 568, 320);
    l->onTouch(ReList::TouchEvent::Moved, 568, 330);
    l->onTouch(ReList::TouchEvent::Ended, 568, 330);
    EXPECT_EQ(taps.size(), 1u);  // 10 pixels: a drag
    EXPECT_FALSE(l->onTouch(ReList::TouchEvent::Began, 2, 2));  // outside the view
    l->setMoveEnabled(false);
    l->onTouch(ReList::TouchEvent::Ended, 568, 585 - 73);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(ReListTest, HorizontalListStartsAtTheLeft) {
    auto l = make(10, ReList::DIRECTION_H);
    EXPECT_FLOAT_EQ(l->maxLimit(), -250);
    EXPECT_FLOAT_EQ(l->minLimit(), -250 + 500 - 10 * 500);
    EXPECT_EQ(l->ringSize(), 2u);
    drag(*l, 0, 1);
    l->onTouch(ReList::TouchEvent::Began, 568, 320);
    for (int x = 568; x >= 568 - 600; x -= 20) l->onTouch(ReList::TouchEvent::Moved, static_cast<float>(x), 320);
    EXPECT_EQ(shown(*l).front(), 2);
}

TEST_F(ReListTest, RefusesBrokenOptions) {
    std::string error;
    ListOptions o;
    EXPECT_FALSE(ReList::create(o, &error));
    EXPECT_EQ(error, "MUST HAVE a container");
}
