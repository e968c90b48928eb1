#include "app/ui/panel/gear/ScienceCenterPanel.h"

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
        screen::onTap(row(*p, i), "btn_action", [weak, i] {
            auto s = weak.lock();
            if (!s) return;
            if (s->tab() == 1) ScienceSystem::UpgradeScience(i);
            if (s->tab() == 3) {
                const auto ids = telentui::talentIds();
                if (i <= static_cast<int>(ids.size())) TelentDescPanel::open(ids[static_cast<std::size_t>(i - 1)]);
            }
            if (s->tab() == 4) ScienceSystem::openZhanshu(i);
        });
    }
    p->showTab(tab);
    return p;
}

void ScienceCenterPanel::clearRows() {
    for (int i = 1; i <= kRows; ++i)
        if (auto* r = row(*this, i)) r->setVisible(false);
}

void ScienceCenterPanel::showTab(int tab) {
    tab_ = tab >= 1 && tab <= kTactics ? tab : 1;
    clearRows();
    screen::label(layout.get(), "txt_tab_info", reply::text("panel_science_tab_info_" + std::to_string(tab_)));
    if (tab_ == 1) drawResearch();
    if (tab_ == 3) drawTalents();
    if (tab_ == 4) drawTactics();
}

void ScienceCenterPanel::drawResearch() {
    if (!ScienceOptData::exists()) return;
    const auto& list = ScienceOptData::instance().getScienceList();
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
        auto* r = index <= kRows ? row(*this, index) : nullptr;
        if (!r) continue;
        r->setVisible(true);
        screen::label(r, "txt_name", reply::text("panel_science_tactic_" + std::to_string(t.data)));
        screen::label(r, "txt_level", std::to_string(t.curLevel) + "/" + std::to_string(t.maxLevel) +
                                          (t.apply ? "  " + reply::text("panel_science_tactic_applied") : ""));
        screen::label(r, "txt_action", reply::text("panel_science_tactic_detail"));
    }
}

void ScienceCenterPanel::drawTalents() {
    const auto ids = telentui::talentIds();
    for (int i = 1; i <= kRows && i <= static_cast<int>(ids.size()); ++i) {
        auto* r = row(*this, i);
        auto t = TelentDataLib::getDataById(ids[static_cast<std::size_t>(i - 1)]);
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

void ScienceCenterPanel::refreshZhanshuPanel(const msg::DseStrategyOpt&) {
    ifOpen([](ScienceCenterPanel& p) {
        if (p.tab() == 4) p.showTab(4);
    });
}

void ScienceCenterPanel::onBtn4Click() {
    ifOpen([](ScienceCenterPanel& p) { p.showTab(4); });
}

}  // namespace kh
