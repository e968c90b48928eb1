#pragma once
// The ocean cruise's screens: the five islands with their state, the one-key
// send and collect-all; an island's view with its rewards and pirate; the
// achievements of the cruise hours.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "common.pb.h"

namespace kh {

class OceanCruisePanel : public ReplyScreen<OceanCruisePanel> {
    friend class ReplyScreen<OceanCruisePanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "ocean_cruise_panel";
    static std::shared_ptr<OceanCruisePanel> open();
    static void refreshPanel();
    // A reminder when the longest cruise ends.
    static void setAlarm();
    std::string panelName() const override { return "OceanCruisePanel"; }

private:
    void redraw();
};

class OceanIslandPanel : public ReplyScreen<OceanIslandPanel> {
public:
    static constexpr const char* kLayout = "ocean_island_panel";
    static constexpr const char* kRow = "item_ocean_cruise_award";
    static std::shared_ptr<OceanIslandPanel> open(int island);
    static void refreshPanel();
    static void reloadPanelByMessage();
    static void ShowWaterTrail();
    int island = 0;
    std::string panelName() const override { return "OceanIslandPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class OceanCruiseAchievePanel : public ReplyScreen<OceanCruiseAchievePanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "item_ocean_cruise_achieve";
    static std::shared_ptr<OceanCruiseAchievePanel> open();
    // An achievement's reward was claimed: its row shows the stamp.
    static void getAchieveReward(int id);
    std::string panelName() const override { return "OceanCruiseAchievePanel"; }
    List* rowList() const { return list_.get(); }

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
