// The draw, military-goods, rush-hour, festival, limited-time event and
// minigame requests on the wire.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "EnglishText.h"
#include "RequestFixture.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using S = kh::SocketSender;

// Arguments are told apart by type as well as by value: GetSaluteData(0) is a given type and
// raises a frame, while GetSaluteData(false) acts like the call with no argument and raises none.
// All four salute rows expect the same empty message, so the type passed decides only the frame.
// Turning the parameter into a plain int or bool would merge cases that these rows keep apart.
TEST(SocketSenderEvents, DrawsAndRecruitments) {
    // A row holds a label, the call, the message id it must go out under and the message's fields
    // as text. The sixth column is the expected frame text, where "" means that the call raises no
    // frame. The limited captain rows expect a send, so they rely on a level of at least 50, the
    // bound that LimitedCaptainNeedsLevelFifty checks. DceLegendaryShipOp(0) leaves type out
    // altogether, while DceLegendaryShipOp(1, 3) writes type: 3.
    runRequestTable({
        {"red envelopes", [](S& s) { s.GetBonusFlyData(); }, kh::ID_DceBonusFlyDataRequest, "", false, "show 1"},
        {"envelope of a day", [](S& s) { s.GetBonusFlyRequestGift(3); }, kh::ID_DceBonusFlyRequest, "day: 3", false,
         "show 1"},
        {"salute", [](S& s) { s.GetSalute(2); }, kh::ID_DceSalute, "type: 2", false, "show 1"},
        {"salute data with a type", [](S& s) { s.GetSaluteData(1); }, kh::ID_DceSaluteData, "", false, "show 1"},
        {"salute data without one: no frame", [](S& s) { s.GetSaluteData(); }, kh::ID_DceSaluteData, "", false, ""},
        {"salute data with false: no frame", [](S& s) { s.GetSaluteData(false); }, kh::ID_DceSaluteData, "", false,
         ""},
        {"salute data with 0: a given type", [](S& s) { s.GetSaluteData(0); }, kh::ID_DceSaluteData, "", false,
         "show 1"},
        {"salute data with true", [](S& s) { s.GetSaluteData(true); }, kh::ID_DceSaluteData, "", false, "show 1"},
        {"ghost ship data", [](S& s) { s.DceGhostShipData(); }, kh::ID_DceGhostShipData, "", false, ""},
        {"ghost ship from a text", [](S& s) { s.DceGhostShip("4"); }, kh::ID_DceGhostShip, "id: 4", false, ""},
        {"buy ghost-ship items", [](S& s) { s.BuyGhostShip(2); }, kh::ID_DceBuyGhostShip, "type: 2", false, "show 1"},
        {"limited ship data", [](S& s) { s.DceLimitShipData(); }, kh::ID_DceLimitShipData, "", false, ""},
        {"limited ship draw", [](S& s) { s.DceLimitShip("2"); }, kh::ID_DceLimitShip, "mode: 2", false, ""},
        {"limited ship item", [](S& s) { s.DceLimitShipBuyItem("31", 1); }, kh::ID_DceLimitShipBuyItem,
         "id: 31 mode: 1", false, ""},
        {"wheel data", [](S& s) { s.LuckyWheelActivityData(); }, kh::ID_DceLuckyWheelActivityData, "", false, ""},
        {"wheel draw", [](S& s) { s.LuckyWheelActivity("3"); }, kh::ID_DceLuckyWheelActivity, "type: 3", false, ""},
        {"goddess data", [](S& s) { s.DceLuckyGoddessData(); }, kh::ID_DceLuckyGoddessData, "", false, ""},
        {"goddess free", [](S& s) { s.DceLuckyGoddessForFree(); }, kh::ID_DceLuckyGoddessForFree, "", false, ""},
        {"goddess ten draws", [](S& s) { s.DceLuckyGoddnessForCharge(1); }, kh::ID_DceLuckyGoddnessForCharge,
         "type: 1", false, ""},
        {"goddess item", [](S& s) { s.DceLuckyGodBuyItem(2, 2); }, kh::ID_DceLuckyGodBuyItem, "id: 2 mode: 2", false,
         ""},
        {"goddess rewards", [](S& s) { s.DceGoddessRewardData(); }, kh::ID_DceGoddessRewardData, "", false, ""},
        {"goddess reward", [](S& s) { s.DceGoddessReward("2"); }, kh::ID_DceGoddessReward, "index: 2", false, ""},
        {"limited captain data", [](S& s) { s.getLimitCaptainData(); }, kh::ID_DceLimitCaptainData, "", false,
         "show 1", true},
        {"limited captain items", [](S& s) { s.getLimitCaptain(2); }, kh::ID_DceBuyLimitCaptain, "type: 2", false,
         "show 1", true},
        {"limited captain recruitment", [](S& s) { s.buyLimitCaptain(1); }, kh::ID_DceLimitCaptain, "mode: 1", false,
         "show 1", true},
        {"lucky cat data", [](S& s) { s.DceLuckyCatDataRequest(); }, kh::ID_DceLuckyCatDataRequest, "", false,
         "show 1", true},
        {"lucky cat", [](S& s) { s.DceLuckyCatRequest(); }, kh::ID_DceLuckyCatRequest, "", false, ""},
        {"point exchange open", [](S& s) { s.DceLuckBoxPointExchangeOpen(); }, kh::ID_DceLuckBoxPointExchangeOpen, "",
         false, ""},
        {"point exchange", [](S& s) { s.DceLuckBoxPointExchange(88, 2); }, kh::ID_DceLuckBoxPointExchange,
         "itemid: 88 exchangenum: 2", false, ""},
        {"legendary ship data", [](S& s) { s.DceLegendaryShipOp(0); }, kh::ID_DceLegendaryShipOp, "op_type: 0", true,
         ""},
        {"legendary ship draw", [](S& s) { s.DceLegendaryShipOp(1, 3); }, kh::ID_DceLegendaryShipOp,
         "op_type: 1 type: 3", true, ""},
        {"legendary captain data", [](S& s) { s.DceLegendaryCaptainOp(0); }, kh::ID_DceLegendaryCaptainOp,
         "op_type: 0", true, ""},
    });
}

// Similar calls treat an omitted argument differently, and the rows pin each choice.
// DceMilitaryGoodsAction(0, 5) still writes times: 0, and so does the second-world action with (2,
// 9), but DcePlaneMilitaryGoodsAction(0) writes actiontype alone. Merging the three into one
// helper would have to keep that difference.
TEST(SocketSenderEvents, MilitaryGoodsSupplyAndRushHour) {
    // In DceSuperSupplyOp a false make-up flag is left out of the message, while a 0 is written:
    // (1, 0, 3, false, 2) gives type: 0 and no is_mend, and (1, 1, 3, true, 0) gives is_mend: true
    // and param: 0. The ladder fight row expects a send, so it depends on a setup in which
    // rushHourCanFight agrees. Its uid travels as quoted text, unlike the numeric param beside it.
    runRequestTable({
        {"military goods", [](S& s) { s.DceMilitaryGoodsData(); }, kh::ID_DceMilitaryGoodsData, "", false, ""},
        {"claim without count", [](S& s) { s.DceMilitaryGoodsAction(0, 5); }, kh::ID_DceMilitaryGoodsAction,
         "actiontype: 0 id: 5 times: 0", false, ""},
        {"exchange three times", [](S& s) { s.DceMilitaryGoodsAction(3, 5, 3); }, kh::ID_DceMilitaryGoodsAction,
         "actiontype: 3 id: 5 times: 3", false, ""},
        {"aircraft goods", [](S& s) { s.DcePlaneMilitaryGoodsData(); }, kh::ID_DcePlaneMilitaryGoodsData, "", false,
         ""},
        {"aircraft recharge gift: no id", [](S& s) { s.DcePlaneMilitaryGoodsAction(0); },
         kh::ID_DcePlaneMilitaryGoodsAction, "actiontype: 0", true, "show 1"},
        {"aircraft card exchange", [](S& s) { s.DcePlaneMilitaryGoodsAction(3, 4, 2); },
         kh::ID_DcePlaneMilitaryGoodsAction, "actiontype: 3 id: 4 times: 2", true, "show 1"},
        {"second-world goods", [](S& s) { s.DceSndWorldMilitaryGoodsData(); }, kh::ID_DceSndWorldMilitaryGoodsData, "",
         false, ""},
        {"second-world action", [](S& s) { s.DceSndWorldMilitaryGoodsAction(2, 9); },
         kh::ID_DceSndWorldMilitaryGoodsAction, "actiontype: 2 id: 9 times: 0", false, ""},
        {"super supply data", [](S& s) { s.DceSuperSupplyOp(0); }, kh::ID_DceSuperSupplyOp, "op_type: 0", true, ""},
        {"super supply claim without make-up", [](S& s) { s.DceSuperSupplyOp(1, 0, 3, false, 2); },
         kh::ID_DceSuperSupplyOp, "op_type: 1 type: 0 reward_id: 3 param: 2", true, ""},
        {"super supply make-up claim", [](S& s) { s.DceSuperSupplyOp(1, 1, 3, true, 0); }, kh::ID_DceSuperSupplyOp,
         "op_type: 1 type: 1 reward_id: 3 is_mend: true param: 0", true, ""},
        {"trade fleet list", [](S& s) { s.DceTradeFleet(1, 0); }, kh::ID_DceTradeFleet, "opt: 1 index: 0", true, ""},
        {"trade fleet without index", [](S& s) { s.DceTradeFleet(2); }, kh::ID_DceTradeFleet, "opt: 2", true, ""},
        {"ladder data", [](S& s) { s.DceRushHourOp(0); }, kh::ID_DceRushHourOp, "op_type: 0", true, ""},
        {"ladder fight", [](S& s) { s.DceRushHourOp(1, 2, "9000001", 4); }, kh::ID_DceRushHourOp,
         "op_type: 1 type: 2 uid: \"9000001\" param: 4", true, ""},
        {"welfare list", [](S& s) { s.DceRushHourWelfareOp(1); }, kh::ID_DceRushHourWelfareOp, "op_type: 1", true,
         ""},
        {"welfare claim", [](S& s) { s.DceRushHourWelfareOp(2, 6); }, kh::ID_DceRushHourWelfareOp,
         "op_type: 2 id: 6", true, ""},
    });
}

// std::nullopt holds the place of an argument that is not given, so a later one can still be
// passed: DceLanternFestivalOp(3, std::nullopt, 2) writes gift_index: 2 and no team. The final
// false of DceDragonboatRace changes only the frame, from "noimg 1" to none, and adds no field. A
// missing count can also mean one, as in DceChristmasMineralStart(1), which writes number: 1.
TEST(SocketSenderEvents, FestivalEvents) {
    // The alloy data row has no param1 only because nothing has set it before on that sender.
    // After AlloyActivityOpt(2, 5) the same call carries param1: 5, as FieldsBetweenSends shows. A
    // false passed to SeizeBeachAction is written as tenattack: false, unlike the false make-up
    // flag of DceSuperSupplyOp, which is dropped.
    runRequestTable({
        {"paean flowers", [](S& s) { s.HeroPaeanAction(2, true); }, kh::ID_DceHeroPaeanAction,
         "flower: 2 tengive: true", false, "show 1"},
        {"paean data", [](S& s) { s.HeroPaeanData(); }, kh::ID_DceHeroPaeanData, "", false, "show 1"},
        {"paean rank", [](S& s) { s.HeroPaeanRank(); }, kh::ID_DceHeroPaeanRank, "", false, "show 1"},
        {"beach attack", [](S& s) { s.SeizeBeachAction(3, false); }, kh::ID_DceSeizeBeachAction,
         "target: 3 tenattack: false", false, "show 1"},
        {"beach data", [](S& s) { s.SeizeBeachData(); }, kh::ID_DceSeizeBeachData, "", false, "show 1"},
        {"beach rank", [](S& s) { s.SeizeBeachRank(); }, kh::ID_DceSeizeBeachRank, "", false, "show 1"},
        {"valentine data", [](S& s) { s.GetValentineData(); }, kh::ID_DceValentineDataRequest, "", false, "show 1"},
        {"valentine gift", [](S& s) { s.GetValentineGiveGift(2); }, kh::ID_DceValentineGiveGift, "type: 2", false,
         "show 1"},
        {"alloy activity data", [](S& s) { s.AlloyActivityOpt(0); }, kh::ID_DceAlloyActivityOpt, "cmd: 0", false,
         "show 1"},
        {"alloy activity action", [](S& s) { s.AlloyActivityOpt(2, 5); }, kh::ID_DceAlloyActivityOpt,
         "cmd: 2 param1: 5", false, "show 1"},
        {"quiz rank", [](S& s) { s.GetQuestionRank(); }, kh::ID_DceQuestionRank, "", false, "show 1"},
        {"quiz list", [](S& s) { s.GetQuestionList(); }, kh::ID_DceQuestionList, "", false, "show 1"},
        {"quiz answer", [](S& s) { s.GetQuestionAnswer(3, 17); }, kh::ID_DceQuestionAnswer, "answer: 3 id: 17", false,
         "show 1"},
        {"wishing tree", [](S& s) { s.ChritmasLottery(); }, kh::ID_DceChritmasLottery, "", false, "show 1", true},
        {"wishing draw", [](S& s) { s.DceChritmasLotteryStart(2); }, kh::ID_DceChritmasLotteryStart,
         "lotterytype: 2", false, "show 1", true},
        {"score exchange", [](S& s) { s.DceChristmasScroeExchange(4); }, kh::ID_DceChristmasScroeExchange, "type: 4",
         false, "show 1", true},
        {"treasure hunt", [](S& s) { s.DceChristmasMineral(); }, kh::ID_DceChristmasMineral, "", false, "show 1", true},
        {"treasure dig without count: one", [](S& s) { s.DceChristmasMineralStart(1); },
         kh::ID_DceChristmasMineralStart, "type: 1 number: 1", false, "show 1", true},
        {"special gift data: no id", [](S& s) { s.DceXmasSpecialGift(1); }, kh::ID_DceXmasSpecialGift, "opcode: 1",
         true, "show 1", true},
        {"special gift claim", [](S& s) { s.DceXmasSpecialGift(2, 8); }, kh::ID_DceXmasSpecialGift,
         "opcode: 2 id: 8", true, "show 1", true},
        {"lantern side", [](S& s) { s.DceLanternFestivalOp(1, 3); }, kh::ID_DceLanternFestivalOp, "opt: 1 team: 3",
         true, "show 1", true},
        {"lantern award", [](S& s) { s.DceLanternFestivalOp(3, std::nullopt, 2); }, kh::ID_DceLanternFestivalOp,
         "opt: 3 gift_index: 2", true, "show 1", true},
        {"dragon boat data", [](S& s) { s.DceDragonboatRace(1); }, kh::ID_DceDragonboatRace, "opcode: 1", true,
         "noimg 1"},
        {"dragon boat silent update", [](S& s) { s.DceDragonboatRace(2, 5, std::nullopt, 3, std::nullopt, false); },
         kh::ID_DceDragonboatRace, "opcode: 2 boatid: 5 scorerewardid: 3", true, ""},
    });
}

// Whether a missing argument becomes 0 or leaves the field out is set per request.
// RequestNXWSOpt(1) sends id: 0 and RequestCentennialNavy(1) sends day: 0, while
// DceAlloySmeltOpt(4) sends cmd alone. The receiver can tell a present zero from an absent field,
// so the two forms are not interchangeable.
TEST(SocketSenderEvents, LimitedTimeEvents) {
    // DceShineTimesAction has three states for its last argument: left out gives no tengive, false
    // gives tengive: false and true has its own value. A plain bool defaulting to false could not
    // tell the first two apart. In the same way a passed 0 is a real value, so DceModernMod(2, 0)
    // writes paperid: 0, while DceModernMod(3, std::nullopt, 5) writes no paperid. The last row
    // expects "noimg 1" where its neighbours expect "show 1".
    runRequestTable({
        {"choice offer data: id 0", [](S& s) { s.RequestNXWSOpt(1); }, kh::ID_DceYouMe, "type: 1 id: 0", false,
         "show 1"},
        {"choose an offer", [](S& s) { s.RequestNXWSOpt(3, 12); }, kh::ID_DceYouMe, "type: 3 id: 12", false,
         "show 1"},
        {"centennial navy data", [](S& s) { s.RequestCentennialNavy(1); }, kh::ID_DceCentennialNavy,
         "eventtype: 1 day: 0", false, "show 1"},
        {"smelt task list: cmd only", [](S& s) { s.DceAlloySmeltOpt(4); }, kh::ID_DceAlloySmeltOpt, "cmd: 4", true,
         "show 1"},
        {"smelt ten", [](S& s) { s.DceAlloySmeltOpt(2, 7, true); }, kh::ID_DceAlloySmeltOpt,
         "cmd: 2 id: 7 ten: true", true, "show 1"},
        {"power race grades", [](S& s) { s.RequestPowerContestData(0); }, kh::ID_DcePowerRaceOp, "op_type: 0", true,
         ""},
        {"power race claim", [](S& s) { s.RequestPowerContestData(1, 4); }, kh::ID_DcePowerRaceOp,
         "op_type: 1 power_grade: 4", true, ""},
        {"anniversary fight", [](S& s) { s.DceAnniversaryReview(2, 3); }, kh::ID_DceAnniversaryReview,
         "opt: 2 stage: 3", true, ""},
        {"anniversary compose", [](S& s) { s.DceAnniversaryReview(3, std::nullopt, std::nullopt, 9); },
         kh::ID_DceAnniversaryReview, "opt: 3 composeid: 9", true, ""},
        {"coastal storm attack", [](S& s) { s.DceCoastalStormOp(2, 1); }, kh::ID_DceCoastalStormOp,
         "opt: 2 sub_type: 1", true, ""},
        {"battlefield aid data", [](S& s) { s.DceBattleFieldAidInfo(0, 0); }, kh::ID_DceBattlefieldAidOp,
         "op_type: 0 field: 0", true, "show 1", true},
        {"battlefield aid", [](S& s) { s.DceBattleFieldAidInfo(1, 2, 3); }, kh::ID_DceBattlefieldAidOp,
         "op_type: 1 field: 2 type: 3", true, "show 1", true},
        {"modern refit start", [](S& s) { s.DceModernMod(2, 0); }, kh::ID_DceModernMod, "opcode: 2 paperid: 0", true,
         "show 1", true},
        {"modern refit card", [](S& s) { s.DceModernMod(3, std::nullopt, 5); }, kh::ID_DceModernMod,
         "opcode: 3 pos: 5", true, "show 1", true},
        {"shine times: false ten is written", [](S& s) { s.DceShineTimesAction(2, 1, false); },
         kh::ID_DceShineTimesAction, "opt: 2 flower: 1 tengive: false", true, "show 1", true},
        {"shine times data: no ten", [](S& s) { s.DceShineTimesAction(1); }, kh::ID_DceShineTimesAction, "opt: 1",
         true, "show 1", true},
        {"navy supply shop", [](S& s) { s.DceNavySupply(3, std::nullopt, 6); }, kh::ID_DceNavySupply,
         "opcode: 3 shopitemid: 6", true, "show 1", true},
        {"airplane fly", [](S& s) { s.DceAirPlaneFly(1); }, kh::ID_DceAirPlaneFly, "op_type: 1", false, "show 1", true},
        {"limit challenge claim", [](S& s) { s.DceLimitChallenge(2, 3, 301); }, kh::ID_DceLimitChallenge,
         "opcode: 2 daynum: 3 reward_task_id: 301", true, ""},
        {"urgent dispatch prize", [](S& s) { s.DceUrgentDispatch(2, 11); }, kh::ID_DceUrgentDispatch,
         "op_type: 2 challenge_id: 11", true, "show 1", true},
        {"urgent recruit data", [](S& s) { s.DceUrgentRecruit(0); }, kh::ID_DceUrgentRecruit, "op_type: 0", true,
         "show 1", true},
        {"thunder bombing ten", [](S& s) { s.DceThunderBombingOp(2, 3); }, kh::ID_DceThunderBombingOp,
         "opt: 2 sub_type: 3", true, "noimg 1", true},
    });
}

// DceEightMillionare sends exactly four of each list even when it is given more: from items 101 to
// 105 and multipliers 1 to 5, the fifth of each is dropped. It sets cmd: 0 and type: 1 itself and
// goes out under the same message id as DceMillionare, so the two share the message's fields.
TEST(SocketSenderEvents, Minigames) {
    // The text follows the message's field order, not the argument order: the eight-dice call
    // passes the items first, yet the multiples come before the itemids. ID_DceOlympicOp is a
    // method of the sender as well as a constant in kh, so the constant needs its kh:: prefix
    // wherever the class's own names are looked up first. DceGoldLeaderInfo raises "noimg 1",
    // while the other DceGoldLeader calls here raise no frame.
    runRequestTable({
        {"poker open", [](S& s) { s.DceLoginPokerOpen(); }, kh::ID_DceLoginPokerOpen, "", false, ""},
        {"poker action", [](S& s) { s.DceLoginPokerAction(); }, kh::ID_DceLoginPokerAction, "", false, ""},
        {"poker final", [](S& s) { s.DceLoginPokerFinal(); }, kh::ID_DceLoginPokerFinal, "", false, ""},
        {"bandit data", [](S& s) { s.DceOnearmedBanditDataRequest(); }, kh::ID_DceOnearmedBanditDataRequest, "",
         false, ""},
        {"bandit spin", [](S& s) { s.DceOnearmedBanditRequest(1); }, kh::ID_DceOnearmedBanditRequest, "type: 1",
         false, ""},
        {"bandit ten", [](S& s) { s.DceOnearmedBanditTen(); }, kh::ID_DceOnearmedBanditTen, "", false, ""},
        {"treasure hunt info", [](S& s) { s.DceGoldLeaderInfo(39); }, kh::ID_DceGoldLeaderInfo, "funcid: 39", false,
         "noimg 1"},
        {"treasure hunt order", [](S& s) { s.DceGoldLeaderGetOrder(49); }, kh::ID_DceGoldLeaderGetOrder,
         "funcid: 49", false, ""},
        {"explore ten", [](S& s) { s.DceGoldLeaderExplore(10, 39); }, kh::ID_DceGoldLeaderExplore,
         "times: 10 funcid: 39", false, ""},
        {"buy orders", [](S& s) { s.DceGoldLeaderBuyOrder(50, 39); }, kh::ID_DceGoldLeaderBuyOrder,
         "num: 50 funcid: 39", false, ""},
        {"board data", [](S& s) { s.DceMillionare(2, 0); }, kh::ID_DceMillionaire, "cmd: 2 type: 0", true, "show 1"},
        {"eight dice",
         [](S& s) { s.DceEightMillionare({{101}, {102}, {103}, {104}, {105}}, {1, 2, 3, 4, 5}); },
         kh::ID_DceMillionaire,
         "cmd: 0 type: 1 multiple: 1 multiple: 2 multiple: 3 multiple: 4 itemids: 101 itemids: 102 itemids: 103 "
         "itemids: 104",
         true, "show 1"},
        {"march open", [](S& s) { s.RequestOpenMarchGacha(); }, kh::ID_DceMarchOpen, "", false, "show 1"},
        {"march ten", [](S& s) { s.RequestMarchData(1); }, kh::ID_DceMarch, "iften: 1", false, "show 1"},
        {"robbery data", [](S& s) { s.DceLuckyRobbery(1); }, kh::ID_DceLuckyRobbery, "opcode: 1", true, "show 1"},
        {"robbery five", [](S& s) { s.DceLuckyRobbery(2, 1, 5); }, kh::ID_DceLuckyRobbery,
         "opcode: 2 index: 1 times: 5", true, "show 1"},
        {"robbery shop exchange", [](S& s) { s.DceLuckyRobberyShop(2, 4, 3); }, kh::ID_DceLuckyRobberyShop,
         "opcode: 2 index: 4 count: 3", true, "show 1"},
        {"world cup data", [](S& s) { s.DceWorldCup(0); }, kh::ID_DceWorldCup, "opcode: 0", true, "noimg 1"},
        {"ocean exploration data", [](S& s) { s.DceOceanExploration(0, 0); }, kh::ID_DceOceanExploration,
         "cmd: 0 type: 0", false, "show 1"},
        {"olympic data", [](S& s) { s.ID_DceOlympicOp(3, 0); }, kh::ID_DceOlympicOp, "opt: 3 type: 0", true, "show 1",
         true},
        {"lucky card at a position", [](S& s) { s.DceCenterLuckyCard(3, 7); }, kh::ID_DceCenterLuckyCard,
         "opcode: 3 pos: 7", true, "show 1", true},
        {"fleet guess bet", [](S& s) { s.DceFleetGuess(2, 4); }, kh::ID_DceFleetGuess, "opcode: 2 fleetid: 4", true,
         "show 1", true},
        {"special spy draw", [](S& s) { s.DceLimitSpecialSpy(2, 10); }, kh::ID_DceLimitSpecialSpy, "type: 2 times: 10",
         true, "show 1"},
    });
}

// Sending a message twice from one sender shows what the first call leaves behind. The alloy
// activity row is the only one here in which an old value goes out again; in the others an omitted
// field is either absent or sent as its default. A change to how messages are reused or cleared
// shows up here first, since a single call cannot reveal it.
TEST(SocketSenderEvents, FieldsBetweenSends) {
    // Both calls of a row run on the same sender, and the expected text is that of the second one.
    // The first call must set the field in question to a nonzero value, or a leftover could not be
    // told from a default.
    runSequenceTable({
        {"legendary draw without type after type 3",
         [](S& s) {
             s.DceLegendaryShipOp(1, 3);
             // The omitted type must vanish: neither the old 3 nor a 0 may be sent.
             s.DceLegendaryShipOp(1);
         },
         kh::ID_DceLegendaryShipOp, "op_type: 1"},
        {"alloy activity data carries the last param1",
         [](S& s) {
             s.AlloyActivityOpt(2, 5);
             // AlloyActivityOpt writes param1 only when it is given and does not clear it
             // otherwise, so the 5 from the call above goes out again beside the new cmd. Clearing
             // the message before each send would give cmd: 0 alone and fail this row.
             s.AlloyActivityOpt(0);
         },
         kh::ID_DceAlloyActivityOpt, "cmd: 0 param1: 5"},
        {"special gift data after a claim has no id",
         [](S& s) {
             s.DceXmasSpecialGift(2, 8);
             // The id 8 of the claim is removed, not overwritten with 0, so the message matches
             // the one a first data request would send.
             s.DceXmasSpecialGift(1);
         },
         kh::ID_DceXmasSpecialGift, "opcode: 1"},
        {"limit challenge data after a claim carries the opcode alone",
         [](S& s) {
             s.DceLimitChallenge(2, 3, 301);
             // Two optional fields have to go at once here, daynum: 3 and reward_task_id: 301.
             // Clearing just one of them would still fail the row.
             s.DceLimitChallenge(1);
         },
         kh::ID_DceLimitChallenge, "opcode: 1"},
        {"urgent dispatch data after a prize claim carries op_type alone",
         [](S& s) {
             s.DceUrgentDispatch(2, 11);
             // The second call names no challenge, so the 11 must not stay behind as challenge_id.
             s.DceUrgentDispatch(0);
         },
         kh::ID_DceUrgentDispatch, "op_type: 0"},
        {"power race grades after a claim carry op_type alone",
         [](S& s) {
             s.RequestPowerContestData(1, 4);
             // The claimed grade 4 must not turn the plain query into one that names a grade.
             s.RequestPowerContestData(0);
         },
         kh::ID_DcePowerRaceOp, "op_type: 0"},
        {"urgent recruit data after a prize claim carries op_type alone",
         [](S& s) {
             s.DceUrgentRecruit(2, 7);
             // The 7 of the claim leaves no trace. An op_type of 0 still appears in the text,
             // because a field set to 0 counts as present.
             s.DceUrgentRecruit(0);
         },
         kh::ID_DceUrgentRecruit, "op_type: 0"},
        {"choice offer data after a choice sends id 0",
         [](S& s) {
             s.RequestNXWSOpt(3, 12);
             // Here the id stays in the message and is overwritten: 12 becomes 0. This differs
             // from the special gift, where the field disappears.
             s.RequestNXWSOpt(1);
         },
         kh::ID_DceYouMe, "type: 1 id: 0"},
        {"one die after eight dice sends no multipliers and no items",
         [](S& s) {
             // Four of each is the fewest that DceEightMillionare accepts, so this call does send
             // and fills both repeated fields.
             s.DceEightMillionare({{101}, {102}, {103}, {104}}, {1, 2, 3, 4});
             // This call takes neither items nor multipliers, yet it shares the message with the
             // eight-dice call. The four multiple and four itemids entries would go out again
             // unless they are emptied, and type has to fall from 1 back to 0.
             s.DceMillionare(0, 0);
         },
         kh::ID_DceMillionaire, "cmd: 0 type: 0"},
        {"a military-goods claim after an exchange sends times 0",
         [](S& s) {
             s.DceMilitaryGoodsAction(3, 5, 3);
             // The count is omitted, and the method writes 0 over the 3 of the exchange, so a
             // claim does not repeat the earlier count.
             s.DceMilitaryGoodsAction(0, 5);
         },
         kh::ID_DceMilitaryGoodsAction, "actiontype: 0 id: 5 times: 0"},
    });
}

// Below level 50 both calls are refused on the client: nothing is sent, no frame is raised and the
// player gets one toast. The levels 49 and 50 sit on either side of the bound, so a check written
// as > instead of >= would fail the two cases at 50.
TEST(SocketSenderEvents, LimitedCaptainNeedsLevelFifty) {
    const struct {
        const char* what;
        int level;
        // One pointer type serves both methods, which works only while each is a non-overloaded or
        // exactly matching member that takes an int and returns void. Giving one of them a second
        // parameter, even with a default, would stop the table from compiling.
        void (S::*call)(int);
    } cases[] = {
        {"items at 49", 49, &S::getLimitCaptain},
        {"recruitment at 49", 49, &S::buyLimitCaptain},
        {"items at 50", 50, &S::getLimitCaptain},
        {"recruitment at 50", 50, &S::buyLimitCaptain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new World for each case starts the sent messages, frames and toasts at zero, so the
        // counts below belong to one call.
        kh::test::World w;
        // The refusal toast and the expected string below rely on this text, so it is loaded
        // before the call is made.
        kh::test::loadShippedTexts({"panel_limit_captain_txt_6"});
        // The level has to be in place before the call, since the check happens inside it.
        w.needs->level = c.level;
        (w.sender->*c.call)(1);
        const bool allowed = c.level >= 50;
        EXPECT_EQ(w.sink->sent.size(), allowed ? 1u : 0u);
        // The frame goes together with the send: a refused call must not raise one, as no request
        // is under way that could end it.
        EXPECT_EQ(w.frames(), allowed ? "show 1" : "");
        EXPECT_EQ(w.alerts->toasts().size(), allowed ? 0u : 1u);
        // The first toast exists only for a refusal, so its text is compared only then.
        if (!allowed) {
            // The number put into the text is the required level 50, not the player's 49. The LL
            // suffix makes it a long long argument.
            EXPECT_EQ(w.alerts->toasts()[0], kh::test::english("panel_limit_captain_txt_6", {50LL}));
        }
    }
}

// DceRushHourOp works in a fixed order: it stores the type, asks whether a fight is possible if
// the operation is 1, announces the start of the fight and then sends. With type 4 and a refused
// fight, the type is still stored, but there is no start and no message, and the frame text is
// "hide". Operation 0 skips the question and is sent in any case.
TEST(SocketSenderEvents, RushHourFightWaitsForTheLadder) {
    const struct {
        const char* what;
        int op;
        bool canFight;
        bool sent;
        // Counts the rushHourFightStarts calls. It is not the same as sent: the data request is
        // sent but starts no fight, so it has true and 0.
        int fightsStarted;
        // The refused fight expects "hide" although nothing was shown in this World before. The
        // two cases that send expect no frame change at all.
        const char* frames;
    } cases[] = {
        {"refused fight", 1, false, false, 0, "hide"},
        {"allowed fight", 1, true, true, 1, ""},
        {"data is never held back", 0, false, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kh::test::World w;
        w.needs->canFight = c.canFight;
        // The hook runs during the call and so can check order, which the counts afterwards
        // cannot. It captures w by reference, so each World needs its own hook.
        w.needs->observe = [&](const std::string& call) {
            if (call == "rushHourFightStarts") {
                // If the send came first, the sink would already hold one message here. This check
                // alone would pass if the hook were not reached, so the count of
                // rushHourFightStarts below completes it.
                EXPECT_TRUE(w.sink->sent.empty()) << "old values are kept before the send";
            }
        };
        w.sender->DceRushHourOp(c.op, 4);
        EXPECT_EQ(w.sink->sent.size(), c.sent ? 1u : 0u);
        // called() is given the name with its argument, which pins the value 4 as well, while
        // count() is given the bare name.
        EXPECT_TRUE(w.needs->called("rushHourSetType(4)")) << "kept even when the fight is refused";
        // Operation 1 asks exactly once and operation 0 not at all. This is why the data case is
        // sent even though canFight is false.
        EXPECT_EQ(w.needs->count("rushHourCanFight"), c.op == 1 ? 1 : 0);
        EXPECT_EQ(w.needs->count("rushHourFightStarts"), c.fightsStarted);
        EXPECT_EQ(w.frames(), c.frames);
    }
    // A request without a type leaves the controller's type alone.
    kh::test::World w;
    w.sender->DceRushHourOp(0);
    // Counting by bare name catches a call with whatever type, including a default 0 that would
    // overwrite the stored one.
    EXPECT_EQ(w.needs->count("rushHourSetType"), 0);
}

// This is the lower side of the limit of four: longer lists are cut to four in the Minigames
// table, while a list that is too short stops the whole request without sending part of it.
TEST(SocketSenderEvents, EightDiceNeedFourOfEach) {
    kh::test::World w;
    // Three items with four multipliers: the items alone are too few.
    w.sender->DceEightMillionare({{101}, {102}, {103}}, {1, 2, 3, 4});
    // Four items with two multipliers: now the multipliers are too few, so both lengths have to be
    // checked.
    w.sender->DceEightMillionare({{101}, {102}, {103}, {104}}, {1, 2});
    // Both calls share one World, so a send from either one would fail this check. The refusal is
    // silent as far as messages and frames go.
    EXPECT_TRUE(w.sink->sent.empty());
    EXPECT_EQ(w.frames(), "");
}

}  // namespace
