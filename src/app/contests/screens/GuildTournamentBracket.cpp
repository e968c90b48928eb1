/*
 * Fills four tournament panels: the bracket, a past champion's members, the worship of the
 * champions and a guild's description. The panels keep no tournament data; they read
 * GuildBattlePVPSystem whenever they draw. For the three with a list, wire hands over callbacks
 * that count and fill the rows, and draw sets the texts and resets the list. The bracket tab and
 * the described guild are file-level values that the opening calls set before open().
 */
#include "app/contests/screens/GuildTournamentBracket.h"

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/GuildTournamentMap.h"
#include "app/kit/LayoutRowList.h"

namespace kh {

namespace {

GuildBattlePVPSystem& brGt() { return GuildBattlePVPSystem::instance(); }
// Counts from 1 and outlives the panel's closing. The row callbacks read it through brPairs, so a
// tab change needs no new wiring.
int gBracketTab = 1;
std::string gDescGuild;

// May be null, for instance before any match info has arrived. Callers ask again each time and
// test for null.
const google::protobuf::RepeatedPtrField<msg::NewGuildBattleMatchInfo>* brPairs() {
    auto& s = brGt();
    return s.MatchInfo.has() ? gbpvp::bracketOf(*s.MatchInfo, gBracketTab) : nullptr;
}

// A guild of a pairing by its id: its name from the match, "bye" for 0.
std::string brName(long long id) {
    if (id == 0) return reply::text("panel_GuildBattlePVPPanel_bracket_bye");
    auto& s = brGt();
    const auto* g = s.GetMatchInfoById(std::to_string(id));
    // A guild the match doesn't know is shown by its bare id, so the row never stays nameless.
    return g ? g->name() : std::to_string(id);
}

// Fills one half of a pairing row. The side number completes the node names: side 2 writes
// txt_guild2, txt_star2 and btn_support2.
void brSide(LayoutNode& row, int side, long long id, int stars, bool won) {
    const std::string n = std::to_string(side);
    screen::label(&row, "txt_guild" + n, brName(id));
    screen::label(&row, "txt_star" + n, reply::text("panel_GuildBattlePVPPanel_star_line", {static_cast<long long>(stars)}));
    if (auto w = row.findPath("img_win" + n)) w->setVisible(won);
    auto& s = brGt();
    // The id is tested first, so a bye is never passed to IsCanSupport and gets no support button.
    const bool offer = id != 0 && s.IsCanSupport(std::to_string(id));
    // Set both ways, so a row filled again for another pairing doesn't keep the earlier button
    // state.
    if (auto b = row.findPath("btn_support" + n)) b->setVisible(offer);
    screen::label(&row, "btn_support" + n + "/txt_name", reply::text("panel_GuildBattlePVPPanel_btn_support"));
    // Copied into the tap's callback, which runs long after this call has returned.
    const std::string guild = std::to_string(id);
    contestRowTap(row, "btn_support" + n + "/btn_red", [guild] {
        brGt().ShowSupport(guild);
    });
}

}  // namespace

void GuildBattlePVP32QiangPanel::openOnCurrent() {
    auto& s = brGt();
    // Falls back to the first tab when there is no match info or no current round is found (0 or
    // less).
    const int tab = s.MatchInfo.has() ? gbpvp::currentBracketTab(*s.MatchInfo) : 0;
    gBracketTab = tab > 0 ? tab : 1;
    open();
}

// 0 means closed, which no valid tab uses.
int GuildBattlePVP32QiangPanel::GetPanelType() { return isOpen() ? gBracketTab : 0; }

void GuildBattlePVP32QiangPanel::showTab(int tab) {
    // An out-of-range tab is ignored and the shown one stays.
    if (tab < 1 || tab > kTabs) return;
    gBracketTab = tab;
    RefreshPanel();
}

void GuildBattlePVP32QiangPanel::wire() {
    // Each callback captures its own copy of the tab number; a reference would outlive the loop
    // variable.
    for (int tab = 1; tab <= kTabs; ++tab)
        screen::onTap(layout.get(), "btn_tab_" + std::to_string(tab), [tab] { showTab(tab); });
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_32qiang_item", 748, 76,
        [] {
            const auto* p = brPairs();
            return p ? p->size() : 0;
        },
        [](LayoutNode& row, int i) {
            const auto* p = brPairs();
            // Rows count from 1. The pairs are fetched again here, so the range is checked again
            // in case they changed since the count.
            if (!p || i < 1 || i > p->size()) return;
            const auto& m = p->Get(i - 1);
            // win is 1 for the first guild and -1 for the second. Any other value shows neither as
            // the winner.
            brSide(row, 1, m.guild1(), m.guild1star(), m.win() == 1);
            brSide(row, 2, m.guild2(), m.guild2star(), m.win() == -1);
        });
}

void GuildBattlePVP32QiangPanel::draw() {
    screen::label(layout.get(), "txt_title", reply::text("panel_GuildBattlePVPPanel_bracket_title"));
    for (int tab = 1; tab <= kTabs; ++tab)
        screen::label(layout.get(), "btn_tab_" + std::to_string(tab) + "_name",
                      reply::text("panel_GuildBattlePVPPanel_bracket_tab_" + std::to_string(tab)) + (tab == gBracketTab ? " *" : ""));
    auto& s = brGt();
    // Text that holds no number gives 0, which stands for no backed guild and empties the line.
    const long long backed = std::strtoll(s.supportId.c_str(), nullptr, 10);
    screen::label(layout.get(), "txt_support",
                  backed != 0 ? reply::text("panel_GuildBattlePVPPanel_bracket_supported", {brName(backed)}) : std::string{});
    const auto* p = brPairs();
    // Covers both cases, no bracket at all and a bracket without pairings.
    screen::label(layout.get(), "txt_empty", !p || p->empty() ? reply::text("panel_GuildBattlePVPPanel_bracket_empty") : std::string{});
    // The list exists only after wire. The reset follows the tab and data changes, as the row
    // callbacks read both afresh.
    if (list_) list_->reset();
}

// --- a past champion's members ---------------------------------------------------

void GuildBattlePVPMoBaiMemberPanel::wire() {
    // The ranking's members button is not this list's.
    screenpath::show(layout.get(), "btn_players", false);
    // Borrows the ranking's row layout, so the members button is hidden in each row and the star
    // label carries the guild's name.
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_rank_item", 748, 64,
        [] { return static_cast<int>(brGt().HisChampionNumberList.size()); },
        [](LayoutNode& row, int i) {
            auto& s = brGt();
            if (i < 1 || i > static_cast<int>(s.HisChampionNumberList.size())) return;
            const auto& m = s.HisChampionNumberList[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_rank", std::to_string(i));
            screen::label(&row, "txt_name", m.name());
            screen::label(&row, "txt_star", m.guildname());
            if (auto b = row.findPath("btn_members")) b->setVisible(false);
        });
}

void GuildBattlePVPMoBaiMemberPanel::draw() {
    screen::label(layout.get(), "txt_title", reply::text("panel_GuildBattlePVPPanel_champion_members_title"));
    auto& s = brGt();
    const bool none = s.HisChampionNumberList.empty();
    screen::label(layout.get(), "txt_empty", none ? reply::text("panel_GuildBattlePVPPanel_champion_members_empty") : std::string{});
    if (list_) list_->reset();
}

// --- the worship of the champions ---------------------------------------------

void GuildBattlePVPMoBaiPanel::openAndAsk() {
    // Opens with the data already held, then asks for the worship info.
    open();
    brGt().askWorshipInfo();
}

void GuildBattlePVPMoBaiPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_rank_item", 748, 64,
        [] { return static_cast<int>(brGt().GetMoBaiNemberData().size()); },
        [](LayoutNode& row, int i) {
            auto& s = brGt();
            // Held in a local so that the reference to one member below stays valid while the row
            // is filled.
            const auto members = s.GetMoBaiNemberData();
            if (i < 1 || i > static_cast<int>(members.size())) return;
            const auto& m = members[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_rank", std::to_string(i));
            screen::label(&row, "txt_name", m.name());
            // The shared row's star label shows the member's power here.
            screen::label(&row, "txt_star", std::to_string(m.power()));
            if (auto b = row.findPath("btn_members")) b->setVisible(false);
        });
    screen::onTap(layout.get(), "btn_worship", [] {
        brGt().worship(kWorshipKind);
    });
}

void GuildBattlePVPMoBaiPanel::draw() {
    auto& s = brGt();
    screen::label(layout.get(), "txt_title", reply::text("panel_GuildBattlePVPPanel_worship_title"));
    const auto* champion = s.championGuild();
    screen::label(layout.get(), "txt_champion",
                  champion ? reply::text("panel_GuildBattlePVPPanel_worship_champion", {champion->name()})
                           : reply::text("panel_GuildBattlePVPPanel_worship_no_champion"));
    screen::label(layout.get(), "txt_state", s.isMoBai ? reply::text("panel_GuildBattlePVPPanel_worship_done") : std::string{});
    screen::label(layout.get(), "btn_worship_name", reply::text("panel_GuildBattlePVPPanel_btn_worship"));
    // The button and its caption are separate nodes, so both have to be hidden once the worship is
    // done.
    if (auto b = layout->findPath("btn_worship")) b->setVisible(!s.isMoBai);
    if (auto b = layout->findPath("btn_worship_name")) b->setVisible(!s.isMoBai);
    if (list_) list_->reset();
}

// --- a guild's description ----------------------------------------------------

void GuildBattlePVPGuildDescPanel::openFor(const std::string& guildId) {
    // Stored before open(), since draw looks the guild up by this id.
    gDescGuild = guildId;
    open();
}

void GuildBattlePVPGuildDescPanel::draw() {
    auto& s = brGt();
    const auto* g = s.GetMatchInfoById(gDescGuild);
    // The second lookup is tried only when the current match doesn't hold the guild.
    if (!g) g = s.GetQuanFuMatchInfoById(gDescGuild);
    screen::label(layout.get(), "txt_title", g ? g->name() : reply::text("panel_GuildBattlePVPPanel_no_enemy"));
    // The description is emptied as well, otherwise the text of the guild shown before would
    // remain.
    if (!g) {
        screen::label(layout.get(), "txt_desc", std::string{});
        return;
    }
    // The values are passed by position: region, level, number, power, star, point. Reordering
    // them changes what the text shows.
    screen::label(layout.get(), "txt_desc",
                  reply::text("panel_GuildBattlePVPPanel_guild_desc",
                              {static_cast<long long>(g->region()), static_cast<long long>(g->level()), static_cast<long long>(g->number()),
                               static_cast<long long>(g->power()), static_cast<long long>(g->star()), static_cast<long long>(g->point())}));
}

}  // namespace kh
