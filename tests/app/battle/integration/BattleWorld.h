#pragma once
// A headless world for the battle controller: the engine's manual clock, the
// event bus, the ports modules, in-memory data tables, the player and the
// battle modules, the toast history, the requests on a recording sink (`sent()`),
// and the battle modes every feature registers (their records
// only: the features' own modules are not here). A test that reads the result
// screen a battle's end opened adds the screens' kit (`screens()`). Reports are
// built with the small makers below.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeFake.h"
#include "TutorialFake.h"
#include "CampaignFake.h"
#include "BattleModeKit.h"
#include "../../tables/TableWorld.h"
#include "TempDir.h"
#include "ScreenKit.h"
#include "SenderNeedsFake.h"
#include "SentMessages.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/requests/SocketSender.h"
#include "ShippedCaptions.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/kit/BasePanel.h"
#include "app/kit/LayoutLoader.h"
#include "FleetFake.h"
#include "app/battle/BattleContract.h"
#include "ContestsFake.h"
#include "EventsFake.h"
#include "MapWarsFake.h"
#include "ServicesFake.h"
#include "WorldPorts.h"
#include "app/base/BuffSystem.h"
#include "app/base/SceneKit.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/connection/IODefines.h"
#include "app/models/FormationOptData.h"
#include "app/models/GuardOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/Battle.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/shell/core/Config.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "platform/KeyValueStore.h"

namespace kh::test {

inline constexpr const char* kOwnUid = "100000000001";

// A table row of `width` tab-separated columns, "0" where not given.
inline std::string row(int width, std::initializer_list<std::pair<int, std::string>> cols) {
    std::vector<std::string> cells(static_cast<std::size_t>(width), "0");
    for (const auto& [c, v] : cols) cells[static_cast<std::size_t>(c - 1)] = v;
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    return out + "\n";
}

inline msg::BattleShip ship(const std::string& id, int hp, int shipid = 0, int speed = 10) {
    msg::BattleShip s;
    s.set_id(id);
    s.set_hp(hp);
    s.set_maxhp(hp);
    s.set_shipid(shipid);
    s.set_speed(speed);
    s.set_level(1);
    return s;
}

inline msg::TacticInfo tactic(const std::string& uid, std::vector<msg::BattleShip> ships,
                              std::vector<msg::BattleShip> bench = {}) {
    msg::TacticInfo t;
    t.set_uid(uid);
    t.set_name("fleet " + uid);
    for (auto& s : ships) *t.add_shiplist() = s;
    for (auto& s : bench) *t.add_reserveshiplist() = s;
    if (t.shiplist_size() > 0) t.set_captionid(t.shiplist(0).id());
    return t;
}

struct Hit {
    std::string target;
    int damage = 0;
    int hp = 0;
    bool cri = false;
    int bench = -1;
};

inline msg::BattleAction action(const std::string& actor, int skill, std::vector<Hit> hits) {
    msg::BattleAction a;
    a.set_actionshipid(actor);
    a.set_skillid(skill);
    for (const auto& h : hits) {
        auto* t = a.add_targetlist();
        t->set_id(h.target);
        t->set_damage(h.damage);
        t->set_hp(h.hp);
        t->set_maxhp(1000);
        t->set_cri(h.cri);
        t->set_hit(true);
        t->set_reserveshipindex(h.bench);
    }
    return a;
}

// Rounds of actions.
inline msg::BattleInfo report(const std::vector<std::vector<msg::BattleAction>>& rounds) {
    msg::BattleInfo info;
    int id = 0;
    for (const auto& r : rounds) {
        auto* round = info.add_roundlist();
        round->set_roundid(++id);
        for (const auto& a : r) *round->add_actionlist() = a;
    }
    return info;
}

class BattleWorld {
public:
    // `modes`: the features' battle modes are registered (else every type
    // gets the battle's own behaviour).
    explicit BattleWorld(bool modes = true) : engine(std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>())) {
        auto& set = tables.set;
        set.add<platform::KeyValueStore>(tmp.path() / "store.json");
        set.add<Config>();
        set.add<LayoutLoader>();
        set.add<EventManager>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        set.add<PanelStack>();
        set.add<StartupGlobals>();
        kh::test::addWorldPorts(set);
        tutorial = &TutorialFake::bindIn(set);
        home = &HomeFake::bindIn(set);
        // The contests and the map wars, which this world leaves out.
        ContestsFake::bindIn(set);
        MapWarsFake::bindIn(set);
        services = &ServicesFake::bindIn(set);  // the level-up notice after a battle
        EventsFake::bindIn(set);
        campaign = &addCampaignFake(set);
        bindModelNeedsFakes(set);
        set.add<IODefines>().uid = kOwnUid;
        set.add<PlayerOptData>().setLevel(30);
        set.add<GuardOptData>();
        set.add<WarehouseOptData>();
        set.add<FormationOptData>();
        set.add<WeatherSystem>();
        set.add<BattleFieldSystem>().random = [this](int, int) { return nextRandom; };
        set.add<DamageCalcSystem>();
        set.add<BattleResultSystem>();
        set.add<CaptainSkillSystem>();
        set.add<BuffSystem>();
        set.add<BattleSystem>().init();
        set.bind<ports::Battle>(set.add<BattleContract>());
        addBattlePlaces();
        set.add<EffectSystem>();
        set.add<ProtocolSlot>();
        set.add<TutorialManager>();  // after the registry, as the client adds them
        ProtocolMgr::InitPkgMap(*map);
        sink = std::make_unique<SentMessages>(map);
        set.add<SocketSender>(*sink);
        SenderNeedsFake::bindIn(set);
        FleetFake::bindIn(set);  // a battle's end shows the fleet's notices
        listen<EventDefines::BATTLE_ACTION_START>(listener, [this](const EventDefines::BATTLE_ACTION_START& e) { started.push_back(e.action); });
        // Speed limits: level 1-9 x1, 10-19 x2, 20 and up x3.
        std::string exp;
        for (int lv = 1; lv <= 30; ++lv) exp += row(20, {{1, std::to_string(lv)}, {10, lv < 10 ? "1" : lv < 20 ? "2" : "3"}});
        tables.file("exp.txt", exp);
        if (modes) {
            addCampaignModeControllers(set);
            addEveryBattleMode();
        }
    }

    BattleSystem& battle() { return BattleSystem::instance(); }
    // The kit the result screens open on, with the shipped layouts.
    void screens() { scene = addScreenKit(tables.set, *engine, tmp.path() / "writable"); }
    // The requests sent, by message name.
    const std::vector<std::string>& sent() const { return sink->sent; }
    // The result screen open now (its class name), or empty.
    static std::string resultScreen() { return battleover::openName(); }
    void actionEnd() { dispatchGameEvent(EventDefines::BATTLE_ACTION_END{}); }
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) engine->director().step(1.0f / 30);
    }
    // Plays every action at once: each start is answered by an end.
    void playThrough(int limit = 1000) {
        for (int i = 0; i < limit && battle().battleRound; ++i) {
            const auto before = started.size();
            actionEnd();
            if (started.size() == before && battle().battleRound && battle().roundsLeft() == 0u) break;
        }
    }

    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Scene> scene;
    TutorialFake* tutorial = nullptr;  // the tutorial, left out
    HomeFake* home = nullptr;  // the home port, left out
    TempDir tmp;
    TableWorld tables;
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    std::unique_ptr<SentMessages> sink;
    CampaignFake* campaign = nullptr;  // the campaign the battle reports to
    ServicesFake* services = nullptr;  // the player services, left out
    std::vector<BattleActionPtr> started;
    Subscription listener;
    int nextRandom = 1;
};

}  // namespace kh::test
