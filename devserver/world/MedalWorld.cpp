// The standard world's part for medals: the medal store (two medals fitted
// to the flagship s-1001, one locked) and scripted answers to explorations
// of every type and to upgrades. Each exploration or upgrade is followed by
// the store as it stands afterwards (the server's push of the list), so the
// screens show the new medals and levels; the answers do not change between
// calls (no game rules are played).

#include <string>

#include "WorldParts.h"

namespace kh::devserver::world {

namespace {

std::string medal(const char* id, int kind, int point, const char* ship = "", bool locked = false) {
    return std::string("list { id: '") + id + "' soulid: " + std::to_string(kind) + " point: " + std::to_string(point) +
           " equipedshipid: '" + ship + "'" + (locked ? " islocked: true" : "") + " } ";
}

// The store before any exploration: five medals.
std::string store(const std::string& extra = "", int firstPoint = 120, bool withFed = true) {
    return "soul { " + medal("5001", 1, firstPoint, "s-1001") + medal("5002", 2, 40, "s-1001") +
           (withFed ? medal("5003", 1, 0) : std::string()) + medal("5004", 3, 10, "", true) + medal("5005", 2, 0) +
           extra + "} soulscene: 1";
}

// A result of `count` medals drawn (kinds 1, 2, 3 in turn).
std::string drawn(int type, int count, int exp) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ", " : "") + std::to_string(1 + i % 3);
    return "type: " + std::to_string(type) + " res: 0 soullist: [" + list + "] point: " + std::to_string(count * 10) +
           " count: " + std::to_string(count) + " soul_exp: " + std::to_string(exp);
}

}  // namespace

void addMedalWorld(nlohmann::json& w) {
    auto& r = w["replies"];
    r["DceSoulList"] = {reply("DseSoulList", store())};
    // An exploration type the world does not know is refused as not open.
    r["DceSoul"] = {reply("DseSoul", "type: 0 res: 4")};
    // One exploration (the view's type 1, the quick and senior ones 7 and 3)
    // draws a Storm Cross into the store.
    const std::string afterOne = store(medal("5006", 2, 0));
    for (int type : {1, 3, 7})
        r["DceSoul type=" + std::to_string(type)] = {reply("DseSoul", drawn(type, 1, 250)),
                                                     reply("DseSoulList", afterOne)};
    // Ten and fifty explorations (quick 2 and 5, senior 4 and 6).
    for (auto [type, count] : {std::pair{2, 10}, std::pair{4, 10}, std::pair{5, 50}, std::pair{6, 50}})
        r["DceSoul type=" + std::to_string(type)] = {reply("DseSoul", drawn(type, count, 250 + count * 10)),
                                                     reply("DseSoulList", store())};
    // Feeding (a conversion into one medal): Iron Anchor 5001 eats 5003 and rises to 160 points.
    r["DceSoulEat"] = {reply("DseSoulEat", "op_type: 0 res: 0 add_soul_exp: 40 up_level: 1"),
                       reply("DseSoulList", store("", 160, false))};
    // A level-up with the medal experience.
    r["DceSoulEat op_type=1"] = {reply("DseSoulEat", "op_type: 1 res: 0 add_soul_exp: 30 up_level: 1"),
                                 reply("DseSoulList", store("", 150))};
    r["DceSoulEat op_type=2"] = {reply("DseSoulEat", "op_type: 2 res: 0")};
}

}  // namespace kh::devserver::world
