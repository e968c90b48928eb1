#pragma once
// The general activity window: a menu of pages on the left and the open
// page's reward rows on the right. It opens with the general activity data
// and a view: the normal view starts on the sign-in page, the rebate view
// (the start activity) on the start-activity page, the trainee view on the
// trainee welfare page. A claim sends the activity gift request; its answer
// asks the data again and the window redraws from it.

#include <memory>
#include <string>
#include <vector>

#include "app/activities/ActivityHub.h"
#include "app/base/ReplyScreen.h"
#include "app/base/ScreenRows.h"
#include "bag.pb.h"

namespace kh {

class ActivityPanel : public ReplyScreen<ActivityPanel> {
public:
    static constexpr const char* kLayout = "ActivityPanel";
    static constexpr const char* kMenuRow = "activity_item_title";
    static constexpr const char* kRow = "ActivityItem";

    // The pages, in menu order.
    enum class Page { SignIn = 0, Oil = 1, Start = 2, Trainee = 3 };
    // The gift request's id of each page's claims.
    static int giftId(Page page);

    struct Row {
        std::string title;
        bool claimable = false;  // the claim button shows, else the claimed stamp
        bool done = false;       // claimed
        int type = 0;            // the claim's second value (oil meal, start day)
    };

    static std::shared_ptr<ActivityPanel> new_(const msg::DseActivityData& pkg, ActivityPanelView view);
    // New data while open: the rows are drawn again (`code` says why).
    static void refreshPanel(const msg::DseActivityData& pkg, int code);
    // The reward of a successful claim.
    static void showReward(int id, int item);
    // A claim was answered: a success shows its row claimed.
    static void claimAnswered(int id, int res);
    // The toast of a claim's result code.
    static void resultToast(int res);
    // Opens the window on a page (from 0 in menu order), or switches it there.
    static void showPanelByIndex(int index);
    std::string panelName() const override { return "ActivityPanel"; }

    // The rows of a page from the data.
    static std::vector<Row> rowsOf(Page page, const msg::DseActivityData& pkg);
    // The pages the menu offers: the start page while the data holds start days.
    static std::vector<Page> pagesOf(const msg::DseActivityData& pkg, ActivityPanelView view);

    void showPage(Page page);
    // The first claim button of the open page, or nullptr.
    engine::Node* claimButton() const;
    void claim(int row);

    Page page = Page::SignIn;
    std::vector<Page> pages;
    std::vector<Row> rows;
    msg::DseActivityData data;

    void redraw();

private:
    std::shared_ptr<List> menu_, list_;
    int pendingRow_ = 0;  // the row whose claim is on its way
};

}  // namespace kh
