#pragma once
// Helpers shared by the login system's source files: local storage by key,
// the build's channel values as the login requests send them, and the
// role's connection settings.

#include <string>

#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/tables/CashDataLib.h"
#include "app/connection/IODefines.h"
#include "platform/KeyValueStore.h"

namespace kh::login_local {

inline platform::KeyValueStore* store() {
    return &platform::KeyValueStore::instance();
}
inline std::string get(const std::string& key) { return store() ? store()->getStringForKey(key) : std::string{}; }
inline void put(const std::string& key, const std::string& value) {
    if (store()) store()->setStringForKey(key, value);
}
// The build's login channel: kh::loginChannel (CashDataLib.h).
using kh::loginChannel;
inline long long origin() { return StartupGlobals::instance().active; }
// The connection settings of the role, empty before the login.
inline IODefines* io() { return IODefines::find(); }
inline std::string uid() { return io() ? io()->uid : std::string{}; }
inline std::string openid() { return io() ? io()->openid : std::string{}; }
inline std::string ioRegion() { return io() ? io()->region : std::string{}; }
inline std::string serverAddress() {
    return StartupGlobals::instance().SERVER_ADDRESS;
}

}  // namespace kh::login_local
