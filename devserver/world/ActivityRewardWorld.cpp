// The world of welfare, gifts, exchanges and recharge events: one account's
// welfare state (the monthly sign-in, the claimed welfare items, the general
// welfare tiers taken, the login gift days, the one-time gifts), its exchange
// points and counts, and its recharge events' claims, all under
// state["welfare"]. Costs are fixed: every exchange costs 10 points a time.
// No balance rules.
//
// Result codes: a second claim of one thing answers 1 (the general welfare 2,
// its own code for a gift taken, and 1 for a tier it does not have), an
// exchange without the points 2; a choice pack's use 1 (not held), 2 (no such
// choice), a seven-day claim below its day's levels 2. A general welfare take and
// the day's spend reward grant the gift they name, a seven-day claim its
// day's item (GiftRows.h). A share claim keeps the share made (a refused
// one, res false, nothing).

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string>
#include <utility>

#include "EventGoodsRows.h"
#include "EventPrizeRows.h"
#include "GiftRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kExchangeCost = 10;
// The trainee packs: the welfare claim of big type 2, one pack for each
// recharge product 2 to 6, with the gift of its row of SpecialRecruits.txt.
constexpr int kTraineeWeal = 2;
constexpr std::pair<int, int> kTraineePackGifts[] = {{2, 5102}, {3, 5104}, {4, 5106}, {5, 5108}, {6, 5110}};

int traineePackGift(int pack) {
    for (const auto& [id, gift] : kTraineePackGifts)
        if (id == pack) return gift;
    return 0;
}

// The pack's recharge product is in the player's list of products bought.
bool traineePackBought(const json& state, int pack) {
    const auto player = state.value("player", json::object());
    for (const auto& id : player.value("firstrechargelist", json::array()))
        if (id.is_number_integer() && id.get<int>() == pack) return true;
    return false;
}
constexpr int kDropItem = 1, kDropGold = 3, kDropPaper = 6;
// The anniversary gift's switch: its form, then the blueprint it gives.
constexpr int kAnniversarySwitch = 101;
// The daily spend event, whose parameter 1 is the spend its reward needs and 2 its reward's gift.
constexpr int kDailySpendSwitch = 61;
// The retrieval's one entry the world lists (its row of "Recovery.txt") and
// what it brings back: the two speed-ups of a day's missed tasks.
constexpr int kRecoveryListed = 1;
constexpr int kRecoveryItem = 1004, kRecoveryCount = 2;

msg::DropList recoveryReward() {
    msg::DropList d;
    auto* item = d.add_droplist();
    item->set_type(1);
    item->set_id(kRecoveryItem);
    item->set_count(kRecoveryCount);
    return d;
}
// The month card's gems a day (its top-up row's dayGet).
constexpr long long kMonthCardDailyGems = 100;
// The gems the world counts recharged while the rebate runs.
constexpr long long kRebateRecharged = 60;
// The share types: 1-3 the moments of progress, 4 the first share, 5 the daily one.
constexpr int kShareFirst = 4, kShareDaily = 5;
// The gems the first and the daily share bring, as their share screens say.
constexpr long long kShareFirstGems = 100, kShareDailyGems = 20;
// Item and gem rewards go to the bag and the record; a reward of another kind is kept in the welfare state.
constexpr int kChoiceDropItem = 1, kChoiceDropCash = 4, kChoiceDropKept = 10;
// A choice pack's use: 1 the pack is not held, 2 the choice is not one the pack offers.
constexpr int kChoiceNotHeld = 1, kChoiceBad = 2;
// A general welfare take of a tier the event does not have.
constexpr int kNoSuchTier = 1;
// A seven-day claim of a day the exchange does not have, or one below the day's levels.
constexpr int kSevenDayRefused = 2;

json& welfareState(Exchange& ex) { return ex.state()["welfare"]; }

// The month (1-12) of the server's calendar now.
int serverMonth(const Exchange& ex) {
    const std::time_t wall = static_cast<std::time_t>(ex.now() + ex.zone() * 3600LL);
    std::tm fields{};
    gmtime_r(&wall, &fields);
    return fields.tm_mon + 1;
}

bool welfareHas(const json& list, long long v) {
    if (!list.is_array()) return false;
    for (const auto& e : list)
        if (jsonInt(e) == v) return true;
    return false;
}

// The welfare window's sign-in gift: a claim of activity 1 without a tier.
constexpr int kSignInGiftActivity = 1;
// The free oil: activity 2, its meals the tiers 1 (noon), 2 (evening) and 3 (midnight).
constexpr int kOilActivity = 2;
constexpr long long kOilPerMeal = 50;

// Whether oil meal `meal` (1 noon 12:00-13:59, 2 evening 18:00-19:59, 3
// midnight 20:20-21:59) is within its hours now.
bool oilMealOpen(const Exchange& ex, int meal) {
    const long long minute = (ex.now() + ex.zone() * 3600LL) % 86400 / 60;
    switch (meal) {
        case 1: return minute >= 12 * 60 && minute <= 13 * 60 + 59;
        case 2: return minute >= 18 * 60 && minute <= 19 * 60 + 59;
        case 3: return minute >= 20 * 60 + 20 && minute <= 21 * 60 + 59;
        default: return false;
    }
}

// The oil meals taken today (a new server day starts with none).
json& oilMealsTaken(Exchange& ex) {
    auto& oil = welfareState(ex)["oil"];
    startDay(oil, ex, {"taken"});
    return oil["taken"];
}

// The newcomers' dispatch milestones (activity 20, one tier a milestone).
constexpr int kSpyMilestoneActivity = 20;

long long seniorDispatches(Exchange& ex) { return stateInt(ex.state(), "/fleet/spy/seniorDispatches"); }

// Whether the milestone `id` is claimed: the claims of activity 20 are kept by tier.
bool spyMilestoneClaimed(Exchange& ex, int id) {
    // Read without adding to the state: the login's red dots ask it of every account.
    const json& state = ex.state();
    const auto at = json::json_pointer("/welfare/claimedTiers/" + std::to_string(kSpyMilestoneActivity));
    return state.contains(at) && welfareHas(state.at(at), id);
}

msg::DseActivityData welfareActivityData(Exchange& ex) {
    auto& w = welfareState(ex);
    msg::DseActivityData m;
    // The oil meals (activity 2, tiers 1-3) taken: a flag is set once its
    // meal is claimed today.
    const auto& meals = oilMealsTaken(ex);
    m.set_oil_noon(welfareHas(meals, 1));
    m.set_oil_evening(welfareHas(meals, 2));
    m.set_oil_midnight(welfareHas(meals, 3));
    // Three days signed before; the sign-in gift (activity 1) claimed makes the fourth.
    const bool signedToday = welfareHas(w["claimed"], kSignInGiftActivity);
    m.set_signin(3 + (signedToday ? 1 : 0));
    m.set_signin_received(signedToday);
    m.set_level(12);
    m.set_monthsigntake(static_cast<int>(jsonInt(w["monthsigntake"], 0)));
    m.set_monthsign_cantake(markedToday(w, "signedDay", ex) ? 0 : 1);
    m.set_isfirst_gift(1);
    // Whether the commander ever recharged (0: never, the first-recharge notice's case).
    m.set_cashtype(static_cast<int>(jsonInt(w["cashtype"], 1)));
    // The cursor's day and week gifts (activities 15 and 16): 0 while not taken.
    m.set_daygiftenable(welfareHas(w["claimed"], 15) ? 1 : 0);
    m.set_weekgiftenable(welfareHas(w["claimed"], 16) ? 1 : 0);
    // The trainee packs claimed, a bit 1 << pack each: the trainee page reads them at every start.
    int traineeClaimed = 0;
    for (const auto& [pack, gift] : kTraineePackGifts) {
        const auto at = w.find("weal2_" + std::to_string(pack));
        if (at != w.end() && jsonInt(*at, 0) != 0) traineeClaimed |= 1 << pack;
    }
    m.set_newsoldiertypes(traineeClaimed);
    // The senior dispatches and the milestones claimed, a bit 1 << (id - 1) each.
    m.set_senior_spy_time(static_cast<int>(seniorDispatches(ex)));
    int milestonesClaimed = 0;
    for (const auto& ms : kSpyMilestones)
        if (spyMilestoneClaimed(ex, ms.id)) milestonesClaimed |= 1 << (ms.id - 1);
    m.set_get_reward_times(milestonesClaimed);
    // The shares made, by type (position 0 unused): the first share once, the daily one today.
    for (int type = 0; type <= kShareDaily; ++type)
        m.add_share(type == kShareFirst   ? jsonInt(w["sharedFirst"], 0) != 0
                    : type == kShareDaily ? markedToday(w, "sharedDay", ex)
                                          : false);
    return m;
}

// Marks `key` taken once; false when it already was.
bool welfareTakeOnce(Exchange& ex, const std::string& key) {
    auto& w = welfareState(ex);
    if (jsonInt(w[key], 0)) return false;
    w[key] = 1;
    return true;
}

void addWelfareRules(Rules& rules) {
    rules.on<msg::DceActivityData>([](const msg::DceActivityData&, Exchange& ex) { ex.reply(welfareActivityData(ex)); });
    rules.on<msg::DceActivity>([](const msg::DceActivity& q, Exchange& ex) {
        // A page's tiers (`type`) are claimed each on its own; a claim without one is the page's only gift.
        auto& w = welfareState(ex);
        auto& claimed = q.id() == kOilActivity ? oilMealsTaken(ex)
                        : q.type() == 0        ? w["claimed"]
                                               : w["claimedTiers"][std::to_string(q.id())];
        const int key = q.type() == 0 ? q.id() : q.type();
        msg::DseActivity r;
        r.set_id(q.id());
        r.set_res(welfareHas(claimed, key) ? 1 : 0);
        // An oil meal waits only within its hours of the server's clock.
        if (q.id() == kOilActivity && !oilMealOpen(ex, q.type())) r.set_res(2);
        // A page of a gift pack gives its package and takes its gems, refused
        // (4) while the commander has fewer.
        const ActivityGiftPack* pack = nullptr;
        for (const auto& p : kActivityGiftPacks)
            if (p.activity == q.id() && q.type() == 0) pack = &p;
        if (r.res() == 0 && pack != nullptr && playerFigure(ex.state(), "cash") < pack->gems) r.set_res(4);
        // A dispatch milestone waits for the account's senior dispatches. Its
        // refusals are told by the activity window's texts: 1 below it, 2
        // claimed already, 3 no such milestone.
        const SpyMilestone* milestone = nullptr;
        if (q.id() == kSpyMilestoneActivity) {
            for (const auto& m : kSpyMilestones)
                if (m.id == q.type()) milestone = &m;
            if (milestone == nullptr) r.set_res(3);
            else if (r.res() != 0) r.set_res(2);
            else if (seniorDispatches(ex) < milestone->times) r.set_res(1);
        }
        if (r.res() == 0) claimed.push_back(key);
        ex.reply(r);
        if (r.res() == 0 && milestone != nullptr) {
            grantDrops(ex, giftDrops(milestone->gift));
            pushActiveTips(ex);  // its dot goes out once no reached milestone waits
        }
        if (r.res() == 0 && pack != nullptr) {
            if (pack->gems > 0) {
                spendGems(ex, pack->gems);
                pushPlayer(ex);
            }
            grantDrops(ex, giftDrops(pack->gift));
        }
        // An oil meal gives its oil (50, as the window shows it).
        if (r.res() == 0 && q.id() == kOilActivity) {
            msg::DropList oil;
            auto* d = oil.add_droplist();
            d->set_type(14);
            d->set_count(kOilPerMeal);
            grantDrops(ex, oil);
        }
    });
    rules.on<msg::DceWechatShare>([](const msg::DceWechatShare& q, Exchange& ex) {
        // The first share is claimed once, the daily share once a server day,
        // each bringing the gems its screen names; a moment of progress each
        // time it is shared, for no reward (no screen offers one). The claim
        // keeps the share made.
        auto& w = welfareState(ex);
        const int type = q.type();
        bool granted = type >= 1 && type <= kShareDaily;
        if (type == kShareFirst) granted = welfareTakeOnce(ex, "sharedFirst");
        if (type == kShareDaily) {
            granted = !markedToday(w, "sharedDay", ex);
            if (granted) markToday(w, "sharedDay", ex);
        }
        msg::DseWechatShare r;
        r.set_res(granted);
        ex.reply(r);
        if (!granted) return;
        ex.reply(welfareActivityData(ex));
        if (type == kShareFirst || type == kShareDaily) {
            addToPlayer(ex.state(), "cash", type == kShareFirst ? kShareFirstGems : kShareDailyGems);
            pushPlayer(ex);
        }
    });
    rules.on<msg::DceMonthSignTake>([](const msg::DceMonthSignTake&, Exchange& ex) {
        auto& w = welfareState(ex);
        msg::DseMonthSignTake r;
        // One sign-in a server day, worth the drop of the next day of the
        // server's month in the sign-in table.
        if (markedToday(w, "signedDay", ex)) {
            r.set_result(1);
        } else {
            markToday(w, "signedDay", ex);
            const int day = static_cast<int>(jsonInt(w["monthsigntake"], 0)) + 1;
            w["monthsigntake"] = day;
            r.set_result(0);
            const int month = serverMonth(ex);
            for (const auto& row : kMonthSignDays)
                if (row.month == month && row.day == day) {
                    auto* d = r.mutable_droplist()->add_droplist();
                    d->set_type(row.type);
                    d->set_id(row.item);
                    d->set_count(row.count);
                }
        }
        ex.reply(r);
        // The server follows a sign-in with the welfare state it changed.
        ex.reply(welfareActivityData(ex));
        grantDrops(ex, r.droplist());
    });
    rules.on<msg::DceGeneralWelfareOp>([](const msg::DceGeneralWelfareOp& q, Exchange& ex) {
        auto& w = welfareState(ex);
        msg::DseGeneralWelfareOp r;
        r.set_op_type(q.op_type());
        r.set_res(0);
        // A take (1 the tier's free gift, 2 its recharge gift) grants the gift its tier names.
        int granted = 0;
        if (q.op_type() == 1 || q.op_type() == 2) {
            const auto* tier = std::ranges::find(kWelfareTiers, q.reward_id(), &WelfareTierRow::id);
            auto& got = w[q.op_type() == 1 ? "gotFree" : "gotRecharge"];
            if (tier == std::end(kWelfareTiers)) {
                r.set_res(kNoSuchTier);
            } else if (welfareHas(got, q.reward_id())) {
                r.set_res(2);
            } else {
                got.push_back(q.reward_id());
                granted = q.op_type() == 1 ? tier->freeGift : tier->rechargeGift;
            }
            r.set_reward_id(q.reward_id());
        }
        r.set_recharge_num(100);
        r.set_has_recharged(true);
        for (const auto& id : w["gotFree"]) r.add_got_free_ids(static_cast<int>(jsonInt(id)));
        for (const auto& id : w["gotRecharge"]) r.add_got_recharge_ids(static_cast<int>(jsonInt(id)));
        ex.reply(r);
        if (granted != 0) grantDrops(ex, giftDrops(granted));
    });
    rules.on<msg::DceWeal>([](const msg::DceWeal& q, Exchange& ex) {
        msg::DseWeal r;
        r.set_bigtype(q.bigtype());
        r.set_smalltype(q.smalltype());
        // The online gift (1) is refused before its time (1) and once taken (2).
        const bool online = q.bigtype() == 1;
        // A trainee pack (2) is claimed once, after its recharge product was
        // bought, and gives its gift; otherwise it is refused (1).
        if (q.bigtype() == kTraineeWeal) {
            const int gift = traineePackGift(q.smalltype());
            r.set_res(gift != 0 && traineePackBought(ex.state(), q.smalltype()) &&
                              welfareTakeOnce(ex, "weal2_" + std::to_string(q.smalltype()))
                          ? 0
                          : 1);
            ex.reply(r);
            if (r.res() == 0) grantDrops(ex, giftDrops(gift));
            return;
        }
        if (online && playerFigure(ex.state(), "wealtime") > ex.now())
            r.set_res(1);
        else
            r.set_res(welfareTakeOnce(ex, "weal" + std::to_string(q.bigtype()) + "_" + std::to_string(q.smalltype()))
                          ? 0
                          : (online ? 2 : 1));
        ex.reply(r);
    });
    rules.on<msg::DceRegSecondDayGift>([](const msg::DceRegSecondDayGift& q, Exchange& ex) {
        msg::DseRegSecondDayGift r;
        r.set_id(q.id());
        // The query answers the gift's state (0 ready, 1 taken, 2 not yet);
        // the claim gives the gift its screen lists, once: 1 taken already,
        // 2 not ready yet.
        const long long state = jsonInt(welfareState(ex)["secondDay"], 0);
        if (q.id() == 1) r.set_res(static_cast<int>(state));
        else if (state == 2) r.set_res(2);
        else r.set_res(welfareTakeOnce(ex, "secondDay") ? 0 : 1);
        if (q.id() != 1 && r.res() == 0) grantDrops(ex, giftDrops(kSecondDayGift));
        ex.reply(r);
    });
    rules.on<msg::DceLoginBigGiftData>([](const msg::DceLoginBigGiftData&, Exchange& ex) {
        msg::DseLoginBigGiftData r;
        auto& days = welfareState(ex)["loginDays"];
        if (!days.is_array()) days = json::array({3, 0, 0, 0, 0, 0, 0});
        for (const auto& d : days) r.add_receivelist(static_cast<int>(jsonInt(d)));
        ex.reply(r);
    });
    rules.on<msg::DceLoginBigGift>([](const msg::DceLoginBigGift& q, Exchange& ex) {
        auto& days = welfareState(ex)["loginDays"];
        if (!days.is_array()) days = json::array({3, 0, 0, 0, 0, 0, 0});
        msg::DseLoginBigGift r;
        const int i = q.daynum();
        // 3: ready to take, 1: taken.
        if (i < 0 || i >= static_cast<int>(days.size()) || jsonInt(days[static_cast<std::size_t>(i)]) != 3) {
            r.set_res(1);
        } else {
            days[static_cast<std::size_t>(i)] = 1;
            r.set_res(0);
            // The day's gift of the login gift's table (its days count from 1).
            for (const auto& d : kLoginDayGifts)
                if (d.id == i + 1) grantDrops(ex, giftDrops(d.gift));
        }
        ex.reply(r);
    });
    // The anniversary gift: one blueprint of the one its switch names (101:
    // its form 1 or 2, then the blueprint), as its screen shows it, once. 1
    // taken already, 2 an event of no form that names no blueprint.
    rules.on<msg::DceGetThreeYearGift>([](const msg::DceGetThreeYearGift&, Exchange& ex) {
        msg::DseGetThreeYearGift r;
        const long long form = switchParam(ex.state(), kAnniversarySwitch, 1), paper = switchParam(ex.state(), kAnniversarySwitch, 2);
        if ((form != 1 && form != 2) || paper <= 0) r.set_ret(2);
        else r.set_ret(welfareTakeOnce(ex, "threeYear") ? 0 : 1);
        ex.reply(r);
        if (r.ret() == 0) {
            msg::DropList gift;
            auto* d = gift.add_droplist();
            d->set_type(kDropPaper);
            d->set_id(static_cast<int>(paper));
            d->set_count(1);
            grantDrops(ex, gift);
        }
    });
    rules.on<msg::DceHolidayPackOp>([](const msg::DceHolidayPackOp& q, Exchange& ex) {
        auto& got = welfareState(ex)["holidayTaken"];
        msg::DseHolidayPackOp r;
        r.set_op_type(q.op_type());
        r.set_type(q.type());
        r.set_res(0);
        if (q.op_type() == 1) {
            if (welfareHas(got, q.type())) {
                r.set_res(1);
            } else {
                got.push_back(q.type());
                // The pack's gift of the holiday packs' table.
                for (const auto& p : kHolidayPackGifts)
                    if (p.id == q.type()) grantDrops(ex, giftDrops(p.gift));
            }
        }
        for (const auto& id : got) r.add_reward_list(static_cast<int>(jsonInt(id)));
        ex.reply(r);
    });
    rules.on<msg::DceLogOffRecoveryOp>([](const msg::DceLogOffRecoveryOp& q, Exchange& ex) {
        // An entry is recovered once for the gold of its row of the retrieval
        // table, then once more for its gems, as the screen's buttons name
        // them; each brings the entry's reward. Refused with nothing changed:
        // 1 an entry the world does not list, 2 recovered that way already, 3
        // too little gold, 4 too few gems, 5 a level below the entry's, 6 a
        // VIP level below it, 7 the gems before the gold.
        // The entries recovered each way, as the state now holds them.
        const auto recovered = [&ex](const char* way, int index) {
            const json& w = welfareState(ex);
            return w.contains(way) && welfareHas(w[way], index);
        };
        msg::DseLogOffRecoveryOp r;
        r.set_opt(q.opt());
        r.set_index(q.index());
        r.set_result(0);
        r.set_recoveryday(1);
        const auto* row = eventRow(kRecoveries, q.index());
        if (q.opt() == 1 || q.opt() == 2) {
            const bool byGold = q.opt() == 1;
            const long long price = row == nullptr ? 0 : byGold ? row->gold : row->gems;
            if (row == nullptr || q.index() != kRecoveryListed) r.set_result(1);
            else if (recovered(byGold ? "recovered" : "recoveredGems", q.index())) r.set_result(2);
            else if (!byGold && !recovered("recovered", q.index())) r.set_result(7);
            else if (playerFigure(ex.state(), "level") < row->level) r.set_result(5);
            else if (playerFigure(ex.state(), "viplevel") < row->vipLevel) r.set_result(6);
            else if (playerFigure(ex.state(), byGold ? "gold" : "cash") < price) r.set_result(byGold ? 3 : 4);
            if (r.result() == 0) {
                welfareState(ex)[byGold ? "recovered" : "recoveredGems"].push_back(q.index());
                if (byGold) addToPlayer(ex.state(), "gold", -price);
                else spendGems(ex, price);
                *r.mutable_drop_list() = recoveryReward();
            }
        }
        auto* one = r.add_recovery_item_list();
        one->set_id(kRecoveryListed);
        one->set_state(recovered("recoveredGems", kRecoveryListed) ? 2 : recovered("recovered", kRecoveryListed) ? 1 : 0);
        *one->mutable_droplist() = recoveryReward();
        ex.reply(r);
        grantDrops(ex, r.drop_list());
        // The price paid: the record follows.
        if (r.result() == 0 && (q.opt() == 1 || q.opt() == 2)) pushPlayer(ex);
    });
    // The month card's gems (the card's top-up row, "cashData.txt": 100 a
    // day), taken once a server day while the card has days left: the
    // record follows with the gems and the day's claim, before the answer.
    // 1 taken today, 2 no card held.
    rules.on<msg::DceMonthCard>([](const msg::DceMonthCard&, Exchange& ex) {
        msg::DseMonthCard r;
        const bool taken = markedToday(welfareState(ex), "monthCardDay", ex);
        if (playerFigure(ex.state(), "monthcarddate") <= 0) r.set_res(2);
        else if (taken) r.set_res(1);
        if (r.res() == 0) {
            markToday(welfareState(ex), "monthCardDay", ex);
            addToPlayer(ex.state(), "cash", kMonthCardDailyGems);
            ex.state()["player"]["monthcardreceived"] = true;
            pushPlayer(ex);
        }
        ex.reply(r);
    });
    // The group buy: a player joins (0), then buys goods (2), each for its
    // row's gems and giving its row's gift, up to its times. A purchase is
    // refused with nothing changed: 1 goods of no row or not joined yet, 2
    // too few gems, 3 bought its times already, 4 a level below the row's.
    rules.on<msg::DceTuanGouOpt>([](const msg::DceTuanGouOpt& q, Exchange& ex) {
        const json& held = welfareState(ex);
        const bool joined = held.contains("tuanGouJoined") && jsonInt(held["tuanGouJoined"]) != 0;
        const json none = json::array();
        const json& bought = held.contains("tuanGouBought") ? held["tuanGouBought"] : none;
        msg::DseTuanGouOpt r;
        r.set_result(0);
        r.set_opt_type(q.opt_type());
        r.set_opt_value(q.opt_value());
        if (q.opt_type() == 2) {
            const auto* goods = eventRow(kGroupBuyGoods, q.opt_value());
            const auto times = std::count_if(bought.begin(), bought.end(), [&q](const json& id) { return jsonInt(id) == q.opt_value(); });
            if (goods == nullptr || !joined) r.set_result(1);
            else if (goods->times > 0 && times >= goods->times) r.set_result(3);
            else if (playerFigure(ex.state(), "level") < goods->level) r.set_result(4);
            else if (playerFigure(ex.state(), "cash") < goods->price) r.set_result(2);
            if (r.result() == 0) {
                spendGems(ex, goods->price);
                pushPlayer(ex);
                welfareState(ex)["tuanGouBought"].push_back(q.opt_value());
                grantDrops(ex, giftDrops(goods->gift));
            }
        }
        if (q.opt_type() == 0) welfareState(ex)["tuanGouJoined"] = 1;
        if (r.result() == 0) {
            const json& w = welfareState(ex);
            msg::DseTuanGouInfo info;
            info.set_status(1);
            info.set_isjoin(w.contains("tuanGouJoined") ? static_cast<int>(jsonInt(w["tuanGouJoined"])) : 0);
            if (w.contains("tuanGouBought"))
                for (const auto& id : w["tuanGouBought"]) {
                    info.add_buy_item(static_cast<int>(jsonInt(id)));
                    info.add_buy_nums(1);
                }
            info.set_join_num(12);
            ex.reply(info);
        }
        ex.reply(r);
    });
}

// The exchange points of an area (state["welfare"][area]), 200 to start with.
long long exchangePoints(Exchange& ex, const char* area) {
    const json& w = welfareState(ex);
    return w.contains(area) && w[area].is_number_integer() ? jsonInt(w[area]) : 200;
}

// Counts one exchange of `id` `times` times, if the points allow; 0 or 2.
int exchangeSpend(Exchange& ex, const char* area, const char* counts, int id, int times, int cost = kExchangeCost) {
    if (times < 1) times = 1;
    const long long points = exchangePoints(ex, area);
    if (points < static_cast<long long>(cost) * times) return 2;
    welfareState(ex)[area] = points - static_cast<long long>(cost) * times;
    auto& n = welfareState(ex)[counts][std::to_string(id)];
    n = jsonInt(n, 0) + times;
    return 0;
}

// How often the account exchanged the offer `id` of the exchange counted under `counts`.
long long pointExchanges(Exchange& ex, const char* counts, int id) {
    const json& state = ex.state();
    const json::json_pointer at("/welfare/" + std::string(counts) + "/" + std::to_string(id));
    return state.contains(at) ? jsonInt(state.at(at), 0) : 0;
}

// The refusals of an exchange of points goods, each in the code its screen
// tells: a row not on offer, too few points, its limit reached, a level below it.
struct PointRefusals {
    int unknown, poor, spent, level;
};

// An exchange of goods `times` over for points of `area` (counted under
// `counts`): the row's price is taken and its drop given `times` over, which
// `drops` holds; a refusal changes nothing.
int pointGoodsExchange(Exchange& ex, const char* area, const char* counts, const PointGoodsRow* goods, int times,
                       const PointRefusals& no, msg::DropList& drops) {
    if (times < 1) times = 1;
    if (goods == nullptr || goods->enable == 0) return no.unknown;
    const json& w = welfareState(ex);
    const std::string id = std::to_string(goods->id);
    const long long done = w.contains(counts) && w[counts].contains(id) ? jsonInt(w[counts][id]) : 0;
    if (playerFigure(ex.state(), "level") < goods->level) return no.level;
    if (goods->limit > 0 && done + times > goods->limit) return no.spent;
    if (exchangePoints(ex, area) < static_cast<long long>(goods->price) * times) return no.poor;
    exchangeSpend(ex, area, counts, goods->id, times, goods->price);
    auto* d = drops.add_droplist();
    d->set_type(goods->type);
    d->set_id(goods->item);
    d->set_count(goods->count * times);
    return 0;
}

void addExchangeRules(Rules& rules) {
    // Each exchange lists every offer of its table with how often it was made.
    rules.on<msg::DceConsumeExchangeData>([](const msg::DceConsumeExchangeData&, Exchange& ex) {
        msg::DseConsumeExchangeData r;
        r.set_spyscore(static_cast<int>(exchangePoints(ex, "superPoints")));
        for (const auto& o : kSuperExchange) {
            r.add_spyexchange_ids(o.id);
            r.add_spyexchange_times(static_cast<int>(pointExchanges(ex, "superTimes", o.id)));
        }
        ex.reply(r);
    });
    rules.on<msg::DceConsumeExchange>([](const msg::DceConsumeExchange& q, Exchange& ex) {
        msg::DseConsumeExchange r;
        // The row's drop for its points, as the toast names it: 1 too few
        // points, 2 no exchanges left, 3 a row the exchange lacks.
        msg::DropList drops;
        r.set_res(pointGoodsExchange(ex, "superPoints", "superTimes", eventRow(kSuperExchange, q.id()), q.exchangenum(),
                                     {3, 1, 2, 3}, drops));
        r.set_reqid(q.id());
        r.set_num(q.exchangenum());
        ex.reply(r);
        grantDrops(ex, drops);
    });
    rules.on<msg::DceSuperExchangeInfo>([](const msg::DceSuperExchangeInfo&, Exchange& ex) {
        msg::DseSuperExchangeInfo r;
        r.set_point(static_cast<int>(exchangePoints(ex, "captainPoints")));
        for (const auto& o : kCaptainSuperExchange) {
            auto* it = r.add_items();
            it->set_id(o.id);
            it->set_num(static_cast<int>(pointExchanges(ex, "captainTimes", o.id)));
        }
        ex.reply(r);
    });
    rules.on<msg::DceSuperExchangeItem>([](const msg::DceSuperExchangeItem& q, Exchange& ex) {
        msg::DseSuperExchangeItem r;
        // The row's pieces for its points: 1 too few points, 2 its limit
        // reached, 3 an offer the exchange lacks.
        msg::DropList drops;
        r.set_sucess(pointGoodsExchange(ex, "captainPoints", "captainTimes", eventRow(kCaptainSuperExchange, q.id()),
                                        q.exchangenum(), {3, 1, 2, 3}, drops));
        r.set_num(q.exchangenum());
        ex.reply(r);
        grantDrops(ex, drops);
    });
    // The points and the exchange counts, as the answer to the opening and
    // pushed after an exchange that spent points.
    auto rechargeExchangeState = [](Exchange& ex) {
        msg::DseRechargeExchangeOpen r;
        r.set_ownpoint(static_cast<int>(exchangePoints(ex, "rechargePoints")));
        for (const auto& [id, n] : welfareState(ex)["rechargeTimes"].items()) {
            auto* u = r.add_exchangeunitinfo();
            u->set_id(std::atoi(id.c_str()));
            u->set_times(static_cast<int>(jsonInt(n)));
        }
        ex.reply(r);
    };
    rules.on<msg::DceRechargeExchangeOpen>(
        [rechargeExchangeState](const msg::DceRechargeExchangeOpen&, Exchange& ex) { rechargeExchangeState(ex); });
    rules.on<msg::DceRechargeExchange>([rechargeExchangeState](const msg::DceRechargeExchange& q, Exchange& ex) {
        msg::DseRechargeExchange r;
        // Each goods of the recharge exchange costs the points of its row and
        // gives its row's drop: 1 goods of no row, 2 too few points, 3 its
        // limit reached, 4 a level below the row's.
        msg::DropList drops;
        r.set_sucess(pointGoodsExchange(ex, "rechargePoints", "rechargeTimes", eventRow(kRechargeExchange, q.id()),
                                        q.exchangenum(), {1, 2, 3, 4}, drops));
        r.set_id(q.id());
        r.set_exchangenum(q.exchangenum());
        ex.reply(r);
        grantDrops(ex, drops);
        if (r.sucess() == 0) rechargeExchangeState(ex);
    });
    rules.on<msg::DceSevenDaysExchangeData>([](const msg::DceSevenDaysExchangeData&, Exchange& ex) {
        msg::DseSevenDaysExchangeData r;
        auto& w = welfareState(ex);
        for (const auto& row : kSevenDays) {
            auto* u = r.add_recvlist();
            u->set_id(row.id);
            u->set_recvcommon(welfareHas(w["sevenCommon"], row.id) ? 1 : 0);
            u->set_recvvip(welfareHas(w["sevenVip"], row.id) ? 1 : 0);
        }
        ex.reply(r);
    });
    // A day's common reward (mode 1) or its VIP one (2), each taken once and
    // granted to the bag; both want the day's player level, the VIP one its VIP level too.
    rules.on<msg::DceSevenDaysExchange>([](const msg::DceSevenDaysExchange& q, Exchange& ex) {
        const bool vip = q.mode() == 2;
        auto& got = welfareState(ex)[vip ? "sevenVip" : "sevenCommon"];
        const auto* row = std::ranges::find(kSevenDays, q.id(), &SevenDayRow::id);
        msg::DseSevenDaysExchange r;
        r.set_reqid(q.id());
        r.set_mode(q.mode());
        if (row == std::end(kSevenDays))
            r.set_res(kSevenDayRefused);
        else if (welfareHas(got, q.id()))
            r.set_res(1);
        else if (playerFigure(ex.state(), "level") < row->level ||
                 (vip && playerFigure(ex.state(), "viplevel") < row->vipLevel))
            r.set_res(kSevenDayRefused);
        else
            r.set_res(0);
        ex.reply(r);
        if (r.res() != 0) return;
        got.push_back(q.id());
        msg::DropList d;
        auto* item = d.add_droplist();
        item->set_type(kDropItem);
        item->set_id(vip ? row->vipItem : row->item);
        item->set_count(vip ? row->vipCount : row->count);
        grantDrops(ex, d);
    });
    rules.on<msg::DceArmamentExchange>([](const msg::DceArmamentExchange& q, Exchange& ex) {
        msg::DseArmamentExchange r;
        r.set_op_type(q.op_type());
        r.set_res(0);
        // An exchange takes the good's price in tickets and grants its gift.
        if (q.op_type() == 1) {
            const auto* good = std::ranges::find(kArmamentGoods, q.exchange_id(), &ArmamentGoodRow::id);
            r.set_res(good == std::end(kArmamentGoods)
                          ? 2
                          : exchangeSpend(ex, "armamentTickets", "armamentTimes", q.exchange_id(), 1, good->price));
            if (r.res() == 0) *r.mutable_exchangeprizes() = giftDrops(good->gift);
        }
        for (const auto& good : kArmamentGoods) {
            auto* e = r.add_exchange_list();
            e->set_exchange_id(good.id);
            e->set_valid_num(
                static_cast<int>(5 - jsonInt(welfareState(ex)["armamentTimes"][std::to_string(good.id)], 0)));
        }
        r.set_armament_ticket(static_cast<int>(exchangePoints(ex, "armamentTickets")));
        ex.reply(r);
        grantDrops(ex, r.exchangeprizes());
    });
}

void addRechargeRules(Rules& rules) {
    const auto sevenDay = [](Exchange& ex) {
        msg::RechargeSevenDayData d;
        const json& w = welfareState(ex);
        const json none = json::array();
        const json& got = w.contains("rechargeDays") ? w["rechargeDays"] : none;
        for (int day = 1; day <= 7; ++day) d.add_everydaystate(welfareHas(got, day) ? 2 : day == 1 ? 1 : 0);
        d.set_isultimatetake(false);
        return d;
    };
    rules.on<msg::DceRechargeSevenDayRequestData>(
        [sevenDay](const msg::DceRechargeSevenDayRequestData&, Exchange& ex) {
            msg::DseRechargeSevenDayRequestData r;
            *r.mutable_data() = sevenDay(ex);
            r.set_continueday(1);
            ex.reply(r);
        });
    rules.on<msg::DceRechargeSevenDayRequest>([sevenDay](const msg::DceRechargeSevenDayRequest& q, Exchange& ex) {
        msg::DseRechargeSevenDayRequest r;
        // 3 taken already; 1 a day not reached (only the first is, in this world).
        const int state = q.day() >= 1 && q.day() <= 7 ? sevenDay(ex).everydaystate(q.day() - 1) : 0;
        r.set_result(state == 2 ? 3 : state == 1 ? 0 : 1);
        // A day reached gives the gift of its row, which the reward window shows.
        if (r.result() == 0) {
            welfareState(ex)["rechargeDays"].push_back(q.day());
            *r.mutable_droplist() = giftDrops(eventRow(kRechargeEveryDays, q.day())->gift);
        }
        *r.mutable_data() = sevenDay(ex);
        ex.reply(r);
        grantDrops(ex, r.droplist());
    });
    // The rebate's tiers (its table's rows): each met once the world's 60
    // gems recharged reach its recharge.
    const auto backGift = [](Exchange& ex) {
        msg::DseRechargeBackGiftData d;
        const json& w = welfareState(ex);
        const json none = json::array();
        const json& got = w.contains("backGift") ? w["backGift"] : none;
        for (const auto& tier : kRechargeBackGifts) {
            auto* u = d.add_backgiftlist();
            u->set_hadget(welfareHas(got, tier.id));
            u->set_meetget(kRebateRecharged >= tier.recharge);
        }
        d.set_totalrechargecash(static_cast<int>(kRebateRecharged));
        return d;
    };
    rules.on<msg::DceRechargeBackGiftEnter>([backGift](const msg::DceRechargeBackGiftEnter&, Exchange& ex) {
        ex.reply(backGift(ex));
        msg::DseRechargeBackGiftEnter r;
        r.set_res(0);
        ex.reply(r);
    });
    rules.on<msg::DceRechargeBackGift>([backGift](const msg::DceRechargeBackGift& q, Exchange& ex) {
        msg::DseRechargeBackGift r;
        r.set_id(q.id());
        // A tier met is claimed once and gives its row's gift, which its row
        // shows: 1 claimed already, 2 a tier whose recharge is not met.
        const auto data = backGift(ex);
        const bool met = q.id() >= 1 && q.id() <= data.backgiftlist_size() && data.backgiftlist(q.id() - 1).meetget();
        const bool taken = met && data.backgiftlist(q.id() - 1).hadget();
        r.set_res(taken ? 1 : met ? 0 : 2);
        if (r.res() == 0) welfareState(ex)["backGift"].push_back(q.id());
        ex.reply(backGift(ex));
        ex.reply(r);
        if (r.res() == 0) grantDrops(ex, giftDrops(eventRow(kRechargeBackGifts, q.id())->gift));
    });
    // The recharge gift: two products (cash ids 2 and 4) with the recharges
    // the world counts of each; `get` counts the gifts claimed, in order.
    const auto giftRecharges = [](Exchange& ex, int cashId) {
        const json& state = ex.state();
        const json::json_pointer at("/welfare/giftRecharges/" + std::to_string(cashId));
        if (state.contains(at) && state.at(at).is_number_integer()) return static_cast<int>(jsonInt(state.at(at)));
        return cashId == 2 ? 2 : 1;
    };
    const auto giftInfo = [giftRecharges](Exchange& ex) {
        msg::DseRechargeGiftInfo r;
        auto& w = welfareState(ex);
        r.set_points(static_cast<int>(exchangePoints(ex, "giftPoints")));
        for (int cashId : {2, 4}) {
            r.add_cashid(cashId);
            r.add_retimes(giftRecharges(ex, cashId));
            r.add_get(static_cast<int>(jsonInt(w["giftClaimed"][std::to_string(cashId)], 0)));
        }
        for (const auto& [id, n] : w["giftTimes"].items()) {
            r.add_exchangeid(std::atoi(id.c_str()));
            r.add_extimes(static_cast<int>(jsonInt(n)));
        }
        r.set_lastcashid(0);
        return r;
    };
    rules.on<msg::DceRechargeGiftInfo>(
        [giftInfo](const msg::DceRechargeGiftInfo&, Exchange& ex) { ex.reply(giftInfo(ex)); });
    // An exchange is answered with its code, then the new points follow unasked.
    rules.on<msg::DceRechargeGiftExchange>([giftInfo](const msg::DceRechargeGiftExchange& q, Exchange& ex) {
        msg::DseRechargeGiftExchange r;
        // The goods' drop for the points of its row: 2 goods not on offer or
        // too few points, 3 its limit reached, 4 a level below the row's.
        msg::DropList drops;
        r.set_error(pointGoodsExchange(ex, "giftPoints", "giftTimes", eventRow(kRechargePointGoods, q.exchangeid()), q.times(),
                                       {2, 2, 3, 4}, drops));
        r.set_times(q.times());
        ex.reply(r);
        grantDrops(ex, drops);
        if (r.error() == 0) ex.reply(giftInfo(ex));
    });
    // Only the next gift of a product that was recharged often enough is
    // granted: the gift of its row of the recharge gift's table, which its
    // screen lists. Any other claim is answered with no gift and changes nothing.
    rules.on<msg::DceRechargeGiftGain>([giftRecharges](const msg::DceRechargeGiftGain& q, Exchange& ex) {
        const std::string cash = std::to_string(q.cashid());
        const json& state = ex.state();
        const json::json_pointer claimed("/welfare/giftClaimed/" + cash);
        const int taken = state.contains(claimed) ? static_cast<int>(jsonInt(state.at(claimed), 0)) : 0;
        const RechargeGiftRow* row = nullptr;
        for (const auto& g : kRechargeGifts)
            if (g.cashId == q.cashid() && g.times == q.times()) row = &g;
        msg::DseRechargeGiftGain r;
        if (row != nullptr && q.times() == taken + 1 && q.times() <= giftRecharges(ex, q.cashid())) {
            welfareState(ex)["giftClaimed"][cash] = taken + 1;
            *r.mutable_list() = giftDrops(row->gift);
        }
        ex.reply(r);
        grantDrops(ex, r.list());
    });
    // The continuous recharge's standing, as the welfare state keeps it
    // ("consecutive": the step reached, the days recharged in a row, the
    // amount they count); a commander without one has recharged on no day.
    rules.on<msg::DceChargeGoGoGo>([](const msg::DceChargeGoGoGo&, Exchange& ex) {
        const json& c = welfareState(ex).value("consecutive", json::object());
        msg::DseChargeGoGoGo r;
        r.set_achieveid(static_cast<int>(jsonInt(c.value("achieveid", json(0)), 0)));
        r.set_day(static_cast<int>(jsonInt(c.value("day", json(0)), 0)));
        r.set_money(static_cast<int>(jsonInt(c.value("money", json(0)), 0)));
        ex.reply(r);
    });
    rules.on<msg::DceArmamentDailyRecharge>([](const msg::DceArmamentDailyRecharge& q, Exchange& ex) {
        // The day's tasks: each counts the gems recharged today (the welfare
        // state's "rechargedToday", which a world may set: the desktop buys
        // none) toward its own amount; 2 claimed, 1 reached and claimable, 0
        // open. A claim of a task not reached answers 2, of one claimed 1.
        auto& w = welfareState(ex);
        startDay(w, ex, {"armamentTasks", "rechargedToday"}, "armamentDay");
        auto& got = w["armamentTasks"];
        const long long recharged = jsonInt(w["rechargedToday"], 0);
        const auto status = [&](const ArmamentTaskRow& t) { return welfareHas(got, t.id) ? 2 : recharged >= t.recharge ? 1 : 0; };
        msg::DseArmamentDailyRecharge r;
        r.set_op_type(q.op_type());
        r.set_res(0);
        if (q.op_type() == 1) {
            const auto* task = std::ranges::find(kArmamentTasks, q.task_id(), &ArmamentTaskRow::id);
            const int now = task == std::end(kArmamentTasks) ? 0 : status(*task);
            if (now == 2) {
                r.set_res(1);
            } else if (now != 1) {
                r.set_res(2);
            } else {
                got.push_back(q.task_id());
                *r.mutable_taskprizes() = giftDrops(task->gift);
            }
        }
        for (const auto& task : kArmamentTasks) {
            auto* t = r.add_task_liat();
            t->set_task_id(task.id);
            t->set_progress(static_cast<int>(recharged));
            t->set_status(status(task));
        }
        ex.reply(r);
        grantDrops(ex, r.taskprizes());
    });
    // The daily spend: the gems the commander spent today (every rule takes
    // them through spendGems); its reward is claimed (type 1) once a day and
    // only once the spend reaches the event's threshold (its parameter 1).
    rules.on<msg::DceDailyConsume>([](const msg::DceDailyConsume& q, Exchange& ex) {
        auto& w = welfareState(ex);
        msg::DseDailyConsume r;
        r.set_type(q.type());
        const long long spent = gemsSpentToday(ex);
        r.set_consume(static_cast<int>(spent));
        r.set_err(0);
        // The day's spend reward: taken on an earlier day, it is there again.
        startDay(w, ex, {"dailySpendTaken"}, "dailySpendDay");
        if (q.type() != 0) {
            if (jsonInt(w["dailySpendTaken"], 0))
                r.set_err(2);
            else if (spent < switchParam(ex.state(), kDailySpendSwitch, 1))
                r.set_err(1);
            else
                w["dailySpendTaken"] = 1;
        }
        r.set_status(jsonInt(w["dailySpendTaken"], 0) != 0);
        ex.reply(r);
        // The reward is the gift the event's parameter 2 names.
        if (q.type() != 0 && r.err() == 0)
            grantDrops(ex, giftDrops(static_cast<int>(switchParam(ex.state(), kDailySpendSwitch, 2))));
    });
}

// The bag's choice packs by item id: {type, id, count} rewards in the order
// the pack's screen offers them (the final-day gifts of the super-supply
// table: two of the 98 pack's, three of the 328 pack's).
json choicePacks() {
    return {{"1951", json::array({{kDropGold, 0, 50000}, {kChoiceDropItem, 1005, 1}})},
            {"1952", json::array({{kChoiceDropCash, 0, 300}, {kChoiceDropItem, 1002, 2}, {kChoiceDropKept, 1578, 5}})}};
}

}  // namespace

bool useChoicePack(const msg::DceUseProp& q, Exchange& ex) {
    const auto packs = choicePacks();
    const std::string key = std::to_string(q.id());
    if (!packs.contains(key)) return false;
    msg::DseUseProp r;
    r.set_id(q.id());
    r.set_useten(q.useten());
    const auto& rewards = packs[key];
    auto& state = ex.state();
    if (bagHeld(state, q.id()) < 1) {
        r.set_res(kChoiceNotHeld);
    } else if (q.param1() < 1 || q.param1() > static_cast<int>(rewards.size())) {
        r.set_res(kChoiceBad);
    } else {
        const auto& chosen = rewards[static_cast<std::size_t>(q.param1() - 1)];
        const int type = chosen[0], id = chosen[1], count = chosen[2];
        addBagItem(state, q.id(), -1);
        if (type == kChoiceDropItem) addBagItem(state, id, count);
        else if (type == kDropGold) addToPlayer(state, "gold", count);
        else if (type == kChoiceDropCash) addToPlayer(state, "cash", count);
        else state["welfare"]["choiceRewards"].push_back(chosen);
        r.set_res(0);  // no drops: the pack's screen shows what was chosen
    }
    ex.reply(r);
    if (r.res() != 0) return true;
    ex.reply(bagList(state));
    pushPlayer(ex);
    return true;
}

void addActivityRewardWorld(nlohmann::json& world) {
    // The welfare state is this part's: the activity data is answered from it, not from a fixed reply.
    // Today's recharge, which the armament tasks count: the first task's
    // amount, short of the second's.
    // The continuous recharge's standing: two days in a row, today's 60 gems
    // the amount they count, its first step reached.
    world["state"]["welfare"] = {{"monthsigntake", 2},
                                 {"rechargedToday", 60},
                                 {"consecutive", {{"achieveid", 1}, {"day", 2}, {"money", 60}}}};
    // One of each choice pack in the bag.
    for (int id : {1951, 1952}) world["state"]["bag"]["items"].push_back({{"id", id}, {"count", 1}});
}

bool spyMilestoneWaiting(Exchange& ex) {
    for (const auto& m : kSpyMilestones)
        if (seniorDispatches(ex) >= m.times && !spyMilestoneClaimed(ex, m.id)) return true;
    return false;
}

void addActivityRewardRules(Rules& rules) {
    addWelfareRules(rules);
    addExchangeRules(rules);
    addRechargeRules(rules);
}

}  // namespace kh::devserver::world
