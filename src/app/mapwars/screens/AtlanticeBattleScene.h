#pragma once
// The sea map of an ocean battle room: six tiles, a port node per row of the
// sea-map table showing who holds it and, for the player's and allied ports,
// their strength; the arrow lines of running attacks and transports, the
// fires of battles, the protection of the big ports; the selected port with
// its action buttons (scout, view, port, fleets); and the two target modes
// in which the player picks the target of an attack or a transport. The
// target lists and the player's running actions work without a live scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/MapSpots.h"
#include "app/base/SceneObject.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "engine/Types.h"

namespace kh {

class AtlanticeBattleScene : public SceneObject {
public:
    static constexpr float kMapWidth = 6000, kMapHeight = 3200;
    static constexpr float kTapRadius = 50;

    AtlanticeBattleScene();
    ~AtlanticeBattleScene() override;
    // Forgets the target lists, the running actions and the selection (a new set of modules).
    static void resetModuleState();
    std::string className() const override { return "AtlanticeBattleScene"; }
    void update() override;
    void clear() override;

    static AtlanticeBattleScene* current();
    // Remakes every port node.
    static void updatePortList();
    // Scrolls the map so that the port is at the screen centre, within the map's edges.
    static void SetMapPositionByPort(int portId, bool isother);
    static std::optional<engine::Vec2> getMapPoint();
    static void ResetMapPos(float x, float y);

    // Target modes.
    static void updateCanFightPortList();
    static void updateCanTransPortList();
    static void CleanCanFightportList();
    static void CleanCanTransportList();
    static const std::vector<int>& getCanFightportList();
    static const std::vector<int>& getCanTransportList();
    // The player's running attacks and transports, by start time.
    static void updateSelfActionPortList();
    static const std::vector<OceanAction>& getSelfActionPortList();

    // What a tap on a port does (the map's tap test found it).
    static void tapPort(int portId);
    static int selectedPort();
    // Presses of the selected port's buttons 1 to 4.
    static void pressButton(int button);
    // The port node of an id, for the screens and the tests.
    engine::Node* portNode(int portId) const;
    // The port's point on the screen (lower-left origin).
    engine::Vec2 portScreenPoint(int portId) const;
    // The number of arrow lines drawn.
    std::size_t lineCount() const;

private:
    void makePort(int id);
    void refreshPort(int id);
    void redrawLines();
    void refreshButtons();
    void touchEnded(engine::Vec2 end, engine::Vec2 start);
    void moveBy(engine::Vec2 delta);
    engine::Vec2 clampMap(engine::Vec2 p) const;
    // The port a tap at this point takes: the lowest id within the tap radius, 0 for none.
    int portAt(engine::Vec2 p) const;
    // The ports a tap acts on now, at their points on the screen.
    std::vector<scenekit::MapSpot> tapSpots() const;

    std::shared_ptr<engine::Node> bg_, path_, port_, btnwidget_;
    std::vector<std::shared_ptr<engine::Node>> portList_;  // index = port id (0 unused)
    std::vector<std::shared_ptr<engine::Node>> buttons_;
    bool moved_ = false;
};

}  // namespace kh
