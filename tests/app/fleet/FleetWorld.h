#pragma once
// The fleet's test world: a headless engine with the kit's modules and the
// client's resource paths (the layouts, the placeholder atlas and the shipped
// tables and texts), the models bound to the tables, a Transport without a
// socket under the reply table, recording fakes of the other features and the fleet
// modules as the module order adds them. deliverText() hands a message
// written in protobuf text form to the receive path, as a recording of the
// wire gives it; sent() lists the requests queued since clearSent().

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SenderNeedsFake.h"
#include "ContractFakes.h"
#include "app/base/RewardWindows.h"
#include "app/kit/LayoutLoader.h"
#include "BattleFake.h"
#include "ContestsFake.h"
#include "ManualTimers.h"
#include "EventsFake.h"
#include "MapWarsFake.h"
#include "MessageIds.h"
#include "MessageTable.h"
#include "NamedMessage.h"
#include "TempDir.h"
#include "WorldPorts.h"
#include "app/fleet/AtlasSystem.h"
#include "app/base/CanUseSystem.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/MilitarySystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/BaseKitNeeds.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PartsSystem.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/replies/BasicWatcher.h"
#include "FeatureFamilies.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableEngine.h"
#include "app/tables/TableRegistry.h"
#include "app/shell/managers/ConfigReaders.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/TutorialManager.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/models/AllModels.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/base/SceneKit.h"
#include "app/kit/BasePanel.h"
#include "app/kit/UiLayers.h"
#include "app/kit/AlertFrame.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Label.h"
#include "engine/Pressable.h"
#include "engine/Scene.h"
#include "login.pb.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "TestPaths.h"

namespace kh::test {

class FleetWorld {
public:
    // families: the reply table's (the fleet's own; a world of how the fleet
    // meets other features gives the production list).
    explicit FleetWorld(std::unique_ptr<engine::Backend> backend = nullptr, families::List families = families::fleet())
        : engine(std::make_unique<engine::Engine>(backend ? std::move(backend)
                                                          : std::make_unique<engine::HeadlessBackend>())) {
        logSink_ = std::make_unique<platform::ScopedLogSink>(
            [this](platform::LogLevel, std::string_view line) { logs.emplace_back(line); });
        scene = engine::Scene::create();
        engine->director().runWithScene(scene);
        auto& files = set.add<platform::Files>(tmp.path() / "writable", std::string(kh::test::sourceDir()) + "/res");
        files.setSearchPaths({tmp.path() / "res", std::string(kh::test::sourceDir()) + "/res", std::string(kh::test::binaryDir()) + "/dev-res"});
        set.add<GameTimer>(timers.scheduler(), timers.clock());
        set.add<Config>();
        set.add<Config_LocaleText>();
        auto& libraries = set.add<LibraryManager>(makeDecryptingReader(files, std::nullopt), makePlainReader(files));
        set.add<library::DataTables>();
        library::registerTables(libraries);
        Config_LocaleText::instance().init();
        set.add<EventManager>();
        set.add<LayoutLoader>();
        set.addContract<KitNeeds, BaseKitNeeds>();
        set.add<GlobalSystem>();
        set.add<UiLayers>();
        set.add<PanelStack>();
        set.add<GuiManager>();
        set.add<FileManager>();
        set.add<AudioManager>();
        set.add<AlertFrameData>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        UiLayers::instance().attach(scene.get());
        set.addContract<AlertView, AlertFrameView>();
        PlaceholderFrames::install();
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
        set.add<ModelManager>();
        set.add<IODefines>();
        set.add<HeartBeat>();
        set.add<ServerClock>();
        set.add<ModelFlags>();
        set.addContract<ModelTables, ModelTableLookups>();
        addAllModels(set);
        watcher = &set.add<BasicWatcher>(families::worldFamilies(std::move(families)));
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "game.test", 8601, TransportOptions{[this] { return timers.now; }, nullptr});
        sender = &set.add<SocketSender>(*transport);
        SenderNeedsFake::bindIn(set);
        kh::test::addWorldPorts(set);
        // The reward windows as the client's order registers them; the
        // campaign's fake below stands over the chest window, which it records.
        addRewardWindows();
        tutorial = &TutorialFake::bindIn(set);
        home = &HomeFake::bindIn(set);
        // The plunder screens and the camp change that the fleet's replies and screens reach.
        ContestsFake::bindIn(set);
        MapWarsFake::bindIn(set);
        // The campaign's stage lists that the blueprint sources and the line-up reply reach.
        campaign = &addCampaignFake(set);
        bindModelNeedsFakes(set);
        events = &EventsFake::bindIn(set);
        // The bag's gift-box choice and its alloy text, which the gear's replies and dialogs reach.
        services = &ServicesFake::bindIn(set);
        // The activities, which the drop lookup asks for the drops no table names.
        ActivitiesFake::bindIn(set);
        set.add<CanUseSystem>();
        kh::test::addFeatureScenes(set);
        BattleFake::bindIn(set);  // the battle, as the fleet's replies ask whether one is playing
        // The fleet, its gear and the military rank, as the client adds them.
        addFleetModules(set);
        addGearModules(set);
        addMilitaryModules(set);
        watcher->init(*transport);
        frame();
    }
    ~FleetWorld() {
        BasePanel::CloseAllPanel();
        engine->director().purge();
    }

    void frame(float dt = 1.0f / 30) { engine->director().step(dt); }
    // Runs frames of the engine's clock for `seconds`.
    void run(double seconds) {
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) frame();
    }

    // Delivers a message written in text form; false when the text does not parse.
    bool deliverText(const std::string& type, const std::string& text) { return deliverNamed(*transport, type, text); }
    template <class M>
    bool deliver(const M& m) {
        std::string body;
        m.SerializePartialToString(&body);
        return transport->receiveBytes(frames::incomingFrame(map->IdOf(M::descriptor()).value_or(0), body));
    }

    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        auto ids = transport->queuedIds();
        for (std::size_t i = sentFrom_; i < ids.size(); ++i)
            if (const Pkg* p = map->GetPkg(ids[i])) out.push_back(pkgName(*p));
        return out;
    }
    int sentCount(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent()) n += s == name ? 1 : 0;
        return n;
    }
    void clearSent() {
        sentFrom_ = transport->queuedIds().size();
        if (events) events->calls.clear();
        toastFrom_ = Alerts::instance().toasts().size();
    }
    // Toasts since the last clearSent().
    std::vector<std::string> toasts() const {
        const auto& all = Alerts::instance().toasts();
        return {all.begin() + static_cast<long>(std::min(toastFrom_, all.size())), all.end()};
    }
    bool logged(std::string_view part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    LoadingFrame& loading() { return LoadingFrame::instance(); }

    void setPlayer(int level, const std::string& gold = "100000", int guidestep = 200, int vip = 0) {
        msg::DseUserData u;
        u.set_name("Commander");
        u.set_level(level);
        u.set_gold(gold);
        u.set_guidestep(guidestep);
        u.set_viplevel(vip);
        PlayerOptData::instance().processData(u);
    }

    // The label text of `path` below a panel's layout ("<none>" when missing).
    // Rows added by code are found by their node names.
    static std::string label(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(find(p, path));
        return l ? l->getString() : "<none>";
    }
    static engine::Node* find(const BasePanel& p, const std::string& path) {
        engine::Node* at = p.layout.get();
        std::size_t start = 0;
        while (at != nullptr && start <= path.size()) {
            const auto slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            auto* asLayout = dynamic_cast<LayoutNode*>(at);
            engine::Node* next = asLayout ? asLayout->getChild(part).get() : nullptr;
            at = next ? next : at->getChildByName(part);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }

    std::vector<std::string> logs;
    TutorialFake* tutorial = nullptr;  // the tutorial, left out
    HomeFake* home = nullptr;  // the home port, left out
    CampaignFake* campaign = nullptr;  // the campaign, left out
    EventsFake* events = nullptr;  // the events, left out
    ServicesFake* services = nullptr;  // the player services, left out
    TempDir tmp;
    ManualTimers timers;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    ModuleSet set;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    BasicWatcher* watcher = nullptr;
    Transport* transport = nullptr;
    SocketSender* sender = nullptr;

private:
    std::unique_ptr<platform::ScopedLogSink> logSink_;
    std::size_t sentFrom_ = 0;
    std::size_t toastFrom_ = 0;
};

// Presses the button or check box `name` of a screen the way a player does.
inline void press(const std::shared_ptr<BasePanel>& p, const std::string& name) {
    auto* b = dynamic_cast<engine::Pressable*>(FleetWorld::find(*p, name));
    ASSERT_NE(b, nullptr) << name;
    const auto size = b->getContentSize();
    const auto at = b->convertToWorldSpace({size.width / 2, size.height / 2});
    ASSERT_TRUE(b->onTouchBegan(at));
    b->onTouchEnded(at);
}

// The standard world's fleet, as the devserver answers the list requests.
namespace fleetworld {
inline const char* kShips =
    "shiplist { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 maxhp: 1800 attack: 420 } "
    "shiplist { id: 's-1002' shipid: 120100 name: 'Kongo' level: 11 maxhp: 1500 attack: 380 } "
    "shiplist { id: 's-1003' shipid: 130100 name: 'Fubuki' level: 10 maxhp: 900 attack: 260 }";
}  // namespace fleetworld

}  // namespace kh::test
