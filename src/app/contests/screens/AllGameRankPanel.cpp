/*
 * Fills the ranking board from two sources: the last rank list reply it kept and the guild
 * directory, which is read anew from GuildOptData at each use. tab_ decides between them, 0
 * meaning the guilds. A tap goes through showTab, which switches the tab, sends the request and
 * redraws without waiting; the answer comes in later through setRankData1 or openRankList2. All
 * these paths end in redraw, which writes the labels and resets the list, whose callbacks then ask
 * for the row count and fill the rows.
 */
#include "app/contests/screens/AllGameRankPanel.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/models/GuildOptData.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Label.h"

namespace kh {

namespace {

// The guild directory's rows without the load-more entry.
std::vector<const msg::GuildData*> agGuilds() {
    // Holds addresses of the entries, not copies, so callers build it again for each use and do
    // not store it.
    std::vector<const msg::GuildData*> out;
    if (const auto* g = GuildOptData::find())
        for (const auto& e : g->getGuildList())
            if (!e.isBottom) out.push_back(&e.data);
    return out;
}

std::string agNum(long long n) { return std::to_string(n); }

// A row: the rank, the name, the guild line, the level on the portrait and the value beside the power mark.
void agRow(LayoutNode& row, int rank, const std::string& name, const std::string& guild, int level, const std::string& value) {
    screen::label(&row, "level_comment", agNum(rank));
    screen::label(&row, "player_name", name);
    screen::label(&row, "guild", guild);
    screen::label(&row, "head/lv", agNum(level));
    auto holder = row.findPath("ft_number");
    if (!holder) return;
    // A row can be filled more than once, so the value label is looked up by name first and made
    // only when missing; otherwise labels would pile up in the holder.
    auto* shown = dynamic_cast<engine::Label*>(holder->getChildByName("value"));
    if (!shown) {
        auto made = scenekit::label("", 24, engine::Color3B{255, 255, 255}, engine::Size{160, 40}, engine::TextHAlign::Left, 0);
        if (!made) return;
        made->setName("value");
        holder->addChild(made);
        shown = made.get();
    }
    shown->setString(value);
}

}  // namespace

std::shared_ptr<AllGameRankPanel> AllGameRankPanel::new_() {
    // Read before build, so that it tells whether the board was already up. Taps and list are set
    // up only for a board that was not; a repeated call just redraws.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        for (int i = 0; i < 4; ++i) {
            // Buttons count from 1 and kTabs from 0: btn_tab_1 takes kind 14, btn_tab_4 takes kind
            // 0, the guilds.
            const int kind = kTabs[i];
            screen::onTap(p->layout.get(), "btn_tab_" + agNum(i + 1), [kind] {
                if (auto open = panel()) open->showTab(kind, true);
            });
        }
        // The panel owns the list and the list owns these callbacks, so capturing a shared pointer
        // would make a cycle that keeps the panel alive.
        std::weak_ptr<AllGameRankPanel> weak = p;
        p->list_ = layoutRowList(
            p->layout.get(), "list", kRow, 855, 129,
            [weak] {
                auto self = weak.lock();
                return self ? self->rowCount() : 0;
            },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                if (!self || i < 1) return;
                if (self->tab_ == 0) {
                    const auto guilds = agGuilds();
                    if (i > static_cast<int>(guilds.size())) return;
                    const auto& g = *guilds[static_cast<std::size_t>(i - 1)];
                    agRow(row, i, g.name(), scenekit::text("panel_all_game_rank_members", {static_cast<long long>(g.membercount())}),
                          g.level(), std::string{});
                    return;
                }
                if (!self->ranks_.has() || i > self->ranks_->data().list_size()) return;
                const auto& r = self->ranks_->data().list(i - 1);
                // An entry without a positive rank shows its place in the list: the third row with
                // rank 0 reads 3.
                agRow(row, r.rank() > 0 ? r.rank() : i, r.name(), r.guildname(), r.level(), agNum(r.score()));
            });
    }
    p->redraw();
    return p;
}

int AllGameRankPanel::rowCount() const {
    if (tab_ == 0) return static_cast<int>(agGuilds().size());
    // A kept reply of another kind counts as no rows. After a tap from kind 14 to 13, the list
    // stays empty until the new reply arrives, instead of showing the old ranking under the new
    // tab.
    return ranks_.has() && ranks_->type() == tab_ ? ranks_->data().list_size() : 0;
}

void AllGameRankPanel::setRankData1(const msg::DseRankList& pkg) {
    ifOpen([&pkg](AllGameRankPanel& p) {
        p.ranks_.keep(pkg);
        bool shown = false;
        // Kind 0 is in kTabs but is left out here, since the guild tab takes its rows from the
        // directory and not from a rank list.
        for (int kind : kTabs) shown = shown || (kind != 0 && kind == pkg.type());
        // A mode's ranking routed here keeps the tab the player looks at.
        if (shown) p.tab_ = pkg.type();
        p.redraw();
    });
}

void AllGameRankPanel::openRankList2() {
    ifOpen([](AllGameRankPanel& p) {
        p.tab_ = 0;
        p.redraw();
    });
}

void AllGameRankPanel::showTab(int kind, bool ask) {
    tab_ = kind;
    if (ask) {
        if (kind == 0) scenekit::send([](SocketSender& s) { s.getGuildList(1, 1); });
        else scenekit::send([kind](SocketSender& s) { s.GetRankList(kind, 0); });
    }
    redraw();
}

void AllGameRankPanel::redraw() {
    auto* l = layout.get();
    screen::label(l, "txt_title", scenekit::text("panel_all_game_rank_title_txt"));
    for (int i = 0; i < 4; ++i) {
        screen::label(l, "btn_tab_" + agNum(i + 1) + "_name", scenekit::text("panel_all_game_rank_tab_" + agNum(i + 1)));
        if (auto mark = l->findPath("tab_mark_" + agNum(i + 1))) mark->setVisible(kTabs[i] == tab_);
    }
    // The same match of kind and tab as in rowCount, so the player's own rank and score do not
    // appear under a different ranking.
    const bool own = tab_ != 0 && ranks_.has() && ranks_->type() == tab_;
    screen::label(l, "txt_self", own ? scenekit::text("panel_all_game_rank_self", {static_cast<long long>(ranks_->rank()),
                                                                                   static_cast<long long>(ranks_->score())})
                                     : std::string{});
    screen::label(l, "txt_empty", rowCount() == 0 ? scenekit::text("panel_all_game_rank_empty") : std::string{});
    if (list_) list_->reset();
}

}  // namespace kh
