// The world of activity models and switches, the server-open clock.
//
// The login burst's feature switches, the server's opening time and the
// activity red dots come from the account's state["switches"]:
//   "serverOpen": the opening time (seconds since 1970, as the server sends it)
//   "rows":       the old-style switch rows, each {"id", "enable", "start",
//                 "end", "day", "channel", "nid", "plat", "para"} (absent
//                 fields: on, always, every day, every channel and region)
//   "grouped":    optional new-style rows (the fields of FuncswitchDataNew)
//   "functips":   optional activity red dots (the fields of FuncActiveTips)
// A test sets them through /control/state; the next login burst carries them.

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
msg::DseFuncSwich switchList(const nlohmann::json& rows, long long now) {
    msg::DseFuncSwich m;
    if (!rows.is_array()) return m;
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        m.add_index(static_cast<int>(world::jsonInt(row.value("id", nlohmann::json(0)))));
        m.add_enable(row.value("enable", true));
        const long long start = row.contains("startBefore") ? now - world::jsonInt(row["startBefore"])
                                                            : world::jsonInt(row.value("start", nlohmann::json(0)));
        m.add_start_time(static_cast<int>(start));
        m.add_end_time(static_cast<int>(world::jsonInt(row.value("end", nlohmann::json(kAlways)), kAlways)));
        m.add_day(textOf(row, "day", "-1"));
        m.add_channel(textOf(row, "channel", "-1"));
        m.add_nid(textOf(row, "nid", "-1"));
        m.add_plat(textOf(row, "plat", "-1"));
        m.add_para(textOf(row, "para", ""));
    }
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
            *list = switchList(s["rows"], ex.now());
        } else if (auto* open = dynamic_cast<msg::DseStartServerActivity*>(m); open && s.contains("serverOpen")) {
            open->Clear();
            auto* r = open->add_startserveractivity();
            r->set_id(1);
            r->set_starttime(static_cast<int>(world::jsonInt(s["serverOpen"])));
        } else if (auto* tips = dynamic_cast<msg::DseActiveTips*>(m); tips && s.contains("functips")) {
            *tips->mutable_functips() = world::fromJson<msg::FuncActiveTips>(s["functips"]);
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

// The login burst of the player rule, with this part's messages from the state.
void world::addActivityModelRules(Rules& rules) {
    const Rule* player = rules.find("DceUserData");
    std::shared_ptr<const Rule> previous = player != nullptr ? std::make_shared<const Rule>(*player) : nullptr;
    rules.on("DceUserData", [previous](Exchange& ex) {
        if (previous) (*previous)(ex);
        fromState(ex);
    });
}

}  // namespace kh::devserver

namespace kh::devserver {

void world::addEventSwitch(nlohmann::json& world, int id, const std::string& para) {
    auto& rows = world["state"]["switches"]["rows"];
    if (!rows.is_array()) rows = nlohmann::json::array();
    rows.push_back(switchRow(id, para));
}

}  // namespace kh::devserver
