#pragma once
// The world of the guild tests: an engine (headless, or the SDL2 backend for
// the screenshot) with the kit's modules, the guild tables and texts read
// from the shipped files, the models, the reply table of the production
// families, a Transport without a socket for the requests, and the guild
// modules of the production adder.

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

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
#include "app/game/core/io/Frames.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/core/io/Transport.h"
#include "app/game/core/io/general/HeartBeat.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"
#include "app/game/library/TableEngine.h"
#include "app/game/managers/EventManager.h"
#include "app/game/managers/LibraryManager.h"
#include "app/game/models/AllModels.h"
#include "app/game/models/GuildOptData.h"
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
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "app/ports/PortModules.h"
#include "app/services/ServicesModules.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Port.h"

namespace kh::test {

template <class M>
M guildMessage(const std::string& text) {
    M m;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

class GuildTestWorld {
public:
    explicit GuildTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>()) {
        logSink_ = std::make_unique<platform::ScopedLogSink>([](platform::LogLevel, std::string_view) {});
        engine = std::make_unique<engine::Engine>(std::move(backend));
        scene = engine::Scene::create();
        engine->director().runWithScene(scene);
        modules = std::make_unique<ModuleSet>();
        auto& set = *modules;
        const std::string res = std::string(kh::test::sourceDir()) + "/res";
        set.add<platform::Files>(tmp.path() / "writable", res)
            .setSearchPaths({res, std::string(kh::test::binaryDir()) + "/dev-res"});
        set.add<Config>();
        set.add<LibraryManager>(
            [res](const std::string& path) {
                std::ifstream in(res + "/" + path, std::ios::binary);
                return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
        set.add<GameTimer>(IntervalScheduler{}, [] { return 0LL; });
        set.add<ServerClock>().setDeviceOffset(ServerClock::fixedOffset(0));
        set.add<ModelPorts>();
        set.add<ModelTables>();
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
        bindTheModelsRequests();
        addGuildModules(set);
        std::ifstream texts(res + "/normal/localization/en/localText.txt");
        for (std::string line; std::getline(texts, line);)
            if (const auto tab = line.find('\t'); tab != std::string::npos)
                Config_LocaleText::instance().data[line.substr(0, tab)] = line.substr(tab + 1);
        frame();
    }
    ~GuildTestWorld() {
        modules.reset();
        engine.reset();
    }

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }

    // The requests queued since the last clearSent, by message name.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        auto ids = transport->queuedIds();
        for (std::size_t i = sentFrom_; i < ids.size(); ++i)
            if (const Pkg* p = map->GetPkg(ids[i])) out.push_back(pkgName(*p));
        return out;
    }
    void clearSent() {
        sentFrom_ = transport->queuedIds().size();
        toastsFrom_ = Alerts::instance().toasts().size();
    }
    // Hands one message to the receive path, as the server sends it.
    template <class M>
    void deliver(const M& m) {
        std::string body;
        m.SerializePartialToString(&body);
        auto id = map->IdOf(M::descriptor());
        ASSERT_TRUE(id.has_value()) << M::descriptor()->name();
        transport->receiveBytes(frames::incomingFrame(*id, body));
    }
    template <class M>
    void deliver(const std::string& text) {
        deliver(guildMessage<M>(text));
    }
    // The shared object of a request as it was last sent.
    template <class M>
    M& last() {
        return map->GetPkg<M>();
    }
    // The toasts since the last clearSent.
    std::vector<std::string> toasts() const {
        const auto& all = Alerts::instance().toasts();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(toastsFrom_, all.size())), all.end()};
    }
    std::string text(const std::string& key) const { return Config_LocaleText::instance().lang(key); }
    bool framed() const { return LoadingFrame::instance().shown() != LoadingFrame::Kind::None; }
    // A tap at the button's centre through the engine's touch input; false when it is no button or did not get it.
    bool tap(const std::shared_ptr<engine::Node>& node) {
        auto* b = dynamic_cast<engine::Button*>(node.get());
        if (!b) return false;
        const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        engine->touch().touchBegan(p);
        const bool got = b->isHighlighted();
        engine->touch().touchEnded(p);
        return got;
    }
    // The node at a "/"-separated path of names below a screen, rows added by code included.
    static std::shared_ptr<engine::Node> nodeAt(const BasePanel& p, const std::string& path) {
        std::shared_ptr<engine::Node> n = p.layout;
        std::size_t start = 0;
        while (n) {
            const auto slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            std::shared_ptr<engine::Node> next;
            for (const auto& c : n->getChildren())
                if (c && c->getName() == name) next = c;
            n = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return n;
    }
    static std::string labelOf(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(nodeAt(p, path).get());
        return l ? l->getString() : "<none>";
    }

    TempDir tmp;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    std::unique_ptr<ModuleSet> modules;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    Transport* transport = nullptr;

private:
    // The model's requests and its loading frame, as the client binds them.
    static void bindTheModelsRequests() {
        auto& p = modelPorts();
        p.SocketSender.getGuildList.bind([](int page, int type) { SocketSender::instance().getGuildList(page, type); });
        p.SocketSender.getGuildBattleData.bind([] { SocketSender::instance().getGuildBattleData(); });
        p.SocketSender.getGuildData.bind([] { SocketSender::instance().getGuildData(); });
        p.LoadingFrame.LoadingFrame_SetCallback_falg.bind([](int mark) { LoadingFrame::instance().LoadingFrame_SetCallback_falg(mark); });
        p.LoadingFrame.LoadingFrame_Show.bind([] { LoadingFrame::instance().LoadingFrame_Show(); });
        // Through the alerts, which keep the toasts for the cases and draw them with the kit.
        p.GlobalSystem.Wind_Words.bind([](const std::string& text) { Alerts::instance().Wind_Words(text); });
    }

    std::unique_ptr<platform::ScopedLogSink> logSink_;
    std::size_t sentFrom_ = 0, toastsFrom_ = 0;
};

}  // namespace kh::test
