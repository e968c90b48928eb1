#pragma once
// The camp war's map: one large map image with a node per port showing its
// shape, holder camp, name, player count, the action the player can start
// there, a boss with its countdown, a capture effect when it changes hands and
// the player marker on the player's port. Dragging pans the map; a tap on a
// neighbouring port moves there or attacks it. The scene keeps no war state:
// it draws the port models and asks the controller for the rest.
//
// The cross-server camp war's map (GlobalCampBattleScene) is this scene over
// the other war: `CampMapSide` is the table of what differs between the two.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <mapwar.pb.h>

#include "app/base/MapSpots.h"
#include "app/base/SceneObject.h"
#include "app/mapwars/CampWarRules.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

struct CampPort;
class CampPortList;
class CampBattleScene;

// What the camp-war map scene asks of its war. Every camp-war map scene
// draws the same way; the side tells it which models, which controller,
// which camp counts as the player's and the few behaviours that differ.
struct CampMapSide {
    const char* name;                                   // the scene's class name and its container's name
    CampPortList& (*models)();                          // the war's port models
    int (*currentPort)();                               // the player's port
    int (*ownCamp)();                                   // the camp counted as the player's in every test
    int (*detectTime)();                                // scouting seconds left
    int (*bloodTimes)();                                // repair charges left
    const std::vector<msg::CampBossData>* (*bosses)();  // nullptr: the war has no bosses
    bool (*canOpt)(int portId);                         // the controller's neighbour test
    void (*moveAndAtk)(const CampPort& port, int opt);
    bool* (*needPosition)();                            // the centring request, looked at every frame
    bool (*tapsOff)();                                  // true: taps do nothing (trustee mode)
    bool centreOnFirstFrame;                            // construction asks for centring instead of a delayed centre
    CampBattleScene** live;                             // the one live scene of this war
};

// A war screen's countdowns, which the war controllers drive on the current
// screen when it has them.
class WarCountdowns {
public:
    virtual ~WarCountdowns() = default;
    virtual void updateCDTime(int seconds) = 0;
    virtual void updateDetectTime(int seconds) = 0;
};

class CampBattleScene : public SceneObject {
public:
    static constexpr const char* kMapImage = "campBattleScene_global";
    // Shape in image names and font size by port type (1 centre ... 4 normal).
    static const char* shapeOf(int portType);
    static float fontSizeOf(int portType);

    struct PortNode {
        engine::Node::Ptr node;
        const CampPort* optData = nullptr;
        engine::Node::Ptr icon;
        std::string iconURL;
        std::shared_ptr<engine::Label> portName, portNum;
        engine::Node::Ptr canOpt, optTypeIcon, boss;
        std::shared_ptr<engine::Label> bossTime;
        engine::Node::Ptr myPoint, headImgBack, headImg, headEffect;
        std::optional<int> opt;  // the operation the marker shows
    };

    static const CampMapSide& campSide();

    CampBattleScene() : CampBattleScene(campSide()) {}
    explicit CampBattleScene(const CampMapSide& side);
    ~CampBattleScene() override;
    std::string className() const override { return side_.name; }
    void update() override;
    void clear() override;

    static CampBattleScene* panel();
    // Full redraw of the ports and the player marker.
    static void updatePortList();
    static void processDetect() { updatePortList(); }
    static void processBlood();
    static void updateBossLeftTime();
    static void moveToCurrentPosition(bool isNow);

    // Touch handling, in screen coordinates.
    void touchBegan(engine::Vec2 p);
    void touchMoved(engine::Vec2 p);
    void touchEnded(engine::Vec2 p);
    // The port that a tap at p takes, or 0.
    int tapTarget(engine::Vec2 p) const;
    // Whether a tap on the port acts (a move or an attack): the war on, the
    // port next to the fleet's and no camp's centre.
    bool takesTap(int id) const;
    // The ports a tap acts on now, by their nodes' names (for tools that walk the screen).
    std::vector<scenekit::MapSpot> tapSpots() const;

    const std::map<int, PortNode>& portNodes() const { return portList_; }
    engine::Node* mapLayer() const { return container.get(); }
    campwar::MapBounds bounds() const;
    bool mapMove = false;
    const CampMapSide& side() const { return side_; }

protected:
    void centre(bool isNow);
    void redraw();
    void drawBlood();
    void drawBossTimes();

private:
    void drawPlayerMarker();

    const CampMapSide& side_;

    std::map<int, PortNode> portList_;
    int currentPortLite_ = 0;
    engine::Vec2 mapStartPoint_;
    float rightLimit_ = 640;
    engine::Node::Ptr bg_;
};

}  // namespace kh
