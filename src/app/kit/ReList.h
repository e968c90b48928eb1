#pragma once
// The second scroll list: it takes List's options and row protocol but moves
// its container instead of its rows. It builds a ring of rows, one line more
// than the view holds, and moves a line that leaves the view at one end to
// the other, bound to the next records. Beyond either end of the content the
// content follows a quarter of the finger (rubber band) and returns after
// the release; a fling decelerates by time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/List.h"
#include "engine/Types.h"

namespace kh {

class ReList : public std::enable_shared_from_this<ReList> {
public:
    static constexpr int DIRECTION_H = 1;
    static constexpr int DIRECTION_V = 2;
    static constexpr float TOUCH_DIS = 10;
    static constexpr float SPEED_DAMPING = 10;
    static constexpr float SPEED_LIMIT_STOP = 1;
    static constexpr float SPEED_MAX = 30;
    static constexpr float INERTIAL_RATIO_MAX = 10;
    using TouchEvent = List::TouchEvent;

    // nullptr with the broken rule in `error` when the options break List's contract.
    static std::shared_ptr<ReList> create(ListOptions options, std::string* error = nullptr);
    ~ReList();

    // Rebuilds with the current configuration, starting again at record 1.
    void reset();
    void setEnabled(bool on);
    void setMoveEnabled(bool on) { moveEnabled_ = on; }
    bool onTouch(TouchEvent event, float x, float y);
    void onTap(float x, float y);
    void updateCurrentItems();
    ListRowPtr getItemAt(int index) const;
    void rollListByindex(int index);
    void rollListByindexForHead(int index);
    void destory();
    std::vector<List::DisplayItem> getDisplayItems() const;
    void runFuncDisplayItems(const std::function<void(const ListRowPtr&, int)>& f);

    void setOnTapFunc(std::function<void(ListRow&, int, float, float)> f) { on_tap_ = std::move(f); }
    void setcowCount(int n) { cowCount_ = std::max(1, n); }
    void setItemWidth(float w) { item_width_ = w; item_half_width_ = w / 2; }
    void setItemHeight(float h) { item_height_ = h; item_half_height_ = h / 2; }

    // Operations of List that have no effect here.
    void updateItemsByRange(int, bool = false) {}
    void setMaxDisplay(int) {}
    void playEnter() {}
    void moveBy(int = 1) {}
    void rollListByDiff() {}

    // State, as the screens and tests read it.
    float minLimit() const { return min_; }
    float maxLimit() const { return max_; }
    engine::Vec2 containerPosition() const { return pos_; }
    std::size_t ringSize() const { return ring_.size(); }
    float speed() const { return speed_; }
    bool gliding() const { return timer_.has_value(); }

private:
    explicit ReList(ListOptions o);
    bool horizontal() const { return horizontal_; }
    int count() const { return get_data_count_ ? get_data_count_() : 0; }
    engine::Vec2 placeOf(int i) const;
    void place(const ListRowPtr& row, int i);
    void bindOrHide(const ListRowPtr& row, int i);
    void build();
    void moveContainer(float d);
    void rotate(bool towardMin);
    void applyPosition();
    float& axisPos() { return horizontal() ? pos_.x : pos_.y; }
    int inertialState() const;
    bool arrived(int state);
    void startGlide();
    void stopGlide();
    void jumpTo(int index, bool head);
    double now() const;

    engine::Node::Ptr container_;
    engine::Node* parent_ = nullptr;
    bool horizontal_ = false;
    bool noSwallow_ = true;
    int cowCount_ = 1;
    float gap_ = 0;
    bool playEnter_ = true;
    std::function<ListRowPtr()> create_item_func_;
    ListGetData get_data_;
    std::function<int()> get_data_count_;
    std::function<void(ListRow&, int, float, float)> on_tap_;
    std::function<void()> bottom_event_, touch_began_, touch_end_;

    engine::Rect view_;      // in the parent's coordinates
    engine::Rect screen_;    // the view on screen
    float dragFactor_ = 1;
    float item_width_ = 0, item_height_ = 0, item_half_width_ = 0, item_half_height_ = 0;
    float min_ = 0, max_ = 0;
    engine::Vec2 pos_;
    std::vector<ListRowPtr> ring_;
    std::vector<int> ringIndex_;  // record index of each ring row
    int first_ = 1;
    int count_ = 0;

    bool moveEnabled_ = true;
    engine::Vec2 start_, current_;
    double lastMove_ = 0;
    float speed_ = 0;
    float accel_ = 0;
    float ratio_ = 1;
    int glideState_ = 0;
    double lastTick_ = 0;
    std::optional<std::uint64_t> timer_;
    std::uint64_t touchListener_ = 0;
};

}  // namespace kh
