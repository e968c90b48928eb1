#pragma once
// What the guided tutorial's steps read of the anchors other features
// registered (TutorialAnchors.h): the control a step points at and the
// action it runs, by the anchor's name. The ports define them over the
// anchors' records.

#include <string>

namespace kh::engine {
class Node;
}

namespace kh::ports {

// The control of an anchor, nullptr without its record or while its screen is not up.
engine::Node* findTutorialAnchor(const std::string& name, int which = 0);

// Runs an anchor's action; nothing without its record.
void runTutorialAnchor(const std::string& name, int which = 0);

}  // namespace kh::ports
