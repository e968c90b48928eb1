/*
 * Runs the floating cursor as a state machine in which touches, timers and slides all meet in
 * changeState. Leaving a state cancels its pending actions, entering one sets the display and may
 * start a timer or a slide, and the end of that action asks for the next state. Left alone at an
 * edge, the cursor waits 3 seconds at full opacity and 12 more dimmed, then slides out and stays
 * tucked until a touch. Positions count from the screen's centre, so the sign of x tells the side.
 * The red dot and the menu are separate nodes, kept at offsets from the cursor that start()
 * measures.
 */
#include "app/home/Cursor.h"

#include <cmath>

#include "app/shell/core/Channels.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/home/HomeControls.h"
#include "app/ports/HomeEntries.h"
#include "app/base/SceneKit.h"
#include "app/home/BaseUI.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh {

using namespace scenekit;
using engine::Node;

namespace {

Node* childOf(Node* n, const char* name) { return n ? n->getChildByName(name) : nullptr; }

void setVisible(Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

Cursor::Cursor(BaseUI& ui) : ui_(ui) {
    auto* e = engine::Engine::currentOrNull();
    // Without a running engine the design size stands in, so the limits derived from width and
    // height still make sense.
    const engine::Size s = e ? e->director().getVisibleSize() : engine::Director::kDesignSize;
    width = s.width;
    height = s.height;
    cursorSpr = ui.find("", "cursor");
    menuNode = ui.find("", "menu");
    redPotSpr = ui.find("", "redpot");
}

void Cursor::start() {
    initLabel();
    // setNodeOffset: after the menu's shifts.
    if (cursorSpr && redPotSpr) {
        redpotOffsetX_ = redPotSpr->getPositionX() - cursorSpr->getPositionX();
        redpotOffsetY_ = redPotSpr->getPositionY() - cursorSpr->getPositionY();
    }
    if (cursorSpr && menuNode) {
        menuOffsetX_ = menuNode->getPositionX() - cursorSpr->getPositionX();
        menuOffsetY_ = menuNode->getPositionY() - cursorSpr->getPositionY();
    }
    if (cursorSpr) {
        engine::TouchListener l;
        l.swallow = true;
        // The listener keeps a raw this, as the actions of timer() and slide() do, so the Cursor
        // must outlive them on the node.
        l.onBegan = [this](const engine::Touch& t) { return touchFunc(Began, t.location.x, t.location.y); };
        l.onMoved = [this](const engine::Touch& t) { touchFunc(Moved, t.location.x, t.location.y); };
        l.onEnded = [this](const engine::Touch& t) { touchFunc(Ended, t.location.x, t.location.y); };
        l.onCancelled = [this](const engine::Touch& t) { touchFunc(Cancelled, t.location.x, t.location.y); };
        cursorSpr->addTouchListener(std::move(l));
    }
    BaseUI::ifCursorShowRedPot(BaseUIState::instance().ifRedPotVisible);
    // This is the one target changeState accepts from CURSOR_NONE; it passes at once into the
    // slide to the nearer edge.
    changeState(CURSOR_FOLD_VISIBLE_UNSIDE);
    const int channel = StartupGlobals::instance().LOGIN_CHANNEL;
    if (channel != Channels::APPSTORE_SERVER && channel != Channels::DRUV_LOCAL_SERVER) {
        // The flag is set after the first state change, so the nodes are hidden here directly;
        // later display calls end in enforceHidden. Timers and slides keep running unseen.
        hidden_ = true;
        enforceHidden();
    }
}

// Meant to run once per menu node: a second pass would flip the arrow back and add the position
// shifts again.
void Cursor::initLabel() {
    if (!menuNode) return;
    if (Node* arrow = childOf(menuNode, "arrorR")) arrow->setScaleX(-arrow->getScaleX());
    for (const char* g : {"buttonsL", "buttonsR"}) {
        Node* group = childOf(menuNode, g);
        if (!group) continue;
        const std::pair<const char*, const char*> labels[] = {{"label1", "panel_activity_cursor_label_3"},
                                                              {"label2", "ui_main_activity"},
                                                              {"label3", "panel_activity_cursor_label_8"}};
        for (const auto& [l, key] : labels)
            if (auto* lab = dynamic_cast<engine::Label*>(childOf(group, l))) setLabelText(*lab, text(key));
        auto wire = [group](const char* name, std::function<void()> fn) {
            auto* b = dynamic_cast<engine::Button*>(childOf(group, name));
            if (!b) return;
            // Earlier listeners go first, so that one click runs fn once.
            b->removeAllEventListeners();
            b->addEventListener([fn](engine::Button&, engine::Button::Event e) {
                if (e == engine::Button::Event::Click) fn();
            });
        };
        // Each button opens the offer the port places at "menu/btn_<n>" and
        // folds the menu to its side; a button without a record does nothing.
        auto open = [this](const char* key) {
            // The record is looked up at the click and not while wiring, so an offer registered
            // later still opens.
            const auto* e = homeEntryAt(key);
            if (!e || !e->open) return;
            e->open();
            changeState(CURSOR_FOLD_VISIBLE_SIDE);
        };
        wire("btn_1", [open] {
            // Below level 10 only the toast appears: the state does not change, so the menu stays
            // open until its own timer folds it.
            if (playerLevel() < 10) return toast(text("panel_activity_cursor_label_9"));
            open("menu/btn_1");
        });
        wire("btn_2", [open] { open("menu/btn_2"); });
        wire("btn_3", [open] { open("menu/btn_3"); });
        if (Node* bg = childOf(group, "bg")) swallowTouches(*bg);
    }
    menuNode->setScale(0.85f);
    menuNode->setPositionX(menuNode->getPositionX() - 50);
    for (const char* n : {"buttonsL", "arrorL"})
        if (Node* c = childOf(menuNode, n)) c->setPositionX(c->getPositionX() - 10);
}

// ---- geometry ----

int Cursor::getNumArea(float x, float y) {
    // Each half axis belongs to one area, so only the origin falls through to 0: (0, 5) is area 1,
    // (5, 0) is 2, (0, -5) is 3 and (-5, 0) is 4.
    if (x <= 0 && y > 0) return 1;
    if (x > 0 && y >= 0) return 2;
    if (x >= 0 && y < 0) return 3;
    if (x < 0 && y <= 0) return 4;
    return 0;
}

// Limits a dragged position: x may pass the screen edge by outrage, y stays sideOffset inside it.
// On a 1000 x 600 screen the limits are 510 and 260, so (700, 300) lies in area 2 and becomes
// (510, 260).
engine::Vec2 Cursor::calcMovePos(float x, float y) const {
    const int q = getNumArea(x, y);
    if (q == 0) return {x, y};
    const float hideX = width / 2 + outrage, bandY = height / 2 - sideOffset;
    if (q == 1 || q == 4) x = std::max(x, -hideX);
    if (q == 2 || q == 3) x = std::min(x, hideX);
    if (q == 1 || q == 2) y = std::min(y, bandY);
    if (q == 3 || q == 4) y = std::max(y, -bandY);
    return {x, y};
}

// Picks the state after a drag from the cursor's distance to the resting line L. With width 1000,
// L is 460: a release at 300 gives CURSOR_FOLD_VISIBLE_UNSIDE, which slides to 460, while one at
// 480 from state 1 or 2 starts the slide out of the screen. A cursor already tucked stays tucked.
int Cursor::getStateByPos() const {
    const float x = cursorSpr ? cursorSpr->getPositionX() : 0;
    const float L = width / 2 - sideOffset;
    if (std::fabs(x) < L) return CURSOR_FOLD_VISIBLE_UNSIDE;
    if (std::fabs(x) == L) return CURSOR_FOLD_VISIBLE_SIDE;
    return current_ == 1 || current_ == 2 ? CURSOR_FOLD_HIDE_SIDE_MOVE_OUT : CURSOR_FOLD_HIDE_SIDE;
}

// The tolerance depends on the state: a movement of 5 is a drag in states 1 and 2, where the
// cursor follows the finger, but still a tap in states 5 and 6, where it does not.
bool Cursor::ifClick(float dx, float dy) const {
    if (current_ == 1 || current_ == 2) return std::fabs(dx) <= 2 && std::fabs(dy) <= 2;
    if (current_ == 5 || current_ == 6) return std::fabs(dx) <= 10 && std::fabs(dy) <= 10;
    return false;
}

// ---- touches ----

bool Cursor::touchFunc(Phase phase, float x, float y) {
    // While a slide runs, moves and releases are ignored, so the slide reaches its end and its
    // callback sets the next state.
    const bool moving = current_ == 3 || current_ == 7 || current_ == 9;
    const float dx = x - startX_, dy = y - startY_;
    switch (phase) {
        case Began:
            startX_ = x;
            startY_ = y;
            // Drags are computed from this starting position plus the whole finger movement, so
            // clamping one step does not distort the next.
            cursorX_ = cursorSpr ? cursorSpr->getPositionX() : 0;
            cursorY_ = cursorSpr ? cursorSpr->getPositionY() : 0;
            break;
        case Moved:
            if (moving || !ifCanMove()) break;
            if (current_ == CURSOR_FOLD_HIDE_SIDE) {
                const float cx = cursorSpr ? cursorSpr->getPositionX() : 0;
                // A tucked cursor is not dragged: a pull towards the middle, left from the right
                // edge or right from the left one, starts the slide back in.
                if ((dx < 0 && cx >= 0) || (dx > 0 && cx < 0)) changeState(CURSOR_FOLD_HIDE_SIDE_MOVE_IN_ON);
                break;
            }
            {
                const auto p = calcMovePos(cursorX_ + dx, cursorY_ + dy);
                setCursorPos(p.x, p.y);
            }
            break;
        case Ended:
            if (moving) break;
            if (ifClick(dx, dy)) onClick();
            else changeState(getStateByPos());
            break;
        case Cancelled:
            break;
    }
    return true;
}

void Cursor::onClick() {
    switch (current_) {
        case 1:
        case 2:
            changeState(CURSOR_UNFOLD_VISIBLE_SIDE);
            break;
        case 5:
            changeState(CURSOR_FOLD_HIDE_SIDE_MOVE_IN_ON);
            break;
        case 6:
            changeState(CURSOR_FOLD_VISIBLE_SIDE);
            break;
        default:
            break;
    }
}

// ---- state machine ----

void Cursor::changeState(int target) {
    // Until start() requests the first state, other requests are dropped.
    if (current_ == CURSOR_NONE && target != CURSOR_FOLD_VISIBLE_UNSIDE) return;
    // Asking for the current state again does not restart its timer.
    if (target == current_) return;
    stateEnd();
    current_ = target;
    // stateStart may call changeState itself, as state 8 does, so current_ can already differ from
    // target when it returns.
    stateStart();
    enforceHidden();
}

void Cursor::stateStart() {
    const float x = cursorSpr ? cursorSpr->getPositionX() : 0;
    switch (current_) {
        case 1:
            setMenu(false, false);
            setHalfOpacity(false);
            setRedPotState(ifShowRedPot_, true);
            timer(3, CURSOR_FOLD_UNVISIBLE_SIDE);
            break;
        case 2:
            setMenu(false, false);
            setHalfOpacity(true);
            setRedPotState(ifShowRedPot_, true);
            timer(12, CURSOR_FOLD_HIDE_SIDE_MOVE_OUT);
            break;
        case 3:
            // Going out on the right, the dot switches to its left picture, the side that faces
            // the screen. State 5 leaves the dot untouched, so this choice lasts while the cursor
            // is tucked.
            if (x >= 0) setRedPotState(ifShowRedPot_, false);
            slide(x < 0 ? -(width / 2 + outrage) : width / 2 + outrage, hidespeed, false, CURSOR_FOLD_HIDE_SIDE);
            break;
        case 5:
            setMenu(false, false);
            setHalfOpacity(false);
            break;
        case 6:
            // A cursor on the right half opens the left-hand group, and one on the left half the
            // right-hand group.
            setMenu(true, x >= 0);
            setHalfOpacity(false);
            setRedPotState(ifShowRedPot_, true);
            timer(10, CURSOR_FOLD_VISIBLE_SIDE);
            break;
        case 7:
            slide(x < 0 ? -(width / 2 - sideOffset) : width / 2 - sideOffset, slidespeed, false, CURSOR_FOLD_VISIBLE_SIDE);
            break;
        case 8:
            setMenu(false, false);
            setHalfOpacity(false);
            setRedPotState(ifShowRedPot_, true);
            changeState(CURSOR_FOLD_UNVISIBLE_UNSIDE_MOVE);
            break;
        case 9:
            stopAll();
            slide(x < 0 ? -(width / 2 - sideOffset) : width / 2 - sideOffset, hidespeed, true,
                  CURSOR_UNFOLD_VISIBLE_SIDE);
            break;
        default:
            break;
    }
}

void Cursor::stateEnd() {
    switch (current_) {
        case 1:
        case 2:
        case 5:
        case 6:
            stopAll();
            break;
        case 3:
        case 7:
            // The cursor's own action is left alone here, since this change normally comes from
            // the last step of that very sequence. The followers run separate actions, so they are
            // stopped and put back at their exact offsets.
            stopFollowers(true);
            break;
        case 8:
            stopFollowers(false);
            break;
        default:
            break;
    }
}

void Cursor::stopAll() {
    for (Node* n : {cursorSpr, redPotSpr, menuNode})
        if (n) n->stopAllActions();
}

void Cursor::stopFollowers(bool realign) {
    for (Node* n : {redPotSpr, menuNode})
        if (n) n->stopAllActions();
    if (!realign || !cursorSpr) return;
    if (redPotSpr)
        redPotSpr->setPosition(cursorSpr->getPositionX() + redpotOffsetX_, cursorSpr->getPositionY() + redpotOffsetY_);
    if (menuNode) menuNode->setPosition(cursorSpr->getPositionX() + menuOffsetX_, cursorSpr->getPositionY() + menuOffsetY_);
}

void Cursor::timer(float seconds, int target) {
    if (!cursorSpr) return;
    using namespace engine;
    // The delay runs as an action on the cursor node, so stopAll() in stateEnd cancels it and a
    // timer of a state already left cannot fire.
    cursorSpr->runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this, target] { changeState(target); })}));
}

void Cursor::slide(float targetX, float speed, bool elastic, int arrival) {
    if (!cursorSpr) return;
    using namespace engine;
    const float d = targetX - cursorSpr->getPositionX();
    // The time follows from the distance: from 460 to 510 at hidespeed 110 takes about 0.45
    // seconds.
    const float t = std::fabs(d) / speed;
    // Builds a fresh action per node, because a running action keeps the progress of its one
    // target.
    auto move = [&]() -> ActionPtr {
        ActionPtr m = MoveBy::create(t, {d, 0});
        return elastic ? ActionPtr(EaseElasticOut::create(m)) : m;
    };
    for (Node* n : {redPotSpr, menuNode})
        if (n) n->runAction(move());
    cursorSpr->runAction(Sequence::create({move(), CallFunc::create([this, arrival, elastic] {
                                               // Only the elastic slide, used by state 9, resets
                                               // the display on arrival; the state that follows
                                               // then opens the menu.
                                               if (elastic) {
                                                   setMenu(false, false);
                                                   setHalfOpacity(false);
                                                   setRedPotState(ifShowRedPot_, true);
                                               }
                                               changeState(arrival);
                                           })}));
}

// ---- display ----

void Cursor::setCursorPos(float x, float y) {
    if (cursorSpr) cursorSpr->setPosition(x, y);
    if (redPotSpr) redPotSpr->setPosition(x + redpotOffsetX_, y + redpotOffsetY_);
    if (menuNode) menuNode->setPosition(x + menuOffsetX_, y + menuOffsetY_);
}

void Cursor::setMenu(bool show, bool left) {
    setVisible(menuNode, show);
    if (show) {
        setVisible(childOf(menuNode, "arrorL"), left);
        setVisible(childOf(menuNode, "buttonsL"), left);
        setVisible(childOf(menuNode, "arrorR"), !left);
        setVisible(childOf(menuNode, "buttonsR"), !left);
    }
    enforceHidden();
}

void Cursor::setHalfOpacity(bool half) {
    const std::uint8_t o = half ? 130 : 255;
    if (cursorSpr) cursorSpr->setOpacity(o);
    if (redPotSpr) redPotSpr->setOpacity(o);
}

void Cursor::setRedPotState(bool show, bool right) {
    setVisible(redPotSpr, show);
    // The dot also appears inside both button groups, so it is already right whichever side
    // unfolds.
    for (const char* g : {"buttonsL", "buttonsR"}) setVisible(childOf(childOf(menuNode, g), "redpot"), show);
    if (show) {
        setVisible(childOf(redPotSpr, "right"), right);
        setVisible(childOf(redPotSpr, "left"), !right);
    }
    enforceHidden();
}

void Cursor::redPotRequest(bool show) {
    // The result is stored before the early return, so a request that cannot be drawn now still
    // counts at the next state change.
    ifShowRedPot_ = playerLevel() < 10 ? false : show;
    if (!cursorSpr || BaseUI::getInstance() != &ui_) return;
    const float x = cursorSpr->getPositionX();
    // The left picture is used only for a cursor tucked at the right edge, matching state 3.
    setRedPotState(ifShowRedPot_, !(show && x > 0 && current_ == CURSOR_FOLD_HIDE_SIDE));
}

void Cursor::enforceHidden() {
    // Called after each display change, because setMenu and setRedPotState may just have made a
    // node visible again.
    if (!hidden_) return;
    setVisible(cursorSpr, false);
    setVisible(menuNode, false);
    setVisible(redPotSpr, false);
}

}  // namespace kh
