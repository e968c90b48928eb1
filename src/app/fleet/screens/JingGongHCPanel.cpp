/*
 * Turns a composition reply into rows of name and count and pages through them. Everything is read
 * out of the reply in open; turning a page calls draw again, which needs only the stored rows.
 */
#include "app/fleet/screens/JingGongHCPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/tables/MedalSeikoTables.h"

namespace kh {

std::shared_ptr<JingGongHCPanel> JingGongHCPanel::open(const msg::DseComposeSeiko& pkg) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->rows_.clear();
    long long total = 0;
    for (const auto& u : pkg.seikounitlist()) {
        auto row = SeikoDataLib::getItemById(u.seikoid());
        // A piece without a table row, or with an empty name there, is shown by its id.
        p->rows_.push_back({row && !row->name.empty() ? row->name : std::to_string(u.seikoid()), "x" + std::to_string(u.num()), ""});
        // The title counts pieces, not kinds: units of 2 and 3 give two rows and a total of 5.
        total += u.num();
    }
    std::weak_ptr<JingGongHCPanel> weak = p;
    p->pages_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    screen::label(p->layout.get(), "txt_title", reply::text("panel_jinggong_composed", {total}));
    p->draw();
    return p;
}

void JingGongHCPanel::draw() { pages_.show(layout.get(), rows_, ""); }

}  // namespace kh
