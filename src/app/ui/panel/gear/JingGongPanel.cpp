/*
 * Lists the player's gear by reading JinggongOptData afresh at each draw, so a refresh needs no
 * data passed in. JingGongSystem sets the order of the rows and decides whether a piece counts as
 * fitted.
 */
#include "app/ui/panel/gear/JingGongPanel.h"

#include "app/game/controllers/JingGongSystem.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/models/JinggongOptData.h"

namespace kh {

std::shared_ptr<JingGongPanel> JingGongPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<JingGongPanel> weak = p;
    p->rows_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    p->draw();
    return p;
}

void JingGongPanel::draw() {
    std::vector<GearRow> rows;
    JingGongSystem::List all;
    // Without the store the list stays empty, and the panel still draws, with a count of 0.
    if (JinggongOptData::exists()) all = JinggongOptData::instance().getAllList();
    for (const auto& e : JingGongSystem::equipsortList(all)) {
        GearRow r;
        r.name = e->baseData && !e->baseData->name.empty() ? e->baseData->name : std::to_string(e->serverData.seikoid());
        // A red piece shows +6 whatever its remould level: upgrade 12 and remould 3 read "Lv.12
        // +3", or "Lv.12 +6" when red.
        r.level = "Lv." + std::to_string(e->serverData.upgradelevel()) + " +" +
                  std::to_string(e->serverData.isred() ? 6 : e->serverData.remouldlevel());
        r.state = reply::text(JingGongSystem::isEquipped(*e) ? "panel_jinggong_fitted" : "panel_jinggong_free");
        rows.push_back(std::move(r));
    }
    rows_.show(layout.get(), rows, reply::text("panel_jinggong_count", {static_cast<long long>(all.size())}));
}

void JingGongPanel::refreshCurPanel() {
    ifOpen([](JingGongPanel& p) { p.draw(); });
}

void JingGongPanel::lock_Wind_Words(int sucess) { reply::toastCode("panel_jinggong_lock_wind_", sucess); }

}  // namespace kh
