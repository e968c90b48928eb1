#include "app/client/GameConnection.h"

#include "app/base/SenderHooks.h"
#include "app/base/AppEnvironment.h"
#include "app/shell/core/Channels.h"
#include "platform/Device.h"
#include "app/kit/GlobalSystem.h"
#include "app/login/LoginSystem.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "app/ports/Contests.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "app/connection/Transport.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"

namespace kh {

void bindGameConnectionPorts(ConnectionPorts& p, SocketSender& sender, std::function<void()> loggedIn) {
    bindSenderPorts(p, sender);
    p.setTimeZone.bind([](int zone) {
        if (PlayerOptData::exists()) PlayerOptData::instance().setTimeZone(zone);
    });
    p.setServerTime.bind([](long long t) {
        if (PlayerOptData::exists()) PlayerOptData::instance().setServerTime(t);
    });
    p.getDataDay.bind([] { return PlayerOptData::exists() ? PlayerOptData::instance().getDataDay() : 0; });
    p.getRawServerTime.bind([] { return ServerClock::exists() ? ServerClock::instance().getOldServerTime() : 0; });
    p.getTimeZone.bind([] { return PlayerOptData::exists() ? PlayerOptData::instance().getTimeZone() : 0; });
    p.restart.bind([] { GlobalSystem::restart(); });
    // Only an iOS build asks the device whether the internet is reachable.
    p.internetLost.bind([] {
        return Channels::isIosPlatform(AppEnvironment::targetPlatform()) && platform::Device::exists() &&
               platform::Device::instance().reachability() == platform::Reachability::None;
    });
    p.setAllTouchEnable.bind([](bool enable) {
        if (GlobalSystem::exists()) GlobalSystem::instance().hooks.setAllTouchEnable(enable);
    });
    p.getAutherData.bind([&sender, loggedIn = std::move(loggedIn)] {
        if (loggedIn) loggedIn();
        // The burst brings the account's switches and dots again; nothing of
        // a previous login may show meanwhile.
        ports::Activities::get().resetForLogin();
        sender.getAutherData();
    });
    // The guild war's silent refresh after login: its state reply opens nothing.
    p.setGuildBattleJustGetData.bind([](bool value) {
        if (ModelPorts::exists()) ModelPorts::instance().GuildBattleSystem.justGetData = value;
    });
    // The cross-server guild battle's silent refresh after login.
    p.setGlobalGuildBattleJustForData.bind([](bool value) {
        ports::Contests::get().setJustForData(value);
    });
    // The peak challenge's state at login, on its opening days.
    p.DianFengLoginDataSocket.bind([] {
        ports::Contests::get().LoginDataSocket();
    });
    p.setWorldBattleServerIsHave.bind([](bool value) {
        if (LoginSystem::exists()) LoginSystem::instance().serverIsHave = value;
    });
    // The daily spend's silent fetch, between the guild data and the soul pieces.
    p.TTXFJustForData.bind([] {
        if (ports::Events::bound()) ports::Events::get().JustForData();
    });
    p.ServerChooseRequest.bind([] {
        if (LoginSystem::exists()) LoginSystem::instance().ServerChooseRequest();
    });
}

ConnectionOpener gameConnectionOpener(std::function<void()> loggedIn) {
    return [loggedIn](std::shared_ptr<PkgMap> registry, const std::string& ip, int port) -> std::function<void()> {
        auto* set = ModuleSet::current();
        if (set == nullptr || !registry) return {};
        // The gateway header and the auth line read the connection settings.
        auto& io = set->add<IODefines>();
        io.server_ip = ip;
        io.server_port = port;
        if (Transport::exists()) {
            Transport::instance().setNewIP(ip, port);  // connects again
        } else {
            TransportOptions options;
            options.now = AppEnvironment::instance().now;
            auto& transport = set->add<Transport>(std::move(registry), ip, port, std::move(options));
            auto& sender = set->add<SocketSender>(transport);
            bindSenderHooks(sender);
            bindGameConnectionPorts(transport.ports(), sender, loggedIn);
            if (BasicWatcher::exists()) BasicWatcher::instance().init(transport);
            transport.Connect();
        }
        return [] {
            if (Transport::exists()) Transport::instance().step();
        };
    };
}

}  // namespace kh
