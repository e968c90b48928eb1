// The gear's pieces, exchanges and ranks on the account: the captains'
// pieces (composed into a captain, sold for captain souls), the captain-soul
// exchanges, the captain and aircraft choice boxes, the talents' red balls,
// the science centre's medal, the military rank (its daily gems and its
// promotions), the aircraft pieces and teams, the precision equipment's
// pieces, forging, fitting and locks, the stage tower's shop and the
// runes. Each works on what the request names, takes what the shipped rows
// price it at and keeps what it changed; a request naming what the account
// does not hold, or cannot pay for, is refused and changes nothing.

#include <algorithm>
#include <array>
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

// From GearWorld.cpp: the precision pieces kept with what their next upgrade takes.
void keepSeiko(nlohmann::json& state, msg::DseSeikoList& list);

namespace {

using nlohmann::json;

const PieceRow* pieceRowOf(const PieceRow* rows, std::size_t n, int piece) {
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i].piece == piece) return &rows[i];
    return nullptr;
}
template <std::size_t N>
const PieceRow* pieceRowOf(const PieceRow (&rows)[N], int piece) {
    return pieceRowOf(rows, N, piece);
}
template <std::size_t N>
const PieceRow* pieceRowMaking(const PieceRow (&rows)[N], int made) {
    for (const auto& r : rows)
        if (r.makes == made) return &r;
    return nullptr;
}

// The {id, count} stacks kept at state["gear"][key][list].
long long gearStack(Exchange& ex, const char* key, const char* list, int id) {
    const auto& rows = ex.state()["gear"][key][list];
    if (rows.is_array())
        for (const auto& r : rows)
            if (jsonInt(r.value("id", json(0))) == id) return jsonInt(r.value("count", json(0)));
    return 0;
}
void addGearStack(Exchange& ex, const char* key, const char* list, int id, long long by) {
    auto& rows = ex.state()["gear"][key][list];
    if (!rows.is_array()) rows = json::array();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (jsonInt(it->value("id", json(0))) == id) {
            const long long now = jsonInt(it->value("count", json(0))) + by;
            if (now <= 0) rows.erase(it);
            else (*it)["count"] = now;
            return;
        }
    if (by > 0) rows.push_back({{"id", id}, {"count", by}});
}

msg::CaptainData* heldCaptain(msg::DseCaptainList& list, int id) {
    for (auto& c : *list.mutable_captainlist())
        if (c.id() == id) return &c;
    return nullptr;
}

// A captain joins at the first level, announced as its record.
void joinCaptain(Exchange& ex, msg::DseCaptainList& list, int id) {
    auto& c = *list.add_captainlist();
    c.set_id(id);
    c.set_upgradelevel(1);
    c.set_promotelevel(1);
    keep(ex.state(), "gear", "captains", list);
    msg::DseUpdateCaptain u;
    *u.mutable_captain() = c;
    ex.reply(u);
}

void addCaptainPieceRules(Rules& rules) {
    answerKept<msg::DceCaptainPieceList, msg::DseCaptainPieceList>(rules, "gear", "captainPieces");
    answerKept<msg::DceExchangeCaptainCount, msg::DseExchangeCaptainCount>(rules, "gear", "captainExchanges");
    // A captain composed of its pieces (all: every captain whose pieces
    // suffice): the pieces taken, the captain joins; the pieces follow. 1
    // for too few pieces, or a captain held already.
    rules.on<msg::DceComposeCaptain>([](const msg::DceComposeCaptain& q, Exchange& ex) {
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        msg::DseComposeCaptain r;
        r.set_id(q.id());
        int made = 0;
        for (const auto& row : kCaptainPieces) {
            if (!q.all() && row.makes != q.id()) continue;
            if (heldCaptain(list, row.makes) != nullptr) continue;
            if (gearStack(ex, "captainPieces", "captainpiecelist", row.piece) < row.needed) continue;
            addGearStack(ex, "captainPieces", "captainpiecelist", row.piece, -row.needed);
            joinCaptain(ex, list, row.makes);
            ++made;
        }
        r.set_res(made > 0 ? 0 : 1);
        if (made > 0) ex.reply(kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces"));
        ex.reply(r);
    });
    // The pieces of a captain sold: every piece of it held, each for one
    // captain soul of its kind (the junior souls); the pieces and the
    // captains' data follow. 1 for no piece of that captain held.
    rules.on<msg::DceCaptainPieceSale>([](const msg::DceCaptainPieceSale& q, Exchange& ex) {
        msg::DseCaptainPieceSale r;
        const auto* row = pieceRowMaking(kCaptainPieces, q.captainid());
        const long long held = row ? gearStack(ex, "captainPieces", "captainpiecelist", row->piece) : 0;
        if (held <= 0) {
            r.set_res(1);
            return ex.reply(r);
        }
        addGearStack(ex, "captainPieces", "captainpiecelist", row->piece, -held);
        auto data = kept<msg::DseCaptainData>(ex.state(), "gear", "captainData");
        data.set_juniorcaptain(static_cast<int>(data.juniorcaptain() + held));
        keep(ex.state(), "gear", "captainData", data);
        ex.reply(kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces"));
        ex.reply(data);
        r.set_res(0);
        ex.reply(r);
    });
    // An exchange of captain souls (the exchange table): its souls taken,
    // its captain (or item) given, counted against its limit. 1 too few
    // souls, 2 used up, 3 no such exchange.
    rules.on<msg::DceExchangeCaptain>([](const msg::DceExchangeCaptain& q, Exchange& ex) {
        msg::DseExchangeCaptain r;
        r.set_id(q.id());
        const SoulExchangeRow* row = nullptr;
        for (const auto& x : kSoulExchanges)
            if (x.id == q.id()) row = &x;
        auto counts = kept<msg::DseExchangeCaptainCount>(ex.state(), "gear", "captainExchanges");
        msg::ExchangeCaptainCountData* done = nullptr;
        for (auto& c : *counts.mutable_exchangecaptaincountdata())
            if (c.id() == q.id()) done = &c;
        auto data = kept<msg::DseCaptainData>(ex.state(), "gear", "captainData");
        const long long souls = row && row->kind == 1 ? data.juniorcaptain() : row ? data.seniorcaptain() : 0;
        if (row == nullptr) r.set_res(3);
        else if (row->limit > 0 && done && done->count() >= row->limit) r.set_res(2);
        else if (souls < row->souls) r.set_res(1);
        if (r.res() != 0) {
            r.set_count(done ? done->count() : 0);
            return ex.reply(r);
        }
        if (row->kind == 1) data.set_juniorcaptain(static_cast<int>(souls - row->souls));
        else data.set_seniorcaptain(static_cast<int>(souls - row->souls));
        keep(ex.state(), "gear", "captainData", data);
        if (done == nullptr) {
            done = counts.add_exchangecaptaincountdata();
            done->set_id(q.id());
        }
        done->set_count(done->count() + 1);
        keep(ex.state(), "gear", "captainExchanges", counts);
        msg::DropList given;
        auto* d = given.add_droplist();
        const bool captain = pieceRowMaking(kCaptainPieces, row->gives) != nullptr || row->gives == 107;
        d->set_type(captain ? 21 : 1);
        d->set_id(row->gives);
        d->set_count(row->count);
        grantDrops(ex, given);
        ex.reply(data);
        r.set_res(0);
        r.set_count(done->count());
        ex.reply(r);
    });
    // A captain's lock (0), pushed as its record; 1 for a captain not held.
    rules.on<msg::DceCaptainLockOpt>([](const msg::DceCaptainLockOpt& q, Exchange& ex) {
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        msg::DseCaptainLockOpt r;
        auto* c = heldCaptain(list, q.captainid());
        r.set_sucess(c ? 0 : 1);
        if (c != nullptr) {
            c->set_lslocked(q.islock());
            keep(ex.state(), "gear", "captains", list);
            msg::DseUpdateCaptain u;
            *u.mutable_captain() = *c;
            ex.reply(u);
        }
        ex.reply(r);
    });
    // A captain choice box of the bag opened for the captain chosen: the
    // captain joins, or, held already, its pieces come instead (a captain's
    // worth; changepice). False for a box not held or a captain the tables lack.
    rules.on<msg::DceUseSuperCaptainGift>([](const msg::DceUseSuperCaptainGift& q, Exchange& ex) {
        msg::DseUseSuperCaptainGift r;
        const int n = std::max(1, q.count());
        const auto* row = pieceRowMaking(kCaptainPieces, q.selectid());
        if (row == nullptr || bagHeld(ex.state(), q.itemid()) < n) {
            r.set_sucess(false);
            return ex.reply(r);
        }
        addBagItem(ex.state(), q.itemid(), -n);
        auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
        msg::DropList given;
        for (int i = 0; i < n; ++i) {
            if (i == 0 && heldCaptain(list, q.selectid()) == nullptr) {
                joinCaptain(ex, list, q.selectid());
                continue;
            }
            auto* d = given.add_droplist();
            d->set_type(12), d->set_id(row->piece), d->set_count(row->needed);
            r.set_changepice(true);
        }
        grantDrops(ex, given);
        ex.reply(bagList(ex.state()));
        r.set_sucess(true);
        ex.reply(r);
    });
}

// The science centre's medal and the talents' red balls.
void addMedalLevelRules(Rules& rules) {
    answerKept<msg::DceMedalData, msg::DseMedalData>(rules, "gear", "medal");
    // A medal level (all: as many as the stars and gold pay for): the next
    // level's stars (junior or senior, by its row) and gold taken; the
    // medal and the record follow. 1 at the top level, 2 too little gold,
    // 3 too few stars.
    rules.on<msg::DceGetMedal>([](const msg::DceGetMedal& q, Exchange& ex) {
        auto medal = kept<msg::DseMedalData>(ex.state(), "gear", "medal");
        msg::DseGetMedal r;
        r.set_all(q.all());
        int raised = 0;
        for (;;) {
            const MedalLevelRow* next = nullptr;
            for (const auto& row : kMedalLevels)
                if (row.level == medal.medal() + 1) next = &row;
            int refused = 0;
            const long long stars = next && next->costType == 1 ? medal.juniorstar() : medal.seniorstar();
            if (next == nullptr) refused = 1;
            else if (playerFigure(ex.state(), "gold") < next->gold) refused = 2;
            else if (stars < next->stars) refused = 3;
            if (refused != 0) {
                if (raised == 0) r.set_res(refused);
                break;
            }
            if (next->costType == 1) medal.set_juniorstar(static_cast<int>(stars - next->stars));
            else medal.set_seniorstar(static_cast<int>(stars - next->stars));
            addToPlayer(ex.state(), "gold", -next->gold);
            medal.set_medal(medal.medal() + 1);
            ++raised;
            if (q.all() == 0) break;
        }
        if (raised > 0) {
            keep(ex.state(), "gear", "medal", medal);
            pushPlayer(ex);
        }
        ex.reply(r);
        if (raised > 0) ex.reply(medal);
    });
    // The talents marked with a red ball: bset adds those named, else
    // takes them away; the answer carries the whole set.
    rules.on<msg::DceSetTalentRedBall>([](const msg::DceSetTalentRedBall& q, Exchange& ex) {
        auto& set = ex.state()["gear"]["talentRedBall"];
        if (!set.is_array()) set = json::array();
        for (int id : q.talentlist()) {
            const auto at = std::find(set.begin(), set.end(), json(id));
            if (q.bset() && at == set.end()) set.push_back(id);
            if (!q.bset() && at != set.end()) set.erase(at);
        }
        msg::DseSetTalentRedBall r;
        for (const auto& id : set) r.add_talentlist(static_cast<int>(jsonInt(id)));
        r.set_bset(q.bset());
        r.set_result(0);
        ex.reply(r);
    });
}

// The rank row of the commander's rank (by its id), and the next one (the
// first rank for a commander without one).
const RankRow* rankRow(long long id) {
    for (const auto& r : kRanks)
        if (r.id == id) return &r;
    return nullptr;
}
const RankRow* nextRankRow(const RankRow* current) {
    const int index = current ? current->index + 1 : 1;
    for (const auto& r : kRanks)
        if (r.index == index) return &r;
    return nullptr;
}

msg::DseMilitaryRankInfo rankInfo(Exchange& ex) {
    msg::DseMilitaryRankInfo r;
    const auto* next = nextRankRow(rankRow(playerFigure(ex.state(), "militaryranktype")));
    // hasreward: today's gems are taken.
    r.set_hasreward(markedToday(ex.state()["gear"]["rank"], "rewardDay", ex));
    r.set_canupgrad(next != nullptr && playerFigure(ex.state(), "militaryrankhon") >= next->honour &&
                    playerFigure(ex.state(), "gold") >= next->gold);
    return r;
}

void addMilitaryRankRules(Rules& rules) {
    rules.on<msg::DceMilitaryRankInfo>([](const msg::DceMilitaryRankInfo&, Exchange& ex) { ex.reply(rankInfo(ex)); });
    // The rank's daily gems, once a server day; a rank without them, or taken today, is refused.
    rules.on<msg::DceMilitaryRankGetDailyReward>([](const msg::DceMilitaryRankGetDailyReward&, Exchange& ex) {
        msg::DseMilitaryRankGetDailyReward r;
        const auto* rank = rankRow(playerFigure(ex.state(), "militaryranktype"));
        auto& kept = ex.state()["gear"]["rank"];
        if (rank == nullptr || rank->gems <= 0 || markedToday(kept, "rewardDay", ex)) {
            r.set_issucess(false);
            return ex.reply(r);
        }
        markToday(kept, "rewardDay", ex);
        addToPlayer(ex.state(), "cash", rank->gems);
        pushPlayer(ex);
        r.set_issucess(true);
        r.set_num(rank->gems);
        ex.reply(r);
    });
    // A promotion to the next rank: its honour and gold taken, the rank
    // set; the record follows. Refused with the honour the next rank needs.
    rules.on<msg::DceMilitaryRankUpgrad>([](const msg::DceMilitaryRankUpgrad&, Exchange& ex) {
        msg::DseMilitaryRankUpgrad r;
        const auto* next = nextRankRow(rankRow(playerFigure(ex.state(), "militaryranktype")));
        if (next == nullptr) return ex.reply(r);
        r.set_cost_honour(next->honour);
        r.set_uptolevel(next->index);
        if (playerFigure(ex.state(), "militaryrankhon") < next->honour || playerFigure(ex.state(), "gold") < next->gold)
            return ex.reply(r);
        addToPlayer(ex.state(), "militaryrankhon", -next->honour);
        addToPlayer(ex.state(), "gold", -next->gold);
        ex.state()["player"]["militaryranktype"] = next->id;
        pushPlayer(ex);
        r.set_issucess(true);
        ex.reply(r);
    });
}

// The hangar's teams: five, each a list of aircraft.
constexpr int kPlaneTeams = 5;

void addPlanePieceRules(Rules& rules) {
    answerKept<msg::DceAirPlanePieceList, msg::DseAirPlanePieceList>(rules, "gear", "planePieces");
    // An aircraft composed of its pieces (all: as many as they make): the
    // pieces taken, the aircraft joins the hangar (whose list follows with
    // the pieces). 1 for too few pieces (5 for a piece the tables lack).
    rules.on<msg::DceAirPlaneCompose>([](const msg::DceAirPlaneCompose& q, Exchange& ex) {
        msg::DseAirPlaneCompose r;
        r.set_id(q.id());
        const auto* row = pieceRowOf(kPlanePieces, q.id());
        const long long held = row ? gearStack(ex, "planePieces", "planepiecelist", row->piece) : 0;
        const long long made = row == nullptr ? 0 : q.all() ? held / row->needed : held >= row->needed ? 1 : 0;
        if (made <= 0) {
            r.set_res(row == nullptr ? 5 : 1);
            return ex.reply(r);
        }
        addGearStack(ex, "planePieces", "planepiecelist", row->piece, -made * row->needed);
        auto planes = kept<msg::DseAirPlaneList>(ex.state(), "gear", "planes");
        for (long long i = 0; i < made; ++i) {
            const long long n = stateInt(ex.state(), "/gear/builtPlanes") + 1;
            ex.state()["gear"]["builtPlanes"] = n;
            auto& p = *planes.add_planelist();
            p.set_id(std::to_string(9100 + n));
            p.set_planeid(row->makes);
        }
        keep(ex.state(), "gear", "planes", planes);
        ex.reply(planes);
        ex.reply(kept<msg::DseAirPlanePieceList>(ex.state(), "gear", "planePieces"));
        r.set_res(0);
        ex.reply(r);
    });
    // Two teams change places; the teams follow. 1 for a team that is none.
    rules.on<msg::DceAirPlaneSwitchTeam>([](const msg::DceAirPlaneSwitchTeam& q, Exchange& ex) {
        auto teams = kept<msg::DseAirPlaneTeamList>(ex.state(), "gear", "teams");
        msg::DseAirPlaneSwitchTeam r;
        *r.mutable_team() = q.team();
        const bool usable = q.team_size() == 2 && q.team(0) != q.team(1) &&
                            std::all_of(q.team().begin(), q.team().end(), [](int t) { return t >= 1 && t <= kPlaneTeams; });
        if (!usable) {
            r.set_ret(1);
            return ex.reply(r);
        }
        while (teams.teamlist_size() < kPlaneTeams) teams.add_teamlist();
        teams.mutable_teamlist()->SwapElements(q.team(0) - 1, q.team(1) - 1);
        keep(ex.state(), "gear", "teams", teams);
        r.set_ret(0);
        ex.reply(r);
        ex.reply(teams);
    });
    // An aircraft choice box of the bag opened for the aircraft chosen: it
    // joins the hangar, whose list follows with the bag. False for a box not
    // held or an aircraft the tables lack.
    rules.on<msg::DceUseAirPlaneGift>([](const msg::DceUseAirPlaneGift& q, Exchange& ex) {
        msg::DseUseAirPlaneGift r;
        if (pieceRowMaking(kPlanePieces, q.selectid()) == nullptr || bagHeld(ex.state(), q.giftid()) < 1) {
            r.set_sucess(false);
            return ex.reply(r);
        }
        addBagItem(ex.state(), q.giftid(), -1);
        auto planes = kept<msg::DseAirPlaneList>(ex.state(), "gear", "planes");
        const long long n = stateInt(ex.state(), "/gear/builtPlanes") + 1;
        ex.state()["gear"]["builtPlanes"] = n;
        auto& p = *planes.add_planelist();
        p.set_id(std::to_string(9100 + n));
        p.set_planeid(q.selectid());
        keep(ex.state(), "gear", "planes", planes);
        ex.reply(planes);
        ex.reply(bagList(ex.state()));
        r.set_sucess(true);
        ex.reply(r);
    });
}

msg::SeikoData* heldSeiko(msg::DseSeikoList& list, const std::string& id) {
    for (auto& s : *list.mutable_seiko()->mutable_list())
        if (s.id() == id) return &s;
    return nullptr;
}

constexpr int kPieceSlots = 4;
// A forging's price in gold, and the values it offers, in turn.
constexpr long long kForgeGold = 500;

void addSeikoPieceRules(Rules& rules) {
    answerKept<msg::DceSeikoPieceList, msg::DseSeikoPieceList>(rules, "gear", "seikoPieces");
    // Precision equipment composed of its pieces (all: as many as they
    // make): the pieces taken, the pieces made join the list (which follows
    // with the pieces); the answer names them. 1 too few pieces, 2 a piece
    // the tables lack.
    rules.on<msg::DceComposeSeiko>([](const msg::DceComposeSeiko& q, Exchange& ex) {
        msg::DseComposeSeiko r;
        r.set_id(q.id());
        r.set_all(q.all() ? 1 : 0);
        const auto* row = pieceRowOf(kSeikoPieces, q.id());
        const long long held = row ? gearStack(ex, "seikoPieces", "seikopiecelist", row->piece) : 0;
        const long long made = row == nullptr ? 0 : q.all() ? held / row->needed : held >= row->needed ? 1 : 0;
        if (made <= 0) {
            r.set_res(row == nullptr ? 2 : 1);
            return ex.reply(r);
        }
        addGearStack(ex, "seikoPieces", "seikopiecelist", row->piece, -made * row->needed);
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        for (long long i = 0; i < made; ++i) {
            const long long n = stateInt(ex.state(), "/gear/builtSeiko") + 1;
            ex.state()["gear"]["builtSeiko"] = n;
            auto& s = *seiko.mutable_seiko()->add_list();
            s.set_id(std::to_string(7100 + n));
            s.set_seikoid(row->makes);
            s.set_upgradelevel(1);
            for (int v = 0; v < kPieceSlots; ++v) s.add_buffvaluelist(0);
        }
        keepSeiko(ex.state(), seiko);
        ex.reply(seiko);
        ex.reply(kept<msg::DseSeikoPieceList>(ex.state(), "gear", "seikoPieces"));
        auto* unit = r.add_seikounitlist();
        unit->set_seikoid(row->makes);
        unit->set_num(static_cast<int>(made));
        r.set_res(0);
        ex.reply(r);
    });
    // A forging of a piece held: its gold taken, new values offered beside
    // its own until they are kept or dropped (DceSaveForge); the piece and
    // the record follow. 1 for a piece not held, 2 too little gold.
    rules.on<msg::DceForgeSeiko>([](const msg::DceForgeSeiko& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        msg::DseForgeSeiko r;
        r.set_type(q.type());
        r.set_id(q.id());
        r.set_all(q.all());
        auto* s = heldSeiko(seiko, q.id());
        if (s == nullptr) r.set_res(1);
        else if (playerFigure(ex.state(), "gold") < kForgeGold) r.set_res(2);
        if (r.res() != 0) return ex.reply(r);
        const long long turn = stateInt(ex.state(), "/gear/forged") + 1;
        ex.state()["gear"]["forged"] = turn;
        s->clear_lastbuffvaluelist();
        for (int v = 0; v < kPieceSlots; ++v)
            s->add_lastbuffvaluelist(static_cast<int>((v < s->buffvaluelist_size() ? s->buffvaluelist(v) : 0) + (turn + v) % 3));
        keepSeiko(ex.state(), seiko);
        addToPlayer(ex.state(), "gold", -kForgeGold);
        countPlay(ex, Play::SeikoTrained);
        pushPlayer(ex);
        msg::DseUpdateSeiko u;
        *u.mutable_seiko() = *s;
        ex.reply(u);
        r.set_res(0);
        ex.reply(r);
    });
    // A piece's lock (0), pushed as its record; 1 for a piece not held.
    rules.on<msg::DceSeikoLockOpt>([](const msg::DceSeikoLockOpt& q, Exchange& ex) {
        auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        msg::DseSeikoLockOpt r;
        auto* s = heldSeiko(seiko, q.id());
        r.set_sucess(s ? 0 : 1);
        if (s != nullptr) {
            s->set_islocked(q.lock());
            keepSeiko(ex.state(), seiko);
            msg::DseUpdateSeiko u;
            *u.mutable_seiko() = *s;
            ex.reply(u);
        }
        ex.reply(r);
    });
    // The free pieces fitted to the ship of the fleet position named, one of
    // each type into its slot where the slot is empty, each a piece made for
    // the ship's type; the positions follow. 1 for a position without a
    // ship, 2 for no free piece that fits.
    rules.on<msg::DceAutoEquipSeikoSoldier>([](const msg::DceAutoEquipSeikoSoldier& q, Exchange& ex) {
        const auto seiko = kept<msg::DseSeikoList>(ex.state(), "gear", "seiko");
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseAutoEquipSeikoSoldier r;
        r.set_pos(q.pos());
        if (q.pos() < 1 || q.pos() > soldiers.soldierlist_size() || soldiers.soldierlist(q.pos() - 1).shipid() == "0" ||
            soldiers.soldierlist(q.pos() - 1).shipid().empty()) {
            r.set_res(1);
            return ex.reply(r);
        }
        std::vector<std::string> worn;
        for (const auto& s : soldiers.soldierlist())
            for (const auto& id : s.seikolist()) worn.push_back(id);
        auto& slots = *soldiers.mutable_soldierlist(q.pos() - 1)->mutable_seikolist();
        while (slots.size() < kPieceSlots) slots.Add("0");
        const int ship = shipTemplateOf(ex.state(), soldiers.soldierlist(q.pos() - 1).shipid());
        int fitted = 0;
        for (const auto& piece : seiko.seiko().list()) {
            if (std::find(worn.begin(), worn.end(), piece.id()) != worn.end()) continue;
            const auto* kind = rowOf(kSeikoFits, piece.seikoid());
            if (kind == nullptr || !seikoFitsShip(kind->id, ship)) continue;
            auto& slot = slots[kind->type - 1];
            if (!slot.empty() && slot != "0") continue;
            slot = piece.id();
            worn.push_back(piece.id());
            ++fitted;
        }
        if (fitted == 0) {
            r.set_res(2);
            return ex.reply(r);
        }
        keep(ex.state(), "fleet", "soldiers", soldiers);
        r.set_res(0);
        ex.reply(r);
        ex.reply(soldiers);
    });
}

// The stage tower's shop: six goods a day, rows of its goods table, each
// bought once for the price its row reads (precision points or gems) and
// giving the row's goods; a refresh free while free refreshes last, then
// for its gems.
constexpr int kTowerGoods = 6;
constexpr long long kTowerRefreshPrice = 20;
constexpr int kTowerFreeRefreshes = 1;
// The shop's operations as its screen sends them.
constexpr int kTowerShopRefresh = 1, kTowerShopBuy = 2;

const TowerShopRow* towerShopRow(int id) {
    for (const auto& r : kTowerShopRows)
        if (r.id == id) return &r;
    return nullptr;
}

json& towerShop(Exchange& ex) {
    auto& s = ex.state()["gear"]["towerShop"];
    startDay(s, ex, {"bought", "refreshed"});
    return s;
}

msg::DseSeikoShopData towerShopData(Exchange& ex) {
    auto& s = towerShop(ex);
    msg::DseSeikoShopData r;
    const long long refreshed = jsonInt(s.value("refreshed", json(0)));
    r.set_freetimes(static_cast<int>(std::max<long long>(0, kTowerFreeRefreshes - refreshed)));
    r.set_lastfreetime(static_cast<int>(jsonInt(s.value("lastrefresh", json(0)))));
    r.set_cash(static_cast<int>(refreshed >= kTowerFreeRefreshes ? kTowerRefreshPrice : 0));
    const long long shift = jsonInt(s.value("shift", json(0)));
    const auto& bought = s["bought"];
    for (int i = 1; i <= kTowerGoods; ++i) {
        auto* item = r.add_shoplist();
        item->set_id(static_cast<int>((i - 1 + shift) % kTowerGoods + 1));
        item->set_hasbuy(bought.is_array() && std::find(bought.begin(), bought.end(), json(i)) != bought.end());
        const auto* row = towerShopRow(item->id());
        item->set_isspecial(row != nullptr && row->special != 0);
    }
    return r;
}

void addTowerShopRules(Rules& rules) {
    rules.on<msg::DceSeikoShopData>([](const msg::DceSeikoShopData&, Exchange& ex) { ex.reply(towerShopData(ex)); });
    // 2: the goods at `pos` (from 1) bought for the price their row reads,
    // once a day, giving the row's goods; 1: the goods refreshed (free once a
    // day, then for gems). Refused: 1 too little to pay with, 2 bought
    // already, 3 no goods at that position or an operation the shop does not
    // have. The shop follows.
    rules.on<msg::DceSeikoShopHandle>([](const msg::DceSeikoShopHandle& q, Exchange& ex) {
        auto& s = towerShop(ex);
        msg::DseSeikoShopHandle r;
        r.set_type(q.type());
        if (q.type() == kTowerShopRefresh) {
            const long long refreshed = jsonInt(s.value("refreshed", json(0)));
            const long long price = refreshed >= kTowerFreeRefreshes ? kTowerRefreshPrice : 0;
            if (playerFigure(ex.state(), "cash") < price) {
                r.set_res(1);
                return ex.reply(r);
            }
            spendGems(ex, price);
            s["refreshed"] = refreshed + 1;
            s["lastrefresh"] = ex.now();
            s["shift"] = jsonInt(s.value("shift", json(0))) + 1;
            s["bought"] = json::array();
            if (price > 0) pushPlayer(ex);
        } else {
            const auto& bought = s["bought"];
            const TowerShopRow* row = q.type() == kTowerShopBuy && q.pos() >= 1 && q.pos() <= kTowerGoods
                                          ? towerShopRow(towerShopData(ex).shoplist(q.pos() - 1).id())
                                          : nullptr;
            // The price in its row's kind: precision points or gems.
            const char* purse = row != nullptr && row->costType == 4 ? "cash" : "seikocoin";
            if (row == nullptr) r.set_res(3);
            else if (bought.is_array() && std::find(bought.begin(), bought.end(), json(q.pos())) != bought.end()) r.set_res(2);
            else if (playerFigure(ex.state(), purse) < row->cost) r.set_res(1);
            if (r.res() != 0) return ex.reply(r);
            if (row->costType == 4) spendGems(ex, row->cost);
            else addToPlayer(ex.state(), purse, -row->cost);
            s["bought"].push_back(q.pos());
            msg::DropList given;
            auto* d = given.add_droplist();
            d->set_type(row->type), d->set_id(row->item), d->set_count(row->count);
            grantDrops(ex, given);
            pushPlayer(ex);
        }
        r.set_res(0);
        ex.reply(r);
        ex.reply(towerShopData(ex));
    });
}

// The runes of a ship: four slots, their levels the digit pairs of its rune
// number (slot 1 the highest); a level of slot n raises the figure it
// strengthens (hit points 60, attack 15, fire and explosion defence 10)
// and costs 500 gold a level reached. A slot stops at level 10, and at the
// ship's level.
constexpr int kRuneSlots = 4, kRuneTop = 10;
constexpr long long kRuneLevelGold = 500;

std::array<int, kRuneSlots> runeLevels(int runeid) {
    return {runeid / 1000000 % 100, runeid / 10000 % 100, runeid / 100 % 100, runeid % 100};
}

// One level of slot `slot` (1-4) of `ship`: 0, or the refusal (3 at the top, 6 too little gold, 7 the ship's level).
int runeUp(Exchange& ex, msg::ShipData& ship, int slot) {
    auto levels = runeLevels(ship.runeid());
    int& level = levels[static_cast<std::size_t>(slot - 1)];
    if (level >= kRuneTop) return 3;
    if (level + 1 > ship.level()) return 7;
    const long long gold = kRuneLevelGold * (level + 1);
    if (playerFigure(ex.state(), "gold") < gold) return 6;
    addToPlayer(ex.state(), "gold", -gold);
    ++level;
    switch (slot) {
    case 1: ship.set_maxhp(ship.maxhp() + 60); break;
    case 2: ship.set_attack(ship.attack() + 15); break;
    case 3: ship.set_firedefence(ship.firedefence() + 10); break;
    default: ship.set_explosiondefence(ship.explosiondefence() + 10); break;
    }
    ship.set_runeid(levels[0] * 1000000 + levels[1] * 10000 + levels[2] * 100 + levels[3]);
    return 0;
}

msg::ShipData* runeShip(msg::DseShipList& ships, const std::string& id) {
    for (auto& s : *ships.mutable_shiplist())
        if (s.id() == id) return &s;
    return nullptr;
}

void addRuneRules(Rules& rules) {
    // A level of one slot: the ship's record and the commander's follow,
    // before the answer. 1 a ship not held, 2 a slot that is none.
    rules.on<msg::DceRunesUpgrade>([](const msg::DceRunesUpgrade& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseRunesUpgrade r;
        r.set_shipid(q.shipid());
        r.set_index(q.index());
        auto* ship = runeShip(ships, q.shipid());
        if (ship == nullptr) r.set_error(1);
        else if (q.index() < 1 || q.index() > kRuneSlots) r.set_error(2);
        else r.set_error(runeUp(ex, *ship, q.index()));
        if (r.error() == 0) {
            keep(ex.state(), "fleet", "ships", ships);
            msg::DseUpdateShip u;
            *u.add_ships() = *ship;
            ex.reply(u);
            pushPlayer(ex);
        }
        ex.reply(r);
    });
    // A level of every slot that can rise; 13 when none can.
    rules.on<msg::DceRunesUpgradeOnekey>([](const msg::DceRunesUpgradeOnekey& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseRunesUpgradeOnekey r;
        r.set_shipid(q.shipid());
        auto* ship = runeShip(ships, q.shipid());
        if (ship == nullptr) {
            r.set_error(1);
            return ex.reply(r);
        }
        int raised = 0;
        for (int slot = 1; slot <= kRuneSlots; ++slot) raised += runeUp(ex, *ship, slot) == 0 ? 1 : 0;
        r.set_error(raised > 0 ? 0 : 13);
        if (raised > 0) {
            keep(ex.state(), "fleet", "ships", ships);
            msg::DseUpdateShip u;
            *u.add_ships() = *ship;
            ex.reply(u);
            pushPlayer(ex);
        }
        ex.reply(r);
    });
}

}  // namespace

void addGearShopWorld(nlohmann::json& world) {
    auto& gear = world["state"]["gear"];
    gear["captainPieces"] =
        textToJson<msg::DseCaptainPieceList>("captainpiecelist { id: 2101 count: 12 } captainpiecelist { id: 2104 count: 3 }");
    gear["captainExchanges"] = textToJson<msg::DseExchangeCaptainCount>(
        "exchangecaptaincountdata { id: 1 count: 0 } exchangecaptaincountdata { id: 2 count: 1 }");
    gear["talentRedBall"] = json::array({2});
    gear["medal"] = textToJson<msg::DseMedalData>("juniorstar: 12 seniorstar: 3 medal: 2");
    gear["planePieces"] = textToJson<msg::DseAirPlanePieceList>("planepiecelist { id: 1001 count: 6 }");
    gear["seikoPieces"] = textToJson<msg::DseSeikoPieceList>("seikopiecelist { id: 1 count: 4 }");
}

void addGearShopRules(Rules& rules) {
    addCaptainPieceRules(rules);
    addMedalLevelRules(rules);
    addMilitaryRankRules(rules);
    addPlanePieceRules(rules);
    addSeikoPieceRules(rules);
    addTowerShopRules(rules);
    addRuneRules(rules);
}

}  // namespace kh::devserver::world
