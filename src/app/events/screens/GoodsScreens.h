#pragma once
// The screens of the military goods twins, the power contest, urgent recruit
// and dispatch and the navy supply. Each is a list of rows (one per table
// row of its page) with a title, an info line and, where the event has one,
// tabs and an action button; a row shows its text, its state and a button
// that sends the row's claim, purchase or exchange.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/events/screens/ExchangeCountAlert.h"
#include "app/kit/List.h"
#include "arena.pb.h"
#include "common.pb.h"
#include "festival.pb.h"

namespace kh {

class MilitaryGoodsSystem;

// One row as a screen shows it.
struct GoodsScreenRow {
    std::string name, state, button;
    bool live = false;  // the button can be pressed
    std::function<void()> tap;
};

namespace goodsscreen {
// Fills the screen's fixed labels, tabs and list from its rows.
void draw(LayoutNode* root, std::shared_ptr<List>& list, const std::string& title, const std::string& info,
          const std::vector<std::string>& tabs, int page, const std::vector<GoodsScreenRow>& rows);
// A tap on the tab `n` (1-4) or the action button runs fn.
void tapTab(LayoutNode* root, int n, std::function<void()> fn);
void tapAction(LayoutNode* root, const std::string& text, bool visible, std::function<void()> fn);
// The button of a shown row (index from 1); nullptr when that row is not shown.
engine::Node* rowButton(const std::shared_ptr<List>& list, int index);
// The rows of a military goods page from the twin's tables and its data reply.
std::vector<GoodsScreenRow> militaryGoodsRows(MilitaryGoodsSystem& sys, int page);
}  // namespace goodsscreen

// The military goods screen of one twin: four pages with their tabs.
template <class Self>
class MilitaryGoodsPanel : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "activity_jzzb_panel";
    static std::shared_ptr<Self> open();
    static void UpdatePanel() {
        if (auto p = Self::panel()) p->redraw();
    }
    void showPage(int page) {
        page_ = page;
        redraw();
    }
    int page() const { return page_; }
    std::vector<GoodsScreenRow> rows() const { return goodsscreen::militaryGoodsRows(Self::system(), page_); }
    void redraw();
    // The button of the shown row `index` (from 1), for the guided taps and the tests.
    engine::Node* rowButton(int index) const { return goodsscreen::rowButton(list_, index); }

protected:
    int page_ = 1;
    std::shared_ptr<List> list_;
};

class ActivityJZZBPanel : public MilitaryGoodsPanel<ActivityJZZBPanel> {
public:
    static MilitaryGoodsSystem& system();
    std::string panelName() const override { return "ActivityJZZBPanel"; }
};

class ActivityRiraruJZZBPanel : public MilitaryGoodsPanel<ActivityRiraruJZZBPanel> {
public:
    static MilitaryGoodsSystem& system();
    std::string panelName() const override { return "ActivityRiraruJZZBPanel"; }
};

// The exchange of one exchange row: a quantity stepper (1 up to what the
// tokens and the row's limit allow) and the two token costs.
class ActivityJZZBExchangeAlert : public ExchangeCountAlert<ActivityJZZBExchangeAlert> {
public:
    static constexpr const char* kLayout = "alert_shop_buy_jzzb";
    static std::shared_ptr<ActivityJZZBExchangeAlert> open(MilitaryGoodsSystem& sys, int rowId);
    // The most that can be exchanged now (at least 1: the server has the last word).
    int maxCount() const;
    std::string what() const;
    int unitCost(int k) const;
    std::string costName(int k) const;
    void send(int count);
    int rowId = 0;
    std::string panelName() const override { return "ActivityJZZBExchangeAlert"; }

private:
    MilitaryGoodsSystem* sys_ = nullptr;
};

// The power contest: the ranking with each place's reward, and the power
// grades with their claim buttons.
class ActivityPowerContestPanel : public ReplyScreen<ActivityPowerContestPanel> {
public:
    static constexpr const char* kLayout = "activity_goods_panel";
    static std::shared_ptr<ActivityPowerContestPanel> open(const msg::DseRankList& rank, const msg::DsePowerRaceOp& reward);
    static void refreshPage();
    static void refreshTime();
    void closePanel() override;
    std::vector<GoodsScreenRow> rows() const;
    // The claim button of row `index` (from 1), while the list shows it.
    engine::Node* rowButton(int index) const { return goodsscreen::rowButton(list_, index); }
    msg::DseRankList rank;
    msg::DsePowerRaceOp reward;
    std::string panelName() const override { return "ActivityPowerContestPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// Urgent recruit and urgent dispatch: the package, the tasks and the item.
template <class Self>
class UrgentEventPanel : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "activity_goods_panel";
    static std::shared_ptr<Self> open();
    static void onCloseBtnClicked() { Self::close(); }
    static void refreshBuyEffect() {
        if (auto p = Self::panel()) p->bought = true;
    }
    static void refreshItems(bool) {
        if (auto p = Self::panel()) p->redraw();
    }
    void closePanel() override;
    std::vector<GoodsScreenRow> rows() const;
    void redraw();
    bool bought = false;

protected:
    std::shared_ptr<List> list_;
};

class ActivityFDJJHPanel : public UrgentEventPanel<ActivityFDJJHPanel> {
public:
    std::string panelName() const override { return "ActivityFDJJHPanel"; }
};

class ActivityQXGJPanel : public UrgentEventPanel<ActivityQXGJPanel> {
public:
    std::string panelName() const override { return "ActivityQXGJPanel"; }
};

// The navy supply: the recharge packs with their awards, and the way to the score shop.
class ActivityHJTGPanel : public ReplyScreen<ActivityHJTGPanel> {
public:
    static constexpr const char* kLayout = "activity_goods_panel";
    static std::shared_ptr<ActivityHJTGPanel> open();
    static void onCloseBtnClicked() { close(); }
    static void refreshLabel();
    void closePanel() override;
    std::vector<GoodsScreenRow> rows() const;
    std::string panelName() const override { return "ActivityHJTGPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// The navy supply's score shop.
class ActivityHJTGShopPanel : public ReplyScreen<ActivityHJTGShopPanel> {
public:
    static constexpr const char* kLayout = "activity_goods_panel";
    static std::shared_ptr<ActivityHJTGShopPanel> open();
    static void showBuyItem(int shopItemId);
    static void refreshLabel();
    void closePanel() override;
    std::vector<GoodsScreenRow> rows() const;
    std::string panelName() const override { return "ActivityHJTGShopPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// The award of a recharge pack: the drops in the chest-reward window.
struct ActivityHJTGAwardPanel {
    static void open(const std::vector<msg::DropData>& drops, int packId);
};

}  // namespace kh
