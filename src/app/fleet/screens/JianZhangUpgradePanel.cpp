#include "app/fleet/screens/JianZhangUpgradePanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TalentTables.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace {

int levelLimit() {
    auto row = UserExpDataLib::getDataBylevel(PlayerOptData::instance().getLevel());
    return row ? row->captainLevelLimit : 0;
}

}  // namespace

std::shared_ptr<JianZhangUpgradePanel> JianZhangUpgradePanel::open(int captainId) {
    auto p = openOn(kLayout, captainId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    std::weak_ptr<JianZhangUpgradePanel> weak = p;
    screen::onTap(p->layout.get(), "btn_one", [weak] {
        if (auto s = weak.lock()) s->train(false);
    });
    screen::onTap(p->layout.get(), "btn_all", [weak] {
        if (auto s = weak.lock()) s->train(true);
    });
    return p;
}

void JianZhangUpgradePanel::train(bool all) {
    const auto* e = captaintext::owned(id_);
    if (!e) return;
    // Without a level row the limit is unknown: the server decides.
    const int limit = levelLimit();
    if (limit > 0 && e->serverData.upgradelevel() >= limit) return reply::toast("panel_jianzhang_upgrade_limit");
    JianZhangSystem::instance().DceUpgradeCaptain(id_, all);
}

void JianZhangUpgradePanel::draw(const JianZhangOptData::Entry& e) {
    screen::label(layout.get(), "txt_name", captaintext::name(e));
    screen::label(layout.get(), "txt_level", "Lv." + std::to_string(e.serverData.upgradelevel()));
    const int limit = levelLimit();
    screen::label(layout.get(), "txt_limit", limit > 0 ? reply::text("panel_jianzhang_upgrade_cap", {static_cast<long long>(limit)}) : "");
}

void JianZhangUpgradePanel::Wind_Words(int res) {
    reply::toastCode("panel_jianzhang_upgrade_wind_", res);
    if (res == 0) redraw();
}

}  // namespace kh
