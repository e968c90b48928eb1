/*
 * Shows the final-refit lines of one ship and sends the requests to lock a line or draw new ones.
 * fill reads the ship's record through finalOf and hands the lines to drawLines, which the
 * exchange view uses as well. Taps change nothing on screen by themselves: toggleLock and drawNew
 * go to RefitSystem, and the panel shows the result when update or another refresh calls fill
 * again.
 */
#include "app/fleet/screens/RefitGaiZaoPanel.h"

#include "app/fleet/RefitSystem.h"
#include "app/tables/PaperPartTables.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

namespace {


int lockedCount(const msg::ShipRefitFinal& f) {
    int n = 0;
    for (const auto& b : f.buffers()) n += b.lock() ? 1 : 0;
    return n;
}

}  // namespace

// Returns a copy, and an empty record when the ship is missing or its serverData holds another
// type, so callers can loop over the lines without a check.
msg::ShipRefitFinal RefitGaiZaoPanel::finalOf(const std::string& shipId) {
    auto ship = fleetui::ownedShip(shipId);
    const auto* record = ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
    return record ? record->finaldata() : msg::ShipRefitFinal{};
}

int RefitGaiZaoPanel::gradeOf(const msg::ShipRefitFinalBuff& line) {
    auto band = ModifyScoreDataLib::getDataByScore(line.score());
    // A band id outside 1 to 5 is treated like a missing band and gives grade 1.
    return band && band->id >= 1 && band->id <= 5 ? band->id : 1;
}

std::string RefitGaiZaoPanel::shownShip() {
    auto p = panel();
    return p ? p->shipId : std::string();
}

std::shared_ptr<RefitGaiZaoPanel> RefitGaiZaoPanel::open(const std::string& shipId) {
    if (!fleetui::ownedShip(shipId)) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->shipId = shipId;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_refit_final"));
    screen::label(root, "btn_change_txt", fleetui::text("panel_refit_final_draw"));
    // Stays hidden until ShowPinZhiTeXiao plays it.
    fleetui::show(root, "txt_effect", false);
    std::weak_ptr<RefitGaiZaoPanel> weak = p;
    screen::onTap(root, "btn_change", [weak] {
        if (auto s = weak.lock()) s->drawNew();
    });
    p->fill();
    return p;
}

void RefitGaiZaoPanel::drawLines(LayoutNode* list,
                                 const google::protobuf::RepeatedPtrField<msg::ShipRefitFinalBuff>& lines, bool lockable) {
    if (list == nullptr) return;
    // Clears the old rows first, so a redraw does not stack up and an empty list leaves nothing
    // behind.
    list->removeAllChildren();
    int i = 0;
    for (const auto& line : lines) {
        if (i >= kLines) break;
        auto r = fleetui::row(kLine);
        if (!r) return;
        const int grade = gradeOf(line);
        if (auto q = RefitSystem::getQualityName(grade)) {
            screen::label(r.get(), "txt_grade", q->second);
            if (auto l = r->getChildAs<engine::Label>("txt_grade")) l->setColor(refitColour(q->first));
        }
        screen::label(r.get(), "txt_attr",
                      fleetui::text("panel_refit_final_buff_" + std::to_string(line.bufftype()),
                                    {static_cast<long long>(line.value())}));
        screen::label(r.get(), "txt_score", std::to_string(line.score()));
        for (const char* name : {"btn_lock", "btn_lock_txt"}) fleetui::show(r.get(), name, lockable);
        screen::label(r.get(), "btn_lock_txt", fleetui::text(line.lock() ? "panel_refit_final_unlock" : "panel_refit_final_lock"));
        fleetui::show(r.get(), "locked", line.lock());
        if (lockable) {
            // The handler needs its own copy: fill passes lines from a local record that is gone
            // before the button can be tapped.
            const msg::ShipRefitFinalBuff copy = line;
            screen::onTap(r.get(), "btn_lock", [copy] {
                if (auto p = panel()) p->toggleLock(copy);
            });
        }
        // i is raised here, so names start at "line_1" while the offset below uses i - 1: the
        // third line is "line_3" at y = -112.
        r->setName("line_" + std::to_string(++i));
        r->setPosition(0, -static_cast<float>(i - 1) * 56.0f);
        list->addChild(r);
    }
}

void RefitGaiZaoPanel::fill() {
    const auto f = finalOf(shipId);
    auto ship = fleetui::ownedShip(shipId);
    screen::label(layout.get(), "txt_ship", ship ? fleetui::shipName(*ship) : "");
    drawLines(layout->getNode("lines"), f.buffers(), true);
    fleetui::show(layout.get(), "txt_empty", f.buffers().empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_refit_final_empty"));
    const int locked = lockedCount(f);
    // The cost row is looked up by the number of locked lines, so two locks read row 2. Without
    // such a row the cost is shown as 0.
    auto cost = ModifyLockDataLib::getDataById(locked);
    screen::label(layout.get(), "txt_cost",
                  fleetui::text("panel_refit_final_cost",
                                {static_cast<long long>(locked), static_cast<long long>(cost ? cost->cost : 0)}));
}

void RefitGaiZaoPanel::toggleLock(const msg::ShipRefitFinalBuff& line) {
    // Asks for the opposite of the lock state the line had when it was drawn; the redraw gives the
    // button a fresh copy.
    RefitSystem::lock(line.lock() ? RefitSystem::kFinalUnlock : RefitSystem::kFinalLock, line.pos(), shipId);
}

void RefitGaiZaoPanel::drawNew() { RefitSystem::change(RefitSystem::kFinalDraw, shipId); }

void RefitGaiZaoPanel::ShowPinZhiTeXiao() {
    auto p = panel();
    if (!p) return;
    const auto f = finalOf(p->shipId);
    // Grades start at 1, so 0 remains only when the record has no lines.
    int best = 0;
    for (const auto& b : f.buffers()) best = std::max(best, gradeOf(b));
    auto q = RefitSystem::getQualityName(best);
    auto l = p->layout->getChildAs<engine::Label>("txt_effect");
    if (!q || !l) return;
    // Stops a run still going, whose fade and Hide would otherwise act on the new text.
    l->stopAllActions();
    l->setString(fleetui::text("panel_refit_final_effect", {q->second}));
    l->setColor(refitColour(q->first));
    // An earlier FadeOut leaves the label at opacity 0, so showing it again takes more than
    // setVisible. The text then stands for 1 second and fades over half a second.
    l->setOpacity(255);
    l->setVisible(true);
    l->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f),
                                           engine::Hide::create()}));
}

}  // namespace kh
