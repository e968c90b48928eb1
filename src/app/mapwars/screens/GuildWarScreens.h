#pragma once
// The island guild war's map and its head-up screen. The map draws the
// islands of the island model: each island's name, its holder guild (with
// the own guild's live count), the action the player can start there and a
// capture mark on an island that changed hands; the player's marker sits on
// the current island. Dragging pans the map as on the camp war's map; a tap
// on a neighbouring island moves there or attacks it. The head-up screen
// shows morale, score, the cooldown, the time left and the guild's islands,
// and offers the repair, the trustee switch, the cooldown clear and the way
// home. Neither keeps war state: they read the controller.

#include <map>
#include <memory>
#include <string>

#include "app/base/ModeScreen.h"
#include "app/base/SceneObject.h"
#include "app/mapwars/CampWarRules.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

class LayoutNode;

class GuildBattleScene : public SceneObject {
public:
    struct IslandNode {
        engine::Node::Ptr node;
        std::shared_ptr<engine::Label> name, holder, action;
        engine::Node::Ptr myPoint, capture;
    };

    GuildBattleScene();
    ~GuildBattleScene() override;
    std::string className() const override { return "GuildBattleScene"; }
    void update() override;
    void clear() override;

    static GuildBattleScene* panel();
    // Full redraw of the islands and the player marker.
    static void updatePortList();
    // Recentres on the player's island when the map exists (and takes the flag).
    static void goMove();

    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The island that a tap at p takes, or 0.
    int tapTarget(engine::Vec2 p) const;

    const std::map<int, IslandNode>& islandNodes() const { return islands_; }
    engine::Node* mapLayer() const { return container.get(); }
    bool mapMove = false;

private:
    void redraw();
    campwar::MapBounds bounds() const;

    std::map<int, IslandNode> islands_;
    engine::Vec2 mapStartPoint_;
    float rightLimit_ = 640;
    engine::Node::Ptr bg_;
};

// getInstance, getHuadong, setQuickMsg and ShowChatCanUse are the mode
// screens' own.
class GuildBattleUI : public ModeScreen<GuildBattleUI> {
public:
    static constexpr const char* kLayout = "ui_guildBattle";

    GuildBattleUI();
    std::string className() const override { return "GuildBattleUI"; }
    void update() override;
    // Leaving the screen leaves the war: later state replies do not reopen it.
    void clear() override;
    // The cooldown's seconds left, each second it runs and once more at 0.
    void updateCDTime(int seconds);

    static constexpr int kTrusteeVip = 3;  // trustee mode needs this VIP level

private:
    bool isDead_ = false;  // a defeat's cooldown is running
};

}  // namespace kh
