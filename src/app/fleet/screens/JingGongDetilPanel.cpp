#include "app/fleet/screens/JingGongDetilPanel.h"

#include "app/fleet/JingGongSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/ShipOptData.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/fleet/screens/JingGongGZPanel.h"
#include "app/fleet/screens/JingGongKFPanel.h"
#include "app/fleet/screens/JingGongSJPanel.h"

namespace kh {

std::shared_ptr<JingGongDetilPanel> JingGongDetilPanel::open(const std::string& pieceId) {
    auto p = openOn(kLayout, pieceId);
    if (!p) return nullptr;
    std::weak_ptr<JingGongDetilPanel> weak = p;
    auto on = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    auto* root = p->layout.get();
    screen::onTap(root, "btn_upgrade", on([](JingGongDetilPanel& s) { JingGongSJPanel::open(s.piece()); }));
    screen::onTap(root, "btn_remould", on([](JingGongDetilPanel& s) { JingGongGZPanel::open(s.piece()); }));
    screen::onTap(root, "btn_train", on([](JingGongDetilPanel& s) { JingGongKFPanel::open(s.piece()); }));
    screen::onTap(root, "btn_retire", on([](JingGongDetilPanel& s) { s.reduce(); }));
    screen::onTap(root, "btn_total", on([](JingGongDetilPanel& s) {
        if (s.position_) JingGongSystem::openShipJingGongAddPropertyPanel(s.position_);
    }));
    screen::onTap(root, "btn_decompose", on([](JingGongDetilPanel& s) { s.decompose(); }));
    screen::onTap(root, "btn_lock", on([](JingGongDetilPanel& s) { s.toggleLock(); }));
    screen::onTap(root, "btn_fit", on([](JingGongDetilPanel& s) { s.fitOrFree(); }));
    screen::onTap(root, "btn_prev", on([](JingGongDetilPanel& s) { s.step(-1); }));
    screen::onTap(root, "btn_next", on([](JingGongDetilPanel& s) { s.step(1); }));
    return p;
}

void JingGongDetilPanel::step(int by) {
    const auto* e = lookup(id_);
    if (!e || position_ == 0) return;
    const auto steps = JingGongSystem::calOneSoliderPreAndNextJGState(position_, e->type());
    const auto slot = by < 0 ? (steps.hasPrev ? steps.prev : std::nullopt) : (steps.hasNext ? steps.next : std::nullopt);
    if (!slot) return;
    const auto& list = ShipOptData::instance().getSoliderList()[static_cast<std::size_t>(position_ - 1)].soliderdata.seikolist;
    id_ = list[static_cast<std::size_t>(*slot - 1)];
    showEntry();
}

void JingGongDetilPanel::toggleLock() {
    if (const auto* e = lookup(id_)) SocketSender::instance().DceSeikoLockOpt(id_, !e->serverData.islocked());
}

int JingGongDetilPanel::fitTarget(int type, int equipfor) {
    if (type < 1 || type > 4) return 0;
    int first = 0;
    int position = 0;
    const auto& ships = ShipOptData::instance();
    for (const auto& soldier : ships.getSoliderList()) {
        ++position;
        const auto& d = soldier.soliderdata;
        if (d.shipid.empty() || d.shipid == "0") continue;
        // Only a ship of a type the piece is made for takes it.
        const auto ship = ships.getShipDataByServerId(d.shipid);
        if (!ship || !MarineSystem::fitsShip(equipfor, *ship)) continue;
        if (first == 0) first = position;
        const auto slot = static_cast<std::size_t>(type - 1);
        if (d.seikolist.size() <= slot || d.seikolist[slot].empty() || d.seikolist[slot] == "0") return position;
    }
    return first;
}

void JingGongDetilPanel::fitOrFree() {
    const auto* e = lookup(id_);
    if (!e) return;
    if (position_ != 0) return SocketSender::instance().GetUnEquipSeiko(id_, position_);
    const auto row = SeikoDataLib::getItemById(e->serverData.seikoid());
    const int target = fitTarget(e->type(), row ? row->equipfor : 0);
    if (target == 0) return reply::toast("panel_jinggong_fit_no_ship");
    SocketSender::instance().GetEquipSeiko(id_, target);
}

void JingGongDetilPanel::decompose() {
    const auto* e = lookup(id_);
    if (!e) return;
    if (position_ != 0 || e->serverData.islocked()) return reply::toast("panel_jinggong_decompose_free_first");
    SocketSender::instance().GetReductionSeikoInfo(id_, kDecomposeOne);
}

void JingGongDetilPanel::reduce() {
    const auto* e = lookup(id_);
    if (!e) return;
    if (JingGongSystem::isUntouched(*e)) return reply::toast("panel_jinggong_reduce_none");
    SocketSender::instance().GetReductionSeikoInfo(id_, kReduceOne);
}

void JingGongDetilPanel::draw(const JinggongOptData::Entry& e) {
    auto* root = layout.get();
    position_ = JingGongSystem::equippedPosition(e);
    const auto& d = e.serverData;
    screen::label(root, "txt_name", seikotext::name(e));
    screen::label(root, "txt_type", reply::text("panel_jinggong_type_" + std::to_string(e.type())));
    screen::label(root, "txt_quality", reply::text("panel_jinggong_quality", {static_cast<long long>(e.baseData ? e.baseData->quality : 0)}));
    screen::label(root, "txt_level", "Lv." + std::to_string(d.upgradelevel()));
    screen::label(root, "txt_remould_lv", "+" + std::to_string(seikotext::remould(e)));
    screen::label(root, "txt_trained", reply::text("panel_jinggong_trained", {seikotext::values(d.buffvaluelist())}));
    screen::label(root, "txt_state", position_ ? reply::text("panel_jinggong_fitted_at", {static_cast<long long>(position_)})
                                               : reply::text("panel_jinggong_free"));
    screen::label(root, "txt_lock", d.islocked() ? reply::text("panel_jinggong_locked_mark") : "");
    screen::label(root, "txt_lock_btn", reply::text(d.islocked() ? "panel_jinggong_unlock" : "panel_jinggong_lock"));
    screen::label(root, "txt_fit", reply::text(position_ ? "panel_jinggong_unfit" : "panel_jinggong_fit"));
    const auto steps = JingGongSystem::calOneSoliderPreAndNextJGState(position_ ? std::optional<int>(position_) : std::nullopt, e.type());
    // A button and its caption show together.
    auto show = [root](const char* button, const char* caption, bool on) {
        for (const char* name : {button, caption})
            if (auto n = root->getChild(name)) n->setVisible(on);
    };
    show("btn_prev", "txt_prev", steps.hasPrev);
    show("btn_next", "txt_next", steps.hasNext);
    show("btn_total", "txt_total", position_ != 0);
}

}  // namespace kh
