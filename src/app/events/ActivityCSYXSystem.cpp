/*
 * Keeps the event's login days, gift packs and card exchanges as three maps, each made by joining
 * a config table with the server's data reply. A data reply replaces all three; an action reply
 * then patches just the row it concerns, so the screen can refresh without asking for everything
 * again. The maps are empty optionals until the first good data reply, and the readers check for
 * that. Opening is deferred: the request sets a flag and the data reply creates the panel.
 */
#include "app/events/ActivityCSYXSystem.h"

#include <algorithm>

#include "app/events/EventRewards.h"
#include "app/events/EventShopKit.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/EventGoodsTables.h"
#include "app/base/replies/ReplyConventions.h"
#include "platform/Log.h"

namespace kh {

namespace {

constexpr int kCsyxItemType = 1;

GiftItem csyxItem(int type, int item, int count) { return library::DataTables::instance().displayItem(type, item, count); }

// Turns gift items into the drop list the reward window takes, with each count multiplied by
// times. The count is widened to long long first, so the product can't overflow an int.
msg::DropList csyxDrops(const std::vector<GiftItem>& items, int times = 1) {
    msg::DropList list;
    for (const auto& it : items) *list.add_droplist() = shopkit::drop(it.type, it.item, static_cast<long long>(it.count) * times);
    return list;
}

// The one way out for all four actions. Arguments an action doesn't use stay nullopt, and without
// a sender the call does nothing.
void csyxAction(int type, std::optional<int> id = std::nullopt, std::optional<int> times = std::nullopt) {
    if (auto* s = SocketSender::find()) s->DcePlaneMilitaryGoodsAction(type, id, times);
}

}  // namespace

void ActivityCSYXSystem::openActivity() {
    // Set before the request so that DealData finds it when the reply arrives; a plain RequsetData
    // leaves the flag alone and refreshes the data without creating a panel.
    openPanel = true;
    shopkit::askBag();
    RequsetData();
}

void ActivityCSYXSystem::RequsetData() {
    if (auto* s = SocketSender::find()) s->DcePlaneMilitaryGoodsData();
}

void ActivityCSYXSystem::RequestRechargeGift(int number) {
    // The message doesn't carry the number, so it is kept here for DealOpt, which uses it for the
    // reward window and for the received count.
    canGetGift = number;
    csyxAction(RechargeReward);
}

void ActivityCSYXSystem::RequestLoginAward(int day) { csyxAction(LoginReward, day); }
void ActivityCSYXSystem::RequestBuyGift(int giftId) { csyxAction(BuyGift, giftId); }
void ActivityCSYXSystem::RequestCardExchange(int exchangeId, int times) { csyxAction(CardExchange, exchangeId, times); }

std::vector<ActivityCSYXSystem::LoginRow> ActivityCSYXSystem::sortLogin() const {
    std::vector<LoginRow> out;
    if (!loginList) return out;
    for (const auto& [day, row] : *loginList) out.push_back(row);
    // Relies on the numeric order of LoginState: Claimable 1, Coming 2, Claimed 3. With four days,
    // login day 3 and days 1 and 2 claimed, the order is 3, 4, 1, 2.
    std::stable_sort(out.begin(), out.end(), [](const LoginRow& a, const LoginRow& b) {
        return a.state != b.state ? a.state < b.state : a.day < b.day;
    });
    return out;
}

bool ActivityCSYXSystem::canBuyGift() const {
    if (!giftList) return false;
    const int vip = shopkit::vipLevel();
    const long long gems = shopkit::gems();
    // One pack that passes all the tests is enough. A pack whose remaining count is unknown
    // doesn't qualify, and the price is compared for a single purchase.
    for (const auto& [id, g] : *giftList)
        if (g.count && *g.count > 0 && g.viplevel <= vip && g.costdiamonds <= gems) return true;
    return false;
}

int ActivityCSYXSystem::getRechargeValue() const { return shopkit::switchPara(kSwitch, 1); }

int ActivityCSYXSystem::claimableRecharge() const {
    const int value = getRechargeValue();
    // A figure of zero or less would make the division below fail or mean nothing, so it yields no
    // rewards, as does a total not yet received.
    if (value <= 0 || !rechargetotal) return 0;
    // Integer division counts whole multiples only: with a figure of 100, 350 recharged and 2
    // received, 3 - 2 = 1 is claimable. The result is never negative.
    return std::max(0, *rechargetotal / value - rechargegiftnum.value_or(0));
}

void ActivityCSYXSystem::DealData(const msg::DsePlaneMilitaryGoodsData& pkg) {
    if (pkg.result() != 0) {
        platform::logInfo("plane military goods: result " + std::to_string(pkg.result()));
        return;
    }
    // The maps are built as locals and moved into the members at the end, so the lists change
    // together.
    std::map<int, LoginRow> login;
    for (const auto& [id, row] : PlaneMilitaryGoodsLoginDataLib::getData()) {
        if (row->id <= 0) continue;
        LoginRow r{row->id, GiftDataLib::getItemListByGiftId(row->giftId), Coming};
        // The claimed list is checked first, because a claimed day is normally also within
        // loginday and would otherwise turn claimable again. Days beyond loginday stay Coming.
        if (std::find(pkg.logingiftlist().begin(), pkg.logingiftlist().end(), r.day) != pkg.logingiftlist().end()) r.state = Claimed;
        else if (r.day <= pkg.loginday()) r.state = Claimable;
        login[r.day] = std::move(r);
    }
    std::map<int, GiftRow> gifts;
    for (const auto& [id, row] : PlaneMilitaryGoodsSaleDataLib::getData()) {
        if (row->id <= 0) continue;
        GiftRow g{row->id, row->salegoods, row->costdiamonds, row->everytimes, static_cast<int>(row->totaltimes),
                  static_cast<int>(row->viplevel), row->name, GiftDataLib::getItemListByGiftId(row->salegoods), std::nullopt};
        // The discount count is already the number left and is stored as it comes, unlike the card
        // counts below.
        for (const auto& d : pkg.discountdata())
            if (d.id() == g.id) g.count = d.count();
        gifts[g.id] = std::move(g);
    }
    std::map<int, CardRow> cards;
    for (const auto& [id, row] : PlaneMilitaryGoodsExchangeDataLib::getData()) {
        if (row->id <= 0) continue;
        CardRow c;
        c.id = row->id;
        c.countlimit = static_cast<int>(row->countlimit);
        c.cost = static_cast<int>(row->cost);
        c.name = row->name;
        c.goods = csyxItem(row->exchangeitem, row->itemid, row->scale);
        c.price = csyxItem(kCsyxItemType, static_cast<int>(row->cardid), c.cost);
        c.count = 0;
        for (const auto& d : pkg.exchangedata())
            if (d.id() == c.id) c.count = c.countlimit - d.count();
        cards[c.id] = std::move(c);
    }
    loginList = std::move(login);
    giftList = std::move(gifts);
    cardList = std::move(cards);
    rechargetotal = pkg.rechargetotal();
    rechargegiftnum = pkg.rechargegiftnum();
    if (openPanel) {
        // Cleared before the panel is created, so later data replies don't create another.
        openPanel = false;
        ActivityCSYXPanel::new_();
    }
}

void ActivityCSYXSystem::DealOpt(const msg::DsePlaneMilitaryGoodsAction& pkg) {
    if (pkg.result() != 0) {
        // Only codes 1 to kLastCode have a text of their own; other failures go to the log.
        if (pkg.result() >= 1 && pkg.result() <= kLastCode) reply::toastCode("panel_activity_csyx_res_", pkg.result());
        else platform::logInfo("plane military goods: action result " + std::to_string(pkg.result()));
        return;
    }
    switch (pkg.actiontype()) {
        case RechargeReward: {
            reply::toast("panel_mail_txt_wind_1");
            msg::DropList list;
            *list.add_droplist() = shopkit::drop(kCsyxItemType, kRechargeGift, canGetGift.value_or(0));
            eventrewards::showDrops(list, kRewardSource);
            // Raises the received count locally, so claimableRecharge drops at once without a new
            // data request.
            rechargegiftnum = rechargegiftnum.value_or(0) + canGetGift.value_or(0);
            ActivityCSYXPanel::refreshPanel();
            break;
        }
        case LoginReward: {
            reply::toast("panel_mail_txt_wind_1");
            if (loginList) {
                // The reward comes from the stored row, not from the reply. If the id isn't in the
                // list, the toast and refresh still happen but no reward window opens.
                auto it = loginList->find(pkg.id());
                if (it != loginList->end()) {
                    eventrewards::showDrops(csyxDrops(it->second.itemList), kRewardSource);
                    it->second.state = Claimed;
                }
            }
            ActivityCSYXPanel::addItemToListForEveryDayLogin(true);
            ActivityCSYXPanel::refreshPanel();
            break;
        }
        case BuyGift: {
            reply::toast("panel_dftz_buytimes_wind_1");
            if (giftList) {
                auto it = giftList->find(pkg.id());
                if (it != giftList->end()) {
                    eventrewards::showDrops(csyxDrops(it->second.itemList), kRewardSource);
                    // The reply gives the purchases left, which canBuyGift reads next.
                    it->second.count = pkg.count();
                }
            }
            ActivityCSYXPanel::addItemToListForGiftBuy(true);
            ActivityCSYXPanel::refreshPanel();
            break;
        }
        case CardExchange: {
            reply::toast("panel_activity_czddh_show_txt_0");
            if (cardList) {
                auto it = cardList->find(pkg.id());
                if (it != cardList->end()) {
                    // The goods of one exchange are multiplied by the times the reply confirms: a
                    // count of 2 exchanged 5 times shows 10.
                    eventrewards::showDrops(csyxDrops({it->second.goods}, pkg.times()), kRewardSource);
                    // The reply counts exchanges made, while the row keeps those left: a limit of
                    // 10 and a count of 3 leave 7.
                    it->second.count = it->second.countlimit - pkg.count();
                }
            }
            ActivityCSYXPanel::addItemToListForCard(true);
            ActivityCSYXPanel::refreshPanel();
            break;
        }
        default: break;
    }
}

}  // namespace kh
