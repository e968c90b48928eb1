#include "app/campaign/screens/PveHubCards.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/ChengJiuSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/PveBoardModules.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/StageModeTables.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/events/EventBanners.h"
#include "app/shell/managers/EventManager.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/HubList.h"
#include "app/shell/core/Config.h"
#include "engine/Label.h"

namespace kh {

namespace pvehub {

using ports::HubCard;
using ports::HubCardGate;
using ports::HubList;
using ports::JumpKind;
using ports::JumpTarget;

constexpr int kOilLevel = 25;

// The side mode's controller behind a card (the cards are read only while
// the set that holds it lives).
template <class M>
M& live() {
    return M::instance();
}

int level() { return scenekit::playerLevel(); }

// The level a guard line's first stage needs (0 without its table row).
int lineLevel(int line) {
    auto n = GuardSystem::lineNeeds(line);
    return n ? n->first : 0;
}

// The anniversary double rewards of the pirate, transport-line and oil-field modes.
bool annualDouble() { return ports::EventBanners::get().GetIfAnnualDoubleOpen(); }

// The armada's days and hour: "open on" the weekdays (1 Monday to 7 Sunday)
// "at" the opening time.
std::string armadaSchedule() {
    auto row = bigSevenDataLib::getData();
    if (!row) return {};
    // Only 1 to 7 name a weekday; without any the days read as one space.
    std::string days;
    for (const auto& d : row->openDay) {
        const int day = std::atoi(d.c_str());
        if (day < 1 || day > 7) continue;
        days += (days.empty() ? "" : pvescreen::text("panel_challengs_ui_comment_8")) +
                pvescreen::text("panel_challengs_ui_comment_" + std::to_string(day));
    }
    if (days.empty()) days = " ";
    return pvescreen::text("panel_challengs_ui_3") + days + pvescreen::text("panel_challengs_ui_4", {ports::cardClock(row->openTime)});
}

// The armada waits for its server age first, then for its level; an unknown
// server age leaves the decision to the armada's reply.
HubCardGate armadaGate() {
    auto row = bigSevenDataLib::getData();
    long long daysLeft = 0;
    if (row)
        if (auto age = pve::serverAgeDays()) daysLeft = row->delayDay - static_cast<long long>(*age);
    return ports::ageLevelGate(daysLeft, level(), row ? row->level : 0);
}

// "before", the count (green above 0, red otherwise), "after": the counter
// line of the cards that count runs.
ports::CardLine countLine(const char* before, int n, const char* after) {
    return std::vector<ports::CardPiece>{{pvescreen::text(before)}, ports::countPiece(std::max(0, n)), {pvescreen::text(after)}};
}

// "Attempts left: N today" of the pirate lines (1 to 3) or the transport
// lines (4 to 6): the day's attempts of the hub's stage list.
ports::CardLine linesCounter(int first) {
    auto& guard = live<GuardSystem>();
    int left = 0;
    for (int line = first; line < first + 3; ++line) left += guard.getGuardRemainTimes(line);
    return countLine("panel_active_game_defence_desc_2", left, "panel_active_game_defence_desc_2_3");
}

// A waiting first-win reward alone in green, else the day's attacks.
ports::CardLine defenceCounter(LayoutNode&) {
    auto& guard = live<GuardSystem>();
    if (guard.ifShowRewardRedPot())
        return std::vector<ports::CardPiece>{{pvescreen::text("panel_active_game_defence_desc_7"), {0, 255, 0}}};
    return countLine("panel_active_game_defence_desc_3", PlayerOptData::instance().getGuardcount(),
                     "panel_active_game_defence_desc_2_3");
}

// The race card's badge on its picture while the bets are taken: whether
// the player has bet, green once placed, red until then. The card has no
// counter line.
ports::CardLine raceBadge(LayoutNode& card) {
    const bool shown = RaceShipSystem::isGuessTime() && level() >= RaceShipSystem::enterLevel();
    const bool bet = RaceShipSystem::isGuessed();
    scenekit::cardBadge(card,
                        !shown ? std::string{}
                               : pvescreen::text(bet ? "panel_raceship_question_yixiazhu" : "panel_raceship_question_weixiazhu"),
                        bet ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0});
    return {};
}

// The gold island's two status lines from the last island data: whether the
// player holds an island (from its anchor) and helps at one (up to its
// anchor), green while free, yellow while engaged; both empty before any data.
// The anchors stand at the card's inner edges, and a line no wider than the
// space between them stays on the card.
ports::CardLine goldCounter(LayoutNode& card) {
    constexpr float kLineRoom = 140;
    const auto* data = GuardGoldIslandPanel::getCurSeverData();
    auto line = [&card, data](const char* anchor, bool free, const char* freeKey, const char* engagedKey, bool endsAtAnchor) {
        scenekit::anchorText(&card, anchor, data ? pvescreen::text(free ? freeKey : engagedKey) : std::string{}, 18.0f,
                             free ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 204, 0}, endsAtAnchor, kLineRoom);
    };
    line("gold_text_1", data && data->occupyislandid() == -1, "panel_guard_goldisland_comment_12",
         "panel_guard_goldisland_comment_13", false);
    line("gold_text_2", data && data->helpislandid() == -1, "panel_guard_goldisland_comment_14",
         "panel_guard_goldisland_comment_15", true);
    return {};
}

void openLines(int type) {
    live<GuardSystem>().openLines(type);
}

void openOilField() {
    live<GuardSystem>().enterOilField(true);
}

// The oil-field defence over the hub, from its card and its battle's return.
void openDefence() {
    if (level() < kOilLevel) return scenekit::levelToast(kOilLevel);
    ActiveGamePanel::open();
    openOilField();
}

void openQuestion() {
    live<GuardSystem>().openQuestion();
}

void openArmada() {
    live<ChallengeShipSystem>().SocketOpen();
}

// A side mode's gate first (its toast names the level), then the hub beneath
// and the mode's request; its screen opens on the reply.
template <class Usable, class Enter>
void gatedOverHub(Usable usable, Enter enter) {
    if (usable()) ActiveGamePanel::open();
    enter();
}

void openTower() {
    gatedOverHub([] { return level() >= ZonghengSystem::kEnterLevel; }, [] {
        live<ZonghengSystem>().enter();
    });
}

void openRaid() {
    gatedOverHub([] { return live<FleetRaidSystem>().FleetRaidCanUse().first; }, [] {
        live<FleetRaidSystem>().enter();
    });
}

void openLeyte() {
    gatedOverHub([] { return level() >= LeytebaySystem::enterLevel; }, [] {
        live<LeytebaySystem>().enter(false);
    });
}

void openGold() {
    live<GoldIslandSystem>().enter();
}

// The gold island over the hub (sea, page, data-only, flag): without a sea or
// page the first page of sea 2, without a flag the occupied islands' view; a
// data-only fetch opens the island screen only when its caller clears the
// mark before the reply.
void goldIslandOverHub(int sea, int page, bool dataOnly, std::optional<bool> flag) {
    if (level() < GoldIslandSystem::kEnterLevel) return scenekit::levelToast(GoldIslandSystem::kEnterLevel);
    ActiveGamePanel::open();
    if (sea <= 0) sea = 2;
    if (page <= 0) page = 1;
    scenekit::send([sea, page, dataOnly, flag](SocketSender& s) { s.GoldIslandOpen(sea, page, dataOnly, flag.value_or(true)); });
}

// A card's description of those pieces.
std::function<ports::CardLine()> described(std::vector<std::string> keys) {
    return ports::pieces([](const std::string& k) { return pvescreen::text(k); }, std::move(keys));
}

void addCards() {
    const auto addCard = ports::addHubCard;
    auto byLevel = [](int needed) { return [needed] { return ports::levelGate(level(), needed); }; };
    auto withRibbon = [](int line) {
        return [line] {
            auto g = ports::levelGate(level(), lineLevel(line));
            g.ribbon = annualDouble();
            return g;
        };
    };
    addCard({"pirate", HubList::Pve, 2, "panel_pirate_text_title_1", "pirate", withRibbon(1),
             [](LayoutNode&) { return linesCounter(1); }, [] { openLines(GuardSystem::PIRATE_TYPE); }, {},
             described({"panel_active_game_transportLine_comment_2_1", "panel_active_game_transportLine_comment_2_2"})});
    addCard({"line", HubList::Pve, 3, "panel_pirate_text_title_2", "stage_tran_line", withRibbon(4),
             [](LayoutNode&) { return linesCounter(4); }, [] { openLines(GuardSystem::TRAN_LINE_TYPE); }, {},
             described({"panel_active_game_pirate_comment_2_1", "panel_active_game_pirate_comment_2_2"})});
    addCard({"defence", HubList::Pve, 6, "panel_active_game_defence_title", "defence",
             [] {
                 auto g = ports::levelGate(level(), kOilLevel);
                 g.ribbon = annualDouble();
                 return g;
             },
             defenceCounter, openDefence, {},
             described({"panel_active_game_defence_desc_1", "panel_active_game_defence_desc_1_2"})});
    // The race card looks open on the level alone but sorts among the closed
    // ones while the race is switched off.
    addCard({"race", HubList::Pve, 7, "panel_raceship_title", "jianduijingcai_rukou",
             [] {
                 auto g = ports::levelGate(level(), RaceShipSystem::enterLevel());
                 g.open = g.open && RaceShipSystem::isEnabled();
                 return g;
             },
             raceBadge,
             [] {
                 live<RaceShipSystem>().enter();
             },
             {}, described({"panel_active_game_raceship_comment_2_1"})});
    addCard({"drama", HubList::Pve, 10, "panel_guard_drama_title", "polt_copy_icon",
             [] {
                 auto& d = live<DramaEncounterSystem>();
                 const bool open = d.PoltCopyIsOpen().first;
                 return HubCardGate{open, !open, 0};
             },
             // The current plot's attempts left today.
             [](LayoutNode&) {
                 return countLine("panel_active_game_defence_desc_2", DramaEncounterSystem::getCurPoltLastTimes(),
                                  "panel_active_game_defence_desc_2_3");
             },
             openPlotEntry,
             // Titled by the current plot.
             [] {
                 auto& d = live<DramaEncounterSystem>();
                 auto plot = d.getCurPoltBaseData();
                 return plot && !plot->name.empty() ? plot->name : pvescreen::text("panel_guard_drama_title");
             },
             // The plot's name, then what the copy holds.
             [] {
                 auto& d = live<DramaEncounterSystem>();
                 auto plot = d.getCurPoltBaseData();
                 return ports::alternating({pvescreen::text("panel_guard_biwu_comment_92", {plot ? plot->name : std::string{}}),
                                            pvescreen::text("panel_guard_drama_lable_txt_comment_22_1"),
                                            pvescreen::text("panel_guard_biwu_comment_85"),
                                            pvescreen::text("panel_guard_drama_lable_txt_comment_22")});
             }});
    addCard({"armada", HubList::Pve, 11, "panel_active_game_newadd_title_3", "challengeship_bg_2", armadaGate,
             [](LayoutNode&) { return armadaSchedule(); }, openArmada, {},
             described({"panel_challengs_ui_1", "panel_challengs_ui_2"})});
    addCard({"question", HubList::Pve, 12, "panel_question_txt_title", "question", {},
             [](LayoutNode&) { return pvescreen::text("panel_active_game_questiontxt_comment_1"); }, openQuestion, {},
             described({"panel_active_game_questiontxt_comment_2", "panel_active_game_questiontxt_comment_2_2"})});
    // The ocean cruise stands first, ahead of the other side modes: the
    // level-11 tutorial leads a new commander through the first card of this
    // list to the cruise's islands. Its entry names the level when it refuses.
    // The stage tower, the offshore exercise, the fleet raid and the plane
    // stages have no card: their battles' way back, the daily tasks' links
    // and the adviser open them over the hub.
    addCard({"cruise", HubList::Pve, 1, "panel_ocean_cruise_title", "ocean_cruise_icon",
             byLevel(OceanCruiseSystem::kEnterLevel),
             [](LayoutNode&) {
                 auto& c = live<OceanCruiseSystem>();
                 const int state = c.GetActiveStateByIslandData();
                 return state > 0 ? pvescreen::text("panel_ocean_cruise_warn_" + std::to_string(state)) : std::string{};
             },
             openCruiseOverHub});
    addCard({"gold", HubList::Versus, 9, "panel_guard_goldisland_title", "gold_island",
             byLevel(GoldIslandSystem::kEnterLevel), goldCounter, openGold, {},
             described({"panel_guard_goldisland_comment_20", "panel_guard_goldisland_comment_21"})});
}

// A flag of its owner's, taken once (an unset optional flag reads as down).
template <class Owner>
bool takeFlag(bool Owner::*flag) {
    auto& o = live<Owner>();
    return std::exchange(o.*flag, false);
}
template <class Owner>
bool takeFlag(std::optional<bool> Owner::*flag) {
    auto& o = live<Owner>();
    return std::exchange(o.*flag, false).value_or(false);
}

// The hub link `number` on its owner's flag: armed by setting the flag, run
// by the hub's build, which takes it and opens the mode.
template <class Owner, class Flag>
JumpTarget flagLink(int number, Flag Owner::*flag, std::function<void()> open) {
    return {{JumpKind::HubLink, number}, {}, [flag, open] {
                if (takeFlag(flag)) open();
            },
            std::nullopt, [flag] {
                live<Owner>().*flag = true;
            }};
}

// The side modes the adviser's gain-resource items lead to, run once the hub is up.
void addJumpTargets() {
    const auto addTarget = ports::addJumpTarget;
    auto mode = [](int number) { return ports::JumpKey{JumpKind::HubMode, number}; };
    addTarget({mode(2), {}, [] { openLines(GuardSystem::PIRATE_TYPE); }, HubList::Pve});
    addTarget({mode(3), {}, openQuestion, HubList::Pve});
    addTarget({mode(5), {}, openOilField, HubList::Pve});
    addTarget({mode(9), {}, [] { goldIslandOverHub(0, 0, false, std::nullopt); }, HubList::Versus});
    addTarget({mode(10),
               [] {
                   auto row = bigSevenDataLib::first();
                   const long long left = row ? scenekit::serverDaysLeft(row->delayDay) : 0;
                   return std::pair{left <= 0, scenekit::text("panel_active_game_campBattle_desc_2_1", {left})};
               },
               openArmada, HubList::Pve});
    addTarget({mode(23), {}, [] { openLines(GuardSystem::TRAN_LINE_TYPE); }, HubList::Pve});
    addTarget({mode(25),
               [] {
                   auto& d = live<DramaEncounterSystem>();
                   return std::pair{d.PoltCopyIsOpen().first, std::string{}};
               },
               openPlotEntry, HubList::Pve});
    addTarget({mode(26), {}, openTower, HubList::Pve});

    // The daily tasks' and the achievements' links into a side mode: a screen
    // arms one and opens the hub, whose build takes each armed flag once,
    // before its mode opens above the hub.
    auto pirates = [] { openLines(GuardSystem::PIRATE_TYPE); };
    auto transport = [] { openLines(GuardSystem::TRAN_LINE_TYPE); };
    addTarget(flagLink(3, &DayMissionSystem::haidao_flag, pirates));
    addTarget(flagLink(4, &DayMissionSystem::yunshuxian_flag, transport));
    addTarget(flagLink(5, &DayMissionSystem::youtian_flag, openOilField));
    addTarget(flagLink(11, &DayMissionSystem::qijutou_flag, openArmada));
    addTarget(flagLink(12, &DayMissionSystem::qijutourank_flag, [] {
      live<ChallengeShipSystem>().socketRankList();
  }));
    addTarget(flagLink(13, &DayMissionSystem::zhsh_flag,
                       [] { scenekit::send([](SocketSender& s) { s.EnterStageTower(); }); }));
    addTarget(flagLink(14, &DayMissionSystem::question_flag, openQuestion));
    addTarget(flagLink(15, &DayMissionSystem::offshore_exercise_flag, openExerciseOverHub));
    addTarget(flagLink(16, &DayMissionSystem::fleet_raid_flag, openRaid));
    addTarget(flagLink(17, &DayMissionSystem::leytebay_flag, openLeyte));
    addTarget(flagLink(18, &DayMissionSystem::ocean_cruise_flag, openCruiseOverHub));
    addTarget(flagLink(20, &ChengJiuSystem::swyt_flag, openOilField));
    addTarget(flagLink(21, &ChengJiuSystem::hdbz_flag, pirates));
    addTarget(flagLink(22, &ChengJiuSystem::dxyysx_flag, transport));
    addTarget(flagLink(23, &ChengJiuSystem::goldIsland, [] { goldIslandOverHub(0, 0, false, std::nullopt); }));
    addTarget(flagLink(24, &ChengJiuSystem::midwayIsland, openPlotEntry));
    // The refit screen's link, armed as it opens the hub.
    addTarget({{JumpKind::HubLink, 25}, {}, [] {
                   auto& raid = live<FleetRaidSystem>();
                   if (std::exchange(raid.ifGotoFleet, false)) openRaid();
               }});
}

void openCruiseOverHub() {
    gatedOverHub([] { return live<OceanCruiseSystem>().OceanCruiseCanUse().first; },
                 [] {
                     live<OceanCruiseSystem>().enter();
                 });
}

void openExerciseOverHub() {
    gatedOverHub(
        [] { return live<OffshoreExerciseSystem>().OffshoreExerciseCanUse().first; },
        [] {
            live<OffshoreExerciseSystem>().enter();
        });
}

void addPveHubRecords() {
    addCards();
    addJumpTargets();
}

}  // namespace pvehub

void addPveHubRecords() { pvehub::addPveHubRecords(); }
void openDefence() { pvehub::openDefence(); }
void openTower() { pvehub::openTower(); }
void goldIslandOverHub(int sea, int page, bool dataOnly, std::optional<bool> flag) {
    pvehub::goldIslandOverHub(sea, page, dataOnly, flag);
}
void openCruiseOverHub() { pvehub::openCruiseOverHub(); }
void openExerciseOverHub() { pvehub::openExerciseOverHub(); }

}  // namespace kh
