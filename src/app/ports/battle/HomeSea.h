#pragma once

namespace kh::engine {
class Node;
}

namespace kh::ports {

// The home port's sea, added to the container as its lowest child.
struct HomeSea {
    static constexpr const char* kPlace = "HomeSea";
    engine::Node* container = nullptr;
};

}  // namespace kh::ports
