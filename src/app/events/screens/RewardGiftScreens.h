#pragma once
// The gift screens the activity framework's replies open: the second-day
// gift, the month card, the group buy and the seven-day recharge, drawn on
// the event list layout; the material exchange of the home port's exchange
// button, the precision-equipment box exchange, and the rules dialog the
// events' screens open by page.
// What they show between replies is kept in `RewardGiftScreenData`, so a
// reply that arrives while a screen is closed is not lost.

#include <optional>
#include <string>

#include "app/events/screens/GuildEventScreens.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class RewardGiftScreenData : public Module<RewardGiftScreenData> {
public:
    // The second-day gift: 0 ready to take, 1 taken, anything else not yet due.
    int nextDayFlag = -1;
    // A claim was sent and its reply's code is still to come.
    bool nextDayClaiming = false;
    std::optional<msg::DseTuanGouInfo> tuanGou;
    // The seven-day recharge: each day's state (0 not recharged, 1 ready, 2
    // taken), and the days recharged in a row.
    std::optional<msg::RechargeSevenDayData> likeRecharge;
    int likeRechargeDays = 0;
    // The gift of the day claimed last: the reward display shows it once the
    // server grants the claim (a refusal keeps it for the next grant).
    std::optional<int> likeRechargeGift;
    // The precision-equipment box exchange: the score and each exchange's count.
    std::optional<msg::DseSeiKoExchangeDataSync> boxExchange;
};

// The second-day gift: its state and the claim.
class ActivityNextDayPanel : public GuildEventScreen<ActivityNextDayPanel> {
public:
    static constexpr const char* kName = "ActivityNextDayPanel";
    // The claim id of the gift (1 asks for its state).
    static constexpr int kClaimId = 2;
    // The gift package (giftData.txt) the gift holds, which the screen lists.
    static constexpr int kGift = 301;
    // A reply's code: a query's is the gift's state; after a claim 0 means taken.
    static void setBtnFlag(int res);
    static void claim();
    // The once-a-second refresh of its comment.
    static void refreshPanelComment() {
        ifOpen([](ActivityNextDayPanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

// The month card: the days left and today's gems.
class MonthCardPanel : public GuildEventScreen<MonthCardPanel> {
public:
    static constexpr const char* kName = "MonthCardPanel";
    // Today's gems were taken.
    static void gottenSuccess();
    static void refresMonthCardPanel() {
        ifOpen([](MonthCardPanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

// The group buy: the number of buyers, joining, and the goods with what was bought.
class ActivityTuanGouPanel : public GuildEventScreen<ActivityTuanGouPanel> {
public:
    static constexpr const char* kName = "ActivityTuanGouPanel";
    static constexpr int kEntry = 43;
    static void setCurData(const msg::DseTuanGouInfo& pkg);
    static void refreshPanelTime() {
        ifOpen([](ActivityTuanGouPanel& p) { p.redrawFigures(); });
    }
    // How many of the goods were bought.
    static int bought(int goodsId);
    GuildEventView view() const;
};

// The seven-day recharge: a day's reward is taken once that day was recharged.
class ActivityLikeRecharge : public GuildEventScreen<ActivityLikeRecharge> {
public:
    static constexpr const char* kName = "ActivityLikeRecharge";
    static void setRechargeData(const msg::RechargeSevenDayData& data);
    // The state of a registration day (1 = the first) in the kept data.
    static std::optional<int> dayState(int day);
    static void setRechargeflag(int days);
    static void refrePanelTitle() {
        ifOpen([](ActivityLikeRecharge& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

// The material exchange: each offer's item held against the count it needs.
class NewDuiHuanPanel : public GuildEventScreen<NewDuiHuanPanel> {
public:
    static constexpr const char* kName = "NewDuiHuanPanel";
    // Opened from the home port (0) or the full assault (1).
    static void open(long long from);
    GuildEventView view() const;
    long long from = 0;
};

// The precision-equipment box exchange: the score and the exchanges it pays for.
class ActivityJGBXPanel : public GuildEventScreen<ActivityJGBXPanel> {
public:
    static constexpr const char* kName = "ActivityJGBXPanel";
    static void setData(const msg::DseSeiKoExchangeDataSync& pkg);
    GuildEventView view() const;
};

// The rules of a screen, by page, over the screen that opened it.
class ActivityYaoQingDescPanel : public ReplyScreen<ActivityYaoQingDescPanel> {
public:
    static constexpr const char* kLayout = "panel_activity_event_notice";
    static std::shared_ptr<ActivityYaoQingDescPanel> open(long long page);
    // The text key of a page: its own where the texts have one, else the general rules.
    static std::string pageKey(long long page);
    std::string panelName() const override { return "ActivityYaoQingDescPanel"; }
};

}  // namespace kh
