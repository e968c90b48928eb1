#include "app/services/ShopSystem.h"

#include "app/game/core/io/SocketSender.h"
#include "app/ports/Services.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

void ShopSystem::SetShopSystem_Open(bool open, int tab) {
    open_ = open;
    if (tab >= tegong && tab <= vipHL) ShopSystem_Type = tab;
}

void ShopSystem::openPanel() {
    if (!open_) return;
    open_ = false;
    if (auto p = ShopPanel::open()) p->gotoTab(ShopSystem_Type);
}

void ShopSystem::openShop() {
    if (!SocketSender::exists()) return;
    auto& s = SocketSender::instance();
    s.DceCaptainData();
    s.GetShopSpyData();
    s.getBagItemData();
    SetShopSystem_Open(true);
    s.getShopItemData();
}

void ShopSystem::requestShopData() {
    if (!SocketSender::exists()) return;
    auto& s = SocketSender::instance();
    s.DceCaptainData();
    s.GetShopSpyData();
    s.getBagItemData();
    s.getShopItemData();
}

void ShopSystem::ShopItemBuyById(int id, int count) {
    if (SocketSender::exists()) SocketSender::instance().ShopItemBuyById(id, count);
}

void bindShopPorts() {
    auto& s = ports::services();
    // 0 and 1 arm on the remembered tab; 2 to 6 name the tab.
    s.ShopSystem.SetShopSystem_Open.bind([](long long tab) {
        if (auto* shop = ShopSystem::find()) shop->SetShopSystem_Open(true, tab > 1 ? static_cast<int>(tab) : 0);
    });
    // The per-second draw display of the shop screen; nothing while it is closed.
    s.ShopSystem.resveSpyShow.bind([] { ShopPanel::revelSpyShow(); });
    s.ShopPanel.update.bind([] { ShopPanel::refresh(); });
}

}  // namespace kh
