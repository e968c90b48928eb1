#include "app/fleet/screens/JianZhangRetiredPanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/CaptainTexts.h"

namespace kh {

std::shared_ptr<JianZhangRetiredPanel> JianZhangRetiredPanel::open(const std::vector<int>& captainIds) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = buildWithConfirm(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->ids_ = captainIds;
    screen::onTap(p->layout.get(), "btn_cancel", [] { close(); });
    std::string names;
    for (int id : captainIds)
        if (const auto* e = captaintext::owned(id)) names += (names.empty() ? "" : ", ") + captaintext::name(*e);
    screen::label(p->layout.get(), "txt_desc", reply::text("panel_jianzhang_retired_desc", {static_cast<long long>(captainIds.size())}));
    screen::label(p->layout.get(), "txt_names", names);
    return p;
}

void JianZhangRetiredPanel::confirm() {
    if (ids_.empty()) return;
    for (int id : ids_)
        if (const auto* e = captaintext::owned(id); e && e->serverData.lslocked())
            return reply::toast("panel_jianzhang_retired_locked");
    JianZhangSystem::instance().DceFireCaptain(ids_, kFireType);
}

}  // namespace kh
