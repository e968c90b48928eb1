// The world of the activity bar and hub. Which activities are open, and
// when, is the account's switch schedule (ActivityModelWorld.cpp).
// The general activity data is state["activities"]["data"] (the fields of
// DseActivityData); a claim of an activity gift changes it: the day's
// sign-in (id 1), a meal's oil (id 2, type 1 noon, 2 evening, 3 midnight),
// the next day of the start activity (id 3, type the day). A claim that is
// not open answers res 1 and changes nothing.

#include "WorldParts.h"
#include "bag.pb.h"
#include "lottery.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;
using world::Exchange;
using world::Rules;
using world::jsonInt;

constexpr int kActivityNotOpen = 1;

json& activityState(Exchange& ex) {
    auto& a = ex.state()["activities"];
    if (!a.is_object()) a = json::object();
    if (!a.contains("data")) a["data"] = json::object();
    return a;
}

// The gift claim: what it changes in the data, or false when it is not open.
bool claimActivityGift(json& data, int id, int type) {
    switch (id) {
        case 1:
            if (data.value("signin_received", false)) return false;
            data["signin_received"] = true;
            data["signin"] = jsonInt(data.value("signin", json(0))) + 1;
            return true;
        case 2: {
            static const char* const meals[] = {"oil_noon", "oil_evening", "oil_midnight"};
            if (type < 1 || type > 3 || !data.value(meals[type - 1], false)) return false;
            data[meals[type - 1]] = false;
            return true;
        }
        case 3: {
            const long long received = jsonInt(data.value("start_received_days", json(0)));
            const long long available = jsonInt(data.value("start_avalible_days", json(0)));
            if (type != received + 1 || type > available) return false;
            data["start_received_days"] = type;
            return true;
        }
        default: return false;
    }
}

}  // namespace

void world::addActivityWorld(json& world) {
    world["state"]["activities"] = {
        {"data",
         {{"oil_noon", true}, {"oil_evening", false}, {"oil_midnight", false}, {"signin", 3},
          {"signin_received", false}, {"level", 12}, {"monthsigntake", 2}, {"monthsign_cantake", 1},
          {"start_received_days", 2}, {"start_avalible_days", 4}}}};
    // The activity data is this part's rule, from the state.
    if (world.contains("replies") && world["replies"].is_object()) world["replies"].erase("DceActivityData");
}

void world::addActivityRules(Rules& rules) {
    rules.on<msg::DceActivityData>([](const msg::DceActivityData&, Exchange& ex) {
        msg::DseActivityData m;
        world::fromJson(activityState(ex)["data"], m);
        ex.reply(m);
    });
    rules.on<msg::DceActivity>([](const msg::DceActivity& req, Exchange& ex) {
        msg::DseActivity m;
        m.set_id(req.id());
        auto& data = activityState(ex)["data"];
        json changed = data;
        if (claimActivityGift(changed, req.id(), req.type())) {
            data = changed;
            m.set_res(0);
        } else {
            m.set_res(kActivityNotOpen);
        }
        ex.reply(m);
    });
    // The red packet and the anniversary salute: nothing handed out yet.
    world::answerInForm(rules, "DceBonusFlyDataRequest", {{"DseBonusFlyDataRequest", ""}});
    world::answerInForm(rules, "DceSaluteData", {{"DseSaluteData", "result: 0 freenum: 1 vipnum: 0"}});
}

}  // namespace kh::devserver
