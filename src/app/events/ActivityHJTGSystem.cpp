/*
 * Keeps the score, recharge total and per-item counts of the navy supply event and turns its
 * replies into screen updates. Opening, receiving an award and buying send opcodes 1, 2 and 3; the
 * reply reaches onReply, which has SetPkgData store it first and then opens the screen or shows an
 * error toast. The count maps are rebuilt from the data tables, and the queries about receiving
 * and buying read them against those same tables. The OpenPanel flag decides whether an info reply
 * opens the screen or only redraws it.
 */
#include "app/events/ActivityHJTGSystem.h"

#include <cstdio>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GoodsEventKit.h"
#include "app/events/screens/GoodsScreens.h"
#include "app/tables/ContestShopTables.h"
#include "app/models/ServerClock.h"
#include "platform/KeyValueStore.h"

namespace kh {

void ActivityHJTGSystem::openFromCatalogue() {
    // Only the mark in memory is cleared; the stored day key stays, so a later recordLoginTime on
    // the same day does not light the dot again.
    setDayFirstLogin(false);
    if (auto* s = goodsevent::sender()) s->DceNavySupply(1);
}

void ActivityHJTGSystem::OpenPanelFunc() {
    if (OpenPanel) return;
    OpenPanel = true;
    ActivityHJTGPanel::open();
}

void ActivityHJTGSystem::closePanel() {
    if (!OpenPanel) return;
    // The flag drops before the screen is told to close, so a call back into this method during
    // closing returns at once.
    OpenPanel = false;
    ActivityHJTGPanel::onCloseBtnClicked();
}

void ActivityHJTGSystem::onReply(const msg::DseNavySupply& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    // Storing comes before the switch so that the screen opened or redrawn below finds the new
    // counts in place. A failed reply leaves them untouched, since SetPkgData returns on a nonzero
    // ret, and only a toast follows.
    SetPkgData(pkg);
    const int ret = pkg.ret();
    switch (pkg.opcode()) {
        case 1:
            if (ret != 0)
                reply::toast("panel_ShipsDetailpanelB_lock_fail");
            else if (OpenPanel)
                ActivityHJTGPanel::refreshLabel();
            else
                OpenPanelFunc();
            break;
        case 2:
            if (ret == 1)
                reply::toast("panel_activity_recharge_gift_error_2");
            else if (ret != 0)
                reply::toast("panel_ShipsDetailpanelB_lock_fail");
            break;
        case 3:
            if (ret != 0) reply::toast("panel_ShipsDetailpanelB_lock_fail");
            break;
        default: break;
    }
}

void ActivityHJTGSystem::rebuildPacks(const msg::DseNavySupply& pkg) {
    itemStatus.clear();
    for (const auto& [id, row] : seaShopDataLib::getItemList()) {
        if (!row) continue;
        // The table decides which packs exist: one the reply leaves out stays at zero counts, an
        // id known only to the reply is dropped, and of repeated ids the last wins.
        PackStatus s{row->id, 0, 0};
        for (const auto& it : pkg.items())
            if (it.id() == row->id) s = PackStatus{it.id(), it.times(), it.rechargetimes()};
        itemStatus[row->id] = s;
    }
}

void ActivityHJTGSystem::rebuildShop(const msg::DseNavySupply& pkg) {
    shopStatus.clear();
    for (const auto& [id, row] : seashopscoreDataLib::getItemList()) {
        if (!row) continue;
        ShopStatus s{row->id, 0};
        for (const auto& it : pkg.shopitems())
            if (it.id() == row->id) s = ShopStatus{it.id(), it.times()};
        shopStatus[row->id] = s;
    }
}

void ActivityHJTGSystem::SetPkgData(const msg::DseNavySupply& pkg) {
    if (pkg.ret() != 0) return;
    switch (pkg.opcode()) {
        case 1:
            score = pkg.score();
            recharge = pkg.recharge();
            rebuildPacks(pkg);
            rebuildShop(pkg);
            break;
        case 2:
            score = pkg.score();
            dropList.assign(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
            rebuildPacks(pkg);
            ActivityHJTGAwardPanel::open(dropList, pkg.id());
            ActivityHJTGPanel::refreshLabel();
            break;
        case 3:
            score = pkg.score();
            rebuildShop(pkg);
            if (OpenShopPanel) {
                ActivityHJTGShopPanel::showBuyItem(pkg.shopitemid());
                ActivityHJTGShopPanel::refreshLabel();
            }
            ActivityHJTGPanel::refreshLabel();
            break;
        // Opcode 4 has no branch in onReply; it updates score, recharges and packs and leaves
        // shopStatus as it was.
        case 4:
            score = pkg.score();
            recharge = pkg.recharge();
            rebuildPacks(pkg);
            ActivityHJTGPanel::refreshLabel();
            break;
        default: break;
    }
}

void ActivityHJTGSystem::receiveAward(int id) {
    if (auto* s = goodsevent::sender()) s->DceNavySupply(2, id);
}

void ActivityHJTGSystem::buyItem(int id) {
    if (auto* s = goodsevent::sender()) s->DceNavySupply(3, std::nullopt, id);
}

void ActivityHJTGSystem::RequestNewDayRefresh() {
    // With OpenPanel still true when the reply arrives, onReply takes its redraw branch instead of
    // opening the screen.
    if (!OpenPanel || !goodsevent::isOnline(kEntry)) return;
    if (auto* s = goodsevent::sender()) s->DceNavySupply(1);
}

// The day key is written before anything is shown, so a client that quits at
// once has still used up the day's first login.
void ActivityHJTGSystem::recordLoginTime() {
    const auto wall = ServerClock::instance().serverWallClock();
    char date[16];
    // Without the zero padding, 1 November and 11 January would both end in 111 and share a key.
    std::snprintf(date, sizeof date, "%04d%02d%02d", wall.year, wall.month, wall.day);
    auto& store = platform::KeyValueStore::instance();
    if (store.getStringForKey(KEY_DAY_TIME) == date) return;
    setDayFirstLogin(true);
    store.setStringForKey(KEY_DAY_TIME, date);
}

bool ActivityHJTGSystem::canReceive(int id) const {
    const auto it = itemStatus.find(id);
    // Each recharge earns one award: with 3 recharges and 2 awards received one is left, with 3
    // and 3 none.
    return it != itemStatus.end() && it->second.rechargetimes > it->second.times;
}

bool ActivityHJTGSystem::reachMax(int id) const {
    const auto it = itemStatus.find(id);
    const auto row = seaShopDataLib::getItemById(id);
    return it != itemStatus.end() && row && it->second.times >= row->time;
}

bool ActivityHJTGSystem::canBuyById(int id) const {
    const auto row = seashopscoreDataLib::getItemById(id);
    if (!row || score < row->score) return false;
    // A limit of -1 means unlimited buying, but the score check above still applies. leftBuyTimes
    // passes the same -1 on, so its callers must not read it as a count.
    if (row->time == -1) return true;
    const auto it = shopStatus.find(id);
    const int times = it == shopStatus.end() ? 0 : it->second.times;
    return row->time > times;
}

int ActivityHJTGSystem::leftBuyTimes(int id) const {
    const auto row = seashopscoreDataLib::getItemById(id);
    if (!row) return 0;
    if (row->time == -1) return -1;
    const auto it = shopStatus.find(id);
    // With a limit of 5 and 2 bought, 3 remain; an item without a status counts as unbought.
    return row->time - (it == shopStatus.end() ? 0 : it->second.times);
}

bool ActivityHJTGSystem::canBuy() const {
    for (const auto& [id, row] : seashopscoreDataLib::getItemList())
        if (row && canBuyById(row->id)) return true;
    return false;
}


}  // namespace kh
