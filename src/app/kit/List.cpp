/*
 * Scrolls a long list while only a window of rows exists: items_ holds the slots of records head_
 * to tail_, and lines leaving one end are dropped or pooled while new ones are made at the other.
 * Touches enter through onTouch(), which adds the finger's step to offset and hands it to
 * moveItem(); the end of a touch leads to onMoveEnd(), directly or after a glide, which may snap
 * the rows to an end. New rows are placed by offset alone, so offset has to agree with where the
 * existing rows stand or are heading.
 */
#include "app/kit/List.h"

#include <algorithm>
#include <cmath>

#include "app/kit/ListRowButtons.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

using namespace engine;

// ---- ItemPool ----

ItemPool::ItemPool(std::function<ListRowPtr()> createFunc, int initialCount) : itemCreateFunc_(std::move(createFunc)) {
    // Rows go in through push(), so one that the function failed to make is logged and not kept.
    for (int i = 0; i < initialCount && itemCreateFunc_; ++i) push(itemCreateFunc_());
}

ListRowPtr ItemPool::poll() {
    // An empty pool makes a fresh row; after destory() the function is gone too and nullptr comes
    // back.
    if (pool_.empty()) return itemCreateFunc_ ? itemCreateFunc_() : nullptr;
    ListRowPtr row = pool_.back();
    pool_.pop_back();
    holds_.pop_back();  // the taker attaches the view now
    return row;
}

bool ItemPool::push(ListRowPtr row) {
    if (!row) {
        platform::logError("item is nil");
        return false;
    }
    // Pushed in step with pool_, so that the two pop_back() calls in poll() remove the same row.
    holds_.push_back(row->view());
    pool_.push_back(std::move(row));
    return true;
}

void ItemPool::destory() {
    holds_.clear();
    pool_.clear();
    itemCreateFunc_ = nullptr;
}

// ---- the rows' buttons ----

namespace {

constexpr const char* kRowButtonsWired = "listRowButtonsWired";

void eachButton(Node& n, const std::function<void(Button&)>& f) {
    for (const auto& c : n.getChildren()) {
        if (auto* b = dynamic_cast<Button*>(c.get())) f(*b);
        eachButton(*c, f);
    }
}

// A tap on one of the row's buttons is a tap on the row.
void wireRow(std::weak_ptr<List> list, const ListRowPtr& row) {
    // The listeners end up on the row's own buttons; shared pointers captured there could keep the
    // row and the list alive through themselves.
    std::weak_ptr<ListRow> weak = row;
    wireRowButtons(row, [list, weak](Vec2 at) {
        auto l = list.lock();
        auto r = weak.lock();
        if (l && r) l->tapRow(*r, at.x, at.y);
    });
}

}  // namespace

void wireRowButtons(const ListRowPtr& row, std::function<void(Vec2)> run) {
    if (!row || !run) return;
    auto view = row->view();
    // A pooled row comes through here again when it is reused; the mark on its view keeps its
    // buttons from getting a second listener, which would report one tap twice.
    if (!view || view->getProperty(kRowButtonsWired)) return;
    view->setProperty(kRowButtonsWired, 1.0);
    auto shared = std::make_shared<std::function<void(Vec2)>>(std::move(run));
    eachButton(*view, [&](Button& b) {
        b.addEventListener([shared](Button& button, Button::Event e) {
            if (e != Button::Event::Click) return;
            // The tap is reported at the button's centre in world coordinates, not at the finger's
            // position.
            const Size size = button.getContentSize();
            (*shared)(button.convertToWorldSpace({size.width / 2, size.height / 2}));
        });
    });
}

void countRowActedOn(Node& rowView) {
    const auto* was = rowView.getProperty(kRowActedOn);
    // A missing property, or one that is not a number, counts as 0, so the first call stores 1.
    const double count = was && std::holds_alternative<double>(*was) ? std::get<double>(*was) : 0;
    rowView.setProperty(kRowActedOn, count + 1);
}

// ---- construction ----

bool checkListOptions(const ListOptions& o, std::string* error) {
    // The first failing test names the error. The container is tested before its parent, which is
    // read through it.
    const char* what = !o.container                 ? "MUST HAVE a container"
                       : !o.container->getParent()  ? "container's parent is nil"
                       : !o.create_item_func        ? "MUST HAVE a function to create item"
                       : !o.get_data                ? "MUST HAVE a function to get data by index"
                       : !o.get_data_count          ? "MUST HAVE a function to get data's count"
                                                    : nullptr;
    if (!what) return true;
    platform::logError(std::string("List: ") + what);
    if (error) *error = what;
    return false;
}

void setListTouchEnabled(Node* container, std::uint64_t& handle, bool on, bool swallow,
                         std::function<bool(List::TouchEvent, float, float)> onTouch) {
    if (!container || !Engine::currentOrNull()) return;
    if (!on) {
        if (handle) container->removeTouchListener(handle);
        handle = 0;
        return;
    }
    // A non-zero handle means that the listener is on, so enabling twice adds only one.
    if (handle) return;
    TouchListener l;
    l.hitTest = false;
    l.swallow = swallow;
    l.onBegan = [onTouch](const Touch& t) { return onTouch(List::TouchEvent::Began, t.location.x, t.location.y); };
    l.onMoved = [onTouch](const Touch& t) { onTouch(List::TouchEvent::Moved, t.location.x, t.location.y); };
    l.onEnded = [onTouch](const Touch& t) { onTouch(List::TouchEvent::Ended, t.location.x, t.location.y); };
    l.onCancelled = [onTouch](const Touch& t) { onTouch(List::TouchEvent::Cancelled, t.location.x, t.location.y); };
    handle = container->addTouchListener(std::move(l));
}

std::shared_ptr<List> List::create(ListOptions o, std::string* error) {
    if (!checkListOptions(o, error)) return nullptr;
    std::shared_ptr<List> list(new List(std::move(o)));
    // Removing the container, or all of its children, destroys the list first.
    std::weak_ptr<List> weak = list;
    // The hooks sit on the container, which the list holds; a strong pointer here would close a
    // ring and keep both alive.
    auto destroy = [weak] {
        if (auto l = weak.lock()) l->destory();
    };
    list->container_->setHook(NodeHook::RemovedFromParent, destroy);
    list->container_->setHook(NodeHook::RemoveAllChildren, destroy);
    // Needs weak_from_this(), which is still empty in the constructor and works from here on.
    list->setEnabled(true);
    for (const auto& row : list->items_)
        if (row) wireRow(list, row);
    return list;
}

List::List(ListOptions o) {
    container_ = o.container;
    // Set before computeBoundingBox(), which returns an empty box without a parent.
    parent_ = container_->getParent();
    boundingBox_ = computeBoundingBox();
    direction_ = o.direction.value_or(DIRECTION_H);
    inertial = o.inertial;
    noSwallow = o.noSwallow;
    cowCount = std::max(1, o.cowCount);
    gap_ = o.gap;
    create_item_func_ = o.create_item_func;
    item_pool_on_ = o.item_pool_on;
    if (item_pool_on_) itemPool_ = std::make_unique<ItemPool>(create_item_func_);
    get_data_ = o.get_data;
    get_data_count_ = o.get_data_count;

    Size view = parent_->getBoundingBox().size;
    parent_width_ = view.width;
    parent_height_ = view.height;
    parent_half_width_ = view.width / 2;
    parent_half_height_ = view.height / 2;

    // One row is made just to be measured, even when both sizes are given in the options, which
    // win over the measured ones. It is not put into the pool afterwards.
    ListRowPtr probe = makeRow();
    Size measured = probe && probe->view() ? probe->view()->getCascadeBoundingBox().size : Size{};
    item_width_ = o.item_width.value_or(measured.width);
    item_height_ = o.item_height.value_or(measured.height);
    item_half_width_ = item_width_ / 2;
    item_half_height_ = item_height_ / 2;
    // Vertical rows hang down from y = 0. With rows 100 high in a parent 400 high, the first row's
    // centre rests at -50 and the last one's at -350.
    item_head = horizontal() ? item_half_width_ : -item_half_height_;
    item_tail = horizontal() ? parent_width_ - item_half_width_ : -parent_height_ + item_half_height_;
    if (probe) probe->destory();

    // A partly visible row counts as a whole one: a parent 450 high with rows of 100 and no gap
    // gives 5.
    int page = o.max_display ? *o.max_display
                             : static_cast<int>(std::ceil(horizontal() ? parent_width_ / (item_width_ + gap_)
                                                                       : parent_height_ / (item_height_ + gap_)));
    const int n = count();
    pages_num = ceilDiv(n, page);
    max_items_in_one_page_ = page;
    max_display_ = std::min(page, n);

    on_tap_ = o.onTap;
    bottom_event_ = o.bottomEvent;
    if (horizontal()) {
        hide_min = -(item_half_width_ + gap_) * 2;
        hide_max = parent_width_ + item_width_ + gap_;
        show_min = item_half_width_;
        show_max = parent_width_ - item_half_width_ - gap_;
    } else {
        // With rows of 100, no gap and a parent of 400, a front line is dropped above y = 100 and
        // a back line below -500, while a line is added in front when the first row is below -50
        // and behind when the last is above -350. The space between the limits keeps a line from
        // being dropped and remade at every small move.
        hide_min = (item_half_height_ + gap_) * 2;
        hide_max = -(parent_height_ + item_height_ + gap_);
        show_min = -item_half_height_;
        show_max = -parent_height_ + item_half_height_ + gap_;
    }
    play_after_create = !o.donot_play;
    offset = 0;
    diff = 0;
    container_->setPosition(horizontal() ? Vec2{-parent_half_width_, 0} : Vec2{0, parent_half_height_});
    head_ = 1;
    tail_ = max_display_;
    initItems(1, max_display_);
    if (play_after_create) playEnter();
    touchBeganFun = o.touchBeganFun;
    touchEndFun = o.touchEndFun;
}

List::~List() {
    stopGlide();
    // The container can outlive the list, so the listener has to be taken off it here.
    if (touchListener_ && container_) container_->removeTouchListener(touchListener_);
}

Rect List::computeBoundingBox() const {
    if (!parent_) return {};
    // Worked out again at touches, since the parent may have moved on the screen in the meantime.
    Rect region = parent_->getRectProperty("clippingRegion").value_or(Rect{});
    Vec2 origin = parent_->convertToWorldSpace(region.origin);
    return {origin.x, origin.y, region.size.width, region.size.height};
}

ListRowPtr List::makeRow() {
    if (itemPool_) return itemPool_->poll();
    return create_item_func_ ? create_item_func_() : nullptr;
}

void List::setEnabled(bool on) {
    setListTouchEnabled(container_.get(), touchListener_, on, !noSwallow, weakListTouch(weak_from_this()));
}

// A second call changes nothing: the pool is already null and stopGlide() finds no glide.
void List::destory() {
    stopGlide();
    if (itemPool_) {
        itemPool_->destory();
        itemPool_.reset();
    }
    destroyed_ = true;
}

// ---- geometry and the window ----

float List::axis(const ListRowPtr& row) const {
    auto v = row->view();
    return horizontal() ? v->getPositionX() : v->getPositionY();
}

void List::setAxis(const ListRowPtr& row, float value) const {
    auto v = row->view();
    if (horizontal()) v->setPositionX(value);
    else v->setPositionY(value);
}

// Place of the 1-based record i. offset shifts it along the scroll axis only, so a row made during
// a drag lands in line with the rows already moved.
Vec2 List::placeOf(int i) const {
    const int cow = std::max(1, cowCount);
    if (horizontal()) {
        int c = (i - 1) / cow + 1, r = (i - 1) % cow + 1;
        return {item_half_width_ + (item_width_ + gap_) * static_cast<float>(c - 1) + offset,
                -(item_height_ + gap_) * static_cast<float>(r - 1)};
    }
    // Record 5 with 3 to a line: c = 4 % 3 + 1 = 2 and r = 4 / 3 + 1 = 2, the second place of the
    // second line.
    int c = (i - 1) % cow + 1, r = (i - 1) / cow + 1;
    return {-parent_width_ / 2 + item_half_width_ + (item_width_ + gap_) * static_cast<float>(c - 1),
            -item_half_height_ - (item_height_ + gap_) * static_cast<float>(r - 1) + offset};
}

// Fills one line of cowCount slots, beginning with record start. Slots past the last record hold a
// null row, so the code that walks items_ has to test for null.
void List::setItem(int start, bool front) {
    const int n = count();
    int placed = 0;
    for (int i = start; i < start + std::max(1, cowCount); ++i) {
        if (i < 1) continue;
        ListRowPtr row;
        if (i <= n) {
            row = makeRow();
            if (!row) continue;
            // The rows made while the list is built are wired by create().
            if (auto self = weak_from_this(); !self.expired()) wireRow(self, row);
            auto recs = get_data_(i, std::nullopt);
            // When the data function gives nothing, the row still gets its index, with an empty
            // record.
            row->setData(recs.empty() ? ListRecord{} : recs.front(), i);
            row->view()->setPosition(placeOf(i));
            container_->addChild(row->view());
        }
        // Inserting at placed keeps a front line in record order: 4, 5, 6 and not 6, 5, 4.
        if (front) items_.insert(items_.begin() + placed, row);
        else items_.push_back(row);
        ++placed;
        tail_ = head_ + static_cast<int>(items_.size()) - 1;
    }
}

void List::initItems(int first, int last) {
    // These records are only counted; setItem() fetches its own. Five records with 2 to a line
    // start lines at 1, 3 and 5.
    auto recs = get_data_(first, last);
    for (std::size_t j = 1; j <= recs.size(); j += static_cast<std::size_t>(std::max(1, cowCount)))
        setItem(first + static_cast<int>(j) - 1, false);
}

void List::dropSlot(const ListRowPtr& row) {
    if (!row) return;
    row->view()->stopAllActions();
    row->view()->removeFromParent(true);
    if (itemPool_) {
        // The stopped actions include the callback that would clear move_to. Left set, it would
        // make moveItem() throw the reused row to its old target.
        row->move_to.reset();
        itemPool_->push(row);
    }
}

void List::clearChildren() {
    // Children go one by one: the container's own removal of all children
    // would destroy the list.
    std::vector<Node::Ptr> kids = container_->getChildren();
    // kids is a copy, because each removal changes the container's own list of children.
    for (auto& k : kids) {
        k->stopAllActions();
        k->removeFromParent(true);
    }
}

// Goes back to record 1 and builds the window anew. Live rows enter the pool first so that
// initItems() can take them again, and clearChildren() has to detach their views before they are
// added once more.
void List::reset() {
    if (itemPool_)
        for (auto& row : items_)
            if (row) {
                row->move_to.reset();
                row->view()->stopAllActions();
                itemPool_->push(row);
            }
    stopGlide();
    clearChildren();
    items_.clear();
    const int n = count();
    const int cow = std::max(1, cowCount);
    max_display_ = std::min(max_items_in_one_page_, n);
    // Rounded up to whole lines: 7 with 3 to a line becomes 9.
    if (max_display_ % cow != 0) max_display_ += cow - max_display_ % cow;
    pages_num = ceilDiv(n, max_display_);
    head_ = 1;
    tail_ = max_display_;
    offset = 0;
    initItems(1, max_display_);
    if (play_after_create) playEnter();
}

void List::setMaxDisplay(int n) {
    const int c = count();
    // Only the numbers change; the rows on show stay until a later drag, rebind or reset() works
    // with the new values.
    max_items_in_one_page_ = std::min(n, c);
    max_display_ = std::min(n, c);
    pages_num = ceilDiv(c, max_display_);
}

ListRowPtr List::getItemAt(int index) const {
    // Covers max_display_ records from head_ on: with head_ 4 and 5 on show, 4 to 8. items_ may
    // hold further lines during a drag, which are not answered for.
    if (index < head_ || index >= head_ + max_display_) return nullptr;
    std::size_t slot = static_cast<std::size_t>(index - head_);
    return slot < items_.size() ? items_[slot] : nullptr;
}

std::optional<Vec2> List::getItemWorldPointByIndex(int index, float dx, float dy) const {
    ListRowPtr row = getItemAt(index);
    if (!row) return std::nullopt;
    Rect r = row->view()->getBoundingBox();
    return Vec2{r.origin.x + dx, r.origin.y + dy};
}

void List::updateCurrentItemsData() {
    // Refreshes the rows in place through update(); slots, head_ and positions stay as they are.
    auto recs = get_data_(head_, head_ + max_display_ - 1);
    for (std::size_t k = 0; k < recs.size() && k < items_.size(); ++k)
        if (items_[k]) items_[k]->update(recs[k]);
}

std::vector<List::DisplayItem> List::getDisplayItems() const {
    std::vector<DisplayItem> out;
    for (std::size_t k = 0; k < items_.size(); ++k) out.push_back({items_[k], head_ + static_cast<int>(k)});
    return out;
}

void List::runFuncDisplayItems(const std::function<void(const ListRowPtr&, int)>& f) {
    if (!f) {
        platform::logError("NEED a function");
        return;
    }
    // Empty slots are passed on as null rows, so f has to test for them.
    for (std::size_t k = 0; k < items_.size(); ++k) f(items_[k], head_ + static_cast<int>(k));
}

void List::playEnter() {
    container_->stopAllActions();
    Vec2 rest = horizontal() ? Vec2{-parent_half_width_, 0} : Vec2{0, parent_half_height_};
    // Starts one parent length away, on the side of the later rows, and eases back to the resting
    // position that the constructor also sets.
    container_->setPosition(horizontal() ? Vec2{parent_half_width_, 0} : Vec2{0, -parent_half_height_});
    container_->runAction(EaseBackOut::create(MoveTo::create(0.6f, rest)));
}

// ---- moving ----

bool List::onTouch(TouchEvent event, float x, float y) {
    const float a = horizontal() ? x : y;
    if (moveEnabled && !*moveEnabled) {
        if (event == TouchEvent::Ended) onTap(x, y);
        return noSwallow;
    }
    boundingBox_ = computeBoundingBox();
    switch (event) {
        case TouchEvent::Began:
            // Set before the bounds test because syntheticDrag() and updateItemsByRange() begin at
            // (0, 0), which may lie outside the box, and go on with Moved whatever is returned
            // here.
            diff = 0;
            o_ = a;
            start_ = a;
            if (!boundingBox_.containsPoint({x, y})) return false;
            moved = false;
            stopGlide();
            if (touchBeganFun) touchBeganFun();
            return true;
        case TouchEvent::Moved:
            if (a != o_) {
                // diff keeps the latest step: onMoveEnd() reads its sign and the glide starts from
                // its size. offset has to grow before moveItem(): with rows of 100 and no gap,
                // offset 299 puts record 4 at -51, and record 3, now added in front, belongs at
                // 49.
                diff = a - o_;
                offset += diff;
                moveItem(diff);
            }
            o_ = a;
            // On android the latest step decides and must exceed 5; elsewhere a step of any size
            // turns the touch into a drag.
            if (diff != 0) moved = android ? std::fabs(diff) > 5 : true;
            return false;
        case TouchEvent::Ended:
            if (moved) {
                if (inertial) inertialMove();
                else onMoveEnd();
            } else if (on_tap_ && std::fabs(start_ - o_) < 5) {
                onMoveEnd();
                onTap(x, y);
            } else {
                onMoveEnd();
            }
            if (touchEndFun) touchEndFun();
            return false;
        case TouchEvent::Cancelled:
            return false;
    }
    return false;
}

// The row under the finger is the one whose place in the list holds the
// point: what a row draws past its place (a long text, a hidden picture)
// never takes its neighbour's taps.
void List::onTap(float x, float y) {
    // The list may have moved since the last touch.
    boundingBox_ = computeBoundingBox();
    if (!on_tap_ || !boundingBox_.containsPoint({x, y})) return;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const auto& row = items_[k];
        if (!row) continue;
        if (rowPlace(*row->view(), item_half_width_, item_half_height_).containsPoint({x, y})) {
            platform::logInfo("head = " + std::to_string(head_) + ", i = " + std::to_string(k + 1));
            countRowActedOn(*row->view());
            on_tap_(*row, head_ + static_cast<int>(k), x, y);
            return;
        }
    }
}

// A row's own button tapped: the tap is that row's, wherever it stands.
void List::tapRow(const ListRow& row, float x, float y) {
    // The row is found by its address, and x and y only go on to the callback. A row no longer in
    // items_ reports nothing.
    if (!on_tap_) return;
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (items_[k].get() == &row) {
            platform::logInfo("head = " + std::to_string(head_) + ", i = " + std::to_string(k + 1));
            on_tap_(*items_[k], head_ + static_cast<int>(k), x, y);
            return;
        }
}

Rect rowPlace(const Node& view, float halfWidth, float halfHeight) {
    const Vec2 p = view.getPosition();
    // The view's position is taken as the centre: at y = -150 with a half height of 50, the place
    // runs from -200 to -100 before the parent's transform takes it to world coordinates.
    const Rect local{p.x - halfWidth, p.y - halfHeight, halfWidth * 2, halfHeight * 2};
    const Node* parent = view.getParent();
    return parent ? parent->getNodeToWorldTransform().applyRect(local) : local;
}

std::optional<float> List::lastRowAxis() const {
    const int cow = std::max(1, cowCount);
    // The last line may end in empty slots. With 7 records and 3 to a line it holds 7, null, null,
    // and the third try finds the row.
    for (int k = 0; k < cow && k < static_cast<int>(items_.size()); ++k) {
        const auto& row = items_[items_.size() - 1 - static_cast<std::size_t>(k)];
        if (row) return axis(row);
    }
    return std::nullopt;
}

// Shifts the rows by d, then corrects the window. One call adds or drops at most one line at each
// end, so a long way has to be covered in several calls.
void List::moveItem(float d) {
    for (auto& row : items_) {
        if (!row) continue;
        // A row on its way to a snap target is put there first: offset already counts the whole
        // snap, so a row caught half way would be out of line with the rows that placeOf() places.
        if (row->move_to) {
            row->view()->stopAllActions();
            setAxis(row, *row->move_to + d);
            row->move_to.reset();
        } else {
            setAxis(row, axis(row) + d);
        }
    }
    if (items_.empty() || !items_.front()) return;
    const int cow = std::max(1, cowCount);
    const float p = axis(items_.front());
    // A line is dropped only while more than max_display_ slots exist. head_ follows slot by slot;
    // tail_ stays, as the back has not changed.
    if (static_cast<int>(items_.size()) > max_display_ && (horizontal() ? p < hide_min : p > hide_min)) {
        for (int k = 0; k < cow && !items_.empty(); ++k) {
            dropSlot(items_.front());
            items_.erase(items_.begin());
            ++head_;
        }
    }
    if (head_ > 1 && (horizontal() ? p > show_min : p < show_min)) {
        // Lowered first, since setItem() works out tail_ from it. With head_ 7, 6 slots and 3 to a
        // line, head_ becomes 4, 9 slots stand and tail_ is still 12.
        head_ -= cow;
        setItem(head_, true);
    }
    std::optional<float> q = lastRowAxis();
    if (q && !items_.empty() && items_.back() && tail_ < count() && (horizontal() ? *q < show_max : *q > show_max))
        setItem(tail_ + 1, false);
    if (q && static_cast<int>(items_.size()) > max_display_ && (horizontal() ? *q > hide_max : *q < hide_max)) {
        for (int k = 0; k < cow && !items_.empty(); ++k) {
            dropSlot(items_.back());
            items_.pop_back();
            --tail_;
        }
    }
}

void List::snapRow(const ListRowPtr& row, float target) {
    // Set at once, while the row needs half a second to arrive; the callback at the end of the
    // action clears it.
    row->move_to = target;
    auto v = row->view();
    v->stopAllActions();
    Vec2 to = horizontal() ? Vec2{target, v->getPositionY()} : Vec2{v->getPositionX(), target};
    std::weak_ptr<ListRow> weak = row;
    v->runAction(Sequence::create({EaseBackOut::create(MoveTo::create(0.5f, to)), CallFunc::create([weak] {
                                       if (auto r = weak.lock()) r->move_to.reset();
                                   })}));
}

bool List::snapStart() {
    if (items_.empty() || !items_.front()) {
        platform::logInfo("list nil");
        return false;
    }
    const float p = axis(items_.front());
    bool away = horizontal() ? p > item_half_width_ : p < -item_half_height_;
    // A one-page list snaps even when its first row has not been pulled inwards. false tells the
    // caller that no snap was started.
    if (!away && !(pages_num == 1 && item_height_ < parent_height_)) return false;
    // offset 0 is the state in which record 1 rests at item_head, so this fits a window starting
    // at record 1.
    offset = 0;
    const int cow = std::max(1, cowCount);
    const float s = horizontal() ? pitch() : -pitch();
    // With 2 to a line, slots 0 and 1 go to item_head and slots 2 and 3 one pitch() further.
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (items_[k]) snapRow(items_[k], item_head + s * static_cast<float>(ceilDiv(static_cast<int>(k) + 1, cow) - 1));
    return true;
}

bool List::snapEnd() {
    std::optional<float> q = lastRowAxis();
    if (!q) return false;
    bool away = horizontal() ? *q < item_tail : *q > item_tail;
    if (!away && !(pages_num == 1 && item_height_ < parent_height_)) return false;
    // Counts the way still to go before the rows have gone it: a last row at -330 with item_tail
    // at -350 lowers offset by 20.
    offset += item_tail - *q;
    if (bottom_event_) bottom_event_();
    const int cow = std::max(1, cowCount);
    const float s = horizontal() ? -pitch() : pitch();
    // Counted from the back with empty slots included, so that the rows of one line share a
    // target.
    for (std::size_t i = 1; i <= items_.size(); ++i) {
        const auto& row = items_[items_.size() - i];
        if (row) snapRow(row, item_tail + s * static_cast<float>(ceilDiv(static_cast<int>(i), cow) - 1));
    }
    return true;
}

// Picks the end to snap to, if any. inertialMove() reads false as leave to glide on.
bool List::onMoveEnd(bool isupdate) {
    const int n = count();
    const float lines = static_cast<float>(n) / static_cast<float>(std::max(1, cowCount));
    // Records too few to fill the parent rest at the start, whatever the direction of the drag.
    if (horizontal() && parent_width_ > lines * item_width_) return snapStart();
    if (!horizontal() && parent_height_ > lines * item_height_) return snapStart();
    if (pages_num <= 1) {
        // A single page goes by the latest step: in a vertical list a downward one (diff below 0)
        // snaps to the start, an upward one to the end.
        if (diff <= 0) return horizontal() ? snapEnd() : snapStart();
        return horizontal() ? snapStart() : snapEnd();
    }
    if (head_ <= 1) return snapStart();
    // The end is tried when at most one line is left after tail_, as with 19 of 20 records.
    // isupdate lets a rebound window with fewer slots than a page snap as well.
    if (tail_ + cowCount >= n && (isupdate || static_cast<int>(items_.size()) >= max_items_in_one_page_))
        return snapEnd();
    return false;
}

void List::stopGlide() {
    if (!inertial_scheduler) return;
    // The destructor comes here too, when the engine may already be gone; the handle is then just
    // forgotten.
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unschedule(*inertial_scheduler);
    inertial_scheduler.reset();
}

void List::inertialMove() {
    if (inertial_scheduler) return;
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    // Starting from 30, the step falls below 1 after 67 ticks, by which time the rows have gone
    // about 581, unless a snap ends the glide sooner.
    diff = std::clamp(diff, -30.f, 30.f);
    std::weak_ptr<List> weak = weak_from_this();
    inertial_scheduler = e->scheduler().schedule(
        [weak](float) {
            auto s = weak.lock();
            if (!s) return;
            // A snap has to end the glide, or both would move the same rows.
            if (s->onMoveEnd() || std::fabs(s->diff) < 1) {
                s->stopGlide();
                return;
            }
            s->offset += s->diff;
            s->moveItem(s->diff);
            s->diff *= 0.95f;
        },
        0.01f);
}

void List::moveBy(int n) {
    // Goes line by line because of moveItem()'s limit of one line per call; n of 0 or less does
    // nothing.
    for (int k = 0; k < n; ++k) {
        float d = -pitch();
        offset += d;
        moveItem(d);
        onMoveEnd();
    }
}

// Plays a finger's drag towards the later rows, in steps of 1 so that moveItem() can exchange
// every line on the way. L = 250.7 makes 250 steps; the fraction is not moved.
void List::syntheticDrag(float L, bool alongX) {
    onTouch(TouchEvent::Began, 0, 0);
    int steps = static_cast<int>(std::floor(L));
    if (L <= 0) {
        onTouch(TouchEvent::Moved, 0, 0);
    } else {
        for (int k = 1; k <= steps; ++k) {
            if (alongX) onTouch(TouchEvent::Moved, static_cast<float>(-k), 0);
            else onTouch(TouchEvent::Moved, 0, static_cast<float>(k));
        }
    }
    if (alongX) onTouch(TouchEvent::Ended, -L, 0);
    else onTouch(TouchEvent::Ended, 0, L);
}

void List::rollListByindex(int index) {
    float size = horizontal() ? container_->getContentSize().width : container_->getContentSize().height;
    float L = static_cast<float>(ceilDiv(index, std::max(1, cowCount))) * pitch() - size;
    syntheticDrag(L, horizontal());
}

void List::rollListByindexForHead(int index) {
    // Drags past the line of index itself: from the start, index 3 in a single column moves three
    // pitches, which brings record 4 to the head unless the end is reached first.
    syntheticDrag(static_cast<float>(ceilDiv(index, std::max(1, cowCount))) * pitch(), horizontal());
}

void List::rebindFrom(const std::vector<ListRecord>& recs) {
    // The slot count is taken before the loop because the loop shrinks items_. With 6 slots and 4
    // records, the passes for i = 4 and 5 each drop the last slot.
    const std::size_t slots = items_.size();
    for (std::size_t i = 0; i < slots; ++i) {
        if (i < recs.size()) {
            if (i < items_.size() && items_[i]) items_[i]->setData(recs[i], head_ + static_cast<int>(i));
        } else if (!items_.empty()) {
            dropSlot(items_.back());
            items_.pop_back();
        }
    }
    tail_ = head_ + static_cast<int>(items_.size()) - 1;
    pages_num = ceilDiv(count(), max_display_);
}

bool List::rebindWindow(const std::vector<ListRecord>& recs) {
    rebindFrom(recs);
    // No record was left for this window, so the list starts over at record 1. false makes the
    // callers skip their own snap and shift, as reset() has already set offset.
    if (items_.empty()) {
        reset();
        return false;
    }
    const int cow = std::max(1, cowCount);
    while (static_cast<int>(items_.size()) % cow != 0) items_.push_back(nullptr);
    tail_ = head_ + static_cast<int>(items_.size()) - 1;
    return true;
}

void List::updateCurrentItems() {
    if (!rebindWindow(get_data_(head_, head_ + static_cast<int>(items_.size()) - 1))) return;
    // true, because the rebind may have left fewer slots than a page.
    onMoveEnd(true);
}

void List::updateItemsByRange(int m, bool isWholeBottom) {
    const int n = count();
    // Keeps the window full at the end: with 20 records and 5 on show, 18 becomes 16, so that 16
    // to 20 are shown.
    if (m >= n - (max_display_ - 1)) m = n - max_display_ + 1;
    // Fewer records than rows on show: start at the first record.
    m = std::max(1, m);
    const int oldHead = head_;
    head_ = m;
    tail_ = m + max_display_ - 1;
    if (!rebindWindow(get_data_(head_, tail_))) return;
    // The rows keep their positions while their records change, so offset has to take up the jump.
    // In a single vertical column, going from head 1 to 4 adds three pitches.
    const float shift = pitch() * static_cast<float>(m - oldHead);
    offset += horizontal() ? -shift : shift;
    if (isWholeBottom) {
        // The part of a page that reaches past the parent: 5 rows with a pitch of 100 in a parent
        // of 450 leave 50 to scroll.
        float L = pitch() * static_cast<float>(max_display_) - (horizontal() ? parent_width_ : parent_height_);
        if (L >= 1) {
            onTouch(TouchEvent::Began, 0, 0);
            for (int k = 1; k <= static_cast<int>(std::floor(L)); ++k) onTouch(TouchEvent::Moved, 0, static_cast<float>(k));
            onTouch(TouchEvent::Ended, 0, 0);
        }
        onMoveEnd(true);
    }
}

void List::rollListByDiff() {
    const int n = count();
    const int cow = std::max(1, cowCount);
    const int k = n % cow;
    // The last head that still has a full window behind it: in a single column, 20 records with 5
    // on show give 16.
    const int limit = n + (cow - k) - max_display_ - (cow - 1);
    if (head_ <= limit) {
        updateCurrentItems();
        return;
    }
    // Saved first, because reset() sets offset to 0; the drag then goes back as far as the records
    // allow.
    float d = offset;
    reset();
    syntheticDrag(d, horizontal());
}

float List::isOnBottom() const {
    if (items_.empty() || !items_.back()) return -1;
    // Only a window whose last slot shows the last record can be at the bottom; -1 stands for not
    // being there.
    if (items_.back()->getIndex() != count()) return -1;
    // How far the last row is below its resting place: at -370 with item_tail at -350 this is 20,
    // which is returned while it is under half a row.
    float d = item_tail - items_.back()->view()->getPositionY();
    return d < item_half_height_ ? d : -1;
}

}  // namespace kh
