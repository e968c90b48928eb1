#pragma once
// The world of the mail-area tests: a headless engine (or the SDL2 backend
// for screenshots) with the kit, in-memory data tables, the models and the
// server clock, the reply table on a Transport without a socket, the ports
// modules with their calls recorded, and the mail area's own modules added
// by their production adder (addMailModules).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include "TempDir.h"
#include "TestPaths.h"
#include "app/base/CanUseSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/client/ReplyFamilies.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/Config.h"
#include "app/game/core/GameTimer.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/Transport.h"
#include "app/game/core/io/general/HeartBeat.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"
#include "app/game/library/ModelTableBindings.h"
#include "app/game/library/TableEngine.h"
#include "app/game/managers/EventManager.h"
#include "app/game/managers/LibraryManager.h"
#include "app/game/models/AllModels.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "app/game/models/ports/ModelPorts.h"
#include "app/game/models/tables/ModelTables.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "app/ports/PortModules.h"
#include "app/services/ServicesModules.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/NativeBridge.h"
#include "platform/Port.h"

namespace kh::test {

class MailWorld {
public:
    explicit MailWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>()) {
        engine = std::make_unique<engine::Engine>(std::move(backend));
        scene = engine::Scene::create();
        engine->director().runWithScene(scene);
        modules = std::make_unique<ModuleSet>();
        auto& set = *modules;
        set.add<platform::Files>(tmp.path() / "writable", std::string(kh::test::sourceDir()) + "/res")
            .setSearchPaths({tmp.path() / "res", std::string(kh::test::sourceDir()) + "/res",
                             std::string(kh::test::binaryDir()) + "/dev-res"});
        set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");
        set.add<platform::NativeBridge>();
        set.add<Config>();
        set.add<LibraryManager>(
            [this](const std::string& path) {
                auto it = files.find(path);
                return it == files.end() ? std::string{} : it->second;
            },
            nullptr);
        set.add<library::DataTables>();
        set.add<Config_LocaleText>();
        set.add<LayoutLoader>();
        set.add<GlobalSystem>();
        set.add<UiLayers>();
        set.add<PanelStack>();
        set.add<GuiManager>();
        set.add<FileManager>();
        set.add<AudioManager>();
        set.add<AlertFrameData>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        set.add<EventManager>();
        set.add<GameTimer>(IntervalScheduler{}, [this] { return timerNow; });
        set.add<ServerClock>().setDeviceOffset(ServerClock::fixedOffset(0));
        set.add<ModelPorts>();
        bindModelTables(set.add<ModelTables>());
        addAllModels(set);
        set.add<CanUseSystem>();
        set.add<PortCalls>();
        set.add<ReplyPorts>();
        set.add<FleetPorts>();
        ports::addPortModules(set);
        set.add<IODefines>();
        set.add<HeartBeat>();
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "game.test", 8601);
        set.add<SocketSender>(*transport);
        set.add<BasicWatcher>(replyFamilies()).init(*transport);
        UiLayers::instance().attach(scene.get());
        AlertFrame::installView();
        PlaceholderFrames::install();
        addMailModules(set);
        frame();
    }
    ~MailWorld() {
        modules.reset();
        engine.reset();
    }

    // A table file under the config folder (two header lines, then rows).
    void table(const std::string& name, const std::string& rows) { files["config/" + name] = "h\nh\n" + rows; }
    void text(const std::string& key, const std::string& value) { Config_LocaleText::instance().data[key] = value; }
    // The clock at raw server time t in server zone `zone`; the device in zone `deviceZone`.
    void clockAt(long long t, int zone = 0, int deviceZone = 0) {
        auto& c = ServerClock::instance();
        c.setDeviceOffset(ServerClock::fixedOffset(deviceZone * 3600LL));
        c.setTimeZone(zone);
        c.setServerTime(t);
    }

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }
    void tap(engine::Vec2 p) {
        engine->touch().touchBegan(p);
        engine->touch().touchEnded(p);
    }

    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        auto ids = transport->queuedIds();
        for (std::size_t i = sentFrom_; i < ids.size(); ++i)
            if (const Pkg* p = map->GetPkg(ids[i])) out.push_back(pkgName(*p));
        return out;
    }
    void clearSent() {
        sentFrom_ = transport->queuedIds().size();
        PortCalls::instance().clear();
    }
    template <class M>
    void deliver(const M& m) {
        std::string body;
        m.SerializePartialToString(&body);
        auto id = map->IdOf(M::descriptor());
        ASSERT_TRUE(id.has_value()) << M::descriptor()->name();
        transport->receiveBytes(frames::incomingFrame(*id, body));
    }
    // Delivers a message written in protobuf text form.
    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    // The last request of a type as it went out.
    template <class M>
    M& last() {
        return map->GetPkg<M>();
    }
    const std::vector<std::string>& toasts() const { return Alerts::instance().toasts(); }
    PortCalls& calls() { return PortCalls::instance(); }
    bool called(const std::string& name) const {
        for (const auto& c : PortCalls::instance().calls())
            if (c.rfind(name, 0) == 0) return true;
        return false;
    }

    long long timerNow = 0;
    TempDir tmp;
    std::map<std::string, std::string> files;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    std::unique_ptr<ModuleSet> modules;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    Transport* transport = nullptr;

private:
    std::size_t sentFrom_ = 0;
};

}  // namespace kh::test
