/*
 * Lets the player place hangar aircraft in team slots and take them out again. team_ and slot_
 * hold the current choice, and draw rebuilds the slots and the hangar rows from PlaneOptData.
 * Placing and unloading both send requestChangeTeamPos and leave the model alone, so the result
 * appears when refreshPlane draws again. hangar_ keeps the ids behind the rows and has to match
 * the rows last shown, because fitRow finds its aircraft by position.
 */
#include "app/fleet/screens/PlaneFormationPanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlaneOptData.h"
#include "app/fleet/screens/PlaneTeamFormPanel.h"
#include "app/fleet/screens/PlaneTexts.h"

namespace kh {

namespace {

std::vector<PlaneOptData::EntryPtr> teamOf(int team) {
    return PlaneOptData::instance().getTeamPlaneList(team);
}


}  // namespace

std::shared_ptr<PlaneFormationPanel> PlaneFormationPanel::open() {
    // The open screen is redrawn as it stands, keeping its team and chosen slot; the handlers are
    // not wired again.
    if (auto open = panel()) {  // a second open shows the open screen
        open->draw();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<PlaneFormationPanel> weak = p;
    // Wraps an action on the panel as a tap handler. The panel is held weakly, because it owns the
    // layout the handlers are stored in, and the action is skipped once the panel is gone.
    auto with = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    for (int t = 1; t <= PlaneSystem::getNumForTotal(); ++t) {
        screen::label(p->layout.get(), "txt_team_" + std::to_string(t), planetext::teamName(t));
        screen::onTap(p->layout.get(), "btn_team_" + std::to_string(t), with([t](PlaneFormationPanel& s) { s.showTeam(t); }));
    }
    for (int i = 1; i <= kSlots; ++i)
        screen::onTap(p->layout->getNode("slot_" + std::to_string(i)), "btn",
                      with([i](PlaneFormationPanel& s) { s.chooseSlot(i); }));
    for (int i = 1; i <= GearRows::kRows; ++i)
        screen::onTap(p->layout->getNode("row_" + std::to_string(i)), "btn_pick",
                      with([i](PlaneFormationPanel& s) { s.fitRow(i); }));
    screen::onTap(p->layout.get(), "btn_unload", with([](PlaneFormationPanel& s) { s.unload(); }));
    screen::onTap(p->layout.get(), "btn_swap", [] { PlaneTeamFormPanel::open(); });
    // The list control gets a redraw as its callback, so draw can show its rows again from fresh
    // data.
    p->rows_.wire(p->layout.get(), with([](PlaneFormationPanel& s) { s.draw(); }));
    p->draw();
    return p;
}

void PlaneFormationPanel::closePanel() {
    PlaneSystem::instance().openFormationPanel = false;
    ReplyScreen::closePanel();
}

int PlaneFormationPanel::targetSlot(int chosen, std::size_t members) {
    // A chosen slot wins even when it is filled. With four members, choosing 3 gives 3, no choice
    // gives 5, and with six members no choice gives 0. Taking members + 1 as the first free slot
    // relies on the team filling its slots from the front.
    if (chosen >= 1 && chosen <= kSlots) return chosen;
    return members < static_cast<std::size_t>(kSlots) ? static_cast<int>(members) + 1 : 0;
}

std::vector<std::string> PlaneFormationPanel::members() const {
    std::vector<std::string> out;
    for (const auto& e : teamOf(team_)) out.push_back(e->serverData.id());
    return out;
}

void PlaneFormationPanel::showTeam(int team) {
    // A number outside the existing teams leaves the current team and slot untouched.
    if (team < 1 || team > PlaneSystem::getNumForTotal()) return;
    team_ = team;
    // The choice belonged to the previous team; keeping it would aim the next fit or unload at the
    // same slot of the new one.
    slot_ = 0;
    draw();
}

void PlaneFormationPanel::chooseSlot(int slot) {
    slot_ = slot == slot_ ? 0 : slot;  // a second tap lets the choice go
    draw();
}

void PlaneFormationPanel::fitRow(int row) {
    // Turns a row of the shown page into an index over the whole list. Pages count from 0 and rows
    // from 1, so with eight rows a page, row 3 on page 1 is index 10.
    const std::size_t at = static_cast<std::size_t>(rows_.page() * GearRows::kRows + row - 1);
    // The row needs its own check: on a later page, row 0 would give a valid index, that of the
    // last aircraft on the page before. The upper check covers the unfilled rows of the last page.
    if (row < 1 || at >= hangar_.size()) return;
    const int slot = targetSlot(slot_, members().size());
    if (slot == 0) return reply::toast("panel_plane_team_full");
    PlaneSystem::requestChangeTeamPos(hangar_[at], team_, slot);
    // The choice is used up by the request, so the next fit goes to the first free slot unless a
    // slot is tapped again.
    slot_ = 0;
}

void PlaneFormationPanel::unload() {
    const auto list = members();
    // Slots count as filled up to the number of members: with four aircraft in the team, slot 5 is
    // refused just like no choice at all.
    if (slot_ < 1 || slot_ > static_cast<int>(list.size())) return reply::toast("panel_plane_unload_choose");
    // An id of "0" in place of an aircraft's id empties the slot.
    PlaneSystem::requestChangeTeamPos("0", team_, slot_);
    slot_ = 0;
}

void PlaneFormationPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_team", planetext::teamName(team_));
    const auto& m = PlaneOptData::instance();
    screen::label(root, "txt_stars", reply::text("panel_plane_team_stars", {static_cast<long long>(m.getTeamStars(team_))}));
    screen::label(root, "txt_skill", reply::text("panel_plane_team_skill", {static_cast<long long>(m.getSkillLv(team_))}));
    screen::label(root, "txt_attr",
                  reply::text("panel_plane_team_attr", {m.getTeamAttrValHp(team_), m.getTeamAttrValFire(team_),
                                                        m.getTeamAttrValExplosion(team_)}));
    const auto team = teamOf(team_);
    for (int i = 1; i <= kSlots; ++i) {
        LayoutNode* slot = root->getNode("slot_" + std::to_string(i));
        if (slot == nullptr) continue;
        const std::size_t at = static_cast<std::size_t>(i - 1);
        // Slots past the end of the team get type 0, which selects the empty text and no stars
        // below.
        const int type = at < team.size() ? team[at]->serverData.planeid() : 0;
        screen::label(slot, "txt_name", type ? planetext::name(type) : reply::text("panel_plane_slot_empty"));
        screen::label(slot, "txt_star", type ? planetext::stars(type) : "");
        if (auto mark = slot->getChild("img_select")) mark->setVisible(i == slot_);
    }
    // hangar_ and rows are filled in the same pass, one entry each per aircraft, so an index means
    // the same aircraft in both. Skipping or sorting in one alone would make a row's button fit a
    // different aircraft.
    hangar_.clear();
    std::vector<GearRow> rows;
    for (const auto& e : PlaneOptData::instance().getUnFormedPlaneList()) {
        const int type = e->serverData.planeid();
        hangar_.push_back(e->serverData.id());
        rows.push_back({planetext::name(type), planetext::stars(type), planetext::quality(type)});
    }
    // The full list is passed, not one page of it, which is why fitRow adds the page offset.
    rows_.show(root, rows, reply::text("panel_plane_hangar_free", {static_cast<long long>(rows.size())}));
}

void PlaneFormationPanel::refreshPlane() {
    ifOpen([](PlaneFormationPanel& p) { p.draw(); });
}

}  // namespace kh
