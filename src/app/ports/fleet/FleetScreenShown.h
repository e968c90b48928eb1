#pragma once

namespace kh::ports {

// A screen of the fleet has opened and stands filled, or the ship's own
// screen has changed what it shows: the controls it offers now are on screen.
struct FleetScreenShown {
    static constexpr const char* kName = "FleetScreenShown";
    enum class Screen { Fleet, Shipyard, ShipChoice, PartsList, Ship };
    Screen screen = Screen::Fleet;
};

}  // namespace kh::ports
