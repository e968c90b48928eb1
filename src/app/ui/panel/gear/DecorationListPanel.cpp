/*
 * Shows the medals of the last list reply as rows. The panel keeps its own copy of that list, and
 * each draw looks up every medal's name and level in DecorationDataSystem, so paging needs no new
 * reply. A later list replaces the copy and redraws, but only while the panel is open.
 */
#include "app/ui/panel/gear/DecorationListPanel.h"

#include "app/game/controllers/DecorationDataSystem.h"
#include "app/game/controllers/DecorationListSystem.h"
#include "app/game/core/io/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<DecorationListPanel> DecorationListPanel::open(const msg::SoulList& list, int tab) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->list_ = list;
    p->tab_ = tab;
    std::weak_ptr<DecorationListPanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    p->draw();
    return p;
}

void DecorationListPanel::draw() {
    std::vector<GearRow> rows;
    const auto* data = DecorationDataSystem::exists() ? &DecorationDataSystem::instance() : nullptr;
    for (const auto& m : list_.list()) {
        // Looked up by the medal's own id. Without a record the row still appears, named by its
        // soulid number and at level 0.
        auto record = data ? data->getDecDataBySid(m.id()) : std::nullopt;
        GearRow r;
        r.name = record && !record->name.empty() ? record->name : std::to_string(m.soulid());
        r.level = "Lv." + std::to_string(record ? record->lvl : 0);
        r.state = m.equipedshipid().empty() ? reply::text("panel_dec_free") : reply::text("panel_dec_fitted");
        rows.push_back(std::move(r));
    }
    rows_.show(layout.get(), rows,
               reply::text("panel_dec_count", {static_cast<long long>(list_.list_size()),
                                               static_cast<long long>(DecorationDataSystem::getMaxCount())}));
}

void DecorationListPanel::refresh(const msg::SoulList& list) {
    ifOpen([&list](DecorationListPanel& p) {
        p.list_ = list;
        p.draw();
    });
}

void DecorationListPanel::lock_wind_word(int sucess) { reply::toastCode("panel_dec_lock_wind_", sucess); }

// Tells the list controller first, while the panel is still open, and then lets the base class
// close it.
void DecorationListPanel::closePanel() {
    if (DecorationListSystem::exists()) DecorationListSystem::instance().onClosePanel();
    ReplyScreen::closePanel();
}

}  // namespace kh
