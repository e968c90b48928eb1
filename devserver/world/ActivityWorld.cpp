// The world of the activity bar and hub. Which activities are open, and
// when, is the account's switch schedule (ActivityModelWorld.cpp); the
// general activity data and its claims are the welfare part's
// (ActivityRewardWorld.cpp). This part answers the hub's own data requests.

#include "WorldParts.h"

namespace kh::devserver {

void world::addActivityWorld(nlohmann::json& world) { (void)world; }

void world::addActivityRules(Rules& rules) {
    // The red packet and the anniversary salute: nothing handed out yet.
    world::answerInForm(rules, "DceBonusFlyDataRequest", {{"DseBonusFlyDataRequest", ""}});
    world::answerInForm(rules, "DceSaluteData", {{"DseSaluteData", "result: 0 freenum: 1 vipnum: 0"}});
}

}  // namespace kh::devserver
