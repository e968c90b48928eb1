#pragma once
// The world of the guild-area event tests: the shared feature world (engine,
// kit, models, the reply table of the production families on a Transport
// without a socket) with the activity modules and the events' modules of the
// production adders, the switches of the standard world's login burst, and
// answer() running the devserver's rule for a request on this world's
// account state.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "SwitchEnvironmentFake.h"
#include "FeatureWorld.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "SwitchList.h"
#include "TouchPress.h"
#include "WorldRuleAnswer.h"
#include "app/client/ClientSceneNeeds.h"
#include "app/client/ReplyFamilies.h"
#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"
#include "app/home/MainSystem.h"
#include "app/home/BaseUI.h"
#include "app/services/WarehouseSystem.h"
#include "app/shell/managers/ModelManager.h"
#include "EnglishText.h"
#include "app/events/EventModules.h"
#include "app/events/screens/GuildEventScreens.h"
#include "engine/Button.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

class EventGuildWorld : public FeatureWorld {
public:
    explicit EventGuildWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {
        // The screens and toasts read what an English player reads, the
        // shipped tables' names and descriptions included.
        loadShippedScreenTexts();
        loadShippedFile("configLocalText.txt");
        state = devserver::standardWorld()["state"];
        clockAt(1700000000);
        // The start-up's init registers the activity models.
        ActivityFlags::instance().registerModels();
        // The switches of the login burst with every event open: the event
        // ids and their parameters, those off the standard schedule included.
        msg::DseFuncSwich list;
        for (const char* kept : {"rows", "closed"})
            for (const auto& row : state["switches"][kept])
                addSwitchRow(list, row.value("id", 0), 0, 2147483647, row.value("para", ""));
        deliver(list);
        clearSent();
    }

    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(parse<M>(text));
    }
    // Runs the devserver's rule for `request` (its text form) and delivers its replies.
    void answer(const std::string& request, const std::string& text = "") {
        answerWithWorldRule(*transport, *map, state, "30001", request, text);
    }
    // Answers the requests queued since the last look, in order, as the server would.
    void answerSent() {
        const auto ids = transport->queuedIds();
        std::vector<const Pkg*> pending;
        for (std::size_t i = sentFrom_; i < ids.size(); ++i) pending.push_back(map->GetPkg(ids[i]));
        clearSent();
        for (const Pkg* p : pending) {
            if (!p || !devserver::world::standardRules()->find(pkgName(*p))) continue;
            std::string text;
            google::protobuf::TextFormat::PrintToString(*p, &text);
            answer(pkgName(*p), text);
        }
    }
    // The account a plain member of the standard world's first guild (Iron
    // Tide), as the guild-member world has it: the guild's events are a member's.
    void joinFirstGuild() {
        auto& g = state["guild"];
        g["joined"] = g["directory"][0]["id"];
        g["directory"][0]["members"].push_back({{"uid", "30001"}, {"name", "Commander"}, {"level", 30}, {"pos", 2},
                                                {"power", 60000}, {"totalcontribute", 0}, {"online", true}});
        state["player"]["haveGuild"] = true;
    }
    bool toasted(const std::string& key) const { return toastedKey(key); }
    // A tap at a button's centre through the engine's touch input.
    bool tap(engine::Node* node) { return pressButton(node); }

    nlohmann::json state;

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.families = replyFamilies();
        o.uid = "30001";
        o.storeAndBridge = true;
        o.bindTables = true;  // the screens look rows up as the client does
        o.shippedTables = true;  // and read the shipped tables (the limit challenge's days)
        o.afterModels = [](ModuleSet& set) {
            set.add<ModelManager>();
            auto& env = SwitchEnvironmentFake::bindIn(set);
            env.now = [] { return ServerClock::instance().getServerTime(); };
            env.shift = [](long long t) { return ServerClock::instance().timeZoneChange(t); };
            env.weekdayOf = [](long long) { return ServerClock::instance().serverWallClock().weekday; };
        };
        o.afterIODefines = [](ModuleSet& set) {
            addClientScenes(set);
            set.add<CanUseSystem>();
        };
        o.features = [](ModuleSet& set) {
            addActivityModelModules(set);
            addActivityModules(set);
            addEventModules(set);  // every area, as the client adds them
            addSenderHooks(set);
            set.add<WarehouseSystem>();  // the bag's list reply comes with the bag's adder
            set.add<MainSystem>();       // the player data's reply notes the game's start on the main tick
            set.add<BaseUIState>();      // the home-port screen's state, whose dots the tips redraw
            set.add<GlobalAreanSystem>();  // the tips' rob-gold mark is the global arena's
            // The events that keep marks of the tips, from their own adders.
            set.add<ActivityCSYXSystem>();
            set.add<ActivityHJTGSystem>();
            set.add<ActivityJXTZSystem>();
        };
        return o;
    }
};

}  // namespace kh::test
