#pragma once
// The aircraft team swap: the five teams with their aircraft count and
// stars. The first team tapped is chosen; tapping a second one swaps the
// two (tapping the chosen one again lets it go). The controller refreshes
// the screen after a successful swap; the screen keeps the controller's
// open flag.

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneTeamFormPanel : public ReplyScreen<PlaneTeamFormPanel> {
public:
    static constexpr const char* kLayout = "plane_team_form_panel";

    static std::shared_ptr<PlaneTeamFormPanel> open();
    static void refresh();

    void chooseTeam(int team);
    int chosen() const { return chosen_; }

    void closePanel() override;
    std::string panelName() const override { return "PlaneTeamFormPanel"; }

private:
    void draw();
    int chosen_ = 0;
};

}  // namespace kh
