// Arbitrary server messages through the reply table, as the connection's
// receive path hands them over: the first two bytes pick the message (an id
// the table handles, taken modulo their count when it is not one), the rest
// is its body. One client state serves the whole run, so later messages meet
// the state earlier ones left (the hub's first arrival, kept replies, flags).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "BattleFake.h"
#include "FleetFake.h"
#include "FuzzInput.h"
#include "SceneNeedsFake.h"
#include "TestPaths.h"
#include "app/base/BaseKitNeeds.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/PlaceholderFrames.h"
#include "platform/Files.h"
#include "app/kit/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Scene.h"
#include "app/base/CanUseSystem.h"
#include "app/activities/ActivityModules.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/contests/ContestModules.h"
#include "app/events/EventModules.h"
#include "app/mapwars/MapWarModules.h"
#include "app/tutorial/DemoSystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/Frames.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/client/ReplyFamilies.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/TutorialManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/ports/ModelPorts.h"
#include "app/models/tables/ModelTables.h"
#include "app/shell/core/Config.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/ports/PortModules.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/base/AppEnvironment.h"
#include "platform/NativeBridge.h"
#include "app/shell/core/StartupGlobals.h"
#include "platform/Contract.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh::fuzz {

namespace {

struct World {
    World() {
        // The scene graph on the headless backend: the scene system and the
        // screens' layers stand as in the client (a reply may lock touches).
        engine.director().runWithScene(scene);
        // The shipped resources and the development placeholders, as the
        // client finds them; anything written goes below the build folder.
        const std::string res = std::string(test::sourceDir()) + "/res";
        set.add<platform::Files>(std::string(test::binaryDir()) + "/fuzz-writable", res)
            .setSearchPaths({res, std::string(test::binaryDir()) + "/dev-res"});
        // The features' contracts this harness leaves out: their calls are
        // noted, not run (it looks for faults of the reply handlers).
        set.add<UnboundCalls>(nullptr);
        // The client's settings store (the events keep their daily marks there), in memory.
        set.add<platform::KeyValueStore>(":memory:");
        set.add<platform::NativeBridge>();
        set.add<AppEnvironment>();
        set.add<GameTimer>(IntervalScheduler{}, [] { return 0LL; });
        set.add<EventManager>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        set.add<PanelStack>();
        set.add<StartupGlobals>();
        set.add<Config>();
        set.add<Config_LocaleText>();
        set.add<LayoutLoader>();
        set.addContract<KitNeeds, BaseKitNeeds>();
        set.add<GlobalSystem>();
        set.add<GuiManager>();
        set.add<FileManager>();
        set.add<AudioManager>();
        set.add<AlertFrameData>();
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
        set.add<ModelManager>();
        set.add<IODefines>();
        set.add<HeartBeat>();
        set.add<ServerClock>().setDeviceOffset(ServerClock::fixedOffset(0));
        set.add<ModelPorts>();
        set.add<ModelTables>();
        addAllModels(set);
        set.add<DemoSystem>();
        set.add<CanUseSystem>();
        ports::addPortModules(set);
        set.add<UiLayers>();
        test::addFeatureScenes(set);
        UiLayers::instance().attach(scene.get());
        set.addContract<AlertView, AlertFrameView>();
        PlaceholderFrames::install();
        // The battle and the fleet are not built here: fakes of their
        // contracts take what the replies ask of them.
        test::BattleFake::bindIn(set);
        test::FleetFake::bindIn(set);
        set.add<CampaignMapData>();  // with the scenes, before the campaign
        addCampaignModules(set);
        // The features whose contracts the replies call and whose controllers
        // the replies hand their data to, in the client's order.
        addActivityModelModules(set);
        addActivityModules(set);
        addActivityRewardModules(set);
        addArenaModules(set);
        addCrossServerModules(set);
        addChampionshipModules(set);
        addCampWarModules(set);
        addOceanWarModules(set);
        addEventModules(set);
        MainWorldSystem::instance().init();
        auto& watcher = set.add<BasicWatcher>(replyFamilies());
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "fuzz.test", 8601);
        set.add<SocketSender>(*transport);
        watcher.init(*transport);
    }
    engine::Engine engine{std::make_unique<engine::HeadlessBackend>()};
    std::shared_ptr<engine::Scene> scene = engine::Scene::create();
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
    test::BattleFake::instance().calls.clear();
    test::FleetFake::instance().calls.clear();
}

}  // namespace kh::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::feedReply(data, size);
    return 0;
}
