/*
 * Runs the two-tab medal screen on a copy of the medal list the server sent. Drawing joins each
 * list entry with its DecorationDataSystem record by id, and a tapped row is turned back into a
 * list index from the current page. Lock requests leave through SocketSender, and what the rows
 * show changes once refresh() brings a new list. The exploration view belongs to this panel but is
 * lent to DecorationGenerateSystem while its tab is shown, so switching tabs and closing must both
 * tell that controller.
 */
#include "app/fleet/screens/DecorationListPanel.h"

#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationInfoSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/DecorationUpgradeSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/SocketSender.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationTickScreens.h"

namespace kh {

std::shared_ptr<DecorationListPanel> DecorationListPanel::open(const msg::SoulList& list, int tab) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->list_ = list;
    // Handlers hold the panel weakly: they do not keep it alive, and a tap arriving after it is
    // gone does nothing.
    std::weak_ptr<DecorationListPanel> weak = p;
    LayoutNode* root = p->layout.get();
    p->rows_.wire(root, [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int t : {kListTab, kExploreTab}) {
        screen::label(root, "txt_tab_" + std::to_string(t), reply::text("panel_dec_tab_" + std::to_string(t)));
        screen::onTap(root, "btn_tab_" + std::to_string(t), [weak, t] {
            if (auto s = weak.lock()) s->showTab(t);
        });
    }
    for (int i = 1; i <= GearRows::kRows; ++i) {
        LayoutNode* row = root->getNode("row_" + std::to_string(i));
        if (row == nullptr) continue;
        screen::label(row, "txt_info", reply::text("panel_dec_btn_info"));
        screen::onTap(row, "btn_info", [weak, i] {
            if (auto s = weak.lock()) s->openInfo(i);
        });
        screen::onTap(row, "btn_lock", [weak, i] {
            if (auto s = weak.lock()) s->toggleLock(i);
        });
    }
    // The store screens: conversion, decomposition, restore.
    screen::onTap(root, "btn_convert", [] { DecorationZhuanhuaPanel::open(); });
    screen::onTap(root, "btn_resolve", [] { DecorationResolvePanel::open(); });
    screen::onTap(root, "btn_restore", [] { DecorationHuanyuanPanel::open(); });
    screen::label(root, "btn_convert_txt", reply::text("panel_dec_btn_convert"));
    screen::label(root, "btn_resolve_txt", reply::text("panel_dec_btn_resolve"));
    screen::label(root, "btn_restore_txt", reply::text("panel_dec_btn_restore"));
    // Must exist before showTab() runs, since opening straight on the exploration tab hands this
    // view to the controller.
    p->explore_ = std::make_shared<DecorationExploreView>(root->getNode("explore"));
    p->draw();
    p->showTab(tab);
    return p;
}

// Hides or shows the list's nodes by name, skipping names the layout lacks. The exploration
// controller is told on every call, so opening on the list tab also sends it onClosePanel().
void DecorationListPanel::showTab(int tab) {
    tab_ = tab;
    const bool exploring = tab == kExploreTab;
    LayoutNode* root = layout.get();
    for (const char* name : {"rows", "txt_count", "btn_prev", "btn_next", "txt_prev", "txt_next", "txt_page", "btn_convert",
                             "btn_convert_txt", "btn_resolve", "btn_resolve_txt", "btn_restore", "btn_restore_txt"})
        if (auto n = root->getChild(name)) n->setVisible(!exploring);
    if (auto n = root->getChild("explore")) n->setVisible(false);  // the controller shows it once initialised
    auto& generate = DecorationGenerateSystem::instance();
    if (!exploring) return generate.onClosePanel();
    generate.openPanel(explore_);
    // A controller that is already initialised gets its view shown here at once.
    if (generate.initialised()) explore_->setVisible(true);
}

void DecorationListPanel::openInfo(int row) {
    // Rows count from 1 and pages from 0: with eight rows a page, row 3 of page 1 is index 1 * 8 +
    // 3 - 1 = 10. The check below rejects rows under 1 and the blank rows of a last, partly filled
    // page.
    const std::size_t at = static_cast<std::size_t>(rows_.page() * GearRows::kRows + row - 1);
    if (row < 1 || at >= static_cast<std::size_t>(list_.list_size())) return;
    auto record = DecorationDataSystem::instance().getDecDataBySid(list_.list(static_cast<int>(at)).id());
    if (!record) return;
    DecorationInfoSystem::instance().openPanel(
        *record, panelName(),
        [](const DecorationDataSystem::Record& r) {
            DecorationUpgradeSystem::instance().openPanel(r);
        },
        "panel_dec_btn_upgrade");
}

void DecorationListPanel::toggleLock(int row) {
    const std::size_t at = static_cast<std::size_t>(rows_.page() * GearRows::kRows + row - 1);
    if (row < 1 || at >= static_cast<std::size_t>(list_.list_size())) return;
    const auto& m = list_.list(static_cast<int>(at));
    // Asks for the opposite of the flag in list_, which stays unchanged here; a second tap before
    // the next list therefore repeats the same request.
    SocketSender::instance().DceSoulLockOpt(m.id(), !m.islocked());
}

void DecorationListPanel::draw() {
    std::vector<GearRow> rows;
    const auto& data = DecorationDataSystem::instance();
    // Adds one row per list entry even when its record is missing, with the kind number as name
    // and level 0. Skipping an entry would shift the rows against list_, which the tap handlers
    // index directly.
    for (const auto& m : list_.list()) {
        auto record = data.getDecDataBySid(m.id());
        GearRow r;
        r.name = record && !record->name.empty() ? record->name : std::to_string(m.soulid());
        r.level = "Lv." + std::to_string(record ? record->lvl : 0);
        r.state = m.equipedshipid().empty() ? reply::text("panel_dec_free") : reply::text("panel_dec_fitted");
        rows.push_back(std::move(r));
    }
    rows_.show(layout.get(), rows,
               reply::text("panel_dec_count", {static_cast<long long>(list_.list_size()),
                                               static_cast<long long>(DecorationDataSystem::getMaxCount())}));
    // Captions follow the page just shown: with 10 medals, page 1 labels rows 1 and 2 (indices 8
    // and 9) and leaves the others alone.
    for (int i = 1; i <= GearRows::kRows; ++i) {
        LayoutNode* row = layout->getNode("row_" + std::to_string(i));
        const int at = rows_.page() * GearRows::kRows + i - 1;
        if (row && at < list_.list_size())
            screen::label(row, "txt_lock", reply::text(list_.list(at).islocked() ? "panel_dec_unlock" : "panel_dec_lock"));
    }
}

void DecorationListPanel::refresh(const msg::SoulList& list) {
    // The list is captured by reference, and the panel takes its own copy inside the callback. The
    // current tab is left as it is.
    ifOpen([&list](DecorationListPanel& p) {
        p.list_ = list;
        p.draw();
    });
}

void DecorationListPanel::lock_wind_word(int sucess) { reply::toastCode("panel_dec_lock_wind_", sucess); }

void DecorationListPanel::closePanel() {
    // Both controllers are told before the base class closes the panel, whichever tab is showing.
    DecorationListSystem::instance().onClosePanel();
    DecorationGenerateSystem::instance().onClosePanel();
    ReplyScreen::closePanel();
}

}  // namespace kh
