// The world of card flips, coastal storm and thunder bombing, the anniversary review.
// Costs are fixed; no balance rules.
//
// Card flips: a deal is the nine prizes of the event's "deck" (1 to 9 small
// gold packs; a test may replace the list through /control/state); the k-th
// card turned shows the k-th prize, whatever board position the player chose. The refit flip has
// three free turns, then a turn costs 10 gems and a new deal 100; the lucky
// flip starts with five tickets, a turn takes one and a new deal costs 50
// gems; its ranking puts the player first with a point per card turned.
// Coastal storm: three free fires and one free bomb; thunder bombing: one free
// bomb, which pays for a shot of either kind (one or ten), as its screen says.
// A paid attack costs 50 gems (a ten-shot 450) and every attack scores 10 per
// shot and drops a small gold pack per shot; a score reward the score reaches
// can be claimed once and gives the gift of its row (EventPrizeRows.h).
// The anniversary review: one free low challenge, books at 20 gems; a fight
// spends a book and plays the line-up against the tier's fleet of the
// edition (threeYearsBattle.txt); won, it brings the stage's event item; a
// sweep of n battles is only for a stage already won, spends n books and
// sends the n battles' results at once, each item won as its fight is; a
// combine spends one of each item of edition one.

#include <algorithm>
#include <optional>
#include <string>

#include "BattleReport.h"
#include "EventPrizeRows.h"
#include "ModeFleetRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// The prizes and drops: small gold packs.
constexpr int kCardPrizeItem = 1001;
constexpr long long kCardRefitTurnGems = 10;
constexpr long long kCardRefitRestartGems = 100;
constexpr long long kCardLuckyRestartGems = 50;
// The review's refusal of a sweep of a stage not won yet.
constexpr int kCardReviewNotWon = 6;
constexpr long long kCardAttackGems = 50;
constexpr long long kCardTenShotGems = 450;
constexpr long long kCardBookGems = 20;

json cardDeck() {
    json deck = json::array();
    for (int k = 1; k <= 9; ++k) deck.push_back({{"type", 1}, {"id", kCardPrizeItem}, {"count", k}});
    return deck;
}

json& cardEvent(Exchange& ex, const char* name) { return ex.state()["events"][name]; }

void cardDropList(const json& list, msg::DropList& out) {
    out.Clear();
    if (!list.is_array()) return;
    for (const auto& d : list) {
        auto* drop = out.add_droplist();
        drop->set_type(static_cast<int>(jsonInt(d.value("type", json(0)))));
        drop->set_id(static_cast<int>(jsonInt(d.value("id", json(0)))));
        drop->set_count(static_cast<int>(jsonInt(d.value("count", json(0)))));
    }
}

// The deal of an event: its cards, the positions turned and the prizes shown in turning order.
struct CardTurns {
    json cards = json::array(), opened = json::array(), rewards = json::array(), real = json::array();
};

CardTurns cardTurns(const json& e) {
    CardTurns t;
    if (e.contains("cards")) t.cards = e["cards"];
    if (e.contains("opened")) t.opened = e["opened"];
    if (e.contains("rewards")) t.rewards = e["rewards"];
    if (e.contains("real")) t.real = e["real"];
    return t;
}

void cardNewDeal(json& e) {
    e["cards"] = e.contains("deck") ? e["deck"] : cardDeck();
    e["opened"] = json::array();
    e["rewards"] = json::array();
    e["real"] = json::array();
}

// Turns position `pos`: 0 when it is turned, else the code of the refusal.
int cardTurn(json& e, int pos) {
    const auto t = cardTurns(e);
    if (t.cards.empty() || pos < 1 || pos > 9) return 3;
    for (const auto& p : t.opened)
        if (jsonInt(p) == pos) return 3;
    const std::size_t k = t.opened.size();
    if (k >= t.cards.size()) return 5;
    e["opened"].push_back(pos);
    e["rewards"].push_back(t.cards[k]);
    e["real"].push_back(static_cast<int>(k + 1));
    return 0;
}

// The prize of the card turned last joins the account.
void cardGrantLastTurned(Exchange& ex, const json& e) {
    const auto t = cardTurns(e);
    if (t.rewards.empty()) return;
    json last = json::array({t.rewards.back()});
    msg::DropList won;
    cardDropList(last, won);
    grantDrops(ex, won);
}

template <class Ints>
void cardInts(const json& list, Ints* out) {
    out->Clear();
    for (const auto& v : list) out->Add(static_cast<int>(jsonInt(v)));
}

// ---- the refit card flip ----

void cardRefitRule(const msg::DceModernMod& q, Exchange& ex) {
    auto& e = cardEvent(ex, "refitFlip");
    if (!e.contains("free")) e["free"] = 3;
    int ret = 0;
    switch (q.opcode()) {
        case 2:
            cardNewDeal(e);
            e["paper"] = q.paperid();
            break;
        case 3: {
            const bool free = jsonInt(e["free"]) > 0;
            if (!free && playerFigure(ex.state(), "cash") < kCardRefitTurnGems) {
                ret = 3;
                break;
            }
            ret = cardTurn(e, q.pos());
            if (ret != 0) break;
            if (free)
                e["free"] = jsonInt(e["free"]) - 1;
            else
                spendGems(ex, kCardRefitTurnGems);
            cardGrantLastTurned(ex, e);
            break;
        }
        case 4:
            if (playerFigure(ex.state(), "cash") < kCardRefitRestartGems) {
                ret = 3;
                break;
            }
            spendGems(ex, kCardRefitRestartGems);
            cardNewDeal(e);
            e["paper"] = 0;
            break;
        default: break;
    }
    msg::DseModernMod r;
    r.set_ret(ret);
    r.set_opcode(q.opcode());
    r.set_opentimes(static_cast<int>(jsonInt(e["free"])));
    const auto t = cardTurns(e);
    auto* d = r.mutable_data();
    d->set_paperid(static_cast<int>(jsonInt(e.value("paper", json(0)))));
    cardDropList(t.cards, *d->mutable_cardlist());
    cardInts(t.opened, d->mutable_openedpos());
    cardInts(t.real, d->mutable_realopenedpos());
    cardDropList(t.rewards, *d->mutable_openedreward());
    ex.reply(r);
    if (ret == 0 && (q.opcode() == 3 || q.opcode() == 4)) pushPlayer(ex);
}

// ---- the lucky card flip ----

void cardLuckyRule(const msg::DceCenterLuckyCard& q, Exchange& ex) {
    auto& e = cardEvent(ex, "luckyFlip");
    if (!e.contains("tickets")) e["tickets"] = 5;
    int ret = 0;
    switch (q.opcode()) {
        case 2: cardNewDeal(e); break;
        case 3:
            if (jsonInt(e["tickets"]) <= 0) {
                ret = 5;
                break;
            }
            ret = cardTurn(e, q.pos());
            if (ret == 0) {
                e["tickets"] = jsonInt(e["tickets"]) - 1;
                e["score"] = jsonInt(e.value("score", json(0))) + 1;
                cardGrantLastTurned(ex, e);
            }
            break;
        case 4:
            if (playerFigure(ex.state(), "cash") < kCardLuckyRestartGems) {
                ret = 5;
                break;
            }
            spendGems(ex, kCardLuckyRestartGems);
            cardNewDeal(e);
            break;
        default: break;
    }
    msg::DseCenterLuckyCard r;
    r.set_ret(ret);
    r.set_opcode(q.opcode());
    r.set_ticketcount(static_cast<int>(jsonInt(e["tickets"])));
    r.set_totalcash(static_cast<int>(jsonInt(e.value("charged", json(0)))));
    const auto t = cardTurns(e);
    cardDropList(t.cards, *r.mutable_cardlist());
    cardInts(t.opened, r.mutable_openedpos());
    cardInts(t.real, r.mutable_realopenedpos());
    cardDropList(t.rewards, *r.mutable_openedreward());
    if (q.opcode() == 5) {
        auto* own = r.add_rankdata();
        own->set_uid(ex.uid());
        own->set_name(playerRecord(ex.state()).name());
        own->set_rank(1);
        own->set_score(static_cast<int>(jsonInt(e.value("score", json(0)))));
        auto* other = r.add_rankdata();
        other->set_uid("20002");
        other->set_name("Harbour Master");
        other->set_rank(2);
        other->set_score(0);
    }
    ex.reply(r);
    if (ret == 0 && q.opcode() == 4) pushPlayer(ex);
}

// ---- the coastal storm and the thunder bombing ----

// One attack event's answer: the request's form, the player's score and counts,
// the drops of an attack and the ranking.
// An attack event's starting state: the free fires and bombs, no score, no reward claimed.
json cardStormStart(bool thunder) {
    return {{"free_fire", thunder ? 0 : 3}, {"free_bomb", 1}, {"score", 0}, {"gifts", json::array()}};
}

template <class Request, class Reply, std::size_t N>
void cardStormRule(const Request& q, Exchange& ex, const char* name, bool thunder, const ScoreGiftRow (&gifts)[N]) {
    auto& e = cardEvent(ex, name);
    if (!e.contains("free_fire")) e = cardStormStart(thunder);
    int res = 0;
    int shots = 0;
    int gift = 0;
    if (q.opt() == 1) {
        // A score reward (its row's id) reached by the score is claimed once
        // and gives its row's gift: 5 for a row the table lacks, 3 below its
        // score, 4 claimed already.
        const auto* row = eventRow(gifts, q.gift_score());
        for (const auto& g : e["gifts"])
            if (jsonInt(g) == q.gift_score()) res = 4;
        if (row == nullptr) res = 5;
        else if (res == 0 && jsonInt(e["score"]) < row->score) res = 3;
        if (res == 0) {
            e["gifts"].push_back(q.gift_score());
            gift = row->gift;
        }
    } else if (q.opt() == 2) {
        // Thunder bombing: 2 one shot, 3 ten shots; coastal storm: types 1-3, one shot each.
        shots = thunder && q.sub_type() == 3 ? 10 : 1;
        const char* free = thunder || q.sub_type() == 2 ? "free_bomb" : "free_fire";
        const bool mayBeFree = thunder || q.sub_type() != 3;
        if (mayBeFree && jsonInt(e[free]) > 0) {
            e[free] = jsonInt(e[free]) - 1;
        } else {
            const long long price = shots == 10 ? kCardTenShotGems : kCardAttackGems;
            if (playerFigure(ex.state(), "cash") < price)
                res = 2;
            else
                spendGems(ex, price);
        }
        if (res == 0) e["score"] = jsonInt(e["score"]) + 10 * shots;
    }
    Reply r;
    r.set_opt(q.opt());
    r.set_sub_type(q.sub_type());
    r.set_gift_score(q.gift_score());
    r.set_res(res);
    auto* self = r.mutable_self_info();
    self->set_score(static_cast<int>(jsonInt(e["score"])));
    self->set_free_fire(static_cast<int>(jsonInt(e["free_fire"])));
    self->set_free_bomb(static_cast<int>(jsonInt(e["free_bomb"])));
    for (const auto& g : e["gifts"]) self->add_gift_list(static_cast<int>(jsonInt(g)));
    if (q.opt() == 2 && res == 0) {
        for (int i = 0; i < shots; ++i) {
            auto* d = r.mutable_drop_list()->add_droplist();
            d->set_type(1);
            d->set_id(kCardPrizeItem);
            d->set_count(1);
        }
        grantDrops(ex, r.drop_list());
    }
    if (q.opt() == 3) {
        auto* own = r.add_rank_list();
        own->set_uid(ex.uid());
        own->set_name(playerRecord(ex.state()).name());
        own->set_score(self->score());
        r.set_rank(1);
    }
    ex.reply(r);
    if (q.opt() == 2 && res == 0) pushPlayer(ex);
    if (gift != 0) grantDrops(ex, giftDrops(gift));
}

// ---- the anniversary review ----

// The review's battle type and the enemy of a tier: the fleet of the
// tier's row among the rows of the event's edition (switch 96's first
// parameter) in threeYearsBattle.txt (ModeFleetRows.h).
constexpr int kCardReviewBattle = 45;
EnemyFleet cardReviewEnemy(Exchange& ex, int tier) {
    const int edition = static_cast<int>(switchParam(ex.state(), 96, 1, 1));
    int k = 0;
    for (const auto& b : reviewBattleRows())
        if (b.edition == edition && ++k == tier) return {std::to_string(b.id), "", b.fleet};
    return patrolFleet(std::to_string(tier));
}

bool cardReviewWon(const json& wins, int stage) {
    for (const auto& w : wins)
        if (jsonInt(w) == stage) return true;
    return false;
}

void cardReviewRule(const msg::DceAnniversaryReview& q, Exchange& ex) {
    auto& e = cardEvent(ex, "anniversaryReview");
    if (!e.contains("books")) {
        e["books"] = {{"free_low_challenge", 1}, {"low_buyed_no", 0}, {"mid_buyed_no", 0}, {"high_buyed_no", 0}};
        e["items"] = json::object();
        e["wins"] = json::array();
    }
    static const char* kBooks[] = {"low_buyed_no", "mid_buyed_no", "high_buyed_no"};
    const int stage = q.stage() >= 1 && q.stage() <= 3 ? q.stage() : 0;
    int result = 0;
    std::optional<OperationFight> fight;
    switch (q.opt()) {
        case 2: {
            if (stage == 0 || q.sweep() < 0) {
                result = 5;
                break;
            }
            // A sweep is for a stage won before; a fight is one battle.
            const int battles = q.sweep() > 0 ? q.sweep() : 1;
            if (q.sweep() > 0 && !cardReviewWon(e["wins"], stage)) {
                result = kCardReviewNotWon;
                break;
            }
            auto& books = e["books"];
            const char* bought = kBooks[stage - 1];
            const long long free = stage == 1 ? jsonInt(books["free_low_challenge"]) : 0;
            if (free + jsonInt(books[bought]) < battles) {
                result = 3;
                break;
            }
            // The line-up against the tier's fleet; a start its battle refuses
            // (no ship) takes no book: the event as it stands, then the
            // refused start says why.
            fight.emplace(ex, kCardReviewBattle, std::to_string(stage), cardReviewEnemy(ex, stage));
            if (fight->start().result() != 0) break;
            const long long fromFree = std::min<long long>(free, battles);
            if (stage == 1) books["free_low_challenge"] = free - fromFree;
            books[bought] = jsonInt(books[bought]) - (battles - fromFree);
            // Won, edition one's event items: 17, 18, 19 for the three stages, one a battle.
            if (fight->start().star() > 0) {
                const std::string item = std::to_string(16 + stage);
                e["items"][item] = jsonInt(e["items"].value(item, json(0))) + battles;
                if (!cardReviewWon(e["wins"], stage)) e["wins"].push_back(stage);
            }
            break;
        }
        case 3: {
            for (const char* item : {"17", "18", "19"})
                if (jsonInt(e["items"].value(item, json(0))) <= 0) result = 4;
            if (result != 0) break;
            for (const char* item : {"17", "18", "19"}) e["items"][item] = jsonInt(e["items"][item]) - 1;
            break;
        }
        case 4:
            if (stage == 0) {
                result = 5;
                break;
            }
            if (playerFigure(ex.state(), "cash") < kCardBookGems) {
                result = 2;
                break;
            }
            spendGems(ex, kCardBookGems);
            e["books"][kBooks[stage - 1]] = jsonInt(e["books"][kBooks[stage - 1]]) + 1;
            break;
        default: break;
    }
    msg::DseAnniversaryReview r;
    r.set_opt(q.opt());
    r.set_stage(q.stage());
    r.set_sweep(q.sweep());
    r.set_composeid(q.composeid());
    r.set_result(result);
    auto* info = r.mutable_act_info();
    auto* books = info->mutable_challenge_books();
    books->set_free_low_challenge(static_cast<int>(jsonInt(e["books"]["free_low_challenge"])));
    books->set_low_buyed_no(static_cast<int>(jsonInt(e["books"]["low_buyed_no"])));
    books->set_mid_buyed_no(static_cast<int>(jsonInt(e["books"]["mid_buyed_no"])));
    books->set_high_buyed_no(static_cast<int>(jsonInt(e["books"]["high_buyed_no"])));
    for (const auto& [id, num] : e["items"].items()) {
        auto* item = info->add_itemlist();
        item->set_id(std::stoi(id));
        item->set_num(static_cast<int>(jsonInt(num)));
    }
    for (const auto& w : e["wins"]) info->add_stage_win_list(static_cast<int>(jsonInt(w)));
    ex.reply(r);
    if (result == 0 && q.opt() == 2) {
        if (q.sweep() == 0 || fight->start().result() != 0) return fight->send();
        // A sweep: its battles' results at once, each the same fight, the
        // drops each won one shows joining the account.
        msg::DseBattleStartBySweep sweep;
        for (int i = 0; i < q.sweep(); ++i) {
            grantDrops(ex, fight->start().droplist());
            auto* b = sweep.add_battlelist();
            *b = fight->start();
            b->clear_atktac();
            b->clear_deftac();
        }
        ex.reply(sweep);
        countBattle(ex, fight->start(), q.sweep());
    }
    if (result == 0 && q.opt() == 4) pushPlayer(ex);
}

}  // namespace

void addEventCardWorld(nlohmann::json& world) {
    addEventSwitch(world, 107, "100|0|0");             // restart price, no blueprint to put in
    addEventSwitch(world, 109, "3000|500|0|50|0|1");   // recharge base and step, restart price, level 1
    addEventSwitch(world, 97, "0|50|50|50");           // the gems of the three attack types
    addEventSwitch(world, 127, "0|50|450|50|450|0|0|0|0");
    addEventSwitch(world, 96, "1");                    // the first edition
    world["state"]["events"]["coastalStorm"] = cardStormStart(false);
    world["state"]["events"]["thunderBombing"] = cardStormStart(true);
    world["state"]["events"]["luckyFlip"]["deck"] = cardDeck();
    world["state"]["events"]["refitFlip"]["deck"] = cardDeck();
}

void addEventCardRules(Rules& rules) {
    rules.on<msg::DceModernMod>(cardRefitRule);
    rules.on<msg::DceCenterLuckyCard>(cardLuckyRule);
    rules.on<msg::DceCoastalStormOp>([](const msg::DceCoastalStormOp& q, Exchange& ex) {
        cardStormRule<msg::DceCoastalStormOp, msg::DseCoastalStormOp>(q, ex, "coastalStorm", false, kCoastalStormScoreGifts);
    });
    rules.on<msg::DceThunderBombingOp>([](const msg::DceThunderBombingOp& q, Exchange& ex) {
        cardStormRule<msg::DceThunderBombingOp, msg::DseThunderBombingOp>(q, ex, "thunderBombing", true,
                                                                          kThunderBombingScoreGifts);
    });
    rules.on<msg::DceAnniversaryReview>(cardReviewRule);
}

}  // namespace kh::devserver::world
