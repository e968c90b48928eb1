#pragma once
// The battle field: the background a battle is drawn over. The set-up of
// each battle type chooses a field id (1-6) before the battle scene is built;
// the scene builds it as its lowest layer. The renderer has no custom shader
// programs (CONFIG_USE_SHADER false), so every field is its looping frame
// animation, one loop a second, scaled to the design size.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
}

class BattleFieldSystem : public Module<BattleFieldSystem> {
public:
    static constexpr int MAP_NORMAL = 1;
    static constexpr int MAP_DESTROY = 2;
    static constexpr int MAP_BEACH = 3;
    static constexpr int MAP_ISLAND = 4;
    static constexpr int MAP_ROCK = 5;
    static constexpr int MAP_ICE = 6;
    static constexpr bool CONFIG_USE_SHADER = false;

    // A whole number from lo to hi (tests pin it).
    std::function<int(int lo, int hi)> random;

    BattleFieldSystem();
    ~BattleFieldSystem();
    int getMapRandom() const;
    // Stores the field, except during a replay (the first showing's field stays).
    void setBattleField(std::optional<int> field);
    std::shared_ptr<engine::Node> initBattleField(engine::Node& container);
    std::optional<int> getCurrentField() const { return current_; }
    // The home port's sea, under its base image and buildings: the design
    // width, from 0.1 design heights below the container's origin to 0.5
    // above it. Without sea shaders it is a plain sea-blue backdrop.
    std::shared_ptr<engine::Node> CreateMainSeaback(engine::Node& container);
    // The sea of field `field` (field 1's for an id without one); without
    // sea shaders it is the field's looping frame animation.
    std::shared_ptr<engine::Node> CreateBattleSeaback(engine::Node& container, int field);
    // The Atlantic arena's map, which no field id names: its own looping
    // frame animation (7 frames) from the arena's UI folder.
    std::shared_ptr<engine::Node> mapDaxiyang(engine::Node& container);
    // The frame count of a field's fallback animation.
    static int frameCount(int field) { return field == MAP_NORMAL ? 7 : 8; }

private:
    std::shared_ptr<engine::Node> buildField(engine::Node& container, int field);
    std::shared_ptr<engine::Node> buildSheet(engine::Node& container, const std::string& folder, const std::string& base,
                                             int frames);
    std::optional<int> current_;
};

}  // namespace kh
