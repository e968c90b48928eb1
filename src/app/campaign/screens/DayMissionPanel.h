#pragma once
// The task centre's daily tasks: the day's points and the five point tiers,
// one row per task (claim, go or claimed stamp), the one-key claim, and the
// tabs of the challenge tasks and the achievements with their marks.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "login.pb.h"

namespace kh {

class DayMissionPanel : public ReplyScreen<DayMissionPanel> {
public:
    static constexpr const char* kLayout = "day_mission_panel";
    static constexpr const char* kRow = "day_mission_item";

    static std::shared_ptr<DayMissionPanel> open();
    // The task data changed: rows, points and tiers are redrawn when open.
    static void MissionDataChange();
    // The outcome of a claim: the rewards of a success or the text of a
    // refusal; a success asks for the task data again.
    static void wind_word(const msg::DseGetTaskReward& pkg);
    // The marks of the tiers and the tabs are redrawn when open.
    static void RefreshFlag();

    // The task centre's three tabs on each of its screens (1 daily, 2
    // challenge, 3 achievements): a tap on another tab closes this screen
    // (`closeCurrent`) and opens that one; names and marks drawn by drawTaskTabs.
    static void wireTaskTabs(LayoutNode* layout, int current, void (*closeCurrent)());
    static void drawTaskTabs(LayoutNode* layout);

    // The task ids of the rows, in their order: the claimable ones first, the
    // ones to do next, the claimed last (table order within each).
    static std::vector<int> rowOrder();

    std::vector<int> rows;
    const std::shared_ptr<List>& list() const { return list_; }
    std::string panelName() const override { return "DayMissionPanel"; }

private:
    void redraw();
    void drawTiers();
    void drawTabs();
    static void bindRow(LayoutNode& row, int index);
    std::shared_ptr<List> list_;
};

}  // namespace kh
