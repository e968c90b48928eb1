/*
 * Fills the guild war's panels with reports, rewards, rankings and the notices of a defeat, a
 * battle and the war's end. The lasting panels read their lists from GuildBattleSystem when drawn,
 * while the notices take their values from the arguments of open(). The sign-up and prepare
 * buttons send requests and change nothing on the panel themselves; update() and updateUI() bring
 * it up to date. Layout work common to several war panels is left to the warpanels helpers.
 */
#include "app/mapwars/screens/GuildWarPanels.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/tables/GuildBattleTables.h"
#include "app/requests/SocketSender.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"

namespace kh {

namespace guildwarpanels {

// Steps 1 and 2 are the phases with a countdown; in the others the seconds are ignored. A step
// outside 1 to 3 reads as closed.
std::string phaseLine(int step, long long seconds) {
    switch (step) {
        case 1: return warui::text("panel_guildBattle_rank_signLeft", {campwar::clockText(seconds)});
        case 2: return warui::text("panel_guildBattle_rank_prepareLeft", {campwar::clockText(seconds)});
        case 3: return warui::text("panel_guildBattle_rank_fighting");
        default: return warui::text("panel_guildBattle_rank_closed");
    }
}

// A reward for one place shows a single number, a wider one a range: 1 and 1 give "1", while 4 and
// 10 give "4-10".
std::string rewardLine(int rankUp, int rankBottom, int gold, int prestige) {
    const std::string places = rankUp == rankBottom ? std::to_string(rankUp) : std::to_string(rankUp) + "-" + std::to_string(rankBottom);
    return warui::text("panel_guildBattle_reward_line",
                       {places, static_cast<long long>(gold), static_cast<long long>(prestige)});
}

}  // namespace guildwarpanels

std::shared_ptr<GuildBattleReportListPanel> GuildBattleReportListPanel::open() {
    // Taken before build(), so the helper learns whether the panel was already open before this
    // call.
    const bool fresh = !isOpen();
    return warpanels::openReports(build(kLayout), fresh);
}

// Stores the chosen kind on the panel, then draws the reports of that same kind, so the tab and
// its list stay in step.
void GuildBattleReportListPanel::select(int k) {
    kind = k;
    auto& w = GuildBattleSystem::instance();
    warpanels::showReportTab(layout.get(), k, w.getBattleReportList(k), kRows);
}

std::shared_ptr<GuildBattleRewardListPanel> GuildBattleRewardListPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("panel_mail_btn_prop"));
    std::vector<GuildBattleRewardDataLib::Ptr> rows;
    for (const auto& [id, row] : GuildBattleRewardDataLib::getDataList()) rows.push_back(row);
    // Sorted by the first place of each range, so the lines run from the best rank down whatever
    // ids the table uses.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->rankUp < b->rankUp; });
    std::string lines;
    for (const auto& row : rows) lines += guildwarpanels::rewardLine(row->rankUp, row->rankBottom, row->gold, row->prestige) + "\n";
    // All rewards share one label, a line for each row; an empty table shows a notice instead of a
    // blank panel.
    warui::label(r, "txt_1", rows.empty() ? warui::text("panel_guildBattle_reward_none") : lines);
    return p;
}

std::shared_ptr<GuildBattleContributeRankPanel> GuildBattleContributeRankPanel::open() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    // Labels, handlers and the first phase line belong to the opening call. Calling open() on an
    // open panel just redraws the ranking and leaves the countdown to update().
    if (fresh) {
        warui::label(r, "txt_title", warui::text("panel_guildBattle_rank_title"));
        warui::label(r, "btn_sign/txt_name", warui::text("panel_guildBattle_rank_sign"));
        warui::onTap(r, "btn_sign/btn", [] {
            scenekit::loadingFrame(1);
            scenekit::send([](SocketSender& s) { s.guildBattleSignUp(); });
        });
        // Standing ready answers with a toast only, without a loading frame.
        warui::label(r, "btn_prepare/txt_name", warui::text("panel_guildBattle_rank_prepare"));
        warui::onTap(r, "btn_prepare/btn", [] { scenekit::send([](SocketSender& s) { s.guildBattlePrepar(); }); });
        warui::show(r, "btn_prepare", false);
        auto& w = GuildBattleSystem::instance();
        const auto phase = w.getStepAndTime();
        // Shows the current phase at once instead of waiting for the next update(). It has to
        // follow the hiding of btn_prepare, because update() shows that button again when the war
        // is in step 2.
        update(phase.step, phase.seconds);
    }
    p->redraw();
    return p;
}

// Does nothing while the panel is closed, so the caller need not check. It touches the countdown
// and the prepare button, not the ranking.
void GuildBattleContributeRankPanel::update(int step, long long seconds) {
    ifOpen([&](GuildBattleContributeRankPanel& p) {
        warui::label(p.layout.get(), "txt_time", guildwarpanels::phaseLine(step, seconds));
        // The player stands ready only in the preparation phase.
        warui::show(p.layout.get(), "btn_prepare", step == 2);
    });
}

void GuildBattleContributeRankPanel::updateUI() {
    ifOpen([](GuildBattleContributeRankPanel& p) { p.redraw(); });
}

void GuildBattleContributeRankPanel::redraw() {
    auto* r = layout.get();
    auto& w = GuildBattleSystem::instance();
    const auto* list = &w.getContributeRankList();
    // Goes over all rows, not just the filled ones, so a list that became shorter leaves no old
    // names behind. The shown place is the position in the list: entry 0 is drawn as 1 on row_1.
    for (std::size_t i = 0; i < kRows; ++i) {
        std::string line;
        if (list && i < list->size()) {
            const auto& g = (*list)[i];
            line = warui::text("panel_guildBattle_rank_row",
                               {static_cast<long long>(i + 1), g.name(), static_cast<long long>(g.contribute())});
        } else if (i == 0) {
            // An empty ranking says so on its first row.
            line = warui::text("panel_guildBattle_rank_empty");
        }
        warui::label(r, "row_" + std::to_string(i + 1), line);
    }
    std::string own;
    // A rank is shown just for a guild that has signed up; otherwise the line says that it has
    // not.
    if (w.getIsSign())
        own = warui::text("panel_guildBattle_rank_own", {static_cast<long long>(w.getContributeRank())});
    else
        own = warui::text("panel_guildBattle_rank_notSigned");
    warui::label(r, "txt_own", own);
}

std::shared_ptr<GuildBattleRankPanel> GuildBattleRankPanel::open(int tab) {
    const bool fresh = !isOpen();
    // The rankings were asked for before the panel opens; nothing more to ask.
    auto p = warpanels::openRanking(build(kLayout), fresh, tab, [] {});
    // A panel that could not be built is handed back as null before its layout is touched.
    if (!p) return p;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("panel_guildBattle_warRank_title"));
    warui::label(r, "btn_tab1/txt_name", warui::text("panel_guildBattle_warRank_tab1"));
    warui::label(r, "btn_tab2/txt_name", warui::text("panel_guildBattle_warRank_tab2"));
    warui::show(r, "btn_tg", false);
    return p;
}

void GuildBattleRankPanel::redraw() {
    auto* r = layout.get();
    auto& w = GuildBattleSystem::instance();
    // Tab 2 is the ranking of persons, and any other value falls through to the guilds. Both
    // branches write the own rank into txt_time, so changing tabs replaces the other tab's value.
    if (tab == 2) {
        warpanels::drawRankRows(r, 2, {}, w.getPersonList(), kRows);
        warui::label(r, "txt_time", warui::text("panel_guildBattle_warRank_own", {static_cast<long long>(w.getPersonRank())}));
        return;
    }
    const auto* list = &w.getGuildRankList();
    for (std::size_t i = 0; i < kRows; ++i) {
        std::string line;
        if (list && i < list->size()) {
            const auto& g = (*list)[i];
            // The place comes from the entry's own index, unlike the contribution ranking, which
            // counts list positions. Rows past the end of the list get an empty text.
            line = warui::text("panel_guildBattle_warRank_row", {static_cast<long long>(g.index()), g.name(), static_cast<long long>(g.points())});
        }
        warui::label(r, "row_" + std::to_string(i + 1), line);
    }
    warui::label(r, "txt_time", warui::text("panel_guildBattle_warRank_own", {static_cast<long long>(w.getGuildRank())}));
}

// ---- the defeat, a fought battle, the end of the war

std::shared_ptr<GuildBattleDeadMsgPanel> GuildBattleDeadMsgPanel::open(const std::string& value, const std::string& opponent) {
    // The notice names the opponent first and the value second, the reverse of the parameter
    // order; swapping them in the text arguments would still compile, as both are strings.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("panel_campBattle_dead_title"));
    warui::label(r, "txt_desc", warui::text("panel_guildBattle_dead", {opponent, value}));
    warpanels::closeOnOk(p);
    return p;
}

std::shared_ptr<GuildBattleOverPanel> GuildBattleOverPanel::open(const msg::DseBattleStart& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // The battle result is written by the shared helper, so a change to its content there also
    // reaches the other panels that use it.
    warpanels::fillBattleOver(p->layout.get(), pkg);
    warpanels::closeOnOk(p);
    return p;
}

// The summary is drawn from the message alone, one line for the guild and one for the player, each
// with name, rank and points, so it does not depend on what GuildBattleSystem holds by then.
std::shared_ptr<GuildBattleEndPanel> GuildBattleEndPanel::open(const msg::DseGuildBattleResult& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* r = p->layout.get();
    warui::label(r, "txt_title", warui::text("panel_guildBattle_end_title"));
    warui::label(r, "txt_guild", warui::text("panel_guildBattle_end_guild", {pkg.guildname(), static_cast<long long>(pkg.guildrank()),
                                                                             static_cast<long long>(pkg.guildpoint())}));
    warui::label(r, "txt_user", warui::text("panel_guildBattle_end_user", {pkg.username(), static_cast<long long>(pkg.userrank()),
                                                                           static_cast<long long>(pkg.userscore())}));
    warpanels::closeOnOk(p);
    return p;
}

}  // namespace kh
