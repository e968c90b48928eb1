#include "app/services/ServicesContract.h"

#include "app/requests/SocketSender.h"
#include "app/services/AdviserSystem.h"
#include "app/services/AlarmSystem.h"
#include "app/services/ChatSystem.h"
#include "app/services/EmailSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/GuildTransportSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShareSystem.h"
#include "app/services/ShopDayDayData.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/services/screens/GuildBossScreens.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopPanel.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/services/screens/VipBagOpenPanel.h"

namespace kh {

void ServicesContract::setSpecial(long long on) {
    if (auto* a = AdviserSystem::find()) a->enter_special = on != 0;
}

namespace {
bool takeFlag(std::optional<bool> AdviserSystem::*flag) {
    auto* a = AdviserSystem::find();
    if (!a) return false;
    const bool on = (a->*flag).value_or(false);
    (a->*flag).reset();
    return on;
}
}  // namespace

bool ServicesContract::takeArenaShopFlag() { return takeFlag(&AdviserSystem::openArenaShop_flag); }

bool ServicesContract::takeEnterSpecial() { return takeFlag(&AdviserSystem::enter_special); }

bool ServicesContract::takeArenaShopByActivityFlag() { return takeFlag(&AdviserSystem::openArenaShopByActivity_flag); }

ports::AlarmSettings ServicesContract::getAlarmSettings() {
    auto* s = SetAlarmSystem::find();
    if (!s) return {};
    return ports::AlarmSettings{s->switches, s->Ltime, s->Rtime};
}

std::string ServicesContract::proposeRoleName(int portrait) {
    auto* names = PlayerNameSystem::find();
    if (!names) return {};
    names->init();
    names->setSexName(portrait % 100);
    return names->getPalyerChooseName();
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

std::string ServicesContract::getMenuText() {
    auto* c = ChatSystem::find();
    return c ? c->menuText : std::string();
}

void ServicesContract::fill(msg::DseGuildTransformation& out) {
    if (auto* t = GuildTransportSystem::find()) t->fill(out);
}

void ServicesContract::setRunFlag(long long on) {
    if (auto* r = RadioSystem::find()) r->setRunFlag(on != 0);
}

ports::DailyDiscountView ServicesContract::getTttjData() {
    auto* d = ShopDayDayData::find();
    if (!d) return {};
    return ports::DailyDiscountView{d->discount,          d->point,          d->rank,
                                    d->discountRefreshes, d->goodsRefreshes, d->goods};
}

void ServicesContract::setLevelUpSwallow(bool swallow) { PlayerLevelUpPanel::setSwallow(swallow); }

long long ServicesContract::openItemSource(long long kind) { return GetGoodFromPanel::new_(static_cast<int>(kind)); }

}  // namespace kh
