#pragma once
// The global arena's screens: the main screen (GuardGlobalAreanPanel), the
// island pages (GuardGlobalAreanFightPanel, which also shows the info strip
// of the current record), the resource contest's information with its
// opponents (GlobalGuardAreanInfoPanel), the rank list (GuardGlobalAreanPRank), the reports
// (GuardGlobalAreanZBPanel), the science (GuardGloablAreanKJPanel) with its donation
// dialog (GuardGlobalAreanKjBuyPanel) and the
// exchange (GuardGlobalAreanDHPanel). They draw from GlobalAreanSystem; the
// refreshes do nothing while a screen is closed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh {

namespace arenaui {

// One row of a contest list: two lines, a value, and its action (none: no button).
struct Row {
    std::string line1, line2, value, caption;
    std::function<void()> action;
};
// One battle report as its row shows it (guard_global_arean_zb_item).
struct Report {
    std::string name, line, gold, date, win;
};
// A whole number as text.
inline std::string num(long long v) { return std::to_string(v); }
// An instant of the shifted server clock as its wall clock reads it ("2026-12-29 12:00").
std::string dateTime(long long shifted, const char* format = "%Y-%m-%d %H:%M");
// Shows the row in a row layout of the list item's names (txt_1 txt_2 txt_3 btn).
void bindRow(LayoutNode& row, const Row& r);
// Fills the list node with the rows (named prefix_1, prefix_2 ...), top down.
void fillRows(LayoutNode* list, const std::string& prefix, const std::vector<Row>& rows, const char* rowLayout);
// The caption button `name` (a group of the push button btn_red and its label) runs fn.
void caption(LayoutNode* parent, const std::string& name, const std::string& text, std::function<void()> fn);

// A list screen's rows (its `rows_`, which its scroll list `list_` shows)
// replaced: the same number of rows is drawn again where the player has
// scrolled to, another number from the top.
template <class Screen, class Rec>
void showRows(Screen& s, std::vector<Rec> rows) {
    const bool sameCount = rows.size() == s.rows_.size();
    s.rows_ = std::move(rows);
    if (s.list_) sameCount ? s.list_->updateCurrentItemsData() : s.list_->reset();
}

}  // namespace arenaui

// The resource contest's dialogs: an attack refused because the defender was
// just beaten (code 3), and the end of the week's contest.
struct GuardGlobalAreanClearPanel {
    static void new_();
};
struct GuardGlobalAreanEndPanel {
    static void new_();
};
// The purchase of one more attack, the next purchase's row of the cost table.
struct GuardGlobalAreanBuyAttacksPanel {
    static void new_(int purchase);
};

class GuardGlobalAreanPanel : public ReplyScreen<GuardGlobalAreanPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_panel";
    static std::shared_ptr<GuardGlobalAreanPanel> new_();
    static void refresh();
    // The worship button after a worship.
    static void refreshMBBtn() { refresh(); }
    std::string panelName() const override { return "GuardGlobalAreanPanel"; }

private:
    void redraw();
};

class GuardGlobalAreanFightPanel : public ReplyScreen<GuardGlobalAreanFightPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_fight_panel";
    static constexpr const char* kRow = "guard_global_arean_list_item";
    static std::shared_ptr<GuardGlobalAreanFightPanel> new_();
    static void refreshPageCount() { refresh(); }
    static void refreshPanelByCurData() { refresh(); }
    // The special goods of an event shown on the page.
    static void showTSGoods() { refresh(); }
    static void refresh();
    std::string panelName() const override { return "GuardGlobalAreanFightPanel"; }
    int page() const;
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
};

// The resource contest's information: the resource held, the place, the
// attempts left and bought, the opponents offered with an attack each, the
// purchase of one more attempt (the next row of the cost table; none left:
// the player is told) and the refresh of the opponents.
class GlobalGuardAreanInfoPanel : public ReplyScreen<GlobalGuardAreanInfoPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_info_panel";
    // Opens the screen and asks for the contest's page.
    static std::shared_ptr<GlobalGuardAreanInfoPanel> new_();
    static void initLabel() { refresh(); }
    static void refreshPanelByCurData() { refresh(); }
    static void refresh();
    // After a purchase or a refresh the server's page is asked for again, for
    // the counts and the opponents it now holds; nothing while closed.
    static void askForPage();
    std::string panelName() const override { return "GlobalGuardAreanInfoPanel"; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    // What the list shows: the opponents, the contest's rankings or its
    // battle reports (each asked of the server when chosen).
    enum class View { Opponents, Ranking, Reports };
    View view = View::Opponents;
    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
    // The ranking's or the reports' button: shows that view (asking for it), or the opponents again.
    void toggle(View v);
    std::vector<arenaui::Row> rankingRows() const;
    std::vector<arenaui::Row> reportRows() const;
};

// Every ranked player, in a scroll list of rows (guard_global_arean_list_item).
class GuardGlobalAreanPRank : public ReplyScreen<GuardGlobalAreanPRank> {
public:
    static constexpr const char* kLayout = "guard_global_arean_prank";
    static std::shared_ptr<GuardGlobalAreanPRank> new_();
    static void refresh();
    std::string panelName() const override { return "GuardGlobalAreanPRank"; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
};

class GuardGlobalAreanZBPanel : public ReplyScreen<GuardGlobalAreanZBPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_zb_panel";
    static constexpr const char* kRow = "guard_global_arean_zb_item";
    // Opens the screen and asks for the reports.
    static std::shared_ptr<GuardGlobalAreanZBPanel> new_();
    static void refresh();
    std::string panelName() const override { return "GuardGlobalAreanZBPanel"; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Report> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
};

class GuardGloablAreanKJPanel : public ReplyScreen<GuardGloablAreanKJPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_kj_panel";
    // The contribution kind a science row's donation sends.
    static constexpr int kDonationKind = 1;
    static std::shared_ptr<GuardGloablAreanKJPanel> new_();
    static void updateCurKjList();
    std::string panelName() const override { return "GuardGloablAreanKJPanel"; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
};

// The donation to one science: its level, experience and donations, the
// donation of the science screen's contribution kind, and the level-up note
// after a donation that raised the level.
class GuardGlobalAreanKjBuyPanel : public ReplyScreen<GuardGlobalAreanKjBuyPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_kj_buy_panel";
    static std::shared_ptr<GuardGlobalAreanKjBuyPanel> new_(int scienceId);
    // After a donation: the sciences are asked for again, for the experience
    // the server now holds; nothing while closed.
    static void updateCurPanel();
    static void showParticial();
    static void refresh();
    std::string panelName() const override { return "GuardGlobalAreanKjBuyPanel"; }

private:
    void redraw();
    int scienceId_ = 0;
};

// The goods of the contest's shop table (its enabled rows by their order),
// each with the count the server holds for it (0 when it names none), in a
// scroll list of rows (guard_global_arean_list_item).
class GuardGlobalAreanDHPanel : public ReplyScreen<GuardGlobalAreanDHPanel> {
public:
    static constexpr const char* kLayout = "guard_global_arean_dh_panel";
    static std::shared_ptr<GuardGlobalAreanDHPanel> new_();
    static void refreshNumber();
    // The exchange's outcome: a success asks for the counts bought again.
    static void Wind_Words(int res);
    std::string panelName() const override { return "GuardGlobalAreanDHPanel"; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;

private:
    void redraw();
};

}  // namespace kh
