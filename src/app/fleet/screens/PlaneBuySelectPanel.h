#pragma once
// The build choice of one build type: the build items held and the price of
// one and of ten builds (build items, or gems for a type that has a gem
// price). A build the player cannot pay is refused here with its text; the
// build reply closes the screen.

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneBuySelectPanel : public ReplyScreen<PlaneBuySelectPanel> {
public:
    static constexpr const char* kLayout = "plane_buy_select_panel";

    static std::shared_ptr<PlaneBuySelectPanel> open(int buildType);
    static void onCloseBtnClicked() { close(); }

    // Sends the build of `times` (1 or 10) when the player can pay it and the
    // hangar has room; otherwise shows why not. Whether it was sent.
    static bool tryBuild(int buildType, int times);

    int buildType() const { return type_; }
    void closePanel() override;
    std::string panelName() const override { return "PlaneBuySelectPanel"; }

private:
    void draw();
    int type_ = 1;
};

}  // namespace kh
