#pragma once
// The ship refit screen: the player's refittable ships (grades S and SS) on
// the left, the chosen ship's seven refit slots beside them. A slot is
// unlocked once (when the ship may use it and, after the first, when the slot
// before it has three stars), then raised star by star to six; slots that
// carry attributes can draw new ones, which the player then keeps or
// discards. The final refit and the ship's refit details open from here, and
// a link leads to the fleet raid. Every refit reply redraws it from the
// ship's record, which the refit controller keeps current.

#include <string>
#include <vector>

#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/AlloyScreenKit.h"

namespace kh {

class RefitPanel : public FleetScreen<RefitPanel> {
public:
    static constexpr const char* kLayout = "refit_panel";
    static constexpr const char* kShipRow = "refit_ship_item";
    static constexpr const char* kSlotCell = "refit_slot_item";
    static constexpr int kShipRows = 7;
    static constexpr int kSlots = 7;

    // Opens on the ship with this instance id, or on the first refittable
    // ship when the id is empty or not refittable; nullptr without a
    // refittable ship (a toast says so) or without the layout.
    static std::shared_ptr<RefitPanel> open(const std::string& shipId = "");
    std::string panelName() const override { return "RefitPanel"; }

    // The player's ships of grade 5 and 6, in the ship list's order.
    static std::vector<ShipOptData::EntryPtr> refittable();

    enum class SlotAction { None, Unlock, Upgrade };
    // What one slot shows and offers.
    struct SlotView {
        int star = -1;          // -1 while locked
        bool eligible = false;  // the ship's grade and remould level allow it
        bool waitsForPrevious = false;  // eligible, but the slot before has fewer than three stars
        SlotAction action = SlotAction::None;
        bool reroll = false;   // unlocked and carries attributes
        bool confirm = false;  // drawn attributes wait to be kept or discarded
        bool operator==(const SlotView&) const = default;
    };
    static SlotView slotView(const ShipOptData::Entry& ship, int slot);
    // An upgrade that starts a new colour band of the stars is a promotion.
    static bool isPromotion(int star) { return star == 1 || star == 3 || star == 5; }

    void choose(const std::string& id);
    // The slot's unlock or upgrade; the re-roll; keeping or discarding drawn attributes.
    void act(int slot);
    void reroll(int slot);
    void confirm(int slot, bool keep);

    std::string shipId;

    // Redraws from the models.
    void fill() override;

private:
    void fillShips();
    void fillSlots(const ShipOptData::Entry& ship);
    alloyui::Pages shipPages_{kShipRows, "ships_"};
};

}  // namespace kh
