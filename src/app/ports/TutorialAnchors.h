#pragma once
// The controls of other features' screens that the guided tutorial points at,
// and the few actions its steps run on those screens. The feature that owns a
// screen registers its anchors in its adder; the tutorial's step tables look
// them up by name and name no feature. An anchor with no record is a control
// that is not on screen: the step shows no overlay and the tutorial goes on.

#include <functional>
#include <string>

#include "app/ports/Records.h"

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
inline void addTutorialAnchor(std::string name, std::function<engine::Node*()> find) {
    records<TutorialAnchor>().add({std::move(name), [find = std::move(find)](int) { return find(); }, {}});
}

// Registers an action a step runs, taking no argument.
inline void addTutorialAction(std::string name, std::function<void()> act) {
    records<TutorialAnchor>().add({std::move(name), {}, [act = std::move(act)](int) { act(); }});
}

// The control of an anchor, nullptr without its record or while its screen is not up.
inline engine::Node* findTutorialAnchor(const std::string& name, int which = 0) {
    const auto* a = records<TutorialAnchor>().find(name);
    return a && a->find ? a->find(which) : nullptr;
}

// Runs an anchor's action; nothing without its record.
inline void runTutorialAnchor(const std::string& name, int which = 0) {
    const auto* a = records<TutorialAnchor>().find(name);
    if (a && a->act) a->act(which);
}

}  // namespace kh::ports
