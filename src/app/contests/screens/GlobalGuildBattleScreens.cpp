/*
 * Draws the guild battle's main screen and the two versus lists reached from it. The player goes
 * down step by step: a round leads to the groups of two guilds, a group to its single fights, and
 * a fight to its replay request. Each tap leaves its ids, names or result in
 * GlobalGuildBattleSystem before it sends, because the next list builds its title and its own
 * request from them. The three lists share one row layout and drawVsRow, and the requests here go
 * out through ggb::ask.
 */
#include "app/contests/screens/GlobalGuildBattleScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::show;
using screenpath::text;

// Shared by the main screen's rounds and both versus lists, so a change of size or layout affects
// all of them.
constexpr float kVsRowWidth = 858, kVsRowHeight = 133;
constexpr const char* kVsRow = "globalGuildBattle_zhankuang_item";

GlobalGuildBattleSystem& ggbSys() { return GlobalGuildBattleSystem::instance(); }

using ggb::ask;

// One versus row: the two sides, their regions, each side's result and the row's action.
void drawVsRow(LayoutNode& row, const GlobalGuildBattleSystem::VsRow& v, const std::string& action) {
    // Both result labels come from the single v.res, read once for the left side and once for the
    // right. A region of 0 leaves its label blank.
    label(&row, "txt_1", v.title);
    label(&row, "user_name", v.Lname);
    label(&row, "user_name_2", v.Rname);
    label(&row, "user_region", v.Lregion ? text("panel_globalGuildBattle_region", {static_cast<long long>(v.Lregion)}) : std::string{});
    label(&row, "user_region_2", v.Rregion ? text("panel_globalGuildBattle_region", {static_cast<long long>(v.Rregion)}) : std::string{});
    label(&row, "txt_win_1", ggb::resultText(v.res, true));
    label(&row, "txt_win_2", ggb::resultText(v.res, false));
    label(&row, "btn/txt_name", action);
    // Blanked explicitly, as the rows drawn here have no text for this node.
    label(&row, "txt_2", std::string{});
}

}  // namespace

namespace ggb {

// The result is 1 when the left side won and 2 when the right did. For res 2 and the right side,
// leftWon is false and left is false; they match, so the text is "won". With res 1 the right side
// gets "lost". Any other value gives both sides the neutral text.
std::string resultText(int res, bool left) {
    if (res != 1 && res != 2) return text("panel_globalGuildBattle_vs_none");
    const bool leftWon = res == 1;
    return text(leftWon == left ? "panel_globalGuildBattle_vs_won" : "panel_globalGuildBattle_vs_lost");
}

void ask(const std::function<void(SocketSender&)>& fn) {
    // Done here ahead of the sending, so callers of ask() need not bring up the loading frame
    // themselves.
    scenekit::loadingFrame(1);
    scenekit::send(fn);
}

}  // namespace ggb

// ---- the main screen ----

std::vector<msg::GuildRoundData> GlobalGuildBattlePanel::rounds() {
    // Copies the rounds in the server's order, so round i of the list is element i - 1. The result
    // is empty while AllData is null.
    std::vector<msg::GuildRoundData> out;
    auto& g = ggbSys();
    if (!g.AllData) return out;
    for (const auto& r : g.AllData->audition().roundlist().roundlist()) out.push_back(r);
    return out;
}

void GlobalGuildBattlePanel::initRongYaoPanel(const std::vector<msg::AllGlobalGuildChamption>& list) {
    // The list is kept in the panel itself, and the full draw() is needed because the names and
    // the visibility of two buttons depend on it.
    ifOpen([&list](GlobalGuildBattlePanel& p) {
        p.champions_ = list;
        p.draw();
    });
}

// Prefers the knockout's champion: chamption() is matched against each guild's order, so 5 picks
// the guild of order 5. With 0, or no guild of that order, the last past champion is taken. With
// none of those either, the id is empty and scout() answers with a toast.
std::string GlobalGuildBattlePanel::worshipTarget() const {
    auto& g = ggbSys();
    if (g.AllData && g.AllData->promote().chamption() > 0)
        for (const auto& c : g.AllData->promote().top16list())
            if (c.order() == g.AllData->promote().chamption()) return c.guildid();
    return champions_.empty() ? std::string{} : champions_.back().guildid();
}

// Scouts a guild for the screen whose waiting flag is set; without an id, a toast.
void GlobalGuildBattlePanel::scout(const std::string& id, bool GlobalGuildBattleSystem::*flag) {
    auto& g = ggbSys();
    if (id.empty()) return scenekit::toast(text("panel_globalGuildBattle_no_guild"));
    // Set only after the id check, since no reply would follow an empty id, and before the
    // request, so that the flag is in place when the reply comes. The member pointer lets one
    // function serve several buttons.
    g.*flag = true;
    ask([id](SocketSender& s) { s.getScoutGuild(id); });
}

void GlobalGuildBattlePanel::wire() {
    auto* root = layout.get();
    screen::onTap(root, "btn_baoming/btn_blue", [] {
        // 2 opens the roster for an adjustment, 1 for a sign-up; isSign is read at the tap, not
        // when the button was wired.
        ggbSys().openMemberPanel(ggbSys().isSign ? 2 : 1);
    });
    screen::onTap(root, "btn_zhuwei/btn_blue", [] { GlobalGuildBattleZhuweiPanel::new_(); });
    screen::onTap(root, "btn_mobai/btn_blue", [this] { scout(worshipTarget(), &GlobalGuildBattleSystem::IS_MB_PANEL_OPEN); });
    screen::onTap(root, "btn_info/btn_blue", [] {
        auto& g = ggbSys();
        // Before the contest's data has arrived the id is empty, which ends in scout()'s toast.
        scout(g.AllData ? g.AllData->guildid() : std::string{}, &GlobalGuildBattleSystem::IS_LOOK_PANEL_OPEN);
    });
    // The latest past champion: its members and its card.
    screen::onTap(root, "btn_look/btn_blue", [this] {
        auto& g = ggbSys();
        if (champions_.empty()) return scenekit::toast(text("panel_globalGuildBattle_no_guild"));
        // The list's length serves as the edition number: with 4 champions, edition 4 is asked
        // for. This holds as long as the list has one entry per edition, the newest last.
        g.Look_Cur_Index = static_cast<int>(champions_.size());
        const int edition = g.Look_Cur_Index;
        ask([edition](SocketSender& s) { s.getGlobalGuildBattleChamptionMember(edition); });
    });
    screen::onTap(root, "btn_card/btn_blue", [this] {
        scout(champions_.empty() ? std::string{} : champions_.back().guildid(), &GlobalGuildBattleSystem::IS_OLD_LOOK_PANEL_OPEN);
    });
    screen::onTap(root, "btn_rongyao/btn_blue", [] {
        ask([](SocketSender& s) { s.getGlobalGuildBattleChamptionList(); });
    });
    // The commander's fleet as it stands now enters the contest; the reply tells.
    screen::onTap(root, "btn_update/btn_blue", [] {
        ask([](SocketSender& s) { s.getGlobalGuildBattleUpdate(); });
    });
    list_ = screen::rowList(
        root, "list", kVsRow, kVsRowWidth, kVsRowHeight, [] { return static_cast<int>(rounds().size()); },
        [](LayoutNode& row, int i) {
            // Keeps the copy alive for the reference `r` below.
            const auto all = rounds();
            auto& g = ggbSys();
            // Also protects the AllData access below: without AllData, rounds() is empty and every
            // index is turned away here.
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& r = all[static_cast<std::size_t>(i - 1)];
            // Filled by position, so the order must follow VsRow's fields. The player's own guild
            // is the left side with region 0, which leaves its region label blank; the round
            // number i also becomes the rank.
            const GlobalGuildBattleSystem::VsRow v{text("panel_globalGuildBattle_my_guild"), r.name(),
                                                   text("panel_globalGuildBattle_round", {static_cast<long long>(i)}),
                                                   g.AllData->guildid(), r.guildid(), r.res(), i, 0, r.region()};
            drawVsRow(row, v, text("panel_globalGuildBattle_look"));
            const GlobalGuildBattleSystem::Guild left{v.Lname, 0}, right{r.name(), r.region()};
            const std::string lid = v.Lid, rid = v.Rid;
            // Everything is captured by value, because `v`, `r` and the copied list end with this
            // fill while the tap comes later.
            contestRowTap(row, "btn/btn_blue", [left, right, lid, rid] {
                auto& s = ggbSys();
                // The two names feed the next list's title; the two ids go into the requests of
                // both deeper lists.
                s.LGuildData = left;
                s.RGuildData = right;
                s.lookLeftId = lid;
                s.lookRightId = rid;
                ask([lid, rid](SocketSender& q) { q.getGlobalGuildBattleGuildVs(lid, rid); });
            });
        });
}

void GlobalGuildBattlePanel::draw() {
    auto* root = layout.get();
    auto& g = ggbSys();
    label(root, "txt_title", text("panel_globalGuildBattle_title"));
    label(root, "btn_rongyao/txt_name", text("panel_globalGuildBattle_champions"));
    // Follows the same flag as the button's tap, so the caption agrees with the roster mode it
    // opens.
    label(root, "btn_baoming/txt_name", text(g.isSign ? "panel_globalGuildBattle_btn_adjust" : "panel_globalGuildBattle_btn_sign"));
    const std::pair<const char*, const char*> captions[] = {{"btn_zhuwei", "panel_globalGuildBattle_btn_zhuwei"},
                                                            {"btn_mobai", "panel_globalGuildBattle_btn_mobai"},
                                                            {"btn_info", "panel_globalGuildBattle_btn_info"},
                                                            {"btn_look", "panel_globalGuildBattle_btn_look"},
                                                            {"btn_card", "panel_globalGuildBattle_btn_card"},
                                                            {"btn_update", "panel_globalGuildBattle_btn_update"}};
    for (const auto& [node, key] : captions) label(root, std::string(node) + "/txt_name", text(key));
    // The champions' buttons wait for the honour list.
    show(root, "btn_look", !champions_.empty());
    show(root, "btn_card", !champions_.empty());
    show(root, "btn_update", g.isSign);
    // Without data the step counts as 0, and the label uses the text key ending in 0.
    const int step = g.AllData ? g.AllData->step() : 0;
    label(root, "txt_step", text("panel_globalGuildBattle_step_" + std::to_string(step)));
    label(root, "txt_sign", text(g.isSign ? "panel_globalGuildBattle_signed" : "panel_globalGuildBattle_not_signed"));
    label(root, "txt_empty", rounds().empty() ? text("panel_globalGuildBattle_no_round") : std::string{});
    // One line per champion. The break goes in front of every name but the first, so no empty line
    // trails.
    std::string names;
    for (const auto& c : champions_) {
        if (!names.empty()) names += "\n";
        names += c.name() + "  " + text("panel_globalGuildBattle_region", {static_cast<long long>(c.region())});
    }
    label(root, "txt_champions", names);
    countdown();
    if (list_) list_->reset();
}

// Rewrites only the time label and leaves the list alone, unlike draw(), which resets the rows.
void GlobalGuildBattlePanel::countdown() {
    auto& g = ggbSys();
    label(layout.get(), "txt_time",
          text(g.BaoMingCanUse() ? "panel_globalGuildBattle_sign_open" : "panel_globalGuildBattle_sign_closed"));
}

// ---- the versus lists ----

template <class Self>
void GlobalGuildBattleVsList<Self>::wire() {
    // Self supplies rows(), title(), action() and choose() as statics, while this template does
    // the drawing. A null rows() counts as an empty list.
    list_ = screen::rowList(
        this->layout.get(), "list", kVsRow, kVsRowWidth, kVsRowHeight,
        [] { return Self::rows() ? static_cast<int>(Self::rows()->size()) : 0; },
        [](LayoutNode& row, int i) {
            const auto* all = Self::rows();
            if (!all || i < 1 || i > static_cast<int>(all->size())) return;
            // A copy, because the tap's closure keeps it and the system's vector may have been
            // replaced by then.
            const auto v = (*all)[static_cast<std::size_t>(i - 1)];
            drawVsRow(row, v, Self::action());
            contestRowTap(row, "btn/btn_blue", [v] { Self::choose(v); });
        });
}

template <class Self>
void GlobalGuildBattleVsList<Self>::draw() {
    label(this->layout.get(), "txt_title", Self::title());
    const bool empty = !Self::rows() || Self::rows()->empty();
    label(this->layout.get(), "txt_empty", empty ? text("panel_globalGuildBattle_vs_empty") : std::string{});
    if (list_) list_->reset();
}

// The template's bodies are in this source file, so each list class has to be instantiated here; a
// further one without its line would fail to link.
template class GlobalGuildBattleVsList<GlobalGuildBattleZKPanel>;
template class GlobalGuildBattleVsList<GlobalGuildBattleZKXQPanel>;

// Points at the system's own vector, so it is never null and shows the current content on each
// call.
const std::vector<GlobalGuildBattleSystem::VsRow>* GlobalGuildBattleZKPanel::rows() {
    return &ggbSys().Guild_VS_data;
}

std::string GlobalGuildBattleZKPanel::title() {
    auto& g = ggbSys();
    return text("panel_globalGuildBattle_vs_title", {g.LGuildData.name, g.RGuildData.name});
}

std::string GlobalGuildBattleZKPanel::action() { return text("panel_globalGuildBattle_look"); }

// The rank is the group's number: tapping the row of rank 3 asks for group 3 of the two guilds
// chosen before. Number and result are stored for the next list's title.
void GlobalGuildBattleZKPanel::choose(const GlobalGuildBattleSystem::VsRow& row) {
    auto& s = ggbSys();
    s.lookGroupId = row.rank;
    s.lookGroupRes = row.res;
    const std::string l = s.lookLeftId, r = s.lookRightId;
    const int group = row.rank;
    ask([l, r, group](SocketSender& q) { q.getGlobalGuildBattleGuildGroupVs(l, r, group); });
}

const std::vector<GlobalGuildBattleSystem::VsRow>* GlobalGuildBattleZKXQPanel::rows() {
    return &ggbSys().Group_VS_data;
}

// The group's result is worded from the left guild's side.
std::string GlobalGuildBattleZKXQPanel::title() {
    auto& g = ggbSys();
    return text("panel_globalGuildBattle_group_title", {static_cast<long long>(g.lookGroupId), ggb::resultText(g.lookGroupRes, true)});
}

std::string GlobalGuildBattleZKXQPanel::action() { return text("panel_globalGuildBattle_replay"); }

// Joins all levels of the path: both guild ids from the round, the group from the previous list,
// and the two side ids of this row. They are copied into locals first, so the closure holds values
// and not the shared system.
void GlobalGuildBattleZKXQPanel::choose(const GlobalGuildBattleSystem::VsRow& row) {
    auto& s = ggbSys();
    const std::string l = s.lookLeftId, r = s.lookRightId, lu = row.Lid, ru = row.Rid;
    const int group = s.lookGroupId;
    ask([=](SocketSender& q) { q.getGlobalGuildBattleVsBattle(l, r, group, lu, ru); });
}

}  // namespace kh
