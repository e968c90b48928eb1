/*
 * Carries one medal fitting from opening to reply. openPanel stores the ship and callback, equip
 * sends the request, and onEquip patches the medal cache with the stored ship before running the
 * callback. One fitting is remembered at a time, so a second openPanel replaces the first.
 */
#include "app/fleet/DecorationChangeSystem.h"

#include "app/fleet/DecorationDataSystem.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"

namespace kh {

void DecorationChangeSystem::openPanel(int position, int slot, Callback callback, const std::string& shipId,
                                       const std::string& source, bool emptySlot) {
    open = true;
    position_ = position;
    slot_ = slot;
    callback_ = std::move(callback);
    shipId_ = shipId;
    if (!screen.open) return;
    msg::SoulList list;
    if (const auto* pkg = DecorationDataSystem::instance().getPkgData()) list = pkg->soul();
    screen.open(list, position, slot, source, shipId, emptySlot);
}

void DecorationChangeSystem::equip(const std::string& medalId, int position, int slot) {
    SocketSender::instance().DecChange(medalId, position, slot);
}

void DecorationChangeSystem::onEquip(const msg::DseEquipSoul& pkg) {
    if (pkg.res() == 5) return reply::toast("DecEquipPanel_txt_tips_5");
    // Must run before shipId_ is reset, and before the callback, which can then read the patched
    // cache.
    DecorationDataSystem::instance().onEquipChange(shipId_.value_or(""), pkg);
    if (open && screen.close) screen.close();
    open = false;
    // The callback is moved out and the state cleared first, so a callback that calls openPanel
    // again keeps its new state.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    shipId_.reset();
    position_ = slot_ = 0;
    if (callback) callback(pkg);
}

void DecorationChangeSystem::onClosePanel() { open = false; }

}  // namespace kh
