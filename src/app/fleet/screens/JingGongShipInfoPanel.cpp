/*
 * Pages through name and value rows that the caller has already computed; it adds up nothing
 * itself.
 */
#include "app/fleet/screens/JingGongShipInfoPanel.h"

#include "app/base/replies/ReplyConventions.h"

namespace kh {

std::shared_ptr<JingGongShipInfoPanel> JingGongShipInfoPanel::open(const Rows& rows) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->rows_.clear();
    // Copied, so turning pages later does not depend on the caller's list; the third column stays
    // blank.
    for (const auto& [name, value] : rows) p->rows_.push_back({name, value, ""});
    std::weak_ptr<JingGongShipInfoPanel> weak = p;
    p->pages_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    p->draw();
    return p;
}

void JingGongShipInfoPanel::draw() {
    // The count covers the whole list, not the page shown, and an empty list gets a text of its
    // own instead of a count of 0.
    pages_.show(layout.get(), rows_,
                rows_.empty() ? reply::text("panel_jinggong_total_none")
                              : reply::text("panel_jinggong_total_count", {static_cast<long long>(rows_.size())}));
}

}  // namespace kh
