/*
 * Keeps the fleet race's state for the day and decides which race screen reacts to a reply.
 * Requests and replies share one operation number: 1 info, 2 bet, 3 shot. SetPkgData copies a
 * successful reply into the fields, and afterReply then handles toasts and screens, guided by the
 * two open flags and next_day_flag. The time questions keep no state: each compares the server
 * clock with today's edges from the base table.
 */
#include "app/shell/managers/EventManager.h"
#include "app/ports/campaign/RaceShipGuessPlaced.h"
#include "app/campaign/RaceShipSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "app/models/ServerClock.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/FleetGuessTables.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/RaceShipScreens.h"

namespace kh {

namespace {

constexpr long long kDay = 86400;

// Seconds after the server's midnight of an edge written as hour and minute.
long long edgeOfDay(std::span<const std::string> hm) {
    // A missing or unreadable part counts as 0, so a bad table cell cannot throw into the callers.
    // {"12", "30"} gives 45000 and {"9"} gives 32400.
    auto part = [&hm](std::size_t i) -> long long {
        if (i >= hm.size()) return 0;
        try {
            return std::stoll(hm[i]);
        } catch (...) {
            return 0;
        }
    };
    return part(0) * 3600 + part(1) * 60;
}

// The server time of today's edge (second 0 of its minute).
long long today(const library::List<std::string> FleetGuessBaseDataLib::*edge) {
    auto row = FleetGuessBaseDataLib::getData();
    // Midnight is found by taking the seconds of the day off the server time. Without a table row
    // each edge falls on midnight, which leaves the guess, race and dash windows empty and makes
    // isOverTime true.
    const long long midnight = serverNow() - pve::secondsOfDay();
    return midnight + (row ? edgeOfDay((*row).*edge) : 0);
}

void redrawHubCard() { ActiveGamePanel::refreshCard("race"); }

}  // namespace

bool RaceShipSystem::isGuessed() {
    // A null find() reads as "no bet", and setGuessed then drops its value, so both may be called
    // without a controller.
    const auto* r = find();
    return r && r->guessed;
}

void RaceShipSystem::setGuessed(bool on) {
    if (auto* r = find()) r->guessed = on;
}

void RaceShipSystem::sendInfo() {
    scenekit::send([](SocketSender& s) { s.DceFleetGuess(1); });
}

void RaceShipSystem::sendGuess(int fleetId) {
    scenekit::send([fleetId](SocketSender& s) { s.DceFleetGuess(2, fleetId); });
}

void RaceShipSystem::sendFire(int fleetId) {
    scenekit::send([fleetId](SocketSender& s) { s.DceFleetGuess(3, fleetId); });
}

void RaceShipSystem::requestNextDay() {
    // Set before the request so that afterReply can tell this reply from a card tap: it refreshes
    // the guess screen's ships and does not open that screen when no race screen is open.
    next_day_flag = true;
    sendInfo();
}

void RaceShipSystem::SetPkgData(const msg::DseFleetGuess& pkg) {
    if (pkg.ret() != 0) return;
    auto fleets = [&pkg] {
        std::vector<Fleet> out;
        for (const auto& f : pkg.fleetsdata()) out.push_back({f.fleetid(), f.hp(), f.rank()});
        return out;
    };
    switch (pkg.opcode()) {
        case 1:
            lastFireTime = pkg.lastfiretime();
            fireCount = pkg.firetimes();
            myShipId = pkg.fleetid();
            shipStatus = fleets();
            guessId = pkg.prewguessid();
            raceRank.assign(pkg.prewfleetsrank().begin(), pkg.prewfleetsrank().end());
            // The flag follows the server's bet, so a value set earlier is corrected by the first
            // info reply.
            setGuessed(myShipId != 0);
            redrawHubCard();
            break;
        case 2:
            myShipId = pkg.fleetid();
            setGuessed(myShipId != 0);
            if (OpenGuessPanel) RaceShipGuessPanel::refreshButtons();
            redrawHubCard();
            break;
        case 3:
            lastFireTime = pkg.lastfiretime();
            fireCount = pkg.firetimes();
            shipStatus = fleets();
            // The shot is played only for a fire request of this client that is still marked in
            // lastFireId. Clearing the mark afterwards keeps a later reply from playing it again.
            if (OpenRacePanel && lastFireId != 0) {
                RacingShipPanel::playShot(lastFireId);
                RacingShipPanel::refreshButtons();
                lastFireId = 0;
            }
            break;
        default: break;
    }
}

void RaceShipSystem::afterReply(const msg::DseFleetGuess& pkg) {
    const int ret = pkg.ret();
    const char* kFailed = "panel_activity_recharge_gift_error_2";
    switch (pkg.opcode()) {
        case 1:
            if (ret != 0) {
                reply::toast(kFailed);  // the day-change mark stays for the next reply
                return;
            }
            // The guess screen wins over the race screen when both flags are set. With neither
            // open, the reply answers enter() and opens the guess screen, unless it came from the
            // day change.
            if (OpenGuessPanel) {
                if (next_day_flag) RaceShipGuessPanel::refreshShips();
                RaceShipGuessPanel::refreshLabels();
            } else if (OpenRacePanel) {
                RacingShipPanel::lastMinute();
            } else if (!next_day_flag) {
                RaceShipGuessPanel::open();
            }
            next_day_flag = false;
            return;
        case 2:
            if (ret == 0) {
                dispatchGameEvent(ports::RaceShipGuessPlaced{});
                reply::toast("panel_raceship_tip_1");
            } else {
                // Code 1 has the general failure text; other non-zero codes share the second text.
                reply::toast(ret == 1 ? kFailed : "panel_ShipsDetailpanelB_lock_fail");
            }
            return;
        case 3:
            if (ret != 0) reply::toast(ret == 1 ? kFailed : "panel_ShipsDetailpanelB_lock_fail");
            return;
        default: return;
    }
}

bool RaceShipSystem::isEnabled() {
    auto row = FleetGuessBaseDataLib::getData();
    return row && row->enabled == 1;
}

int RaceShipSystem::enterLevel() {
    auto row = FleetGuessBaseDataLib::getData();
    return row ? row->reqLevel : 0;
}

int RaceShipSystem::fireTimesLeft() const {
    auto row = FleetGuessBaseDataLib::getData();
    // Without a table row the allowance is 0, so the result can be 0 or negative.
    return (row ? row->fireTimes : 0) - fireCount;
}

void RaceShipSystem::makeRankByStatus() {
    auto sorted = shipStatus;
    // Ascending by rank; the stable sort keeps equal ranks in the server's order. Fleets 7, 4 and
    // 9 with ranks 2, 1 and 3 give 4, 7, 9. At most five ids are kept, and they replace the
    // previous content of raceRank.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Fleet& a, const Fleet& b) { return a.rank < b.rank; });
    raceRank.clear();
    for (std::size_t i = 0; i < sorted.size() && i < 5; ++i) raceRank.push_back(sorted[i].fleetid);
}

void RaceShipSystem::enter() {
    if (pve::playerLevel() < enterLevel()) {
        scenekit::levelToast(enterLevel());
        return;
    }
    sendInfo();
}

bool RaceShipSystem::isGuessTime() {
    const long long now = serverNow();
    // The start belongs to the window and the end does not, so the second in which the race starts
    // is already race time and no longer guess time.
    return today(&FleetGuessBaseDataLib::startGuessTime) <= now && now < today(&FleetGuessBaseDataLib::startRaceTime);
}

bool RaceShipSystem::isRaceTime() {
    const long long now = serverNow();
    return today(&FleetGuessBaseDataLib::startRaceTime) <= now && now < today(&FleetGuessBaseDataLib::endRaceTime);
}

bool RaceShipSystem::isDashTime() {
    const long long now = serverNow();
    // Shares its end with isRaceTime, so test for the dash first where the two need different
    // handling.
    return today(&FleetGuessBaseDataLib::startDashTime) <= now && now < today(&FleetGuessBaseDataLib::endRaceTime);
}

bool RaceShipSystem::isOverTime() { return today(&FleetGuessBaseDataLib::endRaceTime) <= serverNow(); }

// True for a single second: a race ending at 20:00:00 gives true at 20:00:01 only.
bool RaceShipSystem::isOnOverTime() { return serverNow() == today(&FleetGuessBaseDataLib::endRaceTime) + 1; }

// Betting closes when the race starts, hence the race's start edge. The result turns negative
// after it, which s2hms shows as zero.
long long RaceShipSystem::countEndGuessTime() { return today(&FleetGuessBaseDataLib::startRaceTime) - serverNow(); }

long long RaceShipSystem::countEndRaceTime() { return today(&FleetGuessBaseDataLib::endRaceTime) - serverNow(); }

long long RaceShipSystem::countNextGuessTime() {
    // Aims at tomorrow's start whatever the hour: at 21:00 with a start at 10:00 it gives 13
    // hours.
    return today(&FleetGuessBaseDataLib::startGuessTime) + kDay - serverNow();
}

RaceShipSystem::Hms RaceShipSystem::s2hms(long long seconds) {
    // A count whose edge has passed shows zero rather than negative digits.
    seconds = std::max(0LL, seconds);
    auto two = [](long long v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02lld", v);
        return std::string(buf);
    };
    // 3725 gives "01", "02", "05". Hours are not wrapped at 24, so a longer count shows them in
    // full.
    return {two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60)};
}

}  // namespace kh
