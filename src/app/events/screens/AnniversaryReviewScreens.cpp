/*
 * Draws the anniversary review screens and passes their taps to ActivitySZNHGSystem, which
 * supplies the names, books and item counts shown. Opening a screen builds its layout, connects
 * buttons and then redraws from the controller, so a tap here changes no figures itself; they are
 * read afresh at the next redraw. Stage kinds run from 1 to 3 and number both the layout nodes and
 * the controller's calls. Only the sweep dialog holds a choice of its own, the stage kind and the
 * number of fights. The sweep result is instead filled once, from the reply passed to it.
 */
#include "app/events/screens/AnniversaryReviewScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivitySZNHGSystem.h"
#include "app/events/CardEventKit.h"
#include "app/events/screens/CardScreenKit.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

// Rows count from 1, as in the layout: sznhgRow(2) + "/btn" is "row_2/btn". Loops over a vector
// therefore use i - 1 as the index.
std::string sznhgRow(int i) { return "row_" + std::to_string(i); }

}  // namespace

// ---- the event screen ----

std::shared_ptr<ActivitySZNHGPanel> ActivitySZNHGPanel::open() {
    // A screen already open is returned as it stands, neither rebuilt nor redrawn, so its buttons
    // are connected once per build.
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    const auto* root = p->layout.get();
    for (int k = 1; k <= 3; ++k) {
        const std::string stage = "stage_" + std::to_string(k);
        cardscreen::tap(root, stage + "/btn_fight/btn", [k] {
            auto& sys = ActivitySZNHGSystem::instance();
            // EnemyType is set before the call, so whatever runs from FightByType already finds
            // the chosen stage there.
            sys.EnemyType = k;
            sys.FightByType(k);
        });
        cardscreen::tap(root, stage + "/btn_sweep/btn", [k] { ActivitySZNHGSweepPanel::open(k); });
        cardscreen::label(root, stage + "/btn_fight/txt_name", reply::text("panel_ActivitySZNHG_fight"));
        cardscreen::label(root, stage + "/btn_sweep/txt_name", reply::text("panel_ActivitySZNHG_sweep"));
    }
    cardscreen::tap(root, "btn_buy/btn", [] { ActivitySZNHGBuyPanel::open(); });
    cardscreen::tap(root, "btn_compose/btn", [] { ActivitySZNHGHCPanel::open(); });
    cardscreen::label(root, "btn_buy/txt_name", reply::text("panel_ActivitySZNHG_buy"));
    cardscreen::label(root, "btn_compose/txt_name", reply::text("panel_ActivitySZNHG_compose"));
    p->redraw();
    return p;
}

void ActivitySZNHGPanel::redraw() {
    auto& sys = ActivitySZNHGSystem::instance();
    const auto* root = layout.get();
    cardscreen::label(root, "txt_title", sys.GetActivityName());
    for (int k = 1; k <= 3; ++k) {
        const std::string stage = "stage_" + std::to_string(k);
        const auto row = sys.getThreeYearsBattleByType(k);
        // A kind without a battle row gets an empty name, which also wipes an earlier text; its
        // books and items are still drawn.
        cardscreen::label(root, stage + "/txt_name", row ? row->name : "");
        cardscreen::label(root, stage + "/txt_books",
                   reply::text("panel_ActivitySZNHG_books", {static_cast<long long>(sys.booksOf(k))}));
        const int item = sys.getActivityitemByType(k);
        cardscreen::label(root, stage + "/txt_items",
                   reply::text("panel_ActivitySZNHG_items", {static_cast<long long>(sys.getCountByID(item))}));
    }
}

void ActivitySZNHGPanel::update() { redrawOpen(); }

// Takes the path of the node above the button: "stage_2/btn_fight" finds "stage_2/btn_fight/btn".
// The result is null without a layout, and the raw pointer does not keep the node alive.
engine::Node* ActivitySZNHGPanel::button(const std::string& name) const {
    return layout ? layout->findPath(name + "/btn").get() : nullptr;
}

// ---- the challenge-book shop ----

std::shared_ptr<ActivitySZNHGBuyPanel> ActivitySZNHGBuyPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    cardscreen::label(p->layout.get(), "txt_title", reply::text("panel_ActivitySZNHG_buy"));
    // The combine screen uses the same layout and writes its status into txt_own; the shop has
    // none, so the text is emptied.
    cardscreen::label(p->layout.get(), "txt_own", "");
    for (int k = 1; k <= 3; ++k) {
        cardscreen::label(p->layout.get(), sznhgRow(k) + "/txt_btn", reply::text("panel_ActivitySZNHG_buy_one"));
        cardscreen::tap(p->layout.get(), sznhgRow(k) + "/btn", [k] {
            ActivitySZNHGSystem::instance().BuyChallengeByType(k);
        });
    }
    p->redraw();
    return p;
}

void ActivitySZNHGBuyPanel::update() { redrawOpen(); }

void ActivitySZNHGBuyPanel::redraw() {
    auto& sys = ActivitySZNHGSystem::instance();
    for (int i = 1; i <= kRows; ++i) {
        // The shared layout has six rows but there are three stage kinds, so rows 4 to 6 are
        // hidden and skipped before any lookup.
        cardscreen::show(layout.get(), sznhgRow(i), i <= 3);
        if (i > 3) continue;
        const auto row = sys.getThreeYearsBattleByType(i);
        cardscreen::label(layout.get(), sznhgRow(i) + "/txt",
                   (row ? row->name + "  " : std::string()) +
                       reply::text("panel_ActivitySZNHG_books", {static_cast<long long>(sys.booksOf(i))}));
    }
}

// ---- the combine screen ----

std::shared_ptr<ActivitySZNHGHCPanel> ActivitySZNHGHCPanel::open() {
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    cardscreen::label(p->layout.get(), "txt_title", reply::text("panel_ActivitySZNHG_compose"));
    p->redraw();
    return p;
}

void ActivitySZNHGHCPanel::update() { redrawOpen(); }

void ActivitySZNHGHCPanel::Show() {
    if (auto p = panel()) {
        // The flag must be set before the redraw that reads it. Nothing here clears it again, so
        // later updates of the same screen keep the message.
        p->shown = true;
        p->redraw();
    }
}

void ActivitySZNHGHCPanel::redraw() {
    auto& sys = ActivitySZNHGSystem::instance();
    cardscreen::label(layout.get(), "txt_own", shown ? reply::text("panel_ActivitySZNHG_composed") : "");
    // Recipes are collected anew at each redraw, keeping those whose group matches the current
    // activity type, in the order of the table's list.
    std::vector<threeYearsCompoundDataLib::Ptr> recipes;
    for (const auto& [id, row] : threeYearsCompoundDataLib::getRewardList())
        if (row->groupid == sys.GetActivityType()) recipes.push_back(row);
    for (int i = 1; i <= kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        // With two recipes, rows 1 and 2 are shown and rows 3 to 6 hidden; the check below keeps
        // the index inside the vector.
        cardscreen::show(layout.get(), sznhgRow(i), at < recipes.size());
        if (at >= recipes.size()) continue;
        const auto& r = *recipes[at];
        std::string text;
        const std::array<std::pair<int, int>, 4> needs{
            {{r.item0, r.item0num}, {r.item1, r.item1num}, {r.item2, r.item2num}, {r.item3, r.item3num}}};
        // Item id 0 marks an unused slot. Needing 3 of item 501 with 2 held and 1 of item 502 with
        // 4 held, the row reads "501: 2/3  502: 4/1".
        for (const auto& [item, num] : needs)
            if (item != 0)
                text += (text.empty() ? "" : "  ") + std::to_string(item) + ": " +
                        std::to_string(sys.getCountByID(item)) + "/" + std::to_string(num);
        cardscreen::label(layout.get(), sznhgRow(i) + "/txt", text);
        cardscreen::label(layout.get(), sznhgRow(i) + "/txt_btn", reply::text("panel_ActivitySZNHG_compose"));
        // The id is copied into the callback because r is reached through the local recipes
        // vector, which is gone by the time of a tap.
        cardscreen::tap(layout.get(), sznhgRow(i) + "/btn", [id = r.id] {
            ActivitySZNHGSystem::instance().ComposeFunc(id);
        });
    }
}

// ---- the sweep of one stage ----

std::shared_ptr<ActivitySZNHGSweepPanel> ActivitySZNHGSweepPanel::open(int kind) {
    // An open dialog is turned to the new kind instead of rebuilt. That works because its
    // callbacks capture no kind: they read kind and count from the panel when tapped.
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        const auto* root = p->layout.get();
        // Callbacks hold the dialog weakly, so they do not keep it alive, and a tap after it is
        // gone does nothing.
        std::weak_ptr<ActivitySZNHGSweepPanel> weak = p;
        for (const auto& [path, delta] : {std::pair{"count/sub/btn", -1}, std::pair{"count/add/btn", 1}})
            cardscreen::tap(root, path, [weak, delta = delta] {
                if (auto s = weak.lock()) s->step(delta);
            });
        cardscreen::tap(root, "btn_sweep/btn", [weak] {
            if (auto s = weak.lock()) s->sweep();
        });
        cardscreen::label(root, "txt_title", reply::text("panel_ActivitySZNHG_sweep"));
        cardscreen::label(root, "btn_sweep/txt_name", reply::text("panel_ActivitySZNHG_sweep"));
    }
    p->kind = kind;
    // The count starts over at 1, since a number chosen for another kind may exceed this kind's
    // books.
    p->count = 1;
    p->redraw();
    return p;
}

void ActivitySZNHGSweepPanel::update() {
    auto p = panel();
    if (!p) return;
    // Fewer books than chosen (spent elsewhere) bring the count down with them.
    p->step(0);
}

void ActivitySZNHGSweepPanel::step(int delta) {
    auto& sys = ActivitySZNHGSystem::instance();
    // The upper bound is at least 1 because std::clamp needs bounds in order. With 5 books, a step
    // of +1 from 5 stays at 5; if the books fall to 2, step(0) gives 2; with none left the count
    // is 1.
    const int most = std::max(1, sys.booksOf(kind));
    count = std::clamp(count + delta, 1, most);
    redraw();
}

void ActivitySZNHGSweepPanel::sweep() {
    ActivitySZNHGSystem::instance().SweepByType(kind, count);
}

void ActivitySZNHGSweepPanel::redraw() {
    auto& sys = ActivitySZNHGSystem::instance();
    const auto* root = layout.get();
    const auto row = sys.getThreeYearsBattleByType(kind);
    cardscreen::label(root, "txt_stage", row ? row->name : "");
    cardscreen::label(root, "txt_books",
                      reply::text("panel_ActivitySZNHG_books", {static_cast<long long>(sys.booksOf(kind))}));
    cardscreen::label(root, "txt_state", reply::text(sys.isStageWon(kind) ? "panel_ActivitySZNHG_sweep_won"
                                                                            : "panel_ActivitySZNHG_sweep_not_won"));
    cardscreen::label(root, "count/txt_count", std::to_string(count));
    // The count's buttons take a touch only where they can change it.
    screenpath::enable(root, "count/sub/btn", count > 1);
    // Compared with the real book count, not the raised bound: with no books the count is 1, 1 < 0
    // fails and the button is off, as is the other one.
    screenpath::enable(root, "count/add/btn", count < sys.booksOf(kind));
}

engine::Node* ActivitySZNHGSweepPanel::button(const std::string& path) const {
    return layout ? layout->findPath(path).get() : nullptr;
}

// ---- the sweep result ----

std::shared_ptr<ActivitySZNHGSweepResultPanel> ActivitySZNHGSweepResultPanel::open(
    const msg::DseBattleStartBySweep& pkg) {
    // There is no check for an open screen here, unlike in the other open functions: each reply
    // goes through build and fills lines from its own battles.
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->lines.clear();
    for (const auto& battle : pkg.battlelist()) {
        std::string line;
        for (const auto& d : battle.droplist().droplist())
            line += (line.empty() ? "" : ", ") + cardevent::prizeText(d);
        // A battle without drops still adds an empty line, so line n belongs to battle n.
        p->lines.push_back(line);
    }
    cardscreen::label(p->layout.get(), "txt_title", reply::text("panel_ActivitySZNHG_sweep_result"));
    cardscreen::label(p->layout.get(), "txt_own", "");
    for (int i = 1; i <= kRows; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        cardscreen::show(p->layout.get(), sznhgRow(i), at < p->lines.size());
        // Results offer nothing to tap, so the button and its caption from the shared row layout
        // are hidden on each row.
        cardscreen::show(p->layout.get(), sznhgRow(i) + "/btn", false);
        cardscreen::show(p->layout.get(), sznhgRow(i) + "/txt_btn", false);
        if (at < p->lines.size()) cardscreen::label(p->layout.get(), sznhgRow(i) + "/txt", p->lines[at]);
    }
    return p;
}

}  // namespace kh
