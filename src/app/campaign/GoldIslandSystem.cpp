/*
 * Keeps the reply to an occupation attempt and plays its battles one at a time, with nextBattle as
 * the shared position in the chain. Storing a reply rewinds that position to 1, and each
 * startBattle call moves it on until havOtherBattle turns false.
 */
#include "app/campaign/GoldIslandSystem.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"

#include <cstdio>

#include "app/base/SceneKit.h"
#include "app/campaign/PveCommon.h"
#include "app/ports/battle/BATTLE_START.h"
#include "platform/Places.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "battle.pb.h"

namespace kh {

void GoldIslandSystem::setGoldBattleData(const msg::DseGoldIslandOccupy& pkg) {
    battleData.keep(pkg);
    nextBattle = 1;
    std::vector<const msg::BattleInfo*> battles;
    // These pointers refer into pkg, so they are good only as long as the reply itself.
    for (const auto& b : pkg.info()) battles.push_back(&b.battle());
    dispatchGameEvent(ports::FightReported{.attacker = &pkg.attacker(), .battles = battles});
}

bool GoldIslandSystem::havOtherBattle() const { return battleData.has() && nextBattle <= battleData->info_size(); }

void GoldIslandSystem::startBattle() {
    if (!havOtherBattle()) return;
    // nextBattle counts from 1 and the message from 0. With two battles it goes 1, 2, 3, and at 3
    // the chain is over.
    const auto& battle = battleData->info(nextBattle - 1);
    const int stars = battleData->sucess() == 0 ? 3 : 0;
    ++nextBattle;
    places::open(ports::Fight{.kind = ports::FightKind::GoldIsland, .attacker = &battleData->attacker(), .defender = &battle.attc(), .outcome = stars});
    // The rounds of this battle, as a battle-info message would bring them.
    msg::DseBattleInfo info;
    *info.mutable_info() = battle.battle();
    // The event carries a pointer to a local message that is gone once this function returns.
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&info)});
}

std::string GoldIslandSystem::getDifTime(long long seconds) {
    if (seconds < 0) seconds = 0;
    char out[32];
    // Hours do not wrap into days: 3725 gives 01:02:05 and 90000 gives 25:00:00.
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return out;
}

void GoldIslandSystem::enter() {
    if (pve::playerLevel() < kEnterLevel) {
        scenekit::levelToast(kEnterLevel);
        return;
    }
    // The card always starts on the first page of sea 2; the page memory
    // serves the return from a battle.
    scenekit::send([](SocketSender& s) { s.GoldIslandOpen(kCardSea, kCardPage, false); });
}

}  // namespace kh
