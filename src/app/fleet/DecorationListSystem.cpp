/*
 * Opens the medal list panel at once from the cache, or on the reply to its requests. While open
 * is set and held is not, the panel is still waiting for that reply.
 */
#include "app/fleet/DecorationListSystem.h"

#include "app/fleet/DecorationDataSystem.h"
#include "app/requests/SocketSender.h"
#include "app/fleet/screens/DecorationListPanel.h"

namespace kh {

void DecorationListSystem::openPanel(bool fromCache, int initialTab) {
    open = true;
    if (fromCache && DecorationDataSystem::instance().getPkgData()) {
        held = true;
        DecorationListPanel::open(DecorationDataSystem::instance().getPkgData()->soul(), initialTab);
        return;
    }
    // Kept until the reply opens the panel, then cleared.
    tab = initialTab;
    onEnterRequest();
}

void DecorationListSystem::onEnterRequest() {
    auto& s = SocketSender::instance();
    s.getShipList();
    s.getSoliderList();
    s.DecList();
}

void DecorationListSystem::onListResponse(const msg::SoulList& list) {
    // A reply that arrives after closing must not bring the panel back.
    if (!open) return;
    if (held) return DecorationListPanel::refresh(list);
    held = true;
    DecorationListPanel::open(list, tab.value_or(1));
    tab.reset();
}

void DecorationListSystem::onClosePanel() {
    open = held = false;
}

}  // namespace kh
