/*
 * Shows a piece's level and the cost of its next upgrade, and sends one upgrade or all at once.
 * Both buttons run through upgrade, which checks the piece against a limit taken from the player's
 * level. The cost comes ready-made from the piece's record and is not computed here.
 */
#include "app/fleet/screens/JingGongSJPanel.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TalentTables.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace {

// The highest piece level the player's own level allows; 0 stands for a missing row and must not
// be read as a limit of zero.
int levelLimit() {
    auto row = UserExpDataLib::getDataBylevel(PlayerOptData::instance().getLevel());
    return row ? row->seikoLevelLimit : 0;
}

}  // namespace

std::shared_ptr<JingGongSJPanel> JingGongSJPanel::open(const std::string& pieceId) {
    auto p = openOn(kLayout, pieceId, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    std::weak_ptr<JingGongSJPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_one", [weak] {
        if (auto s = weak.lock()) s->upgrade(false);
    });
    screen::onTap(p->layout.get(), "btn_all", [weak] {
        if (auto s = weak.lock()) s->upgrade(true);
    });
    return p;
}

// The limit is tested against the present level only, for both buttons: how far an "all" request
// goes from there is not worked out here.
void JingGongSJPanel::upgrade(bool all) {
    const auto* e = lookup(id_);
    if (!e) return;
    // Without a level row the limit is unknown: the server decides.
    const int limit = levelLimit();
    // With a limit of 60, a piece at 59 is sent and one at 60 is refused; a limit of 0 skips the
    // test.
    if (limit > 0 && e->serverData.upgradelevel() >= limit) return reply::toast("panel_jinggong_upgrade_limit");
    SocketSender::instance().GetUpgradeSeiko(id_, all ? 1 : 0);
}

void JingGongSJPanel::draw(const JinggongOptData::Entry& e) {
    const auto& d = e.serverData;
    screen::label(layout.get(), "txt_name", seikotext::name(e));
    screen::label(layout.get(), "txt_level", "Lv." + std::to_string(d.upgradelevel()));
    // What the next upgrade takes, as the piece's record tells it; the
    // material only when it takes some.
    const long long material = d.upgradematerialnum(), gold = d.upgradegold();
    screen::label(layout.get(), "txt_cost", material > 0 ? reply::text("panel_jinggong_upgrade_cost", {material, gold})
                                                         : reply::text("panel_jinggong_upgrade_cost_gold", {gold}));
}

}  // namespace kh
