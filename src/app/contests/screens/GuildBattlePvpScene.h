#pragma once
// The guild tournament's attack map: one guild's line-up of the current
// match as a row of slots on a wide sea (the opponent's by default, the
// own guild's after the screen's side switch). A slot shows the player or
// the NPC guard holding it, its attacks left, the stars lost and, on the
// opponent's line-up, the mark of the three recommended slots. A sideways
// drag pans the map; a tap on a slot opens its attack panel. The scene
// keeps no tournament state: it draws GuildBattlePVPSystem's match copy.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/MapSpots.h"
#include "app/base/SceneObject.h"
#include "engine/Node.h"

namespace kh {

class GuildBattlePvpScene : public SceneObject {
public:
    static constexpr const char* kBg1 = "guildbattle_pvp_bg_1";
    static constexpr const char* kBg2 = "guildbattle_pvp_bg_2";

    GuildBattlePvpScene();
    ~GuildBattlePvpScene() override;
    std::string className() const override { return "GuildBattlePvpScene"; }
    void clear() override;

    // The live scene, or nullptr.
    static GuildBattlePvpScene* panel();
    // Redraws every slot from the controller's match copy; nothing without a live scene.
    static void updatePortList();
    // The slot nodes in slot order (empty without a live scene).
    static std::vector<engine::Node*> GetportList();
    // Scrolls the map to slot (from 1): jumping with isNow, else moving in 0.5 s.
    static void moveToCurrentPosition(int slot, bool isNow);

    // Set by the recommendation reply: the next map centres on the recommended slot.
    inline static bool isFirst = false;
    // The slot last tapped (0 after construction).
    inline static int lastPointPos = 0;

    // Touch handling, in screen coordinates.
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The slot a tap at p takes (from 1), or 0.
    int tapTarget(engine::Vec2 p) const;
    // The slots a tap acts on, for tools that walk the screen.
    std::vector<scenekit::MapSpot> tapSpots() const;

    engine::Node* slotNode(int slot) const;
    int slotCount() const { return static_cast<int>(portList_.size()); }
    float mapWidth() const { return mapW_; }
    bool mapMove = false;

private:
    void redraw();
    void drawSlot(int slot, engine::Node& node, float x, float y, const std::string& icon);
    void scrollTo(int slot, bool isNow);

    std::vector<engine::Node::Ptr> portList_;
    engine::Node::Ptr bg_;
    engine::Vec2 mapStartPoint_;
    float mapW_ = 0, mapH_ = 0;
};

}  // namespace kh
