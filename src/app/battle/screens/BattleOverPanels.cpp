/*
 * Opens and fills the result screen shown after a battle. A fixed table ties each screen kind to
 * its name, its outcome and its title; open builds the win or lost layout from that row, and fill
 * writes the texts, drops and button handlers. What a win shows depends on the battle's mode,
 * which may supply figures of its own and a following stage. The damage ranking is filled last
 * into a hidden block that a button swaps with the result. At most one such panel is meant to be
 * open, so closing works by comparing names.
 */
#include "app/battle/screens/BattleOverPanels.h"

#include <algorithm>

#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/DamageCalcSystem.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/base/SceneKit.h"
#include "app/ports/battle/FightResultShown.h"
#include "app/ports/BattleModes.h"
#include "app/requests/SocketSender.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

using namespace engine;

namespace battleover {

const std::vector<ResultKind>& resultKinds() {
    using S = ports::BattleOverScreen;
    // The win flag of a row decides more than the title: it selects the layout, the sound, and
    // whether grade, stars and drops are filled in. The name is what close and closePanelOnClick
    // compare.
    static const std::vector<ResultKind> kKinds = {
        {S::BattleOverWinPanel, "BattleOverWinPanel", true, "battle_over_title_win"},
        {S::BattleOverLostPanel, "BattleOverLostPanel", false, "battle_over_title_lost"},
        {S::BattleOverPvpWinPanel, "BattleOverPvpWinPanel", true, "battle_over_title_pvp_win"},
        {S::BattleOverPvpLostPanel, "BattleOverPvpLostPanel", false, "battle_over_title_pvp_lost"},
        {S::BattleOverQiangduoWinPanel, "BattleOverQiangduoWinPanel", true, "battle_over_title_plunder_win"},
        {S::BattleOverQiangduoLostPanel, "BattleOverQiangduoLostPanel", false, "battle_over_title_plunder_lost"},
        {S::BattleOverChallengeWinPanel, "BattleOverChallengeWinPanel", true, "battle_over_title_challenge"},
        {S::BattleOverNewGuildPvpWinPanel, "BattleOverNewGuildPvpWinPanel", true, "battle_over_title_pvp_win"},
        {S::BattleOverNewGuildPvpLostPanel, "BattleOverNewGuildPvpLostPanel", false, "battle_over_title_pvp_lost"},
        {S::BattleOverDFTZPanel, "BattleOverDFTZPanel", true, "battle_over_title_challenge"},
        {S::BattleOverRushHourWinPanel, "BattleOverRushHourWinPanel", true, "battle_over_title_pvp_win"},
        {S::BattleOverCannonPanel, "BattleOverCannonPanel", true, "battle_over_title_challenge"},
        {S::BattleOverWinLeyteBayPanel, "BattleOverWinLeyteBayPanel", true, "battle_over_title_win"},
        {S::BattleOverLoseLeyteBayPanel, "BattleOverLoseLeyteBayPanel", false, "battle_over_title_lost"},
    };
    return kKinds;
}

// A screen that has no row in the table opens nothing and leaves the current panel as it is.
void open(ports::BattleOverScreen screen, long long mode) {
    for (const auto& kind : resultKinds())
        if (kind.screen == screen) {
            BattleOverPanel::open(kind, mode);
            return;
        }
}

// Callers may list several kinds: a listed kind closes the open panel only if its name matches,
// and the others do nothing.
void close(std::initializer_list<ports::BattleOverScreen> screens) {
    for (const auto screen : screens)
        for (const auto& kind : resultKinds())
            if (kind.screen == screen) BattleOverPanel::closePanelOnClick(kind.name);
}

std::string openName() {
    auto p = BattleOverPanel::panel();
    return p ? p->panelName() : std::string();
}

}  // namespace battleover

std::shared_ptr<BattleOverPanel> BattleOverPanel::open(const battleover::ResultKind& kind, long long mode) {
    // A result screen shows the battle just ended: one still open (of an
    // earlier battle, or of the same kind) gives way to a fresh one.
    if (auto old = panel()) old->closePanel();
    // The fight started from a result screen is over.
    auto& battle = BattleSystem::instance();
    battle.onemoreplay_flag_win = battle.onemoreplay_flag_lost = false;
    auto p = build(kind.win ? "battle_over_win" : "battle_over_lost");
    // By now the earlier panel is closed, so a layout that cannot be built leaves no result
    // screen, and the event below is not sent.
    if (!p) return nullptr;
    // The result screen is the only way out of a finished battle: a tap
    // beside it must not close it and strand the player on the field.
    p->isShadowClose = false;
    p->name_ = kind.name;
    p->mode_ = mode;
    p->fill(kind);
    // The guided tutorial points at the way back once the result is shown.
    dispatchGameEvent(ports::FightResultShown{});
    return p;
}

void BattleOverPanel::closePanelOnClick(const std::string& name) {
    // The name check keeps a request meant for one kind from closing another that has since taken
    // its place.
    if (auto p = panel(); p && p->name_ == name) p->closePanel();
}

// Needs a built layout and a panel owned by a shared_ptr, because shared_from_this is used below.
// The result may be absent; figures then read 0 and the drops are empty.
void BattleOverPanel::fill(const battleover::ResultKind& kind) {
    LayoutNode* root = layout.get();
    screen::label(root, "txt_title", screen::text(kind.title));
    auto& battle = BattleSystem::instance();
    const auto& result = battle.battleResult;
    AudioManager::playSound(kind.win ? SOUND_BATTLE_WIN : SOUND_BATTLE_LOSE);
    if (kind.win) {
        grade_ = BattleResultSystem::instance().GetTitleType();
        // Clamped because only three stars exist in the layout; without a result none is lit.
        stars_ = result ? std::clamp(result->star, 0, 3) : 0;
        if (auto g = root->findPath("img_grade"))
            if (auto* s = dynamic_cast<Sprite*>(g.get())) {
                // The image is loaded only for its frame, which is put into the sprite already in
                // the layout, so that sprite keeps its place. If no frame is found the layout's
                // own picture stays.
                auto frame = FileManager::loadImg("#battle_over_grade_" + std::to_string(grade_) + ".png").first;
                if (frame && frame->getSpriteFrame()) s->setSpriteFrame(frame->getSpriteFrame());
            }
        // With two stars earned, star_1 and star_2 light up and star_3 goes dark.
        for (int i = 1; i <= 3; ++i)
            if (auto star = root->findPath("star_" + std::to_string(i) + "/light")) star->setVisible(i <= stars_);
        // Gives the reference below a living empty list to bind to when there is no result.
        const std::vector<DropOptData> none;
        const auto& drops = result ? result->dropList : none;
        const auto* own = battle.mode();
        std::string note;
        if (own && own->figures) {
            // The mode tells what the battle brought: its figures in the
            // slots in order, a figure without a value as the line below.
            static const char* const kSlots[] = {"txt_exp", "txt_gold", "txt_figure_3", "txt_figure_4"};
            std::size_t slot = 0;
            for (const auto& f : own->figures()) {
                if (f.value.empty()) {
                    // The last figure without a value wins, as each one overwrites the note.
                    note = screen::text(f.caption);
                    continue;
                }
                // Goes on instead of stopping, so that a figure without a value behind the fourth
                // slot can still supply the note. Further figures with values are passed over.
                if (slot == std::size(kSlots)) continue;
                screen::label(root, std::string(kSlots[slot]) + "_cap", screen::text(f.caption));
                screen::label(root, kSlots[slot], f.value);
                ++slot;
            }
            // Clears the slots the mode did not use, so the layout's own texts do not show there:
            // two figures leave txt_figure_3 and txt_figure_4 blank.
            for (; slot < std::size(kSlots); ++slot) {
                screen::label(root, std::string(kSlots[slot]) + "_cap", "");
                screen::label(root, kSlots[slot], "");
            }
            // The heading goes with the drops, so a mode with figures and no drops shows no empty
            // section.
            if (auto cap = root->findPath("txt_drop_cap")) cap->setVisible(!drops.empty());
        } else if (kind.screen == ports::BattleOverScreen::BattleOverPvpWinPanel) {
            // A won contest: the score and honour the win brought, and its
            // drops only when it had some.
            screen::label(root, "txt_exp_cap", screen::text("battle_over_score"));
            // The cast makes to_string print a whole number.
            screen::label(root, "txt_exp", "+" + std::to_string(static_cast<long long>(result ? result->score : 0)));
            screen::label(root, "txt_gold_cap", screen::text("battle_over_honour"));
            screen::label(root, "txt_gold", "+" + std::to_string(static_cast<long long>(result ? result->honour : 0)));
            if (auto cap = root->findPath("txt_drop_cap")) cap->setVisible(!drops.empty());
        } else {
            // Here the captions of the layout stay as they are; only the two values are written.
            screen::label(root, "txt_exp", "+" + std::to_string(static_cast<long long>(result ? result->exp : 0)));
            screen::label(root, "txt_gold", "+" + std::to_string(result ? result->gold : 0));
        }
        // The layout has at most five cells by these names; a sixth drop and those after it are
        // not shown.
        for (int i = 1; i <= 5; ++i) {
            auto cell = root->findPath("drop_" + std::to_string(i));
            if (!cell) continue;
            // Cells count from 1 and drops from 0, so cell 3 needs at least three drops and shows
            // drops[2].
            const bool has = i <= static_cast<int>(drops.size());
            cell->setVisible(has);
            if (!has) continue;
            const auto& d = drops[static_cast<std::size_t>(i - 1)];
            auto* group = dynamic_cast<LayoutNode*>(cell.get());
            screen::label(group, "txt_name", d.name);
            screen::label(group, "txt_count", "x" + std::to_string(d.serverData.count()));
            if (!d.icon.empty())
                if (auto icon = FileManager::loadImg("#" + d.icon + ".png").first) {
                    icon->setName("icon_img");
                    icon->setScale(0.8f);
                    cell->addChild(icon);
                }
        }
        // These wins already hide the drop heading when it is empty, so they also leave out the
        // line saying nothing dropped.
        const bool pvp = kind.screen == ports::BattleOverScreen::BattleOverPvpWinPanel || (own && own->figures);
        // The mode's note comes first. Otherwise the no-drop text shows for an ordinary win
        // without drops, and an empty string clears the line in the remaining cases.
        screen::label(root, "txt_no_drop", !note.empty() ? note : drops.empty() && !pvp ? screen::text("battle_over_no_drop") : "");
    } else {
        screen::label(root, "txt_desc", screen::text("battle_over_lost_desc"));
    }
    // The handler is kept by the layout, which the panel holds; a strong pointer there would keep
    // the panel alive through its own button.
    std::weak_ptr<BattleOverPanel> weak = std::static_pointer_cast<BattleOverPanel>(shared_from_this());
    screen::onTap(root, "btn_statistics", [weak] {
        if (auto p = weak.lock()) p->toggleStatistics();
    });
    const bool replay = battle.checkReplayShow();
    const bool fight = battle.checkFightisShow();
    // A won stage goes on to the stage after it, under the fight again's rules.
    const auto* mode = battle.mode();
    // Has a value only for a win whose fight button is shown and whose mode names a stage after
    // the current one. An empty value hides btn_next and leaves it without a handler.
    const std::optional<int> nextStage =
        kind.win && fight && mode && mode->nextStage ? mode->nextStage(battle.currentStage) : std::nullopt;
    // A button and its caption are separate nodes, so both are switched together; the caption's
    // name is the button's plus "_txt".
    for (auto [name, show] : {std::pair{"btn_replay", replay}, std::pair{"btn_fight", fight},
                              std::pair{"btn_next", nextStage.has_value()}})
        for (const std::string& n : {std::string(name), std::string(name) + "_txt"})
            if (auto b = root->findPath(n)) b->setVisible(show);
    screen::onTap(root, "btn_replay", [] {
        close();
        BattleSystem::instance().replay();
    });
    // The outcome is copied into the handler, since kind is only a reference parameter. Exactly
    // one of the two flags is set, and that before quickFight starts; open clears both for the
    // next result.
    screen::onTap(root, "btn_fight", [win = kind.win] {
        // The next battle's start closes this screen.
        auto& battle = BattleSystem::instance();
        battle.onemoreplay_flag_win = win;
        battle.onemoreplay_flag_lost = !win;
        battle.quickFight();
    });
    // The stage is captured by value because the optional ends with fill, long before a tap.
    if (nextStage)
        screen::onTap(root, "btn_next", [stage = *nextStage] {
            // The next stage's start closes this screen.
            auto& battle = BattleSystem::instance();
            battle.onemoreplay_flag_win = true;
            battle.onemoreplay_flag_lost = false;
            battle.quickFight(stage);
        });
    // A friendly spar may be shared: the server posts the latest one.
    const bool spar = battle.getBattleType() == BattleSystem::BATTLE_TYPE_QIECUO;
    // The share button is shown for this battle type only; its handler below is attached in either
    // case.
    for (const char* n : {"btn_share", "btn_share_txt"})
        if (auto b = root->findPath(n)) b->setVisible(spar);
    screen::onTap(root, "btn_share", [] { scenekit::send([](SocketSender& s) { s.ShareBattleInfo(); }); });
    // The way back and the close cross both leave the battle.
    for (const char* way : {"btn_ok", "btn_close"})
        screen::onTap(root, way, [] {
            // The panel is closed first, then the battle is left.
            close();
            BattleSystem::instance().existBattle();
        });
    fillStatistics();
}

namespace {

// A ship's row shows the name its record carries, else its table's name; an
// aircraft team's row its team name.
std::string entryName(const DamageCalcSystem::Entry& e) {
    // Tries the record's name, then the table's name, then the entry's own, so a ship without
    // table data still gets a label.
    if (!e.isShip || !e.ship) return e.name;
    if (!e.ship->serverData.name().empty()) return e.ship->serverData.name();
    return e.ship->baseData ? e.ship->baseData->name : e.name;
}

}  // namespace

// Fills the rows once, while the block is hidden, so toggling later only changes visibility. A
// layout without the block returns before the ranking is calculated.
void BattleOverPanel::fillStatistics() {
    auto node = layout ? layout->findPath("statistics") : nullptr;
    if (!node) return;
    node->setVisible(false);
    auto& damage = DamageCalcSystem::instance();
    // The ranking: balanced by the ships' coefficients and sorted.
    damage.DealDamageDataWithCof();
    // The pair holds references into the damage system, so the lists are read in place and not
    // copied. Only the player's own side is shown.
    const auto& [mine, theirs] = damage.getDamageData();
    double total = 0;
    // Sums the whole side, not only the six rows shown, so with more entries the visible shares
    // can add up to less than 100. Empty entries count as 0.
    for (const auto& e : mine) total += e ? e->damage : 0;
    for (int i = 1; i <= 6; ++i) {
        auto row = dynamic_cast<LayoutNode*>(layout->findPath("statistics/row_" + std::to_string(i)).get());
        if (!row) continue;
        // Hides a row when the list is too short for it, and also when its entry is null.
        const bool has = i <= static_cast<int>(mine.size()) && mine[static_cast<std::size_t>(i - 1)];
        row->setVisible(has);
        if (!has) continue;
        const auto& e = *mine[static_cast<std::size_t>(i - 1)];
        screen::label(row, "txt_name", entryName(e));
        screen::label(row, "txt_damage", std::to_string(static_cast<long long>(e.damage)));
        // Adding 0.5 before the cut rounds to the nearest percent: 200 of 300 is 66.67, and 67.17
        // is cut to 67. A total of 0 gives 0 and avoids the division.
        const int share = total > 0 ? static_cast<int>(e.damage / total * 100 + 0.5) : 0;
        screen::label(row, "txt_share", std::to_string(share) + "%");
        // The bar uses the rounded share, so it agrees with the printed number: 67 gives a scale
        // of 0.67.
        if (auto bar = row->findPath("bar")) bar->setScaleX(static_cast<float>(share) / 100.0f);
    }
    (void)theirs;
}

void BattleOverPanel::toggleStatistics() {
    // One flag drives both blocks in opposite directions, so the statistics and the result are not
    // shown together after a tap.
    statisticsShown_ = !statisticsShown_;
    if (auto node = layout ? layout->findPath("statistics") : nullptr) node->setVisible(statisticsShown_);
    if (auto node = layout ? layout->findPath("result") : nullptr) node->setVisible(!statisticsShown_);
}

}  // namespace kh
