/*
 * Shows one owned captain and starts the actions on it. Training, promotion, dismissal and restore
 * open further screens on the captain's id, while the lock request is sent from here. The
 * callbacks ask the panel for its captain at the tap, so step can move to another one by changing
 * id_ and showing the entry again. draw joins the captain's record with its table row and the
 * texts of JianZhangSystem.
 */
#include "app/fleet/screens/JianZhangDetailPanel.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainTables.h"
#include "app/fleet/screens/JianZhangHuanYuanPanel.h"
#include "app/fleet/screens/JianZhangJinShengPanel.h"
#include "app/fleet/screens/JianZhangRetiredPanel.h"
#include "app/fleet/screens/JianZhangUpgradePanel.h"
#include "engine/Label.h"

namespace kh {

std::shared_ptr<JianZhangDetailPanel> JianZhangDetailPanel::open(int captainId) {
    auto p = openOn(kLayout, captainId);
    if (!p) return nullptr;
    std::weak_ptr<JianZhangDetailPanel> weak = p;
    // Turns a function of captain id and panel into the plain callback onTap takes. The id is read
    // at the tap: captured here, it would still name the first captain after a step. Once the
    // panel is gone, a tap does nothing.
    auto on = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(s->captain(), *s);
        };
    };
    auto* root = p->layout.get();
    screen::onTap(root, "btn_upgrade", on([](int id, auto&) { JianZhangUpgradePanel::open(id); }));
    screen::onTap(root, "btn_promote", on([](int id, auto&) { JianZhangJinShengPanel::open(id); }));
    screen::onTap(root, "btn_fire", on([](int id, auto&) { JianZhangRetiredPanel::open({id}); }));
    screen::onTap(root, "btn_restore", on([](int id, auto&) { JianZhangHuanYuanPanel::open(id); }));
    // Locks the captain, or frees it of its lock.
    screen::onTap(root, "btn_lock", on([](int id, auto&) {
        // The request carries the wanted state, the opposite of the lock in the record at the time
        // of the tap. Without a record nothing is sent.
        if (const auto* e = JianZhangOptData::instance().getDataById(id))
            SocketSender::instance().DceCaptainLockOpt(id, !e->serverData.lslocked());
    }));
    screen::onTap(root, "btn_prev", on([](int, JianZhangDetailPanel& s) { s.step(-1); }));
    screen::onTap(root, "btn_next", on([](int, JianZhangDetailPanel& s) { s.step(1); }));
    // Where the captain's pieces drop: opens once the campaign state has arrived.
    screen::label(root, "txt_from", reply::text("panel_paper_from"));
    screen::onTap(root, "btn_from", on([](int id, auto&) { PaperSystem::instance().showCaptainPicecFromPanel(id); }));
    return p;
}

void JianZhangDetailPanel::step(int by) {
    const auto& list = JianZhangOptData::instance().getDataList();
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    // A captain no longer in the list counts as the first entry, so next shows the second and
    // previous the last.
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (list[static_cast<std::size_t>(i)].serverData.id() == id_) at = i;
    // Wraps at both ends. The added n is needed because % keeps the sign: with 5 captains, one
    // back from index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last.
    id_ = list[static_cast<std::size_t>(((at + by) % n + n) % n)].serverData.id();
    showEntry();
}

void JianZhangDetailPanel::draw(const JianZhangOptData::Entry& e) {
    auto* root = layout.get();
    // May be null; country and speciality are then looked up as 0, and a lookup without a result
    // leaves its text blank.
    auto row = CaptainDataLib::getDataBtId(id_);
    const int rank = e.serverData.promotelevel();
    captaintext::bigCard(root, e);
    screen::label(root, "txt_name", captaintext::name(e));
    screen::label(root, "txt_country", JianZhangSystem::GetCountryName(row ? row->country : 0).value_or(""));
    screen::label(root, "txt_level", "Lv." + std::to_string(e.serverData.upgradelevel()));
    screen::label(root, "txt_rank", captaintext::rank(rank));
    if (auto l = root->getChildAs<engine::Label>("txt_rank")) {
        // A rank without a colour is drawn white. It has to be set on each draw, or the label
        // would keep the colour of the captain shown before.
        const auto c = JianZhangSystem::instance().getJunxianCor(rank).value_or(JianZhangSystem::Color{255, 255, 255});
        l->setTextColor({static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])});
    }
    const auto& s = JianZhangSystem::instance();
    screen::label(root, "txt_goodat",
                  reply::text("panel_jianzhang_goodat", {s.getEquipList(row ? row->goodat : 0).second.value_or("")}));
    screen::label(root, "txt_buff_1", s.getBuffById_1(id_));
    screen::label(root, "txt_buff_2", s.getBuffById_2(id_));
    screen::label(root, "txt_lock", e.serverData.lslocked() ? reply::text("panel_jianzhang_locked_mark") : "");
    // The button names what a tap will do, so a locked captain gets the unlock text.
    screen::label(root, "txt_lock_btn", reply::text(e.serverData.lslocked() ? "panel_jianzhang_unlock" : "panel_jianzhang_lock"));
}

}  // namespace kh
