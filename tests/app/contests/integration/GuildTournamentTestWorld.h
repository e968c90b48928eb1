#pragma once
// The world of the guild tournament's tests: the shared feature world with
// the championship adder of the production order (which adds the guild
// tournament), the shipped texts, the devserver's standard world state and
// answer() running its rule for the request last sent. The tournament's
// table holds one test season on the local calendar, and the server clock
// stands where the test puts it. The player's guild arrives with the guild's
// data reply, whose family is the services': the world registers the
// production reply families.

#include <fstream>
#include <string>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "../../client/ProductionReplies.h"
#include "FeatureWorld.h"
#include "GuildSeasonRow.h"
#include "ShippedCaptions.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "app/client/ClientSceneNeeds.h"
#include "app/base/CanUseSystem.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/GuildBattlePVPSystem.h"

namespace kh::test {

// A season: sign-up from 1 March 2027, preliminaries from 3 March 21:00,
// playoffs from 8 March, all-server preliminaries from 13 March, all-server
// playoffs from 17 March; fights 20:00 to 21:00, the next match at 22:00.
inline gbpvp::Season gtSampleSeason(int id = 1, gbpvp::Season::Date applyStart = {2027, 3, 1}) {
    gbpvp::Season s;
    s.id = id;
    s.applyStart = applyStart;
    s.applyEnd = {2027, 3, 3};
    s.regularStart = {2027, 3, 4};
    s.regularEnd = {2027, 3, 8};
    s.playoffStart = {2027, 3, 9};
    s.playoffEnd = {2027, 3, 13};
    s.regularEndAll = {2027, 3, 17};
    s.playoffStartAll = {2027, 3, 18};
    s.start = {20, 0, 2000};
    s.award = {21, 0, 2100};
    s.rematch = {22, 0, 2200};
    return s;
}

class GuildTournamentTestWorld : public FeatureWorld {
public:
    // withScenes: the scene switch too (the attack map and its screen), over the shipped tables.
    // guildData: the player's guild (7001) has come with its reply; without it the
    // client knows of no guild yet.
    explicit GuildTournamentTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>(),
                                      bool withScenes = false, bool guildData = true)
        : FeatureWorld(std::move(backend), options(withScenes)) {
        if (withScenes) SceneSystem::instance().initViewFrame(UiLayers::instance().root()->shared_from_this());
        state = devserver::standardWorld()["state"];
        state["guild"]["joined"] = "7001";
        table("NewGuildBattleData.txt", guildSeasonRow(gtSampleSeason()));
        at(gbpvp::at({2027, 3, 2}, 12, 0));
        level(30);
        if (guildData) guild("7001");
        clearSent();
    }
    GuildBattlePVPSystem& gt() { return GuildBattlePVPSystem::instance(); }

    template <class M>
    static M message(const std::string& text) {
        M m;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        return m;
    }
    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(message<M>(text));
    }
    std::string lastToast() const { return toasts().empty() ? std::string{} : toasts().back(); }

    // Runs the devserver's rule for the request as it was last sent and delivers its replies.
    template <class Request>
    void answer() {
        const std::string name = Request::descriptor()->name();
        const auto* rule = devserver::world::standardRules()->find(name);
        ASSERT_NE(rule, nullptr) << name;
        devserver::world::Exchange ex(last<Request>(), state, "3000100001", 1767000000);
        (*rule)(ex);
        answered.clear();
        for (const auto& out : ex.out()) {
            answered.push_back(out.message->GetDescriptor()->name());
            // The commander's record and the battle itself are not under test here.
            if (answered.back() == "DseUserData" || answered.back() == "DseBattleStart" || answered.back() == "DseBattleInfo")
                continue;
            std::string body;
            out.message->SerializePartialToString(&body);
            ASSERT_TRUE(transport->receiveBytes(
                frames::incomingFrame(map->IdOf(out.message->GetDescriptor()).value_or(0), body)));
        }
    }

    // The server clock at t (zone 0, no device offset), which the tournament reads on the local calendar.
    void at(long long t) {
        now = t;
        clockAt(t);
    }
    // The player's guild, as the guild data reply brings it ("": no guild).
    void guild(const std::string& id) { deliverText<msg::DseGuildData>("id: \"" + id + "\""); }
    // The commander's gold, as the player record carries it.
    void gold(double g) { PlayerOptData::instance().setGold(g); }
    // The open question, answered with its confirm button; false when none is open.
    bool confirm() {
        if (!Alerts::instance().dialogOpen()) return false;
        Alerts::instance().pressOk();
        return true;
    }
    std::string question() const {
        const auto& open = Alerts::instance().openRequest();
        return open ? open->text : std::string{};
    }

    long long now = 0;
    nlohmann::json state;
    std::vector<std::string> answered;  // the names of the last answer's replies

private:
    static FeatureWorldOptions options(bool withScenes) {
        FeatureWorldOptions o;
        o.families = families::contests();
        o.storeAndBridge = true;
        o.uid = "3000100001";
        o.shippedTables = withScenes;
        o.tmpResFirst = !withScenes;
        o.features = [withScenes](ModuleSet& set) {
            if (withScenes) {
                set.add<CanUseSystem>();
                addClientScenes(set);
            } else {
                // The scene system is there before every feature, as in the client; its scenes are not.
                kh::test::addFeatureScenes(set);
            }
            // Every contest's adder, as the client adds them together.
            addArenaModules(set);
            addCrossServerModules(set);
            addChampionshipModules(set);
            kh::test::loadShippedCaptions();
            std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
            for (std::string line; std::getline(texts, line);)
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
        };
        return o;
    }
};

}  // namespace kh::test
