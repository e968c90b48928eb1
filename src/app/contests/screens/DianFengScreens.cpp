/*
 * Wires and draws the contest's panels, all of them reading one shared DianFengTiaoZhanSystem.
 * wire() hooks the taps and builds the lists; draw() then writes the texts and the visibility from
 * whatever the system holds at that moment. A tap does not edit the panel itself: it calls the
 * system or opens another panel or dialog, and a later draw() shows the outcome. Replies that may
 * not have come yet are tested with has() before they are read, and row callbacks check their
 * index again because the data can change after the list was laid out.
 */
#include "app/contests/screens/DianFengScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/base/SceneKit.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Label.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

DianFengTiaoZhanSystem& dfs() { return DianFengTiaoZhanSystem::instance(); }

void dfLabel(BasePanel& p, const std::string& name, const std::string& text) { screen::label(p.layout.get(), name, text); }

// A name the layout lacks is skipped, so one draw() can serve a layout without that node.
void dfShow(BasePanel& p, const std::string& name, bool shown) {
    if (auto n = p.layout->findPath(name)) n->setVisible(shown);
}

// A button and its caption, shown together.
void dfButton(BasePanel& p, const std::string& name, bool shown) {
    // The caption is a separate node named after the button, such as btn_create and
    // btn_create_name. Switching only one of the two would leave a caption without a button or a
    // bare button.
    dfShow(p, name, shown);
    dfShow(p, name + "_name", shown);
}


std::string dfNum(long long n) { return std::to_string(n); }

// The player's own member entry, or nullptr.
const msg::TeamMemInfo* dfSelfMember(const msg::DseTeamOperation& r) {
    // The result points into r's own member list, so it must be used before that reply is replaced
    // and not be kept in a callback. Null means the player is not among the members.
    const std::string self = IODefines::instance().uid;
    for (const auto& m : r.memlist())
        if (m.uid() == self) return &m;
    return nullptr;
}

}  // namespace

// --- the main screen --------------------------------------------------------

void DianFengTiaozhanPanel::wire() {
    // The helper uses `this` only while wiring. The stored callback keeps just fn and fetches the
    // system when the tap comes, so it holds no pointer to the panel.
    auto tap = [this](const std::string& name, std::function<void(DianFengTiaoZhanSystem&)> fn) {
        screen::onTap(layout.get(), name, [fn = std::move(fn)] {
            fn(dfs());
        });
    };
    screen::onTap(layout.get(), "btn_create", [] { DianfengtiaozhanCreatTeamAlert::new_(); });
    screen::onTap(layout.get(), "btn_members", [] { DianFengTiaozhanZuDuiPanel::open(); });
    tap("btn_quick", [](auto& s) { s.FastJoinTeam(); });
    tap("btn_list", [](auto& s) { s.GetTeamList(); });
    screen::onTap(layout.get(), "btn_auto", [] { DianFengTiaozhanWeiBaoMingPanel::open(); });
    // One button both sets and withdraws readiness, chosen from the player's own entry at tap
    // time. Without team data or an own entry, me is null and the tap counts as getting ready.
    tap("btn_ready", [](auto& s) {
        const auto* me = s.DianFengTiaoZhanSystem_pkgData.has() ? dfSelfMember(*s.DianFengTiaoZhanSystem_pkgData) : nullptr;
        if (me && me->isready()) s.CancelReadyTeam();
        else s.ReadyTeam();
    });
    // Also a toggle: while the held state says matching, the tap cancels it, otherwise it starts
    // one.
    tap("btn_match", [](auto& s) {
        if (s.DianFengTiaoZhanSystem_pkgData.has() && s.DianFengTiaoZhanSystem_pkgData->ismatch()) s.Cancel();
        else s.StarPipei();
    });
    tap("btn_quit", [](auto& s) { s.QuitTeam(); });
    // Asks for the opposite of the flag as it stands at the tap. The flag itself is not changed
    // here, and the lock text follows it at the next draw.
    tap("btn_lock", [](auto& s) { s.DceTeamLock(!s.islock); });
    tap("btn_record", [](auto& s) { s.BattleInfo(); });
    tap("btn_rank", [](auto& s) { s.DceTeamBattleRank(); });
    screen::onTap(layout.get(), "btn_buy", [] { DianFengTiaozhanBuyCountPanel::open(); });
    screen::onTap(layout.get(), "btn_dh", [] { DianFengTiaozhanDHPanel::open(); });
}

void DianFengTiaozhanPanel::draw() {
    auto& s = dfs();
    // The page number decides the rest of the drawing: 1 shows the four buttons for a player
    // without a team, 2 the five team buttons with the matching and lock texts, 3 adds the
    // ranking. Other pages show none of these nine buttons.
    const int page = s.GetPanelType();
    dfLabel(*this, "txt_title", reply::text("panel_dftz_title"));
    // The text key is built from the number, page 2 giving panel_dftz_page_2, so a new page value
    // needs a language entry of that name.
    dfLabel(*this, "txt_page", reply::text("panel_dftz_page_" + std::to_string(page)));
    dfLabel(*this, "txt_score", reply::text("panel_dftz_score", {static_cast<long long>(s.battle_score)}));
    dfLabel(*this, "txt_rank", reply::text("panel_dftz_rank", {static_cast<long long>(s.battle_rank)}));
    dfLabel(*this, "txt_times", reply::text("panel_dftz_times", {static_cast<long long>(s.reward_times)}));
    std::string team;
    bool matching = false;
    if (s.DianFengTiaoZhanSystem_pkgData.has()) {
        const auto& r = *s.DianFengTiaoZhanSystem_pkgData;
        matching = r.ismatch();
        // One line per member: the name, a star for the leader, then the ready text. A leader who
        // is ready reads "name *" followed by two spaces and that text.
        for (const auto& m : r.memlist())
            team += m.name() + (m.uid() == r.leader() ? " *" : "") + (m.isready() ? "  " + reply::text("panel_dftz_ready") : std::string{}) + "\n";
        // On page 3 up to five ranking lines follow the members. The entries count from 0 and the
        // printed places from 1, so three entries give 1. to 3.
        if (page == 3)
            for (int i = 0; i < r.rankdata_size() && i < 5; ++i)
                team += dfNum(i + 1) + ". " + r.rankdata(i).name() + "  " + dfNum(r.rankdata(i).score()) + "\n";
    }
    dfLabel(*this, "txt_team", team);
    // Both state texts are written on every page, with an empty string where they don't apply.
    // Otherwise the matching text would stay after the player left the team page.
    dfLabel(*this, "txt_state", page == 2 && matching ? reply::text("panel_dftz_matching") : std::string{});
    dfLabel(*this, "txt_lock", page == 2 && s.islock ? reply::text("panel_dftz_locked") : std::string{});
    const bool alone = page == 1;
    const bool inTeam = page == 2;
    dfButton(*this, "btn_create", alone);
    dfButton(*this, "btn_quick", alone);
    dfButton(*this, "btn_list", alone);
    dfButton(*this, "btn_auto", alone);
    dfButton(*this, "btn_ready", inTeam);
    dfButton(*this, "btn_match", inTeam);
    dfButton(*this, "btn_quit", inTeam);
    dfButton(*this, "btn_lock", inTeam);
    dfButton(*this, "btn_members", inTeam);
    dfShow(*this, "red_team", s.teamtips);
    dfShow(*this, "red_rank", s.worshiptips);
    dfShow(*this, "red_buy", s.rewardtips);
    dfLabel(*this, "btn_dh_name", reply::text("panel_dftz_dh_title"));
    // The matching notice hangs on this draw: it is opened or closed here according to the same
    // held state, so each redraw of the main screen also brings the notice into line.
    DianFengTiaozhanZuDuiPiPeiPanel::follow();
}

// --- the team list ----------------------------------------------------------

void DianFengTiaozhanJoinListPanel::wire() {
    screen::onTap(layout.get(), "btn_search", [] { DianfengtiaozhanSearchTeamAlert::new_(); });
    // The list asks for its count and binds its rows through callbacks that read the system, not a
    // copy taken here, so a newer team list needs only a reset() of the list.
    list_ = layoutRowList(
        layout.get(), "list", "dftz_battleinfo_item", 748, 76,
        [] { return dfs().TeamListData.has() ? dfs().TeamListData->teamlist_size() : 0; },
        [](LayoutNode& row, int i) {
            auto& s = dfs();
            // Row numbers start at 1 and the reply's entries at 0, so row 1 shows teamlist(0). The
            // bounds are checked against the present reply, which may be shorter than the one the
            // rows were made for.
            if (!s.TeamListData.has() || i < 1 || i > s.TeamListData->teamlist_size()) return;
            const auto& t = s.TeamListData->teamlist(i - 1);
            screen::label(&row, "name_1", t.name());
            screen::label(&row, "name_2", reply::text("panel_dftz_members", {static_cast<long long>(t.memnum())}));
            screen::label(&row, "btn_blue/txt_name", reply::text("panel_dftz_join"));
            // The leader and number are copied because the tap may come after the reply that t
            // refers to has been replaced.
            const std::string leader = t.leader();
            const int team = t.teamid();
            // A team found by its number that asks for its password (the list's flag) is joined through the dialog.
            contestRowTap(row, "btn_blue/btn_blue", [leader, team] {
                // The flag is read at the tap, not when the row is bound, so it describes the
                // latest search even on a row drawn earlier.
                auto& s = dfs();
                if (s.IsTiaoJianFlag) return DianfengtiaozhanPassWordJoinAlert::new_(leader);
                s.JoinTeamBySearch(leader, team);
            });
        });
}

void DianFengTiaozhanJoinListPanel::draw() {
    dfLabel(*this, "txt_title", reply::text("panel_dftz_team_list"));
    dfLabel(*this, "btn_search_name", reply::text("panel_dftz_search"));
    auto& s = dfs();
    // No reply yet and a reply without teams look the same to the player: both show the empty
    // text.
    const bool empty = !s.TeamListData.has() || s.TeamListData->teamlist_size() == 0;
    dfLabel(*this, "txt_empty", empty ? reply::text("panel_dftz_team_list_empty") : std::string{});
    // The list is reset after the texts so its rows are bound again from the present data. The
    // test covers a panel that has no list.
    if (list_) list_->reset();
}

// --- the records ------------------------------------------------------------

void DianFengTiaozhanBattleInfoPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "dftz_battleinfo_item", 748, 76,
        [] { return static_cast<int>(dfs().BattleDataForRecord.size()); },
        [](LayoutNode& row, int i) {
            auto& s = dfs();
            // Same 1-based rows as in the team list: row i shows entry i - 1, and a row past the
            // end is left as it is.
            if (i < 1 || i > static_cast<int>(s.BattleDataForRecord.size())) return;
            const auto& r = s.BattleDataForRecord[static_cast<std::size_t>(i - 1)];
            std::string left, right;
            // Entries 0 to 4 go left and the rest right. The comma is left out where k % 5 is 0,
            // which starts each side without one: with seven members, k = 5 opens the right side
            // and k = 6 adds ", " and its name.
            for (int k = 0; k < r.memlist_size(); ++k) (k < 5 ? left : right) += (k % 5 ? ", " : "") + r.memlist(k).name();
            screen::label(&row, "name_1", left);
            screen::label(&row, "name_2", right);
            screen::label(&row, "btn_blue/txt_name", reply::text(dftz::recordWon(r) ? "panel_dftz_record_won" : "panel_dftz_record_lost"));
            if (auto flag = row.findPath("red_flag")) flag->setVisible(r.isnew());
            // The row opens the record's detail, whose button replays it.
            contestRowTap(row, "btn_blue/btn_blue", [i] { DianFengTiaozhanBattleInfoDescPanel::open(i); });
        });
}

void DianFengTiaozhanBattleInfoPanel::draw() {
    dfLabel(*this, "txt_title", reply::text("panel_dftz_records"));
    auto& s = dfs();
    dfLabel(*this, "txt_empty", s.BattleDataForRecord.empty() ? reply::text("panel_dftz_records_empty") : std::string{});
    if (list_) list_->reset();
}

// --- the ranking ------------------------------------------------------------

void DianFengTiaozhanRankPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "dianfengtiaozhan_rank_item", 864, 113,
        [] { return dfs().RankInfoData.has() ? dfs().RankInfoData->rankdata_size() : 0; },
        [](LayoutNode& row, int i) {
            auto& s = dfs();
            // The reply may have been replaced since the rows were laid out, so the index is
            // tested against the present ranking first.
            if (!s.RankInfoData.has() || i < 1 || i > s.RankInfoData->rankdata_size()) return;
            const auto& r = s.RankInfoData->rankdata(i - 1);
            // The place at the row's left, the name over the level and the
            // military rank, the score at the right over the power.
            screen::label(&row, "level_comment", dfNum(i));
            screen::label(&row, "player_name", r.name());
            screen::label(&row, "region", reply::text("panel_dftz_rank_level", {static_cast<long long>(r.level())}));
            // The rank's name comes from a table. An id without a row gives an empty text instead
            // of a null access.
            const auto rank = MilitaryRankDataLib::getDataByid(r.militaryrank());
            screen::label(&row, "player_level", rank ? rank->name : std::string{});
            screen::label(&row, "jifen", reply::text("panel_dftz_score", {static_cast<long long>(r.score())}));
            scenekit::anchorText(&row, "ft_number", dfNum(r.power()), 20.0f);
        });
    // The worship has its own screen, with its two kinds and their costs.
    screen::onTap(layout.get(), "btn_mobai_1", [] { DianFengTiaozhanMoBaiPanel::open(); });
    // This layout carries two worship buttons, but here a single one leads to the screen offering
    // both kinds, so the second goes with its caption.
    dfButton(*this, "btn_mobai_2", false);
}

void DianFengTiaozhanRankPanel::draw() {
    auto& s = dfs();
    dfLabel(*this, "txt_title", reply::text("panel_dftz_rank_title"));
    const bool has = s.RankInfoData.has();
    // The player's own place and score come with the ranking reply, so the line stays blank until
    // that reply is held.
    dfLabel(*this, "txt_mine", has ? reply::text("panel_dftz_my_rank", {static_cast<long long>(s.RankInfoData->myrank()),
                                                                        static_cast<long long>(s.RankInfoData->myscore())})
                                   : std::string{});
    dfLabel(*this, "txt_worshipped", s.isworship ? reply::text("panel_dftz_mobai_done") : std::string{});
    if (list_) list_->reset();
}

// --- signing up alone -----------------------------------------------------------

void DianFengTiaozhanWeiBaoMingPanel::wire() {
    screen::onTap(layout.get(), "btn_sign/btn_red", [] {
        dfs().AutoFight();
    });
}

void DianFengTiaozhanWeiBaoMingPanel::draw() {
    auto& s = dfs();
    // Signed up means a held state with isautomatch() set. With no state yet, the player counts as
    // not signed up and sees the note.
    const bool signedUp = s.DianFengTiaoZhanSystem_pkgData.has() && s.DianFengTiaoZhanSystem_pkgData->isautomatch();
    dfLabel(*this, "txt_title", reply::text("panel_dftz_sign_title"));
    dfLabel(*this, "txt_state", reply::text(signedUp ? "panel_dftz_sign_done" : "panel_dftz_sign_note"));
    // The fight hours come from the settings, which can be absent. The line is then blank rather
    // than showing hours of zero.
    const auto set = s.settings();
    dfLabel(*this, "txt_hours", set ? reply::text("panel_dftz_sign_hours", {static_cast<long long>(set->startHour), static_cast<long long>(set->endHour)})
                                    : std::string{});
    dfLabel(*this, "txt_times", reply::text("panel_dftz_times", {static_cast<long long>(s.reward_times)}));
    dfLabel(*this, "btn_sign/txt_name", reply::text("panel_dftz_sign_go"));
    // The button is offered only to a player neither signed up nor in a team, since signing up
    // here is for those who play alone.
    dfShow(*this, "btn_sign", !signedUp && !s.hasTeam());
}

// --- worship ------------------------------------------------------------------

void DianFengTiaozhanMoBaiPanel::wire() {
    // The kind is captured by value, so button 1 sends kind 1 and button 2 kind 2. A reference
    // would outlive the loop variable.
    for (int kind = 1; kind <= 2; ++kind)
        screen::onTap(layout.get(), "btn_mobai_" + std::to_string(kind), [kind] {
            auto& s = dfs();
            // The check runs at the tap, because the panel may have stood open while the state
            // changed. When it fails the player gets a toast and no request goes out.
            if (!s.MoBaiCheck()) return reply::toast("panel_dftz_mobai_closed");
            s.DceTeamRankWorship(kind);
        });
}

void DianFengTiaozhanMoBaiPanel::draw() {
    auto& s = dfs();
    dfLabel(*this, "txt_title", reply::text("panel_dftz_mobai_title"));
    // The first of the ranking asked for, else of the contest's state.
    const msg::TeamBattleRank* first = nullptr;
    // The pointer leads into the reply the system holds, so it serves this draw alone. An empty
    // ranking counts like a missing one and falls through to the contest state, and if that has
    // none either, first stays null.
    if (s.RankInfoData.has() && s.RankInfoData->rankdata_size() > 0) first = &s.RankInfoData->rankdata(0);
    else if (s.DianFengTiaoZhanSystem_pkgData.has() && s.DianFengTiaoZhanSystem_pkgData->rankdata_size() > 0)
        first = &s.DianFengTiaoZhanSystem_pkgData->rankdata(0);
    dfLabel(*this, "txt_champion", first ? reply::text("panel_dftz_mobai_champion", {first->name(), static_cast<long long>(first->score())})
                                         : reply::text("panel_dftz_mobai_nobody"));
    // Both costs are read from the settings row with id 1. If that row is missing they show as 0.
    const auto row = GlobalTeambattleBasedataLib::getItemById(1);
    dfLabel(*this, "txt_cost_1", reply::text("panel_dftz_mobai_cost_1", {static_cast<long long>(row ? row->prostrateCost1 : 0)}));
    dfLabel(*this, "txt_cost_2", reply::text("panel_dftz_mobai_cost_2", {static_cast<long long>(row ? row->prostrateCost2 : 0)}));
    dfLabel(*this, "btn_mobai_1_name", reply::text("panel_dftz_mobai_go_1"));
    dfLabel(*this, "btn_mobai_2_name", reply::text("panel_dftz_mobai_go_2"));
    dfLabel(*this, "txt_done", s.isworship ? reply::text("panel_dftz_mobai_done") : std::string{});
    // Both kinds share one condition: there must be a champion, and the player must not have
    // worshipped yet. Using either kind therefore closes both once isworship is set.
    const bool open = !s.isworship && first != nullptr;
    dfButton(*this, "btn_mobai_1", open);
    dfButton(*this, "btn_mobai_2", open);
}

// --- the purchase of reward times ---------------------------------------------

void DianFengTiaozhanBuyCountPanel::wire() {
    screen::onTap(layout.get(), "btn_buy/btn_red", [] {
        // The tap leaves the dialog open, so the player can go on to the next purchase after the
        // redraw.
        dfs().DceTeamBuyRewardCount();
    });
    screen::onTap(layout.get(), "btn_cancel/btn_blue", [] { close(); });
}

namespace {

// A line of text in one of the dialog's text places (a plain node), `row` lines down.
void dfNodeLine(BasePanel& p, const std::string& place, const std::string& name, int row, const std::string& text) {
    // The place is a bare node that can't hold text, so the first draw adds a label under the
    // given name and later draws find it by that name. Without the name, each redraw would lay
    // another label over the old one. Names must differ within one place.
    auto node = p.layout->findPath(place);
    if (!node) return;
    auto line = std::dynamic_pointer_cast<engine::Label>(node->getChildPtrByName(name));
    if (!line) {
        line = scenekit::label(text, 20, {255, 255, 255}, {}, engine::TextHAlign::Left);
        line->setName(name);
        // Anchored at the left edge and half height, the text grows to the right from the place's
        // origin whatever its length.
        line->setAnchorPoint({0, 0.5f});
        // Lines go down by 30 units: row 0 sits at y 0 and row 1 at y -30.
        line->setPosition({0, -30.0f * static_cast<float>(row)});
        node->addChild(line);
    }
    // Runs for a found label as well as a new one; this is what brings an existing line up to
    // date.
    line->setString(text);
}

}  // namespace

void DianFengTiaozhanBuyCountPanel::draw() {
    auto& s = dfs();
    dfLabel(*this, "txt_title", reply::text("panel_dftz_buy_title"));
    dfLabel(*this, "btn_buy/txt_name", reply::text("panel_dftz_buy_go"));
    dfLabel(*this, "btn_cancel/txt_name", reply::text("alert_cancel"));
    dfNodeLine(*this, "txt_times", "left", 0, reply::text("panel_dftz_times", {static_cast<long long>(s.reward_times)}));
    dfNodeLine(*this, "txt_times", "bought", 1, reply::text("panel_dftz_buy_bought", {static_cast<long long>(s.BuyCount)}));
    // The next purchase is the row of its number; past the last row nothing more is sold.
    const auto row = GlobalTeambattleRewardTimesDataLib::getItemById(s.BuyCount + 1);
    // With two purchases made, row 3 gives the price. When there is no such row, the "none" text
    // takes the price's place.
    dfNodeLine(*this, "txt_introduce", "price", 0,
               row ? reply::text("panel_dftz_buy_price", {static_cast<long long>(row->Costs)}) : reply::text("panel_dftz_buy_none"));
    // A purchase without a VIP condition writes an empty string, which also clears the condition
    // left by the row shown before.
    dfNodeLine(*this, "txt_introduce", "vip", 1,
               row && row->NeedVip > 0 ? reply::text("panel_dftz_buy_vip", {static_cast<long long>(row->NeedVip)}) : std::string{});
    // No row means nothing to buy, so the button goes and only cancel is left.
    dfShow(*this, "btn_buy", static_cast<bool>(row));
}

}  // namespace kh
