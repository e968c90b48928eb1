// The standard world's part for medals: the medal store (two medals fitted
// to the flagship s-1001, one locked) and scripted answers to explorations
// of every type, upgrades, fittings (one by one and one-touch), locks,
// conversions, decompositions, restores, quality promotions and gifts. Each exploration or upgrade is followed by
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
    r["DceSoulEat op_type=2"] = {reply("DseSoulEat", "op_type: 2 res: 0"), reply("DseSoulList", store())};
    // A conversion (no medal fed): the converted Iron Anchor 5003 leaves the store.
    r["DceSoulEat op_type=0 id="] = {reply("DseSoulEat", "op_type: 0 res: 0"),
                                     reply("DseSoulList", store("", 120, false))};

    // Fitting: Storm Cross 5005 goes into the flagship's third slot (it was empty).
    r["DceEquipSoul"] = {reply("DseEquipSoul", "soulid: '5005' res: 0 pos: 3 oldsoulid: '0'")};
    r["DceUnEquipSoul"] = {reply("DseUnEquipSoul", "soulid: '5002' res: 0 pos: 2")};
    // One-touch: the two free, unlocked medals go on; removal takes the flagship's two off.
    r["DceAutoEquipSoul"] = {reply("DseAutoEquipSoul", "res: 0 pos: 1 oldlist: ['0'] newlist: ['5005', '5003']")};
    r["DceUnAutoEquipSoul"] = {reply("DseUnAutoEquipSoul", "res: 0 pos: 1 soullist: ['5002', '5001']")};
    r["DceSoulLockOpt"] = {reply("DseSoulLockOpt", "sucess: 0")};
    // Decomposition and restore, each followed by the store as it stands afterwards.
    r["DceSoulDecompose"] = {reply("DseSoulDecompose", "result: 0 id: 1 soulid: '5003'"),
                             reply("DseSoulList", store("", 120, false))};
    r["DceSoulRestore"] = {reply("DseSoulRestore", "result: 0 exploit: 20 exp: 120 id: 1"),
                           reply("DseSoulList", store("", 0))};
    // The promotion level of the first medal rises by one.
    r["DceMedalPromote"] = {reply("DseMedalPromote", "result: 0 strid: '5001' lvl: 1")};
    r["DceUseSoulGift"] = {reply("DseUseSoulGift", "res: true"), reply("DseSoulList", afterOne)};
}

}  // namespace kh::devserver::world
