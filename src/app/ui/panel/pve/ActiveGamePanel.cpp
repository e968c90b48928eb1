/*
 * Builds the hub of game modes as a row of cards and routes their taps to named scene ports.
 * currentHubGates collects the player's level and the modes' conditions, pveHubCards turns them
 * into a sorted card list, and build lays out one node per card. Nodes are matched to cards by
 * mode name, taps by the card's index. The refresh calls rewrite a card's comment line without
 * rebuilding the row, and bindActiveGamePanel publishes the ports through which other code opens
 * the hub or a mode above it.
 */
#include "app/ui/panel/pve/ActiveGamePanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/game/controllers/GoldIslandSystem.h"
#include "app/game/controllers/GuardSystem.h"
#include "app/game/controllers/PveCommon.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/library/ContestShopTables.h"
#include "app/game/models/PlayerOptData.h"
#include "app/scenes/SceneKit.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "app/ui/panel/pve/PveScreenKit.h"

namespace kh {

// Read while the hub is being built, so it has to be set before opening; a change does not redraw
// a hub that is already open.
bool ActiveGamePanel::isPVE = true;

namespace {
constexpr float kCardWidth = 160;
constexpr float kCardY = 13;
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
        // A missing hour or minute counts as 0, so an opening time holding just "9" is shown as
        // 09:00.
        return i < row->openTime.size() ? std::atoi(row->openTime[i].c_str()) : 0;
    };
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d", part(0), part(1));
    return pvescreen::text("panel_challengs_ui_3") + days + pvescreen::text("panel_challengs_ui_4", {std::string(time)});
}
}  // namespace

// Depends on nothing but the gates passed in, so the same gates give the same cards in the same
// order.
std::vector<HubCard> pveHubCards(const HubGates& g) {
    const int oil = ActiveGamePanel::kOilLevel;
    std::vector<HubCard> out = {
        {"pirate", "panel_pirate_text_title_1", "pirate", "GuardSystem.openPirateLines", 2, g.level >= g.pirateLevel,
         g.level < g.pirateLevel, g.pirateLevel},
        {"line", "panel_pirate_text_title_2", "stage_tran_line", "GuardSystem.openTransportLines", 3,
         g.level >= g.lineLevel, g.level < g.lineLevel, g.lineLevel},
        {"defence", "panel_active_game_defence_title", "defence", "ActiveGamePanel.fun_Defence", 6, g.level >= oil,
         g.level < oil, oil},
        // The race card looks open on the level alone but sorts among the
        // closed ones while the race is switched off.
        {"race", "panel_raceship_title", "jianduijingcai_rukou", "RaceShipSystem.enter", 7,
         g.raceEnabled && g.level >= g.raceLevel, g.level < g.raceLevel, g.raceLevel},
        {"drama", "panel_guard_drama_title", "polt_copy_icon", "DramaEncounterSystem.enter", 10, g.plotOpen, !g.plotOpen,
         0},
        {"armada", "panel_active_game_newadd_title_3", "challengeship_bg_2", "ChallengeShipSystem.SocketOpen", 11, true,
         false, 0},
        {"question", "panel_question_txt_title", "question", "GuardSystem.openQuestion", 12, true, false, 0},
    };
    // The armada waits for its server age first, then for its level.
    auto& armada = *std::find_if(out.begin(), out.end(), [](const HubCard& c) { return c.mode == "armada"; });
    // While days remain, the level is not looked at: with 3 days left and too low a level, the
    // card speaks of the 3 days.
    if (g.armadaDaysLeft > 0) {
        armada.lockLine = "panel_active_game_campBattle_desc_2_1";
        armada.lockArg = g.armadaDaysLeft;
        armada.refusal = "panel_active_game_txt_comment_1";
    } else if (g.level < g.armadaLevel) {
        armada.lockLine = "panel_active_game_campBattle_desc_2_2";
        armada.lockArg = g.armadaLevel;
        armada.refusal = "ui_main_function_scientific";
    }
    // The refusal text decides the lock, so every lock reason above has to set one; the same text
    // is what a tap shows.
    armada.locked = !armada.refusal.empty();
    armada.shownFirst = !armada.locked;
    // Cards shown first come before the rest, and the sort number counts only within each group:
    // an available defence card (6) stands ahead of a level-locked pirate card (2).
    std::stable_sort(out.begin(), out.end(), [](const HubCard& a, const HubCard& b) {
        if (a.shownFirst != b.shownFirst) return a.shownFirst;
        return a.sort < b.sort;
    });
    return out;
}

HubGates currentHubGates() {
    HubGates g;
    g.level = scenekit::playerLevel();
    // When no needs are returned for a line, the gate keeps its default level.
    if (auto n = GuardSystem::lineNeeds(1)) g.pirateLevel = n->first;
    if (auto n = GuardSystem::lineNeeds(4)) g.lineLevel = n->first;
    g.raceEnabled = scenekit::portFlag("RaceShipSystem.isEnabled");
    g.raceLevel = static_cast<int>(scenekit::port("RaceShipSystem.enterLevel"));
    g.plotOpen = scenekit::portFlag("DramaEncounterSystem.PoltCopyIsOpen");
    if (auto row = bigSevenDataLib::getData()) {
        g.armadaLevel = row->level;
        // An unknown server age leaves the decision to the armada's reply.
        if (auto age = pve::serverAgeDays()) g.armadaDaysLeft = row->delayDay - static_cast<int>(*age);
    }
    return g;
}

std::shared_ptr<ActiveGamePanel> ActiveGamePanel::open() {
    if (auto p = panel()) return p;  // a second open leaves the hub as it is
    // The base's build is named explicitly because this class's own build() hides it.
    auto p = ReplyScreen::build(kLayout);
    if (!p) return nullptr;
    pvescreen::onTap(p->layout.get(), "topRight", [] { closePanelOnClick(); });
    p->build();
    return p;
}

void ActiveGamePanel::build() {
    auto* root = layout.get();
    pvescreen::label(root, "top/main/txt_title",
                     pvescreen::text(isPVE ? "panel_guard_biwu_btn_name_1" : "panel_active_game_title"));
    for (const char* n : {"topLeft", "top/main/txt_oil", "top/main/oil_back", "top/main/oilbg"})
        pvescreen::show(root, n, false);
    // Outside PvE the hub has no cards, just the other title.
    cards_ = isPVE ? pveHubCards(currentHubGates()) : std::vector<HubCard>{};
    auto row = root->findPath("cards");
    cardNodes_.clear();
    if (!row) return;
    // The first card's left side on the left edge of the card area (the
    // screen less 5 points each side), each next one a card width further.
    const float areaWidth = screenWidth() - 10;
    // Positions count from the middle of the row: a 970 point screen leaves an area of 960, so the
    // first card sits at -480 + 80 = -400 and the next at -240.
    float x = -areaWidth / 2 + kCardWidth / 2;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const auto& c = cards_[i];
        auto node = LayoutLoader::load(screen::layoutPath() + kCardLayout);
        // A card whose layout fails to load is skipped without leaving a gap. From then on node
        // and card indices differ, which is why fillCounter searches by name.
        if (!node) continue;
        node->setName(c.mode);
        node->setPosition({x, kCardY});
        x += kCardWidth;
        row->addChild(node);
        // The node needs its name and its place in this list before fillCounter runs, or the
        // lookup would not find it.
        cardNodes_.push_back(node);
        pvescreen::label(node.get(), "txt_gameName", pvescreen::text(c.title));
        pvescreen::show(node.get(), "img_open", !c.locked);
        pvescreen::show(node.get(), "img_locked", c.locked);
        for (const char* n : {"topLeft", "topRight", "right_top_bg", "right_top_label"})
            pvescreen::show(node.get(), n, false);
        fillCounter(c);
        pvescreen::onTap(node.get(), "btn_card", [i] { tapCard(i); });
    }
}

// Lock texts win over a mode's own line. A card that no branch covers, such as an unlocked race,
// gets an empty text.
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
        if (scenekit::portFlag("GuardSystem.ifShowRewardRedPot"))
            line = pvescreen::text("panel_active_game_defence_desc_7");
        else {
            const int n = PlayerOptData::exists() ? PlayerOptData::instance().getGuardcount() : 0;
            line = pvescreen::text("panel_active_game_defence_desc_3") + std::to_string(n) +
                   pvescreen::text("panel_active_game_defence_desc_2_3");
        }
    } else if (c.mode == "question")
        line = pvescreen::text("panel_active_game_questiontxt_comment_1");
    pvescreen::label(it->get(), "comment/txt_comment", line);
}

void ActiveGamePanel::tapCard(std::size_t index) {
    auto p = panel();
    // The index may come from a tap on a hub that has since gone, so both panel and range are
    // checked.
    if (!p || index >= p->cards_.size()) return;
    const auto& c = p->cards_[index];
    // Only a refusal text stops a tap here. Other locked cards still reach their entry port, where
    // fun_Defence, for one, checks the level itself.
    if (!c.refusal.empty()) return scenekit::toast(pvescreen::text(c.refusal, {static_cast<long long>(c.lockArg)}));
    scenekit::port(c.entry);
}

void ActiveGamePanel::closePanelOnClick() { close(); }

// Just the comment line is worked out again; the lock state stays as it was when the hub was
// built.
void ActiveGamePanel::refreshDefence() {
    ifOpen([](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.mode == "defence") p.fillCounter(c);
    });
}

void ActiveGamePanel::refreshRace() {
    ifOpen([](ActiveGamePanel& p) {
        for (const auto& c : p.cards_)
            if (c.mode == "race") p.fillCounter(c);
    });
}

void bindActiveGamePanel() {
    if (!ScenePorts::exists()) return;
    auto& p = ScenePorts::instance();
    // Wraps a function without arguments as a port handler that ignores what it is given and
    // returns 0.
    auto act = [](void (*fn)()) {
        return [fn](const ScenePorts::Args&) -> long long {
            fn();
            return 0;
        };
    };
    p.bind("ActiveGamePanel.new", act([] { ActiveGamePanel::open(); }));
    p.bind("ActiveGamePanel.closePanelOnClick", act(&ActiveGamePanel::closePanelOnClick));
    p.bind("ActiveGamePanel.setIsPVE", [](const ScenePorts::Args& a) -> long long {
        // Called without an argument this means PvE; only an explicit 0 turns it off.
        ActiveGamePanel::isPVE = a.empty() || a[0] != 0;
        return 0;
    });
    p.bind("ActiveGamePanel.createLite_Defence_update", act(&ActiveGamePanel::refreshDefence));
    p.bind("ActiveGamePanel.createLite_RaceShip_update", act(&ActiveGamePanel::refreshRace));
    p.bind("ActiveGamePanel.updateRaceShipWidget", act(&ActiveGamePanel::refreshRace));
    // Entries that return to the hub and then open the mode above it.
    p.bind("ActiveGamePanel.fun_Defence", act([] {
        // Checked before the hub opens, so a refused player stays on the current screen.
        if (scenekit::playerLevel() < ActiveGamePanel::kOilLevel) return scenekit::levelToast(ActiveGamePanel::kOilLevel);
        ActiveGamePanel::open();
        scenekit::port("GuardSystem.openOilField");
    }));
    p.bind("ActiveGamePanel.fun_Pirate", act([] {
        ActiveGamePanel::open();
        scenekit::port("GuardSystem.openPirateLines");
    }));
    p.bind("ActiveGamePanel.fun_TransportLine", act([] {
        ActiveGamePanel::open();
        scenekit::port("GuardSystem.openTransportLines");
    }));
    p.bind("ActiveGamePanel.fun_ChallengeBack", act([] {
        ActiveGamePanel::open();
        scenekit::port("ChallengeShipSystem.SocketOpen");
    }));
    // The gold island over the hub (sea, page, data-only, flag): without a
    // sea or page the first page of sea 2; a data-only fetch opens the island
    // screen only when its caller clears the mark before the reply.
    p.bind("ActiveGamePanel.fun_GoldIsland", [](const ScenePorts::Args& a) -> long long {
        if (scenekit::playerLevel() < GoldIslandSystem::kEnterLevel) {
            scenekit::levelToast(GoldIslandSystem::kEnterLevel);
            return 0;
        }
        ActiveGamePanel::open();
        // Missing, zero and negative arguments take the fallback: {0, 3} means page 3 of sea 2.
        auto arg = [&a](std::size_t i, int fallback) { return i < a.size() && a[i] > 0 ? static_cast<int>(a[i]) : fallback; };
        const int sea = arg(0, 2), page = arg(1, 1);
        const bool dataOnly = a.size() > 2 && a[2] != 0;
        pve::send([sea, page, dataOnly](SocketSender& s) { s.GoldIslandOpen(sea, page, dataOnly, true); });
        return 0;
    });
    // These two start their mode without opening the hub first.
    p.bind("ActiveGamePanel.fun_Question", act([] { scenekit::port("GuardSystem.openQuestion"); }));
    p.bind("ActiveGamePanel.fun_raceShip", act([] { scenekit::port("RaceShipSystem.enter"); }));
}

}  // namespace kh
