#pragma once
// The reply table's test world: the shell modules the handlers use (events,
// toasts, loading frame, texts, a manual timer clock), the models, the
// feature switches, recording fakes of the features (`fakeCalls()`), and a Transport without a
// socket whose handlers the table registered. deliver() hands a message to
// the connection's receive path as the server would send it; sent() lists the
// requests the handlers queued.

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../models/FixtureTables.h"
#include "app/base/AppEnvironment.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/shell/core/Config.h"
#include "app/base/BaseKitNeeds.h"
#include "SenderNeedsFake.h"
#include "ShippedCaptions.h"
#include "ActivitiesFake.h"
#include "ContestsFake.h"
#include "FeatureFamilies.h"
#include "ContractFakes.h"
#include "BattleFake.h"
#include "EventsFake.h"
#include "FleetFake.h"
#include "ManualTimers.h"
#include "MapWarsFake.h"
#include "MessageTable.h"
#include "MessageIds.h"
#include "NamedMessage.h"
#include "WorldPorts.h"
#include "app/base/CanUseSystem.h"
#include "app/kit/BasePanel.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/managers/ModelManager.h"
#include "app/base/TutorialManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"

namespace kh::test {

class ReplyWorld {
public:
    // families: what the reply table registers (a feature's own, families::X();
    // none for the shared conventions); build: whether init() runs at once (a
    // test may set flags first).
    explicit ReplyWorld(families::List families = {}, bool build = true) {
        logSink_ = std::make_unique<platform::ScopedLogSink>(
            [this](platform::LogLevel, std::string_view line) { logs.emplace_back(line); });
        set.add<GameTimer>(timers.scheduler(), timers.clock());
        set.add<EventManager>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        set.add<PanelStack>();
        set.add<Config>();
        set.add<Config_LocaleText>();
        set.add<LayoutLoader>();
        set.add<GlobalSystem>();
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();
        set.add<ModelManager>();
        set.add<IODefines>();
        set.add<HeartBeat>();
        set.add<ServerClock>();
        set.add<ModelFlags>();
        FixtureTables::bindIn(set);  // no rows unless a test puts them
        addAllModels(set);
        set.add<CanUseSystem>();
        kh::test::addWorldPorts(set);
        set.add<StartupGlobals>();
        set.add<AppEnvironment>();
        tutorial = &TutorialFake::bindIn(set);
        home = &HomeFake::bindIn(set);
        login = &LoginFake::bindIn(set);
        // The battle and the fleet, as fakes of their contracts that record
        // what the replies ask of them; a test that adds them binds the real ones.
        BattleFake::bindIn(set);
        events = &EventsFake::bindIn(set);
        activities = &ActivitiesFake::bindIn(set);
        services = &ServicesFake::bindIn(set);
        fleet = &FleetFake::bindIn(set);
        ContestsFake::bindIn(set);
        MapWarsFake::bindIn(set);
        campaign = &addCampaignFake(set);
        set.addContract<KitNeeds, BaseKitNeeds>();
        bindModelNeedsFakes(set);
        watcher = &set.add<BasicWatcher>(families::worldFamilies(std::move(families)));
        ProtocolMgr::InitPkgMap(*map);
        transport = &set.add<Transport>(map, "game.test", 8601, TransportOptions{[this] { return now; }, nullptr});
        sender = &set.add<SocketSender>(*transport);
        SenderNeedsFake::bindIn(set);
        if (build) watcher->init(*transport);
    }

    // Hands one message to the receive path, as one frame from the server.
    template <class M>
    bool deliver(const M& m) {
        std::string body;
        m.SerializePartialToString(&body);
        auto id = map->IdOf(M::descriptor());
        EXPECT_TRUE(id.has_value()) << M::descriptor()->name();
        return transport->receiveBytes(frames::incomingFrame(id.value_or(0), body));
    }

    // Names of the requests queued since the last clearSent().
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        auto ids = transport->queuedIds();
        for (std::size_t i = sentFrom_; i < ids.size(); ++i)
            if (const Pkg* p = map->GetPkg(ids[i])) out.push_back(pkgName(*p));
        return out;
    }
    void clearSent() {
        sentFrom_ = transport->queuedIds().size();
        if (events) events->calls.clear();
        if (activities) activities->calls.clear();
    }
    int sentCount(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent()) n += s == name ? 1 : 0;
        return n;
    }

    // Runs the timer poll once per second for `seconds` seconds of the manual clock.
    void tick(int seconds = 1) { timers.tick(seconds); }

    // Every call the world's contract fakes took, named by the contract
    // ("Fleet.unlock", "ModelNeeds.Home.UpdateVip").
    std::vector<std::string> fakeCalls() const {
        auto out = namedCalls<TutorialFake, HomeFake, LoginFake, BattleFake, EventsFake, ActivitiesFake, ServicesFake,
                              FleetFake, ContestsFake, MapWarsFake, CampaignFake, SenderNeedsFake>();
        const auto models = modelNeedsCalls();
        out.insert(out.end(), models.begin(), models.end());
        return out;
    }
    const std::vector<std::string>& toasts() const { return Alerts::instance().toasts(); }
    // The shipped English texts and captions, as the client loads them: the
    // toasts and screens read what an English player reads (english(key)).
    void readShippedTexts() { loadShippedEnglish(); }
    LoadingFrame& frame() { return LoadingFrame::instance(); }
    bool logged(std::string_view part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Counts dispatches of an event type from now on.
    template <GameEvent E>
    int& countEvent() {
        auto& n = eventCounts_[E::kName];
        listen<E>(listeners_, [&n](const E&) { ++n; });
        return n;
    }

    std::vector<std::string> logs;
    ManualTimers timers;
    long long& now = timers.now;
    TutorialFake* tutorial = nullptr;  // the tutorial, left out
    HomeFake* home = nullptr;  // the home port, left out
    CampaignFake* campaign = nullptr;  // the campaign, left out unless a test adds it
    EventsFake* events = nullptr;  // the events, left out
    ActivitiesFake* activities = nullptr;  // the activity framework, left out
    ServicesFake* services = nullptr;  // the player services, left out
    FleetFake* fleet = nullptr;  // the fleet, left out unless a test adds it
    LoginFake* login = nullptr;  // the login, left out
    ModuleSet set;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    BasicWatcher* watcher = nullptr;
    Transport* transport = nullptr;
    SocketSender* sender = nullptr;

private:
    std::unique_ptr<platform::ScopedLogSink> logSink_;
    std::size_t sentFrom_ = 0;
    std::map<std::string, int> eventCounts_;
    std::vector<Subscription> listeners_;
};

// Delivers the message of `type` written in protobuf text form, as the server
// would send it; false when the type is unknown or the text does not parse.
inline bool deliverText(ReplyWorld& w, const std::string& type, const std::string& text) {
    return deliverNamed(*w.transport, type, text);
}

// One recorded reply and what it must do: the stand-in calls in order, the
// toasts, and whether it ends the loading frame's wait.
struct ReplyCase {
    const char* type;
    const char* text;
    // Port calls in order; the fakes' as "Tutorial.*", "Home.*", "Fleet.*", the
    // models' needs as "ModelNeeds.Home.*" (ModelNeedsFakes.h).
    std::vector<std::string> calls;
    std::vector<std::string> toasts;
    bool endsWait;
};

// Delivers each case to a fresh World (the loading frame up) and checks it;
// `reply` gives the World's ReplyWorld.
template <class World, class Get>
void expectReplyCases(const std::vector<ReplyCase>& cases, Get reply) {
    for (const auto& c : cases) {
        World world;
        ReplyWorld& w = reply(world);
        w.frame().LoadingFrame_Show();
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        ASSERT_TRUE(deliverText(w, c.type, c.text));
        const auto expected = splitExpected(c.calls);
        EXPECT_EQ(w.tutorial->named(), expected.tutorial);
        EXPECT_EQ(w.home->named(), expected.home);
        EXPECT_EQ(w.campaign->named(), expected.campaign);
        EXPECT_EQ(w.fleet->named(), expected.fleet);
        EXPECT_EQ(w.login->named(), expected.login);
        EXPECT_EQ(w.services->named(), expected.services);
        EXPECT_EQ(w.events->named(), expected.events);
        EXPECT_EQ(w.activities->named(), expected.activities);
        EXPECT_EQ(modelNeedsCalls(), expected.models);
        EXPECT_EQ(w.toasts(), c.toasts);
        EXPECT_EQ(w.frame().shown() == LoadingFrame::Kind::None, c.endsWait);
    }
}

}  // namespace kh::test
