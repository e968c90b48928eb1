#pragma once
// The fleet race's screens: the guess screen (the racing fleets with a bet
// button each, the window's count-down, today's bet and the previous race's
// order) and the race screen (the fleets' hit points with a shot button
// each and the shots left). Both tell the controller while they are open.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class RaceShipGuessPanel : public ReplyScreen<RaceShipGuessPanel> {
public:
    static constexpr const char* kLayout = "raceship_guess_panel";
    static constexpr int kRows = 5;
    static std::shared_ptr<RaceShipGuessPanel> open();
    // Redraws the fleets (names and hit points) from the controller.
    static void refreshShips();
    // Redraws the window, the count-down, the bet and the last race.
    static void refreshLabels();
    // Redraws the bet buttons after a bet.
    static void refreshButtons();
    // Once a second while open: the count-down.
    static void update();
    void closePanel() override;
    std::string panelName() const override { return "RaceShipGuessPanel"; }

private:
    void drawShips();
    void drawLabels();
    void drawButtons();
};

class RacingShipPanel : public ReplyScreen<RacingShipPanel> {
public:
    static constexpr const char* kLayout = "racing_ship_panel";
    static constexpr int kRows = 5;
    static std::shared_ptr<RacingShipPanel> open();
    // New race data arrived while the race screen is open.
    static void lastMinute();
    // A shot at a fleet landed: the fleet's row shows it.
    static void playShot(int fleetId);
    static void refreshButtons();
    void closePanel() override;
    std::string panelName() const override { return "RacingShipPanel"; }

    int lastShotFleet = 0;

private:
    void redraw();
};

}  // namespace kh
