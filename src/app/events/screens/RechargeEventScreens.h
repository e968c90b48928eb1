#pragma once
// The screens of the recharge gift events, the daily picks, the seven-day
// and lucky-box exchanges, the daily spend and the recharge rebate. The
// five-day recharge screen shows one event day at a time on five day tabs;
// the others are one list of rows (a title, up to four rewards, a button or
// a stamp) that their controller's state fills.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/events/ActivityAnnualRechargeSystem.h"
#include "app/tables/GiftTables.h"
#include "app/kit/List.h"
#include "bag.pb.h"

namespace kh {

// ---- the five-day recharge ----
class ActivityAnnualRechargePanel : public ReplyScreen<ActivityAnnualRechargePanel> {
public:
    static constexpr const char* kLayout = "panel_activity_annual_recharge";
    static constexpr const char* kRow = "item_activity_annual_recharge_only";
    // Set by the controller's day-change refresh: the next refresh selects today.
    static inline bool ifSwitchToToday = false;

    static std::shared_ptr<ActivityAnnualRechargePanel> new_();
    // Redraws: `ret` updates the rows in place, else they are rebuilt and sorted.
    static void refreshPanel(bool ret = false);
    static void showItemList();
    static bool checkIfOpen() { return isOpen(); }

    // The tab of day i (1..5) pressed.
    void selectDay(int day);
    // The button of the row at `index` (from 1) pressed.
    void pressRow(int index);
    engine::Node* rowButton(int index) const;

    int selectedDay = 1;
    int today = 1;
    int lastCashId = 0;
    std::vector<ActivityAnnualRechargeSystem::Row> rows;
    std::string panelName() const override { return "ActivityAnnualRechargePanel"; }

private:
    void redraw(bool ret);
    void drawTabs();
    void rebuildRows();
    std::shared_ptr<List> list_;
};

// ---- the list screens ----
struct RechargeRow {
    std::string title;
    std::vector<GiftItem> items;
    std::string button;  // empty: no button
    std::string stamp;   // empty: no stamp
    std::function<void()> press;
};

// The list of a list screen: its rows, drawn from the screen's records.
class RechargeRowList {
public:
    // Builds the list in the layout's "list" node.
    void setUp(const LayoutNode* layout);
    // Shows the title, the line below it and the rows.
    void show(const LayoutNode* layout, const std::string& title, const std::string& des, std::vector<RechargeRow> rows);
    // The title and the line below it only, the rows kept where they are.
    static void showLines(const LayoutNode* layout, const std::string& title, const std::string& des);
    engine::Node* button(int index) const;
    const std::vector<RechargeRow>& rows() const { return rows_; }

private:
    std::vector<RechargeRow> rows_;
    std::shared_ptr<List> list_;
};

template <class Self>
class RechargeListPanel : public ReplyScreen<Self> {
public:
    static constexpr std::optional<int> kPanelType = std::nullopt;

    static std::shared_ptr<Self> open() {
        auto p = ReplyScreen<Self>::panel();
        if (!p) {
            p = ReplyScreen<Self>::build(Self::kLayout, Self::kPanelType);
            if (!p) return nullptr;
            p->list.setUp(p->layout.get());
            p->opened();
        }
        p->redraw();
        return p;
    }
    static void refresh() {
        if (auto p = ReplyScreen<Self>::panel()) p->redraw();
    }
    void redraw() { list.show(this->layout.get(), title(), des(), rows()); }
    void closePanel() override {
        closed();
        ReplyScreen<Self>::closePanel();
    }
    engine::Node* rowButton(int index) const { return list.button(index); }

    virtual std::string title() const = 0;
    virtual std::string des() const { return {}; }
    virtual std::vector<RechargeRow> rows() const = 0;
    virtual void opened() {}
    virtual void closed() {}

    RechargeRowList list;
};

class ActivityFestivalGiftPanel : public RechargeListPanel<ActivityFestivalGiftPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_festival_gift";
    std::string panelName() const override { return "ActivityFestivalGiftPanel"; }

public:
    std::string title() const override;
    std::vector<RechargeRow> rows() const override;
};

class ActivityCentennialNavy : public RechargeListPanel<ActivityCentennialNavy> {
public:
    static constexpr const char* kLayout = "panel_activity_centennial_navy";
    std::string panelName() const override { return "ActivityCentennialNavy"; }

public:
    void opened() override;
    std::string title() const override;
    std::vector<RechargeRow> rows() const override;
};

// The preview of every day's gift.
class ActivityCentennialNavyReward : public RechargeListPanel<ActivityCentennialNavyReward> {
public:
    static constexpr const char* kLayout = "panel_activity_centennial_navy_reward";
    static constexpr std::optional<int> kPanelType = PANELTYPE_LVL_3;
    std::string panelName() const override { return "ActivityCentennialNavyReward"; }

public:
    std::string title() const override;
    std::vector<RechargeRow> rows() const override;
};

class ActivityNXWSPanel : public RechargeListPanel<ActivityNXWSPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_nxws";
    std::string panelName() const override { return "ActivityNXWSPanel"; }

public:
    void opened() override;
    std::string title() const override;
    std::string des() const override;
    std::vector<RechargeRow> rows() const override;
};

class SevenDayPanel : public RechargeListPanel<SevenDayPanel> {
public:
    static constexpr const char* kLayout = "panel_seven_day";
    static void new_(bool) { open(); }
    static void wind_word(int res);
    std::string panelName() const override { return "SevenDayPanel"; }

public:
    void opened() override;
    void closed() override;
    std::string title() const override;
    std::vector<RechargeRow> rows() const override;
};

class BaoxiangDHPanel : public RechargeListPanel<BaoxiangDHPanel> {
public:
    static constexpr const char* kLayout = "panel_baoxiang_duihuan";
    static void refreshDaDUiHuan() { refresh(); }
    std::string panelName() const override { return "BaoxiangDHPanel"; }

public:
    std::string title() const override;
    std::string des() const override;
    std::vector<RechargeRow> rows() const override;
};

class ActivityTTXFPanel : public RechargeListPanel<ActivityTTXFPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_ttxf";
    static void Fresh() { refresh(); }
    std::string panelName() const override { return "ActivityTTXFPanel"; }

public:
    std::string title() const override;
    std::string des() const override;
    std::vector<RechargeRow> rows() const override;
};

// The claim window of the daily spend.
class ActivityTTXFGetPanel : public RechargeListPanel<ActivityTTXFGetPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_ttxf_get";
    static constexpr std::optional<int> kPanelType = PANELTYPE_LVL_3;
    std::string panelName() const override { return "ActivityTTXFGetPanel"; }

public:
    std::string title() const override;
    std::vector<RechargeRow> rows() const override;
};

class CZFLPanel : public RechargeListPanel<CZFLPanel> {
public:
    static constexpr const char* kLayout = "panel_czfl";
    static void Wind_Words(const msg::DseRechargeBackGift& pkg);
    static void tick();
    std::string panelName() const override { return "CZFLPanel"; }

public:
    std::string title() const override;
    std::string des() const override;
    std::vector<RechargeRow> rows() const override;
};

}  // namespace kh
