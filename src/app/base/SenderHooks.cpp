/*
 * Answers the request functions' questions by reading the player model or the bound contracts at
 * the moment of the call, and turns their notices into events, keeping no state of its own.
 * Delayed work goes to the engine's scheduler, tied to the screen current when it was scheduled.
 * With no engine the work runs at once instead.
 */
#include "app/base/SenderHooks.h"

#include <memory>

#include "app/base/SceneSystem.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/Activities.h"
#include "app/ports/Contests.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/MapWars.h"
#include "app/ports/RequestTakers.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

int SenderHooks::playerLevel() { return PlayerOptData::instance().getLevel(); }

int SenderHooks::vipLevel() { return PlayerOptData::instance().getViplevel(); }

void SenderHooks::campBattleNeedOpen() { dispatchGameEvent(ports::CampBattleEntrySent{}); }

void SenderHooks::guildBattleNeedOpen() { dispatchGameEvent(ports::GuildBattleEntrySent{}); }

void SenderHooks::onGuildBattleDataAsked() { dispatchGameEvent(ports::GuildBattleDataSent{}); }

void SenderHooks::rechargeGiftAsked() { dispatchGameEvent(ports::RechargeGiftDataSent{}); }

void SenderHooks::rushHourSetType(int type) { dispatchGameEvent(ports::RushHourTypeSent{type}); }

bool SenderHooks::rushHourCanFight() { return ports::Contests::get().IsCanFight() != 0; }

void SenderHooks::rushHourFightStarts() { dispatchGameEvent(ports::RushHourFightSent{}); }

int SenderHooks::plunderPartType() { return static_cast<int>(ports::Contests::get().getPartType()); }

bool SenderHooks::takesOver(int id, const Pkg& request) { return ports::requestTaken(id, request); }

// The chunks belong to the current mode screen: replacing it drops the ones
// not yet sent. With no screen yet they still leave spaced.
void SenderHooks::scheduleOnCurrentScreen(double seconds, std::function<void()> run) {
    auto* engine = engine::Engine::currentOrNull();
    // The delay is dropped here: run has finished before this function returns, so a caller must
    // not rely on it happening later.
    if (engine == nullptr) {
        run();
        return;
    }
    engine::Node* owner = nullptr;
    // Both the screen and its container are tested, since either may be null; owner then stays
    // null and the work is tied to no screen.
    if (const auto& ui = SceneSystem::instance().currentUI; ui && ui->container) owner = ui->container.get();
    engine->scheduler().scheduleOnce([run = std::move(run)](float) { run(); }, static_cast<float>(seconds), owner);
}

}  // namespace kh
