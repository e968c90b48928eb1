/*
 * Fills a stage's list row and its information column from a StageView alone, so the caller must
 * have settled the counts, stars and locks beforehand.
 */
#include "app/campaign/screens/StageView.h"

#include "app/campaign/screens/CampaignScreenKit.h"
#include "app/base/ReplyScreen.h"

namespace kh::stageview {

using namespace campaignkit;

std::shared_ptr<LayoutNode> row(const StageView& s, bool selected) {
    auto r = LayoutLoader::load(screen::layoutPath() + "stage_select_item");
    if (!r) return nullptr;
    // The id in the node's name tells the rows of one list apart. A locked stage shows no stars,
    // even if its record holds some.
    r->setName("stage_" + std::to_string(s.id));
    setText(r.get(), "txt_name", s.name);
    setText(r.get(), "txt_count", s.locked ? numText("panel_stage_locked") : fightsText(s.fought, s.allowed));
    stars(r.get(), s.locked ? 0 : s.star);
    show(r.get(), "img_lock", s.locked);
    show(r.get(), "img_select", selected);
    return r;
}

void info(LayoutNode* p, const StageView& s) {
    setText(p, "txt_stage_name", s.name);
    setText(p, "txt_desc", s.desc);
    setText(p, "txt_oil", numText("panel_stage_cost_oil", {s.oil}));
    setText(p, "txt_count", numText("panel_stage_day_count", {s.fought, s.allowed}));
    stars(p, s.star);
    show(p, "btn_sweep", s.won);
}

}  // namespace kh::stageview
