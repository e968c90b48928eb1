#include "app/connection/IODefines.h"

#include "platform/Log.h"

namespace kh {

IODefines::IODefines(const platform::BuildSettings& s) {
    server_ip = s.getString("io/server_ip", server_ip);
    // A port outside 1-65535 would wrap into another number and be tried for
    // ever: it is named and the default kept.
    const long long port = s.getInt("io/server_port", server_port);
    if (port >= 1 && port <= 65535) server_port = static_cast<int>(port);
    else platform::logError("settings: io/server_port " + std::to_string(port) + " is not a port (1-65535); " +
                            std::to_string(server_port) + " is used");
    uid = s.getString("io/uid");
    secret = s.getString("io/secret");
    openid = s.getString("io/openid");
    region = s.getString("io/region");
    res_base = s.getString("io/res_base");
    conectNet = s.getBool("io/conectNet");
}

}  // namespace kh
