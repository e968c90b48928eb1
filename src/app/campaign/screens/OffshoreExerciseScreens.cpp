/*
 * Runs a panel with two pages and a separate rank list, both drawn from OffshoreExerciseSystem.
 * The exercisePage field alone decides which page shows: the static calls set it and redraw, and
 * they act only on an open panel. The buttons send requests and leave the screen as it is, except
 * that start switches the page at once when a run is in progress.
 */
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/base/SceneKit.h"

#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/requests/SocketSender.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/IntervalActions.h"

namespace kh {

using pvescreen::ll;

namespace {
OffshoreExerciseSystem& drill() { return OffshoreExerciseSystem::instance(); }
}  // namespace

// Buttons are bound only when the panel is built; a later call reuses the panel and just redraws
// it.
std::shared_ptr<OffshoreExercisePanel> OffshoreExercisePanel::open() {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        auto* root = p->layout.get();
        pvescreen::onTap(root, "page_desc/btn_start/btn_red", [] {
            auto& d = drill();
            // A run in progress goes straight to its page.
            if (d.IfStart != 0) enterExercise();
            else d.RequesStartExercise();
        });
        pvescreen::onTap(root, "page_desc/btn_buy/btn_red", [] {
            drill().RequestBuyExerciseTimes();
        });
        pvescreen::onTap(root, "page_exercise/btn_fight/btn_red", [] {
            drill().ReqeustEnterBattle();
        });
        pvescreen::onTap(root, "page_exercise/btn_sweep/btn_red", [] {
            drill().RequestSweep();
        });
        pvescreen::onTap(root, "page_exercise/btn_reset/btn_red", [] {
            drill().RequestReset();
        });
        pvescreen::onTap(root, "btn_rank/btn_red", [] { scenekit::send([](SocketSender& s) { s.GetRankList(17); }); });
    }
    // Taken on every call, also for a panel already open, and set before the redraw that reads it.
    // With the mark down, exercisePage keeps its value, so an open panel stays on its current
    // page.
    if (auto& d = drill(); d.IfDirectEnter) {
        d.IfDirectEnter = false;
        p->exercisePage = true;
    }
    p->redraw();
    return p;
}

void OffshoreExercisePanel::redraw() {
    auto& d = drill();
    auto* root = layout.get();
    pvescreen::show(root, "page_desc", !exercisePage);
    pvescreen::show(root, "page_exercise", exercisePage);
    pvescreen::label(root, "txt_title", pvescreen::text("panel_offshore_exercise_title"));
    pvescreen::label(root, "page_desc/txt_desc", pvescreen::text("panel_offshore_exercise_desc"));
    pvescreen::label(root, "page_desc/txt_runs", pvescreen::text("panel_offshore_exercise_runs", {ll(d.runsLeft())}));
    // curstage counts from 0 and is shown from 1, so 0 reads as stage 1; maxstage is shown
    // unchanged.
    pvescreen::label(root, "page_exercise/txt_stage", pvescreen::text("panel_offshore_exercise_stage_name", {ll(d.curstage + 1)}));
    pvescreen::label(root, "page_exercise/txt_max", pvescreen::text("panel_offshore_exercise_best", {ll(d.maxstage)}));
    for (const char* b : {"page_desc/btn_start", "page_desc/btn_buy", "page_exercise/btn_fight", "page_exercise/btn_sweep",
                          "page_exercise/btn_reset", "btn_rank"}) {
        std::string path(b);
        // The text key uses only the last part of the path: page_desc/btn_start gives btn_start.
        // For btn_rank there is no slash, rfind returns npos, and npos + 1 wraps to 0, which keeps
        // the whole name.
        pvescreen::label(root, path + "/txt_name", pvescreen::text("panel_offshore_exercise_" + path.substr(path.rfind('/') + 1)));
    }
}

void OffshoreExercisePanel::enterExercise() {
    ifOpen([](OffshoreExercisePanel& p) {
        p.exercisePage = true;
        p.redraw();
    });
}

void OffshoreExercisePanel::refreshInfo() {
    ifOpen([](OffshoreExercisePanel& p) { p.redraw(); });
}

void OffshoreExercisePanel::returnDesPage() {
    ifOpen([](OffshoreExercisePanel& p) {
        p.exercisePage = false;
        p.redraw();
    });
}

// Slides the ship from x -300 to x 0 in one second at its present height. Running actions are
// stopped first, otherwise an earlier move would still be pulling at the position. The page itself
// is not switched here.
void OffshoreExercisePanel::StartShipMoveAnim() {
    ifOpen([](OffshoreExercisePanel& p) {
        auto ship = p.layout->findPath("page_exercise/img_ship");
        if (!ship) return;
        ship->stopAllActions();
        ship->setPositionX(-300);
        ship->runAction(engine::MoveTo::create(1.0f, {0, ship->getPositionY()}));
    });
}

std::shared_ptr<OffshoreExerciseRankPanel> OffshoreExerciseRankPanel::open() {
    auto p = panel();
    auto count = [] {
        auto& d = drill();
        // Without rank data the list has no rows, and data() is not touched.
        return d.rankData.has() ? d.rankData->data().list_size() : 0;
    };
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
        p->list_ = pvescreen::rowList(p->layout.get(), "list", kRow, 880, 90, count, [count](LayoutNode& row, int i) {
            // Protects against a row drawn after the list shrank or went away: count() is then
            // lower, and 0 without data, so rankData is not dereferenced below. Rows start at 1
            // and entries at 0, so row 1 reads entry 0.
            if (i < 1 || i > count()) return;
            const auto& e = drill().rankData->data().list(i - 1);
            pvescreen::label(&row, "txt_name", std::to_string(e.rank()) + ". " + e.name());
            pvescreen::label(&row, "txt_desc", pvescreen::text("panel_offshore_exercise_best", {ll(e.score())}));
            // The row layout carries a button that a ranking has no use for.
            pvescreen::show(&row, "btn_red", false);
        });
    }
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("panel_offshore_exercise_rank"));
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    if (p->list_) p->list_->reset();
    return p;
}

}  // namespace kh
