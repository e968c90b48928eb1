#pragma once
// The battle types, as the server's battle messages number them and the
// battle controller names them (BattleSystem::BATTLE_TYPE_*). They are the
// server's numbering rather than any feature's offer, so they live with the
// message registry: a source that only names a type compiles neither the
// battle modes' records nor a feature's header.

namespace kh {

struct BattleTypes {
    static constexpr int BATTLE_TYPE_MAIN_PVE = 1;
    static constexpr int BATTLE_TYPE_MAIN_SPECIAL = 2;
    static constexpr int BATTLE_TYPE_ARENA = 3;
    static constexpr int BATTLE_TYPE_PRESSURE = 4;
    static constexpr int BATTLE_TYPE_TRANSPORT = 5;
    static constexpr int BATTLE_TYPE_VIRTUAL = 7;
    static constexpr int BATTLE_TYPE_ROBBERY = 8;
    static constexpr int BATTLE_TYPE_GUARD_OIL = 9;
    static constexpr int BATTLE_TYPE_CAMP = 10;
    static constexpr int BATTLE_TYPE_EMAIL_REPLAY = 10;
    static constexpr int BATTLE_TYPE_GLOBALCAMP = 11;
    static constexpr int BATTLE_TYPE_GLOBALARENA = 12;
    static constexpr int BATTLE_TYPE_GUILD = 13;
    static constexpr int BATTLE_TYPE_CHALLENGEARMADA = 14;
    static constexpr int BATTLE_TYPE_WORLDBATTLE_REPLAY = 15;
    static constexpr int BATTLE_TYPE_ZONGHENG = 16;
    static constexpr int BATTLE_TYPE_NEWGUILDBATTLE_YXS = 17;
    static constexpr int BATTLE_TYPE_NEWGUILDBATTLE_YXS_REPLAY = 18;
    static constexpr int BATTLE_TYPE_GUILD_BOSS = 19;
    static constexpr int BATTLE_TYPE_GOLDISLAND = 20;
    static constexpr int BATTLE_TYPE_POLT = 21;
    static constexpr int BATTLE_TYPE_DFTZ = 22;
    static constexpr int BATTLE_TYPE_JTYS = 23;
    static constexpr int BATTLE_TYPE_RUSHHOUR = 24;
    static constexpr int BATTLE_TYPE_CANNON = 25;
    static constexpr int BATTLE_TYPE_GLOBAL_GUILD = 33;
    static constexpr int BATTLE_TYPE_DAXIYANG = 34;
    static constexpr int BATTLE_TYPE_WORLD_CAMPAIGN = 40;
    static constexpr int BATTLE_TYPE_QIECUO = 41;
    static constexpr int BATTLE_TYPE_OFFSHORE_EXERCISE = 42;
    static constexpr int BATTLE_TYPE_RIRARU = 43;
    static constexpr int BATTLE_TYPE_OCEAN_CRUISE = 44;
    static constexpr int BATTLE_TYPE_ANNIVERSARY_REVIEW = 45;
    static constexpr int BATTLE_TYPE_FLEET_RAID = 46;
    static constexpr int BATTLE_TYPE_PLANE_STAGE = 47;
};

}  // namespace kh
