#pragma once
// The standard world is put together from one part per feature: each adds
// its scripted replies (and whatever else of the world it needs) to the JSON
// world description that standardWorld() builds. A part writes only the
// requests of its own feature.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rules.h"

namespace kh::msg {
class DseBattleStart;
class DceUseProp;
class DseSoulList;
class SoulData;
}

namespace kh::devserver::world {

// One scripted reply: a server message and its protobuf text form.
inline nlohmann::json reply(const char* message, const std::string& text = "") {
    return {{"message", message}, {"text", text}};
}

void addBattleWorld(nlohmann::json& world);
void addShipsWorld(nlohmann::json& world);
// The remoulds, decompositions, blueprint sales and purchases and the quick fitting (FleetWorkshopWorld.cpp).
void addFleetWorkshopWorld(nlohmann::json& world);
void addGearWorld(nlohmann::json& world);
// The gear's pieces, exchanges, medal, rank, shop and runes (GearShopWorld.cpp; called by addGearWorld).
void addGearShopWorld(nlohmann::json& world);
void addMedalWorld(nlohmann::json& world);
// The alloys (RefitWorld.cpp); the refits work on the ships of addShipsWorld.
void addRefitWorld(nlohmann::json& world);
void addCampaignWorld(nlohmann::json& world);
void addPveWorld(nlohmann::json& world);
// The fleet race and the plot encounter board (called by addPveWorld).
void addPveBoardWorld(nlohmann::json& world);
// The oil field, stage tower, armada, cruise, quiz, day goals, plot board and gold islands (SideModeWorld.cpp; called by addPveWorld).
void addSideModeWorld(nlohmann::json& world);
void addTutorialWorld(nlohmann::json& world);
void addBagWorld(nlohmann::json& world);
void addMailWorld(nlohmann::json& world);
void addGuildWorld(nlohmann::json& world);
void addSocialWorld(nlohmann::json& world);
void addDemoWorld(nlohmann::json& world);
// The activities, contests and map wars, one part per area.
void addActivityModelWorld(nlohmann::json& world);
void addActivityWorld(nlohmann::json& world);
void addActivityRewardWorld(nlohmann::json& world);
void addArenaWorld(nlohmann::json& world);
void addCrossServerWorld(nlohmann::json& world);
void addChampionshipWorld(nlohmann::json& world);
void addRushHourWorld(nlohmann::json& world);
void addGuildTournamentWorld(nlohmann::json& world);
void addCampWarWorld(nlohmann::json& world);
void addOceanWarWorld(nlohmann::json& world);
void addGuildWarWorld(nlohmann::json& world);  // from addOceanWarWorld
void addPlunderWorld(nlohmann::json& world);
// The limited-time events, one part per area.
void addEventShopWorld(nlohmann::json& world);
void addEventRechargeWorld(nlohmann::json& world);
void addEventBoardWorld(nlohmann::json& world);
void addEventGoodsWorld(nlohmann::json& world);
void addEventCardWorld(nlohmann::json& world);
void addEventDrawWorld(nlohmann::json& world);
void addEventGuildWorld(nlohmann::json& world);
void addEventGiftWorld(nlohmann::json& world);
// The Christmas tree and treasure, the tower event, the alloy activity and the pick-one pack (called by the gift part).
void addEventSeasonalWorld(nlohmann::json& world);
// Adds a switch row (a feature or activity model) to the login burst, open over the whole clock.
void addEventSwitch(nlohmann::json& world, int id, const std::string& para = "");
// The standard world's schedule: a dozen events open, each ending a few days
// after the login's day, and the game's own systems; every other event's row
// goes to state["switches"]["closed"], sent only with "everyActivity".
void scheduleActivities(nlohmann::json& world);

// The rules of the features (Rules.h), called by standardRules().
// The login burst and the commander's record (StandardWorld.cpp).
void addPlayerRules(Rules& rules);
void addFleetRules(Rules& rules);
// The workshop's rules on the fleet's ships, parts, blueprints and positions (called by addFleetRules).
void addFleetWorkshopRules(Rules& rules);
// The shop's blueprint draws, the locks and the smaller shipyard and parts
// operations (ShipyardWorld.cpp; called by addFleetRules).
void addShipyardRules(Rules& rules);
// The battle starts (BattleWorld.cpp).
void addBattleRules(Rules& rules);
// Captains, aircraft, science and the rest of the gear (GearWorld.cpp; called by addFleetRules).
void addGearRules(Rules& rules);
// The gear's pieces, exchanges, medal, military rank, tower shop and runes (GearShopWorld.cpp; called by addGearRules).
void addGearShopRules(Rules& rules);
// The medal store and the medals fitted to the fleet's ships (MedalWorld.cpp; called by addFleetRules).
void addMedalRules(Rules& rules);
// A new medal of the kind named, unfitted, with the store's next free id (MedalWorld.cpp).
msg::SoulData& addNewMedal(Exchange& ex, msg::DseSoulList& store, int kind);
// The refits of the ship named and the alloys of the part named (RefitWorld.cpp; called by addGearRules).
void addRefitAndAlloyRules(Rules& rules);
void addCampaignRules(Rules& rules);
// The task lists and the side modes (PveWorld.cpp; called by addCampaignRules).
void addPveRules(Rules& rules);
// The side modes' smaller operations (SideModeWorld.cpp; called by addPveRules).
void addSideModeRules(Rules& rules);
void addTutorialRules(Rules& rules);
void addBagRules(Rules& rules);
void addMailRules(Rules& rules);
void addGuildRules(Rules& rules);
void addSocialRules(Rules& rules);
void addRankRules(Rules& rules);
void addDemoRules(Rules& rules);
void addActivityModelRules(Rules& rules);
void addActivityRules(Rules& rules);
void addActivityRewardRules(Rules& rules);
// A use of one of the bag's choice packs, answered with the choice (true);
// false leaves any other item to the bag (ActivityRewardWorld.cpp).
bool useChoicePack(const msg::DceUseProp& use, Exchange& ex);
void addArenaRules(Rules& rules);
void addCrossServerRules(Rules& rules);
void addChampionshipRules(Rules& rules);
// The purchases of the contests' exchange rows (ContestExchangeWorld.cpp; from addChampionshipRules).
void addContestExchangeRules(Rules& rules);
void addRushHourRules(Rules& rules);
void addGuildTournamentRules(Rules& rules);
void addCampWarRules(Rules& rules);
void addOceanWarRules(Rules& rules);
void addGuildWarRules(Rules& rules);  // from addOceanWarRules
void addGuildPortRules(Rules& rules);  // from addOceanWarRules
void addPlunderRules(Rules& rules);
void addEventShopRules(Rules& rules);
void addEventRechargeRules(Rules& rules);
void addEventBoardRules(Rules& rules);
void addEventGoodsRules(Rules& rules);
void addEventCardRules(Rules& rules);
void addEventDrawRules(Rules& rules);
void addEventGuildRules(Rules& rules);
void addEventGiftRules(Rules& rules);
void addEventSeasonalRules(Rules& rules);
// The first-time notices and the welcome-back offer (NoticeWorld.cpp; last of the rules).
void addNoticeRules(Rules& rules);
// The contribution the account's guild donations gave on the server day of
// `ex` (0 on a day without one) (GuildWorld.cpp); the day's record of them:
// the contribution ("points") and the number of donations ("times").
long long donatedToday(Exchange& ex);
nlohmann::json& donationsToday(Exchange& ex);
// Whether the account belongs to a guild (GuildWorld.cpp).
bool inGuild(Exchange& ex);
// Whether the player `uid` is on the account's friend list (SocialWorld.cpp).
bool isFriend(Exchange& ex, const std::string& uid);
// A mail of template `mailid` with its parameters put into the account's
// system mailbox, where the next list shows it, and pushed as a new mail (MailWorld.cpp).
void deliverMail(Exchange& ex, int mailid, const std::vector<std::string>& params);
// A battle won (BattleWorld.cpp): its gold and experience join the record,
// the experience raising the level by the level table (LevelRows.h); the
// record is pushed and the marks passed are announced.
void payBattle(Exchange& ex, long long gold, long long exp);
// The battle world's answer to a battle start: the recorded battle's start
// reply (for the type and target asked) and report, its win paid; `pay` in
// place of the recorded battle's own gold and experience (a campaign stage's
// row). The start reply as sent.
struct BattlePay {
    long long gold = 0, exp = 0;
};
msg::DseBattleStart playRecordedBattle(Exchange& ex, const BattlePay* pay);
// The first-time notices of the marks a level-up from `from` to `to` passed, each once per account.
void announceLevelsReached(Exchange& ex, long long from, long long to);
// What the server pushes of its own accord after a login waits this long
// after the record's request, so that it comes after the login burst.
inline constexpr double kAfterLoginBurst = 2;

}  // namespace kh::devserver::world
