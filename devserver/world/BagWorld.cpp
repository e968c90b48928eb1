// The standard world's part for the bag and the shops: a bag of thirteen
// stacks of the item table's ids, the shop table's rows (ShopRows.h) and
// other shops with fixed prices, and one rule per
// request. A use takes the stacks it opens out of the bag and puts in what
// they give; a sale and a purchase pay in state["player"] gold or gems; each
// change of the bag or the balance is pushed (the bag list, the player
// record, the arena's standing) so the next screen shows it. No balance rules: prices, drops and
// limits are fixed.
//
// Result codes: a use 1 (not held), 2 (a draw item, which only the draws
// take), a sale 1 (not held); a purchase 1 (no such row), 2 (the day's or
// week's limit reached), 3 (too little gold, or in the guild shop too little
// contribution), 4 (too few gems), 5 (the level or VIP level too low), and
// in the guild shop 4 (no guild); a limited-time purchase 1 (past the times
// allowed), 2 (too few gems), 3 (no such row).

#include <algorithm>
#include <iterator>
#include <string>

#include <google/protobuf/text_format.h>

#include "DiscountShopRows.h"
#include "ShopRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kDropItem = 1, kDropGold = 3, kDropCash = 4, kDropPaper = 6, kDropOil = 14;
// A purchase's refusals, and the cost type of a row paid in gold.
constexpr int kShopNotOnSale = 1, kShopLimit = 2, kShopGoldShort = 3, kShopGemsShort = 4, kShopLevelLow = 5,
              kShopNoGuild = 4;
constexpr int kCostGold = 1;
// The blueprint chest, and the blueprints it holds in turn (Fubuki's first).
constexpr int kBlueprintChest = 1027;
constexpr int kChestPapers[] = {1301, 1101, 1201};
// The arena's challenges that a ticket pack gives (the drop's type is only read here).
constexpr int kDropArenaChallenges = 0;

// The bag's stacks in the order the server lists them.
json bagItems() {
    return json::array({{{"id", 1001}, {"count", 5}},  {{"id", 1002}, {"count", 2}},  {{"id", 1003}, {"count", 12}},
                        {{"id", 1004}, {"count", 20}}, {{"id", 1005}, {"count", 3}},  {{"id", 1006}, {"count", 4}},
                        {{"id", 1007}, {"count", 2}},  {{"id", 1027}, {"count", 2}},  {{"id", 1028}, {"count", 1}},
                        {{"id", 1009}, {"count", 1}},  {{"id", 1010}, {"count", 6}},  {{"id", 1076}, {"count", 3}},
                        {{"id", 1522}, {"count", 2}}});
}

// What opening one of an item gives: {type, id, count} drops; items not
// listed are used up without drops.
json useDrops() {
    return {{"1001", json::array({{kDropGold, 0, 5000}})},
            {"1002", json::array({{kDropGold, 0, 50000}})},
            {"1003", json::array({{kDropOil, 0, 2000}})},
            {"1006", json::array({{kDropItem, 1004, 2}, {kDropItem, 1010, 1}})},
            {"1076", json::array({{kDropOil, 0, 25}})},
            {"1121", json::array({{kDropArenaChallenges, 0, 2}})},
            {"1522", json::array({{kDropCash, 0, 300}})}};
}

// Sale prices in gold per item (the item table's sale values).
json salePrices() {
    return {{"1001", 100}, {"1002", 300}, {"1003", 200}, {"1004", 200}, {"1005", 300},
            {"1006", 300}, {"1027", 400}, {"1028", 200}, {"1009", 500}, {"1010", 100}};
}

long long gold(Exchange& ex) { return playerFigure(ex.state(), "gold"); }
long long cash(Exchange& ex) { return playerFigure(ex.state(), "cash"); }

void addGold(Exchange& ex, long long by) { ex.state()["player"]["gold"] = std::to_string(std::max(0LL, gold(ex) + by)); }
void addCash(Exchange& ex, long long by) {
    if (by < 0) return spendGems(ex, std::min(-by, cash(ex)));
    ex.state()["player"]["cash"] = cash(ex) + by;
}
// More challenges in the arena today; the new standing is pushed.
void addArenaChallenges(Exchange& ex, int by) {
    auto& data = ex.state()["arena"]["data"];
    auto standing = fromJson<msg::DseArenaData>(data);
    standing.set_remaincount(standing.remaincount() + by);
    data = toJson(standing);
    ex.reply(standing);
}


long long held(Exchange& ex, int id) { return bagHeld(ex.state(), id); }

// Adds (or with a negative count takes) items; a stack at 0 leaves the list.
void addItem(Exchange& ex, int id, long long by) { addBagItem(ex.state(), id, by); }

msg::DsePropList propList(Exchange& ex) { return bagList(ex.state()); }

// The main shop's purchases of the day: counted from nothing again on each server day.
void shopNewDay(Exchange& ex) {
    auto& shop = ex.state()["bag"]["shop"];
    startDay(shop, ex, {"today"});
    if (!shop["today"].is_object()) shop["today"] = json::object();
}

msg::DseShopData shopData(Exchange& ex) {
    shopNewDay(ex);
    msg::DseShopData m;
    auto* d = m.mutable_shopdata();
    const auto& shop = ex.state()["bag"]["shop"];
    // Copies, which the loops below outlive.
    const json once = shop.value("once", json::array()), today = shop.value("today", json::object()),
               week = shop.value("week", json::object()), vipfree = shop.value("vipfree", json::array());
    for (const auto& id : once) d->add_oncebuyid(id.get<int>());
    for (const auto& [id, n] : today.items()) {
        auto* b = d->add_todaybuylist();
        b->set_id(std::stoi(id));
        b->set_count(n.get<int>());
    }
    for (const auto& [id, n] : week.items()) {
        auto* b = d->add_weekbuylist();
        b->set_id(std::stoi(id));
        b->set_count(n.get<int>());
    }
    for (const auto& v : vipfree) d->add_vipfree(v.get<int>());
    return m;
}

void useProp(const msg::DceUseProp& q, Exchange& ex) {
    if (useChoicePack(q, ex) || usePickOnePack(q, ex)) return;
    msg::DseUseProp r;
    r.set_id(q.id());
    r.set_useten(q.useten());
    const long long n = q.useten() == 1 ? std::min(10LL, held(ex, q.id())) : 1;
    if (held(ex, q.id()) < 1) {
        r.set_res(1);
        return ex.reply(r);
    }
    // The draw items are spent by the shop's draws alone.
    if (isDrawItem(q.id())) {
        r.set_res(2);
        return ex.reply(r);
    }
    addItem(ex, q.id(), -n);
    const auto drops = useDrops().value(std::to_string(q.id()), json::array());
    for (long long i = 0; i < n; ++i) {
        for (const auto& d : drops) {
            const int type = d[0], id = d[1], count = d[2];
            auto* out = r.mutable_droplist()->add_droplist();
            out->set_type(type);
            out->set_id(id);
            out->set_count(count);
            if (type == kDropArenaChallenges) addArenaChallenges(ex, count);
        }
        // The blueprint chest holds one blueprint, in turn of the three kinds.
        if (q.id() == kBlueprintChest) {
            const long long opened = stateInt(ex.state(), "/bag/chestsOpened");
            ex.state()["bag"]["chestsOpened"] = opened + 1;
            auto* out = r.mutable_droplist()->add_droplist();
            out->set_type(kDropPaper);
            out->set_id(kChestPapers[opened % std::size(kChestPapers)]);
            out->set_count(1);
        }
    }
    // What the answer shows is what the account gets, pushed before it.
    grantDrops(ex, r.droplist());
    r.set_res(0);
    ex.reply(r);
}

void sellProp(const msg::DceSellProp& q, Exchange& ex) {
    msg::DseSellProp r;
    r.set_id(q.id());
    r.set_count(q.count());
    const long long price = salePrices().value(std::to_string(q.id()), 0);
    if (q.count() < 1 || held(ex, q.id()) < q.count() || price == 0) {
        r.set_res(1);
        return ex.reply(r);
    }
    addItem(ex, q.id(), -q.count());
    addGold(ex, price * q.count());
    r.set_res(0);
    ex.reply(r);
    pushPlayer(ex);
}

// The shop kinds of the shop table's rows that are paid otherwise than in
// gold or gems: the guild shop's (its contribution); the tournament's and
// peak challenge's exchanges answer first (buyContestExchange).
constexpr int kGuildShop = 3;

const ShopRow* shopRow(int id) {
    for (const auto& r : kShopRows)
        if (r.id == id) return &r;
    return nullptr;
}

// A purchase of `count` of a row of the shop table: its price (the row's
// sale value, in its currency: gold for cost type 1, gems otherwise, the
// guild shop's in the commander's guild contribution), its level and VIP
// level, its day's and week's limits; its goods into the bag.
void buy(const msg::DceBuy& q, Exchange& ex) {
    if (buyContestExchange(q, ex)) return;
    msg::DseBuy r;
    r.set_id(q.id());
    r.set_count(q.count());
    const int count = std::max(1, q.count());
    shopNewDay(ex);
    auto& shop = ex.state()["bag"]["shop"];
    const ShopRow* row = shopRow(q.id());
    if (row == nullptr || row->enable != 1) {
        r.set_res(kShopNotOnSale);
        return ex.reply(r);
    }
    const std::string key = std::to_string(row->id);
    const int today = shop["today"].value(key, 0), week = shop["week"].value(key, 0);
    const long long cost = static_cast<long long>(row->price) * count;
    const bool guild = row->shop == kGuildShop, inGold = !guild && row->costType == kCostGold;
    if (guild && !inGuild(ex)) r.set_res(kShopNoGuild);
    else if (playerFigure(ex.state(), "level") < row->reqLevel || playerFigure(ex.state(), "viplevel") < row->reqVip)
        r.set_res(kShopLevelLow);
    else if ((row->dayLimit > 0 && today + count > row->dayLimit) || (row->weekLimit > 0 && week + count > row->weekLimit))
        r.set_res(kShopLimit);
    else if (guild && guildContribution(ex) < cost) r.set_res(kShopGoldShort);
    else if (inGold && gold(ex) < cost) r.set_res(kShopGoldShort);
    else if (!guild && !inGold && cash(ex) < cost) r.set_res(kShopGemsShort);
    if (r.res() != 0) return ex.reply(r);
    if (guild) spendGuildContribution(ex, cost);
    else if (inGold) addGold(ex, -cost);
    else addCash(ex, -cost);
    addItem(ex, row->item, static_cast<long long>(row->itemCount) * count);
    shop["today"][key] = today + count;
    if (row->weekLimit > 0) shop["week"][key] = week + count;
    countPlay(ex, Play::ItemBought, count);
    r.set_res(0);
    ex.reply(r);
    pushPlayer(ex);
    ex.reply(propList(ex));
    ex.reply(shopData(ex));
}

// ---- the mystery shop, the limited-time shop, the limited discount shop and the black market

void misteryRefresh(Exchange& ex) {
    auto& m = ex.state()["bag"]["mystery"];
    msg::DseMisteryShopRefresh r;
    constexpr int kPaidRefresh = 20;
    if (m.value("freetimes", 0) > 0) {
        m["freetimes"] = m.value("freetimes", 0) - 1;
    } else if (cash(ex) >= kPaidRefresh) {
        addCash(ex, -kPaidRefresh);
    } else {
        r.set_res(3);
        return ex.reply(r);
    }
    r.set_res(0);
    ex.reply(r);
    pushPlayer(ex);
}

// Limited-time shop rows of limitshop.txt: price in gems and the times allowed.
constexpr int kLimitPrice = 100, kLimitTimes = 3;
// What one purchase of a row gives: the row's gift of giftData.txt (row 1: gift 5001).
struct LimitGift {
    int row, gold, item, count;
};
constexpr LimitGift kLimitGifts[] = {{1, 20000, 1004, 2}};

msg::DseLimitTimeShopInfo limitInfo(Exchange& ex) {
    msg::DseLimitTimeShopInfo r;
    for (const auto& [id, n] : ex.state()["bag"]["limit"].items()) {
        auto* b = r.add_items();
        b->set_id(std::stoi(id));
        b->set_count(n.get<int>());
    }
    return r;
}

void limitBuy(const msg::DceLimitTimeShopBuy& q, Exchange& ex) {
    msg::DseLimitTimeShopBuy r;
    r.set_id(q.id());
    r.set_num(q.num());
    auto& limit = ex.state()["bag"]["limit"];
    const std::string key = std::to_string(q.id());
    const int num = std::max(1, q.num());
    const LimitGift* gift = nullptr;
    for (const auto& g : kLimitGifts)
        if (g.row == q.id()) gift = &g;
    if (!gift) r.set_sucess(3);
    else if (limit.value(key, 0) + num > kLimitTimes) r.set_sucess(1);
    else if (cash(ex) < kLimitPrice * num) r.set_sucess(2);
    if (r.sucess() != 0) return ex.reply(r);
    addCash(ex, -kLimitPrice * num);
    addGold(ex, static_cast<long long>(gift->gold) * num);
    addItem(ex, gift->item, static_cast<long long>(gift->count) * num);
    limit[key] = limit.value(key, 0) + num;
    ex.reply(r);
    pushPlayer(ex);
    ex.reply(propList(ex));
}

// The limited discount shop: three offers (rows of LimitDiscountShop.txt),
// each bought once at its discounted price for the goods of its row.
constexpr int kDiscountRefresh = 10;

void limitDiscount(const msg::DceLimitDiscountShop& q, Exchange& ex) {
    auto& d = ex.state()["bag"]["discount"];
    msg::DseLimitDiscountShop r;
    r.set_opcode(q.opcode());
    switch (q.opcode()) {
        case 1: {
            auto* m = r.mutable_malldata();
            m->set_mode(d.value("mode", 1));
            for (const auto& id : d["offers"]) m->add_itemids(id.get<int>());
            for (const auto& s : d["bought"]) m->add_buyed(s.get<int>());
            m->set_endtime(static_cast<int>(ex.now() + 86400));
            m->set_todayrefreshtimes(d.value("refreshes", 0));
            break;
        }
        case 2: {
            const int slot = q.index();
            auto& bought = d["bought"];
            const DiscountGoods* goods = nullptr;
            if (slot >= 1 && slot <= static_cast<int>(d["offers"].size()))
                for (const auto& g : kDiscountGoods)
                    if (g.id == d["offers"][slot - 1].get<int>()) goods = &g;
            if (goods == nullptr || std::find(bought.begin(), bought.end(), slot) != bought.end()) r.set_ret(1);
            else if (cash(ex) < goods->discounted) r.set_ret(2);
            if (r.ret() != 0) break;
            addCash(ex, -goods->discounted);
            pushPlayer(ex);
            bought.push_back(slot);
            auto* drop = r.mutable_reward()->add_droplist();
            drop->set_type(goods->type);
            drop->set_id(goods->item);
            drop->set_count(goods->count);
            grantDrops(ex, r.reward());
            break;
        }
        case 3:
            if (d.value("refreshes", 0) >= kDiscountRefresh) {
                r.set_ret(3);
                break;
            }
            d["refreshes"] = d.value("refreshes", 0) + 1;
            d["bought"] = json::array();
            for (auto& id : d["offers"]) id = id.get<int>() % 6 + 1;
            break;
        case 4: d["mode"] = 2; break;
        default: r.set_ret(4); break;
    }
    ex.reply(r);
}

// The black market: four offers (rows of the black-market exchange table); a
// sale of blueprints pays 10 of item 1465 per blueprint, and an offer is paid
// in that currency. Its refusals, as the client reads their codes: a sale of
// blueprints not held, too little currency, an offer exchanged already, no
// such offer, locked blueprints in a sale, an operation it does not know.
constexpr int kMarketCurrency = 1465;
constexpr int kMarketNotHeld = 1, kMarketTooFewCoins = 2, kMarketExchanged = 3, kMarketNoSuchOffer = 4,
              kMarketLocked = 8, kMarketUnknown = 9;
// Rows of GlobalBlackMarketExchange.txt: the item given, its count, the currency asked.
struct BlackMarketOffer {
    int id, item, count, price;
};
constexpr BlackMarketOffer kBlackMarketOffers[] = {{1, 1001, 1, 10}, {2, 1002, 2, 20}, {3, 1003, 3, 30},
                                                   {4, 1004, 4, 40}, {5, 1005, 5, 50}, {6, 1006, 6, 60},
                                                   {7, 1001, 7, 70}, {8, 1002, 8, 80}};
void blackMarket(const msg::DceUniversalBlackMarket& q, Exchange& ex) {
    auto& b = ex.state()["bag"]["blackmarket"];
    msg::DseUniversalBlackMarket r;
    r.set_eventtype(q.eventtype());
    switch (q.eventtype()) {
        case 1:
            r.set_refreshnum(b.value("refreshes", 0));
            for (const auto& id : b["offers"]) r.add_ids(id.get<int>());
            for (const auto& id : b["bought"]) r.add_bought_ids(id.get<int>());
            break;
        case 2: {
            // The blueprints sold leave the blueprint list; a sale of more than is held sells nothing.
            auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
            const auto heldPapers = [&papers](int id) -> msg::PaperData* {
                for (auto& p : *papers.mutable_paperlist())
                    if (p.id() == id) return &p;
                return nullptr;
            };
            bool known = q.paperids_size() > 0 && q.paperids_size() == q.papernums_size(), locked = false;
            for (int i = 0; known && i < q.paperids_size(); ++i) {
                const auto* p = heldPapers(q.paperids(i));
                long long asked = 0;
                for (int j = 0; j < q.paperids_size(); ++j)
                    if (q.paperids(j) == q.paperids(i)) asked += q.papernums(j);
                known = p != nullptr && q.papernums(i) > 0 && asked <= p->count();
                locked = locked || (p != nullptr && p->islock());
            }
            if (!known || locked) {
                r.set_res(known ? kMarketLocked : kMarketNotHeld);
                break;
            }
            long long sold = 0;
            for (int i = 0; i < q.paperids_size(); ++i) {
                addPapers(papers, q.paperids(i), -q.papernums(i));
                sold += q.papernums(i);
            }
            keep(ex.state(), "fleet", "papers", papers);
            addItem(ex, kMarketCurrency, 10 * sold);
            ex.reply(r);
            ex.reply(papers);
            return ex.reply(propList(ex));
        }
        case 3:
            b["refreshes"] = b.value("refreshes", 0) + 1;
            b["bought"] = json::array();
            for (auto& id : b["offers"]) id = id.get<int>() % 8 + 1;
            for (const auto& id : b["offers"]) r.add_ids(id.get<int>());
            r.set_refreshnum(b["refreshes"].get<int>());
            break;
        case 4: {
            auto& bought = b["bought"];
            const int id = q.exchangeid();
            const auto& offers = b["offers"];
            const BlackMarketOffer* offer = nullptr;
            for (const auto& o : kBlackMarketOffers)
                if (o.id == id) offer = &o;
            if (!offer || std::find(offers.begin(), offers.end(), id) == offers.end()) r.set_res(kMarketNoSuchOffer);
            else if (std::find(bought.begin(), bought.end(), id) != bought.end()) r.set_res(kMarketExchanged);
            else if (bagHeld(ex.state(), kMarketCurrency) < offer->price) r.set_res(kMarketTooFewCoins);
            if (r.res() != 0) break;
            addItem(ex, kMarketCurrency, -offer->price);
            addItem(ex, offer->item, offer->count);
            bought.push_back(id);
            r.set_exchangeid(id);
            r.set_exchangenum(1);
            r.add_bought_ids(id);
            ex.reply(r);
            return ex.reply(propList(ex));
        }
        default: r.set_res(kMarketUnknown); break;
    }
    ex.reply(r);
}

// ---- the daily discount shop: five goods, a paid discount refresh and a paid goods refresh
//
// The goods on offer are rows of the daily discount's table; a purchase
// costs the row's list price at the day's discount (tenths of the price:
// discount 8 takes 8/10, rounded up), which the shop screen shows, and gives
// the row's goods. A refresh costs 20 gems: the discount moves one tenth
// down (after five, back to nine), or the next rows of the table come on
// offer. Result codes: 1 not on offer (or, for a refresh, too few gems), 2
// too few gems.

constexpr int kDayDayRefreshCost = 20;
constexpr int kDayDayDiscount = 8;

const DailyDiscountGoods* dayDayRow(int id) {
    for (const auto& g : kDailyDiscountGoods)
        if (g.id == id) return &g;
    return nullptr;
}

int dayDayDiscount(const json& d) { return std::clamp(d.value("discount", kDayDayDiscount), 1, 10); }

void dayDayOpen(Exchange& ex) {
    auto& d = ex.state()["bag"]["dayday"];
    msg::DseDayDayOpen r;
    for (const auto& [id, n] : d["goods"].items()) {
        r.add_idlist(std::stoi(id));
        r.add_idtimes(n.get<int>());
    }
    r.set_discount(dayDayDiscount(d));
    r.set_point(d.value("point", 0));
    r.set_rank(d.value("rank", 0));
    r.set_lastdiscountfreetime(d.value("discountRefreshes", 0));
    r.set_lastgoodsfreetime(d.value("goodsRefreshes", 0));
    ex.reply(r);
}

bool payDayDay(Exchange& ex) {
    if (cash(ex) < kDayDayRefreshCost) return false;
    addCash(ex, -kDayDayRefreshCost);
    return true;
}

void dayDayDiscountRefresh(Exchange& ex) {
    auto& d = ex.state()["bag"]["dayday"];
    msg::DseDayDayDiscountRefresh r;
    if (!payDayDay(ex)) {
        r.set_res(1);
        return ex.reply(r);
    }
    d["discountRefreshes"] = d.value("discountRefreshes", 0) + 1;
    d["discount"] = dayDayDiscount(d) > 5 ? dayDayDiscount(d) - 1 : 9;
    r.set_discount(d["discount"].get<int>());
    r.set_costcash(kDayDayRefreshCost);
    r.set_point(d.value("point", 0));
    r.set_rank(d.value("rank", 0));
    ex.reply(r);
    pushPlayer(ex);
}

void dayDayGoodsRefresh(Exchange& ex) {
    auto& d = ex.state()["bag"]["dayday"];
    msg::DseDayDayGoodsRefresh r;
    if (!payDayDay(ex)) {
        r.set_res(1);
        return ex.reply(r);
    }
    d["goodsRefreshes"] = d.value("goodsRefreshes", 0) + 1;
    // Each row on offer gives way to the table's next one (the last to the first).
    constexpr int kRows = static_cast<int>(std::size(kDailyDiscountGoods));
    json goods = json::object();
    for (const auto& [id, n] : d["goods"].items()) goods[std::to_string(std::stoi(id) % kRows + 1)] = 0;
    d["goods"] = goods;
    for (const auto& [id, n] : goods.items()) {
        r.add_idlist(std::stoi(id));
        r.add_idtimes(0);
    }
    r.set_costcash(kDayDayRefreshCost);
    r.set_point(d.value("point", 0));
    r.set_rank(d.value("rank", 0));
    ex.reply(r);
    pushPlayer(ex);
}

void dayDayExchange(const msg::DceDayDayExchange& q, Exchange& ex) {
    auto& d = ex.state()["bag"]["dayday"];
    msg::DseDayDayExchange r;
    r.set_id(q.id());
    const std::string key = std::to_string(q.id());
    constexpr int kGoodsPoints = 10;
    const DailyDiscountGoods* row = d["goods"].contains(key) ? dayDayRow(q.id()) : nullptr;
    const long long price = row ? (static_cast<long long>(row->price) * dayDayDiscount(d) + 9) / 10 : 0;
    if (row == nullptr) r.set_res(1);
    else if (cash(ex) < price) r.set_res(2);
    if (r.res() == 0) {
        addCash(ex, -price);
        d["goods"][key] = d["goods"][key].get<int>() + 1;
        d["point"] = d.value("point", 0) + kGoodsPoints;
        d["rank"] = 1;
        msg::DropList goods;
        auto* g = goods.add_droplist();
        g->set_type(row->type);
        g->set_id(row->item);
        g->set_count(row->count);
        pushPlayer(ex);
        grantDrops(ex, goods);
    }
    r.set_point(d.value("point", 0));
    r.set_rank(d.value("rank", 0));
    ex.reply(r);
}

}  // namespace

void addBagWorld(json& world) {
    auto& bag = world["state"]["bag"];
    bag["items"] = bagItems();
    bag["shop"] = {{"once", json::array()}, {"today", json::object()}, {"week", json::object()}, {"vipfree", {0, 3}}};
    bag["mystery"] = {{"freetimes", 1}};
    bag["limit"] = json::object();
    bag["discount"] = {{"mode", 1}, {"offers", {1, 2, 3}}, {"bought", json::array()}, {"refreshes", 0}};
    bag["blackmarket"] = {{"offers", {1, 2, 3, 4}}, {"bought", json::array()}, {"refreshes", 0}};
    bag["dayday"] = {{"goods", {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}}, {"discount", 8}, {"point", 0}, {"rank", 0}};
}

void addBagRules(Rules& rules) {
    rules.on<msg::DcePropList>([](const msg::DcePropList&, Exchange& ex) { ex.reply(propList(ex)); });
    rules.on<msg::DceUseProp>(useProp);
    rules.on<msg::DceSellProp>(sellProp);
    rules.on<msg::DceShopData>([](const msg::DceShopData&, Exchange& ex) { ex.reply(shopData(ex)); });
    rules.on<msg::DceBuy>(buy);
    rules.on<msg::DceDayDayOrange>([](const msg::DceDayDayOrange&, Exchange& ex) { ex.reply("DseDayDayOrange", "orangeflag: 0"); });
    rules.on<msg::DceMisteryShopRefresh>([](const msg::DceMisteryShopRefresh&, Exchange& ex) { misteryRefresh(ex); });
    rules.on<msg::DceLimitTimeShopInfo>([](const msg::DceLimitTimeShopInfo&, Exchange& ex) { ex.reply(limitInfo(ex)); });
    rules.on<msg::DceLimitTimeShopBuy>(limitBuy);
    rules.on<msg::DceLimitDiscountShop>(limitDiscount);
    rules.on<msg::DceUniversalBlackMarket>(blackMarket);
    rules.on<msg::DceDayDayOpen>([](const msg::DceDayDayOpen&, Exchange& ex) { dayDayOpen(ex); });
    rules.on<msg::DceDayDayDiscountRefresh>([](const msg::DceDayDayDiscountRefresh&, Exchange& ex) { dayDayDiscountRefresh(ex); });
    rules.on<msg::DceDayDayGoodsRefresh>([](const msg::DceDayDayGoodsRefresh&, Exchange& ex) { dayDayGoodsRefresh(ex); });
    rules.on<msg::DceDayDayExchange>(dayDayExchange);
    rules.on<msg::DceDayDayRank>([](const msg::DceDayDayRank&, Exchange& ex) {
        const auto& d = ex.state()["bag"]["dayday"];
        msg::DseDayDayRank r;
        r.set_score(d.value("point", 0));
        r.set_rank(d.value("rank", 0));
        ex.reply(r);
    });
    rules.on<msg::DceDayDayPointAndRank>([](const msg::DceDayDayPointAndRank&, Exchange& ex) {
        const auto& d = ex.state()["bag"]["dayday"];
        msg::DseDayDayPointAndRank r;
        r.set_point(d.value("point", 0));
        r.set_rank(d.value("rank", 0));
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
