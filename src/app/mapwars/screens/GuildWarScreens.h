#pragma once
// The island guild war's map and its head-up screen. The map draws the
// islands of the island model: each island's art, the plate of its holder
// guild (badge and name; the own guild's in green with its players standing
// of all and its flag; another guild's red where the player can attack it),
// the action the player can start there and the capture effect on an island
// that changed hands; the player's marker with his head and the repair
// effect sits on the current island. Dragging pans the map as on the camp war's map; a tap
// on a neighbouring island moves there or attacks it. The head-up screen
// shows the player block (camp, head, name, level, power, rank, morale,
// merit), the cooldown, the time left and the guild's standing; it offers the
// repair in a panel that folds away (withdrawn during a defeat's cooldown),
// the chat on the guild's channel, the rules, reports, rewards, ranking,
// formation, the trustee switch, the cooldown clear and the way home. Neither keeps war state: they read the controller.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/base/MapSpots.h"
#include "app/base/ModeScreen.h"
#include "app/base/SceneObject.h"
#include "app/mapwars/CampWarRules.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

class LayoutNode;
struct GuildIsland;

class GuildBattleScene : public SceneObject {
public:
    // An island: its art, the plate of its holder guild (badge, name, the own
    // guild's flag; made the first time the island has a holder and kept),
    // the move or attack marker, the capture effect and the player marker
    // with its head and the repair effect.
    struct IslandNode {
        engine::Node::Ptr node, icon;
        std::shared_ptr<LayoutNode> colorNode;
        engine::Node::Ptr optTypeIcon, capture, myPoint, headImgBack, headImg, headEffect;
        std::optional<int> opt;  // what a tap here starts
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
    // The repair effect over the player's head while repair charges are left.
    static void processBlood();

    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The island that a tap at p takes, or 0.
    int tapTarget(engine::Vec2 p) const;
    // The islands a tap acts on, for tools that walk the screen.
    std::vector<scenekit::MapSpot> tapSpots() const;

    const std::map<int, IslandNode>& islandNodes() const { return islands_; }
    engine::Node* mapLayer() const { return container.get(); }
    bool mapMove = false;

private:
    void redraw();
    void drawPlate(IslandNode& n, const GuildIsland& island, const std::string& ownGuild);
    void drawMarker(IslandNode& n, std::optional<int> opt);
    void drawPlayerMarker(int current);
    void drawBlood();
    campwar::MapBounds bounds() const;
    int currentPortLite_ = 0;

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

    // The operations toggle: folds the operations panel away or back.
    void toggleOpt();
    // The command toggle: folds the commands away or back.
    void toggleCommands();
    bool isDead() const { return isDead_; }

private:
    void showOperations();
    bool isDead_ = false;  // a defeat's cooldown is running: the operations are withdrawn
    bool optOpen_ = true;  // the player wants the operations panel open
    bool commandsOpen_ = true;
    int dots_ = 0;  // the auto-battle banner's dots
};

}  // namespace kh
