#pragma once
// The scroll list: a vertical or horizontal strip of rows inside the clipped
// area of a layout `list` node. Rows exist only for a window of records
// around the visible part; the list moves its rows (never its container),
// adds lines at one end and discards them at the other, glides after a
// fling and springs back at its ends. Rows are the caller's objects (the row
// protocol of ListRow); records come from the caller's data functions.
//
// ItemPool keeps rows that left the window for reuse, when asked to.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh {

using ListRecord = std::any;

// A row of a list: its view, bound to one record at a time.
class ListRow {
public:
    virtual ~ListRow() = default;
    virtual engine::Node::Ptr view() = 0;
    virtual void setData(const ListRecord& record, int index) = 0;
    virtual void destory() {}
    virtual void update(const ListRecord&) {}
    virtual int getIndex() const { return 0; }
    // The target of the row's running snap animation along the axis.
    std::optional<float> move_to;
};
using ListRowPtr = std::shared_ptr<ListRow>;

// A list counts on a row's view each time it runs the row's action, under
// this property: what the explorer reads to tell that the row acted on is
// the row tapped.
inline constexpr const char* kRowActedOn = "listRowActedOn";
void countRowActedOn(engine::Node& rowView);

// get_data(first, last): the records first..last (1-based, inclusive);
// get_data(index, nothing): the record at index as a list of one, or empty.
using ListGetData = std::function<std::vector<ListRecord>(int first, std::optional<int> last)>;

struct ListOptions {
    engine::Node::Ptr container;
    std::optional<int> direction;  // List: DIRECTION_H when absent; ReList: vertical
    bool inertial = true;
    bool noSwallow = true;
    int cowCount = 1;
    float gap = 0;
    std::function<ListRowPtr()> create_item_func;
    bool item_pool_on = false;
    ListGetData get_data;
    std::function<int()> get_data_count;
    std::optional<float> item_width, item_height;
    std::optional<int> max_display;
    std::function<void(ListRow&, int index, float x, float y)> onTap;
    std::function<void()> bottomEvent;
    bool donot_play = false;
    std::function<void()> touchBeganFun, touchEndFun;
};

class ItemPool {
public:
    ItemPool(std::function<ListRowPtr()> createFunc, int initialCount = 0);
    ListRowPtr poll();
    // false ("item is nil") for a missing row.
    bool push(ListRowPtr row);
    void destory();
    std::size_t size() const { return pool_.size(); }

private:
    std::function<ListRowPtr()> itemCreateFunc_;
    std::vector<ListRowPtr> pool_;
    std::vector<engine::Node::Ptr> holds_;
};

class List : public std::enable_shared_from_this<List> {
public:
    static constexpr int DIRECTION_H = 1;
    static constexpr int DIRECTION_V = 2;
    enum class TouchEvent { Began, Moved, Ended, Cancelled };

    // nullptr with the broken rule in `error` (and the log) when the options
    // break the contract ("MUST HAVE a container", ...).
    static std::shared_ptr<List> create(ListOptions options, std::string* error = nullptr);
    ~List();

    void setEnabled(bool on);
    void setMoveEnabled(bool on) { moveEnabled = on; }
    void destory();
    void initItems(int first, int last);
    void reset();
    void setMaxDisplay(int n);
    void setOnTapFunc(std::function<void(ListRow&, int, float, float)> f) { on_tap_ = std::move(f); }
    void setcowCount(int n) { cowCount = n; }
    void setItemWidth(float w) { item_width_ = w; item_half_width_ = w / 2; }
    void setItemHeight(float h) { item_height_ = h; item_half_height_ = h / 2; }
    int getHeadIndex() const { return head_; }
    int getTailIndex() const { return tail_; }
    ListRowPtr getItemAt(int index) const;
    void updateCurrentItemsData();
    struct DisplayItem {
        ListRowPtr item;
        int index;
    };
    std::vector<DisplayItem> getDisplayItems() const;
    void runFuncDisplayItems(const std::function<void(const ListRowPtr&, int)>& f);
    std::optional<engine::Vec2> getItemWorldPointByIndex(int index, float dx = 0, float dy = 0) const;
    void playEnter();

    // Moving (touch, glide, snaps, ordered scrolls, refreshes).
    bool onTouch(TouchEvent event, float x, float y);
    void onTap(float x, float y);
    // A tap that one of the row's own buttons took: that row's tap callback.
    void tapRow(const ListRow& row, float x, float y);
    void moveItem(float diff);
    bool onMoveEnd(bool isupdate = false);
    void inertialMove();
    void moveBy(int n = 1);
    void updateCurrentItems();
    void updateItemsByRange(int m, bool isWholeBottom = false);
    void rollListByindex(int index);
    void rollListByindexForHead(int index);
    void rollListByDiff();
    float isOnBottom() const;

    // State, as the screens and tests read it.
    int cowCount = 1;
    std::optional<bool> moveEnabled;
    std::optional<std::uint64_t> inertial_scheduler;
    float offset = 0;
    float diff = 0;
    int pages_num = 0;
    bool android = false;  // the Android drag threshold
    int maxDisplay() const { return max_display_; }
    std::size_t slotCount() const { return items_.size(); }

private:
    explicit List(ListOptions o);
    int count() const { return get_data_count_ ? get_data_count_() : 0; }
    float axis(const ListRowPtr& row) const;
    void setAxis(const ListRowPtr& row, float v) const;
    engine::Vec2 placeOf(int i) const;
    void setItem(int start, bool front);
    ListRowPtr makeRow();
    void dropSlot(const ListRowPtr& row);
    void clearChildren();
    void stopGlide();
    bool snapStart();
    bool snapEnd();
    void snapRow(const ListRowPtr& row, float target);
    std::optional<float> lastRowAxis() const;
    void syntheticDrag(float L, bool horizontalMoves);
    void rebindFrom(const std::vector<ListRecord>& records);
    // rebindFrom, then: no rows left, reset and false; else the rows padded
    // with empty slots to whole lines, tail_ at the last slot, and true.
    bool rebindWindow(const std::vector<ListRecord>& records);
    float pitch() const { return horizontal() ? item_width_ + gap_ : item_height_ + gap_; }
    bool horizontal() const { return direction_ == DIRECTION_H; }
    engine::Rect computeBoundingBox() const;

    engine::Node::Ptr container_;
    engine::Node* parent_ = nullptr;
    engine::Rect boundingBox_;
    int direction_ = DIRECTION_H;
    bool inertial = true;
    bool noSwallow = true;
    float gap_ = 0;
    std::function<ListRowPtr()> create_item_func_;
    ListGetData get_data_;
    std::function<int()> get_data_count_;
    std::function<void(ListRow&, int, float, float)> on_tap_;
    std::function<void()> bottom_event_, touchBeganFun, touchEndFun;
    bool item_pool_on_ = false;
    std::unique_ptr<ItemPool> itemPool_;
    float parent_width_ = 0, parent_height_ = 0, parent_half_width_ = 0, parent_half_height_ = 0;
    float item_width_ = 0, item_height_ = 0, item_half_width_ = 0, item_half_height_ = 0;
    float item_head = 0, item_tail = 0, hide_min = 0, hide_max = 0, show_min = 0, show_max = 0;
    int max_items_in_one_page_ = 0;
    int max_display_ = 0;
    bool play_after_create = true;
    std::vector<ListRowPtr> items_;
    int head_ = 1, tail_ = 0;
    bool moved = false;
    float o_ = 0, start_ = 0;
    std::uint64_t touchListener_ = 0;
    bool destroyed_ = false;
};

// The place of a row in world space: the row's size centred on its position
// (a row stands with its middle at its position in the list's container).
engine::Rect rowPlace(const engine::Node& view, float halfWidth, float halfHeight);

// The options' contract of both scroll lists: false, with the broken rule in
// `error` and the log, when they break it.
bool checkListOptions(const ListOptions& o, std::string* error);

// Turns a list's touch listener on (once) or off (both scroll lists listen
// this way): on, it feeds the touches of the whole screen to onTouch through
// a listener on the container, kept in `handle`; off, it removes that
// listener. Does nothing without a container or a running engine.
void setListTouchEnabled(engine::Node* container, std::uint64_t& handle, bool on, bool swallow,
                         std::function<bool(List::TouchEvent, float, float)> onTouch);

// A list's touch handler that holds the list weakly: false once it is gone.
template <class L>
std::function<bool(List::TouchEvent, float, float)> weakListTouch(std::weak_ptr<L> list) {
    return [list](List::TouchEvent e, float x, float y) {
        auto s = list.lock();
        return s && s->onTouch(e, x, y);
    };
}

}  // namespace kh
