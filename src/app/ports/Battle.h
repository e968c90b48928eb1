#pragma once
// What the battle offers other features and the layers below: the places
// that set up and play every kind of fight (ports/Places.h), the fight a side
// mode's own reply reports, and the questions the battle answers (one
// contract, see platform/Contract.h, implemented by the battle's
// `BattleContract` and bound where the battle is added, `addBattleModules`;
// each body is what the call does while no battle is bound).

#include <optional>
#include <vector>

#include <common.pb.h>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

// ---- the places the battle opens (ports/Places.h) ----

// The kinds of fight another feature sets up from its own reply: the battle
// scene with the two line-ups, the attacker on the left unless the kind's
// mode says otherwise. `outcome` is what the kind's result screen reads.
enum class FightKind {
    MailReplay,             // a battle report's replay
    PortBattle,             // the ocean battle's port battle: the grade of the whole record
    Plot,                   // a plot stage's encounter: the stars, and `drops`
    GoldIsland,             // the stars
    GuildTransport,         // a guild transport robbery (the robber left): the stars, and `gold`
    PeakDuel,               // a peak-challenge duel, with the scene switch: the stars
    PeakDuelResult,         // the same, set up in place to show the result at once
    GlobalArenaRaid,        // the global arena's raid: 3 won, 0 lost, and the `gold` gained
    CrossArenaReplay,       // the replay of a cross-server arena bout
    GlobalGuildReplay,      // a cross-server guild battle's replay (the attacker on the player's side)
    RushHour,               // a rush-hour ladder fight: 1 when the attacker won
    GuildTournamentReplay,  // the replay of a guild tournament battle: the stars it won
};

struct Fight {
    static constexpr const char* kPlace = "Fight";
    FightKind kind = FightKind::MailReplay;
    const msg::TacticInfo* attacker = nullptr;
    const msg::TacticInfo* defender = nullptr;
    int outcome = 0;
    int gold = 0;
    std::vector<msg::DropData> drops = {};
};

// The rounds of the fight set up: played one after another.
struct FightRounds {
    static constexpr const char* kPlace = "FightRounds";
    const msg::BattleInfo* info = nullptr;
};

// The fight ends (its scene left); `type` 1 skips the rest of a chain.
struct FightEnd {
    static constexpr const char* kPlace = "FightEnd";
    std::optional<int> type = std::nullopt;
};

// A campaign fight asked of the server: a stage, a stage's sweep, an elite
// stage's sweep, or an elite stage (its campaign). A normal stage's first
// clear names the experience and gold its result screen shows.
enum class StageFightKind { Stage, Sweep, EliteSweep, Elite };

struct FirstClear {
    double exp = 0;
    double gold = 0;
    bool operator==(const FirstClear&) const = default;
};

struct StageFight {
    static constexpr const char* kPlace = "StageFight";
    StageFightKind kind = StageFightKind::Stage;
    int stage = 0;
    int sweepType = 0;
    std::optional<FirstClear> firstClear = std::nullopt;
};

// The peak challenge's result screen closes when it is open (its automatic
// match goes on without it).
struct PeakDuelResultClose {
    static constexpr const char* kPlace = "PeakDuelResultClose";
};

// The home port's sea, added to the container as its lowest child.
struct HomeSea {
    static constexpr const char* kPlace = "HomeSea";
    engine::Node* container = nullptr;
};

// The scripted first battle of the first-start demo.
struct DemoFight {
    static constexpr const char* kPlace = "DemoFight";
};

// ---- what the battle tells ----

// A battle's scene has begun its fight.
struct FightBegan {
    static constexpr const char* kName = "FightBegan";
};
// A battle's result screen has opened.
struct FightResultShown {
    static constexpr const char* kName = "FightResultShown";
};
// The first-start demo's scripted battle is being set up (its scene's
// resources gathered).
struct DemoFightPrepared {
    static constexpr const char* kName = "DemoFightPrepared";
};
// A battle is being left (its scene switches back): the stars its stage's
// fight won are no longer the latest.
struct FightLeft {
    static constexpr const char* kName = "FightLeft";
};

// ---- what the battle hears ----

// The battle's own event, which several features tell (so it is defined here).
// A side mode's own reply reported a fight (its attacker, the rounds of each
// of its battles, and, where the reply says, whether the left side won): the
// battle counts it for the result screens.
struct FightReported {
    static constexpr const char* kName = "FightReported";
    const msg::TacticInfo* attacker = nullptr;
    std::vector<const msg::BattleInfo*> battles = {};
    std::optional<bool> leftWin = std::nullopt;
};

// ---- the questions the battle answers ----

struct Battle : Contract<Battle> {
    static constexpr const char* kContractName = "Battle";

    // Whether the battle that just ended goes on to the next stage.
    virtual bool isNextStage() { return unbound("isNextStage", false); }
    // Whether a battle is being played now.
    virtual bool isStart() { return unbound("isStart", false); }
};

}  // namespace kh::ports
