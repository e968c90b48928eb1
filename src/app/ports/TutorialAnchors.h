#pragma once
// The controls of other features' screens that the guided tutorial points at,
// and the few actions its steps run on those screens. The feature that owns a
// screen registers its anchors in its adder; the tutorial's step tables look
// them up by name (TutorialAnchorLookup.h) and name no feature. An anchor with no record is a control
// that is not on screen: the step shows no overlay and the tutorial goes on.

#include <functional>
#include <string>


namespace kh::engine {
class Node;
}

namespace kh::ports {

struct TutorialAnchor {
    // The name the step tables use: the game's name of the screen's function.
    std::string key;
    // The control, or nullptr while its screen is not up. `which` picks one
    // of a family of controls (the home port's building by its id); 0 for
    // the rest.
    std::function<engine::Node*(int which)> find;
    // What a step runs on the screen (a page to show by index, a close);
    // empty for an anchor that only points.
    std::function<void(int which)> act;
};

// Registers a control a step points at, found without an argument.
void addTutorialAnchor(std::string name, std::function<engine::Node*()> find);

// Registers an action a step runs, taking no argument.
void addTutorialAction(std::string name, std::function<void()> act);

}  // namespace kh::ports
