#pragma once
// The campaign map's head-up display: the shown area's title, the normal and
// elite tabs, the paging arrows with the red dots of waiting chapter awards,
// the chapter award button and the way back to the home port. Its static
// operations do nothing while it is not shown.

#include <memory>

#include "app/kit/LayoutLoader.h"
#include "app/base/SceneObject.h"

namespace kh {

class MainWorldCampaignUI : public SceneObject {
public:
    static constexpr const char* kLayout = "ui_mainworld_campaign";
    MainWorldCampaignUI();
    ~MainWorldCampaignUI() override;
    std::string className() const override { return "MainWorldCampaignUI"; }
    void clear() override;

    static MainWorldCampaignUI* current();
    static void setTitle(int area);
    // The arrows' red dots and the award button's dot from the award records.
    static void setRewardState();
    // side 1: towards lower areas, 2: towards higher ones.
    static void setUpAndDownVisible(int side, bool on);
    static void setUpAndDownEnable(int side, bool on);

    LayoutNode* root() const { return root_.get(); }

private:
    void followTaskJump();
    std::shared_ptr<LayoutNode> root_;
};

}  // namespace kh
