// The world the game side plays when no world file is given: a commander of
// level 12 a few weeks into the game, the feature switches of a fresh server,
// a few red dots, and empty answers to the rest of the login burst, so that a
// client's login runs to the home port on loopback; the account side offers
// two servers and makes a visitor account for a new device.

#include "GameServer.h"

#include <regex>
#include <string>
#include "world/WorldParts.h"

namespace kh::devserver {

namespace {
nlohmann::json baseWorld();
using world::reply;
}  // namespace

nlohmann::json standardWorld() {
    nlohmann::json world = baseWorld();
    world::addBattleWorld(world);
    world::addShipsWorld(world);
    world::addGearWorld(world);
    world::addMedalWorld(world);
    world::addCampaignWorld(world);
    world::addPveWorld(world);
    world::addTutorialWorld(world);
    world::addBagWorld(world);
    world::addMailWorld(world);
    world::addGuildWorld(world);
    world::addSocialWorld(world);
    world::addDemoWorld(world);
    world["rules"] = "standard";
    return world;
}

std::shared_ptr<const world::Rules> world::standardRules() {
    static const std::shared_ptr<const Rules> rules = [] {
        auto r = std::make_shared<Rules>();
        addFleetRules(*r);
        addCampaignRules(*r);
        addTutorialRules(*r);
        addBagRules(*r);
        addMailRules(*r);
        addGuildRules(*r);
        addSocialRules(*r);
        addRankRules(*r);
        addDemoRules(*r);
        return r;
    }();
    return rules;
}

namespace {

// A field of a text form set to a value (added when the text lacks it).
std::string setTextField(const std::string& text, const std::string& field, const std::string& pattern,
                         const std::string& value) {
    const std::regex re("(^|\\s)" + field + ": *" + pattern);
    return std::regex_search(text, re)
               ? std::regex_replace(text, re, "$1" + field + ": " + value, std::regex_constants::format_first_only)
               : text + " " + field + ": " + value;
}

}  // namespace

void setPlayerLevel(nlohmann::json& world, int level) {
    if (!world.contains("replies") || !world["replies"].contains("DceUserData")) return;
    for (auto& r : world["replies"]["DceUserData"]) {
        if (r.value("message", "") != "DseUserData") continue;
        std::string text = setTextField(r.value("text", ""), "level", R"(\d+)", std::to_string(level));
        // A level-1 commander is a new one: no camp, portrait, name or tutorial
        // progress yet, which the first-start demo gives.
        if (level == 1) {
            text = setTextField(text, "camp", R"(\d+)", "0");
            text = setTextField(text, "head", R"(\d+)", "0");
            text = setTextField(text, "guidestep", R"(\d+)", "0");
            text = setTextField(text, "name", R"("[^"]*")", "\"\"");
        }
        r["text"] = text;
    }
}

namespace {

nlohmann::json baseWorld() {
    const char* userData =
        "gold: \"1250000\" cash: 880 level: 12 exp: 3400 reputation: 150 honour: 60 oil: 95 guidestep: 150 "
        "dataday: 0 name: \"Commander\" head: 102 camp: 1 power: 15800 viplevel: 1 totalbuy: 0 regdaycount: 20 "
        "serverstarttime: 1690000000 electric: 40 channel: 1 militaryranktype: 1 regtime: 1698300000 "
        "arenaremaincount: 5 treasureremaincount: 3 carriageremaincount: 3 haveGuild: false promoteaward: 1 "
        // A full supply centre with its evening update done: the client has
        // no recovery to ask for.
        "centergoldcount: 6 centergoldupdate: true";
    // Two switches of every channel and region, open over the whole clock.
    const char* switches =
        "index: [41, 53] enable: [true, true] start_time: [0, 0] end_time: [2147483647, 2147483647] "
        "day: [\"-1\", \"-1\"] channel: [\"-1\", \"-1\"] nid: [\"-1\", \"-1\"] plat: [\"-1\", \"-1\"] "
        "para: [\"\", \"0|10\"]";
    return {
        {"time", 0},
        {"zone", 8},
        {"auth", {{"pass", true}}},
        // The account side: two servers, the second recommended to a new device.
        {"account",
         {{"regions",
           nlohmann::json::array({{{"regionId", 1}, {"regionName", "North Sea"}, {"regionState", "1"}},
                                  {{"regionId", 2}, {"regionName", "Atlantic"}, {"regionState", "2"}}})},
          {"recommend", 2},
          {"firstUid", 30001}}},
        {"replies",
         {
             {"DceUserData",
              {reply("DseFuncSwich", switches),
               reply("DseStartServerActivity", "startserveractivity { id: 1 starttime: 1690000000 }"),
               reply("DseUserData", userData),
               reply("DseActiveTips", "activity: true supply: true science: false")}},
             {"DceAchievementData", {reply("DseAchievementData")}},
             // The activity button and the first-recharge button wait for it.
             {"DceActivityData",
              {reply("DseActivityData", "oil_noon: true oil_evening: false signin: 3 signin_received: false "
                                        "level: 12 monthsigntake: 2 monthsign_cantake: 1")}},
         }},
    };
}

}  // namespace

}  // namespace kh::devserver
