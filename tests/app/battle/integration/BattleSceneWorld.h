#pragma once
// The scene world with the battle replay: the shipped data tables, the
// battle modules (controller, figures, effects, the scene's state), the
// scene and HUD factories and result screens, and recorders of what the
// scene plays: every action handed over, every projectile landing and every
// action end, with the manual clock's time. Random sources are pinned to the
// low bound, so scatter and picks are the same on every run.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "BattleModeKit.h"
#include "RecordedBattle.h"
#include "../../home/integration/SceneWorld.h"
#include "../../home/integration/SceneWorld.h"
#include "FleetFake.h"
#include "app/base/BuffSystem.h"
#include "app/base/TutorialManager.h"
#include "app/battle/BattleContract.h"
#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleScene.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/BattleUI.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/battle/EffectSystem.h"
#include "app/battle/WeatherSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/battle/view/SkillBullet.h"
#include "app/battle/view/ViewUnit.h"
#include "app/battle/view/ViewUnitTitle.h"
#include "app/connection/IODefines.h"
#include "app/ports/Battle.h"
#include "app/ports/battle/BATTLE_ACTION_END.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/tables/ModelTableLookups.h"
#include "app/tables/TableEngine.h"
#include "app/tables/TableRegistry.h"
#include "platform/KeyValueStore.h"
#include "battle.pb.h"
#include "TestPaths.h"

namespace kh::test {

inline msg::DseBattleStart recordedStart() {
    msg::DseBattleStart pkg;
    google::protobuf::TextFormat::ParseFromString(devserver::world::kRecordedBattleStart, &pkg);
    return pkg;
}

inline msg::BattleInfo recordedReport() {
    msg::DseBattleInfo pkg;
    google::protobuf::TextFormat::ParseFromString(devserver::world::kRecordedBattleInfo, &pkg);
    return pkg.info();
}

class BattleSceneWorld : public SceneWorld {
public:
    struct Landing {
        std::string target;
        int index = 0;
        double at = 0;
        float x = 0, y = 0;
        bool hit = false;
    };

    // `modes`: the features' battle modes are registered (else every type gets
    // the battle's own behaviour); `tutorial`: the tutorial is a fake, else
    // left unbound.
    explicit BattleSceneWorld(std::unique_ptr<engine::Backend> backend = nullptr, bool modes = true,
                              bool tutorial = true)
        : SceneWorld(std::move(backend), tutorial) {
        // Extra config files (a test's own skill rows) win over the shipped ones.
        loadTexts();
        // The battle type tables call the reply handlers' ports (the hub's close).
        set.add<library::DataTables>();
        library::registerTables(LibraryManager::instance());
        set.addContract<ModelTables, ModelTableLookups>();
        set.add<platform::KeyValueStore>(tmp.path() / "store.sqlite");
        set.add<TutorialManager>();
        if (!IODefines::find()) set.add<IODefines>();
        IODefines::instance().uid = "30001";
        set.add<WeatherSystem>().random = low;
        set.add<BattleFieldSystem>().random = low;
        set.add<DamageCalcSystem>();
        set.add<BattleResultSystem>();
        set.add<CaptainSkillSystem>();
        set.add<BuffSystem>().init();
        set.add<BattleSystem>().init();
        set.bind<ports::Battle>(set.add<BattleContract>());
        addBattlePlaces();
        FleetFake::bindIn(set);  // a battle's end shows the fleet's notices
        auto& fx = set.add<EffectSystem>();
        fx.random = low;
        fx.random01 = [] { return 0.0; };
        set.add<BattleSceneState>().random = low;
        registerBattleScene();
        if (modes) {
            addCampaignModeControllers(set);
            addEveryBattleMode();
            // The spar's way back reads the chat feed's and the friends' marks.
            set.add<NewChatSystem>();
            set.add<FriendsSystem>();
        }
        setPlayer(30);
        auto& bus = EventManager::instance();
        using namespace EventDefines;
        listeners.push_back(bus.listen<BATTLE_ACTION_START>([this](const BATTLE_ACTION_START& e) {
            started.push_back(e.action);
            startTimes.push_back(now);
        }));
        listeners.push_back(bus.listen<BATTLE_ACTION_END>([this](const BATTLE_ACTION_END&) { endTimes.push_back(now); }));
        listeners.push_back(bus.listen<BATTLE_SHIP_HIT>([this](const BATTLE_SHIP_HIT& e) {
            const auto& h = e.hit;
            landings.push_back({h.record->targetBattleUnit.id(), h.index, now, h.x, h.y, h.record->targetBattleUnit.hit()});
        }));
        step = engine->scheduler().scheduleUpdate([](float) { SceneSystem::instance().rendScene(); });
    }
    ~BattleSceneWorld() {
        engine->scheduler().unschedule(step);
        listeners.clear();
    }

    static int low(int lo, int) { return lo; }
    BattleSystem& battle() { return BattleSystem::instance(); }
    std::shared_ptr<BattleScene> scene() { return BattleScene::current(); }
    void advance(double seconds) {
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) {
            frame();
            now += 1.0 / 30;
        }
    }
    // Runs until the condition holds, at most `limit` seconds; false on time-out.
    template <class F>
    bool until(F done, double limit = 120) {
        for (double t = 0; t < limit; t += 1.0 / 30) {
            if (done()) return true;
            advance(1.0 / 30);
        }
        return done();
    }
    // Starts the recorded battle as the start reply and the report do.
    void startRecorded(int speed = 1) { start(recordedStart(), recordedReport(), speed); }
    void start(const msg::DseBattleStart& pkg, const msg::BattleInfo& info, int speed = 1) {
        battle().onBattleEnter(pkg);
        battle().battlePlay(info);
        // The scene curtain, then the fleets are placed.
        until([this] { return scene() && !scene()->units.empty(); }, 5);
        placedAt = now;
        battle().setBattleSpeed(speed);
    }
    // A config table of the test: the shipped file's rows (when there is one)
    // and then `rows`; it wins over the shipped one until the world ends.
    void configTable(const std::string& file, const std::string& rows) {
        std::ifstream in(std::string(kh::test::sourceDir()) + "/res/config/" + file);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        if (text.empty()) text = "h\nh\n";
        while (text.size() > 1 && text.back() == '\n') text.pop_back();
        tmp.write("res/config/" + file, text + "\n" + rows);
    }
    // A node of the running scene, for views built outside a battle scene.
    engine::Node* sceneHost() { return engine->director().getRunningScene(); }
    bool resultOpen() { return !battleover::openName().empty(); }
    std::vector<int> skillsPlayed() const {
        std::vector<int> out;
        for (const auto& a : started) out.push_back(a->skillid());
        return out;
    }

    std::vector<BattleActionPtr> started;
    std::vector<double> startTimes, endTimes;
    std::vector<Landing> landings;
    double now = 0;
    double placedAt = 0;  // when the fleets were placed

private:
    std::vector<Subscription> listeners;
    engine::Scheduler::Handle step = 0;
};

}  // namespace kh::test
