/*
 * Shows the fleet race from RaceShipSystem's state in two screens that keep almost nothing
 * themselves. Rows are tied to positions, and fleetOfRow turns a position into a fleet id at each
 * draw and each tap, so a changed server order is followed without rebuilding. Taps check the time
 * window again, then hand the bet or the shot to the controller; the refresh methods redraw
 * whichever screen is open and do nothing otherwise. Each screen raises its open flag in the
 * controller once built, lowers it in closePanel, and runs a one-second tick on its root node.
 */
#include "app/campaign/screens/RaceShipScreens.h"

#include "app/campaign/RaceShipSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/FleetGuessTables.h"
#include "app/campaign/screens/PveScreenKit.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

namespace {

RaceShipSystem& race() { return RaceShipSystem::instance(); }

// The racing fleet shown in row i (0-based): the server's order, else the table's.
int fleetOfRow(int i) {
    // Before the server's list arrives, row 2 shows the third fleet of the table; once the list
    // has at least three entries, it shows the list's third. The result 0 means the row has no
    // fleet, and the callers hide the row or ignore the tap.
    if (auto& r = race(); i < static_cast<int>(r.shipStatus.size())) return r.shipStatus[static_cast<std::size_t>(i)].fleetid;
    int n = 0;
    for (const auto& [id, row] : FleetGuessDataLib::getData())
        if (n++ == i) return id;
    return 0;
}

// A fleet the server has not reported yet counts as 0 hit points, which is what the rows taken
// from the table show.
int hpOf(int fleetId) {
    for (const auto& f : race().shipStatus)
        if (f.fleetid == fleetId) return f.hp;
    return 0;
}

std::string fleetName(int fleetId) {
    auto row = FleetGuessDataLib::getDataById(fleetId);
    // A missing table row and an empty ship name both fall back to a text built from the id, so a
    // fleet always has a label.
    return row && !row->shipName.empty() ? row->shipName : pvescreen::text("panel_raceship_fleet", {static_cast<long long>(fleetId)});
}

std::string hms(long long seconds) {
    const auto t = RaceShipSystem::s2hms(seconds);
    return t.h + ":" + t.m + ":" + t.s;
}

std::string rowPath(int i) { return "fleet_" + std::to_string(i + 1); }

// Runs fn once a second while the node is on screen.
void everySecond(engine::Node& node, std::function<void()> fn) {
    using namespace engine;
    // The delay comes first, so the first call falls one second after the start. That is why both
    // open methods draw once themselves before they start the tick.
    node.runAction(RepeatForever::create(Sequence::create({DelayTime::create(1), CallFunc::create(std::move(fn))})));
}

}  // namespace

// ---- guess screen ----

std::shared_ptr<RaceShipGuessPanel> RaceShipGuessPanel::open() {
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Raised only after the layout was built, so a failed open does not leave the controller
    // believing the screen is there.
    race().OpenGuessPanel = true;
    auto* root = p->layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_raceship_title"));
    for (int i = 0; i < kRows; ++i) {
        pvescreen::label(root, rowPath(i) + "/btn_bet/txt_name", pvescreen::text("panel_raceship_btn_bet"));
        pvescreen::onTap(root, rowPath(i) + "/btn_bet/btn_red", [i] {
            auto& r = race();
            // The tick redraws labels but not bet buttons, so a button can still be visible after
            // the window has closed. The tap therefore tests the window and the earlier bet again
            // and says which one refused it.
            if (!RaceShipSystem::isGuessTime()) {
                reply::toast("panel_raceship_not_guess_time");
                return;
            }
            if (RaceShipSystem::isGuessed()) {
                reply::toast("panel_raceship_guessed");
                return;
            }
            // The row is resolved at the tap and not when the handler is made, because the
            // server's order may have arrived or changed in between.
            if (const int id = fleetOfRow(i)) r.sendGuess(id);
        });
    }
    pvescreen::label(root, "btn_race/txt_name", pvescreen::text("panel_raceship_btn_race"));
    pvescreen::onTap(root, "btn_race/btn_red", [] {
        if (!RaceShipSystem::isRaceTime()) {
            reply::toast("panel_raceship_not_race_time");
            return;
        }
        close();
        RacingShipPanel::open();
    });
    p->drawShips();
    p->drawLabels();
    everySecond(*root, [] { update(); });
    return p;
}

void RaceShipGuessPanel::closePanel() {
    race().OpenGuessPanel = false;
    ReplyScreen::closePanel();
}

// Ends with the buttons because their visibility and the bet flag depend on which fleet each row
// now holds.
void RaceShipGuessPanel::drawShips() {
    for (int i = 0; i < kRows; ++i) {
        const int id = fleetOfRow(i);
        pvescreen::show(layout.get(), rowPath(i), id != 0);
        if (!id) continue;
        pvescreen::label(layout.get(), rowPath(i) + "/txt_name", fleetName(id));
        pvescreen::label(layout.get(), rowPath(i) + "/txt_hp", pvescreen::text("panel_raceship_hp", {static_cast<long long>(hpOf(id))}));
    }
    drawButtons();
}

void RaceShipGuessPanel::drawButtons() {
    auto& r = race();
    const int mine = r.myShipId;
    // Betting is offered while the window is open and no bet is placed; myShipId 0 stands for no
    // bet.
    const bool open = RaceShipSystem::isGuessTime() && mine == 0;
    for (int i = 0; i < kRows; ++i) {
        const int id = fleetOfRow(i);
        pvescreen::show(layout.get(), rowPath(i) + "/btn_bet", open && id != 0);
        // The test for 0 matters without a bet: an empty row's id 0 would otherwise equal mine and
        // show the flag.
        pvescreen::show(layout.get(), rowPath(i) + "/flag", id != 0 && id == mine);
    }
}

void RaceShipGuessPanel::drawLabels() {
    auto* root = layout.get();
    auto& r = race();
    std::string state;
    // The three states are tested in order, guess window first, and each has its own count-down;
    // outside both windows the time to the next guess window is shown.
    if (RaceShipSystem::isGuessTime())
        state = pvescreen::text("panel_raceship_guess_ends", {hms(RaceShipSystem::countEndGuessTime())});
    else if (RaceShipSystem::isRaceTime())
        state = pvescreen::text("panel_raceship_race_ends", {hms(RaceShipSystem::countEndRaceTime())});
    else
        state = pvescreen::text("panel_raceship_next_guess", {hms(RaceShipSystem::countNextGuessTime())});
    pvescreen::label(root, "txt_state", state);
    const int mine = r.myShipId;
    pvescreen::label(root, "txt_bet", mine ? pvescreen::text("panel_raceship_question_yixiazhu") + " " + fleetName(mine)
                                           : pvescreen::text("panel_raceship_question_weixiazhu"));
    // A placed bet reads green, as on the hub's card.
    if (auto l = std::dynamic_pointer_cast<engine::Label>(root->findPath("txt_bet")))
        l->setTextColor(mine ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 255, 255});
    std::string last;
    if (!r.raceRank.empty()) {
        // The separator goes before each name except the first, so three fleets read as "A, B, C".
        // Without a previous race the label is cleared.
        for (std::size_t i = 0; i < r.raceRank.size(); ++i) last += (i ? ", " : "") + fleetName(r.raceRank[i]);
        last = pvescreen::text("panel_raceship_last_rank", {last});
        if (r.guessId) last += "  " + pvescreen::text("panel_raceship_last_guess", {fleetName(r.guessId)});
    }
    pvescreen::label(root, "txt_last", last);
    pvescreen::show(root, "btn_race", RaceShipSystem::isRaceTime());
}

void RaceShipGuessPanel::refreshShips() {
    ifOpen([](RaceShipGuessPanel& p) { p.drawShips(); });
}

void RaceShipGuessPanel::refreshLabels() {
    ifOpen([](RaceShipGuessPanel& p) { p.drawLabels(); });
}

// The labels are redrawn too, because the line naming the bet and its colour follow myShipId just
// as the buttons do.
void RaceShipGuessPanel::refreshButtons() {
    ifOpen([](RaceShipGuessPanel& p) {
        p.drawButtons();
        p.drawLabels();
    });
}

void RaceShipGuessPanel::update() {
    ifOpen([](RaceShipGuessPanel& p) { p.drawLabels(); });
}

// ---- race screen ----

std::shared_ptr<RacingShipPanel> RacingShipPanel::open() {
    if (auto open = panel()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    race().OpenRacePanel = true;
    auto* root = p->layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("panel_raceship_race_title"));
    for (int i = 0; i < kRows; ++i) {
        pvescreen::label(root, rowPath(i) + "/btn_fire/txt_name", pvescreen::text("panel_raceship_btn_fire"));
        pvescreen::onTap(root, rowPath(i) + "/btn_fire/btn_red", [i] {
            auto& r = race();
            if (!RaceShipSystem::isRaceTime()) {
                reply::toast("panel_raceship_not_race_time");
                return;
            }
            if (r.fireTimesLeft() <= 0) {
                reply::toast("panel_raceship_no_shots");
                return;
            }
            const int id = fleetOfRow(i);
            // lastFireId holds the fleet of the shot under way and is set before sending, so a
            // quick second tap on any row ends here.
            if (!id || r.lastFireId != 0) return;  // one shot at a time
            r.lastFireId = id;
            r.sendFire(id);
        });
    }
    p->redraw();
    everySecond(*root, [] { lastMinute(); });
    return p;
}

void RacingShipPanel::closePanel() {
    race().OpenRacePanel = false;
    // Clearing the pending shot keeps one that was still waiting at the close from blocking the
    // buttons at the next opening.
    race().lastFireId = 0;
    ReplyScreen::closePanel();
}

void RacingShipPanel::redraw() {
    auto* root = layout.get();
    auto& r = race();
    for (int i = 0; i < kRows; ++i) {
        const int id = fleetOfRow(i);
        pvescreen::show(root, rowPath(i), id != 0);
        if (!id) continue;
        pvescreen::label(root, rowPath(i) + "/txt_name", fleetName(id));
        pvescreen::label(root, rowPath(i) + "/txt_hp", pvescreen::text("panel_raceship_hp", {static_cast<long long>(hpOf(id))}));
        pvescreen::show(root, rowPath(i) + "/flag", id == r.myShipId);
        // Rows with id 0 were skipped above, so the initial lastShotFleet of 0 marks no row. The
        // mark stays on the last fleet hit until another shot lands or the screen is gone.
        pvescreen::show(root, rowPath(i) + "/hit", id == lastShotFleet);
        pvescreen::show(root, rowPath(i) + "/btn_fire", r.fireTimesLeft() > 0 && RaceShipSystem::isRaceTime());
    }
    pvescreen::label(root, "txt_fire", pvescreen::text("panel_raceship_shots_left", {static_cast<long long>(r.fireTimesLeft())}));
    pvescreen::label(root, "txt_state",
                     pvescreen::text(RaceShipSystem::isDashTime() ? "panel_raceship_dash_ends" : "panel_raceship_race_ends",
                                     {hms(RaceShipSystem::countEndRaceTime())}));
}

// Serves as the tick and redraws the whole screen, unlike the guess screen's, so the shot buttons
// disappear within about a second of the race's end.
void RacingShipPanel::lastMinute() {
    ifOpen([](RacingShipPanel& p) { p.redraw(); });
}

// The fleet is remembered in the screen itself, so a shot that lands while it is closed leaves no
// mark later.
void RacingShipPanel::playShot(int fleetId) {
    ifOpen([fleetId](RacingShipPanel& p) {
        p.lastShotFleet = fleetId;
        p.redraw();
    });
}

void RacingShipPanel::refreshButtons() {
    ifOpen([](RacingShipPanel& p) { p.redraw(); });
}

}  // namespace kh
