#pragma once
// The client process around the application object: it builds the module set
// (the platform services, the application environment, then the fixed module
// order), creates KeelHaven and runs it, polls HTTP once a frame, and on a
// restart destroys the whole set and builds a fresh one.
//
// The executable's main builds a Client in its engine application (main.cpp);
// tests and benchmarks build one on a headless engine.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/base/AppEnvironment.h"
#include "app/client/ModuleOrder.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Engine;
}

struct ClientOptions {
    // The app package: the folder that holds "res/" (with "settings.json")
    // and "update.zip".
    std::filesystem::path appPackage;
    // The writable folder; empty: the build setting "writable_path", else the
    // platform's default.
    std::filesystem::path writable;
    // The platform the engine reports; the current one when unset.
    std::optional<TargetPlatform> platform;
    // Called after the environment is built and before the module order loads
    // (tests script transports, later layers install hooks).
    std::function<void(AppEnvironment&)> configure;
    // Adds entries of later layers to the module order.
    std::function<void(ModuleOrder&)> extendOrder;
    // The seed of the app's random numbers (AppEnvironment::random); the
    // device's when unset. A fixed seed replays the same draws.
    std::optional<unsigned> seed;
    // The account service's address ("http://host:port/"), in place of the
    // setting "platform/web" of either settings file; empty: the settings'.
    std::string service;
};

class Client {
public:
    Client(engine::Engine& engine, ClientOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Builds the module set and runs the application object.
    void boot();
    // How often the client was booted (1 + restarts).
    int boots() const { return boots_; }
    ModuleSet* modules() { return set_.get(); }

    // Parses the build setting "update/platform" ("android", "ios", else the desktop).
    static std::optional<TargetPlatform> updatePlatformSetting(const std::string& value);

private:
    void buildEnvironment();

    engine::Engine& engine_;
    ClientOptions options_;
    std::unique_ptr<ModuleSet> set_;
    std::mt19937 rng_;
    int boots_ = 0;
};

// A development build logs every contract of the program that no owner has
// bound ("contract not bound yet: Name"), then their count.
void logUnboundContracts();

// The environment's timers run on the engine's scheduler (its frame clock).
void scheduleOnEngine(AppEnvironment& env, engine::Engine& engine);

}  // namespace kh
