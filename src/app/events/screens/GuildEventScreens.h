#pragma once
// The screens of the guild-area events: flower giving, captain exchange,
// guild pack, limit challenge, plane fly, battlefield aid (and its ranking),
// the lantern teams (and their tasks), guild donation reward and world cup.
// Each is drawn from its controller's state as a title, a few lines of
// figures, a list of rows (name, state, an optional button) and up to three
// action buttons; the layout "guild_event_panel" with rows "guild_event_row"
// serves them all. A screen redraws on its controller's refresh calls and does
// nothing while closed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/ScreenRows.h"
#include "app/kit/List.h"

namespace kh::msg {
class DseCaptainExchange;
class DropData;
class DropList;
}

namespace kh {

// One row of a screen's list, or one of its action buttons.
struct GuildEventRow {
    std::string name;
    std::string state;
    std::string action;           // the button's text; no button when empty
    std::function<void()> tap;    // what the button does
};

// What a screen shows.
struct GuildEventView {
    std::string title;
    std::vector<std::string> lines;
    std::vector<GuildEventRow> rows;
    std::vector<GuildEventRow> actions;  // the first four go on btn_act1..4
};

namespace guildscreen {
inline constexpr const char* kLayout = "guild_event_panel";
inline constexpr const char* kRow = "guild_event_row";
inline constexpr int kActions = 4;
// The row list of a built screen, bound to the rows of the view it shows.
std::shared_ptr<List> rowList(LayoutNode* root, std::function<const GuildEventView*()> view);
// Draws a view on a built screen; without a list, only its title, lines and actions.
void render(LayoutNode* root, const GuildEventView& view, List* list);
// The action button n (1..3) of a built screen.
engine::Node* actionButton(const LayoutNode* root, int n);
}  // namespace guildscreen

template <class Self>
class GuildEventScreen : public ReplyScreen<Self> {
public:
    // Builds the screen (or takes the open one) and draws it.
    static std::shared_ptr<Self> new_() {
        auto p = ReplyScreen<Self>::build(guildscreen::kLayout);
        if (!p) return nullptr;
        if (!p->list_) {
            std::weak_ptr<Self> weak = p;
            p->list_ = guildscreen::rowList(p->layout.get(), [weak]() -> const GuildEventView* {
                auto s = weak.lock();
                return s ? &s->view_ : nullptr;
            });
        }
        p->redraw();
        return p;
    }
    static void refresh() { ReplyScreen<Self>::redrawOpen(); }
    void redraw() {
        view_ = static_cast<Self*>(this)->view();
        guildscreen::render(this->layout.get(), view_, list_.get());
    }
    // Redraws the figures and buttons but keeps the list where it is scrolled.
    void redrawFigures() {
        view_ = static_cast<Self*>(this)->view();
        guildscreen::render(this->layout.get(), view_, nullptr);
    }
    const GuildEventView& shown() const { return view_; }
    engine::Node* actionButton(int n) const { return guildscreen::actionButton(this->layout.get(), n); }
    // The button of a shown row (from 1), or nullptr.
    engine::Node* rowButton(int index) const { return screen::rowNode(list_, index, "btn/btn_red"); }
    std::string panelName() const override { return Self::kName; }

private:
    GuildEventView view_;
    std::shared_ptr<List> list_;
};

// Flower giving: free givings, score and place, the ranking, the last gift.
class ActivityGHSYPanel : public GuildEventScreen<ActivityGHSYPanel> {
public:
    static constexpr const char* kName = "ActivityGHSYPanel";
    GuildEventView view() const;
    static void onCloseBtnClicked() { close(); }
    // Shows what the last giving of that flower (ten at once or one) brought.
    static void showAward(int flower, bool ten);
    static void refreshLabel() { refresh(); }
    static void refreshRank() { refresh(); }
    std::string award;
};

// Captain exchange: the captains on offer, the refresh and the result of the last exchange.
class ActivityJZDHPanel : public GuildEventScreen<ActivityJZDHPanel> {
public:
    static constexpr const char* kName = "ActivityJZDHPanel";
    GuildEventView view() const;
    static void UpdatePanelMMZM() { refresh(); }
    static void UpdatePanelHQJH() { refresh(); }
    static void showMMZMResult();
    static void CleanJGTab();
    static void showResult(const msg::DseCaptainExchange& pkg);
    std::string result;
    std::vector<int> picked;  // the pieces chosen for a piece exchange
};

// Guild pack: the packs, bought or not, claimed or ready.
class ActivityJTLBPanel : public GuildEventScreen<ActivityJTLBPanel> {
public:
    static constexpr const char* kName = "ActivityJTLBPanel";
    GuildEventView view() const;
    static void update() { refresh(); }
};

// Limit challenge: the days with their login reward, tasks and recharge rewards.
class ActivityJXTZPanel : public GuildEventScreen<ActivityJXTZPanel> {
public:
    static constexpr const char* kName = "ActivityJXTZPanel";
    GuildEventView view() const;
    static void update() { refresh(); }
    static void Show() { refresh(); }
    // The once-a-second refresh of its figures (the list keeps its place).
    static void tick() {
        ifOpen([](ActivityJXTZPanel& p) { p.redrawFigures(); });
    }
};

// Plane fly: the recharge needed, whether it is met and the plane received.
class ActivityLYZZPanel : public GuildEventScreen<ActivityLYZZPanel> {
public:
    static constexpr const char* kName = "ActivityLYZZPanel";
    GuildEventView view() const;
    static void onCloseBtnClicked() { close(); }
    static void refreshItems() { refresh(); }
};

// Battlefield aid: the three fields, their scores, claims and ranks, the aids.
class ZhanDiYuanZhuPanel : public GuildEventScreen<ZhanDiYuanZhuPanel> {
public:
    static constexpr const char* kName = "ZhanDiYuanZhuPanel";
    GuildEventView view() const;
    // The field shown (the server's number, 0 to 2).
    static void select(int field);
    static void refreshYuanzhuItems() { refresh(); }
    static void playYuanZhuEffect(int kind);
    static void refreshStatus() { refresh(); }
    static void refreshYuanZhuTypeItems() { refresh(); }
    int field = 0;
    int effect = 0;  // the kind (1 to 3) of the last aid's effect
};

// The ranking of one battlefield.
class ZhanDiYuanZhuRankPanel : public GuildEventScreen<ZhanDiYuanZhuRankPanel> {
public:
    static constexpr const char* kName = "ZhanDiYuanZhuRankPanel";
    static std::shared_ptr<ZhanDiYuanZhuRankPanel> open(int field);  // field 1 to 3
    GuildEventView view() const;
    int field = 1;
};

// Lantern teams: the two teams' totals and the player's team.
class ActivityTXZZPanel : public GuildEventScreen<ActivityTXZZPanel> {
public:
    static constexpr const char* kName = "ActivityTXZZPanel";
    GuildEventView view() const;
    static void onCloseBtnClicked() { close(); }
    static void refreshBtns(bool) { refresh(); }
};

// The lantern tasks: the task scores and the score rewards.
class ActivityTXZZTaskPanel : public GuildEventScreen<ActivityTXZZTaskPanel> {
public:
    static constexpr const char* kName = "ActivityTXZZTaskPanel";
    GuildEventView view() const;
    static void onCloseBtnClicked() { close(); }
    static void showAwards();
    static void refreshAwards() { refresh(); }
    std::string award;
};

// Guild donation reward: today's donation and the day's reward.
class ActivityZZCCPanel : public GuildEventScreen<ActivityZZCCPanel> {
public:
    static constexpr const char* kName = "ActivityZZCCPanel";
    GuildEventView view() const;
    static void update() { refresh(); }
    static void ShowItem();
    std::string shownItem;
};

// World cup guessing: the four matches and the cheers.
class WorldCupPanel : public GuildEventScreen<WorldCupPanel> {
public:
    static constexpr const char* kName = "WorldCupPanel";
    GuildEventView view() const;
    // Every reply while the screen is open: it redraws, and a cheer's answer
    // says whether the side chosen was taken.
    static void cheerSuccess();
};

// The world cup rewards.
class WorldCuP_RewardPanel : public GuildEventScreen<WorldCuP_RewardPanel> {
public:
    static constexpr const char* kName = "WorldCuP_RewardPanel";
    GuildEventView view() const;
    static void refreshPanel() { refresh(); }
};

}  // namespace kh
