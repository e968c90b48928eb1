#pragma once
// The connection settings, set by the login before the connection is made.
// Their defaults are the "io" section of the build settings. `secret` goes to
// the game server in the auth line only: it is never printed, logged or put
// into a text form.

#include <string>

#include "platform/BuildSettings.h"
#include "platform/ModuleSet.h"

namespace kh {

struct Rc4KeyData {
    std::string sid;
    long long logintime = 0;
    int level = 0;
};

class IODefines : public Module<IODefines> {
public:
    IODefines() = default;
    // The defaults of the build settings' "io" section.
    explicit IODefines(const platform::BuildSettings& settings);

    std::string server_ip = "127.0.0.1";
    int server_port = 8601;
    std::string uid;
    std::string secret;
    std::string openid;
    std::string region;
    std::string res_base;
    bool conectNet = false;
    Rc4KeyData rc4KeyData;
};

}  // namespace kh
