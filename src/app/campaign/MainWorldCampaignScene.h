#pragma once
// The campaign map of one area: the area's picture, one icon per campaign
// with its name, route arrow and stars, for the normal and the elite kind.
// The player swipes between areas (one area per gesture) and taps a campaign
// to open its stages.

#include <memory>
#include <set>
#include <vector>
#include <string>

#include "app/shell/managers/EventManager.h"
#include "app/base/SceneObject.h"
#include "engine/Sprite.h"

namespace kh {

class MainWorldCampaignScene : public SceneObject {
public:
    static constexpr float kSwipeStep = 5;

    MainWorldCampaignScene();
    ~MainWorldCampaignScene() override;
    std::string className() const override { return "MainWorldCampaignScene"; }
    void clear() override;

    void gotoArea(int showArea);
    void switchType(int bltType);
    void clearArea();
    void clearCampaign();

    // The icon of the first campaign as last drawn (nothing while it is locked).
    static engine::Node* getGuidestep();
    // Stars shown for (earned, possible) stars of a campaign.
    static int starCount(int earned, int possible);
    // The area atlas of an area ("area_map_" + this).
    static int atlasOf(int area) { return (area - 10) / 4 + 1; }
    static std::vector<std::string> atlases();

    std::shared_ptr<engine::Sprite> frame, bg;
    engine::Node::Ptr elements;
    int area = 0;
    bool alive = false;  // false for a second scene built while one lives

private:
    void drawNormal(const std::vector<int>& ids);
    void drawElite(const std::vector<int>& ids);
    void handOverForUnlock(int id, engine::Node& icon);
    void markCurrent(float iconX, float iconY, bool unlock);
    engine::Node::Ptr icon(const struct CampaignPlace& c, std::function<void()> tap);
    void arrow(const struct CampaignPlace& c, bool unlockPending);
    void stars(const struct CampaignPlace& c, int count, int slots, const std::string& starImage);

    Subscription showListener_, switchListener_;
    float swipeX_ = 0;
    bool pagedThisGesture_ = false;
    std::set<int> loadedAtlases_;
};

}  // namespace kh
