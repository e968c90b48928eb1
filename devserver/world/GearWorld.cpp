// The standard world's part for captains, aircraft, precision equipment,
// science and runes (medals: MedalWorld.cpp; refits and alloys: RefitWorld.cpp). What the player changes is kept
// (rules at the end): captains upgraded, promoted and assigned, the free
// recruit used, science levels, talents activated and upgraded, aircraft
// built, placed and retired, precision equipment upgraded, remoulded,
// decomposed and restored (for what its preview promised); costs are fixed
// and every result
// deterministic. The rest are plausible scripted answers.

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "GearRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

// The precision pieces kept with what their next upgrade takes (below); the
// list given is priced too, for the pushes made of it.
void keepSeiko(nlohmann::json& state, msg::DseSeikoList& list);

namespace {

// Six captains of the sample captain table, the first two trained a while.
void addCaptains(nlohmann::json& w) {
    w["state"]["gear"]["captains"] = textToJson<msg::DseCaptainList>(
               "captainlist { id: 101 upgradelevel: 12 promotelevel: 2 } "
               "captainlist { id: 102 upgradelevel: 8 promotelevel: 1 } "
               "captainlist { id: 103 upgradelevel: 20 promotelevel: 3 } "
               "captainlist { id: 104 upgradelevel: 1 promotelevel: 1 } "
               "captainlist { id: 105 upgradelevel: 35 promotelevel: 5 lslocked: true } "
               "captainlist { id: 106 upgradelevel: 4 promotelevel: 8 }");
    w["state"]["gear"]["captainData"] = textToJson<msg::DseCaptainData>(
               "juniorcaptain: 2 seniorcaptain: 1 hasexchangetimes: 3 juniorlasttime: 0 seniorlasttime: 0 "
               "juniorfirstbuyaward: true seniorfirstbuyaward: false");
}

// Science levels, talents, the medal ladder and the tactic training.
void addProgress(nlohmann::json& w) {
    w["state"]["gear"]["science"] = textToJson<msg::DseScienceList>("levels: [3, 2, 1, 0, 0, 0]");
    w["state"]["gear"]["talents"] =
        textToJson<msg::DseTalentList>("talentlist { talentID: 1 level: 1 } talentlist { talentID: 2 level: 0 }");
}

// The hangar's four aircraft.
constexpr const char* kHangar =
    "planelist { id: '9001' planeid: 100100 } planelist { id: '9002' planeid: 100101 } "
    "planelist { id: '9003' planeid: 100100 } planelist { id: '9004' planeid: 100102 }";

// A small hangar: four aircraft, two of them in the first team, build timers
// an hour old, one build of each mode and a star-up.
void addAircraft(nlohmann::json& w) {
    w["state"]["gear"]["planes"] = textToJson<msg::DseAirPlaneList>(kHangar);
    w["state"]["gear"]["builtPlanes"] = 0;
    w["state"]["gear"]["teams"] = textToJson<msg::DseAirPlaneTeamList>(
        "teamlist { soldierlist: ['9001', '9002'] } teamlist { } teamlist { } teamlist { } teamlist { }");
    w["state"]["gear"]["planeTimers"] =
        textToJson<msg::DseAirPlaneData>("juniorlasttime: 1698300000 seniorlasttime: 1698300000");
}

// Four pieces of precision equipment, one of each type.
void addSeiko(nlohmann::json& w) {
    w["state"]["gear"]["seiko"] = textToJson<msg::DseSeikoList>(
               "Seiko { list { id: '7001' seikoid: 1 remouldlevel: 0 upgradelevel: 3 buffvaluelist: [0, 0, 0, 0] } "
               "list { id: '7002' seikoid: 2 remouldlevel: 1 upgradelevel: 1 buffvaluelist: [2, 0, 0, 0] } "
               "list { id: '7003' seikoid: 3 upgradelevel: 1 buffvaluelist: [0, 0, 0, 0] } "
               "list { id: '7004' seikoid: 4 upgradelevel: 5 isred: true buffvaluelist: [1, 1, 0, 0] } }");
    // The box exchange's score, no exchange made yet.
    w["state"]["gear"]["seikoExchange"] = {{"score", 120}, {"done", nlohmann::json::object()}};
}

}  // namespace

void addGearWorld(nlohmann::json& world) {
    addCaptains(world);
    addProgress(world);
    addAircraft(world);
    addSeiko(world);
    addGearShopWorld(world);
}

namespace {

constexpr long long kCaptainUpgradeGold = 500;
constexpr long long kScienceUpgradeGold = 2000;
constexpr int kTalentTop = 3;
constexpr long long kTalentLevelGold = 100;
constexpr int kTalentAtLimit = 4, kTalentNotActive = 5, kTalentGoldShort = 7;
constexpr long long kSeikoUpgradeGold = 300;
// The recruitment kinds of the recruitment table (1 junior, 2 senior): the
// free draw's cool-down, the recruitment item, and the gems of one draw and
// of ten when the bag holds too few items.
struct RecruitKind {
    int id;
    long long cooldown;
    int item;
    long long gems, gemsForTen;
};
constexpr RecruitKind kRecruitKinds[] = {{1, 86400, 1006, 80, 720}, {2, 172800, 1009, 280, 2520}};
const RecruitKind* recruitKind(int id) {
    for (const auto& k : kRecruitKinds)
        if (k.id == id) return &k;
    return nullptr;
}
// The hour between two free build items of one kind.
constexpr long long kFreeBuildCooldown = 3600;

constexpr int kSeikoSlots = 4;

// The precision pieces as the world keeps them: each record tells what its
// next upgrade takes (the upgrade's gold, no material), which the upgrade
// screen reads.
void priceSeiko(msg::DseSeikoList& list) {
    for (auto& s : *list.mutable_seiko()->mutable_list()) {
        s.set_upgradegold(static_cast<int>(kSeikoUpgradeGold));
        s.set_upgradematerialnum(0);
    }
}

msg::SeikoData* gearWorldSeiko(msg::DseSeikoList& list, const std::string& id) {
    for (auto& s : *list.mutable_seiko()->mutable_list())
        if (s.id() == id) return &s;
    return nullptr;
}

msg::CaptainData* gearWorldCaptain(msg::DseCaptainList& list, int id) {
    for (auto& c : *list.mutable_captainlist())
        if (c.id() == id) return &c;
    return nullptr;
}

void gearWorldSpend(Exchange& ex, long long gold) {
    addToPlayer(ex.state(), "gold", -gold);
    pushPlayer(ex);
}

void gearWorldPushCaptain(Exchange& ex, const msg::CaptainData& c) {
    msg::DseUpdateCaptain u;
    *u.mutable_captain() = c;
    ex.reply(u);
}

// The captains of the line-up's ships (their fleet positions' captain ids).
std::vector<int> gearWorldLineUpCaptains(const nlohmann::json& state) {
    std::vector<int> ids;
    const auto soldiers = kept<msg::DseSoldierList>(state, "fleet", "soldiers");
    for (const auto& s : soldiers.soldierlist())
        if (s.captainid() != 0) ids.push_back(s.captainid());
    return ids;
}

// Captains: upgrade (the captain named, or the line-up's), promotion,
// assignment to a fleet position, and the recruit whose free draw, once
// used, waits for its cool-down.
void addCaptainRules(Rules& rules) {
    answerKept<msg::DceCaptainList, msg::DseCaptainList>(rules, "gear", "captains");
    answerKept<msg::DceCaptainData, msg::DseCaptainData>(rules, "gear", "captainData");
    rules.on<msg::DceUpgradeCaptain>([](const msg::DceUpgradeCaptain& q, Exchange& ex) {
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        msg::DseUpgradeCaptain r;
        r.set_alltactic(q.alltactic());
        std::vector<msg::CaptainData*> raised;
        if (q.alltactic()) {
            for (int id : gearWorldLineUpCaptains(ex.state()))
                if (auto* c = gearWorldCaptain(list, id)) raised.push_back(c);
        } else {
            r.set_id(q.id());
            if (auto* c = gearWorldCaptain(list, q.id())) raised.push_back(c);
        }
        if (raised.empty()) {
            r.set_res(q.alltactic() ? 2 : 1);
            ex.reply(r);
            return;
        }
        for (auto* c : raised) {
            c->set_upgradelevel(c->upgradelevel() + 1);
            r.add_sucids(std::to_string(c->id()));
            r.add_suclevels(c->upgradelevel());
        }
        if (q.alltactic()) r.set_goldcost(std::to_string(kCaptainUpgradeGold * static_cast<long long>(raised.size())));
        keep(ex.state(), "gear", "captains", list);
        r.set_res(0);
        // The records before the result, which redraws the screens.
        for (auto* c : raised) gearWorldPushCaptain(ex, *c);
        ex.reply(r);
        gearWorldSpend(ex, kCaptainUpgradeGold * static_cast<long long>(raised.size()));
        countPlay(ex, Play::CaptainUpgraded, static_cast<int>(raised.size()));
    });
    // A dismissal takes the captains named, when none is locked or serves in a fleet position.
    rules.on<msg::DceFireCaptain>([](const msg::DceFireCaptain& q, Exchange& ex) {
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        const auto serving = gearWorldLineUpCaptains(ex.state());
        msg::DseFireCaptain r;
        *r.mutable_id() = q.id();
        r.set_type(q.type());
        for (int id : q.id()) {
            const auto* c = gearWorldCaptain(list, id);
            if (c == nullptr || c->lslocked() || std::find(serving.begin(), serving.end(), id) != serving.end()) {
                r.set_res(1);
                return ex.reply(r);
            }
        }
        if (q.id_size() == 0) {
            r.set_res(1);
            return ex.reply(r);
        }
        auto& captains = *list.mutable_captainlist();
        captains.erase(std::remove_if(captains.begin(), captains.end(),
                                      [&q](const msg::CaptainData& c) { return std::count(q.id().begin(), q.id().end(), c.id()) > 0; }),
                       captains.end());
        keep(ex.state(), "gear", "captains", list);
        r.set_res(0);
        ex.reply(r);
        ex.reply(list);
    });
    rules.on<msg::DcePromoteCaptain>([](const msg::DcePromoteCaptain& q, Exchange& ex) {
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        auto* c = gearWorldCaptain(list, q.id());
        msg::DsePromoteCaptain r;
        r.set_id(q.id());
        r.set_res(c ? 0 : 1);
        if (c) {
            c->set_promotelevel(c->promotelevel() + 1);
            keep(ex.state(), "gear", "captains", list);
            gearWorldPushCaptain(ex, *c);
        }
        ex.reply(r);
    });
    rules.on<msg::DceEquipCaptain>([](const msg::DceEquipCaptain& q, Exchange& ex) {
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        msg::DseEquipCaptain r;
        r.set_captainid(q.captainid());
        r.set_pos(q.pos());
        if (q.pos() < 1 || q.pos() > soldiers.soldierlist_size() || !gearWorldCaptain(list, q.captainid())) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        // A captain serves on one ship: taken from where it served before.
        for (auto& s : *soldiers.mutable_soldierlist())
            if (s.captainid() == q.captainid()) s.set_captainid(0);
        auto& at = *soldiers.mutable_soldierlist(q.pos() - 1);
        r.set_oldcaptainid(at.captainid());
        at.set_captainid(q.captainid());
        keep(ex.state(), "fleet", "soldiers", soldiers);
        r.set_res(0);
        ex.reply(r);
        // The client keeps the positions as the server sends them: the new ones follow.
        ex.reply(soldiers);
    });
    rules.on<msg::DceRecruitCaptain>([](const msg::DceRecruitCaptain& q, Exchange& ex) {
        auto data = kept<msg::DseCaptainData>(ex.state(), "gear", "captainData");
        const int n = q.mode() == 3 ? 100 : q.mode() == 2 ? 10 : 1;
        msg::DseRecruitCaptain r;
        const RecruitKind* kind = recruitKind(q.id());
        if (kind == nullptr) {
            r.set_res(1);
            return ex.reply(r);
        }
        // What the draws take: a single draw is free once the kind's free
        // draw has cooled down; else the recruitment items pay when the bag
        // holds enough of them, else gems.
        const long long last = q.id() == 2 ? data.seniorlasttime() : data.juniorlasttime();
        const bool free = n == 1 && ex.now() >= last + kind->cooldown;
        const bool items = !free && bagHeld(ex.state(), kind->item) >= n;
        const long long gems = free || items ? 0 : n == 1 ? kind->gems : kind->gemsForTen * ((n + 9) / 10);
        if (gems > 0 && playerFigure(ex.state(), "cash") < gems) {
            r.set_res(1);
            return ex.reply(r);
        }
        r.set_res(0);
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        // A captain not held joins the captains at the first level; drawn
        // again (in this recruitment or a later one) it comes flagged as held
        // and turns into the pieces its row names, what its card says.
        bool joined = false;
        msg::DropList pieces;
        for (int i = 0; i < n; ++i) {
            const int id = i % 7 == 6 ? 107 : 101 + (i * 5 + 2) % 6;
            r.add_captainid(id);
            const bool have = gearWorldCaptain(list, id) != nullptr;
            r.add_ishave(have);
            if (have) {
                for (const auto& t : kCaptainTurnPieces)
                    if (t.captain == id && t.piece != 0) {
                        auto* d = pieces.add_droplist();
                        d->set_type(12), d->set_id(t.piece), d->set_count(t.count);
                    }
                continue;
            }
            auto& c = *list.add_captainlist();
            c.set_id(id);
            c.set_upgradelevel(1);
            c.set_promotelevel(1);
            gearWorldPushCaptain(ex, c);
            joined = true;
        }
        if (joined) keep(ex.state(), "gear", "captains", list);
        r.set_score(10 * n);
        // The free draw used: its clock starts now.
        if (free) {
            if (q.id() == 2) data.set_seniorlasttime(static_cast<std::int32_t>(ex.now()));
            else data.set_juniorlasttime(static_cast<std::int32_t>(ex.now()));
            keep(ex.state(), "gear", "captainData", data);
        }
        ex.reply(r);
        ex.reply(data);
        if (items) {
            addBagItem(ex.state(), kind->item, -n);
            ex.reply(bagList(ex.state()));
        }
        if (gems > 0) {
            spendGems(ex, gems);
            pushPlayer(ex);
        }
        grantDrops(ex, pieces);
    });
    // A recruitment item bought with gems (`id` the item, `mode` the count).
    rules.on<msg::DceBuyRecruitItem>([](const msg::DceBuyRecruitItem& q, Exchange& ex) {
        const RecruitKind* kind = nullptr;
        for (const auto& k : kRecruitKinds)
            if (k.item == q.id()) kind = &k;
        const long long count = std::max(1, q.mode());
        msg::DseBuyRecruitItem r;
        if (kind == nullptr || playerFigure(ex.state(), "cash") < kind->gems * count) {
            r.set_res(1);
            return ex.reply(r);
        }
        r.set_res(0);
        ex.reply(r);
        addBagItem(ex.state(), kind->item, count);
        ex.reply(bagList(ex.state()));
        spendGems(ex, kind->gems * count);
        pushPlayer(ex);
    });
}

// Science: an upgrade raises the science named (1 the first) by one level.
void addScienceRules(Rules& rules) {
    answerKept<msg::DceScienceList, msg::DseScienceList>(rules, "gear", "science");
    rules.on<msg::DceUpgradeScience>([](const msg::DceUpgradeScience& q, Exchange& ex) {
        auto science = kept<msg::DseScienceList>(ex.state(), "gear", "science");
        msg::DseUpgradeScience r;
        r.set_id(q.id());
        const bool known = q.id() >= 1 && q.id() <= science.levels_size();
        r.set_res(known ? 0 : 1);
        ex.reply(r);
        if (!known) return;
        science.set_levels(q.id() - 1, science.levels(q.id() - 1) + 1);
        keep(ex.state(), "gear", "science", science);
        ex.reply(science);
        gearWorldSpend(ex, kScienceUpgradeGold);
        countPlay(ex, Play::ScienceStarted);
    });
    // The automatic upgrade raises every science already studied by one level.
    rules.on<msg::DceAutoUpgradeScience>([](const msg::DceAutoUpgradeScience&, Exchange& ex) {
        auto science = kept<msg::DseScienceList>(ex.state(), "gear", "science");
        msg::DseAutoUpgradeScience r;
        int raised = 0;
        for (int i = 0; i < science.levels_size(); ++i)
            if (science.levels(i) > 0) {
                science.set_levels(i, science.levels(i) + 1);
                ++raised;
            }
        r.set_resa(raised > 0 ? 0 : 1);
        if (raised > 0) *r.mutable_levela() = science.levels();
        ex.reply(r);
        if (raised == 0) return;
        keep(ex.state(), "gear", "science", science);
        ex.reply(science);
        gearWorldSpend(ex, kScienceUpgradeGold * raised);
    });
    // A talent obtained (level 0) opens at level 1; an active one rises a
    // level up to the talents' limit, for its fixed gold (the talent tree's
    // rows rise to 3 at 100 gold a level reached).
    answerKept<msg::DceTalentList, msg::DseTalentList>(rules, "gear", "talents");
    // Refused: a talent not active (5), one at the limit (4), the gold short (7).
    rules.on<msg::DceUpgradeTalent>([](const msg::DceUpgradeTalent& q, Exchange& ex) {
        auto talents = kept<msg::DseTalentList>(ex.state(), "gear", "talents");
        msg::DseUpgradeTalent r;
        r.set_res(kTalentNotActive);
        int reached = 0;
        for (auto& t : *talents.mutable_talentlist()) {
            if (t.talentid() != q.talentid() || t.level() < 1) continue;
            if (t.level() >= kTalentTop) {
                r.set_res(kTalentAtLimit);
            } else if (playerFigure(ex.state(), "gold") < kTalentLevelGold * (t.level() + 1)) {
                r.set_res(kTalentGoldShort);
            } else {
                reached = t.level() + 1;
                t.set_level(reached);
                r.set_res(0);
            }
        }
        ex.reply(r);
        if (r.res() != 0) return;
        keep(ex.state(), "gear", "talents", talents);
        ex.reply(talents);
        gearWorldSpend(ex, kTalentLevelGold * reached);
    });
    rules.on<msg::DceActivateTalent>([](const msg::DceActivateTalent& q, Exchange& ex) {
        auto talents = kept<msg::DseTalentList>(ex.state(), "gear", "talents");
        msg::DseActivateTalent r;
        r.set_res(1);
        for (auto& t : *talents.mutable_talentlist())
            if (t.talentid() == q.talentid() && t.level() == 0) {
                t.set_level(1);
                r.set_res(0);
            }
        ex.reply(r);
        if (r.res() != 0) return;
        keep(ex.state(), "gear", "talents", talents);
        ex.reply(talents);
    });
}

constexpr int kBuildKinds = 4;
constexpr long long kOneBuildGems = 100;
constexpr long long kTenBuildsGems = 900;
constexpr int kTopStar = 3;
constexpr int kStarUpMaterial = 1633;

// Aircraft: a build adds new aircraft (one, or ten for mode 2) to the
// hangar, a placement stores a team, a retirement takes aircraft away, a
// star-up raises one; each list comes before its result.
void addAircraftRules(Rules& rules) {
    answerKept<msg::DceAirPlaneList, msg::DseAirPlaneList>(rules, "gear", "planes");
    answerKept<msg::DceAirPlaneTeamList, msg::DseAirPlaneTeamList>(rules, "gear", "teams");
    rules.on<msg::DceAirPlaneRnd>([](const msg::DceAirPlaneRnd& q, Exchange& ex) {
        auto planes = kept<msg::DseAirPlaneList>(ex.state(), "gear", "planes");
        long long built = stateInt(ex.state(), "/gear/builtPlanes");
        msg::DseAirPlaneRnd r;
        r.set_id(q.id());
        r.set_mode(q.mode());
        const int n = q.mode() == 2 ? 10 : 1;
        // The build kinds of planeBuildData.txt (1 to 4) have no build item:
        // one build is 100 gems, ten are 900.
        const long long price = n == 10 ? kTenBuildsGems : kOneBuildGems;
        if (q.id() < 1 || q.id() > kBuildKinds || (q.mode() != 1 && q.mode() != 2) ||
            playerFigure(ex.state(), "cash") < price) {
            r.set_res(1);
            return ex.reply(r);
        }
        spendGems(ex, price);
        pushPlayer(ex);
        for (int i = 0; i < n; ++i) {
            const int kind = 100100 + i % 3;
            auto& p = *planes.add_planelist();
            p.set_id(std::to_string(9005 + built++));
            p.set_planeid(kind);
            r.add_randlist(kind);
        }
        ex.state()["gear"]["builtPlanes"] = built;
        keep(ex.state(), "gear", "planes", planes);
        r.set_res(0);
        ex.reply(planes);
        ex.reply(r);
    });
    answerKept<msg::DceAirPlaneData, msg::DseAirPlaneData>(rules, "gear", "planeTimers");
    // The free build items, junior (1) and senior (2): each taken once an
    // hour; its timer starts again and is pushed.
    rules.on<msg::DceAirPlaneFreeItem>([](const msg::DceAirPlaneFreeItem& q, Exchange& ex) {
        auto timers = kept<msg::DseAirPlaneData>(ex.state(), "gear", "planeTimers");
        msg::DseAirPlaneFreeItem r;
        r.set_id(q.id());
        const bool junior = q.id() == 1;
        const long long last = junior ? timers.juniorlasttime() : timers.seniorlasttime();
        if ((q.id() != 1 && q.id() != 2) || ex.now() - last < kFreeBuildCooldown) {
            r.set_res(1);
            return ex.reply(r);
        }
        if (junior) timers.set_juniorlasttime(static_cast<std::int32_t>(ex.now()));
        else timers.set_seniorlasttime(static_cast<std::int32_t>(ex.now()));
        keep(ex.state(), "gear", "planeTimers", timers);
        // The timers first: the result's handler redraws the centre from them.
        ex.reply(timers);
        r.set_res(0);
        ex.reply(r);
    });
    rules.on<msg::DceAirPlaneSetPos>([](const msg::DceAirPlaneSetPos& q, Exchange& ex) {
        auto teams = kept<msg::DseAirPlaneTeamList>(ex.state(), "gear", "teams");
        msg::DseAirPlaneSetPos r;
        r.set_team(q.team());
        *r.mutable_id() = q.id();
        if (q.team() < 1 || q.team() > 5) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        while (teams.teamlist_size() < 5) teams.add_teamlist();
        // An aircraft flies in one team: taken from the others.
        for (auto& team : *teams.mutable_teamlist()) {
            auto& ids = *team.mutable_soldierlist();
            for (int i = 0; i < ids.size(); ++i)
                if (std::find(q.id().begin(), q.id().end(), ids.Get(i)) != q.id().end()) ids.DeleteSubrange(i--, 1);
        }
        *teams.mutable_teamlist(q.team() - 1)->mutable_soldierlist() = q.id();
        keep(ex.state(), "gear", "teams", teams);
        r.set_res(0);
        ex.reply(teams);
        ex.reply(r);
    });
    rules.on<msg::DceAirPlaneRetire>([](const msg::DceAirPlaneRetire& q, Exchange& ex) {
        auto planes = kept<msg::DseAirPlaneList>(ex.state(), "gear", "planes");
        auto& list = *planes.mutable_planelist();
        msg::DseAirPlaneRetire r;
        r.set_type(q.type());
        r.set_high(q.high());
        for (int i = 0; i < list.size(); ++i)
            if (std::find(q.id().begin(), q.id().end(), list.Get(i).id()) != q.id().end()) {
                r.add_id(list.Get(i).id());
                list.DeleteSubrange(i--, 1);
            }
        r.set_res(r.id_size() > 0 ? 0 : 1);
        if (r.res() == 0) {
            keep(ex.state(), "gear", "planes", planes);
            ex.reply(planes);
            // An aircraft retired leaves the team it flew in.
            auto teams = kept<msg::DseAirPlaneTeamList>(ex.state(), "gear", "teams");
            for (auto& team : *teams.mutable_teamlist()) {
                auto& ids = *team.mutable_soldierlist();
                for (int i = 0; i < ids.size(); ++i)
                    if (std::find(r.id().begin(), r.id().end(), ids.Get(i)) != r.id().end()) ids.DeleteSubrange(i--, 1);
            }
            keep(ex.state(), "gear", "teams", teams);
            ex.reply(teams);
        }
        ex.reply(r);
    });
    rules.on<msg::DceAirPlaneRemould>([](const msg::DceAirPlaneRemould& q, Exchange& ex) {
        auto planes = kept<msg::DseAirPlaneList>(ex.state(), "gear", "planes");
        msg::DseAirPlaneRemould r;
        r.set_id(q.id());
        r.set_all(q.all());
        r.set_res(1);
        // A star-up pays the aircraft row's gold and star-up material
        // (planeData.txt: 1000 gold and 10 items a star, none past three).
        for (auto& p : *planes.mutable_planelist()) {
            if (p.id() != q.id()) continue;
            const int stars = p.planeid() % 100;
            const long long gold = 1000LL * (stars + 1), material = 10LL * (stars + 1);
            if (stars >= kTopStar || playerFigure(ex.state(), "gold") < gold ||
                bagHeld(ex.state(), kStarUpMaterial) < material)
                break;
            addToPlayer(ex.state(), "gold", -gold);
            addBagItem(ex.state(), kStarUpMaterial, -material);
            p.set_planeid(p.planeid() + 1);
            r.set_res(0);
        }
        if (r.res() == 0) {
            keep(ex.state(), "gear", "planes", planes);
            pushPlayer(ex);
            ex.reply(bagList(ex.state()));
            ex.reply(planes);
        }
        ex.reply(r);
    });
}

// The precision equipment's templates (seiko.txt: id, quality, the remould
// steps a piece takes, and decomposepoints).
struct SeikoTemplate {
    int id, quality, decomposePoints;
};
constexpr SeikoTemplate kSeikoTemplates[] = {{1, 3, 10}, {2, 3, 20}, {3, 3, 30}, {4, 3, 40}};
const SeikoTemplate* seikoTemplate(int templateId) {
    for (const auto& t : kSeikoTemplates)
        if (t.id == templateId) return &t;
    return nullptr;
}
int seikoDecomposePoints(int templateId) {
    const auto* t = seikoTemplate(templateId);
    return t ? t->decomposePoints : 0;
}

// Precision equipment: an upgrade raises the piece named (or every piece
// the line-up wears) by one level; the pieces are pushed after the result.
void addSeikoRules(Rules& rules) {
    rules.on<msg::DceSeikoList>([](const msg::DceSeikoList&, Exchange& ex) {
        auto list = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        priceSeiko(list);
        ex.reply(list);
    });
    rules.on<msg::DceUpgradeSeiko>([](const msg::DceUpgradeSeiko& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        std::vector<std::string> worn;
        const auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        for (const auto& s : soldiers.soldierlist())
            for (const auto& id : s.seikolist()) worn.push_back(id);
        msg::DseUpgradeSeiko r;
        r.set_allseiko(q.allseiko());
        r.set_all(q.all());
        if (!q.allseiko()) r.set_id(q.id());
        std::vector<msg::SeikoData*> raised;
        for (auto& s : *seiko.mutable_seiko()->mutable_list())
            if (q.allseiko() ? std::find(worn.begin(), worn.end(), s.id()) != worn.end() : s.id() == q.id()) raised.push_back(&s);
        if (raised.empty()) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        for (auto* s : raised) {
            s->set_upgradelevel(s->upgradelevel() + 1);
            r.add_sucids(s->id());
            r.add_suclevels(s->upgradelevel());
        }
        const long long gold = kSeikoUpgradeGold * static_cast<long long>(raised.size());
        // The line-up's result tells what it took, as the ships' and captains' do.
        if (q.allseiko()) r.set_goldcost(std::to_string(gold));
        keepSeiko(ex.state(), seiko);
        r.set_res(0);
        ex.reply(r);
        for (auto* s : raised) {
            msg::DseUpdateSeiko u;
            *u.mutable_seiko() = *s;
            ex.reply(u);
        }
        gearWorldSpend(ex, gold);
    });
    // A remould raises the piece named one remould level, up to its
    // template's quality; a red piece is past them all.
    rules.on<msg::DceRemouldSeiko>([](const msg::DceRemouldSeiko& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        msg::DseRemouldSeiko r;
        r.set_id(q.id());
        r.set_all(q.all() ? 1 : 0);
        auto* piece = gearWorldSeiko(seiko, q.id());
        const auto* kind = piece ? seikoTemplate(piece->seikoid()) : nullptr;
        if (piece == nullptr || kind == nullptr || piece->isred() || piece->remouldlevel() >= kind->quality) {
            r.set_res(1);
            return ex.reply(r);
        }
        piece->set_remouldlevel(piece->remouldlevel() + 1);
        keepSeiko(ex.state(), seiko);
        r.set_res(0);
        ex.reply(r);
        msg::DseUpdateSeiko u;
        *u.mutable_seiko() = *piece;
        ex.reply(u);
    });
    // Fitting the piece named to the ship of the fleet position named: it goes
    // into the slot of its type (1-4), the piece it replaces comes free; a
    // piece leaves the ship it wore before. The positions follow. 1 for a
    // piece not held or a position without a ship, 2 for a ship of a type
    // the piece is not made for.
    rules.on<msg::DceEquipSeiko>([](const msg::DceEquipSeiko& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseEquipSeiko r;
        r.set_seikoid(q.seikoid());
        r.set_pos(q.pos());
        const auto* piece = gearWorldSeiko(seiko, q.seikoid());
        const auto* kind = piece ? rowOf(kSeikoFits, piece->seikoid()) : nullptr;
        const bool placed = q.pos() >= 1 && q.pos() <= soldiers.soldierlist_size() &&
                            soldiers.soldierlist(q.pos() - 1).shipid() != "0" && !soldiers.soldierlist(q.pos() - 1).shipid().empty();
        if (kind == nullptr || !placed) {
            r.set_res(1);
            return ex.reply(r);
        }
        if (!seikoFitsShip(kind->id, shipTemplateOf(ex.state(), soldiers.soldierlist(q.pos() - 1).shipid()))) {
            r.set_res(2);
            return ex.reply(r);
        }
        for (auto& s : *soldiers.mutable_soldierlist())
            for (auto& id : *s.mutable_seikolist())
                if (id == q.seikoid()) id = "0";
        auto& slots = *soldiers.mutable_soldierlist(q.pos() - 1)->mutable_seikolist();
        while (slots.size() < kSeikoSlots) slots.Add("0");
        auto& slot = slots[kind->type - 1];
        r.set_oldseikoid(slot.empty() ? "0" : slot);
        slot = q.seikoid();
        keep(ex.state(), "fleet", "soldiers", soldiers);
        r.set_res(0);
        ex.reply(r);
        ex.reply(soldiers);
    });
    rules.on<msg::DceUnEquipSeiko>([](const msg::DceUnEquipSeiko& q, Exchange& ex) {
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseUnEquipSeiko r;
        r.set_id(q.id());
        r.set_pos(q.pos());
        r.set_res(1);
        if (q.pos() >= 1 && q.pos() <= soldiers.soldierlist_size())
            for (auto& id : *soldiers.mutable_soldierlist(q.pos() - 1)->mutable_seikolist())
                if (id == q.id()) {
                    id = "0";
                    r.set_res(0);
                }
        if (r.res() != 0) return ex.reply(r);
        keep(ex.state(), "fleet", "soldiers", soldiers);
        ex.reply(r);
        ex.reply(soldiers);
    });
}

}  // namespace

void keepSeiko(nlohmann::json& state, msg::DseSeikoList& list) {
    priceSeiko(list);
    keep(state, "gear", "seiko", list);
}

// The box exchange's rows (seikoExchange.txt: id, price in score, the drop
// kind, id and count given, the exchanges allowed, 0 no limit), in the
// table's order, the order of the counts the score reply lists.
struct SeikoExchangeRow {
    int id, score, type, item, count, limit;
};
constexpr SeikoExchangeRow kSeikoExchange[] = {{1, 20, 1, 1004, 2, 5}, {2, 50, 1, 1010, 1, 2}, {3, 100, 3, 0, 20000, 0}};

// The material exchange's offers (MaterialexchangeData.txt: id, the item
// taken, the drop kind given (3 gold, 4 gems), the count taken, the count given).
struct MaterialExchangeRow {
    int id, item, type, need, get;
};
constexpr MaterialExchangeRow kMaterialExchange[] = {{1, 1004, 3, 5, 20000}, {2, 1005, 4, 3, 50}, {3, 1010, 3, 4, 10000}};

// The box exchange's score and the exchanges made of each row, kept under
// state["gear"]["seikoExchange"].
nlohmann::json& seikoExchangeState(Exchange& ex) {
    auto& e = ex.state()["gear"]["seikoExchange"];
    if (!e.is_object()) e = nlohmann::json::object();
    if (!e["done"].is_object()) e["done"] = nlohmann::json::object();
    return e;
}
long long seikoExchanged(const nlohmann::json& e, int row) {
    const auto& done = e["done"];
    const auto it = done.find(std::to_string(row));
    return it == done.end() ? 0 : jsonInt(*it, 0);
}
msg::DseSeiKoScore seikoScore(Exchange& ex) {
    auto& e = seikoExchangeState(ex);
    msg::DseSeiKoScore r;
    r.set_score(static_cast<int>(jsonInt(e["score"], 0)));
    for (const auto& row : kSeikoExchange) r.add_itemnums(static_cast<int>(seikoExchanged(e, row.id)));
    return r;
}

msg::DseSeiKoExchangeDataSync seikoSync(Exchange& ex) {
    const auto now = seikoScore(ex);
    msg::DseSeiKoExchangeDataSync sync;
    sync.set_score(now.score());
    *sync.mutable_itemnums() = now.itemnums();
    return sync;
}

// What recycling one piece returns: a decomposition (type 1) the piece's
// decomposition points as remould material and the gold of its upgrades; a
// reduction (any other type) the gold of its upgrades. The preview promises
// it and the recycling gives it.
struct SeikoReturn {
    long long gold = 0;
    int material = 0;
};
SeikoReturn seikoReturn(const msg::SeikoData& piece, int type) {
    SeikoReturn r;
    r.gold = kSeikoUpgradeGold * std::max(0, piece.upgradelevel() - 1);
    if (type == 1) r.material = seikoDecomposePoints(piece.seikoid());
    return r;
}
void seikoGive(Exchange& ex, const SeikoReturn& back) {
    addToPlayer(ex.state(), "gold", back.gold);
    addToPlayer(ex.state(), "remouldmaterial", back.material);
    pushPlayer(ex);
}
bool seikoWorn(const nlohmann::json& state, const std::string& id) {
    const auto soldiers = kept<msg::DseSoldierList>(state, "fleet", "soldiers");
    for (const auto& s : soldiers.soldierlist())
        for (const auto& worn : s.seikolist())
            if (worn == id) return true;
    return false;
}

// The preview of recycling the pieces named. Ids of no piece held count for
// nothing; none held is refused (1).
void seikoRecyclePreview(const msg::DceReductionSeikoInfo& q, Exchange& ex) {
    auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
    msg::DseReductionSeikoInfo r;
    r.set_type(q.type());
    SeikoReturn total;
    int found = 0;
    for (int i = 0; i < q.id_size() && (q.type() == 1 || i < 1); ++i) {
        const auto* piece = gearWorldSeiko(seiko, q.id(i));
        if (piece == nullptr) continue;
        ++found;
        const auto back = seikoReturn(*piece, q.type());
        total.gold += back.gold;
        total.material += back.material;
    }
    r.set_res(found > 0 ? 0 : 1);
    r.set_gold(static_cast<int>(total.gold));
    r.set_remouldmaterial(total.material);
    ex.reply(r);
}

// A decomposition takes the pieces named and gives what their preview
// promised; the piece list follows. Held, free and unlocked pieces only: one
// that is not refuses the whole list (1), as does an empty one.
void seikoDecompose(const msg::DceDecomposeSeiko& q, Exchange& ex) {
    auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
    msg::DseDecomposeSeiko r;
    const std::set<std::string> asked(q.seikoidlist().begin(), q.seikoidlist().end());
    bool usable = !asked.empty();
    SeikoReturn total;
    for (const auto& id : asked) {
        const auto* piece = gearWorldSeiko(seiko, id);
        usable = usable && piece != nullptr && !piece->islocked() && !seikoWorn(ex.state(), id);
        if (!usable) break;
        const auto back = seikoReturn(*piece, 1);
        total.gold += back.gold;
        total.material += back.material;
    }
    if (!usable) {
        r.set_res(1);
        return ex.reply(r);
    }
    auto& list = *seiko.mutable_seiko()->mutable_list();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const msg::SeikoData& p) { return asked.count(p.id()) > 0; }),
               list.end());
    keepSeiko(ex.state(), seiko);
    for (const auto& id : q.seikoidlist()) r.add_seikoidlist(id);
    r.set_res(0);
    ex.reply(r);
    ex.reply(seiko);
    seikoGive(ex, total);
}

// A reduction restores the piece named to a fresh one (level 1, no remould,
// no training) and gives what its preview promised; the piece follows. A
// piece not held (1) or with nothing to restore (2) is refused.
void seikoReduce(const msg::DceReductionSeiko& q, Exchange& ex) {
    auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
    msg::DseReductionSeiko r;
    r.set_seikoid(q.seikoid());
    auto* piece = gearWorldSeiko(seiko, q.seikoid());
    if (piece == nullptr) {
        r.set_res(1);
        return ex.reply(r);
    }
    bool trained = false;
    for (const int v : piece->buffvaluelist()) trained = trained || v != 0;
    if (piece->upgradelevel() <= 1 && piece->remouldlevel() < 1 && !trained) {
        r.set_res(2);
        return ex.reply(r);
    }
    const auto back = seikoReturn(*piece, 2);
    piece->set_upgradelevel(1);
    piece->set_remouldlevel(0);
    for (auto& v : *piece->mutable_buffvaluelist()) v = 0;
    piece->clear_lastbuffvaluelist();
    keepSeiko(ex.state(), seiko);
    r.set_res(0);
    r.set_gold(static_cast<int>(back.gold));
    r.set_remouldmaterial(back.material);
    msg::DseUpdateSeiko u;
    *u.mutable_seiko() = *piece;
    ex.reply(u);
    ex.reply(r);
    seikoGive(ex, back);
}

// The precision equipment's recycling preview, the box exchange and the
// material exchange, from the account's pieces, score and bag.
void addGearFormRules(Rules& rules) {
    rules.on<msg::DceReductionSeikoInfo>(seikoRecyclePreview);
    rules.on<msg::DceDecomposeSeiko>(seikoDecompose);
    rules.on<msg::DceReductionSeiko>(seikoReduce);
    // The score reply opens the exchange screen, which shows the figures of
    // the data push that follows.
    rules.on<msg::DceSeiKoScore>([](const msg::DceSeiKoScore&, Exchange& ex) {
        ex.reply(seikoScore(ex));
        ex.reply(seikoSync(ex));
    });
    // `number` exchanges of a row: 1 too little score, 2 beyond the row's
    // limit, 3 no such row or no exchange asked. Done, the score and counts
    // follow, and what the row gives is granted.
    rules.on<msg::DceSeiKoExchange>([](const msg::DceSeiKoExchange& q, Exchange& ex) {
        msg::DseSeiKoExchange r;
        r.set_type(q.type());
        r.set_nuber(q.number());
        const SeikoExchangeRow* row = nullptr;
        for (const auto& x : kSeikoExchange)
            if (x.id == q.type()) row = &x;
        auto& e = seikoExchangeState(ex);
        const long long score = jsonInt(e["score"], 0);
        const long long done = seikoExchanged(e, q.type());
        if (row == nullptr || q.number() < 1) r.set_result(3);
        else if (score < static_cast<long long>(row->score) * q.number()) r.set_result(1);
        else if (row->limit > 0 && done + q.number() > row->limit) r.set_result(2);
        else r.set_result(0);
        if (r.result() != 0) return ex.reply(r);
        e["score"] = score - static_cast<long long>(row->score) * q.number();
        e["done"][std::to_string(q.type())] = done + q.number();
        ex.reply(r);
        ex.reply(seikoSync(ex));
        msg::DropList given;
        auto* d = given.add_droplist();
        d->set_type(row->type);
        d->set_id(row->item);
        d->set_count(row->count * q.number());
        grantDrops(ex, given);
    });
    // `count` exchanges of an offer: its items taken from the bag, its gold or
    // gems given. 1 too few items held, 2 no such offer or no exchange asked.
    rules.on<msg::DceMaterialExchange>([](const msg::DceMaterialExchange& q, Exchange& ex) {
        msg::DseMaterialExchange r;
        r.set_id(q.id());
        r.set_count(q.count());
        const MaterialExchangeRow* row = nullptr;
        for (const auto& x : kMaterialExchange)
            if (x.id == q.id()) row = &x;
        if (row == nullptr || q.count() < 1) r.set_res(2);
        else if (bagHeld(ex.state(), row->item) < static_cast<long long>(row->need) * q.count()) r.set_res(1);
        else r.set_res(0);
        if (r.res() != 0) return ex.reply(r);
        addBagItem(ex.state(), row->item, -static_cast<long long>(row->need) * q.count());
        msg::DropList given;
        auto* d = given.add_droplist();
        d->set_type(row->type);
        d->set_id(0);
        d->set_count(row->get * q.count());
        ex.reply(r);
        ex.reply(bagList(ex.state()));
        grantDrops(ex, given);
    });
}

// A forging kept or dropped: the piece as it stands afterwards.
void addForgeRules(Rules& rules) {
    rules.on<msg::DceSaveForge>([](const msg::DceSaveForge& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        for (auto& s : *seiko.mutable_seiko()->mutable_list())
            if (s.id() == q.id()) {
                if (q.save() && s.lastbuffvaluelist_size() > 0) *s.mutable_buffvaluelist() = s.lastbuffvaluelist();
                s.clear_lastbuffvaluelist();
            }
        keepSeiko(ex.state(), seiko);
        msg::DseUpdateSeiko u;
        for (const auto& s : seiko.seiko().list())
            if (s.id() == q.id()) *u.mutable_seiko() = s;
        ex.reply(u);
    });
}

void addGearRules(Rules& rules) {
    addForgeRules(rules);
    addGearFormRules(rules);
    addCaptainRules(rules);
    addScienceRules(rules);
    addAircraftRules(rules);
    addSeikoRules(rules);
    addRefitAndAlloyRules(rules);
    addGearShopRules(rules);
}

}  // namespace kh::devserver::world
