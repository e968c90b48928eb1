/*
 * Wires and draws the guild battle's secondary windows: in each, wire() attaches the taps and the
 * row list, and draw() writes the labels and resets that list if it has one. Rows keep no data of
 * their own; each is filled by its index from the shared GlobalGuildBattleSystem or from the
 * class's static fields. Those statics belong to the class and not to a window, so they outlast it
 * and are set anew on opening or by a reply. A tap sends a request through ggb::ask, and the
 * Wind_word and wind_word handlers turn the outcome into a toast, a state change and a refresh.
 */
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::show;
using screenpath::text;

GlobalGuildBattleSystem& ggrSys() { return GlobalGuildBattleSystem::instance(); }

// The text of a server number, empty without one.
std::string ggrRegion(int region) {
    // Server number 0 stands for no server and gives an empty label instead of a "0" in the text.
    return region ? text("panel_globalGuildBattle_region", {static_cast<long long>(region)}) : std::string{};
}

}  // namespace

// ---- the roster ----

void GlobalGuildBattleMemberPanel::wire() {
    auto* root = layout.get();
    screen::onTap(root, "btn_ok/btn_blue", [] {
        auto& g = ggrSys();
        // sendRoster hands over the chosen ids and says through `sign` which of the two requests
        // they belong to. A false result means nothing was sent, and the player gets a toast.
        const bool sent = g.sendRoster([](bool sign, const std::vector<std::string>& ids) {
            // The request closures capture this list by value, so they don't depend on how long
            // `ids` lives.
            const std::vector<NumText> list(ids.begin(), ids.end());
            if (sign)
                ggb::ask([list](SocketSender& s) { s.getGlobalGuildBattleSign(list); });
            else
                ggb::ask([list](SocketSender& s) { s.getGlobalGuildBattleAdjust(list); });
        });
        if (!sent) scenekit::toast(text("panel_globalGuildBattle_member_none"));
    });
    list_ = screen::rowList(
        root, "list", "globalGuildBattle_member_item", 882, 91,
        [] { return static_cast<int>(ggrSys().GuildMemberData.size()); },
        [](LayoutNode& row, int i) {
            auto& g = ggrSys();
            // Row numbers start at 1, so row 1 reads element 0. The check also covers a roster
            // that has become shorter than the row being filled.
            if (i < 1 || i > static_cast<int>(g.GuildMemberData.size())) return;
            const auto& m = g.GuildMemberData[static_cast<std::size_t>(i - 1)];
            show(&row, "bg1", i % 2 == 1);
            show(&row, "bg2", i % 2 == 0);
            label(&row, "name", m.data.name());
            label(&row, "levelV", std::to_string(m.data.level()));
            label(&row, "contributeV", std::to_string(m.data.totalcontribute()));
            // The guild's posts: 0 the leader, 1 a deputy, every other a member.
            const int post = m.data.pos() == 0 || m.data.pos() == 1 ? m.data.pos() + 1 : 4;
            // Position 0 reads the key ending in 1, position 1 the key ending in 2, and position
            // 5, like every other value, the key ending in 4.
            label(&row, "post", text("panel_guild_post_" + std::to_string(post)));
            scenekit::anchorText(&row, "powerV", std::to_string(m.data.power()));
            label(&row, "choose", text(m.isChoose ? "panel_globalGuildBattle_member_in" : "panel_globalGuildBattle_member_out"));
            show(&row, "agreeBt", !m.isChoose);
            show(&row, "refuseBt", m.isChoose);
            label(&row, "agreeBt/txt_name", text("panel_globalGuildBattle_member_add"));
            label(&row, "refuseBt/txt_name", text("panel_globalGuildBattle_member_remove"));
            // The tap runs after this fill has returned, when `m` may no longer refer to the same
            // member. The uid is copied and the member looked up again.
            const std::string uid = m.data.uid();
            // Takes the wanted state instead of flipping the present one. With 5 chosen, adding a
            // member gives 6; a repeated add finds isChoose already true and leaves 6. The count
            // so moves only together with a mark, provided setChooseCount() gave a matching start.
            auto toggle = [uid](bool on) {
                auto& s = ggrSys();
                for (auto& e : s.GuildMemberData)
                    if (e.data.uid() == uid && e.isChoose != on) {
                        e.isChoose = on;
                        chooseCount_ += on ? 1 : -1;
                    }
                RefreshPanel();
            };
            // Both buttons are wired on every fill; the show() calls above decide which of them
            // the player can reach.
            contestRowTap(row, "agreeBt/btn_red", [toggle] { toggle(true); });
            contestRowTap(row, "refuseBt/btn_blue", [toggle] { toggle(false); });
        });
}

void GlobalGuildBattleMemberPanel::draw() {
    auto* root = layout.get();
    auto& g = ggrSys();
    // Sign_Type 1 gives the sign-up wording, any other value the adjustment wording, for the title
    // and the confirm button alike.
    const bool sign = g.Sign_Type == 1;
    label(root, "txt_title", text(sign ? "panel_globalGuildBattle_member_title" : "panel_globalGuildBattle_adjust_title"));
    label(root, "txt_count", text("panel_globalGuildBattle_member_count", {static_cast<long long>(chooseCount_)}));
    label(root, "btn_ok/txt_name", text(sign ? "panel_globalGuildBattle_btn_sign" : "panel_globalGuildBattle_btn_adjust"));
    const bool empty = g.GuildMemberData.empty();
    label(root, "txt_empty", empty ? text("panel_globalGuildBattle_member_empty") : std::string{});
    if (list_) list_->reset();
}

// ---- the cheer ----

std::vector<msg::PromoteGuild> GlobalGuildBattleZhuweiPanel::guilds() {
    // Builds a fresh copy of the knockout list on each call, empty while AllData is null. A caller
    // that refers to an element has to hold the returned vector.
    auto& g = ggrSys();
    if (!g.AllData) return {};
    const auto& l = g.AllData->promote().top16list();
    return {l.begin(), l.end()};
}

// The guild's id is not taken from the reply but from asked_, which the tap stored. A non-zero
// result drops asked_ and leaves cheered_ as it was, so the buttons stay for another try.
void GlobalGuildBattleZhuweiPanel::Wind_word(const msg::DseGlobalGuildBattleEncourage& pkg) {
    if (pkg.res() != 0) {
        asked_.clear();
        return reply::toastCode("panel_globalGuildBattle_zhuwei_err_", pkg.res());
    }
    // Copied before the clearing below; the other way round would leave cheered_ empty and bring
    // the buttons back.
    cheered_ = asked_;
    asked_.clear();
    scenekit::toast(text("panel_globalGuildBattle_zhuwei_ok", {static_cast<long long>(pkg.randnum())}));
    RefreshPanel();
}

void GlobalGuildBattleZhuweiPanel::wire() {
    auto& g = ggrSys();
    // What the server last said the player cheered for, until he cheers here.
    cheered_ = g.AllData ? g.AllData->encourageuid() : std::string{};
    // asked_ is static, so a choice left from an earlier opening has to be dropped here.
    asked_.clear();
    list_ = screen::rowList(
        layout.get(), "list", "globalGuildBattle_rongyu_item", 814, 109, [] { return static_cast<int>(guilds().size()); },
        [](LayoutNode& row, int i) {
            // Held in a local because `c` refers into it for the rest of the fill.
            const auto all = guilds();
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& c = all[static_cast<std::size_t>(i - 1)];
            label(&row, "txt_mingci", ggrRegion(c.region()));
            label(&row, "mingzi", c.name());
            label(&row, "txt_1", text("panel_globalGuildBattle_zhuwei_count", {static_cast<long long>(c.encouragenums())}));
            show(&row, "guanjun", c.guildid() == cheered_);
            // Tests whether there is a cheer for anyone, not for this row's guild: one successful
            // cheer removes the button from all rows.
            show(&row, "btn", cheered_.empty());
            label(&row, "btn/txt_name", text("panel_globalGuildBattle_btn_zhuwei"));
            const std::string id = c.guildid();
            contestRowTap(row, "btn/btn_blue", [id] {
                // Stored ahead of the request, since Wind_word needs it when the reply arrives.
                asked_ = id;
                ggb::ask([id](SocketSender& s) { s.getGlobalGuildBattleEncourage(id); });
            });
        });
}

void GlobalGuildBattleZhuweiPanel::draw() {
    auto* root = layout.get();
    label(root, "txt_title", text("panel_globalGuildBattle_zhuwei_title"));
    label(root, "txt_empty", guilds().empty() ? text("panel_globalGuildBattle_zhuwei_empty") : std::string{});
    // Stays empty when there is no cheer or the cheered guild is not in the list; the label is
    // then blank.
    std::string name;
    for (const auto& c : guilds())
        if (c.guildid() == cheered_) name = c.name();
    label(root, "txt_cheered", name.empty() ? std::string{} : text("panel_globalGuildBattle_zhuwei_done", {name}));
    if (list_) list_->reset();
}

// ---- the worship ----

void GlobalGuildBattleMBPanel::wind_word(const msg::DseGlobalGuildBattleProstrate& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_globalGuildBattle_mobai_err_", pkg.res());
    // Set only on success, so a refused worship keeps both buttons. new_() sets it back to false
    // before opening.
    done_ = true;
    scenekit::toast(text("panel_globalGuildBattle_mobai_ok"));
    RefreshPanel();
}

void GlobalGuildBattleMBPanel::wire() {
    // The number is both part of the button's name and the value sent: btn_mobai_2 asks for
    // worship type 2. It is captured by value because the loop variable is gone by the time of a
    // tap.
    for (int type : {1, 2})
        screen::onTap(layout.get(), "btn_mobai_" + std::to_string(type) + "/btn_blue", [type] {
            ggb::ask([type](SocketSender& s) { s.getGlobalGuildBattleProstrate(type); });
        });
}

void GlobalGuildBattleMBPanel::draw() {
    auto* root = layout.get();
    auto& g = ggrSys();
    // Without a scouted guild a default message stands in, so the labels show empty texts and
    // zeros and no null pointer is read.
    const msg::DseScoutGuild guild = g.Choose_Guild_data ? *g.Choose_Guild_data : msg::DseScoutGuild{};
    label(root, "txt_title", text("panel_globalGuildBattle_mobai_title"));
    label(root, "txt_name", guild.name());
    label(root, "txt_region", ggrRegion(guild.region()));
    label(root, "txt_level", text("panel_globalGuildBattle_guild_level", {static_cast<long long>(guild.level())}));
    label(root, "txt_chief", text("panel_globalGuildBattle_guild_chief", {guild.chiefname()}));
    label(root, "txt_members", text("panel_globalGuildBattle_guild_members", {static_cast<long long>(guild.members())}));
    label(root, "txt_done", done_ ? text("panel_globalGuildBattle_mobai_done") : std::string{});
    for (int type : {1, 2}) {
        const std::string b = "btn_mobai_" + std::to_string(type);
        show(root, b, !done_);
        label(root, b + "/txt_name", text("panel_globalGuildBattle_mobai_" + std::to_string(type)));
    }
}

// ---- a guild's card ----

void GlobalGuildBattleInfoPanel::wire() {
    screen::onTap(layout.get(), "closeBt", [] { close(); });
    show(layout.get(), "changeIconBt", false);
}

void GlobalGuildBattleInfoPanel::draw() {
    auto* root = layout.get();
    auto& g = ggrSys();
    const msg::DseScoutGuild guild = g.Choose_Guild_data ? *g.Choose_Guild_data : msg::DseScoutGuild{};
    label(root, "title", text(mode_ == 2 ? "panel_globalGuildBattle_info_title_2" : "panel_globalGuildBattle_info_title_1"));
    // The two spaces and the region are added only for a non-zero region, so a guild without one
    // shows its bare name.
    label(root, "name", guild.name() + (guild.region() ? "  " + ggrRegion(guild.region()) : std::string{}));
    const std::pair<const char*, std::string> rows[] = {
        {"level", std::to_string(guild.level())},
        {"active", std::to_string(guild.activipoint())},
        {"expNeed", guild.chiefname()},
        {"member", std::to_string(guild.members())},
        {"id", guild.guildid()},
    };
    // One name serves three uses: "level" is the caption's node, the end of its text key, and with
    // a "V" added the value's node, levelV. A new row therefore needs both nodes and the text. The
    // chief's name goes into the node called expNeed.
    for (const auto& [node, value] : rows) {
        label(root, node, text(std::string("panel_globalGuildBattle_info_") + node));
        label(root, std::string(node) + "V", value);
    }
}

// ---- a past champion's members ----

void GlobalGuildBattleLookPanel::wire() {
    // The rows read the static players_, which new_() fills before it opens the window.
    list_ = screen::rowList(
        layout.get(), "list", "globalGuildBattle_look_item", 882, 91, [] { return static_cast<int>(players_.size()); },
        [](LayoutNode& row, int i) {
            if (i < 1 || i > static_cast<int>(players_.size())) return;
            const auto& p = players_[static_cast<std::size_t>(i - 1)];
            show(&row, "bg1", i % 2 == 1);
            show(&row, "bg2", i % 2 == 0);
            label(&row, "name", p.name());
            label(&row, "levelV", std::to_string(p.level()));
            scenekit::anchorText(&row, "powerV", std::to_string(p.power()));
        });
}

void GlobalGuildBattleLookPanel::draw() {
    auto* root = layout.get();
    auto& g = ggrSys();
    // The edition comes from the main screen, which sets Look_Cur_Index before asking for the
    // members.
    label(root, "txt_title", text("panel_globalGuildBattle_look_title", {static_cast<long long>(g.Look_Cur_Index)}));
    label(root, "txt_empty", players_.empty() ? text("panel_globalGuildBattle_look_empty") : std::string{});
    if (list_) list_->reset();
}

}  // namespace kh
