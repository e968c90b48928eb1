#pragma once
// The home port: the animated picture of the port with six tappable
// buildings and, when the building table has its row, the airport; each
// has a name plate and a hint flag. Buildings overlap in the
// picture, so the shipyard and the oil refinery, and the technology building
// and the dock, split presses along fixed dividing lines.

#include <map>
#include <memory>
#include <string>

#include "app/models/BuildingOptData.h"
#include "app/base/SceneObject.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

inline constexpr int BUILD_CENTER = 1;
inline constexpr int BUILD_STAFF = 2;
inline constexpr int BUILD_TECH = 3;
inline constexpr int BUILD_SHIPFACTORY = 4;
inline constexpr int BUILD_YARD = 5;
inline constexpr int BUILD_OILFACTORY = 6;
// The airport opens the aircraft centre; it stands outside the six records
// of the building model and is shown when the building table has row 7.
inline constexpr int BUILD_AIRPORT = 7;
inline constexpr int kAirportLevel = 140;

// A building's view: its touchable node and the highlight image shown while
// a finger is on it.
class BaseBuildingDIO {
public:
    explicit BaseBuildingDIO(BuildingOptData::EntryPtr record);
    // Sets the node's size to the highlight image's.
    void resetContentSize();
    int id() const;

    // Whether a press at the screen point (x, y) belongs to the building,
    // with the offsets A (shipyard and refinery) and B (technology and dock)
    // of the port picture from its reference place.
    static bool takesPress(int id, engine::Vec2 p, engine::Vec2 A, engine::Vec2 B);
    // Opens the building's feature: its record's opener (app/ports/HomeEntries.h).
    static void openFeature(int id);
    // The building's place in the home port's table of offers: "building/<id>".
    static std::string entryKey(int id);

    BuildingOptData::EntryPtr optData;
    engine::Node::Ptr dio;
    std::shared_ptr<engine::Sprite> img;
};

// A building's name plate with its hint flag.
class BaseBuildingTitleDIO {
public:
    static constexpr float kPlateWidth = 56;
    static constexpr float kPlateMargin = 60;
    static constexpr float kTextOffset = 1;

    explicit BaseBuildingTitleDIO(BuildingOptData::EntryPtr record);

    engine::Node::Ptr dio;
    BuildingOptData::EntryPtr optData;
    std::shared_ptr<engine::Sprite> flag_img;
    std::shared_ptr<engine::Label> txt;
};

class BaseScene : public SceneObject {
public:
    BaseScene();
    ~BaseScene() override;
    std::string className() const override { return "BaseScene"; }
    void clear() override;

    static std::string atlas();
    // The live home-port scene, or nullptr.
    static BaseScene* current();
    // Sets the plates' hint flags from the red-dot flags; nothing without a scene.
    static void showBuildFlag();
    // The building views of the live scene by id, or nullptr.
    static const std::map<int, std::unique_ptr<BaseBuildingDIO>>* getBuildingList();
    // The offsets A and B of the picture from its reference place, from the
    // buildings' screen positions.
    std::pair<engine::Vec2, engine::Vec2> pictureOffsets() const;

    std::shared_ptr<engine::Sprite> bg, tree, tree1, air, car_mark;
    engine::Node::Ptr buildingLayer;
    std::map<int, std::unique_ptr<BaseBuildingDIO>> buildingList;
    std::map<int, std::unique_ptr<BaseBuildingTitleDIO>> buildingTitleList;
};

// Forwards the player data's building list to a scene that takes it; no
// scene of the home port does, so the port takes its buildings from the
// model when it is built.
class BuildingSystem {
public:
    static void updateBuildings(const std::vector<BuildingOptData::EntryPtr>& list);
};

// A scene that takes building lists (none yet).
class TakesBuildings {
public:
    virtual ~TakesBuildings() = default;
    virtual void updateBuildings(const std::vector<BuildingOptData::EntryPtr>& list) = 0;
};

}  // namespace kh
