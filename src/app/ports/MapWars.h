#pragma once
// What the map wars (camp battle, cross-server camp battle, island guild
// battle, ocean battle and the guild port) offer other features and the
// layers below: their places, the changes they hear, and the questions of
// one contract (platform/Contract.h), implemented by MapWarsContract and
// bound where the map wars' adders run. Each body is the least behaviour of
// a call while no owner is bound.

#include "platform/Contract.h"

namespace kh::ports {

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
