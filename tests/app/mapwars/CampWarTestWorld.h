#pragma once
// The camp-war test world: the shared feature world on the shipped tables and
// texts, with scene switching and the map-war modules added by their
// production adder; answer() runs the devserver's rule for a request on this
// world's account state and delivers its replies, as the server sends them.

#include <fstream>
#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "BattleFake.h"
#include "CampaignFake.h"
#include "FeatureWorld.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "WorldRuleCall.h"
#include "app/base/CanUseSystem.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "SceneNeedsFake.h"
#include "app/base/SceneSystem.h"
#include "app/base/SenderHooks.h"
#include "app/models/GuildOptData.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/ports/BattleEntries.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/TouchDispatcher.h"
#include "MessageTable.h"

namespace kh::test {

// A war map's battle as the battle replay hands it over: the start reply goes
// to the record its type names, which the map wars registered.
inline void handOverBattle(const msg::DseBattleStart& b) {
    const auto* entry = ports::battleEntry(b.type());
    ASSERT_TRUE(entry && entry->enter) << "no record takes a start reply of type " << b.type();
    EXPECT_EQ(entry->enter(b), 0) << "the war map shows the battle itself";
}

inline FeatureWorldOptions campWarOptions() {
    FeatureWorldOptions o;
    o.families = families::mapwars();
    o.shippedTables = true;
    o.tmpResFirst = false;
    o.bindTables = true;
    o.uid = "3000000001";
    o.features = [](ModuleSet& set) {
        set.add<CanUseSystem>();
        kh::test::addFeatureScenes(set);
        // Both of the wars' adders, as the client adds them together.
        addCampWarModules(set);
        addOceanWarModules(set);
        BattleFake::bindIn(set);  // the fights are the battle's
        addCampaignFake(set);  // the combat-mode hub the wars close
    };
    return o;
}

// The same world with the requests' own flags as well.
inline FeatureWorldOptions guildWarOptions() {
    auto o = campWarOptions();
    o.features = [](ModuleSet& set) {
        set.add<CanUseSystem>();
        kh::test::addFeatureScenes(set);
        addCampWarModules(set);
        addOceanWarModules(set);
        addSenderHooks(set);  // the requests' own flags (entry, asked-for state), as the client sets them
        BattleFake::bindIn(set);  // the fights are the battle's
        addCampaignFake(set);
    };
    return o;
}

class CampWarWorld : public FeatureWorld {
public:
    explicit CampWarWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>(),
                          const FeatureWorldOptions& options = campWarOptions())
        : FeatureWorld(std::move(backend), options) {
        // The shipped texts: "key<TAB>text" lines below two header lines.
        for (const char* file : kLocaleTextFiles) {
            std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/" + file);
            std::string line;
            for (int n = 0; std::getline(in, line); ++n) {
                const auto tab = line.find('\t');
                if (n < 2 || tab == std::string::npos) continue;
                Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
            }
        }
        SceneSystem::instance().initViewFrame(UiLayers::instance().root()->shared_from_this());
        state = devserver::standardWorld()["state"];
        clearSent();
    }

    // Runs the devserver's rule for `request` (its text form) at server time
    // `now` and delivers its replies, the pushes it schedules included; the
    // commander's record is left out (this world has no login road).
    void answer(const std::string& request, const std::string& text = "", long long now = 0) {
        const auto call = callWorldRule(state, "3000000001", request, text, now);
        for (const auto& m : call.replies()) {
            if (m->GetDescriptor()->name() == "DseUserData") continue;
            ASSERT_TRUE(deliverServerMessage(*transport, *map, *m));
        }
    }

    // The controller, and the state reply of a war entered at server time `now`.
    CampBattleSystem& war() { return CampBattleSystem::instance(); }
    void enterWar(const std::string& data = "portid: 1 morale: 100 moralelimit: 100 endtime: \"|23|59\"") {
        war().needOpen = true;
        msg::DseEnterCampBattle e;
        e.set_res(0);
        deliver(e);
        msg::DseCampBattleData d;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(data, &d)) << data;
        deliver(d);
    }

    // A commander of camp 1 at level 25 enters the devserver's starting camp
    // war (at 1700000000) from the home port: the map opens.
    void enterStartingCampWar() {
        clockAt(kStartingCampWarAt);
        PlayerOptData::instance().setCamp(1);
        PlayerOptData::instance().setLevel(25);
        war().needOpen = true;
        answer("DceEnterCampBattle", "", kStartingCampWarAt);
    }
    static constexpr long long kStartingCampWarAt = 1700000000;
    // The same commander enters the shipped cross-server war on a Wednesday
    // at 20:40 in the server's zone, while it runs: the map opens and its
    // first frame has shown the camp the war assigned, whose panel is closed.
    void enterRunningCrossServerWar() {
        constexpr long long kNow = 1699963800 + 86400 + 1800;
        clockAt(kNow);
        PlayerOptData::instance().setCamp(1);
        PlayerOptData::instance().setLevel(25);
        answer("DceEnterCenterCampBattle", "", kNow);
        ASSERT_NE(GlobalCampBattleScene::panel(), nullptr);
        GlobalCampBattleScene::panel()->update();
        GlobalCampBattleRandomCampPanel::close();
    }

    // A member of level 30 of guild 7001 enters the running guild war at
    // server time `now`: the entry and the state answered by the devserver's
    // rules open the island map.
    void enterGuildWar(long long now) {
        level(30);
        state["guild"]["joined"] = "7001";
        msg::DseGuildData guild;
        guild.set_id("7001");
        GuildOptData::instance().processData(guild);
        GuildBattleSystem::instance().needOpen = true;
        GuildBattleSystem::instance().clientAskData = true;
        answer("DceGuildBattleEnter", "", now);
        answer("DceGuildBattleData", "", now);
    }

    // A touch on the middle of the button `n` through the engine's touch
    // input, then one frame; false when `n` is no button.
    bool press(engine::Node* n) {
        auto* b = dynamic_cast<engine::Button*>(n);
        if (!b) return false;
        const auto at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        auto& t = engine->touch();
        t.touchBegan(at);
        t.touchEnded(at);
        frame();
        return true;
    }

    nlohmann::json state;
};

}  // namespace kh::test
