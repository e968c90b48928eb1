#pragma once
// The arithmetic of the port wars, as pure functions: times of day from the
// server's texts, the daily start flag, countdown texts, prices, the camp
// ranking, the war-report list, and the map's panning bounds and tap radii.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <mapwar.pb.h>

namespace kh::campwar {

// A time of day (hour, minute) in the server's zone.
struct DayTime {
    int hour = 0, minute = 0;
    int seconds() const { return hour * 3600 + minute * 60; }
    bool operator==(const DayTime&) const = default;
};
// A time of day as the server sends it: "|" joined pieces, the first dropped,
// then the hour and the minute. Nothing when the text lacks them.
std::optional<DayTime> splitDayTime(const std::string& text);
// A time of day from a settings list (hour, minute).
std::optional<DayTime> dayTimeOf(const std::vector<std::string>& list);

// Seconds from the server-zone time of day `nowOfDay` (seconds since
// midnight) to today at `t`; negative once `t` has passed.
inline long long secondsUntil(long long nowOfDay, DayTime t) { return t.seconds() - nowOfDay; }
// The ranking's countdown to today's war: seconds until it starts, 0 while it
// runs, -1 on a day without a war or after it.
inline long long rankingLeft(bool warDay, long long nowOfDay, const std::optional<DayTime>& start, const std::optional<DayTime>& end) {
    if (!warDay || !start || !end) return -1;
    const long long left = secondsUntil(nowOfDay, *start);
    if (left >= 0) return left;
    return secondsUntil(nowOfDay, *end) < 0 ? -1 : 0;
}

// The start flag of the one-second step: with `left` the seconds to today's
// start and `toEnd` those to today's end, the new (isStart, needUpdate).
std::pair<bool, bool> startFlag(bool isStart, bool needUpdate, long long left, long long toEnd);
inline constexpr long long kStartNotice = 300;  // the flag rises this long before the start

// Whether today is a war day: (decided, value). Not yet open (`beginDay` more
// days than have run since the server opened): decided false; a listed
// weekday: decided true; otherwise undecided (the flag is left as it was).
std::optional<bool> warDay(long long zoneNow, long long serverOpen, int beginDay, bool weekdayListed);

// Countdown texts: "HH:MM:SS", and the short form that drops whole hours ("MM:SS").
std::string clockText(long long seconds);
std::string minutesSeconds(long long seconds);
// The war-end label: the minutes and seconds of a "HH:MM:SS" text.
std::string endTimeLabel(const std::string& hms);

// The n-th repair (n counted from 0) costs n x plus + base.
inline long long repairPrice(int bought, int plus, int base) { return static_cast<long long>(bought) * plus + base; }
// The toast that refuses a scouting or repair purchase before it is sent,
// or nullptr (either war's settings row; no row checks only the charges).
template <class Row>
const char* detectRefusal(const Row* row, int detectTime, long long cash) {
    if (detectTime > 0) return "ui_campbattle_detectTimeUse";
    if (row && cash < row->detectCost) return "ui_campBattle_buyError3";
    return nullptr;
}
template <class Row>
const char* bloodRefusal(const Row* row, int bloodTimes, int bought, long long cash, int morale) {
    if (bloodTimes > 0) return "ui_campbattle_bloodTimeUse";
    if (row && cash < repairPrice(bought, row->bloodCostPlus, row->bloodCost)) return "ui_campBattle_buyError3";
    if (row && morale <= row->bloodCostMorale) return "ui_campBattle_buyError4";
    return nullptr;
}

// The camp table's port count: the home port is not counted.
inline int shownPortCount(int listed) { return listed > 0 ? listed - 1 : 0; }
// The count a port shows: below 0 shows 0.
inline int shownPlayerCount(int n) { return n > 0 ? n : 0; }
// The morale colour band: 2 (green) from `green`, 1 (yellow) from `yellow`,
// 0 (red) below; the camp war's bands start at 70 and 30.
inline int moraleBand(int morale, int green = 70, int yellow = 30) { return morale >= green ? 2 : morale >= yellow ? 1 : 0; }
// The cross-server war buff's amount after its name: the sign ("-" for a
// `numType` of 0 or below, else "+"), then value / 100 and "%" for effect
// type 1 (a whole result without a fraction), the value itself for 2.
std::string globalBuffAmount(int numType, int effectType, int value);
// The defeats left until the next cross-server war buff (`every` defeats a buff).
inline int defeatsToBuff(int every, int defeats) { return every > 0 ? every - defeats % every : 0; }
// The cross-server death state: a defeat's cooldown while at a home port.
inline bool deathState(int cdType, int portId) { return cdType == 3 && portId < 4; }
// The buff text's sign.
inline const char* buffSign(int positive) { return positive < 0 ? "- " : "+ "; }

// The camp ranking: larger resource first, then the longer port list, then
// the camp that holds `tiePort` (its holder camp, 0 when none) ahead.
inline constexpr int kTiePort = 31;
void sortCamps(std::vector<msg::CampData>& camps, int tieHolder);
// Each camp's share of all the camps' resources in whole per cent, rounded
// down; no resources at all (or a negative total) give every camp 0.
std::vector<int> resourceShares(const std::vector<msg::CampData>& camps);
// Three empty camps (ids 1-3), for a reply without camp records.
std::vector<msg::CampData> emptyCamps();

// The camps of a state reply (either war's): each camp's ports go to the
// port models, the records into `camps` (three empty ones for an empty
// list) and, in camp order, into `ranking`.
template <class Models, class CampList>
void takeCamps(const CampList& list, Models* models, std::map<int, msg::CampData>& camps, std::vector<msg::CampData>& ranking) {
    camps.clear();
    ranking.clear();
    if (list.size() > 0) {
        for (const auto& c : list) {
            if (models) models->processData(c.portlist(), c.campid());
            camps[c.campid()] = c;
        }
    } else {
        for (const auto& c : emptyCamps()) camps[c.campid()] = c;
    }
    for (const auto& [id, c] : camps) ranking.push_back(c);
}

// A war report: a war broadcast with its parameters, its arrival time and
// the line the broadcast reads as (its slots named), when the radio gave one.
struct Report {
    int id = 0;
    std::vector<std::string> params;
    long long serverTime = 0;
    std::string line;
};
// What a report row reads: the report's kind, then its line (or its bare parameters).
std::string reportText(const std::string& kind, const Report& r);
inline constexpr std::size_t kReportLimit = 50;
// Adds a report stamped `now`, dropping the oldest beyond the limit; newest first.
void addReport(std::vector<Report>& list, Report r, long long now);
// The reports of a tab: 0 all, 1 broadcast 11, 2 broadcast 12, 3 the others.
std::vector<Report> reportTab(const std::vector<Report>& list, int kind);

// The map's panning bounds: map image W x H, side limit R, screen height h.
struct MapBounds {
    float W = 0, H = 0, R = 0, h = 0;
};
// The clamped map position; each axis tests its lower bound first.
std::pair<float, float> clampMap(float cx, float cy, const MapBounds& b);
inline constexpr float kDragThreshold = 5;
inline constexpr float kPortTapRadius = 50;  // a war-map port takes a tap strictly within this
inline constexpr float kSlotTapRadius = 40;  // a tournament slot takes a tap within this
// True when a tap at distance (dx, dy) from a centre lies strictly within `radius`.
inline bool withinTap(float dx, float dy, float radius) { return dx * dx + dy * dy < radius * radius; }
// True when a drag of (dx, dy) pans the map.
inline bool pans(float dx, float dy) { return dx >= kDragThreshold || dx <= -kDragThreshold || dy >= kDragThreshold || dy <= -kDragThreshold; }

}  // namespace kh::campwar
