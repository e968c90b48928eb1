#pragma once
// A text dump of a node tree for assertions, one node per line, indented by
// depth: type, name, position, size, z, visibility, opacity and the node's
// own extras (a label's text, a sprite's frame).
//   Sprite name=btn pos=(10,20) size=(64,32) z=0 visible=1 opacity=255 frame=ok.png

#include <string>

namespace kh::engine {

class Node;

// visibleOnly skips hidden nodes and everything below them.
std::string dumpNodeTree(const Node& root, bool visibleOnly = true);

}  // namespace kh::engine
