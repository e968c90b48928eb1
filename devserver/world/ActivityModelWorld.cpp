// The world of activity models and switches, the server-open clock.
//
// The login burst's feature switches, the server's opening time and the
// activity red dots come from the account's state["switches"]:
//   "serverOpen": the opening time (seconds since 1970, as the server sends it)
//   "rows":       the old-style switch rows, each {"id", "enable", "start",
//                 "end", "day", "channel", "nid", "plat", "para"} (absent
//                 fields: on, always, every day, every channel and region);
//                 a row's window may also follow the server's clock:
//                 "startBefore" seconds before the login, or "startDays" and
//                 "endDays" whole days before and after the server's midnight
//                 of the login's day
//   "closed":     the rows of the activities off the schedule, sent only
//                 while "everyActivity" is true (the explorer's world with
//                 every activity open, or a test that opens them all)
//   "grouped":    optional new-style rows (the fields of FuncswitchDataNew)
//   "functips":   optional activity red dots (the fields of FuncActiveTips),
//                 sent with every active tips message
// A test sets them through /control/state; the next login burst carries them.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "login.pb.h"

namespace kh::devserver {

namespace {

constexpr long long kAlways = 2147483647;

nlohmann::json switchRow(int id, const std::string& para = "") {
    return {{"id", id}, {"enable", true}, {"start", 0}, {"end", kAlways}, {"para", para}};
}

std::string textOf(const nlohmann::json& row, const char* key, const char* fallback) {
    if (!row.contains(key)) return fallback;
    const auto& v = row[key];
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// A row's "startBefore" (seconds) starts it that long before the login: an
// event window counted from its start that is open whenever the world runs.
// Without a start of its own, "startDays" starts it that many days before the
// server's midnight of the login's day; "endDays" ends it that many days
// after it, as a live server's schedule ends its events a few days ahead.
void addSwitchRows(msg::DseFuncSwich& m, const nlohmann::json& rows, const world::Exchange& ex) {
    if (!rows.is_array()) return;
    const long long now = ex.now(), today = ex.dayStart();
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        m.add_index(static_cast<int>(world::jsonInt(row.value("id", nlohmann::json(0)))));
        m.add_enable(row.value("enable", true));
        long long start = row.contains("startBefore") ? now - world::jsonInt(row["startBefore"])
                                                      : world::jsonInt(row.value("start", nlohmann::json(0)));
        if (start == 0 && row.contains("startDays")) start = today - world::jsonInt(row["startDays"]) * 86400;
        const long long end = row.contains("endDays") ? today + world::jsonInt(row["endDays"]) * 86400
                                                      : world::jsonInt(row.value("end", nlohmann::json(kAlways)), kAlways);
        m.add_start_time(static_cast<int>(start));
        m.add_end_time(static_cast<int>(end));
        m.add_day(textOf(row, "day", "-1"));
        m.add_channel(textOf(row, "channel", "-1"));
        m.add_nid(textOf(row, "nid", "-1"));
        m.add_plat(textOf(row, "plat", "-1"));
        m.add_para(textOf(row, "para", ""));
    }
}

msg::DseFuncSwich switchList(const nlohmann::json& s, const world::Exchange& ex) {
    msg::DseFuncSwich m;
    addSwitchRows(m, s["rows"], ex);
    if (s.value("everyActivity", false) && s.contains("closed")) addSwitchRows(m, s["closed"], ex);
    return m;
}

// The burst's messages of this part, built from the state (nothing for a
// message whose state is absent).
void fromState(world::Exchange& ex) {
    const auto& state = ex.state();
    if (!state.contains("switches") || !state["switches"].is_object()) return;
    const auto& s = state["switches"];
    for (auto& out : ex.out()) {
        auto* m = out.message.get();
        if (auto* list = dynamic_cast<msg::DseFuncSwich*>(m); list && s.contains("rows")) {
            *list = switchList(s, ex);
        } else if (auto* open = dynamic_cast<msg::DseStartServerActivity*>(m); open && s.contains("serverOpen")) {
            open->Clear();
            auto* r = open->add_startserveractivity();
            r->set_id(1);
            r->set_starttime(static_cast<int>(world::jsonInt(s["serverOpen"])));
        }
    }
    if (s.contains("grouped") && s["grouped"].is_array()) {
        msg::DseFuncSwitchNew grouped;
        for (const auto& row : s["grouped"])
            if (row.is_object()) world::fromJson(row, *grouped.add_funcswitchnew());
        ex.reply(grouped);
    }
}

}  // namespace

// The switches the client starts with: the first-recharge gift (41) and the
// recharge exchange (53), open over the whole clock; the server opened in
// July 2023.
void world::addActivityModelWorld(nlohmann::json& world) {
    world["state"]["switches"] = {
        {"serverOpen", 1690000000},
        {"rows", nlohmann::json::array({switchRow(41), switchRow(53, "0|10")})},
    };
}

void world::switchesAtLogin(Exchange& ex) { fromState(ex); }

void world::pushActiveTips(Exchange& ex) {
    msg::DseActiveTips tips;
    tips.set_activity(true);
    tips.set_supply(true);
    tips.set_science(false);
    const auto& state = ex.state();
    if (state.contains("switches") && state["switches"].is_object() && state["switches"].contains("functips"))
        *tips.mutable_functips() = world::fromJson<msg::FuncActiveTips>(state["switches"]["functips"]);
    tips.set_limitspyaward(spyMilestoneWaiting(ex));
    ex.reply(tips);
}

}  // namespace kh::devserver

namespace kh::devserver {

void world::addEventSwitch(nlohmann::json& world, int id, const std::string& para) {
    auto& rows = world["state"]["switches"]["rows"];
    if (!rows.is_array()) rows = nlohmann::json::array();
    rows.push_back(switchRow(id, para));
}

namespace {

// The standard world's schedule at the turn of the year: a dozen events
// begun a day or a few before the login's day and ending one to six days
// after it (each at the server's midnight). Rows that bring their own start
// keep it: their rules count from it.
struct Scheduled {
    int id, startDays, endDays;
};
constexpr Scheduled kSchedule[] = {
    {16, 4, 3},   // the lucky goddess's draw
    {18, 6, 6},   // the Christmas tree
    {20, 2, 2},   // the lucky cat
    {26, 0, 5},   // the login cards
    {48, 0, 4},   // the recharge rebate
    {61, 3, 1},   // the daily spend
    {74, 1, 6},   // the monopoly board
    {75, 0, 5},   // the super supply
    {94, 0, 3},   // the anniversary double-reward notice
    {95, 0, 5},   // the five-day recharge, begun on the login's day
    {102, 5, 2},  // the limited discount shop
    {108, 6, 6},  // the Christmas gift
};

// The switches of the game's own systems rather than of an event: the first
// recharge, the recharge exchange and the guild war stay on over the whole clock.
constexpr int kSystems[] = {36, 41, 53};

}  // namespace

void world::scheduleActivities(nlohmann::json& world) {
    auto& switches = world["state"]["switches"];
    auto rows = switches.value("rows", nlohmann::json::array());
    nlohmann::json open = nlohmann::json::array(), closed = nlohmann::json::array();
    for (auto& row : rows) {
        const long long id = jsonInt(row.value("id", nlohmann::json(0)));
        const auto scheduled = std::ranges::find(kSchedule, id, &Scheduled::id);
        if (scheduled != std::end(kSchedule)) {
            if (scheduled->startDays > 0) row["startDays"] = scheduled->startDays;
            row["endDays"] = scheduled->endDays;
            open.push_back(row);
        } else if (std::ranges::find(kSystems, id) != std::end(kSystems)) {
            open.push_back(row);
        } else {
            closed.push_back(row);
        }
    }
    switches["rows"] = std::move(open);
    switches["closed"] = std::move(closed);
}

}  // namespace kh::devserver
