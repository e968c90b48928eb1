#pragma once
// The battle field: the background a battle is drawn over. The set-up of
// each battle type chooses a field id (1-6) before the battle scene is built;
// the scene builds it as its lowest layer. Where the engine has shader
// programs (CONFIG_USE_SHADER) a field is the animated sea of its record in
// the sea table; elsewhere it is its looping frame animation, one loop a
// second, scaled to the design size. The log says which. The home port's
// sea is the sea of the table's `main` record in either case.
//
// The sea table (Template.SeabackInfo), "normal/sea/SeabackInfo.json":
//   { "battle": [ record of field 1, record of field 2, ... ], "main": record }
// a record: { "back": "sea_1.png", "speed": [s1, s2, s3, s4], "rate": [r1, r2],
//             "builds": [ { "tex": "rock_1.png", "x": 120, "y": -80 } ] }
// speed, rate and builds are optional; a speed or rate that is not a list of
// numbers of its length counts as absent.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/battle/BattleSeaback.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
}

struct SeabackInfo {
    std::map<int, SeaRecord> battle;  // by field id
    std::optional<SeaRecord> main;
    // What a table's text holds; problems are logged under the file's name.
    static SeabackInfo parse(const std::string& text, const std::string& file);
    static constexpr const char* kFile = "normal/sea/SeabackInfo.json";
};

class BattleFieldSystem : public Module<BattleFieldSystem> {
public:
    static constexpr int MAP_NORMAL = 1;
    static constexpr int MAP_DESTROY = 2;
    static constexpr int MAP_BEACH = 3;
    static constexpr int MAP_ISLAND = 4;
    static constexpr int MAP_ROCK = 5;
    static constexpr int MAP_ICE = 6;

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
    // above it.
    std::shared_ptr<engine::Node> CreateMainSeaback(engine::Node& container);
    // The sea node of field `p_type` (field 1's record for an id without one).
    std::shared_ptr<engine::Node> CreateBattleSeaback(engine::Node& container, int p_type);
    // The Atlantic arena's map, which no field id names: field 1's sea, or its
    // own looping frame animation (7 frames) from the arena's UI folder.
    std::shared_ptr<engine::Node> mapDaxiyang(engine::Node& container);
    // The sea table, read at its first use.
    const SeabackInfo& seabackInfo();
    // The frame count of a field's fallback animation.
    static int frameCount(int field) { return field == MAP_NORMAL ? 7 : 8; }

private:
    std::shared_ptr<engine::Node> buildField(engine::Node& container, int field);
    std::shared_ptr<engine::Node> buildSheet(engine::Node& container, const std::string& folder, const std::string& base,
                                             int frames);
    // CONFIG_USE_SHADER of the start-up globals (false without them).
    static bool useShader();
    std::optional<int> current_;
    std::optional<SeabackInfo> seas_;
};

}  // namespace kh
