#pragma once
// The task centre's achievements: one tab per group the player can see, the
// sorted achievements of the chosen group (claim button, go button or
// completed stamp) and the finished count.

#include <memory>

#include "app/kit/List.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/base/ReplyScreen.h"

namespace kh {

class ChengJiuPanel : public ReplyScreen<ChengJiuPanel> {
public:
    static constexpr const char* kLayout = "chengjiu_panel";
    static constexpr const char* kRow = "day_mission_cj_item";
    static constexpr const char* kTab = "day_mission_cj_item_2";

    static std::shared_ptr<ChengJiuPanel> open(int group = 1);
    // Redraws the open screen and asks for the list again (after a claim).
    static void Refresh();
    // Redraws the open screen from the kept list.
    static void redrawOpen();

    int group = 1;
    std::vector<achievementDataLib::Ptr> groups;  // the tabs: one row per group the player sees
    std::string panelName() const override { return "ChengJiuPanel"; }
    // The rows of the chosen group's achievements (in GetDataTab's order).
    const std::shared_ptr<List>& list() const { return list_; }

private:
    void redraw();
    std::shared_ptr<List> list_, tabs_;
};

}  // namespace kh
