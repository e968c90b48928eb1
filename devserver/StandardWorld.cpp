// The world the game side plays when no world file is given: a commander of
// level 12 a few weeks into the game, the feature switches of a fresh server,
// a few red dots, and empty answers to the rest of the login burst, so that a
// client's login runs to the home port on loopback; the account side offers
// two servers and makes a visitor account for a new device.

#include "GameServer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include <google/protobuf/text_format.h>
#include <string>
#include "MessageTable.h"
#include "bag.pb.h"
#include "login.pb.h"
#include "world/StateKit.h"
#include "world/VipRows.h"
#include "world/WorldParts.h"

namespace kh::devserver {

namespace {
nlohmann::json baseWorld();
using world::reply;

// What a new commander (level 1) holds of gold and gems.
constexpr long long kNewcomerGold = 20000, kNewcomerGems = 100;

// The ship types of a commander whose record keeps none.
constexpr int kScoutPatrol[] = {110101, 110102};

// The first object under `node` whose "uid" is `uid` and that has a name.
const nlohmann::json* recordOf(const nlohmann::json& node, const std::string& uid) {
    if (node.is_object()) {
        if (node.contains("uid") && node.contains("name") && node["name"].is_string()) {
            const auto& id = node["uid"];
            if ((id.is_string() ? id.get<std::string>() : id.dump()) == uid) return &node;
        }
    }
    if (node.is_object() || node.is_array())
        for (const auto& e : node)
            if (const auto* found = recordOf(e, uid)) return found;
    return nullptr;
}

// The world's record of another commander, anywhere in the account's state
// but the commander's own record.
const nlohmann::json* scoutRecord(const nlohmann::json& state, const std::string& uid) {
    if (uid.empty() || !state.is_object()) return nullptr;
    for (const auto& [key, value] : state.items())
        if (key != "player")
            if (const auto* found = recordOf(value, uid)) return found;
    return nullptr;
}
}  // namespace

nlohmann::json standardWorld() {
    nlohmann::json world = baseWorld();
    world::addBattleWorld(world);
    world::addShipsWorld(world);
    world::addFleetWorkshopWorld(world);
    world::addGearWorld(world);
    world::addMedalWorld(world);
    world::addRefitWorld(world);
    world::addCampaignWorld(world);
    world::addPveWorld(world);
    world::addTaskWorld(world);
    world::addTutorialWorld(world);
    world::addBagWorld(world);
    world::addMailWorld(world);
    world::addGuildWorld(world);
    world::addSocialWorld(world);
    world::addDemoWorld(world);
    world::addActivityModelWorld(world);
    world::addActivityWorld(world);
    world::addActivityRewardWorld(world);
    world::addArenaWorld(world);
    world::addCrossServerWorld(world);
    world::addChampionshipWorld(world);
    world::addRushHourWorld(world);
    world::addGuildTournamentWorld(world);
    world::addRankWorld(world);
    world::addPlunderWorld(world);
    world::addCampWarWorld(world);
    world::addOceanWarWorld(world);
    world::addEventShopWorld(world);
    world::addEventRechargeWorld(world);
    world::addEventBoardWorld(world);
    world::addEventGoodsWorld(world);
    world::addEventCardWorld(world);
    world::addEventDrawWorld(world);
    world::addEventGuildWorld(world);
    world::addEventGiftWorld(world);
    world::scheduleActivities(world);
    world["rules"] = "standard";
    return world;
}

std::shared_ptr<const world::Rules> world::standardRules() {
    static const std::shared_ptr<const Rules> rules = [] {
        auto r = std::make_shared<Rules>();
        addPlayerRules(*r);
        addBattleRules(*r);
        addFleetRules(*r);
        addCampaignRules(*r);
        addTaskRules(*r);
        addTutorialRules(*r);
        addBagRules(*r);
        addMailRules(*r);
        addGuildRules(*r);
        addSocialRules(*r);
        addRankRules(*r);
        addDemoRules(*r);
        addActivityRules(*r);
        addActivityRewardRules(*r);
        addArenaRules(*r);
        addCrossServerRules(*r);
        addChampionshipRules(*r);
        addRushHourRules(*r);
        addGuildTournamentRules(*r);
        addPlunderRules(*r);
        addCampWarRules(*r);
        addOceanWarRules(*r);
        addEventShopRules(*r);
        addEventRechargeRules(*r);
        addEventBoardRules(*r);
        addEventGoodsRules(*r);
        addEventCardRules(*r);
        addEventDrawRules(*r);
        addEventGuildRules(*r);
        addEventGiftRules(*r);
        addNoticeRules(*r);
        pushPowerChanges(*r);
        return r;
    }();
    return rules;
}

nlohmann::json standardReplies(const std::string& request) {
    const nlohmann::json world = standardWorld();
    nlohmann::json out = nlohmann::json::array();
    // "DceTrain shipid=s-1001": the request's fields after its name.
    std::istringstream words(request);
    std::string name, field;
    words >> name;
    const auto* rule = world::standardRules()->find(name);
    const auto* entry = messageByName(name);
    if (rule == nullptr || entry == nullptr) return out;
    std::unique_ptr<google::protobuf::Message> m(entry->prototype().New());
    nlohmann::json fields = nlohmann::json::object();
    while (words >> field) {
        const auto eq = field.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
        const auto* f = m->GetDescriptor()->FindFieldByName(key);
        if (f == nullptr || !f->is_repeated()) {
            fields[key] = value;
            continue;
        }
        // A list field: its values separated by commas ("soullist=5003,5005").
        auto& list = fields[key] = nlohmann::json::array();
        std::istringstream parts(value);
        for (std::string part; std::getline(parts, part, ',');) list.push_back(part);
    }
    world::fromJson(fields, *m);
    nlohmann::json state = world["state"];
    world::Exchange ex(*m, state, "30001", 1798502400);
    (*rule)(ex);
    for (const auto& o : ex.out()) {
        std::string text;
        google::protobuf::TextFormat::PrintToString(*o.message, &text);
        out.push_back(reply(o.message->GetDescriptor()->name().c_str(), text));
    }
    return out;
}

bool extendsStandard(const nlohmann::json& file) { return file.is_object() && file.value("extends", "") == "standard"; }

namespace {

// A world chooses which switch rows it sends and when they are open; the
// parameters of a row it names without any of its own (the prices, items and
// editions the screens and the rules read) stay the standard world's, so
// that a world narrowing the rows never leaves an event without them.
void keepSwitchParameters(const nlohmann::json& standard, nlohmann::json& changed) {
    const nlohmann::json::json_pointer at("/state/switches");
    if (!standard.contains(at) || !changed.contains(at) || !changed.at(at).is_object()) return;
    std::map<long long, nlohmann::json> paras;
    for (const char* list : {"rows", "closed"}) {
        const auto& rows = standard.at(at).value(list, nlohmann::json::array());
        for (const auto& row : rows)
            if (row.is_object() && row.contains("para") && row["para"] != "")
                paras.emplace(world::jsonInt(row.value("id", nlohmann::json(0))), row["para"]);
    }
    for (const char* list : {"rows", "closed"}) {
        auto& rows = changed.at(at)[list];
        if (!rows.is_array()) continue;
        for (auto& row : rows) {
            if (!row.is_object() || row.contains("para")) continue;
            const auto para = paras.find(world::jsonInt(row.value("id", nlohmann::json(0))));
            if (para != paras.end()) row["para"] = para->second;
        }
    }
}

}  // namespace

bool changedStandardWorld(const nlohmann::json& file, nlohmann::json& out, std::string& error) {
    if (!extendsStandard(file)) {
        error = "the world does not extend the standard world";
        return false;
    }
    nlohmann::json world = standardWorld();
    try {
        if (file.contains("merge")) {
            if (!file["merge"].is_object()) {
                error = "merge: not an object";
                return false;
            }
            world.merge_patch(file["merge"]);
        }
        if (file.contains("patch")) world = world.patch(file["patch"]);
        keepSwitchParameters(standardWorld(), world);
    } catch (const std::exception& e) {
        error = std::string("the change does not apply: ") + e.what();
        return false;
    }
    // The standard world answers every request by its rules; scripted
    // replies are a test's tool (/control/script), not a world's.
    if (world.contains("replies") && !world["replies"].empty()) {
        error = "a world that extends the standard world answers by its rules: it scripts no replies";
        return false;
    }
    out = std::move(world);
    return true;
}

namespace {

// Every ship the account holds, in its ship list and in its line-up, at level 1.
void newCommandersShips(nlohmann::json& state) {
    if (!state.contains("fleet")) return;
    auto& fleet = state["fleet"];
    // A ship at level 1 has the figures each of its levels since added to
    // (the upgrade's 40 hit points and 10 attack a level) taken off again,
    // and no training yet.
    auto atOne = [](nlohmann::json& list) {
        if (!list.is_array()) return;
        for (auto& ship : list) {
            if (!ship.is_object() || !ship.contains("level")) continue;
            const long long above = std::max(0LL, world::jsonInt(ship["level"], 1) - 1);
            if (ship.contains("maxhp")) ship["maxhp"] = std::max(1LL, world::jsonInt(ship["maxhp"]) - 40 * above);
            if (ship.contains("attack")) ship["attack"] = std::max(1LL, world::jsonInt(ship["attack"]) - 10 * above);
            ship.erase("traindata");
            ship["level"] = 1;
        }
    };
    if (fleet.contains("ships") && fleet["ships"].contains("shiplist")) atOne(fleet["ships"]["shiplist"]);
    if (fleet.contains("tactic") && fleet["tactic"].contains("tactic")) {
        auto& tactic = fleet["tactic"]["tactic"];
        for (const char* list : {"shiplist", "reserveshiplist"})
            if (tactic.contains(list)) atOne(tactic[list]);
    }
}

}  // namespace

void setPlayerLevel(nlohmann::json& world, int level) {
    constexpr int kOceanCruiseLevel = 11;
    // The standard world's login record lives in the state.
    if (world.contains("rules")) {
        auto& player = world["state"]["player"];
        player["level"] = level;
        // A level-1 commander is a new one: no camp, portrait, name or tutorial
        // progress yet, which the first-start demo gives.
        if (level == 1) {
            player["exp"] = 0;
            player["camp"] = 0;
            player["head"] = 0;
            player["guidestep"] = 0;
            player["name"] = "";
            // What a new account holds: a newcomer's gold and gems, no
            // honour or reputation earned yet.
            player["gold"] = std::to_string(kNewcomerGold);
            player["cash"] = kNewcomerGems;
            player["honour"] = 0;
            player["reputation"] = 0;
            // Its flagship wears no part yet: the tutorial's parts steps fit
            // the first from the parts it holds.
            auto& state = world["state"];
            // Its ships are new too, at level 1: the commander's first
            // battles take it past them, so the tutorial's upgrade raises
            // the flagship.
            newCommandersShips(state);
            if (state.contains("fleet") && state["fleet"].contains("soldiers") && state["fleet"]["soldiers"].contains("soldierlist")) {
                auto& positions = state["fleet"]["soldiers"]["soldierlist"];
                if (positions.is_array() && !positions.empty() && positions[0].contains("partslist"))
                    for (auto& slot : positions[0]["partslist"]) slot = "0";
                // Its third position stands empty: the tutorial's line-up step
                // sets the ship it has just built there, one more in the line.
                if (positions.is_array() && positions.size() > 2 && positions[2].is_object()) {
                    positions[2]["shipid"] = "0";
                    if (positions[2].contains("partslist"))
                        for (auto& slot : positions[2]["partslist"]) slot = "0";
                }
            }
        }
        // Below the ocean cruise's level the commander has met none of its
        // pirates, so holds none of its islands and has cruised no hour nor
        // taken an achievement: the pirate beaten at the level the cruise
        // opens gives the first island.
        if (level < kOceanCruiseLevel && world["state"].contains("pve") && world["state"]["pve"].contains("cruise")) {
            world["state"]["pve"]["cruise"]["ports"] = nlohmann::json::object();
            world["state"]["pve"]["cruise"]["achievements"] = nlohmann::json::object();
        }
    }
}

namespace {

nlohmann::json baseWorld() {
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
        // The login burst is the player rule's (addPlayerRules), from the record in the state.
        {"state", {{"player", world::toJson(world::playerRecord(nlohmann::json::object()))}}},
    };
}

}  // namespace

// The login burst, with what the other parts of the world add to it, in this
// order: the days a login begins (the five-day recharge's first day, a new
// server day's campaign counts); the feature switches (two of every channel
// and region, open over the whole clock, unless the activity models' rows
// in the state say otherwise), the server's start activity, the commander's
// record as the state holds it and the red dots; then, after the burst, the
// mail's awards and report notices, the first-time notices and the
// welcome-back offer. The supply centre's recovery is answered by the record
// brought up to date.
void world::addPlayerRules(Rules& rules) {
    rules.on<msg::DceUserData>([](const msg::DceUserData&, Exchange& ex) {
        rechargeDaysAtLogin(ex);
        campaignDayAtLogin(ex);
        ex.reply("DseFuncSwich",
                 "index: [41, 53] enable: [true, true] start_time: [0, 0] end_time: [2147483647, 2147483647] "
                 "day: [\"-1\", \"-1\"] channel: [\"-1\", \"-1\"] nid: [\"-1\", \"-1\"] plat: [\"-1\", \"-1\"] "
                 "para: [\"\", \"0|10\"]");
        ex.reply("DseStartServerActivity", "startserveractivity { id: 1 starttime: 1690000000 }");
        pushPlayer(ex);
        pushActiveTips(ex);
        switchesAtLogin(ex);
        mailAfterLogin(ex);
        noticesAfterLogin(ex);
    });
    rules.on<msg::DceCenterRecovery>([](const msg::DceCenterRecovery&, Exchange& ex) {
        ex.state()["player"]["lastcenterrecoverytime"] = ex.now();
        ex.state()["player"]["centergoldupdate"] = true;
        pushPlayer(ex);
    });
    // A supply collection brings 40,000 gold for each collection asked for
    // (type 3 collects `times` at once), while collections are stored.
    rules.on<msg::DceGetCenterGold>([](const msg::DceGetCenterGold& q, Exchange& ex) {
        const long long times = q.type() == 3 ? std::max(1, q.times()) : 1;
        const long long stored = playerFigure(ex.state(), "centergoldcount");
        msg::DseGetCenterGold r;
        r.set_type(q.type());
        r.set_result(stored >= times ? 0 : 1);
        if (r.result() == 0) {
            addToPlayer(ex.state(), "centergoldcount", -times);
            addToPlayer(ex.state(), "gold", 40000 * times);
            pushPlayer(ex);
        }
        ex.reply(r);
        if (r.result() == 0) countPlay(ex, Play::SuppliesCollected, static_cast<int>(times));
    });
    // The commander's own record: portrait and camp, name, oil and
    // electricity; each change is pushed as the record (the first role and
    // the camp proposed are the demo's, the guide step the tutorial's).
    rules.on<msg::DceChangeRole>([](const msg::DceChangeRole& q, Exchange& ex) {
        if (q.has_headid()) ex.state()["player"]["head"] = q.headid();
        if (q.has_camp()) ex.state()["player"]["camp"] = q.camp();
        msg::DseChangeRole r;
        copyForm(q, r);
        r.set_res(0);
        ex.reply(r);
        pushPlayer(ex);
    });
    rules.on<msg::DceRenameRole>([](const msg::DceRenameRole& q, Exchange& ex) {
        msg::DseRenameRole r;
        r.set_name(q.name());
        r.set_res(q.name().empty() ? 1 : 0);
        if (r.res() == 0) ex.state()["player"]["name"] = q.name();
        ex.reply(r);
        if (r.res() == 0) pushPlayer(ex);
    });
    // Oil bought: 60 oil for 50 gems, as many times a server day as the VIP
    // level allows; the record counts the day's purchases ("Bought today").
    // 1: too few gems, 2: none left today.
    rules.on<msg::DceBuyOil>([](const msg::DceBuyOil&, Exchange& ex) {
        auto& day = ex.state()["oilBuys"];
        startDay(day, ex, {"count"});
        const long long bought = jsonInt(day.value("count", nlohmann::json(0)));
        const long long vip = playerFigure(ex.state(), "viplevel");
        const long long allowed = world::kVipDailyOilBuys[std::clamp<long long>(vip, 0, std::size(world::kVipDailyOilBuys) - 1)];
        msg::DseBuyOil r;
        r.set_res(bought >= allowed ? 2 : playerFigure(ex.state(), "cash") >= 50 ? 0 : 1);
        if (r.res() == 0) {
            spendGems(ex, 50);
            addToPlayer(ex.state(), "oil", 60);
            day["count"] = bought + 1;
            ex.state()["player"]["buyoilcount"] = bought + 1;
            pushPlayer(ex);
        }
        ex.reply(r);
    });
    // The regenerated oil and electricity: one unit each time, up to the cap.
    rules.on<msg::DceUpdateOil>([](const msg::DceUpdateOil&, Exchange& ex) {
        if (playerFigure(ex.state(), "oil") < 120) addToPlayer(ex.state(), "oil", 1);
        ex.state()["player"]["lastoilrecoverytime"] = ex.now();
        pushPlayer(ex);
    });
    rules.on<msg::DceUpdateElectric>([](const msg::DceUpdateElectric&, Exchange& ex) {
        if (playerFigure(ex.state(), "electric") < 30) addToPlayer(ex.state(), "electric", 1);
        ex.state()["player"]["lastelecrecoverytime"] = ex.now();
        pushPlayer(ex);
    });
    // A commander's summary (the chat's player menu): the commander's own
    // record (name, level, power, portrait, VIP level, rank), or the world's record of another commander (name, level, power,
    // portrait; see the scouting below); a uid the world keeps no record of
    // gets its uid alone.
    rules.on<msg::DceLoadPlayerInfo>([](const msg::DceLoadPlayerInfo& q, Exchange& ex) {
        msg::DseLoadPlayerInfo r;
        r.set_uid(q.uid());
        if (q.uid() == ex.uid()) {
            const auto me = playerRecord(ex.state());
            r.set_name(me.name());
            r.set_level(me.level());
            r.set_power(me.power());
            r.set_head(me.head());
            r.set_viplevel(me.viplevel());
            r.set_militaryranktype(me.militaryranktype());
        } else if (const nlohmann::json* found = scoutRecord(ex.state(), q.uid())) {
            r.set_name(found->value("name", std::string()));
            r.set_level(static_cast<int>(world::jsonInt(found->value("level", nlohmann::json(1)), 1)));
            r.set_power(static_cast<int>(world::jsonInt(found->value("power", nlohmann::json(0)))));
            r.set_head(static_cast<int>(world::jsonInt(found->value("head", nlohmann::json(101)), 101)));
        }
        ex.reply(r);
    });
    // Another commander's fleet, from the world's record of that commander
    // (an arena row, a ladder foe, a chat line's sender, a friend): its
    // ship types in their positions ("modelid" or "shiplist", 0 an empty
    // position; a record without them sails two ships around an empty second
    // position), named after the commander, at the commander's level; the
    // first ship leads. A uid the world keeps no record of is refused (1).
    rules.on<msg::DceScoutSoldier>([](const msg::DceScoutSoldier& q, Exchange& ex) {
        msg::DseScoutSoldier r;
        r.set_uid(q.uid());
        const nlohmann::json* found = scoutRecord(ex.state(), q.uid());
        r.set_res(found ? 0 : 1);
        if (!found) return ex.reply(r);
        const auto& record = *found;
        const std::string owner = record.value("name", std::string());
        const int level = static_cast<int>(world::jsonInt(record.value("level", nlohmann::json(1)), 1));
        std::vector<int> types = {kScoutPatrol[0], 0, kScoutPatrol[1]};
        for (const char* key : {"modelid", "shiplist"})
            if (record.contains(key) && record[key].is_array() && !record[key].empty()) {
                types.clear();
                for (const auto& s : record[key])
                    types.push_back(static_cast<int>(s.is_object() ? world::jsonInt(s.value("shipid", nlohmann::json(0)))
                                                                   : world::jsonInt(s)));
                break;
            }
        static const char* const kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
        for (std::size_t slot = 0; slot < types.size() && slot < std::size(kNumerals); ++slot) {
            auto* ship = r.add_ship();
            if (types[slot] <= 0) {
                ship->set_id("0");
                continue;
            }
            ship->set_id(q.uid() + "-" + std::to_string(slot + 1));
            ship->set_shipid(types[slot]);
            ship->set_name(owner + " " + kNumerals[slot]);
            ship->set_level(level);
            if (r.captionid().empty()) r.set_captionid(ship->id());
        }
        ex.reply(r);
    });
    // The requests of the home port's other buttons, each in its own form.
    // The follow award: the panel opened (type 1) is noted, the award (type
    // 2) is claimed once while the record offers it (promoteaward 1), which
    // then offers it no more; a second claim, or another type, is refused.
    rules.on<msg::DcePromoteAward>([](const msg::DcePromoteAward& q, Exchange& ex) {
        msg::DsePromoteAward r;
        r.set_type(q.type());
        const bool offered = playerRecord(ex.state()).promoteaward() == 1;
        r.set_res(q.type() == 1 || (q.type() == 2 && offered) ? 0 : 1);
        ex.reply(r);
        if (r.res() != 0 || q.type() != 2) return;
        ex.state()["player"]["promoteaward"] = 0;
        pushPlayer(ex);
    });
    answerInForm(rules, "DceUpgradeBuild", {{"DseUpgradeBuild", "ret: 0"}});
    answerInForm(rules, "DceAccBind", {{"DseAccBind", "res: 0"}});
    answerInForm(rules, "DceCluster", {{"DseCluster", "res: \"\""}});
    // The push settings: the switches and quiet hours a settings request
    // names replace the kept ones, an unset quiet hour (-1) included; a
    // request with no switches, as the device's token brings or the settings
    // screen's question naming nothing, keeps them. The answer carries the
    // settings as now kept; while no switches were ever kept it carries none,
    // and the client's own stand.
    rules.on<msg::DcePushNotificationSetting>([](const msg::DcePushNotificationSetting& q, Exchange& ex) {
        auto kept = fromJson<msg::PushNotificationSetting>(ex.state()["push"]);
        if (q.enable_size() > 0) {
            *kept.mutable_enable() = q.enable();
            if (q.has_mute_start()) kept.set_mute_start(q.mute_start());
            if (q.has_mute_end()) kept.set_mute_end(q.mute_end());
        }
        if (q.has_token()) kept.set_token(q.token());
        if (q.has_device_type()) kept.set_device_type(q.device_type());
        if (q.has_channerl()) kept.set_channel(q.channerl());
        ex.state()["push"] = toJson(kept);
        msg::DsePushNotificationSetting r;
        r.set_err(0);
        if (kept.enable_size() > 0) *r.mutable_setting() = kept;
        ex.reply(r);
    });
    // The month card opened from the home port: its button's dot goes out
    // (the record no longer asks for it).
    rules.on<msg::DceMonthCardData>([](const msg::DceMonthCardData&, Exchange& ex) {
        ex.state()["player"]["monthcardtips"] = 0;
        msg::DseMonthCardData r;
        r.set_res(0);
        ex.reply(r);
    });
}

}  // namespace kh::devserver
