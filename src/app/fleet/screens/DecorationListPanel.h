#pragma once
// The medal list: two tabs. The list tab shows the player's medals eight a
// page with their names, levels and the ship each is fitted to; a row locks
// its medal or frees it of its lock, and a row's button opens the medal's information (and from there its upgrade). The
// exploration tab hosts the exploration view (DecorationExploreView), which
// it hands to the exploration controller while the tab is shown. The list
// controller opens it with the medal list and the initial tab and refreshes
// it with every later list; the lock reply hands it its outcome.

#include "app/fleet/screens/DecorationExploreView.h"
#include "app/fleet/screens/GearListPanel.h"
#include "equipment.pb.h"

namespace kh {

class DecorationListPanel : public ReplyScreen<DecorationListPanel> {
public:
    static constexpr const char* kLayout = "decoration_list_panel";
    static constexpr int kListTab = 1;
    static constexpr int kExploreTab = 2;

    static std::shared_ptr<DecorationListPanel> open(const msg::SoulList& list, int tab);
    static void refresh(const msg::SoulList& list);
    // "panel_dec_lock_wind_" + code.
    static void lock_wind_word(int sucess);

    // Shows a tab (any other value than the exploration tab shows the list).
    void showTab(int tab);
    // The information screen of the medal in row `row` (1-8) of the page.
    void openInfo(int row);
    // Locks the medal in row `row` (1-8) of the page, or frees it of its lock.
    void toggleLock(int row);
    void closePanel() override;
    int tab() const { return tab_; }
    std::string panelName() const override { return "DecorationListPanel"; }

private:
    void draw();
    msg::SoulList list_;  // a copy: the reply object is reused
    GearRows rows_;
    std::shared_ptr<DecorationExploreView> explore_;
    int tab_ = 1;
};

}  // namespace kh
