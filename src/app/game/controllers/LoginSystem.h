#pragma once
// The login system, as far as the start-up needs it: the storage keys of the
// open id and the device's unique code, the device model text and unique code
// of the version request, the forced-login flag and the developer paths of
// the local channel. The web login itself comes with the platform layer.

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

// The connection settings that the login sets before the connection is made.
struct ConnectionTarget {
    std::string server_ip;
    int server_port = 0;
    std::string uid;
    std::string secret;  // sent only in the auth line; never logged
    bool conectNet = false;
};

class LoginSystem : public Module<LoginSystem> {
public:
    static constexpr const char* OPENID = "OpenIdKey";
    static constexpr const char* UNIQUECODE = "UniqueCodeKey";
    static constexpr const char* TOKEN_UNIQUE = "token_unique";

    // Notes the load time and reads the stored open id and unique code.
    LoginSystem();

    // The device model without blanks, "_", ",", "&" and "?", at most 20 characters.
    std::string getDeviceName() const { return deviceName_; }
    // The stored unique code; a desktop without one gets the current time in seconds.
    std::string getUniqueCode();
    // On the local channel: the developer server, port and user (and, for a
    // forced login, the developer secret of the build settings).
    void IpAndPortChange(ConnectionTarget& target) const;
    // Starts the web login (not part of this build yet: logs a line).
    void StartRequest();

    static std::string cleanDeviceName(std::string model);

    long long GOOGLE_ANALYZER_LOADER_TIME = 0;
    std::string _isForceLogin;
    std::string storedOpenId;
    std::string storedUniqueCode;
    int loginRequests = 0;

private:
    std::string deviceName_;
};

}  // namespace kh
