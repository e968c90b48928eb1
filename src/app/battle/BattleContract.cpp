/*
 * Connects the battle modules to the rest of the program: addBattlePlaces registers a handler for
 * each request type, and a fight asked for elsewhere arrives here as a plain struct. setUp and
 * askStage choose the BattleSystem call by the request's kind, count feeds a reported fight to
 * BattleResultSystem, and short lambdas forward the rest. No state is kept here; it lives in the
 * singletons, so addBattlePlaces has to run before these handlers can answer.
 */
#include "app/battle/BattleContract.h"

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/battle/screens/PlayerLevelUpPanel.h"
#include "app/kit/KitEvents.h"
#include "app/shell/managers/EventManager.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/battle/DemoFight.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightEnd.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "app/ports/battle/FightRounds.h"
#include "app/ports/battle/HomeSea.h"
#include "app/ports/battle/PeakDuelResultClose.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/battle/StageFightKind.h"

namespace kh {

bool BattleContract::isNextStage() { return BattleSystem::instance().isNextStage; }

bool BattleContract::isStart() { return BattleSystem::instance().isStart; }

namespace {

void setUp(const ports::Fight& f) {
    // Both sides are dereferenced below, so a request lacking either one is dropped and sets
    // nothing up.
    if (f.attacker == nullptr || f.defender == nullptr) return;
    auto& m = BattleSystem::instance();
    const auto& atk = *f.attacker;
    const auto& def = *f.defender;
    using K = ports::FightKind;
    // Each kind passes on just the extras its call takes: drops for Plot, gold for GuildTransport
    // and GlobalArenaRaid. There is no default, so a new kind does nothing until it gets a case.
    switch (f.kind) {
        case K::MailReplay: return m.EmailRepalybattleInit(atk, def);
        case K::PortBattle: return m.initCannonBattleInit(atk, def, f.outcome);
        case K::Plot: return m.initPoltBattleInit(atk, def, f.outcome, f.drops);
        case K::GoldIsland: return m.initGoldIslandBattleInit(atk, def, f.outcome);
        case K::GuildTransport: return m.initGuildTransportBattleInit(atk, def, f.outcome, f.gold);
        case K::PeakDuel: return m.initDFTZBattleInit(atk, def, f.outcome);
        case K::PeakDuelResult: return m.initDFTZBattleSkipInit(atk, def, f.outcome);
        case K::GlobalArenaRaid: return m.initDaXiYangBattle(atk, def, f.outcome, f.gold);
        case K::CrossArenaReplay: return m.WorldBattleRepalybattleInit(atk, def);
        case K::GlobalGuildReplay: return m.initGlobalGuildBattle(atk, def);
        // The outcome narrows to a flag here: 0 is false, 1 or 2 is true.
        case K::RushHour: return m.RushHourbattleInit(atk, def, f.outcome != 0);
        case K::GuildTournamentReplay: return m.NewGuildBattleRepalyInit(atk, def, f.outcome);
    }
}

void askStage(const ports::StageFight& f) {
    auto& m = BattleSystem::instance();
    using K = ports::StageFightKind;
    // Has to come before the switch, since each case returns. Without firstClear, nothing is
    // written here.
    if (f.firstClear) m.setFirstBaseData(f.firstClear->exp, f.firstClear->gold);
    switch (f.kind) {
        case K::Stage: return m.sendMainBattleStart(f.stage);
        case K::Sweep: return m.sendMainSweepBattleStart(f.stage, f.sweepType);
        case K::EliteSweep: return m.sendMainSpeSweepBattleStart(f.stage, f.sweepType);
        case K::Elite: return m.sendMainSpecialBattleStart(f.stage);
    }
}

void count(const ports::FightReported& e) {
    // Leaves before the reset, so a report without an attacker does not disturb the previous
    // count.
    if (e.attacker == nullptr) return;
    auto& r = BattleResultSystem::instance();
    // The reset comes first, then the attacker, then the rounds, so that this fight's figures do
    // not build on the last one's.
    r.ReSetInit();
    r.AtkInit(*e.attacker);
    // Rounds of all the battles go into one count, in list order; a null battle is skipped.
    for (const auto* battle : e.battles)
        if (battle != nullptr)
            for (const auto& round : battle->roundlist()) r.FreshDataByRound(round.actionlist());
    // Tests whether a winner was given, not who won: a given false is still written.
    if (e.leftWin) r.isLeftWin = *e.leftWin;
}

}  // namespace

void addBattlePlaces() {
    places::add<ports::Fight>(setUp);
    places::add<ports::FightRounds>([](const ports::FightRounds& r) {
        if (r.info != nullptr) BattleSystem::instance().battlePlay(*r.info);
    });
    places::add<ports::FightEnd>([](const ports::FightEnd& e) { BattleSystem::instance().endBattle(e.type); });
    places::add<ports::StageFight>(askStage);
    places::add<ports::PeakDuelResultClose>(
        [](const ports::PeakDuelResultClose&) { BattleOverPanel::closePanelOnClick("BattleOverDFTZPanel"); });
    places::add<ports::HomeSea>([](const ports::HomeSea& s) {
        if (s.container != nullptr) BattleFieldSystem::instance().CreateMainSeaback(*s.container);
    });
    places::add<ports::DemoFight>([](const ports::DemoFight&) { BattleSystem::instance().startVirtualBattle(); });
    // This one is an event listened to, not a place to be opened.
    listen<ports::FightReported>(count);
    // An open level-up notice lets the touches through to the rating prompt over it.
    listen<RatingPromptShown>([](const RatingPromptShown& e) { PlayerLevelUpPanel::setSwallow(!e.open); });
}

}  // namespace kh
