#pragma once
// The aircraft centre: the hangar's count and first aircraft, the four build
// types with what a build costs, the free build items' waiting times and
// their claims, the hangar rows picked for destroying or rebuilding (plain,
// or advanced for gems by quality), and composing every composable kind.
// The aircraft controller opens it on the aircraft list and hands it the
// refresh calls of the aircraft replies; each does nothing while it is closed.

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneCenterPanel : public ReplyScreen<PlaneCenterPanel> {
public:
    static constexpr const char* kLayout = "plane_center_panel";
    static constexpr int kRows = 8;

    static std::shared_ptr<PlaneCenterPanel> open();
    static void refreshPlaneNum();
    static void refreshBuildItems();
    static void refreshFreeTimeCount();
    // The seconds until the first free build item that is cooling down is
    // due again (0 when none is); setAlarm sets the device reminder for it.
    static long long nextFreeIn();
    static void setAlarm();
    // The lists of the centre's tabs all redraw from the model.
    static void refreshJikuList();
    // The picked rows: forgotten, or redrawn.
    static void resetFenjieSelected();
    static void refreshDestorySelectStatus();

    // Picks or unpicks the aircraft of a hangar row (1-8).
    void pick(int row, bool on);
    const std::vector<std::string>& picked() const { return picked_; }
    // Each refuses with a toast when nothing is picked (or, for the claims,
    // the item is not due; for the advanced rebuild, the gems fall short).
    bool destroyPicked();
    bool rebuildPicked(bool advanced);
    static bool claimFree(int id);

    void closePanel() override;
    std::string panelName() const override { return "PlaneCenterPanel"; }

private:
    void drawCount();
    void drawBuilds();
    void drawFreeTimes();
    void drawHangar();
    std::vector<std::string> picked_;  // instance ids, in the order picked
};

}  // namespace kh
