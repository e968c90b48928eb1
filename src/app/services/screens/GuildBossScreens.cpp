/*
 * Shows the guild boss screens: the choice of a boss, the running fight and the damage ranking,
 * and registers the ways into them. The screens draw from GuardGuildBossSystem, whose fight and
 * rank data may each be absent. The two list screens create their row list once, when first
 * opened, with one callback for the count and one that fills a row by its position; redraw() then
 * resets the list. Taps go to the system or straight to the server, and the screens change only
 * when redrawn.
 */
#include "app/services/screens/GuildBossScreens.h"

#include <vector>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/kit/LayoutRowList.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/HubList.h"
#include "app/services/GuardGuildBossSystem.h"
#include "social.pb.h"

namespace kh {

namespace {

GuardGuildBossSystem& gbBoss() { return GuardGuildBossSystem::instance(); }

// The bosses of the boss table in id order.
std::vector<guildBossInfoDataLib::Ptr> gbBossRows() {
    // Built anew on every call. The list below takes its count from one call and its rows from
    // others, so a position means the same boss only while the table stays unchanged.
    std::vector<guildBossInfoDataLib::Ptr> out;
    for (const auto& [id, row] : guildBossInfoDataLib::getItemList()) out.push_back(row);
    return out;
}

// A boss's name: its table row's, else the boss and its number.
std::string gbBossName(int id) {
    const auto row = guildBossInfoDataLib::getItemById(id);
    // A row without a name is treated like a missing row: boss 7 then gets the general name text
    // with the number 7 filled in.
    if (row && !row->bossName.empty()) return scenekit::text(row->bossName);
    return scenekit::text("panel_guard_guild_boss_name", {static_cast<long long>(id)});
}

std::string gbNum(long long n) { return std::to_string(n); }

}  // namespace

// ---- GuardGuildBossPanel: choose the boss the guild fights.

std::shared_ptr<GuardGuildBossPanel> GuardGuildBossPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        // Created only on a fresh opening and kept in list_, so that later redraws can reset the
        // same list instead of adding a second one.
        p->list_ = layoutRowList(
            p->layout.get(), "list", "guard_guild_boss_item", 748, 96, [] { return static_cast<int>(gbBossRows().size()); },
            [](LayoutNode& row, int i) {
                const auto rows = gbBossRows();
                // Positions start at 1, so i = 1 is rows[0]. The check keeps an out-of-range
                // position from reading past the vector.
                if (i < 1 || i > static_cast<int>(rows.size())) return;
                const auto& b = *rows[static_cast<std::size_t>(i - 1)];
                screen::label(&row, "txt_name", gbBossName(b.id));
                screen::label(&row, "txt_level",
                              scenekit::text("panel_guard_guild_boss_need_level", {static_cast<long long>(b.guildLevelLimit)}));
                screen::label(&row, "txt_cost", scenekit::text("panel_guard_guild_boss_cost", {static_cast<long long>(b.cost)}));
                screen::label(&row, "btn_blue/txt_name", scenekit::text("panel_guard_guild_boss_btn_open"));
                // The click handler outlives this call, while b refers to a row held by the local
                // vector, so only the id is captured.
                const int id = b.id;
                auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn_blue/btn_blue"));
                if (!btn) return;
                // The fill callback can run again for the same row. Without this, older listeners
                // would stay and one click would send several open requests, perhaps for a boss
                // the row showed before.
                btn->removeAllEventListeners();
                btn->addEventListener([id](engine::Button&, engine::Button::Event e) {
                    if (e != engine::Button::Event::Click) return;
                    scenekit::send([id](SocketSender& s) { s.GuildBossOpen(id); });
                });
            });
    }
    p->redraw();
    return p;
}

void GuardGuildBossPanel::redraw() {
    const auto& b = gbBoss();
    screen::label(layout.get(), "txt_title", scenekit::text("panel_guard_guild_boss_1"));
    // Commander and member get different texts, but both are given the same open count.
    screen::label(layout.get(), "txt_info",
                  scenekit::text(b.commander ? "panel_guard_guild_boss_commander" : "panel_guard_guild_boss_member",
                                 {static_cast<long long>(b.openCount)}));
    // Guards against a list that was not created; the reset makes it follow the current table.
    if (list_) list_->reset();
}

// ---- GuardGuildBossFightPanel: the running boss.

std::shared_ptr<GuardGuildBossFightPanel> GuardGuildBossFightPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        // Cleared only on a fresh opening. Calling this while the screen is open leaves the flag
        // as it is.
        battleFlag = false;
        screen::onTap(p->layout.get(), "btn_fight", [] { gbBoss().attack(); });
        screen::onTap(p->layout.get(), "btn_rank", [] { gbBoss().openGuildBossRankPanel(); });
    }
    p->redraw();
    return p;
}

void GuardGuildBossFightPanel::refreshPanel() {
    ifOpen([](GuardGuildBossFightPanel& p) { p.redraw(); });
}

void GuardGuildBossFightPanel::killBoss(const msg::DseGuildBossKilledInfo& pkg) {
    ifOpen([&pkg](GuardGuildBossFightPanel& p) {
        // The line is composed once and kept in the panel, because redraw() writes the kill label
        // each time and later refreshes no longer have this message. A kill reported while the
        // screen is closed leaves no line.
        p.killLine_ = scenekit::text("panel_guard_guild_boss_killed",
                                     {gbBossName(pkg.bosstype()), pkg.name(), static_cast<long long>(pkg.rank()), pkg.hurtscore()});
        p.redraw();
    });
}

void GuardGuildBossFightPanel::redraw() {
    const auto& b = gbBoss();
    // Each source is tested with has() before it is read, and the two are independent: the fight
    // can be known without the ranking, and the other way round.
    const msg::GuildBossInfo* info = b.serverData.has() ? b.serverData.get() : nullptr;
    const msg::DseGuildBossRank* rank = b.rankData.has() ? b.rankData.get() : nullptr;
    auto* l = layout.get();
    // Until the fight data is there, the title falls back on the boss id the system holds, the
    // health line stays blank and the attacks read 0.
    screen::label(l, "txt_title", gbBossName(info ? info->bosstype() : b.bossId));
    screen::label(l, "txt_hp", info ? scenekit::text("panel_guard_guild_boss_hp", {info->bosscurrentblood(), info->bosstotalblood()})
                                    : std::string{});
    screen::label(l, "txt_attacks",
                  scenekit::text("panel_guard_guild_boss_attacks", {static_cast<long long>(info ? info->acktimes() : 0)}));
    screen::label(l, "txt_damage", rank ? scenekit::text("panel_guard_guild_boss_own_damage",
                                                         {rank->damagescore(), static_cast<long long>(rank->rank())})
                                        : std::string{});
    screen::label(l, "txt_kill", killLine_);
    screen::label(l, "btn_fight_name", scenekit::text("panel_guard_guild_boss_btn_fight"));
    screen::label(l, "btn_rank_name", scenekit::text("panel_guard_guild_boss_btn_rank"));
}

// ---- GuardGuildBossRankPanel: the members by damage dealt.

namespace {
// The count, the rows and the player's own line all read the ranking through this function, so
// they agree on when it is absent.
const msg::DseGuildBossRank* gbRank() {
    const auto& b = gbBoss();
    return b.rankData.has() ? b.rankData.get() : nullptr;
}
int gbRankCount() {
    const auto* r = gbRank();
    return r ? r->ranklist().list_size() : 0;
}
}  // namespace

std::shared_ptr<GuardGuildBossRankPanel> GuardGuildBossRankPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen)
        p->list_ = layoutRowList(p->layout.get(), "list", "guard_guild_boss_rank_item", 748, 60, gbRankCount,
                                 [](LayoutNode& row, int i) {
                                     const auto* r = gbRank();
                                     // Checked again here because the data may have been replaced
                                     // or dropped since the list asked for its count.
                                     if (!r || i < 1 || i > r->ranklist().list_size()) return;
                                     const auto& e = r->ranklist().list(i - 1);
                                     // An entry without a positive rank shows its position
                                     // instead: rank 0 in the fourth row prints 4.
                                     screen::label(&row, "txt_rank", gbNum(e.rank() > 0 ? e.rank() : i));
                                     screen::label(&row, "txt_name", e.name());
                                     screen::label(&row, "txt_damage", e.dmg());
                                 });
    p->redraw();
    return p;
}

void GuardGuildBossRankPanel::redraw() {
    const auto* r = gbRank();
    screen::label(layout.get(), "txt_title", scenekit::text("panel_guard_guild_boss_rank_title"));
    screen::label(layout.get(), "txt_self", r ? scenekit::text("panel_guard_guild_boss_own_damage",
                                                               {r->damagescore(), static_cast<long long>(r->rank())})
                                              : std::string{});
    // Needed when new rank data has come, so that the list takes up its count and rows again.
    if (list_) list_->reset();
}

// ---- the ports

void bindGuildBossPorts() {
    // The hub's card: grey with the gate's text, which a tap shows; the
    // adviser's guild-boss item leads to the same entry.
    auto open = [] { gbBoss().openFromHub(); };
    // The gate is a function, so the card's state is worked out whenever the hub asks for it and
    // not once at binding.
    ports::addHubCard({"guildboss", ports::HubList::Pve, 21, "panel_guard_guild_boss_1",
                       "guard_guild_boss_main_icon",
                       [] { return ports::textGate(gbBoss().getGuildBossCanUse(), true); },
                       {}, open, {},
                       ports::pieces([](const std::string& k) { return scenekit::text(k); },
                                     {"panel_guard_guild_boss_12", "panel_guard_guild_boss_13"})});
    // Shares the open function with the card, so a change to how the screen is entered reaches
    // both ways in.
    ports::addJumpTarget({{ports::JumpKind::HubMode, 28}, {}, open, ports::HubList::Pve});
}

}  // namespace kh
