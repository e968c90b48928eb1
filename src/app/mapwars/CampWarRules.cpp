/*
 * Turns server texts, clock values and camp records into what the port wars show and decide,
 * without touching global state. Most results depend on the arguments alone; sortCamps and
 * addReport change the list they are given. The callers supply the current time, so a countdown,
 * the daily start flag and a report stamp can all be worked out from one reading of the clock.
 */
#include "app/mapwars/CampWarRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/tables/TableEngine.h"

namespace kh::campwar {

namespace {
// Gives one piece more than there are bars and keeps empty pieces, so "a||b" yields "a", "" and
// "b". Positions therefore stay fixed for splitDayTime.
std::vector<std::string> splitBar(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '|') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur);
    return out;
}
}  // namespace

// "x|20|30" becomes 20:30. The numbers are not checked against 24 or 60.
std::optional<DayTime> splitDayTime(const std::string& text) {
    auto parts = splitBar(text);
    if (parts.size() < 3) return std::nullopt;
    return DayTime{static_cast<int>(library::toint(parts[1])), static_cast<int>(library::toint(parts[2]))};
}

std::optional<DayTime> dayTimeOf(const std::vector<std::string>& list) {
    if (list.size() < 2) return std::nullopt;
    return DayTime{static_cast<int>(library::toint(list[0])), static_cast<int>(library::toint(list[1]))};
}

// With 120 seconds left the flag rises. With 301 left, or exactly 0, it keeps its old value. Once
// the end has passed, both flags drop.
std::pair<bool, bool> startFlag(bool isStart, bool needUpdate, long long left, long long toEnd) {
    if (left > 0 && left <= kStartNotice) return {true, needUpdate};
    if (left < 0) {
        if (toEnd < 0) return {false, false};
        return {true, needUpdate};
    }
    return {isStart, needUpdate};
}

// The floor makes only full days count: with beginDay 3, two and a half days give run 2 and the
// answer false, while three full days go on to the weekday test. It also rounds a time before the
// opening down to a negative day, where integer division could give 0.
std::optional<bool> warDay(long long zoneNow, long long serverOpen, int beginDay, bool weekdayListed) {
    const long long run = static_cast<long long>(std::floor(static_cast<double>(zoneNow - serverOpen) / 86400.0));
    if (beginDay - run > 0) return false;
    if (weekdayListed) return true;
    return std::nullopt;
}

// Hours are not wrapped at a day: 90061 seconds read "25:01:01".
std::string clockText(long long seconds) {
    seconds = std::max(0LL, seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

// 3725 seconds read "02:05", since the full hour is dropped.
std::string minutesSeconds(long long seconds) {
    seconds = std::max(0LL, seconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    return buf;
}

std::string endTimeLabel(const std::string& hms) {
    auto first = hms.find(':');
    if (first == std::string::npos) return hms;
    return hms.substr(first + 1);
}

// The last test also asks that b is not the holder, so a camp never ranks ahead of itself, as the
// sort requires. Camps still equal keep their incoming order.
void sortCamps(std::vector<msg::CampData>& camps, int tieHolder) {
    std::stable_sort(camps.begin(), camps.end(), [tieHolder](const msg::CampData& a, const msg::CampData& b) {
        if (a.resource() != b.resource()) return a.resource() > b.resource();
        if (a.portlist_size() != b.portlist_size()) return a.portlist_size() > b.portlist_size();
        return tieHolder != 0 && a.campid() == tieHolder && b.campid() != tieHolder;
    });
}

std::vector<msg::CampData> emptyCamps() {
    std::vector<msg::CampData> out(3);
    for (int i = 0; i < 3; ++i) {
        out[static_cast<std::size_t>(i)].set_campid(i + 1);
        out[static_cast<std::size_t>(i)].set_resource(0);
    }
    return out;
}

// The list is newest first, so the back is the oldest and makes room before the new one enters.
// Any stamp the report carried is replaced by `now`. The stable sort puts it behind reports of the
// same second.
void addReport(std::vector<Report>& list, Report r, long long now) {
    if (list.size() >= kReportLimit) list.pop_back();
    r.serverTime = now;
    list.push_back(std::move(r));
    std::stable_sort(list.begin(), list.end(), [](const Report& a, const Report& b) { return a.serverTime > b.serverTime; });
}

std::string reportText(const std::string& kind, const Report& r) {
    std::string out = kind;
    if (!r.line.empty()) return out + " " + r.line;
    for (const auto& param : r.params) out += " " + param;
    return out;
}

std::vector<Report> reportTab(const std::vector<Report>& list, int kind) {
    std::vector<Report> out;
    for (const auto& r : list) {
        const bool take = kind == 0 || (kind == 1 && r.id == 11) || (kind == 2 && r.id == 12) ||
                          (kind == 3 && r.id != 11 && r.id != 12);
        if (take) out.push_back(r);
    }
    return out;
}

// With W 2000 and R 500, x stays within -500 to 500; with H 1200 and h 640, y stays within -280 to
// 280.
std::pair<float, float> clampMap(float cx, float cy, const MapBounds& b) {
    const float xLow = b.R - b.W / 2, xHigh = b.W / 2 - b.R;
    const float yLow = b.h / 2 - b.H / 2, yHigh = b.H / 2 - b.h / 2;
    const float x = cx < xLow ? xLow : cx > xHigh ? xHigh : cx;
    const float y = cy < yLow ? yLow : cy > yHigh ? yHigh : cy;
    return {x, y};
}

// For effect type 1, 1250 gives "12.5%", 1205 gives "12.05%" and 1200 gives "12%". The sign comes
// from numType, not from the value.
std::string globalBuffAmount(int numType, int effectType, int value) {
    std::string amount;
    if (effectType == 1) {
        amount = std::to_string(value / 100);
        if (const int rest = std::abs(value % 100); rest != 0) {
            amount += "." + std::to_string(rest / 10);
            if (rest % 10 != 0) amount += std::to_string(rest % 10);
        }
        amount += "%";
    } else {
        amount = std::to_string(value);
    }
    return std::string(numType <= 0 ? "-" : "+") + amount;
}

// Resources 300, 100 and 0 give 75, 25 and 0. Rounding down means the shares may not add up to
// 100: three equal camps get 33 each. The 100LL widens the product so that a large resource does
// not overflow int.
std::vector<int> resourceShares(const std::vector<msg::CampData>& camps) {
    long long total = 0;
    for (const auto& c : camps) total += std::max(0, c.resource());
    std::vector<int> out;
    for (const auto& c : camps)
        out.push_back(total > 0 ? static_cast<int>(std::max(0, c.resource()) * 100LL / total) : 0);
    return out;
}

}  // namespace kh::campwar
