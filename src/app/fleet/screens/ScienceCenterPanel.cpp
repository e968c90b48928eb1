/*
 * Draws the science centre's tabs into one shared set of six rows. A tap on a tab or arrow, or a
 * reply through the static handlers, ends in showTab, which settles the tab and page, hides the
 * rows and lets the tab's draw method fill those it needs. The row buttons are wired once, at
 * opening, and work out their item from the current tab and page at the tap, so drawing and
 * tapping must number items alike. The lists are read afresh from the models on each draw.
 */
#include "app/fleet/screens/ScienceCenterPanel.h"

#include <algorithm>

#include "app/fleet/ScienceSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TalentTables.h"
#include "app/models/ScienceOptData.h"
#include "app/fleet/screens/MedalPanel.h"
#include "app/fleet/screens/TelentDescPanel.h"

namespace kh {

namespace {

LayoutNode* row(ScienceCenterPanel& p, int i) { return p.layout->getNode("row_" + std::to_string(i)); }

constexpr const char* kPageNodes[] = {"btn_prev", "txt_prev", "txt_page", "btn_next", "txt_next"};

}  // namespace

std::shared_ptr<ScienceCenterPanel> ScienceCenterPanel::open(int tab) {
    if (auto open = panel()) {  // a second open shows the open screen on its tab
        open->showTab(tab, true);
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The tap handlers hold the panel weakly: the layout belongs to the panel, so strong pointers
    // kept in its nodes would keep the panel alive in a cycle.
    std::weak_ptr<ScienceCenterPanel> weak = p;
    for (int t = 1; t <= kTactics; ++t) {
        screen::label(p->layout.get(), "txt_tab_" + std::to_string(t), reply::text("panel_science_tab_" + std::to_string(t)));
        // The tactics tab asks for the training state; its reply turns to the tab.
        if (t == 4) screen::onTap(p->layout.get(), "btn_tab_4", [] { ScienceSystem::openZhanshuPanel(); });
        else
            screen::onTap(p->layout.get(), "btn_tab_" + std::to_string(t), [weak, t] {
                if (auto s = weak.lock()) s->showTab(t);
            });
    }
    screen::label(p->layout.get(), "txt_auto", reply::text("panel_science_auto"));
    screen::onTap(p->layout.get(), "btn_auto", [] { ScienceSystem::AutoUpgradeScience(); });
    for (int i = 1; i <= kRows; ++i) {
        screen::onTap(row(*p, i), "btn_action", [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            // On page 2 firstItem() is 6, so row 3 stands for item 9. The check below drops taps
            // on rows past the end of the list, and it also keeps the talent index in range.
            const int item = s->firstItem() + i;  // the row's item on this page, from 1
            if (item > s->itemCount()) return;
            if (s->tab() == 1) ScienceSystem::UpgradeScience(item);
            if (s->tab() == 3) TelentDescPanel::open(telentui::talentIds()[static_cast<std::size_t>(item - 1)]);
            if (s->tab() == 4) ScienceSystem::openZhanshu(item);
        });
    }
    screen::onTap(p->layout.get(), "btn_prev", [weak] {
        if (auto s = weak.lock()) s->turnPage(-1);
    });
    screen::onTap(p->layout.get(), "btn_next", [weak] {
        if (auto s = weak.lock()) s->turnPage(1);
    });
    p->showTab(tab, true);
    return p;
}

// Every tab starts from hidden rows with their actions shown.
void ScienceCenterPanel::clearRows() {
    for (int i = 1; i <= kRows; ++i) {
        auto* r = row(*this, i);
        if (!r) continue;
        r->setVisible(false);
        for (const char* action : {"btn_action", "txt_action"})
            if (auto n = r->getChild(action)) n->setVisible(true);
    }
}

// A tab outside 1 to 4, such as 0 or 5, falls back to 1. tab_ never becomes the medal tab: that
// request redraws the tab already shown, which is research on a newly built screen.
void ScienceCenterPanel::showTab(int tab, bool dataHeld) {
    tab = tab >= 1 && tab <= kTactics ? tab : 1;
    // The medal tab is the medal ladder's own screen, over the tab shown.
    if (tab == kMedalTab) {
        if (dataHeld) MedalPanel::openOnDataHeld();
        else MedalPanel::requestOpen();
        tab = tab_;
    }
    // Must compare before tab_ is overwritten on the next line, or a change of tab would keep the
    // old tab's page.
    if (tab != tab_) page_ = 1;  // a redraw of the same tab keeps its page
    tab_ = tab;
    clearRows();
    // Runs after tab_ is set, because pages() counts the items of tab_. With page 3 shown and a
    // list cut to 8 items, pages() is 2 and the page becomes 2.
    page_ = std::clamp(page_, 1, pages());  // the list may have shrunk
    for (const char* name : kPageNodes)
        if (auto n = layout->getChild(name)) n->setVisible(pages() > 1);
    screen::label(layout.get(), "txt_page", std::to_string(page_) + "/" + std::to_string(pages()));
    screen::label(layout.get(), "txt_tab_info", reply::text("panel_science_tab_info_" + std::to_string(tab_)));
    if (tab_ == 1) drawResearch();
    if (tab_ == 3) drawTalents();
    if (tab_ == 4) drawTactics();
}

void ScienceCenterPanel::drawResearch() {
    const auto& list = ScienceOptData::instance().getScienceList();
    const int first = firstItem();
    // With 8 sciences, page 2 starts after item 6, so rows 1 and 2 show items 7 and 8 and the loop
    // stops there. The list is indexed from 0, the texts and the upgrade request from 1.
    for (int i = 1; i <= kRows && first + i <= static_cast<int>(list.size()); ++i) {
        auto* r = row(*this, i);
        if (!r) continue;
        r->setVisible(true);
        screen::label(r, "txt_name", reply::text("panel_science_name_" + std::to_string(first + i)));
        screen::label(r, "txt_level", "Lv." + std::to_string(list[static_cast<std::size_t>(first + i - 1)].serverData));
        screen::label(r, "txt_action", reply::text("panel_science_upgrade"));
    }
}

void ScienceCenterPanel::drawTactics() {
    const int first = firstItem();
    for (const auto& [index, t] : ScienceSystem::instance().getZhanshuData()) {
        // A tactic's index fixes its row: on page 2 index 8 goes to row 2, while indices 1 to 6
        // and those above 12 are skipped. A gap in the indices leaves its row hidden.
        auto* r = index > first && index <= first + kRows ? row(*this, index - first) : nullptr;
        if (!r) continue;
        r->setVisible(true);
        screen::label(r, "txt_name", reply::text("panel_science_tactic_" + std::to_string(t.data)));
        screen::label(r, "txt_level", std::to_string(t.curLevel) + "/" + std::to_string(t.maxLevel) +
                                          (t.apply ? "  " + reply::text("panel_science_tactic_applied") : ""));
        screen::label(r, "txt_action", reply::text("panel_science_tactic_detail"));
    }
}

int ScienceCenterPanel::itemCount() const {
    if (tab_ == 1) return static_cast<int>(ScienceOptData::instance().getScienceList().size());
    if (tab_ == 3) return static_cast<int>(telentui::talentIds().size());
    if (tab_ == 4) {
        const auto& tactics = ScienceSystem::instance().getZhanshuData();
        // The last key is the highest index, not the count: tactics at 1, 2 and 9 give 9, hence
        // two pages, so the one at 9 can be reached.
        return tactics.empty() ? 0 : tactics.rbegin()->first;  // rows stand at the tactics' indices
    }
    return 0;
}

// Rounds up: 13 items give 18 / 6 = 3 pages. An empty list still gives one page, which keeps the
// clamps on page_ valid.
int ScienceCenterPanel::pages() const { return std::max(1, (itemCount() + kRows - 1) / kRows); }

void ScienceCenterPanel::turnPage(int delta) {
    const int next = std::clamp(page_ + delta, 1, pages());
    // At the first or last page the clamp returns the same page, and nothing is redrawn.
    if (next == page_) return;
    page_ = next;
    showTab(tab_);
}

void ScienceCenterPanel::drawTalents() {
    const auto ids = telentui::talentIds();
    const int first = firstItem();
    for (int i = 1; i <= kRows && first + i <= static_cast<int>(ids.size()); ++i) {
        auto* r = row(*this, i);
        auto t = TelentDataLib::getDataById(ids[static_cast<std::size_t>(first + i - 1)]);
        // An id without table data leaves its row hidden instead of moving later talents up, so
        // each row still matches the item its button opens.
        if (!r || !t) continue;
        r->setVisible(true);
        const std::string name = t->name.empty() ? reply::text("panel_telent_name_n", {static_cast<long long>(t->id)}) : t->name;
        screen::label(r, "txt_name", t->unuse() ? name + "  " + reply::text("panel_telent_new") : name);
        screen::label(r, "txt_level", telentui::levelText(t->id));
        screen::label(r, "txt_action", reply::text("panel_telent_detail"));
    }
}

void ScienceCenterPanel::refreshResearch() {
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 1) p.showTab(1);
    });
}

void ScienceCenterPanel::Wind_Words(int res, int, int) {
    // The toast stands outside the open check made by refreshResearch, so the result is reported
    // whether or not the screen is open.
    reply::toastCode("panel_science_upgrade_res_", res);
    refreshResearch();
}

void ScienceCenterPanel::autoupgradeWind_Words(const msg::DseAutoUpgradeScience& pkg) {
    reply::toastCode("panel_science_auto_res_", pkg.resa());
    refreshResearch();
}

void ScienceCenterPanel::refreshZhanshuPanel(const msg::DseStrategyOpt&) {
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 4) p.showTab(4);
    });
}

void ScienceCenterPanel::onBtn4Click() {
    ifOpen([](ScienceCenterPanel& p) { p.showTab(4); });
}

}  // namespace kh
