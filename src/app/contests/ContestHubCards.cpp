#include "app/contests/ContestHubCards.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/tables/GlobalArenaTables.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/campaign/CombatHub.h"
#include "app/ports/events/EventBanners.h"
#include "app/ports/HeldInterruptions.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "platform/Places.h"
#include "app/ports/HubList.h"

namespace kh {

namespace contesthub {

using ports::HubCard;
using ports::HubCardGate;
using ports::HubList;
using ports::JumpKind;
using ports::JumpTarget;

constexpr int kArenaLevel = 15;
constexpr int kPlunderLevel = 19;

int level() { return scenekit::playerLevel(); }
void openHub() { places::open(ports::CombatHub{}); }
ports::JumpKey mode(int number) { return {JumpKind::HubMode, number}; }

// Whether the global arena opens over the hub (the cross-server list clears it).
bool globalAreanOverHub = true;

// A gate that refuses: true, with its text as a toast when it has one.
bool refused(const std::pair<bool, std::string>& gate) {
    if (gate.first) return false;
    if (!gate.second.empty()) scenekit::toast(gate.second);
    return true;
}

void openArena() {
    if (level() < kArenaLevel) return scenekit::levelToast(kArenaLevel);
    // The hub stands beneath the arena (made when none is open: the way back
    // from an arena fight), so that the arena's close leads back to it;
    // while a sequence the player is led through holds the interruptions the
    // arena stands alone, and its close leads on where the sequence goes.
    if (ports::interruptionsHeld()) places::open(ports::CloseCombatHub{});
    else openHub();
    ArenaPanel::open();
}

void getPlunderList() {
    PlunderSystem::instance().GetPlunderList();
}

void openPlunder() {
    if (level() < kPlunderLevel) return scenekit::levelToast(kPlunderLevel);
    openHub();
    getPlunderList();
}

void openBiwu() {
    auto& b = BiwuSystem::instance();
    if (refused(b.getBiwuCanUse())) return;
    b.StarBiwuSystem();
}

void startBiwu() {
    BiwuSystem::instance().StarBiwuSystem();
}

void openGlobalArean(bool fromContest) {
    auto& arena = GlobalAreanSystem::instance();
    if (refused(arena.getGlobalAreanCanUse())) return;
    if (globalAreanOverHub) openHub();
    arena.openGlobalAreanPanel(fromContest);
}

void openWorldBattle() {
    auto& w = WorldBattleSystem::instance();
    if (!w.getCanUse()) {
        auto base = GlobalArenaBaseDataLib::getDataById(1);
        if (base && level() < base->reqLevel) return scenekit::levelToast(base->reqLevel);
        return scenekit::toast(scenekit::text("panel_active_game_txt_comment_1"));
    }
    w.PanelType = 2;
    w.OpenPanel();
}

// The cross-server guild battle's way back: its gate, the hub beneath
// where the contest wants it, then the contest.
void backToGlobalGuildBattle() {
    auto& battle = GlobalGuildBattleSystem::instance();
    if (refused(battle.getGlobalGuildBattleCanUse())) return;
    if (battle.getShowActiviPanel()) openHub();
    // The entry test refuses: nothing opens the contest.
    if (battle.getGlobalGuildBattleCanUse().first) battle.openMainPanel();
}

void openWorldBattleWhereLeft() {
    WorldBattlePanel::new_();
    const auto& w = WorldBattleSystem::instance();
    switch (w.OpenPath) {
        case 1: WorldBattleMyFightPanel::new_(); break;
        case 2: WorldBattleDuiZhenPanel::new_(0); break;
        case 3: WorldBattleDuiZhenPanel::new_(1); break;
        case 4: WorldBattlePanel::onDuoFuJinRuClicked(); break;
        default: break;
    }
}

void backToWorldBattle() {
    openHub();
    openWorldBattleWhereLeft();
}

std::pair<bool, std::string> peakGate() {
    auto& s = DianFengTiaoZhanSystem::instance();
    return s.getBattleCanUse();
}

// The rush-hour ladder's card: before the first season its toast; the hub
// beneath while the ladder wants it, then the state request, whose reply
// opens the ladder.
void openRushHour() {
    auto& r = RushHourSystem::instance();
    if (refused(r.getBattleCanUse())) return;
    if (r.beforeFirstSeason()) return scenekit::toast(scenekit::text("panel_rushhour_ac_wind_1"));
    if (r.getShowActiviPanel()) openHub();
    r.OpenPanel();
}

void openPeak() {
    auto& s = DianFengTiaoZhanSystem::instance();
    if (refused(peakGate())) return;
    if (!s.SpeTimeCheckFun()) return scenekit::toast(scenekit::text("panel_dftz_error_2"));
    if (s.getShowActiviPanel()) openHub();
    s.SocketOpen();
}

std::pair<bool, std::string> guildTournamentGate() {
    auto& s = GuildBattlePVPSystem::instance();
    return s.getGlobalGuildBattleCanUse();
}

void openGuildTournament() {
    auto& s = GuildBattlePVPSystem::instance();
    const auto [open, text] = s.getGlobalGuildBattleCanUse();
    if (!open) return scenekit::toast(text);
    s.openMainPanel();
}

// The days until a cross-server contest opens, from its base table's begin day.
std::pair<bool, std::string> crossServerAge() {
    auto row = GlobalArenaBaseDataLib::first();
    const long long left = row ? scenekit::serverDaysLeft(row->beginDay) : 0;
    return {left <= 0, scenekit::text("panel_active_game_campBattle_desc_2_1", {left})};
}

JumpTarget hubLink(int number, void (*open)()) { return ports::oneShotHubLink(number, open); }

// A card's description of those pieces.
std::function<ports::CardLine()> described(std::vector<std::string> keys) {
    return ports::pieces([](const std::string& k) { return scenekit::text(k); }, std::move(keys));
}

void addArenaHubRecords() {
    const auto addCard = ports::addHubCard;
    addCard({"arena", HubList::Versus, 5, "panel_active_game_arena_title", "arena",
             [] {
                 auto g = ports::levelGate(level(), kArenaLevel);
                 g.ribbon = ports::EventBanners::get().GetIfAnnualDoubleOneOpen();
                 return g;
             },
             // "Attempts left: N today", the day's arena fights, N green above 0, red otherwise.
             [](LayoutNode&) {
                 auto& a = ArenaSystem::instance();
                 return ports::CardLine{std::vector<ports::CardPiece>{
                     {scenekit::text("panel_active_game_defence_desc_2")},
                     ports::countPiece(std::max(0, a.remaincount())),
                     {scenekit::text("panel_active_game_defence_desc_2_3")}}};
             },
             openArena, {}, described({"panel_active_game_arena_desc_1", "panel_active_game_arena_desc_1_2"})});
    // The weekly tournament: grey with its gate's text (its level, or the days
    // until it first opens), which a tap shows.
    addCard({"biwu", HubList::Versus, 17, "panel_guard_biwu_title", "guard_biwu",
             [] {
                 auto& b = BiwuSystem::instance();
                 return ports::textGate(b.getBiwuCanUse(), false);
             },
             [](LayoutNode&) { return scenekit::text("panel_guard_biwu_comment_82"); }, openBiwu, {},
             described({"panel_guard_biwu_comment_83", "panel_guard_biwu_comment_84", "panel_guard_biwu_comment_85",
                        "panel_guard_biwu_comment_86"}),
             true});
    const auto addTarget = ports::addJumpTarget;
    addTarget({mode(11), {}, startBiwu, HubList::Versus});
    addTarget({mode(20), {}, startBiwu});
    // The daily task's (2) and the achievement's (19) link to the arena: the
    // arena opens above the hub the link brought the player to.
    addTarget(hubLink(2, [] { ArenaPanel::open(); }));
    addTarget(hubLink(19, [] { ArenaPanel::open(); }));
}

void addPlunderHubRecords() {
    // The plunder card counts the plunder tokens.
    ports::addHubCard({"plunder", HubList::Versus, 4, "panel_active_game_newadd_title_1", "guard_new_add_2",
                       [] { return ports::levelGate(level(), kPlunderLevel); },
                       // The tokens, green above 0, red otherwise.
                       [](LayoutNode&) {
                           const auto* player = PlayerOptData::find();
                           return ports::CardLine{std::vector<ports::CardPiece>{
                               {scenekit::text("panel_active_game_lueduo_1")},
                               ports::countPiece(player ? player->getElectric() : 0),
                               {scenekit::text("panel_active_game_lueduo_1_2")}}};
                       },
                       openPlunder, {},
                       described({"panel_active_game_newadd_desc_1", "panel_active_game_newadd_desc_1_2"}), false,
                       // Pieces that make a whole part or medal: green over the picture, locked or not.
                       [](LayoutNode& card) {
                           scenekit::cardBadge(card,
                                               PlunderPanel::OneKeyHeChengRedFlag()
                                                   ? scenekit::text("panel_paper_txt_show_comment_1")
                                                   : std::string{},
                                               engine::Color3B{0, 255, 0});
                       }});
    ports::addJumpTarget({mode(4), {}, getPlunderList, HubList::Versus});
    ports::addJumpTarget(hubLink(1, getPlunderList));
}

void addCrossServerHubRecords() {
    const auto addCard = ports::addHubCard;
    // The global arena: its gate's text is the counter line, open or not.
    auto globalGate = [] {
        auto& arena = GlobalAreanSystem::instance();
        return arena.getGlobalAreanCanUse();
    };
    addCard({"global", HubList::Versus, 16, "panel_guard_global_arean_title", "guard_global_arean_icon",
             [globalGate] { return ports::textGate(globalGate(), false); },
             [globalGate](LayoutNode&) { return globalGate().second; }, [] { openGlobalArean(false); }, {},
             described({"panel_guard_global_arean_txt_36", "panel_guard_global_arean_txt_37"}), true});
    // The world battle waits for its server age, then for its level.
    addCard({"worldbattle", HubList::Versus, 18, "panel_active_game_newadd_title_4", "worldbattle_zhengba_bg",
             [] {
                 auto row = GlobalArenaBaseDataLib::getDataById(1);
                 return ports::ageLevelGate(row ? scenekit::serverDaysLeft(row->beginDay) : 0, level(),
                                            row ? row->reqLevel : 0);
             },
             {}, openWorldBattle, {},
             described({"panel_guildBattle_ui_5", "panel_active_game_globalCampBattle_desc_1_2",
                        "panel_active_game_globalCampBattle_desc_1_3", "panel_active_game_globalCampBattle_desc_1_4"}),
             true});
    ports::addJumpTarget({mode(12), crossServerAge, openWorldBattle, HubList::Versus});
    // The rush-hour ladder: grey with its level while the gate refuses, which a tap shows.
    addCard({"rushhour", HubList::Versus, 19, "panel_rushhour_ui_main_title", "main_rushhour",
             [] { return ports::textGate(RushHourSystem::instance().getBattleCanUse(), true); }, {}, openRushHour});
}

void addChampionshipHubRecords() {
    const auto addCard = ports::addHubCard;
    // The all-server championship has no card: the cross-server activity
    // list opens it. The peak challenge's card: grey with the gate's text while it refuses.
    addCard({"dianfengtiaozhan", HubList::Versus, 22, "panel_dftz_main_title", "dianfengtiaozhan_ac_icon",
             [] { return ports::textGate(peakGate(), false); },
             [](LayoutNode&) { return scenekit::text("panel_dftz_ac_game_comment_1"); }, openPeak, {},
             described({"panel_dftz_ac_txt_1", "panel_dftz_ac_txt_2"}), true});
}

void addGuildTournamentHubRecords() {
    // The guild tournament's card: grey with the gate's text, which a tap shows.
    ports::addHubCard({"guildtournament", HubList::Versus, 20, "panel_GuildBattlePVPPanel_main_title",
                       "arean_games_globalGuildBattle", [] { return ports::textGate(guildTournamentGate(), true); },
                       {}, openGuildTournament, {},
                       described({"panel_globalGuildBattle_txt_82", "panel_guard_biwu_comment_84",
                                  "panel_guard_biwu_comment_85", "panel_globalGuildBattle_txt_72"}),
                       true});
    ports::addJumpTarget({mode(27), {}, openGuildTournament, HubList::Versus});
}

}  // namespace contesthub

void addArenaHubRecords() { contesthub::addArenaHubRecords(); }
void addPlunderHubRecords() { contesthub::addPlunderHubRecords(); }
void addCrossServerHubRecords() { contesthub::addCrossServerHubRecords(); }
void addChampionshipHubRecords() { contesthub::addChampionshipHubRecords(); }
void addGuildTournamentHubRecords() { contesthub::addGuildTournamentHubRecords(); }

void backToArena() { contesthub::openArena(); }
void backToPlunder() { contesthub::openPlunder(); }
void backToGlobalArean(bool fromContest) { contesthub::openGlobalArean(fromContest); }
void backToGlobalGuildBattle() { contesthub::backToGlobalGuildBattle(); }
void backToWorldBattle() { contesthub::backToWorldBattle(); }
void openWorldBattleWhereLeft() { contesthub::openWorldBattleWhereLeft(); }
void setGlobalAreanOverHub(bool overHub) { contesthub::globalAreanOverHub = overHub; }

}  // namespace kh
