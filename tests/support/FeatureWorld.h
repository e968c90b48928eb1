#pragma once
// The shared set-up of the feature test worlds: an engine (headless, or the
// SDL2 backend for screenshots) with the kit's modules, the data tables (from
// `files` in memory, or the shipped ones), the models and the server clock,
// the ports modules, fakes of the battle's and
// the fleet's contracts, a Transport without a socket for the requests and
// the reply table of the families the world names (its feature's own; the
// production list, replyFamilies(), only in a test of how features meet).
// A derived world names what its area adds through the options: the modules
// placed among these, and its own modules and bindings, added before the
// first frame.

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "ModelNeedsFakes.h"
#include "SenderNeedsFake.h"
#include "WorldFakes.h"
#include "WorldPorts.h"
#include "../app/models/FixtureTables.h"
#include "FeatureFamilies.h"
#include "MessageIds.h"
#include "TempDir.h"
#include "TextMessage.h"
#include "TestPaths.h"
#include "ShippedCaptions.h"
#include "ToastHistory.h"
#include "app/base/SceneKit.h"
#include "SceneNeedsFake.h"
#include "app/base/TutorialManager.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/Frames.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/models/AllModels.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/AudioManager.h"
#include "app/kit/BasePanel.h"
#include "app/kit/FileManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/BaseKitNeeds.h"
#include "app/kit/GuiManager.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/PlaceholderFrames.h"
#include "app/kit/UiLayers.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace kh::test {

struct FeatureWorldOptions {
    bool captureLogs = true;      // log lines kept in `logs` (else they go to the default sink)
    bool tmpResFirst = true;      // the temporary "res" folder searched before the shipped one
    bool shippedTables = false;   // tables read from the shipped res folder, below those of `files`
    bool storeAndBridge = false;  // a key-value store in the temporary folder and the native bridge
    bool bindTables = false;      // the model tables bound to their table files
    bool shippedTexts = false;    // the shipped English texts loaded, as the client loads them
    std::string uid;              // the player's uid, when the area needs one
    std::vector<BasicWatcher::Family> families;      // the reply families the reply table registers, in order
    std::function<void(ModuleSet&)> afterModels;     // modules added right after the models
    std::function<void(ModuleSet&)> afterIODefines;  // modules added right after IODefines
    std::function<void(ModuleSet&)> features;        // the area's modules and bindings, before the first frame
};

class FeatureWorld {
public:
    explicit FeatureWorld(std::unique_ptr<engine::Backend> backend, const FeatureWorldOptions& o) {
        if (o.captureLogs)
            logSink_ = std::make_unique<platform::ScopedLogSink>(
                [this](platform::LogLevel, std::string_view line) { logs.emplace_back(line); });
        engine = std::make_unique<engine::Engine>(std::move(backend));
        scene = engine::Scene::create();
        engine->director().runWithScene(scene);
        modules = std::make_unique<ModuleSet>();
        auto& set = *modules;
        const std::string res = std::string(kh::test::sourceDir()) + "/res";
        const std::string devRes = std::string(kh::test::binaryDir()) + "/dev-res";
        auto& fs = set.add<platform::Files>(tmp.path() / "writable", res);
        if (o.tmpResFirst)
            fs.setSearchPaths({tmp.path() / "res", res, devRes});
        else
            fs.setSearchPaths({res, devRes});
        if (o.storeAndBridge) {
            set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");
            set.add<platform::NativeBridge>();
        }
        set.add<Config>();
        if (o.shippedTables)
            set.add<LibraryManager>(
                [this, res](const std::string& path) {
                    // A table the test gave stands over the shipped one.
                    if (auto it = files.find(path); it != files.end()) return it->second;
                    std::ifstream in(res + "/" + path, std::ios::binary);
                    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                },
                nullptr);
        else
            set.add<LibraryManager>(
                [this](const std::string& path) {
                    auto it = files.find(path);
                    return it == files.end() ? std::string{} : it->second;
                },
                nullptr);
        set.add<library::DataTables>();
        set.add<Config_LocaleText>();
        if (o.shippedTexts) loadShippedEnglish();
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
        set.add<EventManager>();
        set.add<GameTimer>(IntervalScheduler{}, [this] { return timerNow; });
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
        set.add<ModelManager>();
        set.add<ServerClock>().setDeviceOffset(ServerClock::fixedOffset(0));
        set.add<ModelFlags>();
        // The models' row lookups: from the table files, or a fixture with no rows.
        if (o.bindTables)
            set.addContract<ModelTables, ModelTableLookups>();
        else
            test::FixtureTables::bindIn(set);
        addAllModels(set);
        if (o.afterModels) o.afterModels(set);
        kh::test::addWorldPorts(set);
        addFeatureScenes(set);
        set.add<StartupGlobals>();
        // The tutorial, the home port, the login, the battle, the campaign,
        // the player services, the activities, the events and the fleet as
        // fakes (their calls kept) unless the area adds them itself, whose
        // binding then stands over the fake.
        const WorldFakes fakes = bindWorldFakes(set);
        tutorial = fakes.tutorial;
        home = fakes.home;
        login = fakes.login;
        campaign = fakes.campaign;
        events = fakes.events;
        bindModelNeedsFakes(set);
        fleet = &bindFleetFake(set);
        auto& io = set.add<IODefines>();
        if (!o.uid.empty()) {
            io.uid = o.uid;
            ModelFlags::instance().IODefines.uid = o.uid;
        }
        if (o.afterIODefines) o.afterIODefines(set);
        set.add<HeartBeat>();
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "game.test", 8601);
        set.add<SocketSender>(*transport);
        // What the requests need, as an unbound world answers it; an area that
        // adds the real answers (addSenderHooks) binds them over the fake.
        SenderNeedsFake::bindIn(set);
        set.add<BasicWatcher>(families::worldFamilies(o.families)).init(*transport);
        UiLayers::instance().attach(scene.get());
        set.addContract<AlertView, AlertFrameView>();
        PlaceholderFrames::install();
        if (o.features) o.features(set);
        frame();
    }
    ~FeatureWorld() {
        modules.reset();
        engine.reset();
    }
    FeatureWorld(const FeatureWorld&) = delete;
    FeatureWorld& operator=(const FeatureWorld&) = delete;

    // A table file under the config folder (two header lines, then rows).
    void table(const std::string& name, const std::string& rows) { files["config/" + name] = "h\nh\n" + rows; }
    void text(const std::string& key, const std::string& value) { Config_LocaleText::instance().data.set(key, value); }
    // What an English player reads for a key: its shipped text (the test
    // fails when the key has none).
    std::string text(const std::string& key) const { return kh::test::english(key); }

    // The clock at raw server time t, zone 0; the server opened `ageDays` before.
    void clockAt(long long t, long long ageDays = 100) {
        ServerClock::instance().setTimeZone(0);
        ServerClock::instance().setServerTime(t);
        ServerClock::instance().setServerOpenTime(t - ageDays * 86400);
    }
    void level(int l) { PlayerOptData::instance().setLevel(l); }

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
        clearCalls();
        if (events) clearHeard(*events);
    }
    // Forgets the toasts shown so far (not the requests).
    void clearCalls() {
        toastsFrom_ = toastMark();
    }
    // The toasts shown since the last clearCalls or clearSent, as the player reads them.
    std::vector<std::string> toastsSinceClear() const { return toastsSince(toastsFrom_); }
    // Hands one message to the receive path, as the server sends it.
    template <class M>
    void deliver(const M& m) {
        std::string body;
        m.SerializePartialToString(&body);
        auto id = map->IdOf(M::descriptor());
        ASSERT_TRUE(id.has_value()) << M::descriptor()->name();
        transport->receiveBytes(frames::incomingFrame(*id, body));
    }
    // A message written in protobuf text form.
    template <class M>
    static M parse(const std::string& text) {
        return parsed<M>(text);
    }
    // Delivers a message written in protobuf text form (nothing when the text does not parse).
    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    int sentCount(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent()) n += s == name ? 1 : 0;
        return n;
    }
    // The shared object of a request as it was last sent.
    template <class M>
    M& last() {
        return map->GetPkg<M>();
    }
    const std::vector<std::string>& toasts() const { return Alerts::instance().toasts(); }
    // A toast showed the localised text of `key`.
    bool toastedKey(const std::string& key) const {
        const std::string shown = text(key);
        for (const auto& t : toasts())
            if (t == shown) return true;
        return false;
    }
    // The touch lock of a request is up; any loading frame is shown.
    bool waiting() const { return LoadingFrame::instance().waiting(); }
    bool framed() const { return LoadingFrame::instance().shown() != LoadingFrame::Kind::None; }

    // Runs the timer poll once a second for `seconds` seconds.
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++timerNow;
            GameTimer::instance().poll();
        }
    }

    long long timerNow = 0;
    TutorialFake* tutorial = nullptr;
    HomeFake* home = nullptr;  // the home port, left out
    CampaignFake* campaign = nullptr;  // the campaign, left out unless the area adds it
    EventsFake* events = nullptr;  // the events, unless the area adds them
    FleetFake* fleet = nullptr;  // the fleet, left out unless the area adds it
    LoginFake* login = nullptr;  // the login, left out
    TempDir tmp;
    std::map<std::string, std::string> files;
    std::vector<std::string> logs;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    std::unique_ptr<ModuleSet> modules;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    Transport* transport = nullptr;

protected:
    std::size_t sentFrom_ = 0;
    std::size_t toastsFrom_ = 0;

private:
    std::unique_ptr<platform::ScopedLogSink> logSink_;
};

}  // namespace kh::test
