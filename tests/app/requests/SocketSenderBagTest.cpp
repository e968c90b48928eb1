// The bag, mail, award-centre, shop, exchange, recharge and welfare requests
// on the wire.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using S = kh::SocketSender;

// A row pairs one sender call with the message id and the protobuf text it must put on the wire.
// The text prints just the fields that were set, so it tells a field sent as zero from one left
// out: BagItemUse(1076) writes useten, param1 and param2 as 0, while DceLimitDiscountShop(3) has
// no index at all. AcceptAward sets all to false explicitly, whereas AcceptAllAward sets all and
// no id.
TEST(SocketSenderBag, BagMailAwardsAndShops) {
    // Black market sales arrive as pairs but travel as two parallel lists, so position is what
    // ties them together: {5, 2} and {9, 1} become paperids 5, 9 and papernums 2, 1. An exchange
    // passes an empty list, which adds no entries, and fills exchangeid and exchangenum instead.
    runRequestTable({
        {"bag list", [](S& s) { s.getBagItemData(); }, kh::ID_DcePropList, "", false, ""},
        {"use an item alone: zeros", [](S& s) { s.BagItemUse(1076); }, kh::ID_DceUseProp,
         "id: 1076 useten: 0 param1: 0 param2: 0", false, "show 1"},
        {"use ten with parameters", [](S& s) { s.BagItemUse(1076, 1, 3, 4); }, kh::ID_DceUseProp,
         "id: 1076 useten: 1 param1: 3 param2: 4", false, "show 1"},
        {"use with false ten", [](S& s) { s.BagItemUse(1076, false); }, kh::ID_DceUseProp,
         "id: 1076 useten: 0 param1: 0 param2: 0", false, "show 1"},
        {"sell", [](S& s) { s.BagItemSell(12, 3); }, kh::ID_DceSellProp, "id: 12 count: 3", false, ""},
        {"mail attachment", [](S& s) { s.GetMailProp("m88"); }, kh::ID_DceGetMailProp, "id: \"m88\"", false, ""},
        {"mail to a friend", [](S& s) { s.sendEmailToFriend("9000001", "hello"); }, kh::ID_DceSendMail,
         "uid: \"9000001\" text: \"hello\"", false, ""},
        {"award centre", [](S& s) { s.AwardCenter(); }, kh::ID_DceAwardCenter, "", false, ""},
        {"claim one award", [](S& s) { s.AcceptAward("a5"); }, kh::ID_DceGetAward, "id: \"a5\" all: false", false,
         ""},
        {"claim all awards", [](S& s) { s.AcceptAllAward(); }, kh::ID_DceGetAward, "all: true", false, ""},
        {"shop buy", [](S& s) { s.ShopItemBuyById(301, 2); }, kh::ID_DceBuy, "id: 301 count: 2", false, ""},
        {"mystery refresh: last flag", [](S& s) { s.misteryShopRefresh(); }, kh::ID_DceMisteryShopRefresh, "", false,
         "show 7"},
        {"limited-time shop", [](S& s) { s.LimitTimeShopInfo(); }, kh::ID_DceLimitTimeShopInfo, "", false, "show 1"},
        {"limited-time buy", [](S& s) { s.LimitTimeShopBuy(4, 1); }, kh::ID_DceLimitTimeShopBuy, "id: 4 num: 1",
         false, "show 1"},
        {"discount shop buy", [](S& s) { s.DceLimitDiscountShop(2, 3); }, kh::ID_DceLimitDiscountShop,
         "opcode: 2 index: 3", true, "show 5"},
        {"discount shop refresh: no index", [](S& s) { s.DceLimitDiscountShop(3); }, kh::ID_DceLimitDiscountShop,
         "opcode: 3", true, "show 5"},
        {"black market sale of two blueprints",
         [](S& s) { s.RequestGlobalMarket(2, {{5, 2}, {9, 1}}); }, kh::ID_DceUniversalBlackMarket,
         "eventtype: 2 paperids: 5 paperids: 9 papernums: 2 papernums: 1", true, "show 1"},
        {"black market exchange", [](S& s) { s.RequestGlobalMarket(4, {}, 17, 1); }, kh::ID_DceUniversalBlackMarket,
         "eventtype: 4 exchangeid: 17 exchangenum: 1", true, "show 1"},
        {"orange flag", [](S& s) { s.DceDayDayOrange(); }, kh::ID_DceDayDayOrange, "", false, ""},
        {"daily discount open", [](S& s) { s.DayDayOpen(); }, kh::ID_DceDayDayOpen, "", false, "show 2"},
        {"daily discount refresh", [](S& s) { s.DayDayDiscountRefresh(); }, kh::ID_DceDayDayDiscountRefresh, "",
         false, "show 2"},
        {"daily goods refresh", [](S& s) { s.DayDayGoodsRefresh(); }, kh::ID_DceDayDayGoodsRefresh, "", false,
         "show 2"},
        {"daily exchange", [](S& s) { s.DayDayExchange(8); }, kh::ID_DceDayDayExchange, "id: 8", false, "show 2"},
        {"daily rank", [](S& s) { s.DayDayDayRank(); }, kh::ID_DceDayDayRank, "", false, "show 2"},
        {"daily points and rank", [](S& s) { s.DayDayPointAndRank(); }, kh::ID_DceDayDayPointAndRank, "", false, ""},
    });
}

// Argument order is not uniform across these calls, so swapping one for another is risky.
// getConsumeExchange(3, 2) sends id 3 and exchangenum 2, but RechargeExchange(5, 12) takes the
// count first and sends id 12 and exchangenum 5. Both values are plain numbers, so the compiler
// would not notice a mix-up; the differing values in the row do.
TEST(SocketSenderBag, ExchangesAndRechargeEvents) {
    // Omitted arguments behave differently per call. DceArmamentExchange(0) and
    // RequestAnnualRechargeData(0) leave their other fields out, while DceRechargeScoreExchange(7)
    // writes times as 0. DceSevenDaysExchange gets texts, and "14" and "2" must come out as the
    // unquoted numbers 14 and 2.
    runRequestTable({
        {"consume exchange data", [](S& s) { s.getConsumeExchangeData(); }, kh::ID_DceConsumeExchangeData, "", false,
         ""},
        {"consume exchange", [](S& s) { s.getConsumeExchange(3, 2); }, kh::ID_DceConsumeExchange,
         "id: 3 exchangenum: 2", false, ""},
        {"super exchange data", [](S& s) { s.getSuperCapExchangeData(); }, kh::ID_DceSuperExchangeInfo, "", false,
         "show 1"},
        {"super exchange", [](S& s) { s.getSuperCapExchange(6, 1); }, kh::ID_DceSuperExchangeItem,
         "id: 6 exchangenum: 1", false, ""},
        {"recharge exchange open", [](S& s) { s.RechargeExchangeOpen(); }, kh::ID_DceRechargeExchangeOpen, "", false,
         "show 1"},
        {"recharge exchange: count first, then id", [](S& s) { s.RechargeExchange(5, 12); },
         kh::ID_DceRechargeExchange, "id: 12 exchangenum: 5", false, "show 1"},
        {"seven-day exchange data", [](S& s) { s.DceSevenDaysExchangeData(); }, kh::ID_DceSevenDaysExchangeData, "",
         false, ""},
        {"seven-day exchange from texts", [](S& s) { s.DceSevenDaysExchange("14", "2"); },
         kh::ID_DceSevenDaysExchange, "id: 14 mode: 2", false, ""},
        {"armament exchange fetch", [](S& s) { s.DceArmamentExchange(0); }, kh::ID_DceArmamentExchange,
         "op_type: 0", false, "show 1"},
        {"armament exchange", [](S& s) { s.DceArmamentExchange(1, 33); }, kh::ID_DceArmamentExchange,
         "op_type: 1 exchange_id: 33", false, "show 1"},
        {"daily recharge data", [](S& s) { s.GetReChargeEveryData(); }, kh::ID_DceRechargeSevenDayRequestData, "",
         false, "show 1"},
        {"daily recharge gift", [](S& s) { s.GetReChargeEveryGift(3); }, kh::ID_DceRechargeSevenDayRequest, "day: 3",
         false, "show 1"},
        {"rebate enter", [](S& s) { s.DceRechargeBackGiftEnter(); }, kh::ID_DceRechargeBackGiftEnter, "", false, ""},
        {"rebate claim", [](S& s) { s.DceRechargeBackGift(2); }, kh::ID_DceRechargeBackGift, "id: 2", false, ""},
        {"recharge gift info", [](S& s) { s.DceRechargeGiftInfo(); }, kh::ID_DceRechargeGiftInfo, "", false,
         "noimg 1"},
        {"score exchange without count", [](S& s) { s.DceRechargeScoreExchange(7); }, kh::ID_DceRechargeGiftExchange,
         "exchangeid: 7 times: 0", false, "noimg 1"},
        {"recharge gift gain", [](S& s) { s.DceRechargeGiftGain(4, 2); }, kh::ID_DceRechargeGiftGain,
         "cashid: 4 times: 2", false, "noimg 1"},
        {"consecutive recharge", [](S& s) { s.RequestRechargeGoGoGo(); }, kh::ID_DceChargeGoGoGo, "", false, "show 1"},
        {"calendar fetch: op only", [](S& s) { s.RequestAnnualRechargeData(0); }, kh::ID_DceRechargeLoginOp,
         "op_type: 0", true, "show 1"},
        {"calendar make-up claim", [](S& s) { s.RequestAnnualRechargeData(1, 3, 2, true); }, kh::ID_DceRechargeLoginOp,
         "op_type: 1 day: 3 type: 2 is_mend: true", true, "show 1"},
        {"armament recharge task", [](S& s) { s.DceArmamentDailyRecharge(1, 9); }, kh::ID_DceArmamentDailyRecharge,
         "op_type: 1 task_id: 9", false, "show 1"},
        {"armament recharge fetch", [](S& s) { s.DceArmamentDailyRecharge(0); }, kh::ID_DceArmamentDailyRecharge,
         "op_type: 0", false, "show 1"},
        {"daily spend", [](S& s) { s.DceDailyConsume(1); }, kh::ID_DceDailyConsume, "type: 1", false, ""},
    });
}

// Several calls here share a message id and differ elsewhere. ActivityData, ActivityDataForSCHL
// and RequestCursorData send the same empty message, but ActivityDataForSCHL is expected to show
// no loading frame. getActivityGift and RequestGetCursorData also share one type, which is why a
// field set by the first can turn up in the second; FieldsBetweenSends pins that down.
TEST(SocketSenderBag, WelfareGiftsAndActivityData) {
    // Two fetches that look alike differ on the wire: GeneralWelfareOp(0) omits reward_id, while
    // RequestFestivalGift(0) sends type 0. GetTuanGouOpt() without arguments stands for the pair 1
    // and 0, and both values are written.
    runRequestTable({
        {"activity data", [](S& s) { s.ActivityData(); }, kh::ID_DceActivityData, "", false, "show 1"},
        {"silent activity data", [](S& s) { s.ActivityDataForSCHL(); }, kh::ID_DceActivityData, "", false, ""},
        {"cursor data", [](S& s) { s.RequestCursorData(); }, kh::ID_DceActivityData, "", false, "show 1"},
        {"activity claim with type", [](S& s) { s.getActivityGift(40, 2); }, kh::ID_DceActivity, "id: 40 type: 2",
         false, "show 1"},
        {"activity claim without type", [](S& s) { s.getActivityGift(40); }, kh::ID_DceActivity, "id: 40", false,
         "show 1"},
        {"cursor gift", [](S& s) { s.RequestGetCursorData(41); }, kh::ID_DceActivity, "id: 41", false, "show 1"},
        {"second-day gift", [](S& s) { s.getNextDay(1); }, kh::ID_DceRegSecondDayGift, "id: 1", false, "show 1"},
        {"welfare fetch", [](S& s) { s.GeneralWelfareOp(0); }, kh::ID_DceGeneralWelfareOp, "op_type: 0", false,
         "show 1"},
        {"welfare claim", [](S& s) { s.GeneralWelfareOp(1, 3); }, kh::ID_DceGeneralWelfareOp,
         "op_type: 1 reward_id: 3", false, "show 1"},
        {"group buy defaults", [](S& s) { s.GetTuanGouOpt(); }, kh::ID_DceTuanGouOpt, "opt_type: 1 opt_value: 0",
         false, "show 1"},
        {"group buy gift", [](S& s) { s.GetTuanGouOpt(2, 15); }, kh::ID_DceTuanGouOpt, "opt_type: 2 opt_value: 15",
         false, "show 1"},
        {"monthly sign-in", [](S& s) { s.DceMonthSignTake(6); }, kh::ID_DceMonthSignTake, "time: 6", false, "show 1",
         true},
        {"month card", [](S& s) { s.MonthCard(); }, kh::ID_DceMonthCard, "", false, ""},
        {"month card data", [](S& s) { s.HideMonthCard(0); }, kh::ID_DceMonthCardData, "check: 0", false, ""},
        {"login gift calendar", [](S& s) { s.DceLoginBigGiftData(); }, kh::ID_DceLoginBigGiftData, "", false, ""},
        {"login gift", [](S& s) { s.DceLoginBigGift(4); }, kh::ID_DceLoginBigGift, "daynum: 4", false, ""},
        {"newcomer welfare", [](S& s) { s.DceWeal(2, 5); }, kh::ID_DceWeal, "bigtype: 2 smalltype: 5", false, ""},
        {"festival packs fetch: tier 0", [](S& s) { s.RequestFestivalGift(0); }, kh::ID_DceHolidayPackOp,
         "op_type: 0 type: 0", false, "show 1"},
        {"festival pack", [](S& s) { s.RequestFestivalGift(1, 5); }, kh::ID_DceHolidayPackOp, "op_type: 1 type: 5",
         false, "show 1"},
        {"retrieval fetch: no index", [](S& s) { s.DceLogOffRecoveryOp(0); }, kh::ID_DceLogOffRecoveryOp, "opt: 0",
         true, "show 1"},
        {"retrieval", [](S& s) { s.DceLogOffRecoveryOp(2, 4); }, kh::ID_DceLogOffRecoveryOp, "opt: 2 index: 4", true,
         "show 1"},
        {"anniversary gift", [](S& s) { s.DceGetThreeYearGift(); }, kh::ID_DceGetThreeYearGift, "", true, ""},
    });
}

// What carries over from one send of a type to the next, and what does not.
TEST(SocketSenderBag, FieldsBetweenSends) {
    // A row makes its calls on one sender and compares the message left by the last call, so the
    // expected text shows what the earlier call left behind. Three outcomes occur: a field is
    // overwritten by an explicit default, it is dropped, or it is carried over. A change to how a
    // request fills its message can move it from one group to another without affecting single
    // sends.
    runSequenceTable({
        {"an item use after a ten-fold use sends zeros",
         [](S& s) {
             // The second call writes its defaults, so the 1, 3 and 4 of the first are replaced by
             // zeros rather than cleared.
             s.BagItemUse(1076, 1, 3, 4);
             s.BagItemUse(1076);
         },
         kh::ID_DceUseProp, "id: 1076 useten: 0 param1: 0 param2: 0"},
        {"claim all after one claim carries its id",
         [](S& s) {
             // AcceptAllAward touches just the all field, so "a5" is still there next to all:
             // true. On a fresh sender the same call gives all: true alone.
             s.AcceptAward("a5");
             s.AcceptAllAward();
         },
         kh::ID_DceGetAward, "id: \"a5\" all: true"},
        {"discount refresh after a buy drops the index",
         [](S& s) {
             // The refresh passes no index, and the 3 of the buy must not reappear, so this
             // message has to start empty.
             s.DceLimitDiscountShop(2, 3);
             s.DceLimitDiscountShop(3);
         },
         kh::ID_DceLimitDiscountShop, "opcode: 3"},
        {"two market sales do not add up",
         [](S& s) {
             // Repeated fields grow when entries are added to a message that still holds old ones.
             // Without a reset the second sale would list paperids 5 and 9 and papernums 2 and 1,
             // selling the first blueprint again.
             s.RequestGlobalMarket(2, {{5, 2}});
             s.RequestGlobalMarket(2, {{9, 1}});
         },
         kh::ID_DceUniversalBlackMarket, "eventtype: 2 paperids: 9 papernums: 1"},
        {"score exchange without count after one of 3 sends 0",
         [](S& s) {
             // The missing count is sent as 0, replacing the earlier 3. It is neither left out nor
             // taken as 1.
             s.DceRechargeScoreExchange(7, 3);
             s.DceRechargeScoreExchange(7);
         },
         kh::ID_DceRechargeGiftExchange, "exchangeid: 7 times: 0"},
        {"calendar fetch after a claim drops day, type and make-up",
         [](S& s) {
             // The claim sets three optional fields at once. The fetch must show none of them, so
             // clearing day alone would not be enough.
             s.RequestAnnualRechargeData(1, 3, 2, true);
             s.RequestAnnualRechargeData(0);
         },
         kh::ID_DceRechargeLoginOp, "op_type: 0"},
        {"armament exchange fetch carries the last exchange",
         [](S& s) {
             // The fetch sets op_type and leaves exchange_id untouched, so 33 travels again.
             // Expected text for this call therefore depends on what was sent before it.
             s.DceArmamentExchange(1, 33);
             s.DceArmamentExchange(0);
         },
         kh::ID_DceArmamentExchange, "op_type: 0 exchange_id: 33"},
        {"armament recharge fetch carries the last task",
         [](S& s) {
             // Same pattern as the armament exchange: task_id 9 stays in the message because a
             // fetch has no task to write over it.
             s.DceArmamentDailyRecharge(1, 9);
             s.DceArmamentDailyRecharge(0);
         },
         kh::ID_DceArmamentDailyRecharge, "op_type: 0 task_id: 9"},
        {"welfare fetch after a tier-3 claim carries the tier",
         [](S& s) {
             // The fetch writes no reward_id, so tier 3 stays. Compare the festival packs below,
             // whose fetch writes its tier.
             s.GeneralWelfareOp(1, 3);
             s.GeneralWelfareOp(0);
         },
         kh::ID_DceGeneralWelfareOp, "op_type: 0 reward_id: 3"},
        {"festival fetch after tier 5 sends tier 0",
         [](S& s) {
             // The fetch writes type 0 over the 5, so the text equals that of a fetch on a fresh
             // sender.
             s.RequestFestivalGift(1, 5);
             s.RequestFestivalGift(0);
         },
         kh::ID_DceHolidayPackOp, "op_type: 0 type: 0"},
        {"retrieval fetch after a retrieval drops the index",
         [](S& s) {
             // Index 4 is dropped, not sent as 0; the expected text has opt alone.
             s.DceLogOffRecoveryOp(2, 4);
             s.DceLogOffRecoveryOp(0);
         },
         kh::ID_DceLogOffRecoveryOp, "opt: 0"},
        {"cursor gift keeps the type of the last activity claim",
         [](S& s) {
             // Both calls fill the same message type. RequestGetCursorData replaces id 40 by 41
             // but does not set type, so the 2 from the activity claim goes out with it.
             s.getActivityGift(40, 2);
             s.RequestGetCursorData(41);
         },
         kh::ID_DceActivity, "id: 41 type: 2"},
    });
}

// The mark has to come before the message leaves, otherwise a reply could arrive while nothing
// says it was asked for. The final state looks the same in either order, so the order is checked
// from inside the callback.
TEST(SocketSenderBag, RechargeGiftInfoMarksTheReplyAsAskedFor) {
    kh::test::World w;
    int asked = 0;
    w.needs->observe = [&](const std::string& call) {
        // The hook reports calls by name, and others may pass through it, so those are ignored.
        if (call != "rechargeGiftAsked") return;
        ++asked;
        // An empty sink at this moment proves that the send has not happened yet.
        EXPECT_TRUE(w.sink->sent.empty()) << "marked before the send";
    };
    w.sender->DceRechargeGiftInfo();
    // This count also guards the check in the callback: if the mark were never made, that
    // expectation would not run and could not fail.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.sink->sent.size(), 1u);
}

// NumText takes a number or a text and keeps both views. Text that is not a number, empty text and
// a null pointer all read as 0, while text() gives back the original characters, so " 7 " keeps
// its spaces although it counts as 7.
TEST(SocketSenderBag, TextArgumentsBecomeNumbers) {
    const struct {
        // Built from an int, a string literal or a typed null pointer, the same ways callers can
        // pass an argument.
        kh::NumText in;
        long long number;
        std::string text;
    } cases[] = {
        {14, 14, "14"}, {"14", 14, "14"}, {" 7 ", 7, " 7 "}, {"4.0", 4, "4.0"}, {"abc", 0, "abc"}, {"", 0, ""},
        {"-3", -3, "-3"}, {static_cast<const char*>(nullptr), 0, ""},
    };
    for (const auto& c : cases) {
        // Names the failing input by its text; the empty string and the null pointer both show as
        // an empty trace.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.in.toint(), c.number);
        // For these small values both readings agree; they part only outside the 32-bit range, as
        // checked after the loop.
        EXPECT_EQ(c.in.whole(), c.number);
        EXPECT_EQ(c.in.text(), c.text);
    }
    // A 32-bit field takes 0 for a number it cannot hold, never a truncated one.
    EXPECT_EQ(kh::NumText("4294967297").toint(), 4294967297LL);
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give 1, a plausible but wrong id.
    // toint() keeps the full value in 64 bits.
    EXPECT_EQ(kh::NumText("4294967297").whole(), 0);
    // The lowest 32-bit value still fits, so the lower bound is inclusive. It is written as a
    // subtraction because 2147483648 is not an int literal before the minus is applied.
    EXPECT_EQ(kh::NumText(-2147483648LL).whole(), -2147483647 - 1);
}

}  // namespace
