#pragma once
// The root of a displayed tree, run by the director. Its content size is the
// visible size; it anchors at its lower-left corner (the screen's origin).

#include <memory>

#include "engine/Node.h"

namespace kh::engine {

class Scene : public Node {
public:
    static std::shared_ptr<Scene> create();
    std::string typeName() const override { return "Scene"; }
};

}  // namespace kh::engine
