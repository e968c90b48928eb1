/*
 * Builds the panel that lists the fights of an arena sweep, and later redraws its line of
 * challenges left or closes it. The battle records are copied into the panel before the list is
 * made, because the list's callbacks go back to them when rows are counted or drawn. Those
 * callbacks hold the panel weakly, so the list it owns does not keep its owner alive.
 */
#include "app/contests/screens/ArenaSweepResultPanel.h"

#include "app/base/SceneSystem.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/contests/ArenaSystem.h"

namespace kh {

namespace {

constexpr float kSweepRowWidth = 548, kSweepRowHeight = 102;

std::string sweepLeftLine() {
    auto& a = ArenaSystem::instance();
    return screenpath::text("panel_arena_txt_comment_3") + " " + std::to_string(a.remaincount());
}

}  // namespace

std::shared_ptr<ArenaSweepResultPanel> ArenaSweepResultPanel::open(const msg::DseBattleStartBySweep& sweep) {
    // The sweep's fights ran on the server: the result takes touches again.
    SceneSystem::instance().setAllTouchEnable(true);
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->fights.assign(sweep.battlelist().begin(), sweep.battlelist().end());
    auto* root = p->layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_arena_sweep_title"));
    screenpath::label(root, "txt_ok", screenpath::text("panel_guard_biwu_over_ok"));
    screenpath::label(root, "txt_count", sweepLeftLine());
    std::weak_ptr<ArenaSweepResultPanel> weak = p;
    auto count = [weak] {
        auto s = weak.lock();
        return s ? static_cast<int>(s->fights.size()) : 0;
    };
    // Row numbers start at 1, so row 1 shows fights[0]. With three fights, 0 and 4 fall outside
    // the range and leave the row untouched.
    p->list_ = screen::rowList(root, "huadong", kRow, kSweepRowWidth, kSweepRowHeight, count, [weak](LayoutNode& row, int i) {
        auto s = weak.lock();
        if (!s || i < 1 || i > static_cast<int>(s->fights.size())) return;
        const auto& f = s->fights[static_cast<std::size_t>(i - 1)];
        using screenpath::text;
        screenpath::label(&row, "title", text("panel_arena_sweep_fight", {static_cast<long long>(i)}));
        screenpath::label(&row, "rongyu", text("panel_arena_rongyu", {static_cast<long long>(f.militaryhonour())}));
        screenpath::label(&row, "jifen", text("panel_arena_score", {static_cast<long long>(f.score())}));
        screenpath::label(&row, "gold", text("panel_arena_sweep_gold", {static_cast<long long>(f.gold())}));
        // A result of 0 is a win; every other value is shown as a loss.
        screenpath::label(&row, "win", text(f.result() == 0 ? "panel_guard_biwu_over_win" : "panel_guard_biwu_over_lose"));
    });
    return p;
}

void ArenaSweepResultPanel::updateCount() {
    // Does nothing while the panel is closed, so callers need not check first.
    ifOpen([](ArenaSweepResultPanel& s) { screenpath::label(s.layout.get(), "txt_count", sweepLeftLine()); });
}

void ArenaSweepResultPanel::confirm() {
    close();
    SceneSystem::instance().setAllTouchEnable(true);
}

}  // namespace kh
