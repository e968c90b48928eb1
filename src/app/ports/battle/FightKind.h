#pragma once

namespace kh::ports {

// The kinds of fight another feature sets up from its own reply: the battle
// scene with the two line-ups, the attacker on the left unless the kind's
// mode says otherwise. `outcome` is what the kind's result screen reads.
enum class FightKind {
    MailReplay = 0,         // a battle report's replay (a Fight's kind unless set)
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

}  // namespace kh::ports
