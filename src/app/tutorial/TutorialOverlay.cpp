/*
 * Builds the overlays that lead the player to one control, and decides for each touch whether it
 * is swallowed or goes on to what lies below. Each factory assembles its nodes and ends by adding
 * one touch handler. buildWindow must run before an arrow is placed, because the arrow hangs on
 * block_, and talkKey_ must be set before buildDialogue, because showLine reads it. An overlay
 * with a dialogue starts in Phase::Dialogue and counts line_ up by touches; after the last line it
 * either runs read_ or goes over to pointing.
 */
#include "app/tutorial/TutorialOverlay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/SceneKit.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/ColorLabel.h"
#include "app/kit/LayoutLoader.h"
#include "app/tutorial/TutorialTables.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

namespace kh {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace tutorial_overlay {

constexpr float kLabelWidth = 450, kLabelHeight = 150, kFontSize = 20;
constexpr int kFrameCount = 14;

// Portrait code to image: the three advisors, the player's own head (5),
// anything else the fourth picture.
std::string portraitImage(int code) {
    if (code >= 1 && code <= 3) return "tutorial_" + std::to_string(code) + ".png";
    if (code == 5) {
        // Only the last two digits of the head number pick the picture, without zero padding: 1203
        // gives "person-3.png".
        const int head = PlayerOptData::instance().getHead() % 100;
        return "person-" + std::to_string(head) + ".png";
    }
    return "tutorial_4.png";
}

// Two opposite moves of half a second each add up to zero, so the arrow is back at its place every
// second and does not drift however long it runs.
std::shared_ptr<engine::Action> bounce(Vec2 toward) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, toward), engine::MoveBy::create(0.5f, Vec2{-toward.x, -toward.y})}));
}

std::shared_ptr<ColorLabel> lineLabel(const std::string& line) {
    auto label = ColorLabel::create(kLabelWidth, kLabelHeight, kFontSize);
    TutorialOverlay::ColorTextFunc(*label, line);
    label->layer->setName("line");
    return label;
}

bool hexColour(const std::string& s, engine::Color3B& out) {
    // With exactly six hex digits ensured here, strtol can neither stop early nor overflow:
    // "FF8000" becomes 255, 128, 0. On false, out is left untouched.
    if (s.size() != 6) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    const long v = std::strtol(s.c_str(), nullptr, 16);
    out = {static_cast<std::uint8_t>((v >> 16) & 0xff), static_cast<std::uint8_t>((v >> 8) & 0xff),
           static_cast<std::uint8_t>(v & 0xff)};
    return true;
}

// The overlay's one touch handler: sees every touch first, claims (and
// swallows) what `claims` says.
void listen(TutorialOverlay& o, std::function<bool(TutorialOverlay&, const engine::Touch&)> claims) {
    // The handler is given to the overlay itself, so it holds only a weak pointer; a strong one
    // would keep the overlay alive through its own listener. shared_from_this needs an overlay
    // already owned by a shared_ptr, so this cannot be called from a constructor.
    std::weak_ptr<TutorialOverlay> weak = std::static_pointer_cast<TutorialOverlay>(o.shared_from_this());
    engine::TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    l.onBegan = [weak, claims = std::move(claims)](const engine::Touch& t) {
        auto self = weak.lock();
        return self && claims(*self, t);
    };
    o.addTouchListener(std::move(l));
}

}  // namespace tutorial_overlay

// Without a running engine the layout falls back to 1136 x 640.
Size TutorialOverlay::screenSize() {
    if (auto* e = engine::Engine::currentOrNull()) return e->director().getVisibleSize();
    return {1136, 640};
}

// Walks the line from one '#' to the next. "Attack #FF0000now#!" gives "Attack " in white, "now"
// in red and "!" in white. The last argument of addString is true only for the piece that ends the
// line; an empty line still adds one empty piece with it set.
void TutorialOverlay::ColorTextFunc(ColorLabel& label, const std::string& line) {
    const engine::Color3B white{255, 255, 255};
    const std::string font = scenekit::uiFont();
    std::size_t at = 0;
    while (true) {
        const std::size_t open = line.find('#', at);
        if (open == std::string::npos) {
            label.addString(line.substr(at), font, white, true);
            return;
        }
        if (open > at) label.addString(line.substr(at, open - at), font, white);
        engine::Color3B colour = white;
        // A code that is not six hex digits turns the run white, but its six characters are
        // skipped all the same and do not appear in the text.
        if (!tutorial_overlay::hexColour(line.substr(open + 1, 6), colour)) colour = white;
        // The limit keeps substr from throwing when fewer than six characters follow the '#': for
        // "#AB" start is 3, the line's length, and the run is empty.
        const std::size_t start = std::min(line.size(), open + 7);
        const std::size_t close = line.find('#', start);
        // A run that is never closed takes the rest of the line.
        if (close == std::string::npos) {
            label.addString(line.substr(start), font, colour, true);
            return;
        }
        label.addString(line.substr(start, close - start), font, colour, close + 1 == line.size());
        at = close + 1;
        if (at >= line.size()) return;
    }
}

// Cuts the screen into four pieces around the window: left and right at full height, bottom and
// top only as wide as the window, so none overlap. On 1136 x 640 a 100 x 80 window at (500, 300)
// leaves 450 on the left, 586 on the right, 260 below and 300 above. An opacity of 0 leaves the
// pieces unseen; which touches pass is decided by the handler.
void TutorialOverlay::buildWindow(Vec2 centre, float width, float height, std::uint8_t opacity) {
    const Size screen = screenSize();
    window_ = Rect(centre.x - width / 2, centre.y - height / 2, width, height);
    block_ = Node::create();
    block_->setName("block");
    block_->setContentSize(screen);
    const float x0 = window_.getMinX(), x1 = window_.getMaxX(), y0 = window_.getMinY(), y1 = window_.getMaxY();
    // A window reaching past a screen edge would give a piece a negative size, so each size stops
    // at zero.
    const Rect pieces[] = {Rect(0, 0, std::max(0.0f, x0), screen.height),
                           Rect(x1, 0, std::max(0.0f, screen.width - x1), screen.height),
                           Rect(x0, 0, width, std::max(0.0f, y0)),
                           Rect(x0, y1, width, std::max(0.0f, screen.height - y1))};
    for (const Rect& r : pieces) {
        auto piece = engine::LayerColor::create({0, 0, 0, opacity}, r.size);
        piece->setPosition(r.origin);
        block_->addChild(piece);
    }
    std::vector<std::string> names;
    for (int i = 1; i <= tutorial_overlay::kFrameCount; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "tutorial_frame_%03d.png", i);
        names.emplace_back(name);
    }
    auto frame = engine::Sprite::createWithSpriteFrameName(names.front());
    if (!frame) frame = engine::Sprite::create(Size{100, 100});
    frame->setName("frame");
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(centre);
    // The scale takes the frame picture as 100 x 100 and adds 8, a margin of 4 on each side: a
    // window 170 wide gives 1.78.
    frame->setScale((width + 8) / 100, (height + 8) / 100);
    if (auto animation = engine::Animation::createWithFrameNames(names, 1.0f / tutorial_overlay::kFrameCount))
        frame->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    frame_ = frame;
}

void TutorialOverlay::buildArrow(int placement, Vec2 centre, float width, float height) {
    auto arrow = scenekit::image("tutorial_arrow.png");
    arrow->setName("arrow");
    arrow->setAnchorPoint({0.5f, 0.5f});
    const Size a = arrow->getContentSize();
    // A control at the screen's edge leaves no room on its side: the arrow
    // points from the opposite side, so that it stays on screen.
    const Size screen = screenSize();
    // The room tested is the gap plus the arrow's whole extent, the same distances the second
    // switch places it by. At a screen height of 640, a window 80 high centred at y 600 has no
    // room above, so the arrow goes below. Any value other than up, down or right counts as left,
    // in both switches.
    switch (placement) {
        case TutorialTables::ArrowUp:
            if (centre.y + height / 2 + a.height + 40 > screen.height) placement = TutorialTables::ArrowDown;
            break;
        case TutorialTables::ArrowDown:
            if (centre.y - height / 2 - a.height - 40 < 0) placement = TutorialTables::ArrowUp;
            break;
        case TutorialTables::ArrowRight:
            if (centre.x + width / 2 + a.width + 20 > screen.width) placement = TutorialTables::ArrowLeft;
            break;
        default:
            if (centre.x - width / 2 - a.width - 20 < 0) placement = TutorialTables::ArrowRight;
            break;
    }
    // The picture points left unrotated, which suits the right side; the other sides rotate it to
    // face the window. Each bounce first moves 20 toward the window and back, so it never goes
    // farther out than the position set here.
    switch (placement) {
        case TutorialTables::ArrowUp:
            arrow->setRotation(270);
            arrow->setPosition(centre.x, centre.y + height / 2 + a.height / 2 + 40);
            arrow->runAction(tutorial_overlay::bounce({0, -20}));
            break;
        case TutorialTables::ArrowDown:
            arrow->setRotation(90);
            arrow->setPosition(centre.x, centre.y - height / 2 - a.height / 2 - 40);
            arrow->runAction(tutorial_overlay::bounce({0, 20}));
            break;
        case TutorialTables::ArrowRight:
            arrow->setPosition(centre.x + width / 2 + a.width / 2 + 20, centre.y);
            arrow->runAction(tutorial_overlay::bounce({-20, 0}));
            break;
        default:
            arrow->setRotation(180);
            arrow->setPosition(centre.x - width / 2 - a.width / 2 - 20, centre.y);
            arrow->runAction(tutorial_overlay::bounce({20, 0}));
            break;
    }
    arrow_ = arrow;
    block_->addChild(arrow_);
}

void TutorialOverlay::buildDialogue() {
    const Size screen = screenSize();
    dialog_ = engine::LayerColor::create({0, 0, 0, 100}, screen);
    dialog_->setName("dialog");
    auto talk = Node::create();
    talk->setName("talk");
    std::shared_ptr<LayoutNode> box = LayoutLoader::load(screen::layoutPath() + "panel_tutorial");
    // If the layout does not load, an empty node stands in for the box and also holds the text, so
    // showLine has a parent for the label in either case.
    box_ = box ? std::static_pointer_cast<Node>(box) : Node::create();
    box_->setName("box");
    box_->setPosition(screen.width / 2, screen.height / 2 - 100);
    textHolder_ = box ? box->getChild("text") : nullptr;
    if (!textHolder_) textHolder_ = box_;
    // The box needs its parent before showLine runs, because showLine adds the portrait to that
    // parent.
    talk->addChild(box_, 0);
    dialog_->addChild(talk);
    line_ = 1;
    showLine();
}

// Shows line line_, counted from 1, in place of the one before. A missing talk or a number out of
// range returns before anything is removed, so the screen stays as it was.
void TutorialOverlay::showLine() {
    const Size screen = screenSize();
    const auto* talk = TutorialTables::talk(talkKey_);
    if (!talk || line_ < 1 || line_ > static_cast<int>(talk->localeKeys.size())) return;
    textHolder_->removeAllChildren();
    shownLine_ = screen::text(talk->localeKeys[line_ - 1]);
    auto label = tutorial_overlay::lineLabel(shownLine_);
    // The box is centred on its origin; the label's position is its area's top-left corner.
    label->layer->setPosition(-tutorial_overlay::kLabelWidth / 2, tutorial_overlay::kLabelHeight / 2);
    textHolder_->addChild(label->layer);
    // A talk may have fewer portraits than lines; a line without one gets code 0, which
    // portraitImage turns into the fourth picture.
    const int code = line_ - 1 < static_cast<int>(talk->portraits.size()) ? talk->portraits[line_ - 1] : 0;
    if (portrait_) portrait_->removeFromParent();
    portrait_ = scenekit::image(tutorial_overlay::portraitImage(code));
    portrait_->setName("portrait");
    portrait_->setAnchorPoint({0.5f, 0.5f});
    // The player's own head stands on the right and the other speakers on the left, as if facing
    // each other across the box.
    portrait_->setPosition(code == 5 ? screen.width / 2 + 360 : screen.width / 2 - 360, screen.height / 2 - 20);
    box_->getParent()->addChild(portrait_, 1);
}

// Ends the dialogue and shows the frame and arrow that CreateClippingNode hid. From here on, the
// handler tests touches against the touch window instead of turning lines.
void TutorialOverlay::startPointing() {
    phase_ = Phase::Pointing;
    if (box_)
        if (auto* mark = box_->getChildByName("btn")) mark->setVisible(false);
    if (dialog_) dialog_->setVisible(false);
    if (frame_) frame_->setVisible(true);
    if (arrow_) arrow_->setVisible(true);
}

bool TutorialOverlay::onDialogueTouch() {
    const auto* talk = TutorialTables::talk(talkKey_);
    const int lines = talk ? static_cast<int>(talk->localeKeys.size()) : 0;
    if (read_) {  // the closing dialogue: one more line, then it is read
        if (line_ < lines) {
            ++line_;
            showLine();
        } else {
            // The callback may remove this overlay, so a copy is run: the function then does not
            // depend on the member read_ staying in place.
            auto read = read_;
            read();
        }
        return true;
    }
    if (lines > 1 && line_ < lines) {
        ++line_;
        showLine();
        return true;
    }
    startPointing();
    return true;
}

std::shared_ptr<TutorialOverlay> TutorialOverlay::CreateClippingNode(Vec2 centre, float width, float height,
                                                                     Rect touch, const std::string& talkKey) {
    auto o = std::make_shared<TutorialOverlay>();
    o->setName("tutorial_overlay");
    o->talkKey_ = talkKey;
    o->touch_ = touch;
    o->setContentSize(screenSize());
    o->buildWindow(centre, width, height, 0);
    o->buildArrow(TutorialTables::arrow(talkKey), centre, width, height);
    const auto* talk = TutorialTables::talk(talkKey);
    o->addChild(o->frame_, 1);
    // The portraits decide whether there is a dialogue: a talk without any goes straight to
    // pointing, even if it has lines.
    if (talk && !talk->portraits.empty()) {
        o->phase_ = Phase::Dialogue;
        o->buildDialogue();
        o->addChild(o->dialog_, 2);
        o->frame_->setVisible(false);
        o->arrow_->setVisible(false);
    }
    o->addChild(o->block_, 3);
    const Size screen = screenSize();
    o->setPosition(-screen.width / 2, -screen.height / 2);
    // Returning true swallows the touch; returning false lets it go on to the control. onUse
    // therefore runs before the control has acted on the touch. Without a useArea the whole touch
    // window counts as use.
    tutorial_overlay::listen(*o, [](TutorialOverlay& self, const engine::Touch& t) {
        if (self.phase_ == Phase::Dialogue) return self.onDialogueTouch();
        if (!self.touch_.containsPoint(t.location)) return true;
        if (self.onUse && (!self.useArea || self.useArea->containsPoint(t.location))) self.onUse();
        return false;
    });
    return o;
}

std::shared_ptr<TutorialOverlay> TutorialOverlay::createDimmed(Vec2 p, Size s, Rect b) {
    auto o = std::make_shared<TutorialOverlay>();
    o->setName("tutorial_overlay");
    o->touch_ = b;
    o->setContentSize(screenSize());
    // The window hangs from its lower-right corner, which is the control's
    // own (the measure is the control's centre): the window covers the
    // control and the arrow stands just right of it, level with its middle.
    const Vec2 moved{p.x + s.width / 2, p.y - s.height / 2};
    // The two shifts cancel out, so the window is centred on p: for p (200, 100) and a size of 80
    // x 40, moved is (240, 80) and centre is (200, 100) again. moved itself only serves to place
    // the arrow, here at height 100.
    const Vec2 centre{moved.x - s.width / 2, moved.y + s.height / 2};
    o->buildWindow(centre, s.width, s.height, 150);
    o->addChild(o->block_, 1);
    o->addChild(o->frame_, 2);
    auto arrow = scenekit::image("tutorial_arrow.png");
    arrow->setName("arrow");
    arrow->setAnchorPoint({0.5f, 0.5f});
    arrow->setPosition(moved.x + arrow->getContentSize().width / 2 + 20, moved.y + s.height / 2);
    arrow->runAction(tutorial_overlay::bounce({-20, 0}));
    o->arrow_ = arrow;
    o->block_->addChild(arrow);
    const Size screen = screenSize();
    o->setPosition(-screen.width / 2, -screen.height / 2);
    // This variant has no dialogue and phase_ keeps its initial Pointing, so the handler goes
    // straight to the touch window.
    tutorial_overlay::listen(*o, [](TutorialOverlay& self, const engine::Touch& t) {
        if (!self.touch_.containsPoint(t.location)) return true;
        if (self.onUse && (!self.useArea || self.useArea->containsPoint(t.location))) self.onUse();
        return false;
    });
    return o;
}

std::shared_ptr<TutorialOverlay> TutorialOverlay::createFinalDialogue(const std::string& talkKey,
                                                                      std::function<void()> read) {
    auto o = std::make_shared<TutorialOverlay>();
    o->setName("tutorial_overlay");
    o->talkKey_ = talkKey;
    // read must hold a function: onDialogueTouch tells a closing dialogue by it. With an empty one
    // the touch after the last line would go to startPointing, and this overlay has no frame,
    // arrow or touch window to point with.
    o->read_ = std::move(read);
    o->phase_ = Phase::Dialogue;
    o->setContentSize(screenSize());
    o->buildDialogue();
    o->addChild(o->dialog_, 2);
    const Size screen = screenSize();
    o->setPosition(-screen.width / 2, -screen.height / 2);
    tutorial_overlay::listen(*o, [](TutorialOverlay& self, const engine::Touch&) { return self.onDialogueTouch(); });
    return o;
}

}  // namespace kh
