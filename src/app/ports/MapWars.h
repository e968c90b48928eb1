#pragma once
// What the map wars (camp battle, cross-server camp battle, island guild
// battle, ocean battle and the guild port) offer other features and the
// layers below: their places, the changes they hear, and the questions of
// one contract (platform/Contract.h), implemented by MapWarsContract and
// bound where the map wars' adders run. Each body is the least behaviour of
// a call while no owner is bound.

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::ports {

// ---- the places the map wars own (ports/Places.h: `ports::open(P{...})`) ----

// The camp change, opened from the player's profile.
struct CampChange {
    static constexpr const char* kPlace = "CampChange";
};
// The combat-mode hub, opened by the ocean battle's data reply that follows
// (the hub's own road, on its PvP list).
struct CombatHubOverOceanBattle {
    static constexpr const char* kPlace = "CombatHubOverOceanBattle";
};

// ---- the changes the request functions tell the map wars ----

// The camp war's entry request went out: its state replies open the war.
struct CampBattleEntrySent {
    static constexpr const char* kName = "CampBattleEntrySent";
};
// The island guild battle's entry request went out: its replies open the battle.
struct GuildBattleEntrySent {
    static constexpr const char* kName = "GuildBattleEntrySent";
};
// The island guild battle's data request went out (its reply answers the
// battle's own question).
struct GuildBattleDataSent {
    static constexpr const char* kName = "GuildBattleDataSent";
};

// The player changed camp and chose a portrait of the new camp (DseChangeRole type 3).
struct CampAndPortraitChanged {
    static constexpr const char* kName = "CampAndPortraitChanged";
};

struct MapWars : Contract<MapWars> {
    static constexpr const char* kContractName = "MapWars";

    // ---- the camp battle ----
    // The war's ranking screen is open: the shop data reply then opens no shop.
    virtual bool isCampRankListOpen() { return unbound("isCampRankListOpen", false); }

    // ---- the island guild battle ----
    // The guild-battle contribution ranking is open: a donation asks for the sign-up list again.
    virtual bool isContributeRankOpen() { return unbound("isContributeRankOpen", false); }
    // The battle's calendar, as the guild's red dot reads it: its phase now
    // (1 sign-up, 2 preparation, 3 fighting, 4 closed) and whether the
    // player's guild has signed up for the coming battle. Without the map
    // wars no guild battle runs, so there is nothing to sign up for: the
    // least behaviour answers closed and reports nothing.
    virtual int guildBattlePhase() { return standIn("guildBattlePhase", 4); }
    virtual bool guildSignedUp() { return standIn("guildSignedUp", false); }

    // ---- the guild transport screens, drawn from GuildTransportSystem (services) ----
    // They open, close and redraw on the services' events (GuildTransportKept,
    // GuildRobberyRefused, GuildRobberyFought); whether the transport's detail
    // or its records are open (a robbery is fought from either):
    virtual bool isPortIntroductionOpen() { return unbound("isPortIntroductionOpen", false); }
    virtual bool isPortReportsOpen() { return unbound("isPortReportsOpen", false); }
};

}  // namespace kh::ports
