#include "app/home/SupplySystem.h"

#include "app/base/CanUseSystem.h"
#include "app/requests/SocketSender.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/home/BaseScene.h"
#include "app/ports/Campaign.h"

namespace kh {

namespace {

// The building flags and the drawer's dots follow the supply flag.
void supplyFlag(bool on) {
    if (CanUseSystem::exists()) CanUseSystem::instance().setSupplyUseFlag(on);
    BaseScene::showBuildFlag();
    dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
}

}  // namespace

void SupplySystem::openPanel() { ports::Campaign::get().openOilSupplyPanel(2); }

void SupplySystem::Autosupply() {
    if (!PlayerOptData::exists() || !SocketSender::exists()) return;
    const auto& p = PlayerOptData::instance();
    if (p.getOldServerTime() - p.getLastcenterrecoverytime() >= TWO_HOURS && p.getCentergoldcount() != kMostCollections) {
        SocketSender::instance().getCenterRecovery();
        return;
    }
    // The evening update does not look at the collections held.
    const int hour = ServerClock::exists() ? ServerClock::instance().serverWallClock().hour : 0;
    if (hour >= kEveningHour && !p.getCentergoldupdate()) SocketSender::instance().getCenterRecovery();
}

void SupplySystem::BtnLimitRefresh() {
    if (btnLimit_) ++seconds_;
    if (seconds_ == THREE_MINUTE) {
        seconds_ = 0;
        btnLimit_ = false;
    }
    if (!btnLimit_) supplyFlag(true);
    if (PlayerOptData::exists() && PlayerOptData::instance().getCentergoldcount() == 0) supplyFlag(false);
}

}  // namespace kh
