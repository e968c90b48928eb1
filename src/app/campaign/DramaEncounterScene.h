#pragma once
// The plot encounter board: a draggable sea map with every point of the
// current plot (battle points, random events, computer fleets), the
// player's flagship on the point where the player stands, and a bobbing
// marker on every point next to it. A tap on a point asks the server to
// move there (or first for the opponent of another player's fleet); the
// server decides what is allowed and what happens.

#include <memory>
#include <string>
#include <vector>

#include "app/base/SceneObject.h"
#include "engine/Sprite.h"

namespace kh {

class DramaEncounterScene : public SceneObject {
public:
    // Taps closer than this to a point reach it.
    static constexpr float kTapRadius = 40;
    // Moves shorter than this on both axes are part of a tap.
    static constexpr float kDragThreshold = 5;

    struct PointNode {
        engine::Node::Ptr node;
        int id = 0;
        bool isPlayer = false;
        bool isOtherPlayer = false;
    };

    explicit DramaEncounterScene(bool isShow);
    ~DramaEncounterScene() override;
    std::string className() const override { return "DramaEncounterScene"; }
    void clear() override;

    static DramaEncounterScene* current();
    // Redraws every point from the controller's map; nothing without a live scene.
    static void updatePortList();
    // Brings the player's point to the screen centre (at once, or in 0.5 s).
    static void moveToCurrentPosition(bool isNow);

    // The map position after a drag to p, kept within the map.
    engine::Vec2 clamp(engine::Vec2 p) const;
    // The tap at a screen point: the first point within the tap radius.
    void tapAt(engine::Vec2 screen);

    std::shared_ptr<engine::Sprite> bg;
    std::vector<PointNode> portList;
    engine::Node* plyerNode = nullptr;
    bool mapMove = false;
    engine::Vec2 mapStartPoint;
    float rightLimit = 568;

private:
    void redraw();
    void addPlayerShipIcon(engine::Node& node);
    void addNpcShipIcon(engine::Node& node, int npcId);
    void addActionToIcon(engine::Node& node, int kind);
};

}  // namespace kh
