#pragma once
// The line-up screen: battle slots 1-8 and reserve slots 9-10 of the stored
// line-up, the formations learnt and the star level. A ship dragged from a
// slot onto another changes places with that slot's ship, as does a tap on
// one slot and then on another; Save stores the order shown. "From fleet"
// stores the ships of fleet positions 1-10 as the line-up. After a store the
// line-up is asked for again: the screen shows the server's and says whether
// it holds what was stored. The ship of the slot picked becomes the
// flagship, which the screen names.

#include <optional>

#include "app/fleet/screens/FleetScreen.h"
#include "engine/Types.h"

namespace kh {

class FormationPanel : public FleetScreen<FormationPanel> {
public:
    static constexpr const char* kLayout = "formation_panel";
    static constexpr const char* kSlot = "formation_slot_item";
    // zongHeng: opened for the stage tower.
    static std::shared_ptr<FormationPanel> open(bool zongHeng = false);
    static void updateUI() { refresh(); }
    static void refreshFlag() { refresh(); }
    // The line-up reply came: the open screen shows it and, after a store,
    // says whether the server holds what was stored.
    static void lineUpArrived();
    std::string panelName() const override { return "FormationPanel"; }

    bool zongHeng = false;
    // Stores these ten ids (slot order, "0" for an empty slot) and asks for the line-up again.
    void store(const std::vector<std::string>& ids);
    std::vector<std::string> fromFleet() const;
    // The server's line-up, slot order.
    std::vector<std::string> shown() const;
    // The order the screen shows: the server's with the player's moves.
    std::vector<std::string> arranged() const;
    // Swaps the ships of two slots (1 to 10) on the screen; nothing is stored.
    void swapSlots(int a, int b);
    // The slot (1 to 10) whose cell holds a point of the window, or 0.
    int slotAt(engine::Vec2 world) const;
    // A tap on a slot: picks it, or swaps it with the slot picked before.
    void tapSlot(int slot);
    int picked = 0;  // the slot a tap picked, 0 for none
    // The picked slot's ship made the flagship, then the line-up asked for
    // again; without a picked ship, says so.
    void makeFlagship();

    // Redraws from the models.
    void fill() override;

private:
    // A touch on slot `from` lifted at `end`.
    void touchEnded(int from, engine::Vec2 end);
    std::vector<int> order_;  // slot -> index of the server's slot shown there
    std::optional<std::vector<std::string>> stored_;  // the ids of a store whose reply is awaited
};

}  // namespace kh
