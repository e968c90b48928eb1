#pragma once
// The camp war's map: one large map image with a node per port showing its
// shape, holder camp, name, player count, the action the player can start
// there, a boss with its countdown, a capture effect when it changes hands and
// the player marker on the player's port. Dragging pans the map; a tap on a
// neighbouring port moves there or attacks it. The scene keeps no war state:
// it draws the port models and asks the controller for the rest.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/base/SceneObject.h"
#include "app/mapwars/CampWarRules.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace kh {

struct CampPort;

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

    CampBattleScene();
    ~CampBattleScene() override;
    std::string className() const override { return "CampBattleScene"; }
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

    const std::map<int, PortNode>& portNodes() const { return portList_; }
    engine::Node* mapLayer() const { return container.get(); }
    campwar::MapBounds bounds() const;
    bool mapMove = false;

private:
    void redraw();
    void drawPlayerMarker();
    void drawBlood();
    void drawBossTimes();
    void centre(bool isNow);

    std::map<int, PortNode> portList_;
    int currentPortLite_ = 0;
    engine::Vec2 mapStartPoint_;
    float rightLimit_ = 640;
    engine::Node::Ptr bg_;
};

}  // namespace kh
