/*
 * Carries one fitting from the opened screen to the server's reply. The state set by openPanel
 * lasts until onClosePanel clears it; equip is static and reads none of it, so the caller passes
 * position and slot again.
 */
#include "app/game/controllers/DecorationChangeSystem.h"

#include "app/game/controllers/DecorationDataSystem.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/core/io/replies/ReplyPorts.h"

namespace kh {

void DecorationChangeSystem::openPanel(int position, int slot, Callback callback, const std::string& shipId) {
    open = true;
    position_ = position;
    slot_ = slot;
    callback_ = std::move(callback);
    shipId_ = shipId;
    if (ReplyPorts::exists()) ReplyPorts::instance().MedalScreens.changeOpen(position, slot);
}

void DecorationChangeSystem::equip(const std::string& medalId, int position, int slot) {
    if (SocketSender::exists()) SocketSender::instance().DecChange(medalId, position, slot);
}

void DecorationChangeSystem::onEquip(const msg::DseEquipSoul& pkg) {
    if (pkg.res() == 5) return reply::toast("DecEquipPanel_txt_tips_5");
    // The cache is patched before the callback runs, so the callback can read the new fitting.
    // This needs shipId_, which onClosePanel resets.
    if (DecorationDataSystem::exists()) DecorationDataSystem::instance().onEquipChange(shipId_.value_or(""), pkg);
    if (open && ReplyPorts::exists()) ReplyPorts::instance().MedalScreens.changeClose();
    // Moved out first because onClosePanel clears callback_. Calling it last lets the callback
    // open the screen again without its new state being wiped.
    auto callback = std::move(callback_);
    onClosePanel();
    if (callback) callback(pkg);
}

void DecorationChangeSystem::onClosePanel() {
    open = false;
    callback_ = nullptr;
    shipId_.reset();
    position_ = slot_ = 0;
}

}  // namespace kh
