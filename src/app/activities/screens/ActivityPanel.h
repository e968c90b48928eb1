#pragma once
// The general activity window (the welfare window of the home port's
// activity and first-recharge buttons): a menu of pages on the left and the
// open page's rows on the right. It opens with the general activity data and
// a view: the normal view starts on the monthly sign-in page, the rebate view
// (the start activity) on the start-activity page, the trainee view on the
// trainee welfare page. A gift claim sends the activity gift request; its
// success marks the row taken in the kept welfare state and opens the reward display. The monthly
// sign-in takes today's entry of the month; the armament pages (daily
// recharge tasks, armament exchange) show while their switch is on and read
// the lists their events keep; the mystery shop page lists its offers and
// refreshes them; the recovery page lists the rewards missed while away,
// each recovered first for gold, then for gems.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/ActivityHub.h"
#include "app/base/ReplyScreen.h"
#include "app/base/ScreenRows.h"
#include "app/tables/TableEngine.h"
#include "bag.pb.h"

namespace kh::ports {
struct GiftRow;  // ports/home/GiftRow.h: a source that reads a card's items includes it
}  // namespace kh::ports

namespace kh {

class ActivityPanel : public ReplyScreen<ActivityPanel> {
public:
    static constexpr const char* kLayout = "ActivityPanel";
    static constexpr const char* kMenuRow = "activity_item_title";
    static constexpr const char* kRow = "ActivityItem";

    // The pages, in menu order.
    enum class Page {
        SignIn = 0, Oil = 1, Start = 2, Trainee = 3, MonthSign = 4, DailyRecharge = 5, ArmamentExchange = 6,
        Mystery = 7,  // the mystery shop's offers, while the data holds any
        Recovery = 8,  // the rewards missed while away, while any is listed
    };
    static constexpr int kSignDays = 30;
    // The refresh code of a sign-in or a VIP level change.
    static constexpr int kSignPage = 99;
    // The gift request's id of each page's claims.
    static int giftId(Page page);

    struct Row {
        std::string title;
        bool claimable = false;  // the claim button shows, else the claimed stamp
        bool done = false;       // claimed
        int type = 0;            // the claim's second value (oil meal, start day)
        // The claim of an event's page (the event's own request), in place of the activity gift's.
        std::function<void()> eventClaim = nullptr;
        // What the row gives, shown in its reward cells (up to four).
        std::vector<library::DataTables::DisplayItem> rewards = {};
    };

    // One pack of the trainee page: a card with its name, the items of its
    // gift and, by its state, its prices and a purchase (not bought), a claim
    // (bought) or the claimed caption (claimed).
    struct TraineeCard {
        int id = 0;
        std::string title;
        std::vector<ports::GiftRow> items;
        long long priceHigh = 0, priceLow = 0;
        int state = 0;  // 0 not bought, 1 bought, 2 claimed
    };
    static constexpr const char* kTraineeCard = "item_activity_trainee_grow";
    static constexpr int kTraineeCells = 5;
    // The packs of the recharge products 2 to 6, in their order, each in the
    // state the purchases and claims of this run, the player's bought products
    // and the packs the welfare data `pkg` tells claimed (`newsoldiertypes`, a
    // bit 1 << pack each, which every start reads) give.
    static std::vector<TraineeCard> traineeCards(const msg::DseActivityData& pkg);
    // The card's button: buys a pack not bought, claims a bought one.
    void traineeAction(int card);

    static std::shared_ptr<ActivityPanel> new_(const msg::DseActivityData& pkg, ActivityPanelView view);
    // New data while open: the rows are drawn again (`code` says why).
    static void refreshPanel(const msg::DseActivityData& pkg, int code);
    // The reward of a successful claim.
    // A claim was answered: a success shows its row claimed.
    static void claimAnswered(int id, int res);
    // What a successful claim of a page's row (its `type`) changes in the welfare state.
    static void applyClaim(msg::DseActivityData& data, Page page, int type);
    // The toast of a claim's result code.
    static void resultToast(int res);
    // The result texts of the welfare claims.
    static void ShowGrowupBuyWord(int res);
    static void ShowGrowupHavWord(int res);
    static void ShowSRWord(int res);
    static void Wind_Words(int res);
    // Redraws the open window from the kept activity data and the armament lists.
    static void update();
    // Trainee pack `id` is in state `n` (1 bought, 2 claimed): the hub keeps
    // it and the open window redraws.
    static void TraineeSetData(int id, int n);
    // Opens the window on a page (from 0 in menu order), or switches it there.
    static void showPanelByIndex(int index);
    std::string panelName() const override { return "ActivityPanel"; }

    // The caption of a recovery row's button: its gold cost while it waits, else its gems.
    static std::string recoveryButton(int id);
    // The rows of a page from the data.
    static std::vector<Row> rowsOf(Page page, const msg::DseActivityData& pkg);
    // The pages the menu offers: the start page while the data holds start days.
    static std::vector<Page> pagesOf(const msg::DseActivityData& pkg, ActivityPanelView view);

    void showPage(Page page);
    // The first claim button of the open page, or nullptr.
    engine::Node* claimButton() const;
    void claim(int row);
    // Today's monthly sign-in: takes the next entry of the month.
    void sign();
    // The mystery shop's refresh: the offers are replaced by the server, whose
    // next activity data brings them.
    void refreshMystery();
    // The page's own button below the rows: today's monthly sign-in (shown on
    // its page while today's entry waits) or the mystery shop's refresh.
    engine::Node* signButton() const;
    // The menu row of a page, or nullptr when the menu does not offer it.
    engine::Node* menuRow(Page page) const;

    Page page = Page::SignIn;
    std::vector<Page> pages;
    std::vector<Row> rows;
    std::vector<TraineeCard> cards;
    msg::DseActivityData data;

    void redraw();
    void showDueRowWhole();
    // The pages again from the data (staying on the page shown while it is offered), then a redraw.
    void repage();

private:
    std::shared_ptr<List> menu_, list_, trainee_;
    int pendingRow_ = 0;  // the row whose claim is on its way
};

}  // namespace kh
