#pragma once
// The step functions of the main tutorial: one row per step, naming the
// control the step points at (a building of the home port, a named child of
// the current screen or of the top panel, or an anchor accessor of a screen),
// how the highlight and touch windows are adjusted, and what else the step
// does (close a panel, pass over the next counter, run the dispatcher again).
// Also the step-80 sub-sequence with its closing dialogue, and the end.
//
// Anchors are measured in screen pixels: P is the centre of the control's
// content box, S its content size, B the box around it and its children. A
// plain holder node without a size of its own is measured by B.

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh {

class TutorialSystem;

class TutorialSteps {
public:
    struct Measure {
        engine::Vec2 p;
        engine::Size s;
        engine::Rect b;
    };

    // Registers every step function with the dispatcher.
    static void registerAll(TutorialSystem& system);

    // The control's measure; `offset` is added to its position in its
    // parent's space before the conversion to the screen.
    static std::optional<Measure> measure(engine::Node* node, engine::Vec2 offset = {});
    // The node at a path of child names below a root (nullptr when missing).
    static engine::Node* findPath(engine::Node* root, const std::vector<std::string>& path);

    // A step whose control is on the home port (its HUD or a building).
    static bool onHomePort(const std::string& step);

    // The sub-sequence dispatcher (counter 83) and the end of its dialogue.
    static void onStep80(TutorialSystem& system);
    static void StepFinish80(TutorialSystem& system);
    // The end of the tutorial.
    static void onStep99(TutorialSystem& system);
};

}  // namespace kh
