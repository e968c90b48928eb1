#pragma once
// A login system over a scripted web service: every POST is recorded (path
// and ordered query, decoded) and waits until the test answers it; the
// connection opener and the scheduler are recorded too. Storage is a real
// key-value file in a temporary folder. A headless engine with the kit's
// panels and scene switching shows the login screen and its panels.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "HomeFake.h"
#include "TutorialFake.h"
#include "TempDir.h"
#include "app/base/AppEnvironment.h"
#include "app/login/LoginSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/PaySystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/connection/IODefines.h"
#include "app/login/Reporters.h"
#include "app/login/SDKManager.h"
#include "app/protocol/ProtocolMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"
#include "engine/Engine.h"

namespace kh::test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct SentRequest {
    std::string url;
    std::string path;  // below the web base, without the query
    Pairs query;       // decoded, in order: the address's, then the form body's
    Pairs form;        // the form body's pairs (those that carry a secret)
    std::string address;  // the address as it was posted, its pairs included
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
    ~LoginFixture();
    LoginFixture(const LoginFixture&) = delete;
    LoginFixture& operator=(const LoginFixture&) = delete;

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

    // The recharge catalogue ("cashData.txt") offered on every channel: these
    // rows, and a filler product under each id below the highest that no row
    // takes (the catalogue offers ids from 1 up to its first gap).
    void catalogue(const std::vector<CashRow>& rows);

    std::vector<std::string> toasts() const { return Alerts::instance().toasts(); }
    std::string lastToast() const { return toasts().empty() ? std::string{} : toasts().back(); }

    // The login scene, with its screen or (screen false) with none, as the
    // wait for the game server leaves it; no server list is asked for.
    void showLoginScene(bool screen = true);
    // Frames of 1/30 s for the given time.
    void run(double seconds);
    // A label of the live login screen ("<none>" without one).
    std::string loginLabel(const std::string& path) const;
    // The records the open role or server choice lists (null when it is closed).
    nlohmann::json offeredRoles() const;
    nlohmann::json offeredServers() const;

    TempDir dir;
    // Headless, for the login screen and its panels.
    std::unique_ptr<engine::Engine> engine;
    TutorialFake* tutorial = nullptr;  // the tutorial, left out
    HomeFake* home = nullptr;  // the home port, left out
    ModuleSet set;
    std::vector<SentRequest> sent;       // every request, in order
    std::deque<std::size_t> unanswered;  // indices into sent
    int connections = 0;
    std::string connectedIp;
    int connectedPort = 0;
    std::vector<double> scheduled;
    // What each of them runs when its time comes (the fixture's clock never
    // runs them by itself: fireTimer does, as the scheduler would).
    std::vector<std::function<void()>> timers;
    void fireTimer(std::size_t i) { timers.at(i)(); }

private:
    std::string cashData_;
};

nlohmann::json role(const std::string& uid, const std::string& region = "3", const std::string& openid = "acc-1");

}  // namespace kh::test
