/*
 * Builds the exchange dialog on one table row, fills its texts and hands the confirmation to
 * captainshop. The dialog keeps the exchange id alone and looks the row up again to draw, so open
 * must set the id before it calls draw. The buttons are wired once per dialog, because one already
 * open is closed first.
 */
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"

#include <algorithm>

#include "app/fleet/JianZhangSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/fleet/screens/CaptainShopRules.h"

namespace kh {

std::shared_ptr<JianXhangDuiHuanPanel> JianXhangDuiHuanPanel::open(int exchangeId) {
    if (!CaptainRecruitExchangeDataLib::getListById(exchangeId)) return nullptr;
    close();  // a second open builds afresh on the new exchange
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->id_ = exchangeId;
    std::weak_ptr<JianXhangDuiHuanPanel> weak = p;
    screen::onTap(p->layout->getNode("btn_buy"), "btn_red", [weak] {
        if (auto s = weak.lock()) s->confirm();
    });
    screen::onTap(p->layout->getNode("btn_cancel"), "btn_blue", [] { close(); });
    p->draw();
    return p;
}

// A reply can arrive after the dialog was closed; its code is then dropped here without a toast.
void JianXhangDuiHuanPanel::Wind_Words(int res) {
    if (!isOpen()) return;
    resultToast("panel_jianzhang_duihuan_wind_", res);
}

void JianXhangDuiHuanPanel::confirm() { captainshop::tryExchange(id_); }

void JianXhangDuiHuanPanel::draw() {
    auto row = CaptainRecruitExchangeDataLib::getListById(id_);
    if (!row) return;
    // The prize counts as a captain when its propid has a row in the captain table.
    const bool captain = CaptainDataLib::getDataBtId(row->propid) != nullptr;
    // The answer is read from ExchangeIsHave on the shared system, so this call must come just
    // before the read. For a prize that is no captain the && skips that field, which may still
    // hold the answer for an earlier exchange.
    if (captain) JianZhangSystem::instance().exchangeishavefunc(row->propid);
    const bool owned = captain && JianZhangSystem::instance().ExchangeIsHave;
    screen::label(layout.get(), "txt_introduce", reply::text("panel_jianzhang_duihuan_title"));
    screen::label(layout.get(), "comment_name", reply::text("panel_jianzhang_duihuan_gives"));
    screen::label(layout.get(), "txt_times",
                  captainshop::exchangeGives(id_));
    screen::label(layout.get(), "hc_comment_1", reply::text("panel_jianzhang_duihuan_spend_" + std::to_string(row->type)));
    screen::label(layout.get(), "hc_comment_2", std::to_string(row->money));
    std::string held = reply::text("panel_jianzhang_duihuan_held_" + std::to_string(row->type), {captainshop::souls(row->type)});
    // A limit of 0 or less adds no count. With a limit of 5 and 3 exchanges made the line says 2
    // left; more made than the limit still shows 0.
    if (row->timeslimit > 0)
        held += "  " + reply::text("panel_jianzhang_duihuan_left",
                                   {static_cast<long long>(std::max(0, row->timeslimit - captainshop::exchangesMade(id_)))});
    // The note on a captain already owned is a phrase of its own: its own line.
    if (owned) held += "\n" + reply::text("panel_jianzhang_duihuan_owned");
    screen::label(layout.get(), "exist_comment", held);
    screen::label(layout->getNode("btn_buy"), "txt_name", reply::text("panel_jianzhang_duihuan_ok"));
    screen::label(layout->getNode("btn_cancel"), "txt_name", reply::text("panel_jianzhang_duihuan_cancel"));
}

}  // namespace kh
