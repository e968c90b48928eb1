// Requests of the draws and recruitments, the military-goods shops, supply and
// rush hour, the festival and limited-time events, and the minigames.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SenderNeeds.h"
#include "app/requests/SocketSender.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;
using outbox::noImage;

namespace {


// The limited captain is recruited from player level 50 on.
constexpr int kLimitCaptainLevel = 50;

}  // namespace

// ---- Draws and recruitments.

void SocketSender::GetBonusFlyData() {
    framed(1);
    outbox::send<msg::DceBonusFlyDataRequest>(sink_, ID_DceBonusFlyDataRequest);
}

// The id is the day of the gift: it goes out in the day field.
void SocketSender::GetBonusFlyRequestGift(int id) {
    framed(1);
    outbox::send<msg::DceBonusFlyRequest>(sink_, ID_DceBonusFlyRequest, Clear::No, [&](auto& m) { m.set_day(id); });
}

void SocketSender::GetSalute(int type) {
    framed(1);
    outbox::send<msg::DceSalute>(sink_, ID_DceSalute, Clear::No, [&](auto& m) { m.set_type(type); });
}

// The argument decides about the frame and is not sent. No argument and an explicit false raise
// none; true, or any other kind of value the variant may hold, raises one. The request itself is
// the same in each case.
void SocketSender::GetSaluteData(SaluteType type) {
    const bool given = !std::holds_alternative<std::monostate>(type);
    // The kind is tested first because std::get throws when the variant holds something other than
    // a bool.
    const bool isFalse = std::holds_alternative<bool>(type) && !std::get<bool>(type);
    if (given && !isFalse) framed(1);
    outbox::send<msg::DceSaluteData>(sink_, ID_DceSaluteData);
}

void SocketSender::DceGhostShipData() { outbox::send<msg::DceGhostShipData>(sink_, ID_DceGhostShipData); }

void SocketSender::DceGhostShip(NumText id) {
    outbox::send<msg::DceGhostShip>(sink_, ID_DceGhostShip, Clear::No, [&](auto& m) { m.set_id(id.whole()); });
}

void SocketSender::BuyGhostShip(int type) {
    framed(1);
    outbox::send<msg::DceBuyGhostShip>(sink_, ID_DceBuyGhostShip, Clear::No, [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceLimitShipData() { outbox::send<msg::DceLimitShipData>(sink_, ID_DceLimitShipData); }

void SocketSender::DceLimitShip(NumText mode) {
    outbox::send<msg::DceLimitShip>(sink_, ID_DceLimitShip, Clear::No, [&](auto& m) { m.set_mode(mode.whole()); });
}

void SocketSender::DceLimitShipBuyItem(NumText id, NumText mode) {
    outbox::send<msg::DceLimitShipBuyItem>(sink_, ID_DceLimitShipBuyItem, Clear::No, [&](auto& m) {
        m.set_id(id.whole());
        m.set_mode(mode.whole());
    });
}

void SocketSender::LuckyWheelActivityData() {
    outbox::send<msg::DceLuckyWheelActivityData>(sink_, ID_DceLuckyWheelActivityData);
}

void SocketSender::LuckyWheelActivity(NumText type) {
    outbox::send<msg::DceLuckyWheelActivity>(sink_, ID_DceLuckyWheelActivity, Clear::No,
                                     [&](auto& m) { m.set_type(type.whole()); });
}

void SocketSender::DceLuckyGoddessData() { outbox::send<msg::DceLuckyGoddessData>(sink_, ID_DceLuckyGoddessData); }

void SocketSender::DceLuckyGoddessForFree() { outbox::send<msg::DceLuckyGoddessForFree>(sink_, ID_DceLuckyGoddessForFree); }

void SocketSender::DceLuckyGoddnessForCharge(int type) {
    outbox::send<msg::DceLuckyGoddnessForCharge>(sink_, ID_DceLuckyGoddnessForCharge, Clear::No,
                                         [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceLuckyGodBuyItem(int id, int mode) {
    outbox::send<msg::DceLuckyGodBuyItem>(sink_, ID_DceLuckyGodBuyItem, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_mode(mode);
    });
}

void SocketSender::DceGoddessRewardData() { outbox::send<msg::DceGoddessRewardData>(sink_, ID_DceGoddessRewardData); }

// The id given here is sent as the index of the reward.
void SocketSender::DceGoddessReward(NumText id) {
    outbox::send<msg::DceGoddessReward>(sink_, ID_DceGoddessReward, Clear::No, [&](auto& m) { m.set_index(id.whole()); });
}

void SocketSender::getLimitCaptainData() {
    outbox::send<msg::DceLimitCaptainData>(sink_, ID_DceLimitCaptainData);
    framed(1);
}

// Sends DceBuyLimitCaptain with the argument as its type, whereas buyLimitCaptain sends
// DceLimitCaptain with the argument as its mode. Go by the message, not the method name, when
// looking for the matching answer.
void SocketSender::getLimitCaptain(int theType) {
    // The check comes before the send and the frame, so a refused call leaves nothing on screen
    // but the toast. Level 49 is refused and level 50 passes.
    if (SenderNeeds::get().playerLevel() < kLimitCaptainLevel) {
        // The constant used in the check is also handed to the toast, so the two cannot drift
        // apart when the limit changes.
        outbox::toast("panel_limit_captain_txt_6", {static_cast<long long>(kLimitCaptainLevel)});
        return;
    }
    outbox::send<msg::DceBuyLimitCaptain>(sink_, ID_DceBuyLimitCaptain, Clear::No, [&](auto& m) { m.set_type(theType); });
    framed(1);
}

void SocketSender::buyLimitCaptain(int theType) {
    // The same limit as in getLimitCaptain, checked separately because neither method calls the
    // other; a change to the rule has to be made in both.
    if (SenderNeeds::get().playerLevel() < kLimitCaptainLevel) {
        outbox::toast("panel_limit_captain_txt_6", {static_cast<long long>(kLimitCaptainLevel)});
        return;
    }
    outbox::send<msg::DceLimitCaptain>(sink_, ID_DceLimitCaptain, Clear::No, [&](auto& m) { m.set_mode(theType); });
    framed(1);
}

void SocketSender::DceLuckyCatDataRequest() {
    outbox::send<msg::DceLuckyCatDataRequest>(sink_, ID_DceLuckyCatDataRequest);
    framed(1);
}

void SocketSender::DceLuckyCatRequest() { outbox::send<msg::DceLuckyCatRequest>(sink_, ID_DceLuckyCatRequest); }

void SocketSender::DceLuckBoxPointExchangeOpen() {
    outbox::send<msg::DceLuckBoxPointExchangeOpen>(sink_, ID_DceLuckBoxPointExchangeOpen);
}

void SocketSender::DceLuckBoxPointExchange(int itemid, int exchangenum) {
    outbox::send<msg::DceLuckBoxPointExchange>(sink_, ID_DceLuckBoxPointExchange, Clear::No, [&](auto& m) {
        m.set_itemid(itemid);
        m.set_exchangenum(exchangenum);
    });
}

// The type is sent only when given. Clearing the message first makes that work: after an operation
// with type 2, one without a type goes out with the field unset instead of repeating the 2.
void SocketSender::DceLegendaryShipOp(int op_type, std::optional<int> type) {
    outbox::send<msg::DceLegendaryShipOp>(sink_, ID_DceLegendaryShipOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (type) m.set_type(*type);
    });
}

// Built like DceLegendaryShipOp but on a message of its own, so the two do not affect each other's
// fields.
void SocketSender::DceLegendaryCaptainOp(int op_type, std::optional<int> type) {
    outbox::send<msg::DceLegendaryCaptainOp>(sink_, ID_DceLegendaryCaptainOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (type) m.set_type(*type);
    });
}

// ---- Military goods, supply and rush hour. The callers raise the frames,
// except for the aircraft shop's action.

void SocketSender::DceMilitaryGoodsData() { outbox::send<msg::DceMilitaryGoodsData>(sink_, ID_DceMilitaryGoodsData); }

void SocketSender::DceMilitaryGoodsAction(int type, int id, std::optional<int> count) {
    outbox::send<msg::DceMilitaryGoodsAction>(sink_, ID_DceMilitaryGoodsAction, Clear::No, [&](auto& m) {
        m.set_actiontype(type);
        m.set_id(id);
        // A missing count is sent as 0, not left out. Since the message is not cleared, leaving it
        // out would repeat the count of the previous action: 10 times for one item would become 10
        // times for the next.
        m.set_times(count.value_or(0));
    });
}

void SocketSender::DcePlaneMilitaryGoodsData() {
    outbox::send<msg::DcePlaneMilitaryGoodsData>(sink_, ID_DcePlaneMilitaryGoodsData);
}

// Takes the other approach to missing values than DceMilitaryGoodsAction: the message is cleared
// and an omitted argument stays unset, so here a missing times differs from a given 0.
void SocketSender::DcePlaneMilitaryGoodsAction(std::optional<int> actiontype, std::optional<int> id,
                                               std::optional<int> times) {
    framed(1);
    outbox::send<msg::DcePlaneMilitaryGoodsAction>(sink_, ID_DcePlaneMilitaryGoodsAction, Clear::Yes, [&](auto& m) {
        if (actiontype) m.set_actiontype(*actiontype);
        if (id) m.set_id(*id);
        if (times) m.set_times(*times);
    });
}

void SocketSender::DceSndWorldMilitaryGoodsData() {
    outbox::send<msg::DceSndWorldMilitaryGoodsData>(sink_, ID_DceSndWorldMilitaryGoodsData);
}

void SocketSender::DceSndWorldMilitaryGoodsAction(int type, int id, std::optional<int> count) {
    outbox::send<msg::DceSndWorldMilitaryGoodsAction>(sink_, ID_DceSndWorldMilitaryGoodsAction, Clear::No, [&](auto& m) {
        m.set_actiontype(type);
        m.set_id(id);
        // Written on each call with 0 as the default, for the same reason as in
        // DceMilitaryGoodsAction.
        m.set_times(count.value_or(0));
    });
}

// The operation is sent each time and the rest as the caller supplies it. A given 0 for type,
// reward_id or param is still written, because the tests ask whether a value is present and not
// whether it is non-zero.
void SocketSender::DceSuperSupplyOp(int op_type, std::optional<int> type, std::optional<int> reward_id,
                                    std::optional<bool> is_mend, std::optional<int> param) {
    outbox::send<msg::DceSuperSupplyOp>(sink_, ID_DceSuperSupplyOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (type) m.set_type(*type);
        if (reward_id) m.set_reward_id(*reward_id);
        // This one is tested by value: an explicit false is treated like a missing argument and
        // leaves the field unset.
        if (is_mend.value_or(false)) m.set_is_mend(true);
        if (param) m.set_param(*param);
    });
}

void SocketSender::DceTradeFleet(int opt, std::optional<int> index) {
    outbox::send<msg::DceTradeFleet>(sink_, ID_DceTradeFleet, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (index) m.set_index(*index);
    });
}

// Fills the message by hand instead of through outbox::send, because a fight may still be refused
// after the fields are set. The order is take, fill, check, send. Operation 1 is the fight and the
// only one the controller can hold back; the others go straight out.
void SocketSender::DceRushHourOp(int op_type, std::optional<int> type, std::optional<std::string> uid,
                                 std::optional<int> param) {
    auto* m = outbox::take<msg::DceRushHourOp>(sink_, ID_DceRushHourOp, true);
    // Without a message nothing further happens: the type is not remembered and no fight is
    // counted as started.
    if (m == nullptr) return;
    m->set_op_type(op_type);
    if (type) {
        m->set_type(*type);
        // Kept before the fight guard: a refused fight still changes it.
        SenderNeeds::get().rushHourSetType(*type);
    }
    if (uid) m->set_uid(*uid);
    if (param) m->set_param(*param);
    if (op_type == 1) {
        // The controller spaces fights out (and shows its own toast when it refuses).
        if (!SenderNeeds::get().rushHourCanFight()) {
            // The callers of this group raise the frame before calling. With no request going out
            // there will be no answer to take it down, so it is hidden here.
            outbox::hideNoImage();
            return;
        }
        // Reported to the controller only once the fight is allowed, and before the message
        // leaves. Moved above the check, it would count refused fights as started.
        SenderNeeds::get().rushHourFightStarts();
    }
    outbox::goOut(sink_, ID_DceRushHourOp, *m);
}

void SocketSender::DceRushHourWelfareOp(int op_type, std::optional<int> id) {
    outbox::send<msg::DceRushHourWelfareOp>(sink_, ID_DceRushHourWelfareOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (id) m.set_id(*id);
    });
}

// ---- Festival events and the quiz.

void SocketSender::HeroPaeanAction(int type, bool flag) {
    framed(1);
    outbox::send<msg::DceHeroPaeanAction>(sink_, ID_DceHeroPaeanAction, Clear::No, [&](auto& m) {
        m.set_flower(type);
        m.set_tengive(flag);
    });
}

void SocketSender::HeroPaeanData() {
    framed(1);
    outbox::send<msg::DceHeroPaeanData>(sink_, ID_DceHeroPaeanData);
}

void SocketSender::HeroPaeanRank() {
    framed(1);
    outbox::send<msg::DceHeroPaeanRank>(sink_, ID_DceHeroPaeanRank);
}

// The type names the target, and isten turns the action into a tenfold attack.
void SocketSender::SeizeBeachAction(int type, bool isten) {
    framed(1);
    outbox::send<msg::DceSeizeBeachAction>(sink_, ID_DceSeizeBeachAction, Clear::No, [&](auto& m) {
        m.set_target(type);
        m.set_tenattack(isten);
    });
}

void SocketSender::SeizeBeachData() {
    framed(1);
    outbox::send<msg::DceSeizeBeachData>(sink_, ID_DceSeizeBeachData);
}

void SocketSender::SeizeBeachRank() {
    framed(1);
    outbox::send<msg::DceSeizeBeachRank>(sink_, ID_DceSeizeBeachRank);
}

void SocketSender::GetValentineData() {
    framed(1);
    outbox::send<msg::DceValentineDataRequest>(sink_, ID_DceValentineDataRequest);
}

// The id is sent as the type of the gift.
void SocketSender::GetValentineGiveGift(int id) {
    framed(1);
    outbox::send<msg::DceValentineGiveGift>(sink_, ID_DceValentineGiveGift, Clear::No, [&](auto& m) { m.set_type(id); });
}

void SocketSender::AlloyActivityOpt(int cmd, std::optional<int> param1) {
    framed(1);
    outbox::send<msg::DceAlloyActivityOpt>(sink_, ID_DceAlloyActivityOpt, Clear::No, [&](auto& m) {
        m.set_cmd(cmd);
        if (param1) m.set_param1(*param1);
    });
}

void SocketSender::GetQuestionRank() {
    framed(1);
    outbox::send<msg::DceQuestionRank>(sink_, ID_DceQuestionRank);
}

void SocketSender::GetQuestionList() {
    framed(1);
    outbox::send<msg::DceQuestionList>(sink_, ID_DceQuestionList);
}

void SocketSender::GetQuestionAnswer(int answer, int id) {
    framed(1);
    outbox::send<msg::DceQuestionAnswer>(sink_, ID_DceQuestionAnswer, Clear::No, [&](auto& m) {
        m.set_answer(answer);
        m.set_id(id);
    });
}

void SocketSender::ChritmasLottery() {
    outbox::send<msg::DceChritmasLottery>(sink_, ID_DceChritmasLottery);
    framed(1);
}

void SocketSender::DceChritmasLotteryStart(int theType) {
    outbox::send<msg::DceChritmasLotteryStart>(sink_, ID_DceChritmasLotteryStart, Clear::No,
                                       [&](auto& m) { m.set_lotterytype(theType); });
    framed(1);
}

void SocketSender::DceChristmasScroeExchange(int theType) {
    outbox::send<msg::DceChristmasScroeExchange>(sink_, ID_DceChristmasScroeExchange, Clear::No,
                                         [&](auto& m) { m.set_type(theType); });
    framed(1);
}

void SocketSender::DceChristmasMineral() {
    outbox::send<msg::DceChristmasMineral>(sink_, ID_DceChristmasMineral);
    framed(1);
}

void SocketSender::DceChristmasMineralStart(int theType, std::optional<int> num) {
    outbox::send<msg::DceChristmasMineralStart>(sink_, ID_DceChristmasMineralStart, Clear::No, [&](auto& m) {
        m.set_type(theType);
        // A missing number means one. It is written on each call because the message is not
        // cleared, so an earlier larger number cannot carry over.
        m.set_number(num.value_or(1));
    });
    framed(1);
}

// The operation code goes out on each call and the id only when given; the clearing keeps the id
// of an earlier operation from being sent with a later one.
void SocketSender::DceXmasSpecialGift(int opt, std::optional<int> id) {
    outbox::send<msg::DceXmasSpecialGift>(sink_, ID_DceXmasSpecialGift, Clear::Yes, [&](auto& m) {
        m.set_opcode(opt);
        if (id) m.set_id(*id);
    });
    framed(1);
}

// The argument names differ from the fields: itemType is sent as the team and awardId as the gift
// index. Either stays unset when missing.
void SocketSender::DceLanternFestivalOp(int opt, std::optional<int> itemType, std::optional<int> awardId) {
    outbox::send<msg::DceLanternFestivalOp>(sink_, ID_DceLanternFestivalOp, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (itemType) m.set_team(*itemType);
        if (awardId) m.set_gift_index(*awardId);
    });
    framed(1);
}

void SocketSender::DceDragonboatRace(std::optional<int> opcode, std::optional<int> boatid,
                                     std::optional<int> ranklistid, std::optional<int> scorerewardid,
                                     std::optional<int> taskrewardid, std::optional<bool> isUpdate) {
    // A silent update passes isUpdate (whatever its value) and raises no frame.
    if (!isUpdate) noImage(1);
    // Each of the five fields stands alone and none has a default, not even the opcode, so a call
    // without arguments sends an empty message. isUpdate is not part of what is sent.
    outbox::send<msg::DceDragonboatRace>(sink_, ID_DceDragonboatRace, Clear::Yes, [&](auto& m) {
        if (opcode) m.set_opcode(*opcode);
        if (boatid) m.set_boatid(*boatid);
        if (ranklistid) m.set_ranklistid(*ranklistid);
        if (scorerewardid) m.set_scorerewardid(*scorerewardid);
        if (taskrewardid) m.set_taskrewardid(*taskrewardid);
    });
}

// ---- Limited-time events.

void SocketSender::RequestNXWSOpt(int cmd, std::optional<int> id) {
    // The message behind this request is DceYouMe, with cmd in its type field.
    framed(1);
    outbox::send<msg::DceYouMe>(sink_, ID_DceYouMe, Clear::No, [&](auto& m) {
        m.set_type(cmd);
        // A missing id is sent as 0, so the receiver cannot tell it from an id of 0. Writing it
        // each time also replaces the id of the previous command in the uncleared message.
        m.set_id(id.value_or(0));
    });
}

void SocketSender::RequestCentennialNavy(int cmd, std::optional<int> day) {
    framed(1);
    outbox::send<msg::DceCentennialNavy>(sink_, ID_DceCentennialNavy, Clear::No, [&](auto& m) {
        m.set_eventtype(cmd);
        // Follows the same rule as the id in RequestNXWSOpt: a missing day becomes 0 and
        // overwrites the one sent before.
        m.set_day(day.value_or(0));
    });
}

// A given false for ten is sent as false, while a missing one leaves the field unset; the two are
// different messages.
void SocketSender::DceAlloySmeltOpt(std::optional<int> cmd, std::optional<int> id, std::optional<bool> ten) {
    framed(1);
    outbox::send<msg::DceAlloySmeltOpt>(sink_, ID_DceAlloySmeltOpt, Clear::Yes, [&](auto& m) {
        if (cmd) m.set_cmd(*cmd);
        if (id) m.set_id(*id);
        if (ten) m.set_ten(*ten);
    });
}

// Sends DcePowerRaceOp, and raises no frame itself.
void SocketSender::RequestPowerContestData(int type, std::optional<int> grade) {
    outbox::send<msg::DcePowerRaceOp>(sink_, ID_DcePowerRaceOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(type);
        if (grade) m.set_power_grade(*grade);
    });
}

// Stage, sweep and composeid are independent of each other, and any mix of them may accompany the
// operation. Sweep is a number here, not a flag.
void SocketSender::DceAnniversaryReview(int opt, std::optional<int> stage, std::optional<int> sweep,
                                        std::optional<int> composeid) {
    outbox::send<msg::DceAnniversaryReview>(sink_, ID_DceAnniversaryReview, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (stage) m.set_stage(*stage);
        if (sweep) m.set_sweep(*sweep);
        if (composeid) m.set_composeid(*composeid);
    });
}

// Has the same arguments and fields as DceThunderBombingOp, but a different message, and it leaves
// the frame to its caller where the other raises one.
void SocketSender::DceCoastalStormOp(int opt, std::optional<int> sub_type, std::optional<int> gift_score) {
    outbox::send<msg::DceCoastalStormOp>(sink_, ID_DceCoastalStormOp, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (sub_type) m.set_sub_type(*sub_type);
        if (gift_score) m.set_gift_score(*gift_score);
    });
}

// Sends the general operation message DceBattlefieldAidOp, so opt decides what is asked for; the
// method is not limited to fetching information.
void SocketSender::DceBattleFieldAidInfo(int opt, std::optional<int> field, std::optional<int> thetype) {
    outbox::send<msg::DceBattlefieldAidOp>(sink_, ID_DceBattlefieldAidOp, Clear::Yes, [&](auto& m) {
        m.set_op_type(opt);
        if (field) m.set_field(*field);
        if (thetype) m.set_type(*thetype);
    });
    framed(1);
}

void SocketSender::DceModernMod(int opt, std::optional<int> paperid, std::optional<int> pos) {
    outbox::send<msg::DceModernMod>(sink_, ID_DceModernMod, Clear::Yes, [&](auto& m) {
        m.set_opcode(opt);
        if (paperid) m.set_paperid(*paperid);
        if (pos) m.set_pos(*pos);
    });
    framed(1);
}

// flowerType fills the flower field and ten the tengive field. An explicit false for ten is sent,
// unlike is_mend in DceSuperSupplyOp, which is dropped when false.
void SocketSender::DceShineTimesAction(int opt, std::optional<int> flowerType, std::optional<bool> ten) {
    outbox::send<msg::DceShineTimesAction>(sink_, ID_DceShineTimesAction, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (flowerType) m.set_flower(*flowerType);
        if (ten) m.set_tengive(*ten);
    });
    framed(1);
}

// The two ids are easy to swap, as both are optional numbers: awardId goes into id and itemId into
// shopitemid.
void SocketSender::DceNavySupply(int opt, std::optional<int> awardId, std::optional<int> itemId) {
    outbox::send<msg::DceNavySupply>(sink_, ID_DceNavySupply, Clear::Yes, [&](auto& m) {
        m.set_opcode(opt);
        if (awardId) m.set_id(*awardId);
        if (itemId) m.set_shopitemid(*itemId);
    });
    framed(1);
}

void SocketSender::DceAirPlaneFly(int op_type) {
    outbox::send<msg::DceAirPlaneFly>(sink_, ID_DceAirPlaneFly, Clear::No, [&](auto& m) { m.set_op_type(op_type); });
    framed(1);
}

// The limit challenge, the urgent dispatch and recruit and the power race
// send only what their operation sets: an info request after a claim carries
// its operation alone, not the claim's day, task or grade again.
void SocketSender::DceLimitChallenge(int opcode, std::optional<int> daynum, std::optional<int> reward_task_id) {
    outbox::send<msg::DceLimitChallenge>(sink_, ID_DceLimitChallenge, Clear::Yes, [&](auto& m) {
        m.set_opcode(opcode);
        if (daynum) m.set_daynum(*daynum);
        if (reward_task_id) m.set_reward_task_id(*reward_task_id);
    });
}

void SocketSender::DceUrgentDispatch(int op_type, std::optional<int> challenge_id) {
    outbox::send<msg::DceUrgentDispatch>(sink_, ID_DceUrgentDispatch, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (challenge_id) m.set_challenge_id(*challenge_id);
    });
    framed(1);
}

// Matches DceUrgentDispatch field for field but goes out under its own message id, so a change to
// the arguments of one probably concerns the other.
void SocketSender::DceUrgentRecruit(int op_type, std::optional<int> challenge_id) {
    outbox::send<msg::DceUrgentRecruit>(sink_, ID_DceUrgentRecruit, Clear::Yes, [&](auto& m) {
        m.set_op_type(op_type);
        if (challenge_id) m.set_challenge_id(*challenge_id);
    });
    framed(1);
}

void SocketSender::DceThunderBombingOp(int opt, std::optional<int> sub_type, std::optional<int> gift_score) {
    outbox::send<msg::DceThunderBombingOp>(sink_, ID_DceThunderBombingOp, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (sub_type) m.set_sub_type(*sub_type);
        if (gift_score) m.set_gift_score(*gift_score);
    });
    // Uses noImage where the neighbouring requests use framed, so it raises a different kind of
    // frame for the same sort of operation.
    noImage(1);
}

// ---- Minigames. The poker, the bandit and most of the treasure hunt get
// their frames from their controllers.

void SocketSender::DceLoginPokerOpen() { outbox::send<msg::DceLoginPokerOpen>(sink_, ID_DceLoginPokerOpen); }

void SocketSender::DceLoginPokerAction() { outbox::send<msg::DceLoginPokerAction>(sink_, ID_DceLoginPokerAction); }

void SocketSender::DceLoginPokerFinal() { outbox::send<msg::DceLoginPokerFinal>(sink_, ID_DceLoginPokerFinal); }

void SocketSender::DceOnearmedBanditDataRequest() {
    outbox::send<msg::DceOnearmedBanditDataRequest>(sink_, ID_DceOnearmedBanditDataRequest);
}

void SocketSender::DceOnearmedBanditRequest(int type) {
    outbox::send<msg::DceOnearmedBanditRequest>(sink_, ID_DceOnearmedBanditRequest, Clear::No,
                                        [&](auto& m) { m.set_type(type); });
}

void SocketSender::DceOnearmedBanditTen() { outbox::send<msg::DceOnearmedBanditTen>(sink_, ID_DceOnearmedBanditTen); }

// Raises its own frame, while the other three requests with a funcid leave that to their callers.
void SocketSender::DceGoldLeaderInfo(int funcid) {
    noImage(1);
    outbox::send<msg::DceGoldLeaderInfo>(sink_, ID_DceGoldLeaderInfo, Clear::No, [&](auto& m) { m.set_funcid(funcid); });
}

void SocketSender::DceGoldLeaderGetOrder(int funcid) {
    outbox::send<msg::DceGoldLeaderGetOrder>(sink_, ID_DceGoldLeaderGetOrder, Clear::No,
                                     [&](auto& m) { m.set_funcid(funcid); });
}

void SocketSender::DceGoldLeaderExplore(int times, int funcid) {
    outbox::send<msg::DceGoldLeaderExplore>(sink_, ID_DceGoldLeaderExplore, Clear::No, [&](auto& m) {
        m.set_times(times);
        m.set_funcid(funcid);
    });
}

// The number of orders arrives as times but is sent in the num field; DceGoldLeaderExplore has a
// times field of its own.
void SocketSender::DceGoldLeaderBuyOrder(int times, int funcid) {
    outbox::send<msg::DceGoldLeaderBuyOrder>(sink_, ID_DceGoldLeaderBuyOrder, Clear::No, [&](auto& m) {
        m.set_num(times);
        m.set_funcid(funcid);
    });
}

// Shares DceMillionaire with DceEightMillionare, which sends cmd 0 and type 1 together with its
// lists. The cmd and type given here are passed on unchecked by this method.
void SocketSender::DceMillionare(int cmd, int type) {
    framed(1);
    // The board, the single roll and the take carry no multipliers and no
    // items: an earlier eight-dice roll's lists are not sent again.
    outbox::send<msg::DceMillionaire>(sink_, ID_DceMillionaire, Clear::Yes, [&](auto& m) {
        m.set_cmd(cmd);
        m.set_type(type);
    });
}

// Sends a roll made of four multipliers and four items. Both tables must hold at least four
// entries; further ones are ignored, so with six items and five multipliers the first four of each
// are used.
void SocketSender::DceEightMillionare(const std::vector<MillionaireItem>& idTable, const std::vector<int>& timeTable) {
    constexpr std::size_t kDice = 4;
    // Tested before the frame is raised, because a roll that is not sent gets no answer to take a
    // frame down.
    if (idTable.size() < kDice || timeTable.size() < kDice) {
        // A roll needs four multipliers and four items; a short table is a
        // screen fault, and a partial roll would be misread by the server.
        platform::logWarning("eight-dice roll needs four items and four multipliers");
        return;
    }
    framed(1);
    // Clearing is required, as both lists are appended to: a second roll on an uncleared message
    // would carry eight multipliers and eight items.
    outbox::send<msg::DceMillionaire>(sink_, ID_DceMillionaire, Clear::Yes, [&](auto& m) {
        m.set_cmd(0);
        m.set_type(1);
        // Both lists are filled in one loop so that they stay the same length and entry i of one
        // belongs to entry i of the other. The item is identified by its serverid.
        for (std::size_t i = 0; i < kDice; ++i) {
            m.add_multiple(timeTable[i]);
            m.add_itemids(idTable[i].serverid);
        }
    });
}

void SocketSender::RequestOpenMarchGacha() {
    framed(1);
    outbox::send<msg::DceMarchOpen>(sink_, ID_DceMarchOpen);
}

void SocketSender::RequestMarchData(int iften) {
    framed(1);
    outbox::send<msg::DceMarch>(sink_, ID_DceMarch, Clear::No, [&](auto& m) { m.set_iften(iften); });
}

// No field has a default, so the opcode too is missing from the message when the caller omits it.
// The clearing keeps index, times and extraindex of one operation out of the next.
void SocketSender::DceLuckyRobbery(std::optional<int> opcode, std::optional<int> index, std::optional<int> times,
                                   std::optional<int> extraindex) {
    framed(1);
    outbox::send<msg::DceLuckyRobbery>(sink_, ID_DceLuckyRobbery, Clear::Yes, [&](auto& m) {
        if (opcode) m.set_opcode(*opcode);
        if (index) m.set_index(*index);
        if (times) m.set_times(*times);
        if (extraindex) m.set_extraindex(*extraindex);
    });
}

// Uses a message separate from DceLuckyRobbery, so its opcodes and indexes are set independently
// of that request.
void SocketSender::DceLuckyRobberyShop(std::optional<int> opcode, std::optional<int> index, std::optional<int> count) {
    framed(1);
    outbox::send<msg::DceLuckyRobberyShop>(sink_, ID_DceLuckyRobberyShop, Clear::Yes, [&](auto& m) {
        if (opcode) m.set_opcode(*opcode);
        if (index) m.set_index(*index);
        if (count) m.set_count(*count);
    });
}

// Param and num are passed on as given, and a 0 counts as given. The frame is the noImage kind,
// unlike in the requests just above.
void SocketSender::DceWorldCup(std::optional<int> opcode, std::optional<int> param, std::optional<int> num) {
    noImage(1);
    outbox::send<msg::DceWorldCup>(sink_, ID_DceWorldCup, Clear::Yes, [&](auto& m) {
        if (opcode) m.set_opcode(*opcode);
        if (param) m.set_param(*param);
        if (num) m.set_num(*num);
    });
}

// Both fields are overwritten on each call, so nothing from an earlier send remains although the
// message is not cleared.
void SocketSender::DceOceanExploration(int paramCmd, int paramType) {
    framed(1);
    outbox::send<msg::DceOceanExploration>(sink_, ID_DceOceanExploration, Clear::No, [&](auto& m) {
        m.set_cmd(paramCmd);
        m.set_type(paramType);
    });
}

void SocketSender::ID_DceOlympicOp(int opt, std::optional<int> thetype, std::optional<int> value,
                                   std::optional<int> buyno) {
    // The member of this name hides the id constant inside the class.
    outbox::send<msg::DceOlympicOp>(sink_, kh::ID_DceOlympicOp, Clear::Yes, [&](auto& m) {
        m.set_opt(opt);
        if (thetype) m.set_type(*thetype);
        if (value) m.set_value(*value);
        if (buyno) m.set_buyno(*buyno);
    });
    framed(1);
}

// A position goes along only when given. A given 0 is sent, so it is not a way to say that there
// is none.
void SocketSender::DceCenterLuckyCard(int opt, std::optional<int> pos) {
    outbox::send<msg::DceCenterLuckyCard>(sink_, ID_DceCenterLuckyCard, Clear::Yes, [&](auto& m) {
        m.set_opcode(opt);
        if (pos) m.set_pos(*pos);
    });
    framed(1);
}

void SocketSender::DceFleetGuess(int opt, std::optional<int> fleetid) {
    outbox::send<msg::DceFleetGuess>(sink_, ID_DceFleetGuess, Clear::Yes, [&](auto& m) {
        m.set_opcode(opt);
        if (fleetid) m.set_fleetid(*fleetid);
    });
    framed(1);
}

// Type and times may both be missing, in which case the cleared message goes out with neither
// field set.
void SocketSender::DceLimitSpecialSpy(std::optional<int> type, std::optional<int> times) {
    framed(1);
    outbox::send<msg::DceLimitSpecialSpy>(sink_, ID_DceLimitSpecialSpy, Clear::Yes, [&](auto& m) {
        if (type) m.set_type(*type);
        if (times) m.set_times(*times);
    });
}

}  // namespace kh
