// Requests of the bag, mail, award centre, shops, point exchanges, recharge
// events, welfare and gifts.
#include "MessageIds.h"
#include "app/requests/Outbox.h"
#include "app/requests/SenderNeeds.h"
#include "app/requests/SocketSender.h"
#include "bag.pb.h"

namespace kh {

using outbox::Clear;
using outbox::framed;

// ---- Bag, mail and the award centre.

void SocketSender::getBagItemData() { outbox::send<msg::DcePropList>(sink_, ID_DcePropList); }

void SocketSender::BagItemUse(int id, std::optional<int> useten, std::optional<int> param1, std::optional<int> param2) {
    framed(1);
    outbox::send<msg::DceUseProp>(sink_, ID_DceUseProp, Clear::No, [&](auto& m) {
        m.set_id(id);
        // The three extra values are always written, with 0 standing in for a missing one.
        // BagItemUse(15) fills id 15 and zeros for useten, param1 and param2, so the request
        // cannot tell an omitted value from an explicit 0.
        m.set_useten(useten.value_or(0));
        m.set_param1(param1.value_or(0));
        m.set_param2(param2.value_or(0));
    });
}

void SocketSender::BagItemSell(int id, int count) {
    // No frame is raised for a sale, though using an item raises one. The count is not compared
    // with what the bag holds.
    outbox::send<msg::DceSellProp>(sink_, ID_DceSellProp, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_count(count);
    });
}

void SocketSender::GetMailProp(const std::string& id) {
    outbox::send<msg::DceGetMailProp>(sink_, ID_DceGetMailProp, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::sendEmailToFriend(const std::string& uid, const std::string& content) {
    // The content argument goes into the field text. Neither its length nor an empty string is
    // checked before sending.
    outbox::send<msg::DceSendMail>(sink_, ID_DceSendMail, Clear::No, [&](auto& m) {
        m.set_uid(uid);
        m.set_text(content);
    });
}

void SocketSender::AwardCenter() { outbox::send<msg::DceAwardCenter>(sink_, ID_DceAwardCenter); }

void SocketSender::AcceptAward(const std::string& id) {
    outbox::send<msg::DceGetAward>(sink_, ID_DceGetAward, Clear::No, [&](auto& m) {
        m.set_id(id);
        // AcceptAward and AcceptAllAward share one message, and the all flag tells them apart.
        // Writing false here makes the single case explicit instead of relying on what the field
        // held before.
        m.set_all(false);
    });
}

void SocketSender::AcceptAllAward() {
    // Only the flag is set; no id is given, because the request covers the awards as a whole.
    outbox::send<msg::DceGetAward>(sink_, ID_DceGetAward, Clear::No, [](auto& m) { m.set_all(true); });
}

// ---- Shops.

void SocketSender::ShopItemBuyById(int id, int count) {
    outbox::send<msg::DceBuy>(sink_, ID_DceBuy, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_count(count);
    });
}

void SocketSender::misteryShopRefresh() {
    // Uses framedLastFlag where the other framed shop requests call framed with a number, so keep
    // that difference when aligning these methods.
    outbox::framedLastFlag();
    outbox::send<msg::DceMisteryShopRefresh>(sink_, ID_DceMisteryShopRefresh);
}

void SocketSender::LimitTimeShopInfo() {
    framed(1);
    outbox::send<msg::DceLimitTimeShopInfo>(sink_, ID_DceLimitTimeShopInfo);
}

void SocketSender::LimitTimeShopBuy(int id, int num) {
    framed(1);
    outbox::send<msg::DceLimitTimeShopBuy>(sink_, ID_DceLimitTimeShopBuy, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_num(num);
    });
}

void SocketSender::DceLimitDiscountShop(std::optional<int> opcode, std::optional<int> index) {
    // This is the one request in this section that passes 5 to framed; the others that call it
    // pass 1 or 2.
    framed(5);
    outbox::send<msg::DceLimitDiscountShop>(sink_, ID_DceLimitDiscountShop, Clear::Yes, [&](auto& m) {
        // With neither argument given the callback sets nothing. An opcode or index of 0 still
        // counts as given and is written.
        if (opcode) m.set_opcode(*opcode);
        if (index) m.set_index(*index);
    });
}

void SocketSender::RequestGlobalMarket(int cmd, const std::vector<PaperCount>& papertable, std::optional<int> id,
                                       std::optional<int> count) {
    framed(1);
    outbox::send<msg::DceUniversalBlackMarket>(sink_, ID_DceUniversalBlackMarket, Clear::Yes, [&](auto& m) {
        m.set_eventtype(cmd);
        for (const auto& paper : papertable) {
            // Ids and counts go into two parallel repeated fields, so entry i of one belongs to
            // entry i of the other. Papers {3, 2} and {5, 1} give paperids 3, 5 and papernums 2,
            // 1. Both adds must stay in the same loop pass, or the pairs shift. An empty table
            // leaves both without new entries. As add_ appends, the message has to start out
            // empty, and the call passes Clear::Yes.
            m.add_paperids(paper.id);
            m.add_papernums(paper.count);
        }
        // These two name the exchange itself and are separate from the papers above. Each is
        // tested alone, so an id can go out without a count.
        if (id) m.set_exchangeid(*id);
        if (count) m.set_exchangenum(*count);
    });
}

void SocketSender::DceDayDayOrange() { outbox::send<msg::DceDayDayOrange>(sink_, ID_DceDayDayOrange); }

void SocketSender::DayDayOpen() {
    framed(2);
    outbox::send<msg::DceDayDayOpen>(sink_, ID_DceDayDayOpen);
}

void SocketSender::DayDayDiscountRefresh() {
    framed(2);
    outbox::send<msg::DceDayDayDiscountRefresh>(sink_, ID_DceDayDayDiscountRefresh);
}

void SocketSender::DayDayGoodsRefresh() {
    framed(2);
    outbox::send<msg::DceDayDayGoodsRefresh>(sink_, ID_DceDayDayGoodsRefresh);
}

void SocketSender::DayDayExchange(int id) {
    framed(2);
    outbox::send<msg::DceDayDayExchange>(sink_, ID_DceDayDayExchange, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::DayDayDayRank() {
    framed(2);
    // The method name has one Day more than the message it sends, DceDayDayRank.
    outbox::send<msg::DceDayDayRank>(sink_, ID_DceDayDayRank);
}

void SocketSender::DayDayPointAndRank() { outbox::send<msg::DceDayDayPointAndRank>(sink_, ID_DceDayDayPointAndRank); }

// ---- Point exchanges.

void SocketSender::getConsumeExchangeData() { outbox::send<msg::DceConsumeExchangeData>(sink_, ID_DceConsumeExchangeData); }

// Takes the id first and the amount second. RechargeExchange below takes them the other way round,
// and as both are ints a mix-up compiles.
void SocketSender::getConsumeExchange(int id, int exchangenum) {
    outbox::send<msg::DceConsumeExchange>(sink_, ID_DceConsumeExchange, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_exchangenum(exchangenum);
    });
}

void SocketSender::getSuperCapExchangeData() {
    framed(1);
    outbox::send<msg::DceSuperExchangeInfo>(sink_, ID_DceSuperExchangeInfo);
}

void SocketSender::getSuperCapExchange(int id, int exchangenum) {
    // The exchange itself raises no frame, while getSuperCapExchangeData, which asks for the
    // information, does.
    outbox::send<msg::DceSuperExchangeItem>(sink_, ID_DceSuperExchangeItem, Clear::No, [&](auto& m) {
        m.set_id(id);
        m.set_exchangenum(exchangenum);
    });
}

void SocketSender::RechargeExchangeOpen() {
    framed(1);
    outbox::send<msg::DceRechargeExchangeOpen>(sink_, ID_DceRechargeExchangeOpen);
}

// The amount comes first here: RechargeExchange(2, 40) fills exchangenum 2 and id 40.
void SocketSender::RechargeExchange(int num, int id) {
    framed(1);
    outbox::send<msg::DceRechargeExchange>(sink_, ID_DceRechargeExchange, Clear::No, [&](auto& m) {
        m.set_exchangenum(num);
        m.set_id(id);
    });
}

void SocketSender::DceSevenDaysExchangeData() {
    outbox::send<msg::DceSevenDaysExchangeData>(sink_, ID_DceSevenDaysExchangeData);
}

void SocketSender::DceSevenDaysExchange(NumText id, NumText mode) {
    outbox::send<msg::DceSevenDaysExchange>(sink_, ID_DceSevenDaysExchange, Clear::No, [&](auto& m) {
        // Both values arrive as NumText and are converted with whole(), so the message gets them
        // in whole-number form.
        m.set_id(id.whole());
        m.set_mode(mode.whole());
    });
}

void SocketSender::DceArmamentExchange(int op_type, std::optional<int> exchange_id) {
    framed(1);
    outbox::send<msg::DceArmamentExchange>(sink_, ID_DceArmamentExchange, Clear::No, [&](auto& m) {
        m.set_op_type(op_type);
        // Operations that need no item leave exchange_id out, and the field is then not touched;
        // passing 0 would set it.
        if (exchange_id) m.set_exchange_id(*exchange_id);
    });
}

// ---- Recharge events.

void SocketSender::GetReChargeEveryData() {
    framed(1);
    outbox::send<msg::DceRechargeSevenDayRequestData>(sink_, ID_DceRechargeSevenDayRequestData);
}

void SocketSender::GetReChargeEveryGift(int id) {
    framed(1);
    // The id argument is written to the field day.
    outbox::send<msg::DceRechargeSevenDayRequest>(sink_, ID_DceRechargeSevenDayRequest, Clear::No,
                                          [&](auto& m) { m.set_day(id); });
}

void SocketSender::DceRechargeBackGiftEnter() {
    outbox::send<msg::DceRechargeBackGiftEnter>(sink_, ID_DceRechargeBackGiftEnter);
}

void SocketSender::DceRechargeBackGift(int id) {
    outbox::send<msg::DceRechargeBackGift>(sink_, ID_DceRechargeBackGift, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::DceRechargeGiftInfo() {
    // The three recharge gift requests call noImage(1) where others call framed, and they do so
    // before sending.
    outbox::noImage(1);
    // SenderNeeds is told that the gift information was asked for before the request is handed to
    // send, so that note is already made if an answer follows quickly.
    SenderNeeds::get().rechargeGiftAsked();
    outbox::send<msg::DceRechargeGiftInfo>(sink_, ID_DceRechargeGiftInfo);
}

void SocketSender::DceRechargeScoreExchange(int id, std::optional<int> count) {
    outbox::noImage(1);
    outbox::send<msg::DceRechargeGiftExchange>(sink_, ID_DceRechargeGiftExchange, Clear::No, [&](auto& m) {
        m.set_exchangeid(id);
        // A missing count becomes 0 here, not 1 as in ArenaExchange. DceRechargeScoreExchange(6)
        // fills exchangeid 6 and times 0, so a caller that wants one exchange has to pass 1.
        m.set_times(count.value_or(0));
    });
}

void SocketSender::DceRechargeGiftGain(int id, int times) {
    outbox::noImage(1);
    outbox::send<msg::DceRechargeGiftGain>(sink_, ID_DceRechargeGiftGain, Clear::No, [&](auto& m) {
        // The id lands in cashid, whereas the exchange above writes its id to exchangeid.
        m.set_cashid(id);
        m.set_times(times);
    });
}

void SocketSender::RequestRechargeGoGoGo() {
    framed(1);
    outbox::send<msg::DceChargeGoGoGo>(sink_, ID_DceChargeGoGoGo);
}

void SocketSender::RequestAnnualRechargeData(std::optional<int> op_type, std::optional<int> day,
                                             std::optional<int> type, std::optional<bool> is_mend) {
    framed(1);
    outbox::send<msg::DceRechargeLoginOp>(sink_, ID_DceRechargeLoginOp, Clear::Yes, [&](auto& m) {
        // All four arguments are optional and tested one by one. RequestAnnualRechargeData(2, 5)
        // sets op_type 2 and day 5 and leaves type and is_mend alone.
        if (op_type) m.set_op_type(*op_type);
        if (day) m.set_day(*day);
        if (type) m.set_type(*type);
        // The test asks whether is_mend was given, not whether it is true, so an explicit false is
        // written as well.
        if (is_mend) m.set_is_mend(*is_mend);
    });
}

void SocketSender::DceArmamentDailyRecharge(int op_type, std::optional<int> task_id) {
    framed(1);
    outbox::send<msg::DceArmamentDailyRecharge>(sink_, ID_DceArmamentDailyRecharge, Clear::No, [&](auto& m) {
        m.set_op_type(op_type);
        // op_type is always set, and task_id only when the caller supplies one.
        if (task_id) m.set_task_id(*task_id);
    });
}

void SocketSender::DceDailyConsume(int type) {
    outbox::send<msg::DceDailyConsume>(sink_, ID_DceDailyConsume, Clear::No, [&](auto& m) { m.set_type(type); });
}

// ---- Welfare, gifts and activity data.

void SocketSender::ActivityData() {
    framed(1);
    // ActivityData, ActivityDataForSCHL and RequestCursorData send the same message without
    // fields. They differ only in that the SCHL variant raises no frame, so the request itself
    // does not show which of them was called.
    outbox::send<msg::DceActivityData>(sink_, ID_DceActivityData);
}

void SocketSender::ActivityDataForSCHL() { outbox::send<msg::DceActivityData>(sink_, ID_DceActivityData); }

void SocketSender::RequestCursorData() {
    framed(1);
    outbox::send<msg::DceActivityData>(sink_, ID_DceActivityData);
}

void SocketSender::getActivityGift(int id, std::optional<int> type) {
    framed(1);
    outbox::send<msg::DceActivity>(sink_, ID_DceActivity, Clear::No, [&](auto& m) {
        m.set_id(id);
        // Without a type this fills the same fields as RequestGetCursorData, which sends the same
        // message with the id alone.
        if (type) m.set_type(*type);
    });
}

void SocketSender::RequestGetCursorData(int id) {
    framed(1);
    outbox::send<msg::DceActivity>(sink_, ID_DceActivity, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::getNextDay(int id) {
    framed(1);
    outbox::send<msg::DceRegSecondDayGift>(sink_, ID_DceRegSecondDayGift, Clear::No, [&](auto& m) { m.set_id(id); });
}

void SocketSender::GeneralWelfareOp(int optType, std::optional<int> id) {
    framed(1);
    outbox::send<msg::DceGeneralWelfareOp>(sink_, ID_DceGeneralWelfareOp, Clear::No, [&](auto& m) {
        m.set_op_type(optType);
        // The optional id is the reward id; operations without a reward leave the field untouched.
        if (id) m.set_reward_id(*id);
    });
}

void SocketSender::GetTuanGouOpt(std::optional<int> type, std::optional<int> value) {
    framed(1);
    outbox::send<msg::DceTuanGouOpt>(sink_, ID_DceTuanGouOpt, Clear::No, [&](auto& m) {
        m.set_opt_type(type.value_or(1));
        m.set_opt_value(value.value_or(0));
    });
}

void SocketSender::DceMonthSignTake(int index) {
    outbox::send<msg::DceMonthSignTake>(sink_, ID_DceMonthSignTake, Clear::No, [&](auto& m) { m.set_time(index); });
    framed(1);
}

void SocketSender::MonthCard() { outbox::send<msg::DceMonthCard>(sink_, ID_DceMonthCard); }

void SocketSender::HideMonthCard(int type) {
    // The type is sent as check, in a DceMonthCardData message, while MonthCard above sends
    // DceMonthCard.
    outbox::send<msg::DceMonthCardData>(sink_, ID_DceMonthCardData, Clear::No, [&](auto& m) { m.set_check(type); });
}

void SocketSender::DceLoginBigGiftData() { outbox::send<msg::DceLoginBigGiftData>(sink_, ID_DceLoginBigGiftData); }

void SocketSender::DceLoginBigGift(int daynum) {
    outbox::send<msg::DceLoginBigGift>(sink_, ID_DceLoginBigGift, Clear::No, [&](auto& m) { m.set_daynum(daynum); });
}

void SocketSender::DceWeal(int cmd, int type) {
    outbox::send<msg::DceWeal>(sink_, ID_DceWeal, Clear::No, [&](auto& m) {
        // The first argument is the outer category and the second the inner one; both are ints, so
        // their order matters.
        m.set_bigtype(cmd);
        m.set_smalltype(type);
    });
}

void SocketSender::RequestFestivalGift(int cmd, std::optional<int> id) {
    framed(1);
    outbox::send<msg::DceHolidayPackOp>(sink_, ID_DceHolidayPackOp, Clear::No, [&](auto& m) {
        m.set_op_type(cmd);
        // The id argument fills the field type, and a missing id is sent as 0, the same as an
        // explicit 0.
        m.set_type(id.value_or(0));
    });
}

void SocketSender::DceLogOffRecoveryOp(std::optional<int> opt, std::optional<int> index) {
    framed(1);
    outbox::send<msg::DceLogOffRecoveryOp>(sink_, ID_DceLogOffRecoveryOp, Clear::Yes, [&](auto& m) {
        // Nothing is set when both arguments are absent. An index of 0 is a real value and is
        // written, so a first entry counted from zero is not lost.
        if (opt) m.set_opt(*opt);
        if (index) m.set_index(*index);
    });
}

void SocketSender::DceGetThreeYearGift() {
    // Passes Clear::Yes although there is no callback, so no field is filled in by this method.
    outbox::send<msg::DceGetThreeYearGift>(sink_, ID_DceGetThreeYearGift, Clear::Yes);
}

}  // namespace kh
