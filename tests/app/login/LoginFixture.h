#pragma once
// A login system over a scripted web service: every POST is recorded (path
// and ordered query, decoded) and waits until the test answers it; the
// connection opener and the scheduler are recorded too. Storage is a real
// key-value file in a temporary folder.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/Reporters.h"
#include "app/login/SDKManager.h"
#include "app/protocol/ProtocolMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"

namespace kh::test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct SentRequest {
    std::string url;
    std::string path;  // below the web base, without the query
    Pairs query;       // decoded, in order (a form body's pairs too)
    std::string address;  // what stood in the address when the pairs went as a form body
    std::function<void(int, const std::string&)> answer;
};

// The keys of a request's query in order, and the value of one key.
std::vector<std::string> keysOf(const SentRequest& r);
std::string valueOf(const SentRequest& r, const std::string& key);

// The latest call of a native method, or nullptr.
const platform::BridgeCall* lastCall(const std::string& method);

// The path and decoded ordered query of url below base.
SentRequest parseRequest(const std::string& base, const std::string& url);

class LoginFixture {
public:
    struct Options {
        TargetPlatform platform = TargetPlatform::Linux;
        int channel = 1;
        std::function<void(platform::KeyValueStore&)> seed;  // storage before the login system loads
        std::function<void(platform::NativeBridge&)> bridge;
    };
    explicit LoginFixture(Options options);
    LoginFixture() : LoginFixture(Options{}) {}

    LoginSystem& login() { return LoginSystem::instance(); }
    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }
    IODefines& io() { return IODefines::instance(); }
    std::string stored(const char* key) { return store().getStringForKey(key); }

    // The oldest unanswered request; answering removes it.
    SentRequest& pending();
    void answer(int errorCode, const std::string& body);
    void answerJson(const nlohmann::json& reply) { answer(0, reply.dump()); }
    // A reply of code 0 with these role records.
    void answerRoles(const nlohmann::json& roles) { answerJson({{"code", 0}, {"content", roles}}); }

    std::vector<std::string> toasts() const { return Alerts::instance().toasts(); }
    std::string lastToast() const { return toasts().empty() ? std::string{} : toasts().back(); }

    TempDir dir;
    ModuleSet set;
    std::vector<SentRequest> sent;       // every request, in order
    std::deque<std::size_t> unanswered;  // indices into sent
    int connections = 0;
    std::string connectedIp;
    int connectedPort = 0;
    std::vector<double> scheduled;
};

nlohmann::json role(const std::string& uid, const std::string& region = "3", const std::string& openid = "acc-1");

}  // namespace kh::test
