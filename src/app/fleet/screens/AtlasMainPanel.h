#pragma once
// The collection atlas: pages ships, medals, captains and aircraft; every
// entry of the ship page is a blueprint of the table, marked when the player
// has collected it; the other pages list the collected entries. The owned
// lists come with the owned-paper reply, which opens or fills the screen.
// It also shows the notices of newly collected blueprints and captains.

#include "app/fleet/screens/FleetScreen.h"
#include "equipment.pb.h"
#include "fleet.pb.h"

namespace kh {

class AtlasMainPanel : public FleetScreen<AtlasMainPanel> {
public:
    static constexpr const char* kLayout = "atlas_main_panel";
    static constexpr const char* kCell = "atlas_main_item";
    static constexpr int kCells = 24;
    // Opens on a page, with the owned lists when they are already there.
    static std::shared_ptr<AtlasMainPanel> open(const msg::DseOwnedPaper* pkg, int page);
    static void Fresh(const msg::DseOwnedPaper& pkg);
    // A new blueprint during a battle: kept, shown after it.
    static void addPkg(const msg::DseAddOwnedPaper& pkg);
    // The notice of a newly collected blueprint ("panel_atlas_new_paper").
    static void showMsg(const msg::DseAddOwnedPaper& pkg);
    // The notice of a newly collected captain ("panel_atlas_new_captain").
    static void showCapMsg(const msg::DseCaptainPaperAdd& pkg);
    // The notices of a newly collected aircraft and medal entry; each joins
    // its page of the kept owned lists.
    static void showPlaneMsg(const msg::DseAirPlanePaperAdd& pkg);
    static void showMedalMsg(const msg::DseAddSoulOwnedPaper& pkg);
    // Shows the notices kept during a battle.
    static void showPending();
    // Whether notices wait for the end of a battle; dropping them.
    static bool hasPkg();
    static void clearPkg();
    // The collection-set view after a set list, activation, upgrade or reset.
    static void refreshCollect();
    std::string panelName() const override { return "AtlasMainPanel"; }

    int page = 1;
    void choosePage(int p);

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
