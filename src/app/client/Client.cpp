#include "app/client/Client.h"

#include <chrono>
#include <ctime>
#include <set>
#include <string>

#include "app/client/AppPackage.h"
#include "app/client/GameConnection.h"
#include "app/client/KeelHaven.h"
#include "app/base/SceneSystem.h"
#include "app/client/ClientNeeds.h"
#include "app/kit/GuiManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/BuildSettings.h"
#include "platform/Contract.h"
#include "platform/Device.h"
#include "platform/Downloader.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace kh {

namespace fs = std::filesystem;

namespace {

// The error the web services' callers see: the transport's error, else the
// HTTP status of a reply that is not a success (a gateway's 502 is a failed
// request, not an unreadable answer), else 0.
int webError(const platform::HttpResponse& r) {
    if (r.errorCode != 0) return r.errorCode;
    return r.status >= 200 && r.status < 300 ? 0 : r.status;
}

}  // namespace

Client::Client(engine::Engine& engine, ClientOptions options)
    : engine_(engine), options_(std::move(options)), rng_(options_.seed ? *options_.seed : std::random_device{}()) {
    engine_.director().setRestartHandler([this] {
        set_.reset();
        boot();
    });
}

Client::~Client() {
    engine_.director().setRestartHandler({});
    // Engine callbacks (the HTTP poll, timers, pending one-shots) refer to
    // modules of the set; they go first.
    engine_.director().purge();
    set_.reset();
}

std::optional<TargetPlatform> Client::updatePlatformSetting(const std::string& value) {
    if (value == "android") return TargetPlatform::Android;
    if (value == "ios" || value == "iphone") return TargetPlatform::IPhone;
    if (value == "ipad") return TargetPlatform::IPad;
    return std::nullopt;
}

void Client::buildEnvironment() {
    auto& set = *set_;
    fs::path app = options_.appPackage;
    if (app.empty()) {
        const auto search = findAppPackage(fs::current_path(), runningExecutable(), xdgDataDirs());
        app = search.found.empty() ? fs::current_path() : search.found;
        if (search.found.empty()) platform::logError(search.notFound());
    }
    fs::path writable = options_.writable;
    auto settings = platform::BuildSettings::load(app / "res", writable.empty() ? app / "res" : writable);
    if (writable.empty()) {
        std::string configured = settings.getString("writable_path");
        writable = configured.empty() ? platform::Files::defaultWritableFolder() : fs::path(configured);
        settings = platform::BuildSettings::load(app / "res", writable);
    }
    // The command line's account service wins over both settings files.
    if (!options_.service.empty()) {
        platform::Json change;
        change["platform"]["web"] = options_.service;
        settings.merge(change);
    }
    set.add<platform::Files>(writable, app);
    auto& buildSettings = set.add<platform::BuildSettings>(std::move(settings));
    auto& store = set.add<platform::KeyValueStore>(writable / "keelhaven.sqlite");
    auto& http = set.add<platform::HttpClient>();
    auto& downloader = set.add<platform::Downloader>(http);
    set.add<platform::NativeBridge>();
    set.add<platform::Device>(&store);

    auto& env = set.add<AppEnvironment>();
    scheduleOnEngine(env, engine_);
    auto& scheduler = engine_.scheduler();
    env.platform = options_.platform.value_or(currentTargetPlatform());
    env.updatePlatform =
        updatePlatformSetting(buildSettings.getString("update/platform")).value_or(env.platform);
    env.post = [&http](const std::string& url, std::function<void(int, const std::string&)> done) {
        http.post(url, {}, [done = std::move(done)](const platform::HttpResponse& r) { done(webError(r), r.body); });
    };
    env.postForm = [&http](const std::string& url, const std::string& body,
                           std::function<void(int, const std::string&)> done) {
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = url;
        request.body = body;
        request.headers.push_back("Content-Type: application/x-www-form-urlencoded");
        http.send(std::move(request),
                  [done = std::move(done)](const platform::HttpResponse& r) { done(webError(r), r.body); });
    };
    env.fetch = [&downloader](const std::string& url, const fs::path& target,
                              std::function<void(std::int64_t, std::int64_t)> progress, std::function<void(bool)> done) {
        downloader.download(url, target, std::move(progress),
                            [done = std::move(done)](const platform::DownloadResult& r) { done(r.ok); });
    };
    env.random = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    env.now = [] { return static_cast<long long>(std::time(nullptr)); };
    env.appPackage = app;
    env.nativeVersion = buildSettings.getString("update/nativeVersion", "1.0.0");
    set.addContract<AppNeeds, ClientNeeds>().opener = gameConnectionOpener([] {
        // Only the first connection's picture says what comes next; a
        // reconnect finds the player where they were, with no note over it.
        auto& scenes = SceneSystem::instance();
        if (scenes.shows(SceneClass::LoginScene))
            scenes.showPlaceholder("connected to the local server - the home port comes next");
    });

    // HTTP and downloads deliver their results from this poll, once a frame;
    // the store lets SQLite go once it has been idle for a while.
    scheduler.scheduleUpdate([&http, &store](float) {
        http.poll();
        store.poll();
    });
}

void scheduleOnEngine(AppEnvironment& env, engine::Engine& engine) {
    env.engine = &engine;
    auto& scheduler = engine.scheduler();
    env.scheduler.schedule = [&scheduler](std::function<void()> fn, double interval) {
        return scheduler.schedule([fn = std::move(fn)](float) { fn(); }, static_cast<float>(interval));
    };
    env.scheduler.unschedule = [&scheduler](IntervalScheduler::Handle h) { scheduler.unschedule(h); };
}

void logUnboundContracts() {
    // Only development builds: a release build has nobody to read the list.
    const TargetPlatform p = AppEnvironment::instance().platform;
    if (p != TargetPlatform::Windows && p != TargetPlatform::Mac && p != TargetPlatform::Linux) return;
    // A contract is listed once however many features call it.
    std::set<std::string> unbound;
    for (const ContractEntry& c : contracts())
        if (!c.bound() && unbound.insert(c.name).second) platform::logInfo(std::string("contract not bound yet: ") + c.name);
    platform::logInfo("contracts: " + std::to_string(contracts().size()) +
                      ", not bound yet: " + std::to_string(unbound.size()));
}

void Client::boot() {
    ++boots_;
    set_ = std::make_unique<ModuleSet>();
    buildEnvironment();
    if (options_.configure) options_.configure(AppEnvironment::instance());
    auto order = ModuleOrder::standard();
    if (options_.extendOrder) options_.extendOrder(order);
    order.load(*set_);
    logUnboundContracts();
    set_->add<KeelHaven>().run();
}

}  // namespace kh
