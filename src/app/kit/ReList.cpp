/*
 * Scrolls a long list with only enough row views to cover the visible area, rebinding the rows
 * that leave one end to the items that come up at the other. Drags and the glide after a release
 * both go through moveContainer(), which shifts the container and lets rotate() recycle lines;
 * bindOrHide() then places a row and fills it from the data callback. ring_ and ringIndex_ are
 * parallel arrays and must be reordered together, with first_ following the lowest index held.
 * build() sets the limits, the start position and the ring that the other steps rely on, so it has
 * to run before any of them.
 */
#include "app/kit/ReList.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

using namespace engine;

std::shared_ptr<ReList> ReList::create(ListOptions o, std::string* error) {
    // The same contract as List, with the same messages.
    if (!checkListOptions(o, error)) return nullptr;
    std::shared_ptr<ReList> list(new ReList(std::move(o)));
    // Removing all of the container's children destroys the list first.
    std::weak_ptr<ReList> weak = list;
    list->container_->setHook(NodeHook::RemoveAllChildren, [weak] {
        if (auto l = weak.lock()) l->destory();
    });
    // build() and setEnabled() use weak_from_this(), which is empty until a shared_ptr owns the
    // object, so they run here and not in the constructor.
    list->build();
    list->setEnabled(true);
    if (list->playEnter_) list->playEnter();
    return list;
}

// Uses the container, its parent and the row factory without testing them, so it relies on
// create() having refused bad options first.
ReList::ReList(ListOptions o) {
    container_ = o.container;
    parent_ = container_->getParent();
    horizontal_ = o.direction.value_or(DIRECTION_V) == DIRECTION_H;
    noSwallow_ = o.noSwallow;
    // At least one lane, because placeOf() and build() divide by this number.
    cowCount_ = std::max(1, o.cowCount);
    gap_ = o.gap;
    playEnter_ = !o.donot_play;
    create_item_func_ = o.create_item_func;
    get_data_ = o.get_data;
    get_data_count_ = o.get_data_count;
    on_tap_ = o.onTap;
    bottom_event_ = o.bottomEvent;
    touch_began_ = o.touchBeganFun;
    touch_end_ = o.touchEndFun;
    view_ = parent_->getRectProperty("clippingRegion").value_or(Rect{});
    // Both sizes must be given and nonzero; if either is missing, both are measured from a sample
    // row.
    const bool sized = o.item_width.value_or(0) != 0 && o.item_height.value_or(0) != 0;
    if (sized) {
        setItemWidth(*o.item_width);
        setItemHeight(*o.item_height);
    } else if (auto probe = create_item_func_()) {
        // Measure one row with its children; that row is dropped.
        Size s = probe->view() ? probe->view()->getCascadeBoundingBox().size : Size{};
        setItemWidth(s.width);
        setItemHeight(s.height);
        probe->destory();
    }
}

ReList::~ReList() {
    stopGlide();
    if (touchListener_ && container_) container_->removeTouchListener(touchListener_);
}

// Without an engine the clock stands at 0, so elapsed times come out as 0.
double ReList::now() const {
    Engine* e = Engine::currentOrNull();
    return e ? e->director().getWallClock() : 0;
}

void ReList::setEnabled(bool on) {
    setListTouchEnabled(container_.get(), touchListener_, on, !noSwallow_, weakListTouch(weak_from_this()));
}

// ---- geometry ----

Vec2 ReList::placeOf(int i) const {
    // Indices start at 1 and fill across the lanes first. With 3 lanes, item 5 of a vertical list
    // gets h = 4 % 3 + 1 = 2 and v = 4 / 3 + 1 = 2; with 2 lanes, item 5 of a horizontal list gets
    // h = 3, v = 1.
    int h, v;
    if (horizontal()) {
        h = (i - 1) / cowCount_ + 1;
        v = (i - 1) % cowCount_ + 1;
    } else {
        h = (i - 1) % cowCount_ + 1;
        v = (i - 1) / cowCount_ + 1;
    }
    const float contentH = horizontal() ? (item_height_ + gap_) * cowCount_ - gap_
                                        : std::max(view_.size.height, (item_height_ + gap_) * ceilDiv(count_, cowCount_) - gap_);
    float x = item_half_width_ + (item_width_ + gap_) * static_cast<float>(h - 1);
    if (!horizontal()) x -= view_.size.width / 2;
    const float y = contentH - item_half_height_ - (item_height_ + gap_) * static_cast<float>(v - 1);
    return {x, y};
}

void ReList::place(const ListRowPtr& row, int i) {
    if (row && row->view()) row->view()->setPosition(placeOf(i));
}

// The row must have a view. An index outside 1..count_ is allowed: it occurs when the last line is
// only partly filled, and the row is kept in the ring but hidden. No record for a valid index
// still calls setData(), with a default ListRecord.
void ReList::bindOrHide(const ListRowPtr& row, int i) {
    place(row, i);
    auto v = row->view();
    if (i >= 1 && i <= count_) {
        v->setVisible(true);
        auto records = get_data_ ? get_data_(i, std::nullopt) : std::vector<ListRecord>{};
        row->setData(records.empty() ? ListRecord{} : records.front(), i);
    } else {
        v->setVisible(false);
    }
}

void ReList::applyPosition() { container_->setPosition(pos_); }

// ---- build ----

void ReList::reset() {
    stopGlide();
    build();
}

// Starts over: rows are destroyed from last to first, then the container is emptied and the
// position returns to the first item. It does not stop a running glide itself, which is why
// reset() does so beforehand.
void ReList::build() {
    for (auto it = ring_.rbegin(); it != ring_.rend(); ++it) (*it)->destory();
    ring_.clear();
    ringIndex_.clear();
    // The container's own removal without the attached destroy.
    container_->setHook(NodeHook::RemoveAllChildren, nullptr);
    container_->removeAllChildren();
    std::weak_ptr<ReList> weak = weak_from_this();
    // The hook holds the list weakly, so the container does not keep it alive.
    container_->setHook(NodeHook::RemoveAllChildren, [weak] {
        if (auto l = weak.lock()) l->destory();
    });
    count_ = count();
    const int lines = ceilDiv(count_, cowCount_);
    int ringSize;
    if (horizontal()) {
        const float contentW = std::max(view_.size.width, (item_width_ + gap_) * lines - gap_);
        // The content is never taken as narrower than the view, which keeps min_ <= max_; a short
        // list gets min_ == max_ and has no scroll range. A horizontal list starts at max_, a
        // vertical one at min_.
        min_ = view_.origin.x + view_.size.width - contentW;
        max_ = view_.origin.x;
        pos_ = {max_, view_.origin.y};
        ringSize = item_width_ > 0 ? (static_cast<int>(std::ceil(view_.size.width / item_width_)) + 1) * cowCount_ : 0;
    } else {
        const float contentH = std::max(view_.size.height, (item_height_ + gap_) * lines - gap_);
        min_ = view_.origin.y + view_.size.height - contentH;
        max_ = view_.origin.y;
        pos_ = {0, min_};
        // One line more than fits, since a partly scrolled view shows pieces of two end lines. A
        // view of 300 with rows of 100 gives (3 + 1) lines, so 12 rows with 3 lanes. The test for
        // zero height avoids a division by zero.
        ringSize = item_height_ > 0 ? (static_cast<int>(std::ceil(view_.size.height / item_height_)) + 1) * cowCount_ : 0;
    }
    ringSize = std::min(count_, ringSize);
    // Touches are compared with this world-space rectangle. It is taken once per build(), so it
    // does not follow a parent that moves later.
    Vec2 lo = parent_->convertToWorldSpace(view_.origin);
    Vec2 hi = parent_->convertToWorldSpace({view_.getMaxX(), view_.getMaxY()});
    screen_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    dragFactor_ = screen_.size.width > 0 && view_.size.width > 0 ? screen_.size.width / view_.size.width : 1;
    first_ = 1;
    for (int i = 1; i <= ringSize; ++i) {
        auto row = create_item_func_();
        if (!row || !row->view()) continue;
        container_->addChild(row->view());
        ring_.push_back(row);
        ringIndex_.push_back(i);
        bindOrHide(row, i);
    }
    applyPosition();
}

// ---- moving ----

void ReList::moveContainer(float d) {
    d *= dragFactor_;
    float& p = axisPos();
    p += d;
    // Beyond a limit, three quarters of an outward step are taken back: a step of -8 below min_
    // moves only 2. Steps back towards the range count in full.
    if ((d > 0 && p > max_) || (d < 0 && p < min_)) p -= 0.75f * d;  // rubber band
    applyPosition();
    rotate(d < 0);
}

// Moves whole lines from the end that left the view to the end being uncovered, until the view is
// covered or the list ends. In a vertical list, moving towards min_ uncovers the top, so lower
// indices come in; in a horizontal one it uncovers the right side, so higher ones do.
void ReList::rotate(bool towardMin) {
    if (ring_.empty()) return;
    const int lanes = cowCount_;
    const int size = static_cast<int>(ring_.size());
    // Reorders both arrays alike and binds the moved line to new indices. With 2 lanes and a ring
    // of 1..8, moving front to back makes first_ 3 and the new line start at 3 + 8 - 2 = 9, so the
    // ring holds 3..10. If count_ is 9, the row for 10 is hidden.
    auto moveLine = [&](bool frontToBack, int firstNew) {
        const int n = std::min(lanes, size);
        if (frontToBack) {
            std::rotate(ring_.begin(), ring_.begin() + n, ring_.end());
            std::rotate(ringIndex_.begin(), ringIndex_.begin() + n, ringIndex_.end());
            for (int k = 0; k < n; ++k) {
                ringIndex_[size - n + k] = firstNew + k;
                bindOrHide(ring_[size - n + k], firstNew + k);
            }
        } else {
            std::rotate(ring_.rbegin(), ring_.rbegin() + n, ring_.rend());
            std::rotate(ringIndex_.rbegin(), ringIndex_.rbegin() + n, ringIndex_.rend());
            for (int k = 0; k < n; ++k) {
                ringIndex_[k] = firstNew + k;
                bindOrHide(ring_[k], firstNew + k);
            }
        }
    };
    // Each pass shifts one line, so the bound leaves room to catch up after a long step and still
    // guarantees an end.
    for (int guard = 0; guard < count_ + size + 1; ++guard) {
        const float P = axisPos();
        const int firstIdx = ringIndex_.front(), lastIdx = ringIndex_.back();
        const float firstPos = horizontal() ? placeOf(firstIdx).x : placeOf(firstIdx).y;
        const float lastPos = horizontal() ? placeOf(lastIdx).x : placeOf(lastIdx).y;
        if (horizontal() && towardMin) {
            const float edge = lastPos + item_half_width_ + P;
            if (edge >= view_.getMaxX()) return;
            // No item is left on this side: ratio_ changes how strongly a running glide is slowed,
            // and the ring stays as it is.
            if (lastIdx >= count_) { ratio_ = INERTIAL_RATIO_MAX; return; }
            first_ = firstIdx + lanes;
            moveLine(true, first_ + size - lanes);
        } else if (horizontal()) {
            const float edge = firstPos - item_half_width_ + P;
            if (edge <= view_.origin.x) return;
            if (firstIdx <= 1) { ratio_ = INERTIAL_RATIO_MAX; return; }
            first_ = firstIdx - lanes;
            moveLine(false, first_);
        } else if (towardMin) {
            const float edge = firstPos + item_half_height_ + P;
            if (edge >= view_.getMaxY()) return;
            if (firstIdx <= 1) { ratio_ = INERTIAL_RATIO_MAX; return; }
            first_ = firstIdx - lanes;
            moveLine(false, first_);
        } else {
            const float edge = lastPos - item_half_height_ + P;
            if (edge <= view_.origin.y) return;
            if (lastIdx >= count_) { ratio_ = INERTIAL_RATIO_MAX; return; }
            first_ = firstIdx + lanes;
            moveLine(true, first_ + size - lanes);
        }
    }
}

// ---- touch ----

bool ReList::onTouch(TouchEvent event, float x, float y) {
    if (!moveEnabled_) {
        if (event == TouchEvent::Ended) onTap(x, y);
        return noSwallow_;
    }
    switch (event) {
    case TouchEvent::Began:
        if (!screen_.containsPoint({x, y})) return false;
        start_ = current_ = {x, y};
        lastMove_ = now();
        stopGlide();
        count_ = count();
        if (touch_began_) touch_began_();
        return noSwallow_;
    case TouchEvent::Moved:
        // The distance of the latest move event is also the speed a glide starts with, so it is a
        // step per event or tick, not per second.
        speed_ = horizontal() ? x - current_.x : y - current_.y;
        current_ = {x, y};
        lastMove_ = now();
        moveContainer(speed_);
        return noSwallow_;
    case TouchEvent::Ended:
    case TouchEvent::Cancelled:
        // Compares the last move position with the start, so a drag that ends close to where it
        // began counts as a tap.
        if (std::fabs(current_.x - start_.x) < TOUCH_DIS && std::fabs(current_.y - start_.y) < TOUCH_DIS) {
            onTap(x, y);
            return noSwallow_;
        }
        // A finger that rested before lifting must not fling the list. startGlide() is still
        // called, as the list may have to return from beyond a limit.
        if (now() - lastMove_ > 0.2) speed_ = 0;
        ratio_ = 1;
        startGlide();
        return noSwallow_;
    }
    return noSwallow_;
}

void ReList::onTap(float x, float y) {
    if (!on_tap_ || !screen_.containsPoint({x, y})) return;
    // Hidden rows keep a position and must be skipped. The first hit ends the search, so a tap
    // reaches at most one row.
    for (std::size_t k = 0; k < ring_.size(); ++k) {
        auto v = ring_[k]->view();
        if (!v->isVisible()) continue;
        if (rowPlace(*v, item_half_width_, item_half_height_).containsPoint({x, y})) {
            countRowActedOn(*v);
            on_tap_(*ring_[k], ringIndex_[k], x, y);
            return;
        }
    }
}

// ---- glide ----

int ReList::inertialState() const {
    const float p = horizontal() ? pos_.x : pos_.y;
    if (p < min_) return 1;
    if (p > max_) return 2;
    return 0;
}

// Snaps exactly onto the limit once the return has reached or passed it, and tells the timer to
// stop.
bool ReList::arrived(int state) {
    float& p = axisPos();
    if (state == 1 && p >= min_) p = min_;
    else if (state == 2 && p <= max_) p = max_;
    else return false;
    applyPosition();
    return true;
}

void ReList::startGlide() {
    stopGlide();
    glideState_ = inertialState();
    // Too slow to glide: inside the limits nothing happens, outside them the list is sent back,
    // with speed and acceleration both pointing to the range.
    if (std::fabs(speed_) <= SPEED_LIMIT_STOP) {
        if (glideState_ == 0) return;
        speed_ = glideState_ == 1 ? SPEED_LIMIT_STOP : -SPEED_LIMIT_STOP;
        accel_ = glideState_ == 1 ? SPEED_DAMPING : -SPEED_DAMPING;
    } else {
        const float sign = speed_ > 0 ? 1.f : -1.f;
        speed_ = sign * std::min(SPEED_MAX, std::fabs(speed_));
        accel_ = -SPEED_DAMPING * sign;
    }
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    lastTick_ = now();
    std::weak_ptr<ReList> weak = weak_from_this();
    // The scheduler's callback holds the list weakly, so a pending glide does not prolong its
    // life.
    timer_ = e->scheduler().scheduleUpdate([weak](float) {
        auto s = weak.lock();
        if (!s) return;
        const double t = s->now();
        const float dt = static_cast<float>(t - s->lastTick_);
        s->lastTick_ = t;
        const float before = s->speed_;
        // Only the change of speed is scaled by elapsed time; the speed itself is applied once per
        // tick.
        s->speed_ += s->accel_ * dt * s->ratio_;
        s->moveContainer(s->speed_);
        if (s->glideState_ == 0) {
            // A change of sign means the damping has used up the speed. Less than 1 beyond a limit
            // is left as it is; from 20 below min_, the glide turns into a return with state 1,
            // which ends through arrived().
            if (s->speed_ == 0 || (before > 0) != (s->speed_ > 0)) {
                const int st = s->inertialState();
                const float p = s->horizontal() ? s->pos_.x : s->pos_.y;
                const float dist = st == 1 ? s->min_ - p : st == 2 ? p - s->max_ : 0;
                if (st == 0 || dist < 1) {
                    s->stopGlide();
                    return;
                }
                s->glideState_ = st;
                s->speed_ = st == 1 ? SPEED_LIMIT_STOP : -SPEED_LIMIT_STOP;
                s->accel_ = st == 1 ? SPEED_DAMPING : -SPEED_DAMPING;
            }
        } else if (s->arrived(s->glideState_)) {
            s->stopGlide();
        }
    });
}

void ReList::stopGlide() {
    // May be called at any time; without a timer it does nothing, not even log.
    if (!timer_) return;
    static std::minstd_rand pick(12345);
    platform::logInfo("__clear_timer " + std::to_string(pick() % 10000 + 1));
    if (Engine* e = Engine::currentOrNull()) e->scheduler().unschedule(*timer_);
    timer_.reset();
}

void ReList::destory() { stopGlide(); }

// ---- refresh and ordered scrolls ----

void ReList::updateCurrentItems() {
    platform::logInfo("List updateCurrentItems");
    // A different count changes the limits and perhaps the ring size, so everything is rebuilt and
    // the scroll position is lost. With an equal count, visible rows are refreshed in place.
    if (count() != count_) {
        reset();
        return;
    }
    for (std::size_t k = 0; k < ring_.size(); ++k)
        if (ring_[k]->view()->isVisible()) bindOrHide(ring_[k], ringIndex_[k]);
}

// Gives nullptr for an item outside the ring, so callers must expect it even for a valid index.
ListRowPtr ReList::getItemAt(int index) const {
    platform::logInfo("List getItemAt");
    if (index < first_ || index >= first_ + static_cast<int>(ring_.size())) return nullptr;
    for (std::size_t k = 0; k < ring_.size(); ++k)
        if (ringIndex_[k] == index) return ring_[k];
    return nullptr;
}

void ReList::jumpTo(int index, bool head) {
    stopGlide();
    count_ = count();
    if (count_ <= 0) return;
    index = std::clamp(index, 1, count_);
    const Vec2 p = placeOf(index);
    float target;
    if (horizontal())
        target = head ? view_.origin.x - p.x + item_half_width_ : view_.origin.x + view_.size.width / 2 - p.x;
    else
        target = head ? view_.origin.y + view_.size.height - p.y - item_half_height_
                      : view_.origin.y + view_.size.height / 2 - p.y;
    // With a view of 300 at origin 0 and 7 rows of 100 with gap 10, the content is 760 and min_ is
    // -460. Item 3 is centred at 490, so head gives 300 - 490 - 50 = -240 and its top edge meets
    // the view's top. Item 7 would give 200 and is clamped to 0.
    axisPos() = std::clamp(target, min_, max_);
    applyPosition();
    const int size = static_cast<int>(ring_.size());
    int first = head ? index : static_cast<int>(std::ceil(index - size / 2.0));
    // Keeps the window inside the list: with 4 rows and 7 items, centring item 7 gives first 5,
    // which is pulled back to 4 so that the ring holds 4..7.
    if (first + size - 1 > count_) first = count_ - size + 1;
    if (first < 1) first = 1;
    first_ = first;
    for (int k = 0; k < size; ++k) {
        ringIndex_[k] = first + k;
        bindOrHide(ring_[k], first + k);
    }
}

void ReList::rollListByindex(int index) { jumpTo(index, false); }
void ReList::rollListByindexForHead(int index) { jumpTo(index, true); }

// Covers the entire ring, including hidden rows and those just outside the view.
std::vector<List::DisplayItem> ReList::getDisplayItems() const {
    std::vector<List::DisplayItem> out;
    for (std::size_t k = 0; k < ring_.size(); ++k) out.push_back({ring_[k], ringIndex_[k]});
    return out;
}

// f receives a reference into ring_, so it must not trigger a build() while it still uses the row.
void ReList::runFuncDisplayItems(const std::function<void(const ListRowPtr&, int)>& f) {
    for (std::size_t k = 0; k < ring_.size(); ++k) f(ring_[k], ringIndex_[k]);
}

}  // namespace kh
