#pragma once
// The campaign map's head-up display: the shown area's title, the normal and
// elite tabs, the star line, the paging arrows with the red dots of waiting
// chapter awards, the chapter-award box of the shown kind, the campaign
// ranking, the quick sweep, the line-up, the reward-double and
// recharge-double banners, and the way back to the home port. When it is
// built it follows the jumps other screens left for it. Its static
// operations do nothing while it is not shown.

#include <memory>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/base/SceneObject.h"

namespace kh {

class MainWorldCampaignUI : public SceneObject {
public:
    static constexpr const char* kLayout = "ui_mainworldcampaign";
    static std::vector<std::string> atlases();
    MainWorldCampaignUI();
    ~MainWorldCampaignUI() override;
    std::string className() const override { return "MainWorldCampaignUI"; }
    void clear() override;

    static MainWorldCampaignUI* current();
    static void setTitle(const std::string& text);
    // The award box of the shown kind (its red dot and its opened look) and
    // the arrows' red dots, from the chapter-award records.
    static void setRewardState();
    // side 1: the previous area (left edge), 2: the next one (right edge).
    // Visible shows or hides the side; enable chooses between the arrow and
    // its locked look.
    static void setUpAndDownVisible(int side, bool on);
    static void setUpAndDownEnable(int side, bool on);
    // The star line: "<earned> * / <total> *".
    static void setStar(int earned, int total);
    // Home from the campaign: the map's way back, and the stage panel's.
    static void goHome();

    // The tutorial's anchors: the normal award box (its shown look) and the way home.
    engine::Node* getGuidestep() const;
    engine::Node* getGuidestepClose() const;

    LayoutNode* root() const { return root_.get(); }

private:
    void buildTabs(bool normal);
    void buildRewardBoxes(bool normal);
    void placeArrows();
    void buildBottomButtons(bool normal);
    void showRewardDouble();
    void showRechargeDouble();
    // The jumps: those checked before the recharge banner, and after it.
    void followJumps();
    void followLateJumps();
    void showSide(int side);

    std::shared_ptr<LayoutNode> root_;
    bool shown_[2] = {true, true};    // a side's pair is visible
    bool enabled_[2] = {true, true};  // a side shows its arrow, not its locked look
};

}  // namespace kh
