#pragma once
// The aircraft centre: the hangar's count and first aircraft, the four build
// types with what a build costs, and the free build items' waiting times. The
// aircraft controller opens it on the aircraft list and hands it the refresh
// calls of the aircraft replies; each does nothing while it is closed.

#include "app/ui/panel/player/ReplyScreen.h"

namespace kh {

class PlaneCenterPanel : public ReplyScreen<PlaneCenterPanel> {
public:
    static constexpr const char* kLayout = "plane_center_panel";
    static constexpr int kRows = 8;

    static std::shared_ptr<PlaneCenterPanel> open();
    static void refreshPlaneNum();
    static void refreshBuildItems();
    static void refreshFreeTimeCount();
    // The lists of the centre's tabs all redraw from the model.
    static void refreshJikuList();

    void closePanel() override;
    std::string panelName() const override { return "PlaneCenterPanel"; }

private:
    void drawCount();
    void drawBuilds();
    void drawFreeTimes();
    void drawHangar();
};

}  // namespace kh
