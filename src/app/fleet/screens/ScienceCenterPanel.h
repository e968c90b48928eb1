#pragma once
// The science centre: four tabs (research, medals, talents, tactics), each
// list six rows a page with arrows when it is longer. The research tab lists
// the sciences with their levels and an upgrade button; the medal tab opens
// the medal ladder's own screen (MedalPanel) over the tab shown; the talent
// tab lists the talents with their levels and red balls and opens one's
// detail; the tactics tab lists the trained tactics with their levels and
// applies one.
// The science controller opens it on the science list; the research and
// tactic replies hand it their results.

#include "app/base/ReplyScreen.h"
#include "login.pb.h"

namespace kh {

class ScienceCenterPanel : public ReplyScreen<ScienceCenterPanel> {
public:
    static constexpr const char* kLayout = "science_center_panel";
    static constexpr int kRows = 6;
    static constexpr int kTactics = 4;

    static std::shared_ptr<ScienceCenterPanel> open(int tab);
    // "panel_science_upgrade_res_" + code; the research tab redraws.
    static void Wind_Words(int res, int kind, int scienceId);
    // "panel_science_auto_res_" + resa; the research tab redraws.
    static void autoupgradeWind_Words(const msg::DseAutoUpgradeScience& pkg);
    // A new science list: the research tab, when shown, reads its levels.
    static void refreshResearch();
    // The tactics tab redraws from the tactic table.
    static void refreshZhanshuPanel(const msg::DseStrategyOpt& pkg);
    // Switches to the tactics tab.
    static void onBtn4Click();
    // The tab that opens the medal ladder's screen rather than showing rows.
    static constexpr int kMedalTab = 2;

    // `dataHeld`: the opening burst has just brought the medal data, so the
    // medal tab opens the ladder on it instead of asking again.
    void showTab(int tab, bool dataHeld = false);
    int tab() const { return tab_; }
    // The shown tab's page (from 1), page count and number of items (for
    // tactics the highest index, as rows stand at the indices).
    int page() const { return page_; }
    int pages() const;
    int itemCount() const;
    // The number of items before the shown page.
    int firstItem() const { return (page_ - 1) * kRows; }
    // Moves the shown tab by delta pages, within the first and the last.
    void turnPage(int delta);
    std::string panelName() const override { return "ScienceCenterPanel"; }

private:
    void drawResearch();
    void drawTactics();
    void drawTalents();
    void clearRows();
    int tab_ = 1;
    int page_ = 1;
};

}  // namespace kh
