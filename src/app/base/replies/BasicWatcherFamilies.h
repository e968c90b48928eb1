#pragma once
// The register functions of the reply families, one per source file
// BasicWatcher<Family>.cpp. A family that is not built yet is declared here
// and named as nullptr in replyFamilies() (the composition root); its feature defines the
// function and puts its name in that one place.

namespace kh {

class BasicWatcher;

namespace replies {

void registerLogin(BasicWatcher& table);            // login completion, clock, switches, red dots
void registerPlayer(BasicWatcher& table);           // role, profile, base
void registerShare(BasicWatcher& table);            // the share claim's verdict
void registerBattle(BasicWatcher& table);           // battle flow
void registerProgress(BasicWatcher& table);         // science, talent, medal, rank, task, achievement, bag list
void registerShips(BasicWatcher& table);            // ship, crew, formation
void registerBlueprints(BasicWatcher& table);       // blueprint, blueprint draw, atlas
void registerCaptains(BasicWatcher& table);         // captains
void registerAircraft(BasicWatcher& table);         // aircraft, refit
void registerSeiko(BasicWatcher& table);            // precision equipment
void registerParts(BasicWatcher& table);            // parts, plunder
void registerMedals(BasicWatcher& table);           // medal, rune, alloy
void registerArena(BasicWatcher& table);            // arena, weekly tournament
void registerGlobalArena(BasicWatcher& table);      // global arena, rank lists
void registerCampaign(BasicWatcher& table);         // campaign, stages
void registerPlotCopy(BasicWatcher& table);         // plot copy, stage tower, gold island
void registerGuard(BasicWatcher& table);            // guard, cruise, raid, side modes
void registerCrossServer(BasicWatcher& table);      // cross-server guild battle and arena
void registerTeamBattle(BasicWatcher& table);       // team battle, group arena
void registerRushHour(BasicWatcher& table);         // the rush-hour ladder and its welfare
void registerBag(BasicWatcher& table);              // bag, mail, award centre
void registerShop(BasicWatcher& table);             // shops
void registerExchange(BasicWatcher& table);         // exchanges
void registerWelfare(BasicWatcher& table);          // welfare, gifts, activities
void registerRecharge(BasicWatcher& table);         // recharge events
void registerGuild(BasicWatcher& table);            // guild membership and management
void registerGuildActivity(BasicWatcher& table);    // guild activities, guild boss
void registerFriends(BasicWatcher& table);          // friends, chat, blacklist
void registerCampBattle(BasicWatcher& table);       // camp battle, cross-server camp battle
void registerGuildPort(BasicWatcher& table);        // guild port battle
void registerGuildTournament(BasicWatcher& table);  // guild tournament
void registerOceanBattle(BasicWatcher& table);      // ocean battle
void registerFestival(BasicWatcher& table);         // festival quiz
void registerMinigames(BasicWatcher& table);        // fleet guess
void registerEventShops(BasicWatcher& table);       // event shops: alloy smelting, plane goods, black market, discount shop
void registerEventRecharge(BasicWatcher& table);    // recharge gifts, daily picks, armament, exchanges
void registerEventBoards(BasicWatcher& table);      // march gacha, lucky robbery, dice board, Riraru
void registerEventGoods(BasicWatcher& table);       // military goods, power contest, urgent events, navy supply
void registerEventCards(BasicWatcher& table);       // card flips, coastal storm, thunder bombing, review
void registerEventDraws(BasicWatcher& table);       // legendary draws, lucky goddess, token explorations
void registerEventGuild(BasicWatcher& table);       // flower giving, captain exchange, guild events
void registerEventGifts(BasicWatcher& table);       // login gifts, slot machine, lucky cat, wheel, supply

}  // namespace replies
}  // namespace kh
