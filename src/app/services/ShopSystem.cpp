#include "app/services/ShopSystem.h"

#include <sstream>

#include "app/requests/SocketSender.h"
#include "app/shell/managers/ModelManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/models/PlayerOptData.h"
#include "app/models/SpyOptData.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/TutorialAnchors.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

void ShopSystem::SetShopSystem_Open(bool open, int tab) {
    open_ = open;
    if (tab >= tegong && tab <= vipHL) ShopSystem_Type = tab;
}

void ShopSystem::openPanel() {
    if (!open_) return;
    open_ = false;
    // The general goods' tab opens the shop on its first page, as the special
    // offers do; the tab given stays remembered.
    const int remembered = ShopSystem_Type;
    if (auto p = ShopPanel::open()) p->gotoTab(remembered == putong ? tegong : remembered);
    ShopSystem_Type = remembered;
}

void ShopSystem::openShop() {
    auto& s = SocketSender::instance();
    s.DceCaptainData();
    s.GetShopSpyData();
    s.getBagItemData();
    SetShopSystem_Open(true);
    s.getShopItemData();
}

void ShopSystem::requestShopData() {
    auto& s = SocketSender::instance();
    s.DceCaptainData();
    s.GetShopSpyData();
    s.getBagItemData();
    s.getShopItemData();
}

void ShopSystem::gotoPay() {
    // The recharge screen replaces what was open: its way out leads to the home port.
    BasePanel::CloseAllPanel();
    VipPayPanel::new_();
}

void ShopSystem::ShopItemBuyById(int id, int count) {
    SocketSender::instance().ShopItemBuyById(id, count);
}

namespace {

constexpr int kMarchSwitch = 78;
constexpr int kTen = 10;

// What a draw kind costs and which draw items it buys.
struct DrawPrice {
    int one = 0, ten = 0;
    int oneCode = 0, tenCode = 0, mode = 2;
};

void payAlert() {
    GlobalSystem::alertNormal(screen::text("panel_shoptrade_txt_windword_for_pay"), [] { ShopSystem::gotoPay(); });
}

int cash() { return PlayerOptData::instance().getCash(); }

// Buys the draw items the draw needs with gems, then draws; short of gems, the pay alert.
void buyThenDraw(SocketSender& s, int price, int code, int mode, const std::function<void()>& draw) {
    if (cash() < price) return payAlert();
    s.ShopBuySpy(code, mode);
    draw();
}

// The gem prices and draw-item purchase codes of the mid-grade (2) and senior (3) draws.
DrawPrice drawPriceOf(int id) {
    const auto& data = SpyOptData::instance().GetServerData();
    return id == 2 ? DrawPrice{data.midprice(), data.mid_ten_price(), 2, 6}
                   : DrawPrice{data.seniorprice(), data.tenprice(), 3, 5};
}

// The draw of `id` paid with gems: its draw items bought, then the draw.
void buyItemsThenDraw(int id, int mod, bool tencount) {
    auto& s = SocketSender::instance();
    const DrawPrice price = drawPriceOf(id);
    buyThenDraw(s, tencount ? price.ten : price.one, tencount ? price.tenCode : price.oneCode, price.mode,
                [&s, id, mod, tencount] { s.ShopSpy(id, mod, tencount); });
}

}  // namespace

ShopSystem::MarchPrices ShopSystem::marchPrices() {
    MarchPrices out;
    auto record = ModelManager::instance().getModelDataByID(kMarchSwitch);
    if (!record) return out;
    std::string para;
    for (char c : record->para)
        if (c != '\n' && c != '\r') para += c;
    std::vector<int> v;
    std::stringstream in(para);
    for (std::string part; std::getline(in, part, '|');) v.push_back(std::atoi(part.c_str()));
    v.resize(4, 0);
    return {v[0], v[1], v[2], v[3]};
}

void ShopSystem::Spy2Ship(int id, int mod, bool tencount, bool flag, bool ifMarch) {
    if (tencount) tenDrawFlag = flag;
    else oneDrawFlag = flag;
    auto& s = SocketSender::instance();
    auto draw = [&s, id, mod, tencount] { s.ShopSpy(id, mod, tencount); };
    if (id == 1 || id == 4) return draw();
    if (id == 3 && ifMarch) {
        const auto prices = marchPrices();
        const bool events = ports::EventShopQueries::bound();
        const bool oneOff = events && ports::EventShopQueries::get().onediscount() != 0;
        const bool tenOff = events && ports::EventShopQueries::get().tendiscount() != 0;
        const int price = tencount ? (tenOff ? prices.tenDiscounted : prices.ten) : (oneOff ? prices.oneDiscounted : prices.one);
        return buyThenDraw(s, price, tencount ? 5 : 3, 3, [&s, id, mod, tencount] { s.ShopSpy(id, mod, tencount, 1); });
    }
    if (id != 2 && id != 3) return;
    shopDraw = {id, tencount};
    long long tickets = 0;
    for (int item : drawItemsOf(id)) tickets += WarehouseSystem::getItemCount(item);
    if (tickets > 0 && (!tencount || tickets >= kTen)) return draw();
    buyItemsThenDraw(id, mod, tencount);
}

std::vector<int> ShopSystem::drawItemsOf(int id) {
    if (id == 2) return {1007, 1259};
    if (id == 3) return {1008, 1260};
    return {};
}

int ShopSystem::drawItemsPrice(int id, bool tencount) {
    const DrawPrice price = drawPriceOf(id);
    return tencount ? price.ten : price.one;
}

void ShopSystem::buyDrawItems(int id, int mod, bool tencount) {
    if (id != 2 && id != 3) return;
    // The draw's result screen waits for the draw, as a draw from the shop arms it.
    if (tencount) tenDrawFlag = true;
    else oneDrawFlag = true;
    buyItemsThenDraw(id, mod, tencount);
}

void bindShopPorts() {
    // The tutorial closes the shop after its scouting draw.
    ports::addTutorialAction("ShopPanel.onCloseBtnClicked", [] { ShopPanel::close(); });
}

}  // namespace kh
