#pragma once
// The dock: the player's ships as cards (four to a page) with level, grade,
// the four combat values, the padlock and the upgrade and remould buttons;
// the chosen ship can also be renamed and retired. It opens on the first
// ship or soldier list after the dock building armed it, and redraws on
// every ship event.

#include "app/fleet/screens/FleetScreen.h"

namespace kh {

class DockPanel : public FleetScreen<DockPanel> {
public:
    static constexpr const char* kLayout = "dock_panel";
    static constexpr const char* kCard = "dock_myships";
    static constexpr int kPerPage = 4;
    static std::shared_ptr<DockPanel> open(bool trainFlag = false);
    // The result of a retirement of kind `type` ("panel_dock_retire_res_" + code).
    static void Wind_Words(int type, int res);
    // The result of locking or unlocking a ship ("panel_dock_lock_res_" + code).
    static void lock_Wind_Words(int sucess);
    // The tab the dock starts on.
    static void setChageTag(int tag);
    std::string panelName() const override { return "DockPanel"; }
    void closePanel() override;

    bool trainFlag = false;
    int tab = 1;
    int page = 0;
    std::string chosen;  // the chosen ship's instance id
    void choose(const std::string& id);
    void turn(int by);
    void upgrade(const std::string& id);
    void remould(const std::string& id);
    void lock(const std::string& id);
    void rename();
    void retire();

    // Redraws from the models.
    void fill() override;
};

}  // namespace kh
