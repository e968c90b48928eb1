#pragma once
// The activity framework's list screens: each shows a title, an info line
// and rows (what a row offers, its state and its claim or exchange button),
// drawn from what its controller or reply keeps. The update reward, the
// newcomer limited offer (activity 20), the spending rebate (activity 10),
// a trainee tier's rewards, the first-recharge gift, the consecutive
// recharge, the gem gift, the shared super/captain exchange and the recharge
// points exchange.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/List.h"
#include "bag.pb.h"

namespace kh {

// One row as a list screen shows it.
struct ActivityListRow {
    std::string name, state, button;
    bool live = false;  // the button can be pressed
    std::function<void()> tap;
};

namespace activitylist {
// Builds the list of a freshly built screen; rows() is read at every draw.
void attach(LayoutNode* root, std::shared_ptr<List>& list, std::function<std::vector<ActivityListRow>()> rows);
// The fixed labels and the list of a screen.
void draw(LayoutNode* root, const std::shared_ptr<List>& list, const std::string& title, const std::string& info,
          const std::string& action);
// The button of a shown row (from 1), or nullptr.
engine::Node* rowButton(const std::shared_ptr<List>& list, int index);
}  // namespace activitylist

// What the list screens share: Self gives panelName(), title(), info(),
// rows() and, when it has one, action() (the action button's text; empty
// hides it) and act().
template <class Self>
class ActivityListScreen : public ReplyScreen<Self> {
    friend class ReplyScreen<Self>;

public:
    // The list layout and row the goods events' screens use too.
    static constexpr const char* kLayout = "activity_goods_panel";
    static constexpr const char* kRow = "activity_goods_row";
    // Opens the screen (or redraws the open one).
    static std::shared_ptr<Self> show() {
        auto p = Self::panel();
        if (!p) {
            p = Self::build(kLayout);
            if (!p) return nullptr;
            std::weak_ptr<Self> weak = p;
            activitylist::attach(p->layout.get(), p->list_, [weak] {
                auto self = weak.lock();
                return self ? self->rows() : std::vector<ActivityListRow>{};
            });
            screen::onTap(p->layout.get(), "btn_action/btn_red", [weak] {
                if (auto self = weak.lock()) self->act();
            });
        }
        p->redraw();
        return p;
    }
    static void refresh() { Self::redrawOpen(); }
    engine::Node* rowButton(int index) const { return activitylist::rowButton(list_, index); }
    std::string action() const { return {}; }
    void act() {}

protected:
    void redraw() {
        auto& self = static_cast<Self&>(*this);
        activitylist::draw(this->layout.get(), list_, self.title(), self.info(), self.action());
    }
    std::shared_ptr<List> list_;
};

// The update reward of entry 72: what updating the client gives.
class ActivityDownload : public ActivityListScreen<ActivityDownload> {
public:
    std::string panelName() const override { return "ActivityDownload"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const { return {}; }
};

// The red warship of entry 57: a newcomer offer of the first 14 registration
// days; it shows the time its window has left, which the once-a-second tick
// keeps current.
class ActivityRedShipPanel : public ActivityListScreen<ActivityRedShipPanel> {
public:
    static constexpr int kActivity = 57;
    std::string panelName() const override { return "ActivityRedShipPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const { return {}; }
};

// The daily orange blueprint of entry 63: the day's first ten-draw of senior
// scouting gives an orange blueprint. It shows the offer and the event's
// dates; its go button takes the player to the shop's scouting.
class ActivityTTCGPanel : public ReplyScreen<ActivityTTCGPanel> {
    friend class ReplyScreen<ActivityTTCGPanel>;

public:
    static constexpr int kActivity = 63;
    static constexpr const char* kLayout = "alert_ttcg_open";
    static std::shared_ptr<ActivityTTCGPanel> show();
    std::string panelName() const override { return "ActivityTTCGPanel"; }
    // Closes the notice and opens the shop, whose data reply shows it.
    void go();

private:
    void redraw();
};

// The newcomers' dispatch milestones (activity 20): one row a milestone of
// the senior dispatches ("activity_xspq_item": the milestone's count, its
// gift's cells and one of its three ends): a milestone beyond the account's
// dispatches reads so on a button that takes no press, a reached one offers
// its claim (the activity gift request with the milestone's id), a claimed
// one shows its stamp.
class ActivityXSPQPanel : public ReplyScreen<ActivityXSPQPanel> {
    friend class ReplyScreen<ActivityXSPQPanel>;

public:
    static constexpr int kActivity = 20;
    static constexpr const char* kLayout = "activity_goods_panel";
    static constexpr const char* kRow = "activity_xspq_item";
    enum class Stage { Below, Reached, Claimed };
    struct Milestone {
        int id = 0, times = 0, gift = 0;
        Stage stage = Stage::Below;
    };
    // Opens the screen on the activity data it shows.
    static std::shared_ptr<ActivityXSPQPanel> open(const msg::DseActivityData& pkg);
    // The second's tick: only the time left changes, the rows and the
    // list's scroll stay.
    static void tick() {
        if (auto p = panel()) p->tickInfo();
    }
    std::string panelName() const override { return "ActivityXSPQPanel"; }
    std::string title() const;
    std::string info() const;
    // The milestones in the order of their dispatch counts.
    std::vector<Milestone> rows() const;
    // The node at `path` in the shown row of milestone `index` (from 1), or nullptr.
    engine::Node* rowPart(int index, const std::string& path) const;
    // The button the shown row of milestone `index` shows: its claim, or
    // the one beyond reach that takes no press; nullptr for a claimed one.
    engine::Node* rowButton(int index) const;
    // The result of a claim that was granted: its text, and the claimed
    // milestone takes its stamp.
    static void Wind(int res);

private:
    void redraw();
    void tickInfo();
    std::shared_ptr<List> list_;
};

// The spending rebate (activity 10): one row per step of the rebate table;
// a step can be taken once the spending reaches it and it is not taken yet.
class ActivityXFFLPanel : public ActivityListScreen<ActivityXFFLPanel> {
public:
    static constexpr int kActivity = 10;
    // Keeps the activity data (every data reply hands it over).
    static void setPkg(const msg::DseActivityData& pkg);
    static std::shared_ptr<ActivityXFFLPanel> open(const msg::DseActivityData& pkg);
    static const msg::DseActivityData& kept();
    // The result of a step's claim: its text; a taken step asks the activity
    // data again while the screen is open, whose reply redraws it.
    static void ShowXFFLWord(int res);
    std::string panelName() const override { return "ActivityXFFLPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The display record of a reward whose drop type no table names: a plain
// record that says what it is (kind and id), so a reward screen shows a row
// instead of dropping the reward or failing.
DropRecord unnamedDropRecord(int id, int type);

// What the online gift screen shows: the gift is due (and not the last one
// taken), or the time left until it is.
struct OnlineGiftState {
    bool none = false;   // no gift is left
    bool taken = false;  // this gift was claimed in this session (the next one comes with the player data)
    bool ready = false;  // due now and claimable
    std::string left;    // the time left as hours:minutes:seconds while waiting
};
// giftId 0 means no gift is left; the gift is due once `now` passes `dueAt`;
// `takenId` is the gift last claimed successfully (0: none).
OnlineGiftState onlineGiftState(int giftId, long long dueAt, long long now, int takenId = 0);

// The newcomer online gift of the first seven registration days (the home
// port's side button): the next gift's countdown, and its claim once due.
class ZaiXianPanel : public ActivityListScreen<ZaiXianPanel> {
public:
    // The result of a claim: its text; a success marks the gift taken.
    static void Wind_Words(int res);
    std::string panelName() const override { return "ZaiXianPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The reward of a trainee welfare tier whose reward shows on a screen: the
// items of the tier's gift.
class TraineeGetRewardPanel : public ActivityListScreen<TraineeGetRewardPanel> {
public:
    static std::shared_ptr<TraineeGetRewardPanel> open(int tier);
    int tier = 0;
    std::string panelName() const override { return "TraineeGetRewardPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The first-recharge gift after a successful claim: the gift's items.
class SClibaoAcceptPanel : public ActivityListScreen<SClibaoAcceptPanel> {
public:
    static constexpr int kGiftId = 7;
    static std::shared_ptr<SClibaoAcceptPanel> open(const msg::DseActivity& pkg);
    std::string panelName() const override { return "SClibaoAcceptPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The consecutive recharge: the step reached, the days and the amount recharged.
class ActivityLianxuchongPanel : public ActivityListScreen<ActivityLianxuchongPanel> {
public:
    static std::shared_ptr<ActivityLianxuchongPanel> open(const msg::DseChargeGoGoGo& pkg);
    msg::DseChargeGoGoGo pkgInfo;
    std::string panelName() const override { return "ActivityLianxuchongPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The spending ranking (activity 8): the ranking the rank list of kind 4 brought, one row a
// player (place, name, what they spent), opened by that reply when the bar's entry asked for it.
class ActivityMoneyRankPanel : public ActivityListScreen<ActivityMoneyRankPanel> {
public:
    std::string panelName() const override { return "ActivityMoneyRankPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The gem gift: the last top-up notice (gems now, gems added, gold added).
class ActivtyGemPanel : public ActivityListScreen<ActivtyGemPanel> {
public:
    static void setData(const msg::DseRechargeAddGold& pkg);
    static const msg::DseRechargeAddGold& data();
    std::string panelName() const override { return "ActivtyGemPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The shared exchange of the super exchange (kind 0) and the captain
// exchange (kind 1): one row per entry of the exchange data, exchanged one
// at a time; the entry being exchanged is remembered for the result text.
class SuperDHPanel : public ActivityListScreen<SuperDHPanel> {
public:
    static std::shared_ptr<SuperDHPanel> open(int kind);
    // The name and one exchange's amount of the entry just exchanged.
    static std::optional<std::pair<std::string, int>> getWindWordData();
    // After an exchange: the open screen asks its data again, whose reply redraws it.
    static void refreshDaDUiHuan();
    void exchange(int id);
    int kind = 0;
    int exchanging = 0;
    std::string panelName() const override { return "SuperDHPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The recharge points exchange: the goods of the points table, each
// exchanged once a tap; the goods being exchanged are taken by the result
// reply, and a close mark set by the recharge gift's entry closes it on the
// next recharge gift data.
class ActivityRechargePointPanel : public ActivityListScreen<ActivityRechargePointPanel> {
public:
    static std::shared_ptr<ActivityRechargePointPanel> open();
    static void markClose(bool on);
    static bool ifClose();
    // The goods being exchanged (type, item, count), taken once.
    static std::optional<std::array<int, 3>> takeItem();
    void exchange(int id);
    std::string panelName() const override { return "ActivityRechargePointPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The limited-time shop (entry 37): one row per offer of the shop table
// with its price and how many were bought of its limit (0: none); a buy
// sends one purchase.
class ActivityLimitShopPanel : public ActivityListScreen<ActivityLimitShopPanel> {
public:
    static void setRechargeData(const msg::DseLimitTimeShopInfo& pkg);
    static int bought(int id);
    std::string panelName() const override { return "ActivityLimitShopPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

// The daily discount shop (entry 54): its two refreshes, then one row per
// goods id of the shop record (what it gives, its price and how often it
// was bought), each bought with the exchange request; the action button
// opens the ranking.
class ActivityTJPanel : public ActivityListScreen<ActivityTJPanel> {
public:
    // The discount in force after a goods refresh: the one the open screen shows.
    static std::optional<int> getMRCount();
    std::string panelName() const override { return "ActivityTJPanel"; }
    // Back on top after the ranking: the points and place are asked afresh.
    void newRefresh() override;
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
    std::string action() const;
    void act();
};

// The daily discount shop's ranking: one row per player of the reply.
class ActivityTjRankPanel : public ActivityListScreen<ActivityTjRankPanel> {
public:
    static std::shared_ptr<ActivityTjRankPanel> open(const msg::DseDayDayRank& pkg);
    msg::DseDayDayRank ranking;
    std::string panelName() const override { return "ActivityTjRankPanel"; }
    std::string title() const;
    std::string info() const;
    std::vector<ActivityListRow> rows() const;
};

}  // namespace kh
