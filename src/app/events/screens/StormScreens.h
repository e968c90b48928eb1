#pragma once
// The screens of the coastal storm and the thunder bombing: each event's main
// screen (score, free attacks, the attack buttons and the last attack's
// result, on the layout "activity_storm_panel"), its score-reward screen
// (the thresholds with their claim buttons) and its ranking (both on
// "activity_storm_list"). Refresh operations do nothing while closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "festival.pb.h"

namespace kh {

class ActivityHAFBPanel : public ReplyScreen<ActivityHAFBPanel> {
public:
    static constexpr const char* kLayout = "activity_storm_panel";
    static std::shared_ptr<ActivityHAFBPanel> open();
    static void update();
    static void ShowAttacResult(const msg::DseCoastalStormOp& pkg);
    engine::Node* button(const std::string& name) const;
    std::string result;  // the last attack's result text
    std::string panelName() const override { return "ActivityHAFBPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

class ActivityLTHZPanel : public ReplyScreen<ActivityLTHZPanel> {
public:
    static constexpr const char* kLayout = "activity_storm_panel";
    static std::shared_ptr<ActivityLTHZPanel> open();
    static void refresh();
    static void ShowAttacResult(const msg::DseThunderBombingOp& pkg);
    engine::Node* button(const std::string& name) const;
    std::string result;
    std::string panelName() const override { return "ActivityLTHZPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

// The score rewards and the ranking: up to kRows rows of text, each reward row with its claim button.
struct StormListView {
    static constexpr const char* kLayout = "activity_storm_list";
    static constexpr int kRows = 6;
};

class ActivityHAFBRewardPanel : public ReplyScreen<ActivityHAFBRewardPanel>, public StormListView {
public:
    static std::shared_ptr<ActivityHAFBRewardPanel> open();
    static void refreshPanel();
    std::string panelName() const override { return "ActivityHAFBRewardPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

class ActivityHAFBRankPanel : public ReplyScreen<ActivityHAFBRankPanel>, public StormListView {
public:
    static std::shared_ptr<ActivityHAFBRankPanel> open();
    std::string panelName() const override { return "ActivityHAFBRankPanel"; }
};

class ActivityLTHZRewardPanel : public ReplyScreen<ActivityLTHZRewardPanel>, public StormListView {
public:
    static std::shared_ptr<ActivityLTHZRewardPanel> open();
    static void refreshPanel();
    std::string panelName() const override { return "ActivityLTHZRewardPanel"; }

    // Redraws from the controller's state.
    void redraw();
};

class ActivityLTHZRankPanel : public ReplyScreen<ActivityLTHZRankPanel>, public StormListView {
public:
    static std::shared_ptr<ActivityLTHZRankPanel> open();
    std::string panelName() const override { return "ActivityLTHZRankPanel"; }
};

}  // namespace kh
