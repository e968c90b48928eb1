#pragma once
// The defence modes' screens: the line panel of the pirate and transport
// lines, the oil-field panel with its first-win reward list, and the
// oil-field ranking view (today's ranking from the server, the week's from
// the web service).

#include <memory>
#include <optional>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "arena.pb.h"

namespace kh {

class GuardPiratePanel : public ReplyScreen<GuardPiratePanel> {
public:
    static constexpr const char* kLayout = "guard_pirate_panel";
    // Opens on the pirate lines (1 to 3) or the transport lines (4 to 6).
    static std::shared_ptr<GuardPiratePanel> open(int type);
    // The panel's toasts: 1 no attempts left, 2 not enough oil.
    static void Wind_Words(int n);
    int type = 1;
    int firstLine() const;
    std::string panelName() const override { return "GuardPiratePanel"; }
};

class GuardOilFieldPanel : public ReplyScreen<GuardOilFieldPanel> {
    friend class ReplyScreen<GuardOilFieldPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "guard_oilfield_panel";
    static std::shared_ptr<GuardOilFieldPanel> open();
    // Redraws from the guard model.
    static void updateUI();
    // The time left of a running sweep.
    static void setDiffTime(long long remaining);
    // Once a second: the sweep count-down.
    static void update();
    static void refreshRedDot();
    void closePanel() override;
    long long sweepLeft = 0;
    std::string panelName() const override { return "GuardOilFieldPanel"; }

private:
    void redraw();
};

class GuardOilRewardPanel : public ReplyScreen<GuardOilRewardPanel> {
public:
    static constexpr const char* kLayout = "guard_oil_reward_panel";
    static constexpr const char* kRow = "item_guard_oil_reward";
    static std::shared_ptr<GuardOilRewardPanel> open();
    static void refresh();
    std::string panelName() const override { return "GuardOilRewardPanel"; }

private:
    std::shared_ptr<List> list_;
};

class GuardOilRankShowPanel : public ReplyScreen<GuardOilRankShowPanel> {
public:
    static constexpr const char* kLayout = "guard_oilfield_rank";
    static constexpr const char* kTodayRow = "guard_oilfield_rank_today_item";
    static constexpr const char* kWeekRow = "guard_oilfield_rank_week_item";
    static std::shared_ptr<GuardOilRankShowPanel> open();
    // Keeps a rank-list reply for the view (the open one is redrawn).
    static void setData(const msg::DseRankList& pkg);
    static const msg::DseRankList* data();
    // Redraws the week's ranking when the web replies arrived.
    static void refreshWeek();
    bool weekly = false;  // the week's ranking instead of today's
    std::string panelName() const override { return "GuardOilRankShowPanel"; }

private:
    void redraw();
    void buildList();
    std::shared_ptr<List> list_;
};

}  // namespace kh
