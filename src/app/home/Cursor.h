#pragma once
// The floating cursor of the home-port screen: a small button on the left
// or right edge that the player drags along the edge, to the other edge or
// past the edge to tuck it away; a tap unfolds a menu of three entries. One
// state machine, driven by timers (actions on the cursor node) and by the
// touches that begin on the cursor.

#include <memory>

#include "engine/Node.h"

namespace kh {

class BaseUI;

class Cursor {
public:
    enum State {
        CURSOR_NONE = 0,
        CURSOR_FOLD_VISIBLE_SIDE = 1,
        CURSOR_FOLD_UNVISIBLE_SIDE = 2,
        CURSOR_FOLD_HIDE_SIDE_MOVE_OUT = 3,
        CURSOR_FOLD_HIDE_SIDE_MOVE_IN = 4,
        CURSOR_FOLD_HIDE_SIDE = 5,
        CURSOR_UNFOLD_VISIBLE_SIDE = 6,
        CURSOR_FOLD_UNVISIBLE_UNSIDE_MOVE = 7,
        CURSOR_FOLD_VISIBLE_UNSIDE = 8,
        CURSOR_FOLD_HIDE_SIDE_MOVE_IN_ON = 9,
    };
    static constexpr float sideOffset = 40, slidespeed = 450, hidespeed = 110, outrage = 10;
    enum Phase { Began, Moved, Ended, Cancelled };

    explicit Cursor(BaseUI& ui);
    // The creation steps after the record: labels, offsets, touches, the
    // recorded red dot, the first state change and the channel rule.
    void start();

    void redPotRequest(bool show);
    bool touchFunc(Phase phase, float x, float y);
    void changeState(int target);
    int state() const { return current_; }
    static int getNumArea(float x, float y);  // 0 at the exact centre
    engine::Vec2 calcMovePos(float x, float y) const;
    int getStateByPos() const;
    bool ifClick(float dx, float dy) const;
    bool ifCanMove() const { return current_ == 1 || current_ == 2 || current_ == 5; }
    bool effectiveRedPot() const { return ifShowRedPot_; }
    bool hiddenForChannel() const { return hidden_; }

    engine::Node* cursorSpr = nullptr;
    engine::Node* menuNode = nullptr;
    engine::Node* redPotSpr = nullptr;
    float width = 0, height = 0;

private:
    void stateStart();
    void stateEnd();
    void onClick();
    void setCursorPos(float x, float y);
    void setMenu(bool show, bool left);
    void setHalfOpacity(bool half);
    void setRedPotState(bool show, bool right);
    void slide(float targetX, float speed, bool elastic, int arrival);
    void timer(float seconds, int target);
    void stopAll();
    void stopFollowers(bool realign);
    void initLabel();
    void enforceHidden();

    BaseUI& ui_;
    int current_ = CURSOR_NONE;
    float startX_ = 0, startY_ = 0, cursorX_ = 0, cursorY_ = 0;
    float redpotOffsetX_ = 0, redpotOffsetY_ = 0, menuOffsetX_ = 0, menuOffsetY_ = 0;
    bool ifShowRedPot_ = false;
    bool hidden_ = false;
};

}  // namespace kh
