#pragma once
// The step overlay of the guided tutorial: it covers the whole screen, lets a
// touch through only when it begins inside the touch window, marks the
// highlight window with an animated frame and a bouncing arrow and, for a
// step with lines, first plays its dialogue beside a portrait.
//
// Coordinates are screen pixels, (0, 0) at the lower-left corner: the overlay
// places itself at minus half the screen inside a parent centred on the
// screen. Children, by name: "frame" (the highlight frame), "dialog" (the
// dialogue layer, only for a step with lines), "block" (the blocking layer
// around the window, drawn as four pieces so that the window stays clear),
// and "arrow" on the blocking layer.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Node.h"

namespace kh {

class ColorLabel;

class TutorialOverlay : public engine::Node {
public:
    enum class Phase { Dialogue, Pointing };

    // The standard step overlay (centre, width and height of the highlight
    // window, the touch window, the talk key).
    static std::shared_ptr<TutorialOverlay> CreateClippingNode(engine::Vec2 centre, float width, float height,
                                                               engine::Rect touch, const std::string& talkKey);
    // The dimmed variant: from the control's position P, size S and box B.
    static std::shared_ptr<TutorialOverlay> createDimmed(engine::Vec2 p, engine::Size s, engine::Rect b);
    // A dialogue alone (the closing one, the dialogue-only steps of the
    // branches): each touch shows the next line; the touch after the last
    // line runs `read`.
    static std::shared_ptr<TutorialOverlay> createFinalDialogue(const std::string& talkKey, std::function<void()> read);

    // Appends the pieces of a line with "#RRGGBB...#" runs to a label.
    static void ColorTextFunc(ColorLabel& label, const std::string& line);

    std::string typeName() const override { return "TutorialOverlay"; }
    Phase phase() const { return phase_; }
    const std::string& talkKey() const { return talkKey_; }
    engine::Rect touchWindow() const { return touch_; }
    engine::Rect highlightWindow() const { return window_; }
    int lineIndex() const { return line_; }
    // The text of the line on screen ("" when none).
    const std::string& shownLine() const { return shownLine_; }
    engine::Node* arrow() const { return arrow_.get(); }
    engine::Node* portrait() const { return portrait_.get(); }

    static engine::Size screenSize();

    // Runs when a touch begins inside the touch window while the overlay
    // points (the player uses the highlighted control); the touch still
    // goes on to the control.
    std::function<void()> onUse;
    // Where a touch uses the control (its drawn box), when the step points at
    // a button: a touch elsewhere in the touch window passes on unused.
    std::optional<engine::Rect> useArea;

private:
    void buildWindow(engine::Vec2 centre, float width, float height, std::uint8_t opacity);
    void buildArrow(int placement, engine::Vec2 centre, float width, float height);
    void buildDialogue();
    void showLine();
    void startPointing();
    bool onDialogueTouch();

    Phase phase_ = Phase::Pointing;
    std::string talkKey_;
    engine::Rect touch_, window_;
    int line_ = 0;
    std::string shownLine_;
    engine::Node::Ptr frame_, block_, arrow_, dialog_, box_, textHolder_, portrait_;
    std::function<void()> read_;
    std::uint64_t dialogTouch_ = 0;
};

}  // namespace kh
