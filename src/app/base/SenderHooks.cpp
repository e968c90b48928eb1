#include "app/base/SenderHooks.h"

#include <memory>

#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Fleet.h"
#include "app/ports/MapWars.h"
#include "app/ports/Campaign.h"
#include "app/ports/Services.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

void bindSenderHooks(SocketSender& sender) {
    auto& h = sender.hooks;
    // The chunks belong to the current mode screen: replacing it drops the
    // ones not yet sent. With no screen yet they still leave spaced.
    h.scheduleOnCurrentScreen.bind([](double seconds, std::function<void()> run) {
        auto* engine = engine::Engine::currentOrNull();
        if (engine == nullptr) {
            run();
            return;
        }
        engine::Node* owner = nullptr;
        if (SceneSystem::exists() && SceneSystem::instance().currentUI && SceneSystem::instance().currentUI->container)
            owner = SceneSystem::instance().currentUI->container.get();
        engine->scheduler().scheduleOnce([run = std::move(run)](float) { run(); }, static_cast<float>(seconds), owner);
    });
    h.playerLevel.bind([] { return PlayerOptData::exists() ? PlayerOptData::instance().getLevel() : 0; });
    h.vipLevel.bind([] { return PlayerOptData::exists() ? PlayerOptData::instance().getViplevel() : 0; });

    h.plunderPartType.bind([] { return static_cast<int>(ports::Contests::get().getPartType()); });
    h.setPartsStepResolve.bind([](bool stepped) { ports::Fleet::get().setIsStepResolve(stepped ? 1 : 0); });
    h.onReviewKind.bind([](int kind) { ports::Services::get().SetReviewType(kind); });
    h.onGuildBattleDataAsked.bind([] { ports::MapWars::get().clientAskData(1); });
    h.onStageTowerSweepBoxBuy.bind([] { ports::Campaign::get().isSDBuyBZ(1); });
    h.onGoldIslandOpenAside.bind([] { ports::Campaign::get().isOpenActiveGame(1); });
    h.campBattleNeedOpen.bind([] { ports::MapWars::get().needOpenCampBattle(1); });
    h.guildBattleNeedOpen.bind([] { ports::MapWars::get().needOpenGuildBattle(1); });
    h.rechargeGiftAsked.bind([] { ports::Events::get().askRechargeGift(1); });
    h.rushHourSetType.bind([](int type) { ports::Contests::get().type(type); });
    h.rushHourCanFight.bind([] { return ports::Contests::get().IsCanFight() != 0; });
    h.rushHourFightStarts.bind([] { ports::Contests::get().fightStarts(); });
    // The arena entry's refresh of the offshore exercise's counts, with no loading frame.
    h.requestOffshoreExerciseData.bind([] {
        ports::Campaign::get().RequsetData();
        return true;
    });
}

}  // namespace kh
