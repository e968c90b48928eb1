// The map wars on the combat-mode hub: the cards of the camp battle, the
// cross-server camp battle and the island guild battle with their auto-fight
// badges, their jump targets, and the ocean battle's card and entry.

#include <array>
#include <string>
#include <vector>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/tables/GuildBattleTables.h"
#include "app/kit/LayoutLoader.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/Campaign.h"
#include "platform/Places.h"
#include "app/ports/HubList.h"

namespace kh {

namespace warhub {

using ports::HubCard;
using ports::HubCardGate;
using ports::HubList;
using ports::JumpKind;

// The wars' badges stand until 20:20:00 of the server day.
constexpr int kBadgeUntil = 20 * 3600 + 20 * 60;

// The hub beneath and the ocean battle's season screen.
void reopenOceanBattle() {
    places::open(ports::CombatHub{});
    AtlanticeBattleSystem::instance().OpenPanel();
}

// The hub's card: its gate's text when it refuses, else the season screen
// over the hub. The way back from the sea map has no gate: a player who was
// let in always comes back to the season screen.
void openOceanBattle() {
    const auto gate = AtlanticeBattleSystem::instance().getBattleCanUse();
    if (!gate.first) {
        if (!gate.second.empty()) scenekit::toast(gate.second);
        return;
    }
    reopenOceanBattle();
}

// Open once the server has run a camp battle's begin days; `refusal` names the
// days left unless it is the plain "not yet" text.
template <class Lib>
std::pair<bool, std::string> campAge(const char* refusal, bool namesDays) {
    auto row = Lib::first();
    const long long left = row ? scenekit::serverDaysLeft(row->beginDay) : 0;
    return {left <= 0, namesDays ? scenekit::text(refusal, {left}) : scenekit::text(refusal)};
}

void enterCampBattle() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.enterCampBattle(); });
}

void enterGlobalCampBattle() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.enterGlobalCampBattle(); });
}

// A camp battle's card waits for its server age, then for its level.
template <class Lib>
HubCardGate campGate() {
    auto row = Lib::getData();
    return ports::ageLevelGate(row ? scenekit::serverDaysLeft(row->beginDay) : 0, scenekit::playerLevel(),
                               row ? row->reqLevel : 0);
}

// The guild war's card waits for the first war day, then wants a guild; it
// sorts by the table's begin day and the guild alone.
HubCardGate guildGate() {
    HubCardGate g;
    const long long left = GuildBattleSystem::instance().getStartDays();
    const bool inGuild = PlayerOptData::instance().getHaveGuild();
    if (left > 0) {
        g.lockLine = "panel_active_game_campBattle_desc_2_1";
        g.lockArg = static_cast<int>(left);
        g.refusal = "panel_active_game_txt_comment_1";
    } else if (!inGuild) {
        g.lockLine = g.refusal = "panel_guildBattle_contribute_25";
    }
    g.locked = !g.refusal.empty();
    auto row = GuildBattleBaseDataLib::getData();
    g.open = scenekit::serverDaysLeft(row ? row->beginDay : 0) <= 0 && inGuild;
    return g;
}

// Whether a war's badge stands now: from the VIP level, on its two weekdays
// (0 Sunday), before 20:20:00 of the server day.
bool badgeDay(int vip, std::array<int, 2> weekdays) {
    const auto* clock = ServerClock::find();
    if (!clock || PlayerOptData::instance().getViplevel() < vip) return false;
    const auto now = clock->serverWallClock();
    if (now.weekday != weekdays[0] && now.weekday != weekdays[1]) return false;
    return now.hour * 3600 + now.minute * 60 + now.second < kBadgeUntil;
}

// The auto-fight badge: green when auto-fight is set, red when it is not.
void autoFightBadge(LayoutNode& card, bool shown, bool autoFight) {
    scenekit::cardBadge(card,
                        !shown ? std::string{}
                               : scenekit::text(autoFight ? "ui_campBattle_campLite_yesAI" : "ui_campBattle_campLite_notAI"),
                        autoFight ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0});
}

// The camp battles' counter line is their daily start; drawing it draws the
// badge (an open card's only: a locked one never shows it).
template <class Lib>
std::function<std::string(LayoutNode&)> campCounter(const char* line, int vip, std::array<int, 2> weekdays, int flag) {
    return [line, vip, weekdays, flag](LayoutNode& card) {
        autoFightBadge(card, badgeDay(vip, weekdays), ports::Campaign::get().getAutoFlags()[static_cast<std::size_t>(flag)]);
        auto row = Lib::getData();
        return scenekit::text(line, {ports::cardClock(row ? row->startTime : library::List<std::string>{})});
    };
}

std::string guildCounter(LayoutNode& card) {
    const auto flags = ports::Campaign::get().getAutoFlags();
    const bool shown = badgeDay(3, {1, 4}) && GuildBattleSystem::instance().getIsQualifications();
    if (shown && !flags[2] && flags[3])
        scenekit::cardBadge(card, scenekit::text("panel_guildBattle_contribute_7"), {0, 0, 255});
    else
        autoFightBadge(card, shown, flags[2]);
    auto row = GuildBattleBaseDataLib::getData();
    return scenekit::text("panel_guildBattle_ui_3", {ports::cardClock(row ? row->battleStartTime : library::List<std::string>{})});
}

// The guild war over the hub: only while its switch is on.
void enterGuildWar() {
    if (!ports::ActivitySwitches::get().getGuildBattleIsOpenFlag())
        return scenekit::toast(scenekit::text("panel_guildBattle_contribute_26"));
    GuildBattleSystem::instance().isOpenContributeRank = true;
    scenekit::send([](SocketSender& s) {
        s.getGuildData();
        s.enterGuildCampBattle();
        s.getGuildBattleData();
    });
}

std::function<ports::CardLine()> described(std::vector<std::string> keys) {
    return ports::pieces([](const std::string& k) { return scenekit::text(k); }, std::move(keys));
}

// The war's own first piece, then what every war card says.
std::vector<std::string> warDescription(const char* first) {
    return {first, "panel_active_game_globalCampBattle_desc_1_2", "panel_active_game_globalCampBattle_desc_1_3",
            "panel_active_game_globalCampBattle_desc_1_4"};
}

void addWarCards() {
    const auto addCard = ports::addHubCard;
    // The camp battle: its badge from VIP 4 on Tuesdays and Fridays.
    addCard({"camp", HubList::Versus, 13, "panel_active_game_campBattle_title", "pacific_ocean",
             campGate<CampBattleBaseDataLib>,
             campCounter<CampBattleBaseDataLib>("panel_active_game_campBattle_desc_2_3", 4, {2, 5}, 0), enterCampBattle, {},
             described({"panel_active_game_campBattle_desc_1", "panel_active_game_campBattle_desc_1_2",
                        "panel_active_game_campBattle_desc_1_3", "panel_active_game_campBattle_desc_1_4"})});
    // The cross-server camp battle: from VIP 6 on Wednesdays and Saturdays.
    addCard({"crossCamp", HubList::Versus, 14, "panel_active_game_globalCampBattle_title", "globalCampbattle_icon",
             campGate<GlobalCampBattleBaseDataLib>,
             campCounter<GlobalCampBattleBaseDataLib>("panel_active_game_globalCampBattle_desc", 6, {3, 6}, 1),
             enterGlobalCampBattle, {}, described(warDescription("panel_active_game_globalCampBattle_desc_1")), true});
    // The island guild battle: from VIP 3 on Mondays and Thursdays, for a
    // guild that has signed up among the first 20; prepared shows in blue.
    addCard({"guild", HubList::Versus, 15, "panel_active_game_newadd_title_2", "guard_new_add_1", guildGate, guildCounter,
             enterGuildWar, {}, described(warDescription("panel_guildBattle_ui_4"))});
}

void addMapWarHubRecords() {
    addWarCards();
    // The ocean battle keeps a card, after the other versus modes: the
    // cross-server activity list does not list it, so without the card a
    // commander would have no way in before a first battle of it. Its entry
    // names the level when it refuses.
    // Its data reply to the hub's requests opens the hub.
    HubCard ocean{"atlantice", HubList::Versus, 23, "panel_ActivityAtlanticeBattle_title", "atlantice_battle",
                  [] {
                      auto row = oceanBattleBaseDataLib::getDataById(1);
                      return ports::levelGate(scenekit::playerLevel(), row ? row->reqLevel : 15);
                  },
                  {}, openOceanBattle};
    ocean.opensOnReply = [] { AtlanticeBattleSystem::instance().setShowActiviPanel(true); };
    ports::addHubCard(std::move(ocean));

    const auto addTarget = ports::addJumpTarget;
    auto mode = [](int number) { return ports::JumpKey{JumpKind::HubMode, number}; };
    const char* daysLeft = "panel_active_game_campBattle_desc_2_1";
    addTarget({mode(6), [daysLeft] { return campAge<CampBattleBaseDataLib>(daysLeft, true); }, enterCampBattle,
               HubList::Versus});
    addTarget({mode(19), [] { return campAge<CampBattleBaseDataLib>("panel_active_game_txt_comment_1", false); },
               enterCampBattle});
    addTarget({mode(8), [daysLeft] { return campAge<GlobalCampBattleBaseDataLib>(daysLeft, true); },
               enterGlobalCampBattle, HubList::Versus});
    // The island guild battle: only for a guild member, and only while the
    // guild war runs.
    addTarget({mode(7),
               [] {
                   const bool guild = PlayerOptData::instance().getHaveGuild();
                   return std::pair{guild, guild ? std::string{} : scenekit::text("panel_guildBattle_contribute_25")};
               },
               enterGuildWar, HubList::Versus});

    // The daily tasks' links into the camp battles (6, 7) and the island guild
    // battle's contribution ranking (8) and its panels (9, 10), taken once by
    // the hub's build.
    addTarget(ports::oneShotHubLink(6, enterCampBattle));
    addTarget(ports::oneShotHubLink(7, enterGlobalCampBattle));
    addTarget(ports::oneShotHubLink(8, [] {
      GuildBattleSystem::instance().isOpenContributeRank = true;
      scenekit::send([](SocketSender& s) {
          s.getGuildData();
          s.getGuildBattleData();
      });
  }));
    for (const int panel : {1, 2})
        addTarget(ports::oneShotHubLink(8 + panel, [panel] {
          auto& war = GuildBattleSystem::instance();
          war.isOpenContributeRank = true;
          war.isOpenPanelIndex = panel;
          scenekit::send([](SocketSender& s) {
              s.getGuildData();
              s.enterGuildCampBattle();
              s.getGuildBattleData();
          });
      }));
}

}  // namespace warhub

void addMapWarHubRecords() { warhub::addMapWarHubRecords(); }
void openOceanBattleOverHub() { warhub::reopenOceanBattle(); }

}  // namespace kh
