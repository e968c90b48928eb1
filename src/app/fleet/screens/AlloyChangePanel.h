#pragma once
// The alloy fitting screen of one fleet ship: the parts fitted to the ship,
// the four alloy slots of the chosen part, and the free alloys that can go
// into the chosen slot (best first, three a page). Fitting or removing one
// alloy, or all four at once on the server, records the ship's stats first,
// so its stat changes rise on the screen when the new fleet list arrives.
// The chosen slot's alloy opens its detail; the resolve screen opens from here.

#include <string>
#include <vector>

#include "app/models/AlloyOptData.h"
#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/AlloyScreenKit.h"

namespace kh {

class AlloyChangePanel : public FleetScreen<AlloyChangePanel> {
public:
    static constexpr const char* kLayout = "alloy_change_panel";
    static constexpr const char* kRow = "item_alloy_change";
    static constexpr int kRows = 3;
    static constexpr int kParts = 4;
    // How long a one-touch run on the server blocks the next one when its reply never ends it.
    static constexpr float kRunWait = 5.0f;

    // Opens on the ship at a fleet position 1-14, on its first part (or
    // `partId` when fitted to that ship) and slot 1-4; nullptr (with a toast)
    // when the position holds no ship with parts.
    static std::shared_ptr<AlloyChangePanel> open(int position, const std::string& partId = "", int slot = 1);
    std::string panelName() const override { return "AlloyChangePanel"; }
    // A fitting succeeded (AlloyChangePanel.ChangeSuccess).
    static void ChangeSuccess();

    // The parts fitted to the ship at a fleet position, in slot order.
    static std::vector<std::string> partsAt(int position);
    // The free alloys of a slot, the highest level first (list order on ties).
    static std::vector<AlloyOptData::EntryPtr> candidates(int slot);

    void choosePart(const std::string& id);
    void chooseSlot(int slot);
    void fit(const std::string& alloyId);
    void unfit();
    // All four slots at once on the server: fitting (true) or removal.
    void oneTouch(bool fitting);

    int position = 0;
    std::string partId;
    int slot = 1;

    void fill() override;
    // A run still blocked when the screen closes is let go: the release
    // timer goes with the screen.
    void closePanel() override;

private:
    void recordStats();
    alloyui::Pages pages_{kRows};
    int runs_ = 0;
    bool runBlocked_ = false;
};

}  // namespace kh
