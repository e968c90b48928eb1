/*
 * Draws the plot board's panels and turns their buttons into requests. The entry screen checks
 * that the plot is open and sends the enter request, the notice can send a move to a point, and
 * the battle panel hands over to the board's BattleEnd. The plot, its attempts and the kept battle
 * are read from the shared DramaEncounterSystem. Just the entry screen can be redrawn while open;
 * the other two are filled once when they open.
 */
#include "app/campaign/screens/DramaEncounterScreens.h"

#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/kit/DropNames.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TowerPlotTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/Label.h"

namespace kh {

using pvescreen::label;
using pvescreen::show;
using pvescreen::text;

namespace {

DramaEncounterSystem& board() { return DramaEncounterSystem::instance(); }

// The current plot is read when the move is sent, not when the notice was built.
void moveTo(int point) {
    const int plot = board().getCurPolt();
    scenekit::send([plot, point](SocketSender& s) { s.PlotCopyWarMove(plot, point, false); });
}

}  // namespace

// ---- entry ----

std::shared_ptr<GuardDramaEncounterPanel> GuardDramaEncounterPanel::open() {
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    label(root, "btn_enter/txt_name", text("panel_guard_drama_btn_enter"));
    pvescreen::onTap(root, "btn_enter/btn_red", [] {
        // Whether the plot is open is asked again at each tap, since the screen may have been
        // drawn earlier; a refusal shows its reason and sends nothing.
        auto& b = board();
        const auto [open, reason] = b.PoltCopyIsOpen();
        if (!open) {
            scenekit::toast(reason);
            return;
        }
        const int plot = b.getCurPolt();
        scenekit::send([plot](SocketSender& s) { s.PlotCopyWarEnter(plot); });
    });
    p->redraw();
    return p;
}

// Without a base row for the current plot the default title and an empty description are shown. A
// row with an empty name also falls back to the default title.
void GuardDramaEncounterPanel::redraw() {
    auto* root = layout.get();
    auto& b = board();
    auto row = b.getCurPoltBaseData();
    label(root, "txt_title", row && !row->name.empty() ? row->name : text("panel_guard_drama_title"));
    label(root, "txt_desc", row ? row->introduce : "");
    label(root, "txt_open", b.getPoltOpenString());
    const int left = DramaEncounterSystem::getCurPoltLastTimes();
    label(root, "txt_times", text("panel_active_game_defence_desc_2") + std::to_string(left) + text("panel_active_game_defence_desc_2_3"));
    // Green while attempts are left, red at 0. The colour is set on each redraw, so it follows the
    // number.
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath("txt_times")))
        l->setTextColor(left > 0 ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0});
}

void GuardDramaEncounterPanel::refresh() {
    ifOpen([](GuardDramaEncounterPanel& p) { p.redraw(); });
}

// ---- notice ----

std::shared_ptr<GuardDramaEncounterAlertPanel> GuardDramaEncounterAlertPanel::open(int kind, int a, int power,
                                                                                  const std::string& name) {
    close();  // one notice at a time: the newest one shows
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kind = kind;
    // The meaning of `a` depends on the kind. With a = 12, kind 5 keeps point 12 for the retry,
    // while kind 3 keeps point 0 and looks up event 12.
    p->point = kind == 1 || kind == 5 ? a : 0;
    auto* root = p->layout.get();
    const std::string k = std::to_string(kind);
    label(root, "txt_title", text("panel_guard_drama_alert_title_" + k));
    // The kinds share one layout and the branches below fill at most comment_4 and comment_5, so
    // the lines are blanked first to keep layout text from showing.
    for (const char* c : {"comment_1", "comment_2", "comment_3", "comment_4", "comment_5"}) label(root, c, "");
    show(root, "btn_3", false);
    show(root, "num", false);
    show(root, "icon", false);
    const int point = p->point;
    switch (kind) {
        // Both kinds offer the same move to `point`; they differ in the title, comment_5 and the
        // second button's text.
        case 1:
        case 5:
            label(root, "comment_4", text("panel_guard_drama_alert_enemy", {name, static_cast<long long>(power)}));
            label(root, "comment_5", text("panel_guard_drama_alert_text_" + k));
            label(root, "btn_1/txt_name", text("panel_guard_drama_alert_btn_leave"));
            label(root, "btn_2/txt_name", text(kind == 1 ? "panel_guard_drama_alert_btn_fight" : "panel_guard_drama_alert_btn_retry"));
            pvescreen::onTap(root, "btn_1/btn_red", [] { close(); });
            pvescreen::onTap(root, "btn_2/btn_red", [point] {
                close();
                moveTo(point);
            });
            break;
        // Every kind other than 1 and 5 ends here. An unknown event or one without a gift leaves
        // comment_5 blank.
        default: {
            auto event = PlotInstanceRandEventDataLib::getItemById(a);
            label(root, "comment_4", text("panel_guard_drama_alert_text_" + k));
            if (event && event->giftId > 0) {
                std::string items;
                // The separator goes in front of each item but the first, as in "A x2, B x1".
                for (const auto& it : pve::giftItems(event->giftId))
                    items += (items.empty() ? "" : ", ") + dropLine(it.type, it.item, it.count);
                label(root, "comment_5", items);
            }
            show(root, "btn_1", false);
            label(root, "btn_2/txt_name", text("panel_guard_drama_alert_btn_ok"));
            pvescreen::onTap(root, "btn_2/btn_red", [] { close(); });
            break;
        }
    }
    return p;
}

// ---- battle ----

std::shared_ptr<GuardDramaEncounterOverPanel> GuardDramaEncounterOverPanel::open() {
    // Without a kept battle nothing is built and null is returned, so callers must expect that.
    // The battle pointer is used just while filling the labels and is not stored.
    auto& b = board();
    const auto* battle = b.getBattleData();
    if (!battle) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    label(root, "main_panel/mine_info_2",
          text("panel_guard_drama_over_side", {battle->attc().name(), static_cast<long long>(battle->attc().power())}));
    label(root, "main_panel/emeny_info_2",
          text("panel_guard_drama_over_side", {battle->defs().def().name(), static_cast<long long>(battle->defs().def().power())}));
    const int stars = b.battleStars();
    // Two stars show st_1 and st_2 and hide st_3.
    for (int i = 1; i <= 3; ++i) show(root, "main_panel/st_" + std::to_string(i), i <= stars);
    show(root, "main_panel/btn_1", false);
    label(root, "main_panel/btn_3/txt_name", text("panel_guard_drama_over_btn_close"));
    label(root, "main_panel/btn_2/txt_name", text("panel_guard_drama_over_btn_fight"));
    pvescreen::onTap(root, "main_panel/btn_3/btn_blue", [] { close(); });
    pvescreen::onTap(root, "close", [] { close(); });
    // This button alone goes on to BattleEnd; btn_3 and close just close the panel.
    pvescreen::onTap(root, "main_panel/btn_2/btn_red", [] {
        close();
        board().BattleEnd();
    });
    return p;
}

}  // namespace kh
