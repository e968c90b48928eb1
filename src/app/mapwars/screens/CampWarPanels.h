#pragma once
// The camp war's panels: the defeat notice, the result of a fought battle,
// the end-of-war summary, the ranking (camp standings and the merit list,
// with the countdown to the next war), the war reports, and the wars' rules by index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <battle.pb.h>
#include <mapwar.pb.h>
#include <arena.pb.h>

#include "app/base/ReplyScreen.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/screens/WarScreenKit.h"

namespace kh {

class LayoutNode;

// The rows the camp wars' ranking and report panels share.
namespace warpanels {
// Tab 1 the camp standings, tab 2 the merit list, on rows "row_1".."row_<rows>".
void drawRankRows(LayoutNode* r, int tab, const std::vector<msg::CampData>& camps, const std::vector<msg::RankPlayer>& players,
                  std::size_t rows);
// The reports on rows "row_1".., with "txt_empty" for an empty list.
// The ranking's "txt_time" line: the war's start, running, or no war.
void drawRankTime(LayoutNode* r, const std::string& text, long long left);
void drawReportRows(LayoutNode* r, const std::vector<campwar::Report>& list, std::size_t rows);
// The four report tabs of a war's report list (0 all, 1 attacks, 2
// defences, 3 the others): their labels, and a press runs `select` with the tab.
void bindReportTabs(LayoutNode* r, std::function<void(int)> select);
// Shows tab `kind`'s reports on `rows` rows; the tab on view is switched off.
void showReportTab(LayoutNode* r, int kind, const std::vector<campwar::Report>& list, std::size_t rows);
// Opens a war's report list `P` (on the camp war's layout) on its tab, the
// reports of a tab drawn by its `select`.
template <class P>
std::shared_ptr<P> openReports(std::shared_ptr<P> p, bool fresh) {
    if (!p) return nullptr;
    warui::label(p->layout.get(), "txt_title", warui::text("ui_campBattle_zhanbao"));
    if (fresh) {
        std::weak_ptr<P> weak = p;
        bindReportTabs(p->layout.get(), [weak](int k) {
            if (auto s = weak.lock()) s->select(k);
        });
    }
    p->select(p->kind);
    return p;
}
// The defeat notice, the result of a fought battle and the end-of-war summary.
void fillDeadMsg(LayoutNode* r, int lost, const std::string& opponent);
void fillBattleOver(LayoutNode* r, const msg::DseBattleStart& pkg);
struct WarSummary {
    int attack = 0, defend = 0, kill = 0, occupy = 0, rank = 0;
};
void fillEnd(LayoutNode* r, const WarSummary& s);
// The OK button closes the panel.
template <class P>
void closeOnOk(const std::shared_ptr<P>& p) {
    bindOk(p->layout.get(), [] { P::close(); });
}
void bindOk(LayoutNode* r, void (*close)());
void labelRanking(LayoutNode* r);
// Shows a war's ranking panel `p` (just built, or the open one when not
// `fresh`) on `tab` (1 or 2); a fresh panel gets its tab buttons and runs
// `ask` for the merit list.
template <class P>
std::shared_ptr<P> openRanking(std::shared_ptr<P> p, bool fresh, int tab, void (*ask)()) {
    if (!p) return nullptr;
    p->tab = tab == 2 ? 2 : 1;
    labelRanking(p->layout.get());
    if (fresh) {
        std::weak_ptr<P> weak = p;
        for (int t : {1, 2})
            warui::onTap(p->layout.get(), "btn_tab" + std::to_string(t) + "/btn", [weak, t] {
                if (auto s = weak.lock()) {
                    s->tab = t;
                    s->redraw();
                }
            });
        ask();
    }
    p->redraw();
    return p;
}
}  // namespace warpanels

class CampBattleDeadMsgPanel : public ReplyScreen<CampBattleDeadMsgPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDeadMsg";
    std::string panelName() const override { return "CampBattleDeadMsgPanel"; }
    static std::shared_ptr<CampBattleDeadMsgPanel> open(int lost, const std::string& opponent);
};

class CampBattleOverPanel : public ReplyScreen<CampBattleOverPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleOver";
    std::string panelName() const override { return "CampBattleOverPanel"; }
    static std::shared_ptr<CampBattleOverPanel> open(const msg::DseBattleStart& pkg);
};

class CampBattleEndPanel : public ReplyScreen<CampBattleEndPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleEnd";
    std::string panelName() const override { return "CampBattleEndPanel"; }
    static std::shared_ptr<CampBattleEndPanel> open(const msg::DseCampBattleResult& pkg);
};

class CampBattleRankListPanel : public ReplyScreen<CampBattleRankListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleRankList";
    static constexpr std::size_t kRows = 5;
    std::string panelName() const override { return "CampBattleRankListPanel"; }
    // Tab 1 the camp standings, tab 2 the merit ranking.
    static std::shared_ptr<CampBattleRankListPanel> open(int tab);
    // The countdown to the war: -1 no war today or already over, 0 running.
    static void updateTime(const std::string& text, long long left);
    static void addItemToList(const msg::DseRankList& pkg);
    void onCloseBtnClicked() { close(); }

    void redraw();

    int tab = 1;
    std::vector<msg::RankPlayer> players;
};

class CampBattleReportListPanel : public ReplyScreen<CampBattleReportListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleReportList";
    static constexpr std::size_t kRows = 6;
    std::string panelName() const override { return "CampBattleReportListPanel"; }
    static std::shared_ptr<CampBattleReportListPanel> open();
    void select(int kind);
    int kind = 0;
};

// The rules of a war by its index (10 the guild war, 14 the cross-server
// camp war, 15 the camp war): the rules text "panel_ChristmasTreeDesPanel_desc_"
// followed by the index, on the rules layout.
class ChristmasTreeDesPanel : public ReplyScreen<ChristmasTreeDesPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDesc";
    std::string panelName() const override { return "ChristmasTreeDesPanel"; }
    static std::shared_ptr<ChristmasTreeDesPanel> open(int index);
    int index = 0;
};

}  // namespace kh
