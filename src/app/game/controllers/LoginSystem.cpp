/*
 * Supplies the login values used at start-up: the load time, the stored ids, a cleaned device name
 * and the connection settings of the developer channel. The constructor reads the clock and the
 * key-value store once, while getUniqueCode reads the store again on each call. IpAndPortChange
 * rewrites a caller's target, and only on the local channel.
 */
#include "app/game/controllers/LoginSystem.h"

#include <ctime>

#include "app/AppEnvironment.h"
#include "app/game/core/Channels.h"
#include "app/game/core/StartupGlobals.h"
#include "platform/BuildSettings.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

namespace {
long long nowSeconds() {
    // A clock set in the environment takes precedence over the system time.
    if (AppEnvironment::exists() && AppEnvironment::instance().now) return AppEnvironment::instance().now();
    return static_cast<long long>(std::time(nullptr));
}
}  // namespace

LoginSystem::LoginSystem() {
    GOOGLE_ANALYZER_LOADER_TIME = nowSeconds();
    if (platform::KeyValueStore::exists()) {
        auto& store = platform::KeyValueStore::instance();
        storedOpenId = store.getStringForKey(OPENID);
        storedUniqueCode = store.getStringForKey(UNIQUECODE);
    }
    // The phone sides report their model through the bridge; elsewhere "unknown".
    deviceName_ = cleanDeviceName("unknown");
}

std::string LoginSystem::cleanDeviceName(std::string model) {
    std::string out;
    for (char c : model)
        if (c != ' ' && c != '_' && c != ',' && c != '&' && c != '?') out += c;
    if (out.size() > 20) out.resize(20);
    return out;
}

std::string LoginSystem::getUniqueCode() {
    if (platform::KeyValueStore::exists()) {
        std::string stored = platform::KeyValueStore::instance().getStringForKey(UNIQUECODE);
        if (!stored.empty()) return stored;
    }
    // The time is returned without being stored, so calls in different seconds give different
    // codes.
    return std::to_string(nowSeconds());
}

void LoginSystem::IpAndPortChange(ConnectionTarget& target) const {
    if (!StartupGlobals::exists() || StartupGlobals::instance().LOGIN_CHANNEL != Channels::DRUV_LOCAL_SERVER) return;
    if (!platform::BuildSettings::exists()) return;
    const auto& settings = platform::BuildSettings::instance();
    // The target's present values go in as the defaults for the settings.
    target.server_ip = settings.getString("developer/server_ip", target.server_ip);
    target.server_port = static_cast<int>(settings.getInt("developer/server_port", target.server_port));
    target.uid = settings.getString("developer/uid", target.uid);
    // The secret is replaced only when the flag is exactly "1"; otherwise the target keeps its
    // own.
    if (_isForceLogin == "1") target.secret = settings.getString("developer/secret", target.secret);
}

void LoginSystem::StartRequest() {
    ++loginRequests;
    platform::logInfo("LoginSystem: web login requested");
}

}  // namespace kh
