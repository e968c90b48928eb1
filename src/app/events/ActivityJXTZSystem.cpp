/*
 * Sends the limit challenge's info and claim requests, keeps the day data of a reply and records
 * that the player has looked at the event today. The seen mark sits in the key-value store under a
 * key that changes with the user and the server's local day, so a new day starts unseen without
 * old marks being cleared.
 */
#include "app/events/ActivityJXTZSystem.h"
#include "app/base/SceneKit.h"

#include <cstdio>

#include "app/events/GuildEventKit.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/models/ServerClock.h"
#include "app/ports/events/LimitChallengeSeen.h"
#include "app/shell/managers/EventManager.h"
#include "platform/KeyValueStore.h"

namespace kh {

void ActivityJXTZSystem::open() {
    isOpenPanel.set();
    OpenPanel();
}

void ActivityJXTZSystem::OpenPanel() {
    scenekit::loadingFrameNoImage(3);
    scenekit::send([](SocketSender& s) { s.DceLimitChallenge(1); });
}

void ActivityJXTZSystem::getAward(int opcode, int daynum, int reward_task_id) {
    scenekit::loadingFrameNoImage(3);
    scenekit::send([&](SocketSender& s) { s.DceLimitChallenge(opcode, daynum, reward_task_id); });
}

void ActivityJXTZSystem::ErrorMsgShow(int error_code) const {
    // Codes 1 to 5 have their own text; any other, such as 0 or 6, gets the general message with
    // the number in it.
    if (error_code >= 1 && error_code <= kKnownCodes)
        reply::toastCode("ActivityJXTZPanel_wind_", error_code);
    else
        reply::toast("panel_ActivityAtlanticeBattle_wind_100", {static_cast<long long>(error_code)});
}

void ActivityJXTZSystem::SetPkgData(const msg::DseLimitChallenge& pkg) {
    pkgData.assign(pkg.data().begin(), pkg.data().end());
}

std::string ActivityJXTZSystem::dayKey() {
    long long raw = 0;
    int zone = 0;
    if (const auto* c = ServerClock::find()) {
        raw = c->getOldServerTime();
        zone = c->getTimeZone();
    }
    // The zone is in hours: 23:30 UTC with zone 8 becomes 07:30 of the next day, so the key
    // changes at the server's local midnight.
    const WallClock w = ServerClock::utcFields(raw + static_cast<long long>(zone) * 3600);
    char date[16];
    std::snprintf(date, sizeof date, "%04d%02d%02d", w.year, w.month, w.day);
    const std::string uid = IODefines::instance().uid;
    return uid + date + "JXTZ";
}

void ActivityJXTZSystem::markSeenToday() const {
    // The mark is written before the event goes out, so a listener that looks up dayKey already
    // finds it.
    if (auto* kv = platform::KeyValueStore::find()) kv->setStringForKey(dayKey(), "1");
    dispatchGameEvent(ports::LimitChallengeSeen{socketRedTip()});
}

}  // namespace kh
