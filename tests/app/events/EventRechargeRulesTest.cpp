// The devserver's rules of the recharge area on the standard world's state:
// claims remembered so a second one is refused, a pack claimed only once
// bought, the centennial navy's day, the pick-one offer's free renewal and
// pick, the lucky-box points spent, and the area's switches in the burst.

#include <gtest/gtest.h>

#include "GameServer.h"
#include "Rules.h"
#include "StandardRuleRun.h"
#include "bag.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(EventRechargeRules, AClaimIsRememberedAndASecondOneRefused) {
    struct Case {
        const char* request;
        const char* text;
        const char* first;
        const char* second;
    };
    const std::vector<Case> cases = {
        {"DceRechargeLoginOp", "op_type: 1 day: 1 type: 0", "res: 0", "res: 1"},
        {"DceRechargeLoginOp", "op_type: 1 day: 1 type: 11", "res: 0", "res: 1"},  // bought in the starting state
        {"DceRechargeLoginOp", "op_type: 1 day: 1 type: 12", "res: 2", "res: 2"},  // not bought
        {"DceCentennialNavy", "eventtype: 3 day: 1", "res: 0", "res: 1"},
        {"DceCentennialNavy", "eventtype: 3 day: 2", "res: 2", "res: 2"},  // not today's
        {"DceYouMe", "type: 3 id: 2", "res: 0", "res: 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " " + c.text);
        StandardRuleRun r;
        if (std::string(c.text).find("type: 11") != std::string::npos) {
            r.state["events"]["annualRecharge"]["bought"]["1"] = nlohmann::json::array({11});
        }
        EXPECT_TRUE(repliedWith(r.ask(c.request, c.text), c.first));
        EXPECT_TRUE(repliedWith(r.ask(c.request, c.text), c.second));
    }
}

TEST(EventRechargeRules, TheOffersRenewalAndTheLuckBoxPoints) {
    StandardRuleRun r;
    EXPECT_TRUE(repliedWith(r.ask("DceYouMe", "type: 1"), "freeflag: 0"));
    EXPECT_TRUE(repliedWith(r.ask("DceYouMe", "type: 2"), "freeflag: 1")) << "only the first renewal is free";
    EXPECT_TRUE(repliedWith(r.ask("DceLuckBoxPointExchangeOpen"), "ownpoint: 100"));
    EXPECT_TRUE(repliedWith(r.ask("DceLuckBoxPointExchange", "itemid: 1001 exchangenum: 3"), "num: 3"));
    EXPECT_TRUE(repliedWith(r.ask("DceLuckBoxPointExchangeOpen"), "ownpoint: 70"));
    EXPECT_TRUE(repliedWith(r.ask("DceLuckBoxPointExchange", "itemid: 1001 exchangenum: 8"), "sucess: 1"));
}

TEST(EventRechargeRules, TheLoginBurstListsTheAreasSwitchesAndStartsTheFiveDaysToday) {
    StandardRuleRun r;
    // Every event open: the area's events off the standard schedule are listed too.
    r.state["switches"]["everyActivity"] = true;
    const auto burst = r.ask("DceUserData");
    for (const char* id : {"index: 95", "index: 81", "index: 82", "index: 80", "index: 61", "index: 124", "index: 125"})
        EXPECT_TRUE(repliedWith(burst, id)) << id;
    bool started = false;
    for (const auto& row : r.state["switches"]["rows"])
        if (row.value("id", 0) == 95) started = row.value("start", 0LL) == 1000 - 60;
    EXPECT_TRUE(started) << r.state["switches"].dump();
}

// The five days begin a minute before the login, but never on the day before
// it in the world's zone: a login just after midnight is still on day 1.
TEST(EventRechargeRules, TheFiveDaysBeginOnTheLoginsDayInTheWorldsZone) {
    constexpr int kZone = 8;
    constexpr long long kMidnight = 1798646400;  // 2026-12-31 00:00 at UTC+8
    const struct {
        long long login;
        const char* when;
    } cases[] = {
        {kMidnight + 30, "half a minute after midnight"},
        {kMidnight + 61, "a minute after midnight"},
        {kMidnight + 12 * 3600, "at noon"},
        {kMidnight + 86399, "a second before the next midnight"},
    };
    for (const auto& c : cases) {
        auto state = devserver::standardWorld()["state"];
        const auto* rule = devserver::world::standardRules()->find("DceUserData");
        ASSERT_NE(rule, nullptr);
        msg::DceUserData q;
        devserver::world::Exchange ex(q, state, "30001", c.login, kZone);
        (*rule)(ex);
        long long start = 0;
        for (const auto& row : state["switches"]["rows"])
            if (row.value("id", 0) == 95) start = row.value("start", 0LL);
        EXPECT_GE(start, kMidnight) << c.when;
        EXPECT_LE(start, c.login) << c.when;
    }
}

}  // namespace
}  // namespace kh::test
