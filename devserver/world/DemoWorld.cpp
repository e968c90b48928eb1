// The standard world's part for the first-start demo: the camp the server
// proposes to a new commander, the name check and the role it names. The
// proposed camp is fixed (state "demo"/"weakCamp"). A name is usable when it
// is not empty, not too long, holds no control characters and no other
// commander holds it (state "demo"/"takenNames"); the name check answers by
// that rule, and a role is refused with 2 (the client's "another name" toast)
// by the same rule, and with 1 when its camp or portrait is out of range. An
// accepted role goes into the commander's record (state "player": camp,
// head, name).

#include <algorithm>
#include <string>

#include "WorldParts.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

constexpr std::size_t kDemoWorldNameBytes = 24;

bool demoWorldNameUsable(const nlohmann::json& state, const std::string& name) {
    if (name.empty() || name.size() > kDemoWorldNameBytes) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    const auto taken = state.value("/demo/takenNames"_json_pointer, nlohmann::json::array());
    return std::find(taken.begin(), taken.end(), name) == taken.end();
}

}  // namespace

void addDemoWorld(nlohmann::json& world) {
    world["state"]["demo"] = {{"weakCamp", 2}, {"takenNames", nlohmann::json::array({"Tidewatch"})}};
}

void addDemoRules(Rules& rules) {
    rules.on<msg::DceGetWeakCamp>([](const msg::DceGetWeakCamp&, Exchange& ex) {
        msg::DseGetWeakCamp r;
        r.set_camp(static_cast<int>(stateInt(ex.state(), "/demo/weakCamp", 2)));
        ex.reply(r);
    });
    rules.on<msg::DceCheckPlayerName>([](const msg::DceCheckPlayerName& q, Exchange& ex) {
        msg::DseCheckPlayerName r;
        r.set_name(q.name());
        r.set_res(demoWorldNameUsable(ex.state(), q.name()));
        ex.reply(r);
    });
    rules.on<msg::DceSetRole>([](const msg::DceSetRole& q, Exchange& ex) {
        msg::DseSetRole r;
        r.set_name(q.name());
        r.set_head(q.head());
        r.set_camp(q.camp());
        if (!demoWorldNameUsable(ex.state(), q.name())) {
            r.set_res(2);
        } else if (q.camp() < 1 || q.camp() > 3 || q.head() <= 0) {
            r.set_res(1);
        } else {
            auto& player = ex.state()["player"];
            player["camp"] = q.camp();
            player["head"] = q.head();
            player["name"] = q.name();
            ex.state()["demo"]["byweak"] = q.byweak();
            r.set_res(0);
        }
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
