// The replies that turn a fresh connection into a running game and keep the
// clock, the feature switches and the red dots in step with the server.

#include "app/game/core/io/replies/BasicWatcher.h"
#include "app/game/core/io/replies/BasicWatcherFamilies.h"
#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/game/managers/ModelManager.h"
#include "app/game/managers/TutorialManager.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "login.pb.h"

namespace kh::replies {

namespace {

void onHeartbeat(msg::DseHeartbeat& pkg) { PlayerOptData::instance().setServerTime(pkg.time()); }

void onNewDay(msg::DseNewDay& pkg) {
    PlayerOptData::instance().setServerTime(pkg.time());
    replyPorts().YYActivitySystem.setAnuualDoubleFlag();
}

void onFuncSwich(msg::DseFuncSwich& pkg) { ModelManager::instance().updateOnline(&pkg); }

void onFuncSwitchNew(msg::DseFuncSwitchNew& pkg) { ModelManager::instance().NewupdateOnline(&pkg); }

// Only the first entry's start time counts; an empty list changes nothing.
void onStartServerActivity(msg::DseStartServerActivity& pkg) {
    if (pkg.startserveractivity_size() == 0) return;
    long long start = pkg.startserveractivity(0).starttime();
    if (ServerClock::exists()) start = ServerClock::instance().timeZoneChange(start);
    replyPorts().ActivitySystem.setStartTime(start);
}

// Ends the tutorial checkpoint watchdog.
void onGuideStep(msg::DseGuideStep& pkg) {
    if (TutorialManager::exists()) {
        TutorialManager::instance().isSocket = false;
        TutorialManager::instance().ticks = 0;
    }
    PlayerOptData::instance().setGuidestep(pkg.guidestep());
}

void onBroadcast(msg::DseBroadcast& pkg) { replyPorts().RadioSystem.addRadio(pkg); }

}  // namespace

void registerLogin(BasicWatcher& t) {
    t.on<msg::DseHeartbeat>(onHeartbeat);
    t.on<msg::DseNewDay>(onNewDay);
    t.on<msg::DseFuncSwich>(onFuncSwich);
    t.on<msg::DseFuncSwitchNew>(onFuncSwitchNew);
    t.on<msg::DseStartServerActivity>(onStartServerActivity);
    t.on<msg::DseCombineProto>([](msg::DseCombineProto&) {});  // the answer is not used
    t.on<msg::DseGuideStep>(onGuideStep);
    t.on<msg::DseBroadcast>(onBroadcast);
}

}  // namespace kh::replies
