#pragma once
// The screens of the event shops: the global black market (four offers, the
// renewal, the sale of blueprints), the limited discount shop (three offers,
// the re-roll and its animation, the lucky mode, the countdown), the plane
// military goods event (recharge rewards, login days, gift packs, card
// exchanges) and the limited blueprint draw with its two result windows.
// The controllers hold the data; a screen reads it on each redraw.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/events/screens/ExchangeCountAlert.h"
#include "app/requests/SocketSender.h"
#include "app/kit/List.h"

namespace kh {

class ActivityGlobalBlackMarketPanel : public ReplyScreen<ActivityGlobalBlackMarketPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_global_black_market";
    static constexpr int kOffers = 4;
    // What one blueprint fetches (the screen's estimate; the server pays).
    static constexpr int kCoinsPerPaper = 10;
    static void new_();
    static void refreshPanel();
    static void clearSelectPaper();
    static bool checkIfOpen() { return isOpen(); }
    // Picks every blueprint held for the sale.
    void selectAllPapers();
    void sell();
    void renew();
    void exchange(int position);
    std::string panelName() const override { return "ActivityGlobalBlackMarketPanel"; }

private:
    void redraw();
    std::vector<SocketSender::PaperCount> selected_;
};

class ActivityLimitDiscountShopPanel : public ReplyScreen<ActivityLimitDiscountShopPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_limit_discount_shop";
    static constexpr float kRerollSeconds = 0.6f;
    static void new_();
    static void refreshPanel();
    // The re-roll animation; the new offers are asked for when it ends.
    static void startAction();
    // The reward window of a buy is up: the shop asks for its state.
    static void outcomeShown();
    static bool checkIfOpen() { return isOpen(); }
    // The once-a-second countdown of the offer's end.
    static void refreshTimeCount();
    void buy(int slot);
    std::string panelName() const override { return "ActivityLimitDiscountShopPanel"; }

private:
    void redraw();
};

class ActivityCSYXPanel : public ReplyScreen<ActivityCSYXPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_csyx";
    static void new_();
    static void refreshPanel();
    static void addItemToListForEveryDayLogin(bool inPlace);
    static void addItemToListForGiftBuy(bool inPlace);
    static void addItemToListForCard(bool inPlace);
    void claimRecharge();
    std::string panelName() const override { return "ActivityCSYXPanel"; }
    // The login days' list (rows by state, then day), the gift packs' and the card exchanges'.
    const std::shared_ptr<List>& loginList() const { return login_; }
    const std::shared_ptr<List>& giftList() const { return gifts_; }
    const std::shared_ptr<List>& cardList() const { return cards_; }

private:
    void redraw();
    std::shared_ptr<List> login_, gifts_, cards_;
    std::vector<int> loginDays_, giftIds_, cardIds_;
};

// The exchange of one card row of the plane military goods: a quantity up to
// the exchanges left and the cards held, and the cards it costs.
class AlertShopBuyCSYX : public ExchangeCountAlert<AlertShopBuyCSYX> {
public:
    static constexpr const char* kLayout = "alert_shop_buy_csyx";
    static std::shared_ptr<AlertShopBuyCSYX> open(int exchangeId);
    int maxCount() const;
    std::string what() const;
    int unitCost(int k) const;
    std::string costName(int k) const;
    void send(int count);
    int exchangeId = 0;
    std::string panelName() const override { return "AlertShopBuyCSYX"; }
};

class ActivitySPUPPanel : public ReplyScreen<ActivitySPUPPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_spup";
    static void new_();
    // Also redraws the open rate screen.
    static void RefreshPanel();
    std::string panelName() const override { return "ActivitySPUPPanel"; }

private:
    void redraw();
};

// The result windows of the blueprint draw: the drawn ids; a second result
// while one is open refreshes it.
template <class Self>
class SpupResultWindow : public ReplyScreen<Self> {
public:
    static void show(const std::vector<int>& ids) {
        setIdList(ids);
        if (auto p = ReplyScreen<Self>::panel()) return p->RefreshPanel();
        auto p = ReplyScreen<Self>::build(Self::kLayout, PANELTYPE_LVL_3);
        if (p) p->RefreshPanel();
    }
    static void setIdList(const std::vector<int>& ids) { idList() = ids; }
    static const std::vector<int>& ids() { return idList(); }
    void RefreshPanel();

private:
    static std::vector<int>& idList() {
        static std::vector<int> list;
        return list;
    }
};

class ShopSpyHavOneForSPUP : public SpupResultWindow<ShopSpyHavOneForSPUP> {
public:
    static constexpr const char* kLayout = "panel_spup_result";
    std::string panelName() const override { return "ShopSpyHavOneForSPUP"; }
};

class ShopSpyHavTenForSPUP : public SpupResultWindow<ShopSpyHavTenForSPUP> {
public:
    static constexpr const char* kLayout = "panel_spup_result";
    std::string panelName() const override { return "ShopSpyHavTenForSPUP"; }
};

}  // namespace kh
