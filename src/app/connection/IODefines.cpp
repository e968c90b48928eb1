#include "app/connection/IODefines.h"

namespace kh {

IODefines::IODefines(const platform::BuildSettings& s) {
    server_ip = s.getString("io/server_ip", server_ip);
    server_port = static_cast<int>(s.getInt("io/server_port", server_port));
    uid = s.getString("io/uid");
    secret = s.getString("io/secret");
    openid = s.getString("io/openid");
    region = s.getString("io/region");
    res_base = s.getString("io/res_base");
    conectNet = s.getBool("io/conectNet");
}

}  // namespace kh
