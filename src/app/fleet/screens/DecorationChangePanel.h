#pragma once
// The fitting screen of one fleet position: its ship, the eight medal slots
// (open from their player level, each with its medal or empty) and the free
// medals eight a page (a locked one reads its lock where the others read
// the fitting). A row fits its medal into the chosen slot (the
// controller sends it and handles the reply, which closes this screen
// unless refused with 5); the take-off button empties the chosen slot.

#include <string>
#include <vector>

#include "app/base/EventScreen.h"
#include "app/fleet/screens/DecorationChoices.h"
#include "app/fleet/screens/GearListPanel.h"
#include "equipment.pb.h"

namespace kh {

// The slots are the fleet list's: the screen redraws when that list comes
// (a fitting asks for it again, and the screen may be opened before it is
// back).
class DecorationChangePanel : public EventScreen<DecorationChangePanel> {
public:
    static constexpr const char* kLayout = "decoration_change_panel";
    static constexpr int kRows = GearRows::kRows;

    static std::shared_ptr<DecorationChangePanel> open(const msg::SoulList& list, int position, int slot,
                                                       const std::string& source, const std::string& shipId,
                                                       bool emptySlot);
    // Redraws from the medal cache and the fleet list; nothing while closed.
    static void refresh();

    void chooseSlot(int slot);
    // Fits the medal of row `row` (1-8) of the page into the chosen slot.
    void fit(int row);
    // Takes the chosen slot's medal off.
    void takeOff();
    void showPage(int page);

    int position() const { return position_; }
    int slot() const { return slot_; }
    const std::string& shipId() const { return shipId_; }
    const std::string& source() const { return source_; }
    const std::vector<std::string>& candidates() const { return candidates_; }
    // The position's slots as the fleet list holds them.
    std::vector<medalui::SlotView> slots() const;

    void closePanel() override;
    std::string panelName() const override { return "DecorationChangePanel"; }

    void fill() override { draw(); }

private:
    void take(const msg::SoulList& list);
    void draw();
    msg::SoulList list_;
    std::vector<std::string> candidates_;
    int position_ = 0, slot_ = 1;
    std::string source_, shipId_;
    bool emptySlot_ = false;
    GearRows rows_;
};

}  // namespace kh
