/*
 * Draws the guild's activity screens from the state held by GuildOptData and GuildActivitySystem,
 * and turns taps into server requests. Apart from the reward dialog, each screen's opening
 * function builds the layout and calls redraw(), wiring its fixed buttons only if the screen was
 * closed; the static refresh functions run the same redraw() on an open screen. The state is read
 * through pointers that may be null, in which case texts stay blank and lists empty. Row buttons
 * are wired with their rows on every redraw. A tap changes no guild state here: it only sends a
 * request or opens a screen.
 */
#include "app/services/screens/GuildActivityScreens.h"

#include <algorithm>
#include <optional>

#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/tables/GuildContestTables.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildTables.h"
#include "app/tables/GiftTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/GuildOptData.h"
#include "app/services/GuildActivitySystem.h"
#include "app/services/screens/GuildScreens.h"

namespace kh {

namespace {

std::string activityNum(long long v) { return std::to_string(v); }

GuildActivitySystem& activities() { return GuildActivitySystem::instance(); }

// The rolls of the day still to take: the dice table's daily rolls less those used.
int diceLeft(const msg::DseGuildRoller& dice) {
    // A missing table row counts as no daily rolls, and max() keeps the result from going
    // negative. With a dayTime of 3, one used roll leaves 2, and 5 used rolls leave 0 rather than
    // -2.
    const auto row = guildDiceBaseDataLib::getDataById(1);
    return std::max(0, (row ? row->dayTime : 0) - dice.usetimes());
}

// The side lists (the dinner's guests, the dice ranking) stand in the screen's
// right column, their rows drawn at this scale.
constexpr float kSideScale = 0.6f;
// The distance between side rows before scaling. The callers multiply it by kSideScale, so rows
// end up 40 * 0.6 = 24 apart; changing the scale alone keeps rows and spacing in proportion.
constexpr float kSideStep = 40.0f;

// The gems of the reward package of a place of the dice ranking; nothing when the place has none.
std::optional<long long> diceGems(int place) {
    // The place leads to a gift package id, and the id to the package's rows. An id of 0 or less
    // means that the place has no package.
    const int gift = guildDiceRewardDataLib::getGiffIdByRank(place);
    if (gift <= 0) return std::nullopt;
    long long gems = 0;
    // Tells a package without a gem row, which gives nullopt, from one whose gem rows add up to 0.
    // Two cash rows of 50 and 30 give 80; a package of other goods only gives nullopt, so the
    // ranking hides the gem icon instead of showing a 0.
    bool any = false;
    for (const auto& row : GiftDataLib::getListByGiftId(gift))
        if (row && row->type == DROP_TYPE_CASH) gems += row->count, any = true;
    return any ? std::optional<long long>(gems) : std::nullopt;
}

}  // namespace

// ---- GuildNewHouqinPanel: the coffers, the dinner and the dice, one row each.

std::shared_ptr<GuildNewHouqinPanel> GuildNewHouqinPanel::open() {
    auto p = build(kLayout);
    // A layout that can't be built ends the opening before anything is drawn or requested.
    if (!p) return nullptr;
    p->redraw();
    // The dinner's count of the day comes with the dinner state; asked
    // without the dinner screen (1), its answer only redraws these rows.
    scenekit::send([](SocketSender& s) { s.DceGuildDinnerOpen(1); });
    return p;
}

void GuildNewHouqinPanel::refresh() {
    ifOpen([](GuildNewHouqinPanel& p) { p.redraw(); });
}

void GuildNewHouqinPanel::redraw() {
    auto& a = activities();
    // Both pointers may be null before the server's state has arrived, so every use below tests
    // them first. They are fetched again on each redraw and not kept.
    const auto* dinner = a.YanHuiData.get();
    const auto* dice = a.ShaiZiData.get();
    // The rows in the hub's order: the coffers, the dinner, the dice, each
    // named on its title plate.
    // The dinners' daily limit is the server's: their row counts the dinners used, the dice's
    // the rolls left. The coffers have no count of the day, and a count not
    // known yet is not shown: its caption would stand over nothing.
    struct Activity {
        // Name and caption are text keys, looked up when the row is drawn, while value is text
        // ready to show. An empty value means that the count is unknown or doesn't exist; a known
        // count of zero is "0" and is shown.
        const char* name;
        std::string value;
        const char* caption;
        std::function<void()> go;
    };
    // The order here also fixes the order of the hint marks in drawTips(), so a row moved or added
    // in one place has to be moved or added in the other.
    const std::vector<Activity> list = {
        {"GuildNewPanel_houqin_jinku", "", "GuildNewPanel_houqin_left",
         [] { scenekit::send([](SocketSender& s) { s.DceGuildCoffersData(); }); }},
        {"GuildNewPanel_houqin_yanhui", dinner ? activityNum(dinner->usetimes()) : "", "GuildNewPanel_houqin_used",
         [] { activities().openYanHui(); }},
        {"GuildNewPanel_houqin_shaizi", dice ? activityNum(diceLeft(*dice)) : "", "GuildNewPanel_houqin_left",
         [] { activities().openShaiZi(); }},
    };
    std::vector<std::shared_ptr<LayoutNode>> rows;
    for (const auto& act : list) {
        auto r = guildui::row(kRow);
        if (!r) continue;
        screen::label(r.get(), "txt_title", screen::text(act.name));
        screen::label(r.get(), "value", act.value);
        screen::label(r.get(), "comment", screen::text(act.caption));
        // Number and caption are shown or hidden together, on the same test.
        guildui::show(r.get(), "value", !act.value.empty());
        guildui::show(r.get(), "comment", !act.value.empty());
        // The caption button: the push button and its label in one node.
        auto* caption = r->getNode("btn_red");
        screen::label(caption, "txt_name", screen::text("GuildNewPanel_houqin_go"));
        screen::onTap(caption, "btn_red", act.go);
        rows.push_back(r);
    }
    // The prefix matters beyond this call: drawTips() finds the rows again by the names
    // activity_1, activity_2 and activity_3.
    guildui::fillList(layout->getNode("list"), "activity", rows, 150.0f);
    // Comes after fillList because the marks are set on rows looked up in the list, and the rows
    // just built have not had theirs set yet.
    drawTips();
}

void GuildNewHouqinPanel::showTips() {
    ifOpen([](GuildNewHouqinPanel& p) { p.drawTips(); });
}

// Touches only the visibility of each mark and builds no rows, which keeps it cheap enough for
// frequent calls. A row that isn't found is passed over.
void GuildNewHouqinPanel::drawTips() {
    auto* list = layout->getNode("list");
    if (!list) return;
    const auto& c = CanUseSystem::instance();
    // Same order as the activities in redraw(): coffers, dinner, dice. Index 0 belongs to
    // activity_1, hence the i + 1 in the lookup.
    const bool lit[] = {c.getGuildJinkuFlag(), c.getGuildYanhuiFlag(), c.getGuildShaiziFlag()};
    for (int i = 0; i < 3; ++i)
        if (auto* row = dynamic_cast<LayoutNode*>(list->getChildByName("activity_" + std::to_string(i + 1))))
            guildui::show(row, "tips", lit[i]);
}

// ---- GuildNewJinkuPanel

std::shared_ptr<GuildNewJinkuPanel> GuildNewJinkuPanel::new_() {
    // Read before build(), so that it tells the state this call found. The button handlers are
    // attached only when the screen was closed; a call on an open screen just redraws it.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* l = p->layout.get();
        screen::onTap(l, "btn_salary", [] { scenekit::send([](SocketSender& s) { s.DceGuildSalary(); }); });
        screen::onTap(l, "btn_gold", [] {
            // The argument tells the two donations apart: 1 goes with the gold button, 2 with the
            // cash button.
            scenekit::send([](SocketSender& s) { s.DceGuildCoffersDonate(1); });
        });
        screen::onTap(l, "btn_cash", [] {
            scenekit::send([](SocketSender& s) { s.DceGuildCoffersDonate(2); });
        });
    }
    p->redraw();
    return p;
}

void GuildNewJinkuPanel::refresh() {
    ifOpen([](GuildNewJinkuPanel& p) { p.redraw(); });
}

void GuildNewJinkuPanel::redraw() {
    // Two steps can come up empty, the guild data as a whole and the coffers' part of it. Either
    // one leaves d null and the figures blank.
    auto* g = GuildOptData::find();
    const auto* d = g ? g->GetGuildJinKuData() : nullptr;
    auto* l = layout.get();
    screen::label(l, "txt_construction", d ? activityNum(d->construction()) : "");
    // Gold is used as the text the message carries, while the other figures are numbers and go
    // through activityNum().
    screen::label(l, "txt_gold", d ? d->gold() : "");
    screen::label(l, "txt_cash", d ? activityNum(d->cash()) : "");
    screen::label(l, "txt_rank", d ? activityNum(d->myrank()) : "");
    // Without coffers data the button reads as if the salary had not been taken yet.
    screen::label(l, "btn_salary_txt", screen::text(d && d->getsalary() ? "GuildNewPanel_jinku_salaryTaken" : "GuildNewPanel_jinku_salary"));
}

// ---- GuildNewYanHuiPanel

std::shared_ptr<GuildNewYanHuiPanel> GuildNewYanHuiPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen)
        screen::onTap(p->layout.get(), "btn_open", [] {
            // Action 1 lays a new dinner, so there is no dinner id to send. Joining, further down,
            // passes kJoin with an id and leaves the second argument out.
            scenekit::send([](SocketSender& s) { s.DceGuildDinner(1, 1, std::nullopt); });
        });
    p->redraw();
    return p;
}

std::shared_ptr<AlertGuildNewYanHuiPanel> AlertGuildNewYanHuiPanel::new_(int award) {
    // Opened at its own panel level, unlike the other screens here, which take build()'s default.
    // The award is passed in and not read from shared state, so the dialog has nothing to refresh.
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* l = p->layout.get();
    screen::label(l, "title", screen::text("AlertGuildNewYanHuiPanel_title"));
    screen::label(l, "txt_desc", scenekit::text("GuildNewPanel_yanhui_award", {static_cast<long long>(award)}));
    screen::label(l, "btn_red/txt_name", screen::text("panel_campBattle_ok"));
    screen::onTap(l, "btn_red/btn_red", [] { close(); });
    return p;
}

void GuildNewYanHuiPanel::refresh() {
    ifOpen([](GuildNewYanHuiPanel& p) { p.redraw(); });
}

void GuildNewYanHuiPanel::redraw() {
    // One message feeds the whole screen: the three counts, the laid dinners and the guest list.
    // The counts give the full sizes, even where the lists below are cut to kRows and kGuests.
    const auto* d = activities().YanHuiData.get();
    screen::label(layout.get(), "txt_times", d ? activityNum(d->usetimes()) : "");
    screen::label(layout.get(), "txt_dinners", d ? activityNum(d->dinfo_size()) : "");
    screen::label(layout.get(), "txt_players", d ? activityNum(d->pinfo_size()) : "");
    std::vector<std::shared_ptr<LayoutNode>> rows;
    if (d)
        for (const auto& dinner : d->dinfo()) {
            // Counts the rows built, not the dinners read, so a dinner whose row could not be
            // built doesn't use up one of the places.
            if (static_cast<int>(rows.size()) >= kRows) break;
            auto r = guildui::row(kRow);
            if (!r) continue;
            // The two backgrounds take turns down the list.
            guildui::show(r.get(), rows.size() % 2 == 0 ? "bg_2" : "bg_1", false);
            // An unknown dinner type has no table row, and the seat limit is then left off: 3
            // guests of a kind with 10 seats show as "3/10", of an unknown kind as "3".
            const auto kind = GuildBanquetDataLib::getDataById(dinner.dinnertype());
            screen::label(r.get(), "txt_name", dinner.name());
            screen::label(r.get(), "txt_comment", screen::text("GuildNewPanel_yanhui_guests"));
            screen::label(r.get(), "txt_count",
                          activityNum(dinner.num()) + (kind ? "/" + activityNum(kind->count) : ""));
            screen::label(r.get(), "txt_comment_2",
                          scenekit::text("GuildNewPanel_yanhui_kind", {static_cast<long long>(dinner.dinnertype())}));
            screen::label(r.get(), "txt_btn", screen::text("GuildNewPanel_yanhui_join"));
            // Copied so that the tap handler owns its id. The handler runs long after this loop,
            // when the dinner message may have been replaced.
            const std::string id = dinner.dinnerid();
            screen::onTap(r.get(), "btn_blue", [id] {
                scenekit::send([id](SocketSender& s) { s.DceGuildDinner(kJoin, std::nullopt, id); });
            });
            rows.push_back(r);
        }
    guildui::fillList(layout->getNode("list"), "dinner", rows, 135.0f);
    // The players at the dinner the server sent the guests of; its host marked.
    std::vector<std::shared_ptr<LayoutNode>> guests;
    if (d)
        for (const auto& player : d->pinfo()) {
            if (static_cast<int>(guests.size()) >= kGuests) break;
            auto r = guildui::row(kGuestRow);
            if (!r) continue;
            // The test for an empty openuid is needed because a player without a uid would
            // otherwise equal it and be marked as host.
            const bool host = !d->openuid().empty() && player.uid() == d->openuid();
            screen::label(r.get(), "txt_faqizhe", host ? screen::text("GuildNewPanel_yanhui_host") : std::string());
            guildui::show(r.get(), "txt_faqizhe", host);
            screen::label(r.get(), "txt_name", player.name());
            screen::label(r.get(), "txt_lvl", scenekit::text("GuildNewPanel_yanhui_level", {static_cast<long long>(player.level())}));
            r->setScale(kSideScale);
            guests.push_back(r);
        }
    guildui::fillList(layout->getNode("guests"), "guest", guests, kSideStep * kSideScale);
}

// ---- GuildNewShaiZiPanel

std::shared_ptr<GuildNewShaiZiPanel> GuildNewShaiZiPanel::new_() {
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen)
        screen::onTap(p->layout.get(), "btn_roll", [] {
            // The loading frame goes up before the request leaves, so it already shows while the
            // roll is under way.
            LoadingFrame::instance().LoadingFrame_NoImg_Show();
            scenekit::send([](SocketSender& s) { s.DceGuildRoller(2); });
        });
    p->redraw();
    return p;
}

void GuildNewShaiZiPanel::ShowTeXiao() {
    // Counting and redrawing both happen inside ifOpen, so a roll that arrives while the screen is
    // closed is not counted.
    ifOpen([](GuildNewShaiZiPanel& p) {
        ++p.rolls;
        p.redraw();
    });
}

void GuildNewShaiZiPanel::refresh() {
    ifOpen([](GuildNewShaiZiPanel& p) { p.redraw(); });
}

void GuildNewShaiZiPanel::redraw() {
    const auto& a = activities();
    const auto* d = a.ShaiZiData.get();
    auto* l = layout.get();
    screen::label(l, "txt_point", d ? activityNum(d->weekpoint()) : "");
    screen::label(l, "txt_rank", d ? activityNum(d->rank()) : "");
    screen::label(l, "txt_times", d ? activityNum(d->usetimes()) : "");
    // Joins the numbers with single spaces, adding the space only once there is text before it: 3,
    // 5 and 6 become "3 5 6". Without a roll the label is cleared.
    std::string dice;
    if (d)
        for (int n : d->rollnum()) dice += (dice.empty() ? "" : " ") + activityNum(n);
    screen::label(l, "txt_dice", dice);
    // The week's ranking of the guild's dice, one row a place.
    std::vector<std::shared_ptr<LayoutNode>> ranking;
    // The ranking is held apart from the player's own dice state, so either can be present without
    // the other.
    if (const auto* rank = a.ShaiZiDataRank.get())
        for (const auto& p : rank->ranklist().list()) {
            if (static_cast<int>(ranking.size()) >= kRanks) break;
            auto r = guildui::row(kRankRow);
            if (!r) continue;
            // The two backgrounds take turns down the list.
            guildui::show(r.get(), ranking.size() % 2 == 0 ? "bg_2" : "bg_1", false);
            // Prints the place the server gave and not the row's position. The gem lookup below
            // uses the same number, so place and prize agree.
            screen::label(r.get(), "txt_mingci", activityNum(p.rank()));
            screen::label(r.get(), "txt_name", p.name());
            screen::label(r.get(), "txt_point", activityNum(p.score()));
            const auto gems = diceGems(p.rank());
            screen::label(r.get(), "txt_gem", gems ? activityNum(*gems) : std::string());
            guildui::show(r.get(), "txt_gem", gems.has_value());
            guildui::show(r.get(), "img_gem", gems.has_value());
            r->setScale(kSideScale);
            ranking.push_back(r);
        }
    // The same text stands for a ranking not yet received and for one without entries.
    screen::label(l, "txt_ranking", ranking.empty() ? screen::text("GuildNewPanel_shaizi_rank_empty") : std::string());
    guildui::fillList(layout->getNode("ranking"), "rank", ranking, kSideStep * kSideScale);
}

// ---- GuildScienceCenterPanel

std::shared_ptr<GuildScienceCenterPanel> GuildScienceCenterPanel::new_() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->redraw();
    return p;
}

void GuildScienceCenterPanel::update() {
    ifOpen([](GuildScienceCenterPanel& p) { p.redraw(); });
}

void GuildScienceCenterPanel::Wind_Words(int res) {
    // The outcome is announced even if the screen has been closed meanwhile; only the new request
    // for the levels depends on its being open.
    screen::toastCode("panel_guild_science_upgrade_", res);
    if (res == 0 && isOpen())
        scenekit::send([](SocketSender& s) { s.DceGuildScienceList(); });
}

void GuildScienceCenterPanel::redraw() {
    auto* g = GuildOptData::find();
    std::vector<std::shared_ptr<LayoutNode>> cards;
    int index = 0;
    for (const auto& [id, science] : GuildScienceLib::getGuildScienceList()) {
        if (index >= kCards) break;
        auto r = guildui::row(kRow);
        if (!r) continue;
        // The conditional yields a temporary vector, which the const reference keeps alive until
        // the end of this pass of the loop.
        const auto& levels = g ? g->getGuildScienceList() : std::vector<int>{};
        // Levels are matched to sciences by position, not by id. If two levels are known, the
        // third card, index 2, is past the end and shows level 0.
        const int level = index < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(index)] : 0;
        screen::label(r.get(), "science_name", science->name);
        screen::label(r.get(), "science_lvl_img", activityNum(level));
        screen::label(r.get(), "science_function", science->desc1);
        screen::label(r.get(), "science_value", science->desc2);
        screen::label(r.get(), "value", "");
        screen::label(r.get(), "need_comment", "");
        screen::label(r.get(), "need", "");
        auto* caption = r->getNode("btn_red");
        screen::label(caption, "txt_name", screen::text("panel_guild_science_upgrade"));
        // The handler keeps the bare id, so it doesn't depend on the table row after the loop.
        const int scienceId = science->id;
        screen::onTap(caption, "btn_red", [scienceId] {
            scenekit::send([scienceId](SocketSender& s) { s.DceUpgradeGuildScience(scienceId); });
        });
        r->setPosition(static_cast<float>(index) * 230.0f, 0);
        cards.push_back(r);
        ++index;
    }
    // The positions have to be set after this call, since fillList places the rows itself. Four
    // cards end up at x = 0, 230, 460 and 690.
    guildui::fillList(layout->getNode("list"), "science", cards, 0.0f);
    // fillList stacks rows downwards; the cards stand side by side.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i]) cards[i]->setPosition(static_cast<float>(i) * 230.0f, 0);
}

}  // namespace kh
