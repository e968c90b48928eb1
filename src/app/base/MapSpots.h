#pragma once
// The spots of a map layer that a tap acts on (a war map's ports), named,
// for tools that walk the screen: a map layer takes every touch itself
// (scenekit::onMapTouches) and decides by the point where it ended, so no
// control of its own shows where a finger may tap. A layer lists its spots
// once; the list goes with the layer.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace kh::scenekit {

struct MapSpot {
    std::string name;  // the node's name it stands for ("port_12")
    engine::Vec2 at;   // world space
};
using MapSpotList = std::function<std::vector<MapSpot>()>;

namespace detail {
inline std::vector<std::pair<std::weak_ptr<engine::Node>, MapSpotList>>& mapSpotLists() {
    static std::vector<std::pair<std::weak_ptr<engine::Node>, MapSpotList>> lists;
    return lists;
}
}  // namespace detail

// The layer's spots, asked for each time a tool looks; the layer made by Node::create.
inline void listMapSpots(engine::Node& layer, MapSpotList spots) {
    auto& lists = detail::mapSpotLists();
    std::erase_if(lists, [](const auto& e) { return e.first.expired(); });
    lists.emplace_back(layer.weak_from_this(), std::move(spots));
}

// Every layer still there with its spots now.
inline std::vector<std::pair<std::shared_ptr<engine::Node>, std::vector<MapSpot>>> mapSpots() {
    auto& lists = detail::mapSpotLists();
    std::erase_if(lists, [](const auto& e) { return e.first.expired(); });
    std::vector<std::pair<std::shared_ptr<engine::Node>, std::vector<MapSpot>>> out;
    for (const auto& [layer, spots] : lists)
        if (auto n = layer.lock(); n && spots) out.emplace_back(std::move(n), spots());
    return out;
}

}  // namespace kh::scenekit
