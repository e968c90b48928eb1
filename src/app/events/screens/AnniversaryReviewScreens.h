#pragma once
// The anniversary review's screens: the event screen (the three stages with
// their challenge books, event items, fight and sweep buttons, on the layout
// "activity_sznhg_panel"), the challenge-book shop, the combine screen and
// the sweep result (on "activity_storm_list"), and the sweep dialog of one
// stage ("activity_sznhg_sweep"). The update operations do nothing while
// their screen is closed.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "battle.pb.h"

namespace kh {

class ActivitySZNHGPanel : public ReplyScreen<ActivitySZNHGPanel> {
public:
    static constexpr const char* kLayout = "activity_sznhg_panel";
    static std::shared_ptr<ActivitySZNHGPanel> open();
    static void update();
    engine::Node* button(const std::string& name) const;
    std::string panelName() const override { return "ActivitySZNHGPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

// The rows screens of the event: up to kRows rows, each with its text and button.
struct SznhgRowsView {
    static constexpr const char* kLayout = "activity_storm_list";
    static constexpr int kRows = 6;
};

// The challenge-book shop: one row per stage kind with its books and a buy button.
class ActivitySZNHGBuyPanel : public ReplyScreen<ActivitySZNHGBuyPanel>, public SznhgRowsView {
public:
    static std::shared_ptr<ActivitySZNHGBuyPanel> open();
    static void update();
    std::string panelName() const override { return "ActivitySZNHGBuyPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

// The combine screen: the recipes of the edition, each with its items held and a combine button.
class ActivitySZNHGHCPanel : public ReplyScreen<ActivitySZNHGHCPanel>, public SznhgRowsView {
public:
    static std::shared_ptr<ActivitySZNHGHCPanel> open();
    static void update();
    // The combine went through: says so on the open screen.
    static void Show();
    bool shown = false;
    std::string panelName() const override { return "ActivitySZNHGHCPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

// The sweep of one stage kind: its name, books and whether it was won, the
// number of fights to sweep (1 up to the books, at least 1) and the sweep
// button. The sweep's result closes it (`ActivitySZNHGSystem::openSweepResultPanel`);
// a refused sweep leaves it open.
class ActivitySZNHGSweepPanel : public ReplyScreen<ActivitySZNHGSweepPanel> {
public:
    static constexpr const char* kLayout = "activity_sznhg_sweep";
    // Opens the dialog for stage kind `kind` (1-3) with one fight chosen; an
    // open dialog turns to that kind.
    static std::shared_ptr<ActivitySZNHGSweepPanel> open(int kind);
    // Redraws the open dialog from the latest reply (a bought book raises the
    // most that can be swept); nothing while it is closed.
    static void update();
    std::string panelName() const override { return "ActivitySZNHGSweepPanel"; }

    int kind = 1;
    int count = 1;
    void step(int delta);
    void sweep();
    void redraw();
    engine::Node* button(const std::string& path) const;
};

// What each swept battle gave.
class ActivitySZNHGSweepResultPanel : public ReplyScreen<ActivitySZNHGSweepResultPanel>, public SznhgRowsView {
public:
    static std::shared_ptr<ActivitySZNHGSweepResultPanel> open(const msg::DseBattleStartBySweep& pkg);
    std::vector<std::string> lines;
    std::string panelName() const override { return "ActivitySZNHGSweepResultPanel"; }
};

}  // namespace kh
