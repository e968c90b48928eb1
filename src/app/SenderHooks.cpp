#include "app/SenderHooks.h"

#include <memory>

#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/PlayerOptData.h"
#include "app/scenes/SceneKit.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

namespace {

// A port call that does nothing without the scene layer's ports.
long long port(std::string_view name, const ScenePorts::Args& args = {}, long long fallback = 0) {
    return scenekit::port(name, args, fallback);
}

bool portBound(std::string_view name) { return ScenePorts::exists() && ScenePorts::instance().bound(name); }

}  // namespace

void bindSenderHooks(SocketSender& sender) {
    auto& h = sender.hooks;
    // The chunks belong to the current mode screen: replacing it drops the
    // ones not yet sent. With no screen yet they still leave spaced.
    h.scheduleOnCurrentScreen = [](double seconds, std::function<void()> run) {
        auto* engine = engine::Engine::currentOrNull();
        if (engine == nullptr) {
            run();
            return;
        }
        engine::Node* owner = nullptr;
        if (SceneSystem::exists() && SceneSystem::instance().currentUI && SceneSystem::instance().currentUI->container)
            owner = SceneSystem::instance().currentUI->container.get();
        engine->scheduler().scheduleOnce([run = std::move(run)](float) { run(); }, static_cast<float>(seconds), owner);
    };
    h.playerLevel = [] { return PlayerOptData::exists() ? PlayerOptData::instance().getLevel() : 0; };
    h.vipLevel = [] { return PlayerOptData::exists() ? PlayerOptData::instance().getViplevel() : 0; };

    h.plunderPartType = [] { return static_cast<int>(port("PlunderPanel.getPartType")); };
    h.setPartsStepResolve = [](bool stepped) { port("PartsResolvePanel.setIsStepResolve", {stepped ? 1 : 0}); };
    h.onReviewKind = [](int kind) { port("EmailSystem.SetReviewType", {kind}); };
    h.onGuildBattleDataAsked = [] { port("GuildBattleSystem.clientAskData", {1}); };
    h.onStageTowerSweepBoxBuy = [] { port("ZonghengSystem.isSDBuyBZ", {1}); };
    h.onGoldIslandOpenAside = [] { port("GuardGoldIslandPanel.isOpenActiveGame", {1}); };
    h.campBattleNeedOpen = [] { port("CampBattleSystem.needOpen", {1}); };
    h.guildBattleNeedOpen = [] { port("GuildBattleSystem.needOpen", {1}); };
    h.rechargeGiftAsked = [] { port("ActivityRechargeGiftPanel.open", {1}); };
    h.rushHourSetType = [](int type) { port("RushHourSystem.type", {type}); };
    h.rushHourCanFight = [] { return port("RushHourSystem.IsCanFight", {}, 1) != 0; };
    h.rushHourFightStarts = [] { port("RushHourSystem.fightStarts"); };
    // Until the offshore-exercise controller binds its request, the arena
    // entry asks for that data itself, with no loading frame.
    h.requestOffshoreExerciseData = [] {
        if (!portBound("OffshoreExerciseSystem.RequsetData")) return false;
        port("OffshoreExerciseSystem.RequsetData");
        return true;
    };
}

}  // namespace kh
