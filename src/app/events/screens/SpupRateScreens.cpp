/*
 * Builds the rate screen's view afresh from the parameters ActivitySPUPSystem holds: a title, then
 * an info line and one row per entry in stored order. Without entries a single line takes the
 * place of both.
 */
#include "app/events/screens/SpupRateScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/tables/TableEngine.h"

namespace kh {

namespace {
constexpr int kPaperDrop = 6;  // the drop type of a blueprint
}

std::string spupPaperName(int paperId) {
    std::string name = library::DataTables::instance().displayItem(kPaperDrop, paperId, 1).name;
    return name.empty() ? reply::text("panel_activity_spup_rate_paper", {static_cast<long long>(paperId)}) : name;
}

GuildEventView ActivitySPUPRatePanel::view() const {
    GuildEventView v;
    v.title = reply::text("panel_activity_spup_rate_title");
    const auto& s = ActivitySPUPSystem::instance();
    // An unset list and an empty one give the same view; the first test also guards the
    // dereference in the second and in the loop below.
    if (!s.params || s.params->empty()) {
        v.lines.push_back(reply::text("panel_activity_spup_rate_none"));
        return v;
    }
    v.lines.push_back(reply::text("panel_activity_spup_rate_info"));
    for (const auto& r : *s.params) {
        GuildEventRow row;
        row.name = spupPaperName(r.paperId);
        row.state = reply::text("panel_activity_spup_rate_value", {static_cast<long long>(r.rate)});
        v.rows.push_back(std::move(row));
    }
    return v;
}

}  // namespace kh
