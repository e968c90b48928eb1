#pragma once
// The rune screen of one ship: its four rune slots with their levels and the
// ship value each raises, the ship's four main values, a single upgrade
// (through the upgrade dialog) and the upgrade of all runes at once.
//
// The server keeps a ship's runes in one number of the ship record
// (`runeid`): two decimal digits a slot, slot 1 the highest pair, so
// 3020100 is slot 1 at level 3, slot 2 at 2, slot 3 at 1 and slot 4 at 0.
// The replies carry no rune state: the new levels arrive with the ship's
// record, and the screen redraws on every ship event. The values of the
// ship before an upgrade are recorded when it is sent, so the gain can be
// shown once the upgraded record is there, whichever comes first, the
// record or the reply.

#include <array>
#include <optional>
#include <string>

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class FuWenPanel : public FleetScreen<FuWenPanel> {
public:
    static constexpr const char* kLayout = "fuwen_panel";
    static constexpr const char* kRow = "fuwen_slot_item";
    static constexpr int kSlots = 4;
    using Levels = std::array<int, kSlots>;
    // Hit points, attack, fire defence and explosion defence of a ship record.
    using Values = std::array<double, 4>;

    // The levels of slots 1-4 in a rune number; a negative number is no runes.
    static Levels levelsOf(long long runeid);
    // The levels of a ship of the player's list (all 0 when it is not there).
    static Levels levelsOfShip(const std::string& shipId);
    // The four main values of a ship of the player's list.
    static std::optional<Values> valuesOf(const std::string& shipId);

    // Opens on a ship of the player's list; a toast and nullptr when it is not there.
    static std::shared_ptr<FuWenPanel> open(const std::string& shipId);
    std::string panelName() const override { return "FuWenPanel"; }

    // The operations the rune replies call; each does nothing while closed.
    static void RefreshPanel() { refresh(); }
    // Shows the gain of the ship's values since the upgrade was sent (rising
    // numbers); when the upgraded record has not arrived yet, on its arrival.
    static void BuffWindWord();

    // Records the ship's values, then sends the upgrade of one slot (1-4) or of all.
    void upgrade(int slot);
    void upgradeAll();

    std::string shipId;

    void fill() override;

private:
    void record();
    // Shows the gain when the values changed since the recording; true when shown.
    bool showGain();
    Values before_{};
    bool gainPending_ = false;
};

}  // namespace kh
