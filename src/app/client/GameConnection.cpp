/*
 * Builds the game connection and answers what it asks of the rest of the client. The opener stores
 * the address in IODefines, then either moves the existing Transport or makes one together with
 * its sender, hooks, needs and watcher. It returns a step function, which the caller must keep
 * calling to drive the transport. In the other direction, the transport's side calls
 * ConnectionNeeds, and GameConnectionNeeds passes each call to the request functions, models or
 * feature systems.
 */
#include "app/client/GameConnection.h"

#include "app/base/SenderHooks.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/Channels.h"
#include "platform/Device.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/KitNeeds.h"
#include "app/login/LoginSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/events/TTXFActivitySystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "app/connection/Transport.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "platform/ModuleSet.h"

namespace kh {

void GameConnectionNeeds::setTimeZone(int zone) {
    PlayerOptData::instance().setTimeZone(zone);
}

void GameConnectionNeeds::setServerTime(long long t) {
    PlayerOptData::instance().setServerTime(t);
}

int GameConnectionNeeds::getDataDay() { return PlayerOptData::instance().getDataDay(); }

// Reads ServerClock, although setServerTime hands the time to PlayerOptData: the two rows go to
// different models.
long long GameConnectionNeeds::getRawServerTime() {
    return ServerClock::instance().getOldServerTime();
}

int GameConnectionNeeds::getTimeZone() { return PlayerOptData::instance().getTimeZone(); }

void GameConnectionNeeds::restart() { GlobalSystem::restart(); }

void GameConnectionNeeds::setAllTouchEnable(bool enable) {
    KitNeeds::get().setAllTouchEnable(enable);
}

// Only an iOS build asks the device whether the internet is reachable.
bool GameConnectionNeeds::internetLost() {
    // The platform test comes first, so the device is not asked on other platforms and the answer
    // there is false, even with no network.
    return Channels::isIosPlatform(AppEnvironment::targetPlatform()) &&
           platform::Device::instance().reachability() == platform::Reachability::None;
}

// The sender is looked up at every call, here and in the other request rows, so none of them holds
// a pointer across a restart. A request made without a sender is dropped, not queued for later.
void GameConnectionNeeds::heartBeat() { if (auto* s = SocketSender::find()) s->heartBeat(); }

void GameConnectionNeeds::getAutherData() {
    // The callback runs before the request for the player's data, so what it shows is up before
    // that data is asked for. It may be empty, as gameConnectionOpener takes it as an optional
    // argument.
    if (loggedIn) loggedIn();
    // The activity models, flags and dots live for the process: the burst's
    // switch lists and tips rewrite what they name, the rest stays as it was.
    if (auto* s = SocketSender::find()) s->getAutherData();
}

void GameConnectionNeeds::GetEmailList(int type) { if (auto* s = SocketSender::find()) s->GetEmailList(type); }

void GameConnectionNeeds::DceCaptainList() { if (auto* s = SocketSender::find()) s->DceCaptainList(); }

void GameConnectionNeeds::getShipList() { if (auto* s = SocketSender::find()) s->getShipList(); }

void GameConnectionNeeds::getSoliderList() { if (auto* s = SocketSender::find()) s->getSoliderList(); }

void GameConnectionNeeds::setGlobalGuildBattleJustForData(bool value) {
    if (auto* g = GlobalGuildBattleSystem::find()) g->setJustForData(value);
}

void GameConnectionNeeds::getMemberList() { if (auto* s = SocketSender::find()) s->getMemberList(); }

void GameConnectionNeeds::getGlobalGuildBattleData() {
    if (auto* s = SocketSender::find()) s->getGlobalGuildBattleData();
}

// Not guarded by find(), unlike the request rows: the login system has to exist by the time the
// connection calls this or ServerChooseRequest.
void GameConnectionNeeds::setWorldBattleServerIsHave(bool value) {
    LoginSystem::instance().serverIsHave = value;
}

void GameConnectionNeeds::ServerChooseRequest() {
    LoginSystem::instance().ServerChooseRequest();
}

void GameConnectionNeeds::DceAchievementData() { if (auto* s = SocketSender::find()) s->DceAchievementData(); }

void GameConnectionNeeds::DceChallengeTaskData(int opcode, bool all) {
    if (auto* s = SocketSender::find()) s->DceChallengeTaskData(opcode, all);
}

void GameConnectionNeeds::getShopItemData() { if (auto* s = SocketSender::find()) s->getShopItemData(); }

void GameConnectionNeeds::setGuildBattleJustGetData(bool value) {
    ModelFlags::instance().guildWar.justGetData = value;
}

void GameConnectionNeeds::getGuildBattleData() { if (auto* s = SocketSender::find()) s->getGuildBattleData(); }

void GameConnectionNeeds::getGuildData() { if (auto* s = SocketSender::find()) s->getGuildData(); }

void GameConnectionNeeds::TTXFJustForData() {
    if (auto* t = TTXFActivitySystem::find()) t->JustForData();
}

void GameConnectionNeeds::GetSoulPieceDataList() { if (auto* s = SocketSender::find()) s->GetSoulPieceDataList(); }

void GameConnectionNeeds::GetPlunderList() { if (auto* s = SocketSender::find()) s->GetPlunderList(); }

void GameConnectionNeeds::DianFengLoginDataSocket() {
    if (auto* s = DianFengTiaoZhanSystem::find()) s->LoginDataSocket();
}

ConnectionOpener gameConnectionOpener(std::function<void()> loggedIn) {
    return [loggedIn](std::shared_ptr<PkgMap> registry, const std::string& ip, int port) -> std::function<void()> {
        auto* set = ModuleSet::current();
        // An empty function tells the caller that there is nothing to step. No setting has been
        // changed by then.
        if (set == nullptr || !registry) return {};
        // The gateway header and the auth line read the connection settings.
        auto& io = set->add<IODefines>();
        // Written before either branch connects, so that a reconnect to a new address does not
        // send the old one's settings.
        io.server_ip = ip;
        io.server_port = port;
        // The first open makes the connection; a later one moves it.
        if (auto* current = Transport::find()) {
            // Only the address changes here. The registry passed to this call is not used, and the
            // sender, hooks and loggedIn callback of the first open stay in place.
            current->setNewIP(ip, port);  // connects again
        } else {
            TransportOptions options;
            options.now = AppEnvironment::instance().now;
            // A burst the step could not hand over at once goes on frame by frame.
            options.nextFrame = [](std::function<void()> fn) {
                // When the environment is already gone, the rest of the burst is dropped instead
                // of being run against a set that is being taken down.
                if (auto* env = AppEnvironment::find()) env->after(0, std::move(fn));
            };
            options.stepSeconds = AppEnvironment::instance().messageShare;
            auto& transport = set->add<Transport>(std::move(registry), ip, port, std::move(options));
            // The sender works over the transport, so it is made after it. Sender, hooks, needs
            // and watcher all come before Connect(), so that whatever the connection calls finds
            // its answer there.
            set->add<SocketSender>(transport);
            addSenderHooks(*set);
            set->addContract<ConnectionNeeds, GameConnectionNeeds>().loggedIn = loggedIn;
            BasicWatcher::instance().init(transport);
            transport.Connect();
        }
        // Captures nothing: the transport is found again at each step, so the function can outlive
        // the one it was made for.
        return [] {
            // The step may come after a restart took the connection away.
            if (auto* t = Transport::find()) t->step();
        };
    };
}

}  // namespace kh
