/*
 * Shows the science centre as one set of rows shared by its tabs: research, talents and tactics
 * each fill the same rows, and the current tab decides what a row's button does. Every change of
 * tab or page runs through showTab, which hides the rows and the pager first and lets the tab's
 * draw method bring back what it needs. The reply handlers redraw only when their own tab is in
 * front, so the models must hold the new values before they run.
 */
#include "app/ui/panel/gear/ScienceCenterPanel.h"

#include <algorithm>

#include "app/game/controllers/ScienceSystem.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/library/TalentTables.h"
#include "app/game/models/ScienceOptData.h"
#include "app/ui/panel/gear/TelentDescPanel.h"

namespace kh {

namespace {

LayoutNode* row(ScienceCenterPanel& p, int i) { return p.layout->getNode("row_" + std::to_string(i)); }

}  // namespace

std::shared_ptr<ScienceCenterPanel> ScienceCenterPanel::open(int tab) {
    if (auto open = panel()) {  // a second open shows the open screen on its tab
        open->showTab(tab);
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The taps hold a weak pointer, because a strong one stored inside the panel's own layout
    // would keep the panel alive in a cycle.
    std::weak_ptr<ScienceCenterPanel> weak = p;
    for (int t = 1; t <= kTactics; ++t) {
        screen::label(p->layout.get(), "txt_tab_" + std::to_string(t), reply::text("panel_science_tab_" + std::to_string(t)));
        screen::onTap(p->layout.get(), "btn_tab_" + std::to_string(t), [weak, t] {
            if (auto s = weak.lock()) s->showTab(t);
        });
    }
    screen::label(p->layout.get(), "txt_auto", reply::text("panel_science_auto"));
    screen::onTap(p->layout.get(), "btn_auto", [] { ScienceSystem::AutoUpgradeScience(); });
    for (int i = 1; i <= kRows; ++i) {
        // The handlers are attached once, so they read tab and page at the moment of the tap, not
        // when the row was drawn.
        screen::onTap(row(*p, i), "btn_action", [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            if (s->tab() == 1) ScienceSystem::UpgradeScience(i);
            if (s->tab() == 3) {
                const auto ids = telentui::talentIds();
                // Turns the row into a position in the whole talent list: with 6 rows a page, row
                // 2 of page 3 gives (3 - 1) * 6 + 2 - 1 = 13. The list is fetched anew, hence the
                // bounds check before it is used.
                const auto at = static_cast<std::size_t>((s->page() - 1) * kRows + i - 1);
                if (at < ids.size()) TelentDescPanel::open(ids[at]);
            }
            if (s->tab() == 4) ScienceSystem::openZhanshu(i);
        });
    }
    screen::onTap(p->layout.get(), "btn_prev", [weak] {
        if (auto s = weak.lock()) s->turnPage(-1);
    });
    screen::onTap(p->layout.get(), "btn_next", [weak] {
        if (auto s = weak.lock()) s->turnPage(1);
    });
    p->showTab(tab);
    return p;
}

void ScienceCenterPanel::clearRows() {
    for (int i = 1; i <= kRows; ++i)
        if (auto* r = row(*this, i)) r->setVisible(false);
}

void ScienceCenterPanel::showTab(int tab) {
    // A tab outside the range falls back to the first one.
    tab = tab >= 1 && tab <= kTactics ? tab : 1;
    if (tab != tab_) page_ = 1;  // a redraw of the same tab keeps its page
    // Must be set before the draw methods run, since pages() answers by the current tab. Tab 2 has
    // no draw method here and shows just its info text.
    tab_ = tab;
    clearRows();
    for (const char* name : {"btn_prev", "txt_prev", "txt_page", "btn_next", "txt_next"})
        if (auto n = layout->getChild(name)) n->setVisible(false);
    screen::label(layout.get(), "txt_tab_info", reply::text("panel_science_tab_info_" + std::to_string(tab_)));
    if (tab_ == 1) drawResearch();
    if (tab_ == 3) drawTalents();
    if (tab_ == 4) drawTactics();
}

void ScienceCenterPanel::drawResearch() {
    if (!ScienceOptData::exists()) return;
    const auto& list = ScienceOptData::instance().getScienceList();
    // The row number doubles as the science's place in the list, counted from 1, and the same
    // number goes to UpgradeScience on a tap.
    for (int i = 1; i <= kRows && i <= static_cast<int>(list.size()); ++i) {
        auto* r = row(*this, i);
        if (!r) continue;
        r->setVisible(true);
        screen::label(r, "txt_name", reply::text("panel_science_name_" + std::to_string(i)));
        screen::label(r, "txt_level", "Lv." + std::to_string(list[static_cast<std::size_t>(i - 1)].serverData));
        screen::label(r, "txt_action", reply::text("panel_science_upgrade"));
    }
}

void ScienceCenterPanel::drawTactics() {
    if (!ScienceSystem::exists()) return;
    for (const auto& [index, t] : ScienceSystem::instance().getZhanshuData()) {
        // Tactics are placed by their own index, not by their order in the container, so gaps stay
        // empty and an index beyond the last row is not shown.
        auto* r = index <= kRows ? row(*this, index) : nullptr;
        if (!r) continue;
        r->setVisible(true);
        screen::label(r, "txt_name", reply::text("panel_science_tactic_" + std::to_string(t.data)));
        screen::label(r, "txt_level", std::to_string(t.curLevel) + "/" + std::to_string(t.maxLevel) +
                                          (t.apply ? "  " + reply::text("panel_science_tactic_applied") : ""));
        screen::label(r, "txt_action", reply::text("panel_science_tactic_detail"));
    }
}

int ScienceCenterPanel::pages() const {
    if (tab_ != 3) return 1;
    const int count = static_cast<int>(telentui::talentIds().size());
    // Rounds up, so 13 talents at 6 rows make (13 + 5) / 6 = 3 pages; an empty list still counts
    // as one page, which keeps the clamps' range valid.
    return std::max(1, (count + kRows - 1) / kRows);
}

void ScienceCenterPanel::turnPage(int delta) {
    // At either end the clamp gives back the current page, and the tap then does nothing.
    const int next = std::clamp(page_ + delta, 1, pages());
    if (next == page_) return;
    page_ = next;
    showTab(tab_);
}

void ScienceCenterPanel::drawTalents() {
    const auto ids = telentui::talentIds();
    page_ = std::clamp(page_, 1, pages());  // the list may have shrunk
    if (pages() > 1) {
        for (const char* name : {"btn_prev", "txt_prev", "txt_page", "btn_next", "txt_next"})
            if (auto n = layout->getChild(name)) n->setVisible(true);
        screen::label(layout.get(), "txt_page", std::to_string(page_) + "/" + std::to_string(pages()));
    }
    const int first = (page_ - 1) * kRows;
    for (int i = 1; i <= kRows && first + i <= static_cast<int>(ids.size()); ++i) {
        auto* r = row(*this, i);
        auto t = TelentDataLib::getDataById(ids[static_cast<std::size_t>(first + i - 1)]);
        // A talent without a table entry leaves its row hidden, and the following ones do not move
        // up, so rows keep matching the positions the tap handler computes.
        if (!r || !t) continue;
        r->setVisible(true);
        const std::string name = t->name.empty() ? reply::text("panel_telent_name_n", {static_cast<long long>(t->id)}) : t->name;
        screen::label(r, "txt_name", t->unuse() ? name + "  " + reply::text("panel_telent_new") : name);
        screen::label(r, "txt_level", telentui::levelText(t->id));
        screen::label(r, "txt_action", reply::text("panel_telent_detail"));
    }
}

void ScienceCenterPanel::updateTelent() {
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 3) p.showTab(3);
    });
}

// The toast appears even with the screen closed; only the redraw depends on it being open.
void ScienceCenterPanel::Wind_Words(int res, int, int) {
    reply::toastCode("panel_science_upgrade_res_", res);
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 1) p.showTab(1);
    });
}

void ScienceCenterPanel::autoupgradeWind_Words(const msg::DseAutoUpgradeScience& pkg) {
    reply::toastCode("panel_science_auto_res_", pkg.resa());
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 1) p.showTab(1);
    });
}

// The reply itself is not read: the rows come from the controller's tactics data.
void ScienceCenterPanel::refreshZhanshuPanel(const msg::DseStrategyOpt&) {
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 4) p.showTab(4);
    });
}

void ScienceCenterPanel::onBtn4Click() {
    ifOpen([](ScienceCenterPanel& p) { p.showTab(4); });
}

}  // namespace kh
