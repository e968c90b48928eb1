#pragma once
// Helpers shared by the login system's source files: local storage by key,
// the build's channel values as the login requests send them, and the
// role's connection settings.

#include <string>

#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "platform/KeyValueStore.h"

namespace kh::login_local {

inline platform::KeyValueStore* store() {
    return platform::KeyValueStore::exists() ? &platform::KeyValueStore::instance() : nullptr;
}
inline std::string get(const std::string& key) { return store() ? store()->getStringForKey(key) : std::string{}; }
inline void put(const std::string& key, const std::string& value) {
    if (store()) store()->setStringForKey(key, value);
}
inline int loginChannel() { return StartupGlobals::exists() ? StartupGlobals::instance().LOGIN_CHANNEL : 0; }
inline long long origin() { return StartupGlobals::exists() ? StartupGlobals::instance().active : 0; }
// The connection settings of the role, empty before the login.
inline IODefines* io() { return IODefines::find(); }
inline std::string uid() { return io() ? io()->uid : std::string{}; }
inline std::string openid() { return io() ? io()->openid : std::string{}; }
inline std::string ioRegion() { return io() ? io()->region : std::string{}; }
inline std::string serverAddress() {
    return StartupGlobals::exists() ? StartupGlobals::instance().SERVER_ADDRESS : std::string{};
}

}  // namespace kh::login_local
