#pragma once
// One ship of the fleet, opened from its fleet cell or from the fleet
// screen's part and skill slots: its name, level and values in the middle,
// its weapon slot above and its normal skill below, and the ship's own
// operations. The screen looks at the ship, at its first fitted part or at
// its normal skill (the focus), and shows one view of the focus at a time:
// the upgrade, the part's remould or the ship's training. The red button does
// what the view shows (level up the ship or the part, remould the part,
// upgrade the skill, keep the training's result); the other buttons open the
// views or the ship's existing screens (refit, the line-up choice, all
// skills). `back` returns to the fleet screen, unless one who hears of it
// (ShipScreenLeft) has taken the player elsewhere. The screen tells what it
// shows and what was answered on it (FleetScreenShown, ShipScreenAnswered,
// ShipScreenNothingSent, ShipTrainingKept).

#include <string>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class MarineShipPanel : public FleetScreen<MarineShipPanel> {
public:
    static constexpr const char* kLayout = "marine_ship_panel";
    enum class Focus { Ship, Weapon, Skill };
    enum class View { None, Upgrade, Refit, Training };
    // The ship in fleet position `pos`; nullptr when the position holds none.
    // A weapon focus (the first fitted part) without a fitted part looks at the ship.
    static std::shared_ptr<MarineShipPanel> open(int pos, const std::string& shipId, Focus focus = Focus::Ship);
    std::string panelName() const override { return "MarineShipPanel"; }

    // The answers that concern the screen: the ship's upgrade, a part's
    // upgrade and a training.
    static void shipUpgraded(int res);
    static void partUpgraded(int res);
    static void trained(int res);

    int pos = 1;
    std::string shipId;
    Focus focus = Focus::Ship;
    View view = View::None;
    // The part in focus ("" unless the focus is a part).
    std::string partId;

    void focusPart();
    void focusSkill();
    // Once asked, the next tap of the upgrade button shows the ship's own
    // upgrade, whichever slot opened the screen.
    bool upgradeShowsShip = false;
    void focusShip();
    void showUpgradeView();
    void showRefitView();
    void showTraining();
    // The red button: what the view shows.
    void act();
    void back();
    void fill() override;

private:
    void setView(View v);
};

}  // namespace kh
