#pragma once
// The results of a blueprint draw: the blueprints drawn, in draw order, and
// a button that draws again the same way. The draw reply hands the list to
// the blueprint controller, which opens (or refreshes) the single draw's
// screen (ShopSpyHavOnePanel) or the ten draw's (ShopSpyHavTenForType3Panel,
// the blueprints first owned marked new). The ten draw's screen also shows
// the draw items its kind draws with and draws a hundred: its buttons wait
// for the hundred draw's answer, which gives them back with the new count.

#include <functional>

#include "app/shell/managers/EventManager.h"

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

protected:
    // The screen's own controls beyond "Again", wired once when it opens.
    virtual void wire() {}
    std::function<void()> again_;  // how the draw shown was made
};

class ShopSpyHavOnePanel final : public BlueprintDrawResult<ShopSpyHavOnePanel> {
public:
    std::string panelName() const override { return "ShopSpyHavOnePanel"; }
};

class ShopSpyHavTenForType3Panel final : public BlueprintDrawResult<ShopSpyHavTenForType3Panel> {
public:
    // The draw items held of the shown kind, redrawn (also on each bag change).
    static void RefreshDJItem();
    // The buttons take taps again (after a hundred draws were answered).
    static void EnableBtn();
    // A hundred draws of the shown kind; the buttons wait for the answer.
    void drawHundred();
    // The draw items of the shown kind held in the bag.
    long long drawItemsHeld() const;
    void fill() override;
    void closePanel() override;
    std::string panelName() const override { return "ShopSpyHavTenForType3Panel"; }

protected:
    void wire() override;

private:
    void drawCount();
    std::vector<int> items_;
    Subscription bag_;
};

extern template class BlueprintDrawResult<ShopSpyHavOnePanel>;
extern template class BlueprintDrawResult<ShopSpyHavTenForType3Panel>;

}  // namespace kh
