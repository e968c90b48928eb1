#include "app/home/SupplySystem.h"

#include "app/base/CanUseSystem.h"
#include "app/home/BaseScene.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "platform/Places.h"
#include "app/ports/campaign/OilSupply.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

// The building flags and the drawer's dots follow the supply flag.
void supplyFlag(bool on) {
    CanUseSystem::instance().setSupplyUseFlag(on);
    BaseScene::showBuildFlag();
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
}

}  // namespace

void SupplySystem::openPanel() { places::open(ports::OilSupply{.from = 2}); }

void SupplySystem::Autosupply() {
    // The request functions come with the game connection.
    auto* sender = SocketSender::find();
    if (sender == nullptr) return;
    const auto& p = PlayerOptData::instance();
    if (p.getOldServerTime() - p.getLastcenterrecoverytime() >= TWO_HOURS && p.getCentergoldcount() != kMostCollections) {
        sender->getCenterRecovery();
        return;
    }
    // The evening update does not look at the collections held.
    const int hour = ServerClock::instance().serverWallClock().hour;
    if (hour >= kEveningHour && !p.getCentergoldupdate()) sender->getCenterRecovery();
}

void SupplySystem::BtnLimitRefresh() {
    if (btnLimit_) ++seconds_;
    if (seconds_ == THREE_MINUTE) {
        seconds_ = 0;
        btnLimit_ = false;
    }
    if (!btnLimit_) supplyFlag(true);
    if (PlayerOptData::instance().getCentergoldcount() == 0) supplyFlag(false);
}

}  // namespace kh
