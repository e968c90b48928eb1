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

class ActivityHAFBSystem;
class ActivityLTHZSystem;

// A score-reward screen of one event: its rows with their claim buttons.
template <class Self, class System>
class StormRewardScreen : public ReplyScreen<Self>, public StormListView {
public:
    static std::shared_ptr<Self> open();
    static void refreshPanel() { ReplyScreen<Self>::redrawOpen(); }
    void redraw();
};

// A ranking screen of one event, drawn from its controller's last ranking reply.
template <class Self, class System>
class StormRankScreen : public ReplyScreen<Self>, public StormListView {
public:
    static std::shared_ptr<Self> open();
};

class ActivityHAFBRewardPanel : public StormRewardScreen<ActivityHAFBRewardPanel, ActivityHAFBSystem> {
public:
    std::string panelName() const override { return "ActivityHAFBRewardPanel"; }
};

class ActivityHAFBRankPanel : public StormRankScreen<ActivityHAFBRankPanel, ActivityHAFBSystem> {
public:
    std::string panelName() const override { return "ActivityHAFBRankPanel"; }
};

class ActivityLTHZRewardPanel : public StormRewardScreen<ActivityLTHZRewardPanel, ActivityLTHZSystem> {
public:
    std::string panelName() const override { return "ActivityLTHZRewardPanel"; }
};

class ActivityLTHZRankPanel : public StormRankScreen<ActivityLTHZRankPanel, ActivityLTHZSystem> {
public:
    std::string panelName() const override { return "ActivityLTHZRankPanel"; }
};

}  // namespace kh
