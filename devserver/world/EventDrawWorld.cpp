// The world of legendary captain and warship draws, the lucky goddess and
// the token exploration draws (ghost ship, gold leader, limited warship).
// Costs are fixed; no balance rules.
//
// Every draw takes its results, in order, from the scripted list
// state["events"]["drawScript"] (drops {type, id, count}; the limited warship
// draws blueprints in turn instead), starting where the last draw stopped
// (state["events"]["drawScriptAt"]) and wrapping round; a test that posts
// its own list through /control/state chooses what the next draws give.
// Tokens and orders are bag items (state["bag"]["items"], none at the start); a change of them
// or of the gems is pushed as the bag list and the commander's record.
//   state["events"]["luckgirl"]:  pool, points, claimed point rewards, free token taken, last free draw, winners
//   state["events"]["ghostship"]: tokens, free exploration taken, score
//   state["events"]["goldleader"] / ["goldleader49"]: instance 39's / 49's points, free order ready (lasttime)
//   state["events"]["limitship"]: rank, score, free draws, last free time
//   state["events"]["legendary_captain"] / ["legendary_ship"]: score, free draws

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "EventPrizeRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kDrawGoddess = 16, kDrawGhost = 11, kDrawLimited = 13, kDrawGold = 39, kDrawGoldSecond = 49;
// A week after the standard world's server opening (1690000000).
constexpr long long kDrawWeekAfterOpening = 1690000000 + 7 * 86400;
constexpr int kDrawCaptain = 84, kDrawShip = 83;
constexpr int kLimitedShipRanking = 6;  // the limited warship's ranking type
// The goddess's free and paid token items, the gold leader's order item.
constexpr int kDrawFreeToken = 2101, kDrawPaidToken = 2102, kDrawOrder = 2103;
// Gem prices.
constexpr long long kDrawTokenOne = 100, kDrawTokenTen = 900;
constexpr long long kDrawGhostOne = 50, kDrawGhostTen = 450, kDrawGhostFifty = 2200;
constexpr long long kDrawOrderOne = 20, kDrawOrderTen = 180;
constexpr long long kDrawLimitedBlue = 100, kDrawLimitedRed = 900;
constexpr long long kDrawLegendOne = 100, kDrawLegendTen = 900;
// A purchase of goods the world does not sell (the reply's general code).
constexpr int kDrawNothingOnSale = 2;
constexpr long long kDrawGoddessFreeEvery = 21600;  // seconds between the goddess's free draws
// The blueprints the limited warship's draws give, in turn.
constexpr int kDrawLimitedPapers[] = {1301, 1101, 1201};

json drawScriptDefault() {
    return json::array({{{"type", 1}, {"id", 1004}, {"count", 2}},
                        {{"type", 3}, {"id", 0}, {"count", 5000}},
                        {{"type", 1}, {"id", 1010}, {"count", 1}},
                        {{"type", 4}, {"id", 0}, {"count", 50}},
                        {{"type", 1}, {"id", 1005}, {"count", 1}}});
}

json& drawArea(Exchange& ex, const char* event) { return ex.state()["events"][event]; }

// The next n results of the scripted list.
std::vector<msg::DropData> drawNext(Exchange& ex, int n) {
    auto& events = ex.state()["events"];
    if (!events["drawScript"].is_array() || events["drawScript"].empty()) events["drawScript"] = drawScriptDefault();
    const auto& script = events["drawScript"];
    long long at = jsonInt(events["drawScriptAt"], 0);
    std::vector<msg::DropData> out;
    for (int i = 0; i < n; ++i) {
        const auto& e = script[static_cast<std::size_t>(at % static_cast<long long>(script.size()))];
        msg::DropData d;
        d.set_type(static_cast<int>(jsonInt(e["type"], 1)));
        d.set_id(static_cast<int>(jsonInt(e["id"], 0)));
        d.set_count(static_cast<int>(jsonInt(e["count"], 1)));
        out.push_back(d);
        ++at;
    }
    events["drawScriptAt"] = at;
    return out;
}

void drawFill(msg::DropList& list, const std::vector<msg::DropData>& drops) {
    for (const auto& d : drops) *list.add_droplist() = d;
}

long long drawHeld(Exchange& ex, int id) {
    for (const auto& e : ex.state()["bag"]["items"])
        if (e.value("id", 0) == id) return e.value("count", 0LL);
    return 0;
}

void drawAddItem(Exchange& ex, int id, long long by) {
    auto& list = ex.state()["bag"]["items"];
    if (!list.is_array()) list = json::array();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it).value("id", 0) != id) continue;
        const long long now = (*it).value("count", 0LL) + by;
        if (now <= 0)
            list.erase(it);
        else
            (*it)["count"] = now;
        return;
    }
    if (by > 0) list.push_back({{"id", id}, {"count", by}});
}

void drawPushBag(Exchange& ex) {
    msg::DsePropList m;
    for (const auto& e : ex.state()["bag"]["items"]) {
        auto* p = m.add_proplist();
        p->set_id(e.value("id", 0));
        p->set_count(e.value("count", 0));
    }
    ex.reply(m);
}

// Takes the gems when the commander has them.
bool drawPay(Exchange& ex, long long gems) {
    if (playerFigure(ex.state(), "cash") < gems) return false;
    spendGems(ex, gems);
    return true;
}

// ---- the legendary draws (op_type 0 info, 1 one, 2 ten, 3 free) ----

template <class Reply, class Request>
void legendaryDraw(const Request& q, Exchange& ex, const char* event) {
    auto& area = drawArea(ex, event);
    Reply r;
    r.set_op_type(q.op_type());
    int n = 0, res = 0;
    bool paid = false;
    switch (q.op_type()) {
        case 0: break;
        case 1:
        case 2:
            n = q.op_type() == 1 ? 1 : 10;
            if (!drawPay(ex, n == 1 ? kDrawLegendOne : kDrawLegendTen))
                res = 3;
            else
                paid = true;
            break;
        case 3:
            if (jsonInt(area["free"], 0) <= 0)
                res = 2;
            else {
                area["free"] = jsonInt(area["free"], 0) - 1;
                n = 1;
            }
            break;
        default: res = 1; break;
    }
    r.set_res(res);
    if (res == 0 && n > 0) {
        drawFill(*r.mutable_drop_list(), drawNext(ex, n));
        area["score"] = jsonInt(area["score"], 0) + 10LL * n;
        grantDrops(ex, r.drop_list());
    }
    const long long score = jsonInt(area["score"], 0);
    r.set_score(static_cast<int>(score));
    r.set_free_explore_count(static_cast<int>(jsonInt(area["free"], 0)));
    struct Shown {
        const char* uid;
        const char* name;
        int score;
    };
    for (const Shown& s : {Shown{"30003", "Greywake", 320}, Shown{"30002", "Tidewatch", 240}, Shown{"30004", "Saltmarsh", 150}}) {
        auto* row = r.add_rank_list();
        row->set_uid(s.uid);
        row->set_name(s.name);
        row->set_score(s.score);
        row->set_region(1);
    }
    r.set_rank(score >= 320 ? 1 : score >= 240 ? 2 : score >= 150 ? 3 : 4);
    ex.reply(r);
    if (paid) pushPlayer(ex);
}

// ---- the lucky goddess ----

msg::DseLuckyGoddessData goddessData(Exchange& ex) {
    auto& area = drawArea(ex, "luckgirl");
    msg::DseLuckyGoddessData r;
    r.set_lastfreetime(static_cast<int>(jsonInt(area["lastfreetime"], 0)));
    r.set_poolnum(static_cast<int>(jsonInt(area["pool"], 0)));
    r.set_propnum(static_cast<int>(drawHeld(ex, kDrawFreeToken) + drawHeld(ex, kDrawPaidToken)));
    for (const auto& w : area["winners"]) {
        auto* d = r.add_data();
        d->set_uid(w.value("uid", ""));
        d->set_name(w.value("name", ""));
        d->set_region(1);
        d->set_tiem(static_cast<int>(jsonInt(w["time"], 0)));
        d->mutable_drop()->set_type(static_cast<int>(jsonInt(w["type"], 1)));
        d->mutable_drop()->set_id(static_cast<int>(jsonInt(w["id"], 0)));
        d->mutable_drop()->set_count(static_cast<int>(jsonInt(w["count"], 1)));
    }
    return r;
}

// Takes n tokens, the free kind first; false (nothing taken) when short.
bool goddessTakeTokens(Exchange& ex, int n) {
    const long long free = drawHeld(ex, kDrawFreeToken), paid = drawHeld(ex, kDrawPaidToken);
    if (free + paid < n) return false;
    const long long fromFree = std::min<long long>(free, n);
    drawAddItem(ex, kDrawFreeToken, -fromFree);
    drawAddItem(ex, kDrawPaidToken, -(n - fromFree));
    return true;
}

void goddessWin(Exchange& ex, const std::vector<msg::DropData>& drops) {
    auto& area = drawArea(ex, "luckgirl");
    area["pool"] = jsonInt(area["pool"], 0) + 10LL * static_cast<long long>(drops.size());
    area["points"] = jsonInt(area["points"], 0) + 10LL * static_cast<long long>(drops.size());
    if (!area["winners"].is_array()) area["winners"] = json::array();
    const auto record = playerRecord(ex.state());
    const json winner = {{"uid", ex.uid()},           {"name", record.name()},
                         {"time", ex.now()},          {"type", drops.front().type()},
                         {"id", drops.front().id()}, {"count", drops.front().count()}};
    area["winners"].insert(area["winners"].begin(), winner);
    while (area["winners"].size() > 5) area["winners"].erase(area["winners"].size() - 1);
}

void goddessDraw(const msg::DceLuckyGoddnessForCharge& q, Exchange& ex) {
    msg::DseLuckyGoddnessForCharge r;
    r.set_type(q.type());
    const int n = q.type() == 1 ? 10 : 1;
    if (q.type() != 0 && q.type() != 1) {
        r.set_result(2);
    } else if (!goddessTakeTokens(ex, n)) {
        r.set_result(1);
    } else {
        const auto drops = drawNext(ex, n);
        drawFill(*r.mutable_droplist(), drops);
        drawFill(*r.mutable_reallist(), drops);
        goddessWin(ex, drops);
        // The draws (what the result shows, reallist) join the account; the bag follows with the tokens taken.
        grantDrops(ex, r.reallist());
        drawPushBag(ex);
        r.set_result(0);
    }
    ex.reply(r);
}

void goddessFree(Exchange& ex) {
    auto& area = drawArea(ex, "luckgirl");
    msg::DseLuckyGoddessForFree r;
    if (ex.now() - jsonInt(area["lastfreetime"], 0) < kDrawGoddessFreeEvery) {
        r.set_res(3);
    } else {
        area["lastfreetime"] = ex.now();
        const auto drops = drawNext(ex, 1);
        drawFill(*r.mutable_droplist(), drops);
        drawFill(*r.mutable_reallist(), drops);
        goddessWin(ex, drops);
        grantDrops(ex, r.reallist());
        r.set_res(0);
    }
    ex.reply(r);
}

void goddessBuy(const msg::DceLuckyGodBuyItem& q, Exchange& ex) {
    auto& area = drawArea(ex, "luckgirl");
    msg::DseLuckyGodBuyItem r;
    r.set_id(q.id());
    r.set_mode(q.mode());
    bool paid = false;
    if (q.mode() == 1 && q.id() == 1) {
        if (jsonInt(area["freetoken"], 0) != 0) {
            r.set_res(2);
        } else {
            area["freetoken"] = 1;
            drawAddItem(ex, kDrawFreeToken, 1);
            r.set_res(0);
        }
    } else if (q.mode() == 2 && (q.id() == 1 || q.id() == 2)) {
        if (!drawPay(ex, q.id() == 1 ? kDrawTokenOne : kDrawTokenTen)) {
            r.set_res(1);
        } else {
            drawAddItem(ex, kDrawPaidToken, q.id() == 1 ? 1 : 10);
            paid = true;
            r.set_res(0);
        }
    } else {
        r.set_res(4);
    }
    ex.reply(r);
    if (r.res() == 0) drawPushBag(ex);
    if (paid) pushPlayer(ex);
}

msg::DseGoddessRewardData goddessRewards(Exchange& ex) {
    auto& area = drawArea(ex, "luckgirl");
    msg::DseGoddessRewardData r;
    r.set_points(static_cast<int>(jsonInt(area["points"], 0)));
    for (const auto& i : area["claimed"]) r.add_rewardlist(static_cast<int>(jsonInt(i, 0)));
    return r;
}

// A point reward claimed: one of the table's (else 3), not claimed yet (else
// 2), whose points the account has (else 1), brings its drop.
void goddessReward(const msg::DceGoddessReward& q, Exchange& ex) {
    auto& area = drawArea(ex, "luckgirl");
    if (!area["claimed"].is_array()) area["claimed"] = json::array();
    msg::DseGoddessReward r;
    bool taken = false;
    for (const auto& i : area["claimed"]) taken = taken || jsonInt(i, 0) == q.index();
    const PointsDropRow* reward = nullptr;
    for (const auto& g : kGoddessRewards)
        if (g.id == q.index()) reward = &g;
    if (reward == nullptr)
        r.set_res(3);
    else if (taken)
        r.set_res(2);
    else if (jsonInt(area["points"], 0) < reward->need)
        r.set_res(1);
    else {
        area["claimed"].push_back(q.index());
        r.set_res(0);
    }
    ex.reply(r);
    if (r.res() != 0) return;
    msg::DropList drops;
    auto* d = drops.add_droplist();
    d->set_type(reward->type), d->set_id(reward->item), d->set_count(reward->count);
    grantDrops(ex, drops);
}

// ---- the ghost-ship treasure ----

int ghostCount(int type) { return type == 1 ? 1 : type == 2 ? 10 : type == 4 ? 50 : 0; }

msg::DseGhostShipData ghostData(Exchange& ex) {
    auto& area = drawArea(ex, "ghostship");
    msg::DseGhostShipData r;
    const bool free = jsonInt(area["freeused"], 0) == 0;
    r.set_costfreetimes(free ? 1 : 0);
    r.set_totalcount(static_cast<int>(jsonInt(area["tokens"], 0)));
    r.set_canfree(free);
    return r;
}

void ghostBuy(const msg::DceBuyGhostShip& q, Exchange& ex) {
    auto& area = drawArea(ex, "ghostship");
    msg::DseBuyGhostShip r;
    r.set_type(q.type());
    const int n = ghostCount(q.type());
    const long long price = n == 1 ? kDrawGhostOne : n == 10 ? kDrawGhostTen : kDrawGhostFifty;
    if (n == 0)
        r.set_res(2);
    else if (!drawPay(ex, price))
        r.set_res(1);
    else {
        area["tokens"] = jsonInt(area["tokens"], 0) + n;
        r.set_res(0);
    }
    ex.reply(r);
    if (r.res() == 0) pushPlayer(ex);
}

void ghostExplore(const msg::DceGhostShip& q, Exchange& ex) {
    auto& area = drawArea(ex, "ghostship");
    msg::DseGhostShip r;
    r.set_reqid(q.id());
    r.set_mode(q.id());
    int n = 0;
    if (q.id() == 3) {
        if (jsonInt(area["freeused"], 0) != 0)
            r.set_res(3);
        else {
            area["freeused"] = 1;
            n = 1;
        }
    } else {
        const int want = q.id() == 1 ? 1 : q.id() == 2 ? 10 : q.id() == 4 ? 50 : 0;
        if (want == 0)
            r.set_res(2);
        else if (jsonInt(area["tokens"], 0) < want)
            r.set_res(1);
        else {
            area["tokens"] = jsonInt(area["tokens"], 0) - want;
            n = want;
        }
    }
    if (n > 0) {
        r.set_res(0);
        drawFill(*r.mutable_droplist(), drawNext(ex, n));
        area["score"] = jsonInt(area["score"], 0) + 10LL * n;
        grantDrops(ex, r.droplist());
    }
    ex.reply(r);
    if (n > 0) ex.reply(ghostData(ex));
}

// ---- the gold leader ----

// The gold leader runs as two instances, 39 and 49, each with its own points
// and free order (the orders themselves are one bag item); nullptr for any
// other instance, which has not started (1).
json* goldArea(Exchange& ex, int funcid) {
    if (funcid == kDrawGold) return &drawArea(ex, "goldleader");
    if (funcid == kDrawGoldSecond) return &drawArea(ex, "goldleader49");
    return nullptr;
}

msg::DseGoldLeaderInfo goldInfo(Exchange& ex, int funcid) {
    msg::DseGoldLeaderInfo r;
    r.set_funcid(funcid);
    json* at = goldArea(ex, funcid);
    if (at == nullptr) {
        r.set_sucess(1);
        return r;
    }
    auto& area = *at;
    r.set_sucess(0);
    r.set_point(static_cast<int>(jsonInt(area["points"], 0)));
    r.set_lasttime(static_cast<int>(jsonInt(area.contains("lasttime") ? area["lasttime"] : json(1), 1)));
    struct Shown {
        const char* uid;
        const char* name;
        int score;
    };
    int rank = 0;
    for (const Shown& s : {Shown{"30003", "Greywake", 300}, Shown{"30002", "Tidewatch", 210}}) {
        auto* row = r.mutable_rank()->add_list();
        row->set_uid(s.uid);
        row->set_name(s.name);
        row->set_rank(++rank);
        row->set_score(s.score);
    }
    return r;
}

void goldBuy(const msg::DceGoldLeaderBuyOrder& q, Exchange& ex) {
    msg::DseGoldLeaderBuyOrder r;
    r.set_num(q.num());
    r.set_funcid(q.funcid());
    const long long price = q.num() == 1 ? kDrawOrderOne : q.num() == 10 ? kDrawOrderTen : q.num() == 50 ? kDrawOrderTen * 5 : -1;
    if (goldArea(ex, q.funcid()) == nullptr)
        r.set_sucess(1);
    else if (price < 0)
        r.set_sucess(2);
    else if (!drawPay(ex, price))
        r.set_sucess(3);
    else {
        drawAddItem(ex, kDrawOrder, q.num());
        r.set_sucess(0);
    }
    ex.reply(r);
    if (r.sucess() == 0) {
        drawPushBag(ex);
        pushPlayer(ex);
    }
}

void goldExplore(const msg::DceGoldLeaderExplore& q, Exchange& ex) {
    json* area = goldArea(ex, q.funcid());
    msg::DseGoldLeaderExplore r;
    r.set_funcid(q.funcid());
    const int n = q.times();
    if (area == nullptr)
        r.set_sucess(1);
    else if (n != 1 && n != 10 && n != 50)
        r.set_sucess(2);
    else if (drawHeld(ex, kDrawOrder) < n)
        r.set_sucess(4);
    else {
        // Ten points an exploration: the reply names this exploration's, the instance keeps the sum.
        drawAddItem(ex, kDrawOrder, -n);
        (*area)["points"] = jsonInt((*area)["points"], 0) + 10LL * n;
        drawFill(*r.mutable_items(), drawNext(ex, n));
        r.set_points(10 * n);
        r.set_sucess(0);
        grantDrops(ex, r.items());
    }
    ex.reply(r);
    if (r.sucess() == 0) {
        drawPushBag(ex);
        ex.reply(goldInfo(ex, q.funcid()));
    }
}

void goldFree(const msg::DceGoldLeaderGetOrder& q, Exchange& ex) {
    json* area = goldArea(ex, q.funcid());
    msg::DseGoldLeaderGetOrder r;
    r.set_funcid(q.funcid());
    if (area == nullptr)
        r.set_sucess(1);
    else if (jsonInt(area->contains("lasttime") ? (*area)["lasttime"] : json(1), 1) == 0)
        r.set_sucess(2);
    else {
        (*area)["lasttime"] = 0;
        drawAddItem(ex, kDrawOrder, 1);
        r.set_sucess(0);
    }
    ex.reply(r);
    if (r.sucess() == 0) drawPushBag(ex);
}

// ---- the limited warship (mode 1 blue: free while free draws last, mode 2 red: ten) ----

msg::DseLimitShipData limitedData(Exchange& ex) {
    auto& area = drawArea(ex, "limitship");
    msg::DseLimitShipData r;
    const long long score = jsonInt(area["score"], 0);
    // The commander's place is the limited warship's ranking's.
    r.set_rank(rankingPlace(ex.state(), kLimitedShipRanking));
    r.set_totalscore(static_cast<int>(score));
    r.set_freetimes(static_cast<int>(jsonInt(area["freetimes"], 1)));
    r.set_lastfreetime(static_cast<int>(jsonInt(area["lastfreetime"], 0)));
    return r;
}

void limitedDraw(const msg::DceLimitShip& q, Exchange& ex) {
    auto& area = drawArea(ex, "limitship");
    msg::DseLimitShip r;
    r.set_mode(q.mode());
    int n = 0;
    bool paid = false;
    if (q.mode() == 1) {
        if (jsonInt(area["freetimes"], 1) > 0) {
            area["freetimes"] = jsonInt(area["freetimes"], 1) - 1;
            area["lastfreetime"] = ex.now();
            n = 1;
        } else if (drawPay(ex, kDrawLimitedBlue)) {
            n = 1;
            paid = true;
        }
    } else if (q.mode() == 2) {
        if (drawPay(ex, kDrawLimitedRed)) {
            n = 10;
            paid = true;
        }
    }
    if (n == 0) {
        r.set_res(q.mode() == 1 || q.mode() == 2 ? 1 : 2);
    } else {
        r.set_res(0);
        // Each draw gives a blueprint, in turn of the three kinds; they join the blueprints held.
        const long long drawn = jsonInt(area["drawn"], 0);
        msg::DropList papers;
        for (int i = 0; i < n; ++i) {
            const int paper = kDrawLimitedPapers[(drawn + i) % std::size(kDrawLimitedPapers)];
            r.add_paperlist(paper);
            auto* d = papers.add_droplist();
            d->set_type(6), d->set_id(paper), d->set_count(1);
        }
        area["drawn"] = drawn + n;
        area["score"] = jsonInt(area["score"], 0) + 10LL * n;
        grantDrops(ex, papers);
    }
    r.set_score(static_cast<int>(jsonInt(area["score"], 0)));
    ex.reply(r);
    if (n > 0) ex.reply(limitedData(ex));
    if (paid) pushPlayer(ex);
}

}  // namespace

void addEventDrawWorld(nlohmann::json& world) {
    auto& events = world["state"]["events"];
    events["drawScript"] = drawScriptDefault();
    events["drawScriptAt"] = 0;
    events["luckgirl"] = {{"pool", 12000}, {"points", 0}, {"claimed", json::array()}, {"freetoken", 0}, {"lastfreetime", 0},
                          {"winners", json::array({{{"uid", "30002"}, {"name", "Tidewatch"}, {"time", 0}, {"type", 4}, {"id", 0}, {"count", 500}}})}};
    events["ghostship"] = {{"tokens", 3}, {"freeused", 0}, {"score", 0}};
    events["goldleader"] = {{"points", 0}, {"lasttime", 1}};
    events["goldleader49"] = {{"points", 0}, {"lasttime", 1}};
    events["limitship"] = {{"score", 0}, {"freetimes", 1}, {"lastfreetime", 0}};
    events["legendary_captain"] = {{"score", 0}, {"free", 1}};
    events["legendary_ship"] = {{"score", 0}, {"free", 1}};
    // No tokens or orders in the bag at the start: the free claims give the first.

    // The goddess's prices (1, 2), the toasts' values (9, 10) and token items (11, 12).
    addEventSwitch(world, kDrawGoddess,
                          std::to_string(kDrawTokenOne) + "|" + std::to_string(kDrawTokenTen) + "|0|0|0|0|0|0|100|900|" +
                              std::to_string(kDrawFreeToken) + "|" + std::to_string(kDrawPaidToken));
    addEventSwitch(world, kDrawGhost);
    addEventSwitch(world, kDrawLimited);
    // The gold leader's order item (1) and order prices (7, 8).
    const std::string gold = std::to_string(kDrawOrder) + "|0|0|0|0|0|" + std::to_string(kDrawOrderOne) + "|" +
                             std::to_string(kDrawOrderTen);
    // The gold leader's entries open only for a switch that started two (39)
    // and six (49) days after the server's opening day: a week after it.
    addEventSwitch(world, kDrawGold, gold);
    world["state"]["switches"]["rows"].back()["start"] = kDrawWeekAfterOpening;
    addEventSwitch(world, kDrawGoldSecond, gold);
    world["state"]["switches"]["rows"].back()["start"] = kDrawWeekAfterOpening;
    addEventSwitch(world, kDrawShip);
    addEventSwitch(world, kDrawCaptain);
}

void addEventDrawRules(Rules& rules) {
    rules.on<msg::DceLegendaryCaptainOp>([](const msg::DceLegendaryCaptainOp& q, Exchange& ex) {
        legendaryDraw<msg::DseLegendaryCaptainOp>(q, ex, "legendary_captain");
    });
    rules.on<msg::DceLegendaryShipOp>([](const msg::DceLegendaryShipOp& q, Exchange& ex) {
        legendaryDraw<msg::DseLegendaryShipOp>(q, ex, "legendary_ship");
    });

    rules.on<msg::DceLuckyGoddessData>([](const msg::DceLuckyGoddessData&, Exchange& ex) { ex.reply(goddessData(ex)); });
    rules.on<msg::DceLuckyGoddnessForCharge>(goddessDraw);
    rules.on<msg::DceLuckyGoddessForFree>([](const msg::DceLuckyGoddessForFree&, Exchange& ex) { goddessFree(ex); });
    rules.on<msg::DceLuckyGodBuyItem>(goddessBuy);
    rules.on<msg::DceGoddessRewardData>([](const msg::DceGoddessRewardData&, Exchange& ex) { ex.reply(goddessRewards(ex)); });
    rules.on<msg::DceGoddessReward>(goddessReward);

    rules.on<msg::DceGhostShipData>([](const msg::DceGhostShipData&, Exchange& ex) { ex.reply(ghostData(ex)); });
    rules.on<msg::DceBuyGhostShip>(ghostBuy);
    rules.on<msg::DceGhostShip>(ghostExplore);

    rules.on<msg::DceGoldLeaderInfo>([](const msg::DceGoldLeaderInfo& q, Exchange& ex) { ex.reply(goldInfo(ex, q.funcid())); });
    rules.on<msg::DceGoldLeaderBuyOrder>(goldBuy);
    rules.on<msg::DceGoldLeaderExplore>(goldExplore);
    rules.on<msg::DceGoldLeaderGetOrder>(goldFree);

    rules.on<msg::DceLimitShipData>([](const msg::DceLimitShipData&, Exchange& ex) { ex.reply(limitedData(ex)); });
    rules.on<msg::DceLimitShip>(limitedDraw);
    // The limited warship's purchases: no table or event setting names goods
    // or prices for them, and no screen offers one, so the world sells none:
    // a purchase of any item is refused (the general code) and takes nothing.
    rules.on<msg::DceLimitShipBuyItem>([](const msg::DceLimitShipBuyItem& q, Exchange& ex) {
        msg::DseLimitShipBuyItem r;
        r.set_id(q.id());
        r.set_mode(q.mode());
        r.set_res(kDrawNothingOnSale);
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
