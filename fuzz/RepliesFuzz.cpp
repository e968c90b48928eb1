// Arbitrary server messages through the reply table, as the connection's
// receive path hands them over: the first two bytes pick the message (an id
// the table handles, taken modulo their count when it is not one), the rest
// is its body. One client state serves the whole run, so later messages meet
// the state earlier ones left (the hub's first arrival, kept replies, flags).
//
// The modules are the client's own, loaded in its module order over the
// platform services the client gives them, on the headless engine and in its
// base scene: a reply meets what it meets in the game.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "TestPaths.h"
#include "app/base/AppEnvironment.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/client/Client.h"
#include "app/client/ModuleOrder.h"
#include "app/connection/Frames.h"
#include "app/connection/Transport.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/requests/SocketSender.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Downloader.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace kh::fuzz {

namespace {

struct World {
    World() {
        // The shipped resources as the app package; anything written goes
        // below the build folder. The settings store is in memory.
        set.add<platform::Files>(std::string(test::binaryDir()) + "/fuzz-writable", std::string(test::sourceDir()));
        set.add<platform::BuildSettings>();
        auto& store = set.add<platform::KeyValueStore>(":memory:");
        auto& http = set.add<platform::HttpClient>();
        set.add<platform::Downloader>(http);
        set.add<platform::NativeBridge>();
        set.add<platform::Device>(&store);
        auto& env = set.add<AppEnvironment>();
        scheduleOnEngine(env, engine);
        env.platform = TargetPlatform::Linux;
        env.updatePlatform = TargetPlatform::Linux;
        env.random = [](int lo, int) { return lo; };
        env.now = [] { return 1'700'000'000LL; };
        ModuleOrder::standard().load(set);
        // What the start does before the first scene, but the version check
        // and the login: resources, settings, texts and tables.
        auto& files = platform::Files::instance();
        files.addSearchPath(files.packagedPath() / "res");
        files.addSearchPath(std::string(test::binaryDir()) + "/dev-res");
        set.add<StartupGlobals>().CONFIG_USE_SHADER = false;
        Config_LocaleText::instance().init();
        LibraryManager::instance().init();
        SceneSystem::instance().initBaseScene();
        // The connection as the start opens it, without a socket: frames
        // come in through its receive path.
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "fuzz.test", 8601);
        set.add<SocketSender>(*transport);
        BasicWatcher::instance().init(*transport);
    }
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    ModuleSet set;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    Transport* transport = nullptr;
};

World& world() {
    static platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    static World* w = new World;  // kept for the process: the state runs on
    return *w;
}

}  // namespace

void feedReply(const std::uint8_t* data, std::size_t size) {
    auto& w = world();
    FuzzInput in(data, size);
    const auto& ids = BasicWatcher::instance().registrations();
    KH_FUZZ_CHECK(!ids.empty());
    int id = (in.byte() << 8) | in.byte();
    if (w.map->GetPkgHandler(id) == nullptr) id = ids[static_cast<std::size_t>(id) % ids.size()];
    std::string_view body = in.rest();
    w.transport->receiveBytes(frames::incomingFrame(id, body));
    // One reply asks for a few requests at most (a refresh, the hub's first
    // arrival's burst). Nothing drains the queue here, so it is emptied after
    // each input: over a long run the replies that ask again would fill it.
    KH_FUZZ_CHECK(w.transport->queuedIds().size() < 64);
    w.transport->discardQueued();
}

}  // namespace kh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::feedReply(data, size);
    return 0;
}
