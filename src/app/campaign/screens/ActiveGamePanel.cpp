#include "app/campaign/screens/ActiveGamePanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/campaign/GoldIslandSystem.h"
#include "app/campaign/DayMissionSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/PveCommon.h"
#include "app/game/core/io/SocketSender.h"
#include "app/base/replies/FleetPorts.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/game/library/ContestShopTables.h"
#include "app/game/library/OceanBattleTables.h"
#include "app/game/library/StageModeTables.h"
#include "app/game/models/PlayerOptData.h"
#include "app/base/replies/FleetPorts.h"
#include "app/ports/Contests.h"
#include "app/ports/Events.h"
#include "app/ports/Gear.h"
#include "app/ports/MapWars.h"
#include "app/ports/Pve.h"
#include "app/ports/Services.h"
#include "app/base/SceneKit.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

bool ActiveGamePanel::isPVE = true;
bool ActiveGamePanel::globalAreanFlag = true;
std::array<bool, 4> ActiveGamePanel::autoFlags{};

namespace {
constexpr float kCardWidth = 160;
constexpr float kCardY = 13;
constexpr float kDragThreshold = 10;
float screenWidth() {
    if (auto* e = engine::Engine::currentOrNull()) return e->director().getVisibleSize().width;
    return engine::Director::kDesignSize.width;
}
// The armada's days and hour: "open on" the weekdays (1 Monday to 7 Sunday)
// "at" the opening time.
std::string armadaSchedule() {
    auto row = bigSevenDataLib::getData();
    if (!row) return {};
    std::string days;
    for (const auto& d : row->openDay)
        days += (days.empty() ? "" : pvescreen::text("panel_challengs_ui_comment_8")) + pvescreen::text("panel_challengs_ui_comment_" + d);
    auto part = [&row](std::size_t i) {
        return i < row->openTime.size() ? std::atoi(row->openTime[i].c_str()) : 0;
    };
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", part(0), part(1));
    return pvescreen::text("panel_challengs_ui_3") + days + pvescreen::text("panel_challengs_ui_4", {std::string(time)});
}
// The double-reward corner ribbon: its text turned a quarter to the left of
// upright, its background mirrored, both grey on a locked card.
void drawRibbon(LayoutNode* card, bool locked) {
    const engine::Color3B tint = locked ? engine::Color3B{100, 100, 100} : engine::Color3B{255, 255, 255};
    pvescreen::label(card, "right_top_label", pvescreen::text("panel_pirate_text_reward"));
    if (auto* label = card->getChild("right_top_label").get()) {
        label->setVisible(true);
        label->setRotation(-45);
        label->setColor(tint);
    }
    if (auto* bg = card->getChild("right_top_bg").get()) {
        bg->setVisible(true);
        bg->setScaleX(-std::abs(bg->getScaleX()));
        bg->setColor(tint);
    }
}
// Open cards first, each group by its sort number.
void sortCards(std::vector<HubCard>& cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const HubCard& a, const HubCard& b) {
        if (a.shownFirst != b.shownFirst) return a.shownFirst;
        return a.sort < b.sort;
    });
}
// "before", the count, "after": the counter line of the cards that count runs.
std::string countLine(const char* before, int n, const char* after) {
    return pvescreen::text(before) + std::to_string(std::max(0, n)) + pvescreen::text(after);
}
}  // namespace

std::vector<HubCard> pveHubCards(const HubGates& g) {
    const int oil = ActiveGamePanel::kOilLevel;
    auto& modes = ports::pve();
    std::vector<HubCard> out = {
        {"pirate", "panel_pirate_text_title_1", "pirate", &modes.GuardSystem.openPirateLines, 2, g.level >= g.pirateLevel,
         g.level < g.pirateLevel, g.pirateLevel},
        {"line", "panel_pirate_text_title_2", "stage_tran_line", &modes.GuardSystem.openTransportLines, 3,
         g.level >= g.lineLevel, g.level < g.lineLevel, g.lineLevel},
        {"defence", "panel_active_game_defence_title", "defence", &modes.ActiveGamePanel.fun_Defence, 6, g.level >= oil,
         g.level < oil, oil},
        // The race card looks open on the level alone but sorts among the
        // closed ones while the race is switched off.
        {"race", "panel_raceship_title", "jianduijingcai_rukou", &modes.RaceShipSystem.enter, 7,
         g.raceEnabled && g.level >= g.raceLevel, g.level < g.raceLevel, g.raceLevel},
        {"drama", "panel_guard_drama_title", "polt_copy_icon", &modes.DramaEncounterSystem.enter, 10, g.plotOpen, !g.plotOpen,
         0},
        {"armada", "panel_active_game_newadd_title_3", "challengeship_bg_2", &modes.ChallengeShipSystem.SocketOpen, 11, true,
         false, 0},
        {"question", "panel_question_txt_title", "question", &modes.GuardSystem.openQuestion, 12, true, false, 0},
    };
    // The modes gated by a level alone; a tap on a closed one runs its entry,
    // which names the level.
    auto byLevel = [&g](const char* mode, const char* title, const char* picture, const Port<void()>& entry, int sort,
                        int level) {
        return HubCard{mode, title, picture, &entry, sort, g.level >= level, g.level < level, level};
    };
    auto& hub = modes.ActiveGamePanel;
    out.push_back(byLevel("cruise", "panel_ocean_cruise_title", "ocean_cruise_icon", hub.fun_OceanCruise, 1, g.cruiseLevel));
    out.push_back(byLevel("tower", "panel_guard_zongheng_comment_1", "guard_zongheng_main_icon", hub.fun_ZongHeng, 8,
                          g.towerLevel));
    out.push_back(byLevel("offshore", "panel_offshore_exercise_title", "offshore_exercise_icon", hub.fun_OffshoreExercise,
                          23, g.offshoreLevel));
    out.push_back(byLevel("raid", "panel_fleet_raid_1", "fleet_raid_icon", hub.fun_FleetRaid, 25, g.raidLevel));
    out.push_back(byLevel("leyte", "Leytebay_title", "leytebay", hub.fun_leyteBay, 28, g.leyteLevel));
    // The armada waits for its server age first, then for its level.
    auto& armada = *std::find_if(out.begin(), out.end(), [](const HubCard& c) { return c.mode == "armada"; });
    if (g.armadaDaysLeft > 0) {
        armada.lockLine = "panel_active_game_campBattle_desc_2_1";
        armada.lockArg = g.armadaDaysLeft;
        armada.refusal = "panel_active_game_txt_comment_1";
    } else if (g.level < g.armadaLevel) {
        armada.lockLine = "panel_active_game_campBattle_desc_2_2";
        armada.lockArg = g.armadaLevel;
        armada.refusal = "ui_main_function_scientific";
    }
    armada.locked = !armada.refusal.empty();
    armada.shownFirst = !armada.locked;
    for (auto& c : out) c.ribbon = g.annualDouble && (c.mode == "pirate" || c.mode == "line" || c.mode == "defence");
    sortCards(out);
    return out;
}

std::vector<HubCard> pvpHubCards(const HubGates& g) {
    const int arena = ActiveGamePanel::kArenaLevel;
    constexpr int kBiwuLevel = 40;  // the weekly tournament's level
    const int plunder = ActiveGamePanel::kPlunderLevel;
    std::vector<HubCard> out = {
        {"plunder", "panel_active_game_newadd_title_1", "guard_new_add_2", &ports::pve().ActiveGamePanel.fun_NewAdd_1, 0,
         g.level >= plunder, g.level < plunder, plunder},
        {"arena", "panel_arena_txt_title", "arena", &ports::pve().ActiveGamePanel.fun_Arena, 1, g.level >= arena,
         g.level < arena, arena},
        {"biwu", "panel_guard_biwu_title", "guard_biwu", &ports::contests().BiwuSystem.openFromHub, 5,
         g.level >= kBiwuLevel, g.level < kBiwuLevel, kBiwuLevel},
        {"gold", "panel_guard_goldisland_title", "gold_island", &ports::pve().GoldIslandSystem.enter, 9,
         g.level >= g.goldLevel, g.level < g.goldLevel, g.goldLevel},
        // The ocean battle: its entry names the level when it refuses.
        {"atlantice", "panel_ActivityAtlanticeBattle_title", "atlantice_battle", &ports::pve().ActiveGamePanel.fun_AltanticeBattle,
         8, g.level >= g.oceanLevel, g.level < g.oceanLevel, g.oceanLevel},
        // The cross-server contests check their own gates on a tap.
        {"global", "panel_guard_global_arean_title", "global_arean", &ports::contests().GlobalAreanSystem.openFromHub, 4,
         true, false, 0},
        {"worldbattle", "panel_active_game_newadd_title_4", "shijie", &ports::contests().WorldBattleSystem.openFromHub, 5,
         true, false, 0},
    };
    // The championship's card: grey with the gate's text until the server is
    // old enough and the first contest has begun; the tap decides the rest.
    const auto [zbLit, zbText, zbTap] = ports::contests().AllServerZBSystem.ifLightInZhengbaPanel();
    (void)zbTap;
    out.push_back(HubCard{"allserverzb", "panel_allserver_zb_title", "guard_allserver_zb_icon",
                          &ports::pve().ActiveGamePanel.fun_allServerZB, 10, zbLit && zbText.empty(),
                          !zbLit || !zbText.empty(), 0, zbText});
    // The peak challenge's card: grey with the gate's text while it refuses.
    const auto dftzGate = ports::contests().DianFengTiaoZhanSystem.getBattleCanUse();
    out.push_back(HubCard{"dianfengtiaozhan", "panel_dftz_title", "dianfengtiaozhan_ac_icon",
                          &ports::pve().ActiveGamePanel.fun_DianFengTiaoZhanBattle, 11, dftzGate.first, !dftzGate.first, 0,
                          dftzGate.second});
    // The guild tournament's card: grey with the gate's text, which a tap shows.
    const auto gtGate = ports::contests().GuildBattlePVPSystem.getGlobalGuildBattleCanUse();
    out.push_back(HubCard{"guildtournament", "panel_GuildBattlePVPPanel_main_title", "arean_games_globalGuildBattle",
                          &ports::contests().GuildBattlePVPSystem.openFromHub, 20, gtGate.first, !gtGate.first, 0,
                          gtGate.second, gtGate.second});
    // The guild boss's card: grey with the gate's text, which a tap shows.
    const auto bossGate = ports::contests().GuardGuildBossSystem.getGuildBossCanUse();
    out.push_back(HubCard{"guildboss", "panel_guard_guild_boss_1", "guard_guild_boss_main_icon",
                          &ports::contests().GuardGuildBossSystem.openFromHub, 21, bossGate.first, !bossGate.first, 0,
                          bossGate.second, bossGate.second});
    for (auto& c : out) c.ribbon = g.annualDoubleArena && c.mode == "arena";
    sortCards(out);
    return out;
}

HubGates currentHubGates() {
    HubGates g;
    g.level = scenekit::playerLevel();
    if (auto n = GuardSystem::lineNeeds(1)) g.pirateLevel = n->first;
    if (auto n = GuardSystem::lineNeeds(4)) g.lineLevel = n->first;
    auto& modes = ports::pve();
    g.raceEnabled = modes.RaceShipSystem.isEnabled();
    g.raceLevel = modes.RaceShipSystem.enterLevel();
    g.plotOpen = modes.DramaEncounterSystem.PoltCopyIsOpen();
    if (auto row = bigSevenDataLib::getData()) {
        g.armadaLevel = row->level;
        // An unknown server age leaves the decision to the armada's reply.
        if (auto age = pve::serverAgeDays()) g.armadaDaysLeft = row->delayDay - static_cast<int>(*age);
    }
    g.cruiseLevel = OceanCruiseSystem::kEnterLevel;
    g.towerLevel = ZonghengSystem::kEnterLevel;
    g.offshoreLevel = OffshoreExerciseSystem::kEnterLevel;
    if (auto row = FleetRaidBaseDataLib::getFirstData()) g.raidLevel = row->reqLevel;
    g.leyteLevel = LeytebaySystem::enterLevel;
    g.goldLevel = GoldIslandSystem::kEnterLevel;
    if (auto row = oceanBattleBaseDataLib::getDataById(1)) g.oceanLevel = row->reqLevel;
    g.annualDouble = ports::events().AnnualDoubleSystem.GetIfAnnualDoubleOpen();
    g.annualDoubleArena = ports::events().AnnualDoubleSystem.GetIfAnnualDoubleOneOpen();
    return g;
}

std::shared_ptr<ActiveGamePanel> ActiveGamePanel::open() {
    if (auto p = panel()) return p;  // a second open leaves the hub as it is
    auto p = ReplyScreen::build(kLayout);
    if (!p) return nullptr;
    pvescreen::onTap(p->layout.get(), "topRight", [] { closePanelOnClick(); });
    p->build();
    followJumps();
    // While the guided tutorial runs, its next step points at the first card
    // once the hub has settled.
    if (FleetPorts::exists() && FleetPorts::instance().TutorialManager.isRun())
        if (auto* e = engine::Engine::currentOrNull())
            e->scheduler().scheduleOnce([](float) {
                if (panel() && FleetPorts::exists()) FleetPorts::instance().TutorialManager.RunStep();
            }, 0.2f);
    return p;
}

engine::Node* ActiveGamePanel::getGuidestep() {
    auto p = panel();
    if (!p || p->cardNodes_.empty() || !p->cardNodes_.front()) return nullptr;
    auto back = p->cardNodes_.front()->getChild("liteBack");
    return back ? back.get() : p->cardNodes_.front().get();
}

// The daily tasks' and the refit screen's links into a side mode: each flag
// is taken once, before its mode opens above the hub.
void ActiveGamePanel::followJumps() {
    auto& hub = ports::pve().ActiveGamePanel;
    auto* tasks = DayMissionSystem::find();
    auto take = [](bool& flag) { return std::exchange(flag, false); };
    if (tasks && take(tasks->zhsh_flag)) pve::send([](SocketSender& s) { s.EnterStageTower(); });
    if (tasks && take(tasks->offshore_exercise_flag)) hub.fun_OffshoreExercise();
    auto& refit = ports::gear().RefitSystem;
    const bool fromRefit = refit.ifGotoFleet();
    if (fromRefit) refit.setIfGotoFleet(false);
    if ((tasks && take(tasks->fleet_raid_flag)) || fromRefit) hub.fun_FleetRaid();
    if (tasks && take(tasks->leytebay_flag)) hub.fun_leyteBay();
    if (tasks && take(tasks->ocean_cruise_flag)) hub.fun_OceanCruise();
    ports::services().AdviserSystem.EnterPanelForResource();
}

void ActiveGamePanel::build() {
    auto* root = layout.get();
    pvescreen::label(root, "top/main/txt_title",
                     pvescreen::text(isPVE ? "panel_guard_biwu_btn_name_1" : "panel_active_game_title"));
    for (const char* n : {"topLeft", "top/main/txt_oil", "top/main/oil_back", "top/main/oilbg"})
        pvescreen::show(root, n, false);
    cards_ = isPVE ? pveHubCards(currentHubGates()) : pvpHubCards(currentHubGates());
    auto row = root->findPath("cards");
    cardNodes_.clear();
    if (!row) return;
    // The first card's left side on the left edge of the card area (the
    // screen less 5 points each side), each next one a card width further.
    const float areaWidth = screenWidth() - 10;
    float x = -areaWidth / 2 + kCardWidth / 2;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto& c = cards_[i];
        auto node = LayoutLoader::load(screen::layoutPath() + kCardLayout);
        if (!node) continue;
        node->setName(c.mode);
        node->setPosition({x, kCardY});
        x += kCardWidth;
        row->addChild(node);
        cardNodes_.push_back(node);
        pvescreen::label(node.get(), "txt_gameName", pvescreen::text(c.title));
        pvescreen::show(node.get(), "img_open", !c.locked);
        pvescreen::show(node.get(), "img_locked", c.locked);
        for (const char* n : {"topLeft", "topRight", "right_top_bg", "right_top_label"})
            pvescreen::show(node.get(), n, false);
        if (c.ribbon) drawRibbon(node.get(), c.locked);
        fillCounter(c);
        pvescreen::onTap(node.get(), "btn_card", [i] { tapCard(i); });
    }
    listenToCardRow(*row, areaWidth);
}

// The card row moves sideways under a drag within the card area, so that the
// cards past the screen's edge can be reached; a touch that did not drag taps
// the card under it. The listener sits above the cards and takes every touch
// that begins on one of them.
void ActiveGamePanel::listenToCardRow(engine::Node& row, float areaWidth) {
    auto over = engine::Node::create();
    over->setName("cardTouch");
    layout->addChild(over);
    const float rowWidth = kCardWidth * static_cast<float>(cardNodes_.size());
    const float homeX = row.getPosition().x;
    const float leftmost = homeX - std::max(0.0f, rowWidth - areaWidth);
    std::weak_ptr<ActiveGamePanel> weak = std::static_pointer_cast<ActiveGamePanel>(shared_from_this());
    auto cardAt = [weak](engine::Vec2 p) -> std::optional<std::size_t> {
        auto self = weak.lock();
        if (!self) return std::nullopt;
        const float half = (screenWidth() - 10) / 2;
        const float middle = screenWidth() / 2;
        if (p.x < middle - half || p.x > middle + half) return std::nullopt;  // outside the card area
        for (std::size_t i = 0; i < self->cardNodes_.size(); ++i)
            if (self->cardNodes_[i]->getCascadeBoundingBox().containsPoint(p)) return i;
        return std::nullopt;
    };
    struct Drag {
        bool moved = false;
    };
    auto drag = std::make_shared<Drag>();
    engine::TouchListener l;
    l.hitTest = false;
    l.swallow = true;
    l.onBegan = [cardAt, drag](const engine::Touch& t) {
        drag->moved = false;
        return cardAt(t.location).has_value();
    };
    engine::Node* rowNode = &row;
    l.onMoved = [drag, rowNode, homeX, leftmost](const engine::Touch& t) {
        if (!drag->moved && std::abs(t.location.x - t.startLocation.x) < kDragThreshold) return;
        drag->moved = true;
        auto p = rowNode->getPosition();
        p.x = std::clamp(p.x + t.getDelta().x, leftmost, homeX);
        rowNode->setPosition(p);
    };
    l.onEnded = [cardAt, drag](const engine::Touch& t) {
        if (drag->moved) return;
        if (auto i = cardAt(t.location)) tapCard(*i);
    };
    over->addTouchListener(std::move(l));
}

void ActiveGamePanel::fillCounter(const HubCard& c) {
    auto it = std::find_if(cardNodes_.begin(), cardNodes_.end(), [&](const auto& n) { return n->getName() == c.mode; });
    if (it == cardNodes_.end()) return;
    std::string line;
    if (c.locked && !c.lockLine.empty())
        line = pvescreen::text(c.lockLine, {static_cast<long long>(c.lockArg)});
    else if (c.locked)
        line = c.lockLevel > 0 ? pvescreen::text("ui_main_function_scientific", {static_cast<long long>(c.lockLevel)})
                               : std::string{};
    else if (c.mode == "armada")
        line = armadaSchedule();
    else if (c.mode == "defence") {
        if (ports::pve().GuardSystem.ifShowRewardRedPot())
            line = pvescreen::text("panel_active_game_defence_desc_7");
        else {
            const int n = PlayerOptData::exists() ? PlayerOptData::instance().getGuardcount() : 0;
            line = pvescreen::text("panel_active_game_defence_desc_3") + std::to_string(n) +
                   pvescreen::text("panel_active_game_defence_desc_2_3");
        }
    } else if (c.mode == "question")
        line = pvescreen::text("panel_active_game_questiontxt_comment_1");
    else if (c.mode == "cruise" && OceanCruiseSystem::exists()) {
        const int state = OceanCruiseSystem::instance().GetActiveStateByIslandData();
        if (state > 0) line = pvescreen::text("panel_ocean_cruise_warn_" + std::to_string(state));
    } else if (c.mode == "offshore" && OffshoreExerciseSystem::exists())
        line = countLine("panel_fleet_raid_6_1", OffshoreExerciseSystem::instance().runsLeft(), "panel_fleet_raid_7");
    else if (c.mode == "raid" && FleetRaidSystem::exists())
        line = countLine("panel_fleet_raid_6_1", FleetRaidSystem::instance().attacksLeft(), "panel_fleet_raid_7");
    else if (c.mode == "arena")
        line = pvescreen::text("panel_arena_txt_comment_3") + " " +
               std::to_string(std::max(0LL, ports::contests().ArenaSystem.remaincount()));
    else if (c.mode == "leyte" && LeytebaySystem::exists())
        line = countLine("panel_active_game_defence_desc_3", LeytebaySystem::instance().freeResetsLeft(),
                         "panel_active_game_defence_desc_2_3");
    pvescreen::label(it->get(), "comment/txt_comment", line);
    if (c.mode == "gold") goldLines(it->get(), c.locked);
}

void ActiveGamePanel::tapCard(std::size_t index) {
    auto p = panel();
    if (!p || index >= p->cards_.size()) return;
    const auto& c = p->cards_[index];
    if (!c.refusal.empty()) return scenekit::toast(pvescreen::text(c.refusal, {static_cast<long long>(c.lockArg)}));
    (*c.entry)();
}

void ActiveGamePanel::closePanelOnClick() { close(); }

void ActiveGamePanel::refreshDefence() {
    ifOpen([](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.mode == "defence") p.fillCounter(c);
    });
}

// The gold island's two status lines: whether the player holds and guards an
// island, from the last island data; a closed card keeps them as they are.
void ActiveGamePanel::goldLines(LayoutNode* card, bool locked) {
    if (locked) return;
    const auto* data = GuardGoldIslandPanel::getCurSeverData();
    pvescreen::label(card, "gold_text_1",
                     !data ? std::string{}
                           : pvescreen::text(data->occupyislandid() == -1 ? "panel_guard_goldisland_comment_12"
                                                                          : "panel_guard_goldisland_comment_13"));
    pvescreen::label(card, "gold_text_2",
                     !data ? std::string{}
                           : pvescreen::text(data->helpislandid() == -1 ? "panel_guard_goldisland_comment_14"
                                                                        : "panel_guard_goldisland_comment_15"));
}

void ActiveGamePanel::refreshCard(const std::string& mode) {
    ifOpen([&mode](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.mode == mode) p.fillCounter(c);
    });
}

void ActiveGamePanel::refreshRace() {
    ifOpen([](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.mode == "race") p.fillCounter(c);
    });
}

void bindActiveGamePanel() {
    auto& hub = ports::pve().ActiveGamePanel;
    auto& modes = ports::pve();
    auto& replies = replyPorts();
    hub.new_.bind([] { ActiveGamePanel::open(); });
    replies.ActiveGameHub.closePanelOnClick.bind(&ActiveGamePanel::closePanelOnClick);
    hub.setIsPVE.bind([](bool pveList) { ActiveGamePanel::isPVE = pveList; });
    replies.ActiveGamePanel.createLite_Defence_update.bind(&ActiveGamePanel::refreshDefence);
    hub.createLite_RaceShip_update.bind(&ActiveGamePanel::refreshRace);
    hub.updateRaceShipWidget.bind(&ActiveGamePanel::refreshRace);
    // Entries that return to the hub and then open the mode above it.
    hub.fun_Defence.bind([] {
        if (scenekit::playerLevel() < ActiveGamePanel::kOilLevel) return scenekit::levelToast(ActiveGamePanel::kOilLevel);
        ActiveGamePanel::open();
        ports::pve().GuardSystem.openOilField();
    });
    auto overHub = [](kh::Port<void()>& mode) {
        return [&mode] {
            ActiveGamePanel::open();
            mode();
        };
    };
    hub.fun_ZongHeng.bind(overHub(modes.ZonghengSystem.enter));
    // The gold island over the hub (sea, page, data-only, flag): without a
    // sea or page the first page of sea 2, without a flag the occupied
    // islands' view; a data-only fetch opens the island screen only when its
    // caller clears the mark before the reply.
    hub.fun_GoldIsland.bind([](int sea, int page, bool dataOnly, std::optional<bool> flag) {
        if (scenekit::playerLevel() < GoldIslandSystem::kEnterLevel) return scenekit::levelToast(GoldIslandSystem::kEnterLevel);
        ActiveGamePanel::open();
        if (sea <= 0) sea = 2;
        if (page <= 0) page = 1;
        pve::send([sea, page, dataOnly, flag](SocketSender& s) { s.GoldIslandOpen(sea, page, dataOnly, flag.value_or(true)); });
    });
    hub.fun_Question.bind([] { ports::pve().GuardSystem.openQuestion(); });
    // The side modes: the mode's gate first (its toast names the level),
    // then the hub beneath and the mode's request; its screen opens on the reply.
    auto gatedOverHub = [](auto usable, kh::Port<void()>& mode) {
        return [usable, &mode] {
            if (usable()) ActiveGamePanel::open();
            mode();
        };
    };
    hub.fun_OceanCruise.bind(gatedOverHub(
        [] { return OceanCruiseSystem::exists() && OceanCruiseSystem::instance().OceanCruiseCanUse().first; },
        modes.OceanCruiseSystem.enter));
    hub.fun_OffshoreExercise.bind(gatedOverHub(
        [] { return OffshoreExerciseSystem::exists() && OffshoreExerciseSystem::instance().OffshoreExerciseCanUse().first; },
        modes.OffshoreExerciseSystem.enter));
    hub.fun_FleetRaid.bind(gatedOverHub(
        [] { return FleetRaidSystem::exists() && FleetRaidSystem::instance().FleetRaidCanUse().first; },
        modes.FleetRaidSystem.enter));
    hub.fun_leyteBay.bind(gatedOverHub([] { return scenekit::playerLevel() >= LeytebaySystem::enterLevel; },
                                       modes.LeytebaySystem.enter));
    hub.fun_ZongHeng.bind(gatedOverHub([] { return scenekit::playerLevel() >= ZonghengSystem::kEnterLevel; },
                                       modes.ZonghengSystem.enter));
    hub.RefreshOceanCruise.bind([] { ActiveGamePanel::refreshCard("cruise"); });
    hub.RefreshOffshore.bind([] { ActiveGamePanel::refreshCard("offshore"); });
    hub.RefreshFleetRaid.bind([] { ActiveGamePanel::refreshCard("raid"); });
    hub.updateLeyteBayWidget.bind([] { ActiveGamePanel::refreshCard("leyte"); });
    replies.ActiveGameHub.fun_GoldIsland_update.bind([] { ActiveGamePanel::refreshCard("gold"); });
    hub.fun_raceShip.bind([] { ports::pve().RaceShipSystem.enter(); });
    ActiveGamePanel::bindVersusEntries();
    // The guided tutorial's anchors on the hub.
    auto& anchors = ports::pve().ActiveGamePanelAnchors;
    anchors.getGuidestep.bind([] { return ActiveGamePanel::getGuidestep(); });
    anchors.closePanelOnClick.bind([] { ActiveGamePanel::closePanelOnClick(); });
}

// The entries of the versus modes, which their battles' returns and the
// jumps call: each checks its mode's gate (the gate's text as a toast when it
// refuses), opens the hub beneath where the mode wants it, then the mode.
void ActiveGamePanel::bindVersusEntries() {
    auto& hub = ports::pve().ActiveGamePanel;
    auto& contests = ports::contests();
    auto& wars = ports::mapWars();
    auto refused = [](const std::pair<bool, std::string>& gate) {
        if (gate.first) return false;
        if (!gate.second.empty()) scenekit::toast(gate.second);
        return true;
    };
    hub.fun_Arena.bind([] {
        if (scenekit::playerLevel() < kArenaLevel) return scenekit::levelToast(kArenaLevel);
        // The tutorial's arena step wants the arena alone on the screen.
        if (fleetPorts().TutorialManager.isRun()) closePanelOnClick();
        ports::contests().ArenaPanel.new_();
    });
    hub.fun_NewAdd_1.bind([] {
        if (scenekit::playerLevel() < kPlunderLevel) return scenekit::levelToast(kPlunderLevel);
        open();
        ports::contests().PlunderSystem.GetPlunderList();
    });
    hub.fun_GlobalArean.bind([&contests, refused](long long fromContest) {
        if (refused(contests.GlobalAreanSystem.getGlobalAreanCanUse())) return;
        if (globalAreanFlag) open();
        contests.GlobalAreanSystem.openGlobalAreanPanel(fromContest != 0);
    });
    hub.setGlobalAreanFlag.bind([](bool flag) { globalAreanFlag = flag; });
    hub.fun_allServerZB.bind([&contests] {
        const auto [lit, text, tapText] = contests.AllServerZBSystem.ifLightInZhengbaPanel();
        if (!lit) return scenekit::toast(text);
        if (!tapText.empty()) return scenekit::toast(tapText);
        open();
        contests.AllServerZBSystem.requestNormalData();
    });
    hub.fun_DianFengTiaoZhanBattle.bind([&contests, refused] {
        auto& peak = contests.DianFengTiaoZhanSystem;
        if (refused(peak.getBattleCanUse())) return;
        if (!peak.SpeTimeCheckFun()) return scenekit::toast(pvescreen::text("panel_dftz_error_2"));
        if (peak.getShowActiviPanel()) open();
        peak.SocketOpen();
    });
    hub.fun_GlobalGuildBattle.bind([&contests, refused] {
        auto& battle = contests.GlobalGuildBattleSystem;
        if (refused(battle.getGlobalGuildBattleCanUse())) return;
        if (battle.getShowActiviPanel()) open();
        battle.openMainPanel();
    });
    hub.fun_AltanticeBattle.bind([&contests, refused] {
        if (refused(contests.AtlanticeBattleSystem.getBattleCanUse())) return;
        open();
        contests.AtlanticeBattleSystem.OpenPanel();
    });
    hub.fun_WorldBattleBack.bind([&wars] {
        open();
        wars.WorldBattlePanel.new_();
        switch (wars.WorldBattleSystem.OpenPath()) {
            case 1: wars.WorldBattleMyFightPanel.new_(); break;
            case 2: wars.WorldBattleDuiZhenPanel.new_(0); break;
            case 3: wars.WorldBattleDuiZhenPanel.new_(1); break;
            case 4: wars.WorldBattlePanel.onDuoFuJinRuClicked(); break;
            default: break;
        }
    });
    // The status lines of the plunder and arena cards, and the war cards'
    // auto-fight badges, redrawn while the hub shows those cards.
    auto& replies = replyPorts().ActiveGamePanel;
    replies.fun_NewAdd_update.bind([] { refreshCard("plunder"); });
    replies.fun_jjc_update.bind([] { refreshCard("arena"); });
    replies.SetAutoFlag.bind([](bool camp, bool crossCamp, bool guild, bool guildPrepared) {
        autoFlags = {camp, crossCamp, guild, guildPrepared};
        for (const char* mode : {"camp", "crossCamp", "guild"}) refreshCard(mode);
    });
    hub.tick.bind([] {
        const auto* clock = ServerClock::find();
        if (!panel() || clock == nullptr) return;
        const auto wall = clock->serverWallClock();
        const int at = wall.hour * 3600 + wall.minute * 60 + wall.second;
        if (at >= kBadgeRefreshAt && at <= kBadgeRefreshAt + 5)
            for (const char* mode : {"camp", "crossCamp", "guild"}) refreshCard(mode);
    });
}

}  // namespace kh
