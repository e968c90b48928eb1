#pragma once
// The results of a blueprint draw: the blueprints drawn, in draw order, and
// a button that draws again the same way. The draw reply hands the list to
// the blueprint controller, which opens (or refreshes) the single draw's
// screen (ShopSpyHavOnePanel) or the ten draw's (ShopSpyHavTenForType3Panel,
// the blueprints first owned marked new).

#include <functional>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

template <class Self>
class BlueprintDrawResult : public FleetScreen<Self> {
public:
    static constexpr const char* kLayout = "shop_spy_hav_one_panel";
    static constexpr int kLines = 10;
    // The draw kind `id` (the drawn list is PaperSystem::drawnPapers).
    static std::shared_ptr<Self> open(int id);

    int drawId = 0;
    bool ten = false;
    void again();
    void fill() override;

private:
    std::function<void()> again_;  // how the draw shown was made
};

class ShopSpyHavOnePanel final : public BlueprintDrawResult<ShopSpyHavOnePanel> {
public:
    std::string panelName() const override { return "ShopSpyHavOnePanel"; }
};

class ShopSpyHavTenForType3Panel final : public BlueprintDrawResult<ShopSpyHavTenForType3Panel> {
public:
    std::string panelName() const override { return "ShopSpyHavTenForType3Panel"; }
};

extern template class BlueprintDrawResult<ShopSpyHavOnePanel>;
extern template class BlueprintDrawResult<ShopSpyHavTenForType3Panel>;

}  // namespace kh
