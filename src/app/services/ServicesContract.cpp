#include "app/services/ServicesContract.h"

#include "app/requests/SocketSender.h"
#include "app/services/AdviserSystem.h"
#include "app/services/AlarmSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/PlayerServiceScreens.h"

namespace kh {

void ServicesContract::setSpecial(long long on) {
    if (auto* a = AdviserSystem::find()) a->enter_special = on != 0;
}

void ServicesContract::goToActiveGamePanel(int index) {
    if (auto* a = AdviserSystem::find()) a->goToActiveGamePanel(index);
}

void ServicesContract::Send_Shop_OceanCruise(long long second) {
    if (auto* a = AlarmSystem::find()) a->Send_Shop_OceanCruise(second);
}

void ServicesContract::Send_Shop_OceanJianDui() {
    if (auto* a = AlarmSystem::find()) a->Send_Shop_OceanJianDui();
}

void ServicesContract::Send_Shop_PlaneCenter(long long second) {
    if (auto* a = AlarmSystem::find()) a->Send_Shop_PlaneCenter(second);
}

long long ServicesContract::getItemCount(long long id) { return WarehouseSystem::getItemCount(static_cast<int>(id)); }

// The bag's controller keeps the choice; while it is not in the set the box replies reach the first dialog.
int ServicesContract::ForBoxOpenType() {
    auto* w = WarehouseSystem::find();
    return w ? w->ForBoxOpenType : 1;
}
void ServicesContract::setForBoxOpenType(int kind) {
    if (auto* w = WarehouseSystem::find()) w->ForBoxOpenType = kind;
}
void ServicesContract::Wind_Words_AlloyAutoResolve() { BagPanel::Wind_Words_AlloyAutoResolve(); }

void ServicesContract::openChat(long long tab) { ChatNewPanel::open(static_cast<int>(tab)); }

void ServicesContract::closeMail() { EmailPanel::close(); }

void ServicesContract::SetReviewType(long long kind) {
    if (auto* m = EmailSystem::find()) m->SetReviewType(static_cast<int>(kind));
}

int ServicesContract::getGetFriendsNum() {
    auto* f = FriendsSystem::find();
    return f ? f->getGetFriendsNum() : 0;
}

int ServicesContract::drawnum() {
    auto* f = FriendsSystem::find();
    if (!f) return 0;
    const auto& gifts = f->getGetFriendsData();
    return gifts ? static_cast<int>(gifts->drawnum()) : 0;
}

void ServicesContract::openFriends(int view) { FriendsPanel::open(view); }

void ServicesContract::fill(msg::DseGuildTransformation& out) {
    if (auto* t = GuildTransportSystem::find()) t->fill(out);
}

void ServicesContract::openPort() {
    if (auto* t = GuildTransportSystem::find()) t->openPort();
}

void ServicesContract::onCloseBtnClicked() { GuildNewPanel::onCloseBtnClicked(); }

void ServicesContract::clearList() {
    if (auto* r = RadioSystem::find()) r->clearList();
}

void ServicesContract::deleteRadio() {
    if (auto* r = RadioSystem::find()) r->deleteRadio();
}

void ServicesContract::setRunFlag(long long on) {
    if (auto* r = RadioSystem::find()) r->setRunFlag(on != 0);
}

void ServicesContract::showRadio() {
    if (auto* r = RadioSystem::find()) r->showRadio();
}

void ServicesContract::SetShopSystem_Open(long long tab) {
    if (auto* shop = ShopSystem::find()) shop->SetShopSystem_Open(true, tab > 1 ? static_cast<int>(tab) : 0);
}

// The march gacha's draw buttons: blueprint draw 3 with the march mark.
void ServicesContract::marchDraw(bool ten) {
    if (auto* shop = ShopSystem::find()) shop->Spy2Ship(3, 1, ten, true, true);
}

ports::DailyDiscountView ServicesContract::getTttjData() {
    auto* d = ShopDayDayData::find();
    if (!d) return {};
    return ports::DailyDiscountView{d->discount,          d->point,          d->rank,
                                    d->discountRefreshes, d->goodsRefreshes, d->goods};
}

void ServicesContract::openTttjRankPanel() {
    auto* d = ShopDayDayData::find();
    if (!d) return;
    d->openRankPanel.set();
    if (auto* s = SocketSender::find()) s->DayDayDayRank();
}

void ServicesContract::openRecharge() { VipPayPanel::new_(); }

void ServicesContract::openRechargeHint() { AlertSCtishiPanel::new_(); }

void ServicesContract::openLevelUp(long long level) { PlayerLevelUpPanel::new_(static_cast<int>(level)); }

long long ServicesContract::openItemSource(long long kind) { return GetGoodFromPanel::new_(static_cast<int>(kind)); }

}  // namespace kh
