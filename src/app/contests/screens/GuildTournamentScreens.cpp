/*
 * Fills and wires the guild tournament's screens from the state held in the GuildBattlePVPSystem
 * singleton. On each list screen, wire attaches the taps and builds the row list, and draw writes
 * the labels and resets that list, whose callbacks read the system again for the row count and the
 * row contents. Taps open another screen, change the system's state or send a request through
 * SocketSender. Rows are numbered from 1, so the callbacks check the range and subtract 1 before
 * indexing. The chosen member count, the single slot to show and the ranking's guild or member
 * view are kept by the screens themselves.
 */
#include "app/contests/screens/GuildTournamentScreens.h"

#include <ctime>

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/requests/SocketSender.h"
#include "app/kit/LayoutRowList.h"

namespace kh {

namespace {

GuildBattlePVPSystem& gts() { return GuildBattlePVPSystem::instance(); }

void gtLabel(BasePanel& p, const std::string& name, const std::string& text) { screen::label(p.layout.get(), name, text); }

void gtShow(BasePanel& p, const std::string& name, bool shown) {
    // A layout without the named node is left as it is, so a name that does not match does
    // nothing.
    if (auto n = p.layout->findPath(name)) n->setVisible(shown);
}

std::string gtNum(long long n) { return std::to_string(n); }

// A guild's line: name, stars and attacks made out of 40.
std::string gtGuildLine(const msg::NewGuildBattleGuildJoiner* g) {
    // A null guild is an ordinary case here: guildAt may have no guild for the index, and the line
    // then says so in words.
    if (!g) return reply::text("panel_GuildBattlePVPPanel_no_enemy");
    // Attacks are counted from the records each member carries, not from a stored total. Three
    // members with 2, 1 and 0 records give "3/40"; the 40 is fixed text and does not follow the
    // size of the member list.
    int attacks = 0;
    for (const auto& m : g->playerlist()) attacks += m.attackinfo_size();
    return g->name() + "\n" + reply::text("panel_GuildBattlePVPPanel_star_line", {static_cast<long long>(g->star())}) + "  " +
           gtNum(attacks) + "/40";
}

// Lives outside the panel so that the count outlasts a closed member screen. setChooseCount writes
// it and the member screen's draw reads it.
int gChosen = 0;

}  // namespace

// --- the main screen --------------------------------------------------------

void GuildBattlePVPPanel::wire() {
    screen::onTap(layout.get(), "btn_signup", [] {
        gts().openMemberPanel(1);
    });
    // The attack map opens on the recommendation's reply, centred on the recommended slots.
    screen::onTap(layout.get(), "btn_fight", [] {
        auto& s = gts();
        const int phase = s.GetGuildBattlePVPStep();
        // After the season the same button leads to the worship of the champions.
        if (phase == GuildBattlePVPSystem::mobai) {
            GuildBattlePVPMoBaiPanel::openAndAsk();
            return;
        }
        // Both ends belong to the range, so an attack can start in yuxuan and in Alljinji. In
        // other phases the tap ends with a toast and no request goes out.
        if (phase < GuildBattlePVPSystem::yuxuan || phase > GuildBattlePVPSystem::Alljinji) {
            reply::toast("panel_GuildBattlePVPPanel_battleover_comment_4");
            return;
        }
        // The loading frame goes up before the request is sent, so it is already showing while the
        // reply is awaited.
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& x) { x.DceNewGuildBattleRecommend(); });
    });
    screen::onTap(layout.get(), "btn_bracket", [] { GuildBattlePVP32QiangPanel::openOnCurrent(); });
    screen::onTap(layout.get(), "btn_schedule", [] { GuildBattlePVPSaiChengPanel::open(); });
    // The ranking opens on its reply; the honours on the champions' reply.
    // The members' ranking comes first, so that it is kept when the guilds' reply opens the ranking.
    screen::onTap(layout.get(), "btn_rank", [] {
        // The flag is set before either request leaves, so it is in place whichever moment the
        // replies come.
        gts().IsOpenRank = true;
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& s) { s.DceNewGuildBattlePlayerRankInfo(); });
        scenekit::send([](SocketSender& s) { s.DceNewGuildBattleGuildRankInfo(); });
    });
    screen::onTap(layout.get(), "btn_honour", [] {
        gts().GetChampionList();
    });
    screen::onTap(layout.get(), "btn_report", [] {
        scenekit::loadingFrame(1);
        scenekit::send([](SocketSender& s) { s.DceNewGuildBattleBattleList(); });
    });
}

void GuildBattlePVPPanel::draw() {
    auto& s = gts();
    gtLabel(*this, "txt_title", reply::text("panel_GuildBattlePVPPanel_main_title"));
    countdown();
    const int phase = s.GetGuildBattlePVPStep();
    // The same inclusive range as the attack button's check. Change both together, or the screen
    // would name an opponent in a phase where the button refuses to attack.
    const bool fighting = phase >= GuildBattlePVPSystem::yuxuan && phase <= GuildBattlePVPSystem::Alljinji;
    gtLabel(*this, "txt_self", gtGuildLine(s.guildAt(s.GetSelfGuildINDEX())));
    // Outside the fighting phases the opponent's line is blank. Inside them a missing opponent
    // still gets the "no enemy" text from gtGuildLine.
    gtLabel(*this, "txt_enemy", fighting ? gtGuildLine(s.guildAt(s.GetEnemyGuildINDEX())) : std::string{});
    // Stays empty until a battle result has arrived, which clears the label instead of showing
    // zero points and rank.
    std::string result;
    if (s.YXSBattleResult.has())
        result = reply::text("panel_GuildBattlePVPPanel_result_line",
                             {static_cast<long long>(s.YXSBattleResult->point()), static_cast<long long>(s.YXSBattleResult->rank())});
    gtLabel(*this, "txt_result", result);
    gtLabel(*this, "txt_attacks", reply::text("panel_GuildBattlePVPPanel_attacks_left", {static_cast<long long>(s.attacktimes)}));
    // Before the player's information has arrived, the sign-up count is shown as 0.
    const int signedUp = s.PlayerInfo.has() ? s.PlayerInfo->members_size() : 0;
    gtLabel(*this, "txt_members", reply::text("panel_GuildBattlePVPPanel_signed_members", {static_cast<long long>(signedUp)}));
    gtLabel(*this, "btn_signup_name", reply::text("panel_GuildBattlePVPPanel_btn_signup"));
    // The caption follows the phase test in the button's tap handler, so in the worship phase it
    // names what the tap will do.
    gtLabel(*this, "btn_fight_name",
            reply::text(phase == GuildBattlePVPSystem::mobai ? "panel_GuildBattlePVPPanel_btn_worship" : "panel_GuildBattlePVPPanel_btn_fight"));
    gtLabel(*this, "btn_report_name", reply::text("panel_GuildBattlePVPPanel_btn_report"));
    gtLabel(*this, "btn_schedule_name", reply::text("panel_GuildBattlePVPPanel_schedule_title"));
    gtLabel(*this, "btn_rank_name", reply::text("panel_GuildBattlePVPPanel_rank_title"));
    gtLabel(*this, "btn_honour_name", reply::text("panel_GuildBattlePVPPanel_honour_title"));
    gtLabel(*this, "btn_bracket_name", reply::text("panel_GuildBattlePVPPanel_bracket_title"));
    gtShow(*this, "red_point", s.getGlobalGuildBattleMoBaiCanUse());
}

// Writes only the phase and the time, so these two can be refreshed without rebuilding the other
// labels. draw calls it as well, which keeps a full redraw and a countdown refresh showing the
// same texts.
void GuildBattlePVPPanel::countdown() {
    auto& s = gts();
    gtLabel(*this, "txt_phase", s.phaseText());
    gtLabel(*this, "txt_time", s.GetTimeFormat());
}

// --- the member choice ------------------------------------------------------

void GuildBattlePVPMemberPanel::setChooseCount(int count) {
    // Stored before the open check: with the screen closed the label step is skipped, but the next
    // draw still finds the count.
    gChosen = count;
    ifOpen([count](GuildBattlePVPMemberPanel& p) {
        gtLabel(p, "txt_count", reply::text("panel_GuildBattlePVPPanel_choose_count", {static_cast<long long>(count)}));
    });
}

void GuildBattlePVPMemberPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_member_item", 748, 76,
        [] { return static_cast<int>(gts().memberEntries().size()); },
        [](LayoutNode& row, int i) {
            auto& s = gts();
            // Row numbers start at 1, and the entries can be fewer now than when the rows were
            // counted, so both ends are checked before indexing.
            if (i < 1 || i > static_cast<int>(s.memberEntries().size())) return;
            const auto& m = s.memberEntries()[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_name", m.data.name());
            screen::label(&row, "txt_level", reply::text("panel_GuildBattlePVPPanel_member_level", {static_cast<long long>(m.data.level())}));
            screen::label(&row, "txt_power", gtNum(m.data.power()));
            if (auto mark = row.findPath("img_choose")) mark->setVisible(m.isChoose);
            screen::label(&row, "btn_blue/txt_name",
                          reply::text(m.isChoose ? "panel_GuildBattlePVPPanel_btn_unchoose" : "panel_GuildBattlePVPPanel_btn_choose"));
            // The tap captures the row number and not the entry, because a reference into the
            // entries could dangle once they are refilled. The upper bound is checked again at tap
            // time for the same reason; the lower one was settled when the row was drawn.
            contestRowTap(row, "btn_blue/btn_blue", [i] {
                auto& s = gts();
                if (i > static_cast<int>(s.memberEntries().size())) return;
                // A reference into the system's own list, so the toggle below changes the stored
                // entry and not a copy.
                auto& e = s.memberEntries()[static_cast<std::size_t>(i - 1)];
                e.isChoose = !e.isChoose;
                // The count is taken afresh over all entries, not raised or lowered by one, so it
                // cannot drift from the marks. With rows 1 and 3 marked, tapping row 3 gives 1 and
                // tapping row 2 gives 3.
                int chosen = 0;
                for (const auto& x : s.memberEntries()) chosen += x.isChoose ? 1 : 0;
                setChooseCount(chosen);
                // Runs after setChooseCount, so the redraw reads the new gChosen along with the
                // changed mark.
                RefreshPanel();
            });
        });
    screen::onTap(layout.get(), "btn_confirm", [] {
        gts().signUp(true);
    });
}

void GuildBattlePVPMemberPanel::draw() {
    auto& s = gts();
    // Comes ahead of the list reset below, because the rows are counted and filled from
    // memberEntries.
    s.getGuildMemberData();
    gtLabel(*this, "txt_title", reply::text("panel_GuildBattlePVPPanel_member_title"));
    gtLabel(*this, "txt_count", reply::text("panel_GuildBattlePVPPanel_choose_count", {static_cast<long long>(gChosen)}));
    gtLabel(*this, "btn_confirm_name", reply::text("panel_GuildBattlePVPPanel_btn_signup"));
    if (list_) list_->reset();
}

// --- the opponent's positions -----------------------------------------------

void GuildBattlePVPFightDescPanel::openAt(int position) {
    // Must be set before open, since the list callbacks read position_ when the rows are drawn. It
    // is static and stays in force until the next openAt.
    position_ = position;
    open();
}

void GuildBattlePVPFightDescPanel::wire() {
    // Looks the guild up at each use instead of keeping the pointer, so the rows follow a change
    // of FightPanelType or of the guild data.
    auto shown = [] { return gts().guildAt(gts().FightPanelType); };
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_target_item", 748, 76,
        [shown] {
            const auto* g = shown();
            if (!g) return 0;
            // With one slot asked for, the list has a single row, or none if the guild has no such
            // slot. For five members, position 3 gives one row and position 6 gives none.
            if (position_ > 0) return position_ <= g->playerlist_size() ? 1 : 0;
            return g->playerlist_size();
        },
        [shown](LayoutNode& row, int shownRow) {
            const auto* g = shown();
            // In single-slot mode list row 1 stands for the chosen slot, so position 3 draws
            // member index 2. In the full list the row number is the slot number.
            const int i = position_ > 0 ? position_ : shownRow;
            if (!g || i < 1 || i > g->playerlist_size()) return;
            const auto& m = g->playerlist(i - 1);
            // The own guild's slots are shown, not attacked.
            if (auto b = row.findPath("btn_blue")) b->setVisible(gts().FightPanelType_INDEX == 2);
            // A uid shorter than 10 characters is taken as a computer-held slot, so "42" gets the
            // generic name and a ten-character uid shows the member's own name.
            const bool npc = m.uid().size() < 10;
            screen::label(&row, "txt_pos", gtNum(i));
            screen::label(&row, "txt_name", npc ? reply::text("panel_GuildBattlePVPPanel_yxs_comment_21") : m.name());
            screen::label(&row, "txt_power", gtNum(m.power()));
            screen::label(&row, "txt_star", reply::text("panel_GuildBattlePVPPanel_star_line", {static_cast<long long>(m.defendinfo().star())}));
            screen::label(&row, "btn_blue/txt_name", reply::text("panel_GuildBattlePVPPanel_btn_fight"));
            // The tap needs values that outlive this call. m points into guild data that may be
            // replaced before the player taps, so uid, index and star are copied.
            const std::string uid = m.uid();
            const long long npcidx = m.npcidx(), star = m.defendinfo().star();
            contestRowTap(row, "btn_blue/btn_blue", [uid, npcidx, star] {
                auto& s = gts();
                // The target is recorded on the system before the battle is asked for, so it is
                // already known there when YXSBattleStar runs.
                s.StarChangeUid = uid;
                s.StarChangeNpcUid = npcidx;
                s.YXSBattleStar(uid, npcidx, star);
            });
        });
}

void GuildBattlePVPFightDescPanel::draw() {
    auto& s = gts();
    gtLabel(*this, "txt_title", reply::text("panel_GuildBattlePVPPanel_targets_title"));
    const auto* g = s.guildAt(s.FightPanelType);
    gtLabel(*this, "txt_guild", g ? g->name() : reply::text("panel_GuildBattlePVPPanel_no_enemy"));
    if (list_) list_->reset();
}

// --- the schedule ----------------------------------------------------------

namespace {
// The local calendar's date and time of an instant.
std::string gtWhen(long long t) {
    // The result depends on the device's time zone: instant 0 reads "1970-01-01 00:00" in UTC and
    // another hour elsewhere. localtime_r fills the caller's own struct, so no shared buffer is
    // involved. A date with a four-digit year takes 16 characters plus the terminator, well within
    // the 32 bytes.
    const std::time_t at = static_cast<std::time_t>(t);
    std::tm tm{};
    localtime_r(&at, &tm);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M", &tm);
    return out;
}
}  // namespace

void GuildBattlePVPSaiChengPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "guild_battle_pvp_saicheng_item", 748, 64,
        [] { return gts().GetGuildBattlePVPTimeData() ? 6 : 0; },
        [](LayoutNode& row, int i) {
            auto& s = gts();
            const auto season = s.GetGuildBattlePVPTimeData();
            // The season is read again for each row and may be gone since the count, so a missing
            // one leaves the row untouched.
            if (!season || i < 1 || i > 6) return;
            // The array is indexed by row minus 1, so it has to hold at least six starts in the
            // order of the schedule texts 1 to 6.
            const auto starts = gbpvp::phaseStarts(*season);
            screen::label(&row, "txt_phase", reply::text("panel_GuildBattlePVPPanel_schedule_" + gtNum(i)));
            screen::label(&row, "txt_time", gtWhen(starts[static_cast<std::size_t>(i - 1)]));
            // Relies on the phases being consecutive numbers from kSignUp: row 1 is kSignUp itself
            // and row 3 is kSignUp + 2. In a phase outside these six, no row is marked.
            const bool now = s.GetGuildBattlePVPStep() == gbpvp::kSignUp + i - 1;
            screen::label(&row, "txt_now", now ? reply::text("panel_GuildBattlePVPPanel_schedule_now") : std::string{});
        });
}

void GuildBattlePVPSaiChengPanel::draw() {
    gtLabel(*this, "txt_title", reply::text("panel_GuildBattlePVPPanel_schedule_title"));
    auto& s = gts();
    const auto season = s.GetGuildBattlePVPTimeData();
    gtLabel(*this, "txt_empty", season ? std::string{} : reply::text("panel_GuildBattlePVPPanel_schedule_none"));
    if (list_) list_->reset();
}

// --- the ranking and the honours ---------------------------------------------

template <class Self>
void GuildBattlePVPGuildListPanel<Self>::wire() {
    // The callbacks are held by the layout and the list, which the panel owns. A strong pointer in
    // them would form a cycle and keep the panel alive after closing.
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(this->shared_from_this());
    // The season's ranking: its members' ranking and back.
    const bool season = !Self::kMembers;
    screenpath::show(this->layout.get(), "btn_players", season);
    if (season)
        screen::onTap(this->layout.get(), "btn_players/btn_red", [weak] {
            if (auto self = weak.lock()) {
                // Switches the view on the spot without a request: the redraw uses the
                // PlayerRankInfo already held and resets the list, so the row count follows the
                // new view.
                self->members = !self->members;
                self->draw();
            }
        });
    list_ = layoutRowList(
        this->layout.get(), "list", "guild_battle_pvp_rank_item", 748, 64,
        [weak] {
            auto self = weak.lock();
            // The row count and the row filler must choose the same list. If the panel is gone,
            // both fall back to the guild rows, which are static and need no panel.
            if (self && self->members) return static_cast<int>(gts().PlayerRankInfo.size());
            const auto* r = Self::rows();
            return r ? static_cast<int>(r->size()) : 0;
        },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (self && self->members) {
                const auto& all = gts().PlayerRankInfo;
                if (i < 1 || i > static_cast<int>(all.size())) return;
                // The place comes from the stored pair, not from the row number, so the list can
                // show whatever places were put in it.
                const auto& [m, place] = all[static_cast<std::size_t>(i - 1)];
                screen::label(&row, "txt_rank", gtNum(place));
                // The guild is added in brackets when there is one, as in "Ann  (Wolves)"; without
                // a guild the name stands alone.
                screen::label(&row, "txt_name", m.name() + (m.guildname().empty() ? "" : "  (" + m.guildname() + ")"));
                screen::label(&row, "txt_star", reply::text("panel_GuildBattlePVPPanel_member_score", {static_cast<long long>(m.score())}));
                // Both views set this button's visibility, so a row filled earlier for the other
                // view does not keep the wrong state.
                if (auto b = row.findPath("btn_members")) b->setVisible(false);
                return;
            }
            const auto* r = Self::rows();
            if (!r || i < 1 || i > static_cast<int>(r->size())) return;
            const auto& [g, place] = (*r)[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_rank", gtNum(place));
            screen::label(&row, "txt_name", g.name());
            screen::label(&row, "txt_star", reply::text("panel_GuildBattlePVPPanel_rank_line",
                                                        {static_cast<long long>(g.star()), static_cast<long long>(g.point())}));
            if (auto b = row.findPath("btn_members")) b->setVisible(Self::kMembers);
            // Decided at compile time: the ranking panel's instance contains no member request at
            // all.
            if constexpr (Self::kMembers) {
                screen::label(&row, "btn_members/txt_name", reply::text("panel_GuildBattlePVPPanel_btn_members"));
                // A plain copy for the tap to capture, as place is a binding into the champion
                // list and may not outlive it.
                const int season = place;
                contestRowTap(row, "btn_members/btn_red", [season] {
                    gts().DceNewGuildBattleChampionMember(season);
                });
            }
        });
}

template <class Self>
void GuildBattlePVPGuildListPanel<Self>::draw() {
    gtLabel(*this, "txt_title", reply::text(members ? "panel_GuildBattlePVPPanel_member_rank_title" : Self::kTitle));
    gtLabel(*this, "btn_players/txt_name",
            reply::text(members ? "panel_GuildBattlePVPPanel_btn_guilds" : "panel_GuildBattlePVPPanel_btn_players"));
    const auto* r = Self::rows();
    // The conditional takes in the whole "!r || r->empty()" as its second choice, so a null list
    // counts as empty in the guild view.
    const bool empty = members ? gts().PlayerRankInfo.empty() : !r || r->empty();
    gtLabel(*this, "txt_empty",
            empty ? reply::text(members ? "panel_GuildBattlePVPPanel_member_rank_empty" : "panel_GuildBattlePVPPanel_rank_empty")
                  : std::string{});
    if (list_) list_->reset();
}

// The template's wire and draw are defined in this source and not in the header, so both panels
// must be instantiated here to link. A further panel on this base needs its own line.
template class GuildBattlePVPGuildListPanel<GuildBattlePVPRankPanel>;
template class GuildBattlePVPGuildListPanel<GuildBattlePVPRongyaoPanel>;

// Points at the system's own vector: the caller does not own it and should read it afresh at each
// use.
const std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>>* GuildBattlePVPRankPanel::rows() {
    return &gts().GuildRankInfo;
}

const std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>>* GuildBattlePVPRongyaoPanel::rows() {
    return &gts().ChampionList;
}

// --- the battle record -----------------------------------------------------

namespace {
// Record i (1-based) of the attacks then the defences, with whether it is an attack and its index in its list.
const msg::NewGuildBattleGuildBattleInfo* gtRecord(int i, bool& attack, int& index) {
    // Both lists are seen as one run of rows. With 3 attacks and 2 defences, row 2 is attack 2,
    // row 4 is defence 1 and row 6 gives null. Callers pass i from 1 and set the two outputs
    // beforehand, since they stay untouched while no record has arrived.
    auto& s = gts();
    if (!s.BattleInfo.has()) return nullptr;
    const auto& b = *s.BattleInfo;
    attack = i <= b.attacklist_size();
    index = attack ? i : i - b.attacklist_size();
    if (attack) return &b.attacklist(index - 1);
    return index >= 1 && index <= b.defendlist_size() ? &b.defendlist(index - 1) : nullptr;
}
// Must agree with gtRecord's order and limits, because the list asks for rows 1 up to this count.
int gtRecordCount() {
    auto& s = gts();
    return s.BattleInfo.has() ? s.BattleInfo->attacklist_size() + s.BattleInfo->defendlist_size() : 0;
}
}  // namespace

void GuildBattlePVPZhanKuangPanel::wire() {
    list_ = layoutRowList(layout.get(), "list", "GuildBattlePVP_zhankuang_item", 858, 133, gtRecordCount,
                          [](LayoutNode& row, int i) {
                              bool attack = true;
                              int index = 0;
                              const auto* r = gtRecord(i, attack, index);
                              if (!r) return;
                              if (auto bg = row.findPath("bg_self")) bg->setVisible(attack);
                              // A record without a defender's name is shown under the generic
                              // computer opponent's name.
                              screen::label(&row, "txt_title", r->atkname() + "  >  " +
                                                                    (r->defname().empty() ? reply::text("panel_GuildBattlePVPPanel_yxs_comment_21") : r->defname()));
                              screen::label(&row, "txt_desc", reply::text("panel_GuildBattlePVPPanel_star_line", {static_cast<long long>(r->addstar())}));
                              screen::label(&row, "txt_time", std::string{});
                              screen::label(&row, "btn/txt_name", reply::text("panel_GuildBattlePVPPanel_btn_replay"));
                              // The record's own index is preferred; when it is not positive, the
                              // place within its list is used. In the example of 3 attacks, row 5
                              // would send 2.
                              const int idx = r->idx() > 0 ? r->idx() : index;
                              contestRowTap(row, "btn/btn_red", [idx, attack] {
                                  // The replay comes back to the tournament.
                                  gts().PanelRecallType = 2;
                                  scenekit::loadingFrame(1);
                                  // The index alone is ambiguous, since attacks and defences are
                                  // both counted from 1, so the attack flag goes with it.
                                  scenekit::send(
                                                 [idx, attack](SocketSender& s) { s.DceNewGuildBattleBattleInfo(idx, attack); });
                              });
                          });
}

void GuildBattlePVPZhanKuangPanel::draw() {
    gtLabel(*this, "txt_title", reply::text("panel_GuildBattlePVPPanel_btn_report"));
    gtLabel(*this, "txt_empty", gtRecordCount() == 0 ? reply::text("panel_GuildBattlePVPPanel_no_battles") : std::string{});
    if (list_) list_->reset();
}

}  // namespace kh
