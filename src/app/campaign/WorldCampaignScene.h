#pragma once
// The world campaign: one large draggable map with a button for every stage
// whose boss is set, names, route arrows, stars and the gift boxes of
// three-star stages whose star gift waits. Also the overview map
// MainWorldScene.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/base/SceneObject.h"
#include "engine/Sprite.h"

namespace kh {

class WorldCampaignScene : public SceneObject {
public:
    static constexpr float kScale = 1.5f;
    static constexpr int kFirstStage = 10001;
    static constexpr float kTopAllowance = 60;

    WorldCampaignScene();
    ~WorldCampaignScene() override;
    std::string className() const override { return "WorldCampaignScene"; }
    void clear() override;

    // Draws the stages of the live scene.
    static void initScene();
    static void hideGiftBag(int stageId);
    static WorldCampaignScene* current();
    void initStage();
    void updateProcess(int currentArea);
    void clearCampaign();

    // The map offset after a drag to (x, y), kept over the screen; with
    // allowance the map's top may come down that far below the screen's top.
    engine::Vec2 clampOffset(engine::Vec2 p, float allowance) const;

    engine::Node::Ptr bgRoot, elements;
    std::shared_ptr<engine::Sprite> bg;
    std::map<int, engine::Node::Ptr> giftBoxes;
    engine::Size mapSize, screenSize;

private:
    engine::Vec2 dragStart_, offsetStart_;
};

class MainWorldScene : public SceneObject {
public:
    MainWorldScene();
    std::string className() const override { return "MainWorldScene"; }
    void clear() override;
    void updateProcess(int currentArea, const std::vector<int>& currentCampaignList);

    std::shared_ptr<engine::Sprite> bg;
    std::vector<engine::Node::Ptr> campaignList;
};

}  // namespace kh
