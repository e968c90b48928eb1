#pragma once
// The shipyard: the blueprints the player holds or collects pieces of, each
// with its grade, the pieces gathered and needed, the ships of it owned and
// a build button; tabs build, combine and special; the count of discounted
// blueprint conversions. It opens on the ship list after the shipyard
// building armed it and redraws on every blueprint and ship event, so
// blueprint lists that arrive after it opened still show.

#include <optional>

#include "app/fleet/screens/FleetScreen.h"
#include "engine/Types.h"
#include "fleet.pb.h"

namespace kh {

class ShipyardPanel : public FleetScreen<ShipyardPanel> {
public:
    static constexpr const char* kLayout = "shipyard_panel";
    static constexpr const char* kRow = "shipyard_paper_item";
    static constexpr int kRows = 6;

    // How the shipyard opens: its position (none: centred), start tab, panel
    // type, the final flag of the special form, the combine type of tab 2.
    struct Opening {
        std::optional<engine::Vec2> position = engine::Vec2{-284.75f, 72.15f};
        int tab = 1;
        std::optional<int> panelType;
        bool final = false;
        std::optional<int> combineType;
    };
    static std::shared_ptr<ShipyardPanel> open(const Opening& how);
    static std::shared_ptr<ShipyardPanel> open();

    // kind 1: a build, 4: a blueprint sale ("panel_shipyard_res_<kind>_" + code).
    static void Wind_Words(int kind, int res);
    static void lock_Wind_Words(int sucess);
    // The conversion view: the blueprint a conversion would give, and its reset.
    static void setTZZH_RShip(const msg::DsePaperChange& pkg);
    static void setTZZH_RLShip();
    static void refreshDiscountTime() { refresh(); }
    std::string panelName() const override { return "ShipyardPanel"; }
    void closePanel() override;

    Opening how;
    int tab = 1;
    std::optional<int> convertResult;  // the blueprint id of the conversion view
    // The blueprint ids listed, in row order.
    std::vector<int> listed;
    void build(int paperId);
    // Arms the blueprint screen and asks for the piece list that opens it.
    static void openPapers();
    void chooseTab(int t);

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
