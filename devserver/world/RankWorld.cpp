// The standard world's rankings: every ranking request (the oil field, the
// campaign, the armada, the offshore exercise, the home port's all-game
// ranking, ...) is answered in its own type and camp, from the accounts the
// world holds: the other commanders of the server (state["rankings"]
// ["players"]: each one's uid, name, level, power, guild and his scores by
// ranking type) and the commander himself, whose score of the type is read
// from his account (his power, his level, his ships, his campaign's and
// elite campaign's stars, his oil field's and offshore exercise's best
// stages, his plane stages' stars, his armada's damage, his Valentine's gifts' score;
// the events' points: the ghost-ship treasure hunt's, the limited warship's,
// the limited captains' and the Riraru chapters').
// The list runs by score, highest first, a commander of the same score as
// another after him; the commander's own place and score are in the reply.
// A player without a score of the type is not ranked in it. The events that
// name the commander's place beside their points read it from here, so their
// place is the ranking's.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// The ranking types whose score the commander's account holds.
enum : int {
    kRankOilField = 1, kRankCampaign = 2, kRankElite = 3, kRankTreasure = 5, kRankLimitedShip = 6, kRankLimitedCaptain = 9,
    kRankArmada = 11, kRankValentine = 12, kRankLevel = 13, kRankPower = 14, kRankFleet = 15, kRankPowerContest = 16,
    kRankOffshore = 17, kRankRiraru = 18, kRankPlaneStages = 19
};

// The stars of the plane stages' missions cleared (each mission's three marks).
long long planeStars(const json& state) {
    long long stars = 0;
    const json& missions = state.value("/pve/planeStages/missions"_json_pointer, json::object());
    for (const auto& [id, marks] : missions.items())
        if (marks.is_array())
            for (const auto& m : marks) stars += jsonInt(m);
    return stars;
}

long long starsOf(const json& state, const char* list) {
    long long stars = 0;
    const auto stages = kept<msg::DseStageList>(state, "campaign", list);
    for (const auto& s : stages.stage()) stars += s.star();
    return stars;
}

// The commander's score in a ranking of `type`; none for a type his account holds no figure of.
std::optional<long long> ownScore(const json& state, int type) {
    switch (type) {
    case kRankOilField: return stateInt(state, "/guard/data/maxstage");
    case kRankCampaign: return starsOf(state, "stages");
    case kRankElite: return starsOf(state, "elite");
    case kRankArmada:
        return state.contains("pve") && state["pve"].contains("armada")
                   ? jsonInt(state["pve"]["armada"].value("totaldmgnum", json("0")))
                   : 0;
    case kRankLevel: return playerFigure(state, "level");
    case kRankPower:
    case kRankPowerContest: return playerFigure(state, "power");
    case kRankFleet: return static_cast<long long>(kept<msg::DseShipList>(state, "fleet", "ships").shiplist_size());
    case kRankOffshore: return stateInt(state, "/pve/alloyTower/maxstage");
    case kRankValentine: return stateInt(state, "/events/festival/valentine");
    case kRankPlaneStages: return planeStars(state);
    case kRankTreasure: return stateInt(state, "/events/ghostship/score");
    case kRankLimitedShip: return stateInt(state, "/events/limitship/score");
    case kRankLimitedCaptain: return stateInt(state, "/activityEvents/captainScore");
    case kRankRiraru: return stateInt(state, "/events/riraru/score");
    default: return std::nullopt;
    }
}

// Another commander's score of `type`: his level and power rank as they
// are, the others by the scores the world keeps of him.
std::optional<long long> theirScore(const json& p, int type) {
    if (type == kRankLevel) return jsonInt(p.value("level", json(0)));
    if (type == kRankPower || type == kRankPowerContest) return jsonInt(p.value("power", json(0)));
    const std::string key = std::to_string(type);
    if (!p.contains("scores") || !p["scores"].contains(key)) return std::nullopt;
    return jsonInt(p["scores"][key]);
}

}  // namespace

void addRankWorld(json& world) {
    auto player = [](const char* uid, const char* name, int level, int power, const char* guild, json scores) {
        return json{{"uid", uid}, {"name", name}, {"level", level}, {"power", power}, {"guild", guild}, {"scores", scores}};
    };
    world["state"]["rankings"]["players"] = json::array({
        player("30003", "Greywake", 44, 61200, "Iron Tide",
               {{"1", 14}, {"2", 96}, {"3", 30}, {"11", 4800000}, {"15", 26}, {"17", 9}, {"19", 60}, {"12", 120},
                {"5", 320}, {"6", 290}, {"9", 150}, {"18", 900}}),
        player("30002", "Tidewatch", 41, 54800, "Iron Tide",
               {{"1", 11}, {"2", 81}, {"3", 21}, {"11", 3100000}, {"15", 22}, {"17", 7}, {"19", 45}, {"12", 60},
                {"5", 240}, {"6", 190}, {"9", 90}, {"18", 400}}),
        player("30004", "Saltmarsh", 39, 47300, "Coral Reef",
               {{"1", 9}, {"2", 72}, {"3", 12}, {"11", 2200000}, {"15", 18}, {"17", 5}, {"19", 33}, {"12", 20},
                {"5", 150}, {"9", 40}}),
        player("30005", "Brinehart", 27, 21900, "", {{"1", 5}, {"2", 45}, {"3", 3}, {"11", 900000}, {"15", 11}, {"17", 3}}),
        player("30006", "Kelpmoor", 15, 6400, "", {{"1", 2}, {"2", 12}, {"11", 120000}, {"15", 5}}),
    });
}

namespace {

// The ranking of `type` as the world holds it, the commander (`uid`) among
// the others by his score.
msg::DseRankList rankingOf(const json& state, const std::string& uid, int type) {
    msg::DseRankList r;
    r.set_type(type);
    struct Ranked {
        const json* other;  // nullptr: the commander
        long long score;
    };
    std::vector<Ranked> ranked;
    if (state.contains("rankings") && state["rankings"].contains("players"))
        for (const auto& p : state["rankings"]["players"])
            if (const auto s = theirScore(p, type)) ranked.push_back({&p, *s});
    const auto own = ownScore(state, type);
    if (own) ranked.push_back({nullptr, *own});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.score > b.score; });
    const auto record = playerRecord(state);
    int place = 0;
    for (const auto& e : ranked) {
        auto* row = r.mutable_data()->add_list();
        row->set_rank(++place);
        row->set_score(static_cast<int>(std::min<long long>(e.score, 2147483647)));
        // The armada's rows name the damage in full, past what a score holds.
        if (type == kRankArmada) row->set_dmg(std::to_string(e.score));
        if (e.other == nullptr) {
            row->set_uid(uid);
            row->set_name(record.name());
            row->set_level(record.level());
            row->set_power(record.power());
            row->set_head(record.head());
            r.set_rank(place);
            r.set_score(row->score());
            continue;
        }
        row->set_uid(e.other->value("uid", std::string()));
        row->set_name(e.other->value("name", std::string()));
        row->set_level(static_cast<int>(jsonInt(e.other->value("level", json(0)))));
        row->set_power(static_cast<int>(jsonInt(e.other->value("power", json(0)))));
        row->set_guildname(e.other->value("guild", std::string()));
    }
    return r;
}

}  // namespace

int rankingPlace(const json& state, int type) { return rankingOf(state, "", type).rank(); }

void addRankRules(Rules& rules) {
    rules.on<msg::DceRankList>([](const msg::DceRankList& q, Exchange& ex) {
        auto r = rankingOf(ex.state(), ex.uid(), q.type());
        if (q.has_camp()) r.set_camp(q.camp());
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
