#pragma once
// The ocean battle's orders of a port or a fleet, opened from the fleet
// screens and drawn as lines on the ocean battle's list layout, each over the
// screen below:
// - the gathering (`AtlanticeJiJiePanel`, for a port of the player): the
//   player's other ports whose garrisons can sail to it, each picked or
//   dropped, and the gathering of the picked ones (opcode 14);
// - the adjustment (`AtlanticeTiaoZhengPanel`, for a fleet lying at a port):
//   the soldiers aboard each ship, stepped against the port's garrison, and
//   the setting of one ship (opcode 8, the ship named by its instance id);
// - the automatic fight (`AtlanticeAutoFightPanel`, for a fleet): its switch,
//   fuel and soldier options and attack speed, saved in one request (40).
// What the player has chosen stays while the panel is open, also over the
// refreshes the room's answers bring; the answer of its request closes it.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/mapwars/screens/OceanPanels.h"

namespace kh {

namespace fleetorders {
// The soldiers a ship is set to after a step: never below 0, never above what
// is aboard plus the port's garrison.
int stepSoldiers(int draft, int delta, int aboard, int garrison);
// The automatic fight's attack speeds run from 1 to kMaxSpeed.
inline constexpr int kMaxSpeed = 3;
int stepSpeed(int speed, int delta);
// The step of the adjustment's buttons.
inline constexpr int kSoldierStep = 10;
}  // namespace fleetorders

// What the three order panels share: the lines drawn from the room and the
// panel's own choices, the list, the presses.
template <class Self>
class OceanOrderPanel : public ReplyScreen<Self> {
    using Base = ReplyScreen<Self>;

public:
    static constexpr const char* kLayout = "panel_AtlanticeListPanel";
    // Opens the panel for a port or a fleet (a second open for another one starts it afresh).
    static std::shared_ptr<Self> open(int arg);
    static void update() { Base::redrawOpen(); }
    static bool isopen() { return Base::isOpen(); }
    void redraw();
    // Presses button `button` (1-based) of line `line` (1-based).
    bool press(std::size_t line, std::size_t button) { return oceanscreens::pressLine(lines, line, button); }
    int arg = 0;
    std::vector<OceanLine> lines;

private:
    std::shared_ptr<List> list_;
};

class AtlanticeJiJiePanel : public OceanOrderPanel<AtlanticeJiJiePanel> {
public:
    std::string panelName() const override { return "AtlanticeJiJiePanel"; }
    void start() { picked.clear(); }
    std::vector<OceanLine> orderLines();
    std::string title() const;
    std::set<int> picked;  // the ports that send their garrisons
    // The ports offered now: the player's other ports with soldiers and a route to the port.
    std::vector<int> offered() const;
    void gather();
};

class AtlanticeTiaoZhengPanel : public OceanOrderPanel<AtlanticeTiaoZhengPanel> {
public:
    std::string panelName() const override { return "AtlanticeTiaoZhengPanel"; }
    void start() {
        ship.clear();
        soldiers = 0;
    }
    std::vector<OceanLine> orderLines();
    std::string title() const;
    std::string ship;  // the ship being set (its instance id), empty before a step
    int soldiers = 0;  // what it is to carry
    void step(const std::string& shipId, int delta);
    void confirm();
};

class AtlanticeAutoFightPanel : public OceanOrderPanel<AtlanticeAutoFightPanel> {
public:
    std::string panelName() const override { return "AtlanticeAutoFightPanel"; }
    void start();
    std::vector<OceanLine> orderLines();
    std::string title() const;
    bool fight = false, fuel = false, soldiers = false;
    int speed = 1;
    void save();
};

}  // namespace kh
