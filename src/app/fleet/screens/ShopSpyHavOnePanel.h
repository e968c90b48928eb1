#pragma once
// The result of a blueprint draw: the blueprints drawn, in draw order, and
// a button that draws again the same way. The draw reply hands the list to
// the blueprint controller and opens (or refreshes) this screen.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class ShopSpyHavOnePanel : public FleetScreen<ShopSpyHavOnePanel> {
public:
    static constexpr const char* kLayout = "shop_spy_hav_one_panel";
    static constexpr int kLines = 10;
    // The draw kind `id` (the drawn list is PaperSystem::drawnPapers).
    static std::shared_ptr<ShopSpyHavOnePanel> open(int id);
    std::string panelName() const override { return "ShopSpyHavOnePanel"; }

    int drawId = 0;
    bool ten = false;
    void again();
    void fill() override;
};

}  // namespace kh
