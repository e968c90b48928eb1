// What the limited-time events' claims, draws, exchanges and purchases show
// is what the account gets: each case sends one request on a standard
// account (StandardAccount.h, held to the ledger besides) and reads what
// the account holds before and after. A granted request changes it by the
// prize and the price its screen reads from the shipped row (the figures in
// the cases are those rows'); a refused one answers its code and leaves the
// whole state as it was.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "world/StateKit.h"

namespace kh::test {
namespace {

using nlohmann::json;

struct PrizeCase {
    const char* what;
    std::function<void(json&)> setup;  // the account's state before the request (nothing to change: empty)
    std::function<std::shared_ptr<google::protobuf::Message>()> request;
    int code;           // the answer's result code
    Holdings change;    // what a granted request changes
};

template <class M>
std::function<std::shared_ptr<google::protobuf::Message>()> ask(std::function<void(M&)> fill) {
    return [fill] {
        auto m = std::make_shared<M>();
        fill(*m);
        return m;
    };
}

// The result code of the request's own answer (its result field by the names the answers use).
int resultOf(const google::protobuf::Message& request, const Replies& replies) {
    const std::string own = "Dse" + request.GetDescriptor()->name().substr(3);
    for (const auto& m : replies) {
        if (!m || m->GetDescriptor()->name() != own) continue;
        const auto* d = m->GetDescriptor();
        for (const char* name : {"res", "result", "ret", "errorcode", "ErrorCode", "error", "sucess"})
            if (const auto* f = d->FindFieldByName(name); f != nullptr && !f->is_repeated())
                return m->GetReflection()->GetInt32(*m, f);
        return 0;
    }
    return -1;
}

void openEveryEvent(json& s) { s["switches"]["everyActivity"] = true; }
void dropCaptain(json& s, int id) {
    auto& list = s["gear"]["captains"]["captainlist"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->value("id", 0) == id) {
            list.erase(it);
            return;
        }
}
void setCaptainPieces(json& s, int piece, int count) {
    auto& stacks = s["gear"]["captainPieces"]["captainpiecelist"];
    for (auto& p : stacks)
        if (p.value("id", 0) == piece) {
            p["count"] = count;
            return;
        }
    stacks.push_back({{"id", piece}, {"count", count}});
}

void runPrizeCases(const std::vector<PrizeCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        if (c.setup) c.setup(a.state);
        const json before = a.state;
        const auto request = c.request();
        const auto replies = a.send(*request);
        EXPECT_EQ(resultOf(*request, replies), c.code);
        if (c.code != 0) {
            EXPECT_EQ(a.state, before) << "a refusal changes nothing";
            continue;
        }
        const Holdings was = holdings(before), now = holdings(a.state);
        Holdings change;
        for (const auto* h : {&was, &now})
            for (const auto& [key, n] : *h)
                if (const long long d = (now.count(key) ? now.at(key) : 0) - (was.count(key) ? was.at(key) : 0); d != 0)
                    change[key] = d;
        EXPECT_EQ(change, c.change);
    }
}

TEST(EventPrizes, MilitaryGoodsGiveTheirRowsGiftsAndTakeTheDiscountsGems) {
    using Q = msg::DceMilitaryGoodsAction;
    const auto action = [](int type, int id) {
        return ask<Q>([type, id](Q& q) {
            q.set_actiontype(type);
            q.set_id(id);
            q.set_times(type == 2 ? 1 : 0);
        });
    };
    runPrizeCases({
        // Recharge row 1: gift 5104, "Gems 20, Speed-up (8 h) 2".
        {"the ready recharge reward", nullptr, action(0, 1), 0, {{"gems", 20}, {"item 1005", 2}}},
        {"the recharge reward claimed already",
         [](json& s) { s["events"]["jzzb"]["rechargedata"][0]["state"] = 2; }, action(0, 1), 2, {}},
        {"a recharge reward not reached", nullptr, action(0, 2), 2, {}},
        {"a recharge reward the table lacks", nullptr, action(0, 9), 1, {}},
        // Challenge row 1: gift 5102, 20000 gold and two 1-hour speed-ups.
        {"the ready challenge reward", nullptr, action(1, 1), 0, {{"gold", 20000}, {"item 1004", 2}}},
        // Discount row 1: gift 5105 (40 gems, a 1006, two 1003) for 60 gems.
        {"a discounted good", nullptr, action(2, 1), 0, {{"gems", 40 - 60}, {"item 1006", 1}, {"item 1003", 2}}},
        {"a discounted good on 59 gems", [](json& s) { s["player"]["cash"] = 59; }, action(2, 1), 1, {}},
        {"a discounted good above the VIP level", [](json& s) { s["events"]["jzzb"]["discountdata"].push_back({{"id", 2}, {"count", 2}}); },
         action(2, 2), 1, {}},
        {"a discounted good sold out", [](json& s) { s["events"]["jzzb"]["discountdata"][0]["count"] = 0; }, action(2, 1), 4, {}},
    });
    // The Riraru world's own recharge row 1: gift 5103, 30000 gold, two 1010, a 1005.
    runPrizeCases({{"the Riraru world's ready recharge reward", nullptr, ask<msg::DceSndWorldMilitaryGoodsAction>([](auto& q) {
                        q.set_actiontype(0);
                        q.set_id(1);
                    }),
                    0, {{"gold", 30000}, {"item 1010", 2}, {"item 1005", 1}}}});
}

TEST(EventPrizes, ThePowerContestReadsTheLineUpsPowerAndGivesTheGradesGift) {
    const auto grade = [](int power) {
        return ask<msg::DcePowerRaceOp>([power](auto& q) {
            q.set_op_type(1);
            q.set_power_grade(power);
        });
    };
    runPrizeCases({
        // The line-up's power is 3745: grade 3000 (gift 5102) is reached, 5000 is not.
        {"a grade reached", nullptr, grade(3000), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"a grade above the power", nullptr, grade(5000), 1, {}},
        {"a grade the table lacks", nullptr, grade(3100), 1, {}},
        {"a grade claimed already", [](json& s) { s["events"]["power_contest"]["got_grades"] = json::array({3000}); },
         grade(3000), 1, {}},
    });
    Account a;
    const auto shown = a.answer<msg::DsePowerRaceOp>(msg::DcePowerRaceOp());
    EXPECT_EQ(shown.max_power(), devserver::world::playerRecord(a.state).power()) << "the power the top bar shows";
    EXPECT_EQ(shown.max_power(), 3745);
}

TEST(EventPrizes, RechargeEventsGiveTheGiftOfTheirDayOrRecharge) {
    const auto navy = [](int day) {
        return ask<msg::DceCentennialNavy>([day](auto& q) {
            q.set_eventtype(3);
            q.set_day(day);
        });
    };
    const auto gain = [](int cash, int times) {
        return ask<msg::DceRechargeGiftGain>([cash, times](auto& q) {
            q.set_cashid(cash);
            q.set_times(times);
        });
    };
    runPrizeCases({
        // The centennial navy's day 1: gift 5501, "Gold x20000, Speed-up x2".
        {"today's navy gift", nullptr, navy(1), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"tomorrow's navy gift", nullptr, navy(2), 2, {}},
        {"today's navy gift claimed already", [](json& s) { s["events"]["centennialNavy"]["claimed"] = json::array({1}); },
         navy(1), 1, {}},
        // The recharge gift's row 1 of product 2: gift 5001, "Gold 20000 + Speed-up x2".
        {"the first recharge gift", nullptr, gain(2, 1), 0, {{"gold", 20000}, {"item 1004", 2}}},
        // Product 4's first: gift 5002, 50000 gold, a 1005, two 1003.
        {"the other product's first gift", nullptr, gain(4, 1), 0, {{"gold", 50000}, {"item 1005", 1}, {"item 1003", 2}}},
    });
    // The recharge rebate: its first tier (60 gems recharged of the world's
    // 60) gives its row's gift 5104, 20 gems and two 1005; the second (300) is not met.
    const auto rebate = [](int id) { return ask<msg::DceRechargeBackGift>([id](auto& q) { q.set_id(id); }); };
    runPrizeCases({
        {"a rebate tier met", nullptr, rebate(1), 0, {{"gems", 20}, {"item 1005", 2}}},
        {"a rebate tier taken already", [](json& s) { s["welfare"]["backGift"] = json::array({1}); }, rebate(1), 1, {}},
        {"a rebate tier not met", nullptr, rebate(2), 2, {}},
        {"a rebate tier the table lacks", nullptr, rebate(9), 2, {}},
    });
    // A gift not yet recharged for, or taken out of turn: no gift, nothing changed.
    for (const auto& [cash, times] : std::vector<std::pair<int, int>>{{2, 3}, {2, 2}, {7, 1}}) {
        SCOPED_TRACE(std::to_string(cash) + " x" + std::to_string(times));
        Account a;
        const json before = a.state;
        EXPECT_EQ(a.answer<msg::DseRechargeGiftGain>(*gain(cash, times)()).list().droplist_size(), 0);
        EXPECT_EQ(a.state, before);
    }
}

TEST(EventPrizes, TheSevenDayRechargeAndTheChristmasGiftsGiveTheirRowsGift) {
    const auto day = [](int d) { return ask<msg::DceRechargeSevenDayRequest>([d](auto& q) { q.set_day(d); }); };
    const auto xmas = [](int id) {
        return ask<msg::DceXmasSpecialGift>([id](auto& q) {
            q.set_opcode(2);
            q.set_id(id);
        });
    };
    runPrizeCases({
        // Day 1 of the seven-day recharge: gift 5501, "Gold 20000, Speed-up x2".
        {"the day reached", nullptr, day(1), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"the day taken already", [](json& s) { s["welfare"]["rechargeDays"] = json::array({1}); }, day(1), 3, {}},
        {"a day not reached", nullptr, day(2), 1, {}},
        {"a day the table lacks", nullptr, day(9), 1, {}},
        // The Christmas gifts at the world's score 500, recharge type 1 made:
        // row 2 (300 points, type 1) is gift 5107, 80 gems and a 1027.
        {"a Christmas gift reached", nullptr, xmas(2), 0, {{"gems", 80}, {"item 1027", 1}}},
        {"a Christmas gift taken its times", [](json& s) { s["events"]["xmasspecialgift"]["taken"]["2"] = 1; }, xmas(2), 2, {}},
        {"a Christmas gift whose score is not reached", nullptr, xmas(3), 2, {}},
        {"a Christmas gift the table lacks", nullptr, xmas(4), 2, {}},
    });
}

TEST(EventPrizes, TheTradeFleetsGoodsGiveTheirRowForItsGems) {
    const auto buy = [](int id) {
        return ask<msg::DceTradeFleet>([id](auto& q) {
            q.set_opt(2);
            q.set_index(id);
        });
    };
    runPrizeCases({
        // Row 3: ten pieces of captain 2104 for 10 gems; row 1 three 1-hour speed-ups.
        {"captain pieces bought", nullptr, buy(3), 0, {{"gems", -10}, {"captain piece 2104", 10}}},
        {"speed-ups bought", nullptr, buy(1), 0, {{"gems", -10}, {"item 1004", 3}}},
        {"goods bought already", [](json& s) { s["events"]["festival"]["tradeFleetBought"] = json::array({1}); }, buy(1), 4, {}},
        {"goods the table lacks", nullptr, buy(9), 7, {}},
        {"too few gems", [](json& s) { s["player"]["cash"] = 5; }, buy(1), 7, {}},
    });
}

TEST(EventPrizes, PointExchangesGiveTheirRowsGoodsForTheirPoints) {
    // Every exchange starts at the world's 200 points of its own; the standard commander is at level 12.
    const auto super = [](int id, int n) {
        return ask<msg::DceConsumeExchange>([id, n](auto& q) {
            q.set_id(id);
            q.set_exchangenum(n);
        });
    };
    const auto recharge = [](int id) {
        return ask<msg::DceRechargeExchange>([id](auto& q) {
            q.set_id(id);
            q.set_exchangenum(1);
        });
    };
    const auto points = [](int id) {
        return ask<msg::DceRechargeGiftExchange>([id](auto& q) {
            q.set_exchangeid(id);
            q.set_times(1);
        });
    };
    runPrizeCases({
        // The super exchange's row 2: "Prestige X 200" for 120 points.
        {"prestige for points", nullptr, super(2, 1), 0, {{"prestige", 200}}},
        {"honour for too few points", nullptr, super(3, 1), 1, {}},
        {"prestige past its limit", [](json& s) { s["welfare"]["superTimes"]["2"] = 3; }, super(2, 1), 2, {}},
        {"an exchange the table lacks", nullptr, super(9, 1), 3, {}},
        // The recharge exchange's row 1: three 1-hour speed-ups for 50 points, once.
        {"speed-ups for recharge points", nullptr, recharge(1), 0, {{"item 1004", 3}}},
        {"speed-ups exchanged their once", [](json& s) { s["welfare"]["rechargeTimes"]["1"] = 1; }, recharge(1), 3, {}},
        {"goods above the commander's level", nullptr, recharge(3), 4, {}},
        {"goods for too few points", [](json& s) { s["welfare"]["rechargePoints"] = 40; }, recharge(1), 2, {}},
        // The recharge points' row 1: three 1-hour speed-ups for 50 points; row 6 is not on offer.
        {"speed-ups for points", nullptr, points(1), 0, {{"item 1004", 3}}},
        {"goods not on offer", nullptr, points(6), 2, {}},
        {"goods above the commander's level", nullptr, points(3), 4, {}},
        {"goods for too few points", [](json& s) { s["welfare"]["giftPoints"] = 10; }, points(1), 2, {}},
    });
}

TEST(EventPrizes, TheGroupBuysGoodsGiveTheirGiftForTheirGems) {
    const auto buy = [](int id) {
        return ask<msg::DceTuanGouOpt>([id](auto& q) {
            q.set_opt_type(2);
            q.set_opt_value(id);
        });
    };
    const auto joined = [](json& s) { s["welfare"]["tuanGouJoined"] = 1; };
    runPrizeCases({
        // Goods 1: gift 5001 (20000 gold, two 1-hour speed-ups) for 100 gems, three times a player.
        {"goods bought", joined, buy(1), 0, {{"gems", -100}, {"gold", 20000}, {"item 1004", 2}}},
        {"goods before joining", nullptr, buy(1), 1, {}},
        {"goods the table lacks", joined, buy(9), 1, {}},
        {"goods bought their times",
         [](json& s) {
             s["welfare"]["tuanGouJoined"] = 1;
             s["welfare"]["tuanGouBought"] = json::array({1, 1, 1});
         },
         buy(1), 3, {}},
        {"too few gems",
         [](json& s) {
             s["welfare"]["tuanGouJoined"] = 1;
             s["player"]["cash"] = 99;
         },
         buy(1), 2, {}},
    });
}

TEST(EventPrizes, ThePlaneGoodsRechargeClaimGivesTheRewardItemsOwed) {
    const auto claim = ask<msg::DcePlaneMilitaryGoodsAction>([](auto& q) { q.set_actiontype(0); });
    runPrizeCases({
        // The event open: 300 recharged at the switch's 100 a reward item, one received: two owed.
        {"the items owed", openEveryEvent, claim, 0, {{"item 1648", 2}}},
        {"none owed",
         [](json& s) {
             openEveryEvent(s);
             s["events"]["planegoods"]["rechargegiftnum"] = 3;
         },
         claim, 1, {}},
        {"the event closed", nullptr, claim, 1, {}},
    });
}

TEST(EventPrizes, ASecondWorldStagesRewardBoxGivesItsRowsGiftOnce) {
    const auto box = [](int stage) {
        return ask<msg::DceSndWorldOpt>([stage](auto& q) {
            q.set_opt(4);
            q.set_stage(stage);
        });
    };
    const auto won = [](int state) {
        return [state](json& s) { s["events"]["riraru"]["stages"]["101"] = {{"winnum", 1}, {"boxaccepted", state}, {"buffchose", 0}}; };
    };
    runPrizeCases({
        // Stage 101's box: gift 5001, 20000 gold and two 1-hour speed-ups.
        {"a won stage's box", won(1), box(101), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"a box taken already", won(2), box(101), 6, {}},
        {"a stage not won", nullptr, box(101), 6, {}},
        {"a stage the table lacks", nullptr, box(999), 6, {}},
    });
}

TEST(EventPrizes, ALuckyRobberyBoxGivesTheGiftItsRowNames) {
    const auto box = [](int type, int k) {
        return ask<msg::DceLuckyRobbery>([type, k](auto& q) {
            q.set_opcode(3);
            q.set_index(type);
            q.set_extraindex(k);
        });
    };
    const auto robbed = [](int times) { return [times](json& s) { s["events"]["robbery"]["types"]["1"]["totaltimes"] = times; }; };
    runPrizeCases({
        // The first type's first box, at one robbery: gift 5003, 50 gems and a 1006.
        {"a box reached", robbed(1), box(1, 1), 0, {{"gems", 50}, {"item 1006", 1}}},
        {"a box taken already",
         [](json& s) {
             s["events"]["robbery"]["types"]["1"]["totaltimes"] = 1;
             s["events"]["robbery"]["types"]["1"]["extrarewards"] = json::array({1});
         },
         box(1, 1), 5, {}},
        {"a box not reached", robbed(4), box(1, 2), 4, {}},
        {"a box the type lacks", robbed(20), box(1, 4), 1, {}},
    });
}

TEST(EventPrizes, AScoreRewardNeedsItsScoreAndGivesItsRowsGift) {
    const auto storm = [](int row) {
        return ask<msg::DceCoastalStormOp>([row](auto& q) {
            q.set_opt(1);
            q.set_gift_score(row);
        });
    };
    const auto thunder = [](int row) {
        return ask<msg::DceThunderBombingOp>([row](auto& q) {
            q.set_opt(1);
            q.set_gift_score(row);
        });
    };
    const auto scored = [](const char* event, int score) {
        return [event, score](json& s) { s["events"][event]["score"] = score; };
    };
    runPrizeCases({
        {"a storm reward below its score", nullptr, storm(1), 3, {}},
        // Storm row 2 needs 50: gift 5102.
        {"a storm reward reached", scored("coastalStorm", 60), storm(2), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"a storm reward claimed already",
         [](json& s) {
             s["events"]["coastalStorm"]["score"] = 60;
             s["events"]["coastalStorm"]["gifts"] = json::array({2});
         },
         storm(2), 4, {}},
        {"a storm reward the table lacks", scored("coastalStorm", 5000), storm(9), 5, {}},
        // Thunder row 1 needs 20: gift 5101, 10000 gold and a 1004.
        {"a thunder reward reached", scored("thunderBombing", 20), thunder(1), 0, {{"gold", 10000}, {"item 1004", 1}}},
        {"a thunder reward below its score", scored("thunderBombing", 59), thunder(2), 3, {}},
    });
}

TEST(EventPrizes, GuildPacksAndTheCaptainExchangeGiveWhatTheyShow) {
    const auto pack = [](int id) {
        return ask<msg::DceGuildPackOp>([id](auto& q) {
            q.set_op_type(1);
            q.set_type(id);
        });
    };
    const auto exchange = [](int captain) {
        return ask<msg::DceCaptainExchange>([captain](auto& q) {
            q.set_mode(4);
            q.set_leftid(captain);
        });
    };
    // Captain 104 not held, its 60 pieces held, and on offer.
    const auto offered = [](int pieces) {
        return [pieces](json& s) {
            dropCaptain(s, 104);
            setCaptainPieces(s, 2104, pieces);
            s["events"]["captainExchange"]["offer"] = json::array({104, 105, 106});
        };
    };
    runPrizeCases({
        // Pack 2 bought: gift 5108, 120 gems, a 1009, five pieces of captain 104.
        {"a bought pack", nullptr, pack(2), 0, {{"gems", 120}, {"item 1009", 1}, {"captain piece 2104", 5}}},
        {"a pack taken already", nullptr, pack(1), 2, {}},
        {"a pack not bought", nullptr, pack(4), 1, {}},
        {"a captain for its pieces", offered(65), exchange(104), 0, {{"captain 104", 1}, {"captain piece 2104", -60}}},
        {"a captain on 59 of its 60 pieces", offered(59), exchange(104), 3, {}},
        {"a captain held already",
         [](json& s) {
             setCaptainPieces(s, 2104, 60);
             s["events"]["captainExchange"]["offer"] = json::array({104, 105, 106});
         },
         exchange(104), 4, {}},
        {"a captain not on offer", offered(60), exchange(101), 1, {}},
    });
}

TEST(EventPrizes, TheLimitChallengesClaimsGiveTheirRowsAndItsOfferTakesItsPrice) {
    const auto claim = [](int opcode, int day, int id) {
        return ask<msg::DceLimitChallenge>([opcode, day, id](auto& q) {
            q.set_opcode(opcode);
            q.set_daynum(day);
            q.set_reward_task_id(id);
        });
    };
    const auto day2LoggedIn = [](json& s) { s["events"]["limitChallenge"]["days"]["2"]["recharge"] = 0; };
    runPrizeCases({
        // Day 1's task 101 (its target 1 met): gift 5003, 50 gems and a 1006.
        {"a task done", nullptr, claim(3, 1, 101), 0, {{"gems", 50}, {"item 1006", 1}}},
        {"a task taken already", [](json& s) { s["events"]["limitChallenge"]["days"]["1"]["claim3_101"] = true; },
         claim(3, 1, 101), 3, {}},
        {"a task short of its target",
         [](json& s) { s["events"]["limitChallenge"]["days"]["1"]["tasks"] = json::array({101, 102}); }, claim(3, 1, 102), 4, {}},
        {"a task the day does not list", nullptr, claim(3, 1, 102), 2, {}},
        // Day 1's recharge reward 501 (60 recharged of 60): gift 5001.
        {"a recharge reward reached", nullptr, claim(5, 1, 501), 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"a recharge reward short of its recharge",
         [](json& s) { s["events"]["limitChallenge"]["days"]["1"]["recharge"] = 59; }, claim(5, 1, 501), 4, {}},
        // Day 2's login reward: gift 5003; day 1's is taken.
        {"a day's login reward", day2LoggedIn, claim(2, 2, 0), 0, {{"gems", 50}, {"item 1006", 1}}},
        {"a day's login reward taken", nullptr, claim(2, 1, 0), 3, {}},
        {"a day not come yet", nullptr, claim(2, 3, 0), 2, {}},
        // Day 2's offer 3001: gift 5001 for 50 gems.
        {"an offer", nullptr, claim(4, 2, 3001), 0, {{"gems", -50}, {"gold", 20000}, {"item 1004", 2}}},
        {"an offer on 49 gems", [](json& s) { s["player"]["cash"] = 49; }, claim(4, 2, 3001), 5, {}},
        {"an offer sold out", [](json& s) { s["events"]["limitChallenge"]["days"]["2"]["offers"]["3001"] = 0; },
         claim(4, 2, 3001), 3, {}},
    });
}

TEST(EventPrizes, ALimitedCaptainDrawGivesTheCaptainOrItsPieces) {
    const auto draw = ask<msg::DceLimitCaptain>([](auto& q) { q.set_mode(2); });
    const auto items = [](std::function<void(json&)> more) {
        return [more](json& s) {
            openEveryEvent(s);
            devserver::world::addBagItem(s, 2104, 1);  // a recruitment item in the bag
            if (more) more(s);
        };
    };
    runPrizeCases({
        // The event's first captain, 101, is held: its 30 pieces (the captain table's).
        {"a captain held already", items(nullptr), draw, 0, {{"captain piece 2101", 30}, {"item 2104", -1}}},
        {"a captain not held", items([](json& s) { dropCaptain(s, 101); }), draw, 0, {{"captain 101", 1}, {"item 2104", -1}}},
        // The third draw brings the third captain, 103.
        {"the event's captains in turn", items([](json& s) { s["activityEvents"]["captainsDrawn"] = 2; }), draw, 0,
         {{"captain piece 2103", 40}, {"item 2104", -1}}},
        {"no recruitment item", [](json& s) { openEveryEvent(s); }, draw, 1, {}},
    });
}

TEST(EventPrizes, TheActivityBarsSmallEventsGiveAndTakeWhatTheirRowsName) {
    const auto olympic = [](int row) {
        return ask<msg::DceOlympicOp>([row](auto& q) {
            q.set_opt(4);
            q.set_value(row);
            q.set_buyno(1);
        });
    };
    const auto recover = [](int opt) {
        return ask<msg::DceLogOffRecoveryOp>([opt](auto& q) {
            q.set_opt(opt);
            q.set_index(1);
        });
    };
    const auto envelope = [](int day) { return ask<msg::DceBonusFlyRequest>([day](auto& q) { q.set_day(day); }); };
    runPrizeCases({
        // The Olympics' shop row 2: a 1010 for a coupon (coupons are the event's, not a holding).
        {"an Olympics exchange", nullptr, olympic(2), 0, {{"item 1010", 1}}},
        {"an Olympics exchange without coupons", [](json& s) { s["activityEvents"]["olympicCoupons"] = 0; }, olympic(2), 4, {}},
        {"an Olympics row the shop lacks", nullptr, olympic(7), 3, {}},
        // The anniversary gift (its switch, 101, off the standard schedule): the blueprint its switch names (1101), one.
        {"the anniversary gift", openEveryEvent, ask<msg::DceGetThreeYearGift>([](auto&) {}), 0, {{"paper 1101", 1}}},
        {"the anniversary gift taken already",
         [](json& s) {
             openEveryEvent(s);
             s["welfare"]["threeYear"] = 1;
         },
         ask<msg::DceGetThreeYearGift>([](auto&) {}), 1, {}},
        {"the anniversary gift of an event not open", nullptr, ask<msg::DceGetThreeYearGift>([](auto&) {}), 2, {}},
        // Retrieval entry 1: "Recover (20000 gold)", then "(20 gems)"; it brings back two 1004.
        {"a retrieval for gold", nullptr, recover(1), 0, {{"gold", -20000}, {"item 1004", 2}}},
        {"a retrieval for gems", [](json& s) { s["welfare"]["recovered"] = json::array({1}); }, recover(2), 0,
         {{"gems", -20}, {"item 1004", 2}}},
        {"a retrieval for gems before the gold", nullptr, recover(2), 7, {}},
        {"a retrieval on 19999 gold", [](json& s) { s["player"]["gold"] = "19999"; }, recover(1), 3, {}},
        {"a retrieval on 19 gems", [](json& s) {
             s["welfare"]["recovered"] = json::array({1});
             s["player"]["cash"] = 19;
         },
         recover(2), 4, {}},
        // The red envelopes, each its own row: day 3's 50 gems and 5000 gold.
        {"the third envelope", nullptr, envelope(3), 0, {{"gems", 50}, {"gold", 5000}}},
    });
}

TEST(EventPrizes, TheUrgentEventsTakeTheirSwitchsPriceAndGiveTheirRowsGift) {
    using Q = msg::DceUrgentDispatch;
    const auto op = [](int type) {
        return ask<Q>([type](Q& q) {
            q.set_op_type(type);
            if (type == 2) q.set_challenge_id(1);
        });
    };
    const auto bought = [](json& s) {
        openEveryEvent(s);
        s["events"]["urgent_dispatch"]["status"] = 1;
    };
    runPrizeCases({
        // The dispatch's switch (121) prices the package at 50 gems.
        {"the package", openEveryEvent, op(1), 0, {{"gems", -50}}},
        {"the package on 49 gems", [](json& s) {
             openEveryEvent(s);
             s["player"]["cash"] = 49;
         },
         op(1), 4, {}},
        // Challenge 1 of the dispatch: gift 5102.
        {"a challenge's reward", bought, op(2), 0, {{"gold", 20000}, {"item 1004", 2}}},
        // The event's item, the switch's 1004.
        {"the event's item", bought, op(3), 0, {{"item 1004", 1}}},
        {"the package of an event not open", nullptr, op(1), 5, {}},
    });
    // The navy supply's pack 1, earned once: its gift 5104, 20 gems and two 1005.
    const auto award = ask<msg::DceNavySupply>([](auto& q) {
        q.set_opcode(2);
        q.set_id(1);
    });
    runPrizeCases({{"the navy supply's award", nullptr, award, 0, {{"gems", 20}, {"item 1005", 2}}},
                   {"the navy supply's award received already",
                    [](json& s) { s["events"]["navy_supply"]["items"][0]["times"] = 1; }, award, 1, {}}});
}

}  // namespace
}  // namespace kh::test
