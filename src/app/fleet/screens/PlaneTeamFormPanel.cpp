/*
 * Lets the player pick two aircraft teams and sends the request to swap them. chosen_ holds the
 * first pick between taps, with 0 for none, and chooseTeam moves it on and redraws. draw takes
 * counts and stars from the models, so the rows change once those do and refresh is called.
 */
#include "app/fleet/screens/PlaneTeamFormPanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlaneOptData.h"
#include "app/fleet/screens/PlaneTexts.h"

namespace kh {

std::shared_ptr<PlaneTeamFormPanel> PlaneTeamFormPanel::open() {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    // closePanel clears this flag, so it is set after the close above.
    PlaneSystem::instance().openTeamFormPanel = true;
    std::weak_ptr<PlaneTeamFormPanel> weak = p;
    // Each handler copies its own t, as the loop variable is gone by the time a button is tapped.
    for (int t = 1; t <= PlaneSystem::getNumForTotal(); ++t)
        screen::onTap(p->layout->getNode("team_" + std::to_string(t)), "btn", [weak, t] {
            if (auto s = weak.lock()) s->chooseTeam(t);
        });
    p->draw();
    return p;
}

void PlaneTeamFormPanel::closePanel() {
    PlaneSystem::instance().openTeamFormPanel = false;
    ReplyScreen::closePanel();
}

void PlaneTeamFormPanel::chooseTeam(int team) {
    if (team < 1 || team > PlaneSystem::getNumForTotal()) return;
    // Tapping 2 and then 4 requests the swap (2, 4) and returns to 0; tapping 2 twice returns to 0
    // with no request.
    if (chosen_ == 0) chosen_ = team;
    else if (chosen_ == team) chosen_ = 0;
    else {
        PlaneSystem::requestTeamForm(chosen_, team);
        chosen_ = 0;
    }
    draw();
}

void PlaneTeamFormPanel::draw() {
    screen::label(layout.get(), "txt_tip", reply::text(chosen_ ? "panel_plane_swap_second" : "panel_plane_swap_first"));
    for (int t = 1; t <= PlaneSystem::getNumForTotal(); ++t) {
        LayoutNode* row = layout->getNode("team_" + std::to_string(t));
        if (row == nullptr) continue;
        const long long n = static_cast<long long>(PlaneOptData::instance().getTeamPlaneList(t).size());
        const long long stars = PlaneOptData::instance().getTeamStars(t);
        screen::label(row, "txt_name", planetext::teamName(t));
        screen::label(row, "txt_info", reply::text("panel_plane_team_info", {n, stars}));
        // Teams count from 1, so a chosen_ of 0 marks none.
        if (auto mark = row->getChild("img_select")) mark->setVisible(t == chosen_);
    }
}

void PlaneTeamFormPanel::refresh() {
    ifOpen([](PlaneTeamFormPanel& p) { p.draw(); });
}

}  // namespace kh
