#pragma once
// What the application shell needs of its surroundings, in one module: the
// engine, the global scheduler, the target platform, the web-service and
// download transports. The client builds it from the real services; tests
// build it with scripted transports. What the features ask of the client
// itself (the game connection, the start-up) is AppNeeds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/shell/core/Config.h"
#include "app/shell/core/GameTimer.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Engine;
}
class PkgMap;

// An asynchronous POST with an empty body; the callback gets the transport
// error code (0: a reply arrived) and the reply text, on the main thread.
using WebPost = std::function<void(const std::string& url, std::function<void(int errorCode, const std::string& body)>)>;

// An asynchronous POST of a form (application/x-www-form-urlencoded body),
// for requests whose data must not stand in the address (passwords).
using WebPostForm = std::function<void(const std::string& url, const std::string& body,
                                       std::function<void(int errorCode, const std::string& body)>)>;

// An asynchronous download of url into target. Progress gets bytes received
// and bytes in all; done gets whether the file is in place.
using FileFetch = std::function<void(const std::string& url, const std::filesystem::path& target,
                                     std::function<void(std::int64_t, std::int64_t)> progress,
                                     std::function<void(bool ok)> done)>;

// Opens the game connection over a registry: makes the connection with the
// server address, registers the handler table and connects. It gives the
// connection step, which the caller schedules; an empty result means no
// connection layer is linked.
using ConnectionOpener =
    std::function<std::function<void()>(std::shared_ptr<PkgMap> registry, const std::string& ip, int port)>;

class AppEnvironment : public Module<AppEnvironment> {
public:
    engine::Engine* engine = nullptr;
    IntervalScheduler scheduler;
    // The platform the engine reports.
    TargetPlatform platform = currentTargetPlatform();
    // That platform, or the build's own when no live set holds the environment.
    static TargetPlatform targetPlatform() {
        const auto* env = find();
        return env ? env->platform : currentTargetPlatform();
    }
    // The platform whose road the updater takes (the "update/platform" build
    // setting lets a desktop build take a phone's road).
    TargetPlatform updatePlatform = currentTargetPlatform();
    WebPost post;
    WebPostForm postForm;
    FileFetch fetch;
    // Whole number from lo to hi, both included.
    std::function<int(int lo, int hi)> random;
    // Current time in seconds since 1970.
    std::function<long long()> now;
    // The app package: the folder that holds the packaged "res/" and
    // "update.zip", and the native version of the app.
    std::filesystem::path appPackage;
    std::string nativeVersion = "1.0.0";
    // How long the frame thread waits, at each tick of the updater, for file
    // work running on its worker before the tick pauses until the next one.
    // Short, so a large package never holds a frame up; tests on a manual
    // clock wait longer, so the updater's ticks do not depend on the load of
    // the machine.
    static constexpr double kFileWorkWait = 0.002;
    double fileWorkWait = kFileWorkWait;
    // How long one step of the game connection may hand received messages
    // to their handlers (the rest goes on over the next frames); 0 keeps the
    // connection's own share. Tests on a manual clock give more, so that
    // what a frame of theirs handles does not depend on the machine's load.
    double messageShare = 0;

    // Calls fn once, delay seconds from now, on the scheduler.
    void after(double delay, std::function<void()> fn);

    // Posts url: its pairs stay in the address, in their order, as the web
    // services read them, except the pairs that carry a secret (passwords,
    // tokens, login secrets), which go in a form body: addresses end
    // up in the access logs of every proxy and server on the way. Without a
    // form client the call fails as a transport failure (-1); a secret never
    // falls back into the address.
    void postPairs(const std::string& url, std::function<void(int errorCode, const std::string& body)> done);
    // A pair key that names a secret (a password, a token, a secret).
    static bool isSecretKey(std::string_view key);
};

}  // namespace kh
