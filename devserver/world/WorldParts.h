#pragma once
// The standard world is put together from one part per feature: each adds
// its scripted replies (and whatever else of the world it needs) to the JSON
// world description that standardWorld() builds. A part writes only the
// requests of its own feature.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rules.h"
#include "battle.pb.h"

namespace kh::msg {
class DceBuy;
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
// Whether the item is a draw item of the shop's blueprint draws (ShipyardWorld.cpp).
bool isDrawItem(int item);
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
// The side modes (PveWorld.cpp; called by addCampaignRules).
void addPveRules(Rules& rules);
// The side modes' smaller operations (SideModeWorld.cpp; called by addPveRules).
void addSideModeRules(Rules& rules);
void addTutorialRules(Rules& rules);
void addBagRules(Rules& rules);
void addMailRules(Rules& rules);
void addGuildRules(Rules& rules);
void addSocialRules(Rules& rules);
void addRankWorld(nlohmann::json& world);
void addRankRules(Rules& rules);
// The commander's place in the ranking of `type` as the world holds it
// (0: not ranked), which the screens that name it beside their list read.
int rankingPlace(const nlohmann::json& state, int type);
void addDemoRules(Rules& rules);
void addActivityRules(Rules& rules);
void addActivityRewardRules(Rules& rules);
// A use of one of the bag's choice packs, answered with the choice (true);
// false leaves any other item to the bag (ActivityRewardWorld.cpp).
bool useChoicePack(const msg::DceUseProp& use, Exchange& ex);
void addArenaRules(Rules& rules);
void addCrossServerRules(Rules& rules);
void addChampionshipRules(Rules& rules);
// A purchase of one of the contests' exchange rows (ContestExchangeWorld.cpp),
// answered (true); false leaves any other row to the shop (BagWorld.cpp).
bool buyContestExchange(const msg::DceBuy& q, Exchange& ex);
// A use of the pick-one pack, answered with its choice (true); false leaves
// any other item to the bag (EventSeasonalWorld.cpp).
bool usePickOnePack(const msg::DceUseProp& q, Exchange& ex);
void addRushHourRules(Rules& rules);
// The rush-hour ladder's fights a phase (rankChallengeTimes of rankBaseData.txt's row 1).
int rushFightsAPhase();
// The ladder's rewards as the shipped tables give them: the fight-count
// rewards ("rankChallengeReward.txt": the fights wanted and the gift), the
// grade rewards ("rankDanReward.txt") and the period rewards
// ("rankStageReward.txt"), each a row id and its gift package.
struct RushFightReward {
    int id, times, gift;
};
struct RushGift {
    int id, gift;
};
const std::vector<RushFightReward>& rushFightRewards();
const std::vector<RushGift>& rushGradeGifts();
const std::vector<RushGift>& rushPeriodGifts();
// The rush hour's welfare announced after the login, where the world has it on offer (RushHourWorld.cpp).
void rushWelfareAfterLogin(Exchange& ex);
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
// The welcome-back offer's reward (NoticeWorld.cpp; last of the rules).
void addNoticeRules(Rules& rules);
// After every rule: a request that moved the commander's power (the line-up,
// its ships or their captains changed) pushes the commander's record with
// the new power, unless the rule pushed it already (BattleWorld.cpp).
void pushPowerChanges(Rules& rules);
// What the login burst (addPlayerRules) takes from the other parts, in its order:
// the five-day recharge begun on the login's day (EventRechargeWorld.cpp), the
// campaign's counts started again on a new day (CampaignWorld.cpp), the burst's
// switch rows, server start and red dots from state["switches"]
// (ActivityModelWorld.cpp), then, after the burst, the award list and the
// notices of unread reports (MailWorld.cpp), the first-time notices due and
// the welcome-back offer (NoticeWorld.cpp).
void rechargeDaysAtLogin(Exchange& ex);
void campaignDayAtLogin(Exchange& ex);
void switchesAtLogin(Exchange& ex);
void mailAfterLogin(Exchange& ex);
void noticesAfterLogin(Exchange& ex);
// The red dots the server sends unasked (DseActiveTips): the home port's
// marks, the activity dots of state["switches"]["functips"] and whether a
// newcomers' dispatch milestone waits for its claim (ActivityModelWorld.cpp).
// The login burst sends them, and so does a dispatch that reaches a
// milestone or a claim that takes one; each sends them whole, since the
// client sets every dot from each.
void pushActiveTips(Exchange& ex);
// Whether a dispatch milestone the account's senior dispatches reached is
// not claimed yet (ActivityRewardWorld.cpp).
bool spyMilestoneWaiting(Exchange& ex);
// The contribution the account's guild donations gave on the server day of
// `ex` (0 on a day without one) (GuildWorld.cpp); the day's record of them:
// the contribution ("points") and the number of donations ("times").
long long donatedToday(Exchange& ex);
nlohmann::json& donationsToday(Exchange& ex);
// Whether the account belongs to a guild (GuildWorld.cpp).
bool inGuild(Exchange& ex);
// The guild contribution the commander has to spend (his member record's
// "contribute", which his donations raise beside the total), and a spend of
// it (the caller has checked that it is held) (GuildWorld.cpp).
long long guildContribution(Exchange& ex);
void spendGuildContribution(Exchange& ex, long long points);
// Whether the commander holds a gold island (PveWorld.cpp).
bool holdsGoldIsland(Exchange& ex);
// Whether the player `uid` is on the account's friend list (SocialWorld.cpp).
bool isFriend(Exchange& ex, const std::string& uid);
// A mail of template `mailid` with its parameters put into the account's
// system mailbox, where the next list shows it, and pushed as a new mail (MailWorld.cpp).
void deliverMail(Exchange& ex, int mailid, const std::vector<std::string>& params);
// A battle won (BattleWorld.cpp): its gold and experience join the record,
// the experience raising the level by the level table (LevelRows.h); the
// record is pushed and the marks passed are announced.
void payBattle(Exchange& ex, long long gold, long long exp);
// A battle won teaches the formations the account has due
// (state["fleet"]["formationsDue"]: {"id", "level"}) whose level the
// commander has reached (ShipsWorld.cpp): each joins the formation list at
// level 1, the list is pushed and the last one learnt announced
// (DseShipFormationAddNotice); a formation known already is dropped.
void teachFormationsDue(Exchange& ex);

// The battle types of the battle start (DceBattleStart's type) the world tells apart.
inline constexpr int kBattleCampaign = 1, kBattleElite = 2, kBattleArena = 3, kBattleLines = 4, kBattlePlunder = 8,
                     kBattleOilField = 9, kBattleArmada = 14, kBattleStageTower = 16, kBattleGuildBoss = 19,
                     kBattleWorldCampaign = 40, kBattleOffshore = 42, kBattleOceanCruise = 44, kBattleFleetRaid = 46,
                     kBattlePlaneStage = 47;
// A battle start refused because the line-up holds no ship the account owns.
inline constexpr int kNoShipsReady = 4;
// A move of the port wars (the camp war, the cross-server camp war, the
// island guild war) refused while the fleet's cool-down runs.
inline constexpr int kStillInCoolDown = 5;

// A fight of the battle start asked (BattleWorld.cpp, the report of
// BattleReport.h): the player's line-up against `enemy`, its start reply
// (the request's type, target and rank, the two sides, the stars and, won,
// `pay`) and its report. fightOf only computes it (its start's result is
// kNoShipsReady for an empty line-up); sendFight replies the start and the
// report and, won, pays the gold and experience (payBattle, when there are
// any) and grants the drops; either way the fight is counted for the tasks
// (countBattle).
// playBattle does both. A mode that takes a cost checks the fight's result
// first, so that a refused start takes nothing.
struct BattlePay {
    long long gold = 0, exp = 0;
    msg::DropList drops;
};
struct EnemyFleet;
struct Fight {
    msg::DseBattleStart start;
    msg::DseBattleInfo info;
};
Fight fightOf(Exchange& ex, const EnemyFleet& enemy, const BattlePay& pay);
// The same with both sides given (a mode's own fleet against a player's).
Fight fightOf(Exchange& ex, const msg::TacticInfo& mine, msg::TacticInfo theirs, const BattlePay& pay);
void sendFight(Exchange& ex, const Fight& fight, const BattlePay& pay);
msg::DseBattleStart playBattle(Exchange& ex, const EnemyFleet& enemy, const BattlePay& pay);
// The recorded battle's start and report (RecordedBattle.h) for the battle
// start asked: the first-start demo's stage. That stage has no row and no
// enemy of the tables: the demo shows a fixed battle of a full fleet of eight
// with a bench ship, which a new commander does not own, so its report is
// the recorded one; every other fight is the line-up's own.
void playRecordedBattle(Exchange& ex);
// The fight of a mode's operation that is not a battle start of its own (the
// fleet raid's attack, the offshore exercise's next stage): the battle start
// of `type` against `target` computed on the account of `ex`, its outcome
// known before anything is sent; send() replies it on `ex` as sendFight does.
class OperationFight {
public:
    OperationFight(Exchange& ex, int type, const std::string& target, const EnemyFleet& enemy, BattlePay pay = {});
    const msg::DseBattleStart& start() const { return fight_.start; }
    void send();

private:
    Exchange& ex_;
    msg::DceBattleStart request_;
    BattlePay pay_;
    Fight fight_;
};

// The modes' answers to a battle start of their type (the battle rule of
// BattleWorld.cpp passes each its own): the campaign's normal, elite and
// world stages and the pirate and transport lines (CampaignWorld.cpp), the
// arena (ArenaWorld.cpp), plunder (PlunderWorld.cpp), the guild boss
// (GuildWorld.cpp), the plane stages (PveWorld.cpp), and the stage tower,
// the oil field and the cruise islands' pirates (SideModeWorld.cpp). A
// cruise island's pirate beaten leaves its island held and idle, so a
// cruise can be sent from it.
void campaignBattle(Exchange& ex);
void arenaBattle(Exchange& ex);
void plunderBattle(Exchange& ex);
void guildBossBattle(Exchange& ex);
void planeStageBattle(Exchange& ex);
void stageTowerBattle(Exchange& ex);
void oilFieldBattle(Exchange& ex);
void cruisePirateBattle(Exchange& ex);
void armadaBattle(Exchange& ex);

// The armada's rules as the shipped tables give them: row 1 of
// "bigSeven.txt" (the weekdays, 1 Monday to 7 Sunday, and the hour and
// minute it comes into port on them, the attempts a day and the free ones
// among them, the gold of a challenge: basicgold and the damage, up to
// damagelimit, times goldRatio over goldRatio_1) and "bigSevenPrice.txt"
// (the gems of each attempt of the day, by its number, the first 1).
struct ArmadaRules {
    std::vector<int> openDays;
    int openHour = 0, openMinute = 0;
    int attempts = 0, freeAttempts = 0;
    long long goldRatio = 0, damageLimit = 0, basicGold = 0, goldRatioOver = 1;
};
const ArmadaRules& armadaRules();
const std::vector<int>& armadaAttemptPrices();

// What the player does that the tasks count (TaskWorld.cpp): each daily
// task, challenge task, achievement and full assault task counts one of them.
enum class Play {
    BattleWon,
    CampaignWon,
    EliteSwept,
    EliteCleared,
    WorldCampaignFought,
    ArenaFought,
    ArenaWon,
    PirateWaveCleared,
    ConvoyEscorted,
    OilFieldDefended,
    PartsPlundered,
    ArmadaChallenged,
    CampWarFought,
    CrossCampWarFought,
    GuildWarFought,
    ShipUpgraded,
    ShipBuilt,
    ShipRefitted,
    ScienceStarted,
    CaptainUpgraded,
    SuppliesCollected,
    PlotBattleWon,
    ItemBought,
    SeikoTrained,
    TowerFought,
};
// `times` of one deed counted by every task that counts it.
void countPlay(Exchange& ex, Play what, int times = 1);
// A battle fought (its start reply, `times` over for a sweep's rounds) as the
// tasks count it: by its type, target and outcome.
void countBattle(Exchange& ex, const msg::DseBattleStart& battle, int times = 1);
// The full assault's task counting the deed (PveWorld.cpp).
void countFullAssault(Exchange& ex, Play what, int times);
// The task lists (TaskWorld.cpp).
void addTaskWorld(nlohmann::json& world);
void addTaskRules(Rules& rules);
// The first-time notices of the marks a level-up from `from` to `to` passed, each once per account.
void announceLevelsReached(Exchange& ex, long long from, long long to);
// What the server pushes of its own accord after a login waits this long
// after the record's request, so that it comes after the login burst.
inline constexpr double kAfterLoginBurst = 2;

}  // namespace kh::devserver::world
