/*
 * Runs the screen of a single ship: open() builds the layout, wires the taps and events, and
 * fill() then writes the texts from the current state. The pair of focus and view decides what the
 * red button does and how it is captioned, so act() and fill() have to branch alike. Taps change
 * that pair and redraw. Requests leave through the ship system and the part and training panels;
 * shipUpgraded(), partUpgraded() and trained() take the result codes and pass them on as game
 * events.
 */
#include "app/fleet/screens/MarineShipPanel.h"

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/ports/fleet/FleetScreenShown.h"
#include "app/ports/fleet/ShipScreenAnswered.h"
#include "app/ports/fleet/ShipScreenLeft.h"
#include "app/ports/fleet/ShipScreenNothingSent.h"
#include "app/ports/fleet/ShipTrainingKept.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

// Null covers both a ship that isn't owned and one whose server data holds another type than
// ShipData, so callers need one check. The result is no copy: fetch it anew for each use instead
// of keeping it.
const msg::ShipData* shipScreenRecord(const std::string& shipId) {
    auto ship = fleetui::ownedShip(shipId);
    return ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
}

// The ship's normal skill on one line ("" without one): its level and the
// proficiency gathered towards the next, so that every upgrade, not only
// the one that reaches a new level, shows on the line.
std::string shipScreenSkillLine(const std::string& shipId) {
    const auto* r = shipScreenRecord(shipId);
    // A missing record and a ship without a skill both end as id 0, so the one test below handles
    // the two.
    const int id = r ? r->skillid() : 0;
    if (id == 0) return "";
    auto row = SkillDataLib::getSkillDataById(id);
    // A skill id with no table row, or with a nameless one, still gets a line: the id goes into
    // the placeholder name, and without a row the level and the proficiency limit read 0.
    const std::string name = row && !row->name.empty() ? row->name : fleetui::text("panel_skill_unnamed", {static_cast<long long>(id)});
    return fleetui::text("panel_marine_ship_skill_line",
                         {name, static_cast<long long>(row ? row->level : 0), static_cast<long long>(r->skilldata().skillprof()),
                          static_cast<long long>(row ? row->profMax : 0)});
}

}  // namespace

std::shared_ptr<MarineShipPanel> MarineShipPanel::open(int pos, const std::string& shipId, Focus focus) {
    // Checked before the build, so that no layout is made for an empty position or a ship that
    // isn't owned.
    if (shipId.empty() || !fleetui::ownedShip(shipId)) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->pos = pos;
    p->shipId = shipId;
    // Starts on the ship and moves to the part only once one is found. This keeps the rule that
    // partId is filled whenever the focus is Weapon, which act() and fill() rely on when they pass
    // it on.
    p->focus = Focus::Ship;
    p->view = View::None;
    p->partId.clear();
    if (focus == Focus::Weapon) {
        p->partId = fleetui::firstPartAt(pos);
        if (!p->partId.empty()) p->focus = Focus::Weapon;
    } else if (focus == Focus::Skill) {
        p->focus = Focus::Skill;
    }
    auto* root = p->layout.get();
    // The tap handlers hold the panel weakly. The panel owns the layout and the layout holds the
    // handlers, so a shared pointer here would close a ring and keep the panel alive after
    // closing.
    std::weak_ptr<MarineShipPanel> weak = p;
    const auto withShip = [weak](auto fn) {
        return [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        };
    };
    screen::onTap(root, "back", withShip([](MarineShipPanel& s) { s.back(); }));
    // The request left by focusShip() is used up first: the flag is cleared and the focus returns
    // to the ship, so the skill test below fails. With the skill in focus and the flag set, the
    // first tap shows the ship's upgrade; once the skill is focused again, the next tap opens the
    // skill list.
    screen::onTap(root, "btn_red2", withShip([](MarineShipPanel& s) {
        if (s.upgradeShowsShip) {
            s.upgradeShowsShip = false;
            s.focus = Focus::Ship;
            s.partId.clear();
        }
        if (s.focus == Focus::Skill) SkillPanel::open(s.shipId);
        else s.showUpgradeView();
    }));
    screen::onTap(root, "btn_red", withShip([](MarineShipPanel& s) { s.act(); }));
    // A part's remould is a view of this screen, while the ship's own refit has a separate panel.
    screen::onTap(root, "btn_red1", withShip([](MarineShipPanel& s) {
        if (s.focus == Focus::Weapon) s.showRefitView();
        else RefitGaiZaoPanel::open(s.shipId);
    }));
    screen::onTap(root, "btn_blue2", withShip([](MarineShipPanel& s) { s.showTraining(); }));
    screen::onTap(root, "btn_blue", withShip([](MarineShipPanel& s) {
        if (s.view == View::Training) TrainPanel::trainShip(s.shipId, 1);
        else ShipChangePanel::open(s.pos);
    }));
    screenpath::onTap(root, "up/weapon/bg", withShip([](MarineShipPanel& s) { s.focusPart(); }));
    screenpath::onTap(root, "bottom/normal_skill/bg", withShip([](MarineShipPanel& s) { s.focusSkill(); }));
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
    // Filled before the event goes out, so a listener finds the texts already in place.
    p->fill();
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::Ship});
    return p;
}

// The view is stored before fill() reads it, and the event follows the redraw. It is sent even if
// the view stays the same, for example on a second tap of the skill slot.
void MarineShipPanel::setView(View v) {
    view = v;
    fill();
    dispatchGameEvent(ports::FleetScreenShown{ports::FleetScreenShown::Screen::Ship});
}

void MarineShipPanel::focusShip() { upgradeShowsShip = true; }

void MarineShipPanel::focusPart() {
    // Looked up at the tap, since the fitted part may have changed after opening. When there is
    // none, focus, view and partId stay as they were.
    const std::string fitted = fleetui::firstPartAt(pos);
    // Nothing fitted yet: the parts that fit the ship, to fit one.
    if (fitted.empty()) {
        PartsChangePanel::open(pos);
        return;
    }
    focus = Focus::Weapon;
    partId = fitted;
    setView(View::None);
}

void MarineShipPanel::focusSkill() {
    focus = Focus::Skill;
    // Cleared before setView(), which redraws at once.
    partId.clear();
    setView(View::None);
}

void MarineShipPanel::showUpgradeView() { setView(View::Upgrade); }

void MarineShipPanel::showRefitView() { setView(View::Refit); }

// The focus is kept: the training view goes before it in act() and fill().
void MarineShipPanel::showTraining() { setView(View::Training); }

void MarineShipPanel::act() {
    // Tested before the focus, because training can be opened from any focus. With a part in focus
    // and training shown, the red button keeps the training's result and leaves the part alone.
    if (view == View::Training) {
        TrainPanel::keepOffer(shipId, true);
        dispatchGameEvent(ports::ShipTrainingKept{});
        return;
    }
    switch (focus) {
        case Focus::Weapon:
            if (view == View::Refit) {
                PartsTransformPanel::transformPart(partId);
            } else if (PartsUpgradePanel::atLimit(partId)) {
                // Nothing to send: the player reads why.
                screen::toastCode("panel_parts_upgrade_res_", 2);
                // No request went out, so no answer will follow; this event tells listeners that
                // the tap is finished.
                dispatchGameEvent(ports::ShipScreenNothingSent{});
            } else {
                PartsUpgradePanel::upgradePart(partId, false);
            }
            return;
        case Focus::Skill: {
            const auto* r = shipScreenRecord(shipId);
            if (r && r->skillid() != 0) {
                ShipSystem::instance().SkillUpgrade(shipId, r->skillid());
                return;
            }
            // A ship without a skill (the player put it in the first
            // position) has nothing to upgrade: the player reads so.
            scenekit::toast(fleetui::text("panel_skill_none"));
            dispatchGameEvent(ports::ShipScreenNothingSent{});
            return;
        }
        case Focus::Ship:
            // Sent in any view but training, so the upgrade view need not be open.
            fleetui::upgradeShip(shipId);
            return;
    }
}

void MarineShipPanel::back() {
    // Those who hear of the way back may take the player further (a guided
    // phase ends here and closes every screen); otherwise it returns to the
    // fleet screen below.
    dispatchGameEvent(ports::ShipScreenLeft{});
    // Has to come after the dispatch, during which a listener may have closed the screen.
    if (isOpen()) close();
}

void MarineShipPanel::shipUpgraded(int res) {
    if (isOpen()) dispatchGameEvent(ports::ShipScreenAnswered{ports::ShipScreenAnswered::Action::ShipUpgrade, res});
}

void MarineShipPanel::partUpgraded(int res) {
    auto p = panel();
    // An answer that arrives after the player has moved on to the ship or the skill is dropped,
    // without redraw or event.
    if (!p || p->focus != Focus::Weapon) return;
    p->fill();
    dispatchGameEvent(ports::ShipScreenAnswered{ports::ShipScreenAnswered::Action::PartUpgrade, res});
}

void MarineShipPanel::trained(int res) {
    auto p = panel();
    // Counts only while the training view is still shown.
    if (!p || p->view != View::Training) return;
    p->fill();
    dispatchGameEvent(ports::ShipScreenAnswered{ports::ShipScreenAnswered::Action::Training, res});
}

void MarineShipPanel::fill() {
    auto ship = fleetui::ownedShip(shipId);
    LayoutNode* middle = layout->getNode("middle");
    // If the ship is no longer owned, the screen keeps its last texts.
    if (!ship || !middle) return;
    auto* root = layout.get();
    screen::label(middle, "txt_name", fleetui::shipName(*ship));
    screen::label(middle, "txt_level", fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}));
    fleetui::quality(middle, "txt_quality", ship->baseData ? ship->baseData->quality : 0);
    long long power = 0;
    if (const auto* rec = std::get_if<msg::ShipData>(&ship->serverData)) power = ShipOptData::CalcShipPower(*rec);
    screen::label(middle, "txt_power", fleetui::text("panel_marine_power", {power}));
    // The line under the ship: the focus and its view.
    std::string line;
    // Same order as act(): training first, then the focus. A ship in focus gets a line only in the
    // upgrade view; otherwise the empty line wipes the former text.
    if (view == View::Training) {
        line = TrainPanel::offerLine(shipId);
    } else if (focus == Focus::Weapon) {
        line = fleetui::partLine(partId);
    } else if (focus == Focus::Skill) {
        line = shipScreenSkillLine(shipId);
    } else if (view == View::Upgrade) {
        // A ship rises no higher than the commander: at that level the view
        // says so instead of offering a level the server refuses. Otherwise
        // it names the gold the level takes and the button that takes it.
        const auto gold = MarineSystem::upgradeGold(*ship);
        // A missing gold price reads like the level limit, and this test also guards the
        // dereference below. A ship at level 12 with a price is offered 12 to 13.
        line = fleetui::shipAtCommanderLevel(shipId) || !gold
                   ? fleetui::text("panel_ship_upgrade_res_2")
                   : fleetui::text("panel_marine_ship_upgrade_line",
                                   {static_cast<long long>(ship->level()), static_cast<long long>(ship->level() + 1),
                                    static_cast<long long>(*gold), fleetui::text("panel_marine_ship_upgrade")});
    }
    screen::label(root, "txt_upgrade", line);
    screen::label(root, "txt_weapon", fleetui::text("panel_marine_parts"));
    screen::label(root, "txt_skill", fleetui::text("panel_marine_ship_skill"));
    // The captions follow what each button does now.
    const bool part = focus == Focus::Weapon, skill = focus == Focus::Skill, training = view == View::Training;
    screen::label(root, "btn_red2_txt", fleetui::text(skill ? "panel_marine_ship_all_skills" : "panel_marine_ship_upgrade_view"));
    // Keep this chain in step with act(): a caption that differs would announce another action
    // than the tap performs.
    screen::label(root, "btn_red_txt",
                  fleetui::text(training                  ? "panel_train_save"
                                : part && view == View::Refit ? "panel_marine_ship_part_remould"
                                : part                    ? "panel_marine_ship_part_upgrade"
                                : skill                   ? "panel_marine_ship_skill_upgrade"
                                                          : "panel_marine_ship_upgrade"));
    screen::label(root, "btn_red1_txt", fleetui::text(part ? "panel_marine_ship_part_refit" : "panel_marine_ship_refit"));
    screen::label(root, "btn_blue2_txt", fleetui::text("panel_marine_ship_train"));
    screen::label(root, "btn_blue_txt", fleetui::text(training ? "panel_train_kind_1" : "panel_marine_change"));
}

}  // namespace kh
